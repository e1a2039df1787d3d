#pragma once
// The random player's inputs: a table of generators, one row per kind of input a player could
// make. Each row says how often the player reaches for it, when it is possible, and makes the
// script line of one such input from the game and the player's random stream. A rule that adds
// an input adds a row here (soak_inputs.cpp), and the soak plays it from then on.

#include <cstdint>
#include <random>
#include <string>

namespace gh {
class Game;
}

namespace gh::test {

using SoakRandom = std::mt19937;

// A number in [0, n) from the player's stream.
int Soak_Pick(SoakRandom& random, int n);

struct SoakInput {
    const char* name;
    int weight;                                         // relative frequency among the possible rows
    bool (*possible)(const Game& g);
    std::string (*make)(const Game& g, SoakRandom& random);  // one script line (see game_driver.h)
};

extern const SoakInput SOAK_INPUTS[];
extern const int SOAK_INPUT_COUNT;

} // namespace gh::test
