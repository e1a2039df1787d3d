/*
 * Checks the fixed rule tables against sample cells. It covers the fire table's lookup by roll row
 * and firepower column, how rolls beyond its rows are read, and a check over every cell that
 * results only weaken down a column and strengthen along a row. It then spot-checks the terrain
 * chart, the close-combat kill numbers and the sprite origin tables. Each test reads the standard
 * table through its accessor or global and compares exact values, so a slip in any transcribed
 * cell fails under a named test.
 */
#include <gtest/gtest.h>

#include "state/close_combat_table.h"
#include "state/document_sprite_tables.h"
#include "state/fire_table.h"
#include "state/terrain_chart.h"

namespace gh {
namespace {

TEST(FireTable, CellsSpreadOverTheTable)
{
    // Each sample names a roll row, a firepower column and the result expected there. The samples
    // reach row 0 at columns 0 and 35 and row 15 at column 35, so a row or column shifted anywhere
    // in the transcription fails at least one of them.
    struct Cell { int roll; int column; IftResult result; };
    const Cell cells[] = {
        {0, 35, IFT_7KIA},  {0, 0, IFT_1KIA},   {0, 4, IFT_2KIA},  {0, 5, IFT_3KIA},
        {1, 0, IFT_K1},     {2, 1, IFT_K1},     {2, 2, IFT_K2},    {2, 27, IFT_3KIA},
        {2, 28, IFT_4KIA},  {3, 1, IFT_1MC},    {3, 8, IFT_K3},    {4, 0, IFT_NMC},
        {4, 17, IFT_K4},    {4, 34, IFT_3KIA},  {5, 0, IFT_PTC},   {5, 20, IFT_4MC},
        {6, 0, IFT_NO_EFFECT}, {6, 34, IFT_1KIA}, {7, 35, IFT_K4}, {8, 3, IFT_NO_EFFECT},
        {8, 4, IFT_PTC},    {9, 31, IFT_3MC},   {10, 24, IFT_2MC}, {11, 30, IFT_1MC},
        {12, 17, IFT_NO_EFFECT}, {12, 18, IFT_PTC}, {13, 33, IFT_1MC}, {14, 32, IFT_NMC},
        {15, 29, IFT_NO_EFFECT}, {15, 30, IFT_PTC}, {15, 35, IFT_PTC},
    };
    const FireTable& table = Standard_Fire_Table();
    // The streamed text names the failing cell, since a bare mismatch inside the loop would not
    // say which sample broke.
    for (const Cell& c : cells)
        EXPECT_EQ(table.at(c.roll, c.column), c.result) << "roll " << c.roll << " column " << c.column;
}

TEST(FireTable, RollsOutsideTheRowsReadTheNearestRow)
{
    const FireTable& table = Standard_Fire_Table();
    // Roll -3 reads row 0, so column 35 gives 7KIA as in the first sample.
    EXPECT_EQ(table.at(-3, 35), IFT_7KIA);
    // Rolls 16 and 22 both read row 15: at column 30 that row holds PTC, as the sample {15, 30}
    // states.
    EXPECT_EQ(table.at(16, 30), IFT_PTC);
    // Row 15 is no effect at column 29 and results never weaken along a row, so column 10 of that
    // row must also be no effect.
    EXPECT_EQ(table.at(22, 10), IFT_NO_EFFECT);
}

// Lints the transcription: a higher roll never gives a stronger result, and more firepower
// never gives a weaker one.
TEST(FireTable, ResultsWeakenWithTheRollAndStrengthenWithFirepower)
{
    // Ranks results so the test can compare them by order instead of by identity.
    auto severity = [](IftResult r) {
        if (r == IFT_NO_EFFECT) return 0;
        return int(r.v) - 999;  // PTC 1, NMC 2, 1MC..4MC 3..6, K/1..K/4 7..10, 1KIA..7KIA 11..17
    };
    const FireTable& table = Standard_Fire_Table();
    // Each cell is compared with its neighbour above and its neighbour to the left, so the two
    // checks together cover every adjacent pair of the grid; row 0 and column 0 skip the
    // comparison that has no neighbour.
    for (int roll = 0; roll < FIRE_TABLE_ROWS; ++roll)
        for (int column = 0; column < FIRE_TABLE_COLUMNS; ++column) {
            if (roll > 0) {
                // For example, row 8 column 4 is PTC (rank 1), so row 9 column 4 must be PTC or no
                // effect.
                EXPECT_LE(severity(table.at(roll, column)), severity(table.at(roll - 1, column)))
                    << "roll " << roll << " column " << column;
            }
            if (column > 0) {
                EXPECT_GE(severity(table.at(roll, column)), severity(table.at(roll, column - 1)))
                    << "roll " << roll << " column " << column;
            }
        }
}

// The chart is indexed by terrain row, then by mover class or DEF; some cells hold plain numbers
// and others named costs such as one and a half, compared as stored.
TEST(TerrainChart, CellsTheRulesRead)
{
    const TerrainChart& chart = Standard_Terrain_Chart();
    EXPECT_EQ(chart[TC_ROW_CLEAR][TC_ARMOURED_CAR], 3);
    EXPECT_EQ(chart[TC_ROW_GRAIN][TC_PERSONNEL], TC_COST_ONE_AND_HALF);
    EXPECT_EQ(chart[TC_ROW_HILL_3][TC_PERSONNEL], TC_COST_TWO);
    EXPECT_EQ(chart[TC_ROW_BRUSH][TC_HALF_TRACK], 2);
    EXPECT_EQ(chart[TC_ROW_WOODS][TC_DEF], 1);
    EXPECT_EQ(chart[TC_ROW_STONE_BUILDING][TC_DEF], 3);
    EXPECT_EQ(chart[TC_ROW_WOOD_RUBBLE][TC_PERSONNEL], 3);
    EXPECT_EQ(chart[TC_ROW_LUMBERYARD][TC_DEF], 2);
}

TEST(CloseCombatTable, KillNumberOfAColumnIsItsIndex)
{
    // The named first column, a middle column and the named last column pin both ends and the
    // middle of the table.
    EXPECT_EQ(kCloseCombatKillNumbers[CC_COL_1_8_LOW], 0);
    EXPECT_EQ(kCloseCombatKillNumbers[7], 7);
    EXPECT_EQ(kCloseCombatKillNumbers[CC_COL_10_1_PLUS], 13);
}

TEST(DocumentSpriteTables, OriginsOfEachTable)
{
    const SpriteTables& t = kSpriteTables;
    EXPECT_EQ(t.terrain[0], (SpriteOrigin{0, 0}));
    EXPECT_EQ(t.terrain[8], (SpriteOrigin{496, 0}));
    // Written as a sum so that the stride of 52 per frame from 1750 stays visible.
    EXPECT_EQ(t.effectFrames[0][14], (SpriteOrigin{1750 + 52 * 14, 2172}));
    EXPECT_EQ(t.effectFrames[2][17], (SpriteOrigin{3414, 2276}));
    EXPECT_EQ(t.effectFrames[4][18], (SpriteOrigin{2686, 2484}));
    // A slot past the end of a sequence holds the zero origin.
    EXPECT_EQ(t.effectFrames[0][15], (SpriteOrigin{0, 0}));  // past the 15 frames of sequence 0
    // Hexside s uses column k = (s + 3) mod 6.
    EXPECT_EQ(t.hexsides[0][0].first, (SpriteOrigin{186, 350}));
    EXPECT_EQ(t.hexsides[4][3].second, (SpriteOrigin{0, 770}));
    EXPECT_EQ(t.hexsides[5][1].second, (SpriteOrigin{248, 840}));
    EXPECT_EQ(t.hexsides[6][2].first, (SpriteOrigin{372 + 310, 350}));
    EXPECT_EQ(t.hexsides[10][5].first, (SpriteOrigin{372 + 124, 630}));
    EXPECT_EQ(t.hexsides[10][5].second, (SpriteOrigin{124, 840}));
    // Counters 21 and 22 cross a row: 22 starts again at x 0, one row step of 104 lower; 59 and 60
    // show the same step from 2328 to 2432.
    EXPECT_EQ(t.counters[21], (SpriteOrigin{966, 2120}));
    EXPECT_EQ(t.counters[22], (SpriteOrigin{0, 2224}));
    EXPECT_EQ(t.counters[59], (SpriteOrigin{782, 2328}));
    EXPECT_EQ(t.counters[60], (SpriteOrigin{0, 2432}));
    // Counters 78 and 81 lie back on rows that earlier numbers already filled, so past 60 the
    // numbering does not follow the rows in order.
    EXPECT_EQ(t.counters[78], (SpriteOrigin{1380, 2120}));
    EXPECT_EQ(t.counters[81], (SpriteOrigin{1242, 2432}));
}

} // namespace
} // namespace gh
