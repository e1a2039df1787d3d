/*
 * Rates a fire group from the current selection against a hex. The chosen units and their chosen
 * machine guns and anti-tank rifles are totalled into firepower by a rule specific to each copy.
 * The total becomes a column, the column's band gives a base number, and the terrain, hindrance,
 * tired, leader and (in First Fire) moving-target terms are subtracted from it. The result is the
 * personnel number, or the crew number when a vehicle in the hex has an exposed crew, and the odds
 * are written to the target information window. Each firepower routine returns -1 when the group
 * may not fire, and that becomes 0.
 */
#include "ai/estimate/fire_group_odds.h"

#include <algorithm>

#include "board/hex_geometry.h"
#include "board/hex_piece_state.h"
#include "board/hex_stack_queries.h"
#include "board/los_queries.h"
#include "board/los_trace.h"
#include "board/piece_lookup.h"
#include "board/terrain_effect.h"
#include "board/view_hex_predicates.h"
#include "board/weapon_classes.h"
#include "board/weapon_predicates.h"
#include "game/game.h"
#include "rules/fire/infantry/fire_records.h"
#include "rules/fire/infantry/firepower.h"
#include "rules/fire/infantry/infantry_first_fire.h"
#include "rules/fire/ordnance/fire_helpers.h"
#include "state/document.h"

