#include "board/legal_moves.h"

#include <algorithm>
#include <cstdlib>

#include "board/covered_arcs.h"
#include "board/hex_geometry.h"
#include "board/hex_occupancy.h"
#include "board/hex_stack_queries.h"
#include "board/hex_terrain_queries.h"
#include "board/los_queries.h"
#include "board/piece_lookup.h"
#include "board/terrain_effect.h"
#include "game/game.h"
#include "state/document.h"

namespace gh {
namespace {

constexpr bool Is_Nationality(Nationality side) { return side >= NAT_GERMAN && side <= NAT_BRITISH; }

bool Is_Wheeled_Or_Halftrack(const AfvRecord& a)
{
    return a.movementKind == MOVE_HALFTRACK || a.movementKind == MOVE_ARMOURED_CAR;
}

// A bridge may only be entered along it: from land or another bridge, a step that does not
// follow the road across the hexside is refused.
bool Bridge_Entry_Refused(Game& g, int x, int y, int fromX, int fromY)
{
    const CQARVDoc& doc = g.doc;
    return Is_Bridge_Hex(doc, x, y) && (Is_Bridge_Hex(doc, fromX, fromY) || Is_Not_Water_Hex(doc, fromX, fromY)) &&
           Check_Hexside_Crossing(g, fromX, fromY, x, y) == CROSSING_NONE;
}

// A vehicle climbs or drops one level anywhere, two only from road to road along the road,
// never more.
bool Level_Change_Allowed(Game& g, int x, int y, int fromX, int fromY)
{
    const CQARVDoc& doc = g.doc;
    int d = std::abs(Get_Hex_Level(doc, x, y) - Get_Hex_Level(doc, fromX, fromY));
    if (d <= 1) return true;
    if (d > 2) return false;
    return doc.hex(x, y).road != NONE && doc.hex(fromX, fromY).road != NONE &&
           Check_Hexside_Crossing(g, fromX, fromY, x, y) != CROSSING_NONE;
}

// Whether a fully tracked vehicle is kept out of buildings and rubble only while its crew is
// exposed (a step), or always (a hex judged alone).
enum class TrackedInBuildings { WHILE_CREW_EXPOSED, NEVER };

bool Vehicle_Terrain_Refuses(const CQARVDoc& doc, const AfvRecord& a, int x, int y, TrackedInBuildings rule)
{
    const HexRecord& hex = doc.hex(x, y);
    bool building = Is_Building_Or_Rubble_Hex(doc, x, y);
    if (Is_Wheeled_Or_Halftrack(a) && (building || hex.overlay == OVL_TRENCH || hex.overlay == OVL_DEBRIS))
        return true;
    if (a.movementKind == MOVE_FULLY_TRACKED && building && (rule == TrackedInBuildings::NEVER || a.crewExposed))
        return true;
    return Is_Lumberyard_Hex(doc, x, y) || hex.overlay == OVL_CRAG;
}

bool Vehicle_Free_To_Move(const AfvRecord& a)
{
    return !a.bogged && !a.mired && !a.immobilized && !a.radioFailed && !a.stunned;
}

// The step a vehicle takes, when a step is tested rather than a hex alone.
struct VehicleStep {
    Game& g;
    int fromX, fromY;
};

bool Vehicle_May_Enter(const CQARVDoc& doc, int afv, int x, int y, const VehicleStep* step)
{
    const AfvRecord* a = Afv_At(doc, afv);
    if (!a || !Is_Hex_In_Grid(x, y)) return false;
    if (step && !Level_Change_Allowed(step->g, x, y, step->fromX, step->fromY)) return false;
    auto rule = step ? TrackedInBuildings::WHILE_CREW_EXPOSED : TrackedInBuildings::NEVER;
    if (Vehicle_Terrain_Refuses(doc, *a, x, y, rule)) return false;
    if (!doc.hex(x, y).onMap || Is_Water_Without_Bridge(doc, x, y)) return false;
    if (step && Bridge_Entry_Refused(step->g, x, y, step->fromX, step->fromY)) return false;
    return Hex_Empty_Or_Phasing_Side(doc, x, y) && Vehicle_Free_To_Move(*a);
}

void Append(CQARVDoc& doc, HexPair hex) { doc.legalHexes.hexes.push_back(hex); }

template <class Test>
void Append_Neighbours_If(CQARVDoc& doc, int x, int y, Test test)
{
    for (const HexPair& n : Hex_Neighbours(x, y))
        if (test(n)) Append(doc, n);
}

} // namespace

bool Hex_Free_Of_Enemy_Control(const CQARVDoc& doc, int x, int y)
{
    if (!Is_Nationality(doc.phasingSide) || !Is_Hex_In_Grid(x, y)) return false;
    if (Hex_Is_Empty(doc, x, y)) return true;
    Nationality control = doc.hex(x, y).control;
    return !(Is_Nationality(control) && control != doc.phasingSide);
}

bool Hex_Open_To_Phasing_Side(const CQARVDoc& doc, int, int) { return Is_Nationality(doc.phasingSide); }

bool Hex_Empty_Or_Phasing_Side(const CQARVDoc& doc, int x, int y)
{
    return Is_Hex_In_Grid(x, y) && (Hex_Is_Empty(doc, x, y) || doc.hex(x, y).control == doc.phasingSide);
}

bool Hex_Enterable_Free_Of_Enemy(const CQARVDoc& doc, int x, int y)
{
    return Is_Valid_Hex(doc, x, y) && Hex_Free_Of_Enemy_Control(doc, x, y);
}

bool Hex_Open_For_Advance(const CQARVDoc& doc, int x, int y)
{
    return Is_Valid_Hex(doc, x, y) && Hex_Open_To_Phasing_Side(doc, x, y);
}

bool Hex_Enterable_From(Game& g, int x, int y, int fromX, int fromY)
{
    if (!Is_Valid_Hex(g.doc, x, y) || !Is_Hex_In_Grid(fromX, fromY)) return false;
    if (Bridge_Entry_Refused(g, x, y, fromX, fromY)) return false;
    return Hex_Empty_Or_Phasing_Side(g.doc, x, y);
}

bool Hex_Enterable_By_AFV(const CQARVDoc& doc, int afv, int x, int y)
{
    const AfvRecord* a = Afv_At(doc, afv);
    if (!a || !Is_Valid_Hex(doc, x, y) || doc.hex(x, y).afv != NONE || !Hex_Free_Of_Enemy_Control(doc, x, y))
        return false;
    bool tracked = a->movementKind == MOVE_FULLY_TRACKED;
    if (!tracked && !Is_Wheeled_Or_Halftrack(*a)) return true;
    if (Is_Stone_Building_Hex(doc, x, y) || Is_Wood_Building_Hex(doc, x, y) || Is_Stone_Rubble_Hex(doc, x, y) ||
        Is_Wood_Rubble_Hex(doc, x, y) || Is_Woods_Hex(doc, x, y))
        return false;
    return tracked || !(Is_Trench_Hex(doc, x, y) || Is_Debris_Hex(doc, x, y));
}

bool AFV_May_Enter_Hex_Terrain(const CQARVDoc& doc, int afv, int x, int y)
{
    return Vehicle_May_Enter(doc, afv, x, y, nullptr);
}

bool AFV_May_Move_To(Game& g, int afv, int x, int y, int fromX, int fromY)
{
    if (!Is_Hex_In_Grid(fromX, fromY)) return false;
    VehicleStep step{g, fromX, fromY};
    return Vehicle_May_Enter(g.doc, afv, x, y, &step);
}

void List_Advance_Hexes(CQARVDoc& doc, int x, int y)
{
    Append_Neighbours_If(doc, x, y, [&](HexPair n) { return Hex_Open_For_Advance(doc, n.x, n.y); });
}

void List_Move_Hexes(Game& g, int x, int y)
{
    Append_Neighbours_If(g.doc, x, y, [&](HexPair n) { return Hex_Enterable_From(g, n.x, n.y, x, y); });
}

void List_Adjacent_Enemy_Hexes(CQARVDoc& doc, int x, int y)
{
    if (Hex_Holds_Other_Side(doc, x, y)) Append(doc, {x, y});
    Append_Neighbours_If(doc, x, y, [&](HexPair n) { return Hex_Holds_Other_Side(doc, n.x, n.y); });
}

void List_AFV_Move_Hexes(Game& g, int x, int y)
{
    CQARVDoc& doc = g.doc;
    if (!doc.selAfvChosen || doc.selAfv == NONE) return;
    int afv = doc.selAfv;
    const AfvRecord* a = Afv_At(doc, afv);
    if (!a || a->stunned || a->stunnedSevere || a->shocked || a->immobilized || a->bogged || a->mired) return;
    if (a->startedForward) {
        // Each ask of the hull arc walks the same arc from cleared marks and leaves them cleared
        // (the vehicle stays where it is while its neighbours are listed): it is walked once, when
        // the first neighbour it may move to is asked about.
        // From the vehicle's own hex (where the walks start) only the hexes of the arc next to it
        // are asked for.
        const bool fromVehicle =
            x == a->x && y == a->y && Is_Hex_In_Grid(x, y) && !(x == doc.noHexX && y == doc.noHexY);
        HexMembers hullArc;
        int besideArc = 0;
        bool walked = false;
        Append_Neighbours_If(doc, x, y, [&](HexPair n) {
            if (!AFV_May_Move_To(g, afv, n.x, n.y, x, y)) return false;
            if (!walked) {
                if (fromVehicle) besideArc = Hull_Arc_Neighbour_Directions(doc, afv, a->hullFacing);
                else Hull_Arc_Members(doc, afv, hullArc);
                walked = true;
            }
            if (fromVehicle) {
                const int d = Neighbour_Direction(x, y, n.x, n.y);
                return d >= 0 && (besideArc >> d & 1) != 0;
            }
            return Is_Hex_In_Grid(n.x, n.y) && hullArc[size_t(n.x * MAP_ROWS + n.y)];
        });
    }
    int f = a->hullFacing - HULL_FACING_BASE;
    if (a->startedReverse && f >= 0 && f < HEX_DIRECTIONS) {
        auto rear = Hull_Rear_Directions(a->hullFacing);
        std::sort(rear.begin(), rear.end());
        for (int d : rear) {
            HexPair n = Hex_Neighbour(x, y, d);
            if (AFV_May_Move_To(g, afv, n.x, n.y, x, y)) Append(doc, n);
        }
    }
}

} // namespace gh
