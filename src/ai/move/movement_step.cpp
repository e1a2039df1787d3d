#include "ai/move/movement_step.h"

#include "game/step_result.h"

namespace gh {

int Computer_Movement_Step(Game&) { return STEP_DONE; }

} // namespace gh
