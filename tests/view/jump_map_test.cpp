// The jump map window: opened beside the middle of the screen, its miniature and frame, a left
// click that moves the main map, a right click that hides it; and the centring of the map.

#include <string>

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "platform/ui_pictures.h"
#include "view/command_ids.h"
#include "view/jump_map_window.h"
#include "view/view_fixture.h"

namespace gh {
namespace {

using test::ViewFixture;

void Click(QWidget* window, QPoint at, Qt::MouseButton button)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(window->mapToGlobal(at)), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(window, &press);
}

TEST(JumpMap, OpensAtHalfTheScreenWidthAndRemembersTheScrollRow)
{
    ViewFixture f(test::Windowed(1280, 960), QSize(1920, 1080));
    f.doc->scrollY = 10;
    f.view->OnCommand(cmd::JUMP_MAP);
    JumpStart& jump = *f.view->jumpMapWindow;
    EXPECT_FALSE(jump.isHidden());
    EXPECT_EQ(jump.geometry(), QRect(960, 200, 168, 320));
    EXPECT_EQ(f.doc->jumpBaseRow, 10);
    Click(&jump, QPoint(50, 50), Qt::RightButton);
    EXPECT_TRUE(jump.isHidden());
}

TEST(JumpMap, DoesNotOpenUnderTheOrderOfBattlePanel)
{
    ViewFixture f(test::Windowed(1280, 960));
    f.view->oobPanelShown = 1;
    f.doc->scrollY = 10;
    f.view->OnJumpMap();
    EXPECT_TRUE(f.view->jumpMapWindow->isHidden());
    EXPECT_EQ(f.doc->jumpBaseRow, 0);
}

TEST(JumpMap, ALeftClickScrollsTheMapToTheCellKeepingTheRowParity)
{
    ViewFixture f(test::Windowed(1280, 960));  // 13 rows and 16 columns visible
    // The whole map: the keys stop at column 23 and row 83.
    f.doc->scenario.boardRows = 3;
    f.doc->scenario.boardColumns = 4;
    f.view->Load_Options();
    f.doc->scrollY = 10;
    f.view->OnJumpMap();
    JumpStart& jump = *f.view->jumpMapWindow;
    struct ClickCase {
        QPoint at;
        int scrollX, scrollY;
    };
    const ClickCase cases[] = {
        {{4 * 5 + 2 + 1, 3 * 23 + 1}, 5, 22},  // row 23 is odd: one row up
        {{4 * 5 + 1, 3 * 24 + 1}, 5, 24},
        {{4 * 30, 3 * 90}, 23, 82},            // clamped: the last column fills the window, the keys' last row
    };
    for (const ClickCase& c : cases) {
        Click(&jump, c.at, Qt::LeftButton);
        EXPECT_EQ(f.doc->jumpPending, 0) << "the redraw applies the pending origin";
        EXPECT_EQ(f.doc->scrollX, c.scrollX);
        EXPECT_EQ(f.doc->scrollY, c.scrollY);
    }
    // An odd row's first two pixels lie before its first cell: nothing changes.
    Click(&jump, QPoint(1, 3 * 23 + 1), Qt::LeftButton);
    EXPECT_EQ(jump.hoverCell, (MapCell{-1, 23}));
    EXPECT_EQ(f.doc->scrollX, 23);
    EXPECT_EQ(f.doc->scrollY, 82);
}

// A click far right on the jump map takes the map no further than the column whose window ends
// on the grid's last column (39 less the columns in view), at every screen size and on every map.
// That is not the right arrow's furthest column (one past the column limit) in these cases: at
// 3840 x 2160 all 39 columns show and the map stays at column 0, where the arrow still steps to
// column 1; on a map narrower than the grid the arrow stops short of it.
TEST(JumpMap, AClickFarRightStopsAtTheColumnWhoseWindowEndsOnTheLastColumn)
{
    struct Case {
        int width, height, boardColumns;
        int column;       // the cell clicked, on row 10
        int scrollX;      // the origin column the click gives
        int arrowColumn;  // the right arrow's furthest column there
    };
    const Case cases[] = {
        {3840, 2160, 4, 30, 0, 1},
        {3840, 2160, 1, 6, 0, 1},
        {1280, 960, 1, 30, 23, 1},
        {1024, 768, 3, 35, 27, 17},
        {1600, 900, 3, 30, 18, 9},  // three by three boards: the column limit 8
        {2560, 1440, 3, 30, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + ", " +
                     std::to_string(c.boardColumns) + " board columns");
        ViewFixture f(test::Windowed(c.width, c.height), QSize(c.width, c.height));
        f.doc->scenario.boardRows = 3;
        f.doc->scenario.boardColumns = c.boardColumns;
        f.view->Load_Options();
        ASSERT_EQ(Furthest_Origin_Column(f.view->hexMetrics), c.arrowColumn);
        f.view->OnJumpMap();
        JumpStart& jump = *f.view->jumpMapWindow;
        Click(&jump, QPoint(4 * c.column + 1, 3 * 10 + 1), Qt::LeftButton);
        EXPECT_EQ(jump.hoverCell, (MapCell{c.column, 10}));
        EXPECT_EQ(f.doc->scrollX, c.scrollX);
        EXPECT_EQ(f.doc->scrollY, 10);
    }
}

TEST(JumpMap, MiniatureShowsSeenUnitsAndTheFrameOfTheMapWindow)
{
    ViewFixture f(test::Windowed(1280, 960));
    JumpStart& jump = *f.view->jumpMapWindow;
    const QImage sprites(f.view->Program_Dir() + "/" + ui::JUMP_MAP_FILE);
    ASSERT_FALSE(sprites.isNull());
    HexRecord& german = f.doc->hex(10, 20);
    german.control = NAT_GERMAN;
    german.fowState = HEX_SEEN;
    german.units[0] = 4;
    german.noShade = 1;
    HexRecord& hidden = f.doc->hex(12, 20);
    hidden.control = NAT_RUSSIAN;
    hidden.fowState = HEX_HIDDEN;
    hidden.afv = 2;
    hidden.noShade = 1;
    f.view->mapOrigin = QPoint(3, 7);

    const QImage picture = jump.Paint_Miniature();
    ASSERT_EQ(picture.size(), QSize(326, 457));
    EXPECT_EQ(picture.pixel(4 * 10 + 1, 3 * 20 + 1), sprites.pixel(ui::JUMP_DOT_GERMAN_X, ui::JUMP_DOT_GERMAN_Y));
    EXPECT_EQ(picture.pixel(4 * 10 + 2, 3 * 20 + 2), sprites.pixel(ui::JUMP_DOT_GERMAN_X + 1, ui::JUMP_DOT_GERMAN_Y + 1));
    EXPECT_NE(picture.pixel(4 * 12 + 1, 3 * 20 + 1), sprites.pixel(ui::JUMP_DOT_ALLIED_X, ui::JUMP_DOT_ALLIED_Y));
    // Origin (3, 7): an odd row, 2 pixels right.
    EXPECT_EQ(jump.framePos, QPoint(4 * 3 + 2, 3 * 7));
    const QRgb red = qRgb(255, 0, 0);
    EXPECT_EQ(picture.pixel(14, 21), red);
    EXPECT_EQ(picture.pixel(14 + 61, 21 + 37), red);
    EXPECT_NE(picture.pixel(14 + 62, 21), red);
}

TEST(JumpMap, TheWindowShowsNoBlackAndTheBoardsStandOutFromTheTable)
{
    ViewFixture f(test::Windowed(1280, 960));
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 20; ++y) {
            f.doc->hex(x, y).onMap = 1;
            f.doc->hex(x, y).noShade = 1;
            f.doc->hex(x, y).terrain = TER_CLEAR;
        }
    const QImage picture = f.view->jumpMapWindow->Paint_Miniature();
    // Everything the 168 x 320 window shows is drawn: map, table or frame, never bare black.
    for (int y = 0; y < JumpStart::WINDOW_HEIGHT; ++y)
        for (int x = 0; x < JumpStart::WINDOW_WIDTH; ++x)
            ASSERT_NE(picture.pixel(x, y), qRgb(0, 0, 0)) << x << ", " << y;
    // The table beyond the playing area differs from the board's ground, with the board's edge
    // between them: column 10 of row 4 starts at x 40; the pixel just right of the board is edge.
    const QRgb board = picture.pixel(4 * 5 + 1, 3 * 4 + 1);
    const QRgb table = picture.pixel(4 * 20, 3 * 4 + 1);
    EXPECT_NE(board, table);
    EXPECT_NE(picture.pixel(4 * 10, 3 * 4 + 1), table);
}

