#pragma once
// The four nations' flags in the dialogs that show the two sides: the picture of each nation
// and the control ids of side A's and side B's flag pictures, indexed by Flag_Index.

#include "game/codes.h"

namespace gh {

inline constexpr int FLAG_BITMAPS[4] = {217, 218, 222, 224};  // German, Soviet, American, British
inline constexpr int FLAGS_A[4] = {1022, 1024, 1036, 1042};
inline constexpr int FLAGS_B[4] = {1026, 1028, 1048, 1052};

// The nation's index in the tables above; -1 for none of the four.
inline int Flag_Index(Nationality side)
{
    if (side >= NAT_GERMAN && side <= NAT_BRITISH) return side - NAT_GERMAN;
    return -1;
}

} // namespace gh
