#pragma once
// The face every counter shares: a square of its nationality's colour with a bevelled edge,
// fully opaque (the painter copies some counters without blending).

#include <QColor>
#include <QImage>
#include <QPainter>

namespace gh::art {

struct FaceStyle {
    QColor face;
    QColor ink;
};

// Colours of a counter of nationality 0..3; broken faces are darker and redder, support
// weapons lighter than the units that carry them.
FaceStyle Unit_Style(int nation, bool broken);
FaceStyle Weapon_Style(int nation);

// A square counter of the given size, face and bevel drawn.
QImage Counter_Base(int size, const FaceStyle& style);

// The short name along the bottom edge of a counter.
void Draw_Counter_Label(QPainter& p, const QString& text, int size, QColor ink, int pixelSize = 8);

// The name along the top edge, centred between x0 and x1.
void Draw_Counter_Title(QPainter& p, const QString& text, double x0, double x1, QColor ink, int pixelSize = 7);

// The factor line along the bottom edge: the factors in bold (the first number underlined for
// assault fire) and the breakdown, removal or armour note beside them.
struct CounterPrint;
void Draw_Counter_Factors(QPainter& p, const CounterPrint& print, int size, QColor ink, double baseline,
                          int pixelSize);
// The rate of fire as a number in a box with its top-left corner at `at`.
void Draw_Rof_Box(QPainter& p, int rof, QPointF at, QColor ink, QColor face);

} // namespace gh::art
