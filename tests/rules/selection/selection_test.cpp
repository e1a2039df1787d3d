/*
 * Tests Deselect_Hex, which clears the selection lists, the selection's work-grid marks and the
 * unit panel, and clears trails and overlays as well when the hex left is empty or absent.
 * Put_Selection sets a nonzero value in each field expected to be cleared, and in a rout mark that
 * must stay, so each check tells cleared fields from untouched ones.
 */
#include <gtest/gtest.h>

#include "rules/selection/selection.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

// A selection in progress on hex (4, 7) with marks on the map and every overlay shown.
void Put_Selection(test::GameFixture& f)
{
    CQARVDoc& d = f.doc;
    // Unit 0 makes (4, 7) occupied while (5, 7) stays empty; the second test relies on both.
    d.hex(4, 7).units[0] = 0;
    d.hex(4, 7).moveMark = 1;
    f.game.ui.selectedHex = {4, 7};
    f.game.ui.selectionShown = true;
    f.game.ui.selectionPanelUp = true;
    HexWorkRecord& w = d.work(5, 7);
    w.legalMove = 1;
    w.moveCost = 1.5f;
    w.moveFlag = 1;
    w.reserved16 = 1;
    w.adjacentMark = 1;
    w.pathMark = 1;
    w.routMark = 1;
    // The trail lies far from the selected hex, so clearing it reaches beyond the selection's
    // neighbours.
    d.work(30, 60).moveTrail = 1;
    d.arcDisplay[100][2] = 1;
    d.fireRangeDisplay[200][1] = 1;
    d.losToolMarks[300] = 1;
    d.selUnits[0] = 0;
    d.selUnitChosen[0] = 1;
    d.selSupportWeapons[99] = 2;
    d.selSupportWeaponChosen[99] = 1;
    d.selOrdnance[0] = 3;
    d.selOrdnanceChosen[0] = 1;
    d.selAfv = 4;
    d.selAfvChosen = 1;
    d.actingLeader = 0;
}

TEST(DeselectHex, ClearsTheSelectionItsMarksAndThePanel)
{
    test::GameFixture f;
    Put_Selection(f);

    Deselect_Hex(f.game, 4, 7);

    const CQARVDoc& d = f.doc;
    EXPECT_EQ(d.hex(4, 7).moveMark, 0);
    const HexWorkRecord& w = d.work(5, 7);
    EXPECT_EQ(w.legalMove, 0);
    EXPECT_EQ(w.moveCost, 0.0f);
    EXPECT_EQ(w.moveFlag, 0);
    EXPECT_EQ(w.reserved16, 0);
    EXPECT_EQ(w.adjacentMark, 0);
    EXPECT_EQ(w.pathMark, 0);
    // Only the rout mark is expected to survive of all the marks set on (5, 7).
    EXPECT_EQ(w.routMark, 1) << "the rout tool's marks are not the selection's";
    EXPECT_EQ(d.selUnits[0], NONE);
    EXPECT_EQ(d.selUnitChosen[0], 0);
    EXPECT_EQ(d.selSupportWeapons[99], NONE);
    EXPECT_EQ(d.selSupportWeaponChosen[99], 0);
    EXPECT_EQ(d.selOrdnance[0], NONE);
    EXPECT_EQ(d.selOrdnanceChosen[0], 0);
    EXPECT_EQ(d.selAfv, NONE);
    EXPECT_EQ(d.selAfvChosen, 0);
    EXPECT_EQ(d.actingLeader, NONE);
    EXPECT_FALSE(f.game.ui.selectionShown);
    EXPECT_FALSE(f.game.ui.selectionPanelUp);
    EXPECT_EQ(f.game.ui.selectedHex, (HexPair{4, 7})) << "the selected hex is left as it was";
    // Exactly these two view calls, the panel hidden before the map is drawn.
    EXPECT_EQ(f.view.calls, (std::vector<std::string>{"Hide_Unit_Panel", "Draw_Map"}));
}

TEST(DeselectHex, LeavingAnEmptyHexAlsoClearsTrailsAndOverlays)
{
    struct Case { const char* what; int x, y; bool cleared; };
    const Case cases[] = {
        {"an occupied hex", 4, 7, false},
        {"an empty hex", 5, 7, true},
        {"no hex", NONE, NONE, true},
    };
    for (const Case& c : cases) {
        test::GameFixture f;
        Put_Selection(f);

        Deselect_Hex(f.game, c.x, c.y);

        // The trail and overlay marks are 1 after leaving an occupied hex, 0 after leaving an
        // empty hex or no hex.
        int kept = c.cleared ? 0 : 1;
        EXPECT_EQ(f.doc.work(30, 60).moveTrail, kept) << c.what;
        EXPECT_EQ(f.doc.arcDisplay[100][2], kept) << c.what;
        EXPECT_EQ(f.doc.fireRangeDisplay[200][1], kept) << c.what;
        EXPECT_EQ(f.doc.losToolMarks[300], kept) << c.what;
    }
}

} // namespace
} // namespace gh
