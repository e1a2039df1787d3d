/*
 * Mono float-buffer synthesis at RATE: generators (silence, noise, rumble, struck partials,
 * thumps, glides) build buffers that the in-place filters, envelopes, mixers and level tools then
 * reshape. Each filter pass runs one Biquad, whose coefficients come from set and whose history
 * carries across run calls. Randomness comes only from the caller's Rng, so the same seed and call
 * order give the same samples. Echo and Reverb lengthen the buffer with Pad before writing their
 * tails, and Trim_Tail cuts trailing quiet afterwards.
 */
#include "dsp.h"

#include <algorithm>

namespace gh::sounds {

// Computes normalised coefficients for kind_ but leaves the history untouched, so the cut-off can
// move mid-stream without restarting the filter.
void Biquad::set(double hz, double q, double gainDb) {
    // Keeps the frequency between 10 Hz and 0.45 of the rate (9922.5 Hz at 22050), so w0 stays
    // below 0.9π.
    hz = std::clamp(hz, 10.0, RATE * 0.45);
    const double w0 = 2 * PI * hz / RATE;
    // alpha sets the bandwidth: for q = 0.707 at 1 kHz, w0 ≈ 0.285, sin ≈ 0.281 and alpha ≈ 0.199.
    const double c = std::cos(w0), alpha = std::sin(w0) / (2 * q);
    double b0 = 0, b1 = 0, b2 = 0, a0 = 1, a1 = -2 * c, a2 = 0;
    switch (kind_) {
    case LowPass:
        b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2, a0 = 1 + alpha, a2 = 1 - alpha;
        break;
    case HighPass:
        b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2, a0 = 1 + alpha, a2 = 1 - alpha;
        break;
    case BandPass:
        b0 = alpha, b1 = 0, b2 = -alpha, a0 = 1 + alpha, a2 = 1 - alpha;
        break;
    case Peak: {
        // A is the square root of the linear gain, so +6 dB gives A ≈ 1.41 and a centre boost of
        // A² ≈ 2.
        const double A = std::pow(10.0, gainDb / 40);
        b0 = 1 + alpha * A, b1 = -2 * c, b2 = 1 - alpha * A, a0 = 1 + alpha / A,
        a2 = 1 - alpha / A;
        break;
    }
    }
    // Dividing through by a0 lets run treat the leading output coefficient as one.
    b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
}

Buffer Silence(double seconds) { return Buffer(size_t(std::max(0, Samples(seconds))), 0.f); }

Buffer Noise(double seconds, Rng& rng) {
    Buffer b = Silence(seconds);
    for (float& x : b) x = float(rng.white());
    return b;
}

// The second low-pass, at 1.5 times the cut-off, steepens the roll-off; the result is then scaled
// to peak 1.
Buffer Rumble(double seconds, Rng& rng, double hz) {
    Buffer b = Noise(seconds, rng);
    Low_Pass(b, hz, 0.6);
    Low_Pass(b, hz * 1.5, 0.6);
    Normalize(b, 1);
    return b;
}

void Mix(Buffer& dst, const Buffer& src, double at, double gain) {
    // A negative start counts as 0, and dst grows with zeros so src always fits: a 1 s src mixed
    // at 0.5 s into a 1 s dst makes dst 1.5 s.
    const size_t start = size_t(std::max(0, Samples(at)));
    if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.f);
    for (size_t i = 0; i < src.size(); ++i) dst[start + i] += float(src[i] * gain);
}

void Scale(Buffer& b, double gain) {
    for (float& x : b) x = float(x * gain);
}

namespace {
// Takes the filter by value, so each whole-buffer pass starts with zero history.
void Run(Buffer& b, Biquad f) {
    for (float& x : b) x = f.run(x);
}
} // namespace

void Low_Pass(Buffer& b, double hz, double q) { Run(b, Biquad(Biquad::LowPass, hz, q)); }
void High_Pass(Buffer& b, double hz, double q) { Run(b, Biquad(Biquad::HighPass, hz, q)); }
void Band_Pass(Buffer& b, double hz, double q) { Run(b, Biquad(Biquad::BandPass, hz, q)); }
void Peak_Eq(Buffer& b, double hz, double q, double gainDb) {
    Run(b, Biquad(Biquad::Peak, hz, q, gainDb));
}

