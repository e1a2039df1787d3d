#pragma once
// Which computer units go for the unowned guns and support weapons lying near them, the lone
// leaders' moves to leaderless hexes, and the Hold posture's pinning of units on objectives.

namespace gh {

class Game;

void Computer_Assign_Weapon_Pickups(Game& g);

// The pick-up family: each sends the unit for the nearest fitting weapon of the side, or writes
// nothing.
void Computer_Get_Gun(Game& g, int unit, int side);
void Computer_Get_MG(Game& g, int unit, int side);
void Computer_Get_LATW(Game& g, int unit, int side);
void Computer_Get_Light_Mortar(Game& g, int unit, int side);
void Computer_Get_Light_MG(Game& g, int unit, int side);
void Computer_Get_Flame_Thrower(Game& g, int unit, int side);

// A lone leader heads for the nearest hex of his side that has no leader.
void Computer_Leader_Move(Game& g, int unit);

} // namespace gh
