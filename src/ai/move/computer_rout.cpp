#include "ai/move/computer_rout.h"

#include <array>

#include "ai/move/movement_groups.h"
#include "ai/shared/able_pieces.h"
#include "ai/shared/candidate_choice.h"
#include "ai/shared/map_scan.h"
#include "ai/shared/neighbour_order.h"
#include "ai/shared/order_codes.h"
#include "board/hex_geometry.h"
#include "board/hex_pair_ops.h"
#include "board/hex_piece_state.h"
#include "board/hex_searches.h"
#include "board/hex_stack_queries.h"
#include "board/hex_terrain_queries.h"
#include "board/los_trace.h"
#include "board/piece_lookup.h"
#include "board/stacking.h"
#include "board/terrain_effect.h"
#include "board/view_hex_predicates.h"
#include "board/weapon_predicates.h"
#include "game/game.h"
#include "game/step_result.h"
#include "rules/movement/can_fire.h"
#include "rules/movement/low_crawl.h"
#include "rules/movement/rout.h"
#include "rules/selection/area_refresh.h"
#include "rules/selection/selection.h"
#include "rules/turn/computer_step_protocol.h"
#include "state/counter_reset.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {

namespace {

// On the map and in neither close combat nor melee (the rout's able unit; broken or not).
bool Is_Able(const UnitRecord& u) { return u.onMap && !u.eliminated && !u.exitedMap && !u.closeCombat && !u.melee; }

bool Is_Computer_Unit(const CQARVDoc& doc, const UnitRecord& u) { return u.id != NONE && u.side == Get_Computer_Side(doc); }

// Two silent dice.
struct Dice2 {
    int red;
    int white;
    bool doubles(int n) const { return red == n && white == n; }
};

Dice2 Roll_Two_Dice(Game& g)
{
    const int red = Roll_Die(g, 6);
    return {red, Roll_Die(g, 6)};
}

// A hex is held for the rout decision when the computer controls it and no enemy stands next
// to it.
bool Held(const CQARVDoc& doc, int x, int y)
{
    return doc.hex(x, y).control == Get_Computer_Side(doc) && doc.work(x, y).routMark == 0;
}

// Whether the broken unit in (x, y) must rout; the dice it rolls, in its turn.
bool Must_Rout(Game& g, int x, int y)
{
    const CQARVDoc& doc = g.doc;
    const HexRecord& hex = doc.hex(x, y);
    const bool held = Held(doc, x, y);
    if (Is_Objective_Hex(hex) && held) {
        const int tem = Get_Hex_TEM(doc, x, y, NONE);
        if (tem >= 2) return false;
        if (tem == 1) {
            const Dice2 d = Roll_Two_Dice(g);
            return d.doubles(1) || d.doubles(3) || d.doubles(6);
        }
        return true;
    }
    if (Find_Ordnance_At_Hex(doc, x, y).found && held) return Roll_Two_Dice(g).doubles(1);
    if ((hex.overlay == OVL_FORTIFIED || Is_Building_Or_Rubble_Hex(doc, x, y)) && held) return false;
    return true;
}

// --- the rout candidates of the group in the selection, from (x, y)

bool Is_Rout_Candidate(Game& g, Nationality side, int x, int y, int cx, int cy)
{
    const CQARVDoc& doc = g.doc;
    return (cx != x || cy != y) && doc.work(cx, cy).legalMove && Hex_Free_Or_Held_By_Side(doc, side, cx, cy) &&
           Stacking_Check(doc, side, x, y, cx, cy) == STACK_OK;
}

// Calls visit(hex, distance) for every candidate that passes `extra`, in map-scan order, until
// visit returns true; returns whether it did.
template <class Extra, class Visit>
bool Walk_Rout_Candidates(Game& g, Nationality side, int x, int y, Extra extra, Visit visit)
{
    if (!Is_Hex_In_Grid(x, y)) return false;
    for (int cy = 0; cy < MAP_ROWS; ++cy)
        for (int cx = 0; cx < MAP_COLUMNS; ++cx)
            if (Is_Rout_Candidate(g, side, x, y, cx, cy) && extra(cx, cy) &&
                visit(HexPair{cx, cy}, Hex_Distance(x, y, cx, cy)))
                return true;
    return false;
}

// The nearest candidate passing `extra`; the first in scan order of equals.
template <class Extra>
HexPair Nearest_Rout_Candidate(Game& g, Nationality side, int x, int y, Extra extra)
{
    HexPair best = No_Hex(g.doc);
    int bestDistance = NONE;
    Walk_Rout_Candidates(g, side, x, y, extra, [&](HexPair h, int d) {
        if (d < bestDistance) {
            bestDistance = d;
            best = h;
        }
        return false;
    });
    return best;
}

// One walk of the randomised nearest choice: the first candidate is kept, every later one no
// farther than the kept distance is taken and rolls a d2: 2 routs there at once, 1 makes its
// distance the one to beat. `returned` tells whether the walk ended on the dice.
HexPair Nearest_Walk(Game& g, int x, int y, bool& returned)
{
    HexPair chosen = No_Hex(g.doc);
    int bound = NONE;
    bool first = true;
    returned = Walk_Rout_Candidates(g, Get_Computer_Side(g.doc), x, y, [](int, int) { return true; }, [&](HexPair h, int d) {
        if (d > bound) return false;
        chosen = h;
        if (first) {
            first = false;
            bound = d;
            return false;
        }
        if (Roll_Die(g, 2) == 2) return true;
        bound = d;
        return false;
    });
    return chosen;
}

bool Not_Open_Ground(const CQARVDoc& doc, int x, int y) { return !Is_Open_Ground_Hex(doc, x, y); }

bool Is_Building_Or_Rubble_Candidate(const CQARVDoc& doc, int x, int y)
{
    return Is_Stone_Building_Hex(doc, x, y) || Is_Wood_Building_Hex(doc, x, y) || Is_Stone_Rubble_Hex(doc, x, y) ||
           Is_Wood_Rubble_Hex(doc, x, y);
}

// The units of the group in the selection, in selection order.
std::array<int, SELECTED_UNITS> Chosen_Units(const CQARVDoc& doc)
{
    std::array<int, SELECTED_UNITS> units;
    units.fill(NONE);
    for (int i = 0; i < SELECTED_UNITS; ++i)
        if (doc.selUnitChosen[i] && Unit_At(doc, doc.selUnits[i])) units[i] = doc.selUnits[i];
    return units;
}

void Mark_Reset(CQARVDoc& doc, const std::array<int, SELECTED_UNITS>& units)
{
    for (int n : units)
        if (n != NONE) doc.units[n].aiResetFlag = 1;
}

// Gathers the routing group of (x, y) into the selection, in slot order; false when nobody routs
// from there.
bool Gather_Rout_Group(Game& g, int x, int y)
{
    CQARVDoc& doc = g.doc;
    Clear_Selection_Lists(g);
    doc.actingLeader = NONE;
    int next = 0;
    Scan_Hex_Units(doc.hex(x, y), [&](int unit) {
        const UnitRecord* u = Unit_At(doc, unit);
        if (!u || !Is_Able(*u) || !u->broken || u->lowCrawl || u->aiRoutOrder != ORDER_MUST_ROUT || u->routLeft <= 0.0f)
            return;
        // A person's rout refuses a gun crew and a unit out of command: so does the computer's.
        if (u->ordnance != NONE || u->outOfCommand) return;
        doc.selUnits[next] = uint16_t(unit);
        doc.selUnitChosen[next] = 1;
        ++next;
    });
    return next > 0;
}

// Routs or crawls the group in the selection from g to n. The group routs again only while it
// gets on: a unit the human's routine left where it was (no room in the hex, for one) ends its
// rout for the segment, so the computer never tries the same refused step again and again.
void Move_Rout_Group(Game& g, HexPair from, HexPair to)
{
    CQARVDoc& doc = g.doc;
    const std::array<int, SELECTED_UNITS> group = Chosen_Units(doc);
    if (Hex_Under_Enemy_Fire(g, to.x, to.y) && Is_Open_Ground_Hex(doc, to.x, to.y) && Rout_Group_Unmoved(doc)) {
        Low_Crawl_Stack(g);
        Mark_Reset(doc, group);
        Reset_Selection_And_Overlays(g);
        g.view.Display_Hex_Units();
    } else {
        Rout_Move_Stack(g);
        g.view.Display_Hex_Units();
    }
    for (int n : group) {
        UnitRecord& u = doc.units[n < UNIT_RECORDS ? n : 0];
        if (n != NONE && u.hexX == from.x && u.hexY == from.y) u.aiRoutOrder = NONE;
    }
}

// Scrolls the map to the group's hex when the human sees it but it is off screen, else to the
// hex it routs into.
void Show_Rout(Game& g, HexPair from, HexPair to)
{
    const CQARVDoc& doc = g.doc;
    if (Is_Hex_Visible(doc, from.x, from.y) && !doc.hex(from.x, from.y).onScreen)
        g.view.Center_Map_On_Hex(from.x, from.y);
    else if (Is_Hex_Visible(doc, to.x, to.y) && !doc.hex(to.x, to.y).onScreen)
        g.view.Center_Map_On_Hex(to.x, to.y);
}

} // namespace

