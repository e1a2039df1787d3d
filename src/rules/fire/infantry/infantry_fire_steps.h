#pragma once
// Steps the members of the infantry fire family share.

#include "game/codes.h"
#include "rules/fire/infantry/infantry_fire_marks.h"

namespace gh {

class Game;
class CQARVDoc;

bool Computer_Plays(const CQARVDoc& doc, Nationality side);
// The weapon of the first chosen weapon slot (the flame thrower that fires alone).
int First_Chosen_Weapon(const CQARVDoc& doc);
// Cowering moves the column one or two steps left; -1 is no attack left.
int Cowered_Column(Game& g, int column, const GroupFirepower& fp, bool flameThrowerMode);
bool Attack_Cowers(Game& g, int red, int white);
// A flame thrower may be lost or jam after it fires.
void Flame_Thrower_After_Effects(Game& g, const FireOutcome& o);

} // namespace gh
