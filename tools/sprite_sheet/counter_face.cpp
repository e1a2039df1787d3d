#include "counter_face.h"

#include <QLinearGradient>

#include "art_common.h"
#include "palette.h"

namespace gh::art {

FaceStyle Unit_Style(int nation, bool broken) {
    if (!broken) {
        return {COUNTER_FACE[nation], COUNTER_INK[nation]};
    }
    const QColor face = Mix(Mix(COUNTER_FACE[nation], QColor(120, 110, 104), 0.45), QColor(92, 44, 36), 0.3);
    return {face, QColor(250, 238, 226)};
}

FaceStyle Weapon_Style(int nation) {
    const QColor face = Lighter(COUNTER_FACE[nation], 0.28);
    // Light faces take dark ink whatever the unit ink is.
    return {face, QColor(24, 22, 18)};
}

QImage Counter_Base(int size, const FaceStyle& style) {
    QImage cell(size, size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&cell);
    QLinearGradient g(0, 0, 0, size);
    g.setColorAt(0.0, Lighter(style.face, 0.12));
    g.setColorAt(1.0, Darker(style.face, 0.08));
    p.fillRect(cell.rect(), g);
    // Bevel: light top and left, dark bottom and right, then a dark rim.
    p.setPen(Lighter(style.face, 0.45));
    p.drawLine(1, 1, size - 2, 1);
    p.drawLine(1, 1, 1, size - 2);
    p.setPen(Darker(style.face, 0.35));
    p.drawLine(2, size - 2, size - 2, size - 2);
    p.drawLine(size - 2, 2, size - 2, size - 2);
    p.setPen(Darker(style.face, 0.7));
    p.drawRect(0, 0, size - 1, size - 1);
    return cell;
}

void Draw_Counter_Label(QPainter& p, const QString& text, int size, QColor ink, int pixelSize) {
    p.setPen(ink);
    Draw_Fitted_Text(p, text, size / 2.0, size - 4.0, size - 5.0, pixelSize);
}

} // namespace gh::art
