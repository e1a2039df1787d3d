#pragma once
// Clearing a map overlay (the covered arcs, fire ranges, line-of-sight tool marks of CQARVDoc).

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace gh {

// Zeroes an overlay's marks when it holds any. Mostly it holds none (no overlay is shown while
// the computer moves), and reading it through costs far less than writing it over.
template <class Overlay>
void Clear_Overlay(Overlay& marks)
{
    static_assert(sizeof(marks) % sizeof(uint64_t) == 0);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&marks);
    uint64_t any = 0;
    for (size_t i = 0; i < sizeof(marks); i += sizeof(uint64_t)) {
        uint64_t word;
        std::memcpy(&word, bytes + i, sizeof word);
        any |= word;
    }
    if (any != 0) std::memset(&marks, 0, sizeof marks);
}

} // namespace gh
