// The visible ground of the map: clear, grain and the four hill levels, brush, woods, water,
// the orchard, and the hexside strips (edge terrain with its crest line, edge cover as a line
// of trees and bushes).

#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

#include "art_common.h"
#include "data/sheet_sprites.h"
#include "palette.h"
#include "sheet_art.h"
#include "state/hex_codes.h"

namespace gh::art {

namespace {

// Ground colour with soft blotches and a fine grain, filling the whole hexagon.
QImage Ground(QColor base, uint32_t seed, double amplitude) {
    QImage cell = New_Hex_Cell();
    for (int y = 0; y < cell.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(cell.scanLine(y));
        for (int x = 0; x < cell.width(); ++x) {
            if (!Hex_Sprite_Contains(x, y)) {
                continue;
            }
            const double n = Fractal_Noise(x, y, 11.0, seed) * amplitude + Pixel_Noise(x, y, seed) * amplitude * 0.3;
            line[x] = Shift(base.rgba(), int(std::lround(n)));
        }
    }
    return cell;
}

void Grass_Tufts(QImage& cell, uint32_t seed, QColor colour, int count) {
    CellPainter p(cell);
    Rng rng(seed);
    p.setPen(QPen(colour, 1.0, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < count; ++i) {
        const QPointF at(rng.range(2, 60), rng.range(2, 68));
        p.drawLine(at, at + QPointF(rng.range(-1.5, 1.5), -rng.range(1.5, 2.5)));
    }
}

void Furrows(QImage& cell, QColor colour) {
    CellPainter p(cell);
    p.setPen(QPen(colour, 1.0));
    for (double c = -60; c < 130; c += 4.5) {
        p.drawLine(QPointF(-5, c), QPointF(70, c - 40));
    }
}

// A round tree crown or bush with light from the upper left.
void Crown(QPainter& p, QPointF at, double r, QColor colour, bool shadow) {
    if (shadow) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawEllipse(at + QPointF(r * 0.3, r * 0.35), r, r);
    }
    QRadialGradient g(at - QPointF(r * 0.35, r * 0.4), r * 1.4);
    g.setColorAt(0.0, Lighter(colour, 0.28));
    g.setColorAt(0.6, colour);
    g.setColorAt(1.0, Darker(colour, 0.3));
    p.setBrush(g);
    p.setPen(QPen(Darker(colour, 0.45), 0.8));
    p.drawEllipse(at, r, r);
}

// Points spread over the cell on a jittered triangular grid.
std::vector<QPointF> Scatter(uint32_t seed, double spacing, double jitter, double margin) {
    std::vector<QPointF> points;
    Rng rng(seed);
    int row = 0;
    for (double y = -margin; y < 70 + margin; y += spacing * 0.87, ++row) {
        for (double x = -margin + (row % 2) * spacing / 2; x < 62 + margin; x += spacing) {
            points.emplace_back(x + rng.range(-jitter, jitter), y + rng.range(-jitter, jitter));
        }
    }
    return points;
}

void Woods_Crowns(QImage& cell, uint32_t seed, double spacing, double keep) {
    CellPainter p(cell);
    Rng rng(seed + 1);
    for (QPointF at : Scatter(seed, spacing, 2.5, 4)) {
        if (rng.uniform() > keep) {
            continue;
        }
        const QColor c = Mix(WOODS_MID, rng.uniform() < 0.5 ? WOODS_LIGHT : WOODS_DARK, rng.range(0.0, 0.45));
        Crown(p, at, rng.range(5.0, 7.5), c, true);
    }
}

void Bushes(QImage& cell, uint32_t seed, int count) {
    CellPainter p(cell);
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const QPointF at(rng.range(3, 59), rng.range(3, 67));
        const QColor c = Mix(BRUSH_DARK, BRUSH_LIGHT, rng.uniform());
        const int parts = rng.pick(2, 3);
        for (int k = 0; k < parts; ++k) {
            Crown(p, at + QPointF(rng.range(-3, 3), rng.range(-2, 2)), rng.range(2.2, 3.6), c, k == 0);
        }
    }
}

QImage Woods() {
    QImage cell = Ground(WOODS_DARK, 71, 8);
    Woods_Crowns(cell, 72, 10.5, 1.0);
    Clip_To_Hex(cell);
    return cell;
}

QImage Woods_Overlay() {
    QImage cell = New_Hex_Cell();
    Woods_Crowns(cell, 73, 11.5, 0.86);
    Clip_To_Hex(cell);
    return cell;
}

QImage Brush() {
    QImage cell = Ground(CLEAR_GROUND, 61, 7);
    Grass_Tufts(cell, 62, QColor(120, 146, 80, 170), 30);
    Bushes(cell, 63, 20);
    Clip_To_Hex(cell);
    return cell;
}

QImage Brush_Overlay() {
    QImage cell = New_Hex_Cell();
    Bushes(cell, 64, 16);
    Clip_To_Hex(cell);
    return cell;
}

QImage Water_Picture() {
    QImage cell = Ground(WATER, 81, 6);
    CellPainter p(cell);
    Rng rng(82);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 16; ++i) {
        const QPointF at(rng.range(2, 56), rng.range(4, 66));
        p.setPen(QPen(Alpha(WATER_LIGHT, 190), 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(at, QSizeF(rng.range(6, 10), 3)), 0, 180 * 16);
    }
    p.end();
    Clip_To_Hex(cell);
    return cell;
}

QImage Orchard() {
    QImage cell = New_Hex_Cell();
    {
        CellPainter p(cell);
        Rng rng(91);
        for (int row = 0; row < 7; ++row) {
            for (int col = 0; col < 6; ++col) {
                const QPointF at(6 + col * 11.0 + (row % 2) * 5.5, 5 + row * 10.5);
                if (!Hex_Contains_Point(at, 3.0)) {
                    continue;
                }
                Crown(p, at + QPointF(rng.range(-0.6, 0.6), rng.range(-0.6, 0.6)), 3.6,
                      Mix(QColor(96, 142, 58), QColor(128, 160, 70), rng.uniform()), true);
            }
        }
    }
    Clip_To_Hex(cell);
    return cell;
}

QImage Hill(int level) {
    QImage cell = Ground(HILL_GROUND[level], 100 + level, 6);
    Grass_Tufts(cell, 110 + level, Alpha(Darker(HILL_GROUND[level], 0.18), 150), 18);
    Clip_To_Hex(cell);
    return cell;
}

QImage Grain() {
    QImage cell = Ground(GRAIN_GROUND, 121, 6);
    Furrows(cell, QColor(186, 158, 72, 130));
    Clip_To_Hex(cell);
    return cell;
}

QImage Clear() {
    QImage cell = Ground(CLEAR_GROUND, 131, 7);
    Grass_Tufts(cell, 132, QColor(136, 160, 96, 170), 40);
    Clip_To_Hex(cell);
    return cell;
}

// ---------------------------------------------------------------------------------------------
// Hexside strips.
// ---------------------------------------------------------------------------------------------

// The line parallel to hexside `side`, dist pixels inside, long enough to cross the hexagon.
QLineF Inner_Line(int side, double dist) {
    const QPointF a = Hex_Corner(side + 5);
    const QPointF b = Hex_Corner(side);
    const QPointF v = b - a;
    const double len = std::hypot(v.x(), v.y());
    const QPointF inward(v.y() / len, -v.x() / len);
    const QPointF along = v / len;
    return QLineF(a + inward * dist - along * 10, b + inward * dist + along * 10);
}

// The inner edge of a mitred strip: the line parallel to the side, between the lines from the
// centre to the side's two corners.
QLineF Mitred_Inner_Line(int side, double dist) {
    const QPointF c(HEX_CX, HEX_CY);
    const QPointF a = Hex_Corner(side + 5);
    const QPointF b = Hex_Corner(side);
    const QPointF v = b - a;
    const double total = std::abs(v.x() * (c.y() - a.y()) - v.y() * (c.x() - a.x())) / std::hypot(v.x(), v.y());
    const double t = dist / total;   // fraction of the way from the corner to the centre
    return QLineF(a + (c - a) * t, b + (c - b) * t);
}

// The part of a picture that lies within the mitred strip of a hexside.
QImage Strip_Of(const QImage& picture, int side) {
    QImage cell = New_Hex_Cell();
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            if (Hexside_Strip_Contains(side, x, y, true)) {
                cell.setPixel(x, y, picture.pixel(x, y));
            }
        }
    }
    return cell;
}

