#pragma once
// The one scan behind the hex occupancy and piece-state queries: does a piece of the first
// stack of a hex (its ten unit slots and its vehicle slot) belong to the right side and pass a
// condition. The queries differ only in the row they pass: whose pieces count, whether the hex
// must be controlled by the side, and which condition a unit or the vehicle must meet.

#include <cstdint>

#include "game/codes.h"

namespace gh {

class CQARVDoc;
struct HexRecord;
struct UnitRecord;
struct AfvRecord;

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

// True when a unit of the ten first-stack slots or the first-stack vehicle passes the test.
// Slots holding NONE, or a number past the end of its table, are empty.
bool Hex_Holds(const CQARVDoc& doc, const HexRecord& hex, Nationality side, const PieceTest& test);

// The same for hex (x, y): false off the grid (NONE included).
bool Hex_Holds_At(const CQARVDoc& doc, int x, int y, Nationality side, const PieceTest& test);

// The same for a valid hex (Is_Valid_Hex): false for any other.
bool Valid_Hex_Holds(const CQARVDoc& doc, int x, int y, Nationality side, const PieceTest& test);

// Number of first-stack units that pass the test (the vehicle is not counted).
int Count_Hex_Units(const CQARVDoc& doc, const HexRecord& hex, Nationality side, const PieceTest& test);

} // namespace gh
