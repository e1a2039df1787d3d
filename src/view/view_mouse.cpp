// The left click on the map window: the hex under the cursor becomes the target hex, then the
// engine does the segment's placement and selects the hex.

#include "view/qarv_view.h"

#include <QMouseEvent>

#include "game/selection.h"

namespace gh {

void CQARVView::Map_Left_Button_Down(int x, int y)
{
    Point_To_Hex(x, y);
    Map_Left_Click(*game_, oobPanelShown != 0);
}

void CQARVView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && game_->ui.gameRunning) {
        const QPoint at = event->position().toPoint();
        Map_Left_Button_Down(at.x(), at.y());
    }
    QWidget::mousePressEvent(event);
}

} // namespace gh
