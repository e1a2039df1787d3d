/*
 * Draws SpritePainter's calls on a QPainter from the sprite sheet or, for a painter built on a
 * PaintCalls list, records each call instead. Every drawing method checks calls_ first; if it is
 * set, the method packs its arguments into a PaintCall (points in place, diameter or width in
 * number) and returns. Replay unpacks them into the same methods, so a recorded list played on a
 * drawing painter gives the same result as direct calls. Cell_Font finds and caches, for the life
 * of the process, the largest pixel size whose line height fits a cell.
 */
#include "render/sprite_painter.h"

#include <QPainterPath>

#include <map>
#include <tuple>

#include <QFontMetrics>

namespace gh {

void SpritePainter::Replay(const PaintCalls& calls)
{
    // The top-left of place is the point for sprites, dots and texts; a line also takes its
    // bottom-right as the far end.
    for (const PaintCall& c : calls) {
        switch (c.kind) {
        case PaintCall::Kind::Sprite: Draw(c.sprite, c.place.topLeft(), c.blit); break;
        case PaintCall::Kind::Scaled: Draw_Scaled(c.sprite, c.place); break;
        case PaintCall::Kind::Dot: Dot(c.place.topLeft(), c.number, c.colour); break;
        case PaintCall::Kind::Line: Line(c.place.topLeft(), c.place.bottomRight(), c.number, c.colour); break;
        case PaintCall::Kind::Text: Text(c.text, c.place.topLeft(), c.font, c.colour); break;
        case PaintCall::Kind::HaloText: Halo_Text(c.text, c.place.topLeft(), c.font, c.colour); break;
        }
    }
}

void SpritePainter::Draw(const SpriteRect& sprite, QPoint at, Blit blit)
{
    // A missing sprite is dropped before recording too, so it leaves no entry in the list.
    if (!sprite.exists()) return;
    if (calls_) {
        // A single point is kept as a rectangle with both corners at `at`.
        calls_->push_back({PaintCall::Kind::Sprite, blit, sprite, QRect(at, at), 0, {}, {}, {}});
        return;
    }
    const QRect source(sprite.x, sprite.y, sprite.w, sprite.h);
    // Source composition replaces the destination pixels, alpha included, instead of blending. The
    // mode is then set to SourceOver, so callers are expected to be drawing in that mode.
    if (blit == Blit::Copy) {
        painter_->setCompositionMode(QPainter::CompositionMode_Source);
        painter_->drawPixmap(at, *sheet_, source);
        painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else {
        painter_->drawPixmap(at, *sheet_, source);
    }
}

void SpritePainter::Draw_Scaled(const SpriteRect& sprite, QRect target)
{
    if (!sprite.exists()) return;
    if (calls_) {
        calls_->push_back({PaintCall::Kind::Scaled, Blit::Blend, sprite, target, 0, {}, {}, {}});
        return;
    }
    // Smooth scaling is switched on for this one draw, and the caller's setting is put back
    // afterwards.
    const bool smooth = painter_->testRenderHint(QPainter::SmoothPixmapTransform);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter_->drawPixmap(target, *sheet_, QRect(sprite.x, sprite.y, sprite.w, sprite.h));
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

void SpritePainter::Dot(QPoint centre, int diameter, QColor colour)
{
    if (calls_) {
        calls_->push_back({PaintCall::Kind::Dot, Blit::Blend, NO_SPRITE, QRect(centre, centre), diameter, colour, {}, {}});
        return;
    }
    // A zero-length stroke of a wide round pen: a disc centred on the pixel's middle.
    painter_->save();
    // With antialiasing off the disc's edge falls on whole pixels.
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(colour);
    // The radius is half the diameter; the half-pixel shift centres the disc on the pixel's middle
    // rather than its corner.
    const double r = diameter / 2.0;
    painter_->drawEllipse(QPointF(centre.x() + 0.5, centre.y() + 0.5), r, r);
    painter_->restore();
}

void SpritePainter::Line(QPoint from, QPoint to, int width, QColor colour)
{
    if (calls_) {
        calls_->push_back({PaintCall::Kind::Line, Blit::Blend, NO_SPRITE, QRect(from, to), width, colour, {}, {}});
        return;
    }
    painter_->save();
    // A flat cap ends the stroke exactly at the two points instead of running half the width past
    // them.
    painter_->setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    painter_->drawLine(from, to);
    painter_->restore();
}

void SpritePainter::Text(const QString& text, QPoint topLeft, const QFont& font, QColor colour)
{
    if (calls_) {
        calls_->push_back({PaintCall::Kind::Text, Blit::Blend, NO_SPRITE, QRect(topLeft, topLeft), 0, colour, text, font});
        return;
    }
    painter_->save();
    painter_->setFont(font);
    painter_->setPen(colour);
    painter_->setBackgroundMode(Qt::TransparentMode);
    const QFontMetrics metrics(font);
    // drawText takes a baseline, so the ascent turns the top-left into it. An ascent of 13 at y 40
    // puts the baseline at 53.
    painter_->drawText(QPoint(topLeft.x(), topLeft.y() + metrics.ascent()), text);
    painter_->restore();
}

void SpritePainter::Halo_Text(const QString& text, QPoint topLeft, const QFont& font, QColor colour)
{
    if (calls_) {
        calls_->push_back(
            {PaintCall::Kind::HaloText, Blit::Blend, NO_SPRITE, QRect(topLeft, topLeft), 0, colour, text, font});
        return;
    }
    const QFontMetrics metrics(font);
    QPainterPath letters;
    letters.addText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), font, text);
    // Lightness 110 on Qt's 0..255 scale splits light colours from dark: light text gets a
    // near-black, partly transparent halo, dark text a near-white one.
    const bool light = colour.lightness() >= 110;
    const QColor halo = light ? QColor(16, 16, 12, 210) : QColor(250, 248, 236, 220);
    painter_->save();
    // Nothing is drawn above or left of the text's place, as for the plain text.
    painter_->setClipRect(QRect(topLeft, QSize(4096, 4096)), Qt::IntersectClip);
    painter_->setRenderHint(QPainter::Antialiasing, true);
    painter_->setBrush(Qt::NoBrush);
    // The 3-pixel stroke runs along the letter outlines, half inside and half outside. The fill
    // drawn after covers the inner half, so about a 1.5-pixel ring shows round the letters.
    painter_->setPen(QPen(halo, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_->drawPath(letters);
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(colour);
    painter_->drawPath(letters);
    painter_->restore();
}

namespace {

// The families tried for a font the map names: the font itself, then fonts of the same widths
// (or, last, narrower faces of the common free fonts) where it is not installed.
QStringList Font_Families(const QString& family)
{
    if (family == "Times New Roman") return {family, "Liberation Serif", "Nimbus Roman", "DejaVu Serif Condensed"};
    if (family == "Arial") return {family, "Liberation Sans", "Nimbus Sans", "DejaVu Sans"};
    return {family, "DejaVu Sans"};
}

} // namespace

// The search starts at a pixel size equal to the cell height and steps down one pixel until the
// font's height fits, stopping at 1. A face whose height is two pixels over its size settles at 14
// for a 16-pixel cell: 16 gives 18, 15 gives 17, 14 gives 16.
QFont Cell_Font(const QString& family, int cellHeight, int weight)
{
    // Fonts are asked for often (every label of every drawing); the size search runs once.
    static std::map<std::tuple<QString, int, int>, QFont> made;
    const auto key = std::make_tuple(family, cellHeight, weight);
    // A hit returns a copy of the cached font; entries are never removed.
    if (auto found = made.find(key); found != made.end()) return found->second;

    QFont font;
    font.setFamilies(Font_Families(family));
    font.setWeight(QFont::Weight(weight));
    font.setStyleStrategy(QFont::PreferAntialias);
    int pixels = cellHeight;
    font.setPixelSize(pixels);
    while (pixels > 1 && QFontMetrics(font).height() > cellHeight) font.setPixelSize(--pixels);
    made.emplace(key, font);
    return font;
}

} // namespace gh
