/*
 * Decides which leader a chosen stack acts with and keeps leader links in step with the movement
 * already made. Six passes run in a fixed order. The first finds the acting leader, the second
 * notes a leader who moved alone and the third finds the group leader G. The fourth tests whether
 * the stack moved with G, the fifth refuses a choice that splits G's moving group and the last
 * links the unmoved choice. Later passes read the results of earlier ones.
 */
#include "rules/checks/leader_grouping.h"

#include "rules/checks/checks_common.h"
#include "rules/selection/selection.h"

namespace gh::checks {

namespace {

// A pair whose left is above its max counts as neither untouched nor spent.
bool Untouched(const UnitRecord& u, float UnitRecord::*max, float UnitRecord::*left) { return u.*left == u.*max; }
bool Spent(const UnitRecord& u, float UnitRecord::*max, float UnitRecord::*left) { return u.*left < u.*max; }

} // namespace

void Group_With_Leader(Game& g, const GroupingRules& r)
{
    CQARVDoc& doc = g.doc;
    auto ownUntouched = [&](const UnitRecord& u) { return Untouched(u, r.ownMax, r.ownLeft); };
    auto ownSpent = [&](const UnitRecord& u) { return Spent(u, r.ownMax, r.ownLeft); };
    auto withUntouched = [&](const UnitRecord& u) { return Untouched(u, r.withMax, r.withLeft); };
    auto withSpent = [&](const UnitRecord& u) { return Spent(u, r.withMax, r.withLeft); };
    // When routing, a broken leader may lead unless he is pinned; otherwise the leader must be in
    // good order.
    auto leaderQualifies = [&](const UnitRecord& u) {
        return Is_Leader(u) && (r.routing ? !u.pinned : Good_Order(u));
    };

    // 1. A leader already linked into an unmoved group.
    bool leaderFound = false;
    // The highest slot wins. The acting leader is the unit this leader is linked to, not the
    // leader himself, and he is taken only when both of the leader's pairs are untouched.
    for (int i = SELECTED_UNITS - 1; i >= 0; --i) {
        const UnitRecord* u = Chosen_Unit(doc, i);
        if (!u || !leaderQualifies(*u) || u->leaderLink == NONE) continue;
        if (ownUntouched(*u) && withUntouched(*u)) {
            doc.actingLeader = int16_t(u->leaderLink);
            leaderFound = true;
            break;
        }
    }
    // 2. An unmoved leader; a leader who has moved on his own ends the search.
    bool leaderMovedAlone = false;
    // This loop keeps scanning after a leader is found, only to detect one who has spent his own
    // factors; such a leader stops pass 6 from linking anyone.
    for (int i = SELECTED_UNITS - 1; i >= 0; --i) {
        const UnitRecord* u = Chosen_Unit(doc, i);
        if (!u || !leaderQualifies(*u)) continue;
        if (ownSpent(*u)) {
            leaderMovedAlone = true;
            break;
        }
        if (!leaderFound) {
            doc.actingLeader = int16_t(u->id);
            leaderFound = true;
        }
    }
    // 3. The group leader G of the stack.
    int groupLeader = NONE;
    // G is the link of the highest chosen slot that has one. For example, if slots 0 and 2 are
    // linked to leaders 7 and 9, then G = 9.
    for (int i = SELECTED_UNITS - 1; i >= 0; --i) {
        const UnitRecord* u = Chosen_Unit(doc, i);
        if (!u || u->leaderLink == NONE || (!r.routing && !Good_Order(*u))) continue;
        groupLeader = u->leaderLink;
        break;
    }
    if (!r.routing && groupLeader != NONE) {
        const UnitRecord* gl = Unit_Or_Null(doc, groupLeader);
        if (!gl || gl->pinned || gl->broken || gl->eliminated) groupLeader = NONE;
    }
    // 4. Has the stack moved with G?
    bool movedWithGroup = false;
    if (groupLeader != NONE) {
        bool anyUntouched = false;
        bool linkedSpent = false;
        for (int i = 0; i < SELECTED_UNITS; ++i) {
            const UnitRecord* u = Chosen_Unit(doc, i);
            if (!u) continue;
            if (withUntouched(*u)) anyUntouched = true;
            if (u->leaderLink == groupLeader && withSpent(*u)) linkedSpent = true;
        }
        // This is true when every chosen unit has spent its with-leader pair and at least one of
        // them follows G; pass 6 then links nobody.
        movedWithGroup = !anyUntouched && linkedSpent;
    }
    // 5. Does the choice match the group that has begun to move?
    doc.moveRefused = 0;
    if (groupLeader != NONE) {
        // a counts G's moved, good-order followers in the whole hex, and b counts the chosen ones.
        // With a = 3 and b = 2, part of the moving group was left out, so the choice is refused.
        const HexRecord& hex = doc.hex(g.ui.selectionListHex.x, g.ui.selectionListHex.y);
        int a = 0;
        for (uint16_t n : hex.units) {
            const UnitRecord* u = Unit_Or_Null(doc, n);
            if (u && u->leaderLink == groupLeader && withSpent(*u) && Good_Order(*u)) ++a;
        }
        int b = 0, c = 0, d = 0;
        bool countD = false;
        for (int i = 0; i < SELECTED_UNITS; ++i) {
            const UnitRecord* u = Chosen_Unit(doc, i);
            if (!u) continue;
            if (withSpent(*u) || u->pinned || u->broken) countD = true;
            if (!Good_Order(*u)) continue;
            if (u->leaderLink == groupLeader && withSpent(*u)) ++b;
            if (u->leaderLink != NONE && u->leaderLink != groupLeader) ++c;
            if (u->leaderLink == NONE) ++d;
        }
        // Unlinked units count against the choice only once some chosen unit has moved with a
        // leader or is pinned or broken.
        if (!countD) d = 0;
        if (b != a || c != 0 || d != 0) {
            for (uint16_t n : hex.units) {
                UnitRecord* u = Unit_Or_Null(doc, n);
                if (!u || u->leaderLink == NONE || !withUntouched(*u) || !Good_Order(*u) || u->tired) continue;
                if (!r.routing && u->assaultMoved) continue;
                u->leaderLink = NONE;
            }
            // Zeroing the per-hex move work and then redrawing removes any legal area already on
            // the map.
            for (HexWorkRecord& w : doc.hexWork) {
                w.legalMove = 0;
                w.moveCost = 0;
                w.moveFlag = 0;
            }
            g.view.Draw_Map();
            if (!r.routing) doc.withLeader = 0;
            doc.moveRefused = 1;
        }
    }
    // 6. Link the unmoved units of the choice to the acting leader.
    if (!doc.moveRefused && !movedWithGroup) {
        if (!leaderMovedAlone) {
            for (int i = SELECTED_UNITS - 1; i >= 0; --i) {
                UnitRecord* u = Chosen_Unit(doc, i);
                // The first unlinked unit that has spent its own factors stops the linking and
                // clears withLeader, so units in lower slots stay unlinked.
                if (!u || u->leaderLink != NONE) continue;
                if (ownSpent(*u)) {
                    doc.withLeader = 0;
                    break;
                }
                u->leaderLink = uint16_t(doc.actingLeader);
            }
        }
        if (!leaderFound) doc.withLeader = 0;
    }
}

} // namespace gh::checks
