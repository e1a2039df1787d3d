// A saved game handed over by a second start of the program: the running game opens it as
// Saved Game does, in place of the scenario manager, or after End Scenario's question when a
// game runs; a damaged one is refused with the reader's message. And the exchange over the
// local socket between the two starts.

#include <filesystem>
#include <future>
#include <memory>

#include <optional>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "app/event_loop.h"
#include "app/main_frame.h"
#include "app/message_recorder.h"
#include "app/qarv_app.h"
#include "app/runtime_folder.h"
#include "app/saved_game_hand_over.h"
#include "app/splash_window.h"
#include "dialogs/computer_on_side_a.h"
#include "dialogs/modal_script.h"
#include "dialogs/scenario_manager.h"
#include "game/computer_chain.h"
#include "platform/input_gate.h"
#include "session/save_game.h"
#include "state/byte_stream.h"
#include "state/saved_game_samples.h"
#include "state/side_lookups.h"
#include "support/build_paths.h"
#include "support/game_fixture.h"
#include "view/qarv_view.h"

namespace gh {
namespace {

using test::Let_The_Loop_Run;

// The sample game saved at path, at the given turn.
void Save_Sample(const QString& path, int16_t turn)
{
    test::GameFixture saved;
    test::Put_Sample_Game(saved.doc);
    saved.doc.turn = turn;
    ASSERT_TRUE(Save_Game_File(saved.game, path.toStdString()));
}

// The game's runtime copy with the shipped scenarios too, for the scenario manager to list.
void Add_Scenarios(const test::RuntimeFolder& folder)
{
    std::filesystem::copy(std::filesystem::path(GRIMHOLLOW_RUNTIME_DIR) / "Scenarios",
                          std::filesystem::path(folder.Path_String()) / "Scenarios",
                          std::filesystem::copy_options::recursive);
}

bool Is_Scenario_Manager(const QDialog& dialog) { return qobject_cast<const XScenarioManager*>(&dialog); }

// Runs the events until `done` holds or `limitMs` pass; whether it holds.
template <typename Condition>
bool Wait_Until(Condition done, int limitMs = 2000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return done();
}

// Counts the times a window is made the active one.
class WindowActivations : public QObject {
public:
    explicit WindowActivations(QWidget* window) { window->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate) ++count;
        return false;
    }
};

// A game under way: the sample game at turn 3 opened from the command line, the splash gone;
// and a saved game at turn 6 to hand over to it.
struct GameUnderWay {
    test::RuntimeFolder folder{test::Windowed(1280, 1024)};
    const QString running = folder.Path() + "/Save/Running.sav";
    const QString handed = folder.Path() + "/Save/Handed.sav";
    test::ModalScript modals{[](QDialog&) { return int(QDialog::Rejected); }};
    std::unique_ptr<CQARVApp> app;

