// The route search keeps the ground's answers of its steps from one search to the next. Here:
// every input those answers read, changed between two searches, changes the second search's
// answer as the rules say (a kept answer is never used after what it read has changed); and
// random changes of the ground between searches on a shipped map leave the engine's routes
// those of the literal search.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ai/move/path_search.h"
#include "ai/move/route_step_tables.h"
#include "board/hex_geometry.h"
#include "board/los_image.h"
#include "board/road_map.h"
#include "computer_move_fixture.h"
#include "state/side_lookups.h"
#include "support/game_driver.h"
#include "support/game_fixture.h"
#include "support/literal_path_search.h"
#include "support/los_fixture.h"

namespace gh {
namespace {

using Hexes = test::HexSet;

enum class Mover { Squad, Tracked, ArmouredCar };

// The engine's search from (fromX, fromY) to (toX, toY) for the vehicle, or for the chosen units
// without one; its answer and route must be the literal search's.
int Search_Against_Literal(Game& game, const AfvRecord* vehicle, int fromX, int fromY, int toX, int toY)
{
    const int engine = vehicle ? Find_Path_AFV(game, vehicle->id, fromX, fromY, toX, toY)
                               : Find_Path_Personnel(game, fromX, fromY, toX, toY);
    const Hexes route = test::Path_Marks(game.doc);
    const int literal = vehicle ? test::Literal_Find_Path_AFV(game, vehicle->id, fromX, fromY, toX, toY)
                                : test::Literal_Find_Path_Personnel(game, fromX, fromY, toX, toY);
    EXPECT_EQ(engine, literal);
    EXPECT_EQ(route, test::Path_Marks(game.doc));
    return engine;
}

// A corridor of five hexes along row 0, the only way from (0,0) to (4,0); the hex (2,0) in its
// middle is the one changed. The squad has 1 movement factor: open ground (1) is allowed, any
// dearer step refused. The tracked vehicle has 1 movement point left for the same reason, the
// armoured car 3 (its open-ground cost) and faces along the corridor.
struct Corridor : test::ComputerMoveBoard {
    static constexpr int MID = 2;
    Mover mover;
    UnitRecord* squad = nullptr;
    AfvRecord* vehicle = nullptr;

    explicit Corridor(Mover m) : mover(m)
    {
        for (int x = 0; x < 5; ++x) board.hex(x, 0);
        doc.scenario.month = 1;
        if (m == Mover::Squad) {
            squad = &German(0, 0);
            squad->moveFactorsLeft = 1.0f;
            Choose(*squad);
            return;
        }
        vehicle = &board.vehicle(0, 0, NAT_GERMAN);
        doc.hex(0, 0).control = NAT_GERMAN;
        vehicle->movementKind = m == Mover::Tracked ? MOVE_FULLY_TRACKED : MOVE_ARMOURED_CAR;
        vehicle->movementAllowance = 4.0f;
        vehicle->mpLeft = m == Mover::Tracked ? 1.0f : 3.0f;
        vehicle->hullFacing = int16_t(HULL_FACING_BASE + 0);
        doc.selAfv = vehicle->id;
        doc.selAfvChosen = 1;
    }

    HexRecord& mid() { return doc.hex(MID, 0); }

