#pragma once
// The step a computer vehicle takes toward a goal it cannot, or should not, drive straight to:
// the neighbour (or, for _B, the hex two off) of the goal that the vehicle may enter and that
// lies nearest to a reference hex (usually the vehicle's own). The whole-map searches use it to
// step a vehicle aside from a hex whose terrain keeps it out; the vehicle commands use it on
// their way to a mission hex. Reads the board only.

#include "game/hex_pair.h"

namespace gh {

class Game;

// The neighbour (ring two for _B) of (x, y) the vehicle may enter nearest to (rx, ry), by the
// tie rule of the last candidate.
HexPair Step_Toward_Goal(Game& g, int afv, int rx, int ry, int x, int y);
HexPair Step_Toward_Goal_B(Game& g, int afv, int rx, int ry, int x, int y);

} // namespace gh
