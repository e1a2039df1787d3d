/*
 * Holds the hexside sets of the 52 road patterns and the three bridges as bit sets built at
 * compile time. It answers both ways: from a road or bridge code to its sides, and from a set of
 * sides back to the first pattern that has exactly them.
 */
#include "data/road_patterns.h"

#include <initializer_list>

#include "state/hex_codes.h"

namespace gh {

namespace {

// Sets one bit per listed direction, and a repeated direction adds nothing; for example, {0, 3}
// gives 0b1001, which is 9.
constexpr HexsideSet Sides(std::initializer_list<int> directions) {
    HexsideSet set = 0;
    for (int d : directions) {
        set = HexsideSet(set | Hexside_Bit(d));
    }
    return set;
}

// Entry n is the set of sides of pattern n, and so of both ROAD_DIRT + n and ROAD_PAVED + n;
// reordering rows changes which sides every road code claims.
constexpr HexsideSet ROAD_PATTERN_SIDES[ROAD_PATTERN_COUNT] = {
    Sides({0}),
    Sides({1}),
    Sides({2}),
    Sides({3}),
    Sides({4}),
    Sides({5}),
    Sides({0, 1}),
    Sides({0, 2}),
    Sides({0, 3}),
    Sides({0, 4}),
    Sides({0, 5}),
    Sides({1, 2}),
    Sides({1, 3}),
    Sides({1, 4}),
    Sides({1, 5}),
    Sides({2, 3}),
    Sides({2, 4}),
    Sides({2, 5}),
    Sides({3, 4}),
    Sides({3, 5}),
    Sides({4, 5}),
    Sides({0, 1, 2}),
    Sides({0, 1, 3}),
    Sides({0, 1, 4}),
    Sides({0, 1, 5}),
    Sides({0, 2, 3}),
    Sides({0, 2, 4}),
    Sides({0, 2, 5}),
    Sides({0, 3, 4}),
    Sides({0, 3, 5}),
    Sides({0, 4, 5}),
    Sides({1, 2, 3}),
    Sides({1, 2, 4}),
    Sides({1, 2, 5}),
    Sides({1, 3, 4}),
    Sides({1, 3, 5}),
    Sides({1, 4, 5}),
    Sides({2, 3, 4}),
    Sides({2, 3, 5}),
    Sides({2, 4, 5}),
    Sides({3, 4, 5}),
    Sides({0, 1, 3, 4}),
    Sides({0, 2, 3, 5}),
    Sides({1, 2, 4, 5}),
    Sides({1, 3, 4, 5}),
    Sides({0, 2, 4, 5}),
    Sides({0, 1, 3, 5}),
    Sides({0, 1, 2, 4}),
    Sides({1, 2, 3, 5}),
    Sides({0, 2, 3, 4}),
    Sides({0, 1, 2, 3}),
    Sides({0, 3, 4, 5}),
};

// These sets equal patterns 8, 13 and 17, but Road_Pattern_For_Sides searches only the road
// patterns.
constexpr HexsideSet BRIDGE_SIDES[] = {
    Sides({0, 3}),
    Sides({1, 4}),
    Sides({2, 5}),
};

} // namespace

HexsideSet Road_Pattern_Sides(int pattern) {
    // Negative and too-large numbers give the empty set instead of reading past the table.
    if (pattern < 0 || pattern >= ROAD_PATTERN_COUNT) {
        return 0;
    }
    return ROAD_PATTERN_SIDES[pattern];
}

HexsideSet Road_Sides(int road) {
    if (road >= ROAD_DIRT && road <= ROAD_DIRT_LAST) {
        return Road_Pattern_Sides(road - ROAD_DIRT);
    }
    if (road >= ROAD_PAVED && road <= ROAD_PAVED_LAST) {
        return Road_Pattern_Sides(road - ROAD_PAVED);
    }
    if (road >= BRIDGE && road <= BRIDGE_LAST) {
        return BRIDGE_SIDES[road - BRIDGE];
    }
    return 0;
}

// Sets with no pattern give -1: the empty set, five or six sides, and the four 4-side sets the
// table lacks.
int Road_Pattern_For_Sides(HexsideSet sides) {
    for (int pattern = 0; pattern < ROAD_PATTERN_COUNT; ++pattern) {
        if (ROAD_PATTERN_SIDES[pattern] == sides) {
            return pattern;
        }
    }
    return -1;
}

} // namespace gh