    void Start()
    {
        Save_Sample(running, 3);
        Save_Sample(handed, 6);
        app = std::make_unique<CQARVApp>(AppOptions{folder.Path(), QSize(1920, 1080), {running}, {}});
        ASSERT_TRUE(app->InitInstance());
        CSplashWnd::Hide_Splash();
        Let_The_Loop_Run();
        ASSERT_EQ(app->Document().turn, 3);
    }
};

TEST(HandOver, TheScenarioManagerGivesWayToTheHandedOverGame)
{
    test::RuntimeFolder folder(test::Windowed(1280, 1024));
    Add_Scenarios(folder);
    const QString path = folder.Path() + "/Save/Battle.sav";
    Save_Sample(path, 3);

    test::MessageRecorder boxes;
    CQARVApp app({.programDir = folder.Path(), .screenSize = QSize(1920, 1080)});
    int managers = 0;
    test::ModalScript modals([&](QDialog& dialog) {
        if (!Is_Scenario_Manager(dialog)) return int(QDialog::Rejected);
        // The file arrives while the player looks at the scenario manager.
        if (++managers == 1) app.View()->Open_Handed_Over_Game(path);
        return dialog.result();
    });
    ASSERT_TRUE(app.InitInstance());
    CSplashWnd::Hide_Splash();
    Let_The_Loop_Run();

    EXPECT_EQ(managers, 1);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
    EXPECT_TRUE(app.View()->game().ui.gameRunning);
    EXPECT_EQ(app.Document().turn, 3);
    EXPECT_EQ(app.Document().units[0].hexX, 4);
    EXPECT_EQ(app.Document().savePath, path.toStdString()) << "Ctrl+S saves to the handed-over file";
}

TEST(HandOver, BeforeTheFirstGameStartTheGameStartOpensIt)
{
    test::RuntimeFolder folder(test::Windowed(1280, 1024));
    const QString path = folder.Path() + "/Save/Battle.sav";
    Save_Sample(path, 5);

    test::MessageRecorder boxes;
    test::ModalScript modals([](QDialog&) { return int(QDialog::Rejected); });
    CQARVApp app({.programDir = folder.Path(), .screenSize = QSize(1920, 1080)});
    ASSERT_TRUE(app.InitInstance());
    app.View()->Open_Handed_Over_Game(path);  // the splash still shows
    EXPECT_EQ(app.View()->Session_Starts(), 0);
    CSplashWnd::Hide_Splash();
    Let_The_Loop_Run();

    EXPECT_EQ(modals.runs, std::vector<std::string>{}) << "no scenario manager";
    EXPECT_TRUE(app.View()->game().ui.gameRunning);
    EXPECT_EQ(app.Document().turn, 5);
}

TEST(HandOver, AGameUnderWayEndsOnlyWhenThePlayerSaysSo)
{
    GameUnderWay f;
    test::MessageRecorder boxes;
    ASSERT_NO_FATAL_FAILURE(f.Start());
    CQARVApp& app = *f.app;
    const QString& running = f.running;
    const QString& handed = f.handed;
    const test::ModalScript& modals = f.modals;

    boxes.yesNoAnswers = {false};
    app.View()->Open_Handed_Over_Game(handed);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Are you sure you want to end this scenario ?"});
    EXPECT_EQ(app.Document().turn, 3) << "answered No: the game goes on";
    EXPECT_EQ(app.Document().savePath, running.toStdString());

    boxes.yesNoAnswers = {true};
    app.View()->Open_Handed_Over_Game(handed);
    Let_The_Loop_Run();
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Are you sure you want to end this scenario ?",
                                                       "Are you sure you want to end this scenario ?"}));
    EXPECT_EQ(modals.runs, std::vector<std::string>{}) << "no scenario manager between the games";
    EXPECT_TRUE(app.View()->game().ui.gameRunning);
    EXPECT_EQ(app.Document().turn, 6);
    EXPECT_EQ(app.Document().savePath, handed.toStdString());
}

// The window never comes above a message box of the game's own: a file handed over while the
// box is up waits, the box keeps the active window and the player's keys (Return closes it), and
// the file is offered once it has gone.
TEST(HandOver, WaitsBehindTheGamesOwnMessageBoxAndIsOfferedWhenItCloses)
{
    GameUnderWay f;
    ASSERT_NO_FATAL_FAILURE(f.Start());
    CQARVApp& app = *f.app;
    const test::RuntimeFolder& folder = f.folder;
    const QString& handed = f.handed;
    CMainFrame* frame = app.Frame();
    frame->activateWindow();
    ASSERT_TRUE(Wait_Until([&] { return QApplication::activeWindow() == frame; }));
    WindowActivations activations(frame);

    // Saving into a folder that is not there brings the game's own box, the real one.
    app.Document().savePath = folder.Path_String() + "/Gone/Running.sav";
    std::optional<test::MessageRecorder> questions;
    QString boxText;
    bool boxActiveThroughout = false;
    int frameActivationsWithTheBoxUp = -1;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(qobject_cast<QMessageBox*>(box), nullptr);
        ASSERT_TRUE(Wait_Until([&] { return QApplication::activeWindow() == box; }));
        boxText = qobject_cast<QMessageBox*>(box)->text();
        activations.count = 0;
        app.View()->Open_Handed_Over_Game(handed);
        // Longer than two looks whether the game is free.
        Wait_Until([] { return false; }, 600);
        boxActiveThroughout = QApplication::activeWindow() == box;
        frameActivationsWithTheBoxUp = activations.count;
        questions.emplace();
        questions->yesNoAnswers = {true};
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
    });
    app.View()->OnFileSave();
    ASSERT_TRUE(questions.has_value());
    EXPECT_EQ(boxText.toStdString(), "The game cannot be saved as \"" + folder.Path_String() +
                                         "/Gone/Running.sav\". No such file or directory.");
    EXPECT_TRUE(boxActiveThroughout) << "the box stays the active window";
    EXPECT_EQ(frameActivationsWithTheBoxUp, 0) << "the window does not come above its box";
    EXPECT_EQ(questions->Texts(), std::vector<std::string>{}) << "nothing is asked while the box is up";

    ASSERT_TRUE(Wait_Until([&] { return !questions->boxes.empty(); }));
    Let_The_Loop_Run();
    EXPECT_EQ(questions->Texts(), std::vector<std::string>{"Are you sure you want to end this scenario ?"});
    EXPECT_EQ(app.Document().turn, 6);
    EXPECT_EQ(app.Document().savePath, handed.toStdString());
}

