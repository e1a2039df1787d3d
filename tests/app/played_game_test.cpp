// A whole game of "First Light at Hollin Cross" played as a new player plays it: two people at one
// machine, the real main window (splash, menu, toolbar, map, unit panel), the mouse and the
// keyboard alone. The splash goes on a key, the scenario manager's New Game is clicked, fog of
// war is switched off in the configuration with the arrow key and confirmed with Enter, both
// set-ups are made from the set-up tree and the map, every segment of the five turns is left
// with the space bar, the Americans fire across the fields, run up and fire as they advance, the
// Germans answer in their Defensive Fire, the order of battle is opened and closed with Ctrl+B,
// the American reinforcements of turn 3 come up the road, and the victory dialog closes on
// Enter. Every dialog and message box is answered by a key or a click on its button; the test
// reads the screen (the map's hex cells, the trees' lines, the header's segment) and never
// calls the game.
//
// With GRIMHOLLOW_SHOT_DIR set, pictures of the window are saved there: the order of battle,
// the action log's fire report, a frame of the hit animation and the victory dialog.

#include <deque>
#include <filesystem>
#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "app/dialog_answers.h"
#include "app/main_frame.h"
#include "app/qarv_app.h"
#include "app/runtime_folder.h"
#include "app/splash_window.h"
#include "app/tree_lines.h"
#include "dialogs/message_windows.h"
#include "dialogs/player_configuration_dialog.h"
#include "dialogs/scenario_manager.h"
#include "dialogs/skin_button.h"
#include "dialogs/victory_dialog.h"
#include "support/build_paths.h"

namespace gh {
namespace {

namespace fs = std::filesystem;

QString Shot_Dir() { return qEnvironmentVariable("GRIMHOLLOW_SHOT_DIR"); }

void Save_Shot(const QPixmap& picture, const char* name)
{
    if (Shot_Dir().isEmpty()) return;
    picture.save(Shot_Dir() + "/" + name);
}

using test::Click_OK;
using test::DialogAnswers;
using test::Is_Box;

class PlayedByHand : public testing::Test {
protected:
    test::RuntimeFolder folder{test::Windowed(1280, 1024)};
    std::unique_ptr<CQARVApp> app;
    CMainFrame* frame = nullptr;
    CQARVView* v = nullptr;
    DialogAnswers answers;

    void SetUp() override
    {
        fs::copy(fs::path(GRIMHOLLOW_RUNTIME_DIR) / "Scenarios", fs::path(folder.Path_String()) / "Scenarios",
                 fs::copy_options::recursive);
        app = std::make_unique<CQARVApp>(AppOptions{.programDir = folder.Path(), .screenSize = QSize(1280, 1024)});
        ASSERT_TRUE(app->InitInstance());
        frame = app->Frame();
        v = frame->View();
        // The pointer rests in the middle of the map, away from the scrolling edges.
        QCursor::setPos(frame->mapToGlobal(QPoint(500, 400)));
        // The dice of this game: the same generator state gives the same game every run.
        v->game().dice.set_state(777);
    }

    void TearDown() override
    {
        // Nothing may stay up for the next test.
        while (QWidget* dialog = QApplication::activeModalWidget())
            if (auto* d = qobject_cast<QDialog*>(dialog)) d->done(0);
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    const CQARVDoc& Doc() const { return *v->GetDocument(); }

    void Settle(int ms = 10) { QTest::qWait(ms); }

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != frame) target = v;
        QTest::keyClick(target, Qt::Key(key), modifiers);
        Settle();
    }

