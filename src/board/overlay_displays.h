#pragma once
// The three overlays the map shows around the selected hex, each a grid of marks in the record
// that the map painter draws while its display option is on: the covered arcs of the hex's gun
// and vehicle, the fire range of the chosen firers, and the line-of-sight tool (which hexes of
// the watching side see the selected hex). The rules call these after selection, moves, fire
// and eliminations; each redraws the map through the view.
//
// While its option is off, or the selected hex is not a hex the player may see into, a grid
// keeps the marks of its last computation.

namespace gh {

class Game;

void Show_Covered_Arc(Game& g);
void Show_Fire_Range(Game& g);
void Show_LOS_Tool(Game& g);

// The minimum range of a vehicle in the fire range overlay: the mortar carriers cannot fire at
// an adjacent hex.
int Afv_Fire_Range_Minimum(int typeCode);

} // namespace gh
