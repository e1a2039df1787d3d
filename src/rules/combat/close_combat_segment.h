#pragma once
// The Close Combat segment: every hex that holds pieces of both sides is fought over, first the
// melees carried over from earlier turns, then the close combats begun in the Advance segment.

#include "game/codes.h"

namespace gh {

class Game;

// A human acting side: every contested hex at once.
void Resolve_Close_Combat_Segment(Game& g, Nationality side);
// A computer acting side: one hex per call so the player can follow; STEP_PAUSED after a hex,
// STEP_DONE when none is left.
int Resolve_Close_Combat_Segment_Computer(Game& g, Nationality side);

} // namespace gh
