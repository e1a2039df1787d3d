/*
 * Resolves a unit, support weapon, gun or vehicle type written in a scenario as a number or a
 * display name, checked against the side that uses it. It also looks up artillery modules and
 * nationality words. Rows_Of flattens a kind's names into rows of code and tagged name. Find_Type
 * scans those rows, using Row_Nationality to separate the side's own rows from the others and
 * Name_Matches to compare names without regard to case. Each lookup returns a TypeLookup holding
 * either a code or a message giving the reason for the refusal.
 */
#include "type_lookup.h"

#include <cctype>
#include <vector>

#include "compile_problems.h"
#include "data/afv_names.h"
#include "data/gun_names.h"
#include "data/support_weapon_names.h"
#include "data/unit_names.h"
#include "state/counter_codes.h"

namespace gh::scn {

namespace {

// All four nationality arrays are indexed by Nationality_Index, so their order must follow the
// nationality codes counting up from NAT_GERMAN.
constexpr const char* kWords[] = {"German", "Russian", "American", "British"};
constexpr const char* kCaps[] = {"GERMAN", "RUSSIAN", "AMERICAN", "BRITISH"};
constexpr const char* kPeople[] = {"the Germans", "the Russians", "the Americans", "the British"};
// Each tag is five characters long, the length that Row_Nationality and Name_Matches cut from the
// front of a name.
constexpr const char* kTags[] = {"[GE] ", "[RU] ", "[US] ", "[GB] "};
constexpr const char* kKindWords[] = {"unit", "support weapon", "gun", "vehicle"};

// Converts each byte to unsigned char before tolower, because passing a negative char is
// undefined. Texts of different lengths never match.
bool Same_Text(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower((unsigned char)a[i]) != std::tolower((unsigned char)b[i])) return false;
    return true;
}

// The rows of one kind: every type code with its tagged display name.
struct Row {
    int code;
    const char* name;
};

std::vector<Row> Rows_Of(TypeKind kind)
{
    std::vector<Row> rows;
    switch (kind) {
    case TypeKind::Unit:
        for (int t = 0; t < UNIT_TYPE_COUNT; ++t) rows.push_back({t, UNIT_NAMES[t]});
        break;
    case TypeKind::SupportWeapon:
        for (int t = 0; t < SUPPORT_WEAPON_TYPE_COUNT; ++t) rows.push_back({t, SUPPORT_WEAPON_NAMES[t]});
        break;
    case TypeKind::Gun:
        // Guns and vehicles are listed range by range, one range per nationality, with names taken
        // from Type_Name, so codes lying between the ranges never appear.
        for (CodeRange r : {GUN_TYPES_GE, GUN_TYPES_RU, GUN_TYPES_US, GUN_TYPES_GB})
            for (int t = r.first; t <= r.last; ++t) rows.push_back({t, Type_Name(kind, t)});
        break;
    case TypeKind::Vehicle:
        for (CodeRange r : {AFV_TYPES_GE, AFV_TYPES_RU, AFV_TYPES_US, AFV_TYPES_GB})
            for (int t = r.first; t <= r.last; ++t) rows.push_back({t, Type_Name(kind, t)});
        break;
    }
    return rows;
}

int Row_Nationality(const Row& row)
{
    for (int i = 0; i < NATIONALITY_COUNT; ++i)
        if (std::string_view(row.name).substr(0, 5) == kTags[i]) return i;
    return -1;
}

// The name matches with or without its tag, and for support weapons without "SW: ".
bool Name_Matches(TypeKind kind, const Row& row, std::string_view text)
{
    std::string_view name(row.name);
    if (Same_Text(name, text) || Same_Text(name.substr(5), text)) return true;
    // For example, a row named "[GE] SW: LIGHT MG" matches "[ge] sw: light mg", "SW: Light MG" and
    // "light mg"; the last form applies to support weapons only.
    return kind == TypeKind::SupportWeapon && name.substr(5, 4) == "SW: " && Same_Text(name.substr(9), text);
}

} // namespace

std::optional<Nationality> Nationality_Named(std::string_view name)
{
    for (int i = 0; i < NATIONALITY_COUNT; ++i)
        if (Same_Text(name, kWords[i])) return NAT_GERMAN + i;
    return std::nullopt;
}