TEST(JumpMap, AOneBoardScenarioFillsTheWindowAndAClickFindsItsHex)
{
    ViewFixture f(test::Windowed(1280, 960));  // 13 rows and 16 columns visible
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 33; ++y) {
            f.doc->hex(x, y).onMap = 1;
            f.doc->hex(x, y).noShade = 1;
            f.doc->hex(x, y).terrain = TER_CLEAR;
        }
    f.doc->hex(6, 9).terrain = TER_WATER;
    f.view->OnJumpMap();
    JumpStart& jump = *f.view->jumpMapWindow;
    const JumpFit fit = jump.Fit();
    EXPECT_EQ(fit.scale, 3.0);
    // The water hex of the miniature is where the window shows it, three times as large.
    const QImage miniature = jump.Paint_Miniature();
    const QImage window = jump.Paint_Window();
    ASSERT_EQ(window.size(), QSize(JumpStart::WINDOW_WIDTH, JumpStart::WINDOW_HEIGHT));
    const QPoint water(4 * 6 + 2 + 1, 3 * 9 + 1);  // row 9 is odd
    const QPointF inWindow = Jump_Miniature_To_Window(fit, water.x() + 0.5, water.y() + 0.5);
    EXPECT_EQ(window.pixel(inWindow.toPoint()), miniature.pixel(water));
    EXPECT_NE(window.pixel(inWindow.toPoint()), miniature.pixel(4 * 3 + 1, 3 * 9 + 1));
    // A click there scrolls the main map to the water hex's column and row (row 9 keeps the
    // parity of row 0).
    Click(&jump, inWindow.toPoint(), Qt::LeftButton);
    EXPECT_EQ(jump.hoverCell, (MapCell{6, 9}));
    EXPECT_EQ(f.doc->scrollX, 6);
    EXPECT_EQ(f.doc->scrollY, 8);
    // A click near the bottom of the miniature stops where the down arrow stops: the board's
    // last row at the foot of the map window, not three rows of board above the table.
    const QPointF nearBottom = Jump_Miniature_To_Window(fit, 4 * 3 + 2 + 1, 3 * 31 + 1);
    Click(&jump, nearBottom.toPoint(), Qt::LeftButton);
    EXPECT_EQ(jump.hoverCell, (MapCell{3, 31}));
    EXPECT_EQ(f.view->hexMetrics.scrollLimitRow, 19);
    EXPECT_EQ(f.doc->scrollY, 18) << "row 19 has the other parity than row 0";
    // The board fills the window's height but for a little table above and below it.
    const QPointF bottom = Jump_Miniature_To_Window(fit, 0, 3 * 32 + 4);
    EXPECT_GT(bottom.y(), JumpStart::WINDOW_HEIGHT - 16);
}

