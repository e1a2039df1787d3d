// The view's letter keys: each runs the routine of its visible button, whatever modifier is
// held; with the button hidden the key goes on to the form and the accelerators.

#include <QKeyEvent>
#include <gtest/gtest.h>

#include "dialogs/skin_button.h"
#include "view/view_fixture.h"

namespace gh {
namespace {

using test::ViewFixture;
using Control = CxSkinButton* CQARVView::*;

// control points to the view member that holds the letter's button; routine is the name
// Key_Routine is expected to return while that button shows.
struct KeyCase {
    Qt::Key key;
    Control control;
    const char* routine;
};

// This one table drives both Hide_Panel and the key test, so a letter added here is also hidden
// before every case.
const KeyCase LETTERS[] = {
    {Qt::Key_M, &CQARVView::checkMoveKindMove, "OnMoveKindMove"},
    {Qt::Key_T, &CQARVView::checkMoveKindRun, "OnMoveKindRun"},
    {Qt::Key_U, &CQARVView::checkMoveKindAssault, "OnMoveKindAssault"},
    {Qt::Key_C, &CQARVView::checkDemoCharge, "OnDemoChargeBox"},
    {Qt::Key_D, &CQARVView::buttonRotateCaD, "OnRotateCA_D"},
    {Qt::Key_A, &CQARVView::buttonRotateCaA, "OnRotateCA_A"},
    {Qt::Key_E, &CQARVView::buttonTurretE, "Rotate_Turret_Key_E"},
    {Qt::Key_Q, &CQARVView::buttonTurretQ, "Rotate_Turret_Key_Q"},
    {Qt::Key_L, &CQARVView::checkLowCrawl, "OnLowCrawl"},
    {Qt::Key_F, &CQARVView::buttonStartForward, "OnStartForward"},
    {Qt::Key_B, &CQARVView::buttonStartReverse, "OnStartReverse"},
    {Qt::Key_S, &CQARVView::buttonStopAfv, "OnStopAFV"},
    {Qt::Key_G, &CQARVView::buttonBogRemoval, "OnBogRemoval"},
    {Qt::Key_P, &CQARVView::buttonExitMap, "OnExitMap"},
    {Qt::Key_R, &CQARVView::buttonRemoveUnit, "OnRemoveUnit"},
    {Qt::Key_K, &CQARVView::buttonAutoSetup, "OnAutoSetup"},
    {Qt::Key_X, &CQARVView::buttonCrewExposed, "OnCrewExposedButtonedUp"},
};

// Key_Routine gives a null name when the view does not take the key; the label stands for that
// case so the two can be compared as strings.
std::string Routine(const CQARVView& v, int key)
{
    const char* routine = v.Key_Routine(key);
    return routine ? routine : "(form and accelerators)";
}

// Hides every listed button and both segment buttons, so a key's result can depend only on the one
// button a case shows.
void Hide_Panel(CQARVView& v)
{
    for (const KeyCase& c : LETTERS) (v.*c.control)->hide();
    v.buttonNextSegment->hide();
    v.buttonComputerStep->hide();
}

TEST(ViewKeys, EachLetterRunsTheRoutineOfItsVisibleButton)
{
    ViewFixture f(test::Windowed(1280, 1024));
    CQARVView& v = *f.view;
    for (const KeyCase& c : LETTERS) {
        SCOPED_TRACE(c.routine);
        Hide_Panel(v);
        EXPECT_EQ(Routine(v, c.key), "(form and accelerators)");
        (v.*c.control)->show();
        EXPECT_EQ(Routine(v, c.key), c.routine);
        // With Ctrl held the view still handles the letter, as it does with any modifier.
        QKeyEvent withCtrl(QEvent::KeyPress, c.key, Qt::ControlModifier);
        EXPECT_TRUE(v.PreTranslateMessage(&withCtrl));
    }
    // A letter with no button and a key release both pass through unhandled.
    QKeyEvent unlisted(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier);
    EXPECT_FALSE(v.PreTranslateMessage(&unlisted));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier);
    EXPECT_FALSE(v.PreTranslateMessage(&release));
}

TEST(ViewKeys, SpaceNeedsExactlyOneOfTheSegmentButtons)
{
    ViewFixture f(test::Windowed(1280, 1024));
    CQARVView& v = *f.view;
    struct SpaceCase {
        bool next, computer;
        const char* routine;
    };
    const SpaceCase cases[] = {
        {true, false, "OnNextSegment"},
        {false, true, "OnComputerSegment"},
        {true, true, "(form and accelerators)"},
        {false, false, "(form and accelerators)"},
    };
    // Space is taken only when exactly one of Next Segment and Computer Step shows; both or
    // neither send it on to the form.
    for (const SpaceCase& c : cases) {
        Hide_Panel(v);
        v.buttonNextSegment->setVisible(c.next);
        v.buttonComputerStep->setVisible(c.computer);
        EXPECT_EQ(Routine(v, Qt::Key_Space), c.routine) << c.next << c.computer;
    }
}

TEST(ViewKeys, WTransfersWeaponsOnlyInTheAdministrativeSegments)
{
    ViewFixture f(test::Windowed(1280, 1024));
    CQARVView& v = *f.view;
    // W has no button in the table; only the segment decides whether it runs the weapon transfer.
    for (Segment s : {SEG_ADMIN_1A, SEG_ADMIN_1B, SEG_ADMIN_2A, SEG_ADMIN_2B}) {
        f.doc->segment = s;
        EXPECT_EQ(Routine(v, Qt::Key_W), "Transfer_Exchange_Weapons");
    }
    for (Segment s : {SEG_FIRE_1, SEG_SETUP_A, SEG_REINFORCEMENTS_2}) {
        f.doc->segment = s;
        EXPECT_EQ(Routine(v, Qt::Key_W), "(form and accelerators)");
    }
}

TEST(ViewKeys, LowCrawlKeySetsTheBoxOnEvenWhenItWasOn)
{
    ViewFixture f(test::Windowed(1280, 1024));
    CQARVView& v = *f.view;
    Hide_Panel(v);
    v.checkLowCrawl->show();
    // Starting from both states shows the key sets the box rather than toggling it, with Shift
    // held as well.
    for (int before : {0, 1}) {
        v.checkLowCrawl->SetCheck(before);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_L, Qt::ShiftModifier);
        EXPECT_TRUE(v.PreTranslateMessage(&press));
        EXPECT_EQ(v.checkLowCrawl->GetCheck(), 1);
    }
}

} // namespace
} // namespace gh
