#pragma once
// Cover near a stack and encirclement: the best cover hex one or two hexes away, and whether the
// human side holds every hex at distance one or two. The rings are walked in the computer's
// fixed orders (ai/shared/neighbour_order); a hex off the map is never held by the human side.

#include "game/hex_pair.h"

namespace gh {

class CQARVDoc;

// The hex of ring one (ring two) the computer may enter with the most cover, by the tie rule
// of the last candidate; the no hex when the human holds the whole ring or none is enterable.
HexPair Best_Cover_Neighbour_Hex(const CQARVDoc& doc, int x, int y);
HexPair Best_Cover_Ring_Two_Hex(const CQARVDoc& doc, int x, int y);

// 1 when every hex of ring one (ring two) holds a human piece.
int Hex_Surrounded_By_Human(const CQARVDoc& doc, int x, int y);
int Ring_Two_Surrounded_By_Human(const CQARVDoc& doc, int x, int y);

} // namespace gh
