#include "ai/drivers/segment_drivers.h"

#include "ai/drivers/segment_closing.h"
#include "ai/fire/computer_oba_missions.h"
#include "ai/fire/fire_execution.h"
#include "ai/fire/fire_planning.h"
#include "ai/fire/weapon_pickup.h"
#include "ai/move/computer_advance.h"
#include "ai/move/computer_rout.h"
#include "ai/move/crew_exposure.h"
#include "ai/move/movement_step.h"
#include "ai/move/orders_before_fire.h"
#include "ai/move/weapon_actions.h"
#include "ai/setup/auto_placement.h"
#include "board/hex_pair_ops.h"
#include "game/game.h"
#include "game/step_result.h"
#include "rules/combat/close_combat_segment.h"
#include "rules/combat/demolition_charges.h"
#include "rules/selection/selection.h"
#include "rules/turn/administrative_segment.h"
#include "rules/turn/command_control.h"
#include "state/document.h"
#include "state/segment_table.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

using Work = void (*)(Game&);
using Step = int (*)(Game&);

// What the resume button does in the segment.
enum class Resume {
    Nothing,         // the segment never waits for the resume
    ClearThenSteps,  // the selection cleared, then the steps
    StepsThenClear,  // (movement) the first steps, the selection cleared, then the main step
};

// One segment kind of the computer's play.
struct DriverRow {
    SegmentKind kinds[2];       // the segment kinds the row plays (the second may repeat the first)
    Work inPlay;                // runs whenever a computer is in play, whoever acts
    Step firstSteps[2];         // must each return STEP_DONE before anything else of the segment
    Work planning;              // once per segment, in the driver only
    Step step;                  // the segment's step, called again while it returns STEP_AGAIN
    Closing driverClosing;      // how the driver closes the segment
    Resume resume;
    const char* completed;      // the completion message
};

// --- the work of the rows

int Place_Pieces(Game& g)
{
    Auto_Place_Units(g);
    return STEP_DONE;
}

int Administrative_Rules_First_Step(Game& g)
{
    Run_Administrative_Procedures(g, true);
    return STEP_DONE;
}

int Administrative_Rules_Second_Step(Game& g)
{
    Run_Administrative_Procedures(g, false);
    return STEP_DONE;
}

void Fire_Orders(Game& g)
{
    Computer_Reset_Fire(g);
    Computer_Set_Move_Or_Stay_Orders(g);
    if (Computer_Acts(g.doc)) Computer_Assign_Weapon_Pickups(g);
    Human_Command_Control_Check(g);
}

// The computer's artillery: a mission on the best hex and, when the first was found, on the
// second best. No first hex, no mission at all.
void Artillery_Missions(Game& g, void (*mission)(Game&, int, int))
{
    const HexPair first = Computer_OBA_Best_Hex(g);
    const HexPair second = Computer_OBA_Second_Hex(g, first);
    if (!HexPair_Differs(first, g.doc.noHexX, g.doc.noHexY)) return;
    mission(g, first.x, first.y);
    if (HexPair_Differs(second, g.doc.noHexX, g.doc.noHexY)) mission(g, second.x, second.y);
}

void Fire_Planning(Game& g)
{
    Computer_Plan_Fire(g);
    Computer_Set_Move_Destinations(g);
    Artillery_Missions(g, Computer_OBA_Fire_Mission);
}

void Defensive_Fire_Planning(Game& g)
{
    Computer_Reset_Defensive_Fire(g);
    Computer_Plan_Defensive_Fire(g);
    Artillery_Missions(g, Computer_OBA_Fire_Mission_Defensive_Fire);
}

void Advancing_Fire_Planning(Game& g)
{
    Computer_Reset_Advancing_Fire(g);
    Computer_Plan_Advancing_Fire(g);
}

void Rout_Planning(Game& g)
{
    Computer_Reset_Rout_Marks(g);
    Computer_Decide_Routs(g);
}

