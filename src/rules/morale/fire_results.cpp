/*
 * Turns one fire-table result into its effects on the target group chosen by the selectors,
 * choosing the path by the code's range. No effect marks broken units, a PTC runs the pin task
 * check, nMC and K results run morale checks, and kill results eliminate units and then break the
 * survivors. Target groups are collected afresh at each step, so each step sees the hex as the
 * previous one left it. After a morale check or a kill result, the leader-loss lists that these
 * steps filled are worked off; a PTC or a no-effect result returns before that.
 */
#include "rules/morale/fire_results.h"

#include "game/game.h"
#include "rules/combat/stack_compaction.h"
#include "rules/morale/elimination.h"
#include "rules/morale/leader_loss.h"
#include "rules/morale/morale_checks.h"
#include "rules/morale/unit_replacement.h"
#include "state/document.h"

namespace gh {
namespace {

// One unit of the group at random (none of an empty group; the dice are stepped either way).
uint16_t Random_Member(Game& g, const std::vector<uint16_t>& group)
{
    // Roll_Die is called even for an empty group, with size 0, so the dice sequence is unchanged.
    // Only a roll from 1 to the group's size picks a unit: 2 in a group of three gives its second
    // member.
    int k = Roll_Die(g, uint16_t(group.size()));
    return k >= 1 && size_t(k) <= group.size() ? group[size_t(k) - 1] : uint16_t(NONE);
}

void Leader_Loss_Processing(Game& g, const TargetSelectors& s)
{
    // The morale checks of lost LEADERs run before the task checks of broken ones, and both use
    // the attack's hex and moved-only flag.
    if (g.doc.leaderLossMoralePending) Leader_Loss_Morale_Checks(g, s.movedOnly, s.x, s.y);
    if (g.doc.leaderLossTaskPending) Leader_Loss_Task_Checks(g, s.movedOnly, s.x, s.y);
}

} // namespace

void Apply_IFT_Result(Game& g, IftResult result, int finalRoll, int column, const TargetSelectors& s)
{
    if (result == IFT_NO_EFFECT) {
        Mark_Broken_Units_Attacked(g, s.x, s.y, s.movedOnly);
        return;
    }
    if (result == IFT_PTC) {
        Pin_Task_Check(g, s);
        return;
    }
    // The level is the code's distance from IFT_NMC, so IFT_NMC itself gives a level-0 check.
    if (result >= IFT_NMC && result <= IFT_4MC) {
        Morale_Check(g, result - IFT_NMC, s);
    } else if (result >= IFT_K1 && result <= IFT_K4) {
        // A K result first casualty-reduces one unit per group. The survivors then check at level
        // result minus IFT_K1 plus one, so IFT_K1 gives a level-1 check.
        Apply_K_Result(g, s);
        Morale_Check(g, result - IFT_K1 + 1, s);
    } else if (result >= IFT_1KIA && result <= IFT_7KIA) {
        // The number of elimination passes is the offset from IFT_1KIA plus one, so IFT_1KIA
        // eliminates one unit per group. The survivors then break, with finalRoll used for their
        // experience checks.
        for (int n = result - IFT_1KIA + 1; n > 0; --n) Apply_KIA_Result(g, column, s);
        Break_KIA_Survivors(g, finalRoll, s);
    } else {
        return;  // not a result of the table
    }
    Leader_Loss_Processing(g, s);
}

void Apply_IFT_Result(Game& g, IftResult result, int32_t movedOnly, int32_t finalRoll, int32_t column,
                      int32_t flameThrowerGroup, int32_t /*ignored*/, int32_t singleUnit, int named1, int named2,
                      int32_t emplacedCrewGroup, int32_t gunTargetGroup, int x, int y)
{
    Apply_IFT_Result(g, result, finalRoll, column,
                     Make_Selectors(movedOnly, flameThrowerGroup, singleUnit, named1, named2, emplacedCrewGroup,
                                    gunTargetGroup, x, y));
}

void Mark_Broken_Units_Attacked(Game& g, int x, int y, int32_t movedOnly)
{
    CQARVDoc& doc = g.doc;
    const HexRecord& hex = doc.hex(x, y);
    for (int k = 0; k < HEX_UNIT_SLOTS; ++k) {
        // The first stack honours the moved-only flag; the second stack's broken units are always
        // marked.
        if (hex.units[k] != NONE) {
            UnitRecord& u = doc.units[hex.units[k]];
            if (u.broken && (!movedOnly || u.moved)) u.brokenPlus = 1;
        }
        if (hex.units2[k] != NONE) {
            UnitRecord& u = doc.units[hex.units2[k]];
            if (u.broken) u.brokenPlus = 1;
        }
    }
}

void Apply_K_Result(Game& g, const TargetSelectors& s)
{
    uint16_t hit1 = Random_Member(g, Collect_Target_Groups(g, s).group1);
    if (hit1 != NONE) Casualty_Reduce_Unit(g, hit1);
    // The groups are collected again for the second pick, after the first reduction has changed
    // the hex.
    uint16_t hit2 = Random_Member(g, Collect_Target_Groups(g, s).group2);
    if (hit2 != NONE) Casualty_Reduce_Unit(g, hit2);
    Compact_Hex_Stacks(g, s.x, s.y);
}

void Apply_KIA_Result(Game& g, int column, const TargetSelectors& s)
{
    CQARVDoc& doc = g.doc;
    bool eliminated = false;
    uint16_t hit1 = Random_Member(g, Collect_Target_Groups(g, s).group1);
    if (hit1 != NONE) {
        UnitRecord& u = doc.units[hit1];
        // The slot is cleared before the elimination. The record stays readable afterwards, so its
        // class and close-combat flags still decide whether it enters the leader-loss morale list;
        // only a first-stack LEADER can enter it.
        Clear_Unit_Slot(doc, hit1, false);
        Eliminate_Unit_With_Weapons(g, hit1, IFT_1KIA, column, 0);
        if (u.unitClass == UNIT_LEADER && !u.closeCombat && !u.melee) Enter_Leader_Loss_Morale_Check(doc, hit1);
        eliminated = true;
    }
    uint16_t hit2 = Random_Member(g, Collect_Target_Groups(g, s).group2);
    if (hit2 != NONE) {
        Clear_Unit_Slot(doc, hit2, true);
        Eliminate_Unit_With_Weapons(g, hit2, IFT_1KIA, column, 0);
        eliminated = true;
    }
    // One more redraw follows when either group lost a unit, after the redraw each elimination
    // already made.
    if (eliminated) Redraw_After_Loss(g);
    Compact_Hex_Stacks(g, s.x, s.y);
}

void Break_KIA_Survivors(Game& g, int finalRoll, const TargetSelectors& s)
{
    CQARVDoc& doc = g.doc;
    // Collected after every elimination pass, so only the units still in the groups break.
    TargetGroups groups = Collect_Target_Groups(g, s);
    for (int stack = 0; stack < 2; ++stack)
        for (uint16_t unit : stack == 0 ? groups.group1 : groups.group2) {
            UnitRecord& u = doc.units[unit];
            // A survivor that is already broken is casualty-reduced instead of breaking again.
            if (u.broken) {
                Casualty_Reduce_Unit(g, unit);
                continue;
            }
            Break_Unit(u);
            // The two stacks log with different lines. A LEADER broken here enters the task-check
            // list, and finalRoll feeds the experience check.
            if (stack == 0)
                Log_Unit_Broken(g, unit);
            else
                Log_Unit_Broken_Stop(g, unit);
            if (u.unitClass == UNIT_LEADER) Enter_Leader_Loss_Task_Check(doc, unit);
            Experience_Check(g, unit, finalRoll);
        }
    Compact_Hex_Stacks(g, s.x, s.y);
}

} // namespace gh
