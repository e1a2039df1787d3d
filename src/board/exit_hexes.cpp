#include "board/exit_hexes.h"
#include "state/segment_table.h"

#include <algorithm>

#include "board/hex_geometry.h"
#include "board/hex_stack_queries.h"
#include "board/los_queries.h"
#include "board/piece_lookup.h"
#include "game/game.h"
#include "state/document.h"

namespace gh {
namespace {

constexpr bool Is_Nationality(Nationality side) { return side >= NAT_GERMAN && side <= NAT_BRITISH; }

bool Exit_Hex_Scan(const CQARVDoc& doc, bool justEntered)
{
    Nationality side = doc.phasingSide;
    if (!Is_Nationality(side)) return false;
    int16_t exitCode = int16_t(EXIT_HEX_GE + (side - NAT_GERMAN));
    // The first qualifying hex of the rows' order decides. The hexes are read in the records'
    // order (column by column), which the memory reads ahead: once a column has one, only the
    // earlier rows of the later columns can hold a hex before it.
    int firstX = NONE, firstY = MAP_ROWS;
    for (int x = 0; x < MAP_COLUMNS; ++x) {
        const HexRecord* column = doc.hexes[x];
#pragma GCC unroll 8
        for (int y = 0; y < firstY; ++y) {
            const HexRecord& hex = column[y];
            if (hex.exitCode != exitCode || (justEntered && !hex.moveMark) ||
                !Hex_Has_Side_Unit_Or_AFV_B(doc, x, y, side))
                continue;
            firstX = x;
            firstY = y;
            break;
        }
    }
    return firstY < MAP_ROWS && Hex_Second_Stack_Empty(doc, firstX, firstY);
}

// A movement kind of the Movement segments and the balance its units spend.
struct BalanceCase {
    int32_t CQARVDoc::*kind;     // the kind chosen
    bool withLeader;             // CQARVDoc.withLeader must be set (true) or clear (false)
    bool unwoundedLeader;        // CQARVDoc.woundedLeader must be clear
    float UnitRecord::*balance;  // factors left; a wounded unit spends woundedMoveLeft instead
};

constexpr BalanceCase kBalanceCases[] = {
    {&CQARVDoc::moveKindMove, false, false, &UnitRecord::moveFactorsLeft},
    {&CQARVDoc::moveKindMove, true, true, &UnitRecord::moveWithLeaderLeft},
    {&CQARVDoc::moveKindRun, false, true, &UnitRecord::runLeft},
    {&CQARVDoc::moveKindRun, true, true, &UnitRecord::runWithLeaderLeft},
};

bool Case_Applies(const CQARVDoc& doc, const BalanceCase& c)
{
    return doc.*c.kind && (doc.withLeader != 0) == c.withLeader && !(c.unwoundedLeader && doc.woundedLeader);
}

// The lowest balance of the chosen units that have not fired (0.0 when none counts), and
// whether all of those are still in their movement phase.
struct LowestBalance {
    float value = 0.0f;
    bool allInMovePhase = true;
};

LowestBalance Lowest_Balance(const CQARVDoc& doc, const BalanceCase& c)
{
    LowestBalance lowest;
    bool any = false;
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        const UnitRecord* u = Unit_At(doc, doc.selUnits[i]);
        if (!doc.selUnitChosen[i] || !u || u->fired) continue;
        float balance = u->wounded ? u->woundedMoveLeft : u->*c.balance;
        lowest.value = any ? std::min(lowest.value, balance) : balance;
        lowest.allInMovePhase = lowest.allInMovePhase && u->movePhaseFlag;
        any = true;
    }
    return lowest;
}

bool Movement_Area_Marked(Game& g, int x, int y)
{
    const CQARVDoc& doc = g.doc;
    if (doc.moveKindAssault) return true;
    float stored = doc.work(x, y).moveCost;
    for (const BalanceCase& c : kBalanceCases) {
        if (!Case_Applies(doc, c)) continue;
        LowestBalance m = Lowest_Balance(doc, c);
        if (m.value != stored) continue;
        // With one factor left a road step along the road still leaves the stack moving.
        if (m.allInMovePhase && m.value == 1.0f && doc.hex(x, y).road != NONE) {
            HexPair from = g.ui.selectedHex;
            return !Is_Hex_In_Grid(from.x, from.y) || Check_Hexside_Crossing(g, from.x, from.y, x, y) != CROSSING_ROAD;
        }
        return true;
    }
    return false;
}

bool Rout_Area_Marked(const CQARVDoc& doc, int x, int y)
{
    if (doc.lowCrawlBox) return true;
    constexpr float EMPTY_SLOT = 9000.0f;
    float lowest = EMPTY_SLOT;
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        const UnitRecord* u = Unit_At(doc, doc.selUnits[i]);
        lowest = std::min(lowest, doc.selUnitChosen[i] && u ? u->routLeft : EMPTY_SLOT);
    }
    return lowest == doc.work(x, y).moveCost;
}

} // namespace

bool Exit_Hex_Entered(const Game& g) { return Exit_Hex_Scan(g.doc, true); }
bool Exit_Hex_Reached(const Game& g) { return Exit_Hex_Scan(g.doc, false); }

bool Is_Hex_Movement_Marked(Game& g, int x, int y)
{
    const CQARVDoc& doc = g.doc;
    if (doc.afvChosen || !Is_Hex_In_Grid(x, y)) return false;
    Segment s = doc.segment;
    if (s == SEG_MOVEMENT_1 || s == SEG_MOVEMENT_2) return Movement_Area_Marked(g, x, y);
    if (Is_Rout_Segment(s)) return Rout_Area_Marked(doc, x, y);
    return false;
}

} // namespace gh
