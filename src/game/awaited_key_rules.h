#pragma once
// Routines of later subsystems that the keyboard shortcuts of the unit control panel call. Each
// is an empty stub under its rule's name until the subsystem that owns it replaces the body (and
// may move it home).

namespace gh {

class Game;

// The turret turns of the selected vehicle (the E and Q buttons), one hexside each way.
void Rotate_Turret_Key_E(Game& g);
void Rotate_Turret_Key_Q(Game& g);

// The transfer and exchange of support weapons between the units of the selected hex.
void Transfer_Exchange_Weapons(Game& g);

} // namespace gh
