#pragma once
// Where a unit or vehicle goes when it should not, or cannot, go straight to a hex: the
// neighbour that gives more cover than the hex itself, the neighbour of an occupied target
// nearest to the mover, and the hull turn that brings a vehicle's next path hex into its hull
// arc. The hex beside (or two hexes from) a goal a vehicle cannot enter is
// ai/shared/step_toward_goal.h, which the whole-map searches share.
//
// Every chooser answers the no hex at once for a NONE coordinate and reads the board only;
// Computer_Choose_Hull_Change writes AfvRecord.hullArcChange and nothing else.

#include "game/hex_pair.h"

namespace gh {

class Game;

// The neighbour open to the computer (empty or its own) with the highest cover, when that is
// higher than the cover of (x, y) itself; the first in ring order among equals.
HexPair Best_Adjacent_Hex_By_Value(Game& g, int x, int y);
// The same, with a tie of best neighbours broken by how many human hexes each sees (none
// seen by any of them: the no hex).
HexPair Best_Adjacent_Hex_By_Value_B(Game& g, int x, int y);
// The advance chooser's name for Best_Adjacent_Hex_By_Value; the same answer for every input.
HexPair Best_Adjacent_Hex_By_Value_C(Game& g, int x, int y);

// The neighbour of (x, y) open to the computer nearest to the reference hex (rx, ry).
HexPair Neighbour_Nearest_To_Goal(Game& g, int rx, int ry, int x, int y);

// Sets AfvRecord.hullArcChange to the fewest hull turns that bring the vehicle's next marked
// path hex into its hull arc (NONE when no facing does); unchanged when it already lies there.
void Computer_Choose_Hull_Change(Game& g, int afv);

} // namespace gh
