// The view's paint: the background tile over the whole form, then the map window (unless the
// order-of-battle panel covers it) and, while a game runs, the turn/segment header. The map is
// painted off screen by the map painter (src/render) and shown in one piece. The hover panel of
// the hex under the pointer goes over everything until the next drawing of the map.
//
// A drawing of the map repaints the view's own pixels only: the panel's controls over the view
// (trees, log, buttons) paint themselves when they change. The map and the background are
// opaque pictures and are copied to the window, not blended; the background is copied only
// round the map.

#include "view/qarv_view.h"

#include <QPaintEvent>
#include <QPainter>

#include "render/hex_info_panel.h"
#include "render/map_painter.h"
#include "render/view_header.h"
#include "rules/turn/turn_end.h"
#include "view/action_timing.h"

namespace gh {
namespace {

const QColor NO_BACKGROUND(50, 50, 61);

// The same pixels seen as a picture without alpha, so the painter copies them rather than
// blend them (every pixel of the map and the background is opaque).
QImage Opaque(const QImage& picture)
{
    if (picture.format() != QImage::Format_ARGB32_Premultiplied) return picture;
    return QImage(picture.constBits(), picture.width(), picture.height(), picture.bytesPerLine(),
                  QImage::Format_RGB32);
}

} // namespace

QRegion CQARVView::Own_Region() const
{
    QRegion own(rect());
    for (QObject* child : children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control && !control->isWindow() && control->isVisible()) own -= control->geometry();
    }
    return own;
}

void CQARVView::Update_Own_Region() { update(Own_Region()); }

void CQARVView::Repaint_Own_Region() { repaint(Own_Region()); }

void CQARVView::paintEvent(QPaintEvent* event)
{
    const ActionTiming::Span paint(ActionPart::Paint);
    QPainter painter(this);
    if (!event->rect().isNull() && Paint_Hex_Info_Panel(painter, event->rect())) return;
    // The line-of-sight image and the hex mask live in the game; nothing to create here.
    memDcsPending = 0;
    if (oobPanelShown) {
        Paint_View_Background(painter);
        return;
    }
    // A drawing the rules asked for since the last paint is shown as it is; any other paint
    // (the window uncovered, resized) draws the map anew.
    if (!mapPictureFresh) Render_Map();
    mapPictureFresh = false;
    painter.save();
    painter.setClipRegion(event->region() - QRegion(mapPicture.rect()));
    Paint_View_Background(painter);
    painter.restore();
    painter.drawImage(0, 0, Opaque(mapPicture));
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
    painter.drawImage(0, 0, Opaque(backgroundPicture_));
}

QSize CQARVView::Map_Picture_Size() const
{
    return QSize(width() - hexMetrics.rightPanelWidth, height() - hexMetrics.bottomPanelHeight).expandedTo(QSize(0, 0));
}

void CQARVView::Place_Map_Window()
{
    const FireEffectState fire{};
    MapPainterView view{resources.terrainBitmap, hexMetrics, Map_Picture_Size(), mapOrigin,
                        firstRowEven,            fire,       fireLineReady,      &mapLayers};
    Place_Map(doc_, view);
}

void CQARVView::Render_Map()
{
    const ActionTiming::Span render(ActionPart::Render);
    const QSize window = Map_Picture_Size();
    const HexPair source = game_->ui.fireSource;
    const HexPair target = game_->ui.fireTarget;
    const FireEffectState fire{fireAnimationOn,        fireAnimationKind,     fireAnimationFrame,
                               QPoint(source.x, source.y), QPoint(target.x, target.y), fireLineHidden};
    MapPainterView view{resources.terrainBitmap, hexMetrics, window,
                        mapOrigin,               firstRowEven, fire, fireLineReady, &mapLayers};
    // The last picture is let go first, so the painter draws the new one into its memory.
    mapPicture = QImage();
    mapPicture = gh::Paint_Map(*game_, view);
    mapPictureFresh = true;
}

void CQARVView::Paint_Turn_Segment_Header(QPainter& painter, Nationality side, Segment segment)
{
    gh::Paint_Turn_Segment_Header(painter, resources.terrainBitmap, screenSize, Turn_On_Screen(*game_),
                                  doc_.scenario.turns, side, segment);
}

QRect CQARVView::Map_Window_Rect() const
{
    return QRect(0, 0, screenSize.width() - hexMetrics.rightPanelWidth,
                 screenSize.height() - hexMetrics.bottomPanelHeight);
}

void CQARVView::Draw_Map()
{
    hexInfoShown = 0;
    // Where the hexes lie is settled at once (the rules and the pointer read it back); the
    // picture is drawn by the next paint, once for all the drawings asked for until then.
    Place_Map_Window();
    mapPictureFresh = false;
    Update_Own_Region();
}

void CQARVView::Draw_View_Background() { Update_Own_Region(); }

// The header is drawn by the paint, after the map, from the game's current side and segment.
void CQARVView::Draw_Turn_Segment_Header(Nationality, Segment) { Update_Own_Region(); }

} // namespace gh
