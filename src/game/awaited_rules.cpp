/*
 * Forwards rule events to the computer opponent's hooks in Game.computer.
 */
#include "game/awaited_rules.h"

#include "game/codes.h"
#include "game/game.h"

namespace gh {

void Computer_Defensive_First_Fire(Game& g, int x, int y, float cost)
{
    // This hook defaults to nullptr, unlike the other two, so it is checked first.
    if (g.computer.defensiveFirstFire) g.computer.defensiveFirstFire(g, x, y, cost);
}
void Computer_Interrupt_Move(Game& g, int x, int y) { g.computer.interdictRout(g, x, y); }
void Computer_AFV_Becomes_Crew_Exposed(Game& g, int afv) { g.computer.afvBecomesCrewExposed(g, afv); }

} // namespace gh
