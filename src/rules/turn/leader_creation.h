#pragma once
// New leaders made during play: after a rally roll of 2 and in close combat and melee. The
// roll decides whether one is made and of which rating; the creation takes a free unit record
// and puts the leader into the caller's hex.

#include <cstdint>

#include "game/codes.h"
#include "state/counter_codes.h"

namespace gh {

class Game;
class CQARVDoc;

void Leader_Creation_Roll_Rally(Game& g, int unit, int x, int y);
// `melee` is 1 from the melee rules, 0 from the close-combat rules.
void Leader_Creation_Roll_Close_Combat(Game& g, int unit, int melee, int x, int y);

// Each returns the new leader's number, or NONE when no unit record is free or the hex's list
// has no free slot (nothing is then created).
int Create_Leader(CQARVDoc& doc, int type, int16_t turn, Experience experience, int x, int y);
int Create_Leader_In_Melee(CQARVDoc& doc, int type, int16_t turn, Experience experience, int x, int y);
int Create_Leader_In_Close_Combat(CQARVDoc& doc, int type, int16_t turn, Experience experience, int x, int y);

// The leader type of a roll total for a nationality's row, or NONE for no leader (7 or more).
int Leader_Type_For_Total(int total, Nationality side);

} // namespace gh
