// A press over a control of the view's panel (the action log, the unit tree, a command button)
// is that control's alone, never a click on the map under it: with the pointer come from a hex
// with pieces, a right press in the action log opens the log's Copy / Select All menu and
// nothing else, no hex contents window that nobody would hide, no target information window,
// no right-click action on the hex. The map's own presses still act on the hex under the
// pointer. The presses come through the window system, as the player's do, in a saved game
// the command line starts.

#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include "app/event_loop.h"
#include "app/main_frame.h"
#include "app/message_recorder.h"
#include "app/qarv_app.h"
#include "app/runtime_folder.h"
#include "app/splash_window.h"
#include "dialogs/modal_script.h"
#include "dialogs/skin_button.h"
#include "session/right_click.h"
#include "session/save_game.h"
#include "state/saved_game_samples.h"
#include "support/game_fixture.h"
#include "view/action_timing.h"
#include "view/info_windows.h"
#include "view/qarv_view.h"

namespace gh {
namespace {

using test::Let_The_Loop_Run;

// The German stack the player has selected, and the Russian tank the pointer rests on.
constexpr HexPair STACK{4, 7};
constexpr HexPair TANK{10, 20};

// What the windows over the map show: the hex contents and the target information, each with
// the view's flag and whether the window is up.
struct Shown {
    int hexContents, hexContentsVisible, targetInfo, targetInfoVisible;
    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& s)
{
    return out << "hex contents " << s.hexContents << " (visible " << s.hexContentsVisible << "), target info "
               << s.targetInfo << " (visible " << s.targetInfoVisible << ")";
}

constexpr Shown NOTHING_SHOWN{0, 0, 0, 0};

// The selected hex and the selection lists of its units.
struct Selection {
    HexPair hex;
    std::vector<uint16_t> units;
    std::vector<int32_t> chosen;
    bool operator==(const Selection&) const = default;
};

class PanelPress : public testing::Test {
protected:
    test::RuntimeFolder folder{test::Windowed(1280, 1024)};
    test::MessageRecorder boxes;
    test::ModalScript modals{[](QDialog&) { return int(QDialog::Rejected); }};
    std::unique_ptr<CQARVApp> app;
    CQARVView* v = nullptr;
    QWindow* window = nullptr;
    // The actions the inputs began: the map's "left click", "right click" and "middle click", a
    // command button's name, "unit tree line".
    std::vector<std::string> actions;

    void SetUp() override
    {
        const QString path = folder.Path() + "/Save/Battle.sav";
        test::GameFixture saved;
        test::Put_Sample_Game(saved.doc);
        // The origin that shows both the stack and the tank.
        saved.doc.scrollX = 2;
        saved.doc.scrollY = 6;
        ASSERT_TRUE(Save_Game_File(saved.game, path.toStdString()));
        app = std::make_unique<CQARVApp>(
            AppOptions{.programDir = folder.Path(), .screenSize = QSize(1280, 1024), .arguments = {path}});
        ASSERT_TRUE(app->InitInstance());
        CSplashWnd::Hide_Splash();
        Let_The_Loop_Run();
        v = app->View();
        window = app->Frame()->windowHandle();
        ASSERT_TRUE(v->game().ui.gameRunning);
        ASSERT_NE(window, nullptr);

        // The player selects the stack: its pieces fill the unit tree, none of them chosen.
        QTest::mouseMove(window, Map_Point(STACK));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, Map_Point(STACK));
        Let_The_Loop_Run();
        ASSERT_TRUE(v->unitTree->isVisible());
        ASSERT_TRUE(v->buttonNextSegment->isVisible());
        ASSERT_EQ(v->game().ui.selectedHex, STACK);
        ASSERT_EQ(Right_Click_Start(Doc(), TANK, false, false), RightClickStart::HexContents)
            << "a right press on the tank shows its hex contents";

        ActionTiming::Set_Receiver([this](const ActionTimes& times) { actions.push_back(times.action); });
    }

