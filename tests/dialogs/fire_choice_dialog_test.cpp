// The fire choice dialogs on the screen: the engine's buttons, a press answers its id, Escape and
// disabled buttons answer nothing.

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include "dialogs/fire_choice_dialog.h"
#include "dialogs/modal_script.h"
#include "game/code.h"
#include "platform/ui_picture_files.h"
#include "support/build_paths.h"

namespace gh {
namespace {

// The four buttons, in the order the engine gives them: an id, a caption and an enabled flag. The
// first and last are disabled, and both the enabled checks and the press script below rely on
// that.
const std::vector<ChoiceButton> kTargetType{
    {1007, "INFANTRY", false}, {1010, "AFV", true}, {1017, "SMOKE", true}, {1027, "WP", false}};

TEST(FireChoiceDialog, ButtonsAsTheEngineGivesThemAndTheAnswerIsThePressedId)
{
    // The band comes from the runtime folder. The Escape test passes an empty QPixmap instead, so
    // that case runs without any picture.
    const QPixmap band = Load_Ui_Picture(GRIMHOLLOW_RUNTIME_DIR, ui::PIC_FIRE_BACKGROUND.id);
    XFireChoiceDialog dialog(ChoiceDialog::FireTargetType, kTargetType, band);
    ASSERT_NE(dialog.Button(1007), nullptr);
    EXPECT_EQ(dialog.Button(1007)->text(), "INFANTRY");
    EXPECT_FALSE(dialog.Button(1007)->isEnabled());
    EXPECT_TRUE(dialog.Button(1010)->isEnabled());
    EXPECT_EQ(dialog.Button(1051), nullptr);
    EXPECT_LT(dialog.Button(1007)->geometry().x(), dialog.Button(1027)->geometry().x()) << "one row, in order";

    // The screenshot is taken only when GRIMHOLLOW_SHOT_DIR is set. Otherwise the dialog is never
    // shown outside its modal run.
    if (const char* dir = std::getenv("GRIMHOLLOW_SHOT_DIR")) {
        dialog.show();
        dialog.grab().save(QString(dir) + "/fire_choice_dialog.png");
        dialog.hide();
    }

    // While the script lives, the modal run inside Run_Fire_Choice_Dialog is handed to this
    // lambda. The static_cast holds only because that run's dialog is an XFireChoiceDialog.
    // Pressing disabled 1007 before 1010 makes 1010 the answer only if the disabled press leaves
    // the result untouched.
    test::ModalScript script([](QDialog& d) {
        auto& fire = static_cast<XFireChoiceDialog&>(d);
        fire.Press(1007);  // disabled: nothing happens
        fire.Press(1010);
        return d.result();
    });
    EXPECT_EQ(Run_Fire_Choice_Dialog(ChoiceDialog::FireTargetType, kTargetType, band, nullptr), 1010);
}

TEST(FireChoiceDialog, EscapeFiresNothing)
{
    test::ModalScript script([](QDialog& d) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&d, &escape);
        return d.result();
    });
    // After Escape the expected answer is NONE converted to int, not any button id.
    EXPECT_EQ(Run_Fire_Choice_Dialog(ChoiceDialog::FireTargetType, kTargetType, QPixmap(), nullptr), int(NONE));
}

} // namespace
} // namespace gh
