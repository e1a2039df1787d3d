/*
 * Runs the computer's Movement segment one action per call. Computer_Movement_Step tries five
 * passes in turn: vehicles, standing-order groups, move-order groups, demolition groups and mortar
 * groups. It returns the first code a pass gives, or STEP_DONE when every pass gives PASS_ON. A
 * piece done for the segment is marked so later calls skip it: aiMoveFlag for vehicles,
 * aiProcessed for units. A piece that has just moved one hex stays eligible and is met again on
 * the next call. The selection lists, the selected and target hexes and doc.actingLeader are state
 * shared with the rules, so each step sets them before calling the area, path and move functions.
 */
#include "ai/move/movement_step.h"

#include <iterator>

#include "ai/estimate/group_support.h"
#include "ai/move/afv_actions.h"
#include "ai/move/goal_approach.h"
#include "ai/move/movement_groups.h"
#include "ai/move/weapon_actions.h"
#include "ai/shared/able_pieces.h"
#include "ai/shared/map_scan.h"
#include "ai/shared/nearest_hex.h"
#include "ai/shared/order_codes.h"
#include "board/exit_hexes.h"
#include "board/hex_geometry.h"
#include "board/hex_occupancy.h"
#include "board/hex_stack_queries.h"
#include "board/hex_terrain_queries.h"
#include "board/terrain_effect.h"
#include "board/view_hex_predicates.h"
#include "game/game.h"
#include "game/step_result.h"
#include "rules/movement/exit_map.h"
#include "rules/movement/stack_movement.h"
#include "rules/movement/vehicle_movement.h"
#include "rules/selection/area_refresh.h"
#include "rules/selection/selection.h"
#include "rules/turn/computer_step_protocol.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

// Nothing done in this pass: the next pass, or the next piece.
constexpr int PASS_ON = 0;

// After an action in hex (x, y): wait where the human sees it, go on where he does not.
int End_Step(Game& g, int x, int y)
{
    // Off-grid hexes skip the pause and go on at once. A pause code of 0 becomes STEP_AGAIN, so
    // this never returns 0, which callers would read as PASS_ON and take as a cue to try the next
    // pass.
    if (!Is_Hex_In_Grid(x, y)) return STEP_AGAIN;
    const int code = Computer_Move_Step_Pause(g, x, y);
    return code == 0 ? STEP_AGAIN : code;
}

int End_Step_At(Game& g, const HexPair& hex) { return End_Step(g, hex.x, hex.y); }

void Centre_Off_Screen(Game& g, int x, int y)
{
    // Recentres only for an in-grid hex that is not already on screen, so a piece the human
    // already sees does not make the view jump.
    if (Is_Hex_In_Grid(x, y) && !g.doc.hex(x, y).onScreen) g.view.Center_Map_On_Hex(x, y);
}

void Centre_If_Visible(Game& g, const HexPair& hex)
{
    // Unlike Centre_Off_Screen, this also needs the hex to be visible to the human, so a move into
    // a hidden hex never scrolls the map there.
    if (Is_Hex_In_Grid(hex.x, hex.y) && Is_Hex_Visible(g.doc, hex.x, hex.y) && !g.doc.hex(hex.x, hex.y).onScreen)
        g.view.Center_Map_On_Hex(hex.x, hex.y);
}

// --- the vehicle pass

bool Costly_Turn_Hex(const CQARVDoc& doc, int x, int y)
{
    // In these terrains a hull turn needs more than 2 movement points left, not just 2 or more
    // (see the turn test in Vehicle_Acts).
    return Is_Stone_Building_Hex(doc, x, y) || Is_Wood_Building_Hex(doc, x, y) || Is_Stone_Rubble_Hex(doc, x, y) ||
           Is_Wood_Rubble_Hex(doc, x, y) || Is_Woods_Hex(doc, x, y);
}

void Deselect_Vehicle(CQARVDoc& doc)
{
    doc.selAfv = NONE;
    doc.selAfvChosen = 0;
}

