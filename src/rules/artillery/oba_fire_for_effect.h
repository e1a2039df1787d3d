#pragma once
// The fire for effect of placed off-board artillery missions: at the start of the calling
// side's Fire and Defensive Fire segments each mission attacks its hex and the six around it.

#include "game/codes.h"
#include "state/scenario_record.h"

namespace gh {

class Game;

void Resolve_OBA_Missions_Fire(Game& g);
void Resolve_OBA_Missions_Defensive_Fire(Game& g);

// One round of a placed mission's fire for effect: its hex and the six around it (those that can
// take artillery) are attacked, and the mission counts the round down (ending after its last).
void Fire_OBA_Mission_For_Effect(Game& g, ObaRecord& entry);

// One attack of a module on hex (x, y); the unit panel is then reloaded from (panelX, panelY).
void OBA_Attack_Hex(Game& g, ObaModule module, int panelX, int panelY, int x, int y);
// The sounds and hit animation of one attack on hex (x, y).
void Play_OBA_Effects(Game& g, ObaModule module, int x, int y);
// Heavy shells leave shell holes where the ground takes them.
void Create_Shell_Holes(Game& g, int x, int y);

} // namespace gh
