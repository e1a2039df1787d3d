#pragma once
// Taking counters out of play: a unit with what it carries or mans, a support weapon, a gun.
// An eliminated record keeps its number, type and hex with its eliminated flag set; nothing
// frees or reuses it. The casualty counters of the victory conditions grow here.

#include "game/codes.h"

namespace gh {

class Game;

// The unit is eliminated (the caller has already taken it out of its hex's slots). With result
// IFT_1KIA the same fire attacks its weapons in `column`: a support weapon and (unless a gun of
// the firing group or a demolition charge killed it) its gun each roll one die on the fire
// table. With any other result (NONE) its weapons fall to the ground. logHex 1 names the hex in
// the log line (close combat).
void Eliminate_Unit_With_Weapons(Game& g, int unit, IftResult result, int column, int logHex);

// A support weapon destroyed (NONE: nothing happens).
void Eliminate_Support_Weapon(Game& g, int supportWeapon);

// A gun destroyed, its crew left without it.
void Eliminate_Ordnance(Game& g, int gun);

} // namespace gh
