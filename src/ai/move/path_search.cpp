#include "ai/move/path_search.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <limits>
#include <vector>

#include "ai/move/route_open_list.h"
#include "ai/move/route_step_tables.h"
#include "ai/shared/neighbour_order.h"
#include "board/hex_geometry.h"
#include "board/hex_stack_queries.h"
#include "board/hex_terrain_queries.h"
#include "board/legal_moves.h"
#include "board/los_image.h"
#include "board/los_queries.h"
#include "board/movement_cost.h"
#include "board/stacking.h"
#include "board/terrain_effect.h"
#include "game/game.h"
#include "state/document.h"
#include "state/hex_work_passes.h"
#include "state/segment_table.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

bool In(int value, int first, int last) { return value >= first && value <= last; }

// --- step tests

// The ground level a vehicle climbs: hills and woods or brush on hills, 1..4; 0 elsewhere.
int Vehicle_Ground_Level(const HexRecord& hex)
{
    const int t = hex.terrain;
    if (In(t, TER_HILL_1, TER_HILL_4)) return t - TER_HILL_1 + 1;
    if (In(t, TER_WOODS_1, TER_WOODS_4)) return t - TER_WOODS_1 + 1;
    if (In(t, TER_BRUSH_1, TER_BRUSH_4)) return t - TER_BRUSH_1 + 1;
    return 0;
}

// On the grid and the playing area, free of the human side, neither end water without a bridge.
bool Step_Enters_Open_Ground(Game& g, int x, int y, int nx, int ny)
{
    const CQARVDoc& doc = g.doc;
    if (!Is_Hex_In_Grid(nx, ny) || !doc.hex(nx, ny).onMap) return false;
    if (Valid_Hex_Has_Piece_Of_Side(doc, nx, ny, Get_Human_Side(doc))) return false;
    return !Is_Water_Without_Bridge(doc, x, y) && !Is_Water_Without_Bridge(doc, nx, ny);
}

// A bridge is entered from land or another bridge only across a hexside that lets one over.
bool Bridge_Hexside_Allows(Game& g, int x, int y, int nx, int ny)
{
    const CQARVDoc& doc = g.doc;
    if (!Is_Bridge_Hex(doc, nx, ny)) return true;
    if (!Is_Bridge_Hex(doc, x, y) && !Is_Not_Water_Hex(doc, x, y)) return true;
    return Check_Hexside_Crossing(g, x, y, nx, ny) != NONE;
}

// The smallest movement allowance left among the chosen units: rout allowance in a Rout
// segment, otherwise the (wounded) movement factors of those that have not fired and are
// neither pinned nor broken. 0 when none counts.
float Chosen_Units_Allowance(const CQARVDoc& doc)
{
    constexpr float UNCOUNTED = 9000.0f;
    const bool rout = Is_Rout_Segment(doc.segment);
    float least = UNCOUNTED;
    bool counted = false;
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        const int u = doc.selUnits[i];
        if (u == NONE || u >= UNIT_RECORDS || !doc.selUnitChosen[i]) continue;
        const UnitRecord& unit = doc.units[u];
        float left;
        if (rout) left = unit.routLeft;
        else if (unit.fired || unit.pinned || unit.broken) continue;
        else left = unit.wounded ? unit.woundedMoveLeft : unit.moveFactorsLeft;
        counted = true;
        if (left < least) least = left;
    }
    return counted ? least : 0.0f;
}

float Vehicle_Step_Cost(Game& g, int afv, int x1, int y1, int x2, int y2)
{
    const MovementKind kind = g.doc.afvs[afv].movementKind;
    if (kind == MOVE_FULLY_TRACKED) return Move_Cost_Fully_Tracked(g, afv, x1, y1, x2, y2);
    if (kind == MOVE_HALFTRACK) return Move_Cost_Half_Track(g, afv, x1, y1, x2, y2);
    if (kind == MOVE_ARMOURED_CAR) return Move_Cost_Armoured_Car(g, afv, x1, y1, x2, y2);
    return 0.0f;
}

// Costlier terrain weighs less in the search: 3.0 for a cost up to 1, 2.5 up to 2, 2.0 up to 3,
// 1.5 up to 4, 1.0 above; a negative cost as it is. The band's code indexes BANDED_COSTS, code 0
// standing for the cost itself.
constexpr float BANDED_COSTS[] = {0.0f, 3.0f, 2.5f, 2.0f, 1.5f, 1.0f};

uint8_t Personnel_Band(float c)
{
    if (c < 0.0f) return 0;
    if (c <= 1.0f) return 1;
    if (c <= 2.0f) return 2;
    if (c <= 3.0f) return 3;
    if (c <= 4.0f) return 4;
    return 5;
}

float Banded_Cost(float c, uint8_t band) { return band == 0 ? c : BANDED_COSTS[band]; }

// The least weight of a cost not below 0.
constexpr float LEAST_BANDED_COST = 1.0f;
static_assert(*std::min_element(std::begin(BANDED_COSTS) + 1, std::end(BANDED_COSTS)) == LEAST_BANDED_COST);

