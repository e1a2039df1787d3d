// Input that comes while the game is not listening: a key or click made while the turn message,
// a computer's completion band or a pause is up is dropped, and does not act on the game once
// the window has gone; the window itself still takes its own clicks. The arrow keys scroll the
// map and leave the lines chosen in the trees alone.

#include <filesystem>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "dialogs/message_windows.h"
#include "dialogs/modal_script.h"
#include "dialogs/player_configuration_dialog.h"
#include "dialogs/scenario_manager.h"
#include "dialogs/skin_button.h"
#include "platform/input_gate.h"
#include "view/view_fixture.h"
#include "support/build_paths.h"

namespace gh {
namespace {

namespace fs = std::filesystem;

struct GatedGame : test::ViewFixture {
    GatedGame() : ViewFixture(test::Windowed(1280, 1024))
    {
        fs::copy(fs::path(GRIMHOLLOW_RUNTIME_DIR) / "Scenarios", fs::path(folder.Path_String()) / "Scenarios",
                 fs::copy_options::recursive);
        // "First Light at Hollin Cross" (the first listed) for two people; the turn message of
        // the start is answered at once.
        test::ModalScript script([](QDialog& d) {
            if (qobject_cast<XScenarioManager*>(&d)) return int(XScenarioManager::IDC_START_SCENARIO);
            if (auto* c = qobject_cast<XAI_Config*>(&d)) {
                for (int id : {XAI_Config::IDC_PLAYER_A, XAI_Config::IDC_PLAYER_B})
                    c->Combo(id)->setCurrentIndex(c->Combo(id)->findData(5000));
                c->OnOK();
                return c->result();
            }
            return 0;
        });
        view->Start_Session();
    }

    void Press_Space()
    {
        auto* press = new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
        QCoreApplication::postEvent(view.get(), press);
    }
    void Click_Next_Segment()
    {
        CxSkinButton* lamp = view->buttonNextSegment;
        const QPointF at = QRectF(lamp->rect()).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(lamp, new QMouseEvent(type, at, lamp->mapToGlobal(at), Qt::LeftButton,
                                                              type == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                                               : Qt::NoButton,
                                                              Qt::NoModifier));
    }
    // Runs the events that are waiting (the posted key and clicks).
    static void Deliver() { QCoreApplication::sendPostedEvents(); }
};

TEST(InputGate, SpaceAndAClickDuringTheTurnMessageAreDroppedNotPlayedAfterwards)
{
    GatedGame f;
    ASSERT_TRUE(f.view->game().ui.gameRunning);
    ASSERT_FALSE(f.view->buttonNextSegment->isHidden());
    const Segment before = f.doc->segment;
    const int droppedBefore = InputGate::Instance().Dropped();

    // The player presses Space and clicks the next-segment lamp while the turn message shows
    // (it closes itself after 1.5 s).
    QTimer::singleShot(100, [&] {
        f.Press_Space();
        f.Click_Next_Segment();
    });
    QElapsedTimer shown;
    shown.start();
    f.view->Show_Turn_Message_Window();
    EXPECT_GE(shown.elapsed(), MessageDlg::CLOSE_AFTER_MS - 100);
    GatedGame::Deliver();
    QApplication::processEvents();
    EXPECT_EQ(f.doc->segment, before) << "nothing was kept for after the window";
    EXPECT_EQ(InputGate::Instance().Dropped() - droppedBefore, 3) << "the key, the press and the release";

    // The same key with no window up moves the game on: the test can see a press act.
    f.Press_Space();
    GatedGame::Deliver();
    EXPECT_NE(f.doc->segment, before);
}

TEST(InputGate, InputDuringAPauseIsDroppedAndThePauseStillPaints)
{
    GatedGame f;
    const Segment before = f.doc->segment;
    QTimer::singleShot(20, [&] {
        f.Press_Space();
        f.Click_Next_Segment();
    });
    f.view->Pause(150);
    GatedGame::Deliver();
    EXPECT_EQ(f.doc->segment, before);
    EXPECT_FALSE(InputGate::Held());
}

TEST(InputGate, TheComputersBandStillEndsOnItsOwnClickButNothingBehindItActs)
{
    GatedGame f;
    const Segment before = f.doc->segment;
    QElapsedTimer shown;
    QTimer::singleShot(100, [&] {
        f.Press_Space();
        GatedGame::Deliver();
        auto* band = qobject_cast<XProcessingDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(band, nullptr);
        const QPointF at(30, 20);
        QMouseEvent press(QEvent::MouseButtonPress, at, band->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(band, &press);
    });
    shown.start();
    f.view->Show_Processing_Message("Fire Segment: Computer Opponent Processing completed...");
    EXPECT_LT(shown.elapsed(), XProcessingDlg::CLOSE_AFTER_MS) << "the click on the band ended it";
    GatedGame::Deliver();
    EXPECT_EQ(f.doc->segment, before);
}

TEST(InputGate, ArrowKeysScrollTheMapAndLeaveTheChosenLineOfTheSetUpTree)
{
    GatedGame f;
    CQARVView& v = *f.view;
    ASSERT_EQ(f.doc->segment, SEG_SETUP_A);
    QTreeWidget& tree = *v.setupTree;
    ASSERT_FALSE(tree.isHidden());
    QTreeWidgetItem* root = tree.topLevelItem(0);
    ASSERT_NE(root, nullptr);
    tree.setCurrentItem(root->child(2));
    ASSERT_EQ(f.doc->placingUnit, 1);
    const int picked = f.doc->pickedNumber;
    tree.setFocus();
    v.Set_Cursor_Source([] { return QPoint(640, 500); });
    f.doc->scrollY = 0;

    for (int key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Down}) {
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier);
            QApplication::sendEvent(&tree, &event);
        }
        v.OnTimer(1);
    }
    EXPECT_EQ(tree.currentItem(), root->child(2)) << "the tree's line did not move";
    EXPECT_EQ(f.doc->pickedNumber, picked) << "the next click places the piece the player chose";
    EXPECT_EQ(f.doc->scrollY, 1) << "down, up, down: one row down";
}

} // namespace
} // namespace gh
