#pragma once
// The fixed orders in which the computer opponent walks the hexes around a hex. Which of tied
// candidates a chooser keeps depends on these orders, so every chooser of the computer walks
// them, never an order of its own.
//
// Neither order tests the grid: a hex near the edge gets coordinates off the map, which the
// caller tests (Is_Hex_In_Grid, Is_Hex_On_Map) before reading a record.

#include <array>

#include "game/hex_pair.h"

namespace gh {

inline constexpr int RING_TWO_HEXES = 12;

// The six neighbours of (x, y): east first, then anticlockwise. On an even row
// (x+1, y), (x, y-1), (x-1, y-1), (x-1, y), (x-1, y+1), (x, y+1); on an odd row
// (x+1, y), (x+1, y-1), (x, y-1), (x-1, y), (x, y+1), (x+1, y+1). This is the board's
// direction order 0..5 (board/hex_geometry).
std::array<HexPair, 6> Computer_Neighbours(int x, int y);

// The twelve hexes at distance two, from (x+2, y) anticlockwise.
std::array<HexPair, RING_TWO_HEXES> Ring_Two(int x, int y);

} // namespace gh
