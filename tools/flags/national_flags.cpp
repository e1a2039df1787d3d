/*
 * Paints four national flags into any rectangle through one entry point, Draw_National_Flag. It
 * saves the painter, paints the rectangle opaque white and turns antialiasing on. It then calls
 * the drawing for the given index: 0, 1 and 2 pick their own flag, and any other value gets the
 * British drawing. It ends with a thin dark border drawn without antialiasing, then restores the
 * painter. Each drawing sizes its parts from the rectangle's height, or its width for stripes and
 * canton, with small minimums so tiny flags keep visible marks.
 */
#include "national_flags.h"

#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace gh::flags {

namespace {

const QColor SOVIET_RED(204, 20, 24);
const QColor GOLD(255, 206, 40);
const QColor OLD_GLORY_RED(178, 34, 52);
const QColor OLD_GLORY_BLUE(40, 46, 104);
const QColor UNION_BLUE(1, 33, 105);
const QColor UNION_RED(200, 16, 46);
const QColor FIELD_GREY(116, 124, 110);

// Ten points 36 degrees apart alternate the outer and inner radius. They start at -90 degrees,
// which in Qt's downward y axis puts the first outer point straight above the centre; k = 1, at
// -54 degrees, takes the inner radius.
QPolygonF Star(QPointF c, double outer, double inner)
{
    QPolygonF star;
    for (int k = 0; k < 10; ++k) {
        const double a = (-90 + 36.0 * k) * M_PI / 180.0;
        const double rr = k % 2 ? inner : outer;
        star << QPointF(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
    }
    return star;
}

void German(QPainter& p, const QRectF& r)
{
    p.fillRect(r, FIELD_GREY);
    // The straight-armed cross: black arms, each edged in white.
    const QPointF c = r.center();
    const double arm = r.height() * 0.4;
    // The floors keep the cross readable on small flags: at a height of 10 pixels, 0.14 gives 1.4,
    // so the black arm is drawn 1.6 wide.
    const double black = std::max(1.6, r.height() * 0.14);
    const double white = std::max(1.0, r.height() * 0.08);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The white bars come first and are wider than the black ones by the white width on every
    // side, so the black drawn over them leaves a white edge all round.
    p.drawRect(QRectF(c.x() - arm - white, c.y() - black / 2 - white, 2 * (arm + white), black + 2 * white));
    p.drawRect(QRectF(c.x() - black / 2 - white, c.y() - arm - white, black + 2 * white, 2 * (arm + white)));
    p.setBrush(Qt::black);
    p.drawRect(QRectF(c.x() - arm, c.y() - black / 2, 2 * arm, black));
    p.drawRect(QRectF(c.x() - black / 2, c.y() - arm, black, 2 * arm));
}

void Soviet(QPainter& p, const QRectF& r)
{
    p.fillRect(r, SOVIET_RED);
    const double h = r.height();
    // The emblem's vertical axis stands 0.36 of the height in from the left edge, so it keeps its
    // place on flags of any width.
    const QPointF hoist(r.left() + h * 0.36, r.top());
    // The gold-edged star above ...
    p.setPen(QPen(GOLD, std::max(0.7, h * 0.035)));
    p.setBrush(SOVIET_RED);
    p.drawPolygon(Star(hoist + QPointF(0, h * 0.14), h * 0.11, h * 0.045));
    // ... the hammer and sickle below it: the sickle's blade curving from its grip at the lower
    // left over the top to the right, the hammer's handle from the lower right up to its head.
    const double s = h * 0.46;                       // size of the emblem
    const QPointF e = hoist + QPointF(0, h * 0.56);  // its centre
    const double w = std::max(1.2, h * 0.07);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(GOLD, w, Qt::SolidLine, Qt::FlatCap));
    QPainterPath blade;
    const QRectF arc(e.x() - s * 0.4, e.y() - s * 0.48, s * 0.8, s * 0.8);
    // arcMoveTo starts the path at 215 degrees, the lower left, without a line from the origin.
    // The negative sweep turns clockwise in Qt's angles, past 180 and 90 to -30 degrees, so the
    // blade passes over the top to the lower right.
    blade.arcMoveTo(arc, 215);
    blade.arcTo(arc, 215, -245);
    p.drawPath(blade);
    p.setPen(QPen(GOLD, w * 1.1, Qt::SolidLine, Qt::RoundCap));
    const QPointF grip = e + QPointF(-s * 0.33, s * 0.15);
    p.drawLine(grip, grip + QPointF(-s * 0.14, s * 0.16));
    p.setPen(QPen(GOLD, w, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(e + QPointF(s * 0.36, s * 0.42), e + QPointF(-s * 0.16, -s * 0.1));      // the hammer's handle
    p.setPen(QPen(GOLD, w * 1.5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(e + QPointF(-s * 0.34, s * 0.06), e + QPointF(-s * 0.02, -s * 0.26));    // its head
}

void American(QPainter& p, const QRectF& r)
{
    const double stripe = r.height() / 13.0;
    // Each stripe is half a pixel taller than its step so neighbours overlap and no seam shows.
    // Even indices are red, so the first and the thirteenth stripe are both red.
    for (int i = 0; i < 13; ++i)
        p.fillRect(QRectF(r.left(), r.top() + i * stripe, r.width(), stripe + 0.5), i % 2 ? Qt::white : OLD_GLORY_RED);
    const QRectF canton(r.left(), r.top(), r.width() * 0.4, stripe * 7);
    p.fillRect(canton, OLD_GLORY_BLUE);
    // 48 stars: six rows of eight.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const double dx = canton.width() / 8.0, dy = canton.height() / 6.0;
    // A flag 26 high with a canton 40 wide gives stripes of 2, so the canton is 14 high. That
    // makes dx 5 and dy about 2.33, so the radius is 0.75, above the 0.45 floor.
    const double radius = std::max(0.45, std::min(dx, dy) * 0.32);
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 8; ++col)
            p.drawEllipse(QPointF(canton.left() + dx * (col + 0.5), canton.top() + dy * (row + 0.5)), radius, radius);
}

void British(QPainter& p, const QRectF& r)
{
    p.fillRect(r, UNION_BLUE);
    const double h = r.height();
    p.save();
    // Clipping keeps the wide diagonal pens, drawn exactly corner to corner, from spilling outside
    // the rectangle with their flat caps.
    p.setClipRect(r);
    // St Andrew's white saltire, St Patrick's red one counterchanged (offset clockwise).
    p.setPen(QPen(Qt::white, h * 0.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    const QPointF c = r.center();
    p.setPen(QPen(UNION_RED, h * 0.067, Qt::SolidLine, Qt::FlatCap));
    const QPointF d1 = (r.bottomRight() - r.topLeft()) / 2.0;
    const QPointF d2 = (r.topRight() - r.bottomLeft()) / 2.0;
    const double len1 = std::hypot(d1.x(), d1.y()), len2 = std::hypot(d2.x(), d2.y());
    // n1 and n2 are the half-diagonals turned a quarter and scaled to 0.05 of the height. Each red
    // line runs from the centre to a corner moved by plus or minus that offset, so the red stands
    // off the white saltire's centre line.
    const QPointF n1 = QPointF(-d1.y(), d1.x()) / len1 * (h * 0.05);
    const QPointF n2 = QPointF(-d2.y(), d2.x()) / len2 * (h * 0.05);
    p.drawLine(c, r.topLeft() - n1);
    p.drawLine(c, r.bottomRight() + n1);
    p.drawLine(c, r.topRight() + n2);
    p.drawLine(c, r.bottomLeft() - n2);
    // St George's cross, fimbriated in white.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The white cross, 0.34 of the height wide, is drawn before the red one, 0.2 wide, leaving
    // 0.07 of white on each side of the red.
    p.drawRect(QRectF(r.left(), c.y() - h * 0.17, r.width(), h * 0.34));
    p.drawRect(QRectF(c.x() - h * 0.17, r.top(), h * 0.34, h));
    p.setBrush(UNION_RED);
    p.drawRect(QRectF(r.left(), c.y() - h * 0.1, r.width(), h * 0.2));
    p.drawRect(QRectF(c.x() - h * 0.1, r.top(), h * 0.2, h));
    p.restore();
}

} // namespace

void Draw_National_Flag(QPainter& p, const QRectF& r, int nation)
{
    p.save();
    // Opaque first: some windows copy a flag without blending.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(r, Qt::white);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setRenderHint(QPainter::Antialiasing, true);
    switch (nation) {
    case 0: German(p, r); break;
    case 1: Soviet(p, r); break;
    case 2: American(p, r); break;
    default: British(p, r); break;
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(24, 24, 24));
    p.setBrush(Qt::NoBrush);
    // Width and height are cut by one so the one-pixel pen, without antialiasing, lands on the
    // rectangle's last column and row rather than past them.
    p.drawRect(QRectF(r.left(), r.top(), r.width() - 1, r.height() - 1));
    p.restore();
}

} // namespace gh::flags
