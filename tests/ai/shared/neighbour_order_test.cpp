// The computer's walking orders around a hex: the six neighbours and ring two, on both row
// parities, as answer tables, and the laws they must keep (every hex at the right distance,
// each once).

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <utility>

#include "ai/shared/neighbour_order.h"
#include "board/hex_geometry.h"

namespace gh {
namespace {

TEST(ComputerNeighbours, WalkEastFirstThenAnticlockwiseOnBothRowParities)
{
    const std::array<HexPair, 6> even{{{11, 10}, {10, 9}, {9, 9}, {9, 10}, {9, 11}, {10, 11}}};
    const std::array<HexPair, 6> odd{{{11, 11}, {11, 10}, {10, 10}, {9, 11}, {10, 12}, {11, 12}}};
    EXPECT_EQ(Computer_Neighbours(10, 10), even);
    EXPECT_EQ(Computer_Neighbours(10, 11), odd);
}

TEST(RingTwo, WalksFromTwoEastAnticlockwiseOnBothRowParities)
{
    const std::array<HexPair, RING_TWO_HEXES> even{{{12, 10}, {11, 9}, {11, 8}, {10, 8}, {9, 8}, {8, 9},
                                                    {8, 10}, {8, 11}, {9, 12}, {10, 12}, {11, 12}, {11, 11}}};
    const std::array<HexPair, RING_TWO_HEXES> odd{{{12, 11}, {12, 10}, {11, 9}, {10, 9}, {9, 9}, {9, 10},
                                                   {8, 11}, {9, 12}, {9, 13}, {10, 13}, {11, 13}, {12, 12}}};
    EXPECT_EQ(Ring_Two(10, 10), even);
    EXPECT_EQ(Ring_Two(10, 11), odd);
}

// Every hex at distance two exactly once, and nothing else; each step of the walk goes to an
// adjacent hex of the ring, and the last comes back beside the first.
TEST(RingTwo, HoldsEveryHexAtDistanceTwoOnceAndWalksRoundIt)
{
    for (const auto& [x, y] : {std::pair{10, 10}, std::pair{10, 11}, std::pair{0, 0}, std::pair{39, 96}}) {
        const auto ring = Ring_Two(x, y);
        std::set<std::pair<int, int>> seen;
        for (int i = 0; i < RING_TWO_HEXES; ++i) {
            const HexPair h = ring[i];
            EXPECT_EQ(Hex_Distance(x, y, h.x, h.y), 2) << x << "," << y << " #" << i;
            seen.insert({h.x, h.y});
            const HexPair next = ring[(i + 1) % RING_TWO_HEXES];
            EXPECT_EQ(Hex_Distance(h.x, h.y, next.x, next.y), 1) << x << "," << y << " #" << i;
        }
        EXPECT_EQ(seen.size(), size_t(RING_TWO_HEXES));
        int atTwo = 0;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) atTwo += Hex_Distance(x, y, x + dx, y + dy) == 2;
        EXPECT_EQ(atTwo, RING_TWO_HEXES);
    }
}

TEST(ComputerNeighbours, AreTheSixHexesAtDistanceOne)
{
    for (const auto& [x, y] : {std::pair{5, 6}, std::pair{5, 7}}) {
        std::set<std::pair<int, int>> seen;
        for (const HexPair& h : Computer_Neighbours(x, y)) {
            EXPECT_EQ(Hex_Distance(x, y, h.x, h.y), 1);
            seen.insert({h.x, h.y});
        }
        EXPECT_EQ(seen.size(), 6u);
    }
}

} // namespace
} // namespace gh
