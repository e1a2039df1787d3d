/*
 * Checks the hex-grid geometry helpers against fixed cases and against each other: neighbour
 * offsets on even and odd rows, direction numbering and its inverse, hex distance, and the on-map
 * test. Steps_From gives reference distances by a breadth-first search over Hex_Neighbours, which
 * one test compares with Hex_Distance from random start hexes; another checks symmetry, the
 * triangle inequality and distance 1 to each neighbour.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <random>
#include <vector>

#include "board/hex_geometry.h"
#include "state/document.h"

namespace gh {
namespace {

TEST(HexGeometry, NeighboursOnEvenAndOddRows)
{
    // Each array lists the neighbours in directions 0 to 5; on even row 4 the diagonal neighbours
    // of column 5 lie in columns 4 and 5, on odd row 5 in columns 5 and 6.
    struct Case { int x, y; std::array<HexPair, 6> expected; };
    const Case cases[] = {
        {5, 4, {{{6, 4}, {5, 3}, {4, 3}, {4, 4}, {4, 5}, {5, 5}}}},
        {5, 5, {{{6, 5}, {6, 4}, {5, 4}, {4, 5}, {5, 6}, {6, 6}}}},
        // Unbounded: the neighbours of a corner hex may lie outside the grid.
        {0, 0, {{{1, 0}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}}}},
        {39, 95, {{{40, 95}, {40, 94}, {39, 94}, {38, 95}, {39, 96}, {40, 96}}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Hex_Neighbours(c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST(HexGeometry, DirectionsAndFacings)
{
    for (int y : {4, 5})
        for (int d = 0; d < 6; ++d) {
            HexPair n = Hex_Neighbour(7, y, d);
            EXPECT_EQ(Neighbour_Direction(7, y, n.x, n.y), d);
            // Stepping back the opposite way returns to the start.
            EXPECT_EQ(Hex_Neighbour(n.x, n.y, Opposite_Direction(d)), (HexPair{7, y}));
        }
    // A hex two columns away is no neighbour, so no direction is found.
    EXPECT_EQ(Neighbour_Direction(7, 4, 9, 4), -1);
    EXPECT_EQ(Facing_Hexsides(0), (std::array<int, 2>{0, 1}));
    // The second hexside wraps from 5 round to 0.
    EXPECT_EQ(Facing_Hexsides(5), (std::array<int, 2>{5, 0}));
    EXPECT_EQ(Hull_Rear_Directions(10), (std::array<int, 2>{3, 4}));
    EXPECT_EQ(Hull_Rear_Directions(14), (std::array<int, 2>{1, 2}));
}

TEST(HexDistance, KnownPairs)
{
    struct Case { int x1, y1, x2, y2, distance; };
    const Case cases[] = {
        {5, 4, 5, 4, 0},    {0, 0, 1, 1, 2},    {0, 0, 0, 2, 2},     {0, 1, 1, 0, 1},
        {10, 10, 10, 20, 10}, {10, 10, 15, 10, 5}, {0, 0, 39, 96, 96}, {39, 0, 0, 96, 96},
        {0, 0, NONE, 3, NONE}, {NONE, NONE, 4, 4, NONE}, {3, 3, NONE, NONE, NONE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hex_Distance(c.x1, c.y1, c.x2, c.y2), c.distance)
            << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
}

// Breadth-first count of neighbour steps on the grid (with a margin, so paths may leave it).
std::vector<int> Steps_From(int sx, int sy)
{
    // The margin round the grid lets the search follow shortest paths that step past its edges, so
    // edge hexes get true neighbour-step counts.
    constexpr int margin = 50, width = MAP_COLUMNS + 2 * margin, height = MAP_ROWS + 2 * margin;
    std::vector<int> steps(width * height, -1);
    // Column-major layout, with the padded height as the stride of a column.
    auto index = [&](int x, int y) { return (x + margin) * height + (y + margin); };
    std::deque<HexPair> queue{{sx, sy}};
    steps[index(sx, sy)] = 0;
    while (!queue.empty()) {
        HexPair h = queue.front();
        queue.pop_front();
        for (const HexPair& n : Hex_Neighbours(h.x, h.y)) {
            if (n.x < -margin || n.x >= MAP_COLUMNS + margin || n.y < -margin || n.y >= MAP_ROWS + margin)
                continue;
            // Breadth-first order reaches each hex first by a shortest path, so a hex already
            // counted is never lowered.
            if (steps[index(n.x, n.y)] >= 0) continue;
            steps[index(n.x, n.y)] = steps[index(h.x, h.y)] + 1;
            queue.push_back(n);
        }
    }
    std::vector<int> onGrid(MAP_HEXES);
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y) onGrid[x * MAP_ROWS + y] = steps[index(x, y)];
    return onGrid;
}

TEST(HexDistance, MatchesABreadthFirstCountOfNeighbourSteps)
{
    std::mt19937 random(7);
    for (int sample = 0; sample < 12; ++sample) {
        int sx = int(random() % MAP_COLUMNS), sy = int(random() % MAP_ROWS);
        std::vector<int> steps = Steps_From(sx, sy);
        for (int x = 0; x < MAP_COLUMNS; ++x)
            for (int y = 0; y < MAP_ROWS; ++y)
                ASSERT_EQ(Hex_Distance(sx, sy, x, y), steps[x * MAP_ROWS + y])
                    << sx << "," << sy << " - " << x << "," << y;
    }
}

TEST(HexDistance, LawsOfADistance)
{
    std::mt19937 random(11);
    auto hex = [&] { return HexPair{int(random() % MAP_COLUMNS), int(random() % MAP_ROWS)}; };
    for (int i = 0; i < 2000; ++i) {
        HexPair a = hex(), b = hex(), c = hex();
        int ab = Hex_Distance(a.x, a.y, b.x, b.y);
        EXPECT_EQ(ab, Hex_Distance(b.x, b.y, a.x, a.y));
        // Triangle inequality through a third random hex b.
        EXPECT_LE(Hex_Distance(a.x, a.y, c.x, c.y), ab + Hex_Distance(b.x, b.y, c.x, c.y));
        for (const HexPair& n : Hex_Neighbours(a.x, a.y)) EXPECT_EQ(Hex_Distance(a.x, a.y, n.x, n.y), 1);
    }
}

TEST(HexOnMap, GridBoundsAndPlayingArea)
{
    auto doc = std::make_unique<CQARVDoc>();
    doc->OnNewDocument();
    // A new document has no hex on the playing area until its onMap flag is set.
    EXPECT_FALSE(Is_Hex_On_Map(*doc, 0, 0));
    doc->hex(0, 0).onMap = 1;
    doc->hex(39, 96).onMap = 1;
    EXPECT_TRUE(Is_Hex_On_Map(*doc, 0, 0));
    EXPECT_TRUE(Is_Hex_On_Map(*doc, 39, 96));
    // Coordinates past the grid, negative or NONE are off the map whatever the flags say.
    for (HexPair outside : {HexPair{40, 0}, HexPair{0, 97}, HexPair{-1, 5}, HexPair{NONE, NONE}})
        EXPECT_FALSE(Is_Hex_On_Map(*doc, outside.x, outside.y)) << outside.x << "," << outside.y;
}

} // namespace
} // namespace gh
