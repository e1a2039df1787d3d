// The player configuration dialog: its lines and preselections from the loaded scenario, the
// refusal of computer against computer, and the choices it hands back.

#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <gtest/gtest.h>

#include "app/message_recorder.h"
#include "dialogs/player_configuration_dialog.h"
#include "state/document.h"
#include "support/build_paths.h"

namespace gh {
namespace {

using test::MessageRecorder;
using D = XAI_Config;

// Builds a German-against-British document with the given postures, then the dialog. The order is
// constructor, then Set_Scenario with the rolls, then Init_Dialog, the same order the radioless
// test uses. doc is declared before dialog, so it is built first and destroyed last.
struct Configured {
    std::unique_ptr<CQARVDoc> doc = std::make_unique<CQARVDoc>();
    std::unique_ptr<XAI_Config> dialog;

    Configured(Posture a, Posture b, int rollA = 1, int rollB = 1, int viewDifficulty = 1)
    {
        doc->OnNewDocument();
        doc->scenario.sideA = NAT_GERMAN;
        doc->scenario.sideB = NAT_BRITISH;
        doc->postureA = a;
        doc->postureB = b;
        dialog = std::make_unique<XAI_Config>(*doc, viewDifficulty, GRIMHOLLOW_RUNTIME_DIR, QCursor());
        dialog->Set_Scenario(*doc, rollA, rollB);
        dialog->Init_Dialog();
    }
    QComboBox* combo(int id) { return dialog->Combo(id); }
};

// Each line is its text and item data joined by " = ", so one comparison checks both the label and
// the stored value.
std::vector<std::string> Combo_Lines(const QComboBox* combo)
{
    std::vector<std::string> lines;
    for (int i = 0; i < combo->count(); ++i)
        lines.push_back(combo->itemText(i).toStdString() + " = " + std::to_string(combo->itemData(i).toInt()));
    return lines;
}

TEST(PlayerConfigurationDialog, ShowsItsLinesAndPreselections)
{
    Configured c(POSTURE_ADVANCE, POSTURE_HOLD, 1, 1, 2);
    EXPECT_EQ(c.dialog->windowTitle(), "Scenario Configuration");
    // Each expected list pins both the order of the lines and the value behind each line.
    EXPECT_EQ(Combo_Lines(c.combo(D::IDC_PLAYER_A)),
              (std::vector<std::string>{"HUMAN PLAYER    = 5000", "COMPUTER PLAYER = 5001"}));
    EXPECT_EQ(Combo_Lines(c.combo(D::IDC_DIFFICULTY)),
              (std::vector<std::string>{"DIFFICULTY:  EASY = 7700", "DIFFICULTY:  NORMAL = 7701",
                                        "DIFFICULTY:  HARD = 7702", "DIFFICULTY:  VERY HARD = 7703"}));
    EXPECT_EQ(Combo_Lines(c.combo(D::IDC_FOG_OF_WAR)),
              (std::vector<std::string>{"Fog of War:   DISABLED = 1001", "Fog of War:   ENABLED = 1000"}));
    EXPECT_EQ(Combo_Lines(c.combo(D::IDC_PATH_QUALITY)),
              (std::vector<std::string>{"Path Quality:   LOW = 4000", "Path Quality:   MEDIUM = 4001",
                                        "Path Quality:   HIGH = 4002"}));
    EXPECT_EQ(Combo_Lines(c.combo(D::IDC_POSTURE_B)),
              (std::vector<std::string>{"Not Defined = 9000", "Advance = 3000", "Hold = 3001"}));
    EXPECT_EQ(Combo_Lines(c.combo(D::IDC_LOS_QUALITY)),
              (std::vector<std::string>{"LOS Quality:   FINE = 9990", "LOS Quality:   QUICK = 9991"}));
    EXPECT_EQ(c.combo(D::IDC_PLAYER_A)->currentIndex(), 0);
    // Difficulty index 2 (HARD) follows the view difficulty of 2 passed to Configured. In the last
    // choices test, choosing index 3 makes View_Difficulty report 3.
    EXPECT_EQ(c.combo(D::IDC_DIFFICULTY)->currentIndex(), 2);
    EXPECT_TRUE(c.combo(D::IDC_DIFFICULTY)->isEnabled());
    // Fog of war lists DISABLED (1001) before ENABLED (1000), so the preselected ENABLED line sits
    // at index 1.
    EXPECT_EQ(c.combo(D::IDC_FOG_OF_WAR)->currentIndex(), 1);
    EXPECT_EQ(c.combo(D::IDC_PATH_QUALITY)->currentIndex(), 2);
    // Postures map to lines after "Not Defined": ADVANCE is index 1 and HOLD is index 2.
    EXPECT_EQ(c.combo(D::IDC_POSTURE_A)->currentIndex(), 1);
    EXPECT_EQ(c.combo(D::IDC_POSTURE_B)->currentIndex(), 2);
    EXPECT_FALSE(c.combo(D::IDC_POSTURE_A)->isEnabled());
    EXPECT_FALSE(c.combo(D::IDC_LOS_QUALITY)->isEnabled());
    // Side A German, side B British: only their flags show.
    for (int id : {1022, 1024, 1036, 1042, 1026, 1028, 1048, 1052})
        EXPECT_EQ(c.dialog->Picture(id)->isVisibleTo(c.dialog.get()), id == 1022 || id == 1052) << id;
    // campaignGame is left unset, so both campaign-only boxes stay disabled.
    EXPECT_FALSE(c.dialog->Check(D::IDC_RANDOM_VISIBILITY)->isEnabled()) << "not a campaign game";
    EXPECT_FALSE(c.dialog->Check(D::IDC_RADIOLESS)->isEnabled());
    EXPECT_FALSE(c.dialog->Check(D::IDC_RADIOLESS)->isChecked());
}

TEST(PlayerConfigurationDialog, EveryLineFitsItsBox)
{
    Configured c(POSTURE_ADVANCE, POSTURE_HOLD);
    // Each line must be more than 16 pixels narrower than its box, and each box must end inside
    // the dialog's width.
    for (int id : {D::IDC_PLAYER_A, D::IDC_PLAYER_B, D::IDC_DIFFICULTY, D::IDC_FOG_OF_WAR, D::IDC_PATH_QUALITY}) {
        QComboBox* combo = c.combo(id);
        for (int i = 0; i < combo->count(); ++i)
            EXPECT_GT(combo->width(), combo->fontMetrics().horizontalAdvance(combo->itemText(i)) + 16)
                << combo->itemText(i).toStdString();
        EXPECT_LE(combo->geometry().right(), c.dialog->width()) << id;
    }
}

TEST(PlayerConfigurationDialog, ASideWithoutPostureIsOnlyHuman)
{
    // A side with no posture offers only the human line. Difficulty stays enabled while side B can
    // still be the computer, and is disabled once neither side can be.
    Configured one(NONE, POSTURE_HOLD);
    EXPECT_EQ(one.combo(D::IDC_PLAYER_A)->count(), 1);
    EXPECT_EQ(one.combo(D::IDC_PLAYER_B)->count(), 2);
    EXPECT_TRUE(one.combo(D::IDC_DIFFICULTY)->isEnabled());

    Configured none(NONE, NONE);
    EXPECT_EQ(none.combo(D::IDC_PLAYER_B)->count(), 1);
    EXPECT_FALSE(none.combo(D::IDC_DIFFICULTY)->isEnabled()) << "two humans: no difficulty";
}

TEST(PlayerConfigurationDialog, RefusesComputerAgainstComputer)
{
    // Records each message box the dialog raises, with its text and icon.
    MessageRecorder boxes;
    Configured c(POSTURE_ADVANCE, POSTURE_HOLD);
    // The dialog is shown so that its visibility after OnOK tells whether it closed.
    c.dialog->show();
    c.combo(D::IDC_PLAYER_A)->setCurrentIndex(1);
    c.combo(D::IDC_PLAYER_B)->setCurrentIndex(1);

    c.dialog->OnOK();

    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "Sorry, COMPUTER vs COMPUTER player is not allowed");
    EXPECT_EQ(boxes.boxes[0].icon, MessageIcon::None);
    EXPECT_TRUE(c.dialog->isVisible()) << "the dialog stays open";
    EXPECT_EQ(c.combo(D::IDC_PLAYER_A)->currentIndex(), 1);

