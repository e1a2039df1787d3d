// Whole-hex marks of the board layer and the background tile: the hex outline, the shade, the
// off-map cover, move and tool highlights, set-up zone tints, exit hexes, set-up facing
// arrows, smoke and white phosphorus, the hex dot.

#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "art_common.h"
#include "data/sheet_sprites.h"
#include "palette.h"
#include "sheet_art.h"

namespace gh::art {

namespace {

// A seamless dark canvas behind the map and the windows.
QImage Background_Tile() {
    QImage tile(BACKGROUND_TILE.w, BACKGROUND_TILE.h, QImage::Format_ARGB32_Premultiplied);
    const QColor base(50, 56, 44);
    for (int y = 0; y < tile.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
        for (int x = 0; x < tile.width(); ++x) {
            double n = Fractal_Noise(x, y, 32, 11, 256) * 7 + Pixel_Noise(x, y, 12) * 2.5;
            n += ((x / 2 + y / 2) % 2 == 0) ? 1.5 : -1.5;     // a faint weave
            line[x] = Shift(base.rgba(), int(std::lround(n)));
        }
    }
    return tile;
}

// Pixels of the hexagon that touch its edge.
bool On_Hex_Edge(int x, int y) {
    return Hex_Sprite_Contains(x, y) &&
           (!Hex_Sprite_Contains(x - 1, y) || !Hex_Sprite_Contains(x + 1, y) ||
            !Hex_Sprite_Contains(x, y - 1) || !Hex_Sprite_Contains(x, y + 1));
}

QImage Outline() {
    QImage cell = New_Hex_Cell();
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            if (On_Hex_Edge(x, y)) {
                cell.setPixel(x, y, qPremultiply(qRgba(48, 42, 26, 78)));
            }
        }
    }
    return cell;
}

// The shade of a hex outside the playing area: a faint, even darkening (no bevel, so the
// hexes off the map do not show their grid).
QImage Shade() {
    QImage cell = New_Hex_Cell();
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            if (Hex_Sprite_Contains(x, y)) cell.setPixel(x, y, qPremultiply(qRgba(0, 0, 0, 10)));
    return cell;
}

// The cover of a hex off the map: the table the map lies on, the colour and weave of the
// background tile, opaque over the whole hexagon, so what lies off the map reads as the
// table around the map and not as a band of dark hexes.
QImage Off_Map() {
    QImage cell = New_Hex_Cell();
    const QColor base(52, 58, 46);   // the background tile's colour, less the shade over it
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            if (!Hex_Sprite_Contains(x, y)) continue;
            double n = Fractal_Noise(x, y, 32, 11, 256) * 7 + Pixel_Noise(x, y, 12) * 2.5;
            n += ((x / 2 + y / 2) % 2 == 0) ? 1.5 : -1.5;
            cell.setPixel(x, y, Shift(base.rgba(), int(std::lround(n))));
        }
    }
    return cell;
}

// A translucent fill of the hexagon with a border band inside its edge.
QImage Tint(QColor fill, QColor border, double borderWidth) {
    QImage cell = New_Hex_Cell();
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            if (!Hex_Sprite_Contains(x, y)) {
                continue;
            }
            double edge = 1e9;
            for (int side = 0; side < 6; ++side) {
                edge = std::min(edge, Hexside_Distance(side, x, y));
            }
            const QColor c = edge < borderWidth ? border : fill;
            if (c.alpha() > 0) {
                cell.setPixel(x, y, qPremultiply(c.rgba()));
            }
        }
    }
    return cell;
}

QImage Hatched(QColor lines, QColor border, QColor fill = QColor(0, 0, 0, 0)) {
    QImage cell = Tint(fill, border, 2.0);
    {
        CellPainter p(cell);
        p.setPen(QPen(lines, 1.6));
        for (double c = -80; c < 140; c += 7) {
            p.drawLine(QPointF(0, c), QPointF(62, c - 36));
        }
    }
    Clip_To_Hex(cell);
    // Redraw the border over the hatching.
    QImage border2 = Tint(QColor(0, 0, 0, 0), border, 2.0);
    QPainter(&cell).drawImage(0, 0, border2);
    return cell;
}

QImage Ring(QColor colour, double width) {
    QImage cell = New_Hex_Cell();
    {
        CellPainter p(cell);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolygon(Hex_Polygon(width / 2 + 1.5));
    }
    Clip_To_Hex(cell);
    return cell;
}

