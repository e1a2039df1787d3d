#include "ai/move/computer_advance.h"

#include <array>
#include <initializer_list>

#include "ai/estimate/group_support.h"
#include "ai/move/advance_hex_choice.h"
#include "ai/move/goal_approach.h"
#include "ai/move/movement_groups.h"
#include "ai/shared/candidate_choice.h"
#include "ai/shared/hex_side_composition.h"
#include "ai/shared/map_scan.h"
#include "ai/shared/nearest_hex.h"
#include "ai/shared/neighbour_order.h"
#include "ai/shared/order_codes.h"
#include "board/hex_geometry.h"
#include "board/hex_occupancy.h"
#include "board/hex_pair_ops.h"
#include "board/hex_searches.h"
#include "board/hex_stack_queries.h"
#include "board/piece_lookup.h"
#include "board/terrain_effect.h"
#include "board/unit_queries.h"
#include "board/weapon_classes.h"
#include "game/game.h"
#include "game/step_result.h"
#include "rules/movement/advance.h"
#include "rules/selection/area_refresh.h"
#include "rules/selection/selection.h"
#include "rules/turn/computer_step_protocol.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {

namespace {

bool Is_Group_Order(int order)
{
    return order == ORDER_ADVANCE_GROUP_NO_LEADER || order == ORDER_ADVANCE_GROUP_LED || order == ORDER_ADVANCE_TO_HEX;
}

// On the map and in neither close combat nor melee.
bool In_Play(const UnitRecord& u) { return u.onMap && !u.eliminated && !u.exitedMap && !u.closeCombat && !u.melee; }

UnitRecord* Unit_Ptr(CQARVDoc& doc, int n) { return Unit_At(doc, n) ? &doc.units[uint16_t(n)] : nullptr; }

void Give_Order(UnitRecord& u, int order, HexPair hex)
{
    u.aiOrder = uint16_t(order);
    u.aiTargetX = int16_t(hex.x);
    u.aiTargetY = int16_t(hex.y);
}

void Release(UnitRecord& u)
{
    u.aiOrder = NONE;
    u.aiPlanned = 0;
    u.aiTargetIndex = NONE;
    u.aiTargetX = NONE;
    u.aiTargetY = NONE;
    u.gunArcChange = NONE;
}

// A unit that may take an advance order: in play, unbroken, unpinned, in command, not on a
// leader's errand, with no weapon it would leave behind and no gun.
bool May_Take_Order(const CQARVDoc& doc, const UnitRecord& u)
{
    if (!In_Play(u) || u.broken || u.pinned || u.outOfCommand || u.aiPlanned || u.ordnance != NONE) return false;
    const int sw = u.supportWeapon;
    return sw == NONE || Is_SW_Flame_Thrower(doc, sw) || Is_SW_LATW(doc, sw) || Is_SW_MG_Not_Light(doc, sw) ||
           Is_Light_Mortar(doc, sw) || Is_Light_MG(doc, sw) || Is_Demo_Charge(doc, sw) || Is_ATR(doc, sw);
}

bool Is_Errand_Leader(const UnitRecord& u)
{
    return u.unitClass == UNIT_LEADER && In_Play(u) && !u.broken && !u.pinned && !u.outOfCommand && u.aiPlanned;
}

// Orders of a unit: the first of a hex decides, the others follow it.
void Order_Unit(Game& g, UnitRecord& u, int& first)
{
    CQARVDoc& doc = g.doc;
    if (u.aiMission == MISSION_HOLD_HEX || u.aiMission == MISSION_TAKE_HEX) {
        const HexPair mission{u.missionX, u.missionY};
        if (Valid_Hex_Has_Piece_Of_Side(doc, mission.x, mission.y, Get_Human_Side(doc)) ||
            Hex_Is_Empty(doc, mission.x, mission.y))
            Give_Order(u, ORDER_ADVANCE_TO_HEX, mission);
        else
            Give_Order(u, NONE, HexPair{NONE, NONE});
        return;
    }
    if (u.unitClass == UNIT_LEADER && !Hex_Side_Mostly_Good_Order(doc, u.hexX, u.hexY, Get_Computer_Side(doc))) {
        Give_Order(u, NONE, HexPair{NONE, NONE});
        u.aiTargetIndex = NONE;
        return;
    }
    if (first == NONE) {
        const Posture posture = Get_Computer_Posture(doc);
        if (posture == POSTURE_ADVANCE || u.aiMission == MISSION_ADVANCE)
            Computer_Advance_Order_Attack(g, u.id);
        else if (posture == POSTURE_HOLD)
            Computer_Advance_Order_Hold(g, u.id);
        first = u.id;
        return;
    }
    const UnitRecord& f = doc.units[first];
    u.aiOrder = f.aiOrder;
    u.aiTargetX = f.aiTargetX;
    u.aiTargetY = f.aiTargetY;
}

// A leader on his way to leaderless units keeps going while his own hex needs him no more;
// otherwise he heads for the nearest broken (else any) leaderless units.
void Send_Leader(Game& g, UnitRecord& u)
{
    CQARVDoc& doc = g.doc;
    if (Hex_Side_Leader_Majority_Test(doc, u.hexX, u.hexY, Get_Computer_Side(doc))) return;
    HexPair d = Nearest_Computer_Broken_Leaderless_Hex(g, u.hexX, u.hexY);
    if (d.x == NONE || d.y == NONE) d = Nearest_Computer_Leaderless_Hex(g, u.hexX, u.hexY);
    if (d.x == NONE || d.y == NONE) return;
    Give_Order(u, ORDER_ADVANCE_TO_HEX, d);
    u.aiPlanned = 1;
    u.aiTargetIndex = NONE;
}

// --- the advance moves

// The group of the pass in the selection; the units of the group, in selection order.
using Group = std::array<int, SELECTED_UNITS>;

enum class Pass { First, IntoHex, Third };

// Whether the unit goes with the pass's group for `order`. Units the human's advance refuses
// (a gun crew, one that moved into a fortified building this turn) are never gathered, so the
// computer advances only what a human could.
bool Qualifies(const UnitRecord& u, int order, Pass pass)
{
    if (!In_Play(u) || u.broken || u.pinned || u.advanced || u.aiProcessed || u.outOfCommand) return false;
    if (u.ordnance != NONE || u.movedIntoFbl) return false;
    if (u.aiOrder != order) return false;
    if (pass != Pass::First && u.aiPlanned) return false;
    return pass != Pass::IntoHex || u.unitClass != UNIT_LEADER;
}

Group Collect_Group(Game& g, int x, int y, int order, Pass pass)
{
    CQARVDoc& doc = g.doc;
    Clear_Selection_Lists(g);
    Group group;
    group.fill(NONE);
    int next = 0;
    Scan_Hex_Units(doc.hex(x, y), [&](int unit) {
        const UnitRecord* u = Unit_At(doc, unit);
        if (!u || !Qualifies(*u, order, pass)) return;
        doc.selUnits[next] = uint16_t(unit);
        doc.selUnitChosen[next] = 1;
        group[next++] = unit;
    });
    return group;
}

int First_Chosen_Unit(const CQARVDoc& doc)
{
    for (int i = 0; i < SELECTED_UNITS; ++i)
        if (doc.selUnitChosen[i] && Unit_At(doc, doc.selUnits[i])) return doc.selUnits[i];
    return NONE;
}

// Puts the leader into the first empty slot of the selection with its chosen flag, unless he
// is in the selection already (counted twice he would fill a place in the hex he advances into,
// and count as a second leader against a vehicle); nothing when the selection is full.
void Join_Selection(CQARVDoc& doc, int leader)
{
    for (int i = 0; i < SELECTED_UNITS; ++i)
        if (doc.selUnits[i] == leader) {
            doc.selUnitChosen[i] = 1;
            return;
        }
    for (int i = 0; i < SELECTED_UNITS; ++i)
        if (doc.selUnits[i] == NONE) {
            doc.selUnits[i] = uint16_t(leader);
            doc.selUnitChosen[i] = 1;
            return;
        }
}

void Link_Chosen_To(CQARVDoc& doc, int leader)
{
    for (int i = 0; i < SELECTED_UNITS; ++i)
        if (UnitRecord* u = doc.selUnitChosen[i] ? Unit_Ptr(doc, doc.selUnits[i]) : nullptr)
            u->leaderLink = uint16_t(leader);
}

// The marks of an earlier group's path go before this group's is marked: a step the marking
// leaves unmarked would otherwise take the group along the old path (into another enemy hex
// than the one its willingness roll accepted).
void Forget_Old_Path(CQARVDoc& doc)
{
    for (HexWorkRecord& work : doc.hexWork) work.pathMark = 0;
}

void Show_Group(Game& g, HexPair from, HexPair destination)
{
    CQARVDoc& doc = g.doc;
    if (!doc.hex(from.x, from.y).onScreen) g.view.Center_Map_On_Hex(from.x, from.y);
    g.ui.selectedHex = from;
    g.ui.targetHex = destination;
    doc.areaDisplay = 1;
    Refresh_Advance_Area(g);
}

// A group next to a human it can see holds back from a step beside a ready human piece, unless
// it leaves poor cover for good cover; it also holds back from a step that a strong human force
// two or three hexes off can see.
bool Caution_Stops(Game& g, HexPair from, HexPair step)
{
    if (Is_No_Hex(g.doc, Nearest_Human_Hex_In_LOS(g, from.x, from.y))) return false;
    if (Human_Ready_Piece_Adjacent(g, step.x, step.y)) {
        const bool intoCover =
            Get_Hex_TEM(g.doc, from.x, from.y, NONE) < 2 && Get_Hex_TEM(g.doc, step.x, step.y, NONE) >= 2;
        if (!intoCover) return true;
    }
    return Human_Force_At_2_Or_3_In_LOS(g, step.x, step.y);
}

// The group (and whoever was chosen to go with it) is done for the segment.
void Stop_Group(Game& g, const Group& group)
{
    CQARVDoc& doc = g.doc;
    for (int i = 0; i < SELECTED_UNITS; ++i)
        if (UnitRecord* u = doc.selUnitChosen[i] ? Unit_Ptr(doc, doc.selUnits[i]) : nullptr) u->aiProcessed = 1;
    for (int n : group)
        if (UnitRecord* u = Unit_Ptr(doc, n)) u->aiProcessed = 1;
    Reset_Selection_And_Overlays(g);
}

// Advances the group in the selection into `step`. A unit of the group the human's advance left
// where it was (no room in the hex, or a pin check against a vehicle) is done for the segment,
// so a refused advance is never tried again. STEP_PAUSED when the human sees the hex it is in.
int Advance_Group(Game& g, const Group& group, HexPair step)
{
    CQARVDoc& doc = g.doc;
    std::array<int, SELECTED_UNITS> chosen;
    chosen.fill(NONE);
    for (int i = 0; i < SELECTED_UNITS; ++i)
        if (doc.selUnitChosen[i] && Unit_At(doc, doc.selUnits[i])) chosen[i] = doc.selUnits[i];
    g.ui.targetHex = step;
    Advance_Stack(g);
    g.view.Display_Hex_Units();
    for (const auto& units : {group, chosen})
        for (int n : units)
            if (UnitRecord* u = Unit_Ptr(doc, n); u && !u->advanced) u->aiProcessed = 1;
    const HexPair at = g.ui.selectedHex;
    return Computer_Move_Step_Pause(g, at.x, at.y) == STEP_PAUSED ? STEP_PAUSED : 0;
}

// The group in the selection heads for its destination one step along its marked path, with
// leader `leader` (NONE: none).
int Move_On_Path(Game& g, const Group& group, int order, HexPair from, HexPair destination, int leader)
{
    CQARVDoc& doc = g.doc;
    doc.actingLeader = int16_t(leader);
    if (leader != NONE) Link_Chosen_To(doc, leader);
    Show_Group(g, from, destination);
    Forget_Old_Path(doc);
    Move_Unit_Toward_Hex(g, order, from.x, from.y, destination.x, destination.y);
    const HexPair step = Next_Marked_Path_Hex(g, from.x, from.y);
    if (Is_No_Hex(doc, step) || Caution_Stops(g, from, step)) {
        Stop_Group(g, group);
        return 0;
    }
    return Advance_Group(g, group, step);
}

// The group ordered into an adjacent hex goes there with its leader, without caution.
int Advance_Into_Hex(Game& g, const Group& group, HexPair from, HexPair destination)
{
    CQARVDoc& doc = g.doc;
    const int leader = Pick_Advance_Leader(g, from.x, from.y);
    doc.actingLeader = int16_t(leader);
    if (leader != NONE) {
        Join_Selection(doc, leader);
        Link_Chosen_To(doc, leader);
    }
    Show_Group(g, from, destination);
    Forget_Old_Path(doc);
    Move_Unit_Toward_Hex(g, ORDER_ADVANCE_INTO_HEX, from.x, from.y, destination.x, destination.y);
    const HexPair step = Next_Advance_Move_Hex(g, from.x, from.y);
    if (Is_No_Hex(doc, step)) {
        Stop_Group(g, group);
        return 0;
    }
    return Advance_Group(g, group, step);
}

// One pass's work in hex (x, y): STEP_PAUSED when an advance there waits for the human.
int Advance_Pass_In_Hex(Game& g, int x, int y, Pass pass)
{
    CQARVDoc& doc = g.doc;
    const HexPair from{x, y};
    const std::initializer_list<int> groupOrders{ORDER_ADVANCE_GROUP_NO_LEADER, ORDER_ADVANCE_GROUP_LED,
                                                 ORDER_ADVANCE_TO_HEX};
    const std::initializer_list<int> intoOrders{ORDER_ADVANCE_INTO_HEX};
    for (int order : pass == Pass::IntoHex ? intoOrders : groupOrders) {
        const Group group = Collect_Group(g, x, y, order, pass);
        if (group[0] == NONE) continue;
        const UnitRecord& first = doc.units[group[0]];
        const HexPair destination{first.aiTargetX, first.aiTargetY};
        if (destination.x == NONE || destination.y == NONE) continue;
        int result = 0;
        if (pass == Pass::IntoHex) {
            result = Advance_Into_Hex(g, group, from, destination);
        } else {
            // 0: the leaders go on without the broken, pinned or out-of-command units of the
            // hex (the first pass); otherwise the group goes in the third pass.
            const bool leadersAlone = Advance_Leaders_May_Leave(g, x, y) == 0;
            if (pass == Pass::First && !leadersAlone) continue;
            if (pass == Pass::Third && leadersAlone) {
                Stop_Group(g, group);
                Clear_Selection_Lists(g);
                doc.actingLeader = NONE;
                continue;
            }
            const int leader = order == ORDER_ADVANCE_GROUP_NO_LEADER ? int(NONE)
                               : pass == Pass::First                  ? Pick_Advance_Leader(g, x, y)
                                                                      : Pick_Group_Leader(g, x, y, order);
            result = Move_On_Path(g, group, order, from, destination, leader);
        }
        if (result == STEP_PAUSED) return STEP_PAUSED;
    }
    return 0;
}

bool Is_Computer_Hex(const CQARVDoc& doc, int x, int y)
{
    const Nationality computer = Get_Computer_Side(doc);
    return doc.hex(x, y).control == computer && Hex_Has_Unit_Of_Side(doc, x, y, computer);
}

// A leader the group may take along: he stands in the group's hex and could advance himself.
bool Leader_Of_Hex(const CQARVDoc& doc, int leader, int x, int y)
{
    const UnitRecord* l = Unit_At(doc, leader);
    return Leader_Stands_With_Group(doc, leader, x, y) && !l->outOfCommand && !l->advanced;
}

} // namespace

