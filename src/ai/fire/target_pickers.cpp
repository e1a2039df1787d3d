#include "ai/fire/target_pickers.h"

#include "game/code.h"

namespace gh {

HexPair Pick_Gun_Target(Game&, int, int) { return NO_HEX; }
HexPair Pick_AFV_MA_Target(Game&, int) { return NO_HEX; }
HexPair Pick_AFV_MG_Target(Game&, int, int) { return NO_HEX; }
HexPair Pick_Light_Mortar_Target(Game&, int, int) { return NO_HEX; }
HexPair Pick_Flame_Thrower_Target(Game&, int, int) { return NO_HEX; }
HexPair Pick_LATW_Target(Game&, int, int) { return NO_HEX; }
HexPair Pick_ATR_Target(Game&, int) { return NO_HEX; }
HexPair Pick_MG_Group_Target(Game&, int, int) { return NO_HEX; }
HexPair Pick_Fire_Group_Target(Game&, int, int) { return NO_HEX; }
int Choose_Directing_Leader(Game&, int, int) { return NONE; }

} // namespace gh
