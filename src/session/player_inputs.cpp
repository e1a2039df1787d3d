/*
 * Each entry point checks its input against the game as it stands, then passes it on to the map
 * click, tree, right-click or button routines, and reports an InputResult. The checks run in a
 * fixed order: a game must be running, the hex must be on the map, then the computer-play gate
 * applies. A choice of tree lines is compared in full with Choosable_Tree_Codes before any line is
 * acted on. Outcomes that are still to come are reported as NotBuilt, not as Done.
 */
#include "session/player_inputs.h"
#include "state/segment_table.h"

#include <algorithm>

#include "game/awaited_rules.h"
#include "rules/turn/computer_step_protocol.h"
#include "game/game.h"
#include "rules/checks/selection_checks.h"
#include "rules/selection/selection.h"
#include "session/map_left_click.h"
#include "session/right_click.h"
#include "session/setup_tree_lines.h"
#include "state/document.h"
#include "state/hex_codes.h"

namespace gh {
namespace {

// Columns run from 0 to MAP_COLUMNS - 1 and rows from 0 to MAP_ROWS - 1, so x == MAP_COLUMNS is
// already off the map.
bool On_Map(int x, int y) { return x >= 0 && x < MAP_COLUMNS && y >= 0 && y < MAP_ROWS; }

std::string Off_Map(int x, int y)
{
    return "hex (" + std::to_string(x) + ", " + std::to_string(y) + ") is off the map";
}

bool Placement_Segment(Segment s) { return Is_Placement_Segment(s); }

// Any side other than Russian, American or British falls back to the German base. This keeps the
// codes offered here equal to the vehicle codes that the trees hold.
int32_t Vehicle_Tree_Base(Nationality side)
{
    if (side == NAT_RUSSIAN) return TREE_CODE_AFV_RU;
    if (side == NAT_AMERICAN) return TREE_CODE_AFV_US;
    if (side == NAT_BRITISH) return TREE_CODE_AFV_GB;
    return TREE_CODE_AFV_GE;
}

} // namespace

// Outside the computer chain nothing is dropped. While the chain runs and its move is not waiting
// for a reaction, every input is dropped. While it waits, Choose always passes, and Act passes
// only once a reaction is ready for the other side.
bool Input_Ignored_While_Computer_Plays(const Game& g, GatedInput input)
{
    if (!Computer_Chain_Running(g)) return false;
    if (!Computer_Move_Waits_For_Reaction(g)) return true;
    return input == GatedInput::Act && !Reaction_Ready_For_Other_Side(g);
}

bool Setup_Tree_In_Use(const Game& g)
{
    // A placement segment is not enough on its own: a placement segment with no set-up lines falls
    // back to the unit tree.
    return Placement_Segment(g.doc.segment) && !Setup_Tree_Lines(g.doc).empty();
}

// In the set-up tree, every line that has a parent is offered. In the unit tree, units keep their
// own number, and support weapons, guns and the vehicle are shifted into their own code ranges.
// With no selection panel up the list is empty, so any choice is refused.
std::vector<int32_t> Choosable_Tree_Codes(const Game& g)
{
    const CQARVDoc& doc = g.doc;
    std::vector<int32_t> codes;
    if (Setup_Tree_In_Use(g)) {
        for (const SetupTreeLine& line : Setup_Tree_Lines(doc))
            if (line.parent >= 0) codes.push_back(line.code);
        return codes;
    }
    if (!g.ui.selectionPanelUp) return codes;
    for (uint16_t u : doc.selUnits)
        if (u != NONE) codes.push_back(u);
    for (uint16_t w : doc.selSupportWeapons)
        if (w != NONE) codes.push_back(TREE_CODE_SUPPORT_WEAPON + w);
    for (uint16_t o : doc.selOrdnance)
        if (o != NONE) codes.push_back(TREE_CODE_GUN + o);
    // The bound check against AFV_RECORDS keeps the afvs lookup inside the array.
    if (doc.selAfv != NONE && doc.selAfv < AFV_RECORDS)
        codes.push_back(Vehicle_Tree_Base(doc.afvs[doc.selAfv].side) + doc.selAfv);
    return codes;
}

InputResult Input_Left_Click(Game& g, int x, int y)
{
    if (!g.ui.gameRunning) return InputResult::refused("no game is running");
    if (!On_Map(x, y)) return InputResult::refused(Off_Map(x, y));
    if (Input_Ignored_While_Computer_Plays(g, GatedInput::Choose)) return InputResult::ignored();
    // Map_Left_Click reads the clicked hex from targetHex, so it has to be set first.
    g.ui.targetHex = {x, y};
    Map_Left_Click(g, false);
    return InputResult::done();
}

InputResult Input_Choose_Tree_Lines(Game& g, const std::vector<int32_t>& codes)
{
    if (!g.ui.gameRunning) return InputResult::refused("no game is running");
    if (codes.empty()) return InputResult::refused("no tree line given");
    if (Input_Ignored_While_Computer_Plays(g, GatedInput::Choose)) return InputResult::ignored();
    const std::vector<int32_t> offered = Choosable_Tree_Codes(g);
    // A single unknown code refuses the whole choice, before any code is applied.
    for (int32_t code : codes)
        if (std::find(offered.begin(), offered.end(), code) == offered.end())
            return InputResult::refused("no line with item code " + std::to_string(code) + " in the " +
                                        (Setup_Tree_In_Use(g) ? "set-up tree" : "unit tree"));
    if (Setup_Tree_In_Use(g)) {
        // The set-up tree takes one line at a time: the last one given is the current line.
        for (int32_t code : codes) {
            g.ui.setupTreeLine = code;
            Pick_Setup_Piece(g.doc, code);
        }
        g.view.Draw_Map();
        return InputResult::done();
    }
    Validate_Selection(g, codes);
    return InputResult::done();
}

InputResult Input_Right_Click(Game& g, int x, int y)
{
    if (!g.ui.gameRunning) return InputResult::refused("no game is running");
    if (!On_Map(x, y)) return InputResult::refused(Off_Map(x, y));
    if (Input_Ignored_While_Computer_Plays(g, GatedInput::Act)) return InputResult::ignored();
    // The pointer is over the clicked hex: it is the hex of the contents window and the target.
    g.ui.targetHex = {x, y};
    // Both panel flags are passed as false here, so only the chosen pieces and the hex contents
    // decide what happens.
    switch (Right_Click_Start(g.doc, g.ui.targetHex, false, false)) {
    case RightClickStart::Nothing: return InputResult::done();
    case RightClickStart::HexContents: g.view.Show_Hex_Display_Window(); return InputResult::done();
    case RightClickStart::Dispatch: break;
    }
    // This is cleared before the dispatch so that only a routine reached by this click can report
    // NotBuilt; it is cleared again after use so the value does not carry over to the next input.
    g.awaitedRoutineReached = nullptr;
    Right_Click_Dispatch(g, g.doc.demoChargeBox != 0);
    if (const char* awaited = g.awaitedRoutineReached) {
        g.awaitedRoutineReached = nullptr;
        return InputResult::not_built(std::string(awaited) + " is still to come");
    }
    return InputResult::done();
}

InputResult Input_Command_Button(Game& g, CommandButton button)
{
    const CommandButtonRow& row = Command_Button_Row(button);
    // The computer check comes first, so while the chain runs even a button that is not built is
    // reported as Ignored; only ComputerStep gets past it.
    if (Computer_Chain_Running(g) && button != CommandButton::ComputerStep) return InputResult::ignored();
    if (!row.press) return InputResult::not_built(std::string("the ") + row.name + " button is still to come");
    if (!row.shown(g)) return InputResult::refused(std::string("the ") + row.name + " button is not shown");
    row.press(g);
    return InputResult::done();
}

InputResult Input_Key(Game& g, char key)
{
    // A key passes through Find_Command_Key to its button row and then through the same checks as
    // a pressed button.
    const CommandButtonRow* row = Find_Command_Key(g, key);
    if (!row) return InputResult::refused(std::string("no command on key '") + key + "'");
    return Input_Command_Button(g, row->button);
}

} // namespace gh
