#pragma once
// Advance: in the Advance segment units that have not advanced yet move one hex, into a hex
// they may stack in or into an adjacent enemy-held hex (close combat, or joining a melee).
// Units advancing into a hex with an enemy vehicle first take a pin task check.

#include "game/codes.h"

namespace gh {

class Game;

void Build_Advance_Area(Game& g, Nationality side);
int Advance_Area_Hex_Test(Game& g, Nationality side, int fromX, int fromY, int x, int y);
int Fortified_Hex_Blocks_Advance(Game& g, Nationality side, int x, int y);
void Advance_Stack(Game& g);
int Check_Advance_Selection(Game& g);

} // namespace gh
