#pragma once
// The building blocks the sound recipes are made of: a gunshot, a burst of automatic fire, an
// explosion, an engine, running tracks and a footstep. Each returns a dry mono buffer.

#include "dsp.h"

#include <functional>
#include <vector>

namespace gh::sounds {

struct ShotSpec {
    double crack = 1.0;       // sharp transient at the start (muzzle blast, bullet crack)
    double bodyHz = 120;      // pitch of the low thump at its start
    double body = 0.6;        // level of the thump
    double bright = 5000;     // cut-off of the blast noise at its start
    double dark = 400;        // ... and once it has rung out
    double decay = 0.05;      // seconds, main blast
    double tail = 0.35;       // level of the rumbling tail
    double tailDecay = 0.35;  // seconds
    double distance = 0;      // 0 near .. 1 far: darker and quieter
};
Buffer Shot(Rng& rng, const ShotSpec& spec);

struct BurstSpec {
    ShotSpec shot;
    double rate = 10;      // rounds per second
    int rounds = 10;
    double jitter = 0.02;  // fraction of the interval, random per round
    double mech = 0.2;     // level of the mechanism's clatter
    double mechHz = 1800;  // its lowest ringing partial
};
Buffer Burst(Rng& rng, const BurstSpec& spec);

struct BlastSpec {
    double size = 0.5;      // 0 grenade .. 1 heavy shell or demolition charge
    double distance = 0;    // 0 near .. 1 far
    double debris = 0.5;    // earth and stones falling back
};
Buffer Explosion(Rng& rng, const BlastSpec& spec);

// Piston engine: firing pulses at fireHz(t) per second, `roughness` varies the pulses, `tone`
// is the cut-off that makes it sound big (low) or small (high).
Buffer Engine(Rng& rng, double seconds, const std::function<double(double)>& fireHz,
              double roughness, double tone, int cylinders = 6);
// Tracks: link clank at a rate that follows speed(t) in 0..1, wheel squeal, ground rumble.
Buffer Tracks(Rng& rng, double seconds, const std::function<double(double)>& speed,
              double squeal, double clank);
// One footstep on soft (0) or hard, stony (1) ground.
Buffer Step(Rng& rng, double hard, double weight);
// Random short metallic clicks of webbing, canteens and rifles.
Buffer Gear_Jingle(Rng& rng);
// A wooden knock or body blow of hand-to-hand fighting.
Buffer Scuffle_Blow(Rng& rng);

// Linear interpolation through (time, value) points; flat beyond the ends.
std::function<double(double)> Curve(std::vector<std::pair<double, double>> points);

// Final touch of every recipe: cut silence after the tail, fade the ends, scale to `peak`.
void Finish(Buffer& b, double peak);

} // namespace gh::sounds
