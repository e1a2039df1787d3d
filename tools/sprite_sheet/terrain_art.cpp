// The visible ground of the map: clear, grain and the four hill levels, brush, woods, water,
// the orchard, and the hexside strips (edge terrain with its crest line, edge cover as a line
// of trees and bushes).

#include <QPainterPath>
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

// ---------------------------------------------------------------------------------------------
// Canopy on the hex lattice. Every hex of a terrain shows the same picture, one hex to the right
// lies (62, 0) further and one row down (31, 53): crowns scattered once over that lattice's cell
// and repeated at every lattice step run on unbroken from a hex into its neighbour, so a wood of
// many hexes reads as one wood, and the hexside strip of an open hex beside it shows the very
// crowns the wood would have there, which gives the wood a ragged edge of whole trees.
// ---------------------------------------------------------------------------------------------

struct LatticeCrown {
    QPointF at;
    double r;
    QColor colour;
};

enum class Canopy { Woods, WoodsOnHill, Brush, BrushOnHill };

std::vector<LatticeCrown> Lattice_Crowns(Canopy canopy) {
    struct Recipe {
        uint32_t seed;
        double spacing, keep, rMin, rMax;
        QColor dark, light;
    };
    const Recipe recipes[] = {
        {72, 10.0, 1.0, 5.2, 7.4, WOODS_DARK, WOODS_LIGHT},
        {73, 11.0, 0.9, 5.0, 7.2, WOODS_DARK, WOODS_LIGHT},
        {63, 7.0, 0.85, 2.8, 4.0, BRUSH_DARK, BRUSH_LIGHT},
        {64, 7.5, 0.8, 2.8, 4.0, BRUSH_DARK, BRUSH_LIGHT},
    };
    const Recipe& k = recipes[int(canopy)];
    const bool brush = canopy == Canopy::Brush || canopy == Canopy::BrushOnHill;
    Rng rng(k.seed);
    std::vector<LatticeCrown> base;
    int row = 0;
    for (double y = 0; y < 53 - 1; y += k.spacing * 0.87, ++row) {
        for (double x = (row % 2) * k.spacing / 2; x < 62 - 1; x += k.spacing) {
            const QPointF at(x + rng.range(-2.5, 2.5), y + rng.range(-2.5, 2.5));
            const double r = rng.range(k.rMin, k.rMax);
            const double tone = rng.uniform();
            const bool lightTone = rng.uniform() < 0.5;
            if (rng.uniform() > k.keep) continue;
            const QColor mid = brush ? Mix(k.dark, k.light, tone) : Mix(WOODS_MID, lightTone ? k.light : k.dark, tone * 0.45);
            base.push_back({at, r, mid});
            if (brush) {
                // A bush is a clump of two or three small crowns.
                const int parts = rng.pick(1, 2);
                for (int i = 0; i < parts; ++i)
                    base.push_back({at + QPointF(rng.range(-3, 3), rng.range(-2, 2)), rng.range(2.2, 3.2), Darker(mid, 0.08)});
            }
        }
    }
    // Every lattice image of the crowns that can reach into the cell, painted top to bottom.
    std::vector<LatticeCrown> crowns;
    for (const LatticeCrown& c : base) {
        for (int n = -2; n <= 2; ++n) {
            for (int m = -2; m <= 2; ++m) {
                const QPointF at = c.at + QPointF(62.0 * m + 31.0 * n, 53.0 * n);
                if (at.x() > -c.r - 3 && at.x() < 62 + c.r + 3 && at.y() > -c.r - 3 && at.y() < 70 + c.r + 3)
                    crowns.push_back({at, c.r, c.colour});
            }
        }
    }
    std::stable_sort(crowns.begin(), crowns.end(), [](const LatticeCrown& a, const LatticeCrown& b) {
        return a.at.y() != b.at.y() ? a.at.y() < b.at.y() : a.at.x() < b.at.x();
    });
    return crowns;
}

void Draw_Crowns(QImage& cell, const std::vector<LatticeCrown>& crowns) {
    CellPainter p(cell);
    for (const LatticeCrown& c : crowns) Crown(p, c.at, c.r, c.colour, true);
}

// A plain ground colour with per-pixel grain only (no blotches, which would not join up).
QImage Flat_Ground(QColor base, uint32_t seed, double amplitude) {
    QImage cell = New_Hex_Cell();
    for (int y = 0; y < cell.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(cell.scanLine(y));
        for (int x = 0; x < cell.width(); ++x)
            if (Hex_Sprite_Contains(x, y)) line[x] = Shift(base.rgba(), int(std::lround(Pixel_Noise(x, y, seed) * amplitude)));
    }
    return cell;
}

QImage Woods() {
    QImage cell = Flat_Ground(WOODS_DARK, 71, 4);
    Draw_Crowns(cell, Lattice_Crowns(Canopy::Woods));
    Clip_To_Hex(cell);
    return cell;
}

QImage Woods_Overlay() {
    QImage cell = New_Hex_Cell();
    Draw_Crowns(cell, Lattice_Crowns(Canopy::WoodsOnHill));
    Clip_To_Hex(cell);
    return cell;
}

