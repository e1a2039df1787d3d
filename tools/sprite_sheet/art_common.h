#pragma once
// Shared tools of the sprite sheet generator: the sheet canvas, hex-cell geometry, a small
// deterministic random generator, value noise and colour helpers.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>

#include <cstdint>

#include "data/sprite_sheet.h"

namespace gh::art {

// ---------------------------------------------------------------------------------------------
// The sheet being drawn. Every picture is drawn into a cell image of its own size and then
// placed at its rectangle; placing replaces the pixels (no blending with what was there).
// ---------------------------------------------------------------------------------------------
class Sheet {
public:
    Sheet();
    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    void place(const QImage& cell, SpriteRect at);
    // Places the picture at a rectangle given by its corner only (its own size).
    void placeAt(const QImage& cell, int x, int y);

private:
    QImage image_;
};

// A transparent picture of the given size, ready for painting.
QImage New_Cell(int w, int h);
QImage New_Hex_Cell();

// A painter on a cell with antialiasing on.
class CellPainter : public QPainter {
public:
    explicit CellPainter(QImage& cell, bool antialias = true);
};

// ---------------------------------------------------------------------------------------------
// Hex-cell geometry, in the cell's own coordinates (the hexagon spans 0..62 x 0..70).
// ---------------------------------------------------------------------------------------------
inline constexpr double HEX_CX = 31.0;
inline constexpr double HEX_CY = 35.0;

// Corner of facing f (0 upper right, 1 top, 2 upper left, 3 lower left, 4 bottom, 5 lower right).
QPointF Hex_Corner(int facing);
// Middle of hexside d (0 east, 1 north-east, 2 north-west, 3 west, 4 south-west, 5 south-east).
QPointF Hexside_Middle(int side);
// Unit vector from the centre towards the middle of hexside d.
QPointF Hexside_Direction(int side);
QPolygonF Hex_Polygon(double inset = 0.0);
// Whether a point lies inside the hexagon shrunk by inset pixels.
bool Hex_Contains_Point(QPointF p, double inset = 0.0);
// Distance of the centre of pixel (px, py) from the line of hexside d, positive inside.
double Hexside_Distance(int side, int px, int py);

// Pixels of the strip along hexside `side`: inside the hexagon and within the strip width of
// the side. A mitred strip keeps only the pixels at least as near to this side as to any other,
// so the strips of two neighbouring sides meet along the line from the centre to their corner.
bool Hexside_Strip_Contains(int side, int px, int py, bool mitred);

// Makes every pixel outside the hexagon fully transparent (hard edge, so cells tile).
void Clip_To_Hex(QImage& cell);

// ---------------------------------------------------------------------------------------------
// Randomness and noise: the same seed always gives the same picture.
// ---------------------------------------------------------------------------------------------
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint32_t next();
    double uniform();                         // [0, 1)
    double range(double lo, double hi);       // [lo, hi)
    int pick(int lo, int hi);                 // lo..hi inclusive

private:
    uint64_t state_;
};

// Smooth value noise in [-1, 1]; period (in pixels) wraps the lattice when non-zero.
double Value_Noise(double x, double y, uint32_t seed, int period = 0);
// Two octaves of value noise in about [-1, 1].
double Fractal_Noise(double x, double y, double scale, uint32_t seed, int period = 0);
// Uniform per-pixel noise in [-1, 1].
double Pixel_Noise(int x, int y, uint32_t seed);

// ---------------------------------------------------------------------------------------------
// Colours and text.
// ---------------------------------------------------------------------------------------------
QColor Mix(QColor a, QColor b, double t);
QColor Lighter(QColor c, double amount);   // towards white by amount 0..1
QColor Darker(QColor c, double amount);    // towards black by amount 0..1
QColor Alpha(QColor c, int alpha);
QColor From_Colorref(uint32_t bgr);        // 0x00BBGGRR
QRgb Shift(QRgb c, int delta);             // brightness shift, alpha kept

QFont Small_Font(int pixelSize, bool bold = true, bool condensed = true);
// Text centred horizontally at cx with its baseline at y.
void Draw_Centred_Text(QPainter& p, const QString& text, double cx, double baseline);
// Text that fits into width w: the font shrinks (down to 5 px) until it does.
void Draw_Fitted_Text(QPainter& p, const QString& text, double cx, double baseline, double w,
                      int pixelSize, bool bold = true);

} // namespace gh::art
