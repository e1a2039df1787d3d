// The computer-step command.

#include "rules/turn/computer_step.h"

#include "board/fog_of_war.h"
#include "game/awaited_rules.h"
#include "game/game.h"
#include "game/step_result.h"
#include "rules/combat/close_combat_segment.h"
#include "rules/combat/demolition_charges.h"
#include "rules/selection/selection.h"
#include "rules/turn/administrative_segment.h"
#include "rules/turn/segment_sequence.h"
#include "rules/turn/turn_end.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {

namespace {

// True when either side is both computer-played and phasing.
bool Acting_Side_Is_Computer(const CQARVDoc& doc)
{
    return Is_Side_A_Computer_Phasing(doc) != 0 || Is_Side_B_Computer_Phasing(doc) != 0;
}

// Each step starts with the selection lists cleared and the remembered hex deselected.
void Start_Step(Game& g)
{
    Clear_Selection_Lists(g);
    Deselect_Hex(g, g.ui.selectedHex.x, g.ui.selectedHex.y);
}

// One row per segment kind: the completion text and the step of its work.
struct StepRow {
    // The segment of the first player and the matching segment of the second player, so one row
    // serves both.
    Segment first, second;
    const char* completed;
    int (*step)(Game&);   // STEP_DONE when the segment's work is finished
};

// The administrative work runs in a single step and always reports it finished. firstStep is true
// for the A segments and false for the B segments.
int Administrative_Step(Game& g, bool firstStep)
{
    Start_Step(g);
    Run_Administrative_Procedures(g, firstStep);
    return STEP_DONE;
}

int Movement_Step(Game& g)
{
    // Only a computer-played side moves here; for a human side the button does nothing.
    if (!Acting_Side_Is_Computer(g.doc)) return STEP_PAUSED;
    // Guns are manned and support weapons taken before any move. If either one pauses, the whole
    // step pauses, and the next press of the button starts again with these two.
    if (Computer_Crews_Man_Guns(g) != STEP_DONE) return STEP_PAUSED;
    if (Computer_Units_Take_SW(g) != STEP_DONE) return STEP_PAUSED;
    Start_Step(g);
    int result = Computer_Movement_Step(g);
    while (result == STEP_AGAIN) result = Computer_Movement_Step(g);   // out of the human's sight
    return result;
}

int Advancing_Fire_Step(Game& g)
{
    Start_Step(g);
    if (Resolve_Demolition_Charges_Computer(g) != STEP_DONE) return STEP_PAUSED;
    return Computer_Execute_Advancing_Fire(g);
}

// A segment missing from this table has no computer step.
const StepRow STEP_ROWS[] = {
    {SEG_ADMIN_1A, SEG_ADMIN_2A, "Administrative Segment: Computer Opponent Processing completed...",
     [](Game& g) { return Administrative_Step(g, true); }},
    {SEG_ADMIN_1B, SEG_ADMIN_2B, "Administrative Segment: Computer Opponent Processing completed...",
     [](Game& g) { return Administrative_Step(g, false); }},
    {SEG_FIRE_1, SEG_FIRE_2, "Fire Segment: Computer Opponent Processing completed...",
     [](Game& g) { Start_Step(g); return Computer_Execute_Fire(g); }},
    {SEG_MOVEMENT_1, SEG_MOVEMENT_2, "Movement Segment: Computer Opponent Processing completed...", Movement_Step},
    {SEG_DEFENSIVE_FIRE_1, SEG_DEFENSIVE_FIRE_2, "Defensive Fire Segment: Computer Opponent Processing completed...",
     [](Game& g) { Start_Step(g); return Computer_Execute_Defensive_Fire(g); }},
    {SEG_ADVANCING_FIRE_1, SEG_ADVANCING_FIRE_2, "Advancing Fire Segment: Computer Opponent Processing completed...",
     Advancing_Fire_Step},
    {SEG_ROUT_1A, SEG_ROUT_2A, "Rout Segment: Computer Opponent Processing completed...",
     [](Game& g) { Start_Step(g); return Computer_Rout_Moves(g); }},
    {SEG_ROUT_1B, SEG_ROUT_2B, "Rout Segment: Computer Opponent Processing completed...",
     [](Game& g) { Start_Step(g); return Computer_Rout_Moves(g); }},
    {SEG_ADVANCE_1, SEG_ADVANCE_2, "Advance Segment: Computer Opponent Processing completed...",
     [](Game& g) { Start_Step(g); return Computer_Advance_Moves(g); }},
    {SEG_CLOSE_COMBAT_1, SEG_CLOSE_COMBAT_2, "Close Combat Segment: Computer Opponent Processing completed...",
     [](Game& g) { Start_Step(g); return Resolve_Close_Combat_Segment_Computer(g, g.doc.phasingSide); }},
};

// Returns nullptr for a segment that is in no row.
const StepRow* Step_Row(Segment segment)
{
    for (const StepRow& row : STEP_ROWS)
        if (row.first == segment || row.second == segment) return &row;
    return nullptr;
}

} // namespace

void OnComputerSegment(Game& g)
{
    CQARVDoc& doc = g.doc;
    g.view.Log_Clear();
    g.view.Hide_Computer_Step_Button();
    const StepRow* row = Step_Row(doc.segment);
    // A paused step has shown the button again; set-up and reinforcement segments have no step.
    if (!row || row->step(g) != STEP_DONE) return;

    // From here the segment's work is finished, so the computer no longer has to act and the
    // next-segment button is shown.
    g.view.Show_Next_Segment_Button();
    doc.computerToAct = 0;
    doc.areaDisplay = 0;
    // The remembered hex is selected again only to redraw its units and the map, then deselected.
    const HexPair hex = g.ui.selectedHex;
    const bool onMap = hex.x >= 0 && hex.x < MAP_COLUMNS && hex.y >= 0 && hex.y < MAP_ROWS;
    if (onMap) Select_Hex(g, hex.x, hex.y);
    g.view.Display_Hex_Units();
    g.view.Draw_Map();
    Deselect_Hex(g, hex.x, hex.y);
    // A finished Close Combat segment also redraws the segment header, refreshes the command
    // buttons and updates the fog of war.
    const bool closeCombat = doc.segment == SEG_CLOSE_COMBAT_1 || doc.segment == SEG_CLOSE_COMBAT_2;
    if (closeCombat) {
        g.view.Draw_Turn_Segment_Header(doc.phasingSide, doc.segment);
        g.view.Draw_Map();
        Refresh_Command_Buttons(g);
        End_Action_Selection(g);
        Update_FOW(g);
        g.view.Draw_Map();
    }
    g.view.Show_Processing_Message(row->completed);
    // The last-turn rule is applied after the first player's Close Combat; the game turn ends
    // after the second player's.
    if (doc.segment == SEG_CLOSE_COMBAT_1) Apply_Last_Turn_Rule(g);
    if (doc.segment == SEG_CLOSE_COMBAT_2) End_Game_Turn(g);
    // The command is the top of the call chain: the next segment (and any computer segments
    // that follow it) runs from here as the next-segment command's own loop.
    OnNextSegment(g);
}

} // namespace gh
