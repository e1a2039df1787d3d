#pragma once
// Whether a unit (with its support weapon or gun) or a vehicle standing in the firer hex could
// fire at a target hex: the silent test of the rout obligations and the computer's rout, with
// the range windows of light mortars and mortar guns.

namespace gh {

class Game;

// `sideFlag` non-zero: the firer hex must hold a piece of the phasing side, else of the other
// side. NONE skips the unit or the vehicle.
int Can_Unit_Fire_At_Hex(Game& g, int unit, int vehicle, int sideFlag, int targetX, int targetY, int firerX,
                         int firerY);
int Light_Mortar_In_Range(Game& g, int supportWeapon, int x1, int y1, int x2, int y2);
int Mortar_Ordnance_In_Range(Game& g, int gun, int x1, int y1, int x2, int y2);

} // namespace gh
