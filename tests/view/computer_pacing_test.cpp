// The computer opponent's pace in the window: a computer segment that closes leaves the next
// segment to the view's timer, so the window repaints and takes input between computer steps;
// the player's clicks meanwhile are dropped, not played afterwards.

#include <filesystem>

#include <QComboBox>
#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

#include "dialogs/message_windows.h"
#include "dialogs/modal_script.h"
#include "dialogs/player_configuration_dialog.h"
#include "dialogs/scenario_manager.h"
#include "dialogs/skin_button.h"
#include "game/computer_chain.h"
#include "view/view_fixture.h"

namespace gh {
namespace {

namespace fs = std::filesystem;
using test::ModalScript;
using test::ViewFixture;
using test::Windowed;

const fs::path SHIPPED = fs::path(GRIMHOLLOW_RUNTIME_DIR) / "Scenarios";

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
        fs::copy(SHIPPED, fs::path(folder.Path_String()) / "Scenarios", fs::copy_options::recursive);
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

} // namespace
} // namespace gh
