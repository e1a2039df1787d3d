// A real middle click on the map window: the chosen gun's odds against a hex with enemy infantry
// and a tank, in the target information window, with nothing fired; the release of the right
// button hides the window and clears the odds.

#include <functional>

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "board/covered_arcs.h"
#include "board/los_image.h"
#include "rules/checks/selection_checks.h"
#include "support/board_builder.h"
#include "support/los_fixture.h"
#include "view/info_windows.h"
#include "view/mouse_events.h"
#include "view/view_fixture.h"

namespace gh {
namespace {

using test::Centre;
using test::Mouse;

TEST(TargetInfoWindow, MiddleClickShowsTheOddsAndTheRightButtonClearsThem)
{
    test::ViewFixture f{{}};
    CQARVView& v = *f.view;
    CQARVDoc& doc = *f.doc;
    doc.scenario.sideA = NAT_GERMAN;
    doc.scenario.sideB = NAT_RUSSIAN;
    doc.controllerA = CTRL_HUMAN;
    doc.controllerB = CTRL_HUMAN;
    doc.scenario.fogOfWar = FOW_OFF;
    doc.scenario.contentsHidden = 0;
    doc.scenario.year = 1944;
    doc.scenario.month = 6;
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
    OrdnanceRecord& gun = b.manned_gun(crew, 1008);
    gun.possessed = 1;
    gun.nameIndex = 8;
    gun.acquiredX = gun.acquiredY = NONE;
    doc.hex(4, 6).control = NAT_GERMAN;
    UnitRecord& squad = b.unit(9, 6, NAT_RUSSIAN);
    squad.firepower = 6;
    AfvRecord& tank = b.vehicle(9, 6, NAT_RUSSIAN);
    tank.typeCode = 6010;
    tank.nameIndex = 79;  // "[RU] T-34 M43"
    tank.hullFrontAf = 6;
    tank.hullSideAf = 4;
    tank.hullFacing = 13;
    tank.targetSizeDrm = 0;
    doc.hex(9, 6).control = NAT_RUSSIAN;
    for (int16_t facing = 0; facing < 6; ++facing) {
        gun.facing = facing;
        if (Gun_Arc_Contains(doc, gun.id, 9, 6)) break;
    }
    Mouse(v, QEvent::MouseButtonPress, Centre(4, 6), Qt::LeftButton, Qt::LeftButton);
    Validate_Selection(v.game(), {3000 + gun.id});
    const uint16_t dice = f.dice.state();

    Mouse(v, QEvent::MouseButtonPress, Centre(9, 6), Qt::MiddleButton, Qt::MiddleButton);
    ASSERT_EQ(v.targetInfoShown, 1);
    ASSERT_TRUE(v.targetInfoWindow->isVisible());
    EXPECT_EQ(v.targetInfoWindow->size(), QSize(600, 400));
    EXPECT_EQ(f.dice.state(), dice);
    EXPECT_EQ(gun.firedFire, 0);
    EXPECT_GT(v.game().ui.odds.oddsHe[0], 0.0f);
    EXPECT_GT(v.game().ui.odds.oddsAmmo[0], 0.0f);

    QImage shot = v.targetInfoWindow->grab().toImage();
    // The window's two rules in their orange.
    EXPECT_EQ(QColor(shot.pixel(100, 27)), QColor(255, 177, 0));
    EXPECT_EQ(QColor(shot.pixel(295, 200)), QColor(255, 177, 0));
    if (const char* dir = std::getenv("GRIMHOLLOW_SHOT_DIR")) shot.save(QString(dir) + "/target_info_window.png");

    Mouse(v, QEvent::MouseButtonRelease, Centre(9, 6), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(v.targetInfoShown, 0);
    EXPECT_FALSE(v.targetInfoWindow->isVisible());
    EXPECT_EQ(v.game().ui.odds.oddsHe[0], 0.0f);
    EXPECT_EQ(v.game().ui.targetFacing, NONE);
}

// Only the left button hides the two information windows. A right-button press on one is the
// view's: the window stays up, and the release over the map hides it as every right-button
// release there does (over the window itself nothing happens). The middle button does nothing.
TEST(InfoWindows, OnlyTheLeftButtonHidesThemAndTheRightButtonIsTheViews)
{
    test::ViewFixture f{{}};
    CQARVView& v = *f.view;
    v.setGeometry(0, 0, 1920, 1080);
    v.show();
    struct Window {
        const char* name;
        std::function<void()> show;
        QWidget* window;
        int32_t* shown;
    };
    const Window windows[] = {
        {"target information", [&] { v.Show_Target_Info_Window(); }, v.targetInfoWindow.get(), &v.targetInfoShown},
        {"hex contents", [&] { v.Show_Hex_Display_Window(); }, v.hexDisplayWindow.get(), &v.hexDisplayShown},
    };
    const QPoint onWindow(20, 20);
    const QPoint overMap = v.mapToGlobal(QPoint(100, 100));
    auto send = [](QWidget* w, QEvent::Type type, QPoint at, QPoint global, Qt::MouseButton button,
                   Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(global), button, held, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        auto open = [&] {
            w.show();
            w.window->move(1200, 100);
        };
        auto press = [&](Qt::MouseButton button) {
            send(w.window, QEvent::MouseButtonPress, onWindow, w.window->mapToGlobal(onWindow), button, button);
        };
        // The window keeps the mouse from its press to the release, wherever that is.
        auto release = [&](Qt::MouseButton button, QPoint global) {
            send(w.window, QEvent::MouseButtonRelease, w.window->mapFromGlobal(global), global, button, Qt::NoButton);
        };
        open();
        ASSERT_TRUE(w.window->isVisible());

        press(Qt::MiddleButton);
        release(Qt::MiddleButton, w.window->mapToGlobal(onWindow));
        EXPECT_TRUE(w.window->isVisible()) << "the middle button";
        EXPECT_EQ(*w.shown, 1);

        press(Qt::RightButton);
        EXPECT_TRUE(w.window->isVisible()) << "a right-button press";
        release(Qt::RightButton, w.window->mapToGlobal(onWindow));
        EXPECT_TRUE(w.window->isVisible()) << "the right button let go over the window";
        EXPECT_EQ(*w.shown, 1);

        press(Qt::RightButton);
        release(Qt::RightButton, overMap);
        EXPECT_FALSE(w.window->isVisible()) << "the right button let go over the map";
        EXPECT_EQ(*w.shown, 0);

        open();
        press(Qt::LeftButton);
        EXPECT_FALSE(w.window->isVisible()) << "the left button";
        EXPECT_EQ(*w.shown, 1) << "the window's own click leaves the view's flag";
        *w.shown = 0;
    }
}

} // namespace
} // namespace gh
