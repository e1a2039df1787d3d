/*
 * Holds the pieces every hit estimator shares: the per-copy table, the clamping and thresholding
 * of the final number, and the modifier terms an estimator adds to its sum. Most terms only read
 * the document; the writes are the window's target facing in display mode and the chosen attack
 * code in Choose_Attack. Terms return 0 for a unit, gun or vehicle number outside its table, so
 * NONE adds nothing. Several helpers split on mode: display reads accumulated modifiers or shows
 * its result, search reads planned changes silently.
 */
#include "ai/estimate/estimate_frame.h"

#include <cstdlib>

#include "ai/estimate/attack_codes.h"
#include "ai/shared/search_step.h"
#include "board/afv_classes.h"
#include "board/hex_geometry.h"
#include "board/hex_piece_state.h"
#include "board/hex_terrain_queries.h"
#include "board/los_queries.h"
#include "board/los_trace.h"
#include "board/terrain_effect.h"
#include "game/game.h"
#include "rules/fire/infantry/fire_records.h"
#include "rules/fire/vehicles/struck_side.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

// Copy_Row indexes this table by int(EstimateCopy), so the rows must stay in the enum's order. A
// threshold of 1 lets search mode keep numbers of 2 or more; First Fire's 4 keeps only 5 or more.
constexpr EstimateCopyRow ESTIMATE_COPIES[] = {
    // copy                         threshold  advancing  first fire
    {EstimateCopy::Fire,            1,         false,     false},
    {EstimateCopy::DefensiveFire,   1,         false,     false},
    {EstimateCopy::AdvancingFire,   1,         true,      false},
    {EstimateCopy::FirstFire,       4,         false,     true},
};

bool Is_Open_Ground_Without_Smoke(const HexRecord& h)
{
    // Open terrain is clear or one of the four codes from TER_HILL_1 to TER_HILL_1 + 3, and any
    // smoke or feature in the hex rules it out.
    bool openTerrain = h.terrain == TER_CLEAR || (h.terrain >= TER_HILL_1 && h.terrain <= TER_HILL_1 + 3);
    return h.smoke == NONE && openTerrain && h.feature == NONE;
}

} // namespace

const EstimateCopyRow& Copy_Row(EstimateCopy copy) { return ESTIMATE_COPIES[int(copy)]; }

// Twelfths as a percentage: 6 gives 50 and 12 gives 100. A number above 12 gives more than 100
// because nothing clamps it.
float Odds_Percent(int n) { return float(double(n) / 12.0 * 100.0); }

Aspect Estimated_Hull_Aspect(Game& g, int display, int tx, int ty)
{
    // Search mode takes the aspect seen from the computer's side and leaves the window's facing as
    // it was.
    if (!display) return Target_AFV_Hull_Aspect_Computer(g, tx, ty);
    const Aspect aspect = Target_AFV_Hull_Aspect(g, tx, ty);
    g.ui.targetFacing = aspect.v;
    return aspect;
}

// With base 8, a sum of 3 gives 5 and a sum of -2 gives 10. A sum of 8 or 9 gives 0.
int Estimate_Clamp(int base, int sum) { return sum > base ? 0 : base - sum; }

// With base 10, sum 2, e 1 and k 3, the test 6 > 10 fails, so the result is 10 - 3 - 2 - 1 = 4.
int Estimate_Clamp_Target(int base, int sum, int e, int k) { return e + k + sum > base ? 0 : base - k - sum - e; }

int Estimate_Result(EstimateCopy copy, int display, int n)
{
    if (display) return n;
    // Fire's threshold of 1 drops a 1, and First Fire's threshold of 4 drops anything up to 4.
    return n > Copy_Row(copy).searchThreshold ? n : 0;
}

int Estimate_Result_Any_Copy(int display, int n) { return display || n > 1 ? n : 0; }

Nationality Estimate_Target_Side(const CQARVDoc& doc, EstimateCopy copy, int display)
{
    if (!display) return Get_Human_Side(doc);
    return Copy_Row(copy).firstFire ? doc.phasingSide : doc.otherSide;
}

int Leader_Term(const CQARVDoc& doc)
{
    // An acting leader number outside the unit table, or a leader whose modifier is NONE, adds
    // nothing.
    int leader = doc.actingLeader;
    if (leader < 0 || leader >= UNIT_RECORDS) return 0;
    int drm = doc.units[leader].leadershipDrm;
    return drm == NONE ? 0 : drm;
}

