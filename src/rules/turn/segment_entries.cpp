#include "rules/turn/segment_entries.h"

namespace gh {

// Filled in with the rules that open the Reinforcements, Administrative, Fire, Movement,
// Defensive Fire and Advancing Fire segments (their per-segment marks and the log).
void Enter_Reinforcements_Segment(Game&, Nationality) {}
void Enter_Administrative_Step2(Game&, Nationality) {}
void Enter_Fire_Segment(Game&) {}
void Enter_Movement_Segment(Game&, Nationality) {}
void Enter_Defensive_Fire_Segment(Game&) {}
void Enter_Advancing_Fire_Segment(Game&) {}

// Filled in with the rules that open the Rout and Advance segments (rout obligations, advance
// marks).
void Enter_Rout_Segment(Game&) {}
void Enter_Rout_Segment_2(Game&) {}
void Enter_Advance_Segment(Game&) {}

} // namespace gh
