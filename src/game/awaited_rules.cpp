#include "game/awaited_rules.h"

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

std::string Format_OBA_Status(const CQARVDoc&, int) { return {}; }

void Computer_Setup_Segment(Game&) {}

} // namespace gh
