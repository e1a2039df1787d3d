/*
 * Marks which neighbours of the selected hex the chosen infantry can enter under each movement
 * kind. Build_Move_Area clears the area cells and has List_Move_Hexes fill the shared
 * doc.legalHexes list. It then runs Move_Area_Hex_Test_Kind on each listed hex, which applies
 * terrain, gun-crew and stacking rules before comparing the chosen units' smallest remaining
 * factors with the personnel cost. The named wrappers only fix the kind. Mark_Adjacent_Hexes
 * borrows the same list for enemy neighbours and, like the build, empties it when done.
 */
#include "rules/movement/move_areas.h"

#include "board/hex_geometry.h"
#include "board/hex_terrain_queries.h"
#include "board/legal_moves.h"
#include "board/los_queries.h"
#include "board/movement_cost.h"
#include "board/stacking.h"
#include "board/terrain_effect.h"
#include "board/unit_queries.h"
#include "board/weapon_classes.h"
#include "game/game.h"
#include "rules/movement/movement_common.h"
#include "state/document.h"

namespace gh {
namespace {

// Start value of the minimum search; any taking-part unit's left value below it replaces it.
constexpr float NOT_TAKING_PART = 9000.0f;

// How each kind reads the selection: which pair, and whether wounded units take part.
struct MoveAreaRow {
    MoveAreaKind kind;
    bool woundedTakePart;
};

// Indexed by int(kind), so the rows must stay in the enum's order. The two run kinds leave wounded
// units out.
constexpr MoveAreaRow MOVE_AREA_ROWS[] = {
    {MoveAreaKind::Own, true},
    {MoveAreaKind::WithLeader, true},
    {MoveAreaKind::Run, false},
    {MoveAreaKind::RunWithLeader, false},
};

const MoveAreaRow& Move_Area_Row(MoveAreaKind kind) { return MOVE_AREA_ROWS[int(kind)]; }

// The smallest left value among the chosen units that take part; 0 when none does.
float Area_Budget(CQARVDoc& doc, MoveAreaKind kind)
{
    // Example: chosen units with 4.0 and 2.5 left give 2.5, so the slowest unit sets the area.
    // Units that fired are left out.
    float budget = NOT_TAKING_PART;
    bool anyone = false;
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        const UnitRecord* u = Chosen_Unit(doc, i);
        if (!u || u->fired) continue;
        if (u->wounded && !Move_Area_Row(kind).woundedTakePart) continue;
        anyone = true;
        float left = Move_Area_Factors_Left(*u, kind);
        if (left < budget) budget = left;
    }
    // With no unit taking part the budget is 0, so only a zero-cost hex or the road bonus can be
    // marked.
    return anyone ? budget : 0.0f;
}

// All chosen units must carry movePhaseFlag; an empty selection passes.
bool Every_Chosen_Unit_Has_Road_Bonus(CQARVDoc& doc)
{
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        const UnitRecord* u = Chosen_Unit(doc, i);
        if (u && !u->movePhaseFlag) return false;
    }
    return true;
}

// Looks at every unit record with an id, of either side, not only at the selection.
bool Hex_Holds_Locked_Units(const CQARVDoc& doc, int x, int y)
{
    for (const UnitRecord& u : doc.units)
        if (u.id != NONE && u.hexX == x && u.hexY == y && (u.closeCombat || u.melee) && !u.eliminated) return true;
    return false;
}

} // namespace

float Move_Area_Factors_Left(const UnitRecord& u, MoveAreaKind kind)
{
    switch (kind) {
    case MoveAreaKind::Own: return u.wounded ? u.woundedMoveLeft : u.moveFactorsLeft;
    case MoveAreaKind::WithLeader: return u.moveWithLeaderLeft;
    case MoveAreaKind::Run: return u.runLeft;
    case MoveAreaKind::RunWithLeader: return u.runWithLeaderLeft;
    }
    return 0.0f;
}

bool Gun_Crew_Refuses_Hex(Game& g, int x, int y)
{
    CQARVDoc& doc = g.doc;
    // One qualifying crew refuses the hex for the whole stack. Non-crew units, crews that fired
    // and crews without a valid gun index do not count.
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        const UnitRecord* u = Chosen_Unit(doc, i);
        if (!u || u->fired || !Is_Crew_Unit(doc, u->id) || u->ordnance == NONE || u->ordnance >= ORDNANCE_RECORDS)
            continue;
        if (Is_Crag_Hex(doc, x, y)) return true;
        if (Is_Building_Barred_Gun(doc, u->ordnance) && Is_Building_Or_Rubble_Hex(doc, x, y)) return true;
        if (doc.ordnance[u->ordnance].crewMoveFlag == 0) return true;
        // This test does not depend on the hex, so while the computer plays a side, any qualifying
        // crew refuses every hex.
        if (Computer_Plays_A_Side(doc)) return true;
    }
    return false;
}

