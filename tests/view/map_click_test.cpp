// A left click on the map window selects the hex under the pointer: its pieces fill the unit
// tree, which is shown; a click on an empty hex keeps the selection.

#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "board/los_image.h"
#include "dialogs/skin_button.h"
#include "rules/selection/selection.h"
#include "support/board_builder.h"
#include "support/los_fixture.h"
#include "view/command_ids.h"
#include "view/info_windows.h"
#include "view/mouse_events.h"
#include "view/multi_tree_ctrl.h"
#include "view/view_fixture.h"

namespace gh {
namespace {

using test::Centre;
using test::Mouse;

void Left_Click(QWidget& w, QPoint at)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), w.mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
}

// The view with a game running, the hexes' shapes known and 13 rows of 16 hexes on screen.
CQARVView& Ready_For_Clicks(test::ViewFixture& f)
{
    CQARVView& v = *f.view;
    Create_Hex_Area_Image(v.game(), test::Game_Sprite_Sheet());
    v.game().ui.gameRunning = true;
    v.hexMetrics.visibleRows = 13;
    v.hexMetrics.visibleColumns = 16;
    return v;
}

// Two persons, the Germans of side A acting against the Russians of side B in the segment, on a
// board of 4 x 3 hexes; the builder places their pieces.
test::BoardBuilder Germans_Act_On_A_Small_Board(CQARVDoc& d, Segment segment)
{
    d.scenario.sideA = NAT_GERMAN;
    d.scenario.sideB = NAT_RUSSIAN;
    d.controllerA = d.controllerB = CTRL_HUMAN;
    d.segment = segment;
    d.phasingSide = NAT_GERMAN;
    d.otherSide = NAT_RUSSIAN;
    test::BoardBuilder b(d);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 3; ++y) b.hex(x, y);
    return b;
}

TEST(MapClick, SelectsTheHexUnderThePointerAndShowsItsTree)
{
    test::ViewFixture f({});
    CQARVView& v = Ready_For_Clicks(f);
    f.doc->segment = SEG_FIRE_1;
    f.doc->phasingSide = NAT_GERMAN;
    test::BoardBuilder b(*f.doc);
    b.unit(2, 1, NAT_GERMAN);

    // Row 1 is shifted half a cell: the centre of hex (2, 1) with the map at its origin.
    Left_Click(v, QPoint(2 * HEX_CELL_WIDTH + HEX_ODD_ROW_SHIFT + 31, HEX_ROW_STEP + 35));

    EXPECT_EQ(v.game().ui.targetHex, (HexPair{2, 1}));
    EXPECT_EQ(v.game().ui.selectedHex, (HexPair{2, 1}));
    EXPECT_EQ(f.doc->selUnits[0], 0);
    CMultiTreeCtrl* tree = v.Unit_Tree();
    EXPECT_TRUE(tree->isVisibleTo(&v));
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "HEX: [ 2, 1 ]");
    EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), "SQUAD: 1st Line   ID#: 0 < EXP: Average >");

    Left_Click(v, QPoint(31, 35));  // hex (0, 0), empty
    EXPECT_EQ(v.game().ui.targetHex, (HexPair{0, 0}));
    EXPECT_EQ(v.game().ui.selectedHex, (HexPair{2, 1}));
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "HEX: [ 2, 1 ]");

    // Deselecting hides and empties the tree and hides the panel's selection controls.
    v.buttonExitMap->show();
    v.checkMoveKindRun->show();
    Deselect_Hex(v.game(), 2, 1);
    EXPECT_FALSE(tree->isVisibleTo(&v));
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    EXPECT_EQ(v.unitTreeRoot, nullptr);
    EXPECT_FALSE(v.buttonExitMap->isVisibleTo(&v));
    EXPECT_FALSE(v.checkMoveKindRun->isVisibleTo(&v));
}

