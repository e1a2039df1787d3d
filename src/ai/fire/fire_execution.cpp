#include "ai/fire/fire_execution.h"

#include "game/step_result.h"

namespace gh {

int Computer_Execute_Fire(Game&) { return STEP_DONE; }
int Computer_Execute_Defensive_Fire(Game&) { return STEP_DONE; }
int Computer_Execute_Advancing_Fire(Game&) { return STEP_DONE; }

} // namespace gh
