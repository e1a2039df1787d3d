#pragma once
// What the two attacks of a close combat or melee achieved, kept until both have rolled: close
// combat and melee are simultaneous, so neither side's losses count before the other side has
// attacked. Valid for one hex at a time: the resolving routine resets it, the attacks fill it,
// Apply_CC_Results reads it. Each side field names the nationality whose units take the result.

#include <cstdint>

#include "game/codes.h"

namespace gh {

struct CloseCombatWork {
    int32_t ccFirstElim = 0;          // close combat, first attack: defenders eliminated
    int32_t ccFirstReduce = 0;        // ... one defender casualty-reduced
    int32_t ccSecondElim = 0;
    int32_t ccSecondReduce = 0;
    Nationality ccFirstElimSide{NONE};
    Nationality ccFirstReduceSide{NONE};
    Nationality ccSecondElimSide{NONE};
    Nationality ccSecondReduceSide{NONE};
    int32_t ccFirstBrokenElim = 0;    // close combat, first attack: broken defenders eliminated
    int32_t ccFirstBrokenReduce = 0;
    Nationality ccFirstBrokenElimSide{NONE};
    Nationality ccFirstBrokenReduceSide{NONE};
    int32_t meleeFirstElim = 0;       // melee, first attack
    int32_t meleeFirstReduce = 0;
    int32_t meleeSecondElim = 0;
    int32_t meleeSecondReduce = 0;
    Nationality meleeFirstElimSide{NONE};
    Nationality meleeFirstReduceSide{NONE};
    Nationality meleeSecondElimSide{NONE};
    Nationality meleeSecondReduceSide{NONE};
    int32_t meleeFirstBrokenElim = 0;
    int32_t meleeFirstBrokenReduce = 0;
    int32_t meleeSecondBrokenElim = 0;
    int32_t meleeSecondBrokenReduce = 0;
    Nationality meleeFirstBrokenElimSide{NONE};
    Nationality meleeFirstBrokenReduceSide{NONE};
    Nationality meleeSecondBrokenElimSide{NONE};
    Nationality meleeSecondBrokenReduceSide{NONE};

    // Every flag 0, every side NONE.
    void reset() { *this = CloseCombatWork{}; }
};

} // namespace gh
