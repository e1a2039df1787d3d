#include "ai/move/computer_rout.h"

#include "game/step_result.h"

namespace gh {

void Computer_Reset_Rout_Marks(Game&) {}
void Computer_Decide_Routs(Game&) {}
int Computer_Rout_Moves(Game&) { return STEP_DONE; }

} // namespace gh
