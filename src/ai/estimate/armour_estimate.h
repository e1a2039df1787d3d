#pragma once
// The second stage of an estimate against a vehicle: the to-kill number from the basic to-kill
// number, the range modifier, the struck hull aspect and its armour.

#include "game/codes.h"
#include "state/counter_codes.h"

namespace gh {

struct AfvRecord;

// The armour factor the aspect presents (front: hull front, side and rear: hull side; none: 0).
int Hull_Armour_Of_Aspect(const AfvRecord& target, Aspect aspect);
// 1 for a rear aspect.
int Rear_Aspect_Bonus(Aspect aspect);

} // namespace gh
