#pragma once
// The crew of a vehicle under fire-table attack: an exposed crew takes a morale check whose
// failure buttons it up or stuns it, and stops the vehicle. The crew is never killed here.

#include "game/codes.h"

namespace gh {

class Game;

// The crew's morale level: 8 German (9 for the Tigers and King Tiger), 8 Russian, 7 American,
// 8 British; 0 for any other side or no vehicle.
int AFV_Crew_Morale(Game& g, int afv);
// Applies one fire-table result to the crew of the vehicle. Two dice are rolled for every code.
void Apply_IFT_Result_To_AFV_Crew(Game& g, IftResult result, int afv);

} // namespace gh
