/*
 * Neighbour lists, the direction between adjacent hexes found by trying all six, and the on-map
 * test.
 */
#include "board/hex_geometry.h"

#include <cstdlib>

#include "state/document.h"

namespace gh {

std::array<HexPair, HEX_DIRECTIONS> Hex_Neighbours(int x, int y)
{
    std::array<HexPair, HEX_DIRECTIONS> result;
    for (int d = 0; d < HEX_DIRECTIONS; ++d) result[d] = Hex_Neighbour(x, y, d);
    return result;
}

int Neighbour_Direction(int x, int y, int nx, int ny)
{
    for (int d = 0; d < HEX_DIRECTIONS; ++d)
        if (Hex_Neighbour(x, y, d) == HexPair{nx, ny}) return d;
    return -1;
}

bool Is_Hex_On_Map(const CQARVDoc& doc, int x, int y)
{
    // The grid test runs first, so no record is read off the grid.
    return Is_Hex_In_Grid(x, y) && doc.hex(x, y).onMap != 0;
}

} // namespace gh
