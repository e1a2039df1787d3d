#pragma once
// Commands of the unit control panel that act on the chosen pieces of the selected hex:
// recovering a support weapon or gun lying in the hex (one die: a tired unit needs 1 to 4, any
// other 1 to 5; one try per unit until the next Reinforcements segment), and taking chosen units
// and the chosen vehicle off the map through an exit hex of their side, where they count for
// victory. Every refusal is a message and changes nothing.

namespace gh {

class Game;

// Which recovery: a chosen free support weapon or a chosen free gun (not both).
void OnRecover(Game& g);
void Recover_Selected_Support_Weapon(Game& g);
void Recover_Selected_Ordnance(Game& g);

// The chosen units and vehicle of the acting side leave the map from the selected exit hex.
void OnExitMap(Game& g);

} // namespace gh
