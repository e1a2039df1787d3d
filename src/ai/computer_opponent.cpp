/*
 * Fills the Game's computer hook table with the computer opponent's routines: a segment driver for
 * each segment of the turn, the artillery and first-fire reactions, the rout interdiction and the
 * crew exposure of a moving vehicle. Rules then reach the computer's play only through g.computer.
 */
#include "ai/computer_opponent.h"

#include "ai/fire/computer_oba_blast.h"
#include "ai/fire/defensive_first_fire.h"
#include "ai/fire/interdiction.h"
#include "ai/drivers/segment_drivers.h"
#include "ai/move/crew_exposure.h"
#include "game/game.h"

namespace gh {

void Install_Computer_Opponent(Game& g)
{
    // Each hook is set by plain assignment, so a second call leaves the same table.
    ComputerHooks& h = g.computer;
    h.setupSegment = Computer_Setup_Segment;
    h.reinforcementsSegment = Computer_Reinforcements_Segment;
    h.rallyStep = Computer_Rally_Step;
    h.administrativeSegment = Computer_Administrative_Segment;
    h.obaBlast = Computer_OBA_Blast;
    h.fireSegment = Computer_Fire_Segment;
    h.movementSegment = Computer_Movement_Segment;
    h.obaBlastDefensiveFire = Computer_OBA_Blast_Defensive_Fire;
    h.defensiveFireSegment = Computer_Defensive_Fire_Segment;
    h.advancingFireSegment = Computer_Advancing_Fire_Segment;
    h.routSegment = Computer_Rout_Segment;
    h.advanceSegment = Computer_Advance_Segment;
    h.closeCombatSegment = Computer_Close_Combat_Segment;
    h.afvBecomesCrewExposed = Computer_AFV_Crew_Exposed_When_Moving;
    // The lambda adapts Computer_Interdict_Rout to the hook. It takes the game and a hex as column
    // and row, and returns nothing.
    h.interdictRout = [](Game& g, int x, int y) { Computer_Interdict_Rout(g, x, y); };
    h.defensiveFirstFire = Computer_Defensive_First_Fire_Reaction;
}

} // namespace gh
