#pragma once
// Saving the game in play: the selection goes first (a saved game holds no selection), then the
// record's file image (state/saved_game.h) is written.

#include <cstdint>
#include <string>
#include <vector>

namespace gh {

class Game;

// Clears the selection (Deselect_Hex on the selected hex), then gives the file image.
std::vector<uint8_t> Store_Saved_Game(Game& g);

// Store_Saved_Game written to a file (atomically: the old file stays whole when the write
// fails). A file that cannot be written, one made read-only included, is reported with a message
// box and stays as it was; returns false then.
// The new files of writes that a kill cut short, left in the file's folder, are removed first.
bool Save_Game_File(Game& g, const std::string& path);

} // namespace gh
