/*
 * Gives the sprite-sheet tools shared helpers for drawing cells, hex geometry, hashed noise,
 * colour blending and fitted text. Cells are drawn as transparent ARGB images through CellPainter
 * and then copied into the fixed-size Sheet. The hex helpers all share one table of six corners,
 * and distances and containment are measured against the edges between neighbouring corners. Rng
 * is seeded state advanced on each draw, while the noise functions are stateless and depend only
 * on their coordinates and seed.
 */
#include "art_common.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

#include "palette.h"

namespace gh::art {

Sheet::Sheet() : image_(SPRITE_SHEET_WIDTH, SPRITE_SHEET_HEIGHT, QImage::Format_ARGB32_Premultiplied) {
    image_.fill(Qt::transparent);
}

void Sheet::place(const QImage& cell, SpriteRect at) {
    QPainter p(&image_);
    // Source mode makes the cell replace the sheet pixels, transparency included, instead of
    // blending over them.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // Only the top-left at.w × at.h of the cell is copied.
    p.drawImage(QRect(at.x, at.y, at.w, at.h), cell, QRect(0, 0, at.w, at.h));
}

void Sheet::placeAt(const QImage& cell, int x, int y) {
    QPainter p(&image_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(x, y, cell);
}

QImage New_Cell(int w, int h) {
    QImage cell(w, h, QImage::Format_ARGB32_Premultiplied);
    cell.fill(Qt::transparent);
    return cell;
}

QImage New_Hex_Cell() { return New_Cell(HEX_SPRITE_WIDTH, HEX_SPRITE_HEIGHT); }

CellPainter::CellPainter(QImage& cell, bool antialias) : QPainter(&cell) {
    setRenderHint(QPainter::Antialiasing, antialias);
    setRenderHint(QPainter::TextAntialiasing, true);
    setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// ---------------------------------------------------------------------------------------------

QPointF Hex_Corner(int facing) {
    static const QPointF corners[6] = {{62, 17}, {31, 0}, {0, 17}, {0, 53}, {31, 70}, {62, 53}};
    // The facing is wrapped into 0..5 for negative values too: -1 maps to 5.
    return corners[((facing % 6) + 6) % 6];
}

QPointF Hexside_Middle(int side) {
    // Side n runs from corner n-1 (taken as n+5 so it wraps) to corner n.
    const QPointF a = Hex_Corner(side + 5);
    const QPointF b = Hex_Corner(side);
    return (a + b) / 2.0;
}

QPointF Hexside_Direction(int side) {
    const QPointF d = Hexside_Middle(side) - QPointF(HEX_CX, HEX_CY);
    return d / std::hypot(d.x(), d.y());
}

QPolygonF Hex_Polygon(double inset) {
    QPolygonF poly;
    for (int f = 0; f < 6; ++f) {
        const QPointF c = Hex_Corner(f);
        const QPointF toCentre = QPointF(HEX_CX, HEX_CY) - c;
        const double len = std::hypot(toCentre.x(), toCentre.y());
        poly << c + toCentre * (inset / len * 1.15);
    }
    return poly;
}

double Hexside_Distance(int side, int px, int py) {
    const QPointF a = Hex_Corner(side + 5);
    const QPointF b = Hex_Corner(side);
    const QPointF v = b - a;
    const QPointF p(px + 0.5, py + 0.5);
    // The corners run anticlockwise on the screen, so the inside lies to the right of a -> b
    // in screen coordinates (y downwards): cross(v, p - a) < 0 means inside.
    const double cross = v.x() * (p.y() - a.y()) - v.y() * (p.x() - a.x());
    // Positive inside the hex, zero on the side's line and negative outside. The pixel is measured
    // at its centre.
    return -cross / std::hypot(v.x(), v.y());
}

bool Hex_Contains_Point(QPointF p, double inset) {
    for (int side = 0; side < 6; ++side) {
        const QPointF a = Hex_Corner(side + 5);
        const QPointF b = Hex_Corner(side);
        const QPointF v = b - a;
        const double cross = v.x() * (p.y() - a.y()) - v.y() * (p.x() - a.x());
        // A point is inside only if it lies at least inset away from all six sides.
        if (-cross / std::hypot(v.x(), v.y()) < inset) {
            return false;
        }
    }
    return true;
}

bool Hexside_Strip_Contains(int side, int px, int py, bool mitred) {
    if (!Hex_Sprite_Contains(px, py)) {
        return false;
    }
    const double d = Hexside_Distance(side, px, py);
    if (d >= HEXSIDE_STRIP_WIDTH) {
        return false;
    }
    if (mitred) {
        for (int other = 0; other < 6; ++other) {
            // In mitred mode a pixel belongs to the nearest side only. Ties are kept by both
            // sides, since the test is strict.
            if (Hexside_Distance(other, px, py) < d) {
                return false;
            }
        }
    }
    return true;
}

void Clip_To_Hex(QImage& cell) {
    for (int y = 0; y < cell.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(cell.scanLine(y));
        for (int x = 0; x < cell.width(); ++x) {
            if (!Hex_Sprite_Contains(x, y)) {
                // Writing 0 clears the pixel to fully transparent. The loop treats each scanline
                // as 32-bit pixels, matching the ARGB32 cells.
                line[x] = 0;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------

uint32_t Rng::next() {
    state_ += 0x9E3779B97F4A7C15ull;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return uint32_t((z ^ (z >> 31)) >> 32);
}

// Dividing by 2^32 gives a value in [0, 1) that never reaches 1.
double Rng::uniform() { return next() / 4294967296.0; }

double Rng::range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

// The result is inclusive of both ends: pick(1, 6) returns 1 to 6.
int Rng::pick(int lo, int hi) { return lo + int(next() % uint32_t(hi - lo + 1)); }

namespace {

uint32_t Hash(int x, int y, uint32_t seed) {
    uint32_t h = uint32_t(x) * 0x8DA6B343u ^ uint32_t(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return h;
}

double Lattice(int x, int y, uint32_t seed, int period) {
    if (period > 0) {
        // With a period, the lattice coordinates wrap, so the noise tiles every period cells.
        x = ((x % period) + period) % period;
        y = ((y % period) + period) % period;
    }
    // A 32-bit hash divided by 2^31 lies in [0, 2), so the lattice values lie in [-1, 1).
    return Hash(x, y, seed) / 2147483648.0 - 1.0;
}

double Smooth(double t) { return t * t * (3.0 - 2.0 * t); }

} // namespace

double Value_Noise(double x, double y, uint32_t seed, int period) {
    const int x0 = int(std::floor(x));
    const int y0 = int(std::floor(y));
    const double tx = Smooth(x - x0);
    const double ty = Smooth(y - y0);
    const double a = Lattice(x0, y0, seed, period);
    const double b = Lattice(x0 + 1, y0, seed, period);
    const double c = Lattice(x0, y0 + 1, seed, period);
    const double d = Lattice(x0 + 1, y0 + 1, seed, period);
    // Bilinear blend of the four lattice corners, with smoothstep weights so the slope is zero at
    // cell edges.
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double Fractal_Noise(double x, double y, double scale, uint32_t seed, int period) {
    // The tiling period is converted to lattice cells per octave. Period 64 at scale 16 gives 4
    // and then 8, so both octaves repeat every 64 pixels.
    const int p1 = period > 0 ? int(period / scale) : 0;
    const int p2 = period > 0 ? p1 * 2 : 0;
    return 0.67 * Value_Noise(x / scale, y / scale, seed, p1) +
           0.33 * Value_Noise(2 * x / scale, 2 * y / scale, seed + 17, p2);
}

double Pixel_Noise(int x, int y, uint32_t seed) { return Hash(x, y, seed) / 2147483648.0 - 1.0; }

// ---------------------------------------------------------------------------------------------

QColor Mix(QColor a, QColor b, double t) {
    // At t 0 the result is a and at t 1 it is b. Blending red 200 towards 100 at t 0.25 gives 175,
    // and results outside 0..255 are clamped.
    auto m = [t](int u, int v) { return std::clamp(int(std::lround(u + (v - u) * t)), 0, 255); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()),
                  m(a.alpha(), b.alpha()));
}

QColor Lighter(QColor c, double amount) { return Mix(c, QColor(255, 255, 255, c.alpha()), amount); }

QColor Darker(QColor c, double amount) { return Mix(c, QColor(0, 0, 0, c.alpha()), amount); }

QColor Alpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

// The lowest byte is red, the next green and the third blue. Any higher byte is ignored and the
// colour is opaque.
QColor From_Colorref(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

QRgb Shift(QRgb c, int delta) {
    auto s = [delta](int v) { return std::clamp(v + delta, 0, 255); };
    // Alpha is left unchanged, and each channel is clamped after the shift.
    return qRgba(s(qRed(c)), s(qGreen(c)), s(qBlue(c)), qAlpha(c));
}

QFont Small_Font(int pixelSize, bool bold, bool condensed) {
    QFont f(condensed ? "DejaVu Sans Condensed" : "DejaVu Sans");
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

void Draw_Centred_Text(QPainter& p, const QString& text, double cx, double baseline) {
    const QFontMetricsF fm(p.font());
    p.drawText(QPointF(cx - fm.horizontalAdvance(text) / 2.0, baseline), text);
}

void Draw_Fitted_Text(QPainter& p, const QString& text, double cx, double baseline, double w,
                      int pixelSize, bool bold) {
    int size = pixelSize;
    QFont f = Small_Font(size, bold);
    // The font shrinks one pixel at a time until the text fits w. It stops at 5 px even if the
    // text is still too wide.
    while (size > 5 && QFontMetricsF(f).horizontalAdvance(text) > w) {
        f = Small_Font(--size, bold);
    }
    p.setFont(f);
    Draw_Centred_Text(p, text, cx, baseline);
}

} // namespace gh::art
