#include "board/hex_occupancy.h"

#include "board/hex_geometry.h"
#include "state/document.h"

namespace gh {

bool Hex_Is_Empty(const CQARVDoc& doc, int x, int y)
{
    if (!Is_Hex_In_Grid(x, y)) return true;
    const HexRecord& hex = doc.hex(x, y);
    for (uint16_t unit : hex.units)
        if (unit != NONE) return false;
    return hex.afv == NONE;
}

} // namespace gh