// The vehicle is done for this segment: it leaves by an exit hex or stops.
int Finish_Vehicle(Game& g, int afv)
{
    // The hex is read before exiting or stopping, so End_Step_At pauses on the hex the vehicle
    // finished in, whatever Unit_Exit_Map does to a.x and a.y.
    AfvRecord& a = g.doc.afvs[afv];
    const HexPair hex{a.x, a.y};
    if (Exit_Hex_Reached(g)) Unit_Exit_Map(g);
    else Computer_AFV_Stop(g, afv);
    Deselect_Vehicle(g.doc);
    // Makes Vehicle_Acts pass this vehicle on every later call this segment, until
    // Computer_Reset_Fire clears the flag.
    a.aiMoveFlag = 1;
    Reset_Selection_And_Overlays(g);
    return End_Step_At(g, hex);
}

// It stops short of the goal for this segment.
int Halt_Vehicle(Game& g, int afv)
{
    AfvRecord& a = g.doc.afvs[afv];
    Computer_AFV_Stop(g, afv);
    Deselect_Vehicle(g.doc);
    a.aiMoveFlag = 1;
    Reset_Selection_And_Overlays(g);
    // Unlike Finish_Vehicle, this reads the position after the stop, since the vehicle stays on
    // the map.
    return End_Step(g, a.x, a.y);
}

bool Drives_On(Game& g, int afv) { return Vehicle_Goal_Test(g, afv) || Exit_Hex_Reached(g); }

void Renew_Vehicle_Goal(Game& g, int afv)
{
    CQARVDoc& doc = g.doc;
    AfvRecord& a = doc.afvs[afv];
    const Posture posture = Get_Computer_Posture(doc);
    // Re-aims a vehicle after each hex it moves. A mission hex holding a human vehicle, or an
    // empty one in the grid, becomes the target. Any other mission hex leaves order and target as
    // they were.
    auto take_mission_hex = [&] {
        if (Valid_Hex_Has_AFV_Of_Side(doc, a.missionX, a.missionY, Get_Human_Side(doc)) ||
            (Is_Hex_In_Grid(a.missionX, a.missionY) && Hex_Is_Empty(doc, a.missionX, a.missionY))) {
            a.aiOrder = ORDER_AFV_TO_MISSION_HEX;
            a.aiTargetX = a.missionX;
            a.aiTargetY = a.missionY;
        }
    };
    // Under Hold with mission Advance, both this chain and the Hold block below call
    // Computer_AFV_Pick_Goal. Under a posture that is neither Advance nor Hold, only mission
    // Advance picks a goal.
    if (posture == POSTURE_ADVANCE && a.mission == MISSION_TAKE_HEX) take_mission_hex();
    else if (posture == POSTURE_ADVANCE || a.mission == MISSION_ADVANCE) Computer_AFV_Pick_Goal(g, afv);
    if (posture == POSTURE_HOLD) {
        if (a.mission == MISSION_HOLD_HEX) take_mission_hex();
        else Computer_AFV_Pick_Goal(g, afv);
    }
}

