#pragma once
// Mouse input for the tests of the main view: one event sent to a widget as the window system
// would, and the centre of a hex on the map in the view's pixels.

#include <QApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QWidget>

#include "board/los_image.h"

namespace gh::test {

inline void Mouse(QWidget& w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), w.mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
}

inline QPoint Centre(int x, int y)
{
    return QPoint(x * HEX_CELL_WIDTH + 31 + (y % 2) * HEX_ODD_ROW_SHIFT, y * HEX_ROW_STEP + 35);
}

} // namespace gh::test
