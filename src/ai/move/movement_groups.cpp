#include "ai/move/movement_groups.h"

#include <span>
#include <vector>

#include "ai/estimate/attack_codes.h"
#include "ai/move/cover_choosers.h"
#include "ai/move/goal_approach.h"
#include "ai/move/path_search.h"
#include "ai/shared/candidate_choice.h"
#include "ai/shared/nearest_hex.h"
#include "ai/shared/neighbour_order.h"
#include "ai/shared/order_codes.h"
#include "board/hex_geometry.h"
#include "board/hex_stack_queries.h"
#include "board/piece_lookup.h"
#include "board/stacking.h"
#include "game/game.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

bool Is_Moving_Order(int order) { return order >= ORDER_GET_GUN_NEAR && order <= ORDER_MOVE_HEX_FAR; }

bool Is_Firing_Order(int order)
{
    switch (order) {
    case ORDER_STAY: case ORDER_FIRE_GROUP_HEX: case ORDER_MG_GROUP_HEX: case ORDER_FT_HEX:
    case ORDER_DC_UNITS: case ORDER_SW_HEX: case ORDER_LIGHT_MORTAR: case ATTACK_ORD_HE: return true;
    default: return false;
    }
}

// On the map and in play: not eliminated, not exited, not in close combat or melee.
bool In_Play(const UnitRecord& u) { return !u.eliminated && u.onMap && !u.exitedMap && !u.closeCombat && !u.melee; }

bool Is_Leader(const UnitRecord& u) { return u.unitClass == UNIT_LEADER; }

// The balance of the hex: its broken squads and half-squads outweigh the unbroken ones while it
// has one unbroken leader, who then stays with them.
bool Leader_Stays_With_Broken(const CQARVDoc& doc, int x, int y)
{
    int squads = 0, halves = 0, leaders = 0, brokenSquads = 0, brokenHalves = 0;
    for (uint16_t n : doc.hex(x, y).units) {
        const UnitRecord* u = Unit_At(doc, n);
        if (!u) continue;
        if (u->unitClass == UNIT_SQUAD) (u->broken ? brokenSquads : squads)++;
        else if (u->unitClass == UNIT_HALF_SQUAD) (u->broken ? brokenHalves : halves)++;
        else if (u->unitClass == UNIT_LEADER && !u->broken) ++leaders;
    }
    return 2 * brokenSquads + brokenHalves >= 2 * squads + halves && leaders == 1;
}

// Firers and movers among the hex's unbroken, unpinned, commanded units other than leaders.
struct OrderCount {
    int firers = 0;
    int movers = 0;
};

OrderCount Count_Orders(const CQARVDoc& doc, int x, int y)
{
    OrderCount c;
    for (uint16_t n : doc.hex(x, y).units) {
        const UnitRecord* u = Unit_At(doc, n);
        if (!u || !In_Play(*u) || Is_Leader(*u) || u->broken || u->pinned || u->outOfCommand) continue;
        if (Is_Firing_Order(u->aiOrder)) ++c.firers;
        if (Is_Moving_Order(u->aiOrder)) ++c.movers;
    }
    return c;
}

// Of the candidate leaders, the highest unit type by the tie rule of the last candidate.
int Best_Leader(const CQARVDoc& doc, const std::vector<int>& candidates)
{
    std::vector<int> types;
    for (int u : candidates) types.push_back(doc.units[u].unitType);
    const int best = Last_Candidate_Tie_Pick(std::span<const int>(types));
    return best < 0 ? int(NONE) : candidates[size_t(best)];
}

int First_Chosen_Slot(const CQARVDoc& doc)
{
    for (int i = 0; i < SELECTED_UNITS; ++i)
        if (doc.selUnitChosen[i] && doc.selUnits[i] != NONE) return i;
    return NONE;
}

