#pragma once
// Passes over every hex's work record. The computer's Movement segment clears marks of the whole
// map hundreds of times (before each movement area, each hull-arc ask, each selection's end), so
// these passes write a record's fields in as few stores as they take and spend the loop's own
// count and jump once per eight records.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "state/document.h"

namespace gh {

// `set` applied to every hex's work record, in the records' order.
template <class Set>
void For_Every_Work_Record(CQARVDoc& doc, Set set)
{
#pragma GCC unroll 8
    for (HexWorkRecord& work : doc.hexWork) set(work);
}

// A hex's movement-area marks cleared: legalMove, moveCost and moveFlag. They lie side by side and
// 0.0f is all bits clear, so the three are cleared as one stretch of the record's bytes.
inline void Clear_Move_Area_Fields(HexWorkRecord& work)
{
    constexpr size_t FIRST = offsetof(HexWorkRecord, legalMove);
    constexpr size_t END = offsetof(HexWorkRecord, moveFlag) + sizeof(HexWorkRecord::moveFlag);
    static_assert(offsetof(HexWorkRecord, moveCost) == FIRST + sizeof(int32_t) &&
                  offsetof(HexWorkRecord, moveFlag) == FIRST + sizeof(int32_t) + sizeof(float) &&
                  std::bit_cast<uint32_t>(0.0f) == 0);
    std::memset(reinterpret_cast<unsigned char*>(&work) + FIRST, 0, END - FIRST);
}

} // namespace gh
