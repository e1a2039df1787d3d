#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "board/hex_geometry.h"
#include "board/los_answers.h"
#include "board/los_image.h"
#include "board/los_queries.h"
#include "board/los_trace.h"
#include "data/los_sprites.h"
#include "data/road_patterns.h"
#include "support/literal_los.h"
#include "support/game_driver.h"
#include "support/los_fixture.h"

namespace gh {
namespace {

using test::LosFixture;
using test::TraceLeavings;

// One painted map per test suite: painting is the slow part.
class LineOfSight : public ::testing::Test {
protected:
    LosFixture f;
};

TEST_F(LineOfSight, HexOriginsAndCentres)
{
    f.paint();
    EXPECT_EQ(f.hex(0, 0).losImageX, 0);
    EXPECT_EQ(f.hex(0, 0).losImageY, 0);
    EXPECT_EQ(Hex_Centre(0, 0), (HexPair{31, 35}));
    EXPECT_EQ(f.hex(39, 1).losImageX, 2449);
    EXPECT_EQ(f.hex(39, 1).losImageY, 53);
    EXPECT_EQ(Hex_Centre(39, 1), (HexPair{2480, 88}));
    Raster image = f.game.los.image();
    EXPECT_EQ(image.width, 2480);
    EXPECT_EQ(image.height, 5311);
}

TEST_F(LineOfSight, PixelOwnersMatchTheCellScan)
{
    f.paint();
    struct Case { int px, py; HexPair hex; };
    const Case cases[] = {
        {31, 35, {0, 0}},       {62 + 31, 35, {1, 0}},   {31 + 31, 53 + 35, {0, 1}},
        {2480, 88, {39, 1}},    // beyond the picture's right edge, still inside the hexagon
        {-1, 10, {-1, -1}},     {3000, 10, {-1, -1}},    {31, 5300, {-1, -1}},
    };
    for (const Case& c : cases) EXPECT_EQ(Pixel_To_Hex(f.game, c.px, c.py), c.hex) << c.px << "," << c.py;

    std::mt19937 random(3);
    for (int i = 0; i < 3000; ++i) {
        int px = int(random() % 2600) - 40, py = int(random() % 5200) - 20;
        ASSERT_EQ(Pixel_To_Hex(f.game, px, py), literal::Pixel_To_Hex(f.game, px, py)) << px << "," << py;
    }
    // Along the map's edges, where some hexes of the repeating pattern lie off the map, every
    // pixel (every other one, to keep the test short).
    literal::skipRowsOffThePixel = true;
    auto agree_over = [&](int left, int top, int right, int bottom) {
        for (int py = top; py < bottom; py += 2)
            for (int px = left; px < right; px += 2)
                ASSERT_EQ(Pixel_To_Hex(f.game, px, py), literal::Pixel_To_Hex(f.game, px, py)) << px << "," << py;
    };
    agree_over(-4, -4, 2600, 110);
    agree_over(-4, 5100, 2600, 5320);
    agree_over(-4, 0, 100, 5320);
    agree_over(2400, 0, 2600, 5320);
    literal::skipRowsOffThePixel = false;
    // The rows between the hexagons belong to no hex.
    int boundaries = 0;
    for (int px = 0; px < 124; ++px) boundaries += Pixel_To_Hex(f.game, px, 53 * 2) == HexPair{-1, -1};
    EXPECT_GT(boundaries, 0);
}

TEST_F(LineOfSight, BeyondVisibilityChangesNothing)
{
    f.doc.scenario.currentVisibility = 3;
    f.paint();
    f.doc.losEntryX = 5;
    f.doc.losEntryY = 6;
    f.doc.losHindrance = 2;
    EXPECT_EQ(Check_LOS(f.game, 1, 10, 10, 10, 14), 0);
    EXPECT_EQ(f.view.messages, std::vector<std::string>{"Beyond Scenario Visibility, 3 Hex(es)."});
    EXPECT_EQ(f.doc.losEntryX, 5);
    EXPECT_EQ(f.doc.losEntryY, 6);
    EXPECT_EQ(f.doc.losHindrance, 2);
    EXPECT_EQ(Check_LOS(f.game, 1, 10, 10, 10, 13), 1);
    EXPECT_EQ(f.view.messages.size(), 1u);
}

TEST_F(LineOfSight, AdjacentHexesAndSmoke)
{
    f.hex(12, 21).smoke = SMOKE_DISPERSED;
    f.hex(13, 21).smoke = SMOKE;
    f.hex(20, 30).smoke = SMOKE;
    f.hex(21, 30).smoke = SMOKE;
    f.paint();

    EXPECT_EQ(Check_LOS(f.game, 1, 5, 5, 6, 5), 1);
    EXPECT_EQ(f.doc.losEntryX, 5);
    EXPECT_EQ(f.doc.losEntryY, 5);

    EXPECT_EQ(Check_LOS(f.game, 1, 20, 30, 21, 30), 0);
    EXPECT_EQ(f.doc.losSmokeHindrance, 7);
    EXPECT_EQ(f.view.messages,
              std::vector<std::string>{"LOS is BLOCKED between SOURCE HEX [20,30] and DESTINATION HEX [21,30]"});

    EXPECT_EQ(Check_LOS(f.game, 0, 12, 21, 13, 21), 0);
    EXPECT_EQ(f.doc.losSmokeHindrance, 6);
    EXPECT_EQ(f.view.messages.size(), 1u);  // silent when not asked to show
}

TEST_F(LineOfSight, HindranceHexesOnLevelGroundAddUp)
{
    // Row 40, from (2, 40) east: five brush/orchard/grain hexes between (2, 40) and (8, 40),
    // a sixth one makes the line from (2, 40) to (9, 40) blocked.
    f.doc.scenario.month = 7;
    f.hex(3, 40).terrain = TER_BRUSH;
    f.hex(4, 40).terrain = TER_GRAIN;
    f.hex(5, 40).feature = TER_ORCHARD;
    f.hex(6, 40).terrain = TER_BRUSH;
    f.hex(7, 40).terrain = TER_GRAIN;
    f.hex(8, 40).terrain = TER_BRUSH;
    f.paint();

    EXPECT_EQ(Check_LOS(f.game, 0, 2, 40, 8, 40), 1);
    EXPECT_EQ(f.doc.losHindrance, 5);
    EXPECT_EQ(f.doc.losEntryX, 7);
    EXPECT_EQ(f.doc.losEntryY, 40);
    EXPECT_EQ(Check_LOS(f.game, 1, 2, 40, 9, 40), 0);
    EXPECT_EQ(f.doc.losHindrance, 6);
    EXPECT_EQ(f.view.messages,
              std::vector<std::string>{"LOS is BLOCKED between SOURCE HEX [2,40] and DESTINATION HEX [9,40]"});
    // Out of season the grain is open ground.
    f.doc.scenario.month = 11;
    EXPECT_EQ(Check_LOS(f.game, 0, 2, 40, 9, 40), 1);
    EXPECT_EQ(f.doc.losHindrance, 4);
}

TEST_F(LineOfSight, WoodsBlockOnLevelGroundButNotBelowTwoHills)
{
    f.hex(10, 50).terrain = TER_WOODS;
    f.hex(20, 50).terrain = TER_HILL_2;
    f.hex(21, 50).terrain = TER_WOODS;
    f.hex(22, 50).terrain = TER_HILL_2;
    f.paint();

    EXPECT_EQ(Check_LOS(f.game, 1, 8, 50, 12, 50), 0);
    EXPECT_EQ(f.view.messages,
              std::vector<std::string>{"Line of Sight DOES NOT exist between SOURCE HEX [8,50] and DESTINATION HEX "
                                       "[12,50], distance is 4 hexes"});
    EXPECT_EQ(Check_LOS(f.game, 1, 20, 50, 22, 50), 1);
    EXPECT_EQ(f.doc.losHindrance, 0);
}

TEST_F(LineOfSight, WoodsBelowAHillCastABlindZone)
{
    // A level-2 hill at (10, 60), level-0 woods two hexes east, open ground behind it.
    f.hex(10, 60).terrain = TER_HILL_2;
    f.hex(12, 60).terrain = TER_WOODS;
    f.paint();
    EXPECT_EQ(Check_LOS_FOW_Both(f.game, 10, 60, 11, 60), 1);
    EXPECT_EQ(Check_LOS_FOW_Both(f.game, 10, 60, 13, 60), 0);
    EXPECT_EQ(Check_LOS(f.game, 0, 13, 60, 10, 60), 0);
    // Far enough behind, the ground shows again.
    EXPECT_EQ(Check_LOS_FOW_Both(f.game, 10, 60, 18, 60), literal::Check_LOS_FOW_Both(f.game, 10, 60, 18, 60));
}

TEST_F(LineOfSight, HexsideCrossing)
{
    // A dirt road running east-west through (5, 70), (6, 70), (7, 70); a bridge over water.
    int eastWest = 0;
    for (int pattern = 0; pattern < ROAD_PATTERN_COUNT; ++pattern)
        if (Road_Pattern_Sides(pattern) == (Hexside_Bit(DIR_EAST) | Hexside_Bit(DIR_WEST))) eastWest = pattern;
    ASSERT_NE(Road_Pattern_Sides(eastWest), 0);
    for (int x : {5, 6, 7}) f.hex(x, 70).road = int16_t(ROAD_DIRT + eastWest);
    f.hex(10, 72).terrain = TER_WATER;
    f.hex(10, 72).road = BRIDGE;  // east-west
    f.hex(9, 72).road = int16_t(ROAD_DIRT + eastWest);
    f.paint();

    EXPECT_EQ(Check_Hexside_Crossing(f.game, 5, 70, 6, 70), CROSSING_ROAD);
    EXPECT_EQ(Check_Hexside_Crossing(f.game, 6, 70, 7, 70), CROSSING_ROAD);
    EXPECT_EQ(Check_Hexside_Crossing(f.game, 6, 70, 6, 69), CROSSING_NONE);   // off the road
    EXPECT_EQ(Check_Hexside_Crossing(f.game, 9, 72, 10, 72), CROSSING_ROAD);  // onto the bridge along it
    EXPECT_EQ(Check_Hexside_Crossing(f.game, 4, 70, 5, 70), CROSSING_ROAD_FROM); // from open ground onto the road
    EXPECT_EQ(Check_Hexside_Crossing(f.game, 10, 71, 10, 72), CROSSING_NONE); // onto the bridge from the side
}

// The hexside answers are kept per hex and direction: every pair asked in one order gives what
// it gives asked afresh in the opposite order, and a new picture of the map is asked afresh.
TEST_F(LineOfSight, HexsideCrossingsKeptPerHexsideAndForgottenWithThePicture)
{
    int eastWest = 0;
    for (int pattern = 0; pattern < ROAD_PATTERN_COUNT; ++pattern)
        if (Road_Pattern_Sides(pattern) == (Hexside_Bit(DIR_EAST) | Hexside_Bit(DIR_WEST))) eastWest = pattern;
    for (int x : {5, 6, 7}) f.hex(x, 70).road = int16_t(ROAD_DIRT + eastWest);
    f.hex(10, 72).terrain = TER_WATER;
    f.hex(10, 72).road = BRIDGE;
    f.hex(9, 72).road = int16_t(ROAD_DIRT + eastWest);
    f.paint();

    struct Side { int x, y, nx, ny; };
    std::vector<Side> sides;
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 60; y < 80; ++y)
            for (const HexPair& n : Hex_Neighbours(x, y))
                if (Is_Hex_In_Grid(n.x, n.y)) sides.push_back({x, y, n.x, n.y});
    std::vector<int> forward;
    for (const Side& s : sides) forward.push_back(Check_Hexside_Crossing(f.game, s.x, s.y, s.nx, s.ny));
    f.game.los.hexsideCrossings.clear();
    std::vector<int> backward(sides.size());
    for (size_t i = sides.size(); i-- > 0;)
        backward[i] = Check_Hexside_Crossing(f.game, sides[i].x, sides[i].y, sides[i].nx, sides[i].ny);
    EXPECT_EQ(forward, backward);
    for (int answer : {CROSSING_ROAD, CROSSING_ROAD_FROM, CROSSING_NONE})
        EXPECT_GT(std::count(forward.begin(), forward.end(), answer), 0) << answer;
    EXPECT_EQ(Check_Hexside_Crossing(f.game, 5, 70, 6, 70), CROSSING_ROAD);

