#include "ai/move/afv_actions.h"

#include "game/game.h"

namespace gh {

void Computer_AFV_Pick_Goal(Game&, int) {}
void Computer_AFV_Path_Move(Game&, int, int, int, int, int) {}
void Computer_AFV_Start_Forward(Game&, int) {}
void Computer_AFV_Stop(Game&, int) {}
void Computer_AFV_Bog_Removal(Game&, int) {}
void Computer_AFV_Turn_Hull_Plus(Game&, int) {}
void Computer_AFV_Turn_Hull_Minus(Game&, int) {}
HexPair AFV_Next_Path_Hex(Game&, int, int, int) { return NO_HEX; }
int AFV_Path_Step_In_Hull_Facing(Game&, int, int) { return 0; }

} // namespace gh
