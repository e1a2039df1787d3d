// The view's paint: the background tile over the whole form, then the map window and the turn
// header. The map painter proper is a later piece of work; until it exists the map window shows
// the background and only the origin bookkeeping of the painter is done.

#include "view/qarv_view.h"

#include <QPainter>

namespace gh {
namespace {

// The background tile covers the largest screen: 15 columns and 9 rows of 256 pixels.
constexpr int BACKGROUND_COLUMNS = 15;
constexpr int BACKGROUND_ROWS = 9;
constexpr int BACKGROUND_TILE_SIZE = 256;
const QColor NO_BACKGROUND(50, 50, 61);

} // namespace

void CQARVView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The line-of-sight image and the hex mask live in the game; nothing to create here.
    memDcsPending = 0;
    Paint_View_Background(painter);
    if (oobPanelShown) return;
    Paint_Map(painter);
    if (game_->ui.gameRunning) Paint_Turn_Segment_Header(painter, doc_.phasingSide, doc_.segment);
}

void CQARVView::Paint_View_Background(QPainter& painter)
{
    if (backgroundTile_.isNull()) {
        painter.fillRect(rect(), NO_BACKGROUND);
        return;
    }
    for (int row = 0; row < BACKGROUND_ROWS; ++row)
        for (int column = 0; column < BACKGROUND_COLUMNS; ++column)
            painter.drawPixmap(column * BACKGROUND_TILE_SIZE, row * BACKGROUND_TILE_SIZE,
                               backgroundTile_);
}

void CQARVView::Take_Map_Origin()
{
    if (doc_.jumpPending) {
        doc_.scrollX = doc_.jumpOriginX;
        doc_.scrollY = doc_.jumpOriginY;
        doc_.jumpPending = 0;
        for (auto& column : doc_.hexes)
            for (HexRecord& hex : column) hex.onScreen = 0;
    }
    mapOrigin = QPoint(doc_.scrollX, doc_.scrollY);
    if (doc_.scrollY == 0) firstRowEven = 1;
    else if (doc_.scrollY % 2 != 0) firstRowEven = 0;
}

void CQARVView::Paint_Map(QPainter&)
{
    Take_Map_Origin();
}

void CQARVView::Paint_Turn_Segment_Header(QPainter&, Nationality, Segment) {}

QRect CQARVView::Map_Window_Rect() const
{
    return QRect(0, 0, screenSize.width() - hexMetrics.rightPanelWidth,
                 screenSize.height() - hexMetrics.bottomPanelHeight);
}

void CQARVView::Draw_Map()
{
    Take_Map_Origin();
    update();
}

void CQARVView::Draw_View_Background() { update(); }

void CQARVView::Draw_Turn_Segment_Header(Nationality, Segment) { update(); }

} // namespace gh
