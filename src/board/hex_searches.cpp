/*
 * Makes three choices that take a whole stack or the whole board into account: the squad or
 * half-squad that stands for a side in a hex, a farthest objective hex for a stack to head for,
 * and the slot that records a lost leader. The unit pick and the leader list read only the
 * document. The objective search also rolls a die among equally distant hexes, so it needs the
 * Game.
 */
#include "board/hex_searches.h"

#include <algorithm>
#include <vector>

#include "board/hex_geometry.h"
#include "board/piece_lookup.h"
#include "game/game.h"
#include "state/document.h"

namespace gh {
namespace {

// Both scan loops test this cap, so the board scan stops as soon as 200 objectives are found.
inline constexpr int MAX_OBJECTIVES = 200;

} // namespace

int Pick_CC_Unit_Of_Side(const CQARVDoc& doc, int x, int y, Nationality side)
{
    const HexRecord* hex = Hex_At(doc, x, y);
    if (!hex) return NONE;
    auto of_side = [&](uint16_t number) {
        const UnitRecord* unit = Unit_At(doc, number);
        return unit && unit->side == side ? unit : nullptr;
    };
    // The side's units of the second stack if it has any there, else those of the first.
    const uint16_t* slots = hex->units2;
    // of_side returns a pointer, which none_of reads as true when it is not null. The first stack
    // is used only when no slot of the second stack holds a unit of side.
    if (std::none_of(std::begin(hex->units2), std::end(hex->units2), of_side)) slots = hex->units;

    auto candidate = [&](int slot) {
        const UnitRecord* unit = of_side(slots[slot]);
        return unit && (unit->unitClass == UNIT_SQUAD || unit->unitClass == UNIT_HALF_SQUAD) ? unit : nullptr;
    };
    // Two passes pick the unit. The first keeps the last candidate slot. The second walks from
    // slot 0 and moves to any slot whose type is strictly lower than the current choice. Example:
    // slots 2 and 7 both have type 3, so slot 7 stays; if slot 2 had type 1, slot 2 would win.
    int chosen = -1;  // the highest-slot candidate to start with
    for (int slot = 0; slot < HEX_UNIT_SLOTS; ++slot)
        if (candidate(slot)) chosen = slot;
    if (chosen < 0) return NONE;
    for (int slot = 0; slot < HEX_UNIT_SLOTS; ++slot)
        if (const UnitRecord* unit = candidate(slot); unit && unit->unitType < candidate(chosen)->unitType) chosen = slot;
    return slots[chosen];
}

HexPair Pick_Farthest_Objective_Hex(Game& g, int x, int y)
{
    const CQARVDoc& doc = g.doc;
    if (const HexRecord* hex = Hex_At(doc, x, y); hex && Is_Objective_Hex(*hex)) return {x, y};

    struct Objective {
        HexPair hex;
        int distance;
    };
    std::vector<Objective> objectives;
    for (int oy = 0; oy < MAP_ROWS && objectives.size() < MAX_OBJECTIVES; ++oy)
        for (int ox = 0; ox < MAP_COLUMNS && objectives.size() < MAX_OBJECTIVES; ++ox)
            if (Is_Objective_Hex(doc.hex(ox, oy))) objectives.push_back({{ox, oy}, Hex_Distance(x, y, ox, oy)});
    // With no objective anywhere, the document's no-hex coordinates are returned.
    if (objectives.empty()) return {doc.noHexX, doc.noHexY};

    int farthest = 0;
    for (const Objective& o : objectives) farthest = std::max(farthest, o.distance);
    std::vector<HexPair> candidates;
    for (const Objective& o : objectives)
        if (o.distance == farthest) candidates.push_back(o.hex);
    // The index roll - 1 needs the roll to fall between 1 and the number of candidates. With a
    // single candidate that range holds only 1.
    int roll = Roll_Die(g, uint16_t(candidates.size()));
    return candidates[roll - 1];
}

void Add_To_Marker_List_B(CQARVDoc& doc, int leader)
{
    // The first slot that holds NONE takes the leader. When every slot is taken, the call stores
    // nothing and reports nothing.
    for (int16_t& slot : doc.leaderLossMoraleChecks)
        if (slot == NONE) {
            slot = int16_t(leader);
            return;
        }
}

} // namespace gh