    // The road taken up and the map painted again: the step no longer follows a road.
    for (int x : {5, 6, 7}) f.hex(x, 70).road = NONE;
    f.paint();
    EXPECT_EQ(Check_Hexside_Crossing(f.game, 5, 70, 6, 70), CROSSING_NONE);
}

// Shapes a full-size map with every kind of terrain, feature, overlay, road, smoke, wreck and
// stopped vehicle, and hexside edges (open ground mostly, so that lines reach far).
void Shape_Every_Terrain(LosFixture& f, std::mt19937& random)
{
    auto pick = [&](auto const& options) { return options[random() % std::size(options)]; };
    const int16_t terrains[] = {TER_CLEAR,   TER_CLEAR,   TER_CLEAR,   TER_CLEAR,   TER_GRAIN,   TER_HILL_1,
                                TER_HILL_2,  TER_HILL_3,  TER_HILL_4,  TER_BRUSH,   TER_WOODS,   TER_WOODS_1,
                                TER_WOODS_2, TER_WOODS_3, TER_WOODS_4, TER_BRUSH_1, TER_BRUSH_2, TER_BRUSH_3,
                                TER_BRUSH_4, TER_WATER};
    const int16_t features[] = {TER_ORCHARD, FEAT_WOOD_RUBBLE, FEAT_STONE_RUBBLE, FEAT_LUMBERYARD, 1327, 1307,
                                1250, 1320, 1340, 4300, 4400, 4427, 4450, 4500, 4560};
    const int16_t overlays[] = {OVL_SHELL_HOLES, OVL_TRENCH, OVL_DEBRIS, OVL_CRAG, OVL_FORTIFIED};
    const int16_t smokes[] = {SMOKE, SMOKE_DISPERSED, WP, WP_DISPERSED};
    int vehicles = 0;
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y) {
            HexRecord& hex = f.hex(x, y);
            // Open ground mostly, so that lines reach far enough to meet many kinds of hex.
            hex.terrain = random() % 3 ? TER_CLEAR : pick(terrains);
            int roll = int(random() % 40);
            if (roll < 4) hex.feature = pick(features);
            else if (roll < 6) hex.overlay = pick(overlays);
            else if (roll == 6) hex.smoke = pick(smokes);
            else if (roll == 7) hex.wreck = WRECK;
            else if (roll == 8 && vehicles < AFV_RECORDS) {
                f.doc.afvs[vehicles].id = uint16_t(vehicles);
                f.doc.afvs[vehicles].stopped = 1;
                hex.afv = uint16_t(vehicles++);
            } else if (roll == 9) {
                hex.road = hex.terrain == TER_WATER ? int16_t(BRIDGE + random() % 3)
                                                    : int16_t((random() % 2 ? ROAD_DIRT : ROAD_PAVED) + random() % 52);
            } else if (roll == 10) {
                int side = int(random() % 6);
                hex.edgeTerrain[side] = int16_t(TER_CLEAR + random() % 6);
                hex.edgeCover[(side + 1) % 6] = pick(std::array<int16_t, 4>{106, 107, 110, 115});
            }
        }
}

