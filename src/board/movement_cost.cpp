#include "board/movement_cost.h"

#include <cmath>

#include "board/covered_arcs.h"
#include "board/los_queries.h"
#include "board/piece_lookup.h"
#include "game/game.h"
#include "state/document.h"

namespace gh {
namespace {

bool In(int value, int first, int last) { return value >= first && value <= last; }

// --- what a hex is, as the cost rules see it
bool Clear_Or_Hill(const CQARVDoc&, const HexRecord& h) { return h.terrain == TER_CLEAR || In(h.terrain, TER_HILL_1, TER_HILL_4); }
bool Grain(const CQARVDoc&, const HexRecord& h) { return h.terrain == TER_GRAIN; }
bool Grain_In_Season(const CQARVDoc& doc, const HexRecord& h) { return Grain(doc, h) && In(doc.scenario.month, 6, 9); }
bool Grain_Out_Of_Season(const CQARVDoc& doc, const HexRecord& h) { return Grain(doc, h) && !Grain_In_Season(doc, h); }
bool Brush(const CQARVDoc&, const HexRecord& h) { return h.terrain == TER_BRUSH || In(h.terrain, TER_BRUSH_1, TER_BRUSH_4); }
bool Orchard(const CQARVDoc&, const HexRecord& h) { return h.feature == TER_ORCHARD; }
bool Woods(const CQARVDoc&, const HexRecord& h) { return h.terrain == TER_WOODS || In(h.terrain, TER_WOODS_1, TER_WOODS_4); }
bool Wood_Building(const CQARVDoc&, const HexRecord& h) { return In(h.feature, FEAT_WOOD_BUILDING, FEAT_WOOD_BUILDING_LAST); }
bool Lumberyard(const CQARVDoc&, const HexRecord& h) { return In(h.feature, FEAT_LUMBERYARD, FEAT_LUMBERYARD_LAST); }
bool Stone_Building(const CQARVDoc&, const HexRecord& h) { return In(h.feature, FEAT_STONE_BUILDING, FEAT_STONE_BUILDING_LAST); }
bool Wood_Rubble(const CQARVDoc&, const HexRecord& h) { return h.feature == FEAT_WOOD_RUBBLE; }
bool Stone_Rubble(const CQARVDoc&, const HexRecord& h) { return h.feature == FEAT_STONE_RUBBLE; }
bool Building_Or_Rubble(const CQARVDoc& doc, const HexRecord& h)
{
    return Wood_Building(doc, h) || Stone_Building(doc, h) || Wood_Rubble(doc, h) || Stone_Rubble(doc, h);
}

bool Has_Road(const HexRecord& h) { return In(h.road, ROAD_DIRT, BRIDGE_LAST); }
bool Has_Smoke(const HexRecord& h) { return h.smoke != NONE; }

// A step that follows the road or bridge across the hexside into a road hex.
bool Road_Move(Game& g, int x1, int y1, int x2, int y2)
{
    if (!Has_Road(g.doc.hex(x2, y2))) return false;
    int crossing = Check_Hexside_Crossing(g, x1, y1, x2, y2);
    return crossing == CROSSING_ROAD || crossing == CROSSING_ROAD_FROM;
}

// Level change d = level entered - level left, -4..4.
int Level_Change(const CQARVDoc& doc, int x1, int y1, int x2, int y2)
{
    return Get_Hex_Level(doc, x2, y2) - Get_Hex_Level(doc, x1, y1);
}

// --- personnel

// A personnel chart entry; 5001 and 5002 stand for 1.5 and 2.0.
float Personnel_Chart(const CQARVDoc& doc, int row)
{
    int16_t v = doc.terrainChart[row][TC_PERSONNEL];
    if (v == TC_COST_ONE_AND_HALF) return 1.5f;
    if (v == TC_COST_TWO) return 2.0f;
    return float(v);
}

constexpr int KEEP = -1;

// One terrain row of the personnel cost: when it applies, the base cost takes baseRow and the
// terrain cost costRow (KEEP: left as it is). Later rows overwrite earlier ones.
struct PersonnelRow {
    bool (*applies)(const CQARVDoc&, const HexRecord&);
    int baseRow;
    int costRow;
    bool buildingOrRubble;  // counted as the building value of a hex judged alone
};

constexpr PersonnelRow kPersonnelRows[] = {
    {Clear_Or_Hill, TC_ROW_CLEAR, KEEP, false},
    {Grain_In_Season, TC_ROW_GRAIN, KEEP, false},
    {Grain_Out_Of_Season, TC_ROW_CLEAR, KEEP, false},
    {Brush, TC_ROW_CLEAR, TC_ROW_BRUSH, false},
    {Orchard, TC_ROW_CLEAR, TC_ROW_ORCHARD, false},
    {Woods, TC_ROW_CLEAR, TC_ROW_WOODS, false},
    {Wood_Building, TC_ROW_CLEAR, TC_ROW_WOOD_BUILDING, true},
    {Lumberyard, TC_ROW_CLEAR, TC_ROW_LUMBERYARD, true},
    {Stone_Building, TC_ROW_CLEAR, TC_ROW_STONE_BUILDING, true},
    {Wood_Rubble, TC_ROW_CLEAR, TC_ROW_WOOD_RUBBLE, true},
    {Stone_Rubble, TC_ROW_CLEAR, TC_ROW_STONE_RUBBLE, true},
};

float Personnel_Road(const CQARVDoc& doc, const HexRecord& h)
{
    if (In(h.road, ROAD_DIRT, ROAD_DIRT_LAST)) return Personnel_Chart(doc, TC_ROW_DIRT_ROAD);
    if (In(h.road, ROAD_PAVED, BRIDGE_LAST)) return Personnel_Chart(doc, TC_ROW_PAVED_ROAD);
    return 0.0f;
}

// Level factor of a personnel step: climbing costs double per level, dropping one level is free.
int Level_Factor(int d)
{
    constexpr int kFactor[] = {4, 3, 2, 1, 1, 2, 4, 6, 8};  // d = -4 .. +4
    return In(d, -4, 4) ? kFactor[d + 4] : 1;
}

} // namespace

// The chart costs of the hex entered: the last terrain row that applies gives the base (and the
// terrain cost where the row has one), and a road its own cost.
PersonnelEntryCost Personnel_Entry_Cost(const CQARVDoc& doc, int x, int y)
{
    const HexRecord& to = doc.hex(x, y);
    PersonnelEntryCost e{0.0f, 0.0f, 0.0f, false};
    for (const PersonnelRow& row : kPersonnelRows) {
        if (!row.applies(doc, to)) continue;
        e.base = Personnel_Chart(doc, row.baseRow);
        if (row.costRow != KEEP) e.terrain = Personnel_Chart(doc, row.costRow);
    }
    e.road = Has_Road(to);
    e.roadCost = Personnel_Road(doc, to);
    return e;
}

namespace {

// The personnel formula before the gun doubling and smoke.
float Personnel_Step(Game& g, const PersonnelEntryCost& entry, int x1, int y1, int x2, int y2)
{
    const CQARVDoc& doc = g.doc;
    const HexRecord& from = doc.hex(x1, y1);
    const HexRecord& to = doc.hex(x2, y2);
    int f = Level_Factor(Level_Change(doc, x1, y1, x2, y2));

    float base = entry.base, terrain = entry.terrain;
    bool road = entry.road;
    float roadCost = entry.roadCost;

    auto add = [&](float n) {
        base += n;
        if (terrain != 0.0f) terrain += n;
        if (road) roadCost += n;
    };
    bool trenchFrom = from.overlay == OVL_TRENCH, trenchTo = to.overlay == OVL_TRENCH;
    if (f == 1 && trenchFrom && trenchTo) {
        // Along a trench line at one level: a flat 1 for the trench itself.
        base = 1.0f;
        if (terrain != 0.0f) terrain += 1.0f;
        if (road) roadCost = 1.0f;
    } else if (!trenchFrom && trenchTo) {
        add(1.0f);
    }
    if (to.overlay == OVL_SHELL_HOLES || to.overlay == OVL_DEBRIS) add(1.0f);
    if (to.overlay == OVL_CRAG) add(2.0f);

    if (road && Road_Move(g, x1, y1, x2, y2)) return float(f) * roadCost;
    if (f == 1) return terrain != 0.0f ? terrain : base;
    return float(f) * base + terrain;
}

float Personnel_Step(Game& g, int x1, int y1, int x2, int y2)
{
    return Personnel_Step(g, Personnel_Entry_Cost(g.doc, x2, y2), x1, y1, x2, y2);
}

bool Crew_Moves_Gun(const CQARVDoc& doc)
{
    return doc.modeMortarOrdnance || doc.modeAaOrdnance || doc.modeAtOrdnance || doc.modeArtilleryOrdnance;
}

// --- vehicles

// What sets the three vehicle routines apart.
struct VehicleCostRule {
    int column;              // terrain-chart column
    float woodsShare;        // share of the movement allowance that woods cost
    bool tracked;            // buildings and rubble cost half the allowance, debris a quarter
    bool shellHolesCost;     // shell holes cost 2 more
    bool reverseMultiplier;  // outside the hull arc the cost is multiplied by the vehicle's type
};

constexpr VehicleCostRule kFullyTracked{TC_FULLY_TRACKED, 0.5f, true, false, false};
constexpr VehicleCostRule kArmouredCar{TC_ARMOURED_CAR, 1.0f, false, true, true};
constexpr VehicleCostRule kHalfTrack{TC_HALF_TRACK, 1.0f, false, false, false};

// Armoured cars that back up worse than the usual two times the cost.
struct ReverseMultiplier {
    int16_t typeCode;
    int multiplier;
};
constexpr ReverseMultiplier kReverseMultipliers[] = {
    {5055, 3},
    {5056, 3},
    {5064, 4},
    {7026, 4},
};
constexpr int DEFAULT_REVERSE_MULTIPLIER = 2;

int Reverse_Multiplier(int16_t typeCode)
{
    for (const ReverseMultiplier& m : kReverseMultipliers)
        if (m.typeCode == typeCode) return m.multiplier;
    return DEFAULT_REVERSE_MULTIPLIER;
}

// The vehicle's chart costs of the hex entered: the last terrain row that applies gives the base
// (and the terrain cost where the row has one), with the wreck's cost, debris and smoke.
VehicleEntryCost Vehicle_Entry(const CQARVDoc& doc, const VehicleCostRule& rule, const AfvRecord& a, int x2, int y2)
{
    const HexRecord& to = doc.hex(x2, y2);
    auto chart = [&](int row) { return float(doc.terrainChart[row][rule.column]); };
    const bool wreck = to.wreck != NONE;
    const float allowance = a.movementAllowance;

    float base = 0.0f, terrain = 0.0f, wreckCost = 0.0f;
    auto set = [&](float v, float t, float w) {
        base = v;
        terrain = t;
        if (wreck) wreckCost = w;
    };
    if (Clear_Or_Hill(doc, to)) set(chart(TC_ROW_CLEAR), terrain, 1.0f);
    if (Grain(doc, to)) set(chart(TC_ROW_GRAIN), terrain, 1.0f);
    if (Brush(doc, to)) set(chart(TC_ROW_CLEAR), chart(TC_ROW_BRUSH), 1.0f);
    if (Orchard(doc, to)) set(chart(TC_ROW_CLEAR), chart(TC_ROW_ORCHARD), 1.0f);
    if (Woods(doc, to)) set(chart(TC_ROW_CLEAR), allowance * rule.woodsShare, 2.0f);
    const bool debris = rule.tracked && to.overlay == OVL_DEBRIS;  // a road under debris is no road
    if (rule.tracked && Building_Or_Rubble(doc, to)) set(chart(TC_ROW_CLEAR), allowance / 2.0f, 2.0f);
    if (debris) set(chart(TC_ROW_CLEAR), allowance / 4.0f, 1.0f);
    if (rule.shellHolesCost && to.overlay == OVL_SHELL_HOLES) {
        base += 2.0f;
        if (terrain != 0.0f) terrain += 2.0f;
    }
    return {base, terrain, wreckCost, wreck, debris, Has_Smoke(to)};
}

// The step's cost from the entered hex's part. hullArc: the vehicle's hull arc, or null to walk
// it for the hex entered.
float Vehicle_Step(Game& g, const VehicleCostRule& rule, const VehicleEntryCost& entry, const AfvRecord& a, int afv,
                   int x1, int y1, int x2, int y2, const HexMembers* hullArc)
{
    CQARVDoc& doc = g.doc;
    float wreckCost = entry.wreckCost;
    int d = Level_Change(doc, x1, y1, x2, y2);
    float cost;
    if (!entry.debris && Road_Move(g, x1, y1, x2, y2)) {
        float r = a.crewExposed ? 0.5f : 1.0f;
        float road = d == 1 ? r + 2.0f : d == 2 ? (r + 2.0f) * 2.0f : d == -2 ? r * 2.0f : r;
        if (entry.wreck) wreckCost = 2.0f;
        cost = wreckCost + road;
    } else {
        cost = wreckCost + (entry.terrain != 0.0f ? entry.terrain : entry.base) + (d == 1 ? 4.0f : 0.0f);
    }
    if (entry.smoke) cost += 1.0f;
    if (cost != 0.0f) cost = Round_Up_To_Half(cost);
    if (rule.reverseMultiplier) {
        const bool ahead = hullArc ? (*hullArc)[size_t(x2 * MAP_ROWS + y2)] : Hull_Arc_Contains(doc, afv, x2, y2);
        if (!ahead) cost *= float(Reverse_Multiplier(a.typeCode));
    }
    return cost;
}

// hullArc: the vehicle's hull arc, or null to walk it for the hex entered.
float Vehicle_Step(Game& g, const VehicleCostRule& rule, int afv, int x1, int y1, int x2, int y2,
                   const HexMembers* hullArc = nullptr)
{
    const AfvRecord* a = Afv_At(g.doc, afv);
    if (!a) return 0.0f;
    return Vehicle_Step(g, rule, Vehicle_Entry(g.doc, rule, *a, x2, y2), *a, afv, x1, y1, x2, y2, hullArc);
}

// The cost rule of a vehicle's movement kind, or none.
const VehicleCostRule* Rule_Of_Kind(MovementKind kind)
{
    if (kind == MOVE_FULLY_TRACKED) return &kFullyTracked;
    if (kind == MOVE_HALFTRACK) return &kHalfTrack;
    if (kind == MOVE_ARMOURED_CAR) return &kArmouredCar;
    return nullptr;
}

} // namespace

float Move_Cost_Personnel(Game& g, int x1, int y1, int x2, int y2)
{
    float cost = Personnel_Step(g, x1, y1, x2, y2);
    if (Crew_Moves_Gun(g.doc)) cost *= 2.0f;
    return Has_Smoke(g.doc.hex(x2, y2)) ? cost + 1.0f : cost;
}

float Move_Cost_Personnel(Game& g, const PersonnelEntryCost& entry, int x1, int y1, int x2, int y2)
{
    float cost = Personnel_Step(g, entry, x1, y1, x2, y2);
    if (Crew_Moves_Gun(g.doc)) cost *= 2.0f;
    return Has_Smoke(g.doc.hex(x2, y2)) ? cost + 1.0f : cost;
}

float Move_Cost_Personnel_Rout_Advance(Game& g, int x1, int y1, int x2, int y2)
{
    float cost = Personnel_Step(g, x1, y1, x2, y2);
    return Has_Smoke(g.doc.hex(x2, y2)) ? cost + 1.0f : cost;
}

float Move_Cost_Personnel_Hex(const CQARVDoc& doc, int x, int y)
{
    const HexRecord& hex = doc.hex(x, y);
    float ground = 0.0f, building = 0.0f;
    for (const PersonnelRow& row : kPersonnelRows) {
        if (!row.applies(doc, hex)) continue;
        float cost = Personnel_Chart(doc, row.costRow != KEEP ? row.costRow : row.baseRow);
        (row.buildingOrRubble ? building : ground) = cost;
    }
    bool road = Has_Road(hex);
    float roadCost = Personnel_Road(doc, hex);
    if (hex.overlay == OVL_TRENCH) ground += 1.0f;  // the trench is paid once more below
    auto add = [&](float n) {
        ground += n;
        if (road) roadCost += n;
    };
    if (hex.overlay == OVL_TRENCH || hex.overlay == OVL_SHELL_HOLES || hex.overlay == OVL_DEBRIS) add(1.0f);
    if (hex.overlay == OVL_CRAG) add(2.0f);

    float cost = road ? roadCost : Building_Or_Rubble(doc, hex) ? building : ground;
    return Has_Smoke(hex) ? cost + 1.0f : cost;
}

float Move_Cost_Fully_Tracked(Game& g, int afv, int x1, int y1, int x2, int y2)
{
    return Vehicle_Step(g, kFullyTracked, afv, x1, y1, x2, y2);
}

float Move_Cost_Armoured_Car(Game& g, int afv, int x1, int y1, int x2, int y2)
{
    return Vehicle_Step(g, kArmouredCar, afv, x1, y1, x2, y2);
}

float Move_Cost_Half_Track(Game& g, int afv, int x1, int y1, int x2, int y2)
{
    return Vehicle_Step(g, kHalfTrack, afv, x1, y1, x2, y2);
}

float Move_Cost_Armoured_Car(Game& g, int afv, int x1, int y1, int x2, int y2, const HexMembers& hullArc)
{
    return Vehicle_Step(g, kArmouredCar, afv, x1, y1, x2, y2, &hullArc);
}

VehicleEntryCost Vehicle_Entry_Cost(const CQARVDoc& doc, int afv, int x, int y)
{
    const AfvRecord* a = Afv_At(doc, afv);
    const VehicleCostRule* rule = a ? Rule_Of_Kind(a->movementKind) : nullptr;
    if (!rule) return {0.0f, 0.0f, 0.0f, false, false, false};
    return Vehicle_Entry(doc, *rule, *a, x, y);
}

float Move_Cost_Vehicle(Game& g, const VehicleEntryCost& entry, int afv, int x1, int y1, int x2, int y2,
                        const HexMembers* hullArc)
{
    const AfvRecord* a = Afv_At(g.doc, afv);
    const VehicleCostRule* rule = a ? Rule_Of_Kind(a->movementKind) : nullptr;
    if (!rule) return 0.0f;
    return Vehicle_Step(g, *rule, entry, *a, afv, x1, y1, x2, y2, hullArc);
}

int Vehicle_Reverse_Multiplier(const AfvRecord& a) { return Reverse_Multiplier(a.typeCode); }

float Round_Up_To_Half(float value)
{
    if (!(value > 0.0f && value <= 50.0f)) return 0.0f;
    return std::ceil(value * 2.0f) / 2.0f;
}

} // namespace gh
