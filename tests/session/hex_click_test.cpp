/*
 * Tests the left click on the map and the clearing steps around it. A click selects a hex's
 * pieces: it moves the single move mark, clears the area overlays left by an earlier action, fills
 * the selection and shows the unit tree. Some clicks change nothing, Map_Left_Click orders its
 * steps by segment, and the mark, the action selection and every overlay can each be cleared.
 * ClickBoard fixes one board, and its Click helper sets the target hex and empties the recorded
 * view calls before selecting, so each check sees only that click's calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

#include "rules/selection/selection.h"
#include "session/map_left_click.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

// A German squad with a weapon at (4, 4), a lying Russian gun at (9, 9), an empty (2, 2), and
// a Russian squad at (12, 12) held by the Russians; the Germans act.
struct ClickBoard : test::GameFixture {
    test::BoardBuilder b{doc};
    ClickBoard()
    {
        // The first piece of each kind is built here, and the enemy squad at (12, 12) ends up
        // listed with id 1.
        b.carried_weapon(b.unit(4, 4, NAT_GERMAN), SW_GE_LIGHT_MG);
        b.free_gun(9, 9, NAT_RUSSIAN, 0);
        b.unit(12, 12, NAT_RUSSIAN);
        doc.hex(12, 12).control = NAT_RUSSIAN;
        doc.phasingSide = NAT_GERMAN;
        doc.otherSide = NAT_RUSSIAN;
        // The board is checked in a fire segment with the Germans phasing.
        doc.segment = SEG_FIRE_1;
    }
    void Click(int x, int y)
    {
        game.ui.targetHex = {x, y};
        // Clearing the recorded calls lets each check see only what this click caused.
        view.calls.clear();
        Select_Units_In_Hex(game);
    }
};

TEST(SelectUnitsInHex, SelectsTheHexMovesTheMarkAndShowsTheTree)
{
    ClickBoard f;
    CQARVDoc& d = f.doc;
    // Leftover marks and flags from an earlier action; the selection must clear all of them.
    d.work(20, 20).legalMove = 1;
    d.work(21, 21).moveTrail = 1;
    d.work(21, 21).reserved16 = 1;
    d.areaDisplay = 1;
    d.afvChosen = 1;
    d.afvFires = 1;

    f.Click(4, 4);

    EXPECT_EQ(d.hex(4, 4).moveMark, 1);
    EXPECT_EQ(f.game.ui.selectedHex, (HexPair{4, 4}));
    EXPECT_TRUE(f.game.ui.selectionShown);
    EXPECT_TRUE(f.game.ui.selectionPanelUp);
    EXPECT_EQ(d.work(20, 20).legalMove, 0);
    EXPECT_EQ(d.work(21, 21).moveTrail, 0);
    EXPECT_EQ(d.work(21, 21).reserved16, 0);
    EXPECT_EQ(d.areaDisplay, 0);
    EXPECT_EQ(d.afvChosen, 0);
    EXPECT_EQ(d.afvFires, 0);
    // The German squad and its machine gun fill the first slots of the selection.
    EXPECT_EQ(d.selUnits[0], 0);
    EXPECT_EQ(d.selSupportWeapons[0], 0);
    ASSERT_GE(f.view.calls.size(), 5u);
    EXPECT_EQ(f.view.calls.front(), "Draw_Map") << "the old area marks are cleared first";
    EXPECT_EQ(std::vector<std::string>(f.view.calls.end() - 4, f.view.calls.end()),
              (std::vector<std::string>{"Play_Sound: click", "Display_Hex_Units", "Show_Unit_Tree",
                                        "Update_Command_Buttons"}));

    // Another hex takes the mark over; a lying gun alone is enough to select.
    f.Click(9, 9);
    EXPECT_EQ(d.hex(4, 4).moveMark, 0);
    EXPECT_EQ(d.hex(9, 9).moveMark, 1);
    // At (9, 9) no unit is listed, but the lying gun fills the first ordnance slot, and that alone
    // selects the hex.
    EXPECT_EQ(d.selUnits[0], NONE);
    EXPECT_EQ(d.selOrdnance[0], 0);
}

TEST(SelectUnitsInHex, ClicksThatChangeNothing)
{
    struct Case { const char* what; int x, y; bool fog; };
    const Case cases[] = {
        {"the selected hex again", 4, 4, false},
        {"an empty hex", 2, 2, false},
        {"off the map", 40, 3, false},
        {"a hidden enemy hex under fog of war", 12, 12, true},
    };
    for (const Case& c : cases) {
        ClickBoard f;
        // Each case starts from (4, 4) already selected, with a unit chosen, so the check can show
        // that the old selection stays.
        f.Click(4, 4);
        f.doc.selUnitChosen[0] = 1;
        // FogOfWar(NONE) turns fog of war off; only the last case turns it on.
        f.doc.scenario.fogOfWar = c.fog ? FOW_ON : FogOfWar(NONE);
        // The enemy hex is hidden in every case, which matters only when fog of war is on.
        f.doc.hex(12, 12).fowState = HEX_HIDDEN;

        f.Click(c.x, c.y);

        EXPECT_TRUE(f.view.calls.empty()) << c.what;
        EXPECT_EQ(f.game.ui.selectedHex, (HexPair{4, 4})) << c.what;
        EXPECT_EQ(f.doc.hex(4, 4).moveMark, 1) << c.what;
        EXPECT_EQ(f.doc.selUnitChosen[0], 1) << c.what << ": the old selection stays";
        // A click that changes nothing still makes no view call, yet selectionShown ends up false
        // while the panel stays up.
        EXPECT_FALSE(f.game.ui.selectionShown) << c.what;
        EXPECT_TRUE(f.game.ui.selectionPanelUp) << c.what << ": the tree and the panel stay up";
    }
}

TEST(SelectUnitsInHex, AnEnemyHexOnceSeenCanBeSelectedUnderFogOfWar)
{
    ClickBoard f;
    f.doc.scenario.fogOfWar = FOW_ON;
    // Once seen, the enemy hex counts as selectable even with fog of war on.
    f.doc.hex(12, 12).fowState = HEX_SEEN;
    f.Click(12, 12);
    EXPECT_EQ(f.game.ui.selectedHex, (HexPair{12, 12}));
    EXPECT_EQ(f.doc.selUnits[0], 1) << "the enemy squad is listed";
}

TEST(SelectUnitsInHex, NoClickSoundWithSoundEffectsOff)
{
    ClickBoard f;
    f.game.ui.optSoundFx = false;
    f.Click(4, 4);
    EXPECT_TRUE(f.view.sounds.empty());
}

TEST(MapLeftClick, TheSegmentDecidesWhetherTheCommandButtonsAreUpdatedFirst)
{
    struct Case { Segment segment; bool buttonsFirst; };
    // Set-up, reinforcement, administrative, rout and defensive fire segments update the command
    // buttons before anything else; advance and close combat do not, though the hex is selected in
    // all of them.
    const Case cases[] = {
        {SEG_SETUP_A, true},   {SEG_SETUP_B, true},        {SEG_REINFORCEMENTS_2, true},
        {SEG_ADMIN_1A, true},  {SEG_ROUT_1B, true},        {SEG_DEFENSIVE_FIRE_2, true},
        {SEG_ADVANCE_1, false}, {SEG_CLOSE_COMBAT_1, false}, {SEG_ADVANCE_2, false},
        {SEG_CLOSE_COMBAT_2, false},
    };
    for (const Case& c : cases) {
        ClickBoard f;
        f.doc.segment = c.segment;
        f.game.ui.targetHex = {4, 4};
        Map_Left_Click(f.game, false);
        ASSERT_FALSE(f.view.calls.empty());
        EXPECT_EQ(f.view.calls.front() == "Update_Command_Buttons", c.buttonsFirst) << c.segment.v;
        EXPECT_EQ(f.game.ui.selectedHex, (HexPair{4, 4})) << c.segment.v;
    }
}

TEST(MapLeftClick, NothingWhileTheOrderOfBattlePanelIsUp)
{
    ClickBoard f;
    f.game.ui.targetHex = {4, 4};
    // The second argument says the order-of-battle panel is up, and then the click is dropped
    // whole.
    Map_Left_Click(f.game, true);
    EXPECT_TRUE(f.view.calls.empty());
    EXPECT_EQ(f.doc.hex(4, 4).moveMark, 0);
}

TEST(ClearSelectedHexMark, ClearsTheAreaOnlyWhenTheHexCarriesTheMark)
{
    ClickBoard f;
    f.Click(4, 4);
    CQARVDoc& d = f.doc;
    d.work(5, 5).legalMove = 1;
    d.work(5, 5).moveTrail = 1;
    d.areaDisplay = 1;

    f.view.calls.clear();
    // (9, 9) does not carry the mark, so nothing is cleared and no view call is made.
    Clear_Selected_Hex_Mark(f.game, 9, 9);
    EXPECT_TRUE(f.view.calls.empty());
    EXPECT_EQ(d.work(5, 5).legalMove, 1);

    // The marked hex loses its mark, the movement area is wiped, and the map is drawn before the
    // tree is cleared.
    Clear_Selected_Hex_Mark(f.game, 4, 4);
    EXPECT_EQ(d.hex(4, 4).moveMark, 0);
    EXPECT_EQ(d.work(5, 5).legalMove, 0);
    EXPECT_EQ(d.work(5, 5).moveTrail, 0);
    EXPECT_EQ(d.areaDisplay, 0);
    EXPECT_EQ(f.view.calls, (std::vector<std::string>{"Draw_Map", "Clear_Unit_Tree"}));

    // A coordinate off the map stands for 0.
    d.hex(0, 0).moveMark = 1;
    Clear_Selected_Hex_Mark(f.game, NONE, -3);
    EXPECT_EQ(d.hex(0, 0).moveMark, 0);
}

TEST(EndActionSelection, EmptiesUnitsAndWeaponsButKeepsGunsAndRadioMode)
{
    ClickBoard f;
    f.Click(4, 4);
    CQARVDoc& d = f.doc;
    // The ordnance slot, the vehicle, the modes and the overlays are filled so the end can show
    // which of them it keeps.
    d.selUnitChosen[0] = 1;
    d.selOrdnance[0] = 5;
    d.selAfv = 3;
    d.selAfvChosen = 1;
    d.modeBazooka = d.modeAfv = d.modeRadio = 1;
    d.demoChargeBox = 1;
    d.arcDisplay[10][0] = 1;
    d.losToolMarks[11] = 1;

    End_Action_Selection(f.game);

    EXPECT_EQ(d.hex(4, 4).moveMark, 0);
    EXPECT_FALSE(f.game.ui.selectionShown);
    EXPECT_FALSE(f.game.ui.selectionPanelUp);
    EXPECT_EQ(d.selUnits[0], NONE);
    EXPECT_EQ(d.selUnitChosen[0], 0);
    EXPECT_EQ(d.selSupportWeapons[0], NONE);
    // The ordnance slot and radio mode survive the end of the action, while units, weapons, the
    // vehicle, the other modes, the demo box and the arc and LOS marks go.
    EXPECT_EQ(d.selOrdnance[0], 5);
    EXPECT_EQ(d.selAfv, NONE);
    EXPECT_EQ(d.selAfvChosen, 0);
    EXPECT_EQ(d.modeBazooka, 0);
    EXPECT_EQ(d.modeAfv, 0);
    EXPECT_EQ(d.modeRadio, 1);
    EXPECT_EQ(d.demoChargeBox, 0);
    EXPECT_EQ(d.arcDisplay[10][0], 0);
    EXPECT_EQ(d.losToolMarks[11], 0);
}

TEST(ResetSelectionAndOverlays, AlsoClearsTrailsPathsAndTheActingLeader)
{
    ClickBoard f;
    f.Click(4, 4);
    CQARVDoc& d = f.doc;
    d.work(7, 7).pathMark = 1;
    d.work(7, 7).moveTrail = 1;
    // A mark on a hex other than the selected one is cleared as well, along with the paths, the
    // trails and the acting leader.
    d.hex(30, 30).moveMark = 1;
    d.actingLeader = 3;
    d.areaDisplay = 1;

    Reset_Selection_And_Overlays(f.game);

    EXPECT_EQ(d.hex(4, 4).moveMark, 0);
    EXPECT_EQ(d.hex(30, 30).moveMark, 0);
    EXPECT_EQ(d.work(7, 7).pathMark, 0);
    EXPECT_EQ(d.work(7, 7).moveTrail, 0);
    EXPECT_EQ(d.actingLeader, NONE);
    EXPECT_EQ(d.areaDisplay, 0);
    EXPECT_EQ(d.selUnits[0], NONE);
}

// One mark anywhere in an overlay, its first, middle or last place, is cleared by the reset; and
// by leaving a hex for an empty one.
TEST(ResetSelectionAndOverlays, ClearsAMarkAnywhereInEveryOverlay)
{
    ClickBoard f;
    CQARVDoc& d = f.doc;
    // Each overlay is viewed as one flat run of int32_t: the arc display has three values per row,
    // the fire range two, and the LOS tool marks one.
    auto overlay = [&](int which) -> std::pair<int32_t*, size_t> {
        if (which == 0) return {&d.arcDisplay[0][0], std::size(d.arcDisplay) * 3};
        if (which == 1) return {&d.fireRangeDisplay[0][0], std::size(d.fireRangeDisplay) * 2};
        return {&d.losToolMarks[0], std::size(d.losToolMarks)};
    };
    for (bool deselect : {false, true})
        for (int which = 0; which < 3; ++which) {
            const auto [marks, size] = overlay(which);
            // The first, a middle and the last place; for a run of 10 that is places 0, 6 and 9.
            for (size_t place : {size_t(0), size / 2 + 1, size - 1}) {
                marks[place] = 2;
                // (20, 20) is empty on this board, so moving away to it must clear the overlays
                // just as the full reset does.
                if (deselect) Deselect_Hex(f.game, 20, 20);
                else Reset_Selection_And_Overlays(f.game);
                // After each clear, all three overlays are checked to be entirely zero, not only
                // the one that was marked.
                for (int other = 0; other < 3; ++other) {
                    const auto [all, count] = overlay(other);
                    EXPECT_EQ(std::count(all, all + count, 0), std::ptrdiff_t(count)) << which << " at " << place;
                }
            }
        }
}

} // namespace
} // namespace gh
