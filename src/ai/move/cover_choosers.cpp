#include "ai/move/cover_choosers.h"

namespace gh {

HexPair Best_Cover_Neighbour_Hex(const CQARVDoc&, int, int) { return NO_HEX; }
HexPair Best_Cover_Ring_Two_Hex(const CQARVDoc&, int, int) { return NO_HEX; }
int Hex_Surrounded_By_Human(const CQARVDoc&, int, int) { return 0; }
int Ring_Two_Surrounded_By_Human(const CQARVDoc&, int, int) { return 0; }

} // namespace gh
