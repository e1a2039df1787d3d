#pragma once
// What a side has in a hex, as the computer's leader orders, nearest-hex searches and advance
// choices ask it: leaders only, leaders with units out of command, units without a leader,
// broken units without a leader, or mostly units in good order.
//
// Each test returns 1 or 0. It answers 0 at once for a hex off the grid, and for one that is
// not free or held by the side (Hex_Free_Or_Held_By_Side: off the playing area, water without
// a bridge, or holding only pieces of another side). Otherwise it counts the side's able units
// of the hex's first stack: not eliminated, on the map, not exited, in neither close combat nor
// melee. The second stack and the vehicles are not counted. Nothing changes.

#include "game/codes.h"

namespace gh {

class CQARVDoc;

// An unbroken leader, and no unbroken unit of another class (broken ones do not matter).
int Hex_Side_Leaders_Only(const CQARVDoc& doc, int x, int y, Nationality side);
// An unbroken leader, and at least as many units (any class, broken or not) out of command as
// in command.
int Hex_Side_Leader_Majority_Test(const CQARVDoc& doc, int x, int y, Nationality side);
// No leader at all (a broken one counts), and an unbroken unit of another class.
int Hex_Side_Good_Order_Without_Leader(const CQARVDoc& doc, int x, int y, Nationality side);
// No leader at all, and a broken unit of another class.
int Hex_Side_Broken_Without_Leader(const CQARVDoc& doc, int x, int y, Nationality side);
// More unbroken than broken units of classes other than leader.
int Hex_Side_Mostly_Good_Order(const CQARVDoc& doc, int x, int y, Nationality side);

} // namespace gh
