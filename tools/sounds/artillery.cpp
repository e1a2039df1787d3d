// Guns of four calibres, light mortars, incoming shells and barrages, the artillery radio
// call, demolition charges, collapsing buildings and a shell that misses.

#include "recipes.h"
#include "voices.h"

namespace gh::sounds {
namespace {

// A gun's report; bigger calibres are deeper, longer and roll further.
Buffer Cannon(Rng& rng, double calibre) {
    const double k = (calibre - 50) / 40;  // 0 for 50 mm .. about 1 for 88 mm
    ShotSpec s;
    s.crack = 1.2 + 0.5 * k;
    s.bodyHz = 115 - 55 * k;
    s.body = 1.0 + 0.3 * k;
    s.bright = 5200 - 1000 * k;
    s.dark = 300 - 120 * k;
    s.decay = 0.06 + 0.08 * k;
    s.tail = 0.35 + 0.2 * k;
    s.tailDecay = 0.5 + 0.6 * k;
    Buffer b = Shot(rng, s);
    Mix(b, Thump(1.5, 60 - 20 * k, 30, 0.12 + 0.15 * k), 0, 0.4 + 0.3 * k);
    Echo(b, rng, 0.9 + 0.6 * k, 0.35);
    return b;
}

// The hollow cough of a light mortar tube, with the round leaving it.
Buffer Mortar_Thunk(Rng& rng, double pitch) {
    Buffer b = Thump(0.5, 180 * pitch, 85 * pitch, 0.06);
    Buffer tube = Noise(0.2, rng);
    Shape(tube, 0.001, 0.045);
    Band_Pass(tube, 430 * pitch, 5);
    Mix(b, tube, 0, 2.5);
    Buffer pop = Noise(0.03, rng);
    Shape(pop, 0, 0.006);
    High_Pass(pop, 900);
    Mix(b, pop, 0, 0.5);
    Buffer air = Noise(0.5, rng);
    Swept(air, Biquad::BandPass, Curve({{0, 900}, {0.5, 2200}}), 3);
    Shape(air, 0.05, 0.12, 0.03);
    Mix(b, air, 0, 0.5);
    Saturate(b, 1.4);
    Echo(b, rng, 0.9, 0.35);
    return b;
}

// Fixes a mortar firing sound to the length the firing routine waits before the arrival sound.
void Fit(Buffer& b, double seconds) {
    b.resize(size_t(Samples(seconds)), 0.f);
    Fade(b, 0.002, 0.15);
}

// Whistle of a falling shell over `len` seconds, rising in loudness to the end.
Buffer Whistle(Rng& rng, double len, double f0, double f1) {
    Buffer w = Glide(rng, len, [=](double t) {
        return f0 * std::pow(f1 / f0, t / len) * (1 + 0.006 * std::sin(2 * PI * 7 * t));
    }, 0.5);
    const double l = len;
    for (size_t i = 0; i < w.size(); ++i) {
        const double u = double(i) / RATE / l;
        w[i] *= float(0.05 + 0.95 * u * u);
    }
    Low_Pass(w, 5000);
    return w;
}

struct Hit {
    double at, size, distance;
};

Buffer Barrage(Rng& rng, std::initializer_list<Hit> hits) {
    Buffer b;
    for (const Hit& h : hits) Mix(b, Explosion(rng, {h.size, h.distance, 0.6}), h.at, 1.0 - 0.3 * h.distance);
    Echo(b, rng, 1.4, 0.35);
    return b;
}

} // namespace

Buffer Gun_50mm(Rng& rng) {
    Buffer b = Cannon(rng, 50);
    Finish(b, 0.85);
    return b;
}

Buffer Gun_76mm(Rng& rng) {
    Buffer b = Cannon(rng, 76);
    Finish(b, 0.85);
    return b;
}

Buffer Gun_85mm(Rng& rng) {
    Buffer b = Cannon(rng, 85);
    Finish(b, 0.85);
    return b;
}

Buffer Gun_88mm(Rng& rng) {
    Buffer b = Cannon(rng, 90);
    // The high-velocity round's strike far downrange.
    Mix(b, Explosion(rng, {0.45, 0.85, 0.2}), 1.15, 0.5);
    Finish(b, 0.85);
    return b;
}

Buffer Mortar_Fire(Rng& rng) {
    Buffer b = Strike(rng, {2300, 3900, 6100}, 0.03, 0.15, 0.7);  // round slid into the tube
    Scale(b, 0.15);
    Mix(b, Mortar_Thunk(rng, 1.0), 0.14, 1.0);
    Finish(b, 0.85);
    Fit(b, 1.4);
    return b;
}

Buffer Mortar_Fire2(Rng& rng) {
    Buffer b = Mortar_Thunk(rng, 0.9);
    Finish(b, 0.85);
    Fit(b, 1.4);
    return b;
}

Buffer Mortar_Fire3(Rng& rng) {  // two tubes, one after the other
    Buffer b = Mortar_Thunk(rng, 1.05);
    Mix(b, Mortar_Thunk(rng, 0.92), 0.55, 0.9);
    Finish(b, 0.85);
    Fit(b, 1.65);
    return b;
}

Buffer Mortar_Target(Rng& rng) {
    Buffer b = Whistle(rng, 0.5, 1500, 800);
    Scale(b, 0.35);
    Mix(b, Explosion(rng, {0.35, 0.15, 0.7}), 0.5, 1.0);
    Echo(b, rng, 1.0, 0.3);
    Finish(b, 0.85);
    return b;
}

Buffer Incoming(Rng& rng) {
    // The shell is heard for most of the pause before the barrage: a long falling whistle
    // with the tearing rush of air growing under it.
    const double len = 3.7;
    Buffer b = Whistle(rng, len, 1700, 650);
    Buffer rush = Noise(len, rng);
    Swept(rush, Biquad::BandPass, Curve({{0, 1400}, {len, 500}}), 1.5);
    for (size_t i = 0; i < rush.size(); ++i) {
        const double u = double(i) / RATE / len;
        rush[i] *= float(u * u * u);
    }
    Mix(b, rush, 0, 1.2);
    Fade(b, 0.3, 0.04);
    Normalize(b, 0.8);
    return b;
}

Buffer Oba(Rng& rng) {
    Buffer b = Barrage(rng, {{0, 0.6, 0.1}, {0.55, 0.5, 0.4}, {1.3, 0.6, 0.25}});
    Finish(b, 0.85);
    return b;
}

Buffer Oba1(Rng& rng) {
    Buffer b = Barrage(rng, {{0, 0.5, 0.2}, {0.3, 0.45, 0.45}, {0.9, 0.55, 0.1}, {1.6, 0.4, 0.6}});
    Finish(b, 0.85);
    return b;
}

Buffer Oba2(Rng& rng) {  // heavy salvo landing together
    Buffer b = Barrage(rng, {{0, 0.9, 0.05}, {0.06, 0.85, 0.3}, {1.2, 0.8, 0.35}, {1.27, 0.8, 0.5}});
    Finish(b, 0.85);
    return b;
}

Buffer Oba3(Rng& rng) {  // many lighter rounds in quick succession
    Buffer b = Barrage(rng, {{0, 0.35, 0.2}, {0.22, 0.3, 0.5}, {0.41, 0.35, 0.1}, {0.7, 0.3, 0.6},
                             {0.95, 0.35, 0.3}, {1.3, 0.3, 0.45}});
    Finish(b, 0.85);
    return b;
}

Buffer Oba4(Rng& rng) {  // the next rounds can be heard coming in between the bursts
    Buffer b = Barrage(rng, {{0, 0.55, 0.15}, {1.25, 0.55, 0.3}, {2.3, 0.6, 0.1}});
    Mix(b, Whistle(rng, 0.75, 1400, 750), 0.5, 0.25);
    Mix(b, Whistle(rng, 0.7, 1300, 700), 1.6, 0.25);
    Finish(b, 0.85);
    return b;
}

Buffer Oba5(Rng& rng) {  // a barrage walking in from afar
    Buffer b = Barrage(rng, {{0, 0.7, 0.8}, {0.45, 0.7, 0.6}, {0.95, 0.75, 0.4}, {1.5, 0.8, 0.2},
                             {2.0, 0.8, 0.05}});
    Finish(b, 0.85);
    return b;
}

Buffer Artillery_Radio(Rng& rng) {
    // Field radio: squelch, a burst of talk through static, squelch, a morse group; then the
    // guns far behind the line answering.
    const double talk = 1.5;
    Buffer b;
    Buffer static_ = Noise(2.6, rng);
    Band_Pass(static_, 1600, 0.6);
    Mix(b, static_, 0, 0.25);
    for (double at : {0.0, 0.05 + talk}) {
        Buffer squelch = Noise(0.12, rng);
        Band_Pass(squelch, 2000, 0.8);
        Shape(squelch, 0.002, 0.05);
        Mix(b, squelch, at, 0.9);
    }
    // Talk: a buzzing voice through moving formants, syllable by syllable.
    Buffer voice = Silence(talk);
    double phase = 0;
    for (size_t i = 0; i < voice.size(); ++i) {
        const double t = double(i) / RATE;
        phase += (110 + 20 * std::sin(2 * PI * 1.3 * t)) / RATE;
        if (phase >= 1) phase -= 1;
        voice[i] = float(phase < 0.1 ? 1 : -0.1);
    }
    Buffer spoken = Silence(talk);
    for (double t = 0.05; t < talk - 0.15; t += rng.range(0.12, 0.22)) {
        const double len = rng.range(0.09, 0.18);
        Buffer syl(voice.begin() + Samples(t), voice.begin() + Samples(t + len));
        Buffer f1 = syl, f2 = syl;
        Band_Pass(f1, rng.range(400, 800), 5);
        Band_Pass(f2, rng.range(1100, 2200), 6);
        Mix(f1, f2, 0, 0.7);
        Fade(f1, 0.02, 0.03);
        Mix(spoken, f1, t, rng.range(0.6, 1.0));
    }
    High_Pass(spoken, 350);
    Saturate(spoken, 3);
    Mix(b, spoken, 0.1, 0.9);
    // Morse: dash dot dash (K, over to you).
    double t = 1.75;
    for (double len : {0.18, 0.06, 0.18}) {
        Buffer tone = Glide(rng, len, [](double) { return 760.0; }, 0);
        Fade(tone, 0.005, 0.005);
        Mix(b, tone, t, 0.35);
        t += len + 0.06;
    }
    for (double at : {2.7, 3.15, 3.5}) {
        Buffer far = Explosion(rng, {0.7, 1.0, 0.0});
        Low_Pass(far, 500);
        Mix(b, far, at, 0.9);
    }
    Finish(b, 0.85);
    return b;
}

Buffer Demolition_Charge(Rng& rng) {
    Buffer b = Explosion(rng, {0.9, 0.0, 1.0});
    // Timber and masonry breaking in the blast.
    for (int i = 0; i < 14; ++i) {
        Mix(b, Strike(rng, {rng.range(300, 600), rng.range(800, 1400), rng.range(1800, 2600)}, 0.03, 0.15, 0.7),
            rng.range(0.05, 0.6), rng.range(0.1, 0.3));
    }
    Echo(b, rng, 1.4, 0.4);
    Finish(b, 0.85);
    return b;
}

Buffer Rubble(Rng& rng) {
    const double len = 3.2;
    Buffer b = Rumble(len, rng, 80);
    const auto swell = Curve({{0, 0}, {0.5, 1}, {1.4, 0.7}, {len, 0}});
    for (size_t i = 0; i < b.size(); ++i) b[i] *= float(swell(double(i) / RATE) * 0.8);
    for (double at : {0.2, 0.55, 0.9}) Mix(b, Thump(0.6, 70, 35, 0.12), at, 0.7);
    // Bricks, beams and stones: thick early, thinning out.
    for (int i = 0; i < 140; ++i) {
        const double u = rng.unit();
        const double at = 0.1 + 2.6 * u * u;
        const bool wood = rng.unit() < 0.3;
        Buffer piece = wood ? Strike(rng, {rng.range(350, 550), rng.range(900, 1300)}, 0.04, 0.15, 0.6)
                            : Strike(rng, {rng.range(200, 500), rng.range(700, 1100), rng.range(1600, 2400)},
                                     0.012, 0.08, 0.5);
        Mix(b, piece, at, rng.range(0.05, 0.22) * (1 - 0.6 * at / len));
    }
    Buffer dust = Noise(len, rng);
    Band_Pass(dust, 2500, 0.6);
    Shape(dust, 0.4, 0.9);
    Mix(b, dust, 0, 0.12);
    Reverb(b, 0.8, 0.5, 0.25);
    Finish(b, 0.85);
    return b;
}

Buffer Shell_Miss(Rng& rng) {
    // A round cracking past and ploughing into the ground behind.
    const double len = 0.55;
    Buffer whiz = Noise(len, rng);
    Swept(whiz, Biquad::BandPass, Curve({{0, 3200}, {len, 900}}), 2.5);
    for (size_t i = 0; i < whiz.size(); ++i) {
        const double u = double(i) / RATE / len;
        whiz[i] *= float(std::exp(-std::pow((u - 0.45) / 0.22, 2)));
    }
    Buffer b;
    Mix(b, whiz, 0, 2.0);
    Buffer tone = Glide(rng, len, [=](double t) { return 2100 - 1000 * t / len; }, 0.2);
    for (size_t i = 0; i < tone.size(); ++i) {
        const double u = double(i) / RATE / len;
        tone[i] *= float(std::exp(-std::pow((u - 0.45) / 0.2, 2)));
    }
    Mix(b, tone, 0, 0.25);
    Mix(b, Explosion(rng, {0.35, 0.7, 0.5}), 0.6, 0.9);
    Echo(b, rng, 1.0, 0.3);
    Finish(b, 0.85);
    return b;
}

} // namespace gh::sounds
