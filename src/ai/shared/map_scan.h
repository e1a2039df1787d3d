#pragma once
// The map scan of the computer opponent: every whole-map search visits the hexes row by row,
// y from 0 to 96 in the outer loop and x from 0 to 39 in the inner one, and the units of a hex
// in slot order 0 to 9. Where a search keeps the first or the nearest candidate, this order
// decides between ties, so every search scans through these routines.

#include <algorithm>

#include "game/hex_pair.h"
#include "state/hex_codes.h"
#include "state/hex_record.h"

namespace gh {

// Calls visit(x, y) for every hex of the grid in scan order.
template <class Visit>
void Scan_Map(Visit&& visit)
{
    for (int y = 0; y < MAP_ROWS; ++y)
        for (int x = 0; x < MAP_COLUMNS; ++x) visit(x, y);
}

// The first hex in scan order for which accept(x, y) holds, or the no hex.
template <class Accept>
HexPair First_Hex_In_Scan(Accept&& accept)
{
    for (int y = 0; y < MAP_ROWS; ++y)
        for (int x = 0; x < MAP_COLUMNS; ++x)
            if (accept(x, y)) return {x, y};
    return NO_HEX;
}

// The first hex in scan order, of those at most `reach` columns and rows from (x, y), for which
// accept(hx, hy) holds, or the no hex. Every hex within `reach` steps of (x, y) is among them (a
// step changes the column and the row by one at most), and they are visited in the whole map's
// order, so a search that accepts only hexes that near finds what the whole scan would find,
// having asked accept of no hex the whole scan would have accepted first.
template <class Accept>
HexPair First_Hex_In_Scan_Within(int x, int y, int reach, Accept&& accept)
{
    const int firstX = std::max(0, x - reach), lastX = std::min(MAP_COLUMNS - 1, x + reach);
    const int firstY = std::max(0, y - reach), lastY = std::min(MAP_ROWS - 1, y + reach);
    for (int hy = firstY; hy <= lastY; ++hy)
        for (int hx = firstX; hx <= lastX; ++hx)
            if (accept(hx, hy)) return {hx, hy};
    return NO_HEX;
}

// Calls visit(unit) for every unit of the hex's first stack, in slot order.
template <class Visit>
void Scan_Hex_Units(const HexRecord& hex, Visit&& visit)
{
    for (int i = 0; i < HEX_UNIT_SLOTS; ++i)
        if (hex.units[i] != NONE) visit(int(hex.units[i]));
}

} // namespace gh
