#include "game/awaited_rules.h"

#include "game/game.h"

#include "state/codes.h"

namespace gh {

void Validate_Selection(Game&, const std::vector<int32_t>&) {}
void Transfer_Exchange_Weapons(Game&) {}

void Mark_Move_Area(Game&, Nationality) {}
void Mark_Move_Area_With_Leader(Game&, Nationality) {}
void Mark_Run_Area(Game&, Nationality) {}
void Mark_Run_Area_With_Leader(Game&, Nationality) {}
void Build_Advance_Area(Game&, Nationality) {}
void Build_Rout_Area(Game&, Nationality) {}
void Build_AFV_Move_Area(Game&, Nationality) {}
void Mark_Adjacent_Hexes(Game&, Nationality) {}
void Mark_Rout_Obligations(Game&) {}
void Release_Unmoved_Leader_Links(Game&) {}
void Rotate_Turret_Key_E(Game&) {}
void Rotate_Turret_Key_Q(Game&) {}

void Leader_Creation_Roll_Close_Combat(Game&, int, int, int, int) {}

void Computer_Defensive_First_Fire(Game&, int, int) {}

void Interdict_AFV_MA(Game& g, int, int, int, int) { g.awaitedRoutineReached = "Interdict_AFV_MA"; }
void Interdict_Infantry(Game& g, int, int, int, int) { g.awaitedRoutineReached = "Interdict_Infantry"; }
void Interdict_AFV_MG(Game& g, int, int, int, int, int) { g.awaitedRoutineReached = "Interdict_AFV_MG"; }
void Move_Stack(Game& g) { g.awaitedRoutineReached = "Move_Stack"; }
void Move_Stack_Wounded_Leader(Game& g) { g.awaitedRoutineReached = "Move_Stack_Wounded_Leader"; }
void Move_Stack_With_Leader(Game& g) { g.awaitedRoutineReached = "Move_Stack_With_Leader"; }
void Assault_Move_Stack(Game& g) { g.awaitedRoutineReached = "Assault_Move_Stack"; }
void Run_Stack(Game& g) { g.awaitedRoutineReached = "Run_Stack"; }
void Run_Stack_With_Leader(Game& g) { g.awaitedRoutineReached = "Run_Stack_With_Leader"; }
void Move_Selected_AFV(Game& g) { g.awaitedRoutineReached = "Move_Selected_AFV"; }
void Advance_Stack(Game& g) { g.awaitedRoutineReached = "Advance_Stack"; }
void Low_Crawl_Stack(Game& g) { g.awaitedRoutineReached = "Low_Crawl_Stack"; }
void Rout_Move_Stack(Game& g) { g.awaitedRoutineReached = "Rout_Move_Stack"; }

// Until the vehicle data are in, every vehicle fires the plain AP round and nothing else.
int Selection_Portage_Uniform(Game&) { return 1; }

void Computer_Setup_Segment(Game&) {}

void Apply_IFT_Result_To_AFV_Crew(Game&, IftResult, int) {}


} // namespace gh
