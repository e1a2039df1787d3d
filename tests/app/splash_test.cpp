// The splash window: shown while the frame is built, taken away by the first key or mouse
// button (which does nothing else), and its going starts the game, once, from the event loop.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <gtest/gtest.h>

#include "app/event_loop.h"
#include "app/main_frame.h"
#include "app/message_recorder.h"
#include "app/qarv_app.h"
#include "app/runtime_folder.h"
#include "app/splash_window.h"
#include "view/qarv_view.h"

namespace gh {
namespace {

using test::Let_The_Loop_Run;

// A window that counts the keys and clicks that reach it.
class Probe : public QWidget {
public:
    int keys = 0;
    int clicks = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++keys; }
    void mousePressEvent(QMouseEvent*) override { ++clicks; }
};

void Press_Key(QWidget* target)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_M, Qt::NoModifier, "m");
    QApplication::sendEvent(target, &press);
}

void Press_Left(QWidget* target)
{
    const QPointF at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

// Lets the event loop do what is queued: the splash's deferred deletion, then the game start.
class Splash : public testing::Test {
protected:
    test::RuntimeFolder folder{test::Windowed(1024, 768)};
    test::MessageRecorder boxes;
    CQARVApp app{{.programDir = folder.Path(), .screenSize = QSize(1280, 1024)}};
    Probe probe;

    void SetUp() override
    {
        ASSERT_TRUE(app.InitInstance());
        probe.show();
    }
};

TEST_F(Splash, CoversTheScreenWithThePictureInItsMiddle)
{
    CSplashWnd* splash = CSplashWnd::Instance();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->geometry(), QRect(0, 0, 1280, 1024));
    EXPECT_EQ(splash->parentWidget(), app.Frame());
    // The 900 x 648 picture stands at (190, 188); the rest is black.
    const QImage shot = splash->grab().toImage();
    EXPECT_EQ(shot.pixelColor(189, 500), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(640, 187), QColor(Qt::black));
    EXPECT_NE(shot.pixelColor(640, 600), QColor(Qt::black));
    // The game waits for the splash to go.
    Let_The_Loop_Run();
    EXPECT_EQ(app.View()->Session_Starts(), 0);
}

// The rest of the start-up (the view with its pictures and sounds, the menus) waits for the
// splash's first frame: when the start-up is over, before the event loop has run, the splash
// already stands on the screen with its picture, and its four seconds have begun. A splash mapped
// and left unpainted while the start-up works stands black for part of a second.
TEST_F(Splash, ItsFirstFrameIsOnTheScreenBeforeTheRestOfTheStartUp)
{
    CSplashWnd* splash = CSplashWnd::Instance();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->Pause_Started());
    const QImage onScreen = splash->screen()->grabWindow(splash->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(onScreen.size(), QSize(1280, 1024));
    EXPECT_EQ(onScreen.pixelColor(189, 500), QColor(Qt::black));
    EXPECT_EQ(onScreen.pixel(640, 600), splash->grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(640, 600));
    EXPECT_NE(onScreen.pixelColor(640, 600), QColor(Qt::black)) << "the picture is on the screen";
}

TEST_F(Splash, FirstKeyEndsItAndIsConsumed)
{
    Press_Key(&probe);
    EXPECT_EQ(CSplashWnd::Instance(), nullptr);
    EXPECT_EQ(probe.keys, 0);
    Let_The_Loop_Run();
    EXPECT_EQ(app.View()->Session_Starts(), 1);

    // Later keys reach the windows, and the game is not started again.
    Press_Key(&probe);
    Let_The_Loop_Run();
    EXPECT_EQ(probe.keys, 1);
    EXPECT_EQ(app.View()->Session_Starts(), 1);
}

TEST_F(Splash, FirstClickEndsItAndIsConsumed)
{
    Press_Left(&probe);
    EXPECT_EQ(CSplashWnd::Instance(), nullptr);
    EXPECT_EQ(probe.clicks, 0);
    Let_The_Loop_Run();
    EXPECT_EQ(app.View()->Session_Starts(), 1);
    Press_Left(&probe);
    EXPECT_EQ(probe.clicks, 1);
}

TEST_F(Splash, AcceleratorKeyOnlyEndsIt)
{
    app.Frame()->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_NE(CSplashWnd::Instance(), nullptr);
    QKeyEvent ctrlQ(QEvent::KeyPress, Qt::Key_Q, Qt::ControlModifier);
    QApplication::sendEvent(app.View(), &ctrlQ);
    EXPECT_EQ(CSplashWnd::Instance(), nullptr);
    EXPECT_TRUE(boxes.boxes.empty());  // no "Are you sure you want to exit ?"
}

