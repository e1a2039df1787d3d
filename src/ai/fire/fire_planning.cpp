#include "ai/fire/fire_planning.h"

namespace gh {

void Computer_Plan_Fire(Game&) {}
void Computer_Reset_Defensive_Fire(Game&) {}
void Computer_Plan_Defensive_Fire(Game&) {}
void Computer_Reset_Advancing_Fire(Game&) {}
void Computer_Plan_Advancing_Fire(Game&) {}

} // namespace gh
