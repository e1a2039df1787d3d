#include "session/command_buttons.h"

#include <cctype>

#include "board/exit_hexes.h"
#include "game/awaited_rules.h"
#include "rules/turn/weapon_transfer.h"
#include "game/game.h"
#include "rules/movement/bog.h"
#include "rules/movement/hull_turret.h"
#include "rules/movement/low_crawl.h"
#include "rules/movement/movement_options.h"
#include "rules/movement/vehicle_commands.h"
#include "session/setup_tree_lines.h"
#include "rules/turn/segment_sequence.h"
#include "session/unit_commands.h"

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

bool Movement_Segment(const Game& g)
{
    return g.ui.gameRunning && (g.doc.segment == SEG_MOVEMENT_1 || g.doc.segment == SEG_MOVEMENT_2);
}
bool Rout_Segment(const Game& g)
{
    const Segment s = g.doc.segment;
    return g.ui.gameRunning && (s == SEG_ROUT_1A || s == SEG_ROUT_1B || s == SEG_ROUT_2A || s == SEG_ROUT_2B);
}

void Press_Next_Segment(Game& g) { OnNextSegment(g); }
void Press_Move_Kind_Move(Game& g) { Choose_Move_Kind(g, MoveKindChoice::Move); }
void Press_Move_Kind_Run(Game& g) { Choose_Move_Kind(g, MoveKindChoice::Run); }
void Press_Move_Kind_Assault(Game& g) { Choose_Move_Kind(g, MoveKindChoice::Assault); }
// The Low Crawl box: its state goes into the record, then the rout selection is summed up.
void Press_Low_Crawl(Game& g)
{
    g.doc.lowCrawlBox = !g.doc.lowCrawlBox;
    Update_Low_Crawl_Selection(g);
}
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

// The covered-arc buttons turn a chosen gun's arc, or with no gun chosen the chosen vehicle's
// hull. Only the hull half is played yet, so the buttons show for a chosen vehicle alone.
bool Gun_Chosen(const Game& g)
{
    for (int i = 0; i < ORDNANCE_RECORDS; ++i)
        if (g.doc.selOrdnanceChosen[i] && g.doc.selOrdnance[i] != NONE) return true;
    return false;
}
// Exit Map shows once the acting side's pieces have entered one of its exit hexes.
bool Exit_Offered(const Game& g)
{
    const Segment s = g.doc.segment;
    const bool moving = s == SEG_MOVEMENT_1 || s == SEG_MOVEMENT_2 || s == SEG_ADVANCE_1 || s == SEG_ADVANCE_2;
    return g.ui.gameRunning && moving && Exit_Hex_Entered(g);
}
bool Vehicle_Hull_Turn(const Game& g)
{
    return g.ui.gameRunning && g.doc.selAfvChosen && g.doc.selAfv != NONE && !Gun_Chosen(g);
}

} // namespace

// A button whose rule is still to come has no press routine and stays hidden.
const CommandButtonRow COMMAND_BUTTONS[] = {
    {CommandButton::NextSegment, "NextSegment", ' ', Always, Press_Next_Segment},
    {CommandButton::ComputerStep, "ComputerStep", 0, Never, nullptr},
    {CommandButton::AutoSetup, "AutoSetup", 'K', Never, nullptr},
    {CommandButton::RemoveUnit, "RemoveUnit", 'R', While_Placing, Press_Remove_Unit},
    {CommandButton::MoveKindMove, "MoveKindMove", 'M', Movement_Segment, Press_Move_Kind_Move},
    {CommandButton::MoveKindRun, "MoveKindRun", 'T', Movement_Segment, Press_Move_Kind_Run},
    {CommandButton::MoveKindAssault, "MoveKindAssault", 'U', Movement_Segment, Press_Move_Kind_Assault},
    {CommandButton::LowCrawl, "LowCrawl", 'L', Rout_Segment, Press_Low_Crawl},
    {CommandButton::Recover, "Recover", 0, Never, nullptr},
    {CommandButton::DemoCharge, "DemoCharge", 'C', Never, nullptr},
    {CommandButton::ExitMap, "ExitMap", 'P', Exit_Offered, OnExitMap},
    {CommandButton::RotateArcA, "RotateArcA", 'A', Vehicle_Hull_Turn, Rotate_Hull_Key_A},
    {CommandButton::RotateArcD, "RotateArcD", 'D', Vehicle_Hull_Turn, Rotate_Hull_Key_D},
    {CommandButton::TurretQ, "TurretQ", 'Q', Always, Rotate_Turret_Key_Q},
    {CommandButton::TurretE, "TurretE", 'E', Always, Rotate_Turret_Key_E},
    {CommandButton::BogRemoval, "BogRemoval", 'G', Movement_Segment, OnBogRemoval},
    {CommandButton::StartForward, "StartForward", 'F', Movement_Segment, OnStartForward},
    {CommandButton::StartReverse, "StartReverse", 'B', Movement_Segment, OnStartReverse},
    {CommandButton::StopAfv, "StopAfv", 'S', Movement_Segment, OnStopAFV},
    {CommandButton::CrewExposed, "CrewExposed", 'X', Always, OnCrewExposedButtonedUp},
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
