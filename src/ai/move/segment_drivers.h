#pragma once
// The computer opponent's driver of each segment, called last by the next-segment command.
// A driver does nothing visible unless a side is computer-played; when the acting side is, it
// plays the whole segment, shows the segment's completion message and enters the next segment
// itself.

#include "game/step_result.h"

namespace gh {

class Game;

void Computer_Reinforcements_Segment(Game& g);
void Computer_Rally_Step(Game& g);
void Computer_Administrative_Segment(Game& g);
int Computer_Fire_Segment(Game& g);
void Computer_Movement_Segment(Game& g);
void Computer_Defensive_Fire_Segment(Game& g);
void Computer_Advancing_Fire_Segment(Game& g);
void Computer_Rout_Segment(Game& g);
void Computer_Advance_Segment(Game& g);
void Computer_Close_Combat_Segment(Game& g);

} // namespace gh
