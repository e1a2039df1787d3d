#pragma once
// Road patterns: which hexsides a road leaves its hex by.
//
// A road code minus its base (ROAD_DIRT or ROAD_PAVED) is a pattern 0..51. A pattern is a set
// of hexsides, numbered as the neighbour directions (0 east, 1 north-east, 2 north-west,
// 3 west, 4 south-west, 5 south-east), held as a bit set (bit d = direction d). The road
// pictures, visible and line-of-sight, draw a road from the hex centre to the middle of each
// of these hexsides, so the hexside crossing test finds a road exactly along them; the
// scenario tools turn runs of road hexes into pattern codes with the same table.
//
// Patterns by number: 0..5 dead ends, 6..20 the two-sided roads, 21..40 the three-way
// junctions, 41..43 two straight roads crossing, 44..49 a straight road with a branch on each
// side, 50..51 a straight east-west road with two branches on one side.
//
// Bridges carry a straight road across their water hex: 652 east-west, 653 north-east to
// south-west, 654 north-west to south-east.

#include <cstdint>

namespace gh {

using HexsideSet = uint8_t;

constexpr HexsideSet Hexside_Bit(int direction) { return HexsideSet(1u << direction); }

// The hexsides of a pattern 0..51; 0 for a number outside.
HexsideSet Road_Pattern_Sides(int pattern);

// The hexsides of a road or bridge code (dirt, paved or bridge); 0 for every other code.
HexsideSet Road_Sides(int road);

// The pattern whose hexsides are exactly these, or -1 when no pattern has them.
int Road_Pattern_For_Sides(HexsideSet sides);

} // namespace gh
