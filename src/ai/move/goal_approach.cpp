/*
 * Chooses where a mover steps beside a hex: toward better cover, toward a reference hex, or by
 * turning a vehicle's hull. The neighbour choosers walk Computer_Neighbours in its fixed order and
 * accept only hexes that are empty or held by the computer. They compare terrain values or hex
 * distances and keep the first of equals.
 */
#include "ai/move/goal_approach.h"

#include <vector>

#include "ai/estimate/attack_codes.h"
#include "ai/move/afv_actions.h"
#include "ai/shared/nearest_hex.h"
#include "ai/shared/neighbour_order.h"
#include "board/hex_geometry.h"
#include "board/hex_stack_queries.h"
#include "board/terrain_effect.h"
#include "game/game.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

bool Open_To_Computer(const CQARVDoc& doc, const HexPair& hex)
{
    return Hex_Free_Or_Held_By_Side(doc, Get_Computer_Side(doc), hex.x, hex.y);
}

int Cover_Value(const CQARVDoc& doc, int x, int y) { return Get_Hex_TEM(doc, x, y, NONE); }

} // namespace

HexPair Best_Adjacent_Hex_By_Value(Game& g, int x, int y)
{
    if (!Is_Hex_In_Grid(x, y)) return NO_HEX;
    const CQARVDoc& doc = g.doc;
    HexPair best = NO_HEX;
    // Starting from the hex's own cover means a neighbour wins only when strictly better: own
    // cover 1 with neighbours 0, 2, 2 gives the first 2.
    int bestValue = Cover_Value(doc, x, y);
    for (const HexPair& n : Computer_Neighbours(x, y)) {
        if (!Open_To_Computer(doc, n)) continue;
        const int value = Cover_Value(doc, n.x, n.y);
        if (value > bestValue) {
            best = n;
            bestValue = value;
        }
    }
    return best;
}

HexPair Best_Adjacent_Hex_By_Value_B(Game& g, int x, int y)
{
    if (!Is_Hex_In_Grid(x, y)) return NO_HEX;
    const CQARVDoc& doc = g.doc;
    struct Candidate {
        HexPair hex;
        int cover;
        int seen;
    };
    std::vector<Candidate> candidates;
    for (const HexPair& n : Computer_Neighbours(x, y))
        if (Open_To_Computer(doc, n))
            candidates.push_back({n, Cover_Value(doc, n.x, n.y), Count_Human_Hexes_In_LOS(g, n.x, n.y)});
    int most = NONE;
    for (const Candidate& c : candidates)
        if (most == NONE || c.cover > most) most = c.cover;
    // With no open neighbour, or a best cover no higher than the hex's own, the answer is the no
    // hex.
    if (candidates.empty() || most <= Cover_Value(doc, x, y)) return NO_HEX;
    const Candidate* best = nullptr;
    int tied = 0;
    for (const Candidate& c : candidates) {
        if (c.cover != most) continue;
        ++tied;
        // Among the tied hexes the strict test keeps the first with the most sightings: covers 3,
        // 3 seeing 0 and 2 pick the second.
        if (!best || c.seen > best->seen) best = &c;
    }
    if (tied == 1) return best->hex;
    // Of several equally covered neighbours, the one that sees most of the human's hexes.
    return best->seen >= 1 ? best->hex : NO_HEX;
}

HexPair Best_Adjacent_Hex_By_Value_C(Game& g, int x, int y) { return Best_Adjacent_Hex_By_Value(g, x, y); }

HexPair Neighbour_Nearest_To_Goal(Game& g, int rx, int ry, int x, int y)
{
    if (!Is_Hex_In_Grid(x, y) || rx == NONE || ry == NONE) return NO_HEX;
    HexPair best = NO_HEX;
    int bestDistance = 0;
    for (const HexPair& n : Computer_Neighbours(x, y)) {
        if (!Open_To_Computer(g.doc, n)) continue;
        const int d = Hex_Distance(rx, ry, n.x, n.y);
        // The first open neighbour is always taken, so the zero start of bestDistance never wins;
        // later ones replace it only when strictly nearer.
        if (best.is_none() || d < bestDistance) {
            best = n;
            bestDistance = d;
        }
    }
    return best;
}

void Computer_Choose_Hull_Change(Game& g, int afv)
{
    if (afv == NONE || afv < 0 || afv >= AFV_RECORDS) return;
    AfvRecord& a = g.doc.afvs[afv];
    const int f = a.hullFacing;
    if (f < 10 || f > 15) return;
    // Facings run from 10 to 15, and the double modulo wraps both ways: f 15 turned by 1 gives 10,
    // and f 10 turned by -1 gives 15.
    auto turned = [f](int by) { return 10 + ((f - 10 + by) % 6 + 6) % 6; };
    if (AFV_Path_Step_In_Hull_Facing(g, afv, f)) return;
    // The fewest turns first, the plus direction first on equal counts.
    struct Turn {
        int by;
        int16_t code;
    };
    constexpr Turn TURNS[] = {{1, ARC_TURN_PLUS_1}, {-1, ARC_TURN_MINUS_1}, {2, ARC_TURN_PLUS_2},
                              {-2, ARC_TURN_MINUS_2}, {3, ARC_TURN_3}};
    for (const Turn& t : TURNS) {
        // Each turn's code is written before its facing is tried, so a success leaves that code in
        // place; when all five fail, the field becomes NONE.
        a.hullArcChange = t.code;
        if (AFV_Path_Step_In_Hull_Facing(g, afv, turned(t.by))) return;
    }
    a.hullArcChange = NONE;
}

} // namespace gh
