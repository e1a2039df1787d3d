#include "ai/move/advance_hex_choice.h"

#include "ai/estimate/group_support.h"
#include "ai/shared/map_scan.h"
#include "ai/shared/neighbour_order.h"
#include "ai/target_search/hex_target_values.h"
#include "board/hex_occupancy.h"
#include "board/hex_pair_ops.h"
#include "board/hex_searches.h"
#include "board/hex_stack_queries.h"
#include "board/hex_terrain_queries.h"
#include "board/piece_lookup.h"
#include "board/terrain_effect.h"
#include "board/unit_queries.h"
#include "board/weapon_classes.h"
#include "game/game.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {

namespace {

// The capacity of a hex's second stack for an advance.
constexpr int ADVANCE_SQUAD_POINTS = 6;
constexpr int ADVANCE_LEADERS = 4;

// A squad or half-squad goes with its weapon only when the weapon is one an attacker takes into
// close combat: none, an anti-tank weapon, a machine gun heavier than a LIGHT MG, an AT rifle or
// a demolition charge.
bool Carries_Advance_Weapon(const CQARVDoc& doc, const UnitRecord& u)
{
    const int sw = u.supportWeapon;
    return sw == NONE || Is_SW_LATW(doc, sw) || Is_SW_MG_Not_Light(doc, sw) || Is_ATR(doc, sw) ||
           Is_Demo_Charge(doc, sw);
}

bool Is_Candidate_Mover(const UnitRecord& u)
{
    return u.onMap && !u.eliminated && !u.exitedMap && !u.closeCombat && !u.melee && !u.broken && !u.pinned &&
           !u.wounded && !u.advanced && !u.aiProcessed && !u.aiPlanned && u.aiOrder == NONE;
}

// The human units of (x, y)'s first stack that pass `test`; 0 for a hex off the grid.
template <class Test>
int Count_Units_Of_Side(const CQARVDoc& doc, int x, int y, Nationality side, Test test)
{
    const HexRecord* hex = Hex_At(doc, x, y);
    if (!hex) return 0;
    int n = 0;
    Scan_Hex_Units(*hex, [&](int unit) {
        const UnitRecord* u = Unit_At(doc, unit);
        if (u && u->side == side && u->onMap && !u->eliminated && test(*u)) ++n;
    });
    return n;
}

// --- the strategies: the score of a neighbour, 0 (never chosen) when it is no candidate

int Objective_Score(Game& g, int x, int y)
{
    const HexRecord& hex = g.doc.hex(x, y);
    if (!Is_Objective_Hex(hex)) return 0;
    return Get_Hex_TEM(g.doc, x, y, NONE) + (hex.victoryPoints != 0 ? int(hex.victoryPoints) : 1);
}

int Weapon_Target_Score(Game& g, int x, int y) { return Hex_Weapon_Target_Value(g.doc, x, y); }

int Weakened_Enemy_Score(Game& g, int x, int y) { return Count_Weakened_Human_Units_B(g.doc, x, y); }

int Cover_Target_Score(Game& g, int x, int y)
{
    return Is_Cover_Terrain_Hex(g.doc, x, y) ? Hex_Target_Value(g.doc, x, y) : 0;
}

using Score = int (*)(Game&, int, int);

// The neighbour of (x, y) with the highest positive score among those the movers may enter;
// the earlier in the neighbour order of equals.
HexPair Best_Advance_Neighbour(Game& g, int s, int h, int l, int x, int y, Score score)
{
    HexPair best = No_Hex(g.doc);
    int bestScore = 0;
    for (const HexPair& n : Computer_Neighbours(x, y)) {
        if (!Advance_Neighbour_Allowed(g.doc, s, h, l, n.x, n.y, x, y)) continue;
        const int value = score(g, n.x, n.y);
        if (value > bestScore) {
            bestScore = value;
            best = n;
        }
    }
    return best;
}

// The strategies in the order they are tried.
constexpr Score STRATEGIES[] = {Objective_Score, Weapon_Target_Score, Weakened_Enemy_Score, Cover_Target_Score};

// Squad points and leaders already in a hex's second stack, whatever their state. A half-squad
// counts 2 points there; a crew with a gun 1 point and a squad besides.
struct SecondStack {
    int squads = 0;
    int halfSquadPoints = 0;
    int leaders = 0;
};

SecondStack Count_Second_Stack(const CQARVDoc& doc, const HexRecord& hex)
{
    SecondStack c;
    for (uint16_t slot : hex.units2) {
        const UnitRecord* u = Unit_At(doc, slot);
        if (!u) continue;
        if (u->unitClass == UNIT_SQUAD) {
            ++c.squads;
        } else if (u->unitClass == UNIT_LEADER) {
            ++c.leaders;
        } else if (u->unitClass == UNIT_HALF_SQUAD) {
            if (Is_Crew_Unit(doc, u->id) && u->ordnance != NONE) {
                c.halfSquadPoints += 1;
                ++c.squads;
            } else {
                c.halfSquadPoints += 2;
            }
        }
    }
    return c;
}

} // namespace

