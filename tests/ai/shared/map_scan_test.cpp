// The computer's map scan: rows outside, columns inside, so of two candidates the one in the
// earlier row comes first whatever its column.

#include <gtest/gtest.h>

#include <vector>

#include "ai/shared/map_scan.h"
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
