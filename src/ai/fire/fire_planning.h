#pragma once
// The computer's fire plans, made once per fire segment before its first shot: which of its
// pieces fire at what. Not built yet: each plans nothing until the computer's fire planning
// arrives, so the execution steps find nothing to fire.

namespace gh {

class Game;

void Computer_Plan_Fire(Game& g);
void Computer_Reset_Defensive_Fire(Game& g);
void Computer_Plan_Defensive_Fire(Game& g);
void Computer_Reset_Advancing_Fire(Game& g);
void Computer_Plan_Advancing_Fire(Game& g);

} // namespace gh