void Advance_Planning(Game& g)
{
    Computer_AFVs_Crew_Exposed_Advance(g);
    Computer_Reset_Advance_Marks(g);
    Computer_Choose_Advance_Orders(g);
}

int Close_Combat_Step(Game& g) { return Resolve_Close_Combat_Segment_Computer(g, g.doc.phasingSide); }

using K = SegmentKind;

const DriverRow ROWS[] = {
    {{K::Setup, K::Setup}, nullptr, {}, nullptr, Place_Pieces, Closing::MessageOnly, Resume::Nothing,
     "Pre-Game Setup Segment: Computer Opponent Processing completed..."},
    {{K::Reinforcements, K::Reinforcements}, Computer_Reset_Orders, {}, nullptr, Place_Pieces,
     Closing::MessageOnly, Resume::Nothing, "Reinforcements Segment: Computer Opponent Processing completed..."},
    // The first step's message comes from the Administrative segment the sequencer runs next.
    {{K::Administrative1, K::Administrative1}, Computer_Reset_Orders, {}, nullptr,
     Administrative_Rules_First_Step, Closing::RedrawOnly, Resume::ClearThenSteps,
     "Administrative Segment: Computer Opponent Processing completed..."},
    {{K::Administrative2, K::Administrative2}, Computer_Reset_Orders, {}, nullptr,
     Administrative_Rules_Second_Step, Closing::RedrawThenMessage, Resume::ClearThenSteps,
     "Administrative Segment: Computer Opponent Processing completed..."},
    {{K::Fire, K::Fire}, Fire_Orders, {}, Fire_Planning, Computer_Execute_Fire, Closing::Standard,
     Resume::ClearThenSteps, "Fire Segment: Computer Opponent Processing completed..."},
    {{K::Movement, K::Movement}, nullptr, {Computer_Crews_Man_Guns, Computer_Units_Take_SW}, nullptr,
     Computer_Movement_Step, Closing::Standard, Resume::StepsThenClear,
     "Movement Segment: Computer Opponent Processing completed..."},
    {{K::DefensiveFire, K::DefensiveFire}, nullptr, {}, Defensive_Fire_Planning, Computer_Execute_Defensive_Fire,
     Closing::Standard, Resume::ClearThenSteps, "Defensive Fire Segment: Computer Opponent Processing completed..."},
    // A demolition attack that pauses is resumed with the remaining attacks and then the
    // execution: the reset and the planning run only when the driver gets past the attacks.
    {{K::AdvancingFire, K::AdvancingFire}, nullptr, {Resolve_Demolition_Charges_Computer}, Advancing_Fire_Planning,
     Computer_Execute_Advancing_Fire, Closing::Standard, Resume::ClearThenSteps,
     "Advancing Fire Segment: Computer Opponent Processing completed..."},
    {{K::Rout1, K::Rout2}, nullptr, {}, Rout_Planning, Computer_Rout_Moves, Closing::Standard,
     Resume::ClearThenSteps, "Rout Segment: Computer Opponent Processing completed..."},
    {{K::Advance, K::Advance}, nullptr, {}, Advance_Planning, Computer_Advance_Moves, Closing::Standard,
     Resume::ClearThenSteps, "Advance Segment: Computer Opponent Processing completed..."},
    {{K::CloseCombat, K::CloseCombat}, nullptr, {}, Full_Refresh, Close_Combat_Step, Closing::CloseCombat,
     Resume::ClearThenSteps, "Close Combat Segment: Computer Opponent Processing completed..."},
};

const DriverRow& Row_Of(SegmentKind kind)
{
    for (const DriverRow& row : ROWS)
        if (row.kinds[0] == kind || row.kinds[1] == kind) return row;
    return ROWS[0];
}

// The row of the segment the game is in; nullptr for a code outside the sequence.
const DriverRow* Row_Of_Segment(Segment segment)
{
    if (segment == SEG_SETUP_A) return &Row_Of(SegmentKind::Setup);
    const SegmentRow* seg = Segment_Row(segment);
    return seg ? &Row_Of(seg->kind) : nullptr;
}