void Swept(Buffer& b, Biquad::Kind kind, const std::function<double(double)>& hz, double q) {
    Biquad f(kind, hz(0), q);
    for (size_t i = 0; i < b.size(); ++i) {
        // Coefficients follow hz only every 16 samples (about 0.7 ms); before the first update the
        // filter uses hz(0) from construction.
        if (i % 16 == 0) f.set(hz(double(i) / RATE), q);
        b[i] = f.run(b[i]);
    }
}

void Shape(Buffer& b, double attack, double decay, double start) {
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = double(i) / RATE - start;
        double e = 0;
        if (t >= 0) {
            // An attack of 0 starts at full level; otherwise the level rises as 1 − e^(−t/attack)
            // while decaying as e^(−t/decay). Samples before start become silent.
            e = attack > 0 ? 1 - std::exp(-t / attack) : 1;
            e *= std::exp(-t / decay);
        }
        b[i] = float(b[i] * e);
    }
}

void Fade(Buffer& b, double fadeIn, double fadeOut) {
    const size_t in = size_t(Samples(fadeIn)), out = size_t(Samples(fadeOut));
    for (size_t i = 0; i < b.size(); ++i) {
        double g = 1;
        // Raised-cosine ramp: with a 100-sample fade-in, sample 50 gets gain 0.5. A zero length
        // skips the ramp because i < 0 never holds.
        if (i < in) g *= 0.5 - 0.5 * std::cos(PI * double(i) / in);
        // left counts the samples after i, so under a fade-out the last sample gets gain 0.
        const size_t left = b.size() - 1 - i;
        if (left < out) g *= 0.5 - 0.5 * std::cos(PI * double(left) / out);
        b[i] = float(b[i] * g);
    }
}

void Saturate(Buffer& b, double drive) {
    // Dividing by tanh(drive) keeps an input of 1 at 1 while quieter levels rise relative to it.
    const double norm = std::tanh(drive);
    for (float& x : b) x = float(std::tanh(drive * x) / norm);
}

double Peak(const Buffer& b) {
    double m = 0;
    for (float x : b) m = std::max(m, double(std::fabs(x)));
    return m;
}

double Rms(const Buffer& b) {
    if (b.empty()) return 0;
    double s = 0;
    for (float x : b) s += double(x) * x;
    return std::sqrt(s / double(b.size()));
}

void Normalize(Buffer& b, double peak) {
    const double m = Peak(b);
    // An all-zero buffer is left unchanged.
    if (m > 0) Scale(b, peak / m);
}

Buffer Strike(Rng& rng, std::initializer_list<double> partials, double decay, double seconds,
              double brightness) {
    Buffer b = Silence(seconds);
    int k = 0;
    for (double f0 : partials) {
        // Each partial is detuned by up to ±1.5%, weighted by brightness^k and given a shorter
        // decay: the third partial (k = 2) decays over decay / 1.7.
        const double f = f0 * rng.range(0.985, 1.015);
        const double amp = rng.range(0.5, 1.0) * std::pow(brightness, k);
        const double d = decay / (1 + 0.35 * k);
        const double phase = rng.range(0, 2 * PI);
        for (size_t i = 0; i < b.size(); ++i) {
            const double t = double(i) / RATE;
            b[i] += float(amp * std::exp(-t / d) * std::sin(2 * PI * f * t + phase));
        }
        ++k;
    }
    // A 4 ms (88-sample) burst of high-passed noise is added at time 0 as the strike's attack.
    Buffer tick = Noise(0.004, rng);
    Shape(tick, 0, 0.0008);
    High_Pass(tick, 1500);
    Mix(b, tick, 0, 0.8);
    return b;
}

Buffer Thump(double seconds, double f0, double f1, double decay) {
    Buffer b = Silence(seconds);
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = double(i) / RATE;
        // Frequency glides from f0 toward f1 with time constant decay / 2. Accumulating phase,
        // rather than using f·t, keeps the sweep continuous.
        const double f = f1 + (f0 - f1) * std::exp(-t / (decay * 0.5));
        phase += 2 * PI * f / RATE;
        const double attack = 1 - std::exp(-t / 0.002);
        b[i] = float(attack * std::exp(-t / decay) * std::sin(phase));
    }
    return b;
}