int Vehicle_Acts(Game& g, int afv)
{
    CQARVDoc& doc = g.doc;
    AfvRecord& a = doc.afvs[afv];
    Clear_Selection_Lists(g);
    HexPair target = NO_HEX;
    bool chosen = false;
    // Any of these passes the vehicle on. Only an unplanned vehicle that has not fired, has radio,
    // command and movement points, has an unshaken crew, holds ORDER_AFV_TO_MISSION_HEX and has no
    // aiMoveFlag goes further.
    if (a.aiPlanned || a.firedThisTurn || a.radioFailed || !(a.mpLeft > 0.0f) || a.immobilized || a.stunned ||
        a.stunnedSevere || a.shocked || a.unconfirmedKill || a.outOfCommand || a.aiOrder != ORDER_AFV_TO_MISSION_HEX ||
        a.aiMoveFlag)
        return PASS_ON;
    g.ui.selectedHex = {a.x, a.y};
    // Only topKind 303, or 302 with the crew exposed, can be chosen to drive. Other vehicles still
    // reach the finish test below.
    if (a.topKind == 303 || (a.topKind == 302 && a.crewExposed)) {
        if (a.bogged || a.mired) {
            // Bog removal is tried once per segment. The vehicle is chosen only if it then moves
            // forward, unstuck and not stopped, with points left.
            if (!a.boggedThisSegment) {
                Computer_AFV_Bog_Removal(g, afv);
                chosen = a.startedForward && a.motionStarted && !a.stopped && !a.bogged && !a.mired && a.mpLeft > 0.0f;
            }
        } else if (!a.stopped) {
            chosen = Drives_On(g, afv) && a.mpLeft > 0.0f;
        } else if (Drives_On(g, afv) && !AFV_Goals_Complete(g, afv) && !AFV_Near_Foreign_Objective(g, afv)) {
            Computer_AFV_Start_Forward(g, afv);
            // A start that leaves it standing is not tried again this segment.
            if (a.stopped) a.aiMoveFlag = 1;
            return End_Step(g, a.x, a.y);
        }
        if (chosen) {
            target = {a.aiTargetX, a.aiTargetY};
            doc.selAfv = uint16_t(afv);
            doc.selAfvChosen = 1;
        }
    }
    const Posture posture = Get_Computer_Posture(doc);
    // Arrived only when the posture and mission pair uses the mission hex (Advance with Take Hex,
    // Hold with Hold Hex) and the vehicle stands on it.
    const bool arrived = ((posture == POSTURE_ADVANCE && a.mission == MISSION_TAKE_HEX) ||
                          (posture == POSTURE_HOLD && a.mission == MISSION_HOLD_HEX)) &&
                         a.x == a.missionX && a.y == a.missionY;
    // This finish test also runs for vehicles that were not chosen. Any one of these ends the
    // vehicle's segment: exactly 1.0 point left while moving, the second goal test while moving,
    // arrival, or all goals complete while moving.
    if ((a.mpLeft == 1.0f && !a.stopped) || (!a.stopped && Vehicle_Goal_Test_2(g, afv)) || arrived ||
        (!a.stopped && AFV_Goals_Complete(g, afv)))
        return Finish_Vehicle(g, afv);
    if (!chosen) return PASS_ON;
    if (target.is_none()) return PASS_ON;
    // A moving vehicle near a foreign objective halts where it is rather than driving on.
    if (!a.stopped && AFV_Near_Foreign_Objective(g, afv)) return Halt_Vehicle(g, afv);

    Centre_Off_Screen(g, a.x, a.y);
    g.ui.targetHex = target;
    g.ui.selectedHex = {a.x, a.y};
    doc.areaDisplay = 1;
    Refresh_Fire_Overlays(g);
    // It halts one hex short of a target hex that holds a vehicle.
    if (Hex_Distance(a.x, a.y, target.x, target.y) == 1 && Is_Hex_In_Grid(target.x, target.y) &&
        doc.hex(target.x, target.y).afv != NONE)
        return Halt_Vehicle(g, afv);
    // Marks the path that Next_Marked_Path_Hex reads below, starting from the selected hex set
    // just above.
    Computer_AFV_Path_Move(g, afv, g.ui.selectedHex.x, g.ui.selectedHex.y, target.x, target.y);

    Computer_Choose_Hull_Change(g, afv);
    if (a.hullArcChange != NONE) {
        const bool costly = Costly_Turn_Hex(doc, a.x, a.y);
        // Example: with 2.0 points left a turn is allowed in open ground, but in woods or a
        // building it halts the vehicle.
        const bool may = costly ? a.mpLeft > 2.0f : a.mpLeft >= 2.0f;
        if (!may) return Halt_Vehicle(g, afv);
        const int code = a.hullArcChange;
        const int facing = a.hullFacing;
        // Codes 1000 to 1002 turn one way and 1006 to 1008 the other. Any other code leaves
        // hullArcChange set and goes on to the path step.
        if (code >= 1000 && code <= 1002) Computer_AFV_Turn_Hull_Plus(g, afv);
        if (code >= 1006 && code <= 1008) Computer_AFV_Turn_Hull_Minus(g, afv);
        if ((code >= 1000 && code <= 1002) || (code >= 1006 && code <= 1008)) {
            // The turn is the whole step; the hex move waits for the next call.
            a.hullArcChange = NONE;
            // A turn the rules refused is not tried again this segment.
            if (a.hullFacing == facing) a.aiMoveFlag = 1;
            return End_Step(g, a.x, a.y);
        }
    }
    const HexPair selected = g.ui.selectedHex;
    const HexPair next = Next_Marked_Path_Hex(g, selected.x, selected.y);
    // The die check runs only when there is a next hex and a human hex in line of sight, because
    // of short-circuit order. A failed check halts the vehicle.
    if (!next.is_none() && !Nearest_Human_Hex_In_LOS(g, selected.x, selected.y).is_none() &&
        Nearby_Human_Die_Check(g, selected.x, selected.y))
        return Halt_Vehicle(g, afv);
    // No marked neighbour is left, so the vehicle finishes, leaving the map if it stands on an
    // exit hex.
    if (next.is_none()) return Finish_Vehicle(g, afv);

    g.ui.targetHex = next;
    const HexPair before{a.x, a.y};
    Move_Selected_AFV(g);
    // A move the rules refused is not tried again this segment.
    if (a.x == before.x && a.y == before.y) a.aiMoveFlag = 1;
    // Renews the goal so the next call drives on toward the current aim.
    Renew_Vehicle_Goal(g, afv);
    Centre_If_Visible(g, g.ui.targetHex);
    g.view.Display_Hex_Units();
    return End_Step(g, a.x, a.y);
}

