#pragma once
// The line-of-sight test written the slow, literal way: every pixel of a line resolved by
// scanning the hex cells in order, every colour search walking its line again, every trace
// clearing the marks of all 3880 hexes. It is the yardstick for the engine's test: the tests
// compare answers with it and the benchmark compares speed.

#include <cstdint>

#include "game/hex_pair.h"

namespace gh {
class Game;
}

namespace gh::literal {

// Tests that trace thousands of lines may let the cell scan pass over rows that cannot hold the
// pixel (same answers, much less time); the benchmark keeps the scan of every cell.
extern bool skipRowsOffThePixel;

HexPair Pixel_To_Hex(const Game& g, int px, int py);
int Line_Meets_Colour(const Game& g, uint32_t colour, int x1, int y1, int x2, int y2);
// One silent trace (the fog-of-war kind): result only.
int Check_LOS_FOW(Game& g, int x1, int y1, int x2, int y2);
int Check_LOS_FOW_Both(Game& g, int x1, int y1, int x2, int y2);
// The hex through which the trace with the rule messages from hex 1 enters hex 2 (the target's
// neighbour on the line, the no-hex pair when the line meets no hex between them, hex 1 when
// the two are adjacent): its first intermediate hex when the walk starts at a higher hex 2 and
// levelsDiffer is set, else its last.
HexPair Trace_LOS_Entry(const Game& g, int levelsDiffer, int x1, int y1, int x2, int y2);

} // namespace gh::literal
