// A press over a control of the view's panel (the action log, the unit tree, a command button)
// is that control's alone, never a click on the map under it: with the pointer come from a hex
// with pieces, a right press in the action log opens the log's Copy / Select All menu and
// nothing else, no hex contents window that nobody would hide, no target information window,
// no right-click action on the hex. The map's own presses still act on the hex under the
// pointer. The presses come through the window system, as the player's do, in a saved game
// the command line starts.

#include <cstring>
#include <filesystem>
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
#include "app/tree_lines.h"
#include "render/hex_info_panel.h"
#include "render/view_header.h"
#include "rules/turn/placement.h"
#include "dialogs/modal_script.h"
#include "dialogs/skin_button.h"
#include "session/right_click.h"
#include "session/save_game.h"
#include "state/scenario_file.h"
#include "state/saved_game_samples.h"
#include "support/build_paths.h"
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

// A saved game started from the command line, with the presses and moves of the pointer coming
// through the window system.
class SavedGamePresses : public testing::Test {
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

    void Start(test::GameFixture& saved)
    {
        const QString path = folder.Path() + "/Save/Battle.sav";
        ASSERT_TRUE(Save_Game_File(saved.game, path.toStdString()));
        app = std::make_unique<CQARVApp>(
            AppOptions{.programDir = folder.Path(), .screenSize = QSize(1280, 1024), .arguments = {path}});
        ASSERT_TRUE(app->InitInstance()) << testing::PrintToString(boxes.Texts());
        CSplashWnd::Hide_Splash();
        Let_The_Loop_Run();
        v = app->View();
        window = app->Frame()->windowHandle();
        ASSERT_TRUE(v->game().ui.gameRunning);
        ASSERT_NE(window, nullptr);
        // The window system passes on only a move to a new place: the pointer starts where no
        // test of the set puts it.
        QTest::mouseMove(window, QPoint(0, 0));
    }