TEST(MapClick, HoldingTheRightButtonOnAStackWithNothingChosenShowsItsContents)
{
    test::ViewFixture f({});
    CQARVView& v = Ready_For_Clicks(f);
    f.doc->segment = SEG_FIRE_1;
    f.doc->phasingSide = NAT_GERMAN;
    f.doc->scenario.fogOfWar = FOW_OFF;
    test::BoardBuilder b(*f.doc);
    b.unit(2, 1, NAT_GERMAN);
    const QPoint centre(2 * HEX_CELL_WIDTH + HEX_ODD_ROW_SHIFT + 31, HEX_ROW_STEP + 35);

    Mouse(v, QEvent::MouseMove, centre, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(v.game().ui.targetHex, (HexPair{2, 1}));
    Mouse(v, QEvent::MouseButtonPress, centre, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(v.hexDisplayShown, 1);
    EXPECT_TRUE(v.hexDisplayWindow->isVisible());
    Mouse(v, QEvent::MouseButtonRelease, centre, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(v.hexDisplayShown, 0);
    EXPECT_FALSE(v.hexDisplayWindow->isVisible());

    // An empty hex shows nothing.
    Mouse(v, QEvent::MouseMove, QPoint(31, 35), Qt::NoButton, Qt::NoButton);
    Mouse(v, QEvent::MouseButtonPress, QPoint(31, 35), Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(v.hexDisplayShown, 0);
}

// In the own Movement segment a click that selects nothing (an empty hex, or the selected hex
// again) leaves the selection and the panel as they were: the movement kind boxes stay up, the
// keys and the boxes still only set the kind.
TEST(MapClick, AClickThatSelectsNothingKeepsThePanelAndItsMovementKinds)
{
    struct Case { const char* what; QPoint at; };
    const QPoint own = Centre(2, 1);
    const Case cases[] = {{"an empty hex", Centre(0, 0)}, {"the selected hex again", own}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ViewFixture f({});
        CQARVView& v = Ready_For_Clicks(f);
        CQARVDoc& d = *f.doc;
        test::BoardBuilder b = Germans_Act_On_A_Small_Board(d, SEG_MOVEMENT_1);
        b.unit(2, 1, NAT_GERMAN);
        d.hex(2, 1).control = NAT_GERMAN;
        CxSkinButton* boxes[] = {v.checkMoveKindMove, v.checkMoveKindAssault, v.checkMoveKindRun};
        auto boxesUp = [&] {
            return std::vector<bool>{boxes[0]->isVisibleTo(&v), boxes[1]->isVisibleTo(&v), boxes[2]->isVisibleTo(&v)};
        };
        auto kind = [&] { return std::vector<int32_t>{d.moveKindMove, d.moveKindAssault, d.moveKindRun}; };
        auto checks = [&] { return std::vector<int>{boxes[0]->GetCheck(), boxes[1]->GetCheck(), boxes[2]->GetCheck()}; };

        Mouse(v, QEvent::MouseButtonPress, own, Qt::LeftButton, Qt::LeftButton);
        Mouse(v, QEvent::MouseButtonRelease, own, Qt::LeftButton, Qt::NoButton);
        ASSERT_EQ(boxesUp(), (std::vector<bool>{true, true, true}));

        Mouse(v, QEvent::MouseButtonPress, c.at, Qt::LeftButton, Qt::LeftButton);
        Mouse(v, QEvent::MouseButtonRelease, c.at, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(v.game().ui.selectedHex, (HexPair{2, 1}));
        EXPECT_EQ(d.hex(2, 1).moveMark, 1);
        EXPECT_EQ(boxesUp(), (std::vector<bool>{true, true, true}));
        EXPECT_TRUE(v.Unit_Tree()->isVisibleTo(&v));
        EXPECT_EQ(v.Unit_Tree()->topLevelItem(0)->text(0), "HEX: [ 2, 1 ]");

        QTest::keyClick(&v, Qt::Key_U);
        EXPECT_EQ(kind(), (std::vector<int32_t>{0, 1, 0})) << "U chooses Assault";
        EXPECT_EQ(checks(), (std::vector<int>{0, 1, 0}));
        EXPECT_EQ(boxesUp(), (std::vector<bool>{true, true, true}));

        QTest::mouseClick(v.checkMoveKindRun, Qt::LeftButton);
        EXPECT_EQ(kind(), (std::vector<int32_t>{0, 0, 1})) << "the Double Time box chooses Run";
        EXPECT_EQ(checks(), (std::vector<int>{0, 0, 1}));
        QTest::mouseClick(v.checkMoveKindMove, Qt::LeftButton);
        EXPECT_EQ(kind(), (std::vector<int32_t>{1, 0, 0}));
        EXPECT_EQ(checks(), (std::vector<int>{1, 0, 0}));
        QTest::keyClick(&v, Qt::Key_T);
        EXPECT_EQ(kind(), (std::vector<int32_t>{0, 0, 1}));
        QTest::mouseClick(v.checkMoveKindAssault, Qt::LeftButton);
        EXPECT_EQ(kind(), (std::vector<int32_t>{0, 1, 0}));
        EXPECT_EQ(checks(), (std::vector<int>{0, 1, 0}));
        EXPECT_EQ(boxesUp(), (std::vector<bool>{true, true, true}));
        EXPECT_EQ(v.game().ui.selectedHex, (HexPair{2, 1}));
    }
}

// A deselection (here the save's, before it writes) takes the unit tree and the controls that act
// on a selection away and leaves the selected hex as it was. The next left click refreshes the
// command buttons for that hex before it selects: a click that then selects nothing (an empty
// hex) shows that hex's controls again, its tree staying down. In the Advance and Close Combat
// segments a click refreshes no buttons, and they stay down until a hex is selected.
TEST(MapClick, AfterADeselectionAClickThatSelectsNothingShowsTheSelectedHexsControlsAgain)
{
    struct Case {
        Segment segment;
        const char* selected;  // the selection controls up with the hex selected
        const char* afterClick;  // and after the deselection and a click on an empty hex
    };
    const Case cases[] = {
        {SEG_MOVEMENT_1, "CA-A CA-D Fwd Rev CE Move Assault Run", "CA-A CA-D Fwd Rev CE Move Assault Run"},
        {SEG_ADVANCE_1, "CE", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.segment.v);
        test::ViewFixture f({});
        CQARVView& v = Ready_For_Clicks(f);
        CQARVDoc& d = *f.doc;
        d.savePath = f.folder.Path_String() + "/Save/deselected.sav";
        test::BoardBuilder b = Germans_Act_On_A_Small_Board(d, c.segment);
        b.unit(2, 1, NAT_GERMAN);
        b.vehicle(2, 1, NAT_GERMAN).stopped = 1;
        d.hex(2, 1).control = NAT_GERMAN;
        const std::pair<const char*, CxSkinButton*> controls[] = {
            {"CA-A", v.buttonRotateCaA},   {"CA-D", v.buttonRotateCaD},         {"TQ", v.buttonTurretQ},
            {"TE", v.buttonTurretE},       {"Bog", v.buttonBogRemoval},         {"Fwd", v.buttonStartForward},
            {"Rev", v.buttonStartReverse}, {"Stop", v.buttonStopAfv},           {"CE", v.buttonCrewExposed},
            {"Move", v.checkMoveKindMove}, {"Assault", v.checkMoveKindAssault}, {"Run", v.checkMoveKindRun},
            {"Crawl", v.checkLowCrawl},    {"Demo", v.checkDemoCharge},         {"Exit", v.buttonExitMap},
            {"Recover", v.buttonRecover},
        };
        auto shown = [&] {
            std::string names;
            for (const auto& [name, control] : controls)
                if (control->isVisibleTo(&v)) names += std::string(names.empty() ? "" : " ") + name;
            return names;
        };
        auto click = [&](QPoint at) {
            Mouse(v, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
            Mouse(v, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        };

        click(Centre(2, 1));
        ASSERT_EQ(shown(), c.selected);
        ASSERT_TRUE(v.Unit_Tree()->isVisibleTo(&v));

        v.OnCommand(cmd::FILE_SAVE);
        ASSERT_TRUE(f.boxes.Texts().empty());
        EXPECT_EQ(shown(), "");
        EXPECT_FALSE(v.Unit_Tree()->isVisibleTo(&v));
        EXPECT_EQ(v.game().ui.selectedHex, (HexPair{2, 1}));
        EXPECT_EQ(d.hex(2, 1).moveMark, 0);

        click(Centre(0, 0));
        EXPECT_EQ(shown(), c.afterClick);
        EXPECT_FALSE(v.Unit_Tree()->isVisibleTo(&v)) << "nothing is selected";
        EXPECT_EQ(d.selUnits[0], NONE);

        // The hex clicked again is selected anew, its tree with it.
        click(Centre(2, 1));
        EXPECT_EQ(shown(), c.selected);
        EXPECT_TRUE(v.Unit_Tree()->isVisibleTo(&v));
        EXPECT_EQ(d.hex(2, 1).moveMark, 1);
    }
}

// Where most of the selected hex's units ran, every refresh of the buttons in a person's Movement
// segment chooses Run for the player, the refresh of a click after a deselection too.
TEST(MapClick, AfterADeselectionTheRefreshOfAClickChoosesRunWhereMostUnitsRan)
{
    test::ViewFixture f({});
    CQARVView& v = Ready_For_Clicks(f);
    CQARVDoc& d = *f.doc;
    d.savePath = f.folder.Path_String() + "/Save/deselected.sav";
    test::BoardBuilder b = Germans_Act_On_A_Small_Board(d, SEG_MOVEMENT_1);
    for (int i = 0; i < 2; ++i) {
        UnitRecord& u = b.unit(2, 1, NAT_GERMAN);
        u.moveMode = RUN_ALONE;
        u.moved = 1;
    }
    d.hex(2, 1).control = NAT_GERMAN;
    auto kind = [&] { return std::vector<int32_t>{d.moveKindMove, d.moveKindAssault, d.moveKindRun}; };
    auto click = [&](QPoint at) {
        Mouse(v, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Mouse(v, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    };

    click(Centre(2, 1));
    ASSERT_EQ(kind(), (std::vector<int32_t>{0, 0, 1}));
    QTest::keyClick(&v, Qt::Key_M);
    ASSERT_EQ(kind(), (std::vector<int32_t>{1, 0, 0}));
    v.OnCommand(cmd::FILE_SAVE);
    ASSERT_FALSE(v.checkMoveKindRun->isVisibleTo(&v));

    click(Centre(0, 0));
    EXPECT_EQ(kind(), (std::vector<int32_t>{0, 0, 1}));
    EXPECT_TRUE(v.checkMoveKindRun->isVisibleTo(&v));
    EXPECT_EQ(v.checkMoveKindRun->GetCheck(), 1);
    EXPECT_EQ(v.checkMoveKindMove->GetCheck(), 0);
}

} // namespace
} // namespace gh
