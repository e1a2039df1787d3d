#include "board/hex_geometry.h"

#include <cstdlib>

#include "state/document.h"

namespace gh {
namespace {

int Floor_Half(int v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }
int Ceil_Half(int v) { return -Floor_Half(-v); }

} // namespace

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

int Hex_Distance(int x1, int y1, int x2, int y2)
{
    if (x1 == NONE || y1 == NONE || x2 == NONE || y2 == NONE) return NONE;
    // Two skewed axes along which a neighbour step changes one coordinate by at most one.
    int a1 = x1 - Floor_Half(y1), b1 = x1 + Ceil_Half(y1);
    int a2 = x2 - Floor_Half(y2), b2 = x2 + Ceil_Half(y2);
    int d1 = a2 - a1, d2 = b2 - b1;
    if ((d1 >= 0 && d2 >= 0) || (d1 <= 0 && d2 <= 0)) return std::max(std::abs(d1), std::abs(d2));
    return std::abs(d1) + std::abs(d2);
}

bool Is_Hex_On_Map(const CQARVDoc& doc, int x, int y)
{
    return Is_Hex_In_Grid(x, y) && doc.hex(x, y).onMap != 0;
}

} // namespace gh
