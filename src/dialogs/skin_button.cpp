#include "dialogs/skin_button.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/ui_picture_files.h"

namespace gh {

CxSkinButton::CxSkinButton(QWidget* parent, Kind kind) : QAbstractButton(parent), buttonKind(kind)
{
    textColor = palette().color(QPalette::ButtonText);
    setMouseTracking(true);
    // The button paints every pixel of itself; nothing is erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CxSkinButton::Set_Bitmaps(const QPixmap& normal, const QPixmap& pressed)
{
    normalBitmap = normal;
    disabledBitmap = normal;
    pressedBitmap = pressed;
    update();
}

void CxSkinButton::Set_Bitmaps(const QString& programDir, int normalId, int pressedId)
{
    Set_Bitmaps(Load_Ui_Picture(programDir, normalId), Load_Ui_Picture(programDir, pressedId));
}

void CxSkinButton::SetCheck(int state)
{
    checked = (state != 0 && buttonKind != PUSH_BUTTON) ? 1 : 0;
    if (checked && buttonKind == RADIO_BUTTON && parentWidget()) {
        // The other controls of the group are told after this one has changed, as a posted
        // request each, so their handlers never run inside this one.
        for (CxSkinButton* other :
             parentWidget()->findChildren<CxSkinButton*>(Qt::FindDirectChildrenOnly)) {
            if (other != this && group_ != 0 && other->group_ == group_)
                QMetaObject::invokeMethod(other, &CxSkinButton::OnUncheck, Qt::QueuedConnection);
        }
    }
    update();
}

void CxSkinButton::OnUncheck()
{
    if (!checked) return;
    checked = 0;
    update();
}

const QPixmap& CxSkinButton::Shown_Bitmap() const
{
    if (!isEnabled()) return disabledBitmap;
    if (isDown() || checked) return pressedBitmap;
    return normalBitmap;
}

QSize CxSkinButton::sizeHint() const
{
    return normalBitmap.isNull() ? QSize(90, 30) : normalBitmap.size();
}

void CxSkinButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPixmap& bitmap = Shown_Bitmap();
    if (bitmap.isNull())
        painter.fillRect(rect(), palette().color(QPalette::Button));
    else
        painter.drawPixmap(0, 0, bitmap);

    if (text().isEmpty()) return;
    QRect textRect = rect().adjusted(2, 0, -2, 0);
    const int flags = Qt::AlignCenter | Qt::TextSingleLine;
    if (!isEnabled()) {
        // An engraved caption: a light copy, then the grey text one pixel up and to the left.
        if (checked) textRect.translate(1, 1);
        painter.setPen(palette().color(QPalette::Highlight));
        painter.drawText(textRect, flags, text());
        painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
        painter.drawText(textRect.translated(-1, -1), flags, text());
        return;
    }
    if (isDown() || checked) textRect.translate(1, 1);
    painter.setPen(textColor);
    painter.drawText(textRect, flags, text());
}

void CxSkinButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractButton::mousePressEvent(event);
        return;
    }
    hover = 0;
    QAbstractButton::mousePressEvent(event);
    down = 1;
}

void CxSkinButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (buttonKind != PUSH_BUTTON && rect().contains(event->position().toPoint()))
            SetCheck(buttonKind == CHECK_BOX ? !checked : 1);
        down = 0;
    }
    // Releases the press and, over the button, notifies the parent of the click.
    QAbstractButton::mouseReleaseEvent(event);
}

void CxSkinButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A quick second click counts as a second press.
    mousePressEvent(event);
}

void CxSkinButton::mouseMoveEvent(QMouseEvent* event)
{
    // While pressed, the base shows the pushed look only while the pointer is over the button.
    if (!down && !hover) {
        hover = 1;
        update();
    }
    QAbstractButton::mouseMoveEvent(event);
}

void CxSkinButton::leaveEvent(QEvent* event)
{
    hover = 0;
    update();
    QAbstractButton::leaveEvent(event);
}

void CxSkinButton::focusOutEvent(QFocusEvent* event)
{
    if (down) {
        setDown(false);
        down = 0;
    }
    QAbstractButton::focusOutEvent(event);
}

// Keys do nothing on a focused skinned button (no Space press): the game's keys are read by
// the main view before any control sees them.
void CxSkinButton::keyPressEvent(QKeyEvent*) {}
void CxSkinButton::keyReleaseEvent(QKeyEvent*) {}

} // namespace gh
