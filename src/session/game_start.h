#pragma once
// The game start: a new game from a scenario file with the player configuration, or a saved
// game going on from its segment. The scenario manager and the file dialog that choose the file
// are the app's; everything that changes the game is here, and whatever the start shows goes
// through the ViewServices seam.

#include <string>

#include "data/raster.h"
#include "game/codes.h"
#include "game/player_configuration.h"

namespace gh {

class Game;

enum class SessionStart {
    Started,     // the game runs
    StartAgain,  // the file was refused or discarded after its message: show the scenario manager again
    NoGame,      // the saved game could not be opened: no game, nothing more to show
};

// A new game from the scenario file at `path`: loads it (a refusal gives StartAgain), rolls the
// two activation dice, asks for the player configuration, and starts the clock in side A's
// set-up segment of turn 0 with fog of war as configured; paints the line-of-sight image and the
// hex mask from the sprite sheet `sheet`, shows the turn message and hands side A to the
// computer's set-up when it plays it.
SessionStart Start_New_Game(Game& g, const std::string& path, const Raster& sheet);

// A saved game from the file at `path`, going on from its segment. A file that cannot be
// opened or is refused gives NoGame; a file with more than two radios a side gives StartAgain.
SessionStart Start_Saved_Game(Game& g, const std::string& path, const Raster& sheet);

// Makes the hex that carries the movement mark the selected hex (the last row holding one, the
// first such hex of that row) and asks for its area display.
void Select_Moving_Stack_Hex(Game& g);

// Marks every hex of the map seen or hidden.
void Set_All_Hexes(Game& g, HexVisibility state);

// Copies the confirmed player configuration into the record.
void Apply_Player_Configuration(Game& g, const PlayerConfiguration& choices);

} // namespace gh
