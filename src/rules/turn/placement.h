#pragma once
// Placement of the piece picked in the set-up tree on the clicked hex, in the set-up and
// Reinforcements segments. Infantry goes into the hex's first stack with the support weapon it
// carries and, for a crew, its gun; a vehicle goes alone into the hex's vehicle slot. Each
// refusal is a message box with the rule's text; a hex with a deployment roll lets the piece in
// only when a die is not above the turn as the players count it.

#include "state/hex_codes.h"

namespace gh {

class Game;

// Infantry: the two entry points share one rule.
void Place_Unit_Setup(Game& g, int x, int y);
void Place_Unit_Reinforcement(Game& g, int x, int y);

// Vehicles: the three entry points share one rule.
void Place_AFV_Setup(Game& g, int x, int y);
void Place_AFV_Setup_Second(Game& g, int x, int y);
void Place_AFV_Reinforcement(Game& g, int x, int y);

// The hex's own squad limit for the picked unit (the unit itself not counted). Shows its own
// refusal; true lets the placement go on.
bool Check_Hex_Squad_Limit(Game& g, int x, int y, int16_t squadLimit);

} // namespace gh
