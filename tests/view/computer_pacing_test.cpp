// The computer opponent's pace in the window: a computer segment that closes leaves the next
// segment to the view's timer, so the window repaints and takes input between computer steps;
// the player's clicks meanwhile are dropped, not played afterwards.

#include <filesystem>

#include <QComboBox>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QKeyEvent>
#include <QTimerEvent>
#include <gtest/gtest.h>

#include "dialogs/message_windows.h"
#include "dialogs/modal_script.h"
#include "dialogs/player_configuration_dialog.h"
#include "dialogs/scenario_manager.h"
#include "dialogs/skin_button.h"
#include "game/computer_chain.h"
#include "support/game_driver.h"
#include "view/view_fixture.h"
#include "support/build_paths.h"

namespace gh {
namespace {

namespace fs = std::filesystem;
using test::ModalScript;
using test::ViewFixture;
using test::Windowed;

const fs::path PACING_SCENARIOS = fs::path(GRIMHOLLOW_RUNTIME_DIR) / "Scenarios";

struct AgainstTheComputer : ViewFixture {
    std::vector<std::string> bands;   // the computer's completion windows, in turn
    ModalScript script{[this](QDialog& dialog) {
        if (auto* manager = qobject_cast<XScenarioManager*>(&dialog)) {
            (void)manager;
            return int(XScenarioManager::IDC_START_SCENARIO);
        }
        if (auto* configuration = qobject_cast<XAI_Config*>(&dialog)) {
            QComboBox* a = configuration->Combo(XAI_Config::IDC_PLAYER_A);
            a->setCurrentIndex(a->findData(int(CTRL_COMPUTER.v)));
            configuration->OnOK();
            return configuration->result();
        }
        if (qobject_cast<XProcessingDlg*>(&dialog)) bands.push_back("band");
        return 0;
    }};

    AgainstTheComputer() : ViewFixture(Windowed(1280, 1024))
    {
        fs::copy(PACING_SCENARIOS, fs::path(folder.Path_String()) / "Scenarios", fs::copy_options::recursive);
    }
    Game& game() { return view->game(); }
    // Lets the event loop run until the computer has nothing left to do by itself.
    bool Wait_For_The_Human(int milliseconds = 5000)
    {
        QElapsedTimer clock;
        clock.start();
        while (game().ui.pendingContinuation != ComputerContinuation::None) {
            if (clock.elapsed() > milliseconds) return false;
            QTest::qWait(5);
        }
        return true;
    }
};

TEST(ComputerPacing, TheComputersSetUpHandsOverToTheHumanThroughTheTimer)
{
    AgainstTheComputer f;
    f.view->Start_Session();
    ASSERT_TRUE(f.game().ui.gameRunning);
    ASSERT_EQ(f.doc->controllerA, CTRL_COMPUTER);

    // The computer's set-up has closed with its window; the next segment is the timer's.
    EXPECT_EQ(f.bands.size(), 1u);
    EXPECT_EQ(f.doc->segment, SEG_SETUP_A);
    EXPECT_EQ(f.game().ui.pendingContinuation, ComputerContinuation::NextSegment);
    EXPECT_FALSE(f.view->buttonNextSegment->isVisibleTo(f.view.get())) << "no button while it goes on";

    // A click on the map now is dropped.
    const HexPair before = f.game().ui.targetHex;
    QTest::mouseClick(f.view.get(), Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_EQ(f.game().ui.targetHex.x, before.x);
    EXPECT_EQ(f.game().ui.targetHex.y, before.y);

    ASSERT_TRUE(f.Wait_For_The_Human());
    EXPECT_EQ(f.doc->segment, SEG_SETUP_B);
    EXPECT_EQ(f.doc->computerToAct, 0);
    EXPECT_TRUE(f.view->buttonNextSegment->isVisibleTo(f.view.get()));
    EXPECT_FALSE(f.view->buttonComputerStep->isVisibleTo(f.view.get()));
}

// Notes, in order, each computer step the view's timer starts (T), each paint of the view (P)
// and each key press that reaches the window (K). At each step a key press is queued for the
// window, as a player's key pressed meanwhile would be.
class StepWatch : public QObject {
public:
    explicit StepWatch(CQARVView& view) : view_(view) { qApp->installEventFilter(this); }
    std::string events;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &view_ && event->type() == QEvent::Timer &&
            static_cast<QTimerEvent*>(event)->timerId() == view_.Computer_Timer_Id()) {
            events += 'T';
            QCoreApplication::postEvent(&view_, new QKeyEvent(QEvent::KeyPress, Qt::Key_F20, Qt::NoModifier));
            QCoreApplication::postEvent(&view_, new QKeyEvent(QEvent::KeyRelease, Qt::Key_F20, Qt::NoModifier));
        } else if (watched == &view_ && event->type() == QEvent::Paint) {
            events += 'P';
        } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F20 &&
                   event != lastKey_) {
            lastKey_ = event;
            events += 'K';
        }
        return false;
    }

private:
    CQARVView& view_;
    const QEvent* lastKey_ = nullptr;
};

TEST(ComputerPacing, TheWindowRepaintsAndTakesKeysBetweenEveryTwoComputerSteps)
{
    // The Germans set up by a person; the Americans' set-up, Reinforcements and Administrative
    // segments are the computer's, one after the other from the view's timer.
    QTemporaryDir work;
    test::GameDriver driver(work.path().toStdString());
    driver.scenariosDir = PACING_SCENARIOS.string();
    ASSERT_TRUE(driver.Run_Script(R"(dice 4242
config sideA=human sideB=computer fog=on
scenario "First Light at Hollin Cross"
lines 0
click 5 14
lines 1
click 5 14
lines 2
click 5 14
lines 3
click 3 16
lines 4
click 4 15
lines 5
click 4 15
lines 6
click 5 14
lines 7
click 7 12
save "set_up.sav"
)")) << driver.error();

    AgainstTheComputer f;
    ASSERT_TRUE(f.view->Start_Saved_Game_File(work.path() + "/set_up.sav"));
    f.view->resize(1280, 1024);
    f.view->show();
    QTest::qWait(20);
    ASSERT_EQ(f.doc->segment, SEG_SETUP_A);

    StepWatch watch(*f.view);
    QTest::keyClick(f.view.get(), Qt::Key_Space);
    ASSERT_TRUE(f.Wait_For_The_Human());
    QTest::qWait(20);
    EXPECT_EQ(f.doc->segment, SEG_ADMIN_1B) << "the Germans' own Administrative segment waits for them";

    // Every step but the last is followed by a paint and the key pressed meanwhile before the
    // next step starts.
    const std::string& events = watch.events;
    std::vector<size_t> steps;
    for (size_t i = 0; i < events.size(); ++i)
        if (events[i] == 'T') steps.push_back(i);
    ASSERT_GE(steps.size(), 2u) << events;
    for (size_t s = 0; s + 1 < steps.size(); ++s) {
        const std::string between = events.substr(steps[s] + 1, steps[s + 1] - steps[s] - 1);
        EXPECT_NE(between.find('P'), std::string::npos) << "no paint between steps " << s << " and " << s + 1 << ": " << events;
        EXPECT_NE(between.find('K'), std::string::npos) << "the key waited past step " << s + 1 << ": " << events;
    }
}

} // namespace
} // namespace gh
