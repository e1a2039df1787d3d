#pragma once
// The refresh family of the legal-area overlay: after every change to the selection or its
// pieces, the rules call the routine of the movement kind in play to recompute the area of the
// chosen pieces and redraw. With the overlay off (CQARVDoc.areaDisplay 0) each clears the area
// marks instead. A chosen unit that may not make that kind of move blocks the area (the fire
// range still shows). Refresh_Fire_Overlays, the first of the family, is in rules/selection/selection.h.

namespace gh {

class Game;

void Refresh_Move_Area(Game& g);
void Refresh_Assault_Move_Area(Game& g);
void Refresh_Run_Area(Game& g);
void Refresh_Move_Area_With_Leader(Game& g);
void Refresh_Run_Area_With_Leader(Game& g);
void Refresh_Advance_Area(Game& g);
void Refresh_Rout_Area(Game& g);
void Refresh_Rout_Area_Unmoved(Game& g);

// Drops the area built for an earlier selection (clears the marks and redraws when there are
// any). The rout checks start with it: a rout area belongs to the selection it was built for,
// and a refused or incomplete selection must leave no hex that a later click could move its
// units to.
void Drop_Move_Area(Game& g);

// Switches the overlay off and reloads and redisplays the selected hex.
void Reset_Area_Mode(Game& g);
// Marks the hexes next to the selected hex (with the overlay on) or clears those marks.
void Refresh_Adjacent_Marks(Game& g);
// Reloads the selection lists from hex (x, y) and redisplays them; no hex leaves them empty.
void Reload_Hex_Selection(Game& g, int x, int y);

} // namespace gh
