#pragma once
// Small synthesis kit for the game's sounds: mono float buffers at one rate, noise, filters,
// envelopes, modal "struck metal" voices, echo and reverb. Everything is deterministic: random
// numbers come from a fixed-seed generator owned by the caller.

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace gh::sounds {

inline constexpr int RATE = 22050;
inline constexpr double PI = 3.14159265358979323846;

using Buffer = std::vector<float>;

inline int Samples(double seconds) { return int(std::lround(seconds * RATE)); }
inline double Seconds(const Buffer& b) { return double(b.size()) / RATE; }

class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    uint64_t next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 7;
        s_ ^= s_ << 17;
        return s_;
    }
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
    double white() { return 2 * unit() - 1; }
    int pick(int n) { return int(next() % uint64_t(n)); }

private:
    uint64_t s_;
};

// Second-order filter section (audio-cookbook forms); coefficients may change between samples.
class Biquad {
public:
    enum Kind { LowPass, HighPass, BandPass, Peak };
    Biquad(Kind kind, double hz, double q, double gainDb = 0) : kind_(kind) { set(hz, q, gainDb); }
    void set(double hz, double q, double gainDb = 0);
    float run(float x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return float(y);
    }

private:
    Kind kind_;
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

Buffer Silence(double seconds);
Buffer Noise(double seconds, Rng& rng);
// Brown-ish noise: white noise through a leaky integrator, for rumble.
Buffer Rumble(double seconds, Rng& rng, double hz);

// Adds src into dst starting at `at` seconds (dst grows when needed).
void Mix(Buffer& dst, const Buffer& src, double at, double gain = 1);
void Scale(Buffer& b, double gain);

// Filters over a whole buffer; the swept forms take the cut-off as a function of time.
void Low_Pass(Buffer& b, double hz, double q = 0.707);
void High_Pass(Buffer& b, double hz, double q = 0.707);
void Band_Pass(Buffer& b, double hz, double q);
void Swept(Buffer& b, Biquad::Kind kind, const std::function<double(double)>& hz, double q);
void Peak_Eq(Buffer& b, double hz, double q, double gainDb);

// Envelopes: multiply by attack-then-exponential-decay, or by a fade in and out.
void Shape(Buffer& b, double attack, double decay, double start = 0);
void Fade(Buffer& b, double fadeIn, double fadeOut);
// Soft clipping, drive > 0.
void Saturate(Buffer& b, double drive);
// Scales so the largest magnitude is `peak`.
void Normalize(Buffer& b, double peak);
double Peak(const Buffer& b);
double Rms(const Buffer& b);

// Struck metal, wood or stone: decaying partials at the given frequencies, excited by a tick.
Buffer Strike(Rng& rng, std::initializer_list<double> partials, double decay, double seconds,
              double brightness = 1);
// Sine sweep from f0 to f1 (exponential) with an exponential decay: the thump of a blast.
Buffer Thump(double seconds, double f0, double f1, double decay);
// Tone with frequency as a function of time, and optional breath of band noise around it.
Buffer Glide(Rng& rng, double seconds, const std::function<double(double)>& hz, double breath);

// Outdoor echo: a few delayed, darker copies (tree lines, houses) plus a diffuse tail.
void Echo(Buffer& b, Rng& rng, double size, double mix);
// Schroeder reverb for enclosed or diffuse space.
void Reverb(Buffer& b, double roomSeconds, double damping, double mix);

// Appends silence so a tail can ring out.
void Pad(Buffer& b, double seconds);
// Cuts trailing near-silence (below `floor`), keeping `keep` seconds after the last loud sample.
void Trim_Tail(Buffer& b, double floor, double keep);

} // namespace gh::sounds
