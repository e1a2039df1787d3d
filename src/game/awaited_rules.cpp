#include "game/awaited_rules.h"

#include "game/game.h"
#include "state/codes.h"

namespace gh {

void Computer_Setup_Segment(Game&) {}
void Computer_Defensive_First_Fire(Game&, int, int, float) {}
void Computer_Interrupt_Move(Game&, int, int) {}
void Computer_AFV_Becomes_Crew_Exposed(Game&, int) {}

} // namespace gh
