#pragma once
// The infantry fire table: row = final modified dice roll 0..15, column = firepower column
// 0..35 (column c serves firepower c + 1; 1 or less reads column 0, 36 or more column 35).

#include <array>
#include <cstdint>

#include "game/codes.h"

namespace gh {

inline constexpr int FIRE_TABLE_ROWS = 16;
inline constexpr int FIRE_TABLE_COLUMNS = 36;

struct FireTable {
    std::array<std::array<IftResult, FIRE_TABLE_COLUMNS>, FIRE_TABLE_ROWS> cells;

    // The result for a modified roll and a column. Rolls below 0 read row 0; a roll above the
    // last row reads the last row (no effect or a pin check: the fire is at its weakest there).
    IftResult at(int roll, int column) const;
};

// The table as the game prints it.
const FireTable& Standard_Fire_Table();

} // namespace gh
