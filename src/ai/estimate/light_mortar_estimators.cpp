// A light mortar carried by a unit: against the personnel of a hex (with a number of its own
// for the crew of a gun standing there) and against a vehicle of the target side.

#include "ai/estimate/hex_target_estimate.h"
#include "ai/estimate/off_map_reserves.h"
#include "ai/estimate/support_weapon_estimators.h"
#include "board/hex_piece_state.h"
#include "board/hex_stack_queries.h"
#include "board/weapon_classes.h"
#include "game/game.h"
#include "rules/fire/ordnance/fire_helpers.h"
#include "rules/fire/ordnance/to_hit_numbers.h"
#include "state/document.h"

namespace gh {
namespace {

// These are the copies in which a mortar that already used Defensive Fire may not fire again.
bool Fired_Test(EstimateCopy copy) { return copy == EstimateCopy::DefensiveFire || copy == EstimateCopy::FirstFire; }

// The to-hit number is the mortar table's number by range plus this mortar type's range modifier.
int Light_Mortar_Base(const CQARVDoc& doc, int sw, int fx, int fy, int tx, int ty)
{
    return Mortar_To_Hit_Number(fx, fy, tx, ty) + Light_Mortar_Range_Modifier(doc.supportWeapons[sw].type.v, fx, fy, tx, ty);
}

// These modifiers are shared by both light-mortar estimates; the acquisition term compares the
// weapon's acquired hex and level with the target hex.
int Light_Mortar_Sum(const CQARVDoc& doc, int unit, int sw, int tx, int ty)
{
    const SupportWeaponRecord& w = doc.supportWeapons[sw];
    return Firer_State_Term(doc, unit) + Leader_Term(doc) + Acquisition_Term(w.acquiredX, w.acquiredY, w.acquisition, tx, ty) +
           Hindrance_Term(doc);
}

// The vehicle of the side in the hex: the first stack's, else the second's.
int Vehicle_Of_Side(const CQARVDoc& doc, int tx, int ty, Nationality side)
{
    // Only the two stack slots are looked at, so a vehicle of the other side in the first slot
    // does not hide one of the target side in the second.
    const HexRecord& h = doc.hex(tx, ty);
    if (Valid_AFV(h.afv) && doc.afvs[h.afv].side == side) return h.afv;
    if (Valid_AFV(h.afv2) && doc.afvs[h.afv2].side == side) return h.afv2;
    return NONE;
}

constexpr MovingTargetRule LIGHT_MORTAR_MOVING_TARGET{false, false, true};

} // namespace

int Light_MTR_vs_Personnel(Game& g, EstimateCopy copy, int unit, int sw, int display, int fx, int fy, int tx, int ty)
{
    if (!Valid_Unit(unit) || !Valid_Weapon(sw)) return 0;
    CQARVDoc& doc = g.doc;
    const SupportWeaponRecord& w = doc.supportWeapons[sw];
    const bool firstFire = Copy_Row(copy).firstFire;
    // Line of sight is tested first in every copy; the first-fire tests follow, then the
    // already-used test for Defensive and First Fire.
    if (!Estimate_LOS(g, fx, fy, tx, ty)) return 0;
    if (firstFire) {
        if (fx == tx && fy == ty) return 0;
        if (!Valid_Hex_Has_Piece_Of_Side(doc, tx, ty, doc.phasingSide)) return 0;
    }
    if (Fired_Test(copy) && Used_Defensive_Fire(w)) return 0;
    if (firstFire) {
        if (Hex_Has_No_Moved_Unit(doc, tx, ty)) return 0;
        const int afv = doc.hex(tx, ty).afv;
        // Only the first stack's vehicle decides whether the fire count is taken as against a
        // moved vehicle.
        const int movedVehicle = Valid_AFV(afv) && doc.afvs[afv].movedThisSegment ? 1 : 0;
        if (!Estimate_Fire_Count(g, display, tx, ty, 0, movedVehicle)) return 0;
    }
    const int base = Light_Mortar_Base(doc, sw, fx, fy, tx, ty);
    int sum = Light_Mortar_Sum(doc, unit, sw, tx, ty) + Copy_Advancing_Term(doc, copy, fx, fy);
    if (firstFire) sum += Moving_Target_Terms(doc, tx, ty, Hindrance_Term(doc), 0, LIGHT_MORTAR_MOVING_TARGET);
    // Personnel odds go to slot 0 and crew odds to slot 1. With no emplacement term, the cover
    // argument 0 goes unused. The crew number faces the threshold even in display mode, and in
    // display mode the window rates the non-phasing side.
    HexTargetOdds odds{&g.ui.odds.oddsLightMortar[0], &g.ui.odds.oddsLightMortar[1], false, false, true, true};
    return Hex_Target_Estimate(g, copy, display, base, sum, 0, fx, fy, tx, ty, odds);
}

int Light_MTR_vs_AFV(Game& g, EstimateCopy copy, int unit, int sw, int display, int fx, int fy, int tx, int ty)
{
    if (!Valid_Unit(unit) || !Valid_Weapon(sw)) return 0;
    CQARVDoc& doc = g.doc;
    const SupportWeaponRecord& w = doc.supportWeapons[sw];
    // The Advancing Fire member serves only the target window: always the non-phasing side.
    const Nationality side =
        copy == EstimateCopy::AdvancingFire ? doc.otherSide : Estimate_Target_Side(doc, copy, display);
    // First Fire looks for the vehicle with its own hex search after the moved-vehicle test; Fire
    // takes the stack slots after the line of sight.
    int afv = NONE;
    if (copy == EstimateCopy::FirstFire) {
        if (!Estimate_LOS(g, fx, fy, tx, ty)) return 0;
        if (fx == tx && fy == ty) return 0;
        if (!Valid_Hex_Has_Piece_Of_Side(doc, tx, ty, doc.phasingSide)) return 0;
        if (Used_Defensive_Fire(w)) return 0;
        if (!Hex_AFV_Has_Moved(doc, tx, ty)) return 0;
        afv = Find_AFV_Of_Side_In_Hex(g, tx, ty, side, 0);
        if (!Valid_AFV(afv)) return 0;
        if (!Estimate_Fire_Count(g, display, tx, ty, 0, 1)) return 0;
    } else if (copy == EstimateCopy::Fire) {
        if (!Estimate_LOS(g, fx, fy, tx, ty)) return 0;
        afv = Vehicle_Of_Side(doc, tx, ty, side);
    } else {
        // Defensive Fire and Advancing Fire find the vehicle before the line of sight.
        afv = Vehicle_Of_Side(doc, tx, ty, side);
        if (!Valid_AFV(afv) || doc.afvs[afv].id == NONE) return 0;
        if (!Estimate_LOS(g, fx, fy, tx, ty)) return 0;
        if (copy == EstimateCopy::DefensiveFire && Used_Defensive_Fire(w)) return 0;
    }
    // This check is repeated here because the Fire branch does not test the vehicle it found.
    if (!Valid_AFV(afv) || doc.afvs[afv].id == NONE) return 0;
    const AfvRecord& target = doc.afvs[afv];

    const int base = Light_Mortar_Base(doc, sw, fx, fy, tx, ty);
    // First Fire adds 2 for the moving target.
    int sum = Light_Mortar_Sum(doc, unit, sw, tx, ty) + Target_Size_Term(target.targetSizeDrm) +
              Copy_Advancing_Term(doc, copy, fx, fy) + (copy == EstimateCopy::FirstFire ? 2 : 0);
    // Not at armour of 4 and more while the enemy may still bring on more.
    if (All_Armour(target, [](int af) { return af >= 4; }) && !Side_Has_No_Unit_Off_Map(doc, side)) return 0;
    // A vehicle whose factors are all exactly 4 meets both tests: it passes the reserve test only
    // when the side has nothing off the map, then takes 1 off the sum.
    if (All_Armour(target, [](int af) { return af <= 4; })) sum -= 1;
    if (All_Armour(target, [](int af) { return af >= 8; })) sum += 1;
    // A top kind of 302 takes another 1 off.
    if (target.topKind == 302) sum -= 1;
    const int n = Estimate_Clamp(base, sum);
    g.ui.odds.oddsLightMortar[2] = Odds_Percent(n);
    // Advancing Fire bypasses Estimate_Result and returns the clamped number itself.
    return copy == EstimateCopy::AdvancingFire ? n : Estimate_Result(copy, display, n);
}

// This is the search-mode entry: display 0, and only for weapons Is_Light_Mortar accepts.
int Choose_Light_MTR_Attack_vs_Personnel(Game& g, EstimateCopy copy, int unit, int sw, int fx, int fy, int tx, int ty)
{
    if (!Valid_Weapon(sw) || !Is_Light_Mortar(g.doc, sw)) return 0;
    return Light_MTR_vs_Personnel(g, copy, unit, sw, 0, fx, fy, tx, ty);
}

// It does the same as the personnel chooser, for vehicles.
int Choose_Light_MTR_Attack_vs_AFV(Game& g, EstimateCopy copy, int unit, int sw, int fx, int fy, int tx, int ty)
{
    if (!Valid_Weapon(sw) || !Is_Light_Mortar(g.doc, sw)) return 0;
    return Light_MTR_vs_AFV(g, copy, unit, sw, 0, fx, fy, tx, ty);
}

} // namespace gh