int Vehicle_Pass(Game& g)
{
    CQARVDoc& doc = g.doc;
    const Nationality computer = Get_Computer_Side(doc);
    // Vehicles are tried in record order, and the first one that does not pass on ends the call.
    for (int v = 0; v < AFV_RECORDS; ++v) {
        const AfvRecord& a = doc.afvs[v];
        // The phasing test is the same on every iteration: when the computer is not phasing, no
        // vehicle acts.
        if (a.id == NONE || !a.onMap || a.exitedMap || a.eliminated || a.side != computer || doc.phasingSide != computer)
            continue;
        if (const int r = Vehicle_Acts(g, v); r != PASS_ON) return r;
    }
    return PASS_ON;
}

// --- the unit passes

// Able to take part in a group move this segment.
bool Able_Unit(const UnitRecord& u)
{
    // aiProcessed keeps out groups finished this segment; directingFire and leaderBusy keep out
    // units busy with fire.
    return !u.eliminated && u.onMap && !u.exitedMap && !u.closeCombat && !u.melee && !u.broken && !u.pinned &&
           !u.aiProcessed && !u.directingFire && !u.leaderBusy && !u.outOfCommand;
}

// size counts the chosen slots filled in doc.selUnits. destination is taken from the first member
// with both target coordinates. wounded is set if any member is wounded.
struct Group {
    int size = 0;
    HexPair destination = NO_HEX;
    bool wounded = false;
};

// Every able unit of the hex with the order (planned or not, as asked) joins the selection.
Group Collect_Group(Game& g, int x, int y, int order, bool planned)
{
    CQARVDoc& doc = g.doc;
    // The lists are cleared first, so slots fill from 0 and group.size is always the next free
    // slot.
    Clear_Selection_Lists(g);
    Group group;
    for (uint16_t n : doc.hex(x, y).units) {
        if (n == NONE || n >= UNIT_RECORDS) continue;
        const UnitRecord& u = doc.units[n];
        if (!Able_Unit(u) || bool(u.aiPlanned) != planned || u.aiOrder != uint16_t(order)) continue;
        doc.selUnits[group.size] = n;
        doc.selUnitChosen[group.size] = 1;
        ++group.size;
        // Later members' targets are ignored, so a hex of mixed targets moves toward the first
        // member's.
        if (group.destination.is_none() && u.aiTargetX != NONE && u.aiTargetY != NONE)
            group.destination = {u.aiTargetX, u.aiTargetY};
        if (u.wounded) group.wounded = true;
    }
    return group;
}

