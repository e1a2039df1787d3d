#include <gtest/gtest.h>

#include <random>

#include "board/hex_geometry.h"
#include "board/los_image.h"
#include "board/los_queries.h"
#include "board/los_trace.h"
#include "data/los_sprites.h"
#include "data/road_patterns.h"
#include "support/literal_los.h"
#include "support/los_fixture.h"

namespace gh {
namespace {

using test::LosFixture;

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

// A varied map: random terrain, levels, buildings, smoke. The engine's traces must agree with the
// literal reading of the rules, and the two-way tests must be symmetric.
TEST_F(LineOfSight, AgreesWithTheLiteralTraceOnAVariedMap)
{
    std::mt19937 random(19);
    const int16_t terrains[] = {TER_CLEAR, TER_CLEAR, TER_CLEAR, TER_GRAIN, TER_HILL_1, TER_HILL_2, TER_HILL_3,
                                TER_BRUSH, TER_WOODS, TER_WOODS_1, TER_BRUSH_2, TER_WATER};
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 20; y < 45; ++y) {
            HexRecord& hex = f.hex(x, y);
            hex.terrain = terrains[random() % std::size(terrains)];
            int roll = int(random() % 20);
            if (roll == 0) hex.feature = int16_t(FEAT_WOOD_BUILDING + random() % 40);
            if (roll == 1) hex.feature = int16_t(FEAT_STONE_BUILDING + random() % 100);
            if (roll == 2) hex.feature = TER_ORCHARD;
            if (roll == 3) hex.feature = FEAT_STONE_RUBBLE;
            if (roll == 4) hex.smoke = SMOKE_DISPERSED;
            if (roll == 5) hex.overlay = OVL_CRAG;
        }
    f.doc.scenario.month = 8;
    f.paint();
    for (int i = 0; i < 400; ++i) {
        int x1 = int(random() % 40), y1 = 20 + int(random() % 25);
        int x2 = int(random() % 40), y2 = 20 + int(random() % 25);
        int fow = Check_LOS_FOW(f.game, x1, y1, x2, y2);
        ASSERT_EQ(fow, literal::Check_LOS_FOW(f.game, x1, y1, x2, y2)) << x1 << "," << y1 << " - " << x2 << "," << y2;
        ASSERT_EQ(Trace_LOS(f.game, 0, Get_Hex_Level(f.doc, x1, y1) != Get_Hex_Level(f.doc, x2, y2), x1, y1, x2, y2),
                  fow);
        ASSERT_EQ(Check_LOS_FOW_Both(f.game, x1, y1, x2, y2), Check_LOS_FOW_Both(f.game, x2, y2, x1, y1));
    }
    EXPECT_GT(f.game.ui.losCheckCount, 400);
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