bool Personnel_Chart_Not_Negative(const TerrainChart& chart)
{
    return std::all_of(chart.begin(), chart.end(), [](const auto& row) { return row[TC_PERSONNEL] >= 0; });
}

float Band_Personnel_Cost(float c) { return Banded_Cost(c, Personnel_Band(c)); }

bool Has_Vehicle_Cost_Rule(MovementKind kind)
{
    return kind == MOVE_FULLY_TRACKED || kind == MOVE_HALFTRACK || kind == MOVE_ARMOURED_CAR;
}

} // namespace

double Path_Step_Constant(const CQARVDoc& doc)
{
    if (doc.pathQuality == PATH_LOW) return 20.0;
    if (doc.pathQuality == PATH_MEDIUM) return 100.0;
    return 200.0;
}

int Path_Step_Allowed_Personnel(Game& g, int startX, int startY, int x, int y, int nx, int ny)
{
    const CQARVDoc& doc = g.doc;
    if (!Step_Enters_Open_Ground(g, x, y, nx, ny)) return 0;
    if (!Bridge_Hexside_Allows(g, x, y, nx, ny)) return 0;
    if (Stacking_Check(doc, Get_Computer_Side(doc), startX, startY, nx, ny) != STACK_OK) return 0;
    if (Move_Cost_Personnel(g, x, y, nx, ny) > Chosen_Units_Allowance(doc)) return 0;
    return Hex_Second_Stack_Empty(doc, nx, ny) ? 1 : 0;
}

namespace {

// The entered hexes' part of one vehicle's step costs, worked out once per hex and search.
class VehicleEntries {
public:
    const VehicleEntryCost& Of(const CQARVDoc& doc, int afv, int nx, int ny)
    {
        const int i = nx * MAP_ROWS + ny;
        if (!known_[size_t(i)]) {
            entries_[size_t(i)] = Vehicle_Entry_Cost(doc, afv, nx, ny);
            known_[size_t(i)] = 1;
        }
        return entries_[size_t(i)];
    }
    void Reset() { known_.fill(0); }

private:
    std::array<uint8_t, MAP_HEXES> known_;
    std::array<VehicleEntryCost, MAP_HEXES> entries_;
};

// Prices the steps of one vehicle search. The vehicles stand still while a search runs, so an
// armoured car's hull arc (which decides whether a step backs up) is walked once, at the first
// step priced, where the plain pricing would first walk it, and read for every later step; and
// the searched vehicle's costs of entering each hex are worked out once.
class VehicleStepPricer {
public:
    VehicleStepPricer(int afv, VehicleEntries& entries) : afv_(afv), entries_(entries) { entries_.Reset(); }

    float Cost(Game& g, int afv, int x1, int y1, int x2, int y2)
    {
        const CQARVDoc& doc = g.doc;
        const VehicleEntryCost entry = afv == afv_ ? entries_.Of(doc, afv, x2, y2) : Vehicle_Entry_Cost(doc, afv, x2, y2);
        const HexMembers* hullArc = doc.afvs[afv].movementKind == MOVE_ARMOURED_CAR ? &Hull_Arc(g, afv) : nullptr;
        return Move_Cost_Vehicle(g, entry, afv, x1, y1, x2, y2, hullArc);
    }

    // The searched vehicle's hull arc, walked at the first step priced as Cost would.
    const HexMembers& Searched_Hull_Arc(Game& g) { return Hull_Arc(g, afv_); }

private:
    int afv_;
    VehicleEntries& entries_;

