#pragma once
// Finding the type a source names for a side: a unit, support weapon, gun or vehicle type is
// written as its number or as its display name, with or without the nationality tag and in
// any case ("SQUAD: 1st Line", "[GE] SQUAD: 1st Line", "LIGHT MG", "7.5cm PaK 40 AT",
// "PzKpfw IVH"). A type of another nationality, a number that is no type and a name that
// matches nothing, or more than one type, are refused with a message saying so.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <toml++/toml.h>

#include "game/codes.h"
#include "state/scenario_record.h"

namespace gh::scn {

// "german", "russian", "american", "british" (any case).
std::optional<Nationality> Nationality_Named(std::string_view name);
int Nationality_Index(Nationality nationality);           // 0..3
const char* Nationality_Word(Nationality nationality);    // "German"
const char* Nationality_Caps(Nationality nationality);    // "GERMAN"
const char* Nationality_People(Nationality nationality);  // "the Germans", "the British"

enum class TypeKind { Unit, SupportWeapon, Gun, Vehicle };

struct TypeLookup {
    int code = -1;          // the type code, -1 when refused
    std::string problem;    // why it was refused
};

// `node` is an integer or a text.
TypeLookup Find_Type(TypeKind kind, Nationality nationality, const toml::node& node);

// An artillery module of the nationality by its name ("150mm", "80mm MTR").
TypeLookup Find_Oba_Module(Nationality nationality, std::string_view name);

// The display name of a type code with its tag ("[GE] SQUAD: 1st Line"); nullptr when unknown.
const char* Type_Name(TypeKind kind, int code);

} // namespace gh::scn
