#include "game/dice.h"

#include <utility>

namespace gh {

Dice::Dice(Clock clock) : clock_(std::move(clock)) {}

void Dice::set_state(uint16_t state)
{
    state_ = state;
    seedPending_ = false;
}

int Dice::Roll_Die(uint16_t faces)
{
    uint32_t seed = state_;
    if (seedPending_) {
        seed = clock_();
        seedPending_ = false;
    }
    // 32-bit arithmetic masked to 16 bits: the wrap of the product does not change the low bits.
    state_ = (seed * 25173u + 13849u) & 0xFFFFu;
    int value = int((uint32_t(faces) * state_) / 65535u) + 1;
    if (value < 1) value = 1;
    if (value > faces) value = faces;
    return value;
}

} // namespace gh
