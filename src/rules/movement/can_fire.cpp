/*
 * Answers whether a unit or a vehicle in a firer hex could shoot at a target hex, returning 1 or
 * 0. Can_Unit_Fire_At_Hex first screens the two hexes, the firer's side, the hex levels and the
 * OBSERVATION_RANGE cap. It then asks Unit_Could_Fire about the given unit and Vehicle_Could_Fire
 * about the given vehicle, and either one passing is enough. The unit test tries the unit's own
 * range, then its support weapon, then its gun. The vehicle test tries the main armament, then the
 * bow and coaxial machine guns. Mortars are held to range windows, while most other weapons must
 * pass Level_Rule.
 */
#include "rules/movement/can_fire.h"

#include "board/afv_classes.h"
#include "board/covered_arcs.h"
#include "board/hex_geometry.h"
#include "board/hex_stack_queries.h"
#include "board/los_queries.h"
#include "board/terrain_effect.h"
#include "board/weapon_classes.h"
#include "game/game.h"
#include "rules/fire/ordnance/to_hit_numbers.h"
#include "state/document.h"

namespace gh {
namespace {

// Can_Unit_Fire_At_Hex checks this cap before any weapon, so a weapon reach above 16 never matters
// there.
constexpr int OBSERVATION_RANGE = 16;

// Inclusive minimum and maximum hex range for one weapon or vehicle type code.
struct RangeWindow {
    int type, minimum, maximum;
};
// Light mortars by support weapon type: the ranges they may fire at, inclusive.
constexpr RangeWindow LIGHT_MORTAR_WINDOWS[] = {
    {7, 2, 13},   // German 50mm
    {14, 3, 20},  // Russian 50mm
    {24, 2, 18},  // American 60mm M19
    {23, 3, 45},  // American 60mm M2
    {32, 2, 8},   // British 51mm Airborne
    {33, 2, 11},  // British 51mm
};

// Mortar carriers by vehicle type: the ranges their main armament reaches.
constexpr RangeWindow MORTAR_CARRIER_WINDOWS[] = {
    {5045, 2, 60}, {5051, 2, 60}, {7023, 2, 75}, {7024, 2, 75}, {8028, 2, 75},
};

// The only gun type codes Mortar_Ordnance_In_Range accepts; any other gun gets 0 from it.
constexpr int MORTAR_GUN_TYPES[] = {1000, 1001, 1002, 2000, 2001, 2002, 3000, 3001, 4000, 4001};

bool Is_Mortar_Gun_Type(int type)
{
    for (int t : MORTAR_GUN_TYPES)
        if (t == type) return true;
    return false;
}

// Shooting across a level difference needs a range at least as large as the difference. For
// example, firer at level 3 and target at level 1 fails at range 1 and passes at range 2; equal
// levels always pass.
bool Level_Rule(const CQARVDoc& doc, int fx, int fy, int tx, int ty, int range)
{
    const int d = Get_Hex_Level(doc, fx, fy) - Get_Hex_Level(doc, tx, ty);
    return d == 0 || range >= (d < 0 ? -d : d);
}

bool Usable_Mg(const AfvMgRecord& mg) { return mg.firepower != int16_t(NONE) && !mg.disabled && !mg.malfunctioned; }

bool Unit_Could_Fire(Game& g, const UnitRecord& u, int tx, int ty, int fx, int fy, int range)
{
    CQARVDoc& doc = g.doc;
    // A unit off the map, gone from it, broken, pinned or tired can fire nothing, not even at
    // short range.
    if (!u.onMap || u.exitedMap || u.broken || u.pinned || u.tired) return false;
    // Within its own normal range the unit passes without any weapon; beyond it, only a working
    // weapon the unit holds can pass.
    if (range <= u.normalRange) return true;
    if (u.supportWeapon != NONE && u.supportWeapon < SUPPORT_WEAPON_RECORDS) {
        const SupportWeaponRecord& sw = doc.supportWeapons[u.supportWeapon];
        if (!sw.malfunctioned && !sw.eliminated) {
            // The Molotov projector reaches 4 hexes, unless Firer_Higher_Beyond_Gap holds for this
            // pair of hexes.
            if (sw.type == SW_RU_MOLOTOV_PROJECTOR && range <= 4 && !Firer_Higher_Beyond_Gap(doc, fx, fy, tx, ty))
                return true;
            if ((Is_Machine_Gun_Type(sw.type) || Is_ATR_Type(sw.type)) && range <= sw.range) return true;
            if (Is_Light_Mortar_Type(sw.type) && Light_Mortar_In_Range(g, u.supportWeapon, fx, fy, tx, ty)) return true;
        }
    }
    if (u.ordnance != NONE && u.ordnance < ORDNANCE_RECORDS) {
        const OrdnanceRecord& gun = doc.ordnance[u.ordnance];
        // Every gun test needs the target inside the gun's arc. An AA gun then passes at any range
        // up to the 16-hex cap, with no level test.
        if (!gun.malfunctioned && !gun.eliminated && Gun_Arc_Contains(doc, u.ordnance, tx, ty)) {
            if (Mortar_Ordnance_In_Range(g, u.ordnance, fx, fy, tx, ty)) return true;
            if (Is_AA_Gun(doc, u.ordnance)) return true;
            if ((Is_AT_Gun(doc, u.ordnance) || Is_INF_Or_ART_Gun(doc, u.ordnance)) &&
                Level_Rule(doc, fx, fy, tx, ty, range))
                return true;
        }
    }
    return false;
}

bool Vehicle_Could_Fire(Game& g, int vehicle, int tx, int ty, int fx, int fy, int range)
{
    CQARVDoc& doc = g.doc;
    const AfvRecord& v = doc.afvs[vehicle];
    const bool turreted = Is_AFV_Turreted_Tank(doc, vehicle) || Is_AFV_Turreted_Armoured_Car(doc, vehicle);
    const bool hullClass = Is_AFV_Casemate(doc, vehicle) || Is_AFV_Halftrack(doc, vehicle) ||
                           Is_AFV_Turretless_Armoured_Car(doc, vehicle) || Is_AFV_SP_Artillery(doc, vehicle);
    // The main armament needs an exposed crew on the map, not shocked, and a main armament that is
    // neither malfunctioned nor disabled.
    if (v.crewExposed && v.onMap && !v.exitedMap && !v.shocked && !v.maMalfunctioned && !v.maDisabled) {
        if (turreted && !v.eliminated && Turret_Arc_Contains(doc, vehicle, tx, ty) &&
            Level_Rule(doc, fx, fy, tx, ty, range))
            return true;
        // A hull-mounted gun needs the target in the hull arc. A mortar-carrier type is held to
        // its window instead of Level_Rule; if it is out of its window, the test falls through to
        // the machine guns.
        if (hullClass && Hull_Arc_Contains(doc, vehicle, tx, ty)) {
            bool carrier = false;
            for (const RangeWindow& w : MORTAR_CARRIER_WINDOWS)
                if (w.type == v.typeCode) {
                    carrier = true;
                    if (range >= w.minimum && range <= w.maximum) return true;
                }
            if (!carrier && Level_Rule(doc, fx, fy, tx, ty, range)) return true;
        }
    }
    // Machine guns are tried only for the turreted and hull classes, and only with an exposed
    // crew.
    if (!(turreted || hullClass) || !v.crewExposed) return false;
    // For these types, a target outside the hull arc rules out both machine guns.
    if (AA_MG_Turns_With_Hull(v.typeCode) && !Hull_Arc_Contains(doc, vehicle, tx, ty)) return false;
    if (Usable_Mg(v.bowMg) && Hull_Arc_Contains(doc, vehicle, tx, ty) && range <= v.bowMg.normalRange &&
        Level_Rule(doc, fx, fy, tx, ty, range))
        return true;
    // The coaxial gun follows the turret arc on turreted vehicles and the hull arc otherwise.
    if (Usable_Mg(v.coaxMg) && range <= v.coaxMg.normalRange &&
        (turreted ? Turret_Arc_Contains(doc, vehicle, tx, ty) : Hull_Arc_Contains(doc, vehicle, tx, ty)) &&
        Level_Rule(doc, fx, fy, tx, ty, range))
        return true;
    return false;
}

} // namespace

int Light_Mortar_In_Range(Game& g, int supportWeapon, int x1, int y1, int x2, int y2)
{
    // An invalid index gives 0, while a type missing from LIGHT_MORTAR_WINDOWS falls to the final
    // return 1, with no range limit. For example, type 7 gives 0 at range 1 and 1 at range 13.
    if (supportWeapon == NONE || supportWeapon < 0 || supportWeapon >= SUPPORT_WEAPON_RECORDS) return 0;
    const int type = g.doc.supportWeapons[supportWeapon].type.v;
    const int range = Hex_Distance(x1, y1, x2, y2);
    for (const RangeWindow& w : LIGHT_MORTAR_WINDOWS)
        if (w.type == type) return range >= w.minimum && range <= w.maximum ? 1 : 0;
    return 1;
}

int Mortar_Ordnance_In_Range(Game& g, int gun, int x1, int y1, int x2, int y2)
{
    if (gun == NONE || gun < 0 || gun >= ORDNANCE_RECORDS) return 0;
    const CQARVDoc& doc = g.doc;
    const OrdnanceRecord& o = doc.ordnance[gun];
    if (!Is_Mortar_Gun_Type(o.type)) return 0;
    const int range = Hex_Distance(x1, y1, x2, y2);
    // Type 4000 swaps the record's minRange/maxRange for a fixed 3 to 63 window once the
    // scenario's year and month reach the point tested.
    const bool lateBritish =
        o.type == 4000 && (doc.scenario.year > 1942 || (doc.scenario.year == 1942 && doc.scenario.month >= 9));
    if (lateBritish) return range >= 3 && range <= 63 ? 1 : 0;
    return range >= o.minRange && range <= o.maxRange ? 1 : 0;
}

int Can_Unit_Fire_At_Hex(Game& g, int unit, int vehicle, int sideFlag, int tx, int ty, int fx, int fy)
{
    CQARVDoc& doc = g.doc;
    const Nationality side = sideFlag ? doc.phasingSide : doc.otherSide;
    // Off-grid hexes, and a firer hex equal to the target hex, give 0.
    if (!Is_Hex_In_Grid(fx, fy) || !Is_Hex_In_Grid(tx, ty) || (fx == tx && fy == ty)) return 0;
    if (!Hex_Has_Side_Unit_Or_AFV(doc, fx, fy, side)) return 0;
    // A firer lower than its target never fires, so the level difference Level_Rule sees from here
    // is never negative.
    if (Get_Hex_Level(doc, fx, fy) < Get_Hex_Level(doc, tx, ty)) return 0;
    const int range = Hex_Distance(fx, fy, tx, ty);
    if (range > OBSERVATION_RANGE) return 0;
    // An index outside the record tables is skipped, just as NONE is.
    if (unit != NONE && unit >= 0 && unit < UNIT_RECORDS && Unit_Could_Fire(g, doc.units[unit], tx, ty, fx, fy, range))
        return 1;
    if (vehicle != NONE && vehicle >= 0 && vehicle < AFV_RECORDS && Vehicle_Could_Fire(g, vehicle, tx, ty, fx, fy, range))
        return 1;
    return 0;
}

} // namespace gh
