#pragma once
// Fog of war written the slow, literal way: every pair of hexes of the map visited in row order
// and every free weapon spotted through the named spotting routines, which look at all 100
// records of their table each time. It is the yardstick for the engine's indexed updates: the
// tests compare hex states and weapon marks with it and the benchmark compares speed.

namespace gh {
class Game;
}

namespace gh::literal {

void Update_FOW(Game& g);
void Update_FOW_Hex(Game& g, int x, int y);

} // namespace gh::literal
