#include "ai/move/computer_advance.h"

#include "game/step_result.h"

namespace gh {

void Computer_AFVs_Crew_Exposed_Advance(Game&) {}
void Computer_Reset_Advance_Marks(Game&) {}
void Computer_Choose_Advance_Orders(Game&) {}
int Computer_Advance_Moves(Game&) { return STEP_DONE; }

} // namespace gh