// A full-size map with every kind of terrain, feature, overlay, road, smoke, wreck and stopped
// vehicle, and hexside edges. On a few thousand random pairs the trace with the rule messages
// (shown off) and the silent trace agree, the engine agrees with the literal reading of the
// rules, and the two-way test is symmetric.
TEST_F(LineOfSight, AgreesWithTheLiteralTraceOnAFullMapOfEveryTerrain)
{
    std::mt19937 random(19);
    Shape_Every_Terrain(f, random);
    literal::skipRowsOffThePixel = true;
    int seen = 0, blocked = 0, acrossLevels = 0, neighbourEntries = 0, partialLookAheads = 0;
    for (int month : {3, 7}) {
        f.doc.scenario.month = int16_t(month);
        f.paint();
        for (int i = 0; i < 1500; ++i) {
            int x1 = int(random() % 40), y1 = int(random() % 97);
            int reach = i % 4 == 0 ? 40 : 6;  // a quarter of the lines long, the rest within 6 rows
            int x2 = std::clamp(x1 + int(random() % (2 * reach + 1)) - reach, 0, 39);
            int y2 = std::clamp(y1 + int(random() % (2 * reach + 1)) - reach, 0, 96);
            int fow = Check_LOS_FOW(f.game, x1, y1, x2, y2);
            ASSERT_EQ(fow, literal::Check_LOS_FOW(f.game, x1, y1, x2, y2))
                << x1 << "," << y1 << " - " << x2 << "," << y2 << " month " << month;
            (fow ? seen : blocked) += 1;
            int levelsDiffer = Get_Hex_Level(f.doc, x1, y1) != Get_Hex_Level(f.doc, x2, y2);
            // The entry hex, read by the vehicle rules as the direction of a shot, is the
            // literal trace's, whether the line's summary was cached or is worked out afresh.
            if (i % 3 == 0) f.game.los.clear_line_cache();
            ASSERT_EQ(Trace_LOS(f.game, 0, levelsDiffer, x1, y1, x2, y2), fow);
            const HexPair entry = literal::Trace_LOS_Entry(f.game, levelsDiffer, x1, y1, x2, y2);
            ASSERT_EQ((HexPair{f.doc.losEntryX, f.doc.losEntryY}), entry)
                << x1 << "," << y1 << " - " << x2 << "," << y2 << " month " << month;
            if (fow && Check_LOS(f.game, 0, x1, y1, x2, y2)) {
                ASSERT_EQ((HexPair{f.doc.losEntryX, f.doc.losEntryY}), entry) << "the two-way test keeps the first trace's";
            }
            if (levelsDiffer) ++acrossLevels;
            if (entry.x != NONE && Hex_Distance(entry.x, entry.y, x2, y2) == 1) ++neighbourEntries;
            if (i % 5 == 0) {
                // The look-ahead of fog of war answers as the two-way test, with the same
                // summaries, and leaves no trace in the game.
                f.game.los.clear_line_cache();
                const TraceLeavings before(f.game);
                LineSummaries own;
                const int ahead = Look_Ahead_LOS_FOW_Both(f.game, own, x1, y1, x2, y2);
                ASSERT_TRUE(TraceLeavings(f.game) == before) << x1 << "," << y1 << " - " << x2 << "," << y2;
                ASSERT_FALSE(own.empty());
                ASSERT_EQ(ahead, Check_LOS_FOW_Both(f.game, x1, y1, x2, y2));
                // A look-ahead walks a line only as far as its traces read it: what it met is the
                // start of what the whole line meets, and walked on to the end it is the whole.
                for (const auto& [key, summary] : own) {
                    const int a = int(key / MAP_HEXES), b = int(key % MAP_HEXES);
                    const int ax = a / MAP_ROWS, ay = a % MAP_ROWS, bx = b / MAP_ROWS, by = b % MAP_ROWS;
                    const LineSummary& cached = f.game.los.line(ax, ay, bx, by);
                    ASSERT_LE(summary.hexes.size(), cached.hexes.size());
                    ASSERT_TRUE(std::equal(summary.hexes.begin(), summary.hexes.end(), cached.hexes.begin()));
                    ASSERT_EQ(summary.colourClasses & ~cached.colourClasses, 0u);
                    LineSummary finished = summary;
                    f.game.los.extend_line(finished, ax, ay, bx, by, SIZE_MAX);
                    f.game.los.learn_classes(finished, ax, ay, bx, by, LineSummary::EVERY_CLASS);
                    ASSERT_TRUE(finished.complete);
                    ASSERT_EQ(finished.hexes, cached.hexes);
                    ASSERT_EQ(finished.colourClasses, cached.colourClasses);
                    partialLookAheads += !summary.complete;
                }
            }
            ASSERT_EQ(Check_LOS_FOW_Both(f.game, x1, y1, x2, y2), Check_LOS_FOW_Both(f.game, x2, y2, x1, y1));
        }
    }
    EXPECT_TRUE(f.view.messages.empty());
    literal::skipRowsOffThePixel = false;
    // Both answers must be common, or the comparison says little.
    EXPECT_GT(seen, 500);
    EXPECT_GT(blocked, 500);
    EXPECT_GT(acrossLevels, 300);
    EXPECT_GT(neighbourEntries, 2000);
    EXPECT_GT(partialLookAheads, 50);
}

