// What the player waits for after an input: an action begins with the input, each part of it is
// timed apart from the parts inside it, the window's frames are counted, and the line written
// names every part that came.

#include <chrono>
#include <thread>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "support/board_builder.h"
#include "support/los_fixture.h"
#include "view/action_timing.h"
#include "view/multi_tree_ctrl.h"
#include "view/view_fixture.h"

namespace gh {
namespace {

struct Received {
    std::vector<ActionTimes> actions;
    Received()
    {
        ActionTiming::Set_Receiver([this](const ActionTimes& times) { actions.push_back(times); });
    }
    ~Received() { ActionTiming::Set_Receiver({}); }
};

void Sleep_Ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

TEST(ActionTiming, APartInsideAnotherIsTakenOutOfIt)
{
    Received received;
    ActionTiming& timing = *ActionTiming::Active();
    timing.Begin("NextSegment");
    {
        const ActionTiming::Span engine(ActionPart::Engine);
        Sleep_Ms(5);
        const ActionTiming::Span render(ActionPart::Render);
        Sleep_Ms(100);  // far longer than the engine's part, so a busy machine cannot blur the two
    }
    timing.Frame_Shown();
    timing.Frame_Shown();
    EXPECT_TRUE(timing.Open());
    timing.Begin("right click");  // the next input ends the action before it
    EXPECT_TRUE(timing.Open());
    timing.End();
    EXPECT_FALSE(timing.Open());

    ASSERT_EQ(received.actions.size(), 2u);
    const ActionTimes& first = received.actions[0];
    EXPECT_EQ(first.action, "NextSegment");
    EXPECT_EQ(first.frames, 2);
    EXPECT_EQ(first.Calls(ActionPart::Engine), 1);
    EXPECT_EQ(first.Calls(ActionPart::Render), 1);
    EXPECT_EQ(first.Calls(ActionPart::Paint), 0);
    EXPECT_GE(first.Ms(ActionPart::Render), 100.0);
    EXPECT_GE(first.Ms(ActionPart::Engine), 5.0);
    EXPECT_LT(first.Ms(ActionPart::Engine), first.Ms(ActionPart::Render)) << "the render's time is not the engine's";
    EXPECT_GE(first.totalMs, first.Ms(ActionPart::Engine) + first.Ms(ActionPart::Render));
    // An action with no frame shown has no time to the last frame.
    EXPECT_EQ(received.actions[1].action, "right click");
    EXPECT_EQ(received.actions[1].frames, 0);
    EXPECT_EQ(received.actions[1].totalMs, 0.0);
}

TEST(ActionTiming, TheLineNamesEveryPartThatCame)
{
    ActionTimes times;
    times.action = "right click";
    times.totalMs = 250.0;
    times.frames = 17;
    times.partMs[size_t(ActionPart::Engine)] = 0.5;
    times.partCalls[size_t(ActionPart::Engine)] = 1;
    times.partMs[size_t(ActionPart::Render)] = 20.25;
    times.partCalls[size_t(ActionPart::Render)] = 16;
    times.partMs[size_t(ActionPart::Pause)] = 183.0;
    times.partCalls[size_t(ActionPart::Pause)] = 15;
    times.partMs[size_t(ActionPart::ComputerWait)] = 30.0;
    times.partCalls[size_t(ActionPart::ComputerWait)] = 2;
    EXPECT_DOUBLE_EQ(times.Other_Ms(), 16.25);
    EXPECT_EQ(times.Line(), "action right click: 250.0 ms to the last frame, 17 frames; engine 0.5 (1), render 20.2 "
                            "(16), pause 183.0 (15), computer wait 30.0 (2), other 16.2");
}

// A German Fire segment in a shown view with the given number of German units in hex (2, 1).
void Show_Germans_In_Fire_Segment(test::ViewFixture& f, int units, QSize size)
{
    CQARVView& v = *f.view;
    Create_Hex_Area_Image(v.game(), test::Game_Sprite_Sheet());
    v.game().ui.gameRunning = true;
    v.hexMetrics.visibleRows = 13;
    v.hexMetrics.visibleColumns = 16;
    f.doc->segment = SEG_FIRE_1;
    f.doc->phasingSide = NAT_GERMAN;
    test::BoardBuilder b(*f.doc);
    for (int i = 0; i < units; ++i) b.unit(2, 1, NAT_GERMAN);
    v.resize(size);
    v.show();
    QTest::qWait(20);
}

TEST(ActionTiming, AClickOnTheMapIsTimedToTheFrameShown)
{
    test::ViewFixture f({});
    CQARVView& v = *f.view;
    Show_Germans_In_Fire_Segment(f, 1, QSize(1280, 1024));

    Received received;
    // Hex (2, 1): row 1 is shifted half a cell.
    QTest::mouseClick(&v, Qt::LeftButton, Qt::NoModifier,
                      QPoint(2 * HEX_CELL_WIDTH + HEX_ODD_ROW_SHIFT + 31, HEX_ROW_STEP + 35));
    QTest::qWait(20);
    ActionTiming::Active()->End();

    ASSERT_EQ(received.actions.size(), 1u);
    const ActionTimes& click = received.actions[0];
    EXPECT_EQ(click.action, "left click");
    EXPECT_EQ(v.game().ui.selectedHex, (HexPair{2, 1}));
    EXPECT_GE(click.frames, 1) << click.Line();
    EXPECT_EQ(click.Calls(ActionPart::Engine), 1) << click.Line();
    EXPECT_GE(click.Calls(ActionPart::Render), 1) << click.Line();
    EXPECT_GE(click.Calls(ActionPart::Paint), 1) << click.Line();
    EXPECT_GT(click.totalMs, 0.0);
}

// A click on a line of the unit tree, then the pointer going back over the map: the hex
// information panel it paints on its way is the pointer's, not the click's. The click ends with
// its own frame, as a click on the map does.
TEST(ActionTiming, AUnitTreeClickEndsWithItsFrameNotWithThePointersHexPanel)
{
    test::ViewFixture f(test::Windowed(1920, 1080));
    CQARVView& v = *f.view;
    Show_Germans_In_Fire_Segment(f, 2, QSize(1920, 1080));
    QTest::mouseClick(&v, Qt::LeftButton, Qt::NoModifier,
                      QPoint(2 * HEX_CELL_WIDTH + HEX_ODD_ROW_SHIFT + 31, HEX_ROW_STEP + 35));
    QTest::qWait(20);
    QTreeWidgetItem* line = nullptr;
    for (QTreeWidgetItemIterator it(v.unitTree); *it && !line; ++it)
        if ((*it)->data(0, CMultiTreeCtrl::CODE_ROLE).toInt() == 1) line = *it;
    ASSERT_NE(line, nullptr);

    Received received;
    QTest::mouseClick(v.unitTree->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(40, v.unitTree->visualItemRect(line).center().y()));
    QTest::qWait(20);
    // Across the map, one hex at a time: each hex repaints the information panel.
    for (int step = 0; step < 8; ++step) {
        QTest::mouseMove(&v, QPoint(300 + step * HEX_CELL_WIDTH, 300));
        QTest::qWait(10);
    }
    ActionTiming::Active()->End();

    ASSERT_EQ(received.actions.size(), 1u);
    const ActionTimes& click = received.actions[0];
    EXPECT_EQ(click.action, "unit tree line");
    EXPECT_EQ(click.frames, 1) << click.Line();
    EXPECT_EQ(click.Calls(ActionPart::Engine), 1) << click.Line();
    EXPECT_EQ(click.Calls(ActionPart::Paint), 1) << click.Line();
}

} // namespace
} // namespace gh
