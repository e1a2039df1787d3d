// The computer's map scan: rows outside, columns inside, so of two candidates the one in the
// earlier row comes first whatever its column.

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "ai/shared/map_scan.h"
#include "board/hex_geometry.h"
#include "state/document.h"

namespace gh {
namespace {

TEST(MapScan, VisitsEveryHexOnceRowByRow)
{
    std::vector<HexPair> visited;
    Scan_Map([&](int x, int y) { visited.push_back({x, y}); });
    ASSERT_EQ(visited.size(), size_t(MAP_HEXES));
    EXPECT_EQ(visited[0], (HexPair{0, 0}));
    EXPECT_EQ(visited[1], (HexPair{1, 0}));
    EXPECT_EQ(visited[MAP_COLUMNS], (HexPair{0, 1}));
    EXPECT_EQ(visited.back(), (HexPair{MAP_COLUMNS - 1, MAP_ROWS - 1}));
}

TEST(MapScan, FirstHexIsTheEarlierRowNotTheEarlierColumn)
{
    auto accept = [](int x, int y) { return (x == 30 && y == 4) || (x == 2 && y == 5); };
    EXPECT_EQ(First_Hex_In_Scan(accept), (HexPair{30, 4}));
    EXPECT_EQ(First_Hex_In_Scan([](int, int) { return false; }), NO_HEX);
}

// Every hex within r steps of a hex lies within r columns and r rows of it, from hexes of both
// row parities, at the map's edges and inside.
TEST(MapScan, AHexWithinRStepsIsWithinRColumnsAndRows)
{
    for (int x : {0, 1, 19, 38, 39})
        for (int y : {0, 1, 47, 48, 95, 96})
            for (int hy = 0; hy < MAP_ROWS; ++hy)
                for (int hx = 0; hx < MAP_COLUMNS; ++hx) {
                    const int d = Hex_Distance(x, y, hx, hy);
                    ASSERT_LE(std::abs(hx - x), d) << x << "," << y << " to " << hx << "," << hy;
                    ASSERT_LE(std::abs(hy - y), d) << x << "," << y << " to " << hx << "," << hy;
                }
}

// The windowed scan finds what the whole scan finds for a test that accepts only hexes within the
// window's reach, and asks no hex the whole scan would not have asked before its answer.
TEST(MapScan, TheWindowFindsTheWholeScansFirstHexWithinReach)
{
    for (int reach : {0, 1, 3, 5, 6, 100})
        for (int x : {0, 2, 20, 39})
            for (int y : {0, 3, 50, 96}) {
                // Accepted: every hex at exactly `reach` steps whose column and row sum is odd.
                auto accept = [&](int hx, int hy) { return Hex_Distance(x, y, hx, hy) == reach && (hx + hy) % 2 == 1; };
                std::vector<HexPair> asked;
                const HexPair windowed = First_Hex_In_Scan_Within(x, y, reach, [&](int hx, int hy) {
                    asked.push_back({hx, hy});
                    return accept(hx, hy);
                });
                EXPECT_EQ(windowed, First_Hex_In_Scan(accept)) << reach << " from " << x << "," << y;
                for (const HexPair& h : asked)
                    ASSERT_TRUE(h.y < windowed.y || (h.y == windowed.y && h.x <= windowed.x) || windowed == NO_HEX);
            }
    // The window's corner and edges are in it; what lies one column or row beyond is not.
    std::vector<HexPair> asked;
    First_Hex_In_Scan_Within(10, 10, 2, [&](int hx, int hy) {
        asked.push_back({hx, hy});
        return false;
    });
    ASSERT_EQ(asked.size(), size_t(25));
    EXPECT_EQ(asked.front(), (HexPair{8, 8}));
    EXPECT_EQ(asked.back(), (HexPair{12, 12}));
    asked.clear();
    First_Hex_In_Scan_Within(0, 96, 1, [&](int hx, int hy) {
        asked.push_back({hx, hy});
        return false;
    });
    EXPECT_EQ(asked, (std::vector<HexPair>{{0, 95}, {1, 95}, {0, 96}, {1, 96}}));
}

TEST(MapScan, UnitsOfAHexInSlotOrder)
{
    HexRecord hex{};
    for (uint16_t& s : hex.units) s = NONE;
    hex.units[1] = 40;
    hex.units[3] = 7;
    hex.units[9] = 12;
    std::vector<int> units;
    Scan_Hex_Units(hex, [&](int u) { units.push_back(u); });
    EXPECT_EQ(units, (std::vector<int>{40, 7, 12}));
}

} // namespace
} // namespace gh
