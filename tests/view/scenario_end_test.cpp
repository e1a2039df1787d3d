// The end of a scenario played at the window: two people step "First Light at Hollin Cross"
// with the space bar from set-up to its last turn, and the next press shows the outcome instead
// of moving on; the menu opens the same dialog at any time and it changes nothing.

#include <filesystem>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "data/sprite_sheet.h"
#include "dialogs/modal_script.h"
#include "dialogs/player_configuration_dialog.h"
#include "dialogs/scenario_manager.h"
#include "dialogs/skin_button.h"
#include "dialogs/victory_dialog.h"
#include "rules/selection/selection.h"
#include "session/map_left_click.h"
#include "view/command_ids.h"
#include "view/view_fixture.h"
#include "support/build_paths.h"

namespace gh {
namespace {

namespace fs = std::filesystem;

// Windowed at 1280 by 1024, with the runtime Scenarios folder copied recursively into the
// fixture's folder, so the scenario manager has real scenarios to list and start.
struct EndingGame : test::ViewFixture {
    EndingGame() : ViewFixture(test::Windowed(1280, 1024))
    {
        fs::copy(fs::path(GRIMHOLLOW_RUNTIME_DIR) / "Scenarios", fs::path(folder.Path_String()) / "Scenarios",
                 fs::copy_options::recursive);
    }
};

// Starts the first listed scenario with two human players.
int Start_Two_Humans(QDialog& d)
{
    // No list item is picked here, so the scenario that is current when the manager opens is the
    // one started.
    if (qobject_cast<XScenarioManager*>(&d)) return XScenarioManager::IDC_START_SCENARIO;
    if (auto* c = qobject_cast<XAI_Config*>(&d)) {
        // Both sides get the combo entry whose item data is 5000; if no entry carries it, findData
        // gives -1 and the combo is left with no choice. Each test then asserts or relies on both
        // controllers being CTRL_HUMAN.
        for (int id : {XAI_Config::IDC_PLAYER_A, XAI_Config::IDC_PLAYER_B})
            c->Combo(id)->setCurrentIndex(c->Combo(id)->findData(5000));
        // The dialog's own OK handler runs first, and its result is passed back as the answer, so
        // a configuration it refuses ends the start the same way.
        c->OnOK();
        return c->result();
    }
    // Any other dialog is answered 0, which QDialog treats as Rejected.
    return 0;
}

void Press_Space(CQARVView& v)
{
    // sendEvent delivers synchronously, so the step the space bar triggers, and any modal dialog
    // it opens, is done before this returns.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(&v, &press);
}

TEST(ScenarioEnd, SpaceAfterTheLastTurnShowsTheOutcomeAndChangesNothing)
{
    EndingGame f;
    std::string outcome;
    int victoryRuns = 0;
    test::ModalScript script([&](QDialog& d) {
        if (auto* victory = qobject_cast<XVictory*>(&d)) {
            ++victoryRuns;
            outcome = victory->Edit(XVictory::IDC_OUTCOME)->text().toStdString();
            return int(QDialog::Accepted);
        }
        return Start_Two_Humans(d);
    });
    f.view->Start_Session();
    ASSERT_TRUE(f.view->game().ui.gameRunning);
    ASSERT_EQ(f.doc->controllerA, CTRL_HUMAN);
    ASSERT_EQ(f.doc->controllerB, CTRL_HUMAN);

    int presses = 0;
    // The cap of 1000 presses keeps a game that never reaches its outcome from looping forever;
    // the assertion then reports how far it got.
    while (victoryRuns == 0 && presses < 1000) {
        Press_Space(*f.view);
        ++presses;
    }
    ASSERT_EQ(victoryRuns, 1) << "after " << presses << " presses, turn " << f.doc->turn;
    // The bound is kept loose (turns minus one) so the check holds whether the last turn is
    // counted from zero or one.
    EXPECT_GE(int(f.doc->turn), int(f.doc->scenario.turns) - 1);
    EXPECT_FALSE(outcome.empty());
    // The outcome text names both sides joined by "  and  ", with two spaces on each side, when
    // two people play.
    EXPECT_NE(outcome.find("  and  "), std::string::npos) << "two people: both sides named: " << outcome;

    // The game stays where it ended: the next press shows the outcome again.
    const Segment ended = f.doc->segment;
    const int turn = f.doc->turn;
    Press_Space(*f.view);
    // A second run of the victory dialog, with segment and turn unchanged, shows the press after
    // the end neither advances nor resets the game.
    EXPECT_EQ(victoryRuns, 2);
    EXPECT_EQ(f.doc->segment, ended);
    EXPECT_EQ(int(f.doc->turn), turn);

    // Ctrl+Y's menu command opens it too.
    f.view->OnCommand(cmd::SCENARIO_VICTORY);
    EXPECT_EQ(victoryRuns, 3);
    // The script records the class name of each dialog it answers, so the last entry shows the
    // command opened the victory dialog and no other.
    EXPECT_EQ(script.runs.back(), "XVictory");
}

TEST(OrderOfBattlePanel, CtrlBSpreadsItOverTheMapAndTakesItAwayAgain)
{
    EndingGame f;
    test::ModalScript script(Start_Two_Humans);
    f.view->Start_Session();
    CQARVView& v = *f.view;
    // The size is set before the toggle, so the panel's geometry is compared against the map
    // window rectangle at this size.
    v.resize(1280, 1024);
    v.OnCommand(cmd::ORDER_OF_BATTLE);
    EXPECT_EQ(v.oobPanelShown, 1);
    EXPECT_EQ(v.Command_Check_State(cmd::ORDER_OF_BATTLE), 1);
    ASSERT_TRUE(v.oobTree->isVisibleTo(&v));
    EXPECT_EQ(v.oobTree->geometry(), v.Map_Window_Rect());
    // One root holds one child per scenario turn; turn 1 must list pieces, or the panel was filled
    // from nothing.
    ASSERT_EQ(v.oobTree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = v.oobTree->topLevelItem(0);
    EXPECT_EQ(root->text(0), "Order of the Battle");
    EXPECT_EQ(root->childCount(), int(f.doc->scenario.turns));
    EXPECT_EQ(root->child(0)->text(0), "Turn 1");
    EXPECT_GT(root->child(0)->childCount(), 0) << "the pieces that enter on turn 1";
    if (const char* dir = std::getenv("GRIMHOLLOW_SHOT_DIR")) v.grab().save(QString(dir) + "/oob_panel_offscreen.png");

    // The second toggle hides the panel and also empties the tree, so it is rebuilt when shown
    // again.
    v.OnCommand(cmd::ORDER_OF_BATTLE);
    EXPECT_EQ(v.oobPanelShown, 0);
    EXPECT_FALSE(v.oobTree->isVisibleTo(&v));
    EXPECT_EQ(v.oobTree->topLevelItemCount(), 0);
}

// K at the window places every piece of the side setting up; the set-up tree then gives each
// its hex, and the other side's pieces wait for their own set-up.
TEST(QuickSetupView, KPlacesTheActingSidesPiecesAndTheTreeShowsTheirHexes)
{
    EndingGame f;
    test::ModalScript script(Start_Two_Humans);
    f.view->Start_Session();
    CQARVView& v = *f.view;
    ASSERT_EQ(f.doc->segment, SEG_SETUP_A);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_K, Qt::NoModifier);
    QApplication::sendEvent(&v, &press);

    int placed = 0;
    for (const UnitRecord& u : f.doc->units) {
        // Empty slots (id NONE), pieces entering after set-up and pieces hidden from the order of
        // battle are skipped; every other piece must be on the map exactly when it belongs to side
        // A.
        if (u.id == NONE || u.entryTurn != 0 || u.oobHidden) continue;
        EXPECT_EQ(bool(u.onMap), u.side == f.doc->scenario.sideA) << "unit " << u.id;
        placed += u.onMap != 0;
    }
    // Requiring at least one placed piece keeps the loop above from passing when nothing
    // qualified.
    EXPECT_GT(placed, 0);
    ASSERT_GT(v.setupTree->topLevelItemCount(), 0);
    QTreeWidgetItem* turn = v.setupTree->topLevelItem(0);
    ASSERT_GT(turn->childCount(), 0);
    for (int i = 0; i < turn->childCount(); ++i)
        EXPECT_NE(turn->child(i)->text(0).toStdString().find("< HEX:"), std::string::npos)
            << turn->child(i)->text(0).toStdString();
    if (const char* dir = std::getenv("GRIMHOLLOW_SHOT_DIR")) v.grab().save(QString(dir) + "/quick_setup_offscreen.png");
}

TEST(CommandPanelView, EachSegmentShowsItsControls)
{
    EndingGame f;
    test::ModalScript script(Start_Two_Humans);
    f.view->Start_Session();
    CQARVView& v = *f.view;
    auto shown = [&v](QWidget* w) { return w->isVisibleTo(&v); };
    ASSERT_EQ(f.doc->segment, SEG_SETUP_A);
    EXPECT_TRUE(shown(v.setupTree));
    EXPECT_TRUE(shown(v.buttonRemoveUnit));
    EXPECT_TRUE(shown(v.buttonAutoSetup)) << "a person may let the computer place the pieces";
    EXPECT_FALSE(shown(v.logEdit));
    EXPECT_TRUE(shown(v.buttonNextSegment));

    // One counter serves both loops, so the second cap of 40 counts the presses already made; the
    // post-increment lets each loop press up to its cap.
    int presses = 0;
    while (f.doc->segment != SEG_FIRE_1 && presses++ < 20) Press_Space(v);
    ASSERT_EQ(f.doc->segment, SEG_FIRE_1);
    EXPECT_FALSE(shown(v.setupTree));
    EXPECT_FALSE(shown(v.buttonRemoveUnit));
    EXPECT_TRUE(shown(v.logEdit));
    EXPECT_FALSE(shown(v.checkMoveKindMove));
    EXPECT_EQ(v.Key_Routine(Qt::Key_M), nullptr) << "the key of a hidden box does nothing";

    while (f.doc->segment != SEG_MOVEMENT_1 && presses++ < 40) Press_Space(v);
    ASSERT_EQ(f.doc->segment, SEG_MOVEMENT_1);
    // A unit of the acting side stands in hex (10, 10), which its side holds: selecting it brings
    // up the movement kinds.
    UnitRecord* mover = nullptr;
    for (UnitRecord& u : f.doc->units)
        if (u.id != NONE && u.side == f.doc->phasingSide && !u.onMap && u.unitClass == UNIT_SQUAD) {
            mover = &u;
            break;
        }
    ASSERT_NE(mover, nullptr);
    HexRecord& hex = f.doc->hex(10, 10);
    // Hex slot, hex control, the on-map flag and the coordinates are all set, so the click at (10,
    // 10) finds the unit in a hex its side holds.
    hex.units[0] = mover->id;
    hex.control = f.doc->phasingSide;
    mover->onMap = 1;
    mover->hexX = 10;
    mover->hexY = 10;
    v.game().ui.targetHex = {10, 10};
    Map_Left_Click(v.game(), false);
    ASSERT_TRUE(v.game().ui.selectionShown);
    EXPECT_TRUE(shown(v.checkMoveKindMove));
    EXPECT_TRUE(shown(v.checkMoveKindRun));
    // Move starts checked; T maps to the run routine, and calling it sets the document flag and
    // clears Move.
    EXPECT_EQ(v.checkMoveKindMove->GetCheck(), 1);
    EXPECT_STREQ(v.Key_Routine(Qt::Key_T), "OnMoveKindRun");
    v.OnMoveKindRun();
    EXPECT_EQ(f.doc->moveKindRun, 1);
    EXPECT_EQ(v.checkMoveKindRun->GetCheck(), 1);
    EXPECT_EQ(v.checkMoveKindMove->GetCheck(), 0) << "the boxes act as one choice";
}

TEST(HitAnimation, AFrameIsDrawnOverTheTargetWithTheFireLine)
{
    EndingGame f;
    test::ModalScript script(Start_Two_Humans);
    f.view->Start_Session();
    CQARVView& v = *f.view;
    v.resize(1280, 1024);
    v.Render_Map();
    const QImage before = v.mapPicture;
    // Two hexes in the map window, wherever the set-up put the map.
    const int x0 = f.doc->scrollX, y0 = f.doc->scrollY;
    v.game().ui.fireSource = {x0 + 3, y0 + 4};
    v.game().ui.fireTarget = {x0 + 7, y0 + 6};
    v.fireAnimationOn = 1;
    v.fireAnimationKind = int16_t(FIRE_ANIM_MEDIUM);
    // Frames 0 and 6 are rendered in that order, and the picture kept for comparison is the one
    // left after frame 6.
    for (int frame : {0, 6}) {
        v.fireAnimationFrame = int16_t(frame);
        v.Render_Map();
    }
    const QImage during = v.mapPicture;
    const HexRecord& target = f.doc->hex(x0 + 7, y0 + 6);
    ASSERT_TRUE(target.onScreen);
    const QRect cell(target.screenX, target.screenY, 62, 70);
    bool changed = false;
    // The scan covers a 62 by 70 box from the target hex's screen position and stops at the first
    // pixel that differs from the picture drawn before the animation.
    for (int y = cell.top(); y <= cell.bottom() && !changed; ++y)
        for (int x = cell.left(); x <= cell.right() && !changed; ++x)
            changed = before.pixel(x, y) != during.pixel(x, y);
    EXPECT_TRUE(changed) << "the effect is drawn over the target hex";
    if (const char* dir = std::getenv("GRIMHOLLOW_SHOT_DIR")) during.save(QString(dir) + "/hit_animation_frame.png");
    // The animation flag is cleared again once the image has been checked.
    v.fireAnimationOn = 0;
}

} // namespace
} // namespace gh
