/*
 * Shared drawing helpers for the picture drawers: the two label and title fonts, a premultiplied
 * ARGB canvas and the painter setup for it, shadowed and outlined text, bevelled riveted plates,
 * seeded grain, and vector shapes (hex, tank, soldier, arrows). A drawer makes an image with
 * New_Image, opens a painter on it with Begin, and then calls the helpers; most of them save and
 * restore the painter, so the caller's pen, brush and hints survive. Add_Grain writes pixels
 * directly and relies on the premultiplied format New_Image gives. The shapes come back as paths
 * built around a base point, for the caller to fill or stroke.
 */
#include "painting.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace gh::pictures {

// Always bold DejaVu Sans at a pixel size; a letterSpacing of 0 leaves the font's own spacing, and
// full hinting is asked for.
QFont Label_Font(int pixelSize, bool condensed, double letterSpacing) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(true);
    if (condensed) f.setStretch(QFont::Condensed);
    if (letterSpacing != 0) f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// Always bold, condensed DejaVu Serif; unlike Label_Font, no hinting preference is set.
QFont Title_Font(int pixelSize, double letterSpacing) {
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(pixelSize);
    f.setBold(true);
    f.setStretch(QFont::Condensed);
    if (letterSpacing != 0) f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return f;
}

// Premultiplied ARGB is the format Add_Grain assumes when it clamps each channel to the pixel's
// alpha.
QImage New_Image(int width, int height, QColor fill) {
    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

// Only sets the render hints; the caller must end the painter (p.end() or destruction) before
// using the image.
void Begin(QPainter& p, QImage& img) {
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// The shadow is drawn first, one pixel down and right, so the text covers it; save and restore
// leave the caller's font and pen unchanged.
void Draw_Shadowed_Text(QPainter& p, const QRectF& r, const QString& text, const QFont& font,
                        QColor colour, QColor shadow) {
    p.save();
    p.setFont(font);
    p.setPen(shadow);
    p.drawText(r.translated(1, 1), Qt::AlignCenter, text);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
    p.restore();
}

// Centres by font metrics: the baseline is the centre plus (ascent - descent) / 2, so with ascent
// 12, descent 3 and a centre at y 20 it lands at 24.5. Because the fill is painted over the
// stroke, only the outer half of the pen shows: the visible outline is outlineWidth / 2 wide. Text
// wider than r is neither clipped nor wrapped.
void Draw_Outlined_Text(QPainter& p, const QRectF& r, const QString& text, const QFont& font,
                        QColor fill, QColor outline, double outlineWidth) {
    QPainterPath path;
    const QFontMetricsF fm(font);
    const double w = fm.horizontalAdvance(text);
    const double x = r.center().x() - w / 2;
    const double y = r.center().y() + (fm.ascent() - fm.descent()) / 2;
    path.addText(QPointF(x, y), font, text);
    p.save();
    p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

// Antialiasing is off so the one-pixel lines land on whole pixels. in is one pixel smaller because
// a one-pixel drawRect also covers the pixel past its right and bottom edges, which keeps the
// frame inside r. When pressed, the gradient runs dark to light and the bevel colours swap.
void Draw_Plate(QPainter& p, const QRectF& r, bool pressed) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRectF in = r.adjusted(0, 0, -1, -1);
    QLinearGradient g(in.topLeft(), in.bottomLeft());
    if (pressed) {
        g.setColorAt(0, OLIVE_DARK.darker(125));
        g.setColorAt(0.5, OLIVE_DARK);
        g.setColorAt(1, OLIVE_DARK.lighter(115));
    } else {
        g.setColorAt(0, OLIVE.lighter(135));
        g.setColorAt(0.45, OLIVE);
        g.setColorAt(1, OLIVE.darker(130));
    }
    p.fillRect(r, g);
    // Outer frame, then the bevel: light above and left, dark below and right (inverted when
    // the plate is pressed in).
    const QColor light = pressed ? QColor(20, 22, 12) : QColor(170, 176, 120);
    const QColor dark = pressed ? QColor(120, 126, 80) : QColor(30, 32, 16);
    p.setPen(INK);
    p.drawRect(in);
    p.setPen(light);
    p.drawLine(QPointF(in.left() + 1, in.top() + 1), QPointF(in.right() - 1, in.top() + 1));
    p.drawLine(QPointF(in.left() + 1, in.top() + 1), QPointF(in.left() + 1, in.bottom() - 1));
    p.setPen(dark);
    p.drawLine(QPointF(in.left() + 1, in.bottom() - 1), QPointF(in.right() - 1, in.bottom() - 1));
    p.drawLine(QPointF(in.right() - 1, in.top() + 1), QPointF(in.right() - 1, in.bottom() - 1));
    // Four rivets.
    const QColor rivet = pressed ? QColor(70, 74, 40) : QColor(120, 126, 74);
    const QColor rivetShade = QColor(22, 24, 12);
    // One rivet 4 pixels in from each corner, with its shade one pixel down and right.
    for (double x : {in.left() + 4, in.right() - 4}) {
        for (double y : {in.top() + 4, in.bottom() - 4}) {
            p.setPen(rivetShade);
            p.drawPoint(QPointF(x + 1, y + 1));
            p.setPen(rivet);
            p.drawPoint(QPointF(x, y));
        }
    }
    p.restore();
}

// The same seed gives the same noise. d lies in [-amount, amount]: with amount 6 the modulo is 13,
// giving 0..12 minus 6. It is scaled by alpha, so at alpha 128 a d of 6 becomes 6 * 128 / 255 = 3,
// and each channel is clamped to [0, alpha] to stay valid premultiplied colour. rng.next() runs
// before transparent pixels are skipped, so the noise at a pixel depends on its position, not on
// what else is transparent.
void Add_Grain(QImage& img, const QRect& r, int amount, uint32_t seed) {
    Rng rng(seed);
    const QRect box = r.intersected(img.rect());
    for (int y = box.top(); y <= box.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = box.left(); x <= box.right(); ++x) {
            const int d = int(rng.next() % uint32_t(2 * amount + 1)) - amount;
            const QRgb c = line[x];
            const int a = qAlpha(c);
            if (a == 0) continue;
            auto ch = [&](int v) { return std::clamp(v + d * a / 255, 0, a); };
            line[x] = qRgba(ch(qRed(c)), ch(qGreen(c)), ch(qBlue(c)), a);
        }
    }
}

// Vertices start at -90 degrees, straight up in image coordinates, giving a pointy-top hex; radius
// is centre to vertex.
QPainterPath Hex_Path(QPointF c, double radius) {
    QPolygonF poly;
    for (int i = 0; i < 6; ++i) {
        const double a = (60.0 * i - 90.0) * M_PI / 180.0;
        poly << QPointF(c.x() + radius * std::cos(a), c.y() + radius * std::sin(a));
    }
    poly << poly.first();
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

namespace {

// Maps points given in units of s onto image coordinates around base.
QPolygonF Scaled(std::initializer_list<QPointF> pts, QPointF base, double s) {
    QPolygonF poly;
    for (const QPointF& q : pts) poly << QPointF(base.x() + q.x() * s, base.y() + q.y() * s);
    return poly;
}

} // namespace

// base is the bottom centre of the tracks; the shape spans x from -102 s to 156 s (the muzzle
// brake) and rises to -100 s (the antenna). WindingFill and simplified() merge the overlapping
// pieces into one outline, so neither a fill nor a stroke shows inner seams.
QPainterPath Tank_Silhouette(QPointF base, double s) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // Tracks with rounded ends.
    path.addRoundedRect(QRectF(base.x() - 96 * s, base.y() - 30 * s, 192 * s, 30 * s), 15 * s,
                        15 * s);
    // Hull with a sloped glacis, engine deck and fenders.
    path.addPolygon(Scaled({{-102, -27}, {-98, -48}, {58, -48}, {100, -31}, {104, -27}}, base, s));
    // Turret, cupola and the long gun with a muzzle brake.
    path.addPolygon(Scaled({{-44, -47}, {-36, -72}, {28, -72}, {44, -47}}, base, s));
    path.addRect(QRectF(base.x() - 24 * s, base.y() - 81 * s, 16 * s, 10 * s));
    path.addRect(QRectF(base.x() + 40 * s, base.y() - 64 * s, 112 * s, 6 * s));
    path.addRect(QRectF(base.x() + 146 * s, base.y() - 66 * s, 10 * s, 10 * s));
    // Antenna.
    path.addRect(QRectF(base.x() - 70 * s, base.y() - 100 * s, 1.5 * s, 54 * s));
    return path.simplified();
}

// h is the full height from the feet at base.y to the helmet top near 0.985 h; lean moves the
// upper body forward by 0.06 h. stride is in units of h: the front foot sits at +stride / 2, the
// back foot at -stride / 2.
QPainterPath Soldier_Silhouette(QPointF base, double h, double stride) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const double lean = 0.06;
    // Helmet and head.
    path.addEllipse(QPointF(base.x() + (0.04 + lean) * h, base.y() - 0.935 * h), 0.085 * h,
                    0.05 * h);
    path.addEllipse(QPointF(base.x() + (0.03 + lean) * h, base.y() - 0.87 * h), 0.055 * h,
                    0.06 * h);
    // Torso with pack.
    path.addPolygon(Scaled({{-0.07 + lean, -0.82}, {0.10 + lean, -0.82}, {0.10, -0.48},
                            {-0.08, -0.47}},
                           base, h));
    path.addPolygon(Scaled({{-0.13 + lean, -0.78}, {-0.05 + lean, -0.80}, {-0.05, -0.58},
                            {-0.12, -0.58}},
                           base, h));
    // Legs, the front one forward by half the stride.
    const double f = stride / 2;
    path.addPolygon(Scaled({{-0.05, -0.5}, {0.07, -0.5}, {f + 0.05, -0.02}, {f + 0.11, 0.0},
                            {f - 0.02, 0.0}},
                           base, h));
    path.addPolygon(Scaled({{-0.06, -0.5}, {0.05, -0.5}, {-f + 0.03, 0.0}, {-f - 0.06, 0.0}},
                           base, h));
    // Rifle held at the port, with the arms.
    path.addPolygon(Scaled({{-0.14, -0.56}, {0.40, -0.80}, {0.41, -0.775}, {-0.13, -0.535}},
                           base, h));
    path.addPolygon(Scaled({{0.0 + lean, -0.78}, {0.10 + lean, -0.78}, {0.22, -0.70},
                            {0.16, -0.64}},
                           base, h));
    return path.simplified();
}

