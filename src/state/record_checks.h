#pragma once
// Checks of the numbers and codes that a file brings into the game-state record. The game uses
// them to reach other records and rows of its tables, so a file is refused when one of them
// would reach outside: a counter whose number is not its record's, a reference to a unit,
// weapon, gun or vehicle outside its table, a hex off the map, a code that selects no row. A
// value that a real game can hold (NONE, or in range) always passes.

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "game/text_format.h"
#include "state/counter_codes.h"
#include "state/hex_codes.h"
#include "state/ordnance_record.h"
#include "state/scenario_record.h"

namespace gh {

// Rows of the vehicle name table (AfvRecord.nameIndex): one per vehicle type.
inline constexpr int AFV_NAME_ROWS =
    AFV_TYPES_GE.count() + AFV_TYPES_RU.count() + AFV_TYPES_US.count() + AFV_TYPES_GB.count();

namespace checks {

constexpr bool Is_None(int value) { return value == NONE; }
constexpr bool Is_Below(int value, int count) { return value >= 0 && value < count; }
constexpr bool Is_Number_Or_None(int value, int count) { return Is_None(value) || Is_Below(value, count); }
constexpr bool Is_Side(Nationality side) { return side >= NAT_GERMAN && side <= NAT_BRITISH; }
constexpr bool Is_Side_Or_None(Nationality side) { return side == NONE || Is_Side(side); }
constexpr bool Is_On_Grid(int x, int y) { return Is_Below(x, MAP_COLUMNS) && Is_Below(y, MAP_ROWS); }
constexpr bool Is_Segment_Or_None(Segment segment)
{
    return segment == NONE || (segment >= SEG_SETUP_A && segment <= SEG_CLOSE_COMBAT_2);
}

constexpr bool Is_Terrain(int code) { return code >= TER_CLEAR && code <= TER_WATER; }
constexpr bool Is_Road_Or_None(int code)
{
    return Is_None(code) || (code >= ROAD_DIRT && code <= ROAD_DIRT_LAST) ||
           (code >= ROAD_PAVED && code <= BRIDGE_LAST);
}
constexpr bool Is_Feature_Or_None(int code)
{
    return Is_None(code) || code == TER_ORCHARD || code == FEAT_WOOD_RUBBLE || code == FEAT_STONE_RUBBLE ||
           (code >= FEAT_WOOD_BUILDING && code <= FEAT_WOOD_BUILDING_LAST) ||
           (code >= FEAT_STONE_BUILDING && code <= FEAT_STONE_BUILDING_LAST);
}
// A facing given to a piece placed in the hex: 100 + hexspine 0..5.
constexpr bool Is_Setup_Facing_Or_None(int code) { return Is_None(code) || (code >= 100 && code <= 105); }
constexpr bool Is_Hexspine_Or_None(int facing) { return Is_None(facing) || Is_Below(facing, 6); }
constexpr bool Is_Hull_Facing_Or_None(int facing) { return Is_None(facing) || (facing >= 10 && facing <= 15); }
constexpr bool Is_Support_Weapon_Type(SupportWeaponType type) { return Is_Below(type.v, SUPPORT_WEAPON_TYPE_COUNT); }
constexpr bool Is_Gun_Type(int type)
{
    return GUN_TYPES_GE.contains(type) || GUN_TYPES_RU.contains(type) || GUN_TYPES_US.contains(type) ||
           GUN_TYPES_GB.contains(type);
}
constexpr bool Is_Afv_Type(int type)
{
    return AFV_TYPES_GE.contains(type) || AFV_TYPES_RU.contains(type) || AFV_TYPES_US.contains(type) ||
           AFV_TYPES_GB.contains(type);
}
constexpr bool Is_Movement_Kind(MovementKind kind) { return kind >= MOVE_FULLY_TRACKED && kind <= MOVE_ARMOURED_CAR; }
inline bool Is_Oba_Module_Or_None(ObaModule module) { return module == NONE || Oba_Module_Name(module) != nullptr; }

// Names the place of a fault: "hex (3, 5)", "unit record 12", "header".
struct Where {
    const char* kind;
    int a = -1;
    int b = -1;

    std::string text() const
    {
        if (b >= 0) return std::string(kind) + " (" + std::to_string(a) + ", " + std::to_string(b) + ")";
        if (a >= 0) return std::string(kind) + " record " + std::to_string(a);
        return kind;
    }
};

// Keeps the first fault found; every later check is skipped once there is one. The text of a
// fault is made only when it is found. The checks run over every hex and record of a file, so
// each is made inline, down to the test of its value.
class Checker {
public:
    bool good() const { return fault_.empty(); }
    const std::string& fault() const { return fault_; }

    [[gnu::always_inline]] void own_number(const Where& where, int number)
    {
        if (!Is_None(number) && number != where.a && good())
            fail("%s: number %d is not its own", where.text().c_str(), number);
    }
    // A number of a record in a table of `count` records, or NONE.
    [[gnu::always_inline]] void reference(const Where& where, const char* what, int number, int count)
    {
        // The test of the number first: it passes for nearly every number read.
        if (!Is_Number_Or_None(number, count) && good())
            fail("%s: %s %d does not exist", where.text().c_str(), what, number);
    }
    // Each coordinate NONE or on the map; with `placed` both on the map.
    [[gnu::always_inline]] void hex(const Where& where, const char* what, int x, int y, bool placed = false)
    {
        bool fits = placed ? Is_On_Grid(x, y)
                           : Is_Number_Or_None(x, MAP_COLUMNS) && Is_Number_Or_None(y, MAP_ROWS);
        if (!fits && good()) fail("%s: %s (%d, %d) is off the map", where.text().c_str(), what, x, y);
    }
    [[gnu::always_inline]] void known(const Where& where, const char* what, int code, bool isKnown)
    {
        if (!isKnown && good()) fail("%s: %s %d is unknown", where.text().c_str(), what, code);
    }
    // A movement value: no rule can reckon with an infinite one or one that is not a number.
    [[gnu::always_inline]] void finite(const Where& where, const char* what, float value)
    {
        if (!std::isfinite(value) && good())
            fail("%s: %s %g is not a finite number", where.text().c_str(), what, double(value));
    }

private:
    [[gnu::noinline, gnu::cold]] void fail(const char* format, ...)
    {
        va_list args;
        va_start(args, format);
        fault_ = Format_Text_V(format, args);
        va_end(args);
    }

    std::string fault_;
};

} // namespace checks
} // namespace gh
