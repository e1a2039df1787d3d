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

} // namespace gh::art