// A line's summary (the hexes met in walk order, the colours met outside the end hexes) is that
// of a walk asking every pixel its hex by the cell scan and its colour, over a map of every
// terrain: lines of every length and direction, many of them along or out to the map's edges.
TEST_F(LineOfSight, LineSummariesAreThoseOfAWalkOverEveryPixel)
{
    std::mt19937 random(23);
    Shape_Every_Terrain(f, random);
    f.doc.scenario.month = 7;
    f.paint();
    const uint32_t searched[] = {LOS_WHITE,           LOS_LEVEL_COLOURS[1], LOS_LEVEL_COLOURS[2], LOS_LEVEL_COLOURS[3],
                                 LOS_LEVEL_COLOURS[4], LOS_ROAD_COLOURS[0], LOS_ROAD_COLOURS[1],  LOS_WATER};
    literal::skipRowsOffThePixel = true;
    auto coordinate = [&](int limit, int near, int reach) {
        return std::clamp(near + int(random() % (2 * reach + 1)) - reach, 0, limit - 1);
    };
    std::array<int, std::size(searched)> linesMeeting{};
    for (int i = 0; i < 500; ++i) {
        int x1 = int(random() % MAP_COLUMNS), y1 = int(random() % MAP_ROWS);
        // A third start on an edge of the map.
        if (i % 3 == 0) (random() % 2 ? x1 : y1) = random() % 2 ? 0 : (random() % 2 ? MAP_COLUMNS - 1 : MAP_ROWS - 1);
        x1 = std::min(x1, MAP_COLUMNS - 1);
        const int reach = i % 4 == 0 ? 97 : 8;
        int x2 = coordinate(MAP_COLUMNS, x1, reach), y2 = coordinate(MAP_ROWS, y1, reach);
        if (i % 5 == 0) x2 = x1;  // straight up or down the map
        const LineSummary summary = f.game.los.summarise_line(x1, y1, x2, y2);

        std::vector<uint16_t> hexes;
        std::vector<uint32_t> colours;
        int last = -1;
        const HexPair a = Hex_Centre(x1, y1), b = Hex_Centre(x2, y2);
        Walk_Line(a.x, a.y, b.x, b.y, [&](int px, int py) {
            const HexPair h = literal::Pixel_To_Hex(f.game, px, py);
            const int owner = h.x < 0 ? -1 : h.x * MAP_ROWS + h.y;
            if (owner >= 0 && owner != last) hexes.push_back(uint16_t(last = owner));
            if (h != HexPair{x1, y1} && h != HexPair{x2, y2}) colours.push_back(f.game.los.colour_at(px, py));
            return true;
        });
        ASSERT_EQ(summary.hexes, hexes) << x1 << "," << y1 << " - " << x2 << "," << y2;
        ASSERT_TRUE(summary.complete);
        // Worked out a hex at a time, the walk stopping and going on, the summary is the same.
        LineSummary pieces = f.game.los.begin_line(x1, y1, x2, y2);
        for (size_t k = 0; !pieces.complete; ++k) {
            f.game.los.extend_line(pieces, x1, y1, x2, y2, k);
            ASSERT_TRUE(pieces.complete || pieces.hexes.size() == k + 1) << x1 << "," << y1 << " - " << x2 << "," << y2;
        }
        ASSERT_EQ(pieces.hexes, hexes) << x1 << "," << y1 << " - " << x2 << "," << y2;
        // Its colours looked for in two goes, the searched ones first, then the rest.
        f.game.los.learn_classes(pieces, x1, y1, x2, y2, 0xFFu);
        f.game.los.learn_classes(pieces, x1, y1, x2, y2, LineSummary::EVERY_CLASS);
        ASSERT_EQ(pieces.colourClasses, summary.colourClasses) << x1 << "," << y1 << " - " << x2 << "," << y2;
        for (size_t c = 0; c < std::size(searched); ++c) {
            const bool met = std::find(colours.begin(), colours.end(), searched[c]) != colours.end();
            ASSERT_EQ(LosImage::summary_meets(summary, searched[c]), met)
                << x1 << "," << y1 << " - " << x2 << "," << y2 << " colour " << c;
            // Searched for alone, the walk stopping at the colour's first pixel.
            LineSummary search = f.game.los.begin_line(x1, y1, x2, y2);
            ASSERT_EQ(f.game.los.line_meets_colour_class(search, x1, y1, x2, y2, searched[c]), met)
                << x1 << "," << y1 << " - " << x2 << "," << y2 << " colour " << c;
            linesMeeting[c] += met;
        }
    }
    literal::skipRowsOffThePixel = false;
    // Each colour met by some lines and missed by others, or the comparison says little.
    for (size_t c = 0; c < std::size(searched); ++c) {
        EXPECT_GT(linesMeeting[c], 10) << "colour " << c;
        EXPECT_LT(linesMeeting[c], 490) << "colour " << c;
    }
}