Buffer Glide(Rng& rng, double seconds, const std::function<double(double)>& hz, double breath) {
    Buffer b = Silence(seconds);
    Biquad band(Biquad::BandPass, hz(0), 8);
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = double(i) / RATE;
        const double f = hz(t);
        phase += 2 * PI * f / RATE;
        if (i % 16 == 0) band.set(f, 8);
        // breath adds noise band-passed at Q 8 around the current pitch, at four times breath; the
        // band filter follows f every 16 samples.
        b[i] = float(std::sin(phase) + breath * 4 * band.run(float(rng.white())));
    }
    return b;
}

void Echo(Buffer& b, Rng& rng, double size, double mix) {
    // The taps read this copy, so they repeat only the original and never each other.
    const Buffer dry = b;
    Pad(b, size * 1.6);
    const int taps = 4;
    for (int i = 0; i < taps; ++i) {
        Buffer tap = dry;
        Low_Pass(tap, rng.range(900, 2200) / (1 + i * 0.4));
        // Tap i is delayed by a random fraction of size, stretched by 1 + 0.6i, and weighted mix ×
        // (0.5 − 0.08i), falling to 0.26 of mix for the fourth tap.
        Mix(b, tap, size * rng.range(0.12, 0.5) * (1 + i * 0.6), mix * (0.5 - 0.08 * i));
    }
    Reverb(b, size * 1.4, 0.5, mix * 0.8);
}

void Reverb(Buffer& b, double roomSeconds, double damping, double mix) {
    static constexpr double COMB_MS[] = {29.7, 37.1, 41.1, 43.7};
    static constexpr double ALLPASS_MS[] = {5.0, 1.7};
    Pad(b, roomSeconds);
    Buffer wet(b.size(), 0.f);
    for (double ms : COMB_MS) {
        const size_t d = size_t(ms * RATE / 1000);
        // The feedback makes each comb decay 60 dB over roomSeconds: 29.7 ms (654 samples) in a 1
        // s room gives g ≈ 0.81.
        const double g = std::pow(10.0, -3 * (ms / 1000) / roomSeconds);
        Buffer line(d, 0.f);
        size_t pos = 0;
        double lp = 0;
        for (size_t i = 0; i < b.size(); ++i) {
            const double out = line[pos];
            // A one-pole low-pass inside the loop; higher damping darkens each recirculation more.
            lp = out * (1 - damping) + lp * damping;
            line[pos] = float(b[i] + g * lp);
            pos = (pos + 1) % d;
            wet[i] += float(out * 0.25);
        }
    }
    // Two all-pass stages in series, with gain 0.7, diffuse the summed comb echoes.
    for (double ms : ALLPASS_MS) {
        const size_t d = size_t(ms * RATE / 1000);
        Buffer line(d, 0.f);
        size_t pos = 0;
        for (float& x : wet) {
            const double delayed = line[pos];
            const double in = x + 0.7 * delayed;
            line[pos] = float(in);
            x = float(delayed - 0.7 * in);
            pos = (pos + 1) % d;
        }
    }
    // Only the wet part is scaled by mix; the dry signal stays at full level.
    for (size_t i = 0; i < b.size(); ++i) b[i] += float(mix * wet[i]);
}

void Pad(Buffer& b, double seconds) { b.resize(b.size() + size_t(Samples(seconds)), 0.f); }

void Trim_Tail(Buffer& b, double floor, double keep) {
    // The threshold is relative to the buffer's own peak. If the buffer is silent, last stays 0
    // and only keep seconds remain.
    const double limit = floor * Peak(b);
    size_t last = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        if (std::fabs(b[i]) > limit) last = i;
    }
    const size_t end = std::min(b.size(), last + size_t(Samples(keep)));
    b.resize(end);
    // Fades the cut end over 50 ms, or over a quarter of the length for shorter buffers.
    Fade(b, 0, std::min(0.05, Seconds(b) / 4));
}

} // namespace gh::sounds