int Firer_State_Term(const CQARVDoc& doc, int unit)
{
    if (unit < 0 || unit >= UNIT_RECORDS) return 0;
    const UnitRecord& u = doc.units[unit];
    // A firer that is both tired and pinned adds 3.
    return (u.tired ? 1 : 0) + (u.pinned ? 2 : 0);
}

int Hindrance_Term(const CQARVDoc& doc) { return doc.losHindrance + doc.losSmokeHindrance; }

bool Firer_In_Close_Terrain(const CQARVDoc& doc, int fx, int fy)
{
    return Is_Building_Or_Rubble_Hex(doc, fx, fy) || Is_Woods_Hex(doc, fx, fy);
}

int Copy_Advancing_Term(const CQARVDoc& doc, EstimateCopy copy, int fx, int fy)
{
    if (!Copy_Row(copy).advancingTerm) return 0;
    // Only the Advancing Fire row sets this flag.
    return Firer_In_Close_Terrain(doc, fx, fy) ? 3 : 2;
}

int Acquisition_Term(int acquiredX, int acquiredY, int acquisition, int tx, int ty)
{
    return acquiredX == tx && acquiredY == ty ? acquisition : 0;
}

int Close_Range_Term(int fx, int fy, int tx, int ty)
{
    int d = Hex_Distance(fx, fy, tx, ty);
    // A distance of 0, or of 3 and more, gives 0.
    return d == 1 ? -2 : d == 2 ? -1 : 0;
}

int Elevation_Term(const CQARVDoc& doc, int tem, int fx, int fy, int tx, int ty)
{
    return tem == 0 && Get_Hex_Level(doc, fx, fy) < Get_Hex_Level(doc, tx, ty) ? 1 : 0;
}

int Target_Cover_Term(const CQARVDoc& doc, int fx, int fy, int tx, int ty, int afv)
{
    int tem = Get_Hex_TEM(doc, tx, ty, afv);
    // This uses the same condition as Elevation_Term, but here the 1 replaces a zero terrain
    // effect instead of being added to it.
    if (tem == 0 && Get_Hex_Level(doc, fx, fy) < Get_Hex_Level(doc, tx, ty)) return 1;
    return tem;
}

bool Levels_Within_Range(const CQARVDoc& doc, int fx, int fy, int tx, int ty)
{
    int difference = std::abs(Get_Hex_Level(doc, fx, fy) - Get_Hex_Level(doc, tx, ty));
    // With the firer at level 0 and the target at level 2, a distance of 1 fails and a distance of
    // 2 passes.
    return difference == 0 || Hex_Distance(fx, fy, tx, ty) >= difference;
}

int Moving_Target_Terms(const CQARVDoc& doc, int tx, int ty, int hindrance, int elevation, MovingTargetRule rule)
{
    const HexRecord& h = doc.hex(tx, ty);
    // The -2 is returned at once, so none of the cancellations below apply to it.
    if (rule.movedIntoTerm && Hex_First_Moved_Into_Unit(doc, tx, ty)) return -2;
    bool assaulted = false;
    // A single moved, assault-moved unit in the hex cancels the non-assault -1. Unit numbers past
    // the table are skipped.
    for (uint16_t u : h.units)
        if (u < UNIT_RECORDS && doc.units[u].moved && doc.units[u].assaultMoved) assaulted = true;
    int nonAssault = assaulted || (rule.smokeCancelsNonAssault && h.smoke != NONE) ? 0 : -1;
    int openGround = Is_Open_Ground_Without_Smoke(h) ? -1 : 0;
    // Any hindrance on the trace cancels the open-ground -1. An open hex with no smoke, no assault
    // and no hindrance gives -1 + -1 = -2.
    if (hindrance > 0 || (rule.elevationCancelsOpenGround && elevation == 1)) openGround = 0;
    return nonAssault + openGround;
}

int Estimate_Fire_Count(Game& g, int display, int tx, int ty, int vehicleFirer, int vehicleTarget)
{
    return display ? Check_Fire_Count(g, tx, ty, vehicleFirer, vehicleTarget)
                   : Check_Fire_Count_Silent(g, tx, ty, vehicleFirer, vehicleTarget);
}