    // The engine's answer, which must be the literal search's, route included.
    int Search() { return Search_Against_Literal(game, vehicle, 0, 0, 4, 0); }
};

struct Change {
    const char* what;
    Mover mover;
    std::function<void(Corridor&)> before;  // the board of the first search
    std::function<void(Corridor&)> change;  // what changes before the second
    int foundBefore, foundAfter;
};

void Nothing(Corridor&) {}

TEST(RouteStepTables, EveryInputOfAStepChangedBetweenSearchesChangesTheAnswer)
{
    const Change changes[] = {
        // The hex entered: its ground.
        {"water", Mover::Squad, Nothing, [](Corridor& c) { c.mid().terrain = TER_WATER; }, 1, 0},
        {"off the playing area", Mover::Squad, Nothing, [](Corridor& c) { c.mid().onMap = 0; }, 1, 0},
        {"a stone building", Mover::Squad, Nothing, [](Corridor& c) { c.mid().feature = FEAT_STONE_BUILDING; }, 1, 0},
        {"shell holes", Mover::Squad, Nothing, [](Corridor& c) { c.mid().overlay = OVL_SHELL_HOLES; }, 1, 0},
        {"smoke", Mover::Squad, Nothing, [](Corridor& c) { c.mid().smoke = SMOKE; }, 1, 0},
        {"a hill", Mover::Squad, Nothing, [](Corridor& c) { c.mid().terrain = TER_HILL_1; }, 1, 0},
        {"a wreck", Mover::Tracked, Nothing, [](Corridor& c) { c.mid().wreck = WRECK; }, 1, 0},
        {"a crag", Mover::Tracked, Nothing, [](Corridor& c) { c.mid().overlay = OVL_CRAG; }, 1, 0},
        {"smoke before a vehicle", Mover::Tracked, Nothing, [](Corridor& c) { c.mid().smoke = SMOKE; }, 1, 0},
        {"a road up a two-level climb", Mover::Tracked,
         [](Corridor& c) {
             for (int x = Corridor::MID; x < 5; ++x) c.doc.hex(x, 0).terrain = TER_HILL_2;
             c.vehicle->mpLeft = 20.0f;
         },
         [](Corridor& c) { c.mid().road = ROAD_DIRT; }, 0, 1},
        // The hex left: along a trench the step costs a flat 1, into one from outside 1 more.
        {"a trench in the hex left", Mover::Squad,
         [](Corridor& c) {
             c.doc.hex(0, 0).overlay = OVL_TRENCH;
             c.mid().overlay = OVL_TRENCH;
             c.doc.hex(3, 0).overlay = OVL_TRENCH;
             c.doc.hex(4, 0).overlay = OVL_TRENCH;
         },
         [](Corridor& c) { c.doc.hex(1, 0).overlay = OVL_TRENCH; }, 0, 1},
        // What the whole map's costs read.
        {"the terrain chart", Mover::Squad, Nothing,
         [](Corridor& c) { c.doc.terrainChart[TC_ROW_CLEAR][TC_PERSONNEL] = 2; }, 1, 0},
        {"the month of a grain field", Mover::Squad, [](Corridor& c) { c.mid().terrain = TER_GRAIN; },
         [](Corridor& c) { c.doc.scenario.month = 7; }, 1, 0},
        {"a crew moving its gun", Mover::Squad, Nothing, [](Corridor& c) { c.doc.modeAtOrdnance = 1; }, 1, 0},
        {"the vehicle's allowance under debris", Mover::Tracked, [](Corridor& c) { c.mid().overlay = OVL_DEBRIS; },
         [](Corridor& c) { c.vehicle->movementAllowance = 8.0f; }, 1, 0},
        {"the hull turned away", Mover::ArmouredCar, Nothing,
         [](Corridor& c) { c.vehicle->hullFacing = int16_t(HULL_FACING_BASE + 3); }, 1, 0},
        // The pieces and the movers.
        {"a human squad", Mover::Squad, Nothing, [](Corridor& c) { c.American(Corridor::MID, 0); }, 1, 0},
        {"a full German stack", Mover::Squad, Nothing,
         [](Corridor& c) {
             for (int i = 0; i < 3; ++i) c.German(Corridor::MID, 0);
         },
         1, 0},
        {"a second stack", Mover::Squad, Nothing,
         [](Corridor& c) { c.board.unit_in_second_stack(Corridor::MID, 0, NAT_AMERICAN); }, 1, 0},
        {"a German vehicle", Mover::Tracked, Nothing,
         [](Corridor& c) {
             c.mid().control = NAT_GERMAN;
             c.board.vehicle(Corridor::MID, 0, NAT_GERMAN);
         },
         1, 0},
        {"movement factors spent", Mover::Squad, Nothing, [](Corridor& c) { c.squad->moveFactorsLeft = 0.5f; }, 1, 0},
        {"movement points spent", Mover::Tracked, Nothing, [](Corridor& c) { c.vehicle->mpLeft = 0.5f; }, 1, 0},
    };
    for (const Change& change : changes) {
        Corridor c(change.mover);
        change.before(c);
        EXPECT_EQ(c.Search(), change.foundBefore) << change.what;
        // The second search of the same kind, with the answers of the first kept.
        EXPECT_EQ(c.Search(), change.foundBefore) << change.what;
        change.change(c);
        EXPECT_EQ(c.Search(), change.foundAfter) << change.what;
    }
}

// Water down column 10 of a small playing area, crossed only by a bridge at (10, 72) between
// east-west roads, and a German squad or tracked vehicle at (9, 72) to cross to (11, 72). The
// bridge's hexside test reads the line-of-sight picture; the records stay as they are while the
// picture is painted anew, once without the bridge (its pixels water), once with it again.
struct BridgeCrossing : test::ComputerMoveBoard {
    AfvRecord* vehicle = nullptr;