    const HexMembers& Hull_Arc(Game& g, int afv)
    {
        for (Arc& arc : arcs_)
            if (arc.afv == afv) return arc.members;
        Arc& arc = arcs_[next_];
        next_ = (next_ + 1) % arcs_.size();
        arc.afv = afv;
        Hull_Arc_Members(g.doc, afv, arc.members);
        return arc.members;
    }
    struct Arc {
        int afv = NONE;
        HexMembers members;
    };
    // The searched vehicle and the selected one (the same but in odd cases).
    std::array<Arc, 2> arcs_;
    size_t next_ = 0;
};

// The entry tests that read the entered hex's ground alone.
bool Vehicle_Ground_Entry_Allowed(const CQARVDoc& doc, const AfvRecord& a, int nx, int ny)
{
    const HexRecord& to = doc.hex(nx, ny);
    if (!to.onMap || Is_Water_Without_Bridge(doc, nx, ny)) return false;
    const bool tracked = a.movementKind == MOVE_FULLY_TRACKED;
    const bool wheeled = a.movementKind == MOVE_HALFTRACK || a.movementKind == MOVE_ARMOURED_CAR;
    if (tracked || wheeled) {
        if (In(to.feature, FEAT_WOOD_BUILDING, FEAT_WOOD_BUILDING_LAST)) return false;
        if (In(to.feature, FEAT_STONE_BUILDING, FEAT_STONE_BUILDING_LAST)) return false;
        if (to.feature == FEAT_WOOD_RUBBLE || to.feature == FEAT_STONE_RUBBLE) return false;
        if (Is_Woods_Hex(doc, nx, ny) && to.road == NONE) return false;
    }
    if (wheeled && (to.overlay == OVL_TRENCH || to.overlay == OVL_DEBRIS)) return false;
    return !(In(to.feature, FEAT_LUMBERYARD, FEAT_LUMBERYARD_LAST) || to.overlay == OVL_CRAG);
}

// The entry tests that read the pieces, the selection and the vehicle's state.
bool Vehicle_Pieces_Entry_Allowed(const CQARVDoc& doc, const AfvRecord& a, Nationality human, Nationality computer,
                                  int startX, int startY, int nx, int ny)
{
    if (Valid_Hex_Has_Piece_Of_Side(doc, nx, ny, human)) return false;
    if (Stacking_Check(doc, computer, startX, startY, nx, ny) != STACK_OK) return false;
    if (!doc.selAfvChosen || doc.selAfv == NONE || doc.selAfv >= AFV_RECORDS) return false;
    if (!Hex_Second_Stack_Empty(doc, nx, ny)) return false;
    if (!Hex_Empty_Or_Phasing_Side(doc, nx, ny)) return false;
    return !(a.bogged || a.mired || a.immobilized || a.radioFailed || a.stunned);
}

// The parts of the vehicle step test that depend on the hex entered alone (and on the search:
// the start hex, the vehicle, the selection): the ground's and the pieces'.
bool Vehicle_Entry_Allowed(Game& g, int afv, int startX, int startY, int nx, int ny)
{
    const CQARVDoc& doc = g.doc;
    if (afv == NONE || afv < 0 || afv >= AFV_RECORDS) return false;
    if (!Is_Hex_In_Grid(nx, ny)) return false;
    const AfvRecord& a = doc.afvs[afv];
    return Vehicle_Ground_Entry_Allowed(doc, a, nx, ny) &&
           Vehicle_Pieces_Entry_Allowed(doc, a, Get_Human_Side(doc), Get_Computer_Side(doc), startX, startY, nx, ny);
}

// The parts that depend on the step from (x, y) into the neighbour (nx, ny), which has passed
// the entry tests, with the movement cost last (the dearest part); `cost` gets the selected
// vehicle's cost of an allowed step.
bool Vehicle_Crossing_Allowed(Game& g, int x, int y, int nx, int ny, float& cost, VehicleStepPricer* pricer)
{
    const CQARVDoc& doc = g.doc;
    if (Is_Water_Without_Bridge(doc, x, y)) return false;
    const HexRecord& to = doc.hex(nx, ny);
    const int climb = Vehicle_Ground_Level(to) - Vehicle_Ground_Level(doc.hex(x, y));
    if (climb == 3 || climb == 4 || climb == -3 || climb == -4) return false;
    if ((climb == 2 || climb == -2) && to.road == NONE) return false;
    if (!Bridge_Hexside_Allows(g, x, y, nx, ny)) return false;
    // The cost is the selected vehicle's, as the movement area's would be.
    cost = pricer ? pricer->Cost(g, doc.selAfv, x, y, nx, ny) : Vehicle_Step_Cost(g, doc.selAfv, x, y, nx, ny);
    return !(cost > doc.afvs[doc.selAfv].mpLeft);
}

bool Vehicle_Step_Allowed(Game& g, int afv, int startX, int startY, int x, int y, int nx, int ny, float& cost)
{
    return Vehicle_Entry_Allowed(g, afv, startX, startY, nx, ny) && Vehicle_Crossing_Allowed(g, x, y, nx, ny, cost, nullptr);
}

} // namespace

int Path_Step_Allowed_AFV(Game& g, int afv, int startX, int startY, int x, int y, int nx, int ny)
{
    float cost = 0.0f;
    return Vehicle_Step_Allowed(g, afv, startX, startY, x, y, nx, ny, cost) ? 1 : 0;
}

float Path_Step_Cost_Personnel(Game& g, int x1, int y1, int x2, int y2)
{
    return Band_Personnel_Cost(Move_Cost_Personnel(g, x1, y1, x2, y2));
}

float Path_Step_Cost_AFV(Game& g, int afv, int x1, int y1, int x2, int y2)
{
    return Vehicle_Step_Cost(g, afv, x1, y1, x2, y2);
}