// A pause (a sound, a shot's animation) takes no input: a file handed over meanwhile is asked
// about once it is over, not in the middle of the action that paused.
TEST(HandOver, WaitsForTheEndOfAPause)
{
    GameUnderWay f;
    test::MessageRecorder boxes;
    ASSERT_NO_FATAL_FAILURE(f.Start());
    CQARVApp& app = *f.app;

    boxes.yesNoAnswers = {true};
    QTimer::singleShot(50, [&] { app.View()->Open_Handed_Over_Game(f.handed); });
    app.View()->Pause(600);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{}) << "nothing asked during the pause";
    EXPECT_EQ(app.Document().turn, 3);
    ASSERT_TRUE(Wait_Until([&] { return !boxes.boxes.empty(); }));
    Let_The_Loop_Run();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Are you sure you want to end this scenario ?"});
    EXPECT_EQ(app.Document().turn, 6);
}

// Where the game stands when a file is handed over during the computer's turn.
struct ComputerMoment {
    const char* name;
    Segment segment;
    ComputerContinuation pending;  // None: it waits for AI Continue
    bool askedAtOnce;
};

std::ostream& operator<<(std::ostream& out, const ComputerMoment& moment) { return out << moment.name; }

class HandOverDuringTheComputersTurn : public testing::TestWithParam<ComputerMoment> {};

