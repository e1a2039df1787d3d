// The view's timers: timer 1 (20 ms) scrolls the map while an arrow key is held (a step a tick)
// or the cursor rests in the band along an edge of the screen (a step every few ticks); timer 2
// (50 ms) has no effect.

#include "view/qarv_view.h"

#include <QCursor>
#include <QTimerEvent>

namespace gh {

void CQARVView::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == timer1_.timerId()) OnTimer(1);
    else if (event->timerId() == timer2_.timerId()) {
        OnTimer(2);
        // Whatever left a continuation without scheduling it is picked up within a tick.
        Schedule_Computer_Step();
    } else if (event->timerId() == computerTimer_.timerId()) Run_Computer_Step();
    else QWidget::timerEvent(event);
}

void CQARVView::OnTimer(int timerId)
{
    if (timerId != 1 || oobPanelShown) return;
    cursorPos = cursorSource_ ? cursorSource_() : QCursor::pos();
    // In a window the edges are the window's: the cursor is taken relative to the window, so
    // resting on its last rows scrolls down even when the window does not reach the screen's
    // bottom (a window centred on a taller screen).
    if (optWindowed && window()) cursorPos -= window()->geometry().topLeft();

    // A step is taken only while the origin is short of the furthest column and row, which bring
    // the map's last column and row on screen. Each test sees the steps taken before it in the
    // tick.
    const int limitColumn = hexMetrics.scrollLimitColumn;
    const int furthestColumn = Furthest_Origin_Column(hexMetrics);
    const int limitRow = hexMetrics.scrollLimitRow;
    // A short tap between two ticks still makes its step.
    const bool left = keyboard_.Take_Held_Or_Pressed(Qt::Key_Left);
    const bool right = keyboard_.Take_Held_Or_Pressed(Qt::Key_Right);
    const bool down = keyboard_.Take_Held_Or_Pressed(Qt::Key_Down);
    const bool up = keyboard_.Take_Held_Or_Pressed(Qt::Key_Up);
    if (left && doc_.scrollX > 0) Scroll_Step(-1, 0);
    if (right && doc_.scrollX < furthestColumn) Scroll_Step(1, 0);
    if (down && doc_.scrollY < limitRow) Scroll_Step(0, 1);
    if (up && doc_.scrollY > 0) Scroll_Step(0, -1);

    // The screen's edges (the window's when windowed): a band a player can put the pointer in,
    // and one step per edge step, so the map moves at a pace the player can stop by moving the
    // pointer away. The first step comes after the pointer has rested in the band for one edge
    // step, so passing over the band on the way to the menu moves nothing.
    const int w = screenSize.width(), h = screenSize.height();
    const int x = cursorPos.x(), y = cursorPos.y();
    const bool inside = x >= 0 && x < w && y >= 0 && y < h;
    const bool atLeft = inside && x < EDGE_SCROLL_BAND;
    const bool atRight = inside && x >= w - EDGE_SCROLL_BAND;
    const bool atTop = inside && y < EDGE_SCROLL_BAND;
    const bool atBottom = inside && y >= h - EDGE_SCROLL_BAND;
    if (!(atLeft || atRight || atTop || atBottom)) {
        edgeTicks_ = 0;
        return;
    }
    if (++edgeTicks_ % EDGE_SCROLL_TICKS != 0) return;
    if (atLeft && doc_.scrollX > 0) Scroll_Step(-1, 0);
    // With the column limit 0 (the map's width on screen) the right edge does not scroll; the right
    // arrow still goes one column further.
    if (atRight && limitColumn != 0 && doc_.scrollX < furthestColumn) Scroll_Step(1, 0);
    if (atTop && doc_.scrollY > 0) Scroll_Step(0, -1);
    if (atBottom && limitRow != 0 && doc_.scrollY < limitRow) Scroll_Step(0, 1);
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
