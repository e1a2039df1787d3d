/*
 * Picks, from a ring of hexes around the goal (x, y), the hex the vehicle may enter that lies
 * nearest the reference hex (rx, ry). Both public functions reject an off-grid goal with NO_HEX.
 * They then pass their ring to one shared helper, which keeps enterable hexes, measures each one's
 * distance and lets Last_Candidate_Tie_Pick choose among them.
 */
#include "ai/shared/step_toward_goal.h"

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "ai/shared/candidate_choice.h"
#include "ai/shared/neighbour_order.h"
#include "board/hex_geometry.h"
#include "board/legal_moves.h"
#include "game/game.h"
#include "state/document.h"

namespace gh {
namespace {

// The hex the vehicle may enter nearest to (rx, ry), by the tie rule of the last candidate.
template <size_t N>
HexPair Nearest_Enterable(const CQARVDoc& doc, int afv, int rx, int ry, const std::array<HexPair, N>& ring)
{
    // These are parallel vectors: distance[i] belongs to candidates[i], so the picked index maps
    // straight back to its hex.
    std::vector<HexPair> candidates;
    std::vector<int> distance;
    for (const HexPair& hex : ring) {
        if (!Hex_Enterable_By_AFV(doc, afv, hex.x, hex.y)) continue;
        candidates.push_back(hex);
        distance.push_back(Hex_Distance(rx, ry, hex.x, hex.y));
    }
    // std::less makes the smallest distance best, and a negative pick becomes NO_HEX.
    const int best = Last_Candidate_Tie_Pick(std::span<const int>(distance), std::less<int>());
    return best < 0 ? NO_HEX : candidates[size_t(best)];
}

} // namespace

HexPair Step_Toward_Goal(Game& g, int afv, int rx, int ry, int x, int y)
{
    if (!Is_Hex_In_Grid(x, y)) return NO_HEX;
    return Nearest_Enterable(g.doc, afv, rx, ry, Computer_Neighbours(x, y));
}

HexPair Step_Toward_Goal_B(Game& g, int afv, int rx, int ry, int x, int y)
{
    if (!Is_Hex_In_Grid(x, y)) return NO_HEX;
    return Nearest_Enterable(g.doc, afv, rx, ry, Ring_Two(x, y));
}

} // namespace gh