namespace {

// Who walks the route: the step test and the step's cost in one (a step is tested once per
// search, when its hex is expanded), and the cost of a route through a step.
class PathMover {
public:
    virtual ~PathMover() = default;
    // May the movers step from hex i (x * MAP_ROWS + y) into its neighbour d, hex n on the grid?
    // When they may, cost = the step's cost.
    virtual bool Try_Step(int i, int d, int n, float& cost) = 0;
    // The cost of a route through a step of `cost` from a hex whose route costs g.
    virtual double Route_G(double g, float cost) const = 0;
    // A mover with BOUNDED_STEPS also has Least_Route_G(g): a bound Route_G(g, cost) never falls
    // below for any step the movers may take, or minus infinity when there is none known.
};

// The tests of a step that depend on the hex entered alone, worked out once per hex and search.
class TargetHexTests {
public:
    template <class Test>
    bool Passes(int nx, int ny, Test&& test)
    {
        if (!Is_Hex_In_Grid(nx, ny)) return false;
        int8_t& known = known_[nx * MAP_ROWS + ny];
        if (known < 0) known = test() ? 1 : 0;
        return known == 1;
    }
    // The tests of the pieces in hex n: for a hex that holds no piece in either stack they read
    // nothing of the hex (no piece of the human side; the stacking test finds the first stack
    // free and empty, so its answer depends on the start hex and the movers alone; the second
    // stack empty; empty or held by the phasing side), so one empty hex answers for all of them.
    template <class Test>
    bool Pieces_Pass(bool holdsNoPiece, Test&& test)
    {
        if (!holdsNoPiece) return test();
        if (emptyHex_ < 0) emptyHex_ = test() ? 1 : 0;
        return emptyHex_ == 1;
    }
    // May the movers enter hex n (on the grid)? Worked out by `test` at the first asking in a search.
    template <class Test>
    bool Enterable(int n, Test&& test)
    {
        int8_t& known = known_[size_t(n)];
        if (known < 0) known = test() ? 1 : 0;
        return known == 1;
    }
    void Reset()
    {
        known_.fill(-1);
        emptyHex_ = -1;
    }

private:
    std::array<int8_t, MAP_HEXES> known_;
    int8_t emptyHex_ = -1;
};

// The kept answers of the personnel steps: the step's movement cost (Move_Cost_Personnel) and
// the bridge's hexside test, which read the two hexes' records, the terrain chart, the month, the
// hexside crossing of the line-of-sight picture and whether a crew moves its gun (the table's key).
uint64_t Personnel_Table_Key(const CQARVDoc& doc)
{
    return uint64_t(1) << 62 | uint64_t(doc.modeMortarOrdnance != 0) | uint64_t(doc.modeAaOrdnance != 0) << 1 |
           uint64_t(doc.modeAtOrdnance != 0) << 2 | uint64_t(doc.modeArtilleryOrdnance != 0) << 3;
}

class PersonnelMover final : public PathMover {
public:
    PersonnelMover(Game& g, int startX, int startY, TargetHexTests& targets, RouteStepTables& tables)
        : g_(g), startX_(startX), startY_(startY), step_(Path_Step_Constant(g.doc)),
          allowance_(Chosen_Units_Allowance(g.doc)), stepsNotNegative_(Personnel_Chart_Not_Negative(g.doc.terrainChart)),
          side_(Get_Computer_Side(g.doc)),
          human_(Get_Human_Side(g.doc)), targets_(targets), tables_(tables),
          table_((tables.Begin_Search(g.doc, g.los.hexsideCrossings.picture), tables.Table(Personnel_Table_Key(g.doc)))),
          steps_(table_.step.data()), entries_(table_.entry.data())
    {
        targets_.Reset();
    }

    // Path_Step_Allowed_Personnel and Path_Step_Cost_Personnel with one movement cost.
    [[gnu::always_inline]] bool Try_Step(int i, int d, int n, float& cost) override
    {
        if (!targets_.Enterable(n, [&] { return May_Enter(n); })) return false;
        const size_t k = size_t(i) * HEX_STEP_DIRECTIONS + size_t(d);
        RouteStepTable::Step& step = steps_[k];
        if (step.state == STEP_UNKNOWN) step.state = Learn_Step(step, i, n);
        if (step.state == STEP_REFUSED) return false;
        const float c = step.cost;
        if (c > allowance_) return false;
        cost = Banded_Cost(c, step.band);
        return true;
    }
    double Route_G(double g, float cost) const override { return double(cost) + g + step_; }
    // With no negative cost in the chart's personnel column no step costs below 0 (the chart's
    // costs, the overlays' additions, the level factor of 1 to 8, the crew's doubling and the
    // smoke's 1 are none of them negative), and the band of a cost not below 0 weighs 1 at least.
    static constexpr bool BOUNDED_STEPS = true;
    double Least_Route_G(double g) const
    {
        if (!stepsNotNegative_) return -std::numeric_limits<double>::infinity();
        return Route_G(g, LEAST_BANDED_COST);
    }

private:
    // The first look at hex n in this search: its ground, then its pieces. Its place is worked
    // out only where a test reads it: the search's loop needs none.
    bool May_Enter(int n)
    {
        const CQARVDoc& doc = g_.doc;
        uint8_t& entry = entries_[size_t(n)];
        if (entry == STEP_UNKNOWN) {
            const int nx = n / MAP_ROWS, ny = n % MAP_ROWS;
            entry = doc.hex(nx, ny).onMap && !Is_Water_Without_Bridge(doc, nx, ny) ? STEP_PRICED : STEP_REFUSED;
        }
        return entry == STEP_PRICED && targets_.Pieces_Pass(tables_.Holds_No_Piece(n), [&] {
                   const int nx = n / MAP_ROWS, ny = n % MAP_ROWS;
                   return !Valid_Hex_Has_Piece_Of_Side(doc, nx, ny, human_) &&
                          Stacking_Check(doc, side_, startX_, startY_, nx, ny) == STACK_OK &&
                          Hex_Second_Stack_Empty(doc, nx, ny);
               });
    }

