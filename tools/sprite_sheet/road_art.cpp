// Visible roads and bridges. A road enters its hex at the middle of each hexside of its pattern
// (where its line-of-sight band crosses the side too), so roads of neighbouring hexes meet at
// the hexside; through a hex it bends in a smooth curve rather than at the centre.

#include <QPainterPath>

#include <cmath>
#include <vector>

#include "art_common.h"
#include "palette.h"
#include "road_geometry.h"
#include "sheet_art.h"
#include "state/hex_codes.h"

namespace gh::art {

namespace {

// Pixel-index coordinates to painter coordinates (the centre of the pixel).
QPointF Pixel_Centre(QPointF p) { return p + QPointF(0.5, 0.5); }

// Where an arm leaves the hex: a little beyond the hexside, so the road runs on under the
// neighbour's edge.
QPointF Arm_Beyond(int side) {
    return Pixel_Centre(Road_Arm_End(side)) + (Road_Arm_End(side) - Road_Centre()) * 0.2;
}

// The visible road: a single arm runs to the centre (a road's end), two arms are one smooth
// curve that leaves each hexside square to it, so the roads of neighbouring hexes join without
// a kink; three or more arms meet at the centre as a junction.
QPainterPath Road_Path(HexsideSet sides) {
    std::vector<int> arms;
    for (int side = 0; side < 6; ++side) {
        if (sides & Hexside_Bit(side)) {
            arms.push_back(side);
        }
    }
    QPainterPath path;
    const QPointF centre = Pixel_Centre(Road_Centre());
    if (arms.size() == 2) {
        const QPointF a = Pixel_Centre(Road_Arm_End(arms[0]));
        const QPointF b = Pixel_Centre(Road_Arm_End(arms[1]));
        path.moveTo(Arm_Beyond(arms[0]));
        path.lineTo(a);
        path.cubicTo(a + (centre - a) * 0.62, b + (centre - b) * 0.62, b);
        path.lineTo(Arm_Beyond(arms[1]));
        return path;
    }
    for (int side : arms) {
        path.moveTo(centre);
        path.lineTo(Arm_Beyond(side));
    }
    return path;
}

void Stroke(QPainter& p, const QPainterPath& path, QColor colour, double width) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// A little grit on a dirt road: every road pixel drawn so far is shaded by noise.
void Dirt_Texture(QImage& cell) {
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            if (qAlpha(cell.pixel(x, y)) > 200) {
                const double n = Pixel_Noise(x, y, 57) * 9 + Fractal_Noise(x, y, 5, 58) * 6;
                cell.setPixel(x, y, Shift(cell.pixel(x, y), int(std::lround(n))));
            }
        }
    }
}

QImage Road_Picture(HexsideSet sides, bool paved) {
    QImage cell = New_Hex_Cell();
    const QPainterPath path = Road_Path(sides);
    {
        CellPainter p(cell);
        if (paved) {
            Stroke(p, path, PAVED_ROAD_EDGE, 8.0);
            Stroke(p, path, PAVED_ROAD, 6.0);
            p.setPen(QPen(QColor(236, 236, 226, 150), 0.9, Qt::DashLine, Qt::FlatCap));
            p.drawPath(path);
        } else {
            Stroke(p, path, Alpha(DIRT_ROAD_EDGE, 235), 7.5);
            Stroke(p, path, DIRT_ROAD, 5.8);
        }
    }
    if (!paved) {
        Dirt_Texture(cell);
    }
    Clip_To_Hex(cell);
    return cell;
}

// A bridge deck across the water hex, along the road's axis, with parapets and abutments.
QImage Bridge_Picture(HexsideSet sides) {
    QImage cell = New_Hex_Cell();
    int first = -1;
    for (int side = 0; side < 6; ++side) {
        if (sides & Hexside_Bit(side)) {
            first = first < 0 ? side : first;
        }
    }
    const QPointF a = Pixel_Centre(Road_Arm_End(first));
    const QPointF b = Pixel_Centre(Road_Arm_End((first + 3) % 6));
    const QLineF axis(a, b);
    const QPointF dir = (b - a) / axis.length();
    const QPointF normal(-dir.y(), dir.x());
    {
        CellPainter p(cell);
        // Shadow on the water, then the deck, then the parapets.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        QPolygonF shadow;
        shadow << a + normal * 8 + QPointF(2, 3) << b + normal * 8 + QPointF(2, 3)
               << b - normal * 6 + QPointF(2, 3) << a - normal * 6 + QPointF(2, 3);
        p.drawPolygon(shadow);
        QPolygonF deck;
        deck << a + normal * 7 << b + normal * 7 << b - normal * 7 << a - normal * 7;
        p.setBrush(QColor(150, 146, 138));
        p.setPen(QPen(QColor(60, 56, 52), 1.0));
        p.drawPolygon(deck);
        Stroke(p, Road_Path(sides), PAVED_ROAD, 7.0);
        p.setPen(QPen(QColor(96, 92, 86), 2.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(a + normal * 6, b + normal * 6);
        p.drawLine(a - normal * 6, b - normal * 6);
        // Piers under the deck edges.
        p.setPen(QPen(QColor(70, 66, 60), 1.0));
        for (double t : {0.33, 0.67}) {
            const QPointF m = axis.pointAt(t);
            p.drawLine(m + normal * 8.5, m + normal * 6.5);
            p.drawLine(m - normal * 8.5, m - normal * 6.5);
        }
    }
    Clip_To_Hex(cell);
    return cell;
}

} // namespace

void Draw_Roads(Sheet& sheet) {
    for (int pattern = 0; pattern < ROAD_PATTERN_COUNT; ++pattern) {
        const HexsideSet sides = Road_Pattern_Sides(pattern);
        sheet.place(Road_Picture(sides, false), Road_Sprite(ROAD_DIRT + pattern));
        sheet.place(Road_Picture(sides, true), Road_Sprite(ROAD_PAVED + pattern));
    }
    for (int bridge = BRIDGE; bridge <= BRIDGE_LAST; ++bridge) {
        sheet.place(Bridge_Picture(Road_Sides(bridge)), Road_Sprite(bridge));
    }
}

} // namespace gh::art
