#pragma once
// Pieces of the computer-played side that stand in one of their side's exit hexes leave the
// map and count for the scenario's outcome (the human uses the exit-map button).

#include "game/codes.h"

namespace gh {

class Game;

void Unit_Exit_Map(Game& g);

// The exit code of a side's exit hexes (EXIT_HEX_GE ...), NONE for no nationality.
int16_t Exit_Code_Of_Side(Nationality side);

} // namespace gh
