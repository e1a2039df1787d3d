#pragma once
// The consistency of a game: every piece on the map listed exactly once in its own hex, every
// stack slot naming a record in use that stands in that hex, weapons and guns with their owners
// and crews in the same hex and pointing back, leader links within the side, finite movement
// factors, a valid turn, segment and sides, no computer step pending in a game of two humans,
// and a saved game that reads back byte for byte. Tests and the random-play soak call it after
// every input, and the saved-game reader refuses a file whose game breaks it; it names every
// breach in words.

#include <string>
#include <vector>

namespace gh {

class CQARVDoc;
struct SavedGameImage;

// Every breach found, one sentence each ("unit 12 is listed in hex (3, 4) and in hex (5, 6)");
// empty when the game is consistent.
std::vector<std::string> Check_Game_Invariants(const CQARVDoc& doc);

// The same without the saved-game round trip (the costly part), for checks after every input.
std::vector<std::string> Check_Game_Invariants_Quick(const CQARVDoc& doc);
// The same on the blocks of a saved game read into an image, before they replace the game's.
std::vector<std::string> Check_Game_Invariants_Quick(const SavedGameImage& image);
// The same on a scenario just copied into a record, before the game start sets the clock: the
// turn, segment and acting side are taken as every new game begins (turn 0, side A setting up).
std::vector<std::string> Check_New_Game_Invariants(const CQARVDoc& doc);

} // namespace gh
