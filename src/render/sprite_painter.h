#pragma once
// Drawing on the map's pictures: rectangles cut from the sprite sheet, either blended by the
// sheet's per-pixel alpha or copied opaque, round dots, and texts in the fonts the map and the
// header name (given by their cell height in pixels, as the fonts of the map's layout are).
// A painter may also only keep its calls, for the map painter to tell whether a layer of the
// map would come out as it did the last time.

#include <cstdint>
#include <vector>

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>

#include "data/sprite_sheet.h"

namespace gh {

// How a picture goes onto the map: blended over what is there by its own transparency, or
// copied opaque (the counters that are drawn so are opaque pictures).
enum class Blit { Blend, Copy };

// One drawing call of a SpritePainter, kept to be compared with another drawing's or drawn
// later: the same calls in the same order on the same picture give the same pixels.
struct PaintCall {
    enum class Kind : uint8_t { Sprite, Scaled, Dot, Line, Text, HaloText };
    Kind kind = Kind::Sprite;
    Blit blit = Blit::Blend;
    SpriteRect sprite = NO_SPRITE;
    QRect place;       // Sprite, Text: the top-left corner; Scaled: the target; Line: the two ends
    int number = 0;    // the dot's diameter, the line's width
    QColor colour;
    QString text;
    QFont font;

    bool operator==(const PaintCall&) const = default;
};
using PaintCalls = std::vector<PaintCall>;

class SpritePainter {
public:
    SpritePainter(QPainter& painter, const QPixmap& sheet) : painter_(&painter), sheet_(&sheet) {}
    // A painter that draws nothing and keeps its calls in `calls` instead (Painter() is not to be
    // used with it).
    explicit SpritePainter(PaintCalls& calls) : calls_(&calls) {}

    // Makes the calls on this painter, in their order.
    void Replay(const PaintCalls& calls);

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

    QPainter& Painter() { return *painter_; }

private:
    QPainter* painter_ = nullptr;
    const QPixmap* sheet_ = nullptr;
    PaintCalls* calls_ = nullptr;
};

// A font of the family whose character cell (ascent + descent) is at most `cellHeight` pixels,
// of the weight given on the 100..900 scale (400 normal, 700 bold).
QFont Cell_Font(const QString& family, int cellHeight, int weight);

} // namespace gh
