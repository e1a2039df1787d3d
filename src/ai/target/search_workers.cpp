/*
 * These gun, vehicle armament, machine-gun, group and support-weapon target searches each return
 * NO_HEX for any game state and any arguments. None of them reads or writes the Game, so calling
 * them in any order, or more than once, leaves the board and every order unchanged. A caller
 * always receives no target hex from them.
 */
#include "ai/target/search_workers.h"

namespace gh {

// Not built yet: every search finds nothing.
HexPair Search_Gun_Hex_Target(Game&, int, int, int, int) { return NO_HEX; }
HexPair Search_Gun_AFV_Target(Game&, int, int, int, int) { return NO_HEX; }
HexPair Search_Gun_Smoke_Target(Game&, int, int, int) { return NO_HEX; }
HexPair Search_AFV_MA_Hex_Target_Turret(Game&, int, int, int) { return NO_HEX; }
HexPair Search_AFV_MA_Hex_Target_Hull(Game&, int, int, int) { return NO_HEX; }
HexPair Search_AFV_MG_Hex_Target_Hull(Game&, int, int, int, int) { return NO_HEX; }
HexPair Search_AFV_MG_Hex_Target_Turret(Game&, int, int, int, int) { return NO_HEX; }
// The turret and hull variants differ only in how many ints they take, and each ignores all of
// them.
HexPair Search_AFV_MA_AFV_Target_Turret(Game&, int, int) { return NO_HEX; }
HexPair Search_AFV_MA_AFV_Target_Hull(Game&, int, int, int) { return NO_HEX; }
HexPair Search_AFV_MA_Smoke_Target_Turret(Game&, int, int) { return NO_HEX; }
HexPair Search_AFV_MA_Smoke_Target_Hull(Game&, int, int) { return NO_HEX; }
HexPair Search_AFV_MG_AFV_Target_Hull(Game&, int, int, int, int) { return NO_HEX; }
HexPair Search_AFV_MG_AFV_Target_Turret(Game&, int, int, int, int) { return NO_HEX; }
// The group searches take the game and at most two ints, and they too return NO_HEX without
// touching g.
HexPair Search_MG_Group_Hex_Target(Game&, int, int) { return NO_HEX; }
HexPair Search_Fire_Group_Hex_Target(Game&, int, int) { return NO_HEX; }
HexPair Search_MG_Group_AFV_Target(Game&, int) { return NO_HEX; }
HexPair Search_Fire_Group_AFV_Target(Game&, int) { return NO_HEX; }
HexPair Search_ATR_AFV_Target(Game&, int) { return NO_HEX; }
// The anti-tank searches take a single int and answer exactly as the rest do.
HexPair Search_LATW_AFV_Target(Game&, int) { return NO_HEX; }
HexPair Search_Flame_Thrower_AFV_Target(Game&, int) { return NO_HEX; }
HexPair Search_SW_Hex_Target(Game&, int, int, int) { return NO_HEX; }
HexPair Search_Light_Mortar_Target(Game&, int, int) { return NO_HEX; }

} // namespace gh