    // Out of line, from the hexes' numbers: the search's loop works out no place (see May_Enter).
    [[gnu::noinline]] uint8_t Learn_Step(RouteStepTable::Step& step, int i, int n)
    {
        const CQARVDoc& doc = g_.doc;
        const int x = i / MAP_ROWS, y = i % MAP_ROWS, nx = n / MAP_ROWS, ny = n % MAP_ROWS;
        if (Is_Water_Without_Bridge(doc, x, y) || Is_Water_Without_Bridge(doc, nx, ny)) return STEP_REFUSED;
        if (!Bridge_Hexside_Allows(g_, x, y, nx, ny)) return STEP_REFUSED;
        step.cost = Move_Cost_Personnel(g_, x, y, nx, ny);
        step.band = Personnel_Band(step.cost);
        return STEP_PRICED;
    }

    Game& g_;
    int startX_, startY_;
    double step_;
    float allowance_;
    bool stepsNotNegative_;
    Nationality side_, human_;
    TargetHexTests& targets_;
    RouteStepTables& tables_;
    RouteStepTable& table_;
    RouteStepTable::Step* steps_;  // the table's, by hex * 6 + direction
    uint8_t* entries_;             // the table's, by hex
};

// The kept answers of a vehicle's steps: entering a hex as the ground allows (the vehicle's
// movement kind), the step's ground tests (water left, the climb, the bridge's hexside) and its
// cost before an armoured car's backing up (Move_Cost_Vehicle with every hex ahead), which read
// the two hexes' records, the terrain chart, the hexside crossing of the line-of-sight picture
// and the vehicle's movement kind, allowance and exposed crew (the table's key).
uint64_t Vehicle_Table_Key(const AfvRecord& a)
{
    uint32_t allowance = 0;
    static_assert(sizeof(allowance) == sizeof(a.movementAllowance));
    std::memcpy(&allowance, &a.movementAllowance, sizeof(allowance));
    return uint64_t(2) << 62 | uint64_t(uint16_t(a.movementKind.v)) << 33 | uint64_t(a.crewExposed != 0) << 32 |
           allowance;
}

const HexMembers& Every_Hex_Ahead()
{
    static const HexMembers all = HexMembers().set();
    return all;
}

class VehicleMover final : public PathMover {
public:
    VehicleMover(Game& g, int afv, int startX, int startY, TargetHexTests& targets, VehicleEntries& entries,
                 RouteStepTables& tables)
        : g_(g), afv_(afv), startX_(startX), startY_(startY), step_(Path_Step_Constant(g.doc)),
          costed_(Has_Vehicle_Cost_Rule(g.doc.afvs[afv].movementKind)), pricer_(afv, entries), targets_(targets),
          tables_(tables), human_(Get_Human_Side(g.doc)), computer_(Get_Computer_Side(g.doc))
    {
        targets_.Reset();
        const CQARVDoc& doc = g.doc;
        const AfvRecord& a = doc.afvs[afv];
        // The kept answers serve the usual search: the searched vehicle is the selected one and
        // has a movement kind with costs. Any other is searched step by step as the rules say.
        if (costed_ && doc.selAfv == afv) {
            tables_.Begin_Search(doc, g.los.hexsideCrossings.picture);
            table_ = &tables_.Table(Vehicle_Table_Key(a));
            steps_ = table_->step.data();
            entries_ = table_->entry.data();
            backsUp_ = a.movementKind == MOVE_ARMOURED_CAR;
            reverse_ = float(Vehicle_Reverse_Multiplier(a));
            mpLeft_ = a.mpLeft;
        }
    }
    [[gnu::always_inline]] bool Try_Step(int i, int d, int n, float& cost) override
    {
        if (!table_) return Try_Step_By_The_Rules(i, n, cost);
        if (!targets_.Enterable(n, [&] { return May_Enter(n); })) return false;
        const size_t k = size_t(i) * HEX_STEP_DIRECTIONS + size_t(d);
        RouteStepTable::Step& step = steps_[k];
        if (step.state == STEP_UNKNOWN) step.state = Learn_Step(step, i, n);
        if (step.state == STEP_REFUSED) return false;
        float c = step.cost;
        if (backsUp_ && !pricer_.Searched_Hull_Arc(g_)[size_t(n)]) c *= reverse_;
        if (c > mpLeft_) return false;
        cost = c;
        return true;
    }
    // A vehicle of no known movement kind finds every step free, the route included.
    double Route_G(double g, float cost) const override
    {
        if (!costed_) return 0.0;
        return double(cost) + g + step_;
    }
    // A kept step's cost is never below 0 (a vehicle's step cost is 0 or rounded up to a half
    // between 0.5 and 50), nor after backing up when the multiplier is not negative; a route's
    // cost grows with its step's, so none falls below the route's with a free step.
    static constexpr bool BOUNDED_STEPS = true;
    double Least_Route_G(double g) const
    {
        if (!table_ || reverse_ < 0.0f) return -std::numeric_limits<double>::infinity();
        return 0.0 + g + step_;
    }

private:
    // The first look at hex n in this search: its ground, then its pieces. Its place is worked
    // out only where a test reads it: the search's loop needs none.
    bool May_Enter(int n)
    {
        const CQARVDoc& doc = g_.doc;
        const AfvRecord& a = doc.afvs[afv_];
        uint8_t& entry = entries_[size_t(n)];
        if (entry == STEP_UNKNOWN)
            entry = Vehicle_Ground_Entry_Allowed(doc, a, n / MAP_ROWS, n % MAP_ROWS) ? STEP_PRICED : STEP_REFUSED;
        return entry == STEP_PRICED && targets_.Pieces_Pass(tables_.Holds_No_Piece(n), [&] {
                   return Vehicle_Pieces_Entry_Allowed(doc, a, human_, computer_, startX_, startY_, n / MAP_ROWS, n % MAP_ROWS);
               });
    }

