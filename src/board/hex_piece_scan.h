#pragma once
// The one scan behind the hex occupancy and piece-state queries: does a piece of the first
// stack of a hex (its ten unit slots and its vehicle slot) belong to the right side and pass a
// condition. The queries differ only in the row they pass: whose pieces count, whether the hex
// must be controlled by the side, and which condition a unit or the vehicle must meet.
//
// The scan is defined here, inline: the queries pass rows known where they are compiled, so each
// becomes a loop of its own over the slots, with no call per piece.

#include <cstdint>

#include "board/hex_terrain_queries.h"
#include "board/piece_lookup.h"
#include "game/codes.h"

namespace gh {

enum class Owner : uint8_t {
    ANY,    // a piece of any side
    SIDE,   // a piece of the given side
    ENEMY,  // a piece of any other side
};

struct PieceTest {
    Owner owner;
    bool controlled;                        // HexRecord.control must equal the side
    bool (*unit)(const UnitRecord&);        // condition on a unit; nullptr: units not looked at
    bool (*vehicle)(const AfvRecord&);      // condition on the vehicle; nullptr: not looked at
};

constexpr bool Any_Unit(const UnitRecord&) { return true; }
constexpr bool Any_Vehicle(const AfvRecord&) { return true; }

namespace piece_scan {

inline bool Owned(Owner owner, Nationality pieceSide, Nationality side)
{
    switch (owner) {
    case Owner::SIDE: return pieceSide == side;
    case Owner::ENEMY: return pieceSide != side;
    default: return true;
    }
}

inline bool Unit_Passes(const CQARVDoc& doc, uint16_t slot, Nationality side, const PieceTest& test)
{
    const UnitRecord* unit = Unit_At(doc, slot);
    return unit && Owned(test.owner, unit->side, side) && test.unit(*unit);
}

} // namespace piece_scan

// True when a unit of the ten first-stack slots or the first-stack vehicle passes the test.
// Slots holding NONE, or a number past the end of its table, are empty.
inline bool Hex_Holds(const CQARVDoc& doc, const HexRecord& hex, Nationality side, const PieceTest& test)
{
    if (test.controlled && hex.control != side) return false;
    if (test.unit)
        for (uint16_t slot : hex.units)
            if (piece_scan::Unit_Passes(doc, slot, side, test)) return true;
    if (test.vehicle) {
        const AfvRecord* afv = Afv_At(doc, hex.afv);
        if (afv && piece_scan::Owned(test.owner, afv->side, side) && test.vehicle(*afv)) return true;
    }
    return false;
}

// The same for hex (x, y): false off the grid (NONE included).
inline bool Hex_Holds_At(const CQARVDoc& doc, int x, int y, Nationality side, const PieceTest& test)
{
    const HexRecord* hex = Hex_At(doc, x, y);
    return hex && Hex_Holds(doc, *hex, side, test);
}

// The same for a valid hex (Is_Valid_Hex): false for any other. The pieces are looked at
// before the terrain: most hexes asked hold none that pass.
inline bool Valid_Hex_Holds(const CQARVDoc& doc, int x, int y, Nationality side, const PieceTest& test)
{
    const HexRecord* hex = Hex_At(doc, x, y);
    return hex && Hex_Holds(doc, *hex, side, test) && Is_Valid_Hex(doc, x, y);
}

// Number of first-stack units that pass the test (the vehicle is not counted).
inline int Count_Hex_Units(const CQARVDoc& doc, const HexRecord& hex, Nationality side, const PieceTest& test)
{
    if (!test.unit || (test.controlled && hex.control != side)) return 0;
    int count = 0;
    for (uint16_t slot : hex.units)
        if (piece_scan::Unit_Passes(doc, slot, side, test)) ++count;
    return count;
}

} // namespace gh