// Random lines of every length and direction for the tests of the summaries: a third from an
// edge of the map, a quarter reaching across it, a fifth straight up or down.
std::vector<std::pair<HexPair, HexPair>> Random_Lines(std::mt19937& random, int count)
{
    auto coordinate = [&](int limit, int near, int reach) {
        return std::clamp(near + int(random() % (2 * reach + 1)) - reach, 0, limit - 1);
    };
    std::vector<std::pair<HexPair, HexPair>> lines;
    for (int i = 0; i < count; ++i) {
        int x1 = int(random() % MAP_COLUMNS), y1 = int(random() % MAP_ROWS);
        if (i % 3 == 0) (random() % 2 ? x1 : y1) = random() % 2 ? 0 : (random() % 2 ? MAP_COLUMNS - 1 : MAP_ROWS - 1);
        x1 = std::min(x1, MAP_COLUMNS - 1);
        const int reach = i % 4 == 0 ? 97 : 8;
        int x2 = coordinate(MAP_COLUMNS, x1, reach), y2 = coordinate(MAP_ROWS, y1, reach);
        if (i % 5 == 0) x2 = x1;
        if (x1 != x2 || y1 != y2) lines.push_back({{x1, y1}, {x2, y2}});
    }
    return lines;
}

// A line's summary read backwards from the line the other way, against the walk of the line
// itself. Whether the two walks meet the same pixels is compared with the pixels themselves;
// where they do, the summary read from the way back (alone, and as the image's cache gives it
// once the way back is complete) is the walk's; where they do not, the cache walks the line.
// Both kinds of line must be common for the comparison to say something.
void Expect_Lines_Read_Backwards_As_Walked(Game& g, const std::vector<std::pair<HexPair, HexPair>>& lines)
{
    literal::skipRowsOffThePixel = true;
    LosImage& los = g.los;
    ASSERT_TRUE(los.built());
    int agreeing = 0, parting = 0;
    size_t hexesMet = 0;
    for (const auto& [a, b] : lines) {
        std::vector<HexPair> forward, back;
        const HexPair ca = Hex_Centre(a.x, a.y), cb = Hex_Centre(b.x, b.y);
        Walk_Line(ca.x, ca.y, cb.x, cb.y, [&](int px, int py) { return forward.push_back({px, py}), true; });
        Walk_Line(cb.x, cb.y, ca.x, ca.y, [&](int px, int py) { return back.push_back({px, py}), true; });
        std::reverse(back.begin(), back.end());
        const bool samePixels = forward == back;
        const std::string line = std::to_string(a.x) + "," + std::to_string(a.y) + " - " + std::to_string(b.x) + "," +
                                 std::to_string(b.y);
        ASSERT_EQ(Walks_Agree_Both_Ways(a.x, a.y, b.x, b.y), samePixels) << line;
        (samePixels ? agreeing : parting)++;

        const LineSummary walked = los.summarise_line(a.x, a.y, b.x, b.y);
        hexesMet += walked.hexes.size();
        LineSummary read;
        ASSERT_EQ(Reverse_Line(los.summarise_line(b.x, b.y, a.x, a.y), a.x, a.y, b.x, b.y, read), samePixels) << line;
        if (samePixels) {
            ASSERT_EQ(read.hexes, walked.hexes) << line;
            ASSERT_EQ(read.colourClasses, walked.colourClasses) << line;
            ASSERT_TRUE(read.complete) << line;
        }
        // Through the cache: the way back walked first, in full.
        los.clear_line_cache();
        LineSummary& wayBack = los.partial_line(b.x, b.y, a.x, a.y);
        los.extend_line(wayBack, b.x, b.y, a.x, a.y, SIZE_MAX);
        los.learn_classes(wayBack, b.x, b.y, a.x, a.y, LineSummary::EVERY_CLASS);
        LineSummary& cached = los.partial_line(a.x, a.y, b.x, b.y);
        ASSERT_EQ(cached.complete, samePixels) << line;
        los.extend_line(cached, a.x, a.y, b.x, b.y, SIZE_MAX);
        los.learn_classes(cached, a.x, a.y, b.x, b.y, LineSummary::EVERY_CLASS);
        ASSERT_EQ(cached.hexes, walked.hexes) << line;
        ASSERT_EQ(cached.colourClasses, walked.colourClasses) << line;
        // And the trace that reads it, the way back known in full: the literal trace's answer
        // and entry hex (the last hex walked, or across levels the first).
        los.clear_line_cache();
        los.line(b.x, b.y, a.x, a.y);
        const int levelsDiffer = Get_Hex_Level(g.doc, a.x, a.y) != Get_Hex_Level(g.doc, b.x, b.y);
        ASSERT_EQ(Trace_LOS(g, 0, levelsDiffer, a.x, a.y, b.x, b.y), literal::Check_LOS_FOW(g, a.x, a.y, b.x, b.y))
            << line;
        ASSERT_EQ((HexPair{g.doc.losEntryX, g.doc.losEntryY}), literal::Trace_LOS_Entry(g, levelsDiffer, a.x, a.y, b.x, b.y))
            << line;
    }
    literal::skipRowsOffThePixel = false;
    EXPECT_GT(hexesMet, 5 * lines.size());
    EXPECT_GT(agreeing, int(lines.size()) / 3);
    EXPECT_GT(parting, int(lines.size()) / 10);
}

TEST_F(LineOfSight, ALineReadBackwardsIsTheWalkOfTheLine)
{
    std::mt19937 random(47);
    Shape_Every_Terrain(f, random);
    f.doc.scenario.month = 7;
    f.paint();
    Expect_Lines_Read_Backwards_As_Walked(f.game, Random_Lines(random, 600));
}

// The same on the shipped maps, from the one board to the twelve.
class ShippedLines : public testing::TestWithParam<const char*> {};

