#pragma once
// A hex holds the pieces of two sides while they fight close combat and melee: the holder's in
// the first stack, the newcomers' in the second. When the first stack is gone, the second
// becomes the first and the hex passes to its side.

namespace gh {

class Game;

// Moves the second stack (units and vehicle) of hex (x, y) into the first when the first is
// empty, gives the hex to their side and frees them from close combat and melee; otherwise
// changes nothing.
void Compact_Hex_Stacks(Game& g, int x, int y);

} // namespace gh
