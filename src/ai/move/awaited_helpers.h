#pragma once
// Stand-ins, in a namespace of their own, for the hex target values and the nearest-hex searches
// of the computer opponent until those land; the files that use them say
// `using namespace awaited_stub;`. To go once the real ones are in.

#include <cstdint>

#include "game/hex_pair.h"

namespace gh {

class CQARVDoc;
class Game;

namespace awaited_stub {

inline int Hex_Target_Value(const CQARVDoc&, int, int) { return 0; }
inline int Hex_Weapon_Target_Value(const CQARVDoc&, int, int) { return 0; }

inline HexPair Nearest_Objective_Hex(Game&, int, int) { return NO_HEX; }
inline HexPair Nearest_Computer_Objective_Hex(Game&, int, int, int) { return NO_HEX; }
inline HexPair Nearest_Human_Objective_Hex(Game&, int, int, int) { return NO_HEX; }
inline HexPair Nearest_Human_Hex_In_LOS(Game&, int, int) { return NO_HEX; }
inline HexPair Nearest_Human_Unit_Hex_In_LOS(Game&, int, int) { return NO_HEX; }
inline HexPair Nearest_Computer_Broken_Leaderless_Hex(Game&, int, int) { return NO_HEX; }
inline HexPair Nearest_Computer_Leaderless_Hex(Game&, int, int) { return NO_HEX; }
inline bool Human_Force_At_2_Or_3_In_LOS(Game&, int, int) { return false; }
inline bool Human_Ready_Piece_Adjacent(Game&, int, int) { return false; }
inline bool Hex_Not_Objective_Or_Fortified(Game&, int, int) { return true; }
inline int Count_Human_Hexes_In_LOS(Game&, int, int) { return 0; }
} // namespace awaited_stub
} // namespace gh
