/*
 * Answers whether a piece of a side, or an able enemy of it, stands beside a hex by trying its six
 * neighbours in direction order, and sets the Broken+ mark from the enemy test.
 */
#include "board/hex_adjacency.h"

#include "board/hex_geometry.h"
#include "board/hex_stack_queries.h"
#include "state/document.h"

namespace gh {
namespace {

// Some neighbour of (x, y), visited in direction order, passes the test.
template <class Test>
bool Any_Neighbour(int x, int y, Test test)
{
    // Hex_Neighbours does no bounds test, so each neighbour test passed in must itself reject
    // coordinates off the grid.
    for (const HexPair& n : Hex_Neighbours(x, y))
        if (test(n.x, n.y)) return true;
    return false;
}

} // namespace

bool Hex_Adjacent_To_Side(const CQARVDoc& doc, Nationality side, int x, int y)
{
    return Any_Neighbour(x, y, [&](int nx, int ny) { return Valid_Hex_Has_Piece_Of_Side(doc, nx, ny, side); });
}

bool Hex_Adjacent_To_Enemy(const CQARVDoc& doc, int x, int y, Nationality side)
{
    return Any_Neighbour(x, y, [&](int nx, int ny) { return Hex_Has_Able_Enemy(doc, nx, ny, side); });
}

void Mark_Broken_Units_Adjacent_To_Enemy(CQARVDoc& doc)
{
    // Only units whose side is the phasing side or the other side are visited; the mark is set to
    // 1 and never cleared, so a mark set earlier stays.
    for (Nationality side : {doc.phasingSide, doc.otherSide})
        for (UnitRecord& unit : doc.units)
            if (unit.side == side && unit.onMap && !unit.exitedMap && unit.broken &&
                Hex_Adjacent_To_Enemy(doc, unit.hexX, unit.hexY, side))
                unit.brokenPlus = 1;
}

} // namespace gh