    explicit BridgeCrossing(Mover m)
    {
        Open_Ground(5, 66, 15, 78);
        for (int y = 66; y <= 78; ++y) doc.hex(10, y).terrain = TER_WATER;
        Lay_Bridge(true);
        if (m == Mover::Squad) {
            UnitRecord& squad = German(9, 72);
            squad.moveFactorsLeft = 4.0f;
            Choose(squad);
            return;
        }
        vehicle = &board.vehicle(9, 72, NAT_GERMAN);
        doc.hex(9, 72).control = NAT_GERMAN;
        vehicle->movementKind = MOVE_FULLY_TRACKED;
        vehicle->movementAllowance = 12.0f;
        vehicle->mpLeft = 12.0f;
        doc.selAfv = vehicle->id;
        doc.selAfvChosen = 1;
    }

    void Lay_Bridge(bool bridge)
    {
        const int16_t road = bridge ? test::East_West_Road(ROAD_DIRT) : int16_t(NONE);
        doc.hex(9, 72).road = road;
        doc.hex(10, 72).road = bridge ? int16_t(BRIDGE) : int16_t(NONE);
        doc.hex(11, 72).road = road;
    }

    // The picture of the map painted as if the bridge were there or not; the records keep it.
    void Paint(bool bridge)
    {
        Lay_Bridge(bridge);
        Create_LOS_Image(game, test::Game_Sprite_Sheet());
        Create_Hex_Area_Image(game, test::Game_Sprite_Sheet());
        Lay_Bridge(true);
    }

    int Search() { return Search_Against_Literal(game, vehicle, 9, 72, 11, 72); }
};

TEST(RouteStepTables, APicturePaintedAnewIsReadAfresh)
{
    for (const Mover mover : {Mover::Squad, Mover::Tracked}) {
        const std::string what = mover == Mover::Squad ? "squad" : "vehicle";
        BridgeCrossing c(mover);
        c.Paint(true);
        EXPECT_EQ(c.Search(), 1) << what;
        EXPECT_EQ(c.Search(), 1) << what << ", the answers kept";
        c.Paint(false);
        EXPECT_EQ(c.Search(), 0) << what << ", the bridge's pixels water";
        EXPECT_EQ(c.Search(), 0) << what << ", the answers kept";
        c.Paint(true);
        EXPECT_EQ(c.Search(), 1) << what << ", the bridge painted again";
    }
}

// The scan at each search's start, against the plain computation: the answers forgotten are
// exactly those of the steps that read a hex whose fields changed since the last search, and each
// hex's emptiness is its own now, whatever bytes of the records change (in the fields the answers
// read, in the stacks' slots or beside them; at the first and last hexes of a column, next to each
// other or changed and changed back).
TEST(RouteStepTables, TheScanForgetsExactlyTheAnswersOfTheHexesChanged)
{
    test::GameFixture f;
    CQARVDoc& doc = f.doc;
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y) doc.hex(x, y).onMap = 1;
    constexpr uint64_t PICTURE = 1, SQUADS = 11, VEHICLES = 12;
    RouteStepTables tables;
    tables.Begin_Search(doc, PICTURE);
    tables.Table(SQUADS);
    tables.Table(VEHICLES);

