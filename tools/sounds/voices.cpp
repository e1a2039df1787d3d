/*
 * Builds each sound by layering short synthetic parts: filtered noise, pitched thumps, metallic
 * strikes and rumble. Each part is mixed into an output buffer at a time offset and level, then
 * the whole is saturated and filtered. Burst repeats Shot on a jittered grid, and Curve turns
 * breakpoints into the time functions that Engine, Tracks and the sweeps take. The one Rng is
 * passed by reference through every call, so the order of calls fixes the result for a given seed.
 * Finish is the last step applied to a finished sound.
 */
#include "voices.h"

#include <algorithm>

namespace gh::sounds {

Buffer Shot(Rng& rng, const ShotSpec& s) {
    // Length follows the tail decay, capped at 4 s: tailDecay 0.35 gives 1.85 s, and any tailDecay
    // of 0.78 or more gives 4 s.
    const double len = std::min(0.1 + s.tailDecay * 5, 4.0);
    Buffer out = Silence(len);

    Buffer blast = Noise(len, rng);
    Shape(blast, 0.0004, s.decay);
    const double bright = s.bright, dark = s.dark;
    // The cut-off decays from bright towards dark with a 30 ms time constant. With 5000 and 400 it
    // is about 2090 Hz at 30 ms and near 400 Hz by 150 ms.
    Swept(blast, Biquad::LowPass, [=](double t) { return dark + (bright - dark) * std::exp(-t / 0.03); },
          0.8);
    Mix(out, blast, 0, 1.0);

    // A 4 ms high-passed click supplies the crack at the very start.
    Buffer crack = Noise(0.004, rng);
    Shape(crack, 0, 0.0007);
    High_Pass(crack, 1800);
    Mix(out, crack, 0, s.crack * 1.4);

    Mix(out, Thump(len, s.bodyHz, s.bodyHz * 0.45, s.decay * 2.2), 0, s.body);

    Buffer tail = Rumble(len, rng, 260);
    Shape(tail, 0.012, s.tailDecay);
    Mix(out, tail, 0, s.tail);

    // Saturation follows the summing, so all layers clip together rather than each on its own.
    Saturate(out, 2.0);
    if (s.distance > 0) {
        // Distance darkens and lowers the sound: at distance 1 the cut-off is 1050 Hz and the gain
        // 0.3.
        Low_Pass(out, 7000 * (1 - 0.85 * s.distance), 0.7);
        Scale(out, 1 - 0.7 * s.distance);
    }
    return out;
}

Buffer Burst(Rng& rng, const BurstSpec& s) {
    Buffer out;
    const double interval = 1.0 / s.rate;
    double t = 0;
    for (int i = 0; i < s.rounds; ++i) {
        ShotSpec shot = s.shot;
        // Each round gets slightly different brightness and pitch so the repeats do not sound
        // identical.
        shot.bright *= rng.range(0.85, 1.1);
        shot.bodyHz *= rng.range(0.95, 1.05);
        // Later rounds of a long burst ring into the earlier ones; keep their own tails short.
        shot.tailDecay *= i + 1 == s.rounds ? 1.0 : 0.5;
        Mix(out, Shot(rng, shot), t, rng.range(0.85, 1.0));
        if (s.mech > 0) {
            Buffer clack = Strike(rng, {s.mechHz, s.mechHz * 2.63, s.mechHz * 4.1}, 0.012, 0.06);
            // The mechanism clack lands 45% of the way to the next round.
            Mix(out, clack, t + interval * 0.45, s.mech);
        }
        // The next round's time is the interval scaled by ±jitter. Rate 10 with jitter 0.02 gives
        // steps of 0.098 to 0.102 s.
        t += interval * (1 + rng.range(-s.jitter, s.jitter));
    }
    return out;
}

Buffer Explosion(Rng& rng, const BlastSpec& s) {
    // Size 0.5 gives a 2.5 s buffer.
    const double len = 1.2 + 2.6 * s.size;
    Buffer out = Silence(len);
    // The crack, debris and falling rain are scaled by near, so they vanish at distance 1.
    const double near = 1 - s.distance;

    Buffer crack = Noise(0.012, rng);
    Shape(crack, 0, 0.002);
    High_Pass(crack, 1200);
    Mix(out, crack, 0, 0.9 * near);

    Buffer blast = Noise(len, rng);
    Shape(blast, 0.002, 0.12 + 0.35 * s.size);
    const double top = 4500 - 3000 * s.distance, tau = 0.07 + 0.15 * s.size;
    // The cut-off falls from 140 + top towards 140 Hz. At distance 0 it starts at 4640 Hz, and
    // larger blasts decay more slowly.
    Swept(blast, Biquad::LowPass, [=](double t) { return 140 + top * std::exp(-t / tau); }, 0.9);
    Mix(out, blast, 0, 1.3);

    Mix(out, Thump(len, 75 - 30 * s.size, 26, 0.22 + 0.5 * s.size), 0, 1.3);

    Buffer rumble = Rumble(len, rng, 110);
    Shape(rumble, 0.03, 0.45 + 1.1 * s.size);
    Mix(out, rumble, 0, 0.55);

    if (s.debris > 0) {
        // Clods and stones coming down, densest early.
        const double span = 0.4 + 1.3 * s.size;
        // Debris 0.5 and size 0.5 give int(10 + 31.5) = 41 pieces.
        const int pieces = int(10 + 70 * s.debris * (0.4 + s.size));
        for (int i = 0; i < pieces; ++i) {
            const double u = rng.unit();
            // Squaring u skews the impacts early: half of them land in the first quarter of the
            // span.
            const double at = 0.12 + span * u * u;
            Buffer piece = Strike(rng, {rng.range(250, 700), rng.range(900, 1600), rng.range(2000, 3200)},
                                  rng.range(0.008, 0.025), 0.08, 0.6);
            Mix(out, piece, at, s.debris * rng.range(0.04, 0.16) * near);
        }
        Buffer rain = Noise(len, rng);
        High_Pass(rain, 900);
        Low_Pass(rain, 4500);
        Shape(rain, 0.25, 0.35 + 0.4 * s.size, 0.1);
        Mix(out, rain, 0, 0.12 * s.debris * near);
    }
    Saturate(out, 2.5);
    if (s.distance > 0) {
        Low_Pass(out, 6000 * (1 - 0.85 * s.distance), 0.7);
        Scale(out, 1 - 0.65 * s.distance);
    }
    return out;
}

Buffer Engine(Rng& rng, double seconds, const std::function<double(double)>& fireHz,
              double roughness, double tone, int cylinders) {
    Buffer out = Silence(seconds);
    // Every cylinder gets a fixed random strength. The vector always has at least one entry, even
    // when cylinders is 0 or negative.
    std::vector<double> pattern(size_t(std::max(1, cylinders)));
    for (double& p : pattern) p = rng.range(0.7, 1.0);
    double phase = 0, amp = 1;
    size_t firing = 0;
    Biquad grit(Biquad::BandPass, 900, 0.8);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / RATE;
        // The phase accumulates fireHz/RATE per sample, and each time it passes 1 a new firing
        // starts. At 30 Hz there is one firing every 1/30 s.
        phase += fireHz(t) / RATE;
        if (phase >= 1) {
            phase -= 1;
            ++firing;
            // Firings cycle through the cylinder pattern, with a random deviation scaled by
            // roughness.
            amp = pattern[firing % pattern.size()] * (1 + roughness * rng.white());
        }
        // Each firing swells quickly and dies away over the cycle: a thrum, not a tick.
        const double pulse = amp * ((phase < 0.1 ? phase / 0.1 : std::exp(-(phase - 0.1) * 5)) - 0.3);
        // Band-passed noise, gated by exp(-4·phase), adds a combustion rasp at the start of each
        // cycle.
        const double combustion = grit.run(float(rng.white())) * amp * std::exp(-phase * 4);
        out[i] = float(pulse + 0.6 * combustion);
    }
    Low_Pass(out, tone, 0.9);
    Peak_Eq(out, tone * 0.35, 1.2, 5);
    High_Pass(out, 25);
    // The pulse train is normalised to peak 1 before the bed is added, so 0.35 is relative to the
    // engine's own peak.
    Normalize(out, 1);
    Buffer bed = Rumble(seconds, rng, tone * 0.3);  // the block and the exhaust booming
    Mix(out, bed, 0, 0.35);
    return out;
}

