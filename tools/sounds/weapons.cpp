// Small arms and infantry support weapons: rifles, machine guns of each nation, vehicle machine
// guns, the anti-tank rifle, the flame thrower and the two anti-tank launchers.

#include "recipes.h"
#include "voices.h"

namespace gh::sounds {
namespace {

ShotSpec Rifle_Shot(double distance = 0) {
    ShotSpec s;
    s.crack = 1.2;
    s.bodyHz = 140;
    s.body = 0.55;
    s.bright = 6000;
    s.dark = 500;
    s.decay = 0.035;
    s.tail = 0.4;
    s.tailDecay = 0.3;
    s.distance = distance;
    return s;
}

// Bolt worked back and forward: two dry metallic clacks.
void Add_Bolt(Buffer& b, Rng& rng, double at, double level) {
    Mix(b, Strike(rng, {1700, 3100, 4600}, 0.014, 0.08, 0.8), at, level);
    Mix(b, Strike(rng, {1500, 2900, 4300}, 0.018, 0.08, 0.8), at + 0.16, level * 1.2);
}

} // namespace

Buffer Rifle(Rng& rng) {
    Buffer b = Shot(rng, Rifle_Shot());
    Echo(b, rng, 0.9, 0.35);
    Add_Bolt(b, rng, 0.85, 0.12);
    Finish(b, 0.85);
    return b;
}

Buffer Rifle1(Rng& rng) {
    Buffer b = Shot(rng, Rifle_Shot());
    Mix(b, Shot(rng, Rifle_Shot(0.45)), 0.48, 0.9);
    Echo(b, rng, 1.0, 0.35);
    Finish(b, 0.85);
    return b;
}

Buffer Rifle2(Rng& rng) {  // a ragged volley of a section
    Buffer b;
    const double at[] = {0.0, 0.07, 0.19, 0.26, 0.41};
    const double dist[] = {0.1, 0.3, 0.0, 0.5, 0.35};
    for (int i = 0; i < 5; ++i) Mix(b, Shot(rng, Rifle_Shot(dist[i])), at[i], rng.range(0.7, 1.0));
    Echo(b, rng, 1.1, 0.35);
    Finish(b, 0.85);
    return b;
}

Buffer Rifle3(Rng& rng) {  // one heavy shot rolling down a valley
    ShotSpec s = Rifle_Shot();
    s.bodyHz = 120;
    s.body = 0.7;
    s.tail = 0.55;
    s.tailDecay = 0.45;
    Buffer b = Shot(rng, s);
    Echo(b, rng, 1.6, 0.5);
    Finish(b, 0.85);
    return b;
}

Buffer Rifle4(Rng& rng) {  // self-loading rifle: three quick shots and the clip's ping
    Buffer b;
    for (double at : {0.0, 0.27, 0.52}) Mix(b, Shot(rng, Rifle_Shot()), at, rng.range(0.85, 1.0));
    Echo(b, rng, 0.9, 0.3);
    Mix(b, Strike(rng, {2950, 5830, 8100}, 0.22, 0.6, 0.7), 0.8, 0.12);
    Finish(b, 0.85);
    return b;
}

Buffer Rifle5(Rng& rng) {  // scattered fire further off
    Buffer b;
    const double at[] = {0.0, 0.35, 0.62, 1.1, 1.45, 1.6};
    for (double t : at) Mix(b, Shot(rng, Rifle_Shot(rng.range(0.4, 0.8))), t, rng.range(0.6, 1.0));
    Echo(b, rng, 1.3, 0.45);
    Finish(b, 0.8);
    return b;
}

Buffer German_Mg(Rng& rng) {
    // The fast German gun: twenty rounds a second blur into a tearing rip.
    BurstSpec s;
    s.shot = Rifle_Shot();
    s.shot.bright = 7000;
    s.shot.bodyHz = 170;
    s.shot.decay = 0.025;
    s.shot.tail = 0.25;
    s.rate = 20;
    s.rounds = 19;
    s.jitter = 0.02;
    s.mech = 0.08;
    s.mechHz = 2100;
    Buffer b = Burst(rng, s);
    s.rounds = 12;
    Mix(b, Burst(rng, s), 1.3, 0.95);
    Echo(b, rng, 1.0, 0.22);
    Finish(b, 0.85);
    return b;
}

Buffer Russian_Mg(Rng& rng) {
    // Drum-fed gun at about nine rounds a second, a little uneven.
    BurstSpec s;
    s.shot = Rifle_Shot();
    s.shot.bright = 4800;
    s.shot.bodyHz = 130;
    s.shot.body = 0.7;
    s.shot.decay = 0.04;
    s.rate = 9.3;
    s.rounds = 14;
    s.jitter = 0.09;
    s.mech = 0.15;
    s.mechHz = 1400;
    Buffer b = Burst(rng, s);
    Echo(b, rng, 1.0, 0.22);
    Finish(b, 0.85);
    return b;
}

Buffer American_Mg(Rng& rng) {
    // Belt-fed .30: slow, even and deep.
    BurstSpec s;
    s.shot = Rifle_Shot();
    s.shot.bright = 3800;
    s.shot.bodyHz = 100;
    s.shot.body = 0.85;
    s.shot.decay = 0.045;
    s.shot.tail = 0.5;
    s.rate = 8;
    s.rounds = 13;
    s.jitter = 0.01;
    s.mech = 0.18;
    s.mechHz = 1100;
    Buffer b = Burst(rng, s);
    Echo(b, rng, 1.1, 0.22);
    Finish(b, 0.85);
    return b;
}

Buffer British_Mg(Rng& rng) {
    // Light gun fired in short, disciplined bursts.
    BurstSpec s;
    s.shot = Rifle_Shot();
    s.shot.bright = 5400;
    s.shot.bodyHz = 150;
    s.shot.body = 0.5;
    s.shot.decay = 0.032;
    s.rate = 8.5;
    s.rounds = 5;
    s.jitter = 0.02;
    s.mech = 0.14;
    s.mechHz = 1900;
    Buffer b = Burst(rng, s);
    s.rounds = 6;
    Mix(b, Burst(rng, s), 0.95, 1.0);
    Echo(b, rng, 1.0, 0.22);
    Finish(b, 0.85);
    return b;
}

namespace {

// A machine gun inside a steel hull: muffled, with the hull ringing along.
Buffer Hull_Mg(Rng& rng, double rate, int rounds, int rounds2, double bodyHz) {
    BurstSpec s;
    s.shot = Rifle_Shot();
    s.shot.bright = 3200;
    s.shot.bodyHz = bodyHz;
    s.shot.body = 0.8;
    s.shot.decay = 0.04;
    s.rate = rate;
    s.rounds = rounds;
    s.jitter = 0.03;
    s.mech = 0.25;
    s.mechHz = 900;
    Buffer b = Burst(rng, s);
    if (rounds2 > 0) {
        s.rounds = rounds2;
        Mix(b, Burst(rng, s), double(rounds) / rate + 0.45, 1.0);
    }
    Peak_Eq(b, 850, 2.5, 6);
    Peak_Eq(b, 1900, 3, 4);
    Echo(b, rng, 0.8, 0.2);
    return b;
}

} // namespace

Buffer Vehicle_Mg1(Rng& rng) {
    Buffer b = Hull_Mg(rng, 14, 14, 0, 140);
    Finish(b, 0.85);
    return b;
}

Buffer Vehicle_Mg2(Rng& rng) {
    Buffer b = Hull_Mg(rng, 10, 7, 9, 125);
    Finish(b, 0.85);
    return b;
}

Buffer Vehicle_Mg3(Rng& rng) {  // the heavy machine gun on the turret roof
    Buffer b = Hull_Mg(rng, 8.5, 12, 0, 85);
    Finish(b, 0.85);
    return b;
}

Buffer Anti_Tank_Rifle(Rng& rng) {
    ShotSpec s = Rifle_Shot();
    s.crack = 1.8;
    s.bodyHz = 95;
    s.body = 1.0;
    s.bright = 7000;
    s.decay = 0.07;
    s.tail = 0.6;
    s.tailDecay = 0.5;
    Buffer b = Shot(rng, s);
    Echo(b, rng, 1.3, 0.45);
    Mix(b, Strike(rng, {900, 2100, 3300}, 0.03, 0.12, 0.8), 1.05, 0.15);
    Mix(b, Strike(rng, {820, 1950, 3100}, 0.03, 0.12, 0.8), 1.25, 0.18);
    Finish(b, 0.85);
    return b;
}

Buffer Flame_Thrower(Rng& rng) {
    const double len = 2.3;
    Buffer b;
    // Igniter pop, then the roar of the burning jet with its flutter, then the dying flames.
    ShotSpec pop = Rifle_Shot();
    pop.crack = 0.3;
    pop.bright = 2500;
    pop.tail = 0.1;
    Mix(b, Shot(rng, pop), 0, 0.35);
    Buffer roar = Noise(len, rng);
    Swept(roar, Biquad::LowPass, Curve({{0, 3500}, {0.25, 1400}, {1.6, 1000}, {len, 500}}), 0.7);
    Buffer flutter = Noise(len, rng);
    Low_Pass(flutter, 14, 0.7);
    Normalize(flutter, 1);
    const auto env = Curve({{0, 0}, {0.12, 1}, {1.5, 0.85}, {2.0, 0.25}, {len, 0}});
    for (size_t i = 0; i < roar.size(); ++i) {
        const double t = double(i) / RATE;
        roar[i] *= float(env(t) * (0.7 + 0.3 * flutter[i]));
    }
    Mix(b, roar, 0.05, 1.0);
    Buffer low = Rumble(len, rng, 90);
    for (size_t i = 0; i < low.size(); ++i) low[i] *= float(env(double(i) / RATE));
    Mix(b, low, 0.05, 0.9);
    for (int i = 0; i < 70; ++i) {
        Buffer crackle = Noise(0.004, rng);
        Shape(crackle, 0, 0.0008);
        High_Pass(crackle, 1500);
        const double at = rng.range(0.1, len);
        Mix(b, crackle, at, rng.range(0.1, 0.4) * env(at));
    }
    Saturate(b, 1.6);
    Reverb(b, 0.6, 0.4, 0.2);
    Finish(b, 0.85);
    return b;
}

Buffer Bazooka(Rng& rng) {
    // Back-blast, the rocket's hiss running away, and the shaped charge going off on the target.
    ShotSpec blast = Rifle_Shot();
    blast.crack = 0.4;
    blast.bright = 3000;
    blast.bodyHz = 80;
    blast.body = 0.9;
    blast.decay = 0.06;
    blast.tail = 0.35;
    Buffer b = Shot(rng, blast);
    Buffer hiss = Noise(0.8, rng);
    Swept(hiss, Biquad::BandPass, Curve({{0, 3500}, {0.8, 700}}), 1.3);
    Shape(hiss, 0.01, 0.22);
    Mix(b, hiss, 0.01, 2.2);
    Mix(b, Explosion(rng, {0.3, 0.35, 0.3}), 0.75, 0.8);
    Echo(b, rng, 1.0, 0.3);
    Finish(b, 0.85);
    return b;
}

Buffer Piat(Rng& rng) {
    // Spring and spigot: a heavy mechanical clunk rather than a blast, then the bomb's burst.
    Buffer b = Strike(rng, {210, 530, 1080, 1900}, 0.07, 0.4, 0.7);
    Mix(b, Thump(0.3, 95, 45, 0.05), 0, 1.0);
    ShotSpec pop = Rifle_Shot();
    pop.crack = 0.4;
    pop.bright = 2200;
    pop.tail = 0.2;
    Mix(b, Shot(rng, pop), 0.005, 0.4);
    Mix(b, Explosion(rng, {0.35, 0.3, 0.4}), 0.85, 0.85);
    Echo(b, rng, 1.0, 0.3);
    Finish(b, 0.85);
    return b;
}

} // namespace gh::sounds
