#pragma once
// Who stands in a hex: the small occupancy questions the rules ask about the first stack of a
// hex (its ten unit slots and its vehicle slot).

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "state/hex_record.h"

namespace gh {

class CQARVDoc;

// True when the ten unit slots all hold NONE. The whole-map searches ask it of every hex, most of
// them empty: the slots are read in three wide words, each compared with free slots.
inline bool Unit_Slots_Free(const uint16_t (&slots)[HEX_UNIT_SLOTS])
{
    static_assert(sizeof slots == 20);
    constexpr uint64_t kFree4 = 0x0001000100010001ull * uint16_t(NONE);
    uint64_t first, second;
    uint32_t last;
    std::memcpy(&first, &slots[0], sizeof first);
    std::memcpy(&second, &slots[4], sizeof second);
    std::memcpy(&last, &slots[8], sizeof last);
    return ((first ^ kFree4) | (second ^ kFree4) | (last ^ uint32_t(kFree4))) == 0;
}

// True when the ten unit slots and the vehicle slot of the hex's first stack are all free (the
// second stack is not looked at): the vehicle slot first, then the unit slots.
inline bool First_Stack_Empty(const HexRecord& hex)
{
    if (hex.afv != uint16_t(NONE)) return false;
    return Unit_Slots_Free(hex.units);
}

// True when neither stack of the hex holds a piece: the ten unit slots and the vehicle slot of
// both. The 22 slots lie side by side in the record (units, units2, afv, afv2) and are compared
// with free slots in one go: the whole-map passes ask it of every hex.
inline bool Hex_Holds_No_Piece(const HexRecord& hex)
{
    static_assert(offsetof(HexRecord, units2) == offsetof(HexRecord, units) + sizeof(HexRecord::units));
    static_assert(offsetof(HexRecord, afv) == offsetof(HexRecord, units2) + sizeof(HexRecord::units2));
    static_assert(offsetof(HexRecord, afv2) == offsetof(HexRecord, afv) + sizeof(HexRecord::afv));
    constexpr size_t SLOTS = 2 * HEX_UNIT_SLOTS + 2;
    static const std::array<uint16_t, SLOTS> kFree = [] {
        std::array<uint16_t, SLOTS> slots;
        slots.fill(uint16_t(NONE));
        return slots;
    }();
    const auto* first = reinterpret_cast<const unsigned char*>(&hex) + offsetof(HexRecord, units);
    return std::memcmp(first, kFree.data(), sizeof kFree) == 0;
}

// First_Stack_Empty of hex (x, y). True for a NONE coordinate too, and for any other coordinate
// off the grid: no piece can stand there.
bool Hex_Is_Empty(const CQARVDoc& doc, int x, int y);

} // namespace gh