int Nationality_Index(Nationality nationality) { return nationality - NAT_GERMAN; }
const char* Nationality_Word(Nationality nationality) { return kWords[Nationality_Index(nationality)]; }
const char* Nationality_Caps(Nationality nationality) { return kCaps[Nationality_Index(nationality)]; }
const char* Nationality_People(Nationality nationality) { return kPeople[Nationality_Index(nationality)]; }

const char* Type_Name(TypeKind kind, int code)
{
    switch (kind) {
    case TypeKind::Unit: return Unit_Type_Name(code);
    case TypeKind::SupportWeapon: return Support_Weapon_Name(SupportWeaponType{int16_t(code)});
    case TypeKind::Gun:
        // Each pair holds a nationality's gun code range and the Gun_Name row of its first code. A
        // code at range.first + 2 in the second range gives Gun_Name(29). A code outside every
        // range gives nullptr.
        for (auto [range, row] : {std::pair{GUN_TYPES_GE, 0}, std::pair{GUN_TYPES_RU, 27}, std::pair{GUN_TYPES_US, 52},
                                  std::pair{GUN_TYPES_GB, 72}})
            if (range.contains(code)) return Gun_Name(row + code - range.first);
        return nullptr;
    case TypeKind::Vehicle: return Afv_Name(Afv_Name_Index(code));
    }
    return nullptr;
}

TypeLookup Find_Type(TypeKind kind, Nationality nationality, const toml::node& node)
{
    const char* kindWord = kKindWords[int(kind)];
    const char* side = kWords[Nationality_Index(nationality)];
    std::vector<Row> rows = Rows_Of(kind);
    TypeLookup result;
    // An integer is matched by code alone, and the first row with that code decides. A row
    // belonging to another side is refused, with its owner and name given in the message.
    if (std::optional<int64_t> number = node.value_exact<int64_t>()) {
        for (const Row& row : rows) {
            if (row.code != *number) continue;
            int owner = Row_Nationality(row);
            if (owner != Nationality_Index(nationality)) {
                result.problem = Format("%s type %lld is %s (%s), not %s", kindWord, (long long)*number,
                                        owner >= 0 ? kWords[owner] : "of no nationality", row.name, side);
                return result;
            }
            result.code = row.code;
            return result;
        }
        result.problem = Format("there is no %s type %lld", kindWord, (long long)*number);
        return result;
    }
    // Any node that is not an integer is read as text, so the caller must pass only an integer or
    // a string node.
    std::string_view text = *node.value<std::string_view>();
    std::vector<const Row*> own, other;
    for (const Row& row : rows) {
        if (!Name_Matches(kind, row, text)) continue;
        (Row_Nationality(row) == Nationality_Index(nationality) ? own : other).push_back(&row);
    }
    if (own.size() == 1) {
        result.code = own[0]->code;
    } else if (own.size() > 1) {
        std::string codes;
        // Joins the candidate codes as "12 or 15" so the message lists the numbers the author can
        // write instead.
        for (const Row* row : own) codes += (codes.empty() ? "" : " or ") + std::to_string(row->code);
        result.problem = Format("the %s name '%.*s' fits more than one %s type; give the type number (%s)", kindWord,
                                int(text.size()), text.data(), side, codes.c_str());
    } else if (!other.empty()) {
        result.problem = Format("'%.*s' is a %s type of another nationality (%s), not %s", int(text.size()), text.data(),
                                kindWord, other[0]->name, side);
    } else {
        result.problem = Format("no %s %s type is named '%.*s'", side, kindWord, int(text.size()), text.data());
    }
    return result;
}

TypeLookup Find_Oba_Module(Nationality nationality, std::string_view name)
{
    TypeLookup result;
    // Each nationality owns ten consecutive module codes; for example, index 3 scans 5030 to 5039.
    int first = 5000 + 10 * Nationality_Index(nationality);
    std::string names;
    for (int code = first; code < first + 10; ++code) {
        const char* moduleName = Oba_Module_Name(ObaModule{int16_t(code)});
        if (!moduleName) continue;
        if (Same_Text(moduleName, name)) {
            result.code = code;
            return result;
        }
        // Codes without a module name are skipped. The names tried so far are collected, quoted
        // and comma-separated, for the refusal message; a match returns before this list is used.
        names += std::string(names.empty() ? "" : ", ") + "\"" + moduleName + "\"";
    }
    result.problem = Format("no %s artillery module is named '%.*s'; the %s modules are %s",
                            kWords[Nationality_Index(nationality)], int(name.size()), name.data(),
                            kWords[Nationality_Index(nationality)], names.c_str());
    return result;
}

} // namespace gh::scn
