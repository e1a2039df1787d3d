// Guns against a vehicle: a mortar's effect on it, or armour-piercing fire in two stages (to
// hit, then to kill).

#include "ai/estimate/armour_estimate.h"
#include "ai/estimate/attack_codes.h"
#include "ai/estimate/off_map_reserves.h"
#include "ai/estimate/ordnance_estimators.h"
#include "board/hex_geometry.h"
#include "board/hex_piece_state.h"
#include "board/hex_stack_queries.h"
#include "board/hex_terrain_queries.h"
#include "board/mortar_range.h"
#include "board/weapon_classes.h"
#include "game/game.h"
#include "rules/fire/ordnance/fire_helpers.h"
#include "rules/fire/ordnance/gun_ammunition.h"
#include "rules/fire/ordnance/to_hit_numbers.h"
#include "rules/fire/vehicles/struck_side.h"
#include "state/document.h"

namespace gh {
namespace {

// These are the sum terms the mortar estimate takes from the gun and its crew; the armour-piercing
// estimate adds the same four inline among its own.
int Gun_Sum(const CQARVDoc& doc, int crew, int gun, int display, int fx, int fy, int tx, int ty)
{
    const OrdnanceRecord& o = doc.ordnance[gun];
    return Gun_Arc_Term(doc, crew, gun, display, fx, fy) + Firer_State_Term(doc, crew) + Leader_Term(doc) +
           Acquisition_Term(o.acquiredX, o.acquiredY, o.acquisition, tx, ty);
}

// It is true only when hull and turret, front and side, all reach the factor; one thinner face
// makes it false.
bool All_Armour_At_Least(const AfvRecord& a, int factor)
{
    return a.hullFrontAf >= factor && a.hullSideAf >= factor && a.turretFrontAf >= factor && a.turretSideAf >= factor;
}

// The vehicle of the target side in the hex: the first stack's, else the second's.
int Target_Vehicle_Of_Side(const CQARVDoc& doc, int tx, int ty, Nationality side)
{
    // Only the stack slots are checked, first then second; the caller rechecks validity and the
    // id.
    const HexRecord& h = doc.hex(tx, ty);
    if (h.afv < AFV_RECORDS && doc.afvs[h.afv].side == side) return h.afv;
    if (h.afv2 < AFV_RECORDS && doc.afvs[h.afv2].side == side) return h.afv2;
    return NONE;
}

// The slot of an ammunition in the view's TO HIT / TO KILL pairs.
int Ammo_Slot(int ammo)
{
    // Slot s puts to-hit in oddsAmmo[2s] and to-kill in oddsAmmo[2s+1], so APDS, slot 2, uses
    // entries 4 and 5. Any other ammunition gives -1 and the estimate returns 0.
    switch (ammo) {
    case AMMO_AP: return 0;
    case AMMO_APCR: return 1;
    case AMMO_APDS: return 2;
    case AMMO_HEAT: return 3;
    default: return -1;
    }
}

} // namespace

int Ordnance_MTR_vs_AFV(Game& g, EstimateCopy copy, int crew, int gun, int display, int fx, int fy, int tx, int ty)
{
    if (!Valid_Unit(crew) || !Valid_Gun(gun)) return 0;
    CQARVDoc& doc = g.doc;
    const OrdnanceRecord& o = doc.ordnance[gun];
    const bool firstFire = Copy_Row(copy).firstFire;
    const int d = Hex_Distance(fx, fy, tx, ty);
    // First Fire tests come before the line of sight; a gun that used Defensive Fire may still
    // fire at an adjacent vehicle.
    if (firstFire) {
        if (fx == tx && fy == ty) return 0;
        if (!Valid_Hex_Has_Piece_Of_Side(doc, tx, ty, doc.phasingSide)) return 0;
        if (Used_Defensive_Fire(o) && d > 1) return 0;
        if (!Hex_AFV_Has_Moved(doc, tx, ty)) return 0;
        if (Is_Building_Hex(doc, fx, fy)) return 0;
    }
    if (!Estimate_LOS(g, fx, fy, tx, ty)) return 0;
    const Nationality side = Estimate_Target_Side(doc, copy, display);
    // First Fire uses the hex search; the other copies take the stack slots.
    const int afv = firstFire ? Find_AFV_Of_Side_In_Hex(g, tx, ty, side, 0) : Target_Vehicle_Of_Side(doc, tx, ty, side);
    if (!Valid_AFV(afv) || doc.afvs[afv].id == NONE) return 0;
    if (firstFire && !Check_Ordnance_Mortar_Range(g, gun, 0, fx, fy, tx, ty)) return 0;
    // The same one-hex allowance holds for Defensive Fire.
    if (copy == EstimateCopy::DefensiveFire && Used_Defensive_Fire(o) && d > 1) return 0;
    const AfvRecord& target = doc.afvs[afv];

    int base = Mortar_To_Hit_Number(fx, fy, tx, ty) + Mortar_Range_Modifier(fx, fy, tx, ty);
    // First Fire adds 2 for the moving target.
    int sum = Gun_Sum(doc, crew, gun, display, fx, fy, tx, ty) + Target_Size_Term(target.targetSizeDrm) +
              Hindrance_Term(doc) + Copy_Advancing_Term(doc, copy, fx, fy) + (firstFire ? 2 : 0);
    // Not against heavy armour while the enemy may still bring on more.
    if (All_Armour_At_Least(target, 8) && !Side_Has_No_Unit_Off_Map(doc, side)) {
        g.ui.odds.oddsMortar[2] = 0.0f;
        return 0;
    }
    int n = Estimate_Clamp(base, sum);
    g.ui.odds.oddsMortar[2] = Odds_Percent(n);
    return Estimate_Result(copy, display, n);
}

int Ordnance_AP_vs_AFV(Game& g, EstimateCopy copy, int crew, int gun, int ammo, int display, int fx, int fy, int tx, int ty)
{
    const int slot = Ammo_Slot(ammo);
    if (!Valid_Unit(crew) || !Valid_Gun(gun) || slot < 0) return 0;
    CQARVDoc& doc = g.doc;
    const OrdnanceRecord& o = doc.ordnance[gun];
    const bool firstFire = Copy_Row(copy).firstFire;
    // Checks run in this order: line of sight, a vehicle in the first slot, the ammunition in
    // stock, the level limit of anti-tank, infantry and artillery guns, then the copy's used and
    // first-fire tests.
    if (!Estimate_LOS(g, fx, fy, tx, ty)) return 0;
    const int afv = doc.hex(tx, ty).afv;
    if (!Valid_AFV(afv)) return 0;
    if (!Gun_Has_Ammunition(g, gun, ammo)) return 0;
    if ((Is_AT_Gun(doc, gun) || Is_INF_Or_ART_Gun(doc, gun)) && !Levels_Within_Range(doc, fx, fy, tx, ty)) return 0;
    if (copy == EstimateCopy::DefensiveFire && Used_Defensive_Fire(o)) return 0;
    if (firstFire) {
        if (fx == tx && fy == ty) return 0;
        if (!Valid_Hex_Has_Piece_Of_Side(doc, tx, ty, doc.phasingSide)) return 0;
        if (Used_Defensive_Fire(o)) return 0;
        if (!Hex_AFV_Has_Moved(doc, tx, ty)) return 0;
        if (!Estimate_Fire_Count(g, display, tx, ty, 0, 1)) return 0;
    }
    const AfvRecord& target = doc.afvs[afv];

    int base = Basic_To_Hit_Number(doc, gun, NONE, 0, fx, fy, tx, ty) +
               Gun_Class_Range_To_Hit_Modifier(o.type, NONE, 0, fx, fy, tx, ty);
    // In First Fire a vehicle counts as moving if it moved this segment; otherwise, if it is in
    // motion or has moved at all. Either way it adds 2.
    bool moving = firstFire ? target.movedThisSegment != 0 : (target.inMotion || target.hasMoved);
    // Size modifiers outside -2 to 1 count as 0, so a value of 2 adds nothing.
    int size = target.targetSizeDrm >= -2 && target.targetSizeDrm <= 1 ? target.targetSizeDrm : 0;
    int sum = Gun_Arc_Term(doc, crew, gun, display, fx, fy) + Firer_State_Term(doc, crew) + Leader_Term(doc) +
              (moving ? 2 : 0) + Close_Range_Term(fx, fy, tx, ty) +
              Acquisition_Term(o.acquiredX, o.acquiredY, o.acquisition, tx, ty) + size +
              Target_Cover_Term(doc, fx, fy, tx, ty, afv) + Hindrance_Term(doc) + Copy_Advancing_Term(doc, copy, fx, fy);

    // A gun always strikes the hull.
    const Aspect aspect = Estimated_Hull_Aspect(g, display, tx, ty);
    int toHit = Estimate_Clamp(base, sum);
    // The to-hit odds are written before the threshold test, so the view shows them even when the
    // search stops here.
    g.ui.odds.oddsAmmo[2 * slot] = Odds_Percent(toHit);
    if (!display && toHit <= Copy_Row(copy).searchThreshold) return 0;

    const AmmoKind* kind = Ammo_Kind(ammo);
    // Ammunition without a range function adds 0; a range modifier of NONE means out of reach and
    // leaves the to-kill field unwritten.
    int range = kind->rangeModifier ? kind->rangeModifier(g, gun, fx, fy, tx, ty) : 0;
    if (range == NONE) return 0;
    // For example, basic 14, range -1, rear bonus 0 and hull armour 8 give 14 - 1 + 0 - 8 = 5.
    int toKill = kind->basicToKill(g, gun) + range + Rear_Aspect_Bonus(aspect) - Hull_Armour_Of_Aspect(target, aspect);
    g.ui.odds.oddsAmmo[2 * slot + 1] = Odds_Percent(toKill);
    return Estimate_Result_Any_Copy(display, toKill);
}

int Choose_Ordnance_Attack_vs_AFV(Game& g, EstimateCopy copy, int crew, int gun, int fx, int fy, int tx, int ty)
{
    if (Is_Mortar_Ordnance(g.doc, gun))
        return Choose_Attack(g, Ordnance_MTR_vs_AFV(g, copy, crew, gun, 0, fx, fy, tx, ty), ATTACK_ORD_MTR);
    // Only guns that are neither mortars nor unknown reach the ammunition loop.
    if (!Is_Known_Ordnance(g.doc, gun)) return 0;
    static constexpr struct { int ammo; int16_t code; } ORDER[] = {
        {AMMO_AP, ATTACK_ORD_AP}, {AMMO_APCR, ATTACK_ORD_APCR}, {AMMO_APDS, ATTACK_ORD_APDS}, {AMMO_HEAT, ATTACK_ORD_HEAT}};
    int n = 0;
    for (const auto& row : ORDER) {
        n = Ordnance_AP_vs_AFV(g, copy, crew, gun, row.ammo, 0, fx, fy, tx, ty);
        // The first ammunition with a result of 1 or more is chosen, and the later ones are not
        // tried.
        if (n >= 1) return Choose_Attack(g, n, row.code);
    }
    // With no success, n is the HEAT estimate's value, returned without an attack code.
    return n;
}

} // namespace gh
