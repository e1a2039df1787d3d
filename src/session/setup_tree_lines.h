#pragma once
// The set-up tree of the side placing its pieces: which pieces it lists and how each line reads,
// the pick of a line for the next placement click, and taking a placed piece off the map again.
// The lines are rebuilt in full from the record every time; the view only draws them.

#include <cstdint>
#include <string>
#include <vector>

#include "game/codes.h"

namespace gh {

class Game;
class CQARVDoc;

inline constexpr int32_t SETUP_TREE_ROOT_CODE = 30000;

struct SetupTreeLine {
    int parent;            // index of the parent line; -1 for the root
    std::string text;
    int32_t code;          // item data: unit number, 2000 + weapon, 3000 + gun, 5000..8099 vehicle
    Nationality side;      // whose icon the line shows; NONE for the root
    bool bold;
};

// "Free Zone", "GE Zone 1" .. "GB Zone 30"; "No Zone" for any other code.
std::string Setup_Zone_Text(int zone);

// The zones a piece of the nationality may be picked for.
bool Setup_Zone_Allowed(Nationality side, int zone);

// Some piece of the acting side waits off the map with its entry turn reached.
bool Setup_Piece_Due(const CQARVDoc& doc);

// The set-up tree is filled at a segment's start and when a saved game opens: while a piece is
// due, or a piece of the acting side placed in this very segment may still be taken back.
bool Setup_Tree_Due(const CQARVDoc& doc);

// The lines of the set-up tree, root first, children after their parent; empty when the acting
// side is played by the computer or has nothing to place or placed in this segment.
std::vector<SetupTreeLine> Setup_Tree_Lines(const CQARVDoc& doc);

// The set-up zones in which a piece of the set-up tree waits off the map to be placed now (zone
// codes, in order): the zones the acting side may use in this segment. Empty outside the set-up
// and Reinforcements segments and while the computer places.
std::vector<int> Zones_To_Place(const CQARVDoc& doc);

// Picks the piece of the line with the given item data for the next placement click. The
// earlier pick is dropped first; true when the line's piece was picked.
bool Pick_Setup_Piece(CQARVDoc& doc, int32_t code);

// Takes the placed piece of the line with the given item data off the map again; reports a piece
// that is not on the map. Refills the set-up tree and redraws when it took one off.
void Remove_Setup_Piece(Game& g, int32_t code);

} // namespace gh