QImage Edge_Terrain(int code, int side) {
    QImage ground = code == TER_GRAIN ? Grain() : code == TER_CLEAR ? Clear() : Hill(code - TER_HILL_1 + 1);
    QImage cell = Strip_Of(ground, side);
    {
        // The crest line along the inner edge of the strip, from one mitre to the other.
        CellPainter p(cell);
        const QColor line = code == TER_GRAIN ? QColor(170, 140, 60, 200) : Alpha(CREST_LINE, 220);
        p.setPen(QPen(line, code == TER_GRAIN ? 1.0 : 1.6, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(Mitred_Inner_Line(side, HEXSIDE_STRIP_WIDTH - 0.7));
    }
    Clip_To_Hex(cell);
    return cell;
}

QImage Edge_Cover(int group, int side) {
    QImage cell = New_Hex_Cell();
    {
        CellPainter p(cell);
        Rng rng(500 + 10 * group + side);
        const QLineF line = Inner_Line(side, 4.6);
        const double length = line.length();
        for (double t = 0; t < length; t += 6.5) {
            const QPointF at = line.pointAt(t / length) + QPointF(rng.range(-0.8, 0.8), rng.range(-0.8, 0.8));
            if (!Hex_Contains_Point(at, 1.0)) {
                continue;
            }
            const bool tree = rng.uniform() < 0.6;
            const QColor c = tree ? Mix(WOODS_MID, WOODS_DARK, rng.range(0, 0.5)) : Mix(BRUSH_DARK, BRUSH_LIGHT, rng.uniform());
            Crown(p, at, tree ? rng.range(3.8, 4.6) : rng.range(3.0, 3.8), c, true);
        }
    }
    // Keep the trees inside the strip so the picture matches the line-of-sight shape.
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            if (!Hex_Sprite_Contains(x, y) || Hexside_Distance(side, x, y) >= HEXSIDE_STRIP_WIDTH + 0.5) {
                cell.setPixel(x, y, 0);
            }
        }
    }
    return cell;
}

