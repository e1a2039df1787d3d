#include "ai/move/movement_groups.h"

#include "game/code.h"
#include "game/game.h"

namespace gh {

void Computer_Stack_Follows_First_Unit(Game&) {}
void Computer_Pick_Advance_Destination(Game&, int) {}
void Computer_Pick_Hold_Destination(Game&, int) {}
int Check_Leaders_May_Leave(Game&, int, int) { return 1; }
int Attach_Leader_To_Group(Game&, int, int) { return NONE; }
int Pick_Group_Leader(Game&, int, int, int) { return NONE; }
void Move_Unit_Toward_Hex(Game&, int, int, int, int, int) {}
HexPair Next_Marked_Path_Hex(Game&, int, int) { return NO_HEX; }

} // namespace gh
