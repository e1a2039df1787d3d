/*
 * Runs the rout step of broken units. The area build first records, for each chosen unit, the
 * enemy pieces seen from the selected hex (the known-enemy table). It then keeps only neighbours
 * that come no closer to any of them and lead toward or stay in rout goal terrain, and marks those
 * within the smallest remaining rout allowance as legal with their cost. A click on a legal hex
 * moves every chosen unit that still has allowance, updates or frees its known enemies, and ends
 * the rout on reaching goal terrain. After that it rebuilds the area from the new hex.
 */
#include "rules/movement/rout.h"

#include <vector>

#include "board/fog_of_war.h"
#include "board/hex_geometry.h"
#include "board/hex_terrain_queries.h"
#include "board/legal_moves.h"
#include "board/los_trace.h"
#include "board/movement_cost.h"
#include "board/overlay_displays.h"
#include "board/stacking.h"
#include "board/terrain_effect.h"
#include "game/awaited_rules.h"
#include "game/game.h"
#include "rules/movement/move_areas.h"
#include "rules/movement/movement_common.h"
#include "rules/movement/rout_obligations.h"
#include "rules/movement/stack_movement.h"
#include "state/document.h"

namespace gh {
namespace {

// Enemy pieces farther than this many hexes are listed as out of sight.
constexpr int SIGHTING_RANGE = 16;

// The hexes of the other side's pieces seen from (x, y): units first, then vehicles, in
// record order, each piece with its hex (several pieces of one hex give one entry later).
struct Sighting {
    HexPair hex;
    bool inSight;
};

// Pieces of the other side only; each piece gives its own entry even when several share a hex.
std::vector<Sighting> Enemy_Pieces(Game& g, int x, int y)
{
    CQARVDoc& doc = g.doc;
    std::vector<Sighting> pieces;
    auto look = [&](int ex, int ey) {
        const int d = Hex_Distance(x, y, ex, ey);
        // The line-of-sight trace is skipped for pieces beyond range.
        const bool seen = d <= SIGHTING_RANGE && Check_LOS_Rout(g, x, y, ex, ey) != 0;
        pieces.push_back({{ex, ey}, seen});
    };
    for (const UnitRecord& u : doc.units)
        if (u.id != NONE && u.side == doc.otherSide && u.onMap && !u.exitedMap && !u.eliminated) look(u.hexX, u.hexY);
    for (const AfvRecord& v : doc.afvs)
        if (v.id != int16_t(NONE) && v.side == doc.otherSide && v.onMap && !v.exitedMap && !v.eliminated)
            look(v.x, v.y);
    return pieces;
}

KnownEnemyEntry* Find_Entry(CQARVDoc& doc, int unit, HexPair hex)
{
    for (KnownEnemyEntry& e : doc.knownEnemies)
        if (e.unit == unit && Enemy_X(e) == hex.x && Enemy_Y(e) == hex.y) return &e;
    return nullptr;
}

// The first entry whose unit is NONE, or null when the table is full.
KnownEnemyEntry* Free_Entry(CQARVDoc& doc)
{
    for (KnownEnemyEntry& e : doc.knownEnemies)
        if (e.unit == int16_t(NONE)) return &e;
    return nullptr;
}

// Visits every known-enemy entry of every chosen unit.
template <class Visit>
bool Any_Chosen_Entry(Game& g, Visit visit)
{
    CQARVDoc& doc = g.doc;
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        const UnitRecord* u = Chosen_Unit(doc, i);
        if (!u) continue;
        for (const KnownEnemyEntry& e : doc.knownEnemies)
            if (e.unit == int16_t(u->id) && visit(*u, e)) return true;
    }
    return false;
}

} // namespace

// Resets every entry of the unit so it can be reused by Free_Entry.
void Free_Known_Enemies_Of(Game& g, int unit)
{
    for (KnownEnemyEntry& e : g.doc.knownEnemies)
        if (e.unit == unit) {
            e.unit = NONE;
            Enemy_X(e) = 0;
            Enemy_Y(e) = 0;
            e.distance = NONE;
        }
}

