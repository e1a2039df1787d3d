#pragma once
// The saved game: the version word 166 followed by eleven blocks of the game-state record
// written byte for byte (turn block, hexes, units, support weapons, guns, vehicles, scenario,
// victory block, hex work marks, known enemies, fire records), 1,488,846 bytes in all. Nothing
// else of the record is saved.
//
// A file is read into a separate image and checked whole before it replaces anything: a file of
// another version, of the wrong length, or with a number that would reach outside its table is
// refused with a message and leaves the game in memory exactly as it was. The outcome of a load
// is left in CQARVDoc.radioLimitExceeded (1 after a refusal or when a side has too many radios),
// which the caller clears before it opens a saved game.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace gh {

class CQARVDoc;
class Game;
struct SavedGameImage;

inline constexpr int16_t SAVED_GAME_VERSION = 166;
inline constexpr size_t SAVED_GAME_SIZE = 1488846;

// The file image of the record as it stands: the version word and the eleven blocks.
std::vector<uint8_t> Saved_Game_Bytes(const CQARVDoc& doc);

// Saving a game (the selection cleared first) is session/save_game.h.

// Loading: replaces the eleven blocks with those of the file, re-derives the scroll limits and
// the viewport marks, and checks the support weapons (rate-of-fire fix-up and the limit of two
// radios a side). Returns true when the blocks were replaced (a side with too many radios still
// loads; the flag tells the caller to discard the game), false when the file was refused.
// fileName names the file in the refusal messages.
bool Load_Saved_Game(Game& g, const uint8_t* bytes, size_t size, const std::string& fileName);
bool Load_Saved_Game(Game& g, const std::vector<uint8_t>& bytes, const std::string& fileName);
// The same with the caller's room for the file image (1.5 MB), for a caller that loads many
// files in a row (the save fuzzer); what it holds afterwards is of no use.
bool Load_Saved_Game(Game& g, const uint8_t* bytes, size_t size, const std::string& fileName, SavedGameImage& image);

// After loading: lowers the scroll origin to the largest one the screen size allows (sizes not
// in the table change nothing) and clears the on-screen mark of every hex. The screen size is
// the interface's screenWidth x screenHeight, which the app takes from the Windowed, Sizex and
// Sizey options of Configuration.ini or, when not windowed, from the screen.
void Reload_Window_Settings(Game& g);

// Load_Saved_Game on a file. A file that cannot be read is reported with a message box; returns
// false then and when the file is refused.
bool Open_Saved_Game_File(Game& g, const std::string& path);

} // namespace gh