// Puts the unit into the first empty slot of the selection, chosen; nothing when it is full.
void Add_To_Selection(CQARVDoc& doc, int unit)
{
    for (int i = 0; i < SELECTED_UNITS; ++i)
        if (doc.selUnits[i] == NONE) {
            doc.selUnits[i] = uint16_t(unit);
            doc.selUnitChosen[i] = 1;
            return;
        }
}

// The unit is one of the chosen group and takes its step: the step leaves a unit that fired.
bool Steps_With_Chosen(const CQARVDoc& doc, int unit)
{
    const UnitRecord* u = Unit_At(doc, unit);
    if (!u || u->fired) return false;
    for (int i = 0; i < SELECTED_UNITS; ++i)
        if (doc.selUnitChosen[i] && doc.selUnits[i] == unit) return true;
    return false;
}

bool Holds_Its_Hex(Mission mission) { return mission == MISSION_HOLD_HEX || mission == MISSION_TAKE_HEX; }

bool Is_Adjacent_Kind(int order)
{
    switch (order) {
    case ORDER_GET_GUN_ADJACENT: case ORDER_GET_MORTAR_ADJACENT: case ORDER_GET_FT_ADJACENT:
    case ORDER_GET_LATW_ADJACENT: case ORDER_GET_MG_ADJACENT: case ORDER_MOVE_HEX_ADJACENT:
    case ORDER_ADVANCE_GROUP_NO_LEADER: case ORDER_ADVANCE_GROUP_LED: case ORDER_ADVANCE_TO_HEX: return true;
    default: return false;
    }
}

void Redraw(Game& g) { g.view.Draw_Map(); }

} // namespace

void Computer_Stack_Follows_First_Unit(Game& g)
{
    CQARVDoc& doc = g.doc;
    const Nationality computer = Get_Computer_Side(doc);
    // A leader on a standing order holds the group back until he stands on his hex.
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        UnitRecord* u = const_cast<UnitRecord*>(Unit_At(doc, doc.selUnits[i]));
        if (!u || u->side != computer || !Is_Leader(*u) || !In_Play(*u) || u->broken || u->outOfCommand ||
            !u->aiPlanned)
            continue;
        if (u->hexX != u->aiTargetX || u->hexY != u->aiTargetY) return;
        u->aiPlanned = 0;
        u->aiOrder = NONE;
        u->aiTargetIndex = NONE;
        u->aiTargetX = u->aiTargetY = NONE;
    }
    int first = NONE;
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        const UnitRecord* u = Unit_At(doc, doc.selUnits[i]);
        if (!u || !doc.selUnitChosen[i] || u->aiPlanned || Holds_Its_Hex(u->aiMission)) continue;
        if (first == NONE) {
            first = doc.selUnits[i];
            const Posture posture = Get_Computer_Posture(doc);
            if (posture == POSTURE_ADVANCE || u->aiMission == MISSION_ADVANCE) Computer_Pick_Advance_Destination(g, first);
            else if (posture == POSTURE_HOLD) Computer_Pick_Hold_Destination(g, first);
            continue;
        }
        UnitRecord& follower = doc.units[doc.selUnits[i]];
        const UnitRecord& leader = doc.units[first];
        follower.aiOrder = leader.aiOrder;
        follower.aiTargetX = leader.aiTargetX;
        follower.aiTargetY = leader.aiTargetY;
    }
}

