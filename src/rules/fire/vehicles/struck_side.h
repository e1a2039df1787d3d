#pragma once
// Which side of a target vehicle a shot strikes: the hull aspect (front, side, rear) and the
// turret aspect, from the vehicle's facing and the direction the shot comes from.
//
// The direction is the target's neighbour that lies towards the firer: the neighbour nearest the
// firer hex. Where the firer lies exactly along a hexspine two neighbours are equally near; the
// one the last line-of-sight trace entered the target through (CQARVDoc.losEntryX/Y) decides,
// else the first in direction order. A firer in the target hex itself has no direction.
//
// NONE for: no firing side, no vehicle in the target hex's first vehicle slot, a neutral hex or
// one the firing side holds, a facing out of range, no direction.

#include "state/counter_codes.h"

namespace gh {

class Game;
class CQARVDoc;

// Seen from the side of the current selection (its first chosen unit, support weapon, gun or
// vehicle), the firer standing in the selected hex.
Aspect Target_AFV_Hull_Aspect(Game& g, int x, int y);
Aspect Target_AFV_Turret_Aspect(Game& g, int x, int y);
// Seen from the computer-controlled side (side B when both are), the firer in the selected hex.
Aspect Target_AFV_Hull_Aspect_Computer(Game& g, int x, int y);
Aspect Target_AFV_Turret_Aspect_Computer(Game& g, int x, int y);

// The same with the firer hex given.
Aspect Target_AFV_Hull_Aspect_From(Game& g, int firerX, int firerY, int x, int y);
Aspect Target_AFV_Turret_Aspect_From(Game& g, int firerX, int firerY, int x, int y);

// The aspect of facing k (0..5) struck from direction d (0..5): front, side or rear.
Aspect Aspect_Of(int facing, int direction, bool turret);
// The side the selection fires for: first chosen unit, support weapon, gun, then vehicle; NONE.
Nationality Selection_Firing_Side(const CQARVDoc& doc);

} // namespace gh
