// Terrain overlays drawn over a hex's ground: shell holes, a trench, debris, crags, a wire
// entanglement (overlay 1103), the fortified-building badge, and the wreck of a vehicle.

#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "art_common.h"
#include "data/sheet_sprites.h"
#include "sheet_art.h"

namespace gh::art {

namespace {

// The gradient reaches only radius r while the ellipse is drawn wider, at 1.25r by 1.15r. Outside
// r the pad spread repeats the last stop, which has alpha 0, so the edge fades out. The arc uses
// Qt's sixteenths of a degree and runs from 30° to 180° counter-clockwise from three o'clock,
// which gives a light lip on the upper rim.
void Crater(QPainter& p, QPointF at, double r) {
    QRadialGradient g(at, r);
    g.setColorAt(0.0, QColor(58, 44, 30, 235));
    g.setColorAt(0.55, QColor(92, 72, 48, 220));
    g.setColorAt(0.8, QColor(150, 124, 86, 200));
    g.setColorAt(1.0, QColor(150, 124, 86, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(at, r * 1.25, r * 1.15);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(196, 170, 126, 170), 1.0));
    p.drawArc(QRectF(at - QPointF(r, r), QSizeF(2 * r, 2 * r)), 30 * 16, 150 * 16);
}

QImage Shell_Holes() {
    QImage cell = New_Hex_Cell();
    {
        CellPainter p(cell);
        Rng rng(301);
        const QPointF spots[] = {{20, 22}, {40, 20}, {31, 37}, {17, 48}, {44, 49}, {30, 58}};
        for (QPointF at : spots) {
            // Each of the six fixed spots is moved by up to 2 pixels in each direction and gets a
            // radius between 4 and 6.5 from a generator seeded with a constant.
            Crater(p, at + QPointF(rng.range(-2, 2), rng.range(-2, 2)), rng.range(4.0, 6.5));
        }
    }
    // The painter's block has already closed here, so all painting is finished before the cell is
    // cut to the hex.
    Clip_To_Hex(cell);
    return cell;
}

QImage Trench() {
    QImage cell = New_Hex_Cell();
    {
        CellPainter p(cell);
        QPainterPath path;
        path.moveTo(2, 42);
        const QPointF zig[] = {{10, 34}, {17, 41}, {25, 31}, {32, 38}, {40, 28}, {47, 35}, {54, 26}, {62, 32}};
        for (QPointF q : zig) {
            path.lineTo(q);
        }
        p.setBrush(Qt::NoBrush);
        // The path is stroked twice: a light band 7.5 wide and then a dark one 4 wide on top. This
        // leaves a light rim (7.5 - 4) / 2 = 1.75 pixels wide on each side.
        p.setPen(QPen(QColor(150, 128, 90, 230), 7.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawPath(path);
        p.setPen(QPen(QColor(60, 44, 28), 4.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.drawPath(path);
        // Sandbags along the parapet.
        p.setPen(QPen(QColor(110, 96, 66), 0.6));
        p.setBrush(QColor(196, 182, 140));
        // With t running from 0.02 in steps of 0.055 below 1, this draws 18 sandbags evenly spaced
        // along the path's length. Each is lifted 4.2 pixels so it sits on the upper edge of the
        // 7.5-wide band.
        for (double t = 0.02; t < 1.0; t += 0.055) {
            const QPointF q = path.pointAtPercent(t) + QPointF(0, -4.2);
            p.drawEllipse(q, 1.7, 1.1);
        }
    }
    Clip_To_Hex(cell);
    return cell;
}

QImage Debris() {
    QImage cell = New_Hex_Cell();
    {
        CellPainter p(cell);
        Rng rng(321);
        for (int i = 0; i < 46; ++i) {
            const QPointF at(rng.range(8, 54), rng.range(10, 60));
            // Points that fail the hex test are skipped, so fewer than 46 shards can appear.
            if (!Hex_Contains_Point(at, 3)) {
                continue;
            }
            // The save and restore keep each shard's translation and rotation from carrying over
            // to the next shard.
            p.save();
            p.translate(at);
            p.rotate(rng.range(0, 180));
            const QColor c = Mix(QColor(120, 110, 100), QColor(70, 52, 36), rng.uniform());
            p.setPen(QPen(Darker(c, 0.5), 0.6));
            p.setBrush(c);
            QPolygonF shard;
            shard << QPointF(-rng.range(1.5, 3.5), 0) << QPointF(0, -rng.range(1, 2.5))
                  << QPointF(rng.range(1.5, 3.5), 0) << QPointF(0, rng.range(1, 2));
            p.drawPolygon(shard);
            p.restore();
        }
    }
    Clip_To_Hex(cell);
    return cell;
}

QImage Crag() {
    QImage cell = New_Hex_Cell();
    {
        CellPainter p(cell);
        Rng rng(331);
        const QPointF rocks[] = {{22, 26}, {40, 24}, {30, 40}, {18, 47}, {43, 45}, {31, 55}};
        for (QPointF at : rocks) {
            const double r = rng.range(5, 8.5);
            QPolygonF rock;
            for (int k = 0; k < 7; ++k) {
                // There are seven corners a seventh of a turn apart, each turned by up to 0.25 rad
                // and set at 0.75 to 1.1 of r. The y value is squashed by 0.8 so the rock lies
                // flatter.
                const double a = k * 2 * M_PI / 7 + rng.range(-0.25, 0.25);
                rock << at + QPointF(std::cos(a), std::sin(a) * 0.8) * r * rng.range(0.75, 1.1);
            }
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 70));
            // The shadow is drawn first, moved down and to the right, so the rock covers all of it
            // except a lower-right edge.
            p.drawPolygon(rock.translated(1.5, 2));
            QLinearGradient g(at - QPointF(r, r), at + QPointF(r, r));
            g.setColorAt(0, QColor(200, 196, 186));
            g.setColorAt(1, QColor(102, 98, 92));
            p.setBrush(g);
            p.setPen(QPen(QColor(54, 50, 46), 0.9));
            p.drawPolygon(rock);
            p.setPen(QPen(QColor(70, 66, 60, 160), 0.7));
            p.drawLine(at + QPointF(-r * 0.4, -r * 0.1), at + QPointF(r * 0.3, r * 0.3));
        }
    }
    Clip_To_Hex(cell);
    return cell;
}

// Overlay 1103: a belt of wire on pickets across the hex.
QImage Wire() {
    QImage cell = New_Hex_Cell();
    {
        CellPainter p(cell);
        p.setBrush(Qt::NoBrush);
        // There are two rows, at y 28 and 42. Each row has 13 coils, at x 0 to 60 in steps of 5,
        // and then 7 pickets, at x 1 to 61 in steps of 10, drawn over the coils.
        for (int row = 0; row < 2; ++row) {
            const double y0 = 28 + row * 14;
            p.setPen(QPen(QColor(40, 36, 34, 220), 0.9));
            for (double x = 0; x < 62; x += 5) {
                p.drawEllipse(QPointF(x + 2.5, y0), 3.2, 2.4);
            }
            p.setPen(QPen(QColor(78, 54, 34), 1.6));
            for (double x = 1; x < 62; x += 10) {
                p.drawLine(QPointF(x, y0 - 3.5), QPointF(x, y0 + 3.5));
            }
        }
    }
    Clip_To_Hex(cell);
    return cell;
}

// A small square badge with a white tower: the building is fortified. Opaque, because the hex
// information panel copies it without blending.
QImage Fortified() {
    QImage cell(FORTIFIED_SPRITE.w, FORTIFIED_SPRITE.h, QImage::Format_ARGB32_Premultiplied);
    // The whole cell is filled before drawing, so every pixel is opaque.
    cell.fill(QColor(190, 36, 28));
    CellPainter p(cell, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(4, 6, 8, 7);                 // tower
    // Three merlons, at x 4, 7 and 10, each 2 pixels wide.
    for (int x = 4; x < 12; x += 3) {
        p.drawRect(x, 3, 2, 3);             // battlements
    }
    p.setBrush(QColor(190, 36, 28));
    // The gate is painted in the badge colour over the tower.
    p.drawRect(7, 10, 2, 3);                // gate
    p.setPen(QColor(40, 8, 6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, FORTIFIED_SPRITE.w - 1, FORTIFIED_SPRITE.h - 1);
    return cell;
}

// A burnt-out hull seen from above, with its gun askew and smoke stains.
QImage Wreck() {
    QImage cell = New_Cell(WRECK_SPRITE.w, WRECK_SPRITE.h);
    CellPainter p(cell);
    QRadialGradient scorch(QPointF(26, 27), 24);
    scorch.setColorAt(0.0, QColor(30, 24, 20, 170));
    scorch.setColorAt(1.0, QColor(30, 24, 20, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(scorch);
    p.drawEllipse(QPointF(26, 27), 24, 22);
    // The hull is drawn around the origin after the painter is moved to the scorch centre and
    // turned -28°.
    p.translate(26, 27);
    p.rotate(-28);
    p.setBrush(QColor(46, 42, 40));
    p.setPen(QPen(QColor(20, 18, 16), 1.0));
    p.drawRect(QRectF(-16, -11, 32, 22));                 // hull and tracks
    p.setBrush(QColor(92, 60, 40));
    p.drawRect(QRectF(-16, -11, 32, 4));
    p.drawRect(QRectF(-16, 7, 32, 4));
    p.setBrush(QColor(70, 62, 58));
    p.drawEllipse(QPointF(-1, 0), 7.5, 7);                // turret
    p.setPen(QPen(QColor(30, 28, 26), 2.4, Qt::SolidLine, Qt::RoundCap));
    // The extra 22° turns only the gun, leaving it 6° off the cell axis and askew against the
    // hull.
    p.rotate(22);
    p.drawLine(QPointF(5, 0), QPointF(20, 0));            // gun, knocked askew
    // Resetting the transform puts the ember stain back in plain cell coordinates, near the scorch
    // centre.
    p.resetTransform();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 80, 30, 150));
    p.drawEllipse(QPointF(24, 25), 3, 2.5);
    return cell;
}

} // namespace

void Draw_Overlays(Sheet& sheet) {
    sheet.place(Shell_Holes(), SHELL_HOLES_SPRITE);
    sheet.place(Trench(), TRENCH_SPRITE);
    sheet.place(Debris(), DEBRIS_SPRITE);
    sheet.place(Crag(), CRAG_SPRITE);
    // The wire entanglement goes to the rectangle of overlay 1103.
    sheet.place(Wire(), OVERLAY_1103_SPRITE);
    sheet.place(Fortified(), FORTIFIED_SPRITE);
    sheet.place(Wreck(), WRECK_SPRITE);
}

} // namespace gh::art