void Computer_Reset_Advance_Marks(Game& g)
{
    CQARVDoc& doc = g.doc;
    const Nationality computer = Get_Computer_Side(doc);
    for (UnitRecord& u : doc.units) {
        if (u.id == NONE || u.side != computer || !In_Play(u) || u.broken) continue;
        u.aiRoutOrder = NONE;
        if (u.unitClass == UNIT_LEADER && u.aiPlanned) {
            // A leader on an errand is released when he has reached its hex.
            if (u.hexX == u.aiTargetX && u.hexY == u.aiTargetY) Release(u);
        } else if (u.aiResetFlag) {
            Release(u);
        }
    }
    doc.areaDisplay = 0;
    Select_Hex(g, g.ui.selectedHex.x, g.ui.selectedHex.y);
    g.view.Display_Hex_Units();
    g.view.Draw_Map();
}

void Computer_Choose_Advance_Orders(Game& g)
{
    CQARVDoc& doc = g.doc;
    Scan_Map([&](int x, int y) {
        if (!Is_Computer_Hex(doc, x, y)) return;
        int first = NONE;
        Scan_Hex_Units(doc.hex(x, y), [&](int unit) {
            UnitRecord* u = Unit_Ptr(doc, unit);
            if (!u || u->eliminated) return;
            if (May_Take_Order(doc, *u))
                Order_Unit(g, *u, first);
            else if (Is_Errand_Leader(*u))
                Send_Leader(g, *u);
        });
    });
}

