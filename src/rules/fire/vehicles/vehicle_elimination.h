#pragma once
// The destruction of a vehicle, whatever killed it: off its hex with a wreck left behind, the
// record marked, the loss counted for its side, logged, and the display refreshed.

namespace gh {

class Game;

// Eliminates the vehicle standing in hex (x, y): its stack slot there (first or second stack)
// becomes empty and the hex shows a wreck; then Mark_AFV_Eliminated; a hex left empty is
// deselected. A vehicle already eliminated is left as it is.
void Eliminate_AFV(Game& g, int afv, int x, int y);
// The record, tally, log and display part, without touching the hex (close combat keeps its own
// slots). A vehicle already eliminated is left as it is.
void Mark_AFV_Eliminated(Game& g, int afv, int x, int y);

} // namespace gh
