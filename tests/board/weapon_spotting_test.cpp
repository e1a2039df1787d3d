#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "board/fog_of_war.h"
#include "board/hex_seen_by_human.h"
#include "board/los_answers.h"
#include "board/los_trace.h"
#include "board/weapon_spotting.h"
#include "support/board_builder.h"
#include "support/los_fixture.h"
#include "support/walled_map.h"

namespace gh {
namespace {

// The Germans are side A, the Russians side B.

// The walled map (quarters that see only into themselves) with a German squad in the
// north-west at (5, 5), one in the south-east at (30, 80) and a Russian squad in the
// north-east at (30, 10). The Germans are human, the Russians computer-played.
struct SpottingGame : test::WalledMapGame {
    test::BoardBuilder b{doc};

    SpottingGame()
    {
        doc.scenario.sideA = NAT_GERMAN;
        doc.scenario.sideB = NAT_RUSSIAN;
        doc.controllerA = CTRL_HUMAN;
        doc.controllerB = CTRL_COMPUTER;
        doc.phasingSide = NAT_RUSSIAN;
        doc.otherSide = NAT_GERMAN;
        b.unit(5, 5, NAT_GERMAN);
        b.unit(30, 80, NAT_GERMAN);
        b.unit(30, 10, NAT_RUSSIAN);
    }
};

TEST(HexSeenByHuman, LooksFromEveryOtherHexOfTheHumanSide)
{
    using Setup = std::function<void(SpottingGame&)>;
    struct Case { const char* what; Setup setup; int x, y; bool seen; };
    const Case cases[] = {
        {"a German squad in the same quarter", {}, 10, 10, true},
        {"no German in the quarter", {}, 30, 12, false},
        {"the hex itself does not count", {}, 5, 5, false},
        {"a German vehicle counts", [](SpottingGame& g) { g.b.vehicle(32, 20, NAT_GERMAN); }, 30, 12, true},
        {"a German unit in the second stack does not",
         [](SpottingGame& g) { g.b.unit_in_second_stack(33, 15, NAT_GERMAN); }, 30, 12, false},
        {"nor one outside the playing area",
         [](SpottingGame& g) { g.b.unit(33, 15, NAT_GERMAN); g.doc.hex(33, 15).onMap = 0; }, 30, 12, false},
        {"two humans: side B looks",
         [](SpottingGame& g) { g.doc.controllerB = CTRL_HUMAN; }, 30, 12, true},
        {"the computer against itself: nobody looks",
         [](SpottingGame& g) { g.doc.controllerA = CTRL_COMPUTER; }, 10, 10, false},
    };
    for (const Case& c : cases) {
        SpottingGame g;
        if (c.setup) c.setup(g);
        EXPECT_EQ(Hex_Seen_By_Human(g.game, c.x, c.y), c.seen) << c.what;
    }

    SpottingGame g;
    for (auto [x, y] : {std::pair{int(NONE), 5}, std::pair{5, int(NONE)}, std::pair{40, 0}, std::pair{0, 97}})
        EXPECT_FALSE(Hex_Seen_By_Human(g.game, x, y)) << x << "," << y;
    EXPECT_EQ(g.game.ui.losCheckCount, 0) << "no line of sight traced for a hex off the grid";
    EXPECT_TRUE(Hex_Seen_By_Side(g.game, 31, 11, NAT_RUSSIAN));
    EXPECT_FALSE(Hex_Seen_By_Side(g.game, 31, 11, NAT_GERMAN));
}

TEST(WeaponSpotting, MarksTheSidesFreeWeaponsOfTheHexWhenSeen)
{
    // Weapons at (12, 12) in the north-west: 0 Russian and free, 1 carried, 2 German, 3
    // eliminated, 4 exited; 5 Russian and free at (13, 12); 6 Russian and free in the
    // north-east at (25, 15). Guns at (12, 12): 0 free, 1 manned.
    auto build = [](SpottingGame& g) {
        g.b.free_weapon(12, 12, NAT_RUSSIAN, SW_RU_LIGHT_MG);
        g.b.carried_weapon(g.b.unit(12, 12, NAT_RUSSIAN), SW_RU_LIGHT_MG);
        g.b.free_weapon(12, 12, NAT_GERMAN, SW_GE_LIGHT_MG);
        g.b.free_weapon(12, 12, NAT_RUSSIAN, SW_RU_LIGHT_MG).eliminated = 1;
        g.b.free_weapon(12, 12, NAT_RUSSIAN, SW_RU_LIGHT_MG).exitedMap = 1;
        g.b.free_weapon(13, 12, NAT_RUSSIAN, SW_RU_LIGHT_MG);
        g.b.free_weapon(25, 15, NAT_RUSSIAN, SW_RU_LIGHT_MG);
        g.b.free_gun(12, 12, NAT_RUSSIAN, 2004);
        g.b.manned_gun(g.b.crew(12, 12, NAT_RUSSIAN), 2004);
    };
    auto marks = [](SpottingGame& g) { return std::vector<int>(g.doc.swSeen.begin(), g.doc.swSeen.begin() + 7); };
    auto guns = [](SpottingGame& g) { return std::vector<int>(g.doc.ordnanceSeen.begin(), g.doc.ordnanceSeen.begin() + 2); };

    struct Case { const char* what; int viewerX, viewerY, x, y; std::vector<int> marks; std::vector<int> guns; };
    const Case cases[] = {
        {"the viewer sees the hex", 10, 10, 12, 12, {1, 0, 0, 0, 0, 0, 0}, {1, 0}},
        {"a German squad sees the hex for the viewer", 30, 12, 12, 12, {1, 0, 0, 0, 0, 0, 0}, {1, 0}},
        {"nobody of the viewing side sees the hex", 10, 10, 25, 15, {0, 0, 0, 0, 0, 0, 0}, {0, 0}},
        {"a viewer in the hex's quarter", 27, 17, 25, 15, {0, 0, 0, 0, 0, 0, 1}, {0, 0}},
        {"the viewer is the no-hex", NONE, NONE, 12, 12, {0, 0, 0, 0, 0, 0, 0}, {0, 0}},
        {"the viewer is off the grid", 40, 0, 12, 12, {0, 0, 0, 0, 0, 0, 0}, {0, 0}},
        {"the hex is off the grid", 10, 10, -1, 12, {0, 0, 0, 0, 0, 0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SpottingGame g;
        build(g);
        Spot_Free_SW_In_Hex(g.game, NAT_RUSSIAN, c.viewerX, c.viewerY, c.x, c.y);
        Spot_Free_Ordnance_In_Hex(g.game, NAT_RUSSIAN, c.viewerX, c.viewerY, c.x, c.y);
        EXPECT_EQ(marks(g), c.marks) << c.what;
        EXPECT_EQ(guns(g), c.guns) << c.what;
    }

    // In a hot seat the phasing player looks: the Russian squad beside its own machine gun
    // does not show it to the Germans.
    SpottingGame g;
    g.doc.controllerB = CTRL_HUMAN;
    g.doc.phasingSide = NAT_GERMAN;
    g.doc.otherSide = NAT_RUSSIAN;
    g.b.free_weapon(31, 11, NAT_RUSSIAN, SW_RU_LIGHT_MG);
    Spot_Free_SW_In_Hex(g.game, NAT_RUSSIAN, 5, 5, 31, 11);
    EXPECT_EQ(g.doc.swSeen[0], 0);
    g.doc.phasingSide = NAT_RUSSIAN;
    g.doc.otherSide = NAT_GERMAN;
    Spot_Free_SW_In_Hex(g.game, NAT_RUSSIAN, 5, 5, 31, 11);
    EXPECT_EQ(g.doc.swSeen[0], 1) << "the Russian player's own view";
}

// Spotting asks its lines through the kept traces: asked again over a board that has not
// changed, both ways are given from the kept traces, and each spotting leaves what the plain
// two-way test leaves (answer, count, trace marks and hindrances).
TEST(WeaponSpotting, AsksItsLinesThroughTheKeptTracesAndLeavesWhatThePlainTestLeaves)
{
    SpottingGame g;
    g.b.free_weapon(31, 11, NAT_RUSSIAN, SW_RU_LIGHT_MG);
    g.b.free_gun(33, 14, NAT_RUSSIAN, 2004);
    const TraceAnswers& answers = Trace_Answers(g.game);
    struct Look { int viewerX, viewerY, x, y; bool seen; };
    const Look looks[] = {{10, 10, 31, 11, false}, {30, 10, 31, 11, true}, {34, 18, 33, 14, true}};
    for (const Look& l : looks)
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(std::to_string(l.x) + "," + std::to_string(l.y) + " round " + std::to_string(round));
            Clear_Free_SW_Seen(g.doc);
            Clear_Free_Ordnance_Seen(g.doc);
            g.game.ui.losCheckCount = 0;
            const int plain = Check_LOS_FOW_Both(g.game, l.viewerX, l.viewerY, l.x, l.y);
            const int32_t lineTests = g.game.ui.losCheckCount;
            // Out of the viewer's sight, whether the viewing side's own pieces see the hex is asked.
            if (!plain) Hex_Seen_By_Side(g.game, l.x, l.y, Fog_Viewing_Side(g.doc));
            const test::TraceLeavings want(g.game);
            g.game.ui.losCheckCount = 0;
            const int64_t hits = answers.hits, misses = answers.misses;
            Spot_Free_SW_In_Hex(g.game, NAT_RUSSIAN, l.viewerX, l.viewerY, l.x, l.y);
            Spot_Free_Ordnance_In_Hex(g.game, NAT_RUSSIAN, l.viewerX, l.viewerY, l.x, l.y);
            EXPECT_EQ(plain != 0, l.seen);
            EXPECT_EQ(g.doc.swSeen[0] | g.doc.ordnanceSeen[0], l.seen ? 1 : 0);
            EXPECT_EQ(test::TraceLeavings(g.game), want);
            // The hex holds one kind of weapon: one of the two spottings looks.
            const int64_t asked = (answers.hits - hits) + (answers.misses - misses);
            EXPECT_EQ(asked, lineTests);
            if (round == 1) {
                EXPECT_EQ(answers.misses, misses) << "the board did not change";
            }
        }
    // The spotter of the fog-of-war recompute asks the same way.
    FreeWeaponSpotter spotter(g.game, NAT_RUSSIAN, NAT_GERMAN);
    ASSERT_EQ(spotter.hex_count(), 2);
    Clear_Free_SW_Seen(g.doc);
    const int64_t hits = answers.hits, misses = answers.misses;
    spotter.spot(30, 10, 0);
    EXPECT_EQ(g.doc.swSeen[0], 1);
    EXPECT_EQ(answers.hits - hits, 2);
    EXPECT_EQ(answers.misses, misses);
}

TEST(WeaponSpotting, MarksStayUntilClearedAndClearingSparesCarriedWeapons)
{
    SpottingGame g;
    OrdnanceRecord& left = g.b.free_gun(25, 15, NAT_RUSSIAN, 2004);  // its crew has left it
    g.b.manned_gun(g.b.crew(26, 15, NAT_RUSSIAN), 2004);
    g.b.free_weapon(25, 15, NAT_RUSSIAN, SW_RU_LIGHT_MG);
    g.b.carried_weapon(g.b.unit(26, 15, NAT_RUSSIAN), SW_RU_LIGHT_MG);
    g.doc.ordnanceSeen[0] = g.doc.ordnanceSeen[1] = g.doc.ordnanceSeen[2] = 1;
    g.doc.swSeen[0] = g.doc.swSeen[1] = g.doc.swSeen[2] = 1;

    Spot_Free_Ordnance_In_Hex(g.game, NAT_RUSSIAN, 5, 5, 25, 15);
    EXPECT_EQ(g.doc.ordnanceSeen[0], 1) << "not seen now, but the mark stays";
    Clear_Free_Ordnance_Seen(g.doc);
    Clear_Free_SW_Seen(g.doc);
    EXPECT_EQ(std::vector<int>(g.doc.ordnanceSeen.begin(), g.doc.ordnanceSeen.begin() + 3), (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(std::vector<int>(g.doc.swSeen.begin(), g.doc.swSeen.begin() + 3), (std::vector<int>{0, 1, 1}));
    EXPECT_TRUE(Is_Free_Gun(left));
}

} // namespace
} // namespace gh
