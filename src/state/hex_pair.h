#pragma once
// A hex given as its (x, y) coordinates; (NONE, NONE) is "no hex".

#include <cstdint>

#include "state/code.h"

namespace gh {

struct HexPair {
    int32_t x = NONE;
    int32_t y = NONE;

    constexpr bool operator==(const HexPair&) const = default;
    constexpr bool is_none() const { return x == NONE || y == NONE; }
};

inline constexpr HexPair NO_HEX{NONE, NONE};

} // namespace gh
