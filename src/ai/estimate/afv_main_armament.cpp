// A vehicle's main armament: HE at the personnel of a hex, a mortar carrier's mortar at a hex or
// a vehicle, armour-piercing fire at a vehicle (to hit, then to kill), Smoke and WP. The vehicle's
// own modifiers stand in for a crew unit's (no TIRED, pinned or leader terms).

#include <array>
#include <cstdlib>

#include "ai/estimate/afv_estimators.h"
#include "ai/estimate/armour_estimate.h"
#include "ai/estimate/attack_codes.h"
#include "ai/estimate/hex_target_estimate.h"
#include "board/afv_classes.h"
#include "board/hex_geometry.h"
#include "board/hex_piece_state.h"
#include "board/hex_stack_queries.h"
#include "game/game.h"
#include "rules/fire/ordnance/gun_ammunition.h"
#include "rules/fire/ordnance/to_hit_numbers.h"
#include "rules/fire/vehicles/struck_side.h"
#include "rules/fire/vehicles/vehicle_ammunition.h"
#include "state/document.h"

namespace gh {
namespace {

// The ammunition of a main armament at a vehicle: whether the type fires it, its out-of flag,
// depletion number, basic to-kill number and range modifier (none for HEAT), and the attack code.
struct VehicleAmmo {
    int ammo;
    // Function pointers let one code path check and rate each ammunition kind. rangeModifier is
    // nullptr for HEAT and is then read as 0.
    bool (*firesIt)(const CQARVDoc&, int afv);
    int32_t AfvRecord::*outOf;
    int16_t (*depletion)(const CQARVDoc&, int afv);
    int (*basicToKill)(const CQARVDoc&, int afv);
    int (*rangeModifier)(const CQARVDoc&, int afv, int x1, int y1, int x2, int y2);
    int16_t attack;
};

bool Fires_AP(const CQARVDoc& doc, int afv) { return !AFV_Does_Not_Fire_AP(doc, afv); }

// Order matters. The vehicle chooser tries AP, APCR, APDS, then HEAT and takes the first that
// rates 1 or more, and each entry's index gives its pair of slots in oddsAmmo.
constexpr VehicleAmmo VEHICLE_AMMO[] = {
    {AMMO_AP, Fires_AP, &AfvRecord::outOfAp, AFV_AP_Depletion_Number, AFV_AP_Basic_To_Kill, AFV_AP_To_Kill_Range_Modifier, ATTACK_MA_AP},
    {AMMO_APCR, AFV_Fires_APCR, &AfvRecord::outOfApcr, AFV_APCR_Depletion_Number, AFV_APCR_Basic_To_Kill, AFV_APCR_APDS_To_Kill_Range_Modifier, ATTACK_MA_APCR},
    {AMMO_APDS, AFV_Fires_APDS, &AfvRecord::outOfApds, AFV_APDS_Depletion_Number, AFV_APDS_Basic_To_Kill, AFV_APCR_APDS_To_Kill_Range_Modifier, ATTACK_MA_APDS},
    {AMMO_HEAT, AFV_Fires_HEAT, &AfvRecord::outOfHeat, AFV_HEAT_Depletion_Number, AFV_HEAT_Basic_To_Kill, nullptr, ATTACK_MA_HEAT},
};

// Vehicle types whose main armament the choosers rate (not the mortar carriers, not the
// machine-gun halftracks).
struct TypeRange {
    int16_t first, last;
};
// Inclusive typeCode ranges. The mortar carrier types 5045, 5051, 7023, 7024 and 8028 fall outside
// all of them.
constexpr TypeRange ORDINARY_MAIN_ARMAMENT[] = {{5000, 5042}, {5046, 5048}, {5052, 5068}, {6000, 6034},
                                                {7000, 7019}, {7025, 7028}, {8000, 8027}};

bool Has_Ordinary_Main_Armament(const CQARVDoc& doc, int afv)
{
    if (!Valid_AFV(afv)) return false;
    for (TypeRange r : ORDINARY_MAIN_ARMAMENT)
        if (doc.afvs[afv].typeCode >= r.first && doc.afvs[afv].typeCode <= r.last) return true;
    return false;
}

// The crew terms: +1 buttoned up, +1 for the firer modifier flag.
int Crew_Terms(const AfvRecord& a) { return (a.crewExposed ? 0 : 1) + (a.firerDrmFlag ? 1 : 0); }

// Fire on the move: +2, and 2 more for crew codes 400 and 401, 3 more for 404.
int Firer_Motion_Term(const AfvRecord& a)
{
    if (!a.inMotion) return 0;
    // Example: moving with crew code 404 gives 5, with 400 or 401 gives 4, and with any other code
    // 2. Standing still gives 0.
    int extra = a.maCrewCode == 400 || a.maCrewCode == 401 ? 2 : a.maCrewCode == 404 ? 3 : 0;
    return 2 + extra;
}

int Vehicle_Acquisition(const AfvRecord& a, int tx, int ty)
{
    return Acquisition_Term(a.acquiredX, a.acquiredY, a.acquisitionDrm, tx, ty);
}

int Main_Armament_Base(const CQARVDoc& doc, int afv, int fx, int fy, int tx, int ty)
{
    // The to-hit base is the basic to-hit number plus the gun-class range modifier for the firer's
    // typeCode. The mortar uses its own pair instead.
    return Basic_To_Hit_Number(doc, NONE, afv, 1, fx, fy, tx, ty) +
           Gun_Class_Range_To_Hit_Modifier(NONE, doc.afvs[afv].typeCode, 0, fx, fy, tx, ty);
}

// Crews that cannot fire HE or smoke as they sit: an exposed crew of codes 402 and 403, a
// buttoned-up crew of an open-topped vehicle.
bool Crew_Position_Allows(const CQARVDoc& doc, int afv)
{
    const AfvRecord& a = doc.afvs[afv];
    if ((a.maCrewCode == 402 || a.maCrewCode == 403) && a.crewExposed) return false;
    return !(Is_AFV_Open_Topped(doc, afv) && !a.crewExposed);
}

bool Main_Armament_Used_Defensive_Fire(const AfvRecord& a) { return a.maDefensiveFirstFired || a.maDefensiveFired; }

// The copy's tests of the main armament. targetIsVehicle: the target is the vehicle of the hex.
bool Copy_Allows(Game& g, EstimateCopy copy, int afv, int display, bool targetIsVehicle, int fx, int fy, int tx, int ty)
{
    const CQARVDoc& doc = g.doc;
    const AfvRecord& a = doc.afvs[afv];
    // Only Defensive Fire and First Fire are restricted. A main armament that has already fired in
    // defensive fire may then shoot only at a hex at distance 1 or 0.
    if (copy != EstimateCopy::DefensiveFire && copy != EstimateCopy::FirstFire) return true;
    if (Main_Armament_Used_Defensive_Fire(a) && Hex_Distance(fx, fy, tx, ty) > 1) return false;
    if (copy == EstimateCopy::DefensiveFire) return true;
    // Defensive First Fire is at a hex the mover entered, never at the firer's own.
    if (fx == tx && fy == ty) return false;
    // The target hex must hold a phasing piece, have room in the fire count and hold something
    // that moved: the vehicle when it is the target, any unit otherwise.
    if (!Valid_Hex_Has_Piece_Of_Side(doc, tx, ty, doc.phasingSide)) return false;
    if (!Estimate_Fire_Count(g, display, tx, ty, 1, targetIsVehicle ? 1 : 0)) return false;
    return targetIsVehicle ? Hex_AFV_Has_Moved(doc, tx, ty) : !Hex_Has_No_Moved_Unit(doc, tx, ty);
}

// A mortar carrier's reach.
bool Mortar_Carrier_In_Range(int16_t type, int d)
{
    // Both bands exclude distances 0 and 1, and a type not listed never has reach.
    if (type == 5045 || type == 5051) return d >= 2 && d <= 60;
    if (type == 7023 || type == 7024 || type == 8028) return d >= 2 && d <= 75;
    return false;
}

constexpr MovingTargetRule MAIN_ARMAMENT_MOVING_TARGET{false, false, false};

} // namespace

int AFV_MA_HE_vs_Hex(Game& g, EstimateCopy copy, int afv, int display, int fx, int fy, int tx, int ty)
{
    if (!Valid_AFV(afv)) return 0;
    CQARVDoc& doc = g.doc;
    const AfvRecord& a = doc.afvs[afv];
    if (!Estimate_LOS(g, fx, fy, tx, ty)) return 0;
    // Running out of HE matters only for a gun that has a depletion number. Without one, the
    // outOfHe flag is ignored.
    if (AFV_HE_Depletion_Number(doc, afv) != NONE && a.outOfHe) return 0;
    if (!Crew_Position_Allows(doc, afv)) return 0;
    if (!Levels_Within_Range(doc, fx, fy, tx, ty)) return 0;
    if (!Copy_Allows(g, copy, afv, display, false, fx, fy, tx, ty)) return 0;

    int base = Main_Armament_Base(doc, afv, fx, fy, tx, ty);
    int cover = Target_Cover_Term(doc, fx, fy, tx, ty, NONE);
    // The sum gathers the arc, hindrance, cover, acquisition, close-range, crew, motion and
    // Advancing Fire terms. Cover is also passed separately to Hex_Target_Estimate.
    int sum = AFV_MA_Arc_Term(doc, afv, display, fx, fy) + Hindrance_Term(doc) + cover + Vehicle_Acquisition(a, tx, ty) +
              Close_Range_Term(fx, fy, tx, ty) + Crew_Terms(a) + Firer_Motion_Term(a) + Copy_Advancing_Term(doc, copy, fx, fy);
    if (Copy_Row(copy).firstFire) sum += Moving_Target_Terms(doc, tx, ty, Hindrance_Term(doc), 0, MAIN_ARMAMENT_MOVING_TARGET);
    HexTargetOdds odds{&g.ui.odds.oddsHe[0], &g.ui.odds.oddsHe[1], true, false};
    return Hex_Target_Estimate(g, copy, display, base, sum, cover, fx, fy, tx, ty, odds);
}

int AFV_MA_MTR(Game& g, EstimateCopy copy, int afv, int targetKind, int display, int fx, int fy, int tx, int ty)
{
    if (!Valid_AFV(afv)) return 0;
    CQARVDoc& doc = g.doc;
    const AfvRecord& a = doc.afvs[afv];
    const int targetAfv = doc.hex(tx, ty).afv;
    // targetKind 0 aims at the hex's vehicle and needs a valid one there. 1 aims at the hex's
    // personnel.
    if (targetKind == 0 && !Valid_AFV(targetAfv)) return 0;
    if (!Estimate_LOS(g, fx, fy, tx, ty)) return 0;
    if (!Mortar_Carrier_In_Range(a.typeCode, Hex_Distance(fx, fy, tx, ty))) return 0;
    // A moving mortar carrier cannot fire at all, whereas HE fire only pays the motion term.
    if (a.inMotion) return 0;
    if (!Copy_Allows(g, copy, afv, display, targetKind == 0, fx, fy, tx, ty)) return 0;

    // The base is the mortar's own to-hit number and range modifier. No cover, close-range or
    // motion term enters the sum.
    int base = Mortar_To_Hit_Number(fx, fy, tx, ty) + Mortar_Range_Modifier(fx, fy, tx, ty);
    int sum = AFV_MA_Arc_Term(doc, afv, display, fx, fy) + Crew_Terms(a) + Hindrance_Term(doc) +
              Vehicle_Acquisition(a, tx, ty) + Copy_Advancing_Term(doc, copy, fx, fy);
    if (targetKind == 1) {
        // The mortar's personnel odds wait for the crew estimate only in the Fire copy.
        HexTargetOdds odds{&g.ui.odds.oddsMortar[0], &g.ui.odds.oddsMortar[1], false, copy == EstimateCopy::Fire};
        return Hex_Target_Estimate(g, copy, display, base, sum, 0, fx, fy, tx, ty, odds);
    }
    const AfvRecord& target = doc.afvs[targetAfv];
    // Against a vehicle the sum adds its size term, -1 when every armour factor is 4 or less, +1
    // when every one is 8 or more, and -1 for topKind 302. Example: a sum of -1 is raised to 0, so
    // n = Estimate_Clamp(base, 0).
    sum += Target_Size_Term(target.targetSizeDrm);
    if (All_Armour(target, [](int af) { return af <= 4; })) sum -= 1;
    if (All_Armour(target, [](int af) { return af >= 8; })) sum += 1;
    if (target.topKind == 302) sum -= 1;
    // Against a vehicle the mortar gains nothing from a favourable sum.
    if (sum < 0) sum = 0;
    int n = Estimate_Clamp(base, sum);
    // Slot 2 holds the vehicle odds, while slots 0 and 1 receive the personnel odds through
    // Hex_Target_Estimate.
    g.ui.odds.oddsMortar[2] = Odds_Percent(n);
    return Estimate_Result(copy, display, n);
}

int AFV_MA_AP_vs_AFV(Game& g, EstimateCopy copy, int afv, int ammo, int display, int fx, int fy, int tx, int ty)
{
    if (!Valid_AFV(afv)) return 0;
    CQARVDoc& doc = g.doc;
    const AfvRecord& a = doc.afvs[afv];
    const int targetAfv = doc.hex(tx, ty).afv;
    if (!Valid_AFV(targetAfv)) return 0;
    if (!Estimate_LOS(g, fx, fy, tx, ty)) return 0;
    // The last table entry matching ammo sets the slot. An ammo code not in the table gives 0.
    int slot = -1;
    for (int i = 0; i < 4; ++i)
        if (VEHICLE_AMMO[i].ammo == ammo) slot = i;
    if (slot < 0) return 0;
    const VehicleAmmo& kind = VEHICLE_AMMO[slot];
    // Refused when the type does not fire this kind, is out of it, or has no depletion number for
    // it.
    if (!kind.firesIt(doc, afv) || a.*kind.outOf || kind.depletion(doc, afv) == NONE) return 0;
    if (!Levels_Within_Range(doc, fx, fy, tx, ty)) return 0;
    if (!Copy_Allows(g, copy, afv, display, true, fx, fy, tx, ty)) return 0;
    const AfvRecord& target = doc.afvs[targetAfv];

    int base = Main_Armament_Base(doc, afv, fx, fy, tx, ty);
    // In a first-fire copy only movement this segment counts. Otherwise being in motion or having
    // moved at all adds the +2.
    bool moving = Copy_Row(copy).firstFire ? target.movedThisSegment != 0 : (target.inMotion || target.hasMoved);
    int sum = AFV_MA_Arc_Term(doc, afv, display, fx, fy) + Hindrance_Term(doc) + Vehicle_Acquisition(a, tx, ty) +
              Close_Range_Term(fx, fy, tx, ty) + (moving ? 2 : 0) + Target_Cover_Term(doc, fx, fy, tx, ty, targetAfv) +
              Crew_Terms(a) + Firer_Motion_Term(a) + Copy_Advancing_Term(doc, copy, fx, fy);

    const Aspect aspect = Estimated_Hull_Aspect(g, display, tx, ty);
    int toHit = Estimate_Clamp(base, sum);
    g.ui.odds.oddsAmmo[2 * slot] = Odds_Percent(toHit);
    // Outside display, a to-hit number at or below the copy's search threshold ends the estimate
    // before the to-kill stage, and the to-kill odds slot is left unwritten.
    if (!display && toHit <= Copy_Row(copy).searchThreshold) return 0;

    int range = kind.rangeModifier ? kind.rangeModifier(doc, afv, fx, fy, tx, ty) : 0;
    if (range == NONE) return 0;
    // Example: basic to-kill 10, range modifier -1, rear aspect +1 and hull side armour 6 give 4.
    // A range modifier of NONE has already refused the shot.
    int toKill = kind.basicToKill(doc, afv) + range + Rear_Aspect_Bonus(aspect) - Hull_Armour_Of_Aspect(target, aspect);
    g.ui.odds.oddsAmmo[2 * slot + 1] = Odds_Percent(toKill);
    // The to-kill number, not the to-hit one, goes to Estimate_Result_Any_Copy.
    return Estimate_Result_Any_Copy(display, toKill);
}

int AFV_MA_Smoke(Game& g, EstimateCopy copy, int afv, int mode, int fx, int fy, int tx, int ty)
{
    if (!Valid_AFV(afv)) return 0;
    CQARVDoc& doc = g.doc;
    const AfvRecord& a = doc.afvs[afv];
    if (!Estimate_LOS(g, fx, fy, tx, ty)) return 0;
    // mode 1 is Smoke and any other value is WP. Either is refused when the vehicle is out of it
    // or its type has no depletion number for it.
    if (mode == 1 ? (a.outOfSmoke || AFV_Smoke_Depletion_Number(doc, afv) == NONE)
                  : (a.outOfWp || AFV_WP_Depletion_Number(doc, afv) == NONE))
        return 0;
    // In Defensive Fire, any defensive, smoke/WP or other main-armament fire counts as used.
    // Elsewhere only maFired does.
    bool fired = copy == EstimateCopy::DefensiveFire
                     ? (a.maDefensiveFirstFired || a.maDefensiveFired || a.smokeWpFired || a.maOtherFired)
                     : a.maFired != 0;
    if (a.inMotion || fired) return 0;
    if (!Levels_Within_Range(doc, fx, fy, tx, ty)) return 0;
    if (!Crew_Position_Allows(doc, afv)) return 0;
    int base = Main_Armament_Base(doc, afv, fx, fy, tx, ty);
    // Display is always 0 here, and the sum has no cover, close-range, motion or copy terms, since
    // a moving vehicle was refused above.
    int sum = AFV_MA_Arc_Term(doc, afv, 0, fx, fy) + Hindrance_Term(doc) + Crew_Terms(a) + Vehicle_Acquisition(a, tx, ty);
    return Estimate_Result_Any_Copy(0, Estimate_Clamp(base, sum));
}

int Choose_AFV_MA_Attack_vs_Hex(Game& g, EstimateCopy copy, int afv, int fx, int fy, int tx, int ty)
{
    if (!Valid_AFV(afv)) return 0;
    // A vehicle with an ordinary main armament is rated for HE. Failing that, a mortar carrier is
    // rated for its mortar at personnel, and any other vehicle gets 0.
    if (Has_Ordinary_Main_Armament(g.doc, afv))
        return Choose_Attack(g, AFV_MA_HE_vs_Hex(g, copy, afv, 0, fx, fy, tx, ty), ATTACK_MA_HE);
    if (Is_AFV_Mortar_Carrier(g.doc, afv))
        return Choose_Attack(g, AFV_MA_MTR(g, copy, afv, 1, 0, fx, fy, tx, ty), ATTACK_MA_MTR);
    return 0;
}

int Choose_AFV_MA_Attack_vs_AFV(Game& g, EstimateCopy copy, int afv, int fx, int fy, int tx, int ty)
{
    if (!Valid_AFV(afv)) return 0;
    // A mortar carrier is rated for its mortar against the vehicle. Other vehicles try each
    // ammunition kind in table order.
    if (Is_AFV_Mortar_Carrier(g.doc, afv))
        return Choose_Attack(g, AFV_MA_MTR(g, copy, afv, 0, 0, fx, fy, tx, ty), ATTACK_MA_MTR);
    if (!Has_Ordinary_Main_Armament(g.doc, afv)) return 0;
    int n = 0;
    for (const VehicleAmmo& kind : VEHICLE_AMMO) {
        n = AFV_MA_AP_vs_AFV(g, copy, afv, kind.ammo, 0, fx, fy, tx, ty);
        if (n >= 1) return Choose_Attack(g, n, kind.attack);
    }
    // When no kind rates 1 or more, the HEAT result is returned without going through
    // Choose_Attack.
    return n;
}

int Choose_AFV_MA_Smoke_Attack(Game& g, EstimateCopy copy, int afv, int fx, int fy, int tx, int ty)
{
    if (!Valid_AFV(afv) || Is_AFV_MG_Halftrack(g.doc, afv)) return 0;
    // Smoke is tried first. WP is rated only when smoke gives less than 1, and its result goes to
    // Choose_Attack whatever it is.
    int smoke = AFV_MA_Smoke(g, copy, afv, 1, fx, fy, tx, ty);
    if (smoke >= 1) return Choose_Attack(g, smoke, ATTACK_MA_SMOKE);
    return Choose_Attack(g, AFV_MA_Smoke(g, copy, afv, 0, fx, fy, tx, ty), ATTACK_MA_WP);
}

} // namespace gh
