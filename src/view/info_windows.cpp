#include "view/info_windows.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "platform/dialog_units.h"

namespace gh {
namespace {

constexpr Qt::WindowFlags POPUP_NO_CAPTION =
    Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;

} // namespace

InfoPopup::InfoPopup(const char* name, const QCursor& cursor) : QWidget(nullptr, POPUP_NO_CAPTION)
{
    setObjectName(name);
    resize(Dlu_To_Pixels(0, 0, 411, 28).size());
    setCursor(cursor);
    hide();
}

void InfoPopup::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) hide();
    else event->ignore();
}

// The window system gives this window the release of a press made on it, wherever the button is
// let go. The window holds no such claim: a right-button release over another window (the view)
// is that window's.
void InfoPopup::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget* under = event->button() == Qt::RightButton ? QApplication::widgetAt(event->globalPosition().toPoint())
                                                         : nullptr;
    if (!under || under->window() == this) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    QMouseEvent release(QEvent::MouseButtonRelease, under->mapFromGlobal(event->globalPosition()),
                        event->globalPosition(), event->button(), event->buttons(), event->modifiers());
    QApplication::sendEvent(under, &release);
}

void InfoPopup::paintEvent(QPaintEvent*)
{
    if (!pictureSource_) return;
    QPainter painter(this);
    painter.drawImage(0, 0, pictureSource_());
}

} // namespace gh
