#pragma once
// Rout obligations: a broken unit next to an able enemy, or in open ground within 16 hexes and
// clear line of sight of an enemy that could fire at it, must rout. The Rout Tool overlay shows
// which hexes hold such units; broken units in the open under enemy observation become Broken+;
// once a side's rout step is over, its broken units that failed to rout are eliminated. The
// segment entries of the Rout and Advance segments call these.

#include "game/codes.h"

namespace gh {

class Game;

void Mark_Rout_Obligations(Game& g);
void Mark_Broken_Plus_In_LOS(Game& g);
void Eliminate_Failed_Routs_Adjacent(Game& g);
void Eliminate_Failed_Routs_In_LOS(Game& g);
// 1 when no able unit or vehicle of another side than `side` stands next to (x, y).
int No_Enemy_Adjacent(Game& g, Nationality side, int x, int y);
void Eliminate_Unit_In_Hex(Game& g, int unit, int x, int y);

} // namespace gh
