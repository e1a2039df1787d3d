#pragma once
// What every hit estimator of the computer opponent shares. An estimator answers: if this firer
// fired this weapon at this hex now, what number on the two-dice scale would it have to roll
// (and what percentage is that)? It rolls no die and changes nothing in the game but the odds of
// the target information window, the facing of the target vehicle, the line-of-sight results of
// its own trace and (some of them) the gun marks of the target hex.
//
// Two modes: display mode (the middle click, for the human's target information window) and
// search mode (the computer's target searches, through the choosers). Four copies, one per fire
// segment: the rows of ESTIMATE_COPIES hold what differs between them in general; each weapon
// family keeps its own differences in a table of its own.

#include <cstdint>

#include "game/codes.h"
#include "state/counter_codes.h"
#include "state/document.h"

namespace gh {

class CQARVDoc;
class Game;

enum class EstimateCopy { Fire, DefensiveFire, AdvancingFire, FirstFire };

struct EstimateCopyRow {
    EstimateCopy copy;
    int searchThreshold;      // search mode keeps a one-stage number (or a to-hit stage) only above it
    bool advancingTerm;       // +2 to the sum, +3 from a woods, building or rubble hex
    bool firstFire;           // against the moving side, with the moving-target terms and fire counts
};

const EstimateCopyRow& Copy_Row(EstimateCopy copy);

// Whether a number names a record of its table (NONE and numbers past the end do not).
inline bool Valid_Unit(int unit) { return unit >= 0 && unit < UNIT_RECORDS; }
inline bool Valid_Weapon(int sw) { return sw >= 0 && sw < SUPPORT_WEAPON_RECORDS; }
inline bool Valid_Gun(int gun) { return gun >= 0 && gun < ORDNANCE_RECORDS; }
inline bool Valid_AFV(int afv) { return afv >= 0 && afv < AFV_RECORDS; }

// The weapon or gun fired in Defensive First Fire or in Defensive Fire.
inline bool Used_Defensive_Fire(const SupportWeaponRecord& w) { return w.firedFirstFire || w.firedDefensive; }
inline bool Used_Defensive_Fire(const OrdnanceRecord& o) { return o.firedFirstFire || o.firedDefensive; }

// The percentage of a number on the two-dice scale, in single precision, not clamped.
float Odds_Percent(int n);

// The modified number: 0 when the modifier sum is above the base, else the base less the sum. A
// favourable (negative) sum raises the number.
int Estimate_Clamp(int base, int sum);
// The same against a target carrying a modifier of its own (a gun's hit modifier e, the
// emplacement term k).
int Estimate_Clamp_Target(int base, int sum, int e, int k = 0);
// Display mode returns the number as it is; search mode keeps it only above the copy's threshold.
int Estimate_Result(EstimateCopy copy, int display, int n);
// The same with the threshold of every copy but Defensive First Fire (second stages, smoke).
int Estimate_Result_Any_Copy(int display, int n);

// The side whose pieces the estimate is against: in display mode the non-phasing side (the moving
// side in Defensive First Fire), in search mode always the human player's side.
Nationality Estimate_Target_Side(const CQARVDoc& doc, EstimateCopy copy, int display);

// The hull side of the vehicle in (tx, ty) that the shot would strike, seen from the side that
// fires. Display mode sees it from the human's selection and shows it in the target information
// window; search mode sees it from the computer's side and shows nothing.
Aspect Estimated_Hull_Aspect(Game& g, int display, int tx, int ty);

// Modifier terms.
int Leader_Term(const CQARVDoc& doc);                       // the acting leader's modifier
int Firer_State_Term(const CQARVDoc& doc, int unit);        // TIRED +1, pinned +2
int Hindrance_Term(const CQARVDoc& doc);                    // terrain + smoke hindrance of the last trace
int Copy_Advancing_Term(const CQARVDoc& doc, EstimateCopy copy, int fx, int fy);
int Acquisition_Term(int acquiredX, int acquiredY, int acquisition, int tx, int ty);
int Close_Range_Term(int fx, int fy, int tx, int ty);      // -2 at 1 hex, -1 at 2
// The target hex's terrain effect (the vehicle afv, or NONE, not counting), 1 for open ground
// seen from below.
int Target_Cover_Term(const CQARVDoc& doc, int fx, int fy, int tx, int ty, int afv);
// +1 when the target hex has no terrain effect (tem 0) and lies above the firer's hex.
int Elevation_Term(const CQARVDoc& doc, int tem, int fx, int fy, int tx, int ty);
// Every armour factor of the vehicle (hull and turret, front and side) passes the test.
inline bool All_Armour(const AfvRecord& a, bool (*test)(int))
{
    return test(a.hullFrontAf) && test(a.hullSideAf) && test(a.turretFrontAf) && test(a.turretSideAf);
}
// The ground levels of the two hexes differ by no more than their distance.
bool Levels_Within_Range(const CQARVDoc& doc, int fx, int fy, int tx, int ty);
// The firer's hex is a woods, building or rubble hex (turns cost double there).
bool Firer_In_Close_Terrain(const CQARVDoc& doc, int fx, int fy);

// The terms of a target that has just moved (Defensive First Fire): -1 unless a moved unit of the
// hex assault-moved, -1 for open ground, or -2 instead of both for a unit that moved into the
// hex. What cancels them differs by weapon family.
struct MovingTargetRule {
    bool smokeCancelsNonAssault;      // a smoke marker in the hex cancels the -1 of a non-assault move
    bool elevationCancelsOpenGround;  // open ground seen from below (E = 1) gets no -1
    bool movedIntoTerm;               // a unit that moved into the hex gives -2 in place of both
};
int Moving_Target_Terms(const CQARVDoc& doc, int tx, int ty, int hindrance, int elevation, MovingTargetRule rule);

// The Defensive First Fire limit: the window's display mode shows the refusal, the computer's
// searches ask silently.
int Estimate_Fire_Count(Game& g, int display, int tx, int ty, int vehicleFirer, int vehicleTarget);

// The silent two-way line of sight that every estimate starts with.
bool Estimate_LOS(Game& g, int fx, int fy, int tx, int ty);

// A chooser's contract: a result of 1 or more stores the attack code; the result is returned.
int Choose_Attack(Game& g, int n, int16_t attackCode);

// The covered-arc change term of a gun: display mode the gun's accumulated modifier, search mode
// the planned change of its crew (1 to 3 hexsides, 2 more for a heavy turn, doubled in close
// terrain).
int Gun_Arc_Term(const CQARVDoc& doc, int crew, int gun, int display, int fx, int fy);
// The turn terms of a vehicle from its planned hull and turret changes (search mode of the main
// armament, both modes of the machine guns): the hull part and the turret part.
struct VehicleTurnTerms {
    int hull = 0;
    int turret = 0;
};
VehicleTurnTerms Vehicle_Turn_Terms(const CQARVDoc& doc, int afv, int fx, int fy);
// The covered-arc term of a vehicle's main armament.
int AFV_MA_Arc_Term(const CQARVDoc& doc, int afv, int display, int fx, int fy);

// The target vehicle's size modifier when it is one the estimate counts (1, -1, -2; with zero
// also 0), else 0.
int Target_Size_Term(int sizeDrm);

} // namespace gh