int Is_Hex_Enterable(Game& g, int x, int y)
{
    const CQARVDoc& doc = g.doc;
    return Is_Hex_In_Grid(x, y) && doc.hex(x, y).onMap && !Is_Water_Without_Bridge(doc, x, y) &&
           Hex_Free_Of_Enemy_Control(doc, x, y);
}

int Is_Rout_Goal_Terrain(Game& g, int x, int y)
{
    const CQARVDoc& doc = g.doc;
    if (!Is_Hex_In_Grid(x, y)) return 0;
    const HexRecord& h = doc.hex(x, y);
    return Is_Woods_Hex(doc, x, y) || (h.feature >= 1200 && h.feature <= 4596) || h.feature == FEAT_WOOD_RUBBLE ||
           h.feature == FEAT_STONE_RUBBLE || Is_Lumberyard_Hex(doc, x, y);
}

// Returns 0 when some known enemy of a chosen unit would be nearer from (x, y) than its recorded
// distance, or equally near while the hex carries a rout mark. Example: recorded distance 5
// rejects a hex at 4; at 5 it is rejected only if the hex is marked.
int Not_Closer_To_Enemy(Game& g, int x, int y)
{
    const bool marked = Is_Hex_In_Grid(x, y) && g.doc.work(x, y).routMark;
    return Any_Chosen_Entry(g, [&](const UnitRecord&, const KnownEnemyEntry& e) {
               const int d = Hex_Distance(x, y, Enemy_X(e), Enemy_Y(e));
               return d < e.distance || (d == e.distance && marked);
           })
               ? 0
               : 1;
}

// True when, for some chosen unit, a known enemy is as far from (x, y) as from the unit's own hex,
// meaning a sideways step.
int Keeps_Distance_To_Known_Enemy(Game& g, int x, int y)
{
    return Any_Chosen_Entry(g, [&](const UnitRecord& u, const KnownEnemyEntry& e) {
        return Hex_Distance(u.hexX, u.hexY, Enemy_X(e), Enemy_Y(e)) == Hex_Distance(x, y, Enemy_X(e), Enemy_Y(e));
    });
}

// Returns 1 when no neighbour is enterable, not closer to a known enemy and in goal terrain.
int No_Goal_Hex_Adjacent(Game& g, int x, int y)
{
    for (const HexPair& n : Hex_Neighbours(x, y))
        if (Is_Hex_Enterable(g, n.x, n.y) && Not_Closer_To_Enemy(g, n.x, n.y) && Is_Rout_Goal_Terrain(g, n.x, n.y))
            return 0;
    return 1;
}

// Adds entries only for pieces in sight that the unit does not already have. The distance is
// measured from (x, y), the stack's hex, not from each unit's own hex.
void Collect_Known_Enemies(Game& g, int x, int y)
{
    CQARVDoc& doc = g.doc;
    const std::vector<Sighting> pieces = Enemy_Pieces(g, x, y);
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        const UnitRecord* u = Chosen_Unit(doc, i);
        if (!u) continue;
        for (const Sighting& s : pieces) {
            if (!s.inSight || Find_Entry(doc, u->id, s.hex)) continue;
            KnownEnemyEntry* e = Free_Entry(doc);
            if (!e) continue;  // a full table records no more sightings
            e->unit = int16_t(u->id);
            Enemy_X(*e) = s.hex.x;
            Enemy_Y(*e) = s.hex.y;
            e->distance = int16_t(Hex_Distance(x, y, s.hex.x, s.hex.y));
        }
    }
}

