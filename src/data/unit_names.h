/*
 * Holds two parallel constant tables of infantry names, with the untagged one built at compile
 * time from the tagged one by detail::Without_Nationality_Tags, which this header borrows from the
 * support-weapon names. Each untagged row is the tagged row's own string advanced five characters,
 * so both tables point into the same literals and cannot drift apart. Unit_Type_Name and
 * Unit_Type_Name_Untagged each bounds-check a type and read one table. For row 81, "[GB] CREW",
 * the scan fails against "[GE] ", "[RU] " and "[US] ", matches "[GB] " and leaves "CREW".
 */
#pragma once
// Display names of the infantry unit types, indexed by UnitRecord.unitType: German 0-21,
// Russian 22-41, American 42-59, British 60-77 (within a nationality squads, half-squads, then
// leaders in rank order), and the four crews 78-81. Log lines and messages use the names with
// the nationality tag ("[GE] SQUAD: 1st Line"); the unit tree uses them without it.

#include <array>

#include "data/support_weapon_names.h"
#include "state/counter_codes.h"

namespace gh {

// A row's position is its UnitRecord.unitType, so inserting or reordering rows renames every later
// type. Each row must open with one of the four tags exactly, trailing space included. A row
// without one makes the untagged table's constant initialisation throw. A list shorter than
// UNIT_TYPE_COUNT leaves null rows that constant evaluation cannot read. Either case stops the
// build.
inline constexpr std::array<const char*, UNIT_TYPE_COUNT> UNIT_NAMES = {
    "[GE] SQUAD: Waffen-$$",              // 0
    "[GE] SQUAD: Assault Engineer",       // 1
    "[GE] SQUAD: Elite",                  // 2
    "[GE] SQUAD: FallschirmJager",        // 3
    "[GE] SQUAD: 1st Line",               // 4
    "[GE] SQUAD: 2nd Line",               // 5
    "[GE] SQUAD: Conscript",              // 6
    "[GE] HALF-SQUAD: Waffen-$$",         // 7
    "[GE] HALF-SQUAD: Assault Engineer",  // 8
    "[GE] HALF-SQUAD: Elite",             // 9
    "[GE] HALF-SQUAD: FallschirmJager",   // 10
    "[GE] HALF-SQUAD: 1st Line",          // 11
    "[GE] HALF-SQUAD: 2nd Line",          // 12
    "[GE] HALF-SQUAD: Conscript",         // 13
    "[GE] LEADER: Corporal D",            // 14
    "[GE] LEADER: Corporal D*",           // 15
    "[GE] LEADER: Sergeant C",            // 16
    "[GE] LEADER: Sergeant C*",           // 17
    "[GE] LEADER: Lieutenant B*",         // 18
    "[GE] LEADER: Lieutenant B**",        // 19
    "[GE] LEADER: Captain A**",           // 20
    "[GE] LEADER: Major A***",            // 21
    "[RU] SQUAD: Assault Engineer",       // 22
    "[RU] SQUAD: Elite",                  // 23
    "[RU] SQUAD: 1st Line",               // 24
    "[RU] SQUAD: 1st Line SMG",           // 25
    "[RU] SQUAD: Conscript",              // 26
    "[RU] HALF-SQUAD: Assault Engineer",  // 27
    "[RU] HALF-SQUAD: Elite",             // 28
    "[RU] HALF-SQUAD: 1st Line",          // 29
    "[RU] HALF-SQUAD: 1st Line SMG",      // 30
    "[RU] HALF-SQUAD: Conscript",         // 31
    "[RU] LEADER: Corporal D",            // 32
    "[RU] LEADER: Corporal D*",           // 33
    "[RU] LEADER: Sergeant C",            // 34
    "[RU] LEADER: Sergeant C*",           // 35
    "[RU] LEADER: Lieutenant B",          // 36
    "[RU] LEADER: Lieutenant B*",         // 37
    "[RU] LEADER: Lieutenant B**",        // 38
    "[RU] LEADER: Captain A",             // 39
    "[RU] LEADER: Captain A**",           // 40
    "[RU] LEADER: Major A***",            // 41
    "[US] SQUAD: Airborne",               // 42
    "[US] SQUAD: Elite",                  // 43
    "[US] SQUAD: 1st Line",               // 44
    "[US] SQUAD: 2nd Line",               // 45
    "[US] SQUAD: Green",                  // 46
    "[US] HALF-SQUAD: Airborne",          // 47
    "[US] HALF-SQUAD: Elite",             // 48
    "[US] HALF-SQUAD: 1st Line",          // 49
    "[US] HALF-SQUAD: 2nd Line",          // 50
    "[US] HALF-SQUAD: Green",             // 51
    "[US] LEADER: Corporal D",            // 52
    "[US] LEADER: Corporal D*",           // 53
    "[US] LEADER: Sergeant C",            // 54
    "[US] LEADER: Sergeant C*",           // 55
    "[US] LEADER: Lieutenant B*",         // 56
    "[US] LEADER: Lieutenant B**",        // 57
    "[US] LEADER: Captain A**",           // 58
    "[US] LEADER: Major A***",            // 59
    "[GB] SQUAD: Airborne",               // 60
    "[GB] SQUAD: Elite",                  // 61
    "[GB] SQUAD: 1st Line",               // 62
    "[GB] SQUAD: 2nd Line",               // 63
    "[GB] SQUAD: Green",                  // 64
    "[GB] HALF-SQUAD: Airborne",          // 65
    "[GB] HALF-SQUAD: Elite",             // 66
    "[GB] HALF-SQUAD: 1st Line",          // 67
    "[GB] HALF-SQUAD: 2nd Line",          // 68
    "[GB] HALF-SQUAD: Green",             // 69
    "[GB] LEADER: Corporal D",            // 70
    "[GB] LEADER: Corporal D*",           // 71
    "[GB] LEADER: Sergeant C",            // 72
    "[GB] LEADER: Sergeant C*",           // 73
    "[GB] LEADER: Lieutenant B*",         // 74
    "[GB] LEADER: Lieutenant B**",        // 75
    "[GB] LEADER: Captain A**",           // 76
    "[GB] LEADER: Major A***",            // 77
    "[GE] CREW",                          // 78
    "[RU] CREW",                          // 79
    "[US] CREW",                          // 80
    "[GB] CREW",                          // 81
};

// The same rows without the nationality tag ("SQUAD: 1st Line", "CREW").
inline constexpr std::array<const char*, UNIT_TYPE_COUNT> UNIT_NAMES_UNTAGGED =
    detail::Without_Nationality_Tags(UNIT_NAMES);

// Name of a unit type with and without its nationality tag; nullptr for a type outside 0..81.
const char* Unit_Type_Name(int unitType);
// The untagged pointer is the tagged one plus five, pointing into the same literal. Both have
// static storage, so callers may keep them without copying. A type outside the table gives nullptr
// from both, which callers must check before printing.
const char* Unit_Type_Name_Untagged(int unitType);

} // namespace gh
