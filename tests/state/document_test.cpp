/*
 * Checks the document that holds the saved game: the fixed sizes of the saved records, what
 * OnNewDocument resets and what it leaves, the values the constructor builds, and the raw layout
 * of the blocks seen through turnBlock and victoryBlock. OnNewDocument frees every counter, clears
 * every hex and its work record, and sets scenario, player and victory defaults, while the current
 * turn, segment, paths and picked piece survive it. Some members differ between construction and
 * reset: targetHexX is 0 when built and NONE after a reset.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "state/document.h"

namespace gh {
namespace {

// The saved records are file formats: their sizes are fixed.
TEST(SavedRecords, Sizes)
{
    // Table of each saved record's sizeof beside its fixed file size; the record name labels a
    // failing row.
    struct Row { const char* record; size_t size; size_t expected; };
    const Row rows[] = {
        {"HexRecord", sizeof(HexRecord), 260},
        {"HexWorkRecord", sizeof(HexWorkRecord), 56},
        {"UnitRecord", sizeof(UnitRecord), 324},
        {"SupportWeaponRecord", sizeof(SupportWeaponRecord), 136},
        {"OrdnanceRecord", sizeof(OrdnanceRecord), 208},
        {"AfvRecord", sizeof(AfvRecord), 560},
        {"turn block", sizeof(TurnBlock), 68},
        {"ScenarioRecord", sizeof(ScenarioRecord), 584},
        {"ObaRecord", sizeof(ObaRecord), 16},
        {"victory block", sizeof(VictoryBlock), 112},
        {"FireRecord", sizeof(FireRecord), 16},
        {"KnownEnemyRecord", sizeof(KnownEnemyRecord), 16},
    };
    for (const Row& row : rows) EXPECT_EQ(row.size, row.expected) << row.record;
}

class DocumentReset : public ::testing::Test {
protected:
    // Each test gets a freshly constructed document on the heap through unique_ptr, holding every
    // hex record and hex work record of the map.
    std::unique_ptr<CQARVDoc> doc = std::make_unique<CQARVDoc>();
};

TEST_F(DocumentReset, FreesEveryCounterAndClearsEveryHex)
{
    // Marks counters, a hex and its work record with non-default values, so the reset has
    // something to clear.
    doc->units[17].id = 17;
    doc->supportWeapons[3].id = 3;
    doc->ordnance[99].id = 99;
    doc->afvs[0].id = 0;
    doc->hex(12, 40).terrain = TER_WOODS;
    doc->hex(12, 40).units[4] = 17;
    doc->hex(12, 40).fowState = HEX_SEEN;
    doc->hex(12, 40).onMap = 1;
    doc->work(12, 40).legalMove = 1;
    doc->work(12, 40).arcCode = 3;

    // ASSERT stops the test if OnNewDocument reports failure, since every check below reads its
    // results.
    ASSERT_TRUE(doc->OnNewDocument());

    for (const UnitRecord& unit : doc->units) ASSERT_EQ(unit.id, NONE);
    for (const SupportWeaponRecord& weapon : doc->supportWeapons) ASSERT_EQ(weapon.id, NONE);
    for (const OrdnanceRecord& gun : doc->ordnance) ASSERT_EQ(gun.id, NONE);
    for (const AfvRecord& afv : doc->afvs) ASSERT_EQ(afv.id, NONE);
    // Every hex is checked, so a clearing loop that stops short is caught; ASSERT stops at the
    // first bad hex instead of reporting thousands of failures.
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y) {
            const HexRecord& hex = doc->hex(x, y);
            ASSERT_EQ(hex.terrain, TER_CLEAR);
            ASSERT_EQ(hex.onMap, 0);
            ASSERT_EQ(hex.fowState, HEX_HIDDEN);
            ASSERT_EQ(hex.units[4], NONE);
            ASSERT_EQ(hex.afv2, NONE);
            ASSERT_EQ(hex.squadLimit, HEX_SQUAD_LIMIT_NONE);
            ASSERT_EQ(hex.edgeCover[5], NONE);
            ASSERT_EQ(doc->work(x, y).legalMove, 0);
            ASSERT_EQ(doc->work(x, y).arcCode, NONE);
            ASSERT_EQ(doc->work(x, y).hullArcCode, NONE);
        }
    for (int i = 0; i < SELECTED_UNITS; ++i) EXPECT_EQ(doc->selUnits[i], NONE);
    EXPECT_EQ(doc->selSupportWeapons[99], NONE);
    EXPECT_EQ(doc->selAfv, NONE);
    // After a reset, radioLimitExceeded and moveKindMove start at 1 rather than 0.
    EXPECT_EQ(doc->radioLimitExceeded, 1);
    EXPECT_EQ(doc->moveKindMove, 1);
    EXPECT_EQ(doc->areaFireGun, NONE);
    EXPECT_EQ(doc->leaderLossMoraleChecks[3], NONE);
}

TEST_F(DocumentReset, HexPositionsAndBoardLabels)
{
    doc->OnNewDocument();
    struct Case { int x, y; const char* label; int screenX, screenY; };
    // Screen positions are x × 62, plus 31 on odd rows, and y × 53: (1, 1) gives 62 + 31 = 93 and
    // 53, and (39, 96) gives 2418 and 5088; the label's number restarts every ten columns, so x =
    // 10 reads GG1 again.
    const Case cases[] = {
        {0, 0, "GG1", 0, 0},     {9, 0, "GG10", 558, 0},  {10, 0, "GG1", 620, 0},
        {0, 32, "A1", 0, 1696},  {0, 33, "FF1", 31, 1749}, {0, 64, "A1", 0, 3392},
        {0, 65, "FF1", 31, 3445}, {0, 96, "A1", 0, 5088}, {1, 1, "FF2", 93, 53},
        {1, 0, "GG2", 62, 0},    {39, 96, "A10", 2418, 5088},
    };
    for (const Case& c : cases) {
        const HexRecord& hex = doc->hex(c.x, c.y);
        EXPECT_STREQ(hex.label, c.label) << c.x << "," << c.y;
        EXPECT_EQ(hex.screenX, c.screenX) << c.x << "," << c.y;
        EXPECT_EQ(hex.screenY, c.screenY) << c.x << "," << c.y;
    }
}

TEST_F(DocumentReset, ScenarioTurnAndVictoryBlocksTakeTheirDefaults)
{
    // Non-default values are set first, so the checks below prove the reset overwrites them rather
    // than finding them already there.
    doc->casualtiesB[2] = 4;
    doc->outcomeA[4] = 30;
    doc->controllerB = CTRL_COMPUTER;
    doc->targetHexY = 7;
    doc->OnNewDocument();

    const ScenarioRecord& s = doc->scenario;
    EXPECT_STREQ(s.title, "Untitled");
    EXPECT_EQ(s.turns, 6);
    EXPECT_EQ(s.lengthIndex, 5);
    EXPECT_EQ(s.fogOfWar, FOW_ON);
    EXPECT_EQ(s.sideA, NAT_GERMAN);
    EXPECT_EQ(s.sideB, NAT_RUSSIAN);
    EXPECT_EQ(s.month, 9);
    EXPECT_EQ(s.day, 1);
    EXPECT_EQ(s.year, 1939);
    EXPECT_EQ(s.variableEndDr, 1);
    EXPECT_EQ(s.dayVisibility, NONE);
    EXPECT_EQ(s.nightVisibility, 3);
    EXPECT_EQ(s.contentsHidden, 1);
    EXPECT_EQ(s.boardRows, 1);
    EXPECT_EQ(s.boardColumns, 1);
    EXPECT_EQ(s.isDay, 1);
    EXPECT_EQ(s.reserved144, 8);
    EXPECT_EQ(s.reserved148, 4);
    for (const ObaRecord& oba : s.oba) {
        EXPECT_EQ(oba.moduleType, NONE);
        EXPECT_EQ(oba.available, 1);
        EXPECT_EQ(oba.targetX, NONE);
    }

    EXPECT_EQ(doc->controllerA, CTRL_HUMAN);
    EXPECT_EQ(doc->controllerB, CTRL_HUMAN);
    EXPECT_EQ(doc->postureA, NONE);
    EXPECT_EQ(doc->postureB, NONE);
    EXPECT_EQ(doc->difficulty, DIFF_NORMAL);
    EXPECT_EQ(doc->targetHexX, NONE);
    EXPECT_EQ(doc->targetHexY, NONE);
    EXPECT_EQ(doc->pathQuality, PATH_HIGH);
    EXPECT_EQ(doc->losQuality, LOS_FINE);

    EXPECT_EQ(doc->casualtiesB[2], 0);
    EXPECT_EQ(doc->outcomeA[4], 0);
    EXPECT_EQ(doc->fireRecords[299].firer, NONE);
    EXPECT_EQ(doc->knownEnemies[0].unit, NONE);
    EXPECT_EQ(doc->knownEnemies[0].distance, NONE);
}

TEST_F(DocumentReset, LeavesTheTurnSegmentPathsAndPickedPieceAlone)
{
    // Values the reset must not touch: the current turn and segment state, the file paths and the
    // piece being placed, each set to something a fresh document would not hold.
    doc->turn = 4;
    doc->turnLimit = 8;
    doc->phasingSide = NAT_AMERICAN;
    doc->otherSide = NAT_GERMAN;
    doc->segment = SEG_FIRE_2;
    doc->nextSegment = SEG_MOVEMENT_2;
    doc->savePath = "Save/quick.sav";
    doc->scenarioPath = "Scenarios/First Blood.scn";
    doc->pickedNumber = 12;
    doc->placingUnit = 1;

    doc->OnNewDocument();

    EXPECT_EQ(doc->turn, 4);
    EXPECT_EQ(doc->turnLimit, 8);
    EXPECT_EQ(doc->phasingSide, NAT_AMERICAN);
    EXPECT_EQ(doc->otherSide, NAT_GERMAN);
    EXPECT_EQ(doc->segment, SEG_FIRE_2);
    EXPECT_EQ(doc->nextSegment, SEG_MOVEMENT_2);
    EXPECT_EQ(doc->savePath, "Save/quick.sav");
    EXPECT_EQ(doc->scenarioPath, "Scenarios/First Blood.scn");
    EXPECT_EQ(doc->pickedNumber, 12);
    EXPECT_EQ(doc->placingUnit, 1);
}

TEST(DocumentConstruction, BuiltValues)
{
    // The constructor alone, with no OnNewDocument call: some members already start as NONE, and
    // built tables already hold their entries.
    auto doc = std::make_unique<CQARVDoc>();
    EXPECT_EQ(doc->noHexX, NONE);
    EXPECT_EQ(doc->losEntryY, NONE);
    EXPECT_EQ(doc->pickedSide, NONE);
    EXPECT_EQ(doc->pickedZone, NONE);
    EXPECT_EQ(doc->chosenAttackCode, NONE);
    EXPECT_EQ(doc->targetHexX, 0);  // "none" only after the reset
    EXPECT_EQ(doc->knownEnemies[150].enemyX, 0);
    EXPECT_TRUE(doc->savePath.empty());
    EXPECT_TRUE(doc->legalHexes.hexes.empty());
    // Spot checks on tables the constructor fills: one entry each from the fire table, the
    // close-combat table and the counter sprite origins.
    EXPECT_EQ(doc->fireTable.at(0, 35), IFT_7KIA);
    EXPECT_EQ(doc->closeCombatTable[13], 13);
    EXPECT_EQ(doc->spriteTables.counters[78], (SpriteOrigin{1380, 2120}));
}

TEST(DocumentLayout, TheSavedBlocksAreContiguousStretches)
{
    auto doc = std::make_unique<CQARVDoc>();
    // The turn block and the victory block are the document's own members seen as raw blocks.
    EXPECT_EQ(reinterpret_cast<const char*>(&doc->turnBlock().turn),
              reinterpret_cast<const char*>(&doc->turnBlock()) + 2);
    // outcomeB must begin 92 bytes into the victory block, so the document's separate members line
    // up with the 112-byte raw block that victoryBlock views.
    EXPECT_EQ(reinterpret_cast<const char*>(&doc->outcomeB[0]),
              reinterpret_cast<const char*>(&doc->victoryBlock()) + 92);
    EXPECT_EQ(sizeof doc->hexes, size_t(MAP_HEXES) * 260);
    // The inner dimension of hexes holds 97 records, so stepping the first index moves 97 × 260 =
    // 25,220 bytes, with the records packed back to back.
    EXPECT_EQ(reinterpret_cast<const char*>(&doc->hexes[1][0]),
              reinterpret_cast<const char*>(&doc->hexes[0][0]) + 97 * 260);
    // hexWork likewise holds MAP_HEXES records of 56 bytes with nothing between them.
    EXPECT_EQ(sizeof doc->hexWork, size_t(MAP_HEXES) * 56);
}

} // namespace
} // namespace gh
