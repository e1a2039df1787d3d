#pragma once
// Which computer units pick up the support weapons lying in their hexes, and the leaders'
// orders. Not built yet: does nothing until the computer's fire planning arrives.

namespace gh {

class Game;

void Computer_Assign_Weapon_Pickups(Game& g);

} // namespace gh
