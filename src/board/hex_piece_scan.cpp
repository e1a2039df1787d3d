/*
 * Runs a PieceTest over the first stack of a hex: the control test first, then each of the ten
 * unit slots, then the vehicle slot, stopping at the first piece that passes. Count_Hex_Units runs
 * the same unit test over all ten slots and counts the passes instead. Owned turns the owner kind
 * into a side comparison.
 */
#include "board/hex_piece_scan.h"

#include "board/hex_terrain_queries.h"
#include "board/piece_lookup.h"

namespace gh {
namespace {

// With ANY, and with any other owner value, every piece counts whatever its side.
bool Owned(Owner owner, Nationality pieceSide, Nationality side)
{
    switch (owner) {
    case Owner::SIDE: return pieceSide == side;
    case Owner::ENEMY: return pieceSide != side;
    default: return true;
    }
}

bool Unit_Passes(const CQARVDoc& doc, uint16_t slot, Nationality side, const PieceTest& test)
{
    // A null from Unit_At counts as no unit, so the slot fails.
    const UnitRecord* unit = Unit_At(doc, slot);
    return unit && Owned(test.owner, unit->side, side) && test.unit(*unit);
}

} // namespace

bool Hex_Holds(const CQARVDoc& doc, const HexRecord& hex, Nationality side, const PieceTest& test)
{
    // A controlled test fails at once in a hex the side does not control, before any slot is read.
    if (test.controlled && hex.control != side) return false;
    if (test.unit)
        for (uint16_t slot : hex.units)
            if (Unit_Passes(doc, slot, side, test)) return true;
    if (test.vehicle) {
        const AfvRecord* afv = Afv_At(doc, hex.afv);
        if (afv && Owned(test.owner, afv->side, side) && test.vehicle(*afv)) return true;
    }
    return false;
}

bool Hex_Holds_At(const CQARVDoc& doc, int x, int y, Nationality side, const PieceTest& test)
{
    const HexRecord* hex = Hex_At(doc, x, y);
    return hex && Hex_Holds(doc, *hex, side, test);
}

bool Valid_Hex_Holds(const CQARVDoc& doc, int x, int y, Nationality side, const PieceTest& test)
{
    // Here the hex is checked valid before its pieces are read.
    return Is_Valid_Hex(doc, x, y) && Hex_Holds(doc, doc.hex(x, y), side, test);
}

int Count_Hex_Units(const CQARVDoc& doc, const HexRecord& hex, Nationality side, const PieceTest& test)
{
    if (!test.unit || (test.controlled && hex.control != side)) return 0;
    int count = 0;
    for (uint16_t slot : hex.units)
        if (Unit_Passes(doc, slot, side, test)) ++count;
    return count;
}

} // namespace gh
