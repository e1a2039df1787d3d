#pragma once
// Which side of a target vehicle a shot strikes: the hull aspect (front, side, rear) and the
// turret aspect, from the vehicle's facing and the direction the shot comes from.
//
// The direction is not worked out from the firer's position: it is the target's neighbour
// through which the last line-of-sight trace entered the target hex (CQARVDoc.losEntryX/Y, left
// by Check_LOS from the firer to the target). A caller asks right after that test.
//
// NONE for: no firing side, no vehicle in the target hex's first vehicle slot, a neutral hex or
// one the firing side holds, an entry hex that is no neighbour of the target on the map, a
// facing out of range.

#include "state/counter_codes.h"

namespace gh {

class Game;
class CQARVDoc;

// Seen from the side of the current selection (its first chosen unit, support weapon, gun or
// vehicle).
Aspect Target_AFV_Hull_Aspect(Game& g, int x, int y);
Aspect Target_AFV_Turret_Aspect(Game& g, int x, int y);
// Seen from the computer-controlled side (side B when both are).
Aspect Target_AFV_Hull_Aspect_Computer(Game& g, int x, int y);
Aspect Target_AFV_Turret_Aspect_Computer(Game& g, int x, int y);

// The aspect of facing k (0..5) struck from direction d (0..5): front, side or rear.
Aspect Aspect_Of(int facing, int direction, bool turret);
// The side the selection fires for: first chosen unit, support weapon, gun, then vehicle; NONE.
Nationality Selection_Firing_Side(const CQARVDoc& doc);

} // namespace gh
