#pragma once
// The computer's off-board artillery at the start of its Fire and Defensive Fire segments: each
// placed mission of the computer-played acting side strikes its hex and the neighbours.

namespace gh {

class Game;

void Computer_OBA_Blast(Game& g);
void Computer_OBA_Blast_Defensive_Fire(Game& g);

} // namespace gh