// Whether a gathering could find anyone for an order in [first, last], planned or not: an able
// unit somewhere on the map with such an order. Without one every group a pass gathers is empty.
bool Group_Could_Form(const CQARVDoc& doc, int first, int last, bool planned)
{
    for (const UnitRecord& u : doc.units)
        if (Able_Unit(u) && bool(u.aiPlanned) == planned && u.aiOrder >= first && u.aiOrder <= last) return true;
    return false;
}

enum class Kind { Near, Adjacent, Far };

Kind Kind_Of(int order)
{
    // Orders come in triples from ORDER_GET_GUN_NEAR: the offset mod 3 is 0 for each *_NEAR order
    // and 1 or 2 for the next two. For example, ORDER_GET_GUN_NEAR + 4 gives 1, which is Adjacent.
    const int offset = (order - ORDER_GET_GUN_NEAR) % 3;
    return offset == 0 ? Kind::Near : offset == 1 ? Kind::Adjacent : Kind::Far;
}

void Refresh_Area(Game& g, Kind kind)
{
    // Refresh_Area and Move_Group both branch on doc.actingLeader, so it must be set before
    // Prepare_Group_Move and stay unchanged until Group_Steps; otherwise the area and the move
    // would not match.
    const bool leader = g.doc.actingLeader != NONE;
    switch (kind) {
    case Kind::Near: return leader ? Refresh_Move_Area_With_Leader(g) : Refresh_Move_Area(g);
    case Kind::Adjacent: return Refresh_Assault_Move_Area(g);
    case Kind::Far: return leader ? Refresh_Run_Area_With_Leader(g) : Refresh_Run_Area(g);
    }
}

void Move_Group(Game& g, Kind kind, bool wounded)
{
    const bool leader = g.doc.actingLeader != NONE;
    switch (kind) {
    case Kind::Near:
        if (leader) return Move_Stack_With_Leader(g);
        // The wounded variant applies only to a Near move without an acting leader.
        return wounded ? Move_Stack_Wounded_Leader(g) : Move_Stack(g);
    case Kind::Adjacent: return Assault_Move_Stack(g);
    case Kind::Far: return leader ? Run_Stack_With_Leader(g) : Run_Stack(g);
    }
}

void Mark_Chosen_Processed(CQARVDoc& doc)
{
    // Marks only chosen slots with a valid index. aiProcessed makes Able_Unit false for them until
    // Computer_Reset_Fire clears it.
    for (int i = 0; i < SELECTED_UNITS; ++i)
        if (doc.selUnitChosen[i] && doc.selUnits[i] != NONE && doc.selUnits[i] < UNIT_RECORDS)
            doc.units[doc.selUnits[i]].aiProcessed = 1;
}

// Stops when a ready human piece waits next to the next hex, unless that hex gives cover the
// group lacks; and when a strong human force two or three hexes off sees it.
bool Caution_Stop(Game& g, const HexPair& group, const HexPair& next)
{
    // With no ready human piece next to the next hex, the group stops only if a force 2 or 3 hexes
    // away sees it. With one there, it stops regardless, unless moving from TEM below 2 into TEM 2
    // or more. For example, TEM 0 to TEM 2 goes on unless forceNear.
    const bool forceNear = Human_Force_At_2_Or_3_In_LOS(g, next.x, next.y);
    if (!Human_Ready_Piece_Adjacent(g, next.x, next.y)) return forceNear;
    if (Get_Hex_TEM(g.doc, group.x, group.y, NONE) < 2 && Get_Hex_TEM(g.doc, next.x, next.y, NONE) >= 2) return forceNear;
    return true;
}

// The charge of a group with nowhere further to go, at the best human target next door.
HexPair Charge_Target(Game& g, int x, int y)
{
    // A human vehicle hex is preferred; a unit hex is the fallback.
    HexPair c = Best_Adjacent_Human_AFV_Hex(g.doc, x, y);
    if (c.is_none()) c = Best_Adjacent_Human_Unit_Hex(g.doc, x, y);
    return c;
}

