#pragma once
// Drawing helpers shared by the window-picture painters: fonts, the olive metal plate of the
// buttons, silhouettes of the battlefield scenes and a small deterministic random generator.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <cstdint>

namespace gh::pictures {

// Colours of the interface: olive drab plates, khaki lettering, yellow for a pressed face.
inline const QColor OLIVE{78, 84, 44};
inline const QColor OLIVE_DARK{48, 52, 28};
inline const QColor KHAKI{232, 222, 184};
inline const QColor PRESSED_YELLOW{255, 212, 40};
inline const QColor INK{18, 18, 14};

// Small fixed-seed generator, so every run paints the same pixels.
class Rng {
public:
    explicit Rng(uint32_t seed) : s_(seed ? seed : 1u) {}
    uint32_t next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    double unit() { return (next() >> 8) * (1.0 / 16777216.0); }  // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }

private:
    uint32_t s_;
};

// Bold condensed sans at a pixel size, the lettering of every label.
QFont Label_Font(int pixelSize, bool condensed = true, double letterSpacing = 0);
QFont Title_Font(int pixelSize, double letterSpacing = 0);

QImage New_Image(int width, int height, QColor fill = Qt::transparent);
void Begin(QPainter& p, QImage& img);  // antialiased painter on the image

// Text centred in a rectangle, with a one-pixel dark shadow below right.
void Draw_Shadowed_Text(QPainter& p, const QRectF& r, const QString& text, const QFont& font,
                        QColor colour, QColor shadow = QColor(0, 0, 0, 200));
// Outlined text (a stroke around the glyphs), centred in a rectangle.
void Draw_Outlined_Text(QPainter& p, const QRectF& r, const QString& text, const QFont& font,
                        QColor fill, QColor outline, double outlineWidth);

// The metal face of a skinned button: bevelled olive plate with rivets; pressed sinks and darkens.
void Draw_Plate(QPainter& p, const QRectF& r, bool pressed);
// Fine grain over a rectangle (deterministic), for painted-metal and paper surfaces.
void Add_Grain(QImage& img, const QRect& r, int amount, uint32_t seed);

// Pointy-top hexagon of the map, centred at c with the given outer radius.
QPainterPath Hex_Path(QPointF c, double radius);

// Side views, facing right, standing on the point `base` (bottom centre); `scale` 1 is a
// tank about 200 pixels long.
QPainterPath Tank_Silhouette(QPointF base, double scale);
QPainterPath Soldier_Silhouette(QPointF base, double height, double stride);

// Arrow with a curved shaft round a centre, for the rotate buttons.
void Draw_Curved_Arrow(QPainter& p, QPointF centre, double radius, bool clockwise, QColor colour,
                       double width);
// Straight arrow pointing left or right, filled.
void Draw_Straight_Arrow(QPainter& p, const QRectF& r, bool right, QColor fill, QColor outline);

} // namespace gh::pictures
