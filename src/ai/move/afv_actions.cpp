/*
 * Carries out the computer's vehicle commands with the human's rules on one vehicle record of
 * doc.afvs, refusing silently when its flags forbid the command. A goal hex is chosen by a chain
 * of nearest-hex searches, a path toward it is marked in each hex's pathMark, and
 * AFV_Next_Path_Hex and AFV_Path_Step_In_Hull_Facing read those marks back. Start, stop and bog
 * removal spend movement points, then end in Common_Close, whose defensive first fire is aimed at
 * the selected hex, so that hex must already be the vehicle's.
 */
#include "ai/move/afv_actions.h"

#include <string>

#include "ai/move/cover_choosers.h"
#include "ai/move/goal_approach.h"
#include "ai/move/path_search.h"
#include "ai/shared/nearest_hex.h"
#include "ai/shared/neighbour_order.h"
#include "ai/shared/order_codes.h"
#include "ai/shared/step_toward_goal.h"
#include "board/afv_classes.h"
#include "board/covered_arcs.h"
#include "board/hex_geometry.h"
#include "board/hex_terrain_queries.h"
#include "board/legal_moves.h"
#include "board/view_hex_predicates.h"
#include "game/awaited_rules.h"
#include "game/game.h"
#include "game/text_format.h"
#include "rules/fire/infantry/fire_records.h"
#include "rules/movement/bog.h"
#include "rules/movement/hull_turret.h"
#include "rules/movement/movement_common.h"
#include "rules/movement/movement_options.h"
#include "rules/movement/reliability.h"
#include "state/document.h"
#include "state/segment_table.h"
#include "state/side_lookups.h"
#include "state/vehicle_points.h"

