#pragma once
// Typed 16-bit codes.
//
// Every code of the game is a 16-bit number, and many numbers mean different things in
// different fields (100 is clear terrain and a stacking answer; 1000 is fog of war on, a fire
// table result and a squad-limit code). A field with its own code set stores a Code<Tag>, so
// comparing a segment with a nationality does not compile. The type is two bytes, trivially
// copyable and standard-layout, so records that are file formats keep their byte layout.
//
// NONE (9000) is valid in every code field and in every index or coordinate.

#include <compare>
#include <cstdint>

namespace gh {

template <class Tag>
struct Code {
    int16_t v;

    constexpr bool operator==(const Code&) const = default;
    constexpr auto operator<=>(const Code&) const = default;

    // Offset of this code from the first code of its set (a table row, a pattern number).
    constexpr int operator-(Code base) const { return int(v) - int(base.v); }
    constexpr Code operator+(int n) const { return Code{int16_t(v + n)}; }
};

// The universal "none": 9000 as a plain number, and as a code of any set.
struct NoneValue {
    static constexpr int value = 9000;
    constexpr operator int() const { return value; }
    template <class Tag>
    constexpr operator Code<Tag>() const { return Code<Tag>{int16_t(value)}; }
};

template <class Tag>
constexpr bool operator==(Code<Tag> c, NoneValue) { return c.v == NoneValue::value; }

inline constexpr NoneValue NONE{};

} // namespace gh
