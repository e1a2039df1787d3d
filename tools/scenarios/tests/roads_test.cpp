// Roads from runs of hexes: the pattern of each hex, junctions, bridges, runs that leave the
// map, and the runs no pattern can draw.

#include <gtest/gtest.h>

#include "board/hex_geometry.h"
#include "data/road_patterns.h"
#include "roads.h"

namespace gh::scn {
namespace {

// An empty playing area of one board with a river along row 10.
ScnData Board()
{
    ScnData file = New_Scenario_File();
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 33; ++y) {
            file.hex(x, y).onMap = 1;
            if (y == 10) file.hex(x, y).terrain = TER_WATER;
        }
    return file;
}

HexsideSet Sides_Of(const ScnData& file, int x, int y) { return Road_Sides(file.hex(x, y).road); }
HexsideSet Bits(std::initializer_list<int> sides)
{
    HexsideSet set = 0;
    for (int d : sides) set = HexsideSet(set | Hexside_Bit(d));
    return set;
}

TEST(HexLine, StepsFromNeighbourToNeighbour)
{
    for (auto [a, b] : {std::pair{HexPos{0, 0}, HexPos{9, 0}}, std::pair{HexPos{3, 2}, HexPos{3, 20}},
                        std::pair{HexPos{1, 5}, HexPos{8, 12}}, std::pair{HexPos{8, 30}, HexPos{0, 3}}}) {
        std::vector<HexPos> line = Hex_Line(a, b);
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.front(), a);
        EXPECT_EQ(line.back(), b);
        EXPECT_EQ(int(line.size()) - 1, Hex_Distance(a.x, a.y, b.x, b.y));
        for (size_t i = 0; i + 1 < line.size(); ++i)
            EXPECT_GE(Neighbour_Direction(line[i].x, line[i].y, line[i + 1].x, line[i + 1].y), 0)
                << "(" << line[i].x << ", " << line[i].y << ") to (" << line[i + 1].x << ", " << line[i + 1].y << ")";
    }
}

TEST(Roads, PatternsFollowTheRunsAndTheirJunctions)
{
    ScnData file = Board();
    Problems problems;
    // A paved road west to east along row 4, leaving the map at both ends, and a dirt track
    // from (4, 4) up to the map's top edge.
    std::vector<RoadRun> runs = {
        {true, {{-1, 4, 1}, {0, 4, 1}, {9, 4, 1}, {10, 4, 1}}, 1},
        {false, {{4, 4, 2}, {4, 0, 2}, {4, -1, 2}}, 2},
    };
    Lay_Roads(runs, file, problems);
    ASSERT_TRUE(problems.empty()) << problems.report("test");
    EXPECT_EQ(Sides_Of(file, 0, 4), Bits({DIR_EAST, DIR_WEST}));
    EXPECT_EQ(Sides_Of(file, 9, 4), Bits({DIR_EAST, DIR_WEST}));
    EXPECT_EQ(file.hex(2, 4).road, ROAD_PAVED + 8);
    // The junction is paved and has the track's side as well.
    EXPECT_GE(file.hex(4, 4).road, ROAD_PAVED);
    EXPECT_EQ(Sides_Of(file, 4, 4) & Bits({DIR_EAST, DIR_WEST}), Bits({DIR_EAST, DIR_WEST}));
    EXPECT_EQ(__builtin_popcount(Sides_Of(file, 4, 4)), 3);
    // The track runs along column 4 to row 0 and leaves the map there.
    EXPECT_GE(file.hex(4, 1).road, ROAD_DIRT);
    EXPECT_LE(file.hex(4, 1).road, ROAD_DIRT_LAST);
    EXPECT_EQ(__builtin_popcount(Sides_Of(file, 4, 0)), 2);
    EXPECT_EQ(file.hex(5, 5).road, NONE);
}

TEST(Roads, WaterGetsABridgeAlongTheRoad)
{
    ScnData file = Board();
    Problems problems;
    // Straight across from north-east to south-west.
    Lay_Roads({{false, {{3, 8, 1}, {3, 9, 1}, {3, 10, 1}, {2, 11, 1}, {2, 12, 1}}, 1}}, file, problems);
    ASSERT_TRUE(problems.empty()) << problems.report("test");
    int16_t bridge = file.hex(3, 10).road;
    ASSERT_GE(bridge, BRIDGE);
    ASSERT_LE(bridge, BRIDGE_LAST);
    // The road leaves the bridge by the sides facing its neighbours on the run.
    EXPECT_EQ(Road_Sides(bridge), Bits({DIR_NORTH_EAST, DIR_SOUTH_WEST}));
}

struct BadRun {
    const char* name;
    std::vector<RoadRun> runs;
    const char* message;
};

TEST(Roads, RunsThatNoPatternDrawsAreRefusedWithTheirLine)
{
    std::vector<BadRun> cases = {
        {"a bend on a bridge", {{false, {{3, 8, 7}, {3, 12, 7}}, 7}},
         "leaves water hex (3, 10) by the north-east and south-east hexsides; a bridge carries one straight road"},
        {"five roads meet", {{false, {{0, 6, 3}, {9, 6, 3}}, 3}, {false, {{5, 2, 4}, {5, 6, 4}}, 4},
                             {false, {{5, 6, 5}, {3, 9, 5}}, 5}, {false, {{5, 6, 6}, {8, 9, 6}}, 6}},
         "no road pattern has these hexsides"},
        {"a gap in the run", {{false, {{0, 20, 9}, {-1, 25, 9}}, 9}}, "are not neighbours"},
        {"off the map in the middle", {{false, {{0, 20, 11}, {-1, 20, 11}, {0, 21, 11}}, 11}},
         "a road leaves the map only at the ends of its run"},
    };
    for (const BadRun& c : cases) {
        ScnData file = Board();
        Problems problems;
        Lay_Roads(c.runs, file, problems);
        ASSERT_EQ(problems.size(), 1u) << c.name << "\n" << problems.report("test");
        const Problem& p = problems.list().front();
        EXPECT_NE(p.message.find(c.message), std::string::npos) << c.name << ": " << p.message;
        EXPECT_EQ(p.line, c.runs.back().line) << c.name;
    }
}

} // namespace
} // namespace gh::scn
