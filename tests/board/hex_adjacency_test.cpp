/*
 * Checks the adjacency queries on a patch of map around hex (10, 10): whether a side has a piece
 * in a neighbouring hex, whether an enemy able to fight lies next to a hex, and the pass that sets
 * brokenPlus on broken units beside such an enemy. Each test builds a fresh Ring, places pieces
 * with the board builder, and rechecks the queries as flags change.
 */
#include <gtest/gtest.h>

#include "board/hex_adjacency.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

// Hex (10, 10) and its ring of neighbours, all on the map.
struct Ring {
    test::GameFixture f;
    test::BoardBuilder b{f.doc};

    Ring()
    {
        // Every hex from (6, 6) to (14, 14) is made a valid hex, so all six neighbours of (10,
        // 10), and of its own neighbours, can be looked at.
        for (int x = 6; x <= 14; ++x)
            for (int y = 6; y <= 14; ++y) b.hex(x, y);
        // Only these two acting sides are marked by the brokenPlus pass, which is why the broken
        // Russian unit stays unmarked.
        f.doc.phasingSide = NAT_GERMAN;
        f.doc.otherSide = NAT_AMERICAN;
    }
};

TEST(HexAdjacency, ASideBesideTheHex)
{
    Ring r;
    r.b.unit(10, 10, NAT_GERMAN);
    r.b.vehicle(10, 9, NAT_AMERICAN);  // direction 1 of (10, 10)
    // A vehicle alone in the neighbouring hex is enough for its side to count.
    EXPECT_TRUE(Hex_Adjacent_To_Side(r.f.doc, NAT_AMERICAN, 10, 10));
    EXPECT_FALSE(Hex_Adjacent_To_Side(r.f.doc, NAT_GERMAN, 10, 10));  // the hex itself is not looked at
    EXPECT_TRUE(Hex_Adjacent_To_Side(r.f.doc, NAT_GERMAN, 10, 9));
    r.f.doc.hex(10, 9).terrain = TER_WATER;  // not a valid hex any more
    EXPECT_FALSE(Hex_Adjacent_To_Side(r.f.doc, NAT_AMERICAN, 10, 10));
    EXPECT_FALSE(Hex_Adjacent_To_Side(r.f.doc, NAT_AMERICAN, NONE, NONE));
}

TEST(HexAdjacency, OnlyAnAbleEnemyCounts)
{
    Ring r;
    UnitRecord& enemy = r.b.unit(9, 11, NAT_AMERICAN);  // direction 4 of (10, 10)
    EXPECT_TRUE(Hex_Adjacent_To_Enemy(r.f.doc, 10, 10, NAT_GERMAN));
    EXPECT_FALSE(Hex_Adjacent_To_Enemy(r.f.doc, 10, 10, NAT_AMERICAN));
    // A melee flag on the only enemy squad, and then a ccFlag on the only enemy vehicle, each keep
    // that piece from counting as an able enemy.
    enemy.melee = 1;
    EXPECT_FALSE(Hex_Adjacent_To_Enemy(r.f.doc, 10, 10, NAT_GERMAN));
    r.b.vehicle(10, 11, NAT_AMERICAN).ccFlag = 1;
    EXPECT_FALSE(Hex_Adjacent_To_Enemy(r.f.doc, 10, 10, NAT_GERMAN));
    r.b.unit(12, 10, NAT_AMERICAN);  // two hexes away
    EXPECT_FALSE(Hex_Adjacent_To_Enemy(r.f.doc, 10, 10, NAT_GERMAN));
}

TEST(HexAdjacency, BrokenPlusMarksBrokenUnitsOfBothSidesNextToAnAbleEnemy)
{
    Ring r;
    UnitRecord& germanBroken = r.b.unit(10, 10, NAT_GERMAN);
    germanBroken.broken = 1;
    UnitRecord& germanGood = r.b.unit(10, 10, NAT_GERMAN);
    UnitRecord& americanBroken = r.b.unit(11, 10, NAT_AMERICAN);
    americanBroken.broken = 1;
    UnitRecord& farBroken = r.b.unit(14, 14, NAT_GERMAN);
    farBroken.broken = 1;
    UnitRecord& alreadyMarked = r.b.unit(6, 6, NAT_GERMAN);
    alreadyMarked.broken = 1;
    alreadyMarked.brokenPlus = 1;
    UnitRecord& russianBroken = r.b.unit(9, 10, NAT_RUSSIAN);  // of neither acting side
    russianBroken.broken = 1;

    // The German and American broken units each have an able enemy one hex away; (14, 14) has
    // none, and (6, 6) keeps the mark it already had.
    Mark_Broken_Units_Adjacent_To_Enemy(r.f.doc);
    EXPECT_EQ(germanBroken.brokenPlus, 1);
    EXPECT_EQ(germanGood.brokenPlus, 0);
    EXPECT_EQ(americanBroken.brokenPlus, 1);  // the German good-order squad is an able enemy
    EXPECT_EQ(farBroken.brokenPlus, 0);
    EXPECT_EQ(alreadyMarked.brokenPlus, 1);
    EXPECT_EQ(russianBroken.brokenPlus, 0);
}

} // namespace
} // namespace gh
