// The window hands the player's clicks to the game while the computer's movement or rout waits
// for the resume (his moment to fire at the stack that moved), and drops them while any other
// computer step waits.

#include <filesystem>

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

#include "dialogs/computer_on_side_a.h"
#include "dialogs/modal_script.h"
#include "game/computer_chain.h"
#include "state/side_lookups.h"
#include "view/view_fixture.h"
#include "support/build_paths.h"

namespace gh {
namespace {

namespace fs = std::filesystem;
using test::ModalScript;
using test::ViewFixture;
using test::Windowed;

struct ComputerWaits : ViewFixture {
    ModalScript script{test::Start_With_The_Computer_On_Side_A};

    ComputerWaits() : ViewFixture(Windowed(1280, 1024))
    {
        fs::copy(fs::path(GRIMHOLLOW_RUNTIME_DIR) / "Scenarios", fs::path(folder.Path_String()) / "Scenarios",
                 fs::copy_options::recursive);
    }
    Game& game() { return view->game(); }
    bool Wait_For_The_Human()
    {
        QElapsedTimer clock;
        clock.start();
        while (game().ui.pendingContinuation != ComputerContinuation::None) {
            if (clock.elapsed() > 5000) return false;
            QTest::qWait(5);
        }
        return true;
    }
    // The computer acts in `segment` and waits for the resume.
    void Computer_Waits_In(Segment segment)
    {
        doc->segment = segment;
        doc->phasingSide = Get_Computer_Side(*doc);
        doc->otherSide = Get_Human_Side(*doc);
        doc->computerToAct = 1;
        game().ui.targetHex = {NONE, NONE};
    }
    bool Click_Taken()
    {
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, QPoint(300, 300));
        return game().ui.targetHex.x != NONE;
    }
};

TEST(ComputerReactionClicks, TakenWhileItsMoveOrRoutWaitsDroppedOtherwise)
{
    ComputerWaits f;
    f.view->Start_Session();
    ASSERT_TRUE(f.game().ui.gameRunning);
    ASSERT_TRUE(f.Wait_For_The_Human());

    f.Computer_Waits_In(SEG_MOVEMENT_1);
    EXPECT_TRUE(f.Click_Taken()) << "his Defensive First Fire starts with a click";
    f.Computer_Waits_In(SEG_ROUT_2A);
    EXPECT_TRUE(f.Click_Taken()) << "his interdiction starts with a click";
    f.Computer_Waits_In(SEG_FIRE_1);
    EXPECT_FALSE(f.Click_Taken());
    f.Computer_Waits_In(SEG_ADVANCE_2);
    EXPECT_FALSE(f.Click_Taken());
    // The computer's rout going on by itself after a closed segment: dropped.
    f.Computer_Waits_In(SEG_ROUT_1A);
    f.doc->computerToAct = 0;
    f.game().ui.pendingContinuation = ComputerContinuation::NextSegment;
    EXPECT_FALSE(f.Click_Taken());
    f.game().ui.pendingContinuation = ComputerContinuation::None;
}

} // namespace
} // namespace gh
