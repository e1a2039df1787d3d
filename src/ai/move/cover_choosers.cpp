/*
 * Finds the best-covered enterable hex in ring one or ring two around a hex, and tests whether the
 * human holds every hex of such a ring. Both public pairs share one ring walker. It takes the ring
 * in the computer's neighbour order, gathers candidates and their terrain values side by side, and
 * lets the shared tie rule pick an index into them.
 */
#include "ai/move/cover_choosers.h"

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "ai/shared/candidate_choice.h"
#include "ai/shared/neighbour_order.h"
#include "board/hex_geometry.h"
#include "board/hex_stack_queries.h"
#include "board/legal_moves.h"
#include "board/terrain_effect.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

// A hex off the map or off the playing area is never held by the human side.
bool Human_Held(const CQARVDoc& doc, const HexPair& hex)
{
    return Valid_Hex_Has_Piece_Of_Side(doc, hex.x, hex.y, Get_Human_Side(doc));
}

template <size_t N>
bool Ring_Human_Held(const CQARVDoc& doc, const std::array<HexPair, N>& ring)
{
    // Stops at the first hex the human does not hold, so one free, computer-held or off-map hex
    // leaves the ring open.
    for (const HexPair& hex : ring)
        if (!Human_Held(doc, hex)) return false;
    return true;
}

// The candidate of the ring with the most cover, by the tie rule of the last candidate.
template <size_t N>
HexPair Best_Cover_In_Ring(const CQARVDoc& doc, const std::array<HexPair, N>& ring)
{
    // A ring the human holds entirely answers the no hex before any candidate is gathered.
    if (Ring_Human_Held(doc, ring)) return NO_HEX;
    const Nationality computer = Get_Computer_Side(doc);
    std::vector<HexPair> candidates;
    std::vector<int> cover;
    for (const HexPair& hex : ring) {
        if (!Is_Hex_In_Grid(hex.x, hex.y)) continue;
        if (!Hex_Free_Or_Held_By_Side(doc, computer, hex.x, hex.y) || !Hex_Enterable_Free_Of_Enemy(doc, hex.x, hex.y))
            continue;
        // The two vectors stay index-aligned, so the index picked from cover names the same hex in
        // candidates.
        candidates.push_back(hex);
        cover.push_back(Get_Hex_TEM(doc, hex.x, hex.y, NONE));
    }
    const int best = Last_Candidate_Tie_Pick(std::span<const int>(cover));
    return best < 0 ? NO_HEX : candidates[size_t(best)];
}

} // namespace

HexPair Best_Cover_Neighbour_Hex(const CQARVDoc& doc, int x, int y)
{
    if (x == NONE || y == NONE) return NO_HEX;
    return Best_Cover_In_Ring(doc, Computer_Neighbours(x, y));
}

HexPair Best_Cover_Ring_Two_Hex(const CQARVDoc& doc, int x, int y)
{
    if (x == NONE || y == NONE) return NO_HEX;
    return Best_Cover_In_Ring(doc, Ring_Two(x, y));
}

int Hex_Surrounded_By_Human(const CQARVDoc& doc, int x, int y)
{
    if (x == NONE || y == NONE) return 0;
    return Ring_Human_Held(doc, Computer_Neighbours(x, y)) ? 1 : 0;
}

int Ring_Two_Surrounded_By_Human(const CQARVDoc& doc, int x, int y)
{
    if (x == NONE || y == NONE) return 0;
    return Ring_Human_Held(doc, Ring_Two(x, y)) ? 1 : 0;
}

} // namespace gh
