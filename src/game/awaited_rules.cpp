#include "game/awaited_rules.h"

#include "game/codes.h"
#include "game/game.h"
#include "game/step_result.h"

namespace gh {

void Computer_Setup_Segment(Game&) {}
void Computer_Defensive_First_Fire(Game&, int, int, float) {}
void Computer_Interrupt_Move(Game&, int, int) {}
void Computer_AFV_Becomes_Crew_Exposed(Game&, int) {}
int Computer_Execute_Fire(Game&) { return STEP_DONE; }
int Computer_Crews_Man_Guns(Game&) { return STEP_DONE; }
int Computer_Units_Take_SW(Game&) { return STEP_DONE; }
int Computer_Movement_Step(Game&) { return STEP_DONE; }
int Computer_Execute_Defensive_Fire(Game&) { return STEP_DONE; }
int Computer_Execute_Advancing_Fire(Game&) { return STEP_DONE; }
int Computer_Rout_Moves(Game&) { return STEP_DONE; }
int Computer_Advance_Moves(Game&) { return STEP_DONE; }
void Clear_Selection_Lists(Game&) {}

} // namespace gh