void Computer_Reset_Rout_Marks(Game& g)
{
    CQARVDoc& doc = g.doc;
    for (UnitRecord& u : doc.units) {
        if (Is_Computer_Unit(doc, u) && Is_Able(u) && u.broken) Reset_Unit_Computer_Marks(u);
    }
    doc.areaDisplay = 0;
    Select_Hex(g, g.ui.selectedHex.x, g.ui.selectedHex.y);
    g.view.Display_Hex_Units();
    g.view.Draw_Map();
}

void Computer_Decide_Routs(Game& g)
{
    CQARVDoc& doc = g.doc;
    const Nationality computer = Get_Computer_Side(doc);
    Scan_Map([&](int x, int y) {
        if (doc.hex(x, y).control != computer || !Hex_Has_Unit_Of_Side(doc, x, y, computer)) return;
        Scan_Hex_Units(doc.hex(x, y), [&](int unit) {
            UnitRecord* u = unit < UNIT_RECORDS ? &doc.units[unit] : nullptr;
            if (!u || !Is_Computer_Unit(doc, *u) || !Is_Able(*u) || !u->broken) return;
            if (Must_Rout(g, u->hexX, u->hexY)) u->aiRoutOrder = ORDER_MUST_ROUT;
        });
    });
}

int Computer_Rout_Moves(Game& g)
{
    CQARVDoc& doc = g.doc;
    const Nationality computer = Get_Computer_Side(doc);
    for (int y = 0; y < MAP_ROWS; ++y)
        for (int x = 0; x < MAP_COLUMNS; ++x) {
            if (doc.hex(x, y).control != computer || !Hex_Has_Broken_Unit_Of_Side(doc, x, y, computer) ||
                doc.phasingSide != computer)
                continue;
            if (!Gather_Rout_Group(g, x, y)) continue;
            const HexPair group{x, y};
            doc.actingLeader = int16_t(Rout_Group_Best_Leader(g, x, y));
            g.ui.selectedHex = group;
            g.ui.targetHex = No_Hex(doc);
            doc.areaDisplay = 1;
            Refresh_Rout_Area(g);

            HexPair next = Next_Rout_Hex(g, x, y);
            g.ui.targetHex = next;
            if (!Is_No_Hex(doc, next)) {
                // An earlier group's path goes first: without a cover hex to search from, the
                // marking leaves the old marks, and the group would follow them.
                for (HexWorkRecord& work : doc.hexWork) work.pathMark = 0;
                Move_Unit_Toward_Hex(g, ORDER_MUST_ROUT, x, y, next.x, next.y);
                next = Next_Marked_Path_Hex(g, x, y);
            }
            if (Is_No_Hex(doc, next)) {
                Mark_Reset(doc, Chosen_Units(doc));
                Reset_Selection_And_Overlays(g);
                continue;
            }
            g.ui.targetHex = next;
            Show_Rout(g, group, next);
            Move_Rout_Group(g, group, next);
            const HexPair at = g.ui.selectedHex;
            if (Computer_Move_Step_Pause(g, at.x, at.y) == STEP_PAUSED) return STEP_PAUSED;
        }
    return STEP_DONE;
}

