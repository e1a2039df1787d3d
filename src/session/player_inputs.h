#pragma once
// The player's inputs as the engine takes them, one entry point per kind of input: a left click
// on a hex, a choice of lines in the unit tree or the set-up tree, a right click on a hex, a
// command button or its key. The window calls them, and so do the headless driver of the tests
// and the random player. An input the game cannot take (a hex off the map, a tree line that is
// not there) is refused with the reason; an input whose rule is still to come says so, so that
// a script that reaches it fails instead of passing over it.

#include <cstdint>
#include <string>
#include <vector>

#include "session/command_buttons.h"

namespace gh {

class Game;
class CQARVDoc;

enum class InputOutcome : uint8_t {
    Done,      // the game took the input (a rule may still have refused it with its message)
    Refused,   // the input cannot be made in the game as it stands (why says what is wrong)
    NotBuilt,  // the routine this input reaches is still to come
    Ignored,   // the computer is playing: the input is dropped, not kept for later
};

struct InputResult {
    InputOutcome outcome = InputOutcome::Done;
    std::string why;

    static InputResult done() { return {}; }
    static InputResult refused(std::string why) { return {InputOutcome::Refused, std::move(why)}; }
    static InputResult not_built(std::string why) { return {InputOutcome::NotBuilt, std::move(why)}; }
    static InputResult ignored() { return {InputOutcome::Ignored, "the computer is playing"}; }
};

// A left click on hex (x, y): the segment's placement of the picked piece, then the selection
// of the hex.
InputResult Input_Left_Click(Game& g, int x, int y);

// The player selects lines of a tree by their item codes: in a placement segment with pieces to
// place, one line of the set-up tree (it picks the piece for the next click and is the line
// Remove Unit takes off the map); otherwise lines of the unit tree of the selected hex, which
// the segment's selection check turns into the chosen pieces.
InputResult Input_Choose_Tree_Lines(Game& g, const std::vector<int32_t>& codes);

// A right click on hex (x, y): the action of the chosen pieces on that hex.
InputResult Input_Right_Click(Game& g, int x, int y);

// A command button of the unit panel, or the key that presses it. A button the panel does not
// show is refused.
//
// While the computer plays (game/computer_chain.h) every input but the computer-step button is
// ignored: a click or a key made while it plays must not act on the game once it has finished.
InputResult Input_Command_Button(Game& g, CommandButton button);
InputResult Input_Key(Game& g, char key);

// The kinds of input the gate below tells apart.
enum class GatedInput : uint8_t {
    Choose,  // a left click that selects a hex, a choice of tree lines, a look at the odds
    Act,     // a right click: the chosen pieces act on the clicked hex
};

// Whether an input is dropped because the computer is playing (game/computer_chain.h). While
// the computer's movement or rout waits for the resume, the human may still choose his pieces
// and fire at the stack that moved (rules/turn/computer_step_protocol.h): Defensive First Fire,
// interdiction. Everything else waits for the computer.
// The window asks the same before it hands a click to the game.
bool Input_Ignored_While_Computer_Plays(const Game& g, GatedInput input);

// The item codes of the lines a player may choose now (the tree Input_Choose_Tree_Lines works
// on), root line excluded.
std::vector<int32_t> Choosable_Tree_Codes(const Game& g);

// The set-up tree is the tree the player works with (a placement segment with its lines).
bool Setup_Tree_In_Use(const Game& g);

} // namespace gh
