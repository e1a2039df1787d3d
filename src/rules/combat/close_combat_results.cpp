#include "rules/combat/close_combat_results.h"

#include <vector>

#include "board/fog_of_war.h"
#include "board/hex_stack_queries.h"
#include "game/awaited_rules.h"
#include "game/game.h"
#include "rules/combat/stack_compaction.h"
#include "rules/morale/elimination.h"
#include "rules/morale/unit_replacement.h"
#include "state/document.h"

namespace gh {
namespace {

// The stack of a side in the hex: the second stack when its first unit is of that side, the
// first stack otherwise. Only the ten unit slots count; vehicles are never touched here.
uint16_t (&Side_Stack(HexRecord& hex, const CQARVDoc& doc, Nationality side))[HEX_UNIT_SLOTS]
{
    for (uint16_t unit : hex.units2) {
        if (unit == NONE) continue;
        if (doc.units[unit].side == side) return hex.units2;
        break;
    }
    return hex.units;
}

std::vector<int> Side_Units(Game& g, Nationality side, int x, int y, bool brokenOnly)
{
    std::vector<int> list;
    for (uint16_t unit : Side_Stack(g.doc.hex(x, y), g.doc, side)) {
        if (unit == NONE) continue;
        if (brokenOnly && !g.doc.units[unit].broken) continue;
        list.push_back(unit);
    }
    return list;
}

void Eliminate_Listed(Game& g, const std::vector<int>& list)
{
    for (int unit : list) {
        UnitRecord& u = g.doc.units[unit];
        // Out of the stack of its own hex: the first slot that holds it.
        HexRecord& hex = g.doc.hex(u.hexX, u.hexY);
        for (uint16_t* stack : {hex.units, hex.units2}) {
            bool removed = false;
            for (int k = 0; k < HEX_UNIT_SLOTS; ++k)
                if (stack[k] == unit) {
                    stack[k] = NONE;
                    removed = true;
                    break;
                }
            if (removed) break;
        }
        Eliminate_Unit_With_Weapons(g, unit, IftResult{NONE}, NONE, 0);
    }
    if (!list.empty()) {
        Update_FOW(g);
        g.view.Draw_Map();
    }
}

void Reduce_One_Of(Game& g, const std::vector<int>& list)
{
    if (list.empty()) return;
    const int r = Roll_Die(g, uint16_t(list.size()));
    Casualty_Reduce_Unit(g, list[size_t(r - 1)]);
}

} // namespace

void Apply_CC_Elimination(Game& g, Nationality side, int x, int y)
{
    Eliminate_Listed(g, Side_Units(g, side, x, y, false));
}

void Apply_CC_Broken_Elimination(Game& g, Nationality side, int x, int y)
{
    Eliminate_Listed(g, Side_Units(g, side, x, y, true));
}

void Apply_CC_Casualty_Reduction(Game& g, Nationality side, int x, int y)
{
    Reduce_One_Of(g, Side_Units(g, side, x, y, false));
}

void Apply_CC_Broken_Casualty_Reduction(Game& g, Nationality side, int x, int y)
{
    Reduce_One_Of(g, Side_Units(g, side, x, y, true));
}

void Apply_CC_Results(Game& g, int x, int y)
{
    const CloseCombatWork& w = g.closeCombatWork;
    // Within a pair the broken-defender result counts only when the full result did not happen
    // (a full elimination takes the broken units too).
    auto either = [&](int32_t full, Nationality fullSide, auto fullRule, int32_t broken, Nationality brokenSide,
                      auto brokenRule) {
        if (full)
            fullRule(g, fullSide, x, y);
        else if (broken)
            brokenRule(g, brokenSide, x, y);
    };
    either(w.ccFirstElim, w.ccFirstElimSide, Apply_CC_Elimination, w.ccFirstBrokenElim, w.ccFirstBrokenElimSide,
           Apply_CC_Broken_Elimination);
    either(w.ccFirstReduce, w.ccFirstReduceSide, Apply_CC_Casualty_Reduction, w.ccFirstBrokenReduce,
           w.ccFirstBrokenReduceSide, Apply_CC_Broken_Casualty_Reduction);
    if (w.ccSecondElim) Apply_CC_Elimination(g, w.ccSecondElimSide, x, y);
    if (w.ccSecondReduce) Apply_CC_Casualty_Reduction(g, w.ccSecondReduceSide, x, y);
    either(w.meleeFirstElim, w.meleeFirstElimSide, Apply_CC_Elimination, w.meleeFirstBrokenElim,
           w.meleeFirstBrokenElimSide, Apply_CC_Broken_Elimination);
    either(w.meleeFirstReduce, w.meleeFirstReduceSide, Apply_CC_Casualty_Reduction, w.meleeFirstBrokenReduce,
           w.meleeFirstBrokenReduceSide, Apply_CC_Broken_Casualty_Reduction);
    either(w.meleeSecondElim, w.meleeSecondElimSide, Apply_CC_Elimination, w.meleeSecondBrokenElim,
           w.meleeSecondBrokenElimSide, Apply_CC_Broken_Elimination);
    either(w.meleeSecondReduce, w.meleeSecondReduceSide, Apply_CC_Casualty_Reduction, w.meleeSecondBrokenReduce,
           w.meleeSecondBrokenReduceSide, Apply_CC_Broken_Casualty_Reduction);

    // Survivors of both sides in the hex stay locked in melee; broken ones leave the fight but
    // stay in their stack.
    const bool bothSidesRemain = !Hex_Second_Stack_Empty(g.doc, x, y);
    for (UnitRecord& u : g.doc.units) {
        if (u.id == NONE || u.side == NONE || u.eliminated || !u.onMap) continue;
        if (u.hexX != x || u.hexY != y) continue;
        if (!u.closeCombat && !u.melee) continue;
        u.closeCombat = 0;
        u.melee = (!u.broken && bothSidesRemain) ? 1 : 0;
    }
    Compact_Hex_Stacks(g, x, y);
}

} // namespace gh
