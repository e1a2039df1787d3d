#pragma once
// A hex given as its (x, y) coordinates; (NONE, NONE) is "no hex".

#include <cstdint>

#include "game/code.h"

namespace gh {

struct HexPair {
    int32_t x = NONE;
    int32_t y = NONE;

    constexpr bool operator==(const HexPair&) const = default;
    constexpr bool is_none() const { return x == NONE || y == NONE; }
};

inline constexpr HexPair NO_HEX{NONE, NONE};

// A hex pair as a saved record holds it: two 16-bit coordinates.
struct HexPair16 {
    int16_t x;
    int16_t y;

    constexpr bool operator==(const HexPair16&) const = default;
    constexpr bool is_none() const { return x == NONE || y == NONE; }
    constexpr HexPair16& operator=(const HexPair& hex)
    {
        x = int16_t(hex.x);
        y = int16_t(hex.y);
        return *this;
    }
    constexpr operator HexPair() const { return HexPair{x, y}; }
};

} // namespace gh
