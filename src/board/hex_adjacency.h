#pragma once
// Pieces next to a hex: whether a side stands beside it, whether an able enemy does, and the
// Broken+ mark of broken units that have an able enemy beside them.

#include "game/codes.h"

namespace gh {

class CQARVDoc;

// One of the six neighbours of (x, y) is a valid hex holding a piece of side. Note the side
// comes first.
bool Hex_Adjacent_To_Side(const CQARVDoc& doc, Nationality side, int x, int y);
// One of the six neighbours holds an able enemy of side (Hex_Has_Able_Enemy); the hex itself is
// not looked at.
bool Hex_Adjacent_To_Enemy(const CQARVDoc& doc, int x, int y, Nationality side);
// Sets UnitRecord.brokenPlus on every broken unit in play, of either side, that has an able
// enemy beside it; never clears it. The phasing side's units are visited first.
void Mark_Broken_Units_Adjacent_To_Enemy(CQARVDoc& doc);

} // namespace gh
