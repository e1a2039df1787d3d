#include "dialogs/fire_choice_dialog.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

#include "game/code.h"
#include "platform/dialog_units.h"

namespace gh {
namespace {

// Template size and button places in dialog units: each dialog is one row of 40 x 30 buttons
// at y 7 (the artillery module dialog two 100 x 20 buttons one above the other).
struct Layout {
    int width, height;
    int x[5];
    int y[5];
    int buttonWidth, buttonHeight;
};

Layout Layout_Of(ChoiceDialog kind)
{
    switch (kind) {
    case ChoiceDialog::VehicleWeapon: return {186, 44, {7, 51, 95, 139}, {7, 7, 7, 7}, 40, 30};
    // Five buttons: INFANTRY, AFV, AREA, SMOKE, WP.
    case ChoiceDialog::FireTargetType: return {231, 44, {7, 51, 96, 140, 184}, {7, 7, 7, 7, 7}, 40, 30};
    case ChoiceDialog::MortarTargetType: return {142, 44, {7, 51, 95, 0}, {7, 7, 7, 0}, 40, 30};
    case ChoiceDialog::Ammunition: return {186, 44, {7, 51, 95, 139}, {7, 7, 7, 7}, 40, 30};
    case ChoiceDialog::ObaModule: return {114, 60, {7, 7, 0, 0}, {7, 33, 0, 0}, 100, 20};
    }
    return {186, 44, {7, 51, 95, 139}, {7, 7, 7, 7}, 40, 30};
}

} // namespace

XFireChoiceDialog::XFireChoiceDialog(ChoiceDialog kind, const std::vector<ChoiceButton>& buttons,
                                     const QPixmap& background, QWidget* parent)
    : ModalDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), kind_(kind), background_(background)
{
    const Layout layout = Layout_Of(kind);
    setFixedSize(Dlu_To_Pixels_X(layout.width), Dlu_To_Pixels_Y(layout.height));
    for (size_t i = 0; i < buttons.size() && i < 5; ++i) {
        if (layout.buttonWidth == 0 || (i > 0 && layout.x[i] == 0)) break;
        auto* button = new QPushButton(QString::fromStdString(buttons[i].caption), this);
        button->setGeometry(Dlu_To_Pixels(layout.x[i], layout.y[i], layout.buttonWidth, layout.buttonHeight));
        button->setEnabled(buttons[i].enabled);
        button->setDefault(true);
        const int id = buttons[i].id;
        connect(button, &QPushButton::clicked, this, [this, id] { EndDialog(id); });
        buttons_.emplace_back(id, button);
    }
}

QPushButton* XFireChoiceDialog::Button(int id) const
{
    for (const auto& [buttonId, button] : buttons_)
        if (buttonId == id) return button;
    return nullptr;
}

void XFireChoiceDialog::Press(int id)
{
    if (QPushButton* button = Button(id); button && button->isEnabled()) button->click();
}

void XFireChoiceDialog::paintEvent(QPaintEvent*)
{
    // The band's picture, twice side by side (the mortar dialog, narrower, once).
    QPainter painter(this);
    if (background_.isNull()) {
        painter.fillRect(rect(), QColor(50, 50, 61));
        return;
    }
    const QRect source(0, 0, 256, 158);
    painter.drawPixmap(QRect(0, 0, 256, 158), background_, source);
    if (kind_ != ChoiceDialog::MortarTargetType) painter.drawPixmap(QRect(256, 0, 256, 158), background_, source);
}

void XFireChoiceDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        EndDialog(NONE);
        return;
    }
    ModalDialog::keyPressEvent(event);
}

int Run_Fire_Choice_Dialog(ChoiceDialog kind, const std::vector<ChoiceButton>& buttons, const QPixmap& background,
                           QWidget* parent)
{
    XFireChoiceDialog dialog(kind, buttons, background, parent);
    const int result = dialog.DoModal();
    // Only an enabled button of the dialog is an answer; anything else (Escape, a closed window)
    // fires nothing.
    for (const ChoiceButton& b : buttons)
        if (b.id == result && b.enabled) return result;
    return NONE;
}

} // namespace gh
