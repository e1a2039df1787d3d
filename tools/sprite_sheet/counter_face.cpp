#include "counter_face.h"

#include <QLinearGradient>

#include <algorithm>

#include "art_common.h"
#include "counter_print.h"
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
    // A near-black rim with a light line inside it sets the counter off from any ground or
    // zone tint beneath, whatever its nationality's colour.
    p.setPen(Lighter(style.face, 0.55));
    p.drawLine(1, 1, size - 2, 1);
    p.drawLine(1, 1, 1, size - 2);
    p.setPen(Darker(style.face, 0.4));
    p.drawLine(2, size - 2, size - 2, size - 2);
    p.drawLine(size - 2, 2, size - 2, size - 2);
    p.setPen(QColor(14, 12, 10));
    p.drawRect(0, 0, size - 1, size - 1);
    return cell;
}

void Draw_Counter_Label(QPainter& p, const QString& text, int size, QColor ink, int pixelSize) {
    p.setPen(ink);
    Draw_Fitted_Text(p, text, size / 2.0, size - 4.0, size - 5.0, pixelSize);
}


void Draw_Counter_Title(QPainter& p, const QString& text, double x0, double x1, QColor ink, int pixelSize) {
    p.setPen(ink);
    Draw_Fitted_Text(p, text, (x0 + x1) / 2.0, 8.0, x1 - x0, pixelSize);
}

void Draw_Counter_Factors(QPainter& p, const CounterPrint& print, int size, QColor ink, double baseline,
                          int pixelSize) {
    const QString factors = QString::fromStdString(print.factors);
    const QString note = QString::fromStdString(print.note);
    const QFont small = Small_Font(std::max(6, pixelSize - 4), true, true);
    const double noteWidth = note.isEmpty() ? 0.0 : QFontMetricsF(small).horizontalAdvance(note) + 3.0;
    // The factors shrink until they and the note fit side by side.
    QFont big = Small_Font(pixelSize, true, true);
    double factorsWidth = QFontMetricsF(big).horizontalAdvance(factors);
    for (int px = pixelSize - 1; px >= 7 && factorsWidth + noteWidth > size - 6.0; --px) {
        big = Small_Font(px, true, true);
        factorsWidth = QFontMetricsF(big).horizontalAdvance(factors);
    }
    // The factors centred on the counter, or pushed left when the note needs the room.
    double x = (size - factorsWidth) / 2.0;
    if (!note.isEmpty()) x = std::min(x, size - 3.0 - noteWidth - factorsWidth - 1.0);
    x = std::max(x, 3.0);
    p.setPen(ink);
    p.setFont(big);
    p.drawText(QPointF(x, baseline), factors);
    if (print.assaultFire) {
        const QString first = factors.section('-', 0, 0);
        const double w = QFontMetricsF(big).horizontalAdvance(first);
        p.setPen(QPen(ink, 1.0));
        p.drawLine(QPointF(x, baseline + 1.5), QPointF(x + w, baseline + 1.5));
    }
    if (!note.isEmpty()) {
        p.setPen(ink);
        p.setFont(small);
        p.drawText(QPointF(size - 3.0 - noteWidth + 1.0, baseline), note);
    }
}

void Draw_Rof_Box(QPainter& p, int rof, QPointF at, QColor ink, QColor face) {
    if (rof <= 0) return;
    const QRectF box(at, QSizeF(9, 9));
    p.setPen(QPen(ink, 1.0));
    p.setBrush(Lighter(face, 0.35));
    p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setFont(Small_Font(8, true, true));
    p.drawText(box.adjusted(0, 0, 0, 0.5), Qt::AlignCenter, QString::number(rof));
}

} // namespace gh::art
