#pragma once
// Clearing a map overlay (the covered arcs, fire ranges, line-of-sight tool marks of CQARVDoc).

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace gh {

// Zeroes an overlay's marks when it holds any. Mostly it holds none (no overlay is shown while
// the computer moves), and reading it through costs far less than writing it over; it is read 16
// bytes at a time.
template <class Overlay>
void Clear_Overlay(Overlay& marks)
{
    using Chunk = uint64_t __attribute__((vector_size(16)));
    static_assert(sizeof(marks) % sizeof(Chunk) == 0);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&marks);
    Chunk any{};
#pragma GCC unroll 8
    for (size_t i = 0; i < sizeof(marks); i += sizeof(Chunk)) {
        Chunk chunk;
        std::memcpy(&chunk, bytes + i, sizeof chunk);
        any |= chunk;
    }
    if ((any[0] | any[1]) != 0) std::memset(&marks, 0, sizeof marks);
}

} // namespace gh
