#include "view/info_windows.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/dialog_units.h"

namespace gh {
namespace {

constexpr Qt::WindowFlags POPUP_NO_CAPTION =
    Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;

void Dress_Template_202(QWidget* window, const QCursor& cursor)
{
    window->resize(Dlu_To_Pixels(0, 0, 411, 28).size());
    window->setCursor(cursor);
    window->hide();
}

} // namespace

XHexDisplayWindow::XHexDisplayWindow(const QCursor& cursor) : QWidget(nullptr, POPUP_NO_CAPTION)
{
    setObjectName("XHexDisplayWindow");
    Dress_Template_202(this, cursor);
}

void XHexDisplayWindow::mousePressEvent(QMouseEvent*) { hide(); }

void XHexDisplayWindow::paintEvent(QPaintEvent*)
{
    if (!pictureSource_) return;
    QPainter painter(this);
    painter.drawImage(0, 0, pictureSource_());
}

XTargetInfo_Window::XTargetInfo_Window(const QCursor& cursor) : QWidget(nullptr, POPUP_NO_CAPTION)
{
    setObjectName("XTargetInfo_Window");
    Dress_Template_202(this, cursor);
}

void XTargetInfo_Window::mousePressEvent(QMouseEvent*) { hide(); }

void XTargetInfo_Window::paintEvent(QPaintEvent*)
{
    if (!pictureSource_) return;
    QPainter painter(this);
    painter.drawImage(0, 0, pictureSource_());
}

} // namespace gh
