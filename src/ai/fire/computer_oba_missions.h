#pragma once
// The computer's off-board artillery calls: the best target hex and a second one, and the fire
// mission on a hex. Not built yet: the choosers find no hex (the no-hex pair), so no mission is
// called.

#include "game/hex_pair.h"

namespace gh {

class Game;

HexPair Computer_OBA_Best_Hex(Game& g);
HexPair Computer_OBA_Second_Hex(Game& g, HexPair first);
void Computer_OBA_Fire_Mission(Game& g, int x, int y);
void Computer_OBA_Fire_Mission_Defensive_Fire(Game& g, int x, int y);

} // namespace gh
