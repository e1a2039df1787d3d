#pragma once
// What the stack in a hex is worth as a target to the computer opponent, however it could be
// hit: a general value, the value of its crew-served and heavy weapons alone, and a value for
// anti-tank and smoke fire that weighs the vehicle in the hex. Every non-empty unit slot of the
// first stack counts, whatever its side; the vehicle slot counts for the third. Plain sums,
// nothing capped, nothing changed.

namespace gh {

class CQARVDoc;

int Hex_Target_Value(const CQARVDoc& doc, int x, int y);
int Hex_Weapon_Target_Value(const CQARVDoc& doc, int x, int y);
int Hex_AFV_Target_Value(const CQARVDoc& doc, int x, int y);

} // namespace gh
