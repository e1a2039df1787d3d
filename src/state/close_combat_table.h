#pragma once
// Close-combat kill numbers, one per odds column from 1:8 (and worse) to 10:1 (and better). The
// close-combat rules compare the modified roll with the kill number of the attack's column.

#include <array>
#include <cstdint>

namespace gh {

enum CloseCombatColumn {
    CC_COL_1_8_LOW = 0,
    CC_COL_10_1 = 12,
    CC_COL_10_1_PLUS = 13,
    CLOSE_COMBAT_COLUMNS = 14,
};

using CloseCombatTable = std::array<int16_t, CLOSE_COMBAT_COLUMNS>;

// The kill number of column c is c.
inline constexpr CloseCombatTable kCloseCombatKillNumbers = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

} // namespace gh
