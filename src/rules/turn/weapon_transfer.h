#pragma once
// Key W in the Administrative segments: two good-order units of the selected hex hand over or
// swap the support weapon and then the gun they hold.

namespace gh {

class Game;

void Transfer_Exchange_Weapons(Game& g);
void Transfer_SW(Game& g);
void Exchange_Ordnance(Game& g);

} // namespace gh