TEST(JumpMap, TheActingHumansSetUpZonesAreTintedInTheSetUpSegments)
{
    ViewFixture f(test::Windowed(1280, 960));
    CQARVDoc& doc = *f.doc;
    for (int x : {10, 12}) {
        doc.hex(x, 20).onMap = 1;
        doc.hex(x, 20).noShade = 1;
        doc.hex(x, 20).terrain = TER_CLEAR;
    }
    doc.hex(10, 20).setupZone = ZONE_GE;
    doc.scenario.contentsHidden = 0;
    doc.controllerA = CTRL_HUMAN;
    doc.controllerB = CTRL_HUMAN;
    doc.phasingSide = NAT_GERMAN;
    doc.segment = SEG_MOVEMENT_1;
    JumpStart& jump = *f.view->jumpMapWindow;
    const QImage moving = jump.Paint_Miniature();
    EXPECT_EQ(moving.pixel(4 * 10 + 1, 3 * 20 + 1), moving.pixel(4 * 12 + 1, 3 * 20 + 1));
    doc.segment = SEG_SETUP_A;
    const QImage setUp = jump.Paint_Miniature();
    EXPECT_NE(setUp.pixel(4 * 10 + 1, 3 * 20 + 1), setUp.pixel(4 * 12 + 1, 3 * 20 + 1));
    EXPECT_EQ(setUp.pixel(4 * 12 + 1, 3 * 20 + 1), moving.pixel(4 * 12 + 1, 3 * 20 + 1));
}

TEST(CentreMap, DoesNothingWithoutAComputerHexInSight)
{
    // Two human players: no hex is held by the computer's side.
    ViewFixture f(test::Windowed(1024, 768));
    f.doc->controllerA = CTRL_HUMAN;
    f.doc->controllerB = CTRL_HUMAN;
    f.doc->jumpOriginX = 7;
    f.doc->jumpOriginY = 9;
    f.view->Center_Map_On_Hex(20, 50);
    f.view->Center_Map_On_Hex(NONE, 50);
    EXPECT_EQ(f.doc->jumpPending, 0);
    EXPECT_EQ(f.doc->jumpOriginX, 7);
    EXPECT_EQ(f.doc->jumpOriginY, 9);
}

} // namespace
} // namespace gh
