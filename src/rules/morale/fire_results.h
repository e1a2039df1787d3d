#pragma once
// Every attack resolved on the infantry fire table ends here, once per target group: the
// result code turns into pins, morale checks, casualty reductions and eliminations of the
// group's units, and the leader-loss checks the result caused follow before it returns.

#include <cstdint>

#include "game/codes.h"
#include "rules/morale/target_groups.h"

namespace gh {

class Game;

// Applies one result to one target group. finalRoll is the row read in the fire table (it
// reaches only the survivors' experience checks), column the fire-table column (it reaches only
// the weapons of units the result kills).
void Apply_IFT_Result(Game& g, IftResult result, int finalRoll, int column, const TargetSelectors& s);
// The same with the selectors as positional arguments; `ignored` is not used.
void Apply_IFT_Result(Game& g, IftResult result, int32_t movedOnly, int32_t finalRoll, int32_t column,
                      int32_t flameThrowerGroup, int32_t ignored, int32_t singleUnit, int named1, int named2,
                      int32_t emplacedCrewGroup, int32_t gunTargetGroup, int x, int y);

// No effect: the hex's broken units are marked Broken+ (the first stack's only when they moved,
// with movedOnly set).
void Mark_Broken_Units_Attacked(Game& g, int x, int y, int32_t movedOnly);
// One casualty reduction per group.
void Apply_K_Result(Game& g, const TargetSelectors& s);
// One elimination per group.
void Apply_KIA_Result(Game& g, int column, const TargetSelectors& s);
// The survivors of a kill result break (a broken one is casualty-reduced).
void Break_KIA_Survivors(Game& g, int finalRoll, const TargetSelectors& s);

} // namespace gh
