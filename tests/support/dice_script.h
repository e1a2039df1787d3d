#pragma once
// Dice that roll what a test wants: the generator state whose next draws give the listed faces.
// A test writes the rolls it needs in the order the rule draws them, e.g.
//   f.dice.set_state(test::State_For_Rolls({{6, 1}, {6, 1}}));   // two dice of 1: a roll of 2
// and the search over all 65,536 states finds one (or fails the test when none exists).

#include <cstdint>
#include <initializer_list>
#include <optional>

namespace gh::test {

struct Roll {
    uint16_t faces;  // the die drawn (6 for a six-sided die, n for "one of n")
    int value;       // what it must show
};

// The first state whose next draws show the given values, or none when no state does.
std::optional<uint16_t> Find_State_For_Rolls(std::initializer_list<Roll> rolls);

// As Find_State_For_Rolls, and a failed test (with the rolls named) when no state gives them.
uint16_t State_For_Rolls(std::initializer_list<Roll> rolls);

} // namespace gh::test