TEST_P(ShippedLines, ReadBackwardsAsWalked)
{
    test::GameDriver d;
    ASSERT_TRUE(d.Run_Line("config sideA=human sideB=human", 1)) << d.error();
    ASSERT_TRUE(d.Run_Line(std::string("scenario \"") + GetParam() + "\"", 2)) << d.error();
    std::mt19937 random(1947);
    Expect_Lines_Read_Backwards_As_Walked(d.game(), Random_Lines(random, 300));
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLines,
                         testing::Values("First Light at Hollin Cross", "The Brennmark Crossroads"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name;
                             for (const char* c = info.param; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

// What the walks read of the picture, against the plain computation over the whole grid at once:
// each pixel's key is its owner and colour class; a pixel is a seed on the grid's border or where
// one of its eight neighbours has another key; its reach is one more than its chessboard distance
// to the nearest seed, at most 16; each tile's classes are those of its pixels. Maps of random
// ground, painted anew, each compared pixel by pixel.
TEST_F(LineOfSight, ClassReachAndTileClassesAreThoseOfThePlainComputation)
{
    const uint32_t searched[] = {LOS_WHITE,           LOS_LEVEL_COLOURS[1], LOS_LEVEL_COLOURS[2], LOS_LEVEL_COLOURS[3],
                                 LOS_LEVEL_COLOURS[4], LOS_ROAD_COLOURS[0], LOS_ROAD_COLOURS[1],  LOS_WATER};
    auto colour_class = [&](uint32_t colour) {
        for (size_t c = 0; c < std::size(searched); ++c)
            if (searched[c] == colour) return int(c);
        return int(std::size(searched));
    };
    constexpr int CAP = 16;
    for (unsigned seed : {5u, 41u}) {
        std::mt19937 random(seed);
        Shape_Every_Terrain(f, random);
        f.doc.scenario.month = int16_t(seed % 2 ? 7 : 3);
        f.paint();
        const LosImage& los = f.game.los;
        const int w = los.grid_width(), h = los.grid_height();
        std::vector<int> keys(size_t(w) * h);
        std::vector<uint16_t> tiles(size_t((w + 15) / 16) * ((h + 15) / 16)), fine(size_t((w + 7) / 8) * ((h + 7) / 8)),
            coarse(size_t((w + 63) / 64) * ((h + 63) / 64));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const HexPair owner = los.pixel_owner(x, y);
                const int c = colour_class(los.colour_at(x, y));
                keys[size_t(y) * w + x] = (owner.x < 0 ? 0 : owner.x * MAP_ROWS + owner.y + 1) * 16 + c;
                tiles[size_t(y / 16) * ((w + 15) / 16) + x / 16] |= uint16_t(1u << c);
                fine[size_t(y / 8) * ((w + 7) / 8) + x / 8] |= uint16_t(1u << c);
                coarse[size_t(y / 64) * ((w + 63) / 64) + x / 64] |= uint16_t(1u << c);
            }
        std::vector<int> reach(size_t(w) * h, CAP);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                bool seed = x == 0 || y == 0 || x == w - 1 || y == h - 1;
                for (int dy = -1; dy <= 1 && !seed; ++dy)
                    for (int dx = -1; dx <= 1 && !seed; ++dx)
                        seed = keys[size_t(y + dy) * w + x + dx] != keys[size_t(y) * w + x];
                if (seed) reach[size_t(y) * w + x] = 1;
            }
        // The chessboard distance in two passes over the whole grid.
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i < h; ++i)
                for (int j = 0; j < w; ++j) {
                    const int y = pass ? h - 1 - i : i, x = pass ? w - 1 - j : j, back = pass ? 1 : -1;
                    int& r = reach[size_t(y) * w + x];
                    for (int dx = -1; dx <= 1; ++dx)
                        if (y + back >= 0 && y + back < h && x + dx >= 0 && x + dx < w)
                            r = std::min(r, reach[size_t(y + back) * w + x + dx] + 1);
                    if (x + back >= 0 && x + back < w) r = std::min(r, reach[size_t(y) * w + x + back] + 1);
                }
        int longest = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int r = reach[size_t(y) * w + x];
                longest = std::max(longest, r);
                ASSERT_EQ(los.class_and_reach(x, y), (r - 1) << 4 | (keys[size_t(y) * w + x] & 15))
                    << "pixel " << x << "," << y << " of map " << seed;
                ASSERT_EQ(los.tile_classes(x, y), tiles[size_t(y / 16) * ((w + 15) / 16) + x / 16])
                    << "pixel " << x << "," << y << " of map " << seed;
                ASSERT_EQ(los.fine_tile_classes(x, y), fine[size_t(y / 8) * ((w + 7) / 8) + x / 8])
                    << "pixel " << x << "," << y << " of map " << seed;
                ASSERT_EQ(los.coarse_tile_classes(x, y), coarse[size_t(y / 64) * ((w + 63) / 64) + x / 64])
                    << "pixel " << x << "," << y << " of map " << seed;
            }
        EXPECT_EQ(longest, CAP) << "open stretches reach the cap";
    }
}

// The cache of line summaries finds every summary it was given, by key, as it grows far past its
// first size, keeps each summary in place meanwhile, and holds nothing once cleared.
TEST(LineCacheTest, FindsEverySummaryAsItGrowsAndNoneWhenCleared)
{
    LineCache cache;
    std::mt19937 random(7);
    std::vector<uint32_t> keys;
    for (int i = 0; i < 20000; ++i) keys.push_back(uint32_t(random() % uint32_t(MAP_HEXES * MAP_HEXES)));
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    std::shuffle(keys.begin(), keys.end(), random);
    const uint32_t absent = keys.back();
    keys.pop_back();
    LineSummary* first = nullptr;
    for (uint32_t key : keys) {
        auto [summary, added] = cache.try_emplace(key);
        ASSERT_TRUE(added);
        summary->colourClasses = key;
        if (!first) first = summary;
    }
    EXPECT_EQ(cache.size(), keys.size());
    for (uint32_t key : keys) {
        const LineSummary* found = cache.find(key);
        ASSERT_NE(found, nullptr) << key;
        ASSERT_EQ(found->colourClasses, key);
        ASSERT_FALSE(cache.try_emplace(key).second);
    }
    EXPECT_EQ(cache.find(keys.front()), first);
    EXPECT_EQ(cache.find(absent), nullptr);
    cache.clear();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.find(keys.front()), nullptr);
    cache.reserve(30000);
    EXPECT_TRUE(cache.try_emplace(absent).second);
    EXPECT_NE(cache.find(absent), nullptr);
}

// What a trace leaves, with its count told apart.
struct Leavings {
    int answer;
    int32_t counted;
    TraceLeavings left;
};

