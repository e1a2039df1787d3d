// The jump map window: opened beside the middle of the screen, its miniature and frame, a left
// click that moves the main map, a right click that hides it; and the centring of the map.

#include <string>

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "board/los_image.h"
#include "game/game.h"
#include "platform/ui_pictures.h"
#include "support/los_fixture.h"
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
    // The whole map: the largest origin is column 23 and row 83.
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
        {{4 * 30, 3 * 90}, 23, 82},            // clamped: the last column and row end the window, 83 is odd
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

// A click low on the jump map takes the map no further down than the row whose window ends on
// the grid's last row (96 less the rows in view), kept to the parity of the row at opening, at
// every screen size and on every map. On maps of fewer than three board rows that is not where
// the down arrow stops.
TEST(JumpMap, AClickFarDownStopsAtTheRowWhoseWindowEndsOnTheLastRow)
{
    struct Case {
        int width, height, boardRows;
        int openedAt;  // the origin row when the jump map is opened
        int row;       // the cell clicked, in column 0
        int scrollY;   // the origin row the click gives
        int arrowRow;  // the down arrow's furthest row there
    };
    const Case cases[] = {
        {1280, 960, 3, 10, 23, 22, 83},  // one row up to the parity of row 10
        {1280, 960, 3, 10, 24, 24, 83},
        {1280, 960, 3, 10, 90, 82, 83},  // row 83 has the other parity
        {1280, 960, 1, 10, 90, 82, 19},
        {1280, 960, 1, 0, 40, 40, 19},
        {1280, 1024, 2, 1, 85, 81, 50},  // 96 - 14 = 82, odd base row: 81
        {1024, 768, 2, 1, 80, 79, 55},
        {3840, 2160, 1, 0, 70, 60, 11},  // 96 - 35 = 61, even base row: 60
        {3840, 2160, 2, 1, 61, 61, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + ", " +
                     std::to_string(c.boardRows) + " board rows, row " + std::to_string(c.row));
        ViewFixture f(test::Windowed(c.width, c.height), QSize(c.width, c.height));
        f.doc->scenario.boardRows = c.boardRows;
        f.doc->scenario.boardColumns = 4;
        f.view->Load_Options();
        ASSERT_EQ(f.view->hexMetrics.scrollLimitRow, c.arrowRow);
        f.doc->scrollY = c.openedAt;
        f.view->OnJumpMap();
        JumpStart& jump = *f.view->jumpMapWindow;
        Click(&jump, QPoint((c.row % 2 != 0 ? 2 : 0) + 1, 3 * c.row + 1), Qt::LeftButton);
        EXPECT_EQ(jump.hoverCell, (MapCell{0, c.row}));
        EXPECT_EQ(f.doc->scrollX, 0);
        EXPECT_EQ(f.doc->scrollY, c.scrollY);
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
    // A click near the bottom of the miniature takes the map to the clicked row (row 31 has the
    // other parity than row 0: one row up), as on any map.
    const QPointF nearBottom = Jump_Miniature_To_Window(fit, 4 * 3 + 2 + 1, 3 * 31 + 1);
    Click(&jump, nearBottom.toPoint(), Qt::LeftButton);
    EXPECT_EQ(jump.hoverCell, (MapCell{3, 31}));
    EXPECT_EQ(f.doc->scrollY, 30);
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

// The computer shows the player where it acts: the map moves the hex towards the middle of the
// window, but no further right or down than the column and row whose window ends on the grid's
// last column and row (39 and 96 less the columns and rows in view), whatever the scenario's
// boards; with 39 columns in view the origin column is always 0. On maps of fewer boards than
// the grid holds (and at 3840 x 2160 on any map) that is not where the arrow keys stop.
TEST(CentreMap, TheOriginStopsWhereTheWindowEndsOnTheGridsLastColumnAndRow)
{
    struct Case {
        int width, height, boardRows, boardColumns;
        int x, y;              // the hex centred on
        MapCell origin;        // the pending origin, applied to the map
    };
    const Case cases[] = {
        {1024, 768, 3, 4, 20, 50, {13, 45}},   // a 14, b 46: an even row takes one off both
        {1024, 768, 3, 4, 3, 2, {1, 1}},       // a 1, b 1
        {3840, 2160, 3, 4, 30, 50, {0, 41}},   // b 42 even: one row up, column 0 stays
        {3840, 2160, 1, 1, 30, 50, {0, 41}},
        {3840, 2160, 3, 4, 39, 95, {0, 61}},   // the last row whose window ends on row 96
        {1024, 768, 1, 1, 30, 60, {23, 55}},   // a 24, b 56 even: one off both
        {1920, 1080, 1, 1, 17, 3, {4, 1}},
        {1280, 1024, 2, 2, 35, 90, {22, 81}},  // a 27 held to 23, b 83 to 82, even: one off both
        {2560, 1440, 3, 3, 39, 96, {3, 75}},
        {1600, 900, 3, 3, 39, 50, {18, 45}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + ", boards " +
                     std::to_string(c.boardRows) + " x " + std::to_string(c.boardColumns) + ", hex (" +
                     std::to_string(c.x) + ", " + std::to_string(c.y) + ")");
        ViewFixture f(test::Windowed(c.width, c.height), QSize(c.width, c.height));
        CQARVDoc& doc = *f.doc;
        doc.scenario.boardRows = c.boardRows;
        doc.scenario.boardColumns = c.boardColumns;
        f.view->Load_Options();
        // A person (the Germans) against the computer (the Russians), on open ground in full view.
        doc.scenario.sideA = NAT_GERMAN;
        doc.scenario.sideB = NAT_RUSSIAN;
        doc.controllerA = CTRL_HUMAN;
        doc.controllerB = CTRL_COMPUTER;
        doc.scenario.fogOfWar = FOW_OFF;
        doc.scenario.contentsHidden = 0;
        for (int x = 0; x < MAP_COLUMNS; ++x)
            for (int y = 0; y < MAP_ROWS; ++y) doc.hex(x, y).onMap = 1;
        // A Russian squad beside the hex, which it sees.
        HexRecord& russian = doc.hex(c.x, c.y == 0 ? 1 : c.y - 1);
        russian.control = NAT_RUSSIAN;
        russian.units[0] = 4;
        Create_LOS_Image(f.view->game(), test::Game_Sprite_Sheet());
        Create_Hex_Area_Image(f.view->game(), test::Game_Sprite_Sheet());
        f.view->Center_Map_On_Hex(c.x, c.y);
        EXPECT_EQ((MapCell{doc.jumpOriginX, doc.jumpOriginY}), c.origin);
        EXPECT_EQ((MapCell{doc.scrollX, doc.scrollY}), c.origin);
    }
}

} // namespace
} // namespace gh
