#pragma once
// The sides of the tests of the computer's moves: the computer plays the Germans against an
// American human player.

#include "game/codes.h"

namespace gh::test {

inline constexpr Nationality GERMAN_COMPUTER = NAT_GERMAN;
inline constexpr Nationality AMERICAN_HUMAN = NAT_AMERICAN;

} // namespace gh::test