AdvanceMovers Count_Advance_Movers(const CQARVDoc& doc, int x, int y)
{
    AdvanceMovers m;
    m.leadUnit = NONE;
    const HexRecord* hex = Hex_At(doc, x, y);
    if (!hex) return m;
    int bestMorale = 0;
    Scan_Hex_Units(*hex, [&](int unit) {
        const UnitRecord* u = Unit_At(doc, unit);
        if (!u || !Is_Candidate_Mover(*u)) return;
        bool counts = false;
        if (u->unitClass == UNIT_SQUAD) {
            counts = Carries_Advance_Weapon(doc, *u);
            m.squads += counts;
        } else if (u->unitClass == UNIT_HALF_SQUAD) {
            counts = !Is_Crew_Unit(doc, u->id) && Carries_Advance_Weapon(doc, *u);
            m.halfSquads += counts;
        } else if (u->unitClass == UNIT_LEADER) {
            counts = true;
            ++m.leaders;
        }
        if (counts && int(u->morale) > bestMorale) {
            bestMorale = u->morale;
            m.leadUnit = unit;
        }
    });
    return m;
}

HexPair Computer_Choose_Advance_Hex(Game& g, int x, int y)
{
    CQARVDoc& doc = g.doc;
    const HexPair none = No_Hex(doc);
    if (x == NONE || y == NONE || !Is_Hex_In_Grid(x, y)) return none;
    const AdvanceMovers m = Count_Advance_Movers(doc, x, y);
    if (m.squads == 0 && m.halfSquads == 0) return none;
    // A holding stack stays on its objective.
    if (Is_Objective_Hex(doc.hex(x, y)) && Get_Computer_Posture(doc) == POSTURE_HOLD) return none;
    HexPair chosen = none;
    for (Score score : STRATEGIES) {
        chosen = Best_Advance_Neighbour(g, m.squads, m.halfSquads, m.leaders, x, y, score);
        if (chosen != none) break;
    }
    if (chosen == none) return none;
    return Advance_Willingness_Check(g, m.leadUnit, chosen.x, chosen.y) ? chosen : none;
}

bool Advance_Neighbour_Allowed(const CQARVDoc& doc, int s, int h, int l, int nx, int ny, int x, int y)
{
    if (!Is_Hex_In_Grid(nx, ny) || !Is_Hex_In_Grid(x, y)) return false;
    const HexRecord& from = doc.hex(x, y);
    const HexRecord& to = doc.hex(nx, ny);
    if (!from.onMap || !to.onMap || Is_Water_Without_Bridge(doc, x, y) || Is_Water_Without_Bridge(doc, nx, ny))
        return false;
    const Nationality computer = Get_Computer_Side(doc);
    if (from.control == computer) {
        // The computer advances out of its own hex only to meet an enemy.
        const bool secondEmpty = Hex_Second_Stack_Empty(doc, nx, ny);
        if (to.control == computer || to.control == NONE) {
            if (secondEmpty) return false;
        } else if (Hex_Is_Empty(doc, nx, ny) && secondEmpty) {
            return false;
        }
    }
    const SecondStack there = Count_Second_Stack(doc, to);
    return 2 * s + 2 * there.squads + there.halfSquadPoints + h <= ADVANCE_SQUAD_POINTS &&
           l + there.leaders <= ADVANCE_LEADERS;
}

