#pragma once
// The target pickers: when a computer weapon's planned target is gone at firing time, a picker
// runs the target searches in a fixed order of preference (a vehicle, then personnel, then smoke
// where the weapon can fire it). The search that succeeds writes the new attack code and hex
// into the firer's record; the picker adds the planned mark, or ORDER_NO_TARGET when nothing was
// found. Each returns the new target hex or the no hex.

#include "game/hex_pair.h"

namespace gh {

class Game;

HexPair Pick_Gun_Target(Game& g, int crew, int gun);
HexPair Pick_AFV_MA_Target(Game& g, int afv);
// mg: AFV_WEAPON_BOW, AFV_WEAPON_COAX or AFV_WEAPON_AAMG.
HexPair Pick_AFV_MG_Target(Game& g, int afv, int mg);
HexPair Pick_Light_Mortar_Target(Game& g, int unit, int sw);
HexPair Pick_Flame_Thrower_Target(Game& g, int unit, int sw);
HexPair Pick_LATW_Target(Game& g, int unit, int sw);
HexPair Pick_ATR_Target(Game& g, int unit);
// Every qualifying unit of the hex is searched; the last one's result is returned.
HexPair Pick_MG_Group_Target(Game& g, int x, int y);
HexPair Pick_Fire_Group_Target(Game& g, int x, int y);
// The highest-ranking able leader of the hex, who directs its shot; NONE when there is none.
int Choose_Directing_Leader(Game& g, int x, int y);

} // namespace gh
