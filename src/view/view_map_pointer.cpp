// The pointer on the map window: which hex lies under it (every mouse action asks), the hover
// that feeds the hex information panel, the pointer's shape, the centring of the map on a hex
// where something happens, and the jump map command.

#include "view/qarv_view.h"

#include <QMouseEvent>

#include "board/hex_stack_queries.h"
#include "board/los_trace.h"
#include "board/view_hex_predicates.h"
#include "platform/profile_file.h"
#include "render/hex_info_panel.h"
#include "state/segment_table.h"
#include "state/side_lookups.h"
#include "view/jump_map_window.h"
#include "view/map_hit_test.h"

namespace gh {
namespace {

// Whether a hex held by the computer's side sees (x, y) both ways: the map moves only to show
// the player what the computer can see.
bool Computer_Side_Sees(Game& g, int x, int y)
{
    if (!g.los.built()) return false;
    const Nationality computer = Get_Computer_Side(g.doc);
    for (int hy = 0; hy < MAP_ROWS; ++hy)
        for (int hx = 0; hx < MAP_COLUMNS; ++hx)
            if (Hex_Held_By_Side(g.doc, hx, hy, computer) && Check_LOS_FOW_Both(g, hx, hy, x, y))
                return true;
    return false;
}

} // namespace

void CQARVView::Point_To_Hex(int x, int y)
{
    mapOrigin = QPoint(doc_.scrollX, doc_.scrollY);
    firstRowEven = First_Row_Even_For(doc_.scrollY, firstRowEven);
    const MapCell cell = Map_Cell_At(x, y);
    if (cell.column != NO_CELL) game_->ui.targetHex = {int16_t(cell.column), int16_t(cell.row)};
}

MapCell CQARVView::Map_Cell_At(int x, int y) const
{
    const MapWindowSpan span{doc_.scrollX, doc_.scrollY, First_Row_Even_For(doc_.scrollY, firstRowEven) != 0,
                             hexMetrics.visibleRows, hexMetrics.visibleColumns};
    return Hex_Under_Point(game_->los.mask(), span, x, y);
}

void CQARVView::mouseMoveEvent(QMouseEvent* event)
{
    OnSetCursor();
    const QPoint point = event->position().toPoint();
    mousePoint = point;
    if (!oobPanelShown) {
        Point_To_Hex(point.x(), point.y());
        if (point.x() <= width() && point.y() <= height()) {
            Point_To_Hex(point.x(), point.y());
            Draw_Hex_Info();
        }
    }
    QWidget::mouseMoveEvent(event);
}

// A piece waits to be placed only in the segments that place pieces: a pick left over in any
// other segment shows the map cursor.
void CQARVView::OnSetCursor()
{
    const bool placing = Is_Placement_Segment(doc_.segment) && (doc_.placingUnit || doc_.placingWeapon);
    const QCursor& wanted = placing ? placeCursor_ : mapCursor_;
    if (cursor() != wanted) setCursor(wanted);
}

// The hover panel of the hex under the pointer, painted over the view at once (see paintEvent).
void CQARVView::Draw_Hex_Info()
{
    hexInfoShown = 1;
    update(Hex_Info_Places(screenSize).picture);
}

void CQARVView::Center_Map_On_Hex(int x, int y)
{
    if (x == NONE || y == NONE || !Is_Hex_Visible(doc_, x, y)) return;
    if (!Computer_Side_Sees(*game_, x, y)) return;
    screenSize = Configured_Screen_Size();
    const MapGeometryRow* geometry = Find_Map_Geometry(screenSize.width(), screenSize.height());
    if (!geometry) return;
    const MapCell origin = Centring_Origin(x, y, *geometry);
    if (origin.column != NO_CELL) {
        doc_.jumpOriginX = origin.column;
        doc_.jumpOriginY = origin.row;
    }
    doc_.jumpPending = 1;
    Draw_Map();
}

void CQARVView::OnJumpMap()
{
    if (oobPanelShown || !jumpMapWindow) return;
    doc_.jumpBaseRow = doc_.scrollY;
    // Half the system screen's width, also in a window.
    jumpMapWindow->setGeometry(primaryScreen_.width() / 2, 200, JumpStart::WINDOW_WIDTH, JumpStart::WINDOW_HEIGHT);
    jumpMapWindow->show();
    jumpMapWindow->raise();
}

} // namespace gh