// Moves the group one hex into next and ends the step where it went.
int Group_Steps(Game& g, Kind kind, bool wounded, const HexPair& next)
{
    CQARVDoc& doc = g.doc;
    g.ui.targetHex = next;
    Centre_If_Visible(g, next);
    const HexPair before = g.ui.selectedHex;
    Move_Group(g, kind, wounded);
    // A group the rules did not move is done for this segment rather than tried again.
    if (g.ui.selectedHex == before) Mark_Chosen_Processed(doc);
    // Runs whether or not the move succeeded, so the remaining units without a standing order take
    // their destination from the first.
    Computer_Stack_Follows_First_Unit(g);
    g.view.Display_Hex_Units();
    // The pause is at selectedHex, which is where the stack now stands, or its old hex after a
    // refused move.
    return End_Step_At(g, g.ui.selectedHex);
}

bool Hex_Due(const CQARVDoc& doc, int x, int y, Nationality computer)
{
    // All three must hold: the hex is computer-controlled, a computer unit is in it, and the
    // computer is phasing.
    return doc.hex(x, y).control == computer && Hex_Has_Unit_Of_Side(doc, x, y, computer) && doc.phasingSide == computer;
}

bool Any_Hex_Due(const CQARVDoc& doc, Nationality computer)
{
    if (doc.phasingSide != computer) return false;
    return First_Hex_In_Scan([&](int x, int y) { return Hex_Due(doc, x, y, computer); }) != NO_HEX;
}

// Centre, aim, refresh the area of the kind and mark the path; the next path hex.
HexPair Prepare_Group_Move(Game& g, int x, int y, int order, const HexPair& destination)
{
    // The target and selected hexes are set before the area refresh and path marking, which read
    // them. The path mark must exist before Next_Marked_Path_Hex.
    Centre_Off_Screen(g, x, y);
    g.ui.targetHex = destination;
    g.ui.selectedHex = {x, y};
    g.doc.areaDisplay = 1;
    Refresh_Area(g, Kind_Of(order));
    Move_Unit_Toward_Hex(g, order, x, y, destination.x, destination.y);
    return Next_Marked_Path_Hex(g, x, y);
}

