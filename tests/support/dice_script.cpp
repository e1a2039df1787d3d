/*
 * Searches the dice generator's 16-bit state space for a state whose next draws show a test's
 * rolls, failing the test when none does.
 */
#include "support/dice_script.h"

#include <gtest/gtest.h>

#include <string>

#include "game/dice.h"

namespace gh::test {

std::optional<uint16_t> Find_State_For_Rolls(std::initializer_list<Roll> rolls)
{
    // States are tried upward from 0, each on a fresh Dice, so the lowest matching state wins; an
    // empty list matches state 0.
    for (uint32_t state = 0; state <= 0xFFFFu; ++state) {
        Dice dice;
        dice.set_state(uint16_t(state));
        bool all = true;
        for (const Roll& roll : rolls) {
            if (dice.Roll_Die(roll.faces) != roll.value) {
                all = false;
                break;
            }
        }
        if (all) return uint16_t(state);
    }
    return std::nullopt;
}

uint16_t State_For_Rolls(std::initializer_list<Roll> rolls)
{
    std::optional<uint16_t> state = Find_State_For_Rolls(rolls);
    // The failure is non-fatal: the test goes on with state 0.
    if (!state) {
        std::string wanted;
        for (const Roll& roll : rolls) wanted += " d" + std::to_string(roll.faces) + "=" + std::to_string(roll.value);
        ADD_FAILURE() << "no dice state rolls" << wanted;
        return 0;
    }
    return *state;
}

} // namespace gh::test