// The kept traces answer and leave exactly what the traces leave, while the board changes under
// them: smoke laid and lifting, buildings turned to rubble, wrecks, vehicles stopping and driving
// off, hills, a new month and visibility. Each pair is asked through the kept traces, then traced
// plainly: the two leave the same answer, marks and hindrances, and each counts one test.
TEST_F(LineOfSight, KeptTracesLeaveWhatTheTracesLeave)
{
    std::mt19937 random(23);
    Shape_Every_Terrain(f, random);
    f.doc.scenario.month = 7;
    f.paint();
    std::vector<std::array<int, 4>> pairs;
    for (int i = 0; i < 400; ++i) {
        const int x1 = int(random() % 40), y1 = int(random() % 97);
        const int reach = i % 4 == 0 ? 40 : 8;
        const int x2 = std::clamp(x1 + int(random() % (2 * reach + 1)) - reach, 0, 39);
        const int y2 = std::clamp(y1 + int(random() % (2 * reach + 1)) - reach, 0, 96);
        pairs.push_back({x1, y1, x2, y2});
    }
    auto ask = [&](auto&& test, const std::array<int, 4>& p) {
        const int32_t before = f.game.ui.losCheckCount;
        const int answer = test(p[0], p[1], p[2], p[3]);
        return Leavings{answer, f.game.ui.losCheckCount - before, TraceLeavings(f.game)};
    };
    auto kept = [&](int x1, int y1, int x2, int y2) { return Kept_LOS_FOW(f.game, x1, y1, x2, y2); };
    auto plain = [&](int x1, int y1, int x2, int y2) { return Check_LOS_FOW(f.game, x1, y1, x2, y2); };
    auto keptBoth = [&](int x1, int y1, int x2, int y2) { return Kept_LOS_FOW_Both(f.game, x1, y1, x2, y2); };
    auto plainBoth = [&](int x1, int y1, int x2, int y2) { return Check_LOS_FOW_Both(f.game, x1, y1, x2, y2); };
    auto agree = [&](const Leavings& a, const Leavings& b) {
        return a.answer == b.answer && a.counted == b.counted && a.left.hindrance == b.left.hindrance &&
               a.left.smokeHindrance == b.left.smokeHindrance && a.left.marks == b.left.marks &&
               a.left.markedHexes == b.left.markedHexes;
    };
    const TraceAnswers& answers = Trace_Answers(f.game);
    int changedAnswers = 0;
    std::vector<Leavings> last;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int64_t hits = answers.hits, misses = answers.misses;
        for (size_t i = 0; i < pairs.size(); ++i) {
            const Leavings k = ask(kept, pairs[i]);
            const Leavings p = ask(plain, pairs[i]);
            ASSERT_TRUE(agree(k, p)) << pairs[i][0] << "," << pairs[i][1] << " - " << pairs[i][2] << "," << pairs[i][3]
                                     << ": answer " << k.answer << " vs " << p.answer << ", hindrance "
                                     << k.left.hindrance << " vs " << p.left.hindrance << ", smoke "
                                     << k.left.smokeHindrance << " vs " << p.left.smokeHindrance;
            if (round == 0) {
                last.push_back(k);
            } else {
                if (k.answer != last[i].answer || k.left.hindrance != last[i].left.hindrance ||
                    k.left.smokeHindrance != last[i].left.smokeHindrance)
                    ++changedAnswers;
                last[i] = k;
            }
            if (i % 7 == 0) {
                ASSERT_TRUE(agree(ask(keptBoth, pairs[i]), ask(plainBoth, pairs[i])));
            }
        }
        // After a change of hexes, the pairs whose hexes still read the same are given from what
        // was kept, and the others traced anew. A new month or visibility forgets every kept
        // trace: only the pairs asked twice in the round are given again (each way once).
        const int64_t askedTwice = 2 * int64_t((pairs.size() + 6) / 7);
        if (round % 6 >= 1 && round % 6 <= 4) {
            EXPECT_GT(answers.hits - hits, int64_t(pairs.size()) / 4);
            EXPECT_GT(answers.misses - misses, 0);
        } else if (round > 0) {
            EXPECT_LE(answers.hits - hits, askedTwice);
        }
        // The board changes for the next round.
        switch (round % 6) {
        case 0:
            for (int n = 0; n < 60; ++n) {
                HexRecord& hex = f.hex(int(random() % 40), int(random() % 97));
                hex.smoke = hex.smoke == NONE ? int16_t(SMOKE + random() % 4) : int16_t(NONE);
            }
            break;
        case 1:
            for (int n = 0; n < 40; ++n) f.hex(int(random() % 40), int(random() % 97)).feature = FEAT_STONE_RUBBLE;
            break;
        case 2:
            for (int n = 0; n < 40; ++n) f.hex(int(random() % 40), int(random() % 97)).wreck = WRECK;
            break;
        case 3:
            // Vehicles stop, start and drive to other hexes.
            for (int x = 0; x < MAP_COLUMNS; ++x)
                for (int y = 0; y < MAP_ROWS; ++y) {
                    HexRecord& hex = f.hex(x, y);
                    if (hex.afv == NONE || random() % 3) continue;
                    AfvRecord& v = f.doc.afvs[hex.afv];
                    if (random() % 2) {
                        v.stopped = !v.stopped;
                    } else {
                        HexRecord& to = f.hex(int(random() % 40), int(random() % 97));
                        if (to.afv == NONE) std::swap(hex.afv, to.afv);
                    }
                }
            break;
        case 4:
            for (int n = 0; n < 40; ++n) f.hex(int(random() % 40), int(random() % 97)).terrain = TER_HILL_1;
            f.doc.scenario.month = int16_t(f.doc.scenario.month == 7 ? 3 : 7);
            break;
        case 5:
            f.doc.scenario.currentVisibility = int16_t(f.doc.scenario.currentVisibility == NONE ? 12 : NONE);
            break;
        }
    }
    // The changes must have changed answers, or the test says little about forgetting.
    EXPECT_GT(changedAnswers, 100);
}