int Standing_Order_Pass(Game& g)
{
    CQARVDoc& doc = g.doc;
    const Nationality computer = Get_Computer_Side(doc);
    const Posture posture = Get_Computer_Posture(doc);
    constexpr int FAMILIES[] = {ORDER_GET_GUN_NEAR, ORDER_GET_MORTAR_NEAR, ORDER_GET_MG_NEAR, ORDER_GET_LATW_NEAR,
                                ORDER_GET_FT_NEAR, ORDER_MOVE_HEX_NEAR};
    // The families' orders run from ORDER_GET_GUN_NEAR to ORDER_MOVE_HEX_FAR. With no able unit on
    // a standing one, the scan below would gather only empty groups, six times over every hex:
    // all it does is clear the selection lists, which the first due hex's gathering does.
    static_assert(ORDER_MOVE_HEX_FAR - ORDER_GET_GUN_NEAR + 1 == 3 * int(std::size(FAMILIES)));
    if (!Group_Could_Form(doc, ORDER_GET_GUN_NEAR, ORDER_MOVE_HEX_FAR, true)) {
        if (Any_Hex_Due(doc, computer)) Clear_Selection_Lists(g);
        return PASS_ON;
    }
    // Family by family over the whole map: every gun group is tried before any mortar group, and
    // within a hex the Near order comes before the other two.
    for (int family : FAMILIES)
        for (int y = 0; y < MAP_ROWS; ++y)
            for (int x = 0; x < MAP_COLUMNS; ++x) {
                if (!Hex_Due(doc, x, y, computer)) continue;
                for (int order = family; order < family + 3; ++order) {
                    const Group group = Collect_Group(g, x, y, order, true);
                    // An empty group, or one without a destination, is left for the next order's
                    // gathering to clear.
                    if (group.size == 0 || group.destination.is_none()) continue;
                    // When leaders must stay, the group is skipped unmarked;
                    // Check_Leaders_May_Leave has already cancelled the leaders' orders.
                    if (!Check_Leaders_May_Leave(g, x, y)) continue;
                    // Gun groups never take a leader. Other families attach one, which switches
                    // the area and move calls to their with-leader forms.
                    doc.actingLeader = int16_t(family == ORDER_GET_GUN_NEAR ? int(NONE) : Attach_Leader_To_Group(g, x, y));
                    const HexPair next = Prepare_Group_Move(g, x, y, order, group.destination);
                    bool stop = false;
                    HexPair charge = NO_HEX;
                    int placed = 0;
                    const bool attacking = posture == POSTURE_ADVANCE || posture == POSTURE_HOLD;
                    // With no marked neighbour, the group may charge the best adjacent human hex
                    // under Advance or Hold.
                    if (next.is_none()) {
                        if (attacking) {
                            charge = Charge_Target(g, x, y);
                            if (!charge.is_none()) placed = Computer_Place_Demolition_Charge(g, x, y, charge.x, charge.y);
                        }
                    } else if (!Nearest_Human_Hex_In_LOS(g, x, y).is_none()) {
                        stop = Caution_Stop(g, {x, y}, next);
                        if (posture == POSTURE_ADVANCE) {
                            charge = Charge_Target(g, x, y);
                            if (!charge.is_none()) placed = Computer_Place_Demolition_Charge(g, x, y, charge.x, charge.y);
                        }
                    }
                    // A placed charge is the group's action for the segment, even when the caution
                    // test would have stopped it.
                    if (!charge.is_none() && placed) {
                        Mark_Chosen_Processed(doc);
                        Reset_Selection_And_Overlays(g);
                        Computer_Stack_Follows_First_Unit(g);
                        g.view.Display_Hex_Units();
                        return End_Step_At(g, g.ui.selectedHex);
                    }
                    // A group that is stopped, or has nowhere to go, is done for the segment. The
                    // loop goes on to the hex's next order.
                    if (next.is_none() || stop) {
                        Mark_Chosen_Processed(doc);
                        Reset_Selection_And_Overlays(g);
                        continue;
                    }
                    return Group_Steps(g, Kind_Of(order), group.wounded, next);
                }
            }
    return PASS_ON;
}

// The move-order pass (ORDER_MOVE_HEX_*) and the mortar pass (ORDER_GET_MORTAR_*): groups on
// orders of their own, without a standing order.
int Own_Order_Pass(Game& g, int family, bool leadersMayStay)
{
    // Unlike the standing pass, this gathers unplanned units and scans only one family's three
    // orders per hex.
    CQARVDoc& doc = g.doc;
    const Nationality computer = Get_Computer_Side(doc);
    const Posture posture = Get_Computer_Posture(doc);
    for (int y = 0; y < MAP_ROWS; ++y)
        for (int x = 0; x < MAP_COLUMNS; ++x) {
            if (!Hex_Due(doc, x, y, computer)) continue;
            for (int order = family; order < family + 3; ++order) {
                const Group group = Collect_Group(g, x, y, order, false);
                if (group.size == 0 || group.destination.is_none()) continue;
                // Only the move-order pass lets leaders hold a group back. The group is then
                // marked processed so it is not gathered again, and the acting leader is cleared.
                if (leadersMayStay && !Check_Leaders_May_Leave(g, x, y)) {
                    Mark_Chosen_Processed(doc);
                    Reset_Selection_And_Overlays(g);
                    Clear_Selection_Lists(g);
                    doc.actingLeader = NONE;
                    continue;
                }
                // Every chosen member is linked to the picked leader, when there is one.
                doc.actingLeader = int16_t(Pick_Group_Leader(g, x, y, order));
                if (doc.actingLeader != NONE)
                    for (int i = 0; i < SELECTED_UNITS; ++i)
                        if (doc.selUnitChosen[i] && doc.selUnits[i] < UNIT_RECORDS)
                            doc.units[doc.selUnits[i]].leaderLink = uint16_t(doc.actingLeader);
                const HexPair next = Prepare_Group_Move(g, x, y, order, group.destination);
                bool stop = false;
                int placed = 0;
                if (!next.is_none() && !Nearest_Human_Hex_In_LOS(g, x, y).is_none()) {
                    stop = Caution_Stop(g, {x, y}, next);
                    // Here a charge is tried under Hold as well as Advance, even though the group
                    // has a path.
                    if (posture == POSTURE_ADVANCE || posture == POSTURE_HOLD) {
                        const HexPair charge = Charge_Target(g, x, y);
                        if (!charge.is_none()) placed = Computer_Place_Demolition_Charge(g, x, y, charge.x, charge.y);
                    }
                }
                // A group with no next hex that stands on an exit hex leaves the map. Either way,
                // it is done for the segment.
                if (next.is_none()) {
                    if (Exit_Hex_Reached(g)) Unit_Exit_Map(g);
                    Mark_Chosen_Processed(doc);
                    Reset_Selection_And_Overlays(g);
                    continue;
                }
                // Caution stops the group only when no charge was placed; a charge turns the step
                // into the charge.
                if (stop && !placed) {
                    Mark_Chosen_Processed(doc);
                    Reset_Selection_And_Overlays(g);
                    continue;
                }
                g.ui.targetHex = next;
                if (placed) {
                    Mark_Chosen_Processed(doc);
                    Reset_Selection_And_Overlays(g);
                    Computer_Stack_Follows_First_Unit(g);
                    g.view.Display_Hex_Units();
                    return End_Step_At(g, g.ui.selectedHex);
                }
                return Group_Steps(g, Kind_Of(order), group.wounded, next);
            }
        }
    return PASS_ON;
}

