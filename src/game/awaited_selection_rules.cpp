/*
 * Empty placement, area-marking and selection routines that return without touching the game.
 */
#include "game/awaited_selection_rules.h"

namespace gh {

void Place_Unit_Setup(Game&, int, int) {}
void Place_AFV_Setup(Game&, int, int) {}
void Place_AFV_Setup_Second(Game&, int, int) {}
void Place_Unit_Reinforcement(Game&, int, int) {}
void Place_AFV_Reinforcement(Game&, int, int) {}

// Each area builder leaves the area marks of the hex work records as they were.
void Mark_Move_Area(Game&, Nationality) {}
void Mark_Move_Area_With_Leader(Game&, Nationality) {}
void Mark_Run_Area(Game&, Nationality) {}
void Mark_Run_Area_With_Leader(Game&, Nationality) {}
void Build_Advance_Area(Game&, Nationality) {}
void Build_Rout_Area(Game&, Nationality) {}
void Build_AFV_Move_Area(Game&, Nationality) {}
void Mark_Adjacent_Hexes(Game&, Nationality) {}

// The selected codes are ignored, so no chosen pieces are set for the next action.
void Validate_Selection(Game&, const std::vector<int32_t>&) {}

// An empty string means the radio's unit-tree line shows no artillery module.
std::string Format_OBA_Status(const CQARVDoc&, int) { return {}; }

} // namespace gh
