#pragma once
// The computer's Rout segment: its marks cleared, which broken units rout, and the routs one per
// call. Not built yet: nothing routs.

namespace gh {

class Game;

void Computer_Reset_Rout_Marks(Game& g);
void Computer_Decide_Routs(Game& g);
int Computer_Rout_Moves(Game& g);

} // namespace gh
