#pragma once
// The selection of a hex: the lists of its pieces in the game-state record, the selection mark
// on the map, and the marks of the legal-area overlay that go with it.

namespace gh {

class Game;

// Clears the whole selection: the selection mark and the area, adjacency and path marks of every
// hex, the four selection lists with their chosen flags, the acting leader, and the unit panel.
// When hex (x, y) is empty (or no hex) the movement trails and the covered-arc, fire-range and
// line-of-sight tool overlays go too. The selected hex of the interface is left as it was.
void Deselect_Hex(Game& g, int x, int y);

// Recomputes the fire overlays of the selection (fire range, covered arc, and the move area of a
// chosen vehicle). The overlays themselves come with the display options and vehicle movement;
// until then there is nothing to recompute.
void Refresh_Fire_Overlays(Game& g);

// The record's request to the view to bring its fire overlays up to date.
void Refresh_Active_View(Game& g);

} // namespace gh
