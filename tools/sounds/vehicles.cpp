// Tanks, half-tracks and armoured cars: starting, stopping and moving, and the hatch.

#include "recipes.h"
#include "voices.h"

namespace gh::sounds {
namespace {

struct Drive {
    double seconds;
    std::function<double(double)> fireHz;  // engine firing rate over time
    std::function<double(double)> speed;   // 0..1, for the running gear
    double tone;                           // engine cut-off: low for big engines
    double squeal, clank;                  // tracks; both 0 for a wheeled car
    double tyres;                          // wheel and road noise
};

Buffer Moving(Rng& rng, const Drive& d) {
    Buffer b = Engine(rng, d.seconds, d.fireHz, 0.18, d.tone, 12);
    Scale(b, 1.0 / std::max(1e-6, Peak(b)));
    if (d.clank > 0 || d.squeal > 0) {
        Buffer tracks = Tracks(rng, d.seconds, d.speed, d.squeal, d.clank);
        Normalize(tracks, 1);
        Mix(b, tracks, 0, 0.8);
    }
    if (d.tyres > 0) {
        Buffer road = Noise(d.seconds, rng);
        Low_Pass(road, 450);
        Normalize(road, 1);
        Buffer gravel = Noise(d.seconds, rng);
        Band_Pass(gravel, 2600, 0.8);
        for (size_t i = 0; i < road.size(); ++i) {
            const double v = d.speed(double(i) / RATE);
            road[i] = float(road[i] * v + gravel[i] * 0.25 * v);
        }
        Mix(b, road, 0, d.tyres);
        // Suspension and stowage rattling over bumps.
        for (double t = rng.range(0.1, 0.4); t < d.seconds - 0.1; t += rng.range(0.15, 0.5)) {
            Mix(b, Strike(rng, {rng.range(500, 900), rng.range(1300, 2100)}, 0.02, 0.08, 0.7), t,
                rng.range(0.05, 0.15));
        }
    }
    Reverb(b, 0.5, 0.6, 0.15);
    Fade(b, 0.35, 0.5);
    b.resize(size_t(Samples(d.seconds)));
    Fade(b, 0, 0.4);
    return b;
}

// A gear change: the engine note drops, a clunk in the gearbox, the note climbs again.
Buffer Gear_Clunk(Rng& rng) { return Strike(rng, {180, 430, 980}, 0.06, 0.3, 0.6); }

} // namespace

Buffer Afv_Start(Rng& rng) {
    const double len = 3.4;
    Buffer b;
    // Starter motor whining while the engine turns over against its compression.
    Buffer starter = Glide(rng, 1.0, [](double t) { return 170 + 60 * t; }, 0.1);
    Buffer starter2 = Glide(rng, 1.0, [](double t) { return 340 + 120 * t; }, 0.1);
    Mix(starter, starter2, 0, 0.4);
    Fade(starter, 0.05, 0.2);
    Mix(b, starter, 0, 0.18);
    Buffer cranking = Engine(rng, 1.05, [](double) { return 9.0; }, 0.3, 350, 6);
    Normalize(cranking, 1);
    Fade(cranking, 0.1, 0.1);
    Mix(b, cranking, 0, 0.45);
    // It catches: a cough of exhaust, a rev, then idle with a blip of the throttle.
    Buffer cough = Noise(0.25, rng);
    Shape(cough, 0.002, 0.05);
    Low_Pass(cough, 600);
    Mix(b, cough, 0.95, 1.5);
    const auto fire = Curve({{0, 14}, {0.45, 70}, {0.9, 42}, {1.3, 30}, {1.5, 30}, {1.7, 48}, {2.0, 32}, {2.4, 30}});
    Buffer running = Engine(rng, len - 0.95, fire, 0.25, 650, 12);
    Normalize(running, 1);
    Fade(running, 0.03, 0.3);
    Mix(b, running, 0.95, 0.9);
    Reverb(b, 0.5, 0.6, 0.15);
    b.resize(size_t(Samples(len)));
    Fade(b, 0, 0.3);
    Normalize(b, 0.8);
    return b;
}

Buffer Afv_Stop(Rng& rng) {
    const double len = 2.6;
    // Running at a fast idle, the ignition cut: the engine runs down in uneven chugs.
    const auto fire = Curve({{0, 40}, {0.7, 40}, {1.5, 10}, {1.9, 4}});
    Buffer b = Engine(rng, 1.95, fire, 0.35, 600, 12);
    const auto level = Curve({{0, 1}, {0.7, 1}, {1.5, 0.5}, {1.95, 0}});
    for (size_t i = 0; i < b.size(); ++i) b[i] *= float(level(double(i) / RATE));
    Normalize(b, 1);
    Mix(b, Strike(rng, {190, 460, 1020}, 0.08, 0.4, 0.6), 1.85, 0.35);  // the hull settling
    Mix(b, Strike(rng, {1300, 2900}, 0.02, 0.1, 0.7), 2.05, 0.15);
    Reverb(b, 0.5, 0.6, 0.15);
    b.resize(size_t(Samples(len)));
    Fade(b, 0.02, 0.2);
    Normalize(b, 0.8);
    return b;
}

Buffer Afv_Move1(Rng& rng) {  // steady pace
    Buffer b = Moving(rng, {3.2, [](double) { return 55.0; }, [](double) { return 0.6; }, 600, 0.7, 1.0, 0});
    Normalize(b, 0.75);
    return b;
}

Buffer Afv_Move2(Rng& rng) {  // pulling away
    Buffer b = Moving(rng, {3.2, Curve({{0, 38}, {3.2, 72}}), Curve({{0, 0.25}, {3.2, 0.85}}), 650, 0.5, 1.0, 0});
    Normalize(b, 0.75);
    return b;
}

Buffer Afv_Move3(Rng& rng) {  // a heavy tank grinding along slowly
    Buffer b = Moving(rng, {3.4, [](double t) { return 36 + 2 * std::sin(t * 2.1); }, [](double) { return 0.33; },
                            420, 1.3, 1.3, 0});
    Normalize(b, 0.8);
    return b;
}

Buffer Afv_Move4(Rng& rng) {  // a light tank at speed
    Buffer b = Moving(rng, {3.0, [](double) { return 78.0; }, [](double) { return 0.92; }, 900, 0.35, 0.7, 0});
    Normalize(b, 0.75);
    return b;
}

Buffer Afv_Move5(Rng& rng) {  // changing gear on the move
    Buffer b = Moving(rng, {3.4, Curve({{0, 58}, {1.3, 66}, {1.5, 40}, {3.4, 62}}), [](double) { return 0.55; },
                            600, 0.6, 1.0, 0});
    Mix(b, Gear_Clunk(rng), 1.45, 0.25);
    Normalize(b, 0.75);
    return b;
}

Buffer Afv_Move6(Rng& rng) {  // slowing down, brakes squealing
    Buffer b = Moving(rng, {3.2, Curve({{0, 62}, {3.2, 36}}), Curve({{0, 0.75}, {3.2, 0.15}}), 600, 0.6, 1.0, 0});
    Buffer brake = Glide(rng, 0.9, [](double t) { return 2300 - 400 * t; }, 0.4);
    Fade(brake, 0.2, 0.4);
    Mix(b, brake, 2.0, 0.12);
    Normalize(b, 0.75);
    return b;
}

Buffer Car_Halftrack1(Rng& rng) {  // half-track: petrol six, light tracks at the back
    Buffer b = Moving(rng, {3.0, Curve({{0, 88}, {3.0, 98}}), [](double) { return 0.55; }, 1100, 0.2, 0.5, 0.3});
    Normalize(b, 0.75);
    return b;
}

Buffer Car_Halftrack2(Rng& rng) {  // armoured car accelerating on its wheels
    Buffer b = Moving(rng, {3.0, Curve({{0, 80}, {3.0, 125}}), Curve({{0, 0.4}, {3.0, 0.9}}), 1300, 0, 0, 0.5});
    Normalize(b, 0.75);
    return b;
}

Buffer Car_Halftrack3(Rng& rng) {  // half-track changing gear
    Buffer b = Moving(rng, {3.2, Curve({{0, 95}, {1.2, 108}, {1.4, 70}, {3.2, 100}}), [](double) { return 0.6; },
                            1100, 0.25, 0.55, 0.3});
    Mix(b, Gear_Clunk(rng), 1.35, 0.2);
    Normalize(b, 0.75);
    return b;
}

namespace {

// A hinge dragging: stick-slip pulses through the hatch's ringing.
Buffer Creak(Rng& rng, double len, double f0, double f1) {
    Buffer pulses = Silence(len);
    double phase = 0;
    for (size_t i = 0; i < pulses.size(); ++i) {
        const double t = double(i) / RATE;
        phase += (f0 + (f1 - f0) * t / len) * (1 + 0.15 * rng.white()) / RATE;
        if (phase >= 1) {
            phase -= 1;
            pulses[i] = float(rng.range(0.5, 1.0));
        }
    }
    Buffer b = pulses;
    Band_Pass(b, 750, 6);
    Buffer high = pulses;
    Band_Pass(high, 1650, 8);
    Mix(b, high, 0, 0.6);
    Fade(b, len * 0.2, len * 0.3);
    return b;
}

} // namespace

Buffer Crew_Exposed(Rng& rng) {
    Buffer b = Strike(rng, {950, 2150, 3450}, 0.05, 0.2, 0.8);  // latch thrown
    Scale(b, 0.5);
    Mix(b, Creak(rng, 0.45, 70, 110), 0.1, 0.6);
    Mix(b, Strike(rng, {145, 335, 730, 1360}, 0.25, 0.9, 0.7), 0.58, 0.9);  // hatch on its stop
    Mix(b, Thump(0.2, 110, 60, 0.04), 0.58, 0.5);
    Reverb(b, 0.35, 0.5, 0.15);
    Finish(b, 0.8);
    return b;
}

Buffer Buttoned_Up(Rng& rng) {
    Buffer b = Creak(rng, 0.22, 90, 130);
    Scale(b, 0.5);
    Mix(b, Thump(0.4, 125, 60, 0.06), 0.25, 1.0);  // the hatch slammed shut
    Mix(b, Strike(rng, {160, 390, 830, 1570, 2600}, 0.3, 1.0, 0.75), 0.25, 1.0);
    Mix(b, Strike(rng, {2200, 3900}, 0.02, 0.1, 0.8), 0.55, 0.35);  // and latched
    Reverb(b, 0.3, 0.4, 0.25);
    Finish(b, 0.85);
    return b;
}

} // namespace gh::sounds
