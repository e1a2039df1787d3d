#include "dialogs/window_fit.h"

#include <algorithm>
#include <cmath>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>

#include "dialogs/skin_button.h"

namespace gh {
namespace {

int Text_Width(const QWidget& control, const QString& text)
{
    return control.fontMetrics().horizontalAdvance(QString(text).remove('&'));
}

// The widest line of a drop-down list.
QString Widest_Line(const QComboBox& combo)
{
    QString widest;
    int best = -1;
    for (int i = 0; i < combo.count(); ++i) {
        const int w = combo.fontMetrics().horizontalAdvance(combo.itemText(i));
        if (w > best) {
            best = w;
            widest = combo.itemText(i);
        }
    }
    return widest;
}

// The part of a check box, radio button or push button the style writes its caption in.
int Caption_Room(const QAbstractButton& button, QStyle::SubElement element)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    return button.style()->subElementRect(element, &option, &button).width();
}

} // namespace

TextRoom Text_Room(const QWidget& control)
{
    TextRoom room;
    if (auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText) return room;
        room.text = label->text();
        const int chrome = label->width() - label->contentsRect().width() + 2 * std::max(label->margin(), 0) +
                           std::max(label->indent(), 0);
        room.needed = Text_Width(*label, room.text) + chrome;
        room.available = label->width();
    } else if (qobject_cast<const CxSkinButton*>(&control)) {
        return room;  // a picture
    } else if (auto* check = qobject_cast<const QCheckBox*>(&control)) {
        room.text = check->text();
        room.needed = Text_Width(*check, room.text) + check->width() - Caption_Room(*check, QStyle::SE_CheckBoxContents);
        room.available = check->width();
    } else if (auto* radio = qobject_cast<const QRadioButton*>(&control)) {
        room.text = radio->text();
        room.needed = Text_Width(*radio, room.text) + radio->width() - Caption_Room(*radio, QStyle::SE_RadioButtonContents);
        room.available = radio->width();
    } else if (auto* push = qobject_cast<const QPushButton*>(&control)) {
        room.text = push->text();
        room.needed = std::max(Text_Width(*push, room.text) + push->width() -
                                   Caption_Room(*push, QStyle::SE_PushButtonContents),
                               0);
        room.available = push->width();
    } else if (auto* group = qobject_cast<const QGroupBox*>(&control)) {
        room.text = group->title();
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        // The label's place less its own width: the inset from the box's edges.
        room.needed = Text_Width(*group, room.text) + 2 * std::max(label.left(), 0) + 2;
        room.available = group->width();
    } else if (auto* combo = qobject_cast<const QComboBox*>(&control)) {
        room.text = Widest_Line(*combo);
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        // The style draws the line inside the field with a small inset of its own.
        room.needed = Text_Width(*combo, room.text) + combo->width() - field.width() + 4;
        room.available = combo->width();
    } else if (auto* edit = qobject_cast<const QLineEdit*>(&control)) {
        if (!edit->isReadOnly()) return room;  // the player types into it
        room.text = edit->text();
        room.needed = Text_Width(*edit, room.text) + edit->width() - edit->contentsRect().width() + 8;
        room.available = edit->width();
    }
    if (room.text.isEmpty()) room = {};
    return room;
}

namespace {

// A control that shows a picture keeps its own width; the others take their share of the room.
bool Keeps_Width(const QWidget& control)
{
    if (qobject_cast<const CxSkinButton*>(&control)) return true;
    auto* label = qobject_cast<const QLabel*>(&control);
    return label && label->text().isEmpty();
}

// The largest factor by which a control of the window is too narrow for its text.
double Widening(const QWidget& parent)
{
    double factor = 1.0;
    for (QObject* child : parent.children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow() || w->isHidden()) continue;
        if (qobject_cast<QGroupBox*>(w)) factor = std::max(factor, Widening(*w));
        const TextRoom room = Text_Room(*w);
        if (room.needed > room.available && room.available > 0) factor = std::max(factor, double(room.needed) / room.available);
    }
    return factor;
}

// Widens the controls of the parent by the factor, left edges and widths alike, so that the
// rows, columns and frames of the template keep their order.
void Widen(QWidget& parent, double factor)
{
    for (QObject* child : parent.children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow()) continue;
        const QRect g = w->geometry();
        const int left = int(std::lround(g.left() * factor));
        const int width = Keeps_Width(*w) ? g.width() : int(std::ceil(g.width() * factor));
        w->setGeometry(left, g.top(), width, g.height());
        // The templates place controls inside frames; the other controls lay out their own parts.
        if (qobject_cast<QGroupBox*>(w)) Widen(*w, factor);
    }
}

} // namespace

namespace {

// Room for the title bar the window system puts on a window with a caption.
constexpr int TITLE_BAR_ALLOWANCE = 32;

QSize& Screen_Of_Dialogs()
{
    static QSize screen;
    return screen;
}

// Moves the rows of the parent closer together by the factor; frames shrink round their rows.
void Squeeze(QWidget& parent, double factor)
{
    for (QObject* child : parent.children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow()) continue;
        const QRect g = w->geometry();
        const bool frame = qobject_cast<QGroupBox*>(w) != nullptr;
        const int top = int(std::lround(g.top() * factor));
        const int height = frame ? int(std::lround(g.height() * factor)) : g.height();
        w->setGeometry(g.left(), top, g.width(), height);
        if (frame) Squeeze(*w, factor);
    }
}

} // namespace

void Set_Dialog_Screen(QSize screen) { Screen_Of_Dialogs() = screen; }
QSize Dialog_Screen() { return Screen_Of_Dialogs(); }

void Fit_Screen(QWidget& window, QSize screen)
{
    if (screen.isEmpty()) return;
    const int titleBar = window.windowFlags().testFlag(Qt::FramelessWindowHint) ? 0 : TITLE_BAR_ALLOWANCE;
    const int room = screen.height() - titleBar;
    if (window.height() <= room || room <= 0) return;
    const double factor = double(room) / window.height();
    Squeeze(window, factor);
    if (window.minimumHeight() == window.maximumHeight()) window.setFixedHeight(room);
    else window.resize(window.width(), room);
}

void Fit_Texts(QWidget& window)
{
    // Rounding to whole pixels may leave a control a pixel short: measure again.
    for (int pass = 0; pass < 3; ++pass) {
        const double factor = Widening(window);
        if (factor <= 1.0) return;
        Widen(window, factor);
        const int width = int(std::ceil(window.width() * factor));
        if (window.minimumWidth() == window.maximumWidth()) window.setFixedWidth(width);
        else window.resize(width, window.height());
    }
}

} // namespace gh