// The End Scenario question comes at the first moment the game takes the player's input: at
// once while the computer waits for AI Continue, once its step is over while it goes on by itself.
TEST_P(HandOverDuringTheComputersTurn, AsksWhenTheGameFirstTakesThePlayersInput)
{
    const ComputerMoment& moment = GetParam();
    test::RuntimeFolder folder(test::Windowed(1280, 1024));
    Add_Scenarios(folder);
    const QString handed = folder.Path() + "/Save/Handed.sav";
    Save_Sample(handed, 6);

    test::MessageRecorder startUpBoxes;
    // "First Light at Hollin Cross", the computer on side A.
    test::ModalScript modals(test::Start_With_The_Computer_On_Side_A);
    CQARVApp app({.programDir = folder.Path(), .screenSize = QSize(1920, 1080)});
    ASSERT_TRUE(app.InitInstance());
    CSplashWnd::Hide_Splash();
    Let_The_Loop_Run();
    CQARVView& view = *app.View();
    Game& game = view.game();
    // The computer has set up; the player sets up side B.
    ASSERT_TRUE(Wait_Until(
        [&] { return game.ui.gameRunning && game.ui.pendingContinuation == ComputerContinuation::None; }, 10000));

    CQARVDoc& doc = app.Document();
    doc.segment = moment.segment;
    doc.phasingSide = Get_Computer_Side(doc);
    doc.otherSide = Get_Human_Side(doc);
    doc.computerToAct = 1;
    game.ui.pendingContinuation = moment.pending;
    // Each box as it comes, and whether the computer was still going on by itself then.
    std::vector<std::string> asked;
    std::vector<bool> computerGoingOn;
    const MessageBoxHandler previous = Set_Message_Box_Handler([&](const MessageBoxRequest& box) {
        asked.push_back(box.text);
        computerGoingOn.push_back(game.ui.pendingContinuation != ComputerContinuation::None || InputGate::Held());
        return box.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    });
    view.Open_Handed_Over_Game(handed);
    const size_t askedAtOnce = asked.size();
    // Left alone, the computer goes on with its step and then waits for the player.
    const bool askedAtAll = Wait_Until([&] { return !asked.empty(); }, 10000);
    Let_The_Loop_Run();
    Set_Message_Box_Handler(previous);

    EXPECT_EQ(askedAtOnce, moment.askedAtOnce ? 1u : 0u);
    ASSERT_TRUE(askedAtAll);
    EXPECT_EQ(asked, std::vector<std::string>{"Are you sure you want to end this scenario ?"});
    EXPECT_EQ(computerGoingOn, std::vector<bool>{false}) << "never in the middle of the computer's step";
    EXPECT_EQ(doc.turn, 6);
    EXPECT_EQ(doc.savePath, handed.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Moments, HandOverDuringTheComputersTurn,
    testing::Values(ComputerMoment{"WaitsForAiContinueAfterAMove", SEG_MOVEMENT_1, ComputerContinuation::None, true},
                    ComputerMoment{"WaitsForAiContinueAfterAShot", SEG_FIRE_1, ComputerContinuation::None, true},
                    ComputerMoment{"GoesOnToItsNextShot", SEG_FIRE_1, ComputerContinuation::ResumeAfterPause, false},
                    ComputerMoment{"GoesOnToTheNextSegment", SEG_ADVANCE_1, ComputerContinuation::NextSegment, false}),
    [](const testing::TestParamInfo<ComputerMoment>& info) { return std::string(info.param.name); });


TEST(HandOver, ADamagedFileIsRefusedWithTheReadersMessageAndTheManagerComesBack)
{
    test::RuntimeFolder folder(test::Windowed(1280, 1024));
    Add_Scenarios(folder);
    const std::string path = folder.Path_String() + "/Save/Damaged.sav";
    std::vector<uint8_t> damaged(1000, 7);
    damaged[0] = 166;
    damaged[1] = 0;
    ASSERT_TRUE(Write_File(path, damaged));

    test::MessageRecorder boxes;
    CQARVApp app({.programDir = folder.Path(), .screenSize = QSize(1920, 1080)});
    int managers = 0;
    test::ModalScript modals([&](QDialog& dialog) {
        if (!Is_Scenario_Manager(dialog)) return int(QDialog::Rejected);
        if (++managers == 1) {
            app.View()->Open_Handed_Over_Game(QString::fromStdString(path));
            return dialog.result();
        }
        return 0;  // the player closes the manager's window: nothing more happens
    });
    ASSERT_TRUE(app.InitInstance());
    CSplashWnd::Hide_Splash();
    Let_The_Loop_Run();

    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"The saved game \"" + path +
                                                      "\" cannot be loaded: it is truncated (1000 of 1488846 bytes)."});
    EXPECT_EQ(managers, 2) << "the scenario manager comes back";
    EXPECT_FALSE(app.View()->game().ui.gameRunning);
}

TEST(HandOver, TheRunningGameTakesThePathTheSecondStartSends)
{
    QTemporaryDir runtime;
    const QString socket = runtime.path() + "/grimhollow.socket";
    QStringList received;
    SavedGameReceiver receiver([&received](const QString& path) { received << path; });
    ASSERT_TRUE(receiver.Listen(socket));

    // The second start blocks on the socket, as its own process would: another thread here.
    const QString path = QString::fromUtf8("/home/player/Saved Games/Ärmel am Fluss.sav");
    std::future<bool> sent = std::async(std::launch::async, [&] { return Hand_Over_Saved_Game(socket, path); });
    while (sent.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
        QCoreApplication::processEvents();

    EXPECT_TRUE(sent.get());
    EXPECT_EQ(received, QStringList{path});

    SavedGameReceiver second([](const QString&) {});
    EXPECT_FALSE(second.Listen(socket)) << "one game listens for the player";
}

TEST(HandOver, NoGameListeningMeansTheStartRunsItsOwnGame)
{
    QTemporaryDir runtime;
    EXPECT_FALSE(Hand_Over_Saved_Game(runtime.path() + "/grimhollow.socket", "/tmp/Battle.sav", 500));
}

} // namespace
} // namespace gh
