#pragma once
// The Game context: what every rule routine reaches, passed as its first argument. It holds the
// game-state record, the interface state that the rules read and write (selected and target
// hex, display options), the one dice generator and the seam to the screen. A rule reaches
// nothing global.
//
// Game is the floor every layer may include, so it names the record and the line-of-sight image
// by declaration only: a file that reads g.doc includes state/document.h, one that reads g.los
// includes board/los_image.h. Whoever runs a game (the view, the replay driver, a test) owns the
// record, the image and the dice, and lends them to the Game.

#include <array>
#include <cstdint>
#include <memory>

#include "game/close_combat_work.h"
#include "game/computer_chain.h"
#include "game/computer_hooks.h"
#include "game/dice.h"
#include "game/hex_pair.h"
#include "game/odds_record.h"
#include "game/view_services.h"

namespace gh {

class CQARVDoc;
class LosImage;

// Interface state that the view shows but the rules read and write.
struct InterfaceState {
    HexPair selectedHex{NONE, NONE};   // hex whose pieces are in the selection lists
    HexPair targetHex{NONE, NONE};     // hex under the cursor / the target of the right click
    bool selectionShown = false;       // a left click selected a hex; cleared by any deselection
    // The unit tree and the controls that act on a selection are up: a left click that selects a
    // hex brings them up and any deselection takes them down. A click that selects nothing (an
    // empty hex, the selected hex again) leaves them as they were, with the selection.
    bool selectionPanelUp = false;
    // A deselection has taken the controls that act on a selection away, and no refresh of the
    // command buttons has come since. A deselection leaves the selected hex as it was, so the
    // next refresh shows that hex's controls again, the unit tree staying down: a left click
    // refreshes the buttons before it selects (outside the Advance and Close Combat segments),
    // also when it then selects nothing.
    bool selectionControlsDown = false;
    HexPair selectionListHex{0, 0};    // hex whose pieces the selection lists hold (Select_Hex)

    // Display options (persisted by the app in Configuration.ini).
    bool unitsOn = true;
    bool optHexDot = false;
    bool optExitHexes = false;
    bool optLosTool = false;
    bool optRoutTool = false;
    bool optTextLabels = true;
    bool optMarkers = true;
    bool optCoveredArc = false;
    bool optFireRange = false;
    bool optObjectives = true;
    bool optFireInterruption = false;
    bool optSoundFx = true;

    // The screen size the game runs at (the configured window size, or the whole screen):
    // it decides how much of the map is visible and so how far the map may scroll.
    int screenWidth = 0;
    int screenHeight = 0;

    bool gameRunning = false;          // a game is in progress (header and panels drawn)
    // The game turn's last segment has done its work and the record's turn is already the next
    // one, while that segment is still on screen. Cleared when the next segment begins; a saved
    // game tells it from its segment (rules/turn/turn_end.h).
    bool gameTurnPassed = false;
    int32_t losCheckCount = 0;         // line-of-sight tests made (shown by the LOS check dialog)

    // What the computer opponent runs next, once the current input has been handled
    // (game/computer_chain.h). Not saved: a game saved between two computer steps shows the
    // resume or the next-segment button on loading, which goes on the same way.
    ComputerContinuation pendingContinuation = ComputerContinuation::None;
    // The segment whose driver's planning still waits for its first steps (a paused demolition
    // attack of the Advancing Fire segment): the resume runs it once they are done. NONE: none.
    Segment computerPlanningSegment = NONE;
    int32_t setupTreeLine = 30000;     // item code of the set-up tree's current line (Remove Unit)

    // Left by the last attack: every fire routine sets both; the hit animation and the fire line
    // run from the source to the target.
    HexPair fireSource{0, 0};
    HexPair fireTarget{0, 0};

    // Set by the computer's off-board artillery attack in the Fire segment [0] and in the
    // Defensive Fire segment [1]: the next computer fire step of that segment does nothing once
    // and clears it.
    std::array<int32_t, 2> computerOBAFlags{0, 0};

    // The odds of the middle click (target information window) and the facing of the target
    // vehicle they were computed against, NONE when none.
    OddsRecord odds;
    int16_t targetFacing = NONE;

    // The computer's difficulty line 0..3 the player last chose ("ScenarioDifficulty" option).
    int16_t difficulty = 1;
};

class Game {
public:
    Game(CQARVDoc& doc, ViewServices& view, Dice& dice, LosImage& los)
        : doc(doc), view(view), dice(dice), los(los) {}
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    CQARVDoc& doc;
    ViewServices& view;
    Dice& dice;
    InterfaceState ui;
    LosImage& los;  // the line-of-sight image and hex mask of the game's map
    CloseCombatWork closeCombatWork;  // the two attacks' results of the hex in close combat
    // The computer opponent's segment drivers, which the segment sequence calls from below them
    // (the computer opponent fills them when a game starts).
    ComputerHooks computer;
    // Set by a stub of game/awaited_rules when a player's input reaches a routine still to be
    // built (its name), so the input can say so instead of passing over it silently.
    const char* awaitedRoutineReached = nullptr;
    // The game's side of the command panel's refresh (the movement kind the selected hex
    // implies), set by the session when a game starts. Refresh_Command_Buttons runs it before
    // the view shows the controls, so the window, the replay driver and the random player play
    // the same game.
    void (*commandPanelRefresh)(Game& g) = nullptr;
    // The line-of-sight answers the computer's target searches keep between searches
    // (ai/shared/los_cache.h); each is checked against its line before it is used again.
    std::shared_ptr<void> losAnswerCache;
    // The line-of-sight tool's tests still to come, whose marks are written when first read
    // (board/los_tool_marks.h); none when the marks stand written.
    std::shared_ptr<void> losToolTestsToCome;
};

// The command panel shows the game as it stands: the session's refresh of the game's side of
// the panel, then the view's controls.
inline void Refresh_Command_Buttons(Game& g)
{
    if (g.commandPanelRefresh) g.commandPanelRefresh(g);
    g.view.Update_Command_Buttons();
}

// One die of n faces from the game's one generator.
inline int Roll_Die(Game& g, uint16_t faces) { return g.dice.Roll_Die(faces); }

} // namespace gh
