#include "ai/move/goal_approach.h"

#include "game/game.h"

namespace gh {

HexPair Best_Adjacent_Hex_By_Value(Game&, int, int) { return NO_HEX; }
HexPair Best_Adjacent_Hex_By_Value_B(Game&, int, int) { return NO_HEX; }
HexPair Best_Adjacent_Hex_By_Value_C(Game& g, int x, int y) { return Best_Adjacent_Hex_By_Value(g, x, y); }
HexPair Neighbour_Nearest_To_Goal(Game&, int, int, int, int) { return NO_HEX; }
HexPair Step_Toward_Goal(Game&, int, int, int, int, int) { return NO_HEX; }
HexPair Step_Toward_Goal_B(Game&, int, int, int, int, int) { return NO_HEX; }
void Computer_Choose_Hull_Change(Game&, int) {}

} // namespace gh
