// The view's paint: the background tile over the whole form, then the map window (unless the
// order-of-battle panel covers it) and, while a game runs, the turn/segment header. The map is
// painted off screen by the map painter (src/render) and shown in one piece. The hover panel of
// the hex under the pointer goes over everything until the next drawing of the map.

#include "view/qarv_view.h"

#include <QPaintEvent>
#include <QPainter>

#include "render/hex_info_panel.h"
#include "render/map_painter.h"
#include "render/view_header.h"
#include "view/action_timing.h"

namespace gh {
namespace {

const QColor NO_BACKGROUND(50, 50, 61);

} // namespace

void CQARVView::paintEvent(QPaintEvent* event)
{
    const ActionTiming::Span paint(ActionPart::Paint);
    QPainter painter(this);
    if (!event->rect().isNull() && Paint_Hex_Info_Panel(painter, event->rect())) return;
    // The line-of-sight image and the hex mask live in the game; nothing to create here.
    memDcsPending = 0;
    Paint_View_Background(painter);
    if (oobPanelShown) return;
    Paint_Map(painter);
    if (game_->ui.gameRunning) Paint_Turn_Segment_Header(painter, doc_.phasingSide, doc_.segment);
    Paint_Hex_Info_Panel(painter, QRect());
}

bool CQARVView::Paint_Hex_Info_Panel(QPainter& painter, const QRect& dirty)
{
    const QRect panel = Hex_Info_Places(screenSize).picture;
    if (!hexInfoShown || oobPanelShown || (!dirty.isNull() && !panel.contains(dirty))) return false;
    const HexPair hex = game_->ui.targetHex;
    Paint_Hex_Info(painter, doc_, resources.terrainBitmap, screenSize, hex.x, hex.y, game_->ui.optHexDot);
    return true;
}

void CQARVView::Paint_View_Background(QPainter& painter)
{
    if (resources.terrainBitmap.isNull()) {
        painter.fillRect(rect(), NO_BACKGROUND);
        return;
    }
    // The background changes only with the window's size and the sheet: it is kept.
    if (backgroundPicture_.size() != size() || backgroundSheet_ != resources.terrainBitmap.cacheKey()) {
        backgroundPicture_ = View_Background_Picture(resources.terrainBitmap, size());
        backgroundSheet_ = resources.terrainBitmap.cacheKey();
    }
    painter.drawImage(0, 0, backgroundPicture_);
}

void CQARVView::Render_Map()
{
    const ActionTiming::Span render(ActionPart::Render);
    const QSize window(width() - hexMetrics.rightPanelWidth, height() - hexMetrics.bottomPanelHeight);
    const HexPair source = game_->ui.fireSource;
    const HexPair target = game_->ui.fireTarget;
    const FireEffectState fire{fireAnimationOn,        fireAnimationKind,     fireAnimationFrame,
                               QPoint(source.x, source.y), QPoint(target.x, target.y), fireLineHidden};
    MapPainterView view{resources.terrainBitmap, hexMetrics, window.expandedTo(QSize(0, 0)),
                        mapOrigin,               firstRowEven, fire, fireLineReady, &mapLayers};
    // The last picture is let go first, so the painter draws the new one into its memory.
    mapPicture = QImage();
    mapPicture = gh::Paint_Map(*game_, view);
    mapPictureFresh = true;
}

void CQARVView::Paint_Map(QPainter& painter)
{
    // A drawing the rules asked for since the last paint is shown as it is; any other paint
    // (the window uncovered, resized) draws the map anew.
    if (!mapPictureFresh) Render_Map();
    mapPictureFresh = false;
    painter.drawImage(0, 0, mapPicture);
}

void CQARVView::Paint_Turn_Segment_Header(QPainter& painter, Nationality side, Segment segment)
{
    gh::Paint_Turn_Segment_Header(painter, resources.terrainBitmap, screenSize, doc_.turn, doc_.scenario.turns,
                                  side, segment);
}

QRect CQARVView::Map_Window_Rect() const
{
    return QRect(0, 0, screenSize.width() - hexMetrics.rightPanelWidth,
                 screenSize.height() - hexMetrics.bottomPanelHeight);
}

void CQARVView::Draw_Map()
{
    hexInfoShown = 0;
    Render_Map();
    update();
}

void CQARVView::Draw_View_Background() { update(); }

// The header is drawn by the paint, after the map, from the game's current side and segment.
void CQARVView::Draw_Turn_Segment_Header(Nationality, Segment) { update(); }

} // namespace gh
