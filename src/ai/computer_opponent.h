#pragma once
// The computer opponent's entry into a game: fills the hooks of Game (game/computer_hooks.h)
// through which the rules below it call its segment drivers. The game start calls it.

namespace gh {

class Game;

void Install_Computer_Opponent(Game& g);

} // namespace gh
