#include "ai/shared/neighbour_order.h"

#include "board/hex_geometry.h"

namespace gh {
namespace {

struct Offset {
    int dx, dy;
};

// Ring two by row parity: the rows above and below an odd row are shifted half a hex right.
constexpr Offset RING_TWO_EVEN[RING_TWO_HEXES] = {
    {2, 0}, {1, -1}, {1, -2}, {0, -2}, {-1, -2}, {-2, -1}, {-2, 0}, {-2, 1}, {-1, 2}, {0, 2}, {1, 2}, {1, 1},
};
constexpr Offset RING_TWO_ODD[RING_TWO_HEXES] = {
    {2, 0}, {2, -1}, {1, -2}, {0, -2}, {-1, -2}, {-1, -1}, {-2, 0}, {-1, 1}, {-1, 2}, {0, 2}, {1, 2}, {2, 1},
};

} // namespace

std::array<HexPair, 6> Computer_Neighbours(int x, int y) { return Hex_Neighbours(x, y); }

std::array<HexPair, RING_TWO_HEXES> Ring_Two(int x, int y)
{
    const Offset* offsets = (y & 1) ? RING_TWO_ODD : RING_TWO_EVEN;
    std::array<HexPair, RING_TWO_HEXES> ring;
    for (int i = 0; i < RING_TWO_HEXES; ++i) ring[i] = {x + offsets[i].dx, y + offsets[i].dy};
    return ring;
}

} // namespace gh
