#pragma once
// Bogging: a vehicle entering or turning in woods, buildings, rubble or debris may bog down;
// bog removal (button G) tries to free it, leaves it mired or immobilizes it for good.

namespace gh {

class Game;

void AFV_Bog_Check(Game& g, int afv, int x, int y);
void OnBogRemoval(Game& g);

} // namespace gh