    auto holds_no_piece = [](const HexRecord& hex) {
        for (int s = 0; s < 2 * HEX_UNIT_SLOTS + 2; ++s)
            if (hex.slot(s) != NONE) return false;
        return true;
    };
    std::mt19937 random(4747);
    auto any_hex = [&]() -> std::pair<int, int> {
        // Half of them at a column's ends or where the scan's runs of hexes meet.
        static constexpr int EDGES[] = {0, 1, 7, 8, 9, 15, 16, 88, 95, 96};
        const int x = int(random() % MAP_COLUMNS);
        return {x, random() % 2 ? EDGES[random() % std::size(EDGES)] : int(random() % MAP_ROWS)};
    };
    int forgotten = 0, kept = 0, filled = 0;
    for (int round = 0; round < 400; ++round) {
        for (const uint64_t key : {SQUADS, VEHICLES}) {
            RouteStepTable& t = tables.Table(key);
            for (RouteStepTable::Step& step : t.step) step.state = STEP_PRICED;
            std::fill(t.entry.begin(), t.entry.end(), uint8_t(STEP_PRICED));
        }
        std::vector<HexStepInputs> before(MAP_HEXES);
        for (int i = 0; i < MAP_HEXES; ++i) before[size_t(i)] = Hex_Step_Inputs(doc.hexes[i / MAP_ROWS][i % MAP_ROWS]);
        const bool chartChanged = round % 50 == 49;
        if (chartChanged) doc.terrainChart[TC_ROW_CLEAR][TC_PERSONNEL] = int16_t(1 + round % 3);
        for (int k = int(random() % 5); k > 0; --k) {
            const auto [x, y] = any_hex();
            HexRecord& hex = doc.hex(x, y);
            auto* bytes = reinterpret_cast<unsigned char*>(&hex);
            switch (random() % 6) {
            case 0: bytes[random() % sizeof(HexRecord)] = uint8_t(random()); break;
            case 1: hex.slot(int(random() % 22)) = random() % 2 ? uint16_t(NONE) : uint16_t(random() % 400); break;
            case 2: {
                int16_t* fields[] = {&hex.terrain, &hex.feature, &hex.road,      &hex.overlay,
                                     &hex.smoke,   &hex.wreck,   &hex.losImageX, &hex.losImageY};
                *fields[random() % std::size(fields)] = int16_t(int(random() % 7) - 1);
                break;
            }
            case 3: hex.onMap = hex.onMap ? 0 : 1; break;
            case 4: {
                // Changed and changed back before the search: nothing to forget.
                const size_t at = random() % sizeof(HexRecord);
                const unsigned char was = bytes[at];
                bytes[at] = uint8_t(was + 1);
                bytes[at] = was;
                break;
            }
            default: {
                // A hex and the one after it in the records (the next column's first after a
                // column's last).
                const int i = (x * MAP_ROWS + y + 1) % MAP_HEXES;
                doc.hexes[x][y].smoke = int16_t(random() % 3);
                doc.hexes[i / MAP_ROWS][i % MAP_ROWS].units[random() % HEX_UNIT_SLOTS] = uint16_t(random() % 3);
                break;
            }
            }
        }
        tables.Begin_Search(doc, PICTURE);

        std::vector<bool> changed(MAP_HEXES);
        for (int i = 0; i < MAP_HEXES; ++i) {
            const HexStepInputs now = Hex_Step_Inputs(doc.hexes[i / MAP_ROWS][i % MAP_ROWS]);
            changed[size_t(i)] = chartChanged || !(now == before[size_t(i)]);
        }
        for (const uint64_t key : {SQUADS, VEHICLES}) {
            const RouteStepTable& t = tables.Table(key);
            for (int i = 0; i < MAP_HEXES; ++i) {
                ASSERT_EQ(t.entry[size_t(i)], changed[size_t(i)] ? STEP_UNKNOWN : STEP_PRICED)
                    << "entering hex " << i << ", round " << round;
                for (int d = 0; d < HEX_STEP_DIRECTIONS; ++d) {
                    const int n = Route_Neighbours(i)[size_t(d)];
                    const bool read = changed[size_t(i)] || (n >= 0 && changed[size_t(n)]);
                    ASSERT_EQ(t.step[size_t(i * HEX_STEP_DIRECTIONS + d)].state, read ? STEP_UNKNOWN : STEP_PRICED)
                        << "hex " << i << " direction " << d << ", round " << round;
                    (read ? forgotten : kept) += 1;
                }
            }
        }
        for (int i = 0; i < MAP_HEXES; ++i) {
            const bool empty = holds_no_piece(doc.hexes[i / MAP_ROWS][i % MAP_ROWS]);
            ASSERT_EQ(tables.Holds_No_Piece(i), empty) << "hex " << i << ", round " << round;
            filled += empty ? 0 : 1;
        }
    }
    EXPECT_GT(forgotten, 0);
    EXPECT_GT(kept, forgotten);
    EXPECT_GT(filled, 0);
}

// Ground, smoke, wrecks, roads, the playing area and the chart change at random between
// searches of squads and vehicles across a shipped map: every route is the literal search's.
TEST(RouteStepTables, RandomChangesBetweenSearchesKeepTheLiteralRoutes)
{
    test::GameDriver d;
    ASSERT_TRUE(d.Run_Line("dice 7", 1)) << d.error();
    ASSERT_TRUE(d.Run_Line("config sideA=human sideB=computer", 2)) << d.error();
    ASSERT_TRUE(d.Run_Line("scenario \"The Brennmark Crossroads\"", 3)) << d.error();
    ASSERT_TRUE(d.Run_Line("key K", 4)) << d.error();
    ASSERT_TRUE(d.Run_Line("next", 5)) << d.error();
    CQARVDoc& doc = d.game().doc;
    const Nationality computer = Get_Computer_Side(doc);
    doc.phasingSide = computer;
    doc.pathQuality = PATH_MEDIUM;

    std::vector<int> squads, vehicles;
    for (int u = 0; u < UNIT_RECORDS; ++u)
        if (doc.units[u].side == computer && doc.units[u].onMap && !doc.units[u].eliminated) squads.push_back(u);
    for (int a = 0; a < AFV_RECORDS; ++a)
        if (doc.afvs[a].side == computer && doc.afvs[a].onMap && !doc.afvs[a].eliminated) vehicles.push_back(a);
    ASSERT_FALSE(squads.empty());
    ASSERT_FALSE(vehicles.empty());

    std::mt19937 random(4713);
    std::vector<std::pair<int, int>> onMap;
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y)
            if (doc.hex(x, y).onMap) onMap.push_back({x, y});
    const int16_t terrains[] = {TER_CLEAR, TER_WOODS, TER_BRUSH, TER_GRAIN, TER_HILL_1, TER_HILL_2, TER_WATER};
    const int16_t features[] = {NONE, FEAT_STONE_BUILDING, FEAT_WOOD_RUBBLE, TER_ORCHARD};
    const int16_t overlays[] = {NONE, OVL_TRENCH, OVL_SHELL_HOLES, OVL_DEBRIS, OVL_CRAG};
    int changed = 0, found = 0;
    for (int round = 0; round < 80; ++round) {
        // Four changes anywhere on the playing area.
        for (int k = 0; k < 4; ++k) {
            const auto [x, y] = onMap[random() % onMap.size()];
            HexRecord& h = doc.hex(x, y);
            switch (random() % 8) {
            case 0: h.terrain = terrains[random() % std::size(terrains)]; break;
            case 1: h.feature = features[random() % std::size(features)]; break;
            case 2: h.overlay = overlays[random() % std::size(overlays)]; break;
            case 3: h.smoke = h.smoke == NONE ? SMOKE : int16_t(NONE); break;
            case 4: h.wreck = h.wreck == NONE ? WRECK : int16_t(NONE); break;
            case 5: h.road = h.road == NONE ? ROAD_DIRT : int16_t(NONE); break;
            case 6: h.onMap = h.onMap ? 0 : 1; break;
            default: doc.terrainChart[TC_ROW_CLEAR][random() % 4] = int16_t(1 + random() % 3); break;
            }
            ++changed;
        }
        const bool vehicle = random() % 2 == 0;
        const int mover = vehicle ? vehicles[random() % vehicles.size()] : squads[random() % squads.size()];
        for (int i = 0; i < SELECTED_UNITS; ++i) {
            doc.selUnits[i] = NONE;
            doc.selUnitChosen[i] = 0;
        }
        doc.selAfv = NONE;
        doc.selAfvChosen = 0;
        int fromX, fromY;
        if (vehicle) {
            AfvRecord& a = doc.afvs[mover];
            a.mpLeft = float(4 + random() % 20);
            a.bogged = a.mired = a.immobilized = a.radioFailed = a.stunned = 0;
            doc.selAfv = uint16_t(mover);
            doc.selAfvChosen = 1;
            fromX = a.x;
            fromY = a.y;
        } else {
            UnitRecord& u = doc.units[mover];
            u.moveFactorsLeft = float(2 + random() % 6);
            u.fired = 0;
            doc.selUnits[0] = uint16_t(mover);
            doc.selUnitChosen[0] = 1;
            fromX = u.hexX;
            fromY = u.hexY;
        }
        const auto [toX, toY] = onMap[random() % onMap.size()];
        const std::string what = std::string(vehicle ? "vehicle " : "unit ") + std::to_string(mover) + " round " +
                                 std::to_string(round);
        const int engine = vehicle ? Find_Path_AFV(d.game(), mover, fromX, fromY, toX, toY)
                                   : Find_Path_Personnel(d.game(), fromX, fromY, toX, toY);
        const Hexes route = test::Path_Marks(doc);
        const int literal = vehicle ? test::Literal_Find_Path_AFV(d.game(), mover, fromX, fromY, toX, toY)
                                    : test::Literal_Find_Path_Personnel(d.game(), fromX, fromY, toX, toY);
        ASSERT_EQ(engine, literal) << what;
        ASSERT_EQ(route, test::Path_Marks(doc)) << what;
        // The same search again, its answers kept: the same route.
        const int again = vehicle ? Find_Path_AFV(d.game(), mover, fromX, fromY, toX, toY)
                                  : Find_Path_Personnel(d.game(), fromX, fromY, toX, toY);
        ASSERT_EQ(again, literal) << what;
        ASSERT_EQ(route, test::Path_Marks(doc)) << what;
        if (engine) ++found;
    }
    EXPECT_EQ(changed, 320);
    EXPECT_GE(found, 20) << "too few routes found for the comparison to say something";
}

} // namespace
} // namespace gh
