// A saved game handed over by a second start of the program: the running game opens it as
// Saved Game does, in place of the scenario manager, or after End Scenario's question when a
// game runs; a damaged one is refused with the reader's message. And the exchange over the
// local socket between the two starts.

#include <filesystem>
#include <future>

#include <QCoreApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/event_loop.h"
#include "app/message_recorder.h"
#include "app/qarv_app.h"
#include "app/runtime_folder.h"
#include "app/saved_game_hand_over.h"
#include "app/splash_window.h"
#include "dialogs/modal_script.h"
#include "dialogs/scenario_manager.h"
#include "session/save_game.h"
#include "state/byte_stream.h"
#include "state/saved_game_samples.h"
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

TEST(HandOver, TheScenarioManagerGivesWayToTheHandedOverGame)
{
    test::RuntimeFolder folder(test::Windowed(1280, 1024));
    Add_Scenarios(folder);
    const QString path = folder.Path() + "/Save/Battle.sav";
    Save_Sample(path, 3);

    test::MessageRecorder boxes;
    CQARVApp app({folder.Path(), QSize(1920, 1080), {}});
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
    CQARVApp app({folder.Path(), QSize(1920, 1080), {}});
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
    test::RuntimeFolder folder(test::Windowed(1280, 1024));
    const QString running = folder.Path() + "/Save/Running.sav";
    const QString handed = folder.Path() + "/Save/Handed.sav";
    Save_Sample(running, 3);
    Save_Sample(handed, 6);

    test::MessageRecorder boxes;
    test::ModalScript modals([](QDialog&) { return int(QDialog::Rejected); });
    CQARVApp app({folder.Path(), QSize(1920, 1080), {running}});
    ASSERT_TRUE(app.InitInstance());
    CSplashWnd::Hide_Splash();
    Let_The_Loop_Run();
    ASSERT_EQ(app.Document().turn, 3);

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
    CQARVApp app({folder.Path(), QSize(1920, 1080), {}});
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