namespace gh {
namespace {

// A start or a stop costs a whole movement point. As with the human's commands, a vehicle with
// half a point left may still start or stop and overdraws the rest.
constexpr float START_STOP_COST = 1.0f;

// Any index outside 0..AFV_RECORDS-1, negative ones included, gives nullptr, and every command
// returns at once on it.
AfvRecord* Vehicle(CQARVDoc& doc, int afv) { return afv >= 0 && afv < AFV_RECORDS ? &doc.afvs[afv] : nullptr; }

// The vehicle's hex, when the human sees it, is brought on screen.
void Centre_If_Visible(Game& g, const AfvRecord& v)
{
    // An off-grid or unseen vehicle leaves the view alone; a seen one recentres the map only when
    // its hex is not already on screen.
    if (!Is_Hex_In_Grid(v.x, v.y) || !Is_Hex_Visible(g.doc, v.x, v.y)) return;
    if (!g.doc.hex(v.x, v.y).onScreen) g.view.Center_Map_On_Hex(v.x, v.y);
}

bool Visible(const Game& g, const AfvRecord& v) { return Is_Hex_In_Grid(v.x, v.y) && Is_Hex_Visible(g.doc, v.x, v.y); }

// Each format passed here must take a string and then three integers, in the order name, id, x, y.
std::string Vehicle_Line(const char* format, const AfvRecord& v)
{
    return Format_Text(format, Afv_Display_Name(v), int(v.id), int(v.x), int(v.y));
}

// Called only after a command's refusal tests have passed, so a refused command leaves the log,
// mover marks and fire records as they were.
void Common_Preparation(Game& g)
{
    g.view.Log_Clear();
    Clear_Vehicle_Mover_Marks(g.doc);
    Clear_Fire_Records(g);
}

// The order matters: the crew exposure and the refreshed display come first, and the human's
// defensive first fire comes last, at the selected hex, with the points the command just cost.
void Common_Close(Game& g, int afv, float cost)
{
    Computer_AFV_Becomes_Crew_Exposed(g, afv);
    g.view.Build_OOB_Tree(1);
    g.view.Display_Hex_Units();
    Evaluate_Movement_Options(g);
    Refresh_Command_Buttons(g);
    g.view.Draw_Map();
    Computer_Defensive_First_Fire(g, g.ui.selectedHex.x, g.ui.selectedHex.y, cost);
}

// Only these vehicle type codes get the plain two-dice reliability check when starting forward;
// any other code starts without a check unless one of the three typed checks above it matched
// first.
bool Is_Plain_Check_Type(int type)
{
    switch (type) {
    case 5023: case 5025: case 5032: case 5037: case 6033: case 7020: case 7021: case 7022: case 7023: case 7024:
    case 7025: case 8008: case 8013: case 8027: case 8028: return true;
    default: return false;
    }
}

// A hull turn in any of these hexes costs 2 movement points instead of 1.
bool Costly_Turn_Hex(const CQARVDoc& doc, int x, int y)
{
    return Is_Stone_Building_Hex(doc, x, y) || Is_Wood_Building_Hex(doc, x, y) || Is_Stone_Rubble_Hex(doc, x, y) ||
           Is_Wood_Rubble_Hex(doc, x, y) || Is_Woods_Hex(doc, x, y);
}

// Step is +1 or -1. Only the phasing side in a movement segment pays for a turn, exposes its crew
// and risks a bog check; outside that the facing changes for free and no first fire follows. A
// costly turn needs its full 2 points, but a plain turn is not checked against mpLeft and can
// overdraw it.
void Turn_Hull(Game& g, int afv, int step)
{
    CQARVDoc& doc = g.doc;
    AfvRecord* v = Vehicle(doc, afv);
    if (!v || v->bogged || v->mired || v->immobilized || v->stunned) return;
    const bool ownMovement = Is_Movement_Segment(doc.segment) && v->side == doc.phasingSide;
    float cost = 0.0f;
    if (ownMovement) {
        if (v->stopped || v->radioFailed || Afv_Has_No_Points_Left(v->mpLeft)) return;
        const bool costly = Is_Hex_In_Grid(v->x, v->y) && Costly_Turn_Hex(doc, v->x, v->y);
        cost = costly ? 2.0f : 1.0f;
        if (costly && v->mpLeft < cost) return;
        v->mpLastCost = cost;
        v->mpLeft -= cost;
        Computer_AFV_Becomes_Crew_Exposed(g, afv);
        if (Is_Hex_In_Grid(v->x, v->y) && doc.hex(v->x, v->y).road == NONE) AFV_Bog_Check(g, afv, v->x, v->y);
    }
    if (v->side != Get_Computer_Side(doc)) g.view.Log_Write(Vehicle_Line("%s ID#: %d  has changed HULL  in HEX [ %d, %d ]", *v));
    // Facings run 10..15 and wrap: facing 15 with step +1 gives 10 + (5 + 1 + 6) % 6 = 10, and 10
    // with step -1 gives 10 + 5 = 15; the +6 keeps the operand of % from going negative. A value
    // outside 10..15 is left as it is.
    if (v->hullFacing >= 10 && v->hullFacing <= 15) v->hullFacing = int16_t(10 + (v->hullFacing - 10 + step + 6) % 6);
    if (ownMovement) g.view.Draw_Map();
    // A turreted tank or armoured car also turns its turret: the Q handler for +1, the E handler
    // for -1.
    if (Is_AFV_Turreted_Tank(doc, afv) || Is_AFV_Turreted_Armoured_Car(doc, afv)) {
        if (step > 0) Rotate_Turret_Key_Q(g);
        else Rotate_Turret_Key_E(g);
    }
    g.view.Build_OOB_Tree(1);
    g.view.Display_Hex_Units();
    g.view.Draw_Map();
    Centre_If_Visible(g, *v);
    // First fire follows only when points were spent, so only when the vehicle turned in its own
    // movement segment.
    if (cost > 0.0f) Computer_Defensive_First_Fire(g, v->x, v->y, cost);
}

} // namespace

// The die is rolled before any search, so each call uses one roll even when an exit hex is found.
// A roll of 1 tries human objectives before neutral ones; any other result tries neutral ones
// first. When every search comes up empty, the vehicle's order and target stay unchanged.
void Computer_AFV_Pick_Goal(Game& g, int afv)
{
    AfvRecord* v = Vehicle(g.doc, afv);
    if (!v) return;
    const int x = v->x, y = v->y;
    const int r = Roll_Die(g, 2);
    HexPair goal = Nearest_Computer_Exit_Hex(g, afv, x, y);
    if (goal.is_none()) goal = Nearest_Human_Exit_Hex(g, afv, x, y);
    if (goal.is_none()) goal = r == 1 ? Nearest_Human_Objective_Hex(g, afv, x, y) : Nearest_Neutral_Objective_Hex(g, afv, x, y);
    if (goal.is_none()) goal = r == 1 ? Nearest_Neutral_Objective_Hex(g, afv, x, y) : Nearest_Human_Objective_Hex(g, afv, x, y);
    if (goal.is_none()) goal = Nearest_Empty_Computer_Objective_Hex(g, afv, x, y);
    if (goal.is_none()) goal = Nearest_Computer_Objective_Hex(g, afv, x, y);
    if (goal.is_none()) return;
    v->aiOrder = ORDER_AFV_TO_MISSION_HEX;
    v->aiTargetX = int16_t(goal.x);
    v->aiTargetY = int16_t(goal.y);
}

// When the goal cannot be entered, the vehicle aims at a step toward it from one of the two step
// finders instead, and gives up when neither finds a step or the step is (x, y) itself. Nothing is
// marked when humans surround the vehicle's own hex or the aimed hex at one or two rings.
void Computer_AFV_Path_Move(Game& g, int afv, int x, int y, int goalX, int goalY)
{
    CQARVDoc& doc = g.doc;
    AfvRecord* v = Vehicle(doc, afv);
    if (!v || !Is_Hex_In_Grid(x, y)) return;
    HexPair p{goalX, goalY};
    if (!Hex_Enterable_By_AFV(doc, afv, goalX, goalY)) {
        p = Step_Toward_Goal(g, afv, x, y, goalX, goalY);
        if (p.is_none()) p = Step_Toward_Goal_B(g, afv, x, y, goalX, goalY);
        if (p.is_none() || (p.x == x && p.y == y)) return;
    }
    if (!Is_Hex_In_Grid(p.x, p.y)) return;
    if (Hex_Surrounded_By_Human(doc, v->x, v->y) || Ring_Two_Surrounded_By_Human(doc, v->x, v->y) ||
        Hex_Surrounded_By_Human(doc, p.x, p.y) || Ring_Two_Surrounded_By_Human(doc, p.x, p.y))
        return;
    Find_Path_AFV(g, afv, x, y, p.x, p.y);
    g.view.Draw_Map();
}

// Only a stopped, mobile vehicle of the phasing side that has not fired this turn may start. The
// stall, wreck and immobilize checks take over the whole command and return before any point is
// spent here.
void Computer_AFV_Start_Forward(Game& g, int afv)
{
    CQARVDoc& doc = g.doc;
    AfvRecord* v = Vehicle(doc, afv);
    if (!v || v->bogged || v->mired || v->side != doc.phasingSide || v->firedThisTurn || v->immobilized ||
        v->radioFailed || Afv_Has_No_Points_Left(v->mpLeft) || !v->stopped)
        return;
    Common_Preparation(g);
    if (Is_Reliability_Stall_Type(g, afv)) return Reliability_Check_Stall_Forward(g, afv);
    if (v->typeCode == 5021) return Reliability_Check_Wreck_Forward(g, afv);
    if (Is_Reliability_Immobilize_Type(g, afv)) return Reliability_Check_Immobilize_Forward(g, afv);
    if (Is_Plain_Check_Type(v->typeCode)) {
        const int d1 = Roll_Die(g, 6);
        const int d2 = Roll_Die(g, 6);
        v->startedReverse = 0;
        v->mpLastCost = START_STOP_COST;
        v->movedThisSegment = 1;
        v->mpLeft -= START_STOP_COST;
        // Double six, a chance of 1 in 36, immobilizes the vehicle. It stays stopped, yet the
        // start point is still spent and Common_Close still runs.
        if (d1 + d2 == 12) {
            v->bogged = v->mired = 0;
            v->immobilized = 1;
            v->startedForward = 0;
            v->stopped = 1;
            v->inMotion = v->motionStarted = 0;
            if (Visible(g, *v)) {
                Centre_If_Visible(g, *v);
                g.view.Log_Write(Vehicle_Line("%s ID#: %d  FAILED Mechanical Reliability Check  in HEX [ %d, %d ]", *v));
            }
        } else {
            v->startedForward = 1;
            v->stopped = 0;
            v->motionStarted = 1;
            if (g.ui.optSoundFx) g.view.Play_Sound("AFV_START");
            if (Visible(g, *v))
                g.view.Log_Write(Vehicle_Line(
                    "%s ID#: %d  PASSED Mechanical Reliability Check and Started Forward in HEX [ %d, %d ]", *v));
        }
        return Common_Close(g, afv, START_STOP_COST);
    }
    v->startedForward = 1;
    v->startedReverse = 0;
    v->stopped = 0;
    v->motionStarted = 1;
    v->mpLeft -= START_STOP_COST;
    v->mpLastCost = START_STOP_COST;
    v->movedThisSegment = 1;
    if (g.ui.optSoundFx) g.view.Play_Sound("AFV_START");
    if (Visible(g, *v)) g.view.Log_Write(Vehicle_Line("%s ID#: %d  has Started Engine Forward  in HEX [ %d, %d ]", *v));
    Common_Close(g, afv, START_STOP_COST);
}

// Only a vehicle that started forward or in reverse can stop, and stopping costs a whole point
// even when less than one is left.
void Computer_AFV_Stop(Game& g, int afv)
{
    CQARVDoc& doc = g.doc;
    AfvRecord* v = Vehicle(doc, afv);
    if (!v || v->bogged || v->mired || v->side != doc.phasingSide || v->immobilized || Afv_Has_No_Points_Left(v->mpLeft) ||
        (!v->startedForward && !v->startedReverse))
        return;
    Common_Preparation(g);
    v->startedForward = v->startedReverse = 0;
    v->stopped = 1;
    v->inMotion = v->motionStarted = 0;
    v->mpLeft -= START_STOP_COST;
    v->mpLastCost = START_STOP_COST;
    v->movedThisSegment = 1;
    if (g.ui.optSoundFx) g.view.Play_Sound("AFV_STOP");
    if (Visible(g, *v)) {
        Centre_If_Visible(g, *v);
        g.view.Log_Write(Vehicle_Line("%s ID#: %d  has Stopped  in HEX [ %d, %d ]", *v));
    }
    Common_Close(g, afv, START_STOP_COST);
}

// The first die, plus 1 when mired, decides the outcome: 4 or less frees the vehicle, 5 leaves it
// mired, and 6 or more immobilizes it. A bogged vehicle rolling 5 becomes mired, and a mired one
// rolling 4 (4 + 1) stays mired. boggedThisSegment is set on every outcome, so the entry test
// refuses a second attempt in the same segment.
void Computer_AFV_Bog_Removal(Game& g, int afv)
{
    CQARVDoc& doc = g.doc;
    AfvRecord* v = Vehicle(doc, afv);
    if (!v || (!v->bogged && !v->mired) || v->side != doc.phasingSide || v->firedThisTurn || v->immobilized ||
        v->boggedThisSegment || v->stunned || v->stunnedSevere || v->unconfirmedKill || v->shocked)
        return;
    Clear_Vehicle_Mover_Marks(doc);
    Clear_Fire_Records(g);
    const int d1 = Roll_Die(g, 6);
    const int d2 = Roll_Die(g, 6);
    g.view.Log_Clear();
    const int m = d1 + (v->mired ? 1 : 0);
    const bool visible = Visible(g, *v);
    if (m <= 4) {
        v->startedForward = 1;
        v->motionStarted = 1;
        v->stopped = 0;
        if (g.ui.optSoundFx) g.view.Play_Sound("AFV_START");
        v->bogged = v->mired = 0;
        v->boggedThisSegment = 1;
        if (visible) {
            Centre_If_Visible(g, *v);
            g.view.Log_Write(Vehicle_Line("%s ID#: %d  PASSED Bog Removal  in HEX [ %d, %d ]", *v));
        }
    } else if (m == 5) {
        v->bogged = 0;
        v->mired = 1;
        v->boggedThisSegment = 1;
        if (visible) {
            Centre_If_Visible(g, *v);
            g.view.Log_Write_Color(
                Vehicle_Line("%s ID#: %d  FAILED Bog Removal  in HEX [ %d, %d ]  and is now Mired.", *v), LOG_ORANGE);
        }
    } else {
        v->bogged = v->mired = 0;
        v->immobilized = 1;
        v->boggedThisSegment = 1;
        if (visible) {
            Centre_If_Visible(g, *v);
            g.view.Log_Write_Color(
                Vehicle_Line("%s ID#: %d  FAILED Bog Removal  in HEX [ %d, %d ]  and is now IMMOBILIZED.", *v), LOG_RED);
        }
    }
    Centre_If_Visible(g, *v);
    g.view.Build_OOB_Tree(1);
    g.view.Display_Hex_Units();
    g.view.Draw_Map();
    g.view.Log_Write("");
    // The cost is the second die times the modified first die, doubled unless fully tracked: an
    // unmired half-track rolling 3 and 5 pays 15 × 2 = 30.
    float cost = float(d2 * m);
    if (v->movementKind != MOVE_FULLY_TRACKED) cost *= 2.0f;
    v->movedThisSegment = 1;
    // A cost above the points left empties mpLeft, and the whole movement allowance is recorded as
    // the cost.
    if (cost > v->mpLeft) {
        v->mpLeft = 0.0f;
        cost = v->movementAllowance;
    } else {
        v->mpLeft -= cost;
    }
    v->mpLastCost = cost;
    Computer_AFV_Becomes_Crew_Exposed(g, afv);
    Computer_Defensive_First_Fire(g, g.ui.selectedHex.x, g.ui.selectedHex.y, cost);
}

void Computer_AFV_Turn_Hull_Plus(Game& g, int afv) { Turn_Hull(g, afv, +1); }
void Computer_AFV_Turn_Hull_Minus(Game& g, int afv) { Turn_Hull(g, afv, -1); }

// When several marked neighbours are enterable, the first in the computer's neighbour order wins.
HexPair AFV_Next_Path_Hex(Game& g, int afv, int x, int y)
{
    if (!Vehicle(g.doc, afv) || !Is_Hex_In_Grid(x, y)) return NO_HEX;
    for (const HexPair& n : Computer_Neighbours(x, y))
        if (AFV_May_Move_To(g, afv, n.x, n.y, x, y) && g.doc.work(n.x, n.y).pathMark) return n;
    return NO_HEX;
}

int AFV_Path_Step_In_Hull_Facing(Game& g, int afv, int facing)
{
    CQARVDoc& doc = g.doc;
    AfvRecord* v = Vehicle(doc, afv);
    if (!v) return 0;
    // Is the next path hex in the arc the hull would have with that facing? Asked of the arc's
    // hexes rather than of its marks, which are left cleared as marking and clearing leaves them.
    // A code other than a facing marks nothing: every hex then reads the cleared code, NONE.
    const HexPair n = AFV_Next_Path_Hex(g, afv, v->x, v->y);
    const int inArc = Hull_Arc_Neighbour_Directions(doc, afv, facing);
    if (n.is_none()) return 0;
    const int d = Neighbour_Direction(v->x, v->y, n.x, n.y);
    // Bit d of inArc stands for neighbour direction d: inArc 0b000010 with d = 1 gives 1. A
    // negative direction counts as outside the arc. Facing NONE gives 1 whenever a next step
    // exists, and any facing gives 0 when none does.
    return (d >= 0 && (inArc >> d & 1)) || facing == NONE ? 1 : 0;
}

} // namespace gh
