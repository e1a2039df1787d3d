#pragma once
// The one pseudo-random generator every random event of the game draws from: a 16-bit linear
// congruential generator seeded from the clock at the first draw. Every draw advances the same
// sequence wherever it is made, so a test that sets the state replays a game exactly.

#include <cstdint>
#include <ctime>
#include <functional>

namespace gh {

class Dice {
public:
    // Seconds since 1 January 1970; only the first draw after start-up asks.
    using Clock = std::function<uint32_t()>;

    explicit Dice(Clock clock = [] { return uint32_t(std::time(nullptr)); });

    // One die of n faces: 1..n (n = 0 gives 0).
    int Roll_Die(uint16_t faces);

    // The generator state, and setting it (which also ends the wait for the clock seed).
    uint16_t state() const { return uint16_t(state_); }
    void set_state(uint16_t state);
    bool seed_pending() const { return seedPending_; }

private:
    Clock clock_;
    uint32_t state_ = 0;
    bool seedPending_ = true;
};

} // namespace gh
