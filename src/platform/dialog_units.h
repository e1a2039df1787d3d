#pragma once
// Dialog units of the window templates, turned into pixels with fixed base units: the 8-point
// dialog font of the templates measures 6 x 13 pixels at the classic 96 dpi, so a horizontal
// unit is 6/4 pixels and a vertical unit 13/8 pixels. Fixed base units keep every window the
// same pixel size whatever fonts the desktop uses, as the layout tables in pixels expect.

#include <QRect>

namespace gh {

inline constexpr int DIALOG_BASE_UNIT_X = 6;
inline constexpr int DIALOG_BASE_UNIT_Y = 13;

// x * base / 4 and y * base / 8, rounded to the nearest pixel as the window system does.
constexpr int Dlu_To_Pixels_X(int dluX) { return (dluX * DIALOG_BASE_UNIT_X * 2 + 4) / 8; }
constexpr int Dlu_To_Pixels_Y(int dluY) { return (dluY * DIALOG_BASE_UNIT_Y * 2 + 8) / 16; }

inline QRect Dlu_To_Pixels(int x, int y, int width, int height)
{
    return QRect(Dlu_To_Pixels_X(x), Dlu_To_Pixels_Y(y), Dlu_To_Pixels_X(width),
                 Dlu_To_Pixels_Y(height));
}

} // namespace gh