void Computer_Advance_Order_Attack(Game& g, int unit)
{
    CQARVDoc& doc = g.doc;
    UnitRecord* u = Unit_Ptr(doc, unit);
    if (!u) return;
    const int x = u->hexX, y = u->hexY;
    if (!Is_Hex_In_Grid(x, y)) return;
    // A machine gun holds the objective it stands on.
    if (Is_Objective_Hex(doc.hex(x, y)) && Is_SW_MG_Not_Light(doc, u->supportWeapon)) return;
    const HexPair into = Computer_Choose_Advance_Hex(g, x, y);
    if (!Is_No_Hex(doc, into)) {
        Give_Order(*u, ORDER_ADVANCE_INTO_HEX, into);
        return;
    }
    HexPair d = Nearest_Human_Objective_Hex(g, NONE, x, y);
    if (Is_No_Hex(doc, d)) d = Nearest_Objective_Hex(g, x, y);
    if (Is_No_Hex(doc, d)) d = Nearest_Computer_Objective_Hex(g, NONE, x, y);
    if (Is_No_Hex(doc, d)) d = Best_Adjacent_Hex_By_Value_B(g, x, y);
    if (Is_No_Hex(doc, d)) d = Best_Adjacent_Hex_By_Value(g, x, y);
    if (!Is_No_Hex(doc, d)) Give_Order(*u, ORDER_ADVANCE_TO_HEX, d);
}