    void TearDown() override
    {
        ActionTiming::Set_Receiver({});
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    const CQARVDoc& Doc() const { return *v->GetDocument(); }

    // Where the pixel of a widget of the main window lies in the window.
    QPoint In_Window(const QWidget* widget, QPoint at) const { return widget->mapTo(app->Frame(), at); }

    // The centre of the hex's cell on the map.
    QPoint Map_Point(HexPair hex) const
    {
        const HexRecord& record = Doc().hex(hex.x, hex.y);
        EXPECT_TRUE(record.onScreen) << "hex (" << hex.x << ", " << hex.y << ") is off screen";
        return In_Window(v, QRect(record.screenX, record.screenY, 62, 70).center());
    }

    // The pointer comes from the tank to the point, with nothing pressed.
    void Point_From_The_Tank(QPoint at)
    {
        QTest::mouseMove(window, Map_Point(TANK));
        ASSERT_EQ(v->game().ui.targetHex, TANK);
        QTest::mouseMove(window, at);
    }

    // The map's click actions begun since the last call.
    std::vector<std::string> Take_Actions()
    {
        ActionTiming::Active()->End();
        return std::exchange(actions, {});
    }

    Shown Windows() const
    {
        return {v->hexDisplayShown, int(v->hexDisplayWindow->isVisible()), v->targetInfoShown,
                int(v->targetInfoWindow->isVisible())};
    }

    Selection Selected() const
    {
        const CQARVDoc& doc = Doc();
        return {v->game().ui.selectedHex, {std::begin(doc.selUnits), std::end(doc.selUnits)},
                {std::begin(doc.selUnitChosen), std::end(doc.selUnitChosen)}};
    }
};


struct PanelCase {
    const char* name;
    QWidget* (*panel)(CQARVView&);
    Qt::MouseButton button;
    bool contextMenu;  // the control opens a menu of its own
};

const PanelCase PANEL_CASES[] = {
    {"action log, right", [](CQARVView& v) { return v.logEdit->viewport(); }, Qt::RightButton, true},
    {"action log, middle", [](CQARVView& v) { return v.logEdit->viewport(); }, Qt::MiddleButton, false},
    {"unit tree, right", [](CQARVView& v) { return v.unitTree->viewport(); }, Qt::RightButton, false},
    {"unit tree, middle", [](CQARVView& v) { return v.unitTree->viewport(); }, Qt::MiddleButton, false},
    {"Next Segment, right", [](CQARVView& v) -> QWidget* { return v.buttonNextSegment; }, Qt::RightButton, false},
    {"Next Segment, middle", [](CQARVView& v) -> QWidget* { return v.buttonNextSegment; }, Qt::MiddleButton, false},
};

TEST_F(PanelPress, APressOnAPanelIsNeverAClickOnTheMap)
{
    for (const PanelCase& c : PANEL_CASES) {
        SCOPED_TRACE(c.name);
        QWidget* panel = c.panel(*v);
        ASSERT_TRUE(panel->isVisible());
        const QPoint at = In_Window(panel, panel->rect().center());
        Point_From_The_Tank(at);
        ASSERT_EQ(Right_Click_Start(Doc(), v->game().ui.targetHex, false, false), RightClickStart::HexContents)
            << "the map's right press would show the contents of hex (" << v->game().ui.targetHex.x << ", "
            << v->game().ui.targetHex.y << ")";
        const std::string log = v->logEdit->toPlainText().toStdString();
        const Selection selection = Selected();

        QTest::mousePress(window, c.button, Qt::NoModifier, at);
        EXPECT_EQ(Windows(), NOTHING_SHOWN) << "while the button is held";
        QTest::mouseRelease(window, c.button, Qt::NoModifier, at);
        EXPECT_EQ(Windows(), NOTHING_SHOWN) << "once the button is let go";
        QWidget* menu = QApplication::activePopupWidget();
        EXPECT_EQ(menu != nullptr, c.contextMenu);
        if (menu) QTest::keyClick(menu, Qt::Key_Escape);
        Let_The_Loop_Run();

        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(Windows(), NOTHING_SHOWN) << "once the menu has gone";
        EXPECT_EQ(Take_Actions(), std::vector<std::string>{}) << "no click on the map, no command";
        EXPECT_EQ(v->logEdit->toPlainText().toStdString(), log);
        EXPECT_TRUE(Selected() == selection) << "the selection is left as it was";
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
        EXPECT_EQ(modals.runs, std::vector<std::string>{});
        // Whatever a failed case left up goes, so the next case starts clean.
        v->hexDisplayWindow->hide();
        v->hexDisplayShown = 0;
    }
}

// The map's own presses: the right button shows the tank's contents while it is held and hides
// them when it is let go; the middle button asks for the odds (nothing is chosen, so none show).
TEST_F(PanelPress, TheMapsOwnPressesStillActOnTheHexUnderThePointer)
{
    const QPoint at = Map_Point(TANK);
    Point_From_The_Tank(at);
    QTest::mousePress(window, Qt::RightButton, Qt::NoModifier, at);
    EXPECT_EQ(Windows(), (Shown{1, 1, 0, 0}));
    QTest::mouseRelease(window, Qt::RightButton, Qt::NoModifier, at);
    EXPECT_EQ(Windows(), NOTHING_SHOWN);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(Take_Actions(), std::vector<std::string>{"right click"});

    QTest::mousePress(window, Qt::MiddleButton, Qt::NoModifier, at);
    QTest::mouseRelease(window, Qt::MiddleButton, Qt::NoModifier, at);
    EXPECT_EQ(Windows(), NOTHING_SHOWN);
    EXPECT_EQ(Take_Actions(), std::vector<std::string>{"middle click"});
    EXPECT_EQ(v->game().ui.targetHex, TANK);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
}

} // namespace
} // namespace gh
