// A saved game named on the command line is opened at start-up and played once the splash has
// gone, in place of the scenario manager; one that cannot be opened ends the start-up after its
// message.

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "app/event_loop.h"
#include "app/main_frame.h"
#include "app/message_recorder.h"
#include "app/qarv_app.h"
#include "app/runtime_folder.h"
#include "app/splash_window.h"
#include "dialogs/modal_script.h"
#include "platform/message_box.h"
#include "session/save_game.h"
#include "state/byte_stream.h"
#include "state/saved_game.h"
#include "state/saved_game_samples.h"
#include "support/game_fixture.h"
#include "support/permissions_enforced.h"
#include "view/qarv_view.h"

namespace gh {
namespace {

using test::Let_The_Loop_Run;

// Lets the event loop do what is queued: the splash's deferred deletion, then the game start.
TEST(CommandLine, OpensTheSavedGameItNames)
{
    test::RuntimeFolder folder(test::Windowed(1280, 1024));
    const QString path = folder.Path() + "/Save/Battle.sav";
    test::GameFixture saved;
    test::Put_Sample_Game(saved.doc);
    ASSERT_TRUE(Save_Game_File(saved.game, path.toStdString()));

    test::MessageRecorder boxes;
    CQARVApp app({.programDir = folder.Path(), .screenSize = QSize(1920, 1080), .arguments = {path}});
    const bool started = app.InitInstance();
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
    ASSERT_TRUE(started);
    EXPECT_EQ(app.Document().turn, 3);
    EXPECT_EQ(app.Document().phasingSide, NAT_GERMAN);
    EXPECT_EQ(app.Document().units[0].hexX, 4);
}

TEST(CommandLine, TheGameStartPlaysTheSavedGameInPlaceOfTheScenarioManager)
{
    test::RuntimeFolder folder(test::Windowed(1280, 1024));
    const QString path = folder.Path() + "/Save/Battle.sav";
    test::GameFixture saved;
    test::Put_Sample_Game(saved.doc);
    ASSERT_TRUE(Save_Game_File(saved.game, path.toStdString()));

    test::MessageRecorder boxes;
    test::ModalScript modals([](QDialog&) { return int(QDialog::Rejected); });
    CQARVApp app({.programDir = folder.Path(), .screenSize = QSize(1920, 1080), .arguments = {path}});
    ASSERT_TRUE(app.InitInstance());
    EXPECT_FALSE(app.View()->game().ui.gameRunning);
    CSplashWnd::Hide_Splash();  // a key press; its going starts the game
    Let_The_Loop_Run();

    EXPECT_EQ(app.View()->Session_Starts(), 1);
    EXPECT_EQ(modals.runs, std::vector<std::string>{}) << "no scenario manager";
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
    EXPECT_TRUE(app.View()->game().ui.gameRunning);
    EXPECT_EQ(app.Document().turn, 3);
    EXPECT_EQ(app.Document().units[0].hexX, 4);
    EXPECT_EQ(app.Document().savePath, path.toStdString()) << "Ctrl+S saves to the same file";
}

TEST(CommandLine, SavedGameThatCannotBeOpenedEndsTheStartUp)
{
    test::RuntimeFolder folder(test::Windowed(1280, 1024));
    const std::string path = folder.Path_String() + "/Save/Missing.sav";
    test::MessageRecorder boxes;
    CQARVApp app({.programDir = folder.Path(), .screenSize = QSize(1920, 1080), .arguments = {QString::fromStdString(path)}});
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"The saved game \"" + path + "\" cannot be opened. No such file or directory."});
    EXPECT_EQ(app.ExitInstance(), 1) << "the shell command failed";
}

