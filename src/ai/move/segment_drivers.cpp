#include "ai/move/segment_drivers.h"

namespace gh {

// Filled in with the computer opponent's set-up, movement, rout, advance and segment drivers.
void Computer_Reinforcements_Segment(Game&) {}
void Computer_Rally_Step(Game&) {}
void Computer_Administrative_Segment(Game&) {}
int Computer_Fire_Segment(Game&) { return STEP_DONE; }
void Computer_Movement_Segment(Game&) {}
void Computer_Defensive_Fire_Segment(Game&) {}
void Computer_Advancing_Fire_Segment(Game&) {}
void Computer_Rout_Segment(Game&) {}
void Computer_Advance_Segment(Game&) {}
void Computer_Close_Combat_Segment(Game&) {}

} // namespace gh