void Computer_Advance_Order_Hold(Game& g, int unit)
{
    CQARVDoc& doc = g.doc;
    UnitRecord* u = Unit_Ptr(doc, unit);
    if (!u) return;
    const int x = u->hexX, y = u->hexY;
    if (!Is_Hex_In_Grid(x, y)) return;
    // The unit holds its objective, fortified building or gun.
    if (!Hex_Not_Objective_Or_Fortified(g, x, y)) return;
    const HexPair into = Computer_Choose_Advance_Hex(g, x, y);
    if (!Is_No_Hex(doc, into)) {
        Give_Order(*u, ORDER_ADVANCE_INTO_HEX, into);
        return;
    }
    // Under Hold a unit goes no farther than the next hex.
    auto near = [&](HexPair h) { return Is_No_Hex(doc, h) || Hex_Distance(x, y, h.x, h.y) > 1 ? No_Hex(doc) : h; };
    HexPair d = No_Hex(doc);
    if (Count_Human_Hexes_In_LOS(g, x, y) > 0) {
        d = near(Nearest_Human_Unit_Hex_In_LOS(g, x, y));
    } else {
        d = near(Nearest_Human_Objective_Hex(g, NONE, x, y));
        if (Is_No_Hex(doc, d)) d = near(Best_Adjacent_Hex_By_Value_B(g, x, y));
        if (Is_No_Hex(doc, d)) d = near(Best_Adjacent_Hex_By_Value(g, x, y));
        if (Is_No_Hex(doc, d)) d = near(Best_Adjacent_Hex_By_Value_C(g, x, y));
    }
    if (!Is_No_Hex(doc, d)) Give_Order(*u, ORDER_ADVANCE_TO_HEX, d);
}