Buffer Tracks(Rng& rng, double seconds, const std::function<double(double)>& speed,
              double squeal, double clank) {
    Buffer out = Silence(seconds);
    // Link clank.
    for (double t = 0; t < seconds;) {
        // Clamping the speed keeps the link rate between 3.55 and 14 per second: about 0.28 s
        // apart at the slowest and 71 ms at full speed.
        const double v = std::clamp(speed(t), 0.05, 1.0);
        Buffer link = Strike(rng, {rng.range(650, 1100), rng.range(1500, 2400), rng.range(2800, 3900)},
                             rng.range(0.012, 0.03), 0.09, 0.8);
        Mix(out, link, t, clank * rng.range(0.25, 0.6) * (0.5 + 0.5 * v));
        Mix(out, Thump(0.08, 190, 110, 0.018), t, clank * 0.35 * v);
        t += 1.0 / (3 + 11 * v) * rng.range(0.8, 1.2);
    }
    // Wheel and idler squeal, the sound everyone knows from tank films.
    for (double t = rng.range(0.1, 0.5); t < seconds - 0.2; t += rng.range(0.35, 1.1) / std::max(0.2, squeal)) {
        const double len = rng.range(0.15, 0.45);
        const double f0 = rng.range(1100, 2500), bend = rng.range(-0.25, 0.2);
        const double wob = rng.range(6, 11);
        Buffer s = Glide(rng, len, [=](double u) {
            // Pitch bends linearly by bend over the squeal's length, with a 2% vibrato at wob Hz.
            return f0 * (1 + bend * u / len) * (1 + 0.02 * std::sin(2 * PI * wob * u));
        }, 0.3);
        Fade(s, len * 0.3, len * 0.5);
        Mix(out, s, t, squeal * rng.range(0.06, 0.14));
    }
    Buffer ground = Rumble(seconds, rng, 90);
    // Ground rumble grows with speed, from 0.25 at speed 0 to 0.7 at speed 1.
    for (size_t i = 0; i < ground.size(); ++i) ground[i] *= float(0.25 + 0.45 * speed(double(i) / RATE));
    Mix(out, ground, 0, 0.6);
    return out;
}

