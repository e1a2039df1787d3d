#pragma once
// The player's question "do these two hexes see each other?" from the Tools menu: the same hex
// twice is refused; otherwise the two-way line-of-sight test answers, with its own message when
// something blocks the line and a confirmation when nothing does.

namespace gh {

class Game;

// Asks the question for source (sx, sy) and destination (dx, dy); 1 when they see each other.
int Check_LOS_Between(Game& g, int sx, int sy, int dx, int dy);

} // namespace gh
