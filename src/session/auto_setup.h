#pragma once
// The automatic set-up button (and K): in the Pre-Game Setup and Reinforcements segments the
// acting side's pieces that may enter now are placed on hexes of their set-up zones
// (ai/setup/auto_placement); in any other segment nothing happens.

namespace gh {

class Game;

void OnAutoSetup(Game& g);

} // namespace gh