int Computer_Advance_Moves(Game& g)
{
    CQARVDoc& doc = g.doc;
    for (Pass pass : {Pass::First, Pass::IntoHex, Pass::Third})
        for (int y = 0; y < MAP_ROWS; ++y)
            for (int x = 0; x < MAP_COLUMNS; ++x) {
                if (doc.phasingSide != Get_Computer_Side(doc)) return STEP_DONE;
                if (!Is_Computer_Hex(doc, x, y)) continue;
                if (Advance_Pass_In_Hex(g, x, y, pass) == STEP_PAUSED) return STEP_PAUSED;
            }
    return STEP_DONE;
}

int Pick_Advance_Leader(Game& g, int x, int y)
{
    CQARVDoc& doc = g.doc;
    if (!Is_Hex_In_Grid(x, y)) return NONE;
    int squads = 0, leaders = 0, halves = 0, brokenSquads = 0, brokenHalves = 0;
    std::array<int, HEX_UNIT_SLOTS> candidates{};
    std::array<int, HEX_UNIT_SLOTS> types{};
    int count = 0;
    Scan_Hex_Units(doc.hex(x, y), [&](int unit) {
        const UnitRecord* u = Unit_At(doc, unit);
        if (!u) return;
        if (u->unitClass == UNIT_SQUAD) (u->broken ? brokenSquads : squads)++;
        else if (u->unitClass == UNIT_HALF_SQUAD) (u->broken ? brokenHalves : halves)++;
        else if (u->unitClass == UNIT_LEADER && !u->broken) ++leaders;
        if (u->unitClass == UNIT_LEADER && In_Play(*u) && !u->broken && !u->pinned && !u->aiProcessed &&
            !u->aiPlanned && !u->wounded && !u->outOfCommand) {
            candidates[count] = unit;
            types[count] = u->unitType;
            ++count;
        }
    });
    // The only leader stays with his broken units.
    if (2 * brokenSquads + brokenHalves >= 2 * squads + halves && leaders == 1) return NONE;
    const int firstChosen = First_Chosen_Unit(doc);
    if (count == 0) {
        // A leader the first unit is linked to counts only when he stands here and may advance.
        if (firstChosen == NONE) return NONE;
        const int linked = doc.units[firstChosen].leaderLink;
        return Leader_Of_Hex(doc, linked, x, y) ? linked : int(NONE);
    }
    const int best = candidates[Last_Candidate_Tie_Pick(std::span<const int>(types.data(), size_t(count)))];
    // A leader who advanced already this segment advances no more: the group goes without him.
    if (doc.units[best].advanced) return NONE;
    if (firstChosen == NONE) return best;
    UnitRecord& b = doc.units[best];
    UnitRecord& first = doc.units[firstChosen];
    b.aiPlanned = 1;
    b.aiOrder = first.aiOrder;
    b.aiTargetIndex = NONE;
    b.aiTargetX = first.aiTargetX;
    b.aiTargetY = first.aiTargetY;
    b.leaderLink = uint16_t(best);
    first.leaderLink = uint16_t(best);
    Join_Selection(doc, best);
    return best;
}

