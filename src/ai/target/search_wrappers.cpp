/*
 * The Find_ target finders for guns, vehicle weapons, groups and support weapons each return
 * NO_HEX for any arguments, including a Nationality. None of them consults the Game or the
 * document whose headers are included here, so a caller sees no target for any weapon kind and no
 * state changes.
 */
#include "ai/target/search_wrappers.h"

#include "game/game.h"
#include "state/document.h"

namespace gh {

// Nothing found until the searches are filled in.
HexPair Find_Gun_Hex_Target(Game&, int, int) { return NO_HEX; }
// The Nationality parameter is unnamed like the ints, so the side passed makes no difference to
// the result.
HexPair Find_Gun_AFV_Target(Game&, int, int, Nationality, int) { return NO_HEX; }
HexPair Find_Gun_Smoke_Target(Game&, int, int) { return NO_HEX; }
HexPair Find_AFV_MA_Hex_Target_Turret(Game&, int) { return NO_HEX; }
HexPair Find_AFV_MA_Hex_Target_Hull(Game&, int) { return NO_HEX; }
HexPair Find_AFV_MA_AFV_Target_Turret(Game&, int, Nationality) { return NO_HEX; }
HexPair Find_AFV_MA_AFV_Target_Hull(Game&, int, Nationality) { return NO_HEX; }
HexPair Find_AFV_MA_Smoke_Target_Turret(Game&, int) { return NO_HEX; }
HexPair Find_AFV_MA_Smoke_Target_Hull(Game&, int) { return NO_HEX; }
HexPair Find_AFV_MG_Hex_Target_Hull(Game&, int, int) { return NO_HEX; }
HexPair Find_AFV_MG_Hex_Target_Turret(Game&, int, int) { return NO_HEX; }
// The vehicle machine-gun finders take a side and an extra int, and they ignore both.
HexPair Find_AFV_MG_AFV_Target_Hull(Game&, int, Nationality, int) { return NO_HEX; }
HexPair Find_AFV_MG_AFV_Target_Turret(Game&, int, Nationality, int) { return NO_HEX; }
HexPair Find_SW_Hex_Target(Game&, int, int) { return NO_HEX; }
// The group finders take one int and return NO_HEX like the rest.
HexPair Find_Fire_Group_Hex_Target(Game&, int) { return NO_HEX; }
HexPair Find_MG_Group_Hex_Target(Game&, int) { return NO_HEX; }
HexPair Find_Light_Mortar_Target(Game&, int, int) { return NO_HEX; }
HexPair Find_Flame_Thrower_AFV_Target(Game&, int) { return NO_HEX; }
HexPair Find_LATW_AFV_Target(Game&, int) { return NO_HEX; }
HexPair Find_Fire_Group_AFV_Target(Game&, int) { return NO_HEX; }
HexPair Find_MG_Group_AFV_Target(Game&, int) { return NO_HEX; }
HexPair Find_ATR_AFV_Target(Game&, int) { return NO_HEX; }

} // namespace gh
