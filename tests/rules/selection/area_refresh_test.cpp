/*
 * Tests the refresh functions that redraw a chosen squad's move, run, rout, assault or advance
 * area, and the reload of a hex's selection lists. Each test builds an AreaFixture, changes the
 * squad or the work grid, and calls a refresh through Run, which returns only the view calls made
 * by that refresh. The cases compare the calls and marks of a free squad with those of a blocked
 * one, or check which marks a refresh clears when the overlay is off.
 */
#include <gtest/gtest.h>

#include "rules/selection/area_refresh.h"
#include "rules/selection/selection.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

// Squad 0 selected at (4, 4) and chosen, the area overlay on.
struct AreaFixture : test::GameFixture {
    // Declared before squad so that it is constructed first: members are initialised in
    // declaration order, and squad is built through it.
    test::BoardBuilder b{doc};
    UnitRecord& squad = b.unit(4, 4, NAT_GERMAN);
    AreaFixture()
    {
        game.ui.selectedHex = {4, 4};
        // Select_Hex leaves nothing chosen, so the chosen flag is set only after it.
        Select_Hex(game, 4, 4);
        doc.selUnitChosen[0] = 1;
        doc.areaDisplay = 1;
        // Both pools start full so each area has points to spread; a case lowers one of them to
        // block the squad.
        squad.moveFactorsMax = squad.moveFactorsLeft = 4.0f;
        squad.routMax = squad.routLeft = 6.0f;
    }
    std::vector<std::string> Run(void (*refresh)(Game&))
    {
        // The calls made while the fixture was built, such as by Select_Hex, are dropped so only
        // the refresh's own calls are compared.
        view.calls.clear();
        refresh(game);
        return view.calls;
    }
};

// A free and a blocked fixture run the same refresh: the blocked one must make every call of the
// free one except its last Draw_Map.
TEST(AreaRefresh, ABlockingChosenUnitStopsTheAreaButNotTheFireRange)
{
    struct Case {
        const char* what;
        void (*refresh)(Game&);
        void (*block)(UnitRecord&);
    };
    const Case cases[] = {
        {"move, tired", Refresh_Move_Area, [](UnitRecord& u) { u.tired = 1; }},
        {"move, assault moved", Refresh_Move_Area, [](UnitRecord& u) { u.assaultMoved = 1; }},
        {"assault, moved", Refresh_Assault_Move_Area, [](UnitRecord& u) { u.moveFactorsLeft = 2.0f; }},
        {"run, assault moved", Refresh_Run_Area, [](UnitRecord& u) { u.assaultMoved = 1; }},
        {"move with leader, tired", Refresh_Move_Area_With_Leader, [](UnitRecord& u) { u.tired = 1; }},
        {"run with leader, assault moved", Refresh_Run_Area_With_Leader, [](UnitRecord& u) { u.assaultMoved = 1; }},
        {"advance, moved", Refresh_Advance_Area, [](UnitRecord& u) { u.moveFactorsLeft = 0.0f; }},
        {"rout, low crawl", Refresh_Rout_Area, [](UnitRecord& u) { u.lowCrawl = 1; }},
        {"rout unmoved, routed", Refresh_Rout_Area_Unmoved, [](UnitRecord& u) { u.routLeft = 1.0f; }},
    };
    for (const Case& c : cases) {
        AreaFixture free;
        std::vector<std::string> open = free.Run(c.refresh);
        // A fresh fixture keeps the blocked state from leaking into the next case.
        AreaFixture blocked;
        c.block(blocked.squad);
        std::vector<std::string> stopped = blocked.Run(c.refresh);
        ASSERT_FALSE(open.empty()) << c.what;
        EXPECT_EQ(open.back(), "Draw_Map") << c.what;
        open.pop_back();
        EXPECT_EQ(stopped, open) << c.what << ": the same less the area's drawing";
    }
}