    // The centre of the hex's cell in the map window, scrolling the map with the arrow keys until
    // the whole cell shows.
    QPoint Hex_Point(int x, int y)
    {
        for (int step = 0; step < 80; ++step) {
            const HexRecord& hex = Doc().hex(x, y);
            const QRect map = v->Map_Window_Rect().adjusted(0, 0, 0, -40);  // clear of the header
            const QRect cell(hex.screenX, hex.screenY, 62, 70);
            int key = 0;
            if (!hex.onScreen) {
                if (y < Doc().scrollY) key = Qt::Key_Up;
                else if (x < Doc().scrollX) key = Qt::Key_Left;
                else if (y > Doc().scrollY + 2) key = Qt::Key_Down;
                else key = Qt::Key_Right;
            } else if (cell.top() < map.top()) key = Qt::Key_Up;
            else if (cell.bottom() > map.bottom()) key = Qt::Key_Down;
            else if (cell.left() < map.left()) key = Qt::Key_Left;
            else if (cell.right() > map.right()) key = Qt::Key_Right;
            else return cell.center();
            // A tap of the arrow key: the scrolling timer takes one step.
            QTest::keyPress(v, Qt::Key(key));
            QTest::keyRelease(v, Qt::Key(key));
            Settle(30);
        }
        const HexRecord& hex = Doc().hex(x, y);
        ADD_FAILURE() << "hex (" << x << ", " << y << ") never came into view: on screen " << hex.onScreen << " at "
                      << hex.screenX << ", " << hex.screenY << "; origin " << Doc().scrollX << ", " << Doc().scrollY
                      << "; limits " << v->hexMetrics.scrollLimitColumn << ", " << v->hexMetrics.scrollLimitRow
                      << "; map window " << v->Map_Window_Rect().width() << " x " << v->Map_Window_Rect().height();
        return {};
    }

    void Left_Click(int x, int y)
    {
        const QPoint at = Hex_Point(x, y);
        QTest::mouseMove(v, at);
        QTest::mouseClick(v, Qt::LeftButton, Qt::NoModifier, at);
        Settle();
    }

    void Right_Click(int x, int y)
    {
        const QPoint at = Hex_Point(x, y);
        QTest::mouseMove(v, at);
        QTest::mousePress(v, Qt::RightButton, Qt::NoModifier, at);
        Settle();
        QTest::mouseRelease(v, Qt::RightButton, Qt::NoModifier, at);
        Settle();
    }

    static QTreeWidgetItem* Line(QTreeWidget* tree, int code) { return test::Tree_Line(tree, code); }

    // Clicks the line with the item code in the tree; with Ctrl it is added to the lines chosen.
    void Click_Line(QTreeWidget* tree, int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        ASSERT_TRUE(tree->isVisible()) << "the tree is not shown";
        ASSERT_TRUE(test::Click_Tree_Line(tree, code, modifiers)) << "no line " << code;
        Settle();
    }

    // The unit tree: the first line clicked, the others Ctrl+clicked.
    void Choose(std::initializer_list<int> codes)
    {
        bool first = true;
        for (int code : codes) {
            Click_Line(v->unitTree, code, first ? Qt::NoModifier : Qt::ControlModifier);
            first = false;
        }
    }

    // Takes a set-up tree line and places its piece on the hex.
    void Place(int code, int x, int y)
    {
        Click_Line(v->setupTree, code);
        Left_Click(x, y);
    }

    // The space bar until the header shows the segment (at most `presses` presses).
    void Space_Until(Segment segment, int presses = 20)
    {
        for (int i = 0; i < presses && Doc().segment != segment; ++i) Key(Qt::Key_Space);
        ASSERT_EQ(Doc().segment, segment);
    }

