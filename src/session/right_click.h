#pragma once
// The right click on the map: every action apart from selecting and placing (fire, movement,
// rout, interdiction, advance, demolition charges, calls for artillery) is a right click on a
// target hex. The choice of what to do is a side-effect-free function of the game state and of
// the answers given so far in this click (line of sight, the fire choice dialogs); the executor
// asks what the choice asks for, one question at a time, and finally calls exactly one rule
// routine by its name. The refusals are the routines' own, but for one: a vehicle out of command.

#include <string>

#include "game/hex_pair.h"
#include "session/click_routines.h"

namespace gh {

class Game;
class CQARVDoc;

inline constexpr char kOutOfCommandRefusal[] =
    "AFV that is out of command may only Final Fire into adjacent HEX";

// What the prelude of a right click does.
enum class RightClickStart {
    Nothing,       // the click does nothing (the order-of-battle panel, or an empty hex)
    HexContents,   // nothing chosen: show the hex contents window of the hex under the pointer
    Dispatch,      // go on: the clicked hex becomes the target and the segment's action runs
};

// The prelude: with nothing chosen (no chosen unit, no chosen weapon or gun with a living owner
// or crew, no chosen vehicle) and the target information window closed, the click shows the hex
// contents window of g.ui.targetHex (the hex under the pointer) when that hex holds something.
RightClickStart Right_Click_Start(const CQARVDoc& doc, HexPair hexUnderPointer, bool oobPanelShown,
                                  bool targetInfoShown);

// Whether the selection has a chosen piece, as the prelude judges it.
bool Selection_Has_Chosen_Piece(const CQARVDoc& doc);

// The two passes of a click: in the Movement segment the mover's rows run first, then the
// defender's first fire; every other segment has only the main pass.
enum class ClickPass { Main, DefensiveFirstFire };

// The questions of one click, as answered so far. kUnasked: not asked yet; a dialog closed with
// Escape answers NONE.
inline constexpr int kUnasked = -1;
struct ClickAnswers {
    int lineOfSight = kUnasked;   // Check_LOS with its messages: 1 or 0
    int weapon = kUnasked;        // vehicle weapon dialog
    int target = kUnasked;        // target type dialog or mortar target type dialog
    int ammunition = kUnasked;    // ammunition dialog
};

// What to do after the routine (or where the row ends without one).
enum class ClickAfter {
    Nothing,
    RebuildTree,              // Display_Hex_Units
    ReselectMovers,           // Reselect_Hex_Keep_Chosen on the hex the movers stand in after the
                              // routine (the target hex after a step, the old hex when nobody
                              // moved), then Display_Hex_Units
};

enum class ClickStepKind {
    Done,                     // the pass ends; `after` says what follows
    CheckLos,                 // Check_LOS with messages from the selected to the target hex
    AskVehicleWeapon,
    AskTargetType,            // with allowInfantry / allowAfv
    AskMortarTargetType,
    AskAmmunition,
    Refuse,                   // show `message`, nothing else
    Run,                      // call `routine` (with `button` when it takes one), then `after`
};

struct ClickStep {
    ClickStepKind kind = ClickStepKind::Done;
    ClickRoutine routine = ClickRoutine::None;
    int button = kUnasked;
    ClickAfter after = ClickAfter::Nothing;
    bool allowInfantry = false;
    bool allowAfv = false;
    const char* message = "";
};

// The next step of a pass of the click, from the segment, the selection's summary flags, the
// selected hex (firer or mover) and the target hex, and the answers so far. It reads the game
// and changes nothing.
ClickStep Choose_Click_Step(Game& g, HexPair selected, HexPair target, ClickPass pass,
                            const ClickAnswers& answers);

// The right click on g.ui.targetHex after the prelude: ends the selection when the target is
// the selected hex itself (unless a demolition charge is being placed), copies the D. Charge
// box into the record in the Movement segment, and runs the segment's passes.
void Right_Click_Dispatch(Game& g, bool demoChargeBoxChecked);

// One pass of the click: asks the questions the choice asks for, then runs what it chose.
void Run_Click_Pass(Game& g, ClickPass pass);

} // namespace gh
