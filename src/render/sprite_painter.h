#pragma once
// Drawing on the map's pictures: rectangles cut from the sprite sheet, either blended by the
// sheet's per-pixel alpha or copied opaque, round dots, and texts in the fonts the map and the
// header name (given by their cell height in pixels, as the fonts of the map's layout are).

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QString>

#include "data/sprite_sheet.h"

namespace gh {

// How a picture goes onto the map: blended over what is there by its own transparency, or
// copied opaque (the counters that are drawn so are opaque pictures).
enum class Blit { Blend, Copy };

class SpritePainter {
public:
    SpritePainter(QPainter& painter, const QPixmap& sheet) : painter_(painter), sheet_(sheet) {}

    // The picture with its top-left corner at `at`; a sprite that does not exist draws nothing.
    void Draw(const SpriteRect& sprite, QPoint at, Blit blit = Blit::Blend);
    // The picture blended into the rectangle `target`, smoothly scaled to its size.
    void Draw_Scaled(const SpriteRect& sprite, QRect target);
    // A filled round dot of the given diameter centred on the pixel `centre`.
    void Dot(QPoint centre, int diameter, QColor colour);
    // A line of the given width between two points, solid.
    void Line(QPoint from, QPoint to, int width, QColor colour);
    // The text with the top-left corner of its first character cell at `topLeft`, on a
    // transparent background.
    void Text(const QString& text, QPoint topLeft, const QFont& font, QColor colour);
    // The same text with a halo around its letters, dark behind a light colour and light behind
    // a dark one, so a label stays readable on any ground, tint or counter.
    void Halo_Text(const QString& text, QPoint topLeft, const QFont& font, QColor colour);

    QPainter& Painter() { return painter_; }

private:
    QPainter& painter_;
    const QPixmap& sheet_;
};

// A font of the family whose character cell (ascent + descent) is at most `cellHeight` pixels,
// of the weight given on the 100..900 scale (400 normal, 700 bold).
QFont Cell_Font(const QString& family, int cellHeight, int weight);

} // namespace gh