QImage Exit_Hex(int nation) {
    QImage cell = Tint(Alpha(NATION_MARK[nation], 50), Alpha(NATION_MARK[nation], 230), 3.0);
    CellPainter p(cell);
    QPainterPath text;
    const QFont font = Small_Font(13);
    text.addText(0, 0, font, "EXIT");
    text.translate(31 - text.boundingRect().width() / 2, 40);
    p.setPen(QPen(QColor(0, 0, 0, 230), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(text);
    p.setPen(Qt::NoPen);
    p.setBrush(Lighter(NATION_MARK[nation], 0.35));
    p.drawPath(text);
    return cell;
}

QImage Facing_Arrow(int facing) {
    QImage cell = New_Hex_Cell();
    CellPainter p(cell);
    const QPointF c(HEX_CX, HEX_CY);
    const QPointF corner = Hex_Corner(facing);
    const QPointF dir = (corner - c) / std::hypot(corner.x() - c.x(), corner.y() - c.y());
    const QPointF normal(-dir.y(), dir.x());
    const QPointF tip = c + dir * 27;
    const QPointF base = c + dir * 17;
    QPolygonF head;
    head << tip << base + normal * 6 << base - normal * 6;
    for (int pass = 0; pass < 2; ++pass) {
        const QColor colour = pass == 0 ? QColor(0, 0, 0, 220) : QColor(255, 240, 120);
        const double grow = pass == 0 ? 1.6 : 0;
        p.setPen(QPen(colour, 3.0 + 2 * grow, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c - dir * 6, base);
        p.setPen(QPen(colour, 2 * grow, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(colour);
        p.drawPolygon(head);
    }
    return cell;
}

QImage Smoke(QColor colour, int puffs, int alpha, const char* label, uint32_t seed) {
    QImage cell = New_Hex_Cell();
    {
        CellPainter p(cell);
        Rng rng(seed);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < puffs; ++i) {
            const QPointF at(rng.range(14, 48), rng.range(14, 56));
            const double r = rng.range(11, 17);
            QRadialGradient g(at - QPointF(r * 0.25, r * 0.3), r);
            g.setColorAt(0.0, Alpha(Lighter(colour, 0.25), alpha));
            g.setColorAt(0.65, Alpha(colour, alpha * 3 / 4));
            g.setColorAt(1.0, Alpha(colour, 0));
            p.setBrush(g);
            p.drawEllipse(at, r, r);
        }
        if (label) {
            p.setFont(Small_Font(10));
            p.setPen(QColor(60, 60, 60, 230));
            Draw_Centred_Text(p, label, 31, 39);
        }
    }
    Clip_To_Hex(cell);
    return cell;
}

} // namespace

void Draw_Board_Marks(Sheet& sheet) {
    sheet.place(Background_Tile(), BACKGROUND_TILE);
    sheet.place(Outline(), HEX_OUTLINE_SPRITE);
    sheet.place(Shade(), SHADE_SPRITE);
    sheet.place(Off_Map(), OFF_MAP_SHADING_SPRITE);
    sheet.place(Tint(QColor(255, 255, 255, 62), QColor(120, 250, 110, 220), 2.5), LEGAL_MOVE_SPRITE);
    sheet.place(Tint(QColor(255, 236, 80, 80), QColor(255, 214, 40, 235), 2.5), LEGAL_MOVE_EXACT_SPRITE);
    sheet.place(Tint(QColor(240, 40, 30, 70), QColor(230, 30, 20, 230), 2.5), MOVE_FLAG_SPRITE);
    sheet.place(Tint(QColor(70, 190, 255, 64), QColor(40, 160, 255, 230), 2.5), ADJACENT_SPRITE);
    sheet.place(Ring(QColor(255, 110, 20, 235), 3.0), MOVED_INTO_SPRITE);
    sheet.place(Hatched(QColor(40, 220, 255, 130), QColor(40, 220, 255, 230)), LOS_TOOL_SPRITE);
    sheet.place(Hatched(QColor(255, 70, 200, 130), QColor(255, 70, 200, 230)), ROUT_TOOL_SPRITE);
    for (int nation = 0; nation < 4; ++nation) {
        // A set-up zone is a light wash of the nationality's colour with a soft rim: the ground
        // and the counters stay readable through it.
        sheet.place(Tint(Alpha(Lighter(NATION_MARK[nation], 0.35), 40), Alpha(Darker(NATION_MARK[nation], 0.15), 135), 2.0),
                    ZONE_TINT_SPRITES[nation]);
        sheet.place(Exit_Hex(nation), EXIT_HEX_SPRITES[nation]);
    }
    for (int facing = 0; facing < 6; ++facing) {
        sheet.place(Facing_Arrow(facing), Setup_Facing_Sprite(facing));
    }
    sheet.place(Smoke(QColor(120, 122, 126), 11, 235, nullptr, 41), SMOKE_SPRITE);
    sheet.place(Smoke(QColor(140, 142, 146), 7, 150, nullptr, 42), SMOKE_DISPERSED_SPRITE);
    sheet.place(Smoke(QColor(246, 246, 240), 11, 240, "WP", 43), WP_SPRITE);
    sheet.place(Smoke(QColor(246, 246, 240), 7, 160, "WP", 44), WP_DISPERSED_SPRITE);
    QImage dot = New_Cell(HEX_DOT_SPRITE.w, HEX_DOT_SPRITE.h);
    dot.fill(QColor(20, 20, 20));
    sheet.place(dot, HEX_DOT_SPRITE);
}

} // namespace gh::art