// Qt arc angles run counter-clockwise from three o'clock. Clockwise: 30 + (-280) = -250, which is
// 110 degrees; counter-clockwise: 150 + 280 = 430, which is 70 degrees. Both arcs therefore end
// near the top, leaving an 80-degree gap.
void Draw_Curved_Arrow(QPainter& p, QPointF c, double radius, bool clockwise, QColor colour,
                       double width) {
    // Open ring with the gap at the top; the head sits at the top and points along the turn
    // (to the right for clockwise, to the left for counter-clockwise).
    const double startDeg = clockwise ? 30 : 150;
    const double sweep = clockwise ? -280 : 280;
    QPainterPath arc;
    const QRectF box(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
    arc.arcMoveTo(box, startDeg);
    arc.arcTo(box, startDeg, sweep);
    p.save();
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    const double endDeg = (startDeg + sweep) * M_PI / 180.0;
    // The sine is subtracted because image y grows downward while Qt's arc angles assume y upward.
    const QPointF end(c.x() + radius * std::cos(endDeg), c.y() - radius * std::sin(endDeg));
    // Tangent of the arc at its end, in the direction of travel.
    const double dir = clockwise ? -1 : 1;
    // Along the arc, (cos a, -sin a) changes in the direction (-sin a, -cos a) as the angle grows;
    // a counter-clockwise arc travels that way, and a clockwise one runs opposite, hence dir. n is
    // t turned a quarter turn, giving the head's base.
    const QPointF t(-std::sin(endDeg) * dir, -std::cos(endDeg) * dir);
    const QPointF n(-t.y(), t.x());
    // The tip lies 2.4 pen widths ahead of the arc's end and the base is 3.8 widths across; the
    // flat cap keeps the arc from poking past the head's base.
    const double hl = width * 2.4, hw = width * 1.9;
    QPolygonF head;
    head << end + t * hl << end + n * hw << end - n * hw;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(head);
    p.restore();
}

// The shaft is 44% of the height thick and the head takes 45% of the width at full height. For r
// of 20 x 10 at the origin pointing right: the shaft runs from y 2.8 to 7.2, the head starts at x
// 11 and the tip is at (20, 5).
void Draw_Straight_Arrow(QPainter& p, const QRectF& r, bool right, QColor fill, QColor outline) {
    const double cy = r.center().y();
    const double shaft = r.height() * 0.22;
    const double headLen = r.width() * 0.45;
    QPolygonF poly;
    if (right) {
        poly << QPointF(r.left(), cy - shaft) << QPointF(r.right() - headLen, cy - shaft)
             << QPointF(r.right() - headLen, r.top()) << QPointF(r.right(), cy)
             << QPointF(r.right() - headLen, r.bottom()) << QPointF(r.right() - headLen, cy + shaft)
             << QPointF(r.left(), cy + shaft);
    } else {
        poly << QPointF(r.right(), cy - shaft) << QPointF(r.left() + headLen, cy - shaft)
             << QPointF(r.left() + headLen, r.top()) << QPointF(r.left(), cy)
             << QPointF(r.left() + headLen, r.bottom()) << QPointF(r.left() + headLen, cy + shaft)
             << QPointF(r.right(), cy + shaft);
    }
    p.save();
    p.setPen(QPen(outline, 1.0));
    p.setBrush(fill);
    p.drawPolygon(poly);
    p.restore();
}

} // namespace gh::pictures
