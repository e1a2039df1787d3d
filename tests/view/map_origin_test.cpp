// Where the map stands over a game: a new game opens at the map's top left corner, a saved game
// where it was saved (brought back within the limits of this screen size), and the
// start of a segment, a person's set-up and Reinforcements segments included, leaves the map
// where the player put it. "The Brennmark Crossroads" between two people in a shown window of
// 1280 x 1024, whose set-up zones lie far from the map's top left corner.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "dialogs/modal_script.h"
#include "dialogs/player_configuration_dialog.h"
#include "dialogs/scenario_manager.h"
#include "session/game_start.h"
#include "session/save_game.h"
#include "session/setup_tree_lines.h"
#include "support/game_fixture.h"
#include "support/los_fixture.h"
#include "view/new_game_answers.h"
#include "view/view_fixture.h"
#include "support/build_paths.h"

namespace gh {
namespace {

namespace fs = std::filesystem;

struct BrennmarkWindow : test::ViewFixture {
    static constexpr const char* SCENARIO = "The Brennmark Crossroads";
    static fs::path Shipped() { return fs::path(GRIMHOLLOW_RUNTIME_DIR) / "Scenarios"; }
    BrennmarkWindow() : ViewFixture(test::Windowed(1280, 1024))
    {
        fs::copy(Shipped(), fs::path(folder.Path_String()) / "Scenarios", fs::copy_options::recursive);
        view->resize(view->screenSize);
        view->show();
    }
    void Press(Qt::Key key)
    {
        QTest::keyClick(view.get(), key);
        QApplication::processEvents();
    }
    // An arrow key pressed and let go between two ticks of the scrolling timer: one step.
    void Scroll(Qt::Key arrow)
    {
        QKeyEvent press(QEvent::KeyPress, arrow, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &press);
        QKeyEvent release(QEvent::KeyRelease, arrow, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &release);
        view->OnTimer(1);
        QApplication::processEvents();
    }
    // The window as the player sees it, into GRIMHOLLOW_SHOT_DIR when that is set.
    void Shot(const char* name)
    {
        if (const char* dir = std::getenv("GRIMHOLLOW_SHOT_DIR")) view->grab().save(QString(dir) + "/" + name);
    }
    QPoint Origin()
    {
        view->Place_Map_Window();
        return {doc->scrollX, doc->scrollY};
    }
};

TEST(MapOrigin, ANewGameOpensAtTheTopLeftAndEverySegmentLeavesTheMapWhereItStands)
{
    BrennmarkWindow f;
    test::ModalScript script{test::New_Game_Answers(BrennmarkWindow::SCENARIO)};
    f.view->Start_Session();
    QApplication::processEvents();
    ASSERT_TRUE(f.view->game().ui.gameRunning);
    ASSERT_EQ(f.doc->segment, SEG_SETUP_A);
    ASSERT_FALSE(Zones_To_Place(*f.doc).empty()) << "the Germans place pieces";
    EXPECT_EQ(f.Origin(), QPoint(0, 0));
    f.Shot("map-origin-new-game.png");

    // The player scrolls two columns right and three rows down, places the Germans and moves on.
    f.Scroll(Qt::Key_Right);
    f.Scroll(Qt::Key_Right);
    for (int i = 0; i < 3; ++i) f.Scroll(Qt::Key_Down);
    ASSERT_EQ(f.Origin(), QPoint(2, 3));
    f.Press(Qt::Key_K);
    f.Press(Qt::Key_Space);
    ASSERT_EQ(f.doc->segment, SEG_SETUP_B);
    ASSERT_FALSE(Zones_To_Place(*f.doc).empty()) << "the Russians place pieces";
    EXPECT_EQ(f.Origin(), QPoint(2, 3));
    f.Shot("map-origin-russian-set-up.png");
    f.Press(Qt::Key_K);

    // On to the first Reinforcements segment with pieces to place.
    for (int i = 0; i < 200 && !(f.doc->turn > 0 && !Zones_To_Place(*f.doc).empty()); ++i) {
        f.Press(Qt::Key_Space);
        ASSERT_EQ(f.Origin(), QPoint(2, 3)) << "turn " << f.doc->turn << ", segment " << f.doc->segment.v;
    }
    ASSERT_TRUE(f.doc->segment == SEG_REINFORCEMENTS_1 || f.doc->segment == SEG_REINFORCEMENTS_2);
    EXPECT_EQ(f.Origin(), QPoint(2, 3));
}

struct LoadCase {
    const char* name;
    QPoint saved;     // the origin in the file
    QPoint expected;  // the origin once loaded
};
std::ostream& operator<<(std::ostream& out, const LoadCase& c) { return out << c.name; }

class LoadedOrigin : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadedOrigin, ASavedGameOpensWhereItWasSavedWithinTheLimits)
{
    const LoadCase& c = GetParam();
    BrennmarkWindow f;
    const std::string saved = f.folder.Path_String() + "/Save/brennmark.sav";
    {
        // The Germans' set-up between two people, none of their pieces placed yet.
        test::GameFixture source;
        Start_New_Game(source.game, (BrennmarkWindow::Shipped() / (std::string(BrennmarkWindow::SCENARIO) + ".scn")).string(),
                       test::Game_Sprite_Sheet());
        source.doc.controllerA = CTRL_HUMAN;
        source.doc.controllerB = CTRL_HUMAN;
        ASSERT_EQ(source.doc.segment, SEG_SETUP_A);
        ASSERT_FALSE(Zones_To_Place(source.doc).empty());
        source.doc.scrollX = c.saved.x();
        source.doc.scrollY = c.saved.y();
        ASSERT_TRUE(Save_Game_File(source.game, saved));
    }
    test::ModalScript script([&](QDialog& dialog) {
        if (qobject_cast<XScenarioManager*>(&dialog)) return int(XScenarioManager::IDC_LOAD_GAME);
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            files->selectFile(QString::fromStdString(saved));
            return int(QDialog::Accepted);
        }
        return 0;
    });

    f.view->Start_Session();
    QApplication::processEvents();

    ASSERT_TRUE(f.view->game().ui.gameRunning);
    ASSERT_EQ(f.doc->segment, SEG_SETUP_A);
    EXPECT_EQ(f.Origin(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(MapOrigin, LoadedOrigin,
                         testing::Values(LoadCase{"AtTheTopLeft", {0, 0}, {0, 0}},
                                         LoadCase{"WithinTheLimits", {1, 5}, {1, 5}},
                                         LoadCase{"BeyondTheLimits", {30, 90}, {22, 81}}),
                         [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace gh
