#pragma once
// Vehicle movement: a started vehicle moves one hex per click into its move area (the hexes of
// its hull arc when started forward, behind it in reverse), spending movement points; the move
// marks it as the piece that acted last for the other side's Defensive First Fire, runs the
// bog check of the hex entered and offers the exit from the map.

#include "game/codes.h"

namespace gh {

class Game;

void Build_AFV_Move_Area(Game& g, Nationality side);
int AFV_Move_Area_Hex_Test(Game& g, Nationality side, int x1, int y1, int x2, int y2);
void Move_Selected_AFV(Game& g);

// The movement points of a vehicle step by its movement kind (0 for an unknown kind).
float AFV_Step_Cost(Game& g, int afv, int x1, int y1, int x2, int y2);

} // namespace gh