int Demolition_Pass(Game& g)
{
    CQARVDoc& doc = g.doc;
    const Nationality computer = Get_Computer_Side(doc);
    const Posture posture = Get_Computer_Posture(doc);
    for (int y = 0; y < MAP_ROWS; ++y)
        for (int x = 0; x < MAP_COLUMNS; ++x) {
            if (!Hex_Due(doc, x, y, computer)) continue;
            bool acted = false;
            // Both demolition orders of a hex are handled in one call, and the step ends after the
            // hex if either order gathered a group.
            for (int order : {int(ORDER_DC_AFV), int(ORDER_DC_UNITS)}) {
                const Group group = Collect_Group(g, x, y, order, true);
                if (group.size > 0 && !group.destination.is_none()) {
                    acted = true;
                    Centre_Off_Screen(g, x, y);
                    g.ui.targetHex = group.destination;
                    g.ui.selectedHex = {x, y};
                    doc.areaDisplay = 1;
                    if (posture == POSTURE_ADVANCE || posture == POSTURE_HOLD) {
                        const HexPair charge = Charge_Target(g, x, y);
                        // The charge result is not checked: the group is marked processed below
                        // whether or not a charge was placed, so it acts at most once per segment.
                        if (!charge.is_none()) Computer_Place_Demolition_Charge(g, x, y, charge.x, charge.y);
                    }
                }
                // This cleanup runs for both orders, including one that gathered nobody.
                g.ui.targetHex = group.destination;
                Mark_Chosen_Processed(doc);
                Reset_Selection_And_Overlays(g);
                Computer_Stack_Follows_First_Unit(g);
                g.view.Display_Hex_Units();
            }
            if (acted) return End_Step_At(g, g.ui.selectedHex);
        }
    return PASS_ON;
}

} // namespace

int Computer_Movement_Step(Game& g)
{
    // The move-order pass lets leaders hold a group back; the mortar pass does not. The first pass
    // that returns anything but PASS_ON ends the call.
    int result = Vehicle_Pass(g);
    if (result == PASS_ON) result = Standing_Order_Pass(g);
    if (result == PASS_ON) result = Own_Order_Pass(g, ORDER_MOVE_HEX_NEAR, true);
    if (result == PASS_ON) result = Demolition_Pass(g);
    if (result == PASS_ON) result = Own_Order_Pass(g, ORDER_GET_MORTAR_NEAR, false);
    return result == PASS_ON ? STEP_DONE : result;
}

} // namespace gh
