// The checks a scenario passes before it is copied into the game-state record. A value is
// refused only when the game would use it to reach outside a table: a counter whose number is
// not its record's, a reference to a unit, weapon, gun or vehicle outside its table, a hex off
// the map, and the codes that select a row (terrain, road pattern, building picture, name row,
// side, facing, the vehicle's terrain-chart column, the board size). Free counter records are
// not read by any rule, so only their number is checked.

#include <string>

#include "state/record_checks.h"
#include "state/scenario_file.h"

namespace gh {
namespace {

using namespace checks;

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
        c.known(where, "name row", gun.nameIndex, Is_Below(gun.nameIndex, GUN_NAME_COUNT));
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
        c.known(where, "name row", afv.nameIndex, Is_Below(afv.nameIndex, AFV_NAME_ROWS));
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
