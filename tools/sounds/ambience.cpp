// The interface click, the background loop, squads on the move and close combat.

#include "recipes.h"
#include "voices.h"

namespace gh::sounds {

Buffer Click(Rng& rng) {
    Buffer b = Strike(rng, {3100, 5300}, 0.004, 0.05, 0.7);
    Mix(b, Strike(rng, {1200, 2600}, 0.003, 0.03, 0.6), 0.018, 0.4);
    Finish(b, 0.45);
    return b;
}

Buffer Background(Rng& rng) {
    // A quiet front: wind, guns rumbling far away, now and then small arms. The loop is
    // seamless: the wind is cross-faded across the joint and every event wraps round it.
    const double len = 30.0;
    const size_t n = size_t(Samples(len));
    const double overlap = 2.0;
    Buffer wind = Noise(len + overlap, rng);
    // Gusts: a slow random curve that returns to its start at the end of the loop.
    std::vector<std::pair<double, double>> points;
    for (double t = 0; t < len - 0.5; t += 1.5) points.push_back({t, rng.range(-1, 1)});
    points.push_back({len, points.front().second});
    const auto gustCurve = Curve(points);
    const auto gust = [&](double t) { return gustCurve(t < len ? t : t - len); };
    Swept(wind, Biquad::LowPass, [&](double t) { return 380 + 160 * gust(t); }, 0.9);
    for (size_t i = 0; i < wind.size(); ++i) {
        const double t = double(i) / RATE;
        // Slow swells whose periods divide the loop, so the level matches at the joint.
        const double swell = 0.65 + 0.2 * std::sin(2 * PI * 3 * t / len) + 0.15 * std::sin(2 * PI * 7 * t / len + 1);
        wind[i] *= float(swell * (0.85 + 0.15 * gust(t)));
    }
    Buffer loop(wind.begin(), wind.begin() + long(n));
    const size_t x = size_t(Samples(overlap));
    for (size_t i = 0; i < x; ++i) {
        const double u = double(i) / x;
        loop[i] = float(loop[i] * std::sqrt(u) + wind[n + i] * std::sqrt(1 - u));
    }
    Normalize(loop, 0.22);

    Buffer events;
    for (double at : {3.1, 11.7, 19.4, 26.0}) {
        Buffer gun = Explosion(rng, {rng.range(0.6, 0.9), 1.0, 0.0});
        Low_Pass(gun, 380);
        Mix(events, gun, at, rng.range(0.35, 0.5));
    }
    for (double at : {8.2, 22.5}) {
        BurstSpec s;
        s.shot.crack = 0.8;
        s.shot.bright = 3000;
        s.shot.distance = 0.9;
        s.rate = rng.range(8, 18);
        s.rounds = 6 + rng.pick(8);
        s.mech = 0;
        Buffer mg = Burst(rng, s);
        Echo(mg, rng, 1.5, 0.5);
        Mix(events, mg, at, 0.15);
    }
    for (double at : {5.5, 14.8, 16.2, 24.9, 28.7}) {
        ShotSpec s;
        s.distance = rng.range(0.75, 0.95);
        Buffer shot = Shot(rng, s);
        Echo(shot, rng, 1.6, 0.5);
        Mix(events, shot, at, 0.12);
    }
    for (double at : {13.0, 13.4, 13.55}) {  // a bird that did not leave
        const double f = rng.range(3600, 4600);
        Buffer chirp = Glide(rng, 0.09, [=](double t) { return f + 9000 * t; }, 0);
        Fade(chirp, 0.01, 0.04);
        Mix(events, chirp, at, 0.03);
    }
    for (size_t i = 0; i < events.size(); ++i) loop[i % n] += events[i];
    Normalize(loop, 0.3);
    return loop;
}

namespace {

// A squad moving: each man keeps his own pace; steps, webbing and rustle.
Buffer Squad(Rng& rng, double len, int men, double pace, double hard, double rustle) {
    Buffer b;
    for (int m = 0; m < men; ++m) {
        const double stepEvery = 1.0 / (pace * rng.range(0.92, 1.08));
        for (double t = rng.range(0, stepEvery); t < len - 0.15; t += stepEvery * rng.range(0.95, 1.05)) {
            Mix(b, Step(rng, hard, rng.range(0.6, 1.0)), t, rng.range(0.5, 1.0));
            if (rng.unit() < 0.35) Mix(b, Gear_Jingle(rng), t + rng.range(0.02, 0.1), rng.range(0.05, 0.12));
        }
    }
    if (rustle > 0) {
        Buffer brush = Noise(len, rng);
        Band_Pass(brush, 3200, 0.7);
        Buffer mod = Noise(len, rng);
        Low_Pass(mod, 6, 0.7);
        Normalize(mod, 1);
        for (size_t i = 0; i < brush.size(); ++i) brush[i] *= float(0.5 + 0.5 * mod[i]);
        Mix(b, brush, 0, rustle);
    }
    b.resize(size_t(Samples(len)));
    Reverb(b, 0.4, 0.5, 0.12);
    Fade(b, 0.25, 0.45);
    return b;
}

} // namespace

Buffer Infantry(Rng& rng) {
    Buffer b = Squad(rng, 2.8, 6, 1.9, 0.6, 0);
    Normalize(b, 0.7);
    return b;
}

Buffer Infantry1(Rng& rng) {  // through brush and long grass
    Buffer b = Squad(rng, 2.8, 5, 1.7, 0.2, 0.18);
    Normalize(b, 0.7);
    return b;
}

Buffer Infantry2(Rng& rng) {  // at the double
    Buffer b = Squad(rng, 2.4, 5, 3.0, 0.7, 0);
    Normalize(b, 0.75);
    return b;
}

namespace {

ShotSpec Close_Shot(double bodyHz, double bright) {
    ShotSpec s;
    s.crack = 1.1;
    s.bodyHz = bodyHz;
    s.body = 0.6;
    s.bright = bright;
    s.decay = 0.03;
    s.tail = 0.3;
    s.tailDecay = 0.25;
    return s;
}

BurstSpec Smg(double rate, int rounds) {
    BurstSpec s;
    s.shot = Close_Shot(170, 4200);
    s.rate = rate;
    s.rounds = rounds;
    s.jitter = 0.04;
    s.mech = 0.12;
    s.mechHz = 1600;
    return s;
}

void Add_Scuffle(Buffer& b, Rng& rng, double from, double to, int blows) {
    for (int i = 0; i < blows; ++i) Mix(b, Scuffle_Blow(rng), rng.range(from, to), rng.range(0.25, 0.5));
    for (int i = 0; i < blows; ++i) Mix(b, Step(rng, 0.5, 1.0), rng.range(from, to), rng.range(0.3, 0.5));
}

} // namespace

Buffer Close_Combat_Cr(Rng& rng) {
    Buffer b;
    for (double at : {0.0, 0.22, 0.5}) Mix(b, Shot(rng, Close_Shot(200, 5000)), at, 0.8);  // pistol
    Mix(b, Explosion(rng, {0.3, 0.1, 0.5}), 0.75, 0.9);                                  // grenade
    Mix(b, Burst(rng, Smg(9, 7)), 1.35, 0.8);
    Add_Scuffle(b, rng, 0.1, 2.0, 6);
    Mix(b, Strike(rng, {620, 1500, 2700}, 0.08, 0.3, 0.7), 1.15, 0.25);  // steel on steel
    Echo(b, rng, 0.9, 0.3);
    Finish(b, 0.85);
    return b;
}

Buffer Close_Combat_Ne(Rng& rng) {
    Buffer b;
    Add_Scuffle(b, rng, 0.0, 1.6, 10);
    for (int i = 0; i < 3; ++i) {  // rifle butts
        Mix(b, Strike(rng, {rng.range(280, 340), rng.range(820, 900), rng.range(1450, 1600)}, 0.03, 0.15, 0.6),
            rng.range(0.2, 1.4), 0.5);
    }
    Mix(b, Shot(rng, Close_Shot(140, 6000)), 1.25, 0.9);
    Echo(b, rng, 0.9, 0.3);
    Finish(b, 0.85);
    return b;
}

Buffer Close_Combat_Cc(Rng& rng) {
    Buffer b = Burst(rng, Smg(9, 6));              // a slow sub-machine gun ...
    Mix(b, Burst(rng, Smg(15, 9)), 0.65, 0.8);     // ... answered by a fast one
    Mix(b, Shot(rng, Close_Shot(140, 6000)), 1.3, 0.8);
    Mix(b, Explosion(rng, {0.35, 0.1, 0.5}), 1.6, 1.0);
    Add_Scuffle(b, rng, 0.2, 1.6, 5);
    Echo(b, rng, 1.0, 0.3);
    Finish(b, 0.85);
    return b;
}

} // namespace gh::sounds
