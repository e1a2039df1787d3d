#pragma once
// Who stands in a hex: the small occupancy questions the rules ask about the first stack of a
// hex (its ten unit slots and its vehicle slot).

namespace gh {

class CQARVDoc;

// True when the ten unit slots and the vehicle slot of the first stack are all free (the second
// stack is not looked at). True for a NONE coordinate too, and for any other coordinate off the
// grid: no piece can stand there.
bool Hex_Is_Empty(const CQARVDoc& doc, int x, int y);

} // namespace gh
