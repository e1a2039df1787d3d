#include "session/command_buttons.h"

#include <cctype>

#include "game/awaited_rules.h"
#include "game/game.h"
#include "game/setup_tree_lines.h"
#include "rules/turn/segment_sequence.h"

namespace gh {
namespace {

bool Placement_Segment(const Game& g)
{
    const Segment s = g.doc.segment;
    return s == SEG_SETUP_A || s == SEG_SETUP_B || s == SEG_REINFORCEMENTS_1 || s == SEG_REINFORCEMENTS_2;
}

bool Administrative_Segment(const Game& g)
{
    const Segment s = g.doc.segment;
    return s == SEG_ADMIN_1A || s == SEG_ADMIN_1B || s == SEG_ADMIN_2A || s == SEG_ADMIN_2B;
}

bool Always(const Game& g) { return g.ui.gameRunning; }
bool Never(const Game&) { return false; }
bool While_Placing(const Game& g) { return g.ui.gameRunning && Placement_Segment(g); }
bool While_Administrating(const Game& g) { return g.ui.gameRunning && Administrative_Segment(g); }

void Press_Next_Segment(Game& g) { OnNextSegment(g); }
// Remove Unit takes the piece of the set-up tree's current line; a line the tree no longer
// shows (it was refilled since) is no current line.
void Press_Remove_Unit(Game& g)
{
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
    {CommandButton::NextSegment, "NextSegment", ' ', Always, Press_Next_Segment},
    {CommandButton::ComputerStep, "ComputerStep", 0, Never, nullptr},
    {CommandButton::AutoSetup, "AutoSetup", 'K', Never, nullptr},
    {CommandButton::RemoveUnit, "RemoveUnit", 'R', While_Placing, Press_Remove_Unit},
    {CommandButton::MoveKindMove, "MoveKindMove", 'M', Never, nullptr},
    {CommandButton::MoveKindRun, "MoveKindRun", 'T', Never, nullptr},
    {CommandButton::MoveKindAssault, "MoveKindAssault", 'U', Never, nullptr},
    {CommandButton::LowCrawl, "LowCrawl", 'L', Never, nullptr},
    {CommandButton::Recover, "Recover", 0, Never, nullptr},
    {CommandButton::DemoCharge, "DemoCharge", 'C', Never, nullptr},
    {CommandButton::ExitMap, "ExitMap", 'P', Never, nullptr},
    {CommandButton::RotateArcA, "RotateArcA", 'A', Never, nullptr},
    {CommandButton::RotateArcD, "RotateArcD", 'D', Never, nullptr},
    {CommandButton::TurretQ, "TurretQ", 'Q', Never, nullptr},
    {CommandButton::TurretE, "TurretE", 'E', Never, nullptr},
    {CommandButton::BogRemoval, "BogRemoval", 'G', Never, nullptr},
    {CommandButton::StartForward, "StartForward", 'F', Never, nullptr},
    {CommandButton::StartReverse, "StartReverse", 'B', Never, nullptr},
    {CommandButton::StopAfv, "StopAfv", 'S', Never, nullptr},
    {CommandButton::CrewExposed, "CrewExposed", 'X', Never, nullptr},
    {CommandButton::CallOba, "CallOba", 0, Never, nullptr},
    {CommandButton::TransferWeapons, "TransferWeapons", 'W', While_Administrating, Press_Transfer_Weapons},
};
const int COMMAND_BUTTON_COUNT = int(std::size(COMMAND_BUTTONS));

const CommandButtonRow& Command_Button_Row(CommandButton button) { return COMMAND_BUTTONS[int(button)]; }

const CommandButtonRow* Find_Command_Button(std::string_view name)
{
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

const CommandButtonRow* Find_Command_Key(char key)
{
    const char upper = char(std::toupper(uint8_t(key)));
    for (const CommandButtonRow& row : COMMAND_BUTTONS)
        if (row.key != 0 && row.key == upper) return &row;
    return nullptr;
}

} // namespace gh
