#pragma once
// Shipped scenarios with bytes changed at random, each offered to the game start as a new game;
// every one that starts is saved and the save loaded back into another game. A scenario the
// loader takes must never start a game that the player can save but not reopen.

#include <cstdint>
#include <string>
#include <vector>

namespace gh::test {

struct DamagedScenarioSweep {
    int damaged = 0;  // damaged scenarios offered to the game start
    int started = 0;  // of those, the ones that started a game
    // One line for each game whose save did not load back: the scenario, its changed bytes and
    // the reader's refusal.
    std::vector<std::string> failures;
};

// Plays `count` damaged scenarios drawn from `seed`: each a shipped scenario (in turn) with one
// byte changed, or every fourth with sixteen, at random places to random other values, written
// to a file in `scratchFolder`.
DamagedScenarioSweep Sweep_Damaged_Scenarios(int count, uint32_t seed, const std::string& scratchFolder);

// The names of the shipped scenarios, in the order the sweep takes them.
const std::vector<std::string>& Shipped_Scenario_Names();

} // namespace gh::test
