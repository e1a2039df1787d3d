#pragma once
// The computer's shots of a fire segment, through the human's fire routines of that segment.
//
// The executor walks the map in twelve passes, one per weapon family (turreted vehicles,
// hull-aimed vehicles, MG halftracks, guns, light mortars, flame throwers, light anti-tank
// weapons, PIATs, Molotov projectors, machine-gun groups, anti-tank rifles, fire groups). For
// each computer firer with work left it tests the planned target again, asks a target picker
// for a fresh one when the planned one is gone, turns the turret, hull or gun towards it a
// hexside at a time, and hands the shot to the segment's fire routine, which checks, rolls and
// resolves it as for the human.
//
// In the Fire, Defensive Fire and Advancing Fire segments each call fires the weapons of one
// hex in one family, marks the hex handled for that pass (HexRecord.aiHandled) and pauses: the
// step protocol's STEP_PAUSED (rules/turn/computer_step_protocol.h). The call that finds nothing
// left clears the marks and returns STEP_DONE. Defensive First Fire fires everything at once.
//
// A fire routine that refuses a shot leaves the weapon able to fire: every loop that fires a
// weapon again while it keeps its rate of fire ends after a turn in which no shot was resolved.

namespace gh {

class Game;

int Computer_Execute_Fire(Game& g);
int Computer_Execute_Defensive_Fire(Game& g);
int Computer_Execute_Advancing_Fire(Game& g);

// Fires every computer weapon planned against the human piece that has just acted in the mover's
// hex (x, y): the main armament, guns and light mortars at most `shotLimit` times each, groups at
// most `shotLimit` times a hex, the other weapons once. The selection lists are put back as they
// were (the gun list empty). Returns 2 when a shot was made (or counted), else 1.
int Computer_Execute_Defensive_First_Fire(Game& g, int shotLimit, int x, int y);

} // namespace gh