    // With side B back to human, OnOK raises no second box, hides the dialog and accepts it.
    c.combo(D::IDC_PLAYER_B)->setCurrentIndex(0);
    c.dialog->OnOK();
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_FALSE(c.dialog->isVisible());
    EXPECT_EQ(c.dialog->result(), QDialog::Accepted);
    EXPECT_EQ(c.dialog->Choices().controllerA, CTRL_COMPUTER);
    EXPECT_EQ(c.dialog->Choices().controllerB, CTRL_HUMAN);
}

TEST(PlayerConfigurationDialog, DiceOfSixSidesPreselectTheActivationNumbers)
{
    // Worked mapping of a six-sided roll to an activation number: 1→2, 2→3, 3→3, 4→4, 5→4, 6→5.
    // Side B rolls 7 − roll, so its number is numbers[6 − roll]; roll 1 gives B a 6 and so a 5.
    const int numbers[] = {2, 3, 3, 4, 4, 5};
    for (int roll = 1; roll <= 6; ++roll) {
        Configured c(POSTURE_ADVANCE, NONE, roll, 7 - roll);
        c.dialog->OnOK();
        EXPECT_EQ(c.dialog->Choices().activationA, numbers[roll - 1]) << roll;
        EXPECT_EQ(c.dialog->Choices().activationB, numbers[6 - roll]) << roll;
    }
}

TEST(PlayerConfigurationDialog, HandsBackEveryChoice)
{
    // Rolls 4 and 2 give activations numbers[3] = 4 and numbers[1] = 3. The LOS combo is disabled,
    // so the choice stays LOS_FINE.
    Configured c(POSTURE_ADVANCE, POSTURE_HOLD, 4, 2, 1);
    c.combo(D::IDC_PLAYER_B)->setCurrentIndex(1);
    c.combo(D::IDC_DIFFICULTY)->setCurrentIndex(3);
    // Index 0 is the DISABLED line, so fog of war comes back as FOW_OFF.
    c.combo(D::IDC_FOG_OF_WAR)->setCurrentIndex(0);
    c.combo(D::IDC_PATH_QUALITY)->setCurrentIndex(1);
    c.dialog->Check(D::IDC_END_WHEN_ELIMINATED)->setChecked(true);

    c.dialog->OnOK();

    const PlayerConfiguration got = c.dialog->Choices();
    EXPECT_EQ(got.rollA, 4);
    EXPECT_EQ(got.rollB, 2);
    EXPECT_EQ(got.controllerA, CTRL_HUMAN);
    EXPECT_EQ(got.controllerB, CTRL_COMPUTER);
    EXPECT_EQ(got.activationA, 4);
    EXPECT_EQ(got.activationB, 3);
    EXPECT_EQ(got.difficulty, DIFF_VERY_HARD);
    EXPECT_EQ(got.fogOfWar, FOW_OFF);
    EXPECT_EQ(got.pathQuality, PATH_MEDIUM);
    EXPECT_EQ(got.losQuality, LOS_FINE);
    EXPECT_EQ(got.radiolessRule, 0);
    EXPECT_FALSE(got.randomVisibility);
    EXPECT_TRUE(got.endWhenSideEliminated);
    EXPECT_EQ(c.dialog->View_Difficulty(), 3);
}

TEST(PlayerConfigurationDialog, TwoRadiolessRussianVehiclesCheckTheRule)
{
    // A campaign game with Russian vehicles filled from slot 0. One radioless vehicle leaves the
    // rule disabled and unchecked. Two enable and check it, and OnOK hands back 1.
    for (int vehicles : {1, 2}) {
        auto doc = std::make_unique<CQARVDoc>();
        doc->OnNewDocument();
        doc->scenario.sideA = NAT_RUSSIAN;
        doc->scenario.sideB = NAT_GERMAN;
        doc->scenario.campaignGame = 1;
        for (int n = 0; n < vehicles; ++n) {
            doc->afvs[n].side = NAT_RUSSIAN;
            doc->afvs[n].radioless = 1;
        }
        XAI_Config dialog(*doc, 1, GRIMHOLLOW_RUNTIME_DIR, QCursor());
        dialog.Set_Scenario(*doc, 1, 1);
        dialog.Init_Dialog();
        EXPECT_EQ(dialog.Check(D::IDC_RADIOLESS)->isEnabled(), vehicles == 2);
        EXPECT_EQ(dialog.Check(D::IDC_RADIOLESS)->isChecked(), vehicles == 2);
        EXPECT_TRUE(dialog.Check(D::IDC_RANDOM_VISIBILITY)->isEnabled()) << "a campaign game";
        dialog.OnOK();
        EXPECT_EQ(dialog.Choices().radiolessRule, vehicles == 2 ? 1 : 0);
    }
}

// Neither Escape nor close() hides this dialog. It closes through OnOK, as the refusal test shows.
TEST(PlayerConfigurationDialog, EscapeDoesNotEndIt)
{
    Configured c(POSTURE_ADVANCE, POSTURE_HOLD);
    c.dialog->show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(c.dialog.get(), &escape);
    EXPECT_TRUE(c.dialog->isVisible());
    c.dialog->close();
    EXPECT_TRUE(c.dialog->isVisible());
}

} // namespace
} // namespace gh
