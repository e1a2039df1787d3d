#include "game/awaited_rules.h"

namespace gh {

void Computer_Setup_Segment(Game&) {}

void Mark_Rout_Obligations(Game&) {}

void Release_Unmoved_Leader_Links(Game&) {}

} // namespace gh
