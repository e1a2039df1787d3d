#pragma once
// Rout: broken units of the acting side flee one hex per click toward woods and buildings and
// away from the enemies they know. Every routing unit remembers the enemy pieces it has seen
// within 16 hexes (CQARVDoc.knownEnemies, a saved block); a step may never bring it closer to
// one of them.

#include "game/codes.h"

namespace gh {

class Game;

void Build_Rout_Area(Game& g, Nationality side);
int Rout_Area_Hex_Test(Game& g, Nationality side, int fromX, int fromY, int x, int y);
void Push_Rout_Neighbours(Game& g, int x, int y);
void Collect_Known_Enemies(Game& g, int x, int y);
void Update_Known_Enemies(Game& g, int x, int y);

int Is_Hex_Enterable(Game& g, int x, int y);
int Is_Rout_Goal_Terrain(Game& g, int x, int y);
int Not_Closer_To_Enemy(Game& g, int x, int y);
int Keeps_Distance_To_Known_Enemy(Game& g, int x, int y);
int No_Goal_Hex_Adjacent(Game& g, int x, int y);

void Rout_Move_Stack(Game& g);

// Frees every known-enemy entry of the unit (its rout is over).
void Free_Known_Enemies_Of(Game& g, int unit);

} // namespace gh
