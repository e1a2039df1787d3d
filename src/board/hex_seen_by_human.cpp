/*
 * Decides whether a side's pieces can see a hex. It first lists every hex that shows a unit or
 * vehicle of that side, then tries line of sight from the target to each lookout in turn.
 * Hex_Seen_By_Side rebuilds the list on every call. A caller that tests many hexes can build the
 * list once with Lookout_Hexes and pass it to Hex_Seen_From_Lookouts.
 */
#include "board/hex_seen_by_human.h"

#include "board/hex_geometry.h"
#include "board/hex_stack_queries.h"
#include "board/los_trace.h"
#include "game/game.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {

bool Hex_Shows_Piece_Of_Side(const CQARVDoc& doc, int x, int y, Nationality side)
{
    // Valid_Hex_Has_Piece_Of_Side passes a unit or a vehicle, so Hex_Has_Unit_Of_Side narrows the
    // first term to units. The vehicle case is covered by the second term.
    return (Valid_Hex_Has_Piece_Of_Side(doc, x, y, side) && Hex_Has_Unit_Of_Side(doc, x, y, side)) ||
           Valid_Hex_Has_AFV_Of_Side(doc, x, y, side);
}

std::vector<HexPair> Lookout_Hexes(const CQARVDoc& doc, Nationality side)
{
    std::vector<HexPair> lookouts;
    for (int y = 0; y < MAP_ROWS; ++y)
        for (int x = 0; x < MAP_COLUMNS; ++x)
            if (Hex_Shows_Piece_Of_Side(doc, x, y, side)) lookouts.push_back({x, y});
    return lookouts;
}

bool Hex_Seen_From_Lookouts(Game& g, int x, int y, const std::vector<HexPair>& lookouts)
{
    if (!Is_Hex_In_Grid(x, y)) return false;
    for (const HexPair& lookout : lookouts)
        if ((lookout.x != x || lookout.y != y) && Check_LOS_FOW_Both(g, x, y, lookout.x, lookout.y)) return true;
    return false;
}

bool Hex_Seen_By_Side(Game& g, int x, int y, Nationality side)
{
    // The grid test comes first, so a hex off the grid skips the full board scan for lookouts.
    return Is_Hex_In_Grid(x, y) && Hex_Seen_From_Lookouts(g, x, y, Lookout_Hexes(g.doc, side));
}

bool Hex_Seen_By_Human(Game& g, int x, int y) { return Hex_Seen_By_Side(g, x, y, Get_Human_Side(g.doc)); }

} // namespace gh
