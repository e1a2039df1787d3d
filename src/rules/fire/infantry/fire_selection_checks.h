#pragma once
// Whether a fire group fires a flame thrower (which fires alone), and whether it is a lone
// anti-tank rifle that may attack a vehicle. Each comes as the Fire and Advancing Fire member and
// as the defensive member (Movement and Defensive Fire segments), whose fire marks differ.

namespace gh {

class Game;

// 2 = no usable flame thrower chosen; 1 = one flame thrower fires alone; 0 = refused (with a
// message, or none when only another weapon or a gun stands beside it).
int Can_Flame_Thrower_Fire(Game& g);
int Can_Flame_Thrower_Defensive_Fire(Game& g);

// The fire group is one anti-tank rifle, at most with one LEADER who carries nothing.
int Is_Lone_ATR_Selection(Game& g);
int Is_Lone_ATR_Defensive_Selection(Game& g);

} // namespace gh