namespace gh {
namespace {

// Beyond this distance an anti-tank rifle that has not fired yet stops the whole group in Fire and
// Advancing Fire. In Defensive First Fire the distance is checked in the selection test instead.
constexpr int RIFLE_REACH = 12;

bool Is_Squad_Class(UnitClass c) { return c == UNIT_SQUAD || c == UNIT_HALF_SQUAD; }

// Visits the chosen units and the chosen support weapons of the selection.
template <class F>
void For_Chosen_Units(const CQARVDoc& doc, F f)
{
    // A chosen slot whose unit number is past the table, such as NONE, is skipped.
    for (int slot = 0; slot < SELECTED_UNITS; ++slot)
        if (doc.selUnitChosen[slot] && doc.selUnits[slot] < UNIT_RECORDS) f(int(doc.selUnits[slot]), doc.units[doc.selUnits[slot]]);
}
template <class F>
void For_Chosen_Weapons(const CQARVDoc& doc, F f)
{
    for (int slot = 0; slot < SUPPORT_WEAPON_RECORDS; ++slot)
        if (doc.selSupportWeaponChosen[slot] && doc.selSupportWeapons[slot] < SUPPORT_WEAPON_RECORDS)
            f(int(doc.selSupportWeapons[slot]), doc.supportWeapons[doc.selSupportWeapons[slot]]);
}

// A weapon of the group: a machine gun, or an anti-tank rifle in play.
bool Group_Weapon(const CQARVDoc& doc, int sw) { return Is_Machine_Gun(doc, sw) || Is_ATR(doc, sw); }

bool Has_Squad_Or_Weapon(const CQARVDoc& doc)
{
    bool any = false;
    // The group needs at least one squad or half squad, or one machine gun or anti-tank rifle, so
    // chosen leaders alone give 0.
    For_Chosen_Units(doc, [&](int, const UnitRecord& u) { any = any || Is_Squad_Class(u.unitClass); });
    For_Chosen_Weapons(doc, [&](int sw, const SupportWeaponRecord&) { any = any || Group_Weapon(doc, sw); });
    return any;
}

bool Any_Chosen_Tired(const CQARVDoc& doc)
{
    bool tired = false;
    For_Chosen_Units(doc, [&](int, const UnitRecord& u) { tired = tired || u.tired; });
    return tired;
}

// Total firepower of the Fire copy (integers, by the smallest range of the units and of the
// weapons); -1 when the group may not fire at this distance.
int Fire_Firepower(const CQARVDoc& doc, int d)
{
    // Both ranges start high, so a side with nothing in it sets no limit; the tests below check u
    // > 0 and w > 0 before using them.
    int u = 0, unitRange = 9999, w = 0, weaponRange = 9999;
    bool rifle = false;
    For_Chosen_Units(doc, [&](int, const UnitRecord& r) {
        // Leaders and units that have already fired add nothing and set no range. A pinned unit's
        // firepower is halved, rounding down.
        if (r.unitClass == UNIT_LEADER || r.fired) return;
        u += r.pinned ? r.firepower / 2 : r.firepower;
        unitRange = std::min<int>(unitRange, r.normalRange);
    });
    For_Chosen_Weapons(doc, [&](int sw, const SupportWeaponRecord& r) {
        if (!Group_Weapon(doc, sw) || r.firedFire) return;
        if (Is_ATR(doc, sw)) rifle = true;
        w += r.firepower;
        weaponRange = std::min<int>(weaponRange, r.range);
    });
    // Only an anti-tank rifle that has not fired sets rifle.
    if (d > RIFLE_REACH && rifle) return -1;
    if ((u > 0 && d > 2 * unitRange) || (w > 0 && d > 2 * weaponRange)) return -1;
    // At an adjacent hex the whole sum doubles.
    if (d == 1) return 2 * (u + w);
    // Halving applies to each side's sum rather than to each unit. Two units of 4 with range 6 and
    // a machine gun of 2 with range 8 give 8 / 2 + 2 = 6 at distance 7, and 2 * 10 = 20 at
    // distance 1.
    int units = d <= unitRange ? u : u / 2;
    int weapons = d <= weaponRange ? w : w / 2;
    return units + weapons;
}

// Total firepower of the Advancing Fire copy: each unit and weapon by its own range, the units'
// assault fire rounded up.
int Advancing_Firepower(const CQARVDoc& doc, int d)
{
    float units = 0.0f, weapons = 0.0f;
    bool refused = false;
    // Only an anti-tank rifle that has not fired yet holds the group to its reach; no other
    // fired flag is looked at here.
    bool rifleBeyond = false;
    For_Chosen_Weapons(doc, [&](int sw, const SupportWeaponRecord& r) {
        rifleBeyond = rifleBeyond || (Is_ATR(doc, sw) && !r.firedFire && d > RIFLE_REACH);
    });
    if (rifleBeyond) return -1;
    For_Chosen_Units(doc, [&](int, const UnitRecord& r) {
        const int range = r.normalRange;
        // Beyond double range a squad or half squad refuses the whole group, while any other unit
        // just drops out.
        if (d > 2 * range) {
            if (Is_Squad_Class(r.unitClass)) refused = true;
            return;
        }
        const float a = r.assaultFire ? 1.0f : 0.0f;
        const float fp = float(r.firepower);
        float term = 0.0f;
        // An unpinned unit beyond normal range gets a quarter with no assault bonus, but the
        // pinned long-range case keeps the +1. Firepower 4 with range 4 and assault fire gives 2 +
        // 1 = 3 at distance 3.
        if (!r.pinned) term = d == 1 ? fp * 1.0f + a : d <= range ? fp * 0.5f + a : fp * 0.25f;
        else term = d == 1 ? fp * 0.5f + a : d <= range ? fp * 0.25f + a : fp * 0.125f + a;
        units += term;
        // After each assault-fire unit the running total passes through Round_Up_To_Whole, so
        // fractions left by earlier units go with it.
        if (r.assaultFire) units = Round_Up_To_Whole(units);
    });
    For_Chosen_Weapons(doc, [&](int sw, const SupportWeaponRecord& r) {
        const UnitRecord* owner = Weapon_Owner(doc, r);
        // A weapon counts only when it has an owner, whose pinned state and class decide its
        // share. Its halves, quarters and eighths are integer divisions.
        if (!Group_Weapon(doc, sw) || !owner) return;
        if (d > 2 * r.range) {
            if (Is_Squad_Class(owner->unitClass)) refused = true;
            return;
        }
        const int fp = r.firepower;
        int term = 0;
        if (!owner->pinned) term = d == 1 ? fp : d <= r.range ? fp / 2 : fp / 4;
        else term = d == 1 ? fp / 2 : d <= r.range ? fp / 4 : fp / 8;
        weapons += float(term);
    });
    // Any fraction still left in the sum is cut off by the int conversion.
    return refused ? -1 : int(units + weapons);
}

// Firepower of one piece in Defensive First Fire by its fire marks: fresh, after first fire, or
// spent but for an adjacent target. -1: the piece is out of reach and the group may not fire.
int First_Fire_Term(int fp, bool pinned, bool first, bool final, int range, int d, bool squadClass)
{
    // A piece marked for both first and final fire fires only at an adjacent hex and never refuses
    // the group.
    if (first && final) return d == 1 ? (pinned ? fp / 2 : fp) : 0;
    if (d > 2 * range) return squadClass ? -1 : 0;
    // Firepower 6 with range 4 at distance 3, already first-fired, gives 3, or 1 when pinned. The
    // same piece fresh at an adjacent hex gives 12.
    int full = d == 1 ? 2 * fp : d <= range ? fp : fp / 2;
    if (first) full /= 2;
    return pinned ? full / 2 : full;
}

int First_Fire_Firepower(const CQARVDoc& doc, int d)
{
    int total = 0;
    bool refused = false;
    For_Chosen_Units(doc, [&](int, const UnitRecord& r) {
        if (r.unitClass == UNIT_LEADER) return;
        int t = First_Fire_Term(r.firepower, r.pinned, r.firstFire, r.finalFireMark, r.normalRange, d, Is_Squad_Class(r.unitClass));
        if (t < 0) refused = true;
        else total += t;
    });
    For_Chosen_Weapons(doc, [&](int sw, const SupportWeaponRecord& r) {
        const UnitRecord* owner = Weapon_Owner(doc, r);
        if (!Group_Weapon(doc, sw) || !owner) return;
        int t = First_Fire_Term(r.firepower, owner->pinned, r.firedFirstFire, r.firedFinalFire, r.range, d,
                                Is_Squad_Class(owner->unitClass));
        if (t < 0) refused = true;
        else total += t;
    });
    return refused ? -1 : total;
}

// The selection tests of Defensive First Fire before its firepower.
bool First_Fire_Selection_Allows(const CQARVDoc& doc, int d)
{
    // This is true when sw sits in a selection slot whose chosen flag equals chosen, so
    // inSelection(sw, false) means the weapon is present but left out of the group.
    auto inSelection = [&](int sw, bool chosen) {
        for (int slot = 0; slot < SUPPORT_WEAPON_RECORDS; ++slot)
            if (doc.selSupportWeapons[slot] == sw && (doc.selSupportWeaponChosen[slot] != 0) == chosen) return true;
        return false;
    };
    bool allowed = true;
    For_Chosen_Units(doc, [&](int, const UnitRecord& u) {
        bool used = u.firstFire || u.finalFireMark || u.finalFire;
        int sw = u.supportWeapon;
        if (!used || sw >= SUPPORT_WEAPON_RECORDS) return;
        // A used squad whose own machine gun lies unchosen in the selection refuses after final
        // fire. Its anti-tank rifle also refuses beyond RIFLE_REACH.
        if (u.unitClass == UNIT_SQUAD) {
            if (Is_Machine_Gun(doc, sw) && inSelection(sw, false) && u.finalFire) allowed = false;
            if (Is_ATR(doc, sw) && inSelection(sw, false) && (d > RIFLE_REACH || u.finalFire)) allowed = false;
        } else if (u.unitClass == UNIT_HALF_SQUAD) {
            // A used half squad may not have its machine gun or rifle chosen at all.
            if ((Is_Machine_Gun(doc, sw) || Is_ATR(doc, sw)) && inSelection(sw, true)) allowed = false;
        }
    });
    For_Chosen_Weapons(doc, [&](int sw, const SupportWeaponRecord& w) {
        if (!Group_Weapon(doc, sw)) return;
        // A group weapon that has fired in First, Final or Defensive Fire refuses when
        // Find_Unchosen_SW_Owner reports an unchosen owner.
        if ((w.firedFirstFire || w.firedFinalFire || w.firedDefensive) && Find_Unchosen_SW_Owner(doc, sw)) allowed = false;
    });
    return allowed;
}

int Fire_Group_Number(const int (&bands)[12], int column)
{
    // Each entry is the last column of a band. Column 0 takes band 0, column 4 takes band 3 (4 <=
    // 5), column 12 takes band 6, and columns past 35 take the last band.
    static constexpr int LAST_COLUMN[12] = {0, 1, 3, 5, 7, 10, 15, 18, 23, 27, 32, 35};
    for (int i = 0; i < 12; ++i)
        if (column <= LAST_COLUMN[i]) return bands[i];
    return bands[11];
}

constexpr int PERSONNEL_NUMBERS[12] = {0, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
// Crew numbers run one above the personnel numbers in every band except the first.
constexpr int CREW_NUMBERS[12] = {0, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// The group applies all three cancellations.
constexpr MovingTargetRule GROUP_MOVING_TARGET{true, true, true};

} // namespace

int Fire_Group_Personnel_Number(int column) { return Fire_Group_Number(PERSONNEL_NUMBERS, column); }
int Fire_Group_Crew_Number(int column) { return Fire_Group_Number(CREW_NUMBERS, column); }

int Fire_Group_Odds(Game& g, EstimateCopy copy, int fx, int fy, int tx, int ty)
{
    CQARVDoc& doc = g.doc;
    const bool firstFire = copy == EstimateCopy::FirstFire;
    if (!Is_Hex_Visible(doc, tx, ty)) return 0;
    const int d = Hex_Distance(fx, fy, tx, ty);
    // Defensive First Fire checks these tests in order, and any failure returns 0 without writing
    // odds.
    if (firstFire) {
        bool outOfCommand = false;
        For_Chosen_Units(doc, [&](int, const UnitRecord& u) { outOfCommand = outOfCommand || u.outOfCommand; });
        // A single out-of-command chosen unit limits the group to adjacent hexes.
        if (outOfCommand && d > 1) return 0;
        if (fx == tx && fy == ty) return 0;
        // The target hex must hold a piece of the moving (phasing) side.
        if (!Valid_Hex_Has_Piece_Of_Side(doc, tx, ty, doc.phasingSide)) return 0;
        if (!Check_LOS(g, 1, fx, fy, tx, ty)) return 0;
        if (!Check_Fire_Count(g, tx, ty, 0, 0)) return 0;
        if (!First_Fire_Selection_Allows(doc, d)) return 0;
        if (!Has_Squad_Or_Weapon(doc)) return 0;
        const int afv = doc.hex(tx, ty).afv;
        // The vehicle number is checked against the table size before its record is read.
        bool vehicleMoved = afv < AFV_RECORDS && doc.afvs[afv].movedThisSegment;
        // A hex with neither a moved unit nor a moved vehicle is not a First Fire target.
        if (Hex_Has_No_Moved_Unit(doc, tx, ty) && !vehicleMoved) return 0;
        bool spentBeyondAdjacent = false;
        For_Chosen_Units(doc, [&](int, const UnitRecord& u) {
            spentBeyondAdjacent = spentBeyondAdjacent || (u.firstFire && u.finalFireMark && u.finalFire && d > 1);
        });
        if (spentBeyondAdjacent) return 0;
    } else {
        // The other copies need an enemy piece in the hex, or a second stack that is not empty.
        if (!Hex_Has_Enemy_Piece(doc, tx, ty, doc.phasingSide) && Hex_Second_Stack_Empty(doc, tx, ty)) return 0;
        if (!Check_LOS(g, 1, fx, fy, tx, ty)) return 0;
        if (!Has_Squad_Or_Weapon(doc)) return 0;
    }

    const int total = firstFire ? First_Fire_Firepower(doc, d)
                                : copy == EstimateCopy::AdvancingFire ? Advancing_Firepower(doc, d) : Fire_Firepower(doc, d);
    // This catches the -1 that any firepower routine returns when the group may not fire.
    if (total < 0) return 0;
    const int column = FP_To_IFT_Column(total);
    int tem = Get_Hex_TEM(doc, tx, ty, NONE);
    if (!firstFire) {
        // A gun crew outside a building, or a gun that can fire at the firers, counts as in cover.
        bool gunCrew = Hex_Has_Manned_Gun_Outside_Building(doc, tx, ty) || Mark_Guns_In_Target_Hex(g, tem, fx, fy, tx, ty);
        // Through short-circuiting, Mark_Guns_In_Target_Hex runs only when no manned gun outside a
        // building is found. A terrain effect of 0 or 1 is raised to 2, and higher ones are kept.
        if (gunCrew && tem <= 1) tem = 2;
    }
    // This is the same condition as Elevation_Term, computed inline.
    const int level = tem == 0 && Get_Hex_Level(doc, fx, fy) < Get_Hex_Level(doc, tx, ty) ? 1 : 0;
    const int h = Hindrance_Term(doc);
    // Tired counts once for the group, however many chosen units are tired.
    const int common = h + level + (Any_Chosen_Tired(doc) ? 1 : 0) + Leader_Term(doc);
    int sp = common + tem;
    if (firstFire) sp += Moving_Target_Terms(doc, tx, ty, h, level, GROUP_MOVING_TARGET);
    // Column 4 gives 7; with common 1 and tem 2, sp is 3, np is 4 and the odds are 33.3.
    const int np = Fire_Group_Personnel_Number(column) - sp;
    if (np <= 0) return 0;
    const Nationality side = firstFire ? doc.phasingSide : doc.otherSide;
    // The personnel odds are written only when the hex holds units of the target side, but np is
    // returned either way.
    if (Hex_Has_Unit_Of_Side(doc, tx, ty, side)) g.ui.odds.oddsPersonnel[0] = Odds_Percent(np);

    const int afv = doc.hex(tx, ty).afv;
    // With no vehicle, or with a crew that is not exposed, the personnel number is the result.
    if (afv >= AFV_RECORDS || !doc.afvs[afv].crewExposed) return np;
    // The crew sum leaves out the terrain effect, subtracts 2, and subtracts 1 more when the flag
    // is set. Column 4 gives crew number 8, and with common 1 and the flag set, sc = -2 and nc =
    // 10, which is returned in place of np.
    const int sc = common - (doc.afvs[afv].firerDrmFlag ? 1 : 0) - 2;
    const int nc = Fire_Group_Crew_Number(column) - sc;
    // An nc below 1 returns 0 even when np was positive.
    if (nc < 1) return 0;
    g.ui.odds.oddsPersonnel[1] = Odds_Percent(nc);
    return nc;
}

} // namespace gh
