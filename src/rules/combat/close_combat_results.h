#pragma once
// The results of close combat and melee on the units of one side in a hex: elimination of the
// side's stack (or of its broken units), casualty reduction of one of its units (or of one of
// its broken units) chosen by a die, and the application of the two attacks' recorded results
// followed by the settlement of who stays locked in melee.

#include "game/codes.h"

namespace gh {

class Game;

void Apply_CC_Elimination(Game& g, Nationality side, int x, int y);
void Apply_CC_Broken_Elimination(Game& g, Nationality side, int x, int y);
void Apply_CC_Casualty_Reduction(Game& g, Nationality side, int x, int y);
void Apply_CC_Broken_Casualty_Reduction(Game& g, Nationality side, int x, int y);

// Applies g.closeCombatWork to hex (x, y), settles the close-combat and melee marks of the
// survivors and compacts the hex.
void Apply_CC_Results(Game& g, int x, int y);

} // namespace gh