    std::string Log() const { return v->logEdit->toPlainText().toStdString(); }
};

TEST_F(PlayedByHand, FirstLightFromTheScenarioManagerToTheVictoryDialog)
{
    // --- the splash goes on a key; the game start comes up with the scenario manager
    answers.Expect(
        "scenario manager: New Game", [](QWidget& w) { return qobject_cast<XScenarioManager*>(&w) != nullptr; },
        [](QWidget& w) {
            auto& manager = static_cast<XScenarioManager&>(w);
            EXPECT_EQ(manager.scenarioList->currentItem()->text(), "First Light at Hollin Cross");
            auto* newGame = manager.findChild<CxSkinButton*>(QString::number(XScenarioManager::IDC_START_SCENARIO));
            QTest::mouseClick(newGame, Qt::LeftButton);
        });
    answers.Expect(
        "configuration: fog of war off, OK", [](QWidget& w) { return qobject_cast<XAI_Config*>(&w) != nullptr; },
        [](QWidget& w) {
            auto& config = static_cast<XAI_Config&>(w);
            EXPECT_EQ(config.Combo(XAI_Config::IDC_PLAYER_A)->currentText().trimmed(), "HUMAN PLAYER");
            EXPECT_EQ(config.Combo(XAI_Config::IDC_PLAYER_B)->currentText().trimmed(), "HUMAN PLAYER");
            QTest::keyClick(config.Combo(XAI_Config::IDC_FOG_OF_WAR), Qt::Key_Up);
            EXPECT_EQ(config.Combo(XAI_Config::IDC_FOG_OF_WAR)->currentText(), "Fog of War:   DISABLED");
            QTest::keyClick(&config, Qt::Key_Return);
        });
    ASSERT_NE(CSplashWnd::Instance(), nullptr);
    QTest::keyClick(CSplashWnd::Instance(), Qt::Key_Space);
    for (int i = 0; i < 200 && !v->game().ui.gameRunning; ++i) Settle(20);
    ASSERT_TRUE(v->game().ui.gameRunning) << "the game never started";
    ASSERT_EQ(answers.answered.size(), 2u);
    EXPECT_EQ(answers.turnMessages, 1);
    EXPECT_EQ(Doc().segment, SEG_SETUP_A);
    EXPECT_EQ(Doc().controllerA, CTRL_HUMAN);
    EXPECT_EQ(Doc().controllerB, CTRL_HUMAN);

    // --- the German set-up on the southern edge of their zone
    ASSERT_TRUE(v->setupTree->isVisible());
    Place(0, 5, 20);
    Place(1, 5, 20);
    Place(6, 5, 20);
    Place(4, 4, 20);
    // A hex outside the zone is refused with the rule's message.
    answers.Expect("Sorry, Invalid Setup Zone.", [](QWidget& w) { return Is_Box(w, "Sorry, Invalid Setup Zone."); },
                   Click_OK);
    Place(2, 5, 26);
    EXPECT_EQ(answers.answered.back(), "Sorry, Invalid Setup Zone.");
    Place(3, 5, 16);
    Place(5, 5, 16);
    Place(7, 5, 16);
    // The corporal goes back to the tree with R (the Remove Unit button's key) and is placed again.
    Click_Line(v->setupTree, 7);
    Key(Qt::Key_R);
    ASSERT_NE(Line(v->setupTree, 7), nullptr);
    EXPECT_EQ(Doc().units[7].onMap, 0);
    Place(7, 4, 16);
    Key(Qt::Key_Space);
    ASSERT_EQ(Doc().segment, SEG_SETUP_B);

    // --- the American set-up six hexes south
    Place(8, 5, 26);
    Place(9, 5, 26);
    Place(15, 5, 26);
    Place(10, 4, 26);
    Place(11, 2, 27);
    Place(12, 3, 27);
    Place(13, 7, 27);
    Place(14, 8, 26);
    Place(16, 3, 27);
    EXPECT_TRUE(Line(v->setupTree, 16)->text(0).contains("< HEX: 3, 27 >")) << "every piece placed";
    Space_Until(SEG_FIRE_1);
    EXPECT_EQ(answers.turnMessages, 1) << "the turn message comes from turn 2 on";

    // --- Ctrl+B spreads the order of battle over the map, Ctrl+B takes it away
    Key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(v->oobTree->isVisible());
    Save_Shot(frame->grab(), "oob_panel.png");
    Key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_FALSE(v->oobTree->isVisible());

    // --- Fire: two squads and their lieutenant fire at the German stack
    Left_Click(5, 26);
    ASSERT_TRUE(v->unitTree->isVisible());
    Choose({8, 9, 15});
    int animationFrames = 0;
    answers.watch = [&] {
        if (!v->fireAnimationOn) return;
        if (animationFrames++ == 4) Save_Shot(frame->grab(), "hit_animation.png");
    };
    Right_Click(5, 20);
    answers.watch = nullptr;
    EXPECT_GT(animationFrames, 0) << "the hit animation was drawn";
    ASSERT_TRUE(v->logEdit->isVisible()) << "the action log shows in the Fire segment";
    EXPECT_NE(Log().find("Source HEX: [ 5, 26 ]   >>> FIRE VS >>>   Target HEX: [ 5, 20 ]"), std::string::npos) << Log();
    EXPECT_NE(Log().find("[GE] SQUAD: 2nd Line ID#: 1 is Broken"), std::string::npos) << Log();
    Save_Shot(frame->grab(), "fire_report_log.png");
    // A squad that fired cannot fire again: the rule's message, closed with its OK button.
    answers.Expect("UNITs cannot Fire again", [](QWidget& w) { return Is_Box(w, "UNITs cannot Fire again"); },
                   Click_OK);
    Choose({8});
    EXPECT_EQ(answers.answered.back(), "UNITs cannot Fire again");
    Key(Qt::Key_Space);

    // --- Movement: the squad at (4, 26) runs (T) up one hex
    ASSERT_EQ(Doc().segment, SEG_MOVEMENT_1);
    Left_Click(4, 26);
    Choose({10});
    ASSERT_TRUE(v->checkMoveKindRun->isVisible());
    Key(Qt::Key_T);
    EXPECT_EQ(v->checkMoveKindRun->GetCheck(), 1);
    EXPECT_EQ(v->checkMoveKindMove->GetCheck(), 0);
    Right_Click(4, 25);
    EXPECT_EQ(Doc().units[10].hexY, 25) << "the squad ran up";
    Key(Qt::Key_Space);

    // --- Defensive Fire: the Germans answer with the squad and sergeant still in good order
    ASSERT_EQ(Doc().segment, SEG_DEFENSIVE_FIRE_1);
    Left_Click(5, 20);
    Choose({0, 6});
    Right_Click(5, 26);
    EXPECT_NE(Log().find("Source HEX: [ 5, 20 ]   >>> FIRE VS >>>   Target HEX: [ 5, 26 ]"), std::string::npos) << Log();
    Key(Qt::Key_Space);

    // --- Advancing Fire: the squad that ran fires at the half-squad's hex
    ASSERT_EQ(Doc().segment, SEG_ADVANCING_FIRE_1);
    Left_Click(4, 25);
    Choose({10});
    Right_Click(4, 20);
    EXPECT_NE(Log().find("Source HEX: [ 4, 25 ]   >>> FIRE VS >>>   Target HEX: [ 4, 20 ]"), std::string::npos) << Log();

    // --- on to turn 3, where the American reinforcements come up the road
    for (int i = 0; i < 80 && !(Doc().turn == 2 && v->setupTree->isVisible()); ++i) Key(Qt::Key_Space);
    ASSERT_EQ(Doc().turn, 2);
    ASSERT_TRUE(v->setupTree->isVisible()) << "the reinforcements' set-up tree";
    Place(17, 4, 31);
    Place(18, 4, 31);
    Place(19, 4, 32);
    EXPECT_TRUE(Line(v->setupTree, 19)->text(0).contains("< HEX: 4, 32 >")) << "the reinforcements are on the map";

    // --- the space bar to the end: the last press shows the victory dialog
    std::string outcome;
    answers.Expect(
        "victory dialog", [](QWidget& w) { return qobject_cast<XVictory*>(&w) != nullptr; },
        [&](QWidget& w) {
            auto& victory = static_cast<XVictory&>(w);
            outcome = victory.Edit(XVictory::IDC_OUTCOME)->text().toStdString();
            Save_Shot(victory.grab(), "victory_dialog.png");
            QTest::keyClick(&victory, Qt::Key_Return);
        });
    for (int i = 0; i < 120 && outcome.empty(); ++i) Key(Qt::Key_Space);
    ASSERT_FALSE(outcome.empty()) << "no victory dialog; turn " << Doc().turn << ", segment " << Doc().segment.v;
    EXPECT_GE(int(Doc().turn), int(Doc().scenario.turns) - 1);
    EXPECT_EQ(answers.turnMessages, 5) << "the turn message of the set-up and of turns 2 to 5";
    EXPECT_TRUE(answers.expected.empty());
    EXPECT_TRUE(answers.unexpected.empty()) << answers.unexpected.front();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the victory dialog closed on Enter";
}

} // namespace
} // namespace gh
