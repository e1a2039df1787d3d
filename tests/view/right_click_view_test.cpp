// A real right click on the map window: the chosen gun's fire asks its target dialog, which the
// test answers as a player would. Escape fires nothing and changes nothing; a press of INFANTRY
// reaches the gun's fire rule.

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include "board/covered_arcs.h"
#include "board/los_image.h"
#include "dialogs/fire_choice_dialog.h"
#include "dialogs/modal_script.h"
#include "rules/checks/selection_checks.h"
#include "rules/selection/selection.h"
#include "support/board_builder.h"
#include "support/los_fixture.h"
#include "view/mouse_events.h"
#include "view/multi_tree_ctrl.h"
#include "view/view_fixture.h"

namespace gh {
namespace {

using test::Centre;
using test::Mouse;

// The centre of hex (x, y) of row 0 or 2 in the map window at its origin.

struct GunBoard {
    test::ViewFixture f{{}};
    CQARVView& v = *f.view;
    OrdnanceRecord* gun = nullptr;
    UnitRecord* target = nullptr;
    GunBoard()
    {
        CQARVDoc& doc = *f.doc;
        doc.scenario.sideA = NAT_GERMAN;
        doc.scenario.sideB = NAT_RUSSIAN;
        doc.controllerA = CTRL_HUMAN;
        doc.controllerB = CTRL_HUMAN;
        doc.scenario.fogOfWar = FOW_OFF;
        doc.scenario.contentsHidden = 0;
        test::BoardBuilder b(doc);
        for (int x = 0; x < MAP_COLUMNS; ++x)
            for (int y = 0; y < MAP_ROWS; ++y) b.hex(x, y);
        Create_LOS_Image(v.game(), test::Game_Sprite_Sheet());
        Create_Hex_Area_Image(v.game(), test::Game_Sprite_Sheet());
        v.game().ui.gameRunning = true;
        v.hexMetrics.visibleRows = 13;
        v.hexMetrics.visibleColumns = 16;
        doc.segment = SEG_FIRE_1;
        doc.phasingSide = NAT_GERMAN;
        doc.otherSide = NAT_RUSSIAN;
        UnitRecord& crew = b.crew(4, 6, NAT_GERMAN);
        gun = &b.manned_gun(crew, 1008);
        doc.hex(4, 6).control = NAT_GERMAN;
        target = &b.unit(8, 6, NAT_RUSSIAN);
        doc.hex(8, 6).control = NAT_RUSSIAN;
        // The gun faces the target.
        for (int16_t facing = 0; facing < 6; ++facing) {
            gun->facing = facing;
            if (Gun_Arc_Contains(doc, gun->id, 8, 6)) break;
        }
        // The player selects the gun's hex and chooses the gun in the unit tree.
        Mouse(v, QEvent::MouseButtonPress, Centre(4, 6), Qt::LeftButton, Qt::LeftButton);
        Validate_Selection(v.game(), {3000 + gun->id});
    }
};

TEST(RightClickView, EscapeInTheTargetDialogFiresNothing)
{
    GunBoard b;
    ASSERT_EQ(b.f.doc->modeAtOrdnance, 1) << "the selection check left the AT gun's flag";
    std::vector<std::vector<std::string>> offered;
    test::ModalScript script([&](QDialog& d) {
        auto& dialog = static_cast<XFireChoiceDialog&>(d);
        std::vector<std::string> captions;
        for (int id : {1007, 1010, 1014, 1017, 1027})
            if (QPushButton* button = dialog.Button(id))
                captions.push_back(button->text().toStdString() + (button->isEnabled() ? "" : "-"));
        offered.push_back(captions);
        if (const char* dir = std::getenv("GRIMHOLLOW_SHOT_DIR")) {
            d.show();
            d.grab().save(QString(dir) + "/fire_target_dialog.png");
            d.hide();
        }
        return int(NONE);
    });
    const int16_t before = b.gun->firedFire;
    Mouse(b.v, QEvent::MouseMove, Centre(8, 6), Qt::NoButton, Qt::NoButton);
    Mouse(b.v, QEvent::MouseButtonPress, Centre(8, 6), Qt::RightButton, Qt::RightButton);
    ASSERT_EQ(script.runs.size(), 1u);
    EXPECT_EQ(offered[0], (std::vector<std::string>{"INFANTRY", "AFV-", "AREA", "SMOKE-", "WP-"}));
    EXPECT_EQ(b.gun->firedFire, before);
    EXPECT_EQ(b.target->broken, 0);
}

TEST(RightClickView, InfantryReachesTheGunsFireRule)
{
    GunBoard b;
    ASSERT_TRUE(Gun_Arc_Contains(*b.f.doc, b.gun->id, 8, 6));
    test::ModalScript script([](QDialog&) { return 1007; });
    Mouse(b.v, QEvent::MouseMove, Centre(8, 6), Qt::NoButton, Qt::NoButton);
    Mouse(b.v, QEvent::MouseButtonPress, Centre(8, 6), Qt::RightButton, Qt::RightButton);
    ASSERT_EQ(script.runs.size(), 1u);
    EXPECT_NE(b.v.Log_Get_Text().toStdString(), "") << "the shot is written to the action log"
                                                    << (b.f.boxes.boxes.empty() ? "" : b.f.boxes.Texts()[0]);
}

} // namespace
} // namespace gh
