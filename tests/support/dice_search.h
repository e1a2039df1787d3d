#pragma once
// Dice at a chosen outcome: the first generator state from which the next draws satisfy a
// test's wish ("the next DR is 8, then a die of 5"). The test draws on a scratch generator in
// the order the rule will, so the rule then rolls exactly those dice.

#include <functional>
#include <stdexcept>

#include "game/dice.h"

namespace gh::test {

inline int Draw_DR(Dice& d)
{
    int red = d.Roll_Die(6);
    return red + d.Roll_Die(6);
}

inline uint16_t Find_Dice_State(const std::function<bool(Dice&)>& wanted)
{
    for (uint32_t state = 0; state < 65536; ++state) {
        Dice scratch{[] { return 0u; }};
        scratch.set_state(uint16_t(state));
        if (wanted(scratch)) return uint16_t(state);
    }
    throw std::runtime_error("no generator state gives these dice");
}

// The state the generator reaches from `state` after `draws` draws.
inline uint16_t State_After(uint16_t state, int draws)
{
    Dice scratch{[] { return 0u; }};
    scratch.set_state(state);
    for (int i = 0; i < draws; ++i) scratch.Roll_Die(6);
    return scratch.state();
}

} // namespace gh::test
