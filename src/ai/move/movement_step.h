#pragma once
// The computer's Movement segment, one stack moved per call: STEP_PAUSED where the human sees
// it, STEP_AGAIN where he does not, STEP_DONE when nothing is left to move.
// Not built yet: reports at once that nothing is left.

namespace gh {

class Game;

int Computer_Movement_Step(Game& g);

} // namespace gh
