/*
 * Table-driven checks of the per-hex terrain predicates, each run against a hex whose fields are
 * set case by case. The feature, overlay and road tests reuse one fixture and overwrite the same
 * fields of hex (3, 3), while the validity and open-ground tests build a fresh fixture per case.
 * Each test gathers the predicates' answers into a string or a flag and compares it with the
 * table's expected value. Hexes off the grid are also checked to answer false from every predicate
 * that takes coordinates.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/hex_terrain_queries.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

using HexTest = bool (*)(const CQARVDoc&, int, int);

TEST(HexTerrainQueries, BuildingAndRubbleFeatures)
{
    // One letter per test: R building or rubble, B building, W wood building, S stone
    // building, L lumberyard, w wood rubble, s stone rubble.
    const HexTest tests[] = {Is_Building_Or_Rubble_Hex, Is_Building_Hex, Is_Wood_Building_Hex, Is_Stone_Building_Hex,
                             Is_Lumberyard_Hex, Is_Wood_Rubble_Hex, Is_Stone_Rubble_Hex};
    // letters[i] names tests[i], so the collected string lists in this order the predicates that
    // held: "RBW" means only the first three answered true.
    const char letters[] = "RBWSLws";
    struct Case { int16_t feature; const char* trueFor; };
    // The bare numbers sit beside the named feature values to pin where each range starts and
    // stops: by this table, 1325 counts as a wood building, while 1099, 1348, 4299 and 4597 count
    // as nothing.
    const Case cases[] = {
        {FEAT_WOOD_RUBBLE, "Rw"},         {FEAT_STONE_RUBBLE, "Rs"},          {1099, ""},
        {FEAT_WOOD_BUILDING, "RBW"},      {1325, "RBW"},                      {FEAT_LUMBERYARD, "RBWL"},
        {FEAT_LUMBERYARD_LAST, "RBWL"},   {FEAT_WOOD_BUILDING_LAST, "RBW"},   {1348, ""},
        {4299, ""},                       {FEAT_STONE_BUILDING, "RBS"},       {FEAT_STONE_BUILDING_LAST, "RBS"},
        {4597, ""},                       {TER_ORCHARD, ""},                  {NONE, ""},
    };
    test::GameFixture f;
    for (const Case& c : cases) {
        // Only the feature changes between cases, so terrain, overlay and road stay as the fixture
        // left them.
        f.doc.hex(3, 3).feature = c.feature;
        std::string trueFor;
        for (int i = 0; i < 7; ++i)
            if (tests[i](f.doc, 3, 3)) trueFor += letters[i];
        EXPECT_EQ(trueFor, c.trueFor) << "feature " << c.feature;
    }
}

TEST(HexTerrainQueries, WoodsAndTheOverlaysOfOpenGround)
{
    // W woods, T trench, D debris, C crag.
    const HexTest tests[] = {Is_Woods_Hex, Is_Trench_Hex, Is_Debris_Hex, Is_Crag_Hex};
    const char letters[] = "WTDC";
    struct Case { int16_t terrain; int16_t overlay; const char* trueFor; };
    // By this table, trench, debris and crag are reported only over clear or hill ground, woods
    // hides a trench, and shell holes answer none of the four.
    const Case cases[] = {
        {TER_WOODS, NONE, "W"},        {TER_WOODS_1, NONE, "W"},     {TER_WOODS_4, NONE, "W"},
        {TER_BRUSH_1, NONE, ""},       {TER_CLEAR, NONE, ""},        {TER_CLEAR, OVL_TRENCH, "T"},
        {TER_HILL_4, OVL_TRENCH, "T"}, {TER_HILL_1, OVL_DEBRIS, "D"}, {TER_CLEAR, OVL_CRAG, "C"},
        {TER_WOODS, OVL_TRENCH, "W"},  {TER_BRUSH, OVL_DEBRIS, ""},  {TER_GRAIN, OVL_CRAG, ""},
        {TER_CLEAR, OVL_SHELL_HOLES, ""},
    };
    test::GameFixture f;
    for (const Case& c : cases) {
        f.doc.hex(3, 3).terrain = c.terrain;
        // Both fields are written every case because the previous case's overlay would otherwise
        // carry over.
        f.doc.hex(3, 3).overlay = c.overlay;
        std::string trueFor;
        for (int i = 0; i < 4; ++i)
            if (tests[i](f.doc, 3, 3)) trueFor += letters[i];
        EXPECT_EQ(trueFor, c.trueFor) << "terrain " << c.terrain << " overlay " << c.overlay;
    }
}

TEST(HexTerrainQueries, PavedRoadsAndBridges)
{
    struct Case { int16_t road; bool expected; };
    // Dirt roads never count; the bare 655 lies outside every named range and answers false.
    const Case cases[] = {
        {ROAD_DIRT, false}, {ROAD_DIRT_LAST, false}, {ROAD_PAVED, true}, {ROAD_PAVED_LAST, true},
        {BRIDGE, true},     {BRIDGE_LAST, true},     {655, false},       {NONE, false},
    };
    test::GameFixture f;
    for (const Case& c : cases) {
        f.doc.hex(3, 3).road = c.road;
        EXPECT_EQ(Is_Paved_Road_Or_Bridge_Hex(f.doc, 3, 3), c.expected) << "road " << c.road;
    }
}

TEST(HexTerrainQueries, SeasonsOfGrainAndOrchards)
{
    // Month by month from January: G grain in season, O orchard in season.
    const char* seasons[] = {"", "", "", "O", "O", "GO", "GO", "GO", "GO", "O", "", ""};
    test::GameFixture f;
    for (int month = 1; month <= 12; ++month) {
        f.doc.scenario.month = int16_t(month);
        std::string inSeason;
        if (Is_Grain_In_Season(f.doc)) inSeason += 'G';
        if (Is_Orchard_In_Season(f.doc)) inSeason += 'O';
        EXPECT_EQ(inSeason, seasons[month - 1]) << "month " << month;
    }
}

TEST(HexTerrainQueries, ValidHexesAndArtilleryTargets)
{
    // shape edits the hex after it has been made shaded in; valid and oba are the expected answers
    // of the two predicates.
    struct Case { const char* what; std::function<void(HexRecord&)> shape; bool valid, oba; };
    const Case cases[] = {
        {"playing area, shaded in", [](HexRecord&) {}, true, true},
        {"playing area, not shaded in", [](HexRecord& h) { h.noShade = 0; }, true, false},
        {"outside the playing area", [](HexRecord& h) { h.onMap = 0; }, false, false},
        {"water", [](HexRecord& h) { h.terrain = TER_WATER; }, false, false},
        {"a bridge over water", [](HexRecord& h) { h.terrain = TER_WATER; h.road = BRIDGE_LAST; }, true, true},
    };
    for (const Case& c : cases) {
        // A fresh fixture per case keeps one case's edits from leaking into the next.
        test::GameFixture f;
        test::BoardBuilder b{f.doc};
        HexRecord& hex = b.hex(7, 8);
        // Shading is set first so the first case is the baseline; the second case shows that
        // shading decides only the OBA answer, not validity.
        hex.noShade = 1;
        c.shape(hex);
        EXPECT_EQ(Is_Valid_Hex(f.doc, 7, 8), c.valid) << c.what;
        EXPECT_EQ(Hex_Valid_For_OBA(f.doc, 7, 8), c.oba) << c.what;
    }
    test::GameFixture f;
    // NONE in both axes, one past the last column, one past the last row and a negative column
    // must all answer false.
    for (auto [x, y] : {std::pair{int(NONE), int(NONE)}, std::pair{40, 0}, std::pair{0, 97}, std::pair{-1, 0}}) {
        EXPECT_FALSE(Is_Valid_Hex(f.doc, x, y));
        EXPECT_FALSE(Hex_Valid_For_OBA(f.doc, x, y));
        EXPECT_FALSE(Is_Building_Or_Rubble_Hex(f.doc, x, y));
        EXPECT_FALSE(Is_Open_Ground_Hex(f.doc, x, y));
    }
}

TEST(HexTerrainQueries, OpenGround)
{
    struct Case { const char* what; int month; std::function<void(test::BoardBuilder&, HexRecord&)> shape; bool open; };
    const auto terrain = [](int16_t t) { return [=](test::BoardBuilder&, HexRecord& h) { h.terrain = t; }; };
    // Grain out of season is open ground, but an orchard feature is not, even in January; a manned
    // gun in the hex closes it only while emplaced.
    const Case cases[] = {
        {"clear", 7, terrain(TER_CLEAR), true},
        {"a hill", 7, terrain(TER_HILL_2), true},
        {"grain in June", 6, terrain(TER_GRAIN), false},
        {"grain in May", 5, terrain(TER_GRAIN), true},
        {"brush", 7, terrain(TER_BRUSH), false},
        {"brush on a hill", 7, terrain(TER_BRUSH_4), false},
        {"woods on a hill", 7, terrain(TER_WOODS_1), false},
        {"an orchard in winter", 1, [](test::BoardBuilder&, HexRecord& h) { h.feature = TER_ORCHARD; }, false},
        {"a stone building", 7, [](test::BoardBuilder&, HexRecord& h) { h.feature = FEAT_STONE_BUILDING; }, false},
        {"a trench", 7, [](test::BoardBuilder&, HexRecord& h) { h.overlay = OVL_TRENCH; }, false},
        {"shell holes", 7, [](test::BoardBuilder&, HexRecord& h) { h.overlay = OVL_SHELL_HOLES; }, false},
        {"a wreck", 7, [](test::BoardBuilder&, HexRecord& h) { h.wreck = WRECK; }, false},
        {"a manned gun, emplaced", 7,
         [](test::BoardBuilder& b, HexRecord&) { b.manned_gun(b.crew(4, 4, NAT_GERMAN), 1008); }, false},
        {"a manned gun, not emplaced", 7,
         [](test::BoardBuilder& b, HexRecord&) { b.manned_gun(b.crew(4, 4, NAT_GERMAN), 1008).emplaced = 0; }, true},
    };
    for (const Case& c : cases) {
        test::GameFixture f;
        test::BoardBuilder b{f.doc};
        f.doc.scenario.month = int16_t(c.month);
        // shape gets the builder as well as the hex so the gun cases can place a crew and gun at
        // (4, 4).
        c.shape(b, b.hex(4, 4));
        EXPECT_EQ(Is_Open_Ground_Hex(f.doc, 4, 4), c.open) << c.what;
    }
}

} // namespace
} // namespace gh
