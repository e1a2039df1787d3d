/*
 * Fills and works off the two leader-loss lists kept in the document. The result routines call the
 * Enter functions as LEADERs break or fall, and each call sets a pending flag.
 * Leader_Loss_Morale_Checks and Leader_Loss_Task_Checks then run one check per listed LEADER
 * against the attacked hex's units, clear the flag and reset every entry. A task check can only
 * pin, while a morale check can break, casualty-reduce or eliminate a unit, and can note a further
 * lost LEADER.
 */
#include "rules/morale/leader_loss.h"

#include <vector>

#include "board/hex_searches.h"
#include "game/game.h"
#include "rules/combat/stack_compaction.h"
#include "rules/morale/elimination.h"
#include "rules/morale/target_groups.h"
#include "rules/morale/unit_replacement.h"
#include "state/document.h"

namespace gh {

void Enter_Leader_Loss_Task_Check(CQARVDoc& doc, int leader)
{
    // The pending flag is set even when all entries are taken and the LEADER is left out.
    doc.leaderLossTaskPending = 1;
    for (int16_t& entry : doc.leaderLossTaskChecks)
        if (entry == NONE) {
            entry = int16_t(leader);
            return;
        }
}

void Enter_Leader_Loss_Morale_Check(CQARVDoc& doc, int leader)
{
    doc.leaderLossMoralePending = 1;
    Add_To_Marker_List_B(doc, leader);
}

// Returns the absolute value: a leadership modifier of -2 becomes a +2 penalty, and a positive
// modifier stays as it is.
int Lost_Leader_Modifier(int leadershipDrm) { return leadershipDrm < 0 ? -leadershipDrm : leadershipDrm; }

namespace {

bool Valid_Leader(int leader) { return leader >= 0 && leader < UNIT_RECORDS; }

// Units of the lost LEADER's side with lower morale than his. firstStack adds the moved-only test.
bool Is_Candidate(const UnitRecord& u, const UnitRecord& lost, int32_t movedOnly)
{
    // Only units with strictly lower morale than the LEADER check; a unit of equal morale is
    // spared.
    if (movedOnly && !u.moved) return false;
    return u.morale < lost.morale && u.side == lost.side;
}

} // namespace

void Leader_Loss_Task_Check(Game& g, int lostLeader, int32_t movedOnly, int x, int y)
{
    CQARVDoc& doc = g.doc;
    if (!Valid_Leader(lostLeader)) return;
    const UnitRecord& lost = doc.units[lostLeader];
    const HexRecord& hex = doc.hex(x, y);
    std::vector<uint16_t> candidates;
    // The first stack honours movedOnly and the second is checked without it; pinned and broken
    // units take no task check.
    for (uint16_t unit : hex.units) {
        if (unit == NONE) continue;
        const UnitRecord& u = doc.units[unit];
        if (!u.pinned && !u.broken && Is_Candidate(u, lost, movedOnly)) candidates.push_back(unit);
    }
    for (uint16_t unit : hex.units2) {
        if (unit == NONE) continue;
        const UnitRecord& u = doc.units[unit];
        if (!u.pinned && !u.broken && Is_Candidate(u, lost, 0)) candidates.push_back(unit);
    }
    int modifier = Lost_Leader_Modifier(lost.leadershipDrm);
    for (uint16_t unit : candidates) {
        UnitRecord& u = doc.units[unit];
        // A unit is pinned when the dice plus the penalty exceed its morale: morale 7, penalty 2
        // and a roll of 6 make 8, a pin.
        if (Roll_Dice(g) + modifier > u.morale) {
            u.pinned = 1;
            Log_Unit_Pinned(g, unit);
        }
    }
}

void Leader_Loss_Morale_Check(Game& g, int lostLeader, int32_t movedOnly, int x, int y)
{
    CQARVDoc& doc = g.doc;
    if (!Valid_Leader(lostLeader)) return;
    const UnitRecord& lost = doc.units[lostLeader];
    std::vector<uint16_t> candidates;
    for (uint16_t unit : doc.hex(x, y).units) {
        if (unit == NONE) continue;
        const UnitRecord& u = doc.units[unit];
        // Only the first stack takes this morale check, and no unit in close combat or melee.
        if (!u.closeCombat && !u.melee && Is_Candidate(u, lost, movedOnly)) candidates.push_back(unit);
    }
    // The lost LEADER's own roll: no assisting LEADER takes it, but it is always made.
    Roll_Dice(g);
    int modifier = Lost_Leader_Modifier(lost.leadershipDrm);

    bool eliminated = false;
    for (uint16_t unit : candidates) {
        UnitRecord& u = doc.units[unit];
        int total = Roll_Dice(g) + modifier;
        // An unbroken unit breaks when the total exceeds its morale; a unit that was already
        // broken is casualty-reduced when the total exceeds its rally morale.
        if (total > u.morale && !u.broken) {
            Break_Unit(u);
            Log_Unit_Broken(g, unit);
            Experience_Check(g, unit, total);
        } else if (u.broken && total > u.rallyMorale) {
            Casualty_Reduce_Unit(g, unit);
        }
        // The total of 12 includes the penalty, so a roll of 10 with a penalty of 2 qualifies. An
        // unbroken unit of morale 7 with a total of 12 breaks above and is then eliminated here as
        // broken.
        if (total == 12 && !u.eliminated) {
            if (u.broken) {
                Clear_Unit_Slot(doc, unit, false);
                Eliminate_Unit_With_Weapons(g, unit, NONE, NONE, 0);
                eliminated = true;
                // A LEADER eliminated this way is noted for a further leader-loss morale check.
                if (u.unitClass == UNIT_LEADER && !u.closeCombat && !u.melee) Enter_Leader_Loss_Morale_Check(doc, unit);
            } else {
                Casualty_Reduce_Unit(g, unit);
                if (!u.eliminated) {
                    Break_Unit(u);
                    Experience_Check(g, unit, 12);
                }
            }
        }
    }
    if (eliminated) Redraw_After_Loss(g);
}

void Leader_Loss_Morale_Checks(Game& g, int32_t movedOnly, int x, int y)
{
    CQARVDoc& doc = g.doc;
    // Every one of the LEADER_LOSS_CHECKS entries is checked in order. The flag and the list are
    // reset only after all have run, and the stacks are then compacted to close the gaps the
    // eliminations left.
    for (int entry = 0; entry < LEADER_LOSS_CHECKS; ++entry)
        if (doc.leaderLossMoraleChecks[entry] != NONE)
            Leader_Loss_Morale_Check(g, doc.leaderLossMoraleChecks[entry], movedOnly, x, y);
    doc.leaderLossMoralePending = 0;
    for (int16_t& entry : doc.leaderLossMoraleChecks) entry = NONE;
    Compact_Hex_Stacks(g, x, y);
}

void Leader_Loss_Task_Checks(Game& g, int32_t movedOnly, int x, int y)
{
    CQARVDoc& doc = g.doc;
    // Works like the morale checks but without compaction, since a task check only pins.
    for (int entry = 0; entry < LEADER_LOSS_CHECKS; ++entry)
        if (doc.leaderLossTaskChecks[entry] != NONE)
            Leader_Loss_Task_Check(g, doc.leaderLossTaskChecks[entry], movedOnly, x, y);
    doc.leaderLossTaskPending = 0;
    for (int16_t& entry : doc.leaderLossTaskChecks) entry = NONE;
}

} // namespace gh