QImage Clear();

QImage Brush() {
    QImage cell = Clear();
    Draw_Crowns(cell, Lattice_Crowns(Canopy::Brush));
    Clip_To_Hex(cell);
    return cell;
}

QImage Brush_Overlay() {
    QImage cell = New_Hex_Cell();
    Draw_Crowns(cell, Lattice_Crowns(Canopy::BrushOnHill));
    Clip_To_Hex(cell);
    return cell;
}

// Open water: an even blue with the long streaks of a current, repeated over the hex lattice like
// the canopy so a river of many hexes is one stretch of water.
QImage Water_Picture() {
    QImage cell = Flat_Ground(WATER, 81, 3);
    {
        CellPainter p(cell);
        Rng rng(82);
        struct Streak {
            QPointF at;
            double length, bend;
            bool light;
        };
        std::vector<Streak> base;
        for (int i = 0; i < 9; ++i)
            base.push_back({QPointF(rng.range(0, 62), rng.range(0, 53)), rng.range(9, 17), rng.range(-1.6, 1.6), i % 3 != 0});
        p.setBrush(Qt::NoBrush);
        for (const Streak& k : base) {
            for (int n = -2; n <= 2; ++n) {
                for (int m = -2; m <= 2; ++m) {
                    const QPointF at = k.at + QPointF(62.0 * m + 31.0 * n, 53.0 * n);
                    if (at.x() < -20 || at.x() > 82 || at.y() < -5 || at.y() > 75) continue;
                    QPainterPath line;
                    line.moveTo(at);
                    line.cubicTo(at + QPointF(k.length * 0.33, k.bend), at + QPointF(k.length * 0.66, -k.bend),
                                 at + QPointF(k.length, 0));
                    p.setPen(QPen(k.light ? Alpha(WATER_LIGHT, 170) : Alpha(Darker(WATER, 0.18), 120), 1.1,
                                  Qt::SolidLine, Qt::RoundCap));
                    p.drawPath(line);
                }
            }
        }
    }
    Clip_To_Hex(cell);
    return cell;
}

// The bank of a water hex along one side: a ragged strip of muddy earth with a few reeds, and
// the shallows, lighter, inside it.
QImage River_Bank(int side) {
    QImage cell = New_Hex_Cell();
    const QColor earth(126, 112, 74);
    const QColor shore(92, 78, 50);
    for (int y = 0; y < cell.height(); ++y) {
        for (int x = 0; x < cell.width(); ++x) {
            if (!Hex_Sprite_Contains(x, y)) continue;
            const double d = Hexside_Distance(side, x, y);
            const double edge = 3.4 + 1.8 * Fractal_Noise(x, y, 7.0, 900 + side);
            if (d < edge - 0.8) {
                cell.setPixel(x, y, Shift(earth.rgba(), int(std::lround(Pixel_Noise(x, y, 901) * 8))));
            } else if (d < edge + 0.4) {
                cell.setPixel(x, y, shore.rgba());
            } else if (d < edge + 6.0) {
                const int alpha = int(std::lround(110 * (1.0 - (d - edge - 0.4) / 5.6)));
                cell.setPixel(x, y, qPremultiply(Alpha(WATER_LIGHT, alpha).rgba()));
            }
        }
    }
    {
        CellPainter p(cell);
        Rng rng(910 + side);
        const QPointF a = Hex_Corner(side + 5), b = Hex_Corner(side);
        for (int i = 0; i < 7; ++i) {
            const QPointF at = a + (b - a) * rng.range(0.12, 0.88) + Hexside_Direction(side) * -rng.range(1.5, 3.0);
            p.setPen(QPen(QColor(70, 96, 46, 220), 0.9, Qt::SolidLine, Qt::RoundCap));
            for (int k = -1; k <= 1; ++k)
                p.drawLine(at + QPointF(k * 1.2, 0), at + QPointF(k * 1.8, -rng.range(2.0, 3.5)));
        }
    }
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

// The trees of a wooded neighbour reaching over the hexside: the neighbour's own lattice crowns
// (woods on a hill for the hill groups) that lie within the strip along the side.
QImage Edge_Cover(int group, int side) {
    QImage cell = New_Hex_Cell();
    std::vector<LatticeCrown> strip;
    for (const LatticeCrown& c : Lattice_Crowns(group == 0 ? Canopy::Woods : Canopy::WoodsOnHill)) {
        const double d = Hexside_Distance(side, int(std::lround(c.at.x())), int(std::lround(c.at.y())));
        if (d - c.r < 0.5 && d + c.r <= HEXSIDE_STRIP_WIDTH + 0.5) strip.push_back(c);
    }
    Draw_Crowns(cell, strip);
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
    for (int side = 0; side < 6; ++side) {
        sheet.place(River_Bank(side), RIVER_BANK_SPRITES[side]);
    }
    sheet.place(Orchard(), ORCHARD_SPRITE);
    Draw_Hexsides(sheet);
}

} // namespace gh::art
