#pragma once
// The hex grid: 40 columns x 97 rows, odd rows shifted half a hex to the right. Neighbours are
// numbered 0..5 anticlockwise from east; a facing f = 0..5 points at the corner between the
// hexsides of directions f and f + 1; a hull facing is the code 10 + f.

#include <array>

#include "game/hex_pair.h"
#include "state/hex_record.h"

namespace gh {

class CQARVDoc;

enum HexDirection {
    DIR_EAST = 0,
    DIR_NORTH_EAST = 1,
    DIR_NORTH_WEST = 2,
    DIR_WEST = 3,
    DIR_SOUTH_WEST = 4,
    DIR_SOUTH_EAST = 5,
};
inline constexpr int HEX_DIRECTIONS = 6;
inline constexpr int HULL_FACING_BASE = 10;  // hull code of facing f is 10 + f

constexpr int Opposite_Direction(int d) { return (d + 3) % 6; }

// The neighbour of (x, y) in direction d, without any bounds test: callers that need a real hex
// test the result with Is_Hex_On_Map.
constexpr HexPair Hex_Neighbour(int x, int y, int d)
{
    int e = x + (y & 1);  // y mod 2 for the rows of the grid, and also right for negative rows
    switch (d) {
    case DIR_EAST: return {x + 1, y};
    case DIR_NORTH_EAST: return {e, y - 1};
    case DIR_NORTH_WEST: return {e - 1, y - 1};
    case DIR_WEST: return {x - 1, y};
    case DIR_SOUTH_WEST: return {e - 1, y + 1};
    default: return {e, y + 1};
    }
}

// The six neighbours in direction order 0..5.
std::array<HexPair, HEX_DIRECTIONS> Hex_Neighbours(int x, int y);

// The direction from (x, y) to the adjacent hex (nx, ny), or -1 when they are not neighbours.
int Neighbour_Direction(int x, int y, int nx, int ny);

// The two hexsides on either side of the corner a facing points at.
constexpr std::array<int, 2> Facing_Hexsides(int facing) { return {facing, (facing + 1) % 6}; }
// The two neighbours directly behind a hull of code 10 + f.
constexpr std::array<int, 2> Hull_Rear_Directions(int hullCode)
{
    int f = hullCode - HULL_FACING_BASE;
    return {(f + 3) % 6, (f + 4) % 6};
}

namespace hex_geometry_detail {
constexpr int Floor_Half(int v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }
constexpr int Ceil_Half(int v) { return -Floor_Half(-v); }
constexpr int Abs(int v) { return v < 0 ? -v : v; }
} // namespace hex_geometry_detail

// Hex steps between two hexes; NONE when any coordinate is NONE. (In the header: the searches
// ask it for every hex they look at.)
constexpr int Hex_Distance(int x1, int y1, int x2, int y2)
{
    using namespace hex_geometry_detail;
    if (x1 == NONE || y1 == NONE || x2 == NONE || y2 == NONE) return NONE;
    // Two skewed axes along which a neighbour step changes one coordinate by at most one.
    const int a1 = x1 - Floor_Half(y1), b1 = x1 + Ceil_Half(y1);
    const int a2 = x2 - Floor_Half(y2), b2 = x2 + Ceil_Half(y2);
    const int d1 = a2 - a1, d2 = b2 - b1;
    if ((d1 >= 0 && d2 >= 0) || (d1 <= 0 && d2 <= 0)) return Abs(d1) > Abs(d2) ? Abs(d1) : Abs(d2);
    return Abs(d1) + Abs(d2);
}

// Inside the 40 x 97 grid (no record read).
constexpr bool Is_Hex_In_Grid(int x, int y)
{
    return x >= 0 && x < MAP_COLUMNS && y >= 0 && y < MAP_ROWS;
}

// Inside the grid and part of the playing area.
bool Is_Hex_On_Map(const CQARVDoc& doc, int x, int y);

} // namespace gh
