// A saved game named on the command line is opened at start-up and played once the splash has
// gone, in place of the scenario manager; one that cannot be opened ends the start-up after its
// message.

#include <QCoreApplication>
#include <QDialog>
#include <gtest/gtest.h>

#include "app/message_recorder.h"
#include "app/qarv_app.h"
#include "app/runtime_folder.h"
#include "dialogs/modal_script.h"
#include "session/save_game.h"
#include "state/saved_game.h"
#include "state/saved_game_samples.h"
#include "support/game_fixture.h"
#include "view/qarv_view.h"

namespace gh {
namespace {

TEST(CommandLine, OpensTheSavedGameItNames)
{
    test::RuntimeFolder folder(test::Windowed(1280, 1024));
    const QString path = folder.Path() + "/Save/Battle.sav";
    test::GameFixture saved;
    test::Put_Sample_Game(saved.doc);
    ASSERT_TRUE(Save_Game_File(saved.game, path.toStdString()));

    test::MessageRecorder boxes;
    CQARVApp app({folder.Path(), QSize(1920, 1080), {path}});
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
    folder.Remove("Graphics/ui/bitmap_318.png");  // no splash: the game start comes with the loop
    const QString path = folder.Path() + "/Save/Battle.sav";
    test::GameFixture saved;
    test::Put_Sample_Game(saved.doc);
    ASSERT_TRUE(Save_Game_File(saved.game, path.toStdString()));

    test::MessageRecorder boxes;
    test::ModalScript modals([](QDialog&) { return int(QDialog::Rejected); });
    CQARVApp app({folder.Path(), QSize(1920, 1080), {path}});
    ASSERT_TRUE(app.InitInstance());
    EXPECT_FALSE(app.View()->game().ui.gameRunning);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();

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
    CQARVApp app({folder.Path(), QSize(1920, 1080), {QString::fromStdString(path)}});
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"The saved game \"" + path + "\" cannot be opened."});
}

} // namespace
} // namespace gh