// A saved game the player made read-only is not replaced by Ctrl+S, though its folder would take
// the file that replaces it: the save is refused as writing the file directly is, and the file
// keeps its bytes, its permissions and its inode. Every user is held to the permissions here,
// root too.
TEST(CommandLine, CtrlSRefusesASavedGameMadeReadOnlyAndLeavesIt)
{
    test::RuntimeFolder folder(test::Windowed(1280, 1024));
    const std::string path = folder.Path_String() + "/Save/Game.SAV";
    test::GameFixture saved;
    test::Put_Sample_Game(saved.doc);
    ASSERT_TRUE(Save_Game_File(saved.game, path));
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    std::vector<uint8_t> before;
    ASSERT_TRUE(Read_File(path, before, SAVED_GAME_SIZE));
    struct stat file {};
    ASSERT_EQ(::stat(path.c_str(), &file), 0);

    test::MessageRecorder boxes;
    test::ModalScript modals([](QDialog&) { return int(QDialog::Rejected); });
    CQARVApp app({folder.Path(), QSize(1920, 1080), {QString::fromStdString(path)}, {}});
    ASSERT_TRUE(app.InitInstance());
    CSplashWnd::Hide_Splash();
    Let_The_Loop_Run();
    ASSERT_TRUE(app.View()->game().ui.gameRunning);
    app.Document().turn = 4;  // the game has gone on: a save would change the file
    app.Frame()->activateWindow();
    Let_The_Loop_Run();
    {
        test::PermissionsEnforced enforced;
        QTest::keyClick(app.Frame()->View(), Qt::Key_S, Qt::ControlModifier);
    }

    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"The game cannot be saved as \"" + path + "\". Permission denied."});
    std::vector<uint8_t> after;
    ASSERT_TRUE(Read_File(path, after, SAVED_GAME_SIZE));
    EXPECT_TRUE(after == before) << "the file keeps its bytes";
    struct stat now {};
    ASSERT_EQ(::stat(path.c_str(), &now), 0);
    EXPECT_EQ(now.st_mode & 07777, 0444u);
    EXPECT_EQ(now.st_ino, file.st_ino) << "the same file, not one put in its place";
    EXPECT_EQ(QDir(folder.Path() + "/Save").entryList(QDir::Files | QDir::Hidden).join(" ").toStdString(), "Game.SAV")
        << "nothing else is left";
}

// The message box of a file that cannot be loaded runs its own event loop, in which the splash
// may go: the scenario manager must not open over the message, nor after it, and the run ends
// with a failure status.
TEST(CommandLine, NoGameStartsWhileOrAfterTheSavedGameIsRefused)
{
    test::RuntimeFolder folder(test::Windowed(1280, 1024));
    const std::string path = folder.Path_String() + "/Save/Damaged.sav";
    std::vector<uint8_t> damaged(1000, 7);
    damaged[0] = 166;  // the version word is right; the file is cut short
    damaged[1] = 0;
    ASSERT_TRUE(Write_File(path, damaged));

    std::vector<std::string> texts;
    const MessageBoxHandler previous = Set_Message_Box_Handler([&](const MessageBoxRequest& box) {
        texts.push_back(box.text);
        // What the box's loop lets happen while the player reads it: the splash goes.
        if (CSplashWnd::Instance()) CSplashWnd::Hide_Splash();
        Let_The_Loop_Run();
        return MessageAnswer::Ok;
    });
    test::ModalScript modals([](QDialog&) { return int(QDialog::Rejected); });
    CQARVApp app({.programDir = folder.Path(), .screenSize = QSize(1920, 1080), .arguments = {QString::fromStdString(path)}});
    const bool started = app.InitInstance();
    Let_The_Loop_Run();
    Set_Message_Box_Handler(previous);

    EXPECT_FALSE(started);
    EXPECT_EQ(texts, std::vector<std::string>{"The saved game \"" + path +
                                              "\" cannot be loaded: it is truncated (1000 of 1488846 bytes)."});
    EXPECT_EQ(app.View()->Session_Starts(), 0);
    EXPECT_EQ(modals.runs, std::vector<std::string>{}) << "no scenario manager";
    EXPECT_EQ(app.ExitInstance(), 1);
}

// The same with the real box, which the splash's going must leave up for the player to read:
// a box of the start-up belongs to no splash.
TEST(CommandLine, TheRefusalsMessageBoxOutlivesTheSplash)
{
    test::RuntimeFolder folder(test::Windowed(1280, 1024));
    const std::string path = folder.Path_String() + "/Save/Damaged.sav";
    ASSERT_TRUE(Write_File(path, std::vector<uint8_t>(1000, 7)));

    QPointer<QMessageBox> box;
    bool upAfterTheSplash = false;
    QTimer boxUp;
    boxUp.callOnTimeout([&] {
        box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        boxUp.stop();
        ASSERT_NE(CSplashWnd::Instance(), nullptr);
        CSplashWnd::Hide_Splash();
        Let_The_Loop_Run();
        upAfterTheSplash = box && box->isVisible();
        if (box) box->accept();
    });
    boxUp.start(10);
    test::ModalScript modals([](QDialog&) { return int(QDialog::Rejected); });
    CQARVApp app({.programDir = folder.Path(), .screenSize = QSize(1920, 1080), .arguments = {QString::fromStdString(path)}});
    EXPECT_FALSE(app.InitInstance());
    EXPECT_TRUE(upAfterTheSplash);
    EXPECT_EQ(app.ExitInstance(), 1);
}

} // namespace
} // namespace gh
