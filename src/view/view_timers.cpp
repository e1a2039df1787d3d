// The view's timers: timer 1 (20 ms) scrolls the map while an arrow key is held or the cursor
// rests on an edge of the screen; timer 2 (50 ms) has no effect.

#include "view/qarv_view.h"

#include <QCursor>
#include <QTimerEvent>

namespace gh {

void CQARVView::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == timer1_.timerId()) OnTimer(1);
    else if (event->timerId() == timer2_.timerId()) OnTimer(2);
    else QWidget::timerEvent(event);
}

void CQARVView::OnTimer(int timerId)
{
    if (timerId != 1 || oobPanelShown) return;
    cursorPos = cursorSource_ ? cursorSource_() : QCursor::pos();
    // In a window the edges are the window's: the cursor is taken relative to the window, so
    // resting on its last row scrolls down even when the window does not reach the screen's
    // bottom (a window centred on a taller screen).
    if (optWindowed && window()) cursorPos -= window()->geometry().topLeft();

    // A step is taken only while the origin is below its limit, so the last visible column and
    // row never pass the edge of the map. Each test sees the steps taken before it in the tick.
    const int limitColumn = hexMetrics.scrollLimitColumn;
    const int limitRow = hexMetrics.scrollLimitRow;
    const int w = screenSize.width(), h = screenSize.height();
    // A short tap between two ticks still makes its step.
    const bool left = keyboard_.Take_Held_Or_Pressed(Qt::Key_Left);
    const bool right = keyboard_.Take_Held_Or_Pressed(Qt::Key_Right);
    const bool down = keyboard_.Take_Held_Or_Pressed(Qt::Key_Down);
    const bool up = keyboard_.Take_Held_Or_Pressed(Qt::Key_Up);
    if (left && doc_.scrollX > 0) Scroll_Step(-1, 0);
    if (right && doc_.scrollX < limitColumn) Scroll_Step(1, 0);
    if (down && doc_.scrollY < limitRow) Scroll_Step(0, 1);
    if (up && doc_.scrollY > 0) Scroll_Step(0, -1);
    if (cursorPos.x() == 0 && doc_.scrollX > 0) Scroll_Step(-1, 0);
    if (cursorPos.x() == w - 1 && limitColumn != 0 && doc_.scrollX < limitColumn)
        Scroll_Step(1, 0);
    if (cursorPos.y() == 0 && doc_.scrollY > 0) Scroll_Step(0, -1);
    if (cursorPos.y() == h - 1 && limitRow != 0 && doc_.scrollY < limitRow) Scroll_Step(0, 1);
}

void CQARVView::Scroll_Step(int dx, int dy)
{
    for (auto& column : doc_.hexes)
        for (HexRecord& hex : column) hex.onScreen = 0;
    if (dy != 0) firstRowEven = !firstRowEven;
    doc_.scrollX += dx;
    doc_.scrollY += dy;
    Draw_Map();
}

} // namespace gh
