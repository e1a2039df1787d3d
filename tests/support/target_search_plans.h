#pragma once
// The wrappers' series as a computer weapon asks for them (the plan each of ai/target_search's
// Find_* wrappers builds), and the position the target-search tests and benchmark start from: "The
// Brennmark Crossroads" deployed, side A to the computer in its first Fire segment.

#include "ai/target_search/search_wrappers.h"
#include "state/document.h"
#include "support/game_fixture.h"

namespace gh::test {

TargetSearchPlan Gun_Plan(CQARVDoc& doc, int unit, int gun, int categories);
TargetSearchPlan Vehicle_Plan(CQARVDoc& doc, int afv, bool hull, int categories, bool machineGun);
// The same plan, asking for a vehicle of the side as its target.
TargetSearchPlan Against(TargetSearchPlan p, Nationality side);
TargetSearchPlan Arcless(int categories);

// Loads the scenario, deploys the first turn's forces, gives every occupied hex to its occupant's
// side and hands side A to the computer in its Fire segment, fog of war off. False when the
// scenario cannot be started.
bool Brennmark_Computer_Fire_Position(GameFixture& f);

} // namespace gh::test
