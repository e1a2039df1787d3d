// The view's scrolling timer: held arrow keys (known from key events) and the cursor on the
// screen's edges move the map origin one step per case and tick, never past the scroll limits.

#include <cstdlib>
#include <filesystem>

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include "board/los_image.h"
#include "state/scenario_file.h"
#include "support/board_builder.h"
#include "support/build_paths.h"
#include "support/los_fixture.h"
#include "view/mouse_events.h"
#include "view/view_fixture.h"

namespace gh {
namespace {

void Key(QWidget* target, QEvent::Type type, int key, bool autoRepeat = false)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(target, &event);
}

struct TickCase {
    const char* name;
    QPoint origin;            // scroll origin before the ticks
    QPoint limits;            // scroll limit column, row
    std::vector<int> held;    // arrow keys held
    QPoint cursor;            // screen position of the cursor (screen 1280 x 1024)
    int ticks;                // ticks of timer 1
    QPoint expected;          // origin after the ticks
};
std::ostream& operator<<(std::ostream& out, const TickCase& c) { return out << c.name; }

class ScrollTick : public testing::TestWithParam<TickCase> {};

TEST_P(ScrollTick, MovesTheOriginByItsCases)
{
    const TickCase& c = GetParam();
    test::ViewFixture f(test::Windowed(1280, 1024));
    CQARVView& v = *f.view;
    v.hexMetrics.scrollLimitColumn = int16_t(c.limits.x());
    v.hexMetrics.scrollLimitRow = int16_t(c.limits.y());
    f.doc->scrollX = c.origin.x();
    f.doc->scrollY = c.origin.y();
    for (int key : c.held) Key(&v, QEvent::KeyPress, key);
    v.Set_Cursor_Source([&] { return c.cursor; });

    for (int tick = 0; tick < c.ticks; ++tick) v.OnTimer(1);
    EXPECT_EQ(QPoint(f.doc->scrollX, f.doc->scrollY), c.expected);
}

constexpr QPoint MIDDLE(640, 500);
constexpr int EDGE = CQARVView::EDGE_SCROLL_TICKS;  // the ticks of one edge step
static_assert(CQARVView::EDGE_SCROLL_BAND == 8);

INSTANTIATE_TEST_SUITE_P(
    MainView, ScrollTick,
    testing::Values(
        TickCase{"Nothing", {3, 3}, {10, 10}, {}, MIDDLE, 1, {3, 3}},
        TickCase{"RightKey", {3, 3}, {10, 10}, {Qt::Key_Right}, MIDDLE, 1, {4, 3}},
        TickCase{"RightKeyEveryTick", {3, 3}, {10, 10}, {Qt::Key_Right}, MIDDLE, 3, {6, 3}},
        // A step right is taken while the origin is not past the limit: one column beyond it.
        TickCase{"RightKeyStepsFromTheLimit", {10, 3}, {10, 10}, {Qt::Key_Right}, MIDDLE, 1, {11, 3}},
        TickCase{"RightKeyStopsPastTheLimit", {11, 3}, {10, 10}, {Qt::Key_Right}, MIDDLE, 1, {11, 3}},
        TickCase{"RightKeyWithLimitZero", {0, 0}, {0, 10}, {Qt::Key_Right}, MIDDLE, 3, {1, 0}},
        TickCase{"DownKeyStopsAtTheLimit", {3, 10}, {10, 10}, {Qt::Key_Down}, MIDDLE, 1, {3, 10}},
        TickCase{"LeftAndUpKeys", {3, 3}, {10, 10}, {Qt::Key_Left, Qt::Key_Up}, MIDDLE, 1, {2, 2}},
        TickCase{"LeftKeyAtZero", {0, 3}, {10, 10}, {Qt::Key_Left}, MIDDLE, 1, {0, 3}},
        // The edges step once per edge step, the first after the pointer has rested there.
        TickCase{"LeftEdgeWaitsOneEdgeStep", {5, 3}, {10, 10}, {}, {0, 500}, EDGE - 1, {5, 3}},
        TickCase{"LeftEdge", {5, 3}, {10, 10}, {}, {0, 500}, EDGE, {4, 3}},
        TickCase{"LeftEdgeTwoSteps", {5, 3}, {10, 10}, {}, {0, 500}, 2 * EDGE, {3, 3}},
        TickCase{"LeftBandsInnerPixel", {5, 3}, {10, 10}, {}, {7, 500}, EDGE, {4, 3}},
        TickCase{"PastTheLeftBand", {5, 3}, {10, 10}, {}, {8, 500}, 2 * EDGE, {5, 3}},
        // Key and edge both step, each after the other.
        TickCase{"LeftKeyOnTheLeftEdge", {9, 3}, {10, 10}, {Qt::Key_Left}, {0, 500}, EDGE, {9 - EDGE - 1, 3}},
        TickCase{"RightEdge", {3, 3}, {10, 10}, {}, {1279, 500}, EDGE, {4, 3}},
        TickCase{"RightBandsInnerPixel", {3, 3}, {10, 10}, {}, {1272, 500}, EDGE, {4, 3}},
        TickCase{"PastTheRightBand", {3, 3}, {10, 10}, {}, {1271, 500}, EDGE, {3, 3}},
        TickCase{"RightEdgeStepsFromTheLimit", {10, 3}, {10, 10}, {}, {1279, 500}, EDGE, {11, 3}},
        TickCase{"RightEdgeStopsPastTheLimit", {11, 3}, {10, 10}, {}, {1279, 500}, 2 * EDGE, {11, 3}},
        TickCase{"RightEdgeWithLimitZero", {0, 3}, {0, 10}, {}, {1279, 500}, EDGE, {0, 3}},
        TickCase{"TopLeftCorner", {3, 3}, {10, 10}, {}, {0, 0}, EDGE, {2, 2}},
        TickCase{"BottomEdge", {3, 3}, {10, 10}, {}, {640, 1023}, EDGE, {3, 4}},
        TickCase{"BottomBandsInnerPixel", {3, 3}, {10, 10}, {}, {640, 1016}, EDGE, {3, 4}},
        TickCase{"BottomEdgeWithLimitZero", {3, 0}, {10, 0}, {}, {640, 1023}, EDGE, {3, 0}},
        TickCase{"BeyondTheEdgeIsNoEdge", {3, 3}, {10, 10}, {}, {1280, 1024}, 2 * EDGE, {3, 3}},
        TickCase{"BelowTheWindowIsNoEdge", {3, 3}, {10, 10}, {}, {3, 1030}, 2 * EDGE, {3, 3}}),
    [](const testing::TestParamInfo<TickCase>& info) { return std::string(info.param.name); });

class ScrollTimer : public testing::Test {
protected:
    test::ViewFixture f{test::Windowed(1280, 1024)};
    CQARVView& v = *f.view;