    void Record_Actions()
    {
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

    // The pointer rests on the hex, then goes straight to the point, with nothing pressed.
    void Point_From(HexPair hex, QPoint at)
    {
        QTest::mouseMove(window, Map_Point(hex));
        ASSERT_EQ(v->game().ui.targetHex, hex);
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

class PanelPress : public SavedGamePresses {
protected:
    void SetUp() override
    {
        test::GameFixture saved;
        test::Put_Sample_Game(saved.doc);
        // The origin that shows both the stack and the tank.
        saved.doc.scrollX = 2;
        saved.doc.scrollY = 6;
        ASSERT_NO_FATAL_FAILURE(Start(saved));

        // The player selects the stack: its pieces fill the unit tree, none of them chosen.
        QTest::mouseMove(window, Map_Point(STACK));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, Map_Point(STACK));
        Let_The_Loop_Run();
        ASSERT_TRUE(v->unitTree->isVisible());
        ASSERT_TRUE(v->buttonNextSegment->isVisible());
        ASSERT_EQ(v->game().ui.selectedHex, STACK);
        ASSERT_EQ(Right_Click_Start(Doc(), TANK, false, false), RightClickStart::HexContents)
            << "a right press on the tank shows its hex contents";
        Record_Actions();
    }

    // The pointer comes from the tank to the point, with nothing pressed.
    void Point_From_The_Tank(QPoint at) { Point_From(TANK, at); }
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


// --- The part of the panel the view paints itself: the flag, the turn header, the hex
// information panel, the segment's title and the gaps between the command buttons. No hex lies
// under it, so a press there is no click on the map, whatever hex the pointer last passed over.

const std::string FIRST_LIGHT =
    (std::filesystem::path(GRIMHOLLOW_RUNTIME_DIR) / "Scenarios" / "First Light at Hollin Cross.scn").string();

// The American lieutenant and a squad of his, and the German squad with its machine gun.
constexpr int LIEUTENANT = 15;
constexpr int US_SQUAD = 8;
constexpr int GE_SQUAD = 0;
constexpr HexPair AMERICANS{2, 26};
constexpr HexPair GERMANS{5, 26};
// A hex of the Germans' set-up zone.
constexpr HexPair GERMAN_ZONE{5, 20};
// Where the pointer rests before it goes to the panel: the hex north of the Americans.
constexpr HexPair NORTH_OF_THE_AMERICANS{2, 25};

struct PaintedPlace {
    const char* name;
    QPoint (*at)(const CQARVView&);  // in the view
};

// The middle of the gap between two command buttons next to each other on the view, side by
// side or one above the other.
QPoint Gap_Between_Buttons(const CQARVView& v)
{
    std::vector<QRect> buttons;
    for (const CxSkinButton* button : v.findChildren<CxSkinButton*>(Qt::FindDirectChildrenOnly))
        if (button->isVisible()) buttons.push_back(button->geometry());
    for (const QRect& a : buttons)
        for (const QRect& b : buttons) {
            QPoint gap;
            if (a.top() == b.top() && b.left() > a.right() + 2 && b.left() - a.right() < 20)
                gap = {(a.right() + b.left()) / 2, a.center().y()};
            else if (a.left() == b.left() && b.top() > a.bottom() + 2 && b.top() - a.bottom() < 20)
                gap = {a.center().x(), (a.bottom() + b.top()) / 2};
            else
                continue;
            if (v.childAt(gap) == nullptr) return gap;
        }
    ADD_FAILURE() << "no gap between two command buttons among " << buttons.size();
    return {};
}

const PaintedPlace FLAG{"flag", [](const CQARVView& v) { return QPoint(Header_Places(v.screenSize).flagBlockX + 90, 28); }};
const PaintedPlace SEGMENT_TITLE{"segment title",
                                 [](const CQARVView& v) { return QPoint(Header_Places(v.screenSize).nameX + 40, 75); }};
const PaintedPlace HEX_INFORMATION{"hex information panel",
                                   [](const CQARVView& v) { return Hex_Info_Places(v.screenSize).picture.center(); }};
const PaintedPlace BUTTON_GAP{"gap between two command buttons", Gap_Between_Buttons};

class PaintedPanelPress : public SavedGamePresses {
protected:
    // First Light at Hollin Cross in the segment, both sides human, the Americans acting: the
    // Americans' lieutenant and squad at the edge of the southern woods, the Germans' squad in
    // the open three hexes east, in their line of sight.
    void Start_First_Light(Segment segment)
    {
        test::GameFixture saved;
        ASSERT_TRUE(Load_Scenario_File(saved.game, FIRST_LIGHT));
        saved.Seat_Two_Humans(NAT_GERMAN, NAT_AMERICAN, NAT_AMERICAN);
        saved.doc.turn = 0;
        saved.doc.segment = segment;
        saved.doc.nextSegment = Segment{int16_t(segment.v + 1)};
        saved.doc.scenario.fogOfWar = FOW_OFF;
        saved.doc.scenario.contentsHidden = 0;  // the game is under way
        for (auto [unit, hex] : {std::pair{US_SQUAD, AMERICANS}, {LIEUTENANT, AMERICANS}, {GE_SQUAD, GERMANS}})
            ASSERT_TRUE(Enter_Unit_Into_Hex(saved.game, unit, hex.x, hex.y, saved.doc.units[unit].unitClass.v,
                                            GunFacingRule::KeptWithoutSetupFacing));
        saved.doc.scrollX = 0;
        saved.doc.scrollY = 16;
        ASSERT_NO_FATAL_FAILURE(Start(saved));
        Record_Actions();
    }

    // The set-up of the Germans, nothing placed yet.
    void Start_German_Setup()
    {
        test::GameFixture saved;
        ASSERT_TRUE(Load_Scenario_File(saved.game, FIRST_LIGHT));
        saved.Seat_Two_Humans(NAT_GERMAN, NAT_AMERICAN, NAT_GERMAN);
        saved.doc.turn = 0;
        saved.doc.segment = SEG_SETUP_A;
        saved.doc.nextSegment = SEG_SETUP_B;
        saved.doc.scrollX = 0;
        saved.doc.scrollY = 16;
        ASSERT_NO_FATAL_FAILURE(Start(saved));
        Record_Actions();
    }

    void Left_Click(HexPair hex)
    {
        QTest::mouseMove(window, Map_Point(hex));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, Map_Point(hex));
        Let_The_Loop_Run();
    }

    // Clicks the tree's line with the item code; with Ctrl it is added to the lines chosen.
    void Click_Line(QTreeWidget* tree, int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        ASSERT_TRUE(tree->isVisible());
        ASSERT_TRUE(test::Click_Tree_Line(tree, code, modifiers)) << "no line " << code;
        Let_The_Loop_Run();
    }

    // The Americans' stack selected with the lieutenant and the squad chosen.
    void Choose_The_Americans()
    {
        Left_Click(AMERICANS);
        ASSERT_EQ(v->game().ui.selectedHex, AMERICANS);
        ASSERT_NO_FATAL_FAILURE(Click_Line(v->unitTree, US_SQUAD));
        ASSERT_NO_FATAL_FAILURE(Click_Line(v->unitTree, LIEUTENANT, Qt::ControlModifier));
        Take_Actions();
    }

    // The pointer rests on the hex, goes straight to the painted place and presses the button there.
    void Press_There(HexPair from, const PaintedPlace& place, Qt::MouseButton button)
    {
        const QPoint at = place.at(*v);
        ASSERT_EQ(v->childAt(at), nullptr) << "the place is painted by the view, no control lies there";
        const QPoint inWindow = In_Window(v, at);
        ASSERT_NO_FATAL_FAILURE(Point_From(from, inWindow));
        QTest::mousePress(window, button, Qt::NoModifier, inWindow);
        EXPECT_EQ(Windows(), NOTHING_SHOWN) << "while the button is held";
        QTest::mouseRelease(window, button, Qt::NoModifier, inWindow);
        Let_The_Loop_Run();
    }

    HexPair Unit_Hex(int unit) const { return {Doc().units[unit].hexX, Doc().units[unit].hexY}; }
    std::string Log() const { return v->logEdit->toPlainText().toStdString(); }

    // Nothing at all came of the press.
    void Expect_Nothing_Done(const Selection& selection, const std::string& log)
    {
        EXPECT_EQ(Windows(), NOTHING_SHOWN);
        EXPECT_EQ(Take_Actions(), std::vector<std::string>{}) << "no click on the map";
        EXPECT_TRUE(Selected() == selection) << "the selection is left as it was";
        EXPECT_EQ(Log(), log);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
        EXPECT_EQ(modals.runs, std::vector<std::string>{});
    }
};

TEST_F(PaintedPanelPress, ARightPressThereMovesNothingInTheMovementSegment)
{
    ASSERT_NO_FATAL_FAILURE(Start_First_Light(SEG_MOVEMENT_1));
    ASSERT_NO_FATAL_FAILURE(Choose_The_Americans());
    for (const PaintedPlace& place : {FLAG, SEGMENT_TITLE, HEX_INFORMATION, BUTTON_GAP}) {
        SCOPED_TRACE(place.name);
        const Selection selection = Selected();
        const std::string log = Log();
        ASSERT_NO_FATAL_FAILURE(Press_There(NORTH_OF_THE_AMERICANS, place, Qt::RightButton));
        EXPECT_EQ(Unit_Hex(US_SQUAD), AMERICANS);
        EXPECT_EQ(Unit_Hex(LIEUTENANT), AMERICANS);
        EXPECT_EQ(Doc().units[LIEUTENANT].moved, 0);
        Expect_Nothing_Done(selection, log);
    }
}

TEST_F(PaintedPanelPress, ARightOrMiddlePressThereFiresAndShowsNothingInTheFireSegment)
{
    ASSERT_NO_FATAL_FAILURE(Start_First_Light(SEG_FIRE_1));
    ASSERT_NO_FATAL_FAILURE(Choose_The_Americans());
    // The Fire segment shows one command button alone (Next Segment) for these pieces.
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton})
        for (const PaintedPlace& place : {FLAG, SEGMENT_TITLE, HEX_INFORMATION}) {
            SCOPED_TRACE(std::string(place.name) + (button == Qt::RightButton ? ", right" : ", middle"));
            const Selection selection = Selected();
            const std::string log = Log();
            const UnitRecord germans = Doc().units[GE_SQUAD];
            ASSERT_NO_FATAL_FAILURE(Press_There(GERMANS, place, button));
            EXPECT_EQ(Doc().units[US_SQUAD].fired, 0);
            EXPECT_EQ(std::memcmp(&Doc().units[GE_SQUAD], &germans, sizeof germans), 0) << "the Germans untouched";
            Expect_Nothing_Done(selection, log);
        }
}

