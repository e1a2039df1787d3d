#pragma once
// The computer's interdiction of a human rout: every rout step ends by offering the computer
// the hex just entered; the first of its pieces that could interdict there (infantry, then
// machine guns and anti-tank rifles, light mortars, guns, vehicles) forces the pin checks at
// once, through the same checks as a human's interdiction. At most one interdiction a step.

namespace gh {

class Game;

// 1 when an interdiction of hex (x, y) was made, else 0.
int Computer_Interdict_Rout(Game& g, int x, int y);
// Whether the vehicle's main armament, or one of its machine guns (AFV_WEAPON_BOW,
// AFV_WEAPON_COAX, AFV_WEAPON_AAMG), may interdict hex (tx, ty) from (fx, fy). Silent.
int AFV_MA_Can_Interdict(Game& g, int afv, int fx, int fy, int tx, int ty);
int AFV_MG_Can_Interdict(Game& g, int afv, int mg, int fx, int fy, int tx, int ty);

} // namespace gh