// A run of two-way tests, some asked only for what they leave, leaves the marks and hindrances
// the plain tests leave, whichever test traced last: one wanted, one made with its way back only
// counted, one passed over, or one followed by tests beyond the visibility. It counts what the
// plain tests count, less the passed-over tests that were not the last to trace.
TEST_F(LineOfSight, ARunOfTestsLeavesWhatThePlainTestsLeave)
{
    std::mt19937 random(29);
    Shape_Every_Terrain(f, random);
    f.doc.scenario.month = 7;
    f.doc.scenario.currentVisibility = 14;
    f.paint();
    enum class Ask { Wanted, Made, Passed };
    int endsOnAWayBackOnlyCounted = 0, endsOnAPassedTest = 0, passedLeftOut = 0;
    for (int runs = 0; runs < 400; ++runs) {
        struct Asked { int x1, y1, x2, y2; Ask ask; };
        std::vector<Asked> asked;
        const int x = int(random() % 40), y = int(random() % 97);
        for (int n = 1 + int(random() % 12); n > 0; --n) {
            const int reach = random() % 5 ? 8 : 40;
            asked.push_back({x, y, std::clamp(x + int(random() % (2 * reach + 1)) - reach, 0, 39),
                             std::clamp(y + int(random() % (2 * reach + 1)) - reach, 0, 96), Ask(random() % 3)});
        }
        // The plain tests, then the run from the same count, after another trace has left its
        // own marks and hindrances.
        const int32_t start = f.game.ui.losCheckCount;
        std::vector<int> answers, counts;
        int lastToTrace = -1;
        for (const Asked& a : asked) {
            const int32_t before = f.game.ui.losCheckCount;
            answers.push_back(Check_LOS_FOW_Both(f.game, a.x1, a.y1, a.x2, a.y2));
            counts.push_back(f.game.ui.losCheckCount - before);
            if (counts.back() > 0) lastToTrace = int(answers.size()) - 1;
        }
        int32_t expectedCount = start;
        for (size_t i = 0; i < asked.size(); ++i)
            if (asked[i].ask != Ask::Passed || int(i) == lastToTrace) expectedCount += counts[i];
            else passedLeftOut += counts[i] > 0;
        // The cases the run must make whole at its end.
        if (lastToTrace >= 0 && asked[size_t(lastToTrace)].ask == Ask::Made && counts[size_t(lastToTrace)] == 2)
            ++endsOnAWayBackOnlyCounted;
        if (lastToTrace >= 0 && asked[size_t(lastToTrace)].ask == Ask::Passed) ++endsOnAPassedTest;
        TraceLeavings plain(f.game);
        plain.losCheckCount = expectedCount;
        // (When none of them traced, they leave what the trace before them left.)
        if (lastToTrace >= 0) Check_LOS_FOW(f.game, 0, 0, 1, 1);
        f.game.ui.losCheckCount = start;
        {
            FogLosRun run(f.game);
            for (size_t i = 0; i < asked.size(); ++i) {
                const Asked& a = asked[i];
                if (a.ask == Ask::Wanted) ASSERT_EQ(run.test(a.x1, a.y1, a.x2, a.y2), answers[i] != 0);
                else if (a.ask == Ask::Made) run.make(a.x1, a.y1, a.x2, a.y2);
                else run.pass(a.x1, a.y1, a.x2, a.y2);
            }
        }
        ASSERT_TRUE(TraceLeavings(f.game) == plain)
            << "run " << runs << ": count " << f.game.ui.losCheckCount << " for " << expectedCount;
    }
    EXPECT_GT(endsOnAWayBackOnlyCounted, 30);
    EXPECT_GT(endsOnAPassedTest, 60);
    EXPECT_GT(passedLeftOut, 300);
}

TEST_F(LineOfSight, BothMessagesOnceEachInOrder)
{
    // Level ground: a woods hex blocks the line, and smoke at both ends blocks it too.
    f.hex(4, 80).smoke = SMOKE;
    f.hex(8, 80).smoke = SMOKE;
    f.hex(6, 80).terrain = TER_WOODS;
    f.paint();
    EXPECT_EQ(Check_LOS(f.game, 1, 4, 80, 8, 80), 0);
    EXPECT_EQ(f.view.messages,
              (std::vector<std::string>{
                  "Line of Sight DOES NOT exist between SOURCE HEX [4,80] and DESTINATION HEX [8,80], distance is 4 hexes",
                  "LOS is BLOCKED between SOURCE HEX [4,80] and DESTINATION HEX [8,80]"}));
}

TEST_F(LineOfSight, CheckLosKeepsTheOutputsOfTheForwardTrace)
{
    // From a level-1 hill down to open ground past a brush hex and a smoke hex: the reverse trace
    // counts the same hexes, but its smoke weighs the two ends the other way round.
    f.hex(10, 84).terrain = TER_HILL_1;
    f.hex(10, 84).smoke = SMOKE;
    f.hex(12, 84).terrain = TER_BRUSH;
    f.paint();
    ASSERT_EQ(Trace_LOS(f.game, 0, 1, 10, 84, 14, 84), 1);
    int16_t forwardSmoke = f.doc.losSmokeHindrance;
    int32_t forwardEntryX = f.doc.losEntryX;
    ASSERT_EQ(Trace_LOS(f.game, 0, 1, 14, 84, 10, 84), 1);
    ASSERT_NE(f.doc.losSmokeHindrance, forwardSmoke);

    EXPECT_EQ(Check_LOS(f.game, 1, 10, 84, 14, 84), 1);
    EXPECT_EQ(f.doc.losSmokeHindrance, forwardSmoke);
    EXPECT_EQ(f.doc.losSmokeHindrance, 4);
    EXPECT_EQ(f.doc.losEntryX, forwardEntryX);
    EXPECT_EQ(f.doc.losEntryX, 13);
    EXPECT_EQ(f.doc.losEntryY, 84);
}

TEST_F(LineOfSight, TraceMarksHoldOnlyTheLastTrace)
{
    f.hex(3, 10).smoke = SMOKE_DISPERSED;
    f.hex(4, 10).terrain = TER_BRUSH;
    f.paint();
    Check_LOS_FOW(f.game, 2, 10, 6, 10);
    EXPECT_EQ(f.doc.work(4, 10).losVisited, 1);
    EXPECT_EQ(f.doc.work(3, 10).losMark, 1);
    Check_LOS_FOW(f.game, 2, 30, 6, 30);
    for (const HexWorkRecord& work : {f.doc.work(3, 10), f.doc.work(4, 10)}) {
        EXPECT_EQ(work.losVisited, 0);
        EXPECT_EQ(work.losMark, 0);
    }
    EXPECT_EQ(f.doc.work(4, 30).losMark, 1);
}

} // namespace
} // namespace gh
