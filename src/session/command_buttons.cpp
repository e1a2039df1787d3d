/*
 * Holds one row per command button and looks rows up by button, by name and by key. Each row's
 * shown test asks a freshly built Command_Panel whether the button's control is up, except
 * Transfer Weapons, which is tested by segment instead; its press routine is the engine call the
 * button runs. Command_Button_Row indexes the table by the enum value, so the rows must keep
 * CommandButton's order. Find_Command_Key settles a key that several rows share by which of them
 * shows.
 */
#include "session/command_buttons.h"

#include <cctype>

#include "ai/drivers/segment_drivers.h"
#include "board/exit_hexes.h"
#include "game/awaited_rules.h"
#include "game/game.h"
#include "rules/artillery/oba_request.h"
#include "rules/movement/bog.h"
#include "rules/movement/hull_turret.h"
#include "rules/movement/low_crawl.h"
#include "rules/movement/movement_options.h"
#include "rules/movement/vehicle_commands.h"
#include "rules/turn/segment_sequence.h"
#include "rules/turn/weapon_transfer.h"
#include "session/auto_setup.h"
#include "session/command_panel.h"
#include "rules/movement/covered_arc_commands.h"
#include "session/setup_tree_lines.h"
#include "session/unit_commands.h"
#include "state/document.h"
#include "state/segment_table.h"

