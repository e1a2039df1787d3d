// The checks a scenario passes before it is copied into the game-state record. A value is
// refused only when the game would use it to reach outside a table: a counter whose number is
// not its record's, a reference to a unit, weapon, gun or vehicle outside its table, a hex off
// the map, and the codes that select a row (terrain, road pattern, building picture, name row,
// side, facing, the vehicle's terrain-chart column, the board size). Free counter records are
// not read by any rule, so only their number is checked.

#include <cstdarg>
#include <cstdio>
#include <string>

#include "state/scenario_file.h"

namespace gh {
namespace {

inline constexpr int kGunNameRows = 95;   // rows of the gun name table, by OrdnanceRecord.nameIndex
inline constexpr int kAfvNameRows = 162;  // rows of the vehicle name table, by AfvRecord.nameIndex

constexpr bool Is_None(int value) { return value == NONE; }
constexpr bool Is_Below(int value, int count) { return value >= 0 && value < count; }
constexpr bool Is_Number_Or_None(int value, int count) { return Is_None(value) || Is_Below(value, count); }
constexpr bool Is_Side(Nationality side) { return side >= NAT_GERMAN && side <= NAT_BRITISH; }
constexpr bool Is_Column_Or_None(int x) { return Is_Number_Or_None(x, MAP_COLUMNS); }
constexpr bool Is_Row_Or_None(int y) { return Is_Number_Or_None(y, MAP_ROWS); }
constexpr bool Is_On_Grid(int x, int y) { return Is_Below(x, MAP_COLUMNS) && Is_Below(y, MAP_ROWS); }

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
// fault is made only when it is found.
class Checker {
public:
    bool good() const { return fault_.empty(); }
    const std::string& fault() const { return fault_; }

    void own_number(const Where& where, int number)
    {
        if (good() && !Is_None(number) && number != where.a)
            fail("%s: number %d is not its own", where.text().c_str(), number);
    }
    // A number of a record in a table of `count` records, or NONE.
    void reference(const Where& where, const char* what, int number, int count)
    {
        if (good() && !Is_Number_Or_None(number, count))
            fail("%s: %s %d does not exist", where.text().c_str(), what, number);
    }
    // Each coordinate NONE or on the map; with `placed` both on the map.
    void hex(const Where& where, const char* what, int x, int y, bool placed = false)
    {
        bool fits = placed ? Is_On_Grid(x, y) : Is_Column_Or_None(x) && Is_Row_Or_None(y);
        if (good() && !fits) fail("%s: %s (%d, %d) is off the map", where.text().c_str(), what, x, y);
    }
    void known(const Where& where, const char* what, int code, bool isKnown)
    {
        if (good() && !isKnown) fail("%s: %s %d is unknown", where.text().c_str(), what, code);
    }

private:
    void fail(const char* format, ...)
    {
        char text[256];
        va_list args;
        va_start(args, format);
        std::vsnprintf(text, sizeof text, format, args);
        va_end(args);
        fault_ = text;
    }

