#include "ai/move/path_search.h"

#include "game/game.h"

namespace gh {

int Find_Path_Personnel(Game&, int, int, int, int) { return 0; }
int Find_Path_AFV(Game&, int, int, int, int, int) { return 0; }
int Path_Step_Allowed_Personnel(Game&, int, int, int, int, int, int) { return 0; }
int Path_Step_Allowed_AFV(Game&, int, int, int, int, int, int, int) { return 0; }
float Path_Step_Cost_Personnel(Game&, int, int, int, int) { return 0.0f; }
float Path_Step_Cost_AFV(Game&, int, int, int, int, int) { return 0.0f; }
double Path_Step_Constant(const CQARVDoc&) { return 200.0; }

} // namespace gh
