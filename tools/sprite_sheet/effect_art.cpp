// Hit-animation frames, 52 x 52, centred on the target counter: bullet strikes raising dust
// for small arms; a bright strike with flying sparks for anti-tank weapons; fireballs that
// swell, darken into smoke and throw debris for guns of three sizes, the largest with a blast
// ring.

#include <QRadialGradient>

#include <algorithm>
#include <cmath>

#include "art_common.h"
#include "sheet_art.h"

namespace gh::art {

namespace {

const QPointF CENTRE(26, 26);

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

void Puff(QPainter& p, QPointF at, double r, QColor colour, double opacity) {
    if (r <= 0.2 || opacity <= 0.01) {
        return;
    }
    QRadialGradient g(at, r);
    g.setColorAt(0.0, Alpha(colour, int(255 * opacity)));
    g.setColorAt(0.6, Alpha(colour, int(200 * opacity)));
    g.setColorAt(1.0, Alpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(at, r, r);
}

void Flash(QPainter& p, QPointF at, double r, double opacity) {
    Puff(p, at, r * 1.6, QColor(255, 170, 40), opacity * 0.7);
    Puff(p, at, r, QColor(255, 245, 200), opacity);
}

// Small arms: strikes at scattered points, each a flash with sparks and then a puff of dust.
QImage Small_Arms(int frame, int frames) {
    QImage cell = New_Cell(LARGE_COUNTER_SPRITE_SIZE, LARGE_COUNTER_SPRITE_SIZE);
    CellPainter p(cell);
    Rng rng(71);
    for (int i = 0; i < 11; ++i) {
        const QPointF at = CENTRE + QPointF(rng.range(-16, 16), rng.range(-16, 16));
        const double start = i == 0 ? 0.0 : rng.range(0, frames * 0.6);
        const double age = frame - start;
        if (age < 0) {
            continue;
        }
        const double life = 7.0;
        const double grown = std::min(age, life);
        // The dust settles into a faint haze that lasts to the last frame.
        Puff(p, at + QPointF(0, -grown * 0.8), 4.0 + grown * 1.2, QColor(150, 118, 74), std::max(0.22, Clamp01(1.0 - age / life)));
        if (age < 2.0) {
            const double k = 1.0 - age / 2.0;
            Flash(p, at, 4.2, k);
            p.setPen(QPen(QColor(255, 236, 120, int(255 * k)), 1.4, Qt::SolidLine, Qt::RoundCap));
            for (int s = 0; s < 5; ++s) {
                const double a = -M_PI / 2 + (s - 2) * 0.55;
                const QPointF d(std::cos(a), std::sin(a));
                p.drawLine(at + d * 2.5, at + d * (6.5 + 2 * (1 - k)));
            }
        }
    }
    return cell;
}

// Anti-tank strike: a white star of light, sparks flying out, then grey smoke.
QImage Anti_Tank(int frame, int frames) {
    QImage cell = New_Cell(LARGE_COUNTER_SPRITE_SIZE, LARGE_COUNTER_SPRITE_SIZE);
    CellPainter p(cell);
    const double t = frame / double(frames - 1);
    Puff(p, CENTRE + QPointF(0, -t * 8), 4 + t * 12, QColor(110, 108, 104),
         Clamp01((t - 0.1) * 2.0) * std::max(0.18, Clamp01((1.0 - t) * 2.2)));
    if (frame < 5) {
        const double k = 1.0 - frame / 5.0;
        Flash(p, CENTRE, 6 + frame * 1.5, k);
        p.setPen(QPen(QColor(255, 255, 230, int(255 * k)), 1.6, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 4; ++i) {
            const double a = i * M_PI / 4;
            const QPointF d(std::cos(a), std::sin(a));
            p.drawLine(CENTRE - d * (10 + frame * 2), CENTRE + d * (10 + frame * 2));
        }
    }
    Rng rng(72);
    for (int i = 0; i < 14; ++i) {
        const double a = rng.range(0, 2 * M_PI);
        const double speed = rng.range(2.0, 3.6);
        const double age = frame - 1;
        if (age < 0 || age > 8) {
            continue;
        }
        const QPointF at = CENTRE + QPointF(std::cos(a), std::sin(a)) * speed * age + QPointF(0, 0.25 * age * age);
        p.setPen(QPen(QColor(255, 200, 60, int(255 * (1.0 - age / 9))), 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at, at - QPointF(std::cos(a), std::sin(a)) * 2.5);
    }
    return cell;
}

// A shell burst: a fireball swelling to maxRadius, turning to dark smoke, with debris; the
// large calibre also sends out a blast ring.
QImage Burst(int frame, int frames, double maxRadius, bool ring, uint32_t seed) {
    QImage cell = New_Cell(LARGE_COUNTER_SPRITE_SIZE, LARGE_COUNTER_SPRITE_SIZE);
    CellPainter p(cell);
    const double t = frame / double(frames - 1);
    const double grow = Clamp01(t / 0.35);
    // Smoke: rises and spreads after the fireball.
    const double smoke = Clamp01((t - 0.15) / 0.3) * std::max(0.18, Clamp01((1.0 - t) / 0.35));
    Rng rng(seed);
    for (int i = 0; i < 5; ++i) {
        const QPointF off(rng.range(-0.5, 0.5) * maxRadius, rng.range(-0.45, 0.2) * maxRadius);
        Puff(p, CENTRE + off + QPointF(0, -t * 6), maxRadius * (0.5 + 0.6 * t), QColor(70, 64, 58), smoke * 0.9);
    }
    // Fireball: white core, yellow, orange, then dull red as it fades.
    const double fire = Clamp01(1.0 - (t - 0.25) / 0.35);
    if (fire > 0) {
        const double r = maxRadius * (0.35 + 0.65 * grow);
        Puff(p, CENTRE, r * 1.15, QColor(200, 60, 10), fire * 0.9);
        Puff(p, CENTRE, r * 0.85, QColor(255, 150, 30), fire);
        Puff(p, CENTRE, r * 0.5 * (1.0 - t * 0.8), QColor(255, 250, 210), fire);
    }
    if (ring && t < 0.5) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 236, 200, int(220 * (1.0 - t / 0.5))), 2.0));
        const double r = 4 + t / 0.5 * 22;
        p.drawEllipse(CENTRE, r, r);
    }
    // Debris thrown out and falling back.
    Rng debris(seed + 1);
    for (int i = 0; i < 12; ++i) {
        const double a = debris.range(-M_PI, 0);
        const double speed = debris.range(0.9, 1.6) * maxRadius / 9.0;
        const double age = frame;
        const QPointF at = CENTRE + QPointF(std::cos(a), std::sin(a)) * speed * age + QPointF(0, 0.18 * age * age);
        if (age < 1 || t > 0.8) {
            continue;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 30, 24, int(230 * (1.0 - t))));
        p.drawEllipse(at, 1.2, 1.2);
    }
    return cell;
}

} // namespace

void Draw_Effect_Frames(Sheet& sheet) {
    const int kinds[] = {FIRE_ANIM_SMALL_ARMS, FIRE_ANIM_ANTI_TANK, FIRE_ANIM_SMALL_GUN, FIRE_ANIM_MEDIUM, FIRE_ANIM_LARGE_GUN};
    for (int kind : kinds) {
        const int frames = Effect_Frame_Count(kind);
        for (int f = 0; f < frames; ++f) {
            QImage frame;
            switch (kind) {
            case FIRE_ANIM_SMALL_ARMS: frame = Small_Arms(f, frames); break;
            case FIRE_ANIM_ANTI_TANK: frame = Anti_Tank(f, frames); break;
            case FIRE_ANIM_SMALL_GUN: frame = Burst(f, frames, 14, false, 73); break;
            case FIRE_ANIM_MEDIUM: frame = Burst(f, frames, 18, false, 74); break;
            default: frame = Burst(f, frames, 22, true, 75); break;
            }
            sheet.place(frame, Effect_Frame_Sprite(kind, f));
        }
    }
}

} // namespace gh::art