void Computer_Pick_Advance_Destination(Game& g, int unit)
{
    if (!Unit_At(g.doc, unit)) return;
    UnitRecord& u = g.doc.units[unit];
    const int x = u.hexX, y = u.hexY;
    const int r = Roll_Die(g, 2);
    HexPair d = Nearest_Computer_Exit_Hex(g, NONE, x, y);
    if (d.is_none()) d = Nearest_Human_Exit_Hex(g, NONE, x, y);
    using Search = HexPair (*)(Game&, int, int, int);
    const Search objectives[2] = {r == 1 ? Nearest_Human_Objective_Hex : Nearest_Neutral_Objective_Hex,
                                  r == 1 ? Nearest_Neutral_Objective_Hex : Nearest_Human_Objective_Hex};
    for (Search s : objectives)
        if (d.is_none()) d = s(g, NONE, x, y);
    if (d.is_none()) d = Nearest_Objective_Hex(g, x, y);
    if (d.is_none()) d = Best_Adjacent_Hex_By_Value_B(g, x, y);
    if (d.is_none()) d = Best_Adjacent_Hex_By_Value(g, x, y);
    if (d.is_none()) d = Nearest_Computer_Objective_Hex(g, NONE, x, y);
    if (d.is_none()) return;
    const int distance = Hex_Distance(x, y, d.x, d.y);
    const int d1 = Roll_Die(g, 6);
    const int d2 = Roll_Die(g, 6);
    if (u.aiOrder == uint16_t(ORDER_MOVE)) {
        const bool doubleEnds = d1 == d2 && (d1 == 1 || d1 == 6);
        if (doubleEnds && distance == 1) u.aiOrder = ORDER_MOVE_HEX_ADJACENT;
        else if (Human_Unit_Within_6_In_LOS(g, x, y) || distance <= 6) u.aiOrder = ORDER_MOVE_HEX_NEAR;
        else {
            const int die = Roll_Die(g, 6);
            u.aiOrder = die == 1 || die == 4 ? ORDER_MOVE_HEX_FAR : ORDER_MOVE_HEX_NEAR;
        }
    }
    u.aiTargetX = int16_t(d.x);
    u.aiTargetY = int16_t(d.y);
}

void Computer_Pick_Hold_Destination(Game& g, int unit)
{
    if (!Unit_At(g.doc, unit)) return;
    UnitRecord& u = g.doc.units[unit];
    const int x = u.hexX, y = u.hexY;
    const int r = Roll_Die(g, 2);
    HexPair d = r == 1 ? Nearest_Human_Objective_Hex(g, NONE, x, y) : Nearest_Neutral_Objective_Hex(g, NONE, x, y);
    if (d.is_none()) d = r == 1 ? Nearest_Neutral_Objective_Hex(g, NONE, x, y) : Nearest_Human_Objective_Hex(g, NONE, x, y);
    if (d.is_none()) d = Nearest_Objective_Hex(g, x, y);
    if (d.is_none()) d = Nearest_Human_Unit_Hex(g, x, y);
    if (d.is_none()) return;
    if (u.aiOrder == uint16_t(ORDER_MOVE))
        u.aiOrder = Hex_Distance(x, y, d.x, d.y) <= 1 ? ORDER_MOVE_HEX_ADJACENT : ORDER_MOVE_HEX_NEAR;
    u.aiTargetX = int16_t(d.x);
    u.aiTargetY = int16_t(d.y);
}

int Check_Leaders_May_Leave(Game& g, int x, int y)
{
    CQARVDoc& doc = g.doc;
    if (!Is_Hex_In_Grid(x, y)) return 1;
    std::vector<int> leaders;
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        const UnitRecord* u = Unit_At(doc, doc.selUnits[i]);
        if (!u || !doc.selUnitChosen[i] || !Is_Leader(*u) || !In_Play(*u) || u->broken || u->pinned || u->aiProcessed ||
            u->aiPlanned || u->directingFire || u->leaderBusy || u->wounded || !Is_Moving_Order(u->aiOrder))
            continue;
        leaders.push_back(doc.selUnits[i]);
    }
    int broken = 0, pinned = 0, outOfCommand = 0, movers = 0, firers = 0;
    for (uint16_t n : doc.hex(x, y).units) {
        const UnitRecord* u = Unit_At(doc, n);
        if (!u || !In_Play(*u) || Is_Leader(*u)) continue;
        if (u->broken) ++broken;
        else if (u->pinned) ++pinned;
        else if (u->outOfCommand) ++outOfCommand;
        else {
            if (Is_Moving_Order(u->aiOrder)) ++movers;
            if (Is_Firing_Order(u->aiOrder)) ++firers;
        }
    }
    if ((firers == 0 && broken == 0 && pinned == 0 && outOfCommand == 0) || movers > 0 || leaders.empty()) return 1;
    // The leaders stay with the units that cannot go.
    for (int l : leaders) {
        doc.units[l].outOfCommand = 0;
        doc.units[l].aiOrder = NONE;
    }
    return 0;
}