TEST_F(PaintedPanelPress, ALeftPressTherePlacesAndSelectsNothingInTheSetup)
{
    ASSERT_NO_FATAL_FAILURE(Start_German_Setup());
    ASSERT_NO_FATAL_FAILURE(Click_Line(v->setupTree, GE_SQUAD));
    ASSERT_EQ(Doc().placingUnit, 1);
    ASSERT_EQ(Doc().pickedNumber, GE_SQUAD);
    Take_Actions();
    for (const PaintedPlace& place : {FLAG, SEGMENT_TITLE, HEX_INFORMATION, BUTTON_GAP}) {
        SCOPED_TRACE(place.name);
        const Selection selection = Selected();
        const std::string log = Log();
        ASSERT_NO_FATAL_FAILURE(Press_There(GERMAN_ZONE, place, Qt::LeftButton));
        EXPECT_EQ(Doc().units[GE_SQUAD].onMap, 0) << "the squad still waits in the set-up tree";
        EXPECT_EQ(Doc().placingUnit, 1);
        Expect_Nothing_Done(selection, log);
    }
    // The squad's own hex still takes it.
    Left_Click(GERMAN_ZONE);
    EXPECT_EQ(Unit_Hex(GE_SQUAD), GERMAN_ZONE);
    EXPECT_EQ(Doc().units[GE_SQUAD].onMap, 1);
}

