#pragma once
// Rout: broken units of the acting side flee one hex per click toward woods and buildings and
// away from the enemies they know. Every routing unit remembers the enemy pieces it has seen
// within 16 hexes (CQARVDoc.knownEnemies, a saved block); a step may never bring it closer to
// one of them.

#include "game/codes.h"
#include "game/hex_pair.h"

namespace gh {

class CQARVDoc;
class Game;
struct UnitRecord;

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

// The steps a rout and a low crawl share. A unit steps out of its stack in `from` into the stack
// in `to` (its side then controls the hex), paying `cost` of its rout allowance.
void Rout_Step_Unit(CQARVDoc& doc, UnitRecord& u, HexPair from, HexPair to, float cost);
// After the step: fog of war of the hex entered, the line-of-sight tool, the rout obligations.
void After_Rout_Step(Game& g, HexPair to);

// Frees every known-enemy entry of the unit (its rout is over).
void Free_Known_Enemies_Of(Game& g, int unit);

} // namespace gh