// Existing entries get their distance refreshed even when the piece is now out of sight; new
// entries are added only for pieces in sight.
void Update_Known_Enemies(Game& g, int x, int y)
{
    CQARVDoc& doc = g.doc;
    const std::vector<Sighting> pieces = Enemy_Pieces(g, x, y);
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        const UnitRecord* u = Chosen_Unit(doc, i);
        if (!u) continue;
        for (const Sighting& s : pieces) {
            KnownEnemyEntry* e = Find_Entry(doc, u->id, s.hex);
            if (!e && s.inSight) {
                e = Free_Entry(doc);
                if (e) {
                    e->unit = int16_t(u->id);
                    Enemy_X(*e) = s.hex.x;
                    Enemy_Y(*e) = s.hex.y;
                }
            }
            if (e) e->distance = int16_t(Hex_Distance(x, y, s.hex.x, s.hex.y));
        }
    }
}

void Push_Rout_Neighbours(Game& g, int x, int y)
{
    for (const HexPair& n : Hex_Neighbours(x, y)) {
        if (!Is_Hex_Enterable(g, n.x, n.y) || !Not_Closer_To_Enemy(g, n.x, n.y)) continue;
        // A safe neighbour is kept if it or the current hex is goal terrain, if it keeps distance,
        // or if no goal hex is reachable next door.
        if (Is_Rout_Goal_Terrain(g, n.x, n.y) || Is_Rout_Goal_Terrain(g, x, y) ||
            Keeps_Distance_To_Known_Enemy(g, n.x, n.y) || No_Goal_Hex_Adjacent(g, x, y))
            g.doc.legalHexes.hexes.push_back(n);
    }
}

// The budget is the smallest rout allowance among the chosen units. Example: allowances 3 and 5
// give 3, so a hex costing 2 is marked and one costing 4 is not. With no chosen unit the budget is
// 0, and any positive cost fails.
int Rout_Area_Hex_Test(Game& g, Nationality side, int fromX, int fromY, int x, int y)
{
    CQARVDoc& doc = g.doc;
    if (!Is_Hex_In_Grid(x, y) || !doc.hex(x, y).onMap || Is_Water_Without_Bridge(doc, x, y)) return 0;
    if (Gun_Crew_Refuses_Hex(g, x, y)) return 0;
    float budget = 9000.0f;
    bool anyone = false;
    for (int i = 0; i < SELECTED_UNITS; ++i)
        if (const UnitRecord* u = Chosen_Unit(doc, i)) {
            anyone = true;
            if (u->routLeft < budget) budget = u->routLeft;
        }
    if (!anyone) budget = 0.0f;
    if (Stacking_Check(doc, side, fromX, fromY, x, y) != STACK_OK) return 0;
    const float cost = Move_Cost_Personnel_Rout_Advance(g, fromX, fromY, x, y);
    if (cost > budget) return 0;
    doc.work(x, y).legalMove = 1;
    doc.work(x, y).moveCost = cost;
    return 1;
}

void Build_Rout_Area(Game& g, Nationality side)
{
    CQARVDoc& doc = g.doc;
    Clear_Area_Cells(doc);
    const HexPair from = g.ui.selectedHex;
    if (!Is_Hex_In_Grid(from.x, from.y)) return;
    Collect_Known_Enemies(g, from.x, from.y);
    doc.legalHexes.clear();
    Push_Rout_Neighbours(g, from.x, from.y);
    // The tests run over a copy, and the list is cleared afterward; the work cells' legalMove and
    // moveCost marks are what remain of the area.
    const std::vector<HexPair> listed = doc.legalHexes.hexes;
    for (const HexPair& h : listed) {
        const HexWorkRecord& work = doc.work(h.x, h.y);
        // A hex already marked legal with its move flag set is not tested again.
        if (work.legalMove == 0 || work.moveFlag == 0) Rout_Area_Hex_Test(g, side, from.x, from.y, h.x, h.y);
    }
    doc.legalHexes.clear();
}

