/*
 * Starts a session on the shared Game, either from a scenario file or from a saved game, and works
 * on its record g.doc, its interface state g.ui and its view g.view. A new game drops what the
 * computer and the LOS tool still had pending and loads the scenario with every hex hidden. It
 * then rolls two activation dice to preselect the player configuration, copies the confirmed
 * choices into the record, starts the clock and hands the set-up to the computer last. A saved
 * game resets the record, loads the file and rebuilds the displays for the segment it was saved
 * in.
 */
#include "session/game_start.h"
#include "session/command_panel.h"

#include <cstring>

#include "ai/computer_opponent.h"
#include "board/fog_of_war.h"
#include "board/los_image.h"
#include "board/los_tool_marks.h"
#include "game/awaited_rules.h"
#include "game/game.h"
#include "rules/movement/rout_obligations.h"
#include "rules/turn/turn_end.h"
#include "session/configuration_preselection.h"
#include "state/document.h"
#include "state/saved_game.h"
#include "state/scenario_file.h"
#include "state/segment_table.h"

namespace gh {
namespace {

constexpr uint16_t ACTIVATION_DIE = 6;

// The scenario title as the record holds it (a fixed field, ended by a zero or its length).
std::string Scenario_Title(const CQARVDoc& doc)
{
    // strnlen stops at the field's size, so a title that fills the whole field with no ending zero
    // still gives a bounded string; a field holding "Hill" and then a zero gives 4 characters.
    const char* title = doc.scenario.title;
    return std::string(title, strnlen(title, sizeof doc.scenario.title));
}

void Build_Line_Of_Sight_Image(Game& g, const Raster& sheet)
{
    Create_LOS_Image(g, sheet);
    Create_Hex_Area_Image(g, sheet);
}

// The game clock of a new game: turn 0, side A setting up first.
void Start_Game_Clock(CQARVDoc& doc)
{
    doc.turnLimit = doc.scenario.turns;
    doc.turn = 0;
    doc.phasingSide = doc.scenario.sideA;
    doc.otherSide = doc.scenario.sideB;
    doc.segment = SEG_SETUP_A;
    doc.nextSegment = SEG_SETUP_B;
    doc.lastTurnEndsEarly = doc.scenario.lastTurnEndsEarly;
    doc.rallyPending = 1;
}

} // namespace

// Only fowState changes. Start_New_Game calls this twice: first to hide every hex before the first
// map draw, then to hide or show them all by the configured fog of war.
void Set_All_Hexes(Game& g, HexVisibility state)
{
    for (auto& column : g.doc.hexes)
        for (HexRecord& hex : column) hex.fowState = state;
}

void Select_Moving_Stack_Hex(Game& g)
{
    // The break leaves only the x loop, so the later rows are still scanned and overwrite the
    // choice: with marks at (3,2), (5,2) and (1,7), hex (1,7) is selected. With no mark at all,
    // selectedHex and areaDisplay keep their old values.
    for (int y = 0; y < MAP_ROWS; ++y)
        for (int x = 0; x < MAP_COLUMNS; ++x)
            if (g.doc.hex(x, y).moveMark != 0) {
                g.ui.selectedHex = {x, y};
                g.doc.areaDisplay = 1;
                break;
            }
}

void Apply_Player_Configuration(Game& g, const PlayerConfiguration& choices)
{
    CQARVDoc& doc = g.doc;
    // What the dialog's OK writes itself.
    doc.losQuality = choices.losQuality;
    doc.scenario.contentsHidden = 0;
    // These two are only raised here, never cleared, so a choice left off keeps whatever the
    // record already held.
    if (choices.randomVisibility) doc.scenario.randomVisibility = 1;
    if (choices.endWhenSideEliminated) doc.endWhenSideEliminated = 1;
    // What the game start copies after the dialog.
    doc.controllerA = choices.controllerA;
    doc.controllerB = choices.controllerB;
    doc.activationA = choices.activationA;
    doc.activationB = choices.activationB;
    doc.difficulty = choices.difficulty;
    doc.scenario.fogOfWar = choices.fogOfWar;
    doc.radiolessRule = choices.radiolessRule;
    doc.pathQuality = choices.pathQuality;
}

SessionStart Start_New_Game(Game& g, const std::string& path, const Raster& sheet)
{
    Install_Computer_Opponent(g);
    // Whatever the computer had left to do belongs to the game that was running before.
    g.ui.pendingContinuation = ComputerContinuation::None;
    // So do the line-of-sight tool's tests still to come.
    Forget_LOS_Tool_Marks_To_Come(g);
    CQARVDoc& doc = g.doc;
    g.commandPanelRefresh = Update_Command_Buttons;
    doc.scenarioPath = path;
    // A refused file returns before any hex, clock or configuration is touched; the cleared
    // continuation, the forgotten LOS marks and the new scenarioPath stay.
    if (!Load_Scenario_File(g)) return SessionStart::StartAgain;
    Set_All_Hexes(g, HEX_HIDDEN);
    doc.scenario.currentVisibility = doc.scenario.dayVisibility;
    g.view.Draw_Map();

    // The activation dice, side A's first, preselect the activation numbers.
    const int rollA = Roll_Die(g, ACTIVATION_DIE);
    const int rollB = Roll_Die(g, ACTIVATION_DIE);
    PlayerConfiguration choices =
        Preselected_Configuration(doc, rollA, rollB, Difficulty_Level(doc.difficulty));
    g.view.Ask_Player_Configuration(choices);
    Apply_Player_Configuration(g, choices);

    Start_Game_Clock(doc);
    g.ui.gameTurnPassed = false;
    g.view.Load_Options();
    Select_Moving_Stack_Hex(g);
    Set_All_Hexes(g, doc.scenario.fogOfWar == FOW_ON ? HEX_HIDDEN : HEX_SEEN);
    g.view.Draw_Map();
    g.view.Set_Document_Title(Scenario_Title(doc));
    g.view.Refresh_Setup_Tree();
    g.view.Draw_Turn_Segment_Header(doc.phasingSide, doc.segment);
    g.ui.gameRunning = true;

    Build_Line_Of_Sight_Image(g, sheet);
    g.view.Draw_Map();
    g.view.Show_Turn_Message_Window();
    g.view.Show_Next_Segment_Button();
    Refresh_Command_Buttons(g);
    g.view.Draw_Map();
    // Called unconditionally as the last step, once the map, the header and the buttons show side
    // A's set-up segment of turn 0.
    g.computer.setupSegment(g);
    return SessionStart::Started;
}

SessionStart Start_Saved_Game(Game& g, const std::string& path, const Raster& sheet)
{
    Install_Computer_Opponent(g);
    // Whatever the computer had left to do belongs to the game that was running before.
    g.ui.pendingContinuation = ComputerContinuation::None;
    CQARVDoc& doc = g.doc;
    g.commandPanelRefresh = Update_Command_Buttons;
    // The record is reset before the load, so a file that fails to open leaves an emptied record
    // behind. radioLimitExceeded is cleared so that only this load can raise it.
    doc.OnNewDocument();
    doc.savePath = path;
    doc.radioLimitExceeded = 0;
    if (!Open_Saved_Game_File(g, path)) return SessionStart::NoGame;
    if (doc.radioLimitExceeded) return SessionStart::StartAgain;
    g.ui.gameTurnPassed = Game_Turn_Passed_In_Saved_Segment(doc);

    g.view.Draw_Map();
    g.view.Load_Options();
    Select_Moving_Stack_Hex(g);
    Build_Line_Of_Sight_Image(g, sheet);
    // With the rout tool on, obligations are marked only in a Rout segment and the map is not
    // drawn here; the draw at the end covers both branches.
    if (g.ui.optRoutTool) {
        if (Is_Rout_Segment(doc.segment)) Mark_Rout_Obligations(g);
    } else {
        g.view.Draw_Map();
    }

    g.view.Set_Document_Title(Scenario_Title(doc));
    g.view.Draw_Turn_Segment_Header(doc.phasingSide, doc.segment);
    g.ui.gameRunning = true;
    g.view.Refresh_Setup_Tree();
    g.view.Show_Next_Segment_Button();
    Refresh_Command_Buttons(g);
    // Fog of war is recomputed only outside the placement segments.
    if (!Is_Placement_Segment(doc.segment)) Update_FOW(g);
    g.view.Draw_Map();
    return SessionStart::Started;
}

} // namespace gh