int Rout_Group_Best_Leader(Game& g, int x, int y)
{
    CQARVDoc& doc = g.doc;
    if (!Is_Hex_In_Grid(x, y)) return NONE;
    int goodOrder = 0;
    std::array<int, HEX_UNIT_SLOTS> leaders{};
    std::array<int, HEX_UNIT_SLOTS> types{};
    int count = 0;
    Scan_Hex_Units(doc.hex(x, y), [&](int unit) {
        const UnitRecord* u = Unit_At(doc, unit);
        if (!u || !Is_Able(*u)) return;
        const bool unbroken = !u->broken && !u->brokenPlus && !u->pinned;
        if (u->unitClass != UNIT_LEADER) {
            goodOrder += unbroken;
        } else if (unbroken && !u->wounded && !u->outOfCommand) {
            // A person's rout refuses a leader out of command as it does any unit: the computer's
            // leader out of command stays too, and with him the group's choice of another.
            leaders[count] = unit;
            types[count] = u->unitType;
            ++count;
        }
    });
    if (count == 0) return NONE;
    // The only leader stays with the units in good order.
    if (goodOrder >= 1 && count == 1) return NONE;
    const int leader = leaders[Last_Candidate_Tie_Pick(std::span<const int>(types.data(), size_t(count)))];

    int firstChosen = NONE;
    for (int i = 0; i < SELECTED_UNITS && firstChosen == NONE; ++i)
        if (doc.selUnitChosen[i] && Unit_At(doc, doc.selUnits[i])) firstChosen = doc.selUnits[i];
    if (firstChosen == NONE) return leader;
    UnitRecord& l = doc.units[leader];
    l.aiRoutOrder = ORDER_MUST_ROUT;
    l.aiTargetIndex = NONE;
    l.aiTargetX = NONE;
    l.aiTargetY = NONE;
    l.leaderLink = uint16_t(leader);
    doc.units[firstChosen].leaderLink = uint16_t(leader);
    for (int i = 0; i < SELECTED_UNITS; ++i)
        if (doc.selUnits[i] == NONE) {
            doc.selUnits[i] = uint16_t(leader);
            doc.selUnitChosen[i] = 1;
            break;
        }
    return leader;
}

