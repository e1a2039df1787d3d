// A person's set-up and Reinforcements segments start with their set-up zones in the map window:
// "The Brennmark Crossroads" between two people, started from the scenario manager in a shown
// window and played on with the keys, whose zones lie far from the map's top left corner.

#include <algorithm>
#include <filesystem>
#include <vector>

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "dialogs/modal_script.h"
#include "dialogs/player_configuration_dialog.h"
#include "dialogs/scenario_manager.h"
#include "session/setup_tree_lines.h"
#include "view/new_game_answers.h"
#include "view/view_fixture.h"
#include "support/build_paths.h"

namespace gh {
namespace {

namespace fs = std::filesystem;

struct BrennmarkByHand : test::ViewFixture {
    test::ModalScript script{test::New_Game_Answers("The Brennmark Crossroads")};
    BrennmarkByHand() : ViewFixture(test::Windowed(1280, 1024))
    {
        fs::copy(fs::path(GRIMHOLLOW_RUNTIME_DIR) / "Scenarios", fs::path(folder.Path_String()) / "Scenarios",
                 fs::copy_options::recursive);
        view->resize(view->screenSize);
        view->show();
    }
    void Press(Qt::Key key)
    {
        QTest::keyClick(view.get(), key);
        QApplication::processEvents();
    }
    // The hexes of the zones the acting side places in now that lie whole in the map window.
    int Zone_Hexes_In_View()
    {
        view->Place_Map_Window();
        const std::vector<int> zones = Zones_To_Place(*doc);
        int count = 0;
        for (const auto& column : doc->hexes)
            for (const HexRecord& hex : column)
                count += hex.onMap && hex.onScreen && std::count(zones.begin(), zones.end(), int(hex.setupZone));
        return count;
    }
    void Shot(const char* name)
    {
        if (const char* dir = std::getenv("GRIMHOLLOW_SHOT_DIR")) view->grab().save(QString(dir) + "/" + name);
    }
};

TEST(SetupZonesInView, EachPersonsSetUpAndReinforcementsStartOnTheirZones)
{
    BrennmarkByHand f;
    f.view->Start_Session();
    QApplication::processEvents();
    ASSERT_TRUE(f.view->game().ui.gameRunning);
    ASSERT_EQ(f.doc->segment, SEG_SETUP_A);
    ASSERT_FALSE(Zones_To_Place(*f.doc).empty());
    EXPECT_GT(f.Zone_Hexes_In_View(), 0) << "the Germans' zones are off screen at " << f.doc->scrollX << ", " << f.doc->scrollY;
    f.Shot("56-7-new-game-german-zones.png");

    // Quick Setup's pieces stand in view.
    f.Press(Qt::Key_K);
    int placedInView = 0;
    for (const UnitRecord& u : f.doc->units)
        placedInView += u.side == f.doc->phasingSide && u.onMap && f.doc->hex(u.hexX, u.hexY).onScreen;
    EXPECT_GT(placedInView, 0);
    f.Shot("56-7-quick-setup.png");

    // The Russians' set-up, far from the German zones.
    f.Press(Qt::Key_Space);
    ASSERT_EQ(f.doc->segment, SEG_SETUP_B);
    EXPECT_GT(f.Zone_Hexes_In_View(), 0) << "the Russians' zones are off screen";
    f.Shot("56-7-russian-set-up.png");
    f.Press(Qt::Key_K);

    // On to the first Reinforcements segment with pieces to place, the map left at its top left.
    for (int i = 0; i < 200 && !(f.doc->turn > 0 && !Zones_To_Place(*f.doc).empty()); ++i) {
        f.view->Centre_Map_At(0, 0);
        f.Press(Qt::Key_Space);
    }
    ASSERT_TRUE(f.doc->segment == SEG_REINFORCEMENTS_1 || f.doc->segment == SEG_REINFORCEMENTS_2);
    EXPECT_GT(f.Zone_Hexes_In_View(), 0) << "the reinforcements' zones are off screen";
    f.Shot("56-7-reinforcements.png");

    // Within the segment the map stays where the player puts it.
    f.view->Centre_Map_At(0, 0);
    f.view->Draw_Turn_Segment_Header(f.doc->phasingSide, f.doc->segment);
    f.view->Place_Map_Window();
    EXPECT_EQ(f.doc->scrollX, 0);
    EXPECT_EQ(f.doc->scrollY, 0);
}

} // namespace
} // namespace gh
