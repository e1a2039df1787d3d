#pragma once
// The computer's reaction to a human piece that has just moved: when the computer defends (the
// side that is not moving is computer-played), it plans Defensive First Fire against the hex the
// mover entered and fires at once, without pauses, inside the human's move.
//
// The rules reach it through Computer_Defensive_First_Fire (game/awaited_rules.h), which the
// computer opponent routes here when a game starts.

namespace gh {

class Game;

// (x, y): the hex the mover has just entered (or acted in); step: the movement cost of the step
// (1.0 after a weapon recovery or a vehicle's start or stop), truncated to the shot limit.
// Returns 2 when the computer fired, 1 when it had nothing to fire, 0 when it does not defend.
// After a shot the human's selection (hexes, stack, vehicle, weapons, guns) is as before it.
int Computer_Defensive_First_Fire_Reaction(Game& g, int x, int y, float step);

} // namespace gh
