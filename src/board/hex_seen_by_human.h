#pragma once
// Whether the human player's pieces can see a hex: the computer opponent asks it of hexes it
// means to move into, and the spotting of free weapons asks it (for the viewing side) of the
// hexes the weapons lie in.

#include <vector>

#include "game/codes.h"
#include "game/hex_pair.h"

namespace gh {

class CQARVDoc;
class Game;

// A valid hex whose first stack holds a unit of side, or whose vehicle is of side: a hex from
// which side looks out.
bool Hex_Shows_Piece_Of_Side(const CQARVDoc& doc, int x, int y, Nationality side);
// Every such hex, rows 0..96 and in each row columns 0..39.
std::vector<HexPair> Lookout_Hexes(const CQARVDoc& doc, Nationality side);

// One of the lookouts other than (x, y) itself has the silent two-way line of sight from
// (x, y) to it; they are tried in order and the first that sees answers.
bool Hex_Seen_From_Lookouts(Game& g, int x, int y, const std::vector<HexPair>& lookouts);

// Some other hex of the grid (rows 0..96, and in each row columns 0..39, skipping (x, y))
// shows a piece of side and the silent two-way line of sight from (x, y) to it holds; the
// first such hex answers. False off the grid (NONE included) without a line-of-sight test.
bool Hex_Seen_By_Side(Game& g, int x, int y, Nationality side);

// The same for the human side (Get_Human_Side: side B when both sides are human).
bool Hex_Seen_By_Human(Game& g, int x, int y);

} // namespace gh
