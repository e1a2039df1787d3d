#pragma once
// Comparing the hex a search returned with a given hex, usually the no-hex pair
// (CQARVDoc.noHexX, CQARVDoc.noHexY): differs means the search found a hex, equals that it
// found nothing.

#include "game/hex_pair.h"

namespace gh {

constexpr bool HexPair_Differs(const HexPair& pair, int x, int y) { return pair.x != x || pair.y != y; }
constexpr bool HexPair_Equals(const HexPair& pair, int x, int y) { return pair.x == x && pair.y == y; }

// Sets the pair to (0, 0) and returns it.
constexpr HexPair HexPair_Clear(HexPair& pair)
{
    pair = HexPair{0, 0};
    return pair;
}

} // namespace gh