    std::string fault_;
};

void Check_Hexes(Checker& c, const ScnData& file)
{
    for (int x = 0; x < MAP_COLUMNS && c.good(); ++x)
        for (int y = 0; y < MAP_ROWS && c.good(); ++y) {
            const ScnHexRecord& hex = file.hex(x, y);
            Where where{"hex", x, y};
            for (uint16_t unit : hex.units) c.reference(where, "unit", unit, SCN_UNIT_RECORDS);
            c.reference(where, "vehicle", hex.afv, SCN_AFV_RECORDS);
            c.known(where, "controlling side", hex.control.v, hex.control == NONE || Is_Side(hex.control));
            c.known(where, "terrain", hex.terrain, Is_Terrain(hex.terrain));
            c.known(where, "road", hex.road, Is_Road_Or_None(hex.road));
            c.known(where, "feature", hex.feature, Is_Feature_Or_None(hex.feature));
            c.known(where, "set-up facing", hex.setupFacing, Is_Setup_Facing_Or_None(hex.setupFacing));
        }
}

void Check_Units(Checker& c, const ScnData& file)
{
    for (int n = 0; n < SCN_UNIT_RECORDS && c.good(); ++n) {
        const ScnUnitRecord& unit = file.units[n];
        Where where{"unit", n};
        c.own_number(where, unit.id);
        if (unit.id == NONE) continue;
        c.known(where, "side", unit.side.v, Is_Side(unit.side));
        c.known(where, "unit type", unit.unitType, unit.unitType < UNIT_TYPE_COUNT);
        c.hex(where, "hex", unit.hexX, unit.hexY, unit.onMap != 0);
        c.hex(where, "mission hex", unit.missionX, unit.missionY);
        c.reference(where, "support weapon", unit.supportWeapon, SCN_SUPPORT_WEAPON_RECORDS);
        c.reference(where, "gun", unit.ordnance, SCN_ORDNANCE_RECORDS);
    }
}

void Check_Support_Weapons(Checker& c, const ScnData& file)
{
    for (int n = 0; n < SCN_SUPPORT_WEAPON_RECORDS && c.good(); ++n) {
        const ScnSupportWeaponRecord& weapon = file.supportWeapons[n];
        Where where{"support weapon", n};
        c.own_number(where, weapon.id);
        if (weapon.id == NONE) continue;
        c.known(where, "nationality", weapon.nationality.v, Is_Side(weapon.nationality));
        c.known(where, "type", weapon.type.v, Is_Below(weapon.type.v, SUPPORT_WEAPON_TYPE_COUNT));
        c.reference(where, "owner", weapon.owner, SCN_UNIT_RECORDS);
        // A weapon in play that no unit carries lies in its hex.
        c.hex(where, "hex", weapon.x, weapon.y, weapon.possessed != 0 && weapon.owner == NONE);
    }
}

void Check_Ordnance(Checker& c, const ScnData& file)
{
    for (int n = 0; n < SCN_ORDNANCE_RECORDS && c.good(); ++n) {
        const ScnOrdnanceRecord& gun = file.ordnance[n];
        Where where{"gun", n};
        c.own_number(where, gun.id);
        if (gun.id == NONE) continue;
        c.known(where, "nationality", gun.nationality.v, Is_Side(gun.nationality));
        c.known(where, "type", gun.type, Is_Gun_Type(gun.type));
        c.known(where, "name row", gun.nameIndex, Is_Below(gun.nameIndex, kGunNameRows));
        c.known(where, "facing", gun.facing, Is_Hexspine_Or_None(gun.facing));
        c.reference(where, "crew", gun.crew, SCN_UNIT_RECORDS);
        // The loader looks at the hex of a gun in play.
        c.hex(where, "hex", gun.x, gun.y, gun.possessed != 0);
    }
}

void Check_Afvs(Checker& c, const ScnData& file)
{
    for (int n = 0; n < SCN_AFV_RECORDS && c.good(); ++n) {
        const ScnAfvRecord& afv = file.afvs[n];
        Where where{"vehicle", n};
        c.own_number(where, afv.id);
        if (afv.id == NONE) continue;
        c.known(where, "side", afv.side.v, Is_Side(afv.side));
        c.known(where, "type", afv.typeCode, Is_Afv_Type(afv.typeCode));
        c.known(where, "name row", afv.nameIndex, Is_Below(afv.nameIndex, kAfvNameRows));
        c.known(where, "movement kind", afv.movementKind.v, Is_Movement_Kind(afv.movementKind));
        c.known(where, "hull facing", afv.hullFacing, Is_Hull_Facing_Or_None(afv.hullFacing));
        c.known(where, "turret facing", afv.turretFacing, Is_Hexspine_Or_None(afv.turretFacing));
        c.hex(where, "hex", afv.x, afv.y, afv.onMap != 0);
        c.hex(where, "mission hex", afv.missionX, afv.missionY);
    }
}

void Check_Header(Checker& c, const ScnHeader& header)
{
    Where where{"header"};
    c.known(where, "side A", header.sideA.v, Is_Side(header.sideA));
    c.known(where, "side B", header.sideB.v, Is_Side(header.sideB));
    c.known(where, "month", header.month, header.month >= 1 && header.month <= 12);
    c.known(where, "board rows", header.boardRows, header.boardRows >= 1 && header.boardRows <= 3);
    c.known(where, "board columns", header.boardColumns, header.boardColumns >= 1 && header.boardColumns <= 4);
    for (ObaModule module : header.obaModules)
        c.known(where, "artillery module", module.v, module == NONE || Oba_Module_Name(module) != nullptr);
}

} // namespace

std::string Check_Scenario(const ScnData& file)
{
    Checker c;
    if (file.hexes.size() != size_t(MAP_HEXES) || file.units.size() != size_t(SCN_UNIT_RECORDS) ||
        file.supportWeapons.size() != size_t(SCN_SUPPORT_WEAPON_RECORDS) ||
        file.ordnance.size() != size_t(SCN_ORDNANCE_RECORDS) || file.afvs.size() != size_t(SCN_AFV_RECORDS))
        return "the scenario does not hold every table in full";
    Check_Hexes(c, file);
    Check_Units(c, file);
    Check_Support_Weapons(c, file);
    Check_Ordnance(c, file);
    Check_Afvs(c, file);
    Check_Header(c, file.header);
    return c.fault();
}

} // namespace gh
