#pragma once
// The command buttons of the unit control panel and their keys, as one table: what each is
// called, the key that presses it, when the panel shows it and the engine routine it runs. The
// window, the keyboard, the headless driver of the tests and the random player all press a
// button through this table, so a rule that builds a button fills in its row here.

#include <cstdint>
#include <string_view>

namespace gh {

class Game;

enum class CommandButton : uint8_t {
    NextSegment,
    ComputerStep,
    AutoSetup,
    RemoveUnit,
    MoveKindMove,
    MoveKindRun,
    MoveKindAssault,
    LowCrawl,
    Recover,
    DemoCharge,
    ExitMap,
    RotateArcA,
    RotateArcD,
    TurretQ,
    TurretE,
    BogRemoval,
    StartForward,
    StartReverse,
    StopAfv,
    CrewExposed,
    CallOba,
    TransferWeapons,
};

struct CommandButtonRow {
    CommandButton button;
    const char* name;               // the name scripts and reports use
    char key;                       // the key that presses it (upper case), 0 for none
    bool (*shown)(const Game& g);   // the panel shows the button now
    void (*press)(Game& g);         // what it does; nullptr while its rule is still to come
};

// Every button once, in the order of CommandButton.
extern const CommandButtonRow COMMAND_BUTTONS[];
extern const int COMMAND_BUTTON_COUNT;

const CommandButtonRow& Command_Button_Row(CommandButton button);
// The row of a button by its name (any case) or by its key; nullptr when there is none.
const CommandButtonRow* Find_Command_Button(std::string_view name);
// The button a key presses now (a key shared by several buttons presses the one shown alone).
const CommandButtonRow* Find_Command_Key(const Game& g, char key);

} // namespace gh