    void SetUp() override
    {
        v.hexMetrics.scrollLimitColumn = 22;
        v.hexMetrics.scrollLimitRow = 49;
        v.Set_Cursor_Source([] { return MIDDLE; });
    }
};

TEST_F(ScrollTimer, KeyScrollsUntilReleasedAndAutoRepeatDoesNotRelease)
{
    Key(&v, QEvent::KeyPress, Qt::Key_Right);
    v.OnTimer(1);
    Key(&v, QEvent::KeyRelease, Qt::Key_Right, true);
    Key(&v, QEvent::KeyPress, Qt::Key_Right, true);
    v.OnTimer(1);
    EXPECT_EQ(f.doc->scrollX, 2);
    Key(&v, QEvent::KeyRelease, Qt::Key_Right);
    v.OnTimer(1);
    EXPECT_EQ(f.doc->scrollX, 2);
}

TEST_F(ScrollTimer, AShortTapBetweenTwoTicksStillSteps)
{
    Key(&v, QEvent::KeyPress, Qt::Key_Right);
    Key(&v, QEvent::KeyRelease, Qt::Key_Right);
    Key(&v, QEvent::KeyPress, Qt::Key_Down);
    Key(&v, QEvent::KeyRelease, Qt::Key_Down);
    v.OnTimer(1);
    EXPECT_EQ(QPoint(f.doc->scrollX, f.doc->scrollY), QPoint(1, 1));
    v.OnTimer(1);
    EXPECT_EQ(QPoint(f.doc->scrollX, f.doc->scrollY), QPoint(1, 1)) << "one step per tap";
}

TEST(ScrollWindow, TheEdgesOfAWindowAreTheWindowsOwn)
{
    // A 1280 x 960 window centred on a 1280 x 1024 screen stands 32 pixels below the top.
    test::ViewFixture f(test::Windowed(1280, 960));
    CQARVView& v = *f.view;
    v.hexMetrics.scrollLimitColumn = 22;
    v.hexMetrics.scrollLimitRow = 49;
    v.setGeometry(0, 32, 1280, 960);
    QPoint cursor(640, 32 + 959);  // the window's last row
    v.Set_Cursor_Source([&] { return cursor; });
    auto edgeStep = [&v] {
        for (int tick = 0; tick < CQARVView::EDGE_SCROLL_TICKS; ++tick) v.OnTimer(1);
    };
    edgeStep();
    EXPECT_EQ(f.doc->scrollY, 1);
    cursor = QPoint(640, 959);  // the middle of the window on the screen's row 959
    edgeStep();
    EXPECT_EQ(f.doc->scrollY, 1);
    cursor = QPoint(640, 32);  // the window's first row
    edgeStep();
    EXPECT_EQ(f.doc->scrollY, 0);
}

TEST_F(ScrollTimer, LeavingTheBandStopsTheEdgeAndTheWaitStartsAgain)
{
    f.doc->scrollX = 10;
    QPoint cursor(3, 500);
    v.Set_Cursor_Source([&] { return cursor; });
    for (int tick = 0; tick < CQARVView::EDGE_SCROLL_TICKS * 3; ++tick) v.OnTimer(1);
    EXPECT_EQ(f.doc->scrollX, 7) << "ten steps a second: three in three edge steps";
    // The pointer leaves the band one tick before the next step, and comes back.
    for (int tick = 0; tick < CQARVView::EDGE_SCROLL_TICKS - 1; ++tick) v.OnTimer(1);
    cursor = MIDDLE;
    v.OnTimer(1);
    cursor = QPoint(3, 500);
    for (int tick = 0; tick < CQARVView::EDGE_SCROLL_TICKS - 1; ++tick) v.OnTimer(1);
    EXPECT_EQ(f.doc->scrollX, 7);
    v.OnTimer(1);
    EXPECT_EQ(f.doc->scrollX, 6);
}

TEST_F(ScrollTimer, RowStepsFlipTheRowParityAndForgetTheVisibleHexes)
{
    f.doc->hex(4, 1).onScreen = 1;  // leaves the window with the scrolling
    Key(&v, QEvent::KeyPress, Qt::Key_Down);
    std::vector<int> parity;
    for (int tick = 0; tick < 3; ++tick) {
        v.OnTimer(1);
        parity.push_back(v.firstRowEven);
    }
    EXPECT_EQ(f.doc->scrollY, 3);
    EXPECT_EQ(v.mapOrigin, QPoint(0, 3));  // each step redraws the map from the new origin
    EXPECT_EQ(parity, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(f.doc->hex(4, 1).onScreen, 0);
    EXPECT_EQ(f.doc->hex(4, 3).onScreen, 1);  // the drawing marks the new window
}

TEST_F(ScrollTimer, NothingMovesUnderTheOrderOfBattleOrOnTheOtherTimer)
{
    Key(&v, QEvent::KeyPress, Qt::Key_Right);
    v.OnTimer(2);
    EXPECT_EQ(f.doc->scrollX, 0);
    v.oobPanelShown = 1;
    v.OnTimer(1);
    EXPECT_EQ(f.doc->scrollX, 0);
    v.oobPanelShown = 0;
    v.OnTimer(1);
    EXPECT_EQ(f.doc->scrollX, 1);
}

TEST_F(ScrollTimer, LimitsComeFromTheScreenSizeAndTheMapsBoards)
{
    f.doc->scenario.boardRows = 2;
    f.doc->scenario.boardColumns = 3;
    v.Load_Options();
    EXPECT_EQ(v.hexMetrics.scrollLimitRow, 50) << "rows 50 to 64: the boards' last row shows";
    EXPECT_EQ(v.hexMetrics.scrollLimitColumn, 12);
    EXPECT_EQ(v.hexMetrics.visibleRows, 14);
    EXPECT_EQ(v.Map_Window_Rect(), QRect(0, 0, 1280 - 182, 1024 - 158));
    // A board count out of range keeps the limits.
    f.doc->scenario.boardColumns = 5;
    v.Load_Options();
    EXPECT_EQ(v.hexMetrics.scrollLimitColumn, 12);
}

// The map's last column comes on screen by the arrow keys: on the four boards across of "The
// Brennmark Crossroads" the right arrow scrolls until column 39 shows, and a click there selects
// its hex.
TEST(ScrollWindow, TheRightArrowBringsTheMapsLastColumnUnderThePointer)
{
    struct SizeCase { int width, height, furthestColumn; };
    const SizeCase sizes[] = {{1024, 768, 27}, {1280, 960, 23}, {1920, 1080, 13}};
    const HexPair last{39, 2};
    for (const SizeCase& c : sizes) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        test::ViewFixture f(test::Windowed(c.width, c.height));
        CQARVView& v = *f.view;
        CQARVDoc& doc = *f.doc;
        const std::filesystem::path scenario =
            std::filesystem::path(GRIMHOLLOW_RUNTIME_DIR) / "Scenarios" / "The Brennmark Crossroads.scn";
        ASSERT_TRUE(Load_Scenario_File(v.game(), scenario.string()));
        ASSERT_EQ(doc.scenario.boardColumns, 4);
        Create_Hex_Area_Image(v.game(), test::Game_Sprite_Sheet());
        v.Load_Options();
        v.resize(v.screenSize);
        v.game().ui.gameRunning = true;
        doc.segment = SEG_FIRE_1;
        doc.phasingSide = doc.scenario.sideA;
        doc.otherSide = doc.scenario.sideB;
        test::BoardBuilder(doc).unit(last.x, last.y, doc.phasingSide);
        doc.hex(last.x, last.y).control = doc.phasingSide;
        v.Draw_Map();
        EXPECT_FALSE(doc.hex(last.x, last.y).onScreen);

        Key(&v, QEvent::KeyPress, Qt::Key_Right);
        for (int tick = 0; tick < 2 * MAP_COLUMNS; ++tick) v.OnTimer(1);
        Key(&v, QEvent::KeyRelease, Qt::Key_Right);
        v.OnTimer(1);
        EXPECT_EQ(f.doc->scrollX, c.furthestColumn);

        const HexRecord& hex = doc.hex(last.x, last.y);
        ASSERT_TRUE(hex.onScreen);
        const QPoint centre(hex.screenX + HEX_CELL_WIDTH / 2, hex.screenY + HEX_CELL_HEIGHT / 2);
        EXPECT_TRUE(v.Map_Window_Rect().contains(centre)) << centre.x() << ", " << centre.y();
        test::Mouse(v, QEvent::MouseMove, centre, Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(v.game().ui.targetHex, last) << "under the pointer";
        test::Mouse(v, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
        test::Mouse(v, QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(v.game().ui.selectedHex, last);
        EXPECT_EQ(doc.hex(last.x, last.y).moveMark, 1);
        if (const char* dir = std::getenv("GRIMHOLLOW_SHOT_DIR"))
            v.grab().save(QString("%1/brennmark_column39_%2x%3.png").arg(dir).arg(c.width).arg(c.height));
    }
}

} // namespace
} // namespace gh