    // Out of line, from the hexes' numbers (see May_Enter).
    [[gnu::noinline]] bool Try_Step_By_The_Rules(int i, int n, float& cost)
    {
        const int x = i / MAP_ROWS, y = i % MAP_ROWS, nx = n / MAP_ROWS, ny = n % MAP_ROWS;
        if (!targets_.Passes(nx, ny, [&] { return Vehicle_Entry_Allowed(g_, afv_, startX_, startY_, nx, ny); })) return false;
        float selectedCost = 0.0f;
        if (!Vehicle_Crossing_Allowed(g_, x, y, nx, ny, selectedCost, &pricer_)) return false;
        // The step's cost in the route is the vehicle's own (the same when it is the selected one).
        if (!costed_) cost = 0.0f;
        else cost = g_.doc.selAfv == afv_ ? selectedCost : pricer_.Cost(g_, afv_, x, y, nx, ny);
        return true;
    }

    // The step's ground and hexside tests (as Vehicle_Crossing_Allowed) and its cost ahead.
    // Out of line, from the hexes' numbers (see May_Enter).
    [[gnu::noinline]] uint8_t Learn_Step(RouteStepTable::Step& step, int i, int n)
    {
        const CQARVDoc& doc = g_.doc;
        const int x = i / MAP_ROWS, y = i % MAP_ROWS, nx = n / MAP_ROWS, ny = n % MAP_ROWS;
        if (Is_Water_Without_Bridge(doc, x, y)) return STEP_REFUSED;
        const HexRecord& to = doc.hex(nx, ny);
        const int climb = Vehicle_Ground_Level(to) - Vehicle_Ground_Level(doc.hex(x, y));
        if (climb == 3 || climb == 4 || climb == -3 || climb == -4) return STEP_REFUSED;
        if ((climb == 2 || climb == -2) && to.road == NONE) return STEP_REFUSED;
        if (!Bridge_Hexside_Allows(g_, x, y, nx, ny)) return STEP_REFUSED;
        step.cost = Move_Cost_Vehicle(g_, Vehicle_Entry_Cost(doc, afv_, nx, ny), afv_, x, y, nx, ny, &Every_Hex_Ahead());
        return STEP_PRICED;
    }

    Game& g_;
    int afv_, startX_, startY_;
    double step_;
    bool costed_;
    VehicleStepPricer pricer_;
    TargetHexTests& targets_;
    RouteStepTables& tables_;
    Nationality human_, computer_;
    RouteStepTable* table_ = nullptr;
    RouteStepTable::Step* steps_ = nullptr;  // the table's, by hex * 6 + direction
    uint8_t* entries_ = nullptr;             // the table's, by hex
    bool backsUp_ = false;
    float reverse_ = 1.0f;
    float mpLeft_ = 0.0f;
};

constexpr int NO_NODE = -1;

// The search's nodes: one per hex, numbered as the hex (x * MAP_ROWS + y), in one 16-byte record.
// A node belongs to the search whose number its stamp carries; the others are not reached yet.
// The stamp is twice the search's number, plus 1 once the node is closed, so that one compare
// tells a node closed in this search. Its estimate is not kept: the goal's table holds it.
struct PathNode {
    double g;
    int32_t parent;
    uint32_t stamp;
};

struct PathNodes {
    std::vector<PathNode> node = std::vector<PathNode>(MAP_HEXES, PathNode{0.0, NO_NODE, 0});
    uint32_t search = 0;  // the number of the search running, never 0, below 2^31

