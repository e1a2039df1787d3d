#include "ai/move/weapon_actions.h"

#include "game/step_result.h"

namespace gh {

int Computer_Crews_Man_Guns(Game&) { return STEP_DONE; }
int Computer_Units_Take_SW(Game&) { return STEP_DONE; }
int Computer_Place_Demolition_Charge(Game&, int, int, int, int) { return 0; }

} // namespace gh
