/*
 * Tests a hex's first stack for pieces, counting coordinates off the grid as empty.
 */
#include "board/hex_occupancy.h"

#include "board/hex_geometry.h"
#include "state/document.h"

namespace gh {

bool Hex_Is_Empty(const CQARVDoc& doc, int x, int y)
{
    return !Is_Hex_In_Grid(x, y) || First_Stack_Empty(doc.hex(x, y));
}

} // namespace gh
