/*
 * Exercises the German rout step, low crawl, the elimination of broken units that failed to rout,
 * and advance. RoutFixture starts in the Rout segment. broken() adds a broken German squad,
 * enemy() adds a Russian unit of range 4 that controls its hex, and area() gathers the hexes
 * marked legalMove. Most tests build an area, click a hex inside it, and then call the mover,
 * which acts on the clicked target and the chosen units.
 */
#include <gtest/gtest.h>

#include "movement_fixture.h"
#include "rules/movement/advance.h"
#include "rules/movement/low_crawl.h"
#include "rules/movement/rout.h"
#include "rules/movement/rout_obligations.h"
#include "game/text_format.h"
#include "support/dice_script.h"

namespace gh {
namespace {

using test::MovementFixture;

// The German stack routs in the German Rout step; the Russians are the enemy.
struct RoutFixture : MovementFixture {
    RoutFixture() { doc.segment = SEG_ROUT_2A; }
    UnitRecord& broken(int x, int y)
    {
        UnitRecord& u = squad(x, y);
        u.broken = 1;
        return u;
    }
    UnitRecord& enemy(int x, int y)
    {
        UnitRecord& u = b.unit(x, y, NAT_RUSSIAN);
        doc.hex(x, y).control = NAT_RUSSIAN;
        u.normalRange = 4;
        test::Fresh_Factors(u);
        return u;
    }
    // Scans x in the outer loop and y in the inner one, so the list is ordered by column and then
    // row; expected vectors are written in that order.
    std::vector<HexPair> area()
    {
        std::vector<HexPair> marked;
        for (int x = 0; x < MAP_COLUMNS; ++x)
            for (int y = 0; y < MAP_ROWS; ++y)
                if (doc.work(x, y).legalMove) marked.push_back({x, y});
        return marked;
    }
};

TEST(Rout, ABrokenSquadMustTakeTheWoodsItCanReachAwayFromTheEnemy)
{
    RoutFixture f;
    f.broken(20, 40);
    f.enemy(14, 40);  // six hexes west, in sight
    f.hex(21, 40).terrain = TER_WOODS;
    f.select_all(20, 40);
    Build_Rout_Area(f.game, NAT_GERMAN);
    // The woods, and the two open hexes that keep the distance to the enemy; not the open hexes
    // beyond them.
    EXPECT_EQ(f.area(), (std::vector<HexPair>{{19, 39}, {19, 41}, {21, 40}}));
    // The first known-enemy entry records the Russian as unit 0, six hexes away.
    ASSERT_EQ(f.doc.knownEnemies[0].unit, 0);
    EXPECT_EQ(f.doc.knownEnemies[0].distance, 6);

    // Without woods in reach the squad may go anywhere not closer to the enemy.
    RoutFixture open;
    open.broken(20, 40);
    open.enemy(14, 40);
    open.select_all(20, 40);
    Build_Rout_Area(open.game, NAT_GERMAN);
    // From (20, 40), with the enemy at (14, 40), five neighbours stay six or more hexes off; only
    // (19, 40) comes nearer.
    for (const HexPair& h : open.area()) EXPECT_GE(Hex_Distance(h.x, h.y, 14, 40), 6) << h.x << "," << h.y;
    EXPECT_EQ(open.area().size(), 5u) << "all but the hex toward the enemy";
}

TEST(Rout, AnEnemySeventeenHexesAwayIsNotRecorded)
{
    for (int distance : {16, 17}) {
        RoutFixture f;
        f.broken(30, 40);
        f.enemy(30 - distance, 40);
        f.select_all(30, 40);
        Build_Rout_Area(f.game, NAT_GERMAN);
        // An enemy 16 hexes away is recorded as unit 0; at 17 hexes the first entry stays NONE.
        EXPECT_EQ(f.doc.knownEnemies[0].unit, distance == 16 ? 0 : int16_t(NONE)) << distance;
    }
}

TEST(Rout, EnteringWoodsWithOneFactorLeftEndsTheRoutAndTheKnownEnemiesGo)
{
    for (bool woods : {true, false}) {
        RoutFixture f;
        UnitRecord& u = f.broken(20, 40);
        // Three rout factors are left. Woods costing 2 leave 1, and the test expects the rout to
        // end there with 0. A clear hex costing 1 leaves 2, and the rout goes on.
        u.routLeft = 3.0f;
        f.enemy(14, 40);
        if (woods) f.hex(21, 40).terrain = TER_WOODS;  // costs 2
        f.select_all(20, 40);
        Build_Rout_Area(f.game, NAT_GERMAN);
        f.click(21, 40);
        ASSERT_EQ(f.doc.work(21, 40).legalMove, 1) << woods;
        Rout_Move_Stack(f.game);
        EXPECT_EQ(u.hexX, 21);
        EXPECT_EQ(u.moved, 1);
        EXPECT_EQ(f.game.ui.selectedHex, (HexPair{21, 40}));
        if (woods) {
            EXPECT_EQ(u.routLeft, 0.0f) << "the rout ends in the woods";
            EXPECT_TRUE(f.area().empty()) << "no further rout area";
        } else {
            EXPECT_EQ(u.routLeft, 2.0f);
            // The known enemy's distance is measured again from (21, 40): 21 - 14 gives 7.
            EXPECT_EQ(f.doc.knownEnemies[0].distance, 7) << "refreshed after the step";
        }
    }
}

TEST(LowCrawl, OneHexThenTheAreaIsWithdrawnAndARoutedUnitIsRefused)
{
    RoutFixture f;
    UnitRecord& fresh = f.broken(20, 40);
    // Both squads are broken in one hex. The second has 3 of its 6 rout factors left, so the crawl
    // refuses it as already moved while the first squad crawls.
    UnitRecord& routed = f.broken(20, 40);
    routed.routLeft = 3.0f;
    f.select_all(20, 40);
    // The crawl area is written by hand, so only Low_Crawl_Stack is under test.
    f.doc.work(21, 40).legalMove = 1;
    f.doc.work(21, 40).moveCost = 1.0f;
    f.click(21, 40);
    Low_Crawl_Stack(f.game);
    EXPECT_EQ(fresh.hexX, 21);
    EXPECT_EQ(fresh.lowCrawl, 1);
    EXPECT_EQ(routed.hexX, 20);
    ASSERT_EQ(f.view.messages.size(), 1u);
    EXPECT_EQ(f.view.messages[0], "This UNIT already moved therefore it's not eligible for LOW CRAWL");
    // A crawl is one hex, so every mark is withdrawn afterwards.
    for (const HexWorkRecord& w : f.doc.hexWork) ASSERT_EQ(w.legalMove, 0);
}

TEST(LowCrawl, AStackWithAGoodOrderSquadGetsNoArea)
{
    for (bool goodSquad : {false, true}) {
        RoutFixture f;
        f.broken(20, 40);
        // A leader in place of the good-order squad must still leave the broken squad its area.
        if (goodSquad) f.squad(20, 40);
        else f.leader(20, 40);
        f.select_all(20, 40);
        Update_Low_Crawl_Selection(f.game);
        int marks = 0;
        for (const HexWorkRecord& w : f.doc.hexWork) marks += w.legalMove;
        EXPECT_EQ(marks > 0, !goodSquad) << goodSquad;
    }
}

TEST(RoutObligations, ABrokenSquadInTheOpenSeenWithinSixteenHexesIsEliminated)
{
    struct Case {
        const char* what;
        int distance;
        bool enemyPinned;
        bool eliminated;
    };
    // At 16 hexes in the open the victim is eliminated. At 17 hexes it is beyond the limit, and a
    // pinned observer at 16 hexes does not count.
    const Case cases[] = {
        {"16 hexes", 16, false, true},
        {"17 hexes", 17, false, false},
        {"pinned observer", 16, true, false},
    };
    for (const Case& c : cases) {
        RoutFixture f;
        // The Russian rout step is over: its broken units that failed to rout go.
        f.doc.phasingSide = NAT_GERMAN;
        f.doc.otherSide = NAT_RUSSIAN;
        UnitRecord& victim = f.enemy(30, 40);
        victim.broken = 1;
        UnitRecord& observer = f.squad(30 - c.distance, 40);
        observer.normalRange = 20;
        observer.pinned = c.enemyPinned;
        Eliminate_Failed_Routs_In_LOS(f.game);
        // Elimination shows as the victim's hex slot being emptied.
        EXPECT_EQ(f.doc.hex(30, 40).units[0] == NONE, c.eliminated) << c.what;
        if (c.eliminated) {
            ASSERT_GE(f.view.log.size(), 2u) << c.what;
            EXPECT_EQ(f.view.log[0].text, "");
            // The first log line is blank. The second names both ends of the line of sight, with
            // the observer's column at 30 minus the distance.
            EXPECT_EQ(f.view.log[1].text, Format_Text("[30,40] <- IN LOS -> [%d,40]", 30 - c.distance));
        }
    }
}

TEST(RoutObligations, ABrokenSquadThatStaysNextToAnEnemyIsEliminated)
{
    for (bool routedAway : {false, true}) {
        RoutFixture f;
        f.doc.phasingSide = NAT_GERMAN;
        f.doc.otherSide = NAT_RUSSIAN;
        // At column 21 the broken Russian is adjacent to the German squad at column 20 and is
        // eliminated; at column 25 it is not adjacent and survives.
        UnitRecord& victim = f.enemy(routedAway ? 25 : 21, 40);
        victim.broken = 1;
        f.squad(20, 40);
        f.doc.work(21, 40).routMark = 1;
        Eliminate_Failed_Routs_Adjacent(f.game);
        EXPECT_EQ(victim.eliminated, routedAway ? 0 : 1) << routedAway;
    }
}

TEST(Advance, ASquadWithExactlyTheCostLeftBecomesTired)
{
    // The step to the clear hex costs 1. With exactly 1 left the squad advances and tires; with 4
    // left it advances fresh.
    for (float own : {1.0f, 4.0f}) {
        MovementFixture f;
        f.doc.segment = SEG_ADVANCE_2;
        UnitRecord& u = f.squad(20, 40, own);
        f.select_all(20, 40);
        Build_Advance_Area(f.game, NAT_GERMAN);
        f.click(21, 40);
        Advance_Stack(f.game);
        EXPECT_EQ(u.hexX, 21) << own;
        EXPECT_EQ(u.advanced, 1);
        EXPECT_EQ(u.tired, own == 1.0f ? 1 : 0) << own;
    }
}

TEST(Advance, AFortifiedBuildingHeldByAGoodOrderSquadCannotBeEntered)
{
    for (bool squadThere : {true, false}) {
        RoutFixture f;
        f.doc.segment = SEG_ADVANCE_2;
        f.squad(20, 40);
        f.hex(21, 40).overlay = OVL_FORTIFIED;
        UnitRecord& e = f.enemy(21, 40);
        // A half squad holding the fortified building does not block the advance; only the squad
        // class does.
        if (!squadThere) e.unitClass = UNIT_HALF_SQUAD;
        f.select_all(20, 40);
        EXPECT_EQ(Fortified_Hex_Blocks_Advance(f.game, NAT_GERMAN, 21, 40), squadThere ? 1 : 0);
    }
}

TEST(Advance, IntoAnEnemyHexEveryoneThereGoesIntoCloseCombat)
{
    RoutFixture f;
    f.doc.segment = SEG_ADVANCE_2;
    UnitRecord& u = f.squad(20, 40);
    UnitRecord& e = f.enemy(21, 40);
    f.select_all(20, 40);
    Build_Advance_Area(f.game, NAT_GERMAN);
    // The enemy hex is marked with moveFlag rather than legalMove.
    ASSERT_EQ(f.doc.work(21, 40).moveFlag, 1);
    f.click(21, 40);
    Advance_Stack(f.game);
    // The advancing squad goes into the hex's second stack beside the defenders, and both sides
    // are flagged for close combat.
    EXPECT_EQ(f.doc.hex(21, 40).units2[0], u.id) << "the second stack of the hex";
    EXPECT_EQ(u.closeCombat, 1);
    EXPECT_EQ(e.closeCombat, 1);
    EXPECT_EQ(u.advanced, 1);
}

} // namespace
} // namespace gh
