#pragma once
// The computer's off-board artillery calls: the best target hex and a second one (a seen hex of
// the human's worth at least 4 with its neighbours), and the fire mission on a hex, requested
// without a radio: contact, battery access and accuracy on silent dice. The mission fires at
// the entry of the computer's next Fire or Defensive Fire segment (computer_oba_blast.h).

#include "game/hex_pair.h"

namespace gh {

class Game;

HexPair Computer_OBA_Best_Hex(Game& g);
HexPair Computer_OBA_Second_Hex(Game& g, HexPair first);
void Computer_OBA_Fire_Mission(Game& g, int x, int y);
void Computer_OBA_Fire_Mission_Defensive_Fire(Game& g, int x, int y);

} // namespace gh
