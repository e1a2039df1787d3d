#pragma once
// The computer's crews man the guns beside them and its units take up the support weapons in
// their hexes, at the start of its Movement segment; movement-type steps (one action a call
// where the human sees it). And the demolition charge a moving group places next door.

namespace gh {

class Game;

int Computer_Crews_Man_Guns(Game& g);
int Computer_Units_Take_SW(Game& g);
// 1 when a unit of the selection's group in (x, y) placed its charge in (tx, ty), else 0.
int Computer_Place_Demolition_Charge(Game& g, int x, int y, int tx, int ty);

} // namespace gh
