#pragma once
// The player's left click on the map.

namespace gh {

class Game;

// The left click on hex g.ui.targetHex: the segment's placement (set-up and reinforcement
// segments) and the command buttons, then the selection of the hex and the LOS tool. Nothing
// happens while the order-of-battle panel covers the map.
void Map_Left_Click(Game& g, bool oobPanelShown);

} // namespace gh
