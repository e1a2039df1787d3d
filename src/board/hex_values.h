#pragma once
// How much of the human side's force stands in a hex: the computer opponent weighs its
// artillery and fire targets by these. Only pieces in play and free to be hit count: on the
// map, neither eliminated nor off it, and not locked in melee or close combat.

#include <cstdint>

namespace gh {

class CQARVDoc;

// The summed UnitRecord.unitValue of the human side's units of the first stack (leaders
// included); 0 for a NONE coordinate or a hex off the grid.
int Hex_Human_Unit_Value(const CQARVDoc& doc, int x, int y);

// The low 16 bits of the AfvRecord.aiValue of the hex's vehicle when it is the human side's and
// counts; NONE otherwise, for a hex without a vehicle, and for one off the grid.
uint16_t Hex_Human_AFV_Value(const CQARVDoc& doc, int x, int y);

// Hex_Human_Unit_Value plus the whole AfvRecord.aiValue of a vehicle that counts.
int Hex_Human_Target_Value(const CQARVDoc& doc, int x, int y);

} // namespace gh
