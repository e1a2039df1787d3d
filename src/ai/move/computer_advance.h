#pragma once
// The computer's Advance segment: its marks cleared, an advance order for every stack (into an
// adjacent enemy hex chosen by ai/move/advance_hex_choice, or toward a hex found by the
// nearest-hex searches), and the advances, one group and one hex per visit, through the human's
// own advance. The step ends at the first advance the human sees (STEP_PAUSED) and is called
// again by the resume; the groups already handled carry UnitRecord.advanced (moved) or
// UnitRecord.aiProcessed (stopped), so the next call passes over them. STEP_DONE when the three
// passes are through. The vehicles' crews are exposed first (ai/move/crew_exposure.h).

#include "game/hex_pair.h"

namespace gh {

class Game;

void Computer_Reset_Advance_Marks(Game& g);
void Computer_Choose_Advance_Orders(Game& g);
int Computer_Advance_Moves(Game& g);

// The order of the first unit of a stack under posture Advance (or mission Advance) and under
// posture Hold; written into the unit's order fields, or nothing.
void Computer_Advance_Order_Attack(Game& g, int unit);
void Computer_Advance_Order_Hold(Game& g, int unit);

// The leader who advances with the group in the selection from (x, y), or NONE.
int Pick_Advance_Leader(Game& g, int x, int y);
// 0 when the group's leaders may advance without the units of (x, y) (broken, pinned or out
// of command units and no other advancer stay), else 1.
int Advance_Leaders_May_Leave(Game& g, int x, int y);
// The first neighbour of (x, y) on the group's marked path in its advance area, or the no hex.
HexPair Next_Advance_Move_Hex(Game& g, int x, int y);

} // namespace gh
