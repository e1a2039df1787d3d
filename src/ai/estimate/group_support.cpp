/*
 * Classifies support weapons by their type numbers, picks the best able leader of a hex, and finds
 * the best adjacent hex of the human side for the group gatherers. Type tests go through Weapon,
 * which rejects out-of-range indexes, so every test answers false for them. The two adjacent
 * searches share Best_Adjacent, which walks the six neighbours in Neighbour_Order, keeps the
 * highest positive value, and answers nothing unless a carried weapon lies in the centre hex.
 */
#include "ai/estimate/group_support.h"

#include <array>
#include <initializer_list>

#include "board/hex_piece_state.h"
#include "board/hex_stack_queries.h"
#include "board/hex_values.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

const SupportWeaponRecord* Weapon(const CQARVDoc& doc, int sw)
{
    return sw >= 0 && sw < SUPPORT_WEAPON_RECORDS ? &doc.supportWeapons[sw] : nullptr;
}

// False for any index outside the weapon records.
bool Type_In(const CQARVDoc& doc, int sw, std::initializer_list<int> types)
{
    const SupportWeaponRecord* w = Weapon(doc, sw);
    if (!w) return false;
    for (int t : types)
        if (w->type.v == t) return true;
    return false;
}

// The six neighbours in the computer's fixed order: east first, then round by the row's parity.
std::array<HexPair, 6> Neighbour_Order(int x, int y)
{
    // Example: from (4,2), an even row, the upper neighbours are (4,1) and (3,1); from (4,3) they
    // are (5,2) and (4,2).
    if (y % 2 == 0)
        return {HexPair{x + 1, y}, {x, y - 1}, {x - 1, y - 1}, {x - 1, y}, {x - 1, y + 1}, {x, y + 1}};
    return {HexPair{x + 1, y}, {x + 1, y - 1}, {x, y - 1}, {x - 1, y}, {x, y + 1}, {x + 1, y + 1}};
}

// True when any owned, possessed weapon record that is still in play and is not a placed charge
// sits at the hex.
bool Carried_Weapon_Lies_At(const CQARVDoc& doc, int x, int y)
{
    for (const SupportWeaponRecord& w : doc.supportWeapons)
        if (w.id != NONE && w.x == x && w.y == y && w.owner != NONE && w.possessed && !w.eliminated && !w.exitedMap &&
            !w.placedCharge)
            return true;
    return false;
}

// A neighbour is a candidate only when it is a hex of the playing area that holds the human
// side's units (or vehicle): hexes off the area, and water without a bridge, are passed over.
template <class Candidate, class Value>
HexPair Best_Adjacent(const CQARVDoc& doc, int x, int y, Candidate candidate, Value value)
{
    HexPair none{doc.noHexX, doc.noHexY};
    // Without such a weapon in the centre hex the search answers the no-hex pair.
    if (x == NONE || y == NONE || !Carried_Weapon_Lies_At(doc, x, y)) return none;
    HexPair best = none;
    int bestValue = 0;
    for (HexPair n : Neighbour_Order(x, y)) {
        if (!candidate(n.x, n.y)) continue;
        int v = value(n.x, n.y);
        if (v == NONE) continue;
        // Strictly greater keeps the earlier neighbour on ties, and values of 0 or below never
        // win, so all-zero neighbours give the no-hex pair.
        if (v > bestValue) {
            bestValue = v;
            best = n;
        }
    }
    return best;
}

} // namespace

bool Is_SW_MG_Not_Light(const CQARVDoc& doc, int sw) { return Type_In(doc, sw, {1, 2, 9, 10, 15, 16, 17, 26, 27}); }
bool Is_SW_Flame_Thrower(const CQARVDoc& doc, int sw) { return Type_In(doc, sw, {4, 12, 19, 29}); }
bool Is_SW_LATW(const CQARVDoc& doc, int sw) { return Type_In(doc, sw, {5, 20, 21, 22, 30, 34, 35}); }
bool Is_SW_LATW_Not_MOLP(const CQARVDoc& doc, int sw) { return Type_In(doc, sw, {5, 20, 21, 22, 30, 35}); }

bool Is_Light_Mortar_Unengaged(const CQARVDoc& doc, int sw)
{
    // A malfunctioned mortar, or one with no acquired hex, counts as unengaged.
    if (!Type_In(doc, sw, {7, 14, 23, 24, 32, 33})) return false;
    const SupportWeaponRecord& w = doc.supportWeapons[sw];
    if (w.malfunctioned) return true;
    if (w.acquiredX == NONE && w.acquiredY == NONE) return true;
    // A half-set acquisition counts as engaged.
    if (w.acquiredX == NONE || w.acquiredY == NONE) return false;
    Nationality human = Get_Human_Side(doc);
    return !Hex_Has_Unit_Of_Side(doc, w.acquiredX, w.acquiredY, human) &&
           !Hex_Has_Exposed_Side_AFV(doc, w.acquiredX, w.acquiredY, human);
}

int Best_Able_Leader_In_Hex(const CQARVDoc& doc, int x, int y)
{
    if (x < 0 || x >= MAP_COLUMNS || y < 0 || y >= MAP_ROWS) return NONE;
    int candidates[HEX_UNIT_SLOTS];
    int count = 0;
    for (uint16_t u : doc.hex(x, y).units) {
        if (u >= UNIT_RECORDS) continue;
        const UnitRecord& r = doc.units[u];
        // Pinned leaders and those already processed or planned by the computer are passed over.
        if (r.unitClass != UNIT_LEADER || r.eliminated || !r.onMap || r.exitedMap || r.closeCombat || r.melee ||
            r.broken || r.pinned || r.aiProcessed || r.aiPlanned)
            continue;
        candidates[count++] = u;
    }
    if (count == 0) return NONE;
    // Starts from the last candidate and replaces it only on a strictly higher unitType, so the
    // last candidate wins if it shares the top type, otherwise the earliest with that type.
    int best = candidates[count - 1];
    for (int i = 0; i < count; ++i)
        if (doc.units[candidates[i]].unitType > doc.units[best].unitType) best = candidates[i];
    return best;
}

HexPair Best_Adjacent_Human_Unit_Hex(const CQARVDoc& doc, int x, int y)
{
    const Nationality human = Get_Human_Side(doc);
    return Best_Adjacent(
        doc, x, y,
        [&](int nx, int ny) {
            return Valid_Hex_Has_Piece_Of_Side(doc, nx, ny, human) && Hex_Has_Unit_Of_Side(doc, nx, ny, human);
        },
        [&](int nx, int ny) { return Hex_Human_Unit_Value(doc, nx, ny); });
}

HexPair Best_Adjacent_Human_AFV_Hex(const CQARVDoc& doc, int x, int y)
{
    const Nationality human = Get_Human_Side(doc);
    return Best_Adjacent(
        doc, x, y, [&](int nx, int ny) { return Valid_Hex_Has_AFV_Of_Side(doc, nx, ny, human); },
        [&](int nx, int ny) { return int(Hex_Human_AFV_Value(doc, nx, ny)); });
}

} // namespace gh
