#pragma once
// One contested hex without a vehicle: a melee carried over from earlier turns, or a new close
// combat begun by the units that advanced into it (with an ambush check in covering terrain).

#include "game/codes.h"

namespace gh {

class Game;

void Resolve_Melee(Game& g, Nationality side, int x, int y);
void Resolve_Close_Combat(Game& g, Nationality side, int x, int y);

// 1 when the given (acting) side ambushes the other in a hex of woods, rubble or buildings.
int Check_Ambush(Game& g, Nationality side, int x, int y);
// The same check in a hex with a vehicle: every green or conscript unit counts, and a vehicle
// of the other side in close combat helps the defenders.
int Check_Ambush_With_AFV(Game& g, Nationality side, int x, int y);

} // namespace gh