HexPair Advance_Pick_Objective_Hex(Game& g, int s, int h, int l, int x, int y)
{
    return Best_Advance_Neighbour(g, s, h, l, x, y, Objective_Score);
}

HexPair Advance_Pick_Weapon_Target_Hex(Game& g, int s, int h, int l, int x, int y)
{
    return Best_Advance_Neighbour(g, s, h, l, x, y, Weapon_Target_Score);
}

HexPair Advance_Pick_Weakened_Enemy_Hex(Game& g, int s, int h, int l, int x, int y)
{
    return Best_Advance_Neighbour(g, s, h, l, x, y, Weakened_Enemy_Score);
}

HexPair Advance_Pick_Cover_Target_Hex(Game& g, int s, int h, int l, int x, int y)
{
    return Best_Advance_Neighbour(g, s, h, l, x, y, Cover_Target_Score);
}

bool Advance_Willingness_Check(Game& g, int leadUnit, int hx, int hy)
{
    CQARVDoc& doc = g.doc;
    const int red = Roll_Die(g, 6);
    const int white = Roll_Die(g, 6);
    // Every counted mover has morale 0: nobody leads the stack in, and it stays.
    const UnitRecord* lead = Unit_At(doc, leadUnit);
    if (!lead) return false;
    int total = red + white;
    const HexRecord* target = Hex_At(doc, hx, hy);
    if (target && Is_Objective_Hex(*target)) total -= 2;
    if (Get_Computer_Posture(doc) == POSTURE_ADVANCE || lead->aiMission == MISSION_ADVANCE) total -= 1;
    total -= Count_Weakened_Human_Units(doc, hx, hy);
    total -= Count_Human_Heavy_Weapon_Units(doc, hx, hy);
    total -= Count_Computer_Units_In_Hex(doc, hx, hy);
    return total <= int(lead->morale);
}

bool Is_Cover_Terrain_Hex(const CQARVDoc& doc, int x, int y)
{
    const HexRecord* hex = Hex_At(doc, x, y);
    if (!hex) return false;
    return hex->terrain == TER_WOODS || (hex->terrain >= TER_WOODS_1 && hex->terrain <= TER_WOODS_4) ||
           Is_Building_Or_Rubble_Hex(doc, x, y);
}

int Count_Weakened_Human_Units(const CQARVDoc& doc, int x, int y)
{
    return Count_Units_Of_Side(doc, x, y, Get_Human_Side(doc), [](const UnitRecord& u) {
        return !u.exitedMap && (u.broken || u.pinned || u.outOfCommand) && !u.wounded;
    });
}

int Count_Weakened_Human_Units_B(const CQARVDoc& doc, int x, int y) { return Count_Weakened_Human_Units(doc, x, y); }

int Count_Human_Heavy_Weapon_Units(const CQARVDoc& doc, int x, int y)
{
    return Count_Units_Of_Side(doc, x, y, Get_Human_Side(doc), [&doc](const UnitRecord& u) {
        if (u.exitedMap) return false;
        const OrdnanceRecord* gun = Ordnance_At(doc, u.ordnance);
        const bool mansGun = gun && gun->possessed && !gun->exitedMap && !gun->eliminated;
        return mansGun || Is_Light_Mortar(doc, u.supportWeapon) || Is_SW_MG_Not_Light(doc, u.supportWeapon);
    });
}

int Count_Computer_Units_In_Hex(const CQARVDoc& doc, int x, int y)
{
    return Count_Units_Of_Side(doc, x, y, Get_Computer_Side(doc), [](const UnitRecord&) { return true; });
}

} // namespace gh
