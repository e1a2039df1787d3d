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

} // namespace gh