bool First_Steps_Done(Game& g, const DriverRow& row)
{
    for (Step first : row.firstSteps)
        if (first && first(g) != STEP_DONE) return false;
    return true;
}

// The segment's planning, once: in the driver, or, when a first step paused the driver before it,
// in the resume that finds the first steps done (the orders are then made for the board as the
// first steps left it, not kept from before them).
void Run_Pending_Planning(Game& g, const DriverRow& row)
{
    if (g.ui.computerPlanningSegment != g.doc.segment) return;
    g.ui.computerPlanningSegment = NONE;
    if (row.planning) row.planning(g);
}

int Run_Step(Game& g, const DriverRow& row)
{
    int result = row.step(g);
    while (result == STEP_AGAIN) result = row.step(g);   // acted out of the human's sight
    return result;
}

void Drive_Segment(Game& g, SegmentKind kind)
{
    const DriverRow& row = Row_Of(kind);
    if (!Computer_In_Play(g.doc)) return;
    if (row.inPlay) row.inPlay(g);
    if (!Computer_Acts(g.doc)) return;
    g.ui.computerPlanningSegment = row.planning ? g.doc.segment : Segment(NONE);
    if (!First_Steps_Done(g, row)) return;
    Run_Pending_Planning(g, row);
    if (Run_Step(g, row) != STEP_DONE) return;
    Close_Computer_Segment(g, row.driverClosing, row.completed);
}

// Clears the selection lists and the selection before a resumed step.
void Clear_Selection(Game& g)
{
    Clear_Selection_Lists(g);
    Deselect_Hex(g, g.ui.selectedHex.x, g.ui.selectedHex.y);
}

} // namespace

void Computer_Setup_Segment(Game& g) { Drive_Segment(g, SegmentKind::Setup); }
void Computer_Reinforcements_Segment(Game& g) { Drive_Segment(g, SegmentKind::Reinforcements); }
void Computer_Rally_Step(Game& g) { Drive_Segment(g, SegmentKind::Administrative1); }
void Computer_Administrative_Segment(Game& g) { Drive_Segment(g, SegmentKind::Administrative2); }
void Computer_Fire_Segment(Game& g) { Drive_Segment(g, SegmentKind::Fire); }
void Computer_Movement_Segment(Game& g) { Drive_Segment(g, SegmentKind::Movement); }
void Computer_Defensive_Fire_Segment(Game& g) { Drive_Segment(g, SegmentKind::DefensiveFire); }
void Computer_Advancing_Fire_Segment(Game& g) { Drive_Segment(g, SegmentKind::AdvancingFire); }
void Computer_Rout_Segment(Game& g) { Drive_Segment(g, SegmentKind::Rout1); }
void Computer_Advance_Segment(Game& g) { Drive_Segment(g, SegmentKind::Advance); }
void Computer_Close_Combat_Segment(Game& g) { Drive_Segment(g, SegmentKind::CloseCombat); }

void OnComputerSegment(Game& g)
{
    g.view.Log_Clear();
    g.view.Hide_Computer_Step_Button();
    const DriverRow* row = Row_Of_Segment(g.doc.segment);
    if (!row || row->resume == Resume::Nothing) return;
    if (row->resume == Resume::StepsThenClear) {
        // Only the computer moves in its Movement segment.
        if (!Computer_Acts(g.doc) || !First_Steps_Done(g, *row)) return;
        Clear_Selection(g);
    } else {
        Clear_Selection(g);
        if (!First_Steps_Done(g, *row)) return;
        Run_Pending_Planning(g, *row);
    }
    if (Run_Step(g, *row) != STEP_DONE) return;
    Close_Computer_Segment(g, row->driverClosing == Closing::CloseCombat ? Closing::CloseCombat : Closing::Standard,
                           row->completed);
}

} // namespace gh
