#pragma once
// The computer's fire plans, made before the first shot of a fire segment: which of its weapons
// fire at what. The planner walks the map in passes, one per class of firer (turreted vehicles,
// hull-aimed vehicles, MG halftracks, guns, light mortars, flame throwers, light anti-tank
// weapons, machine guns, anti-tank rifles, demolition charges, the rest as fire groups), and asks
// each able firer's target searches in a fixed order; the search that finds a hex writes the
// attack code and the target into the firer's record and the planner marks the firer planned. A
// firer without a target gets the segment's no-target order (segment_profile.h).

#include <cstdint>

namespace gh {

class Game;
enum class FireSegmentKind : uint8_t;

// One planning of the segment's kind (Defensive First Fire: with the forced target hex set by
// its caller).
void Computer_Plan_Segment_Fire(Game& g, FireSegmentKind kind);

void Computer_Plan_Fire(Game& g);
void Computer_Plan_Defensive_Fire(Game& g);
void Computer_Plan_Advancing_Fire(Game& g);
// Defensive First Fire at the hex (x, y) a human piece has just entered: every search rates that
// hex alone while the planning runs.
void Computer_Plan_Defensive_First_Fire(Game& g, int x, int y);

// The resets before the Defensive Fire and Advancing Fire planning: the orders of the computer's
// units whose reset flag is set are cleared (an Advancing Fire leader already at his target keeps
// his), then the selection and the map are shown again.
void Computer_Reset_Defensive_Fire(Game& g);
void Computer_Reset_Advancing_Fire(Game& g);

} // namespace gh