Buffer Step(Rng& rng, double hard, double weight) {
    Buffer out = Noise(0.14, rng);
    Shape(out, 0.003, 0.025);
    // The band centre rises with hardness: at hard 1 it is doubled.
    Band_Pass(out, rng.range(280, 800) * (1 + hard), 1.1);
    Scale(out, 3.0);
    for (int i = 0, n = 4 + rng.pick(10); i < n; ++i) {
        Buffer grain = Noise(0.003, rng);
        Shape(grain, 0, 0.0006);
        High_Pass(grain, 2200);
        // The grit grains are scaled by hard, so on soft ground (hard 0) they are silent.
        Mix(out, grain, rng.range(0.0, 0.07), hard * rng.range(0.1, 0.35));
    }
    Mix(out, Thump(0.1, 110, 65, 0.02), 0, 0.5 * weight);
    return out;
}

Buffer Gear_Jingle(Rng& rng) {
    return Strike(rng, {rng.range(2300, 3400), rng.range(4100, 5200)}, rng.range(0.01, 0.03), 0.08);
}

Buffer Scuffle_Blow(Rng& rng) {
    Buffer out = Strike(rng, {rng.range(250, 380), rng.range(700, 950), rng.range(1400, 1800)},
                        0.02, 0.12, 0.5);
    Buffer cloth = Noise(0.15, rng);
    Shape(cloth, 0.01, 0.04);
    Band_Pass(cloth, 1800, 0.7);
    Mix(out, cloth, 0, 0.8);
    Mix(out, Thump(0.12, 140, 70, 0.03), 0, 0.9);
    return out;
}

std::function<double(double)> Curve(std::vector<std::pair<double, double>> points) {
    return [points = std::move(points)](double t) {
        // Points must be non-empty and sorted by time. For example, Curve({{0,0},{1,10}})(0.25)
        // returns 2.5. Two points with the same time give a step, since the segment between them
        // is never entered.
        if (t <= points.front().first) return points.front().second;
        for (size_t i = 1; i < points.size(); ++i) {
            if (t <= points[i].first) {
                const auto [t0, v0] = points[i - 1];
                const auto [t1, v1] = points[i];
                return v0 + (v1 - v0) * (t - t0) / (t1 - t0);
            }
        }
        return points.back().second;
    };
}

void Finish(Buffer& b, double peak) {
    Trim_Tail(b, 0.008, 0.05);
    Fade(b, 0.002, 0);
    // Normalising comes last, so the peak is measured after trimming and fading.
    Normalize(b, peak);
}

} // namespace gh::sounds