TEST(AreaRefresh, WithTheOverlayOffTheAreaMarksAreCleared)
{
    // With the overlay off, each of these refreshes only draws the map and clears the legal-move
    // mark and cost, leaving the adjacent mark alone.
    for (void (*refresh)(Game&) : {Refresh_Fire_Overlays, Refresh_Move_Area, Refresh_Rout_Area}) {
        AreaFixture f;
        f.doc.areaDisplay = 0;
        f.doc.work(9, 9).legalMove = 1;
        f.doc.work(9, 9).moveCost = 2.0f;
        f.doc.work(9, 9).adjacentMark = 1;
        EXPECT_EQ(f.Run(refresh), (std::vector<std::string>{"Draw_Map"}));
        EXPECT_EQ(f.doc.work(9, 9).legalMove, 0);
        EXPECT_EQ(f.doc.work(9, 9).moveCost, 0.0f);
        EXPECT_EQ(f.doc.work(9, 9).adjacentMark, 1);
    }
    AreaFixture f;
    f.doc.areaDisplay = 0;
    f.doc.work(9, 9).adjacentMark = 1;
    f.doc.work(9, 9).legalMove = 1;
    // Refresh_Adjacent_Marks does the converse: it clears the adjacent mark and leaves the legal
    // move.
    Refresh_Adjacent_Marks(f.game);
    EXPECT_EQ(f.doc.work(9, 9).adjacentMark, 0);
    EXPECT_EQ(f.doc.work(9, 9).legalMove, 1);
}

// A crew manning a gun is chosen with the squad; the refusal breaks only the crew's leader link,
// turns the overlay off, clears the area and reloads the hex.
TEST(AreaRefresh, AssaultMovementWithAGunCrewIsRefused)
{
    AreaFixture f;
    UnitRecord& crew = f.b.crew(4, 4, NAT_GERMAN);
    f.b.manned_gun(crew, 0);
    crew.moveFactorsMax = crew.moveFactorsLeft = 4.0f;
    crew.leaderLink = 7;
    f.squad.leaderLink = 7;
    // Below its maximum of 4, the squad counts as moved.
    f.squad.moveFactorsLeft = 3.0f;  // moved: keeps its link
    // Loaded again so the crew takes list slot 1 beside the squad.
    Select_Hex(f.game, 4, 4);
    f.doc.selUnitChosen[0] = f.doc.selUnitChosen[1] = 1;
    f.doc.work(9, 9).legalMove = 1;

    const std::vector<std::string> calls = f.Run(Refresh_Assault_Move_Area);

    EXPECT_EQ(calls, (std::vector<std::string>{"Message_Box: Assault movement is not allowed for ORDNANCE",
                                               "Display_Hex_Units", "Draw_Map"}));
    EXPECT_EQ(crew.leaderLink, NONE);
    EXPECT_EQ(f.squad.leaderLink, 7);
    EXPECT_EQ(f.doc.areaDisplay, 0);
    EXPECT_EQ(f.doc.work(9, 9).legalMove, 0);
    EXPECT_EQ(f.doc.selUnitChosen[0], 0) << "the hex is loaded again, nothing chosen";
}

TEST(AreaRefresh, ReloadHexSelectionLoadsTheHexItIsGiven)
{
    AreaFixture f;
    UnitRecord& other = f.b.unit(20, 20, NAT_RUSSIAN);
    f.view.calls.clear();
    // Given (20, 20) while (4, 4) is selected: the lists follow the argument, not the selected
    // hex.
    Reload_Hex_Selection(f.game, 20, 20);
    EXPECT_EQ(f.doc.selUnits[0], other.id);
    EXPECT_EQ(f.doc.selUnits[1], NONE);
    EXPECT_EQ(f.doc.selUnitChosen[0], 0);
    EXPECT_EQ(f.game.ui.selectionListHex, (HexPair{20, 20}));
    EXPECT_EQ(f.view.calls, (std::vector<std::string>{"Display_Hex_Units", "Draw_Map"}));

    // No hex at all (nothing selected yet): the lists are emptied, no hex is read.
    f.doc.selAfv = 3;
    Reload_Hex_Selection(f.game, NONE, NONE);
    EXPECT_EQ(f.doc.selUnits[0], NONE);
    EXPECT_EQ(f.doc.selAfv, NONE);
    EXPECT_EQ(f.game.ui.selectionListHex, (HexPair{NONE, NONE}));
}

} // namespace
} // namespace gh