    // A new search: no node is reached.
    void Begin()
    {
        if (++search == uint32_t(1) << 31) {
            for (PathNode& n : node) n.stamp = 0;
            search = 1;
        }
    }
    uint32_t Open_Stamp() const { return search * 2; }
    uint32_t Closed_Stamp() const { return search * 2 + 1; }
};

// The estimate of every hex toward a goal, its squared hex distance, worked out once per goal and
// kept: it reads nothing but the two hexes' places, and the searches of a segment head for few
// goals (each piece's, one search after another), each search opening most of the map.
class GoalEstimates {
public:
    // The estimates toward the goal (x, y) on the grid, by hex number (x * MAP_ROWS + y).
    const int32_t* Toward(int goalX, int goalY)
    {
        const int goal = goalX * MAP_ROWS + goalY;
        for (Goal& kept : goals_)
            if (kept.hex == goal) return kept.estimate.data();
        Goal& fresh = goals_[next_];
        next_ = (next_ + 1) % goals_.size();
        fresh.hex = goal;
        for (int i = 0; i < MAP_HEXES; ++i) {
            const int d = Hex_Distance(i / MAP_ROWS, i % MAP_ROWS, goalX, goalY);
            fresh.estimate[size_t(i)] = d * d;
        }
        return fresh.estimate.data();
    }

private:
    static constexpr int NO_GOAL = -1;
    struct Goal {
        int hex = NO_GOAL;
        std::array<int32_t, MAP_HEXES> estimate;
    };
    std::array<Goal, 4> goals_;
    size_t next_ = 0;
};

// The working memory of the searches: the node pool, kept from one search to the next so that a
// search allocates nothing. It holds nothing of the game between searches (the goals' estimates
// are the map's geometry).
struct PathScratch {
    GoalEstimates estimates;
    PathNodes nodes;
    std::vector<int> stack;
    TargetHexTests targets;
    VehicleEntries vehicleEntries;
    RouteStepTables tables;
    RouteOpenList open;
};

PathScratch& Scratch()
{
    thread_local PathScratch scratch;
    return scratch;
}

thread_local int64_t searchesRun = 0;

// One search: the node of a hex is found by its number instead of walking the lists. The open
// list keeps the game's order exactly (see path_search.h); the closed list is only ever looked
// up, so a mark on the node stands for it.
// The mover's own type (a final class): its step test and costs are called directly.
template <class Mover>
class PathSearch {
public:
    PathSearch(Mover& mover, PathScratch& scratch, int goalX, int goalY)
        : mover_(mover), nodes_(scratch.nodes), node_(scratch.nodes.node.data()), stack_(scratch.stack),
          open_(scratch.open), goalX_(goalX), goalY_(goalY), estimate_(scratch.estimates.Toward(goalX, goalY))
    {
        nodes_.Begin();
        openStamp_ = nodes_.Open_Stamp();
        closedStamp_ = nodes_.Closed_Stamp();
    }

    // The goal node, or NO_NODE when the goal cannot be reached.
    int Run(int fromX, int fromY)
    {
        const int start = fromX * MAP_ROWS + fromY;
        New_Node(start, NO_NODE, 0.0);
        const int goal = goalX_ * MAP_ROWS + goalY_;
        open_.Reset();
        open_.Insert(start, F(start));
        while (!open_.empty()) {
            const int n = open_.Pop();
            node_[n].stamp = closedStamp_;
            if (n == goal) return n;
            Expand(n);
        }
        return NO_NODE;
    }

    static int X(int n) { return n / MAP_ROWS; }
    static int Y(int n) { return n % MAP_ROWS; }
    int Parent(int n) const { return node_[n].parent; }

private:
    void New_Node(int hex, int parent, double g) { node_[hex] = PathNode{g, parent, openStamp_}; }
    bool Closed(const PathNode& node) const { return node.stamp == closedStamp_; }
    bool Reached(const PathNode& node) const { return (node.stamp | 1) == closedStamp_; }
    // f = h + g, the estimate toward the goal first.
    double F(int hex) const { return double(estimate_[hex]) + node_[hex].g; }

    void Expand(int n)
    {
        const auto& around = neighbours_[size_t(n)];
        [[maybe_unused]] double least = Bound(n);
        float cost = 0.0f;
        for (int d = 0; d < HEX_STEP_DIRECTIONS; ++d) {
            // A neighbour off the grid fails every step test.
            const int k = around[size_t(d)];
            if (k < 0) continue;
            // A neighbour reached already, open or expanded, whose route no step from here could
            // make cheaper: the step's relaxation would change nothing, whatever its test answers
            // (the test only fills what is kept of answers that stay the same; an armoured car's
            // hull arc is walked at the first node expanded, none of whose neighbours is reached).
            if constexpr (Mover::BOUNDED_STEPS) {
                const PathNode& near = node_[k];
                if (Reached(near) && !(least < near.g)) continue;
            }
            // A saving passed on from a neighbour may come back to n itself and lower its route.
            if (mover_.Try_Step(n, d, k, cost) && Relax(n, d, k, cost)) least = Bound(n);
        }
    }

    // The neighbour k of n in direction d, which the movers may step into at `cost`.
    double Bound(int n) const
    {
        if constexpr (Mover::BOUNDED_STEPS) return mover_.Least_Route_G(node_[n].g);
        return 0.0;
    }