int Advance_Leaders_May_Leave(Game& g, int x, int y)
{
    CQARVDoc& doc = g.doc;
    if (!Is_Hex_In_Grid(x, y)) return 1;
    int leaders = 0;
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        const UnitRecord* u = doc.selUnitChosen[i] ? Unit_At(doc, doc.selUnits[i]) : nullptr;
        if (u && u->unitClass == UNIT_LEADER && In_Play(*u) && !u->broken && !u->pinned && !u->aiProcessed &&
            !u->aiPlanned && !u->directingFire && !u->leaderBusy && !u->wounded && Is_Group_Order(u->aiOrder))
            ++leaders;
    }
    int staying = 0, advancers = 0;
    Scan_Hex_Units(doc.hex(x, y), [&](int unit) {
        const UnitRecord* u = Unit_At(doc, unit);
        if (!u || !In_Play(*u) || u->unitClass == UNIT_LEADER) return;
        if (u->broken || u->pinned || u->outOfCommand) ++staying;
        else if (Is_Group_Order(u->aiOrder)) ++advancers;
    });
    return leaders >= 1 && staying >= 1 && advancers == 0 ? 0 : 1;
}

HexPair Next_Advance_Move_Hex(Game& g, int x, int y)
{
    const CQARVDoc& doc = g.doc;
    const Nationality computer = Get_Computer_Side(doc);
    const Nationality human = Get_Human_Side(doc);
    for (const HexPair& n : Computer_Neighbours(x, y)) {
        // The hex advanced into may be the enemy's: that is where close combat comes from.
        if (!Hex_Free_Or_Held_By_Side(doc, computer, n.x, n.y) && !Valid_Hex_Has_Piece_Of_Side(doc, n.x, n.y, human))
            continue;
        const HexWorkRecord& work = doc.work(n.x, n.y);
        if (work.moveFlag && work.pathMark) return n;
    }
    return No_Hex(doc);
}

} // namespace gh
