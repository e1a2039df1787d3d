#pragma once
// The computer's shots of a fire segment, one per call: STEP_PAUSED after a shot (the step
// protocol, rules/turn/computer_step_protocol.h), STEP_DONE when nothing is left to fire.
// Not built yet: each reports at once that nothing is left.

namespace gh {

class Game;

int Computer_Execute_Fire(Game& g);
int Computer_Execute_Defensive_Fire(Game& g);
int Computer_Execute_Advancing_Fire(Game& g);

} // namespace gh