void Draw_Hexsides(Sheet& sheet) {
    for (int side = 0; side < 6; ++side) {
        for (int code : {TER_CLEAR, TER_GRAIN, TER_HILL_1, TER_HILL_2, TER_HILL_3, TER_HILL_4}) {
            sheet.place(Edge_Terrain(code, side), Hexside_Sprite(code, side));
        }
        int group = 0;
        for (int code : {106, 109, 110, 111, 112}) {
            sheet.place(Edge_Cover(group++, side), Hexside_Sprite(code, side));
        }
    }
}

} // namespace

void Draw_Terrain(Sheet& sheet) {
    sheet.place(Clear(), Terrain_Sprite(TER_CLEAR));
    sheet.place(Grain(), Terrain_Sprite(TER_GRAIN));
    for (int level = 1; level <= 4; ++level) {
        sheet.place(Hill(level), Terrain_Sprite(TER_HILL_1 + level - 1));
    }
    sheet.place(Brush(), Terrain_Sprite(TER_BRUSH));
    sheet.place(Woods(), Terrain_Sprite(TER_WOODS));
    // Brush on a hill, and the picture of code 108, are the brush overlay.
    sheet.place(Brush_Overlay(), Terrain_Overlay_Sprite(TER_BRUSH_1));
    sheet.place(Woods_Overlay(), Terrain_Overlay_Sprite(TER_WOODS_1));
    sheet.place(Water_Picture(), Terrain_Sprite(TER_WATER));
    sheet.place(Orchard(), ORCHARD_SPRITE);
    Draw_Hexsides(sheet);
}

} // namespace gh::art