// Within a search step the estimators of the same firer and hex trace the same line again and
// again: the step gives the test again with the results it left.
bool Estimate_LOS(Game& g, int fx, int fy, int tx, int ty) { return Step_Check_LOS(g, fx, fy, tx, ty) != 0; }

int Choose_Attack(Game& g, int n, int16_t attackCode)
{
    // A result of 0 leaves the previously stored attack code in place.
    if (n >= 1) g.doc.chosenAttackCode = attackCode;
    return n;
}

int Gun_Arc_Term(const CQARVDoc& doc, int crew, int gun, int display, int fx, int fy)
{
    if (gun < 0 || gun >= ORDNANCE_RECORDS) return 0;
    const OrdnanceRecord& o = doc.ordnance[gun];
    // Display mode reads the gun's accumulated modifier and needs no crew test.
    if (display) return o.caChangeDrm;
    if (crew < 0 || crew >= UNIT_RECORDS) return 0;
    int hexsides = Arc_Turn_Hexsides(doc.units[crew].gunArcChange);
    if (hexsides == 0) return 0;
    // Turning two hexsides with the heavy flag from a woods hex gives (2 + 2) * 2 = 8.
    int term = hexsides + (o.heavyTurnFlag ? 2 : 0);
    return Firer_In_Close_Terrain(doc, fx, fy) ? 2 * term : term;
}

VehicleTurnTerms Vehicle_Turn_Terms(const CQARVDoc& doc, int afv, int fx, int fy)
{
    VehicleTurnTerms terms;
    if (afv < 0 || afv >= AFV_RECORDS) return terms;
    const AfvRecord& a = doc.afvs[afv];
    // A vehicle in neither class gets zero for both terms.
    bool turretClass = Is_AFV_Turreted_Tank(doc, afv) || Is_AFV_Turreted_Armoured_Car(doc, afv);
    bool hullClass = Is_AFV_Casemate(doc, afv) || Is_AFV_Halftrack(doc, afv) || Is_AFV_Turretless_Armoured_Car(doc, afv) ||
                     Is_AFV_SP_Artillery(doc, afv);
    if (!turretClass && !hullClass) return terms;
    int w = Firer_In_Close_Terrain(doc, fx, fy) ? 2 : 1;
    // A hull turn: one hexside 3, two hexsides 4 (only for crew code 400; nothing for the
    // others), three 5.
    switch (Arc_Turn_Hexsides(a.hullArcChange)) {
    // w doubles every term when the firer is in a woods, building or rubble hex.
    case 1: terms.hull = 3 * w; break;
    case 2: terms.hull = a.maCrewCode == 400 ? 4 * w : 0; break;
    case 3: terms.hull = 5 * w; break;
    default: break;
    }
    if (turretClass) {
        int hexsides = Arc_Turn_Hexsides(a.turretArcChange);
        if (hexsides > 0) {
            // Only crew codes 400 to 403 get a turret term, and any other code gets none. Two
            // hexsides with code 402 from woods give (2 + 1) * 2 = 6.
            if (a.maCrewCode == 400) terms.turret = hexsides * w;
            else if (a.maCrewCode >= 401 && a.maCrewCode <= 403) terms.turret = (hexsides + 1) * w;
        }
    }
    return terms;
}

int AFV_MA_Arc_Term(const CQARVDoc& doc, int afv, int display, int fx, int fy)
{
    if (afv < 0 || afv >= AFV_RECORDS) return 0;
    if (!display) {
        // Search mode adds the planned hull and turret terms together.
        VehicleTurnTerms t = Vehicle_Turn_Terms(doc, afv, fx, fy);
        return t.hull + t.turret;
    }
    const AfvRecord& a = doc.afvs[afv];
    // Display mode sums the accumulated modifiers, and the turret modifier counts only for the
    // turreted classes.
    if (Is_AFV_Turreted_Tank(doc, afv) || Is_AFV_Turreted_Armoured_Car(doc, afv)) return a.turretChangeDrm + a.hullChangeDrm;
    if (Is_AFV_Casemate(doc, afv) || Is_AFV_Halftrack(doc, afv) || Is_AFV_Turretless_Armoured_Car(doc, afv) ||
        Is_AFV_SP_Artillery(doc, afv))
        return a.hullChangeDrm;
    return 0;
}

// 0 and every other value give 0.
int Target_Size_Term(int sizeDrm) { return sizeDrm == 1 || sizeDrm == -1 || sizeDrm == -2 ? sizeDrm : 0; }

} // namespace gh
