#pragma once
// What the segment sequence resolves for the players when a segment is entered: the close
// combats of the Close Combat segment and the artillery missions of the fire segments.

#include "state/codes.h"

namespace gh {

class Game;

void Resolve_Close_Combat_Segment(Game& g, Nationality side);
void Resolve_OBA_Missions_Fire(Game& g);
void Resolve_OBA_Missions_Defensive_Fire(Game& g);

} // namespace gh