namespace gh {
namespace {

// Transfer Weapons needs its own test: its control is 0, which is not in PANEL_CONTROLS, so
// Panel_Shows would always answer false. Here it is up in any running game whose segment is
// administrative.
bool While_Administrating(const Game& g) { return g.ui.gameRunning && Is_Administrative_Segment(g.doc.segment); }

// A button is up when the panel shows its control.
template <CommandButton B>
bool Panel_Shows(const Game& g)
{
    // Each call builds the whole panel from the game, so testing several rows builds it once per
    // row.
    return Command_Panel(g).Shown(Command_Button_Control(B));
}

void Press_Next_Segment(Game& g) { OnNextSegment(g); }
void Press_Move_Kind_Move(Game& g) { Choose_Move_Kind(g, MoveKindChoice::Move); }
void Press_Move_Kind_Run(Game& g) { Choose_Move_Kind(g, MoveKindChoice::Run); }
void Press_Move_Kind_Assault(Game& g) { Choose_Move_Kind(g, MoveKindChoice::Assault); }
// The Low Crawl box changes its state in a Rout segment only; in every segment a press clears the
// movement marks and sums up the rout (or low-crawl) selection again.
void Press_Low_Crawl(Game& g)
{
    if (Is_Rout_Segment(g.doc.segment)) g.doc.lowCrawlBox = !g.doc.lowCrawlBox;
    // Clearing the legal-move marks, costs and flags of every hex work record first keeps marks
    // from the previous selection out of what Update_Low_Crawl_Selection works out; the map is
    // drawn last to show the result.
    for (HexWorkRecord& work : g.doc.hexWork) {
        work.legalMove = 0;
        work.moveCost = 0.0f;
        work.moveFlag = 0;
    }
    Update_Low_Crawl_Selection(g);
    g.view.Draw_Map();
}
// The new state is the opposite of the stored flag: a press with the flag 0 checks the box, and a
// press with any other value unchecks it.
void Press_Demo_Charge(Game& g) { OnDemoChargeBox(g, g.doc.demoChargeBox == 0); }
// Remove Unit takes the piece of the set-up tree's current line; a line the tree no longer
// shows (it was refilled since) is no current line.
void Press_Remove_Unit(Game& g)
{
    // Only lines with a parent (parent >= 0) can match; when no line carries the current code, the
    // press does nothing.
    for (const SetupTreeLine& line : Setup_Tree_Lines(g.doc))
        if (line.parent >= 0 && line.code == g.ui.setupTreeLine) {
            Remove_Setup_Piece(g, line.code);
            return;
        }
}
void Press_Transfer_Weapons(Game& g) { Transfer_Exchange_Weapons(g); }

} // namespace

// A button whose rule is still to come has no press routine and stays hidden.
const CommandButtonRow COMMAND_BUTTONS[] = {
    {CommandButton::NextSegment, "NextSegment", ' ', Panel_Shows<CommandButton::NextSegment>, Press_Next_Segment},
    {CommandButton::ComputerStep, "ComputerStep", ' ', Panel_Shows<CommandButton::ComputerStep>, OnComputerSegment},
    {CommandButton::AutoSetup, "AutoSetup", 'K', Panel_Shows<CommandButton::AutoSetup>, OnAutoSetup},
    {CommandButton::RemoveUnit, "RemoveUnit", 'R', Panel_Shows<CommandButton::RemoveUnit>, Press_Remove_Unit},
    {CommandButton::MoveKindMove, "MoveKindMove", 'M', Panel_Shows<CommandButton::MoveKindMove>, Press_Move_Kind_Move},
    {CommandButton::MoveKindRun, "MoveKindRun", 'T', Panel_Shows<CommandButton::MoveKindRun>, Press_Move_Kind_Run},
    {CommandButton::MoveKindAssault, "MoveKindAssault", 'U', Panel_Shows<CommandButton::MoveKindAssault>, Press_Move_Kind_Assault},
    {CommandButton::LowCrawl, "LowCrawl", 'L', Panel_Shows<CommandButton::LowCrawl>, Press_Low_Crawl},
    {CommandButton::Recover, "Recover", 0, Panel_Shows<CommandButton::Recover>, OnRecover},
    {CommandButton::DemoCharge, "DemoCharge", 'C', Panel_Shows<CommandButton::DemoCharge>, Press_Demo_Charge},
    {CommandButton::ExitMap, "ExitMap", 'P', Panel_Shows<CommandButton::ExitMap>, OnExitMap},
    {CommandButton::RotateArcA, "RotateArcA", 'A', Panel_Shows<CommandButton::RotateArcA>, OnRotateCA_A},
    {CommandButton::RotateArcD, "RotateArcD", 'D', Panel_Shows<CommandButton::RotateArcD>, OnRotateCA_D},
    {CommandButton::TurretQ, "TurretQ", 'Q', Panel_Shows<CommandButton::TurretQ>, Rotate_Turret_Key_Q},
    {CommandButton::TurretE, "TurretE", 'E', Panel_Shows<CommandButton::TurretE>, Rotate_Turret_Key_E},
    {CommandButton::BogRemoval, "BogRemoval", 'G', Panel_Shows<CommandButton::BogRemoval>, OnBogRemoval},
    {CommandButton::StartForward, "StartForward", 'F', Panel_Shows<CommandButton::StartForward>, OnStartForward},
    {CommandButton::StartReverse, "StartReverse", 'B', Panel_Shows<CommandButton::StartReverse>, OnStartReverse},
    {CommandButton::StopAfv, "StopAfv", 'S', Panel_Shows<CommandButton::StopAfv>, OnStopAFV},
    {CommandButton::CrewExposed, "CrewExposed", 'X', Panel_Shows<CommandButton::CrewExposed>, OnCrewExposedButtonedUp},
    {CommandButton::CallOba, "CallOba", 0, Panel_Shows<CommandButton::CallOba>, OnCallOBA},
    {CommandButton::TransferWeapons, "TransferWeapons", 'W', While_Administrating, Press_Transfer_Weapons},
};
const int COMMAND_BUTTON_COUNT = int(std::size(COMMAND_BUTTONS));

// The enum value is used as the index, so row i must hold button i and the argument must be a
// listed button.
const CommandButtonRow& Command_Button_Row(CommandButton button) { return COMMAND_BUTTONS[int(button)]; }

const CommandButtonRow* Find_Command_Button(std::string_view name)
{
    // A linear scan that returns the first row whose name matches with case ignored, so
    // "nextsegment" finds NextSegment; a name of a different length is passed over before any
    // character is compared.
    for (const CommandButtonRow& row : COMMAND_BUTTONS) {
        const std::string_view own = row.name;
        if (own.size() != name.size()) continue;
        bool same = true;
        for (size_t i = 0; i < own.size() && same; ++i)
            same = std::tolower(uint8_t(own[i])) == std::tolower(uint8_t(name[i]));
        if (same) return &row;
    }
    return nullptr;
}

const CommandButtonRow* Find_Command_Key(const Game& g, char key)
{
    // Space presses the next-segment button or the computer-step button, whichever shows
    // alone; with both or neither up it presses nothing. Any other key has one button.
    const char upper = char(std::toupper(uint8_t(key)));
    const CommandButtonRow* only = nullptr;
    const CommandButtonRow* shown = nullptr;
    int rows = 0, shownRows = 0;
    for (const CommandButtonRow& row : COMMAND_BUTTONS) {
        // Rows without a key are skipped, so a key of 0 matches nothing and gives nullptr.
        if (row.key == 0 || row.key != upper) continue;
        only = &row;
        ++rows;
        if (row.shown(g)) {
            shown = &row;
            ++shownRows;
        }
    }
    // A key with one row returns that row whether or not it shows. For space with only NextSegment
    // up, rows is 2 and shownRows is 1, so NextSegment is returned.
    if (rows == 1) return only;
    return shownRows == 1 ? shown : nullptr;
}

} // namespace gh