int Move_Area_Hex_Test_Kind(Game& g, MoveAreaKind kind, Nationality side, int fromX, int fromY, int x, int y)
{
    CQARVDoc& doc = g.doc;
    if (!Is_Hex_In_Grid(x, y) || !doc.hex(x, y).onMap || Is_Water_Without_Bridge(doc, x, y)) return 0;
    if (Gun_Crew_Refuses_Hex(g, x, y)) return 0;
    const float budget = Area_Budget(doc, kind);
    if (Stacking_Check(doc, side, fromX, fromY, x, y) != STACK_OK) return 0;
    const float cost = Move_Cost_Personnel(g, fromX, fromY, x, y);
    HexWorkRecord& work = doc.work(x, y);
    // Example: budget 3.0 and cost 2.0 mark the hex at cost 2.0. Budget 1.0 and cost 2.0 fall
    // through to the road-bonus test.
    if (budget >= cost) {
        if (Hex_Holds_Locked_Units(doc, x, y))
            work.moveFlag = 1;
        else
            work.legalMove = 1;
        work.moveCost = cost;
        return 1;
    }
    // With nothing left, a step along a road may still be taken once (the road bonus).
    if (budget == 0.0f && doc.hex(x, y).road != NONE &&
        Check_Hexside_Crossing(g, fromX, fromY, x, y) == CROSSING_ROAD && Every_Chosen_Unit_Has_Road_Bonus(doc)) {
        work.legalMove = 1;
        work.moveCost = 0.0f;
    }
    // The road-bonus case still returns 0, since the result reports only a mark at full cost.
    return 0;
}

void Build_Move_Area(Game& g, MoveAreaKind kind, Nationality side)
{
    CQARVDoc& doc = g.doc;
    Clear_Area_Cells(doc);
    const HexPair from = g.ui.selectedHex;
    if (!Is_Hex_In_Grid(from.x, from.y)) return;
    doc.legalHexes.clear();
    List_Move_Hexes(g, from.x, from.y);
    for (const HexPair& h : doc.legalHexes.hexes) {
        const HexWorkRecord& work = doc.work(h.x, h.y);
        // Each listed hex is tested unless both its legalMove and moveFlag cells are already set.
        if (work.legalMove == 0 || work.moveFlag == 0)
            Move_Area_Hex_Test_Kind(g, kind, side, from.x, from.y, h.x, h.y);
    }
    doc.legalHexes.clear();
}

void Mark_Move_Area(Game& g, Nationality side) { Build_Move_Area(g, MoveAreaKind::Own, side); }
void Mark_Move_Area_With_Leader(Game& g, Nationality side) { Build_Move_Area(g, MoveAreaKind::WithLeader, side); }
void Mark_Run_Area(Game& g, Nationality side) { Build_Move_Area(g, MoveAreaKind::Run, side); }
void Mark_Run_Area_With_Leader(Game& g, Nationality side) { Build_Move_Area(g, MoveAreaKind::RunWithLeader, side); }

int Move_Area_Hex_Test(Game& g, Nationality side, int fx, int fy, int x, int y)
{
    return Move_Area_Hex_Test_Kind(g, MoveAreaKind::Own, side, fx, fy, x, y);
}
int Move_Area_Hex_Test_With_Leader(Game& g, Nationality side, int fx, int fy, int x, int y)
{
    return Move_Area_Hex_Test_Kind(g, MoveAreaKind::WithLeader, side, fx, fy, x, y);
}
int Run_Area_Hex_Test(Game& g, Nationality side, int fx, int fy, int x, int y)
{
    return Move_Area_Hex_Test_Kind(g, MoveAreaKind::Run, side, fx, fy, x, y);
}
int Run_Area_Hex_Test_With_Leader(Game& g, Nationality side, int fx, int fy, int x, int y)
{
    return Move_Area_Hex_Test_Kind(g, MoveAreaKind::RunWithLeader, side, fx, fy, x, y);
}

void Mark_Adjacent_Hexes(Game& g)
{
    CQARVDoc& doc = g.doc;
    // Cleared before the grid check, so an off-grid selection leaves no hex marked.
    for (HexWorkRecord& work : doc.hexWork) work.adjacentMark = 0;
    const HexPair at = g.ui.selectedHex;
    if (!Is_Hex_In_Grid(at.x, at.y)) return;
    doc.legalHexes.clear();
    List_Adjacent_Enemy_Hexes(doc, at.x, at.y);
    for (const HexPair& h : doc.legalHexes.hexes) doc.work(h.x, h.y).adjacentMark = 1;
    doc.legalHexes.clear();
}

} // namespace gh