HexPair Next_Rout_Hex(Game& g, int x, int y)
{
    CQARVDoc& doc = g.doc;
    const HexPair none = No_Hex(doc);
    if (!Is_Hex_In_Grid(x, y)) return none;
    int ways = 0;
    for (const HexPair& n : Computer_Neighbours(x, y))
        ways += Is_Hex_Enterable(g, n.x, n.y) && doc.work(n.x, n.y).legalMove;
    if (ways == 0) return none;

    const Nationality side = Get_Computer_Side(doc);
    // A building without an enemy next door is left only on the dice, and then only for a
    // leader unless the first roll is double 1s.
    if (Is_Building_Or_Rubble_Hex(doc, x, y) && doc.work(x, y).routMark == 0 && !Roll_Two_Dice(g).doubles(1)) {
        const Dice2 d = Roll_Two_Dice(g);
        if (!(d.doubles(2) || d.doubles(4) || d.doubles(6))) return none;
        const HexPair led = Rout_Hex_Cover_With_Leader(g, side, x, y);
        return Is_No_Hex(doc, led) ? Rout_Hex_With_Leader(g, x, y) : led;
    }
    HexPair h = Rout_Hex_Cover_With_Leader(g, side, x, y);
    if (Is_No_Hex(doc, h)) h = Rout_Hex_With_Leader(g, x, y);
    if (Is_No_Hex(doc, h)) h = Rout_Hex_Best_Cover(g, side, x, y);
    if (Is_No_Hex(doc, h)) h = Rout_Hex_Nearest(g, x, y);
    return h;
}

HexPair Rout_Hex_Cover_With_Leader(Game& g, Nationality side, int x, int y)
{
    const CQARVDoc& doc = g.doc;
    return Nearest_Rout_Candidate(g, side, x, y, [&](int cx, int cy) {
        return Not_Open_Ground(doc, cx, cy) && Hex_Has_Able_Computer_Leader(doc, cx, cy);
    });
}

