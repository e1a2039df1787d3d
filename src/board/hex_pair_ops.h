#pragma once
// Comparing the hex a search returned with a given hex, usually the no-hex pair
// (CQARVDoc.noHexX, CQARVDoc.noHexY): differs means the search found a hex, equals that it
// found nothing.

#include "game/hex_pair.h"
#include "state/document.h"

namespace gh {

constexpr bool HexPair_Differs(const HexPair& pair, int x, int y) { return pair.x != x || pair.y != y; }
constexpr bool HexPair_Equals(const HexPair& pair, int x, int y) { return pair.x == x && pair.y == y; }

// The no-hex pair itself, and whether a hex is it.
inline HexPair No_Hex(const CQARVDoc& doc) { return {doc.noHexX, doc.noHexY}; }
inline bool Is_No_Hex(const CQARVDoc& doc, const HexPair& h) { return h.x == doc.noHexX && h.y == doc.noHexY; }

// Sets the pair to (0, 0) and returns it.
constexpr HexPair HexPair_Clear(HexPair& pair)
{
    pair = HexPair{0, 0};
    return pair;
}

} // namespace gh