int Attach_Leader_To_Group(Game& g, int x, int y)
{
    CQARVDoc& doc = g.doc;
    if (!Is_Hex_In_Grid(x, y) || Leader_Stays_With_Broken(doc, x, y)) return NONE;
    std::vector<int> candidates;
    for (uint16_t n : doc.hex(x, y).units) {
        const UnitRecord* u = Unit_At(doc, n);
        if (!u || !In_Play(*u) || u->broken || u->pinned) continue;
        if (!Is_Leader(*u)) {
            // A unit moving on its own order takes no leader along from here.
            if (!u->outOfCommand && !u->aiProcessed && !u->wounded && !u->directingFire && !u->leaderBusy &&
                Is_Moving_Order(u->aiOrder) && !u->aiPlanned)
                return NONE;
            continue;
        }
        if (!u->fired && !u->leaderBusy && !u->directingFire && !u->aiProcessed && !u->aiPlanned && !u->wounded)
            candidates.push_back(n);
    }
    const OrderCount orders = Count_Orders(doc, x, y);
    if (orders.firers > 0 && orders.movers == 0 && candidates.size() == 1) return NONE;
    const int best = Best_Leader(doc, candidates);
    const int slot = First_Chosen_Slot(doc);
    // No new leader can go: the group keeps the leader its first unit is linked to (the one
    // attached at an earlier hex walks on with it), while he still steps with it. A leader left
    // in another hex, broken or pinned here, or standing here outside the group (he fired, or
    // has an order of his own) does not move with the group, so it moves on its own factors.
    if (best == NONE) {
        if (slot == NONE || doc.selUnits[slot] >= UNIT_RECORDS) return NONE;
        const int linked = doc.units[doc.selUnits[slot]].leaderLink;
        return Leader_Stands_With_Group(doc, linked, x, y) && Steps_With_Chosen(doc, linked) ? linked : int(NONE);
    }
    if (slot == NONE) return best;
    UnitRecord& leader = doc.units[best];
    UnitRecord& first = doc.units[doc.selUnits[slot]];
    leader.aiPlanned = 1;
    leader.aiOrder = first.aiOrder;
    leader.aiTargetIndex = NONE;
    leader.aiTargetX = first.aiTargetX;
    leader.aiTargetY = first.aiTargetY;
    leader.leaderLink = uint16_t(best);
    first.leaderLink = uint16_t(best);
    Add_To_Selection(doc, best);
    return best;
}

bool Leader_Stands_With_Group(const CQARVDoc& doc, int leader, int x, int y)
{
    const UnitRecord* l = Unit_At(doc, leader);
    if (!l || !Is_Leader(*l) || !Is_Hex_In_Grid(x, y) || l->hexX != x || l->hexY != y) return false;
    bool inStack = false;
    for (uint16_t slot : doc.hex(x, y).units) inStack = inStack || slot == leader;
    return inStack && In_Play(*l) && !l->broken && !l->pinned;
}

