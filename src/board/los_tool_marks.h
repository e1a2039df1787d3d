#pragma once
// The line-of-sight tool's marks of the watching hexes that the viewing player sees, worked out
// when they are first read. After every move the tool tests the hex the stack left against each
// hex of the watching side, and most of those lines are new; while the tool is not shown, the
// marks are read only by a save, by switching the tool on, or not at all before the next move
// asks them again. So, with the tool not shown, Show_LOS_Tool leaves those tests to come: it
// keeps the hexes to test and what the traces would read of the board (each hex's terrain,
// feature, overlay, smoke, wreck and stopped vehicle over the box the lines cross, the month and
// the visibility), and makes only the last test that traces whole, so that the count, trace
// marks and hindrances it leaves are those of the plain tests (the tests to come are not
// counted, as the passed-over ones).
//
// Every reader of CQARVDoc.losToolMarks settles them first (Settle_LOS_Tool_Marks): the save,
// the display option switched on, the test driver's saved-game digest. The tests to come are
// then answered on the board as it was kept, whatever has moved since, exactly as the plain
// tests answered at the time; the marks hold what the plain tests would have left. Every other
// writer of the marks forgets the tests to come (Forget_LOS_Tool_Marks_To_Come): the selection
// that clears them, a game loaded or begun; a settle also finds marks written since by
// anything else and leaves them alone.

#include <cstdint>
#include <vector>

#include "game/hex_pair.h"

namespace gh {

class Game;

// Keeps the tests of the watching hexes `hexes` (x * 97 + y) from hex `from` to come, over the
// marks Show_LOS_Tool has just written: 1 at the hexes `marked`, 0 at every other.
void Keep_LOS_Tool_Tests_To_Come(Game& g, HexPair from, std::vector<uint16_t> hexes,
                                 const std::vector<uint16_t>& marked);

// Writes the marks of the tests to come, if any, into CQARVDoc.losToolMarks.
void Settle_LOS_Tool_Marks(Game& g);

// The marks are written otherwise: the tests to come are forgotten.
void Forget_LOS_Tool_Marks_To_Come(Game& g);

} // namespace gh
