#include "ai/drivers/segment_closing.h"

#include "board/fog_of_war.h"
#include "game/computer_chain.h"
#include "game/game.h"
#include "rules/selection/selection.h"
#include "rules/turn/turn_end.h"
#include "state/document.h"

namespace gh {

void Selection_Redraw(Game& g)
{
    g.doc.areaDisplay = 0;
    const HexPair hex = g.ui.selectedHex;
    // No hex is selected when the game has just started or was loaded.
    const bool onMap = hex.x >= 0 && hex.x < MAP_COLUMNS && hex.y >= 0 && hex.y < MAP_ROWS;
    if (onMap) Select_Hex(g, hex.x, hex.y);
    g.view.Display_Hex_Units();
    g.view.Draw_Map();
    Deselect_Hex(g, hex.x, hex.y);
}

void Full_Refresh(Game& g)
{
    Selection_Redraw(g);
    g.view.Draw_Turn_Segment_Header(g.doc.phasingSide, g.doc.segment);
    g.view.Draw_Map();
    Refresh_Command_Buttons(g);
    End_Action_Selection(g);
    Update_FOW(g);
    g.view.Draw_Map();
}

void Close_Computer_Segment(Game& g, Closing closing, const char* completed)
{
    CQARVDoc& doc = g.doc;
    const bool standard = closing == Closing::Standard || closing == Closing::CloseCombat;
    if (standard) {
        g.view.Hide_Computer_Step_Button();
        g.view.Show_Next_Segment_Button();
        doc.computerToAct = 0;
    }
    if (closing == Closing::CloseCombat) Full_Refresh(g);
    else if (closing != Closing::MessageOnly) Selection_Redraw(g);
    if (closing == Closing::RedrawOnly) return;

    if (completed) g.view.Show_Processing_Message(completed);
    if (closing == Closing::CloseCombat) {
        // The end of the player turn: the last-turn rule after the first, the variable end and
        // the new turn after the second.
        if (doc.segment == SEG_CLOSE_COMBAT_1) Apply_Last_Turn_Rule(g);
        else if (doc.segment == SEG_CLOSE_COMBAT_2) End_Game_Turn(g);
    }
    Continue_Computer(g, ComputerContinuation::NextSegment);
}

} // namespace gh
