#pragma once
// Buildings turned to rubble. After an attack that ended in a KIA result on a hex, one die
// decides whether the building there collapses: a stone building on die + 1 <= kills, a wood
// building (lumberyards included) on die <= kills. A collapsed building becomes rubble of its
// own material and loses its fortification, and every unit in the hex, of either side, dies
// with the support weapon it carries and the gun it mans. Vehicles are not touched.

#include <cstdint>

#include "game/codes.h"

namespace gh {

class Game;

// `result` is the attack's final fire-table result; the die is rolled on every call.
void Building_Rubble_Check(Game& g, IftResult result, int x, int y);
void Eliminate_Units_In_Rubbled_Hex(Game& g, int x, int y);
void Eliminate_Unit_In_Rubble(Game& g, uint16_t unit);

} // namespace gh