// The map's hexes still take every press, to its last column and row: here the cells at the
// right and the bottom edges of the map window, pressed near their outer edge.
TEST_F(PaintedPanelPress, TheHexesAtTheMapsRightAndBottomEdgesStillTakePresses)
{
    ASSERT_NO_FATAL_FAILURE(Start_First_Light(SEG_FIRE_1));
    const int lastColumn = Doc().scrollX + v->hexMetrics.visibleColumns;
    const int lastRow = Doc().scrollY + v->hexMetrics.visibleRows;
    struct EdgeCase {
        const char* name;
        HexPair hex;
        QPoint fromCentre;
    };
    const EdgeCase cases[] = {
        {"right edge", {int16_t(lastColumn), int16_t(Doc().scrollY + 1)}, {27, 0}},
        {"bottom edge", {3, int16_t(lastRow)}, {0, 28}},
        {"bottom right corner", {int16_t(lastColumn), int16_t(lastRow)}, {27, 0}},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QPoint at = Map_Point(c.hex) + c.fromCentre;
        ASSERT_NO_FATAL_FAILURE(Point_From(GERMANS, at));
        EXPECT_EQ(v->game().ui.targetHex, c.hex);
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            QTest::mouseClick(window, button, Qt::NoModifier, at);
            Let_The_Loop_Run();
        }
        EXPECT_EQ(Take_Actions(), (std::vector<std::string>{"left click", "right click", "middle click"}));
        EXPECT_EQ(v->game().ui.targetHex, c.hex);
    }
}

} // namespace
} // namespace gh
