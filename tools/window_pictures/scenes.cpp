// The large pictures: the splash, the About picture, the turn picture and the fire dialogs'
// background plate.

#include "painting.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace gh::pictures {
namespace {

struct Sky {
    QColor top, middle, low, horizon;
    QPointF sun;       // fraction of the picture
    double sunRadius;  // fraction of the width
};

// A ridge line across the picture: a sum of a few sines with fixed phases.
QPainterPath Ridge(const QRectF& r, double baseY, double amplitude, double seed,
                   double roughness) {
    QPainterPath path;
    path.moveTo(r.left(), r.bottom());
    const int steps = 120;
    for (int i = 0; i <= steps; ++i) {
        const double x = r.left() + r.width() * i / steps;
        const double u = double(i) / steps;
        const double y = baseY - amplitude * (0.55 * std::sin(u * 6.3 + seed) +
                                              0.30 * std::sin(u * 13.1 + seed * 2.1) +
                                              roughness * std::sin(u * 41.0 + seed * 3.7));
        path.lineTo(x, y);
    }
    path.lineTo(r.right(), r.bottom());
    path.closeSubpath();
    return path;
}

// The gradient runs from the top only down to horizonY, so anything painted below the horizon is
// padded with the horizon colour. The sun sits at a fraction of the picture and its glow reaches
// seven sun radii: with a 640-pixel width and sunRadius 0.022, the disc radius is about 14 px and
// the glow about 99 px.
void Paint_Sky(QPainter& p, const QRectF& r, const Sky& sky, double horizonY) {
    QLinearGradient g(r.topLeft(), QPointF(r.left(), horizonY));
    g.setColorAt(0, sky.top);
    g.setColorAt(0.5, sky.middle);
    g.setColorAt(0.82, sky.low);
    g.setColorAt(1, sky.horizon);
    p.fillRect(r, g);
    const QPointF sun(r.left() + sky.sun.x() * r.width(), r.top() + sky.sun.y() * r.height());
    const double rad = sky.sunRadius * r.width();
    QRadialGradient glow(sun, rad * 7);
    glow.setColorAt(0, QColor(255, 226, 160, 200));
    glow.setColorAt(0.3, QColor(255, 190, 110, 90));
    glow.setColorAt(1, QColor(255, 160, 80, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(sun, rad * 7, rad * 7);
    p.setBrush(QColor(255, 236, 190));
    p.drawEllipse(sun, rad, rad);
}

// Nine flat ellipses; the centres may fall up to a tenth of the width outside either edge, so
// clouds can run off the picture. Each centre sits between 12% and 70% of the way from the top
// down to the horizon, and each cloud has its own alpha between 60 and 130.
void Paint_Clouds(QPainter& p, const QRectF& r, double horizonY, uint32_t seed, QColor colour) {
    Rng rng(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        const double cx = r.left() + rng.range(-0.1, 1.1) * r.width();
        const double cy = r.top() + rng.range(0.12, 0.7) * (horizonY - r.top());
        const double w = rng.range(0.15, 0.45) * r.width();
        const double h = rng.range(0.008, 0.025) * r.height();
        QColor c = colour;
        c.setAlpha(int(rng.range(60, 130)));
        p.setBrush(c);
        p.drawEllipse(QPointF(cx, cy), w / 2, h);
    }
}

// A column of smoke rising from a point on the ground, leaning with the wind.
void Paint_Smoke(QPainter& p, QPointF foot, double height, double width, uint32_t seed) {
    Rng rng(seed);
    p.setPen(Qt::NoPen);
    const int puffs = 70;
    for (int i = puffs - 1; i >= 0; --i) {
        const double t = double(i) / puffs;
        const double x = foot.x() + t * t * height * 0.5 + rng.range(-0.03, 0.03) * height;
        const double y = foot.y() - t * height;
        const double rad = width * (0.4 + t * 1.6) * rng.range(0.8, 1.2);
        const int shade = int(40 + 50 * t + rng.range(-8, 8));
        QRadialGradient puff(QPointF(x, y), rad);
        puff.setColorAt(0, QColor(shade, shade - 4, shade - 6, int(110 * (1 - t * 0.85))));
        puff.setColorAt(1, QColor(shade, shade - 4, shade - 6, 0));
        p.setBrush(puff);
        p.drawEllipse(QPointF(x, y), rad, rad);
    }
}

// Positions are fractions of the picture except soldierHeight; seed drives the clouds, the smoke,
// the soldiers and two of the ridge phases, so one Scene always paints the same picture.
struct Scene {
    Sky sky;
    double horizon;   // fraction of the height
    double tankX;     // fraction of the width, bottom centre of the tank
    double tankScale; // 1 = 200 pixels long
    int soldiers;
    double soldierX0, soldierX1;  // fraction of the width
    double soldierHeight;         // pixels
    uint32_t seed;
};

// Layers go back to front: sky, clouds, far ridge, smoke, middle ridge, ground ridge, fence, tank,
// soldiers and finally the earth band. The smoke is painted before the middle ridge so that ridge
// hides the feet of the columns.
void Paint_Battlefield(QPainter& p, const QRectF& r, const Scene& s) {
    const double horizonY = r.top() + s.horizon * r.height();
    Paint_Sky(p, r, s.sky, horizonY);
    Paint_Clouds(p, r, horizonY, s.seed, QColor(60, 40, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(92, 70, 76));
    // seed % 7 shifts the ridge phase, so scenes with different seeds get different skylines.
    p.drawPath(Ridge(r, horizonY, r.height() * 0.045, 0.7 + s.seed % 7, 0.08));
    Paint_Smoke(p, QPointF(r.left() + r.width() * 0.22, horizonY), r.height() * 0.5,
                r.height() * 0.03, s.seed + 1);
    Paint_Smoke(p, QPointF(r.left() + r.width() * 0.83, horizonY + 4), r.height() * 0.35,
                r.height() * 0.022, s.seed + 2);
    p.setBrush(QColor(58, 44, 46));
    p.drawPath(Ridge(r, horizonY + r.height() * 0.06, r.height() * 0.03, 2.1 + s.seed % 5,
                     0.05));
    const double groundY = horizonY + r.height() * 0.13;
    const QColor black(16, 13, 13);
    p.setBrush(black);
    p.drawPath(Ridge(r, groundY, r.height() * 0.02, 4.4, 0.15));
    // Fence posts with wire on the right.
    p.setPen(QPen(black, std::max(1.0, r.width() / 450)));
    const double postH = r.height() * 0.07;
    // Six posts from 80% to 100% of the width, so the last post stands on the right edge. Each
    // post after the first is joined by two sagging wires to the post on its left.
    for (int i = 0; i < 6; ++i) {
        const double x = r.left() + r.width() * (0.80 + 0.04 * i);
        const double y = groundY + r.height() * 0.015;
        p.drawLine(QPointF(x, y), QPointF(x + 2, y - postH));
        if (i > 0) {
            const double px = x - r.width() * 0.04;
            p.drawLine(QPointF(px + 1, y - postH * 0.75), QPointF(x + 1, y - postH * 0.7));
            p.drawLine(QPointF(px + 1, y - postH * 0.4), QPointF(x + 1, y - postH * 0.45));
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(black);
    const QPointF tankBase(r.left() + s.tankX * r.width(), groundY + r.height() * 0.02);
    p.drawPath(Tank_Silhouette(tankBase, s.tankScale));
    Rng rng(s.seed + 3);
    // Soldiers are spread evenly from soldierX0 to soldierX1; one soldier stands at the midpoint
    // (u = 0.5). With 7 soldiers u = i/6, so they fall on 0.08, 0.133, … 0.40 of the width before
    // the ±8 px jitter.
    for (int i = 0; i < s.soldiers; ++i) {
        const double u = s.soldiers > 1 ? double(i) / (s.soldiers - 1) : 0.5;
        const double x = r.left() + r.width() * (s.soldierX0 + (s.soldierX1 - s.soldierX0) * u) +
                         rng.range(-8, 8);
        const double h = s.soldierHeight * rng.range(0.85, 1.1);
        const double y = groundY + r.height() * 0.03 + rng.range(0, 0.03) * r.height();
        p.drawPath(Soldier_Silhouette(QPointF(x, y), h, rng.range(0.25, 0.55)));
    }
    // Foreground earth, so the feet sit in the ground.
    QLinearGradient earth(QPointF(0, groundY + r.height() * 0.04), QPointF(0, r.bottom()));
    earth.setColorAt(0, QColor(16, 13, 13));
    earth.setColorAt(1, QColor(8, 7, 7));
    p.setBrush(earth);
    // The band starts a little below the tank's base and its height is r.bottom(), so it reaches
    // past the bottom edge.
    p.drawRect(QRectF(r.left(), groundY + r.height() * 0.045, r.width(), r.bottom()));
}

// Antialiasing is off so the one-pixel lines land on whole pixels. The −1 on the right and bottom
// keeps the outline inside r, and a dark line one pixel further in gives the frame depth.
// save/restore hands the caller back its pen, brush and hints.
void Paint_Frame(QPainter& p, const QRectF& r, QColor colour, double inset) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 1));
    p.drawRect(r.adjusted(inset, inset, -inset - 1, -inset - 1));
    p.setPen(QPen(QColor(0, 0, 0, 160), 1));
    p.drawRect(r.adjusted(inset + 1, inset + 1, -inset - 2, -inset - 2));
    p.restore();
}

} // namespace

QImage Draw_Splash(int width, int height) {
    QImage img = New_Image(width, height, Qt::black);
    QPainter p;
    Begin(p, img);
    const QRectF r(0, 0, width, height);
    // horizon at 66% of the height; tank at 60% of the width with scale 1.45 (about 290 px long);
    // 7 soldiers of 92 px between 8% and 40% of the width; seed 11.
    const Scene scene{{QColor(18, 22, 38), QColor(92, 58, 64), QColor(200, 112, 58),
                       QColor(244, 178, 96), QPointF(0.70, 0.60), 0.022},
                      0.66, 0.60, 1.45, 7, 0.08, 0.40, 92, 11};
    Paint_Battlefield(p, r, scene);
    // The title, subtitle and rule sit at fixed pixel rows from the top. Only the bottom line
    // follows the height.
    Draw_Outlined_Text(p, QRectF(0, 40, width, 120), QStringLiteral("GRIMHOLLOW"),
                       Title_Font(104, 10), KHAKI, QColor(20, 16, 14), 6);
    QFont sub = Label_Font(22, false, 7);
    sub.setBold(false);
    Draw_Shadowed_Text(p, QRectF(0, 160, width, 36),
                       QStringLiteral("TACTICAL COMBAT  \u2022  EUROPE 1939 \u2013 1945"), sub,
                       QColor(240, 214, 160));
    p.setPen(QPen(QColor(232, 222, 184, 160), 1));
    p.drawLine(QPointF(width * 0.3, 206), QPointF(width * 0.7, 206));
    QFont small = Label_Font(14, false, 2);
    small.setBold(false);
    Draw_Shadowed_Text(p, QRectF(0, height - 34, width, 20),
                       QStringLiteral("Press any key or click to begin"), small,
                       QColor(200, 190, 160));
    Paint_Frame(p, r, QColor(232, 222, 184, 150), 8);
    p.end();
    return img;
}

QImage Draw_Turn_Picture(int width, int height) {
    QImage img = New_Image(width, height, Qt::black);
    QPainter p;
    Begin(p, img);
    const QRectF r(0, 0, width, height);
    // Cold early morning: the sun just up on the left, the column moving out.
    const Scene scene{{QColor(30, 44, 70), QColor(90, 104, 128), QColor(196, 160, 120),
                       QColor(236, 204, 150), QPointF(0.18, 0.56), 0.02},
                      0.62, 0.70, 0.62, 5, 0.22, 0.50, 44, 23};
    Paint_Battlefield(p, r, scene);
    Draw_Outlined_Text(p, QRectF(0, 10, width, 40), QStringLiteral("NEW TURN"),
                       Label_Font(30, true, 6), KHAKI, QColor(20, 18, 20), 3);
    Paint_Frame(p, r, QColor(232, 222, 184, 170), 4);
    p.end();
    return img;
}

QImage Draw_About(int width, int height) {
    QImage img = New_Image(width, height, QColor(222, 210, 172));
    // The grain goes on the bare paper before the painter opens, so everything drawn afterwards
    // lies over it.
    Add_Grain(img, img.rect(), 6, 317);
    QPainter p;
    Begin(p, img);
    // A piece of the map: terrain patches under a hex grid.
    Rng rng(317);
    p.setPen(Qt::NoPen);
    // Seven clumps of nine ellipses each. Their centres start at y = 70, below the 62-pixel title
    // band painted later.
    for (int i = 0; i < 7; ++i) {  // woods
        const QPointF c(rng.range(0, width), rng.range(70, height));
        for (int k = 0; k < 9; ++k) {
            p.setBrush(QColor(70 + int(rng.range(0, 20)), 104 + int(rng.range(0, 20)), 50, 230));
            p.drawEllipse(c + QPointF(rng.range(-22, 22), rng.range(-16, 16)), rng.range(8, 14),
                          rng.range(7, 12));
        }
    }
    QPainterPath road;
    road.moveTo(-10, height * 0.85);
    road.cubicTo(width * 0.3, height * 0.55, width * 0.6, height * 0.95, width + 10, height * 0.6);
    // The road is stroked twice, wide and dark, then narrow and light, so a dark 1.5-pixel border
    // shows on each side.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 110, 70), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(road);
    p.setPen(QPen(QColor(196, 160, 110), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(road);
    p.setPen(QPen(QColor(120, 104, 72, 170), 1));
    const double rad = 22;
    // Pointy-top hexes: columns are rad·√3 ≈ 38.1 px apart and rows 1.5·rad = 33 px apart. Odd
    // rows are shifted half a column so the cells interlock. The 12 × 12 grid spans about 476 ×
    // 423 px from its first centre at (0, 60).
    for (int row = 0; row < 12; ++row) {
        for (int col = 0; col < 12; ++col) {
            const double x = col * rad * std::sqrt(3.0) + (row % 2 ? rad * std::sqrt(3.0) / 2 : 0);
            const double y = 60 + row * rad * 1.5;
            p.drawPath(Hex_Path(QPointF(x, y), rad));
        }
    }
    // Two counters facing each other.
    auto counter = [&](QPointF at, QColor face, const QString& name, const QString& values) {
        const QRectF box(at.x(), at.y(), 58, 58);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawRect(box.translated(3, 3));
        p.setBrush(face);
        p.setPen(QPen(QColor(30, 30, 30), 1));
        p.drawRect(box);
        const QRectF sym(at.x() + 17, at.y() + 12, 24, 16);
        p.setBrush(Qt::NoBrush);
        p.drawRect(sym);
        p.drawLine(sym.topLeft(), sym.bottomRight());
        p.drawLine(sym.bottomLeft(), sym.topRight());
        p.setPen(QColor(20, 20, 20));
        p.setFont(Label_Font(9));
        p.drawText(QRectF(at.x(), at.y() + 1, 58, 12), Qt::AlignCenter, name);
        p.setFont(Label_Font(13));
        p.drawText(QRectF(at.x(), at.y() + 36, 58, 18), Qt::AlignCenter, values);
    };
    counter(QPointF(70, 150), QColor(170, 184, 200), QStringLiteral("1st Line"),
            QStringLiteral("4-6-7"));
    counter(QPointF(262, 120), QColor(206, 170, 112), QStringLiteral("Guards"),
            QStringLiteral("6-2-8"));
    // Title band.
    p.setPen(Qt::NoPen);
    // The band is painted after the map, so it covers the top rows of hexes and woods.
    QLinearGradient band(QPointF(0, 0), QPointF(0, 62));
    band.setColorAt(0, OLIVE.darker(110));
    band.setColorAt(1, OLIVE_DARK);
    p.setBrush(band);
    p.drawRect(QRectF(0, 0, width, 62));
    p.setPen(QPen(INK, 2));
    p.drawLine(QPointF(0, 62), QPointF(width, 62));
    Draw_Outlined_Text(p, QRectF(0, 2, width, 40), QStringLiteral("GRIMHOLLOW"),
                       Title_Font(36, 5), KHAKI, INK, 3);
    QFont sub = Label_Font(10, false, 1.5);
    sub.setBold(false);
    Draw_Shadowed_Text(p, QRectF(0, 40, width, 18),
                       QStringLiteral("A TACTICAL WARGAME OF THE SECOND WORLD WAR"), sub,
                       QColor(226, 214, 170));
    Paint_Frame(p, QRectF(0, 0, width, height), QColor(60, 56, 40), 0);
    p.end();
    return img;
}

QImage Draw_Fire_Background(int width, int height) {
    // Dark armour plate: a vertical shading only, and rivets at a step that divides the width,
    // so two copies side by side join without a seam.
    QImage img = New_Image(width, height, Qt::black);
    QPainter p;
    Begin(p, img);
    QLinearGradient g(QPointF(0, 0), QPointF(0, height));
    g.setColorAt(0, QColor(74, 78, 62));
    g.setColorAt(0.5, QColor(56, 60, 46));
    g.setColorAt(1, QColor(38, 40, 30));
    p.fillRect(img.rect(), g);
    // The painter is closed while Add_Grain changes the pixels and then reopened. The grain
    // therefore lies on the gradient but under the grooves and rivets.
    p.end();
    Add_Grain(img, img.rect(), 5, 175);
    Begin(p, img);
    p.setRenderHint(QPainter::Antialiasing, false);
    // A groove near the top and one near the bottom: a dark line with a light line just under it.
    for (int y : {6, height - 8}) {
        p.setPen(QColor(24, 26, 18));
        p.drawLine(0, y + 2, width, y + 2);
        p.setPen(QColor(96, 100, 80));
        p.drawLine(0, y + 3, width, y + 3);
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    // Rivets start at x = 16 and repeat every 32 px. When the width is a multiple of 32 the gap
    // across a join is also 32. For example, width 256 gives 8 rivets per row, ending at 240.
    for (int x = 16; x < width; x += 32) {
        for (int y : {4, height - 10}) {
            // The face gradient's centre is nudged up and left, so each rivet looks lit from that
            // side.
            QRadialGradient rg(QPointF(x - 0.8, y + 1.2), 3.2);
            rg.setColorAt(0, QColor(150, 152, 126));
            rg.setColorAt(1, QColor(40, 42, 30));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(16, 16, 12, 160));
            // A dark translucent disc one pixel down and right is the rivet's shadow. The lit face
            // is drawn over it.
            p.drawEllipse(QPointF(x + 1, y + 3), 2.6, 2.6);
            p.setBrush(rg);
            p.drawEllipse(QPointF(x, y + 2), 2.6, 2.6);
        }
    }
    p.end();
    return img;
}

} // namespace gh::pictures
