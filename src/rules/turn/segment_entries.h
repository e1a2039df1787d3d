#pragma once
// The entry routines of the segments: each empties the action log, starts the per-segment marks
// of the pieces whose lifetime begins with the segment, and refreshes the unit panel. The
// next-segment command runs the one of the segment it enters, after the new segment state has
// been written.

#include "game/codes.h"

namespace gh {

class Game;

void Enter_Reinforcements_Segment(Game& g, Nationality side);
void Enter_Administrative_Step2(Game& g, Nationality side);
void Enter_Fire_Segment(Game& g);
void Enter_Movement_Segment(Game& g, Nationality side);
void Enter_Defensive_Fire_Segment(Game& g);
void Enter_Advancing_Fire_Segment(Game& g);
void Enter_Rout_Segment(Game& g);
void Enter_Rout_Segment_2(Game& g);
void Enter_Advance_Segment(Game& g);

// The movement pairs of side S come back at the start of its Movement segment.
void Reset_Movement_Factors(Game& g, Nationality side);
// The rout marks of the hexes next to the other side's able pieces, and the heavy weapons that
// broken units of that side drop there.
void Drop_Support_Weapons_For_Rout(Game& g);

} // namespace gh