// The hex entered passes to the phasing side's control, whatever the unit's side.
void Rout_Step_Unit(CQARVDoc& doc, UnitRecord& u, HexPair from, HexPair to, float cost)
{
    Take_From_Stack(doc.hex(from.x, from.y).units, u.id);
    Put_Into_Stack(doc.hex(to.x, to.y).units, u.id);
    doc.hex(to.x, to.y).control = doc.phasingSide;
    u.routLeft -= cost;
    u.hexX = uint16_t(to.x);
    u.hexY = uint16_t(to.y);
}

void After_Rout_Step(Game& g, HexPair to)
{
    Update_FOW_Hex(g, to.x, to.y);
    Show_LOS_Tool(g);
    if (g.ui.optRoutTool) Mark_Rout_Obligations(g);
}

void Rout_Move_Stack(Game& g)
{
    CQARVDoc& doc = g.doc;
    const HexPair from = g.ui.selectedHex;
    const HexPair to = g.ui.targetHex;
    if (!Is_Hex_In_Grid(to.x, to.y) || !Is_Hex_In_Grid(from.x, from.y)) return;
    if (doc.work(to.x, to.y).legalMove == 0) return;
    if (!Chosen_Units_Stand_In(doc, from)) return;

    // Decide before acting: every unit that would rout needs a slot in the target stack.
    int routers = 0;
    // Counting stops at the first chosen unit with no rout allowance left; the move loop below
    // stops at the same place, so both agree on who moves.
    for (int i = 0; i < SELECTED_UNITS; ++i)
        if (const UnitRecord* u = Chosen_Unit(doc, i)) {
            if (u->routLeft == 0.0f) break;
            ++routers;
        }
    // Nothing has changed yet, so a full target stack leaves the game untouched.
    if (!Room_For_Movers(g, doc.hex(to.x, to.y).units, routers)) return;

    Swap_Move_Marks(doc, from.x, from.y, to.x, to.y);
    // Move marks of every unit and vehicle are cleared, so only this step's movers carry them.
    for (UnitRecord& u : doc.units) {
        if (u.id == NONE) continue;
        u.moved = 0;
        u.moveKindUsed = 0;
        u.movedIntoHex = 0;
        u.moveFireFactor = 0.0f;
    }
    Clear_Vehicle_Mover_Marks(doc);

    // Every router pays the single cost stored by the area test for the target hex.
    const float cost = doc.work(to.x, to.y).moveCost;
    const bool goal = Is_Rout_Goal_Terrain(g, to.x, to.y) != 0;
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        UnitRecord* u = Chosen_Unit(doc, i);
        if (!u) continue;
        if (u->routLeft == 0.0f) break;
        Rout_Step_Unit(doc, *u, from, to, cost);
        if (u->routLeft <= 0.0f) {
            Free_Known_Enemies_Of(g, u->id);
        } else {
            Update_Known_Enemies(g, to.x, to.y);
            // The rout ends in the woods or building it reached.
            if ((Keeps_Distance_To_Known_Enemy(g, from.x, from.y) == 0 && goal) || (u->routLeft == 1.0f && goal)) {
                // Zeroing the allowance also makes later area builds give this unit a zero budget.
                u->routLeft = 0.0f;
                Free_Known_Enemies_Of(g, u->id);
            }
        }
        u->interdicted = 0;
        u->moved = 1;
        Move_SW_With_Unit(g, u->id);
        Mark_Trail_If_Seen(doc, from.x, from.y);
        Mark_Trail_If_Seen(doc, to.x, to.y);
    }

    After_Rout_Step(g, to);
    g.ui.selectedHex = to;
    Play_Infantry_Step_Sound(g);
    doc.areaDisplay = 1;
    Show_Fire_Range(g);
    // areaDisplay was just set to 1, but Show_Fire_Range may have changed it, so it is tested
    // again.
    if (doc.areaDisplay) {
        Build_Rout_Area(g, doc.phasingSide);
        g.view.Draw_Map();
    }
    Computer_Interrupt_Move(g, to.x, to.y);
}

} // namespace gh
