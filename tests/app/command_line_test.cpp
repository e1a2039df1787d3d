// A saved game named on the command line is opened at start-up; one that cannot be opened ends
// the start-up after its message.

#include <gtest/gtest.h>

#include "app/message_recorder.h"
#include "app/qarv_app.h"
#include "app/runtime_folder.h"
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
