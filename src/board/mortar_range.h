#pragma once
// Range checks of mortar fire: a light mortar (support weapon) and a mortar gun may fire only
// at targets between their minimum and maximum range. A refused target is reported in a
// message box.

namespace gh {

class Game;

// True when hex 2 lies within the light mortar's range from hex 1; outside it the refusal
// message is always shown. Types other than the six light mortars pass; NONE fails.
bool Check_Light_Mortar_Range(Game& g, int sw, int x1, int y1, int x2, int y2);

// True only for a mortar gun whose target hex 2 lies within its range from hex 1. A gun out of
// range (a mortar or not) is refused with a message when show is non-zero and the gun is not
// the computer's. NONE fails.
bool Check_Ordnance_Mortar_Range(Game& g, int gun, int show, int x1, int y1, int x2, int y2);

} // namespace gh