TEST(SplashWithoutPicture, IsReportedAndNoGameStarts)
{
    test::RuntimeFolder folder(test::Windowed(1024, 768));
    folder.Remove("Graphics/ui/bitmap_318.png");
    test::MessageRecorder boxes;
    CQARVApp app({.programDir = folder.Path(), .screenSize = QSize(1920, 1080)});
    ASSERT_TRUE(app.InitInstance());

    EXPECT_EQ(CSplashWnd::Instance(), nullptr);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Sorry, " + folder.Path_String() +
                                                      "/Graphics/ui/bitmap_318.png cannot be located."});
    // The run ends: the scenario manager never opens.
    Let_The_Loop_Run();
    EXPECT_EQ(app.View()->Session_Starts(), 0);
    EXPECT_FALSE(app.Frame()->isVisible());
}

// How a splash ends: it goes as a splash goes (Hide_Splash: its time, a key, a click) and the
// event loop deletes it, or it is destroyed with the window that owns it, as when the program
// ends while it shows or before that deletion has run. Only its going starts the game: its
// owner, being destroyed, is no longer there to start one.
struct SplashEnd {
    const char* name;
    bool hidden;          // Hide_Splash first
    bool ownerDestroyed;  // then its owner is destroyed, before the loop runs
    int gameStarts;
};

class SplashEnding : public testing::TestWithParam<SplashEnd> {};

TEST_P(SplashEnding, OnlyItsGoingStartsTheGame)
{
    const SplashEnd& end = GetParam();
    test::RuntimeFolder folder;
    int gameStarts = 0;
    auto owner = std::make_unique<QWidget>();
    ASSERT_TRUE(CSplashWnd::CSplashWnd_Show(owner.get(), folder.Path(), QSize(640, 480), [&gameStarts] { ++gameStarts; }));
    if (end.hidden) CSplashWnd::Hide_Splash();
    if (end.ownerDestroyed) owner.reset();
    Let_The_Loop_Run();
    EXPECT_EQ(gameStarts, end.gameStarts);
    EXPECT_EQ(CSplashWnd::Instance(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, SplashEnding,
    testing::Values(SplashEnd{"GoesAsASplash", true, false, 1},
                    SplashEnd{"DestroyedWithItsOwnerWhileItShows", false, true, 0},
                    SplashEnd{"DestroyedWithItsOwnerBeforeItsDeletionRan", true, true, 0}),
    [](const testing::TestParamInfo<SplashEnd>& info) { return std::string(info.param.name); });

// Takes the queued calls that reach a window, and runs none of them.
class QueuedCallCatcher : public QObject {
public:
    int calls = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MetaCall) return false;
        ++calls;
        return true;
    }
};

// The game ending while its splash shows (a signal, --grab at its 500 ms), or after the splash
// was told to go but before its deletion ran: the frame is destroyed, and the splash with it.
// The splash's end then queues no game start on the view: it would reach it through the frame,
// whose destructor has already run.
class SplashAtTheEnd : public testing::TestWithParam<bool> {};

TEST_P(SplashAtTheEnd, TheGameEndingWithItStartsNoGame)
{
    const bool hidden = GetParam();
    test::RuntimeFolder folder{test::Windowed(1024, 768)};
    test::MessageRecorder boxes;
    auto app = std::make_unique<CQARVApp>(AppOptions{.programDir = folder.Path(), .screenSize = QSize(1280, 1024)});
    ASSERT_TRUE(app->InitInstance());
    // The sprite sheet's decode posts its end to the view: taken before the test looks.
    app->View()->Finish_Terrain_Sheet();
    Let_The_Loop_Run();
    ASSERT_NE(CSplashWnd::Instance(), nullptr);

    // The game start is a call queued on the view: as the splash is destroyed, whatever it
    // queued there is taken, while the view still stands.
    QPointer<CQARVView> view = app->View();
    QueuedCallCatcher catcher;
    view->installEventFilter(&catcher);
    QObject::connect(CSplashWnd::Instance(), &QObject::destroyed, [view] {
        if (view) QCoreApplication::sendPostedEvents(view, QEvent::MetaCall);
    });
    if (hidden) CSplashWnd::Hide_Splash();
    app.reset();
    EXPECT_EQ(catcher.calls, 0);
    EXPECT_EQ(CSplashWnd::Instance(), nullptr);
    EXPECT_TRUE(boxes.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Moments, SplashAtTheEnd, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "ToldToGo" : "Showing");
                         });

} // namespace
} // namespace gh