int Pick_Group_Leader(Game& g, int x, int y, int order)
{
    CQARVDoc& doc = g.doc;
    if (!Is_Hex_In_Grid(x, y) || Leader_Stays_With_Broken(doc, x, y)) return NONE;
    std::vector<int> candidates;
    bool joined = false;
    for (uint16_t n : doc.hex(x, y).units) {
        UnitRecord* u = const_cast<UnitRecord*>(Unit_At(doc, n));
        if (!u || !Is_Leader(*u) || !In_Play(*u) || u->broken || u->pinned || u->aiProcessed || u->aiPlanned ||
            u->directingFire || u->leaderBusy || u->wounded || u->outOfCommand)
            continue;
        if (u->aiOrder != uint16_t(order) && u->aiOrder != NONE) continue;
        candidates.push_back(n);
        if (u->aiOrder == NONE) {
            u->aiOrder = uint16_t(order);
            if (!joined) Add_To_Selection(doc, n);
            joined = true;
        }
    }
    const OrderCount orders = Count_Orders(doc, x, y);
    if (orders.firers > 0 && orders.movers == 0 && candidates.size() == 1) return NONE;
    // The group moves with the leader only when he steps with it. Of the leaders without an
    // order only the first joins the group, so a later one the tie rule picks takes the order but
    // stays; in the advance, one on the group's order who advanced already is not gathered again
    // and stays too. The group then moves alone.
    const int best = Best_Leader(doc, candidates);
    return Steps_With_Chosen(doc, best) ? best : int(NONE);
}

void Move_Unit_Toward_Hex(Game& g, int order, int fromX, int fromY, int toX, int toY)
{
    if (fromX == NONE || fromY == NONE || toX == NONE || toY == NONE) return;
    if (!Is_Hex_In_Grid(fromX, fromY) || !Is_Hex_In_Grid(toX, toY)) return;
    CQARVDoc& doc = g.doc;
    const Nationality computer = Get_Computer_Side(doc);
    // An occupied target: the neighbour of it nearest to the movers.
    if (order != ORDER_ADVANCE_INTO_HEX && Valid_Hex_Has_Piece_Of_Side(doc, toX, toY, Get_Human_Side(doc))) {
        const HexPair n = Neighbour_Nearest_To_Goal(g, fromX, fromY, toX, toY);
        if (!n.is_none()) {
            toX = n.x;
            toY = n.y;
        }
    }
    const bool startOpen = Hex_Free_Or_Held_By_Side(doc, computer, fromX, fromY);
    const int distance = Hex_Distance(fromX, fromY, toX, toY);
    if (Is_Adjacent_Kind(order)) {
        if (startOpen) {
            if (distance == 1) {
                if (Stacking_Check(doc, computer, fromX, fromY, toX, toY) == STACK_OK) doc.work(toX, toY).pathMark = 1;
            } else {
                Find_Path_Personnel(g, fromX, fromY, toX, toY);
            }
        }
    } else if (order == ORDER_ADVANCE_INTO_HEX) {
        if (distance == 1 && Stacking_Check(doc, computer, fromX, fromY, toX, toY) == STACK_OK_SECOND)
            doc.work(toX, toY).pathMark = 1;
    } else {
        const HexPair a = Best_Cover_Neighbour_Hex(doc, fromX, fromY);
        const HexPair b = Best_Cover_Ring_Two_Hex(doc, fromX, fromY);
        if (!a.is_none()) {
            if (startOpen) Find_Path_Personnel(g, fromX, fromY, toX, toY);
            else Find_Path_Personnel(g, a.x, a.y, toX, toY);
        } else if (!b.is_none()) {
            Find_Path_Personnel(g, b.x, b.y, toX, toY);
        }
    }
    Redraw(g);
}

HexPair Next_Marked_Path_Hex(Game& g, int x, int y)
{
    if (!Is_Hex_In_Grid(x, y)) return NO_HEX;
    const CQARVDoc& doc = g.doc;
    const Nationality computer = Get_Computer_Side(doc);
    for (const HexPair& n : Computer_Neighbours(x, y)) {
        if (!Hex_Free_Or_Held_By_Side(doc, computer, n.x, n.y)) continue;
        const HexWorkRecord& work = doc.work(n.x, n.y);
        if (work.legalMove && work.pathMark) return n;
    }
    return NO_HEX;
}

} // namespace gh