    // True when a saving was passed on (which may have lowered any closed node's route).
    bool Relax(int n, int d, int k, float cost)
    {
        const double g2 = mover_.Route_G(node_[n].g, cost);
        PathNode& known = node_[k];
        if (!Reached(known)) {
            New_Node(k, n, g2);
            open_.Insert(k, F(k));
            return false;
        }
        if (!(g2 < known.g)) return false;
        known.parent = n;
        known.g = g2;
        // An open node keeps its place; a closed one passes the saving on to its children.
        if (!Closed(known)) {
            open_.Lower_F(k, F(k));
            return false;
        }
        Propagate(k, n, d);
        return true;
    }

    // Passes a cheaper route through p on to the nodes relaxed from it, and on from them, but
    // only where it is cheaper than what they have: a cost is never raised. Node `expanding` is
    // being expanded, its neighbours relaxed up to direction `relaxing`.
    void Propagate(int p, int expanding, int relaxing)
    {
        stack_.clear();
        Pass_On(p, expanding, relaxing);
        while (!stack_.empty()) {
            const int r = stack_.back();
            stack_.pop_back();
            Pass_On(r, expanding, relaxing);
        }
    }

    // The nodes relaxed from p, in that order, are those of the neighbours the movers may step
    // into from it when it was expanded: the step tests give the same answers all through a
    // search, so they are asked again. A node not expanded has none; while p itself is being
    // expanded, only those up to the neighbour being relaxed.
    void Pass_On(int p, int expanding, int relaxing)
    {
        const PathNode& parent = node_[p];
        if (!Closed(parent)) return;
        const int last = p == expanding ? relaxing : HEX_STEP_DIRECTIONS - 1;
        float cost = 0.0f;
        for (int d = 0; d <= last; ++d) {
            const int k = neighbours_[size_t(p)][size_t(d)];
            if (k < 0 || !mover_.Try_Step(p, d, k, cost)) continue;
            PathNode& child = node_[k];
            const double g2 = mover_.Route_G(parent.g, cost);
            if (!(g2 < child.g)) continue;
            child.parent = p;
            child.g = g2;
            if (!Closed(child)) open_.Lower_F(k, F(k));
            stack_.push_back(k);
        }
    }

    Mover& mover_;
    PathNodes& nodes_;
    PathNode* node_;
    std::vector<int>& stack_;
    RouteOpenList& open_;
    int goalX_, goalY_;
    const int32_t* estimate_;  // by hex, toward the goal
    uint32_t openStamp_ = 0, closedStamp_ = 0;  // of a node reached in this search, open or closed
    const std::array<int32_t, HEX_STEP_DIRECTIONS>* neighbours_ = &Route_Neighbours(0);
};

void Clear_Path_Marks(CQARVDoc& doc)
{
    // Only marks that are set are written: the same marks, without dirtying every record.
    For_Every_Work_Record(doc, [](HexWorkRecord& work) {
        if (work.pathMark != 0) work.pathMark = 0;
    });
}

template <class Mover>
int Find_Path(Game& g, Mover& mover, int fromX, int fromY, int toX, int toY)
{
    CQARVDoc& doc = g.doc;
    ++searchesRun;
    doc.pathOpen = doc.pathClosed = doc.pathGoalNode = doc.pathRelaxStack = nullptr;
    Clear_Path_Marks(doc);
    doc.pathGoalX = toX;
    doc.pathGoalY = toY;
    PathSearch<Mover> search(mover, Scratch(), toX, toY);
    const int goal = search.Run(fromX, fromY);
    if (goal == NO_NODE) return 0;
    // The route back to the start, bounded by the number of hexes on the map.
    int n = goal;
    for (int steps = 0; n != NO_NODE && steps < PATH_MAX_ROUTE_HEXES; ++steps) {
        const int x = search.X(n), y = search.Y(n);
        if (x != fromX || y != fromY) doc.work(x, y).pathMark = 1;
        n = search.Parent(n);
    }
    return 1;
}

} // namespace

int64_t Route_Searches_Run() { return searchesRun; }

int Find_Path_Personnel(Game& g, int fromX, int fromY, int toX, int toY)
{
    if (!Is_Hex_In_Grid(fromX, fromY) || !Is_Hex_In_Grid(toX, toY)) {
        Clear_Path_Marks(g.doc);
        return 0;
    }
    PersonnelMover mover(g, fromX, fromY, Scratch().targets, Scratch().tables);
    return Find_Path(g, mover, fromX, fromY, toX, toY);
}

int Find_Path_AFV(Game& g, int afv, int fromX, int fromY, int toX, int toY)
{
    if (afv == NONE || afv < 0 || afv >= AFV_RECORDS || !Is_Hex_In_Grid(fromX, fromY) ||
        !Is_Hex_In_Grid(toX, toY)) {
        Clear_Path_Marks(g.doc);
        return 0;
    }
    VehicleMover mover(g, afv, fromX, fromY, Scratch().targets, Scratch().vehicleEntries, Scratch().tables);
    return Find_Path(g, mover, fromX, fromY, toX, toY);
}

} // namespace gh
