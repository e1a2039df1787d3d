// Anti-tank rifles and flame throwers. The target window's members always work as display mode
// (no threshold, the view's odds written); the computer's own members rate a vehicle for its
// searches, with no odds written.

#include <cstdlib>

#include "ai/estimate/armour_estimate.h"
#include "ai/estimate/support_weapon_estimators.h"
#include "board/hex_geometry.h"
#include "board/hex_piece_state.h"
#include "board/hex_stack_queries.h"
#include "board/los_queries.h"
#include "board/los_trace.h"
#include "board/terrain_effect.h"
#include "board/view_hex_predicates.h"
#include "board/weapon_predicates.h"
#include "game/game.h"
#include "rules/fire/infantry/fire_records.h"
#include "rules/fire/ordnance/fire_helpers.h"
#include "rules/fire/ordnance/gun_ammunition.h"
#include "rules/fire/ordnance/to_hit_numbers.h"
#include "rules/fire/vehicles/struck_side.h"
#include "state/document.h"

namespace gh {
namespace {

// Hex reach of the anti-tank rifle. Past it, every rifle estimate gives 0.
constexpr int ATR_REACH = 12;
// Hex reach of the flame thrower in its personnel estimate and its target-window vehicle estimate.
constexpr int FLAME_THROWER_REACH = 2;

// The weapon-used test of the Fire, Defensive Fire and Advancing Fire copies.
bool Weapon_Used(EstimateCopy copy, const SupportWeaponRecord& w)
{
    // Defensive Fire asks whether the weapon fired in any defensive fire. The other copies check
    // only firedFire.
    return copy == EstimateCopy::DefensiveFire ? Used_Defensive_Fire(w) : w.firedFire != 0;
}

// An invalid unit adds no TIRED term and never counts as pinned.
int Tired_Term(const CQARVDoc& doc, int unit) { return Valid_Unit(unit) && doc.units[unit].tired ? 1 : 0; }
bool Pinned(const CQARVDoc& doc, int unit) { return Valid_Unit(unit) && doc.units[unit].pinned; }

// A flame thrower reaches no target more than two levels above or below its own, as its fire
// routine rules.
bool Flame_Thrower_Level_Allows(const CQARVDoc& doc, int fx, int fy, int tx, int ty)
{
    return std::abs(Get_Hex_Level(doc, fx, fy) - Get_Hex_Level(doc, tx, ty)) <= 2;
}

// The selection's first chosen support weapon.
int First_Chosen_Weapon(const CQARVDoc& doc)
{
    // Slots are scanned in order, and a chosen slot holding NONE is passed over. With no usable
    // slot the result is NONE.
    for (int slot = 0; slot < SUPPORT_WEAPON_RECORDS; ++slot)
        if (doc.selSupportWeaponChosen[slot] && doc.selSupportWeapons[slot] != NONE) return doc.selSupportWeapons[slot];
    return NONE;
}

bool Chosen_Unit_Out_Of_Command(const CQARVDoc& doc)
{
    for (int slot = 0; slot < SELECTED_UNITS; ++slot) {
        uint16_t u = doc.selUnits[slot];
        // u is checked against UNIT_RECORDS before it indexes units, so a slot code outside the
        // table counts as in command.
        if (doc.selUnitChosen[slot] && u < UNIT_RECORDS && doc.units[u].outOfCommand) return true;
    }
    return false;
}

// The anti-tank rifle's to-hit number and modifier sum against the hex's vehicle.
struct RifleToHit {
    int base;
    int sum;
};
RifleToHit Rifle_To_Hit(const CQARVDoc& doc, EstimateCopy copy, int unit, int sw, int afv, int fx, int fy, int tx, int ty)
{
    const AfvRecord& target = doc.afvs[afv];
    const int tem = Get_Hex_TEM(doc, tx, ty, afv);
    // Cover is the hex's TEM for this vehicle when nonzero. Only a TEM of 0 falls back to the
    // elevation term.
    const int cover = tem != 0 ? tem : Elevation_Term(doc, tem, fx, fy, tx, ty);
    const int moving = target.inMotion || target.hasMoved ? 2 : 0;
    // Example: elevation 1, hindrance 0, size term -1, moved target +2, no leader, tired +1,
    // pinned +2 and Advancing Fire +2 give 7.
    int sum = cover + Hindrance_Term(doc) + Target_Size_Term(target.targetSizeDrm) + moving + Leader_Term(doc) +
              Tired_Term(doc, unit) + (Pinned(doc, unit) ? 2 : 0) + (copy == EstimateCopy::AdvancingFire ? 2 : 0);
    // The base is the rifle's to-hit number plus its range modifier for this weapon.
    return {ATR_To_Hit_Number(0, fx, fy, tx, ty) + ATR_Range_Modifier(doc, sw, fx, fy, tx, ty), sum};
}

// The flame thrower's number at the range (12 adjacent, 9 at two hexes) against personnel, and
// against a vehicle by its top and crew.
int Flame_Number_vs_Personnel(int d) { return d == 1 ? 12 : d == 2 ? 9 : 0; }
int Flame_Number_vs_Vehicle(const AfvRecord& target, int base)
{
    // Example: base 8 against topKind 302 with an exposed crew gives 8 + 2 + 1 = 11.
    return base + (target.topKind == 302 ? 2 : 0) + (target.crewExposed ? 1 : 0);
}

constexpr MovingTargetRule RIFLE_MOVING_TARGET{true, true, true};
constexpr MovingTargetRule FLAME_MOVING_TARGET{true, false, true};

} // namespace

int ATR_vs_Personnel(Game& g, EstimateCopy copy, int unit, int sw, int fx, int fy, int tx, int ty)
{
    if (!Valid_Unit(unit) || !Valid_Weapon(sw)) return 0;
    CQARVDoc& doc = g.doc;
    const SupportWeaponRecord& w = doc.supportWeapons[sw];
    const int d = Hex_Distance(fx, fy, tx, ty);
    const bool firstFire = Copy_Row(copy).firstFire;
    // First-fire copies need a hex other than the firer's holding a phasing piece, room in the
    // fire count and a moved unit. The weapon must not have fired in first, defensive or ordinary
    // fire. Other copies need an enemy piece or a non-empty second stack, and an unused weapon.
    if (firstFire) {
        if (fx == tx && fy == ty) return 0;
        if (!Valid_Hex_Has_Piece_Of_Side(doc, tx, ty, doc.phasingSide)) return 0;
        if (!Check_Fire_Count(g, tx, ty, 0, 0)) return 0;
        if (w.firedFirstFire || w.firedDefensive || w.firedFire) return 0;
        if (Hex_Has_No_Moved_Unit(doc, tx, ty)) return 0;
    } else {
        if (!Hex_Has_Enemy_Piece(doc, tx, ty, doc.phasingSide) && Hex_Second_Stack_Empty(doc, tx, ty)) return 0;
        if (Weapon_Used(copy, w)) return 0;
    }
    if (d > ATR_REACH) return 0;
    // A pinned carrier fires only at an adjacent hex.
    const bool pinned = Pinned(doc, unit);
    // Pinned: 5 adjacent and no shot farther. Otherwise 6 adjacent and 5 out to 12 hexes.
    const int number = pinned ? (d == 1 ? 5 : 0) : (d == 1 ? 6 : 5);
    if (number == 0) return 0;
    const int tem = Get_Hex_TEM(doc, tx, ty, NONE);
    const bool marked = Mark_Guns_In_Target_Hex(g, tem, fx, fy, tx, ty) != 0;
    const int e = Elevation_Term(doc, tem, fx, fy, tx, ty);
    const bool gunCrew = Hex_Has_Manned_Gun_Outside_Building(doc, tx, ty) || marked;
    // A manned gun outside a building, or guns marked in the hex, raise a TEM of 1 or less to a
    // cover of 2. A higher TEM stands.
    const int cover = gunCrew && tem <= 1 ? 2 : tem;
    int sum = e + Hindrance_Term(doc) + Tired_Term(doc, unit) + Leader_Term(doc) + cover;
    if (firstFire) sum += Moving_Target_Terms(doc, tx, ty, Hindrance_Term(doc), e, RIFLE_MOVING_TARGET);
    // Example: number 6, elevation 0, hindrance 1, tired 1, no leader and cover 2 give 2. A result
    // of 0 or less returns 0 without writing oddsAtr[0].
    const int n = number - sum;
    if (n <= 0) return 0;
    g.ui.odds.oddsAtr[0] = Odds_Percent(n);
    return n;
}

int ATR_vs_AFV(Game& g, EstimateCopy copy, int unit, int sw, int fx, int fy, int tx, int ty)
{
    CQARVDoc& doc = g.doc;
    // NONE marks a hex with no valid vehicle, which refuses the estimate.
    const int afv = Valid_AFV(doc.hex(tx, ty).afv) ? doc.hex(tx, ty).afv : NONE;
    if (!Valid_Unit(unit) || !Valid_Weapon(sw) || afv == NONE) return 0;
    const SupportWeaponRecord& w = doc.supportWeapons[sw];
    if (Hex_Distance(fx, fy, tx, ty) > ATR_REACH) return 0;
    // First Fire needs a weapon without defensive fire, a moved vehicle and room in the fire
    // count. Other copies need only an unused weapon.
    if (Copy_Row(copy).firstFire) {
        if (Used_Defensive_Fire(w)) return 0;
        if (!Hex_AFV_Has_Moved(doc, tx, ty)) return 0;
        if (!Check_Fire_Count(g, tx, ty, 0, 1)) return 0;
    } else if (Weapon_Used(copy, w)) {
        return 0;
    }
    const RifleToHit h = Rifle_To_Hit(doc, copy, unit, sw, afv, fx, fy, tx, ty);
    const Aspect aspect = Target_AFV_Hull_Aspect(g, tx, ty);
    // The facing goes to the view, the to-hit odds to oddsAtr[1] and the to-kill odds to
    // oddsAtr[2]. The to-kill number is returned even when 0 or negative.
    g.ui.targetFacing = aspect.v;
    g.ui.odds.oddsAtr[1] = Odds_Percent(Estimate_Clamp(h.base, h.sum));
    // Example: basic 8, range modifier -1, front aspect (no rear bonus) and front armour 4 give 3.
    const int toKill = ATR_Basic_To_Kill(g, sw) + ATR_To_Kill_Range_Modifier(g, sw, fx, fy, tx, ty) +
                       Rear_Aspect_Bonus(aspect) - Hull_Armour_Of_Aspect(doc.afvs[afv], aspect);
    g.ui.odds.oddsAtr[2] = Odds_Percent(toKill);
    return toKill;
}

int ATR_vs_AFV_Computer(Game& g, EstimateCopy copy, int unit, int sw, int fx, int fy, int tx, int ty)
{
    CQARVDoc& doc = g.doc;
    const int afv = Valid_AFV(doc.hex(tx, ty).afv) ? doc.hex(tx, ty).afv : NONE;
    if (!Valid_Unit(unit) || !Valid_Weapon(sw) || afv == NONE) return 0;
    if (Hex_Distance(fx, fy, tx, ty) > ATR_REACH) return 0;
    if (!Estimate_LOS(g, fx, fy, tx, ty)) return 0;
    if (copy == EstimateCopy::DefensiveFire && Used_Defensive_Fire(doc.supportWeapons[sw])) return 0;
    const RifleToHit h = Rifle_To_Hit(doc, copy, unit, sw, afv, fx, fy, tx, ty);
    const Aspect aspect = Target_AFV_Hull_Aspect_Computer(g, tx, ty);
    // A to-hit number that clamps to 0 or less refuses the rifle before it is rated. This member
    // writes no odds.
    if (Estimate_Clamp(h.base, h.sum) <= 0) return 0;
    // The computer's rating of the rifle, not the kill number of the shot: the basic number
    // (doubled while a critical hit stands), the range and the rear; the armour is left out.
    const int basic = ATR_Basic_To_Kill(g, sw) * (doc.criticalHit ? 2 : 1);
    const int rating = basic + ATR_To_Kill_Range_Modifier(g, sw, fx, fy, tx, ty) + Rear_Aspect_Bonus(aspect);
    return rating > 0 ? rating : 0;
}

int FT_vs_Personnel(Game& g, EstimateCopy copy, int unit, int sw, int fx, int fy, int tx, int ty)
{
    CQARVDoc& doc = g.doc;
    const int d = Hex_Distance(fx, fy, tx, ty);
    if (Copy_Row(copy).firstFire) {
        if (!Is_Hex_Visible(doc, tx, ty)) return 0;
        if (!Check_LOS(g, 1, fx, fy, tx, ty)) return 0;
        if (!Check_Fire_Count(g, tx, ty, 0, 0)) return 0;
        if (Chosen_Unit_Out_Of_Command(doc) && d > 1) return 0;
        if (fx == tx && fy == ty) return 0;
        if (!Valid_Hex_Has_Piece_Of_Side(doc, tx, ty, doc.phasingSide)) return 0;
        if (!Flame_Thrower_Level_Allows(doc, fx, fy, tx, ty)) return 0;
        // In first fire, the weapon and unit passed in are replaced by the selection's first
        // chosen weapon and its owner.
        sw = First_Chosen_Weapon(doc);
        if (!Valid_Weapon(sw)) return 0;
        unit = doc.supportWeapons[sw].owner;
        // Refused only when neither a unit nor the vehicle in the hex has moved.
        if (Hex_Has_No_Moved_Unit(doc, tx, ty) && !Hex_AFV_Has_Moved(doc, tx, ty)) return 0;
        if (doc.supportWeapons[sw].firedFirstFire) return 0;
        if (d > FLAME_THROWER_REACH) return 0;
        const int h = Hindrance_Term(doc);
        // Example: adjacent, hindrance 1, tired 1 and no moving-target terms give 12 - 2 = 10. At
        // 2 hexes the same terms give 7.
        const int sum = h + Tired_Term(doc, unit) + Moving_Target_Terms(doc, tx, ty, h, 0, FLAME_MOVING_TARGET);
        const int n = Flame_Number_vs_Personnel(d) - sum;
        g.ui.odds.oddsFlame[0] = Odds_Percent(n);
        return n;
    }
    if (!Valid_Weapon(sw)) return 0;
    if (Weapon_Used(copy, doc.supportWeapons[sw])) return 0;
    if (!Flame_Thrower_Level_Allows(doc, fx, fy, tx, ty)) return 0;
    if (d > FLAME_THROWER_REACH) return 0;
    if (!Estimate_LOS(g, fx, fy, tx, ty)) return 0;
    // Outside first fire only hindrance and TIRED are subtracted, and any range past 2 has already
    // returned 0.
    const int n = Flame_Number_vs_Personnel(d) - (Hindrance_Term(doc) + Tired_Term(doc, unit));
    g.ui.odds.oddsFlame[0] = Odds_Percent(n);
    return n;
}

int FT_vs_AFV(Game& g, EstimateCopy copy, int, int sw, int fx, int fy, int tx, int ty)
{
    CQARVDoc& doc = g.doc;
    const int afv = Valid_AFV(doc.hex(tx, ty).afv) ? doc.hex(tx, ty).afv : NONE;
    const int d = Hex_Distance(fx, fy, tx, ty);
    if (Copy_Row(copy).firstFire) {
        if (!Is_Hex_Visible(doc, tx, ty)) return 0;
        if (!Check_LOS(g, 1, fx, fy, tx, ty)) return 0;
        if (afv == NONE || !Valid_Weapon(sw) || doc.supportWeapons[sw].owner == NONE) return 0;
        if (fx == tx && fy == ty) return 0;
        if (!Valid_Hex_Has_Piece_Of_Side(doc, tx, ty, doc.phasingSide)) return 0;
        if (!Hex_AFV_Has_Moved(doc, tx, ty)) return 0;
        if (!Check_Fire_Count(g, tx, ty, 0, 1)) return 0;
        if (!Flame_Thrower_Level_Allows(doc, fx, fy, tx, ty)) return 0;
        if (Used_Defensive_Fire(doc.supportWeapons[sw])) return 0;
        if (Chosen_Unit_Out_Of_Command(doc) && d > 1) return 0;
    } else {
        if (afv == NONE || d > FLAME_THROWER_REACH) return 0;
        if (!Estimate_LOS(g, fx, fy, tx, ty)) return 0;
        // The hex needs a vehicle found by Hex_Has_Enemy_AFV or a second vehicle in afv2.
        if (!Hex_Has_Enemy_AFV(doc, tx, ty, doc.phasingSide) && doc.hex(tx, ty).afv2 == NONE) return 0;
        if (!Valid_Weapon(sw) || doc.supportWeapons[sw].owner == NONE) return 0;
        if (Weapon_Used(copy, doc.supportWeapons[sw])) return 0;
    }
    if (d > FLAME_THROWER_REACH) return 0;
    // Base 8 adjacent and 4 at two hexes, plus the top and crew terms. Only oddsFlame[1] is
    // written, and the return is 0.
    g.ui.odds.oddsFlame[1] = Odds_Percent(Flame_Number_vs_Vehicle(doc.afvs[afv], d == 1 ? 8 : 4));
    return 0;
}

int FT_vs_AFV_Computer(Game& g, EstimateCopy copy, int, int sw, int fx, int fy, int tx, int ty)
{
    CQARVDoc& doc = g.doc;
    const int afv = Valid_AFV(doc.hex(tx, ty).afv) ? doc.hex(tx, ty).afv : NONE;
    const int d = Hex_Distance(fx, fy, tx, ty);
    if (afv == NONE || d > 12) return 0;
    if (!Estimate_LOS(g, fx, fy, tx, ty)) return 0;
    if (copy == EstimateCopy::DefensiveFire && Valid_Weapon(sw) && Used_Defensive_Fire(doc.supportWeapons[sw])) return 0;
    // Base 4 at exactly two hexes and 8 at any other distance up to 12. A number of 1 or less
    // gives 0, and no odds are written.
    const int n = Flame_Number_vs_Vehicle(doc.afvs[afv], d == 2 ? 4 : 8);
    return n > 1 ? n : 0;
}

} // namespace gh
