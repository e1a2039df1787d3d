#pragma once
// Whether a side still has forces waiting off the map: a mortar is not spent on a heavily
// armoured vehicle while they might still come on.

#include "game/codes.h"

namespace gh {

class CQARVDoc;

// 1 when every unit of the side is on the map or eliminated, 0 as soon as one is neither.
int Side_Has_No_Unit_Off_Map(const CQARVDoc& doc, Nationality side);

} // namespace gh
