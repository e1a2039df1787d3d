// The road pattern table: every pattern a distinct set of hexsides, every road of one or two
// hexsides drawable, dirt and paved roads alike, bridges straight across their hex.

#include <gtest/gtest.h>

#include <bit>
#include <set>

#include "data/road_patterns.h"
#include "state/hex_codes.h"

namespace gh {
namespace {

TEST(RoadPatterns, EveryPatternIsADistinctSetOfHexsides) {
    std::set<HexsideSet> seen;
    for (int pattern = 0; pattern < ROAD_PATTERN_COUNT; ++pattern) {
        const HexsideSet sides = Road_Pattern_Sides(pattern);
        EXPECT_NE(sides, 0) << "pattern " << pattern;
        EXPECT_EQ(sides & ~0x3F, 0) << "pattern " << pattern;
        EXPECT_TRUE(seen.insert(sides).second) << "pattern " << pattern << " repeats an earlier one";
        EXPECT_EQ(Road_Pattern_For_Sides(sides), pattern);
    }
    EXPECT_EQ(Road_Pattern_Sides(-1), 0);
    EXPECT_EQ(Road_Pattern_Sides(ROAD_PATTERN_COUNT), 0);
}

TEST(RoadPatterns, EveryRoadOfUpToThreeHexsidesHasAPattern) {
    for (int sides = 1; sides < 64; ++sides) {
        if (std::popcount(unsigned(sides)) <= 3) {
            EXPECT_GE(Road_Pattern_For_Sides(HexsideSet(sides)), 0) << "hexsides " << sides;
        }
    }
    // Two straight roads crossing, and all six hexsides, which no pattern has.
    EXPECT_GE(Road_Pattern_For_Sides(Hexside_Bit(0) | Hexside_Bit(3) | Hexside_Bit(1) | Hexside_Bit(4)), 0);
    EXPECT_EQ(Road_Pattern_For_Sides(0x3F), -1);
    EXPECT_EQ(Road_Pattern_For_Sides(0), -1);
}

TEST(RoadPatterns, RoadCodesReadTheTable) {
    for (int pattern = 0; pattern < ROAD_PATTERN_COUNT; ++pattern) {
        EXPECT_EQ(Road_Sides(ROAD_DIRT + pattern), Road_Pattern_Sides(pattern));
        EXPECT_EQ(Road_Sides(ROAD_PAVED + pattern), Road_Pattern_Sides(pattern));
    }
    EXPECT_EQ(Road_Sides(ROAD_DIRT + 8), Hexside_Bit(0) | Hexside_Bit(3));     // the east-west road
    EXPECT_EQ(Road_Sides(652), Hexside_Bit(0) | Hexside_Bit(3));
    EXPECT_EQ(Road_Sides(653), Hexside_Bit(1) | Hexside_Bit(4));
    EXPECT_EQ(Road_Sides(654), Hexside_Bit(2) | Hexside_Bit(5));
    EXPECT_EQ(Road_Sides(552), 0);
    EXPECT_EQ(Road_Sides(599), 0);
    EXPECT_EQ(Road_Sides(655), 0);
    EXPECT_EQ(Road_Sides(9000), 0);
}

} // namespace
} // namespace gh
