#pragma once
// The counters of one hex drawn as a stack: free weapons, the vehicle, the units with their
// weapons and markers, the other side's units held in melee, the close-combat and melee marks.
// Every later counter sits 2 pixels up and to the left of the one below it; the offset the
// stack has reached is answered, for the hit animation drawn over it.

#include <QPoint>

#include "render/map_layers.h"

namespace gh {

// Draws the stack of hex (x, y) with its cell at `cell` and answers the final stack offset.
int Draw_Counter_Stack(const MapPaintContext& c, int x, int y, QPoint cell);

} // namespace gh