HexPair Rout_Hex_With_Leader(Game& g, int x, int y)
{
    const CQARVDoc& doc = g.doc;
    return Nearest_Rout_Candidate(g, Get_Computer_Side(doc), x, y,
                                  [&](int cx, int cy) { return Hex_Has_Able_Computer_Leader(doc, cx, cy); });
}

HexPair Rout_Hex_Best_Cover(Game& g, Nationality side, int x, int y)
{
    const CQARVDoc& doc = g.doc;
    HexPair chosen = No_Hex(doc);
    int bound = NONE, bestTem = 0, reference = 0;
    bool first = true;
    HexPair returned = No_Hex(doc);
    auto d2 = [&](HexPair h, int d, int tem) {
        if (Roll_Die(g, 2) == 1) {
            returned = h;
            return true;
        }
        chosen = h;
        bound = d;
        bestTem = tem;
        return false;
    };
    const bool done = Walk_Rout_Candidates(g, side, x, y, [&](int cx, int cy) { return Not_Open_Ground(doc, cx, cy); },
                                           [&](HexPair h, int d) {
                                               const int tem = Get_Hex_TEM(doc, h.x, h.y, NONE);
                                               if (d > bound || tem < bestTem) return false;
                                               if (first) {
                                                   first = false;
                                                   chosen = h;
                                                   bound = d;
                                                   bestTem = tem;
                                                   reference = tem;
                                                   return false;
                                               }
                                               if (Is_Building_Or_Rubble_Candidate(doc, h.x, h.y)) {
                                                   const Dice2 dice = Roll_Two_Dice(g);
                                                   if (dice.red != 1 && dice.white != 1) {
                                                       returned = h;
                                                       return true;
                                                   }
                                                   chosen = h;
                                                   reference = tem;
                                                   return d2(h, d, tem);
                                               }
                                               if (tem != reference) return false;
                                               return d2(h, d, tem);
                                           });
    return done ? returned : chosen;
}

HexPair Rout_Hex_Nearest(Game& g, int x, int y)
{
    bool returned = false;
    const HexPair h = Nearest_Walk(g, x, y, returned);
    if (returned) return h;
    // Nothing taken on the dice: one more walk from the start, whose last choice stands.
    return Nearest_Walk(g, x, y, returned);
}

int Hex_Has_Able_Computer_Leader(const CQARVDoc& doc, int x, int y)
{
    const HexRecord* hex = Hex_At(doc, x, y);
    if (!hex) return 0;
    const Nationality computer = Get_Computer_Side(doc);
    for (uint16_t slot : hex->units) {
        const UnitRecord* u = Unit_At(doc, slot);
        if (u && u->side == computer && u->unitClass == UNIT_LEADER && u->onMap && !u->eliminated && !u->exitedMap &&
            !u->broken && !u->pinned)
            return 1;
    }
    return 0;
}

int Hex_Under_Enemy_Fire(Game& g, int x, int y)
{
    CQARVDoc& doc = g.doc;
    if (!Is_Hex_In_Grid(x, y)) return 0;
    for (const UnitRecord& u : doc.units) {
        if (u.id == NONE || u.side != doc.otherSide || !u.onMap || u.exitedMap || u.broken ||
            u.unitClass == UNIT_LEADER || u.tired || u.pinned)
            continue;
        if (!Can_Unit_Fire_At_Hex(g, u.id, NONE, 0, x, y, u.hexX, u.hexY)) continue;
        if (!Check_LOS_Rout(g, x, y, u.hexX, u.hexY)) continue;
        if (doc.losHindrance == 0 && doc.losSmokeHindrance == 0) return 1;
    }
    return 0;
}

int Rout_Group_Unmoved(const CQARVDoc& doc)
{
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        const UnitRecord* u = doc.selUnitChosen[i] ? Unit_At(doc, doc.selUnits[i]) : nullptr;
        if (u && u->routLeft != u->routMax) return 0;
    }
    return 1;
}

} // namespace gh
