#pragma once
// The fire choice dialogs: a row of large push buttons on a painted band, no caption. Pressing a
// button ends the dialog with the button's id; Escape ends it with NONE. Which buttons there are,
// their captions and which are enabled come from the engine (rules/fire/fire_choice.h).

#include <vector>

#include <QPixmap>

#include "dialogs/modal_dialog.h"
#include "game/view_services.h"

class QPushButton;

namespace gh {

class XFireChoiceDialog : public ModalDialog {
    Q_OBJECT
public:
    XFireChoiceDialog(ChoiceDialog kind, const std::vector<ChoiceButton>& buttons, const QPixmap& background,
                      QWidget* parent = nullptr);

    ChoiceDialog Kind() const { return kind_; }
    // The push button of an id (nullptr when the dialog has none).
    QPushButton* Button(int id) const;
    // Presses a button as the player would (nothing happens when it is disabled).
    void Press(int id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ChoiceDialog kind_;
    QPixmap background_;
    std::vector<std::pair<int, QPushButton*>> buttons_;
};

// Runs the dialog for the question and returns the pressed button's id, or NONE.
int Run_Fire_Choice_Dialog(ChoiceDialog kind, const std::vector<ChoiceButton>& buttons, const QPixmap& background,
                           QWidget* parent);

} // namespace gh
