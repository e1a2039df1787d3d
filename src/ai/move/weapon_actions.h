#pragma once
// The computer's crews man the guns beside them and its units take up the support weapons in
// their hexes, at the start of its Movement segment; movement-type steps (one action a call
// where the human sees it). Not built yet: each reports at once that nothing is left.

namespace gh {

class Game;

int Computer_Crews_Man_Guns(Game& g);
int Computer_Units_Take_SW(Game& g);

} // namespace gh
