// The computer's path search on small hand-made maps whose routes the search's rules decide,
// and against the literal search on random cases over the shipped scenarios.

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ai/move/path_search.h"
#include "board/hex_geometry.h"
#include "state/side_lookups.h"
#include "state/terrain_chart.h"
#include "computer_move_fixture.h"
#include "support/board_builder.h"
#include "support/game_driver.h"
#include "support/game_fixture.h"
#include "support/literal_path_search.h"

namespace gh {
namespace {

using PathHexes = test::HexSet;

PathHexes Marked(const CQARVDoc& doc) { return test::Path_Marks(doc); }

// A computer German side against a human American one, the Germans moving.
struct PathMap : test::ComputerMoveBoard {
    // A German squad at (x, y), alone in the selection and chosen, with `factors` to move.
    UnitRecord& Mover(int x, int y, float factors = 4.0f)
    {
        UnitRecord& u = German(x, y);
        u.moveFactorsLeft = factors;
        for (int i = 0; i < SELECTED_UNITS; ++i) {
            doc.selUnits[i] = NONE;
            doc.selUnitChosen[i] = 0;
        }
        Choose(u);
        return u;
    }

    // A German vehicle at (x, y), the selected vehicle.
    AfvRecord& Vehicle(int x, int y, MovementKind kind)
    {
        AfvRecord& a = board.vehicle(x, y, NAT_GERMAN);
        doc.hex(x, y).control = NAT_GERMAN;
        a.movementKind = kind;
        a.mpLeft = 20.0f;
        doc.selAfv = a.id;
        doc.selAfvChosen = 1;
        return a;
    }
};

TEST(PathSearch, EveryHexHasAKeyOfItsOwn)
{
    std::set<int> keys;
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y) keys.insert(x * 97 + y);
    EXPECT_EQ(int(keys.size()), MAP_HEXES);
}

// (1,0) reaches (1,2) through (0,1) or (1,1) at the same cost. Both enter the open list with
// the same f; (1,1) is relaxed second, so it stands first and is expanded first, and the goal
// is first reached from it: the route goes through (1,1).
TEST(PathSearch, OfTiedNodesTheNewestIsExpandedFirst)
{
    for (PathQuality quality : {PATH_LOW, PATH_MEDIUM, PATH_HIGH}) {
        PathMap m;
        m.doc.pathQuality = quality;
        for (auto [x, y] : {std::pair{1, 0}, {0, 1}, {1, 1}, {1, 2}}) m.board.hex(x, y);
        m.Mover(1, 0);
        ASSERT_EQ(Find_Path_Personnel(m.game, 1, 0, 1, 2), 1);
        EXPECT_EQ(Marked(m.doc), (PathHexes{{1, 1}, {1, 2}})) << quality.v;
        ASSERT_EQ(test::Literal_Find_Path_Personnel(m.game, 1, 0, 1, 2), 1);
        EXPECT_EQ(Marked(m.doc), (PathHexes{{1, 1}, {1, 2}})) << quality.v;
    }
}

// The same with the newer node made dearer: woods on (1,1) cost 2 movement factors, which the
// banded cost counts 2.5 against the open ground's 3.0; on the route through (0,1) the goal is
// then the dearer step.
TEST(PathSearch, CostlierTerrainWeighsLessInTheSearch)
{
    PathMap m;
    for (auto [x, y] : {std::pair{1, 0}, {0, 1}, {1, 2}}) m.board.hex(x, y);
    m.board.hex(0, 1, TER_WOODS);
    m.board.hex(1, 1, TER_CLEAR);
    m.Mover(1, 0);
    ASSERT_EQ(Find_Path_Personnel(m.game, 1, 0, 1, 2), 1);
    EXPECT_EQ(Marked(m.doc), (PathHexes{{0, 1}, {1, 2}}));
    EXPECT_EQ(Path_Step_Cost_Personnel(m.game, 1, 0, 0, 1), 2.5f);
    EXPECT_EQ(Path_Step_Cost_Personnel(m.game, 1, 0, 1, 1), 3.0f);
}

TEST(PathSearch, BandsTheMovementCost)
{
    PathMap m;
    m.board.hex(0, 0);
    struct Row { int16_t terrain; float band; } rows[] = {{TER_CLEAR, 3.0f}, {TER_WOODS, 2.5f}};
    for (const Row& r : rows) {
        m.board.hex(1, 0, r.terrain);
        EXPECT_EQ(Path_Step_Cost_Personnel(m.game, 0, 0, 1, 0), r.band) << r.terrain;
    }
}

// A corridor fourteen hexes long toward the goal with a side door at its start. The search
// runs greedily down the corridor through the open-ground neighbour (1,1) of the start,
// closing (1,2); the woods neighbour (0,1) is cheaper and, expanded once the corridor's f has
// grown past it, reaches the closed (1,2) more cheaply: (1,2) takes it as its parent and passes
// the saving on down the corridor without being expanded again, and the route leaves through
// the woods.
TEST(PathSearch, AClosedNodeReachedMoreCheaplyTakesTheNewParentAndPassesItOn)
{
    PathMap m;
    m.doc.pathQuality = PATH_LOW;
    m.board.hex(1, 0);
    m.board.hex(1, 1);
    m.board.hex(0, 1, TER_WOODS);
    for (int y = 2; y <= 16; ++y) m.board.hex(1, y);
    m.Mover(1, 0, 9.0f);
    ASSERT_EQ(Find_Path_Personnel(m.game, 1, 0, 1, 16), 1);
    PathHexes engine = Marked(m.doc);
    EXPECT_TRUE(engine.count({0, 1})) << "through the woods";
    EXPECT_FALSE(engine.count({1, 1}));
    ASSERT_EQ(test::Literal_Find_Path_Personnel(m.game, 1, 0, 1, 16), 1);
    EXPECT_EQ(Marked(m.doc), engine);
}

TEST(PathSearch, AStartOnTheGoalSucceedsAndMarksNothing)
{
    PathMap m;
    m.board.hex(3, 3);
    m.Mover(3, 3);
    m.doc.work(5, 5).pathMark = 1;
    EXPECT_EQ(Find_Path_Personnel(m.game, 3, 3, 3, 3), 1);
    EXPECT_EQ(Marked(m.doc), PathHexes{});
}

TEST(PathSearch, AGoalHeldByTheHumanIsNeverReached)
{
    PathMap m;
    for (int x = 0; x < 5; ++x) m.board.hex(x, 0);
    m.board.unit(4, 0, NAT_AMERICAN);
    m.Mover(0, 0);
    m.doc.work(2, 0).pathMark = 1;
    EXPECT_EQ(Find_Path_Personnel(m.game, 0, 0, 4, 0), 0);
    EXPECT_EQ(Marked(m.doc), PathHexes{});
    EXPECT_EQ(Find_Path_Personnel(m.game, 0, 0, 3, 0), 1);
    EXPECT_EQ(Marked(m.doc), (PathHexes{{1, 0}, {2, 0}, {3, 0}}));
}

TEST(PathSearch, WithNoChosenUnitAbleToMoveEveryCostlyStepIsRefused)
{
    PathMap m;
    for (int x = 0; x < 3; ++x) m.board.hex(x, 0);
    UnitRecord& u = m.Mover(0, 0);
    u.fired = 1;
    EXPECT_EQ(Find_Path_Personnel(m.game, 0, 0, 2, 0), 0);
    u.fired = 0;
    EXPECT_EQ(Find_Path_Personnel(m.game, 0, 0, 2, 0), 1);
    u.moveFactorsLeft = 0.5f;
    EXPECT_EQ(Find_Path_Personnel(m.game, 0, 0, 2, 0), 0) << "each step tested against the allowance";
}

TEST(PathSearch, InARoutSegmentTheRoutAllowanceCounts)
{
    PathMap m;
    for (int x = 0; x < 3; ++x) m.board.hex(x, 0);
    UnitRecord& u = m.Mover(0, 0, 0.0f);
    m.doc.segment = SEG_ROUT_1A;
    u.routLeft = 4.0f;
    u.fired = 1;
    EXPECT_EQ(Find_Path_Personnel(m.game, 0, 0, 2, 0), 1);
    u.routLeft = 0.0f;
    EXPECT_EQ(Find_Path_Personnel(m.game, 0, 0, 2, 0), 0);
}

TEST(PathSearch, AVehicleAvoidsTerrainItMayNotEnter)
{
    PathMap m;
    // Row 0: (0,0) .. (4,0) with woods at (2,0); row 1 open below.
    for (int x = 0; x < 5; ++x) {
        m.board.hex(x, 0);
        m.board.hex(x, 1);
    }
    m.board.hex(2, 0, TER_WOODS);
    AfvRecord& a = m.Vehicle(0, 0, MOVE_FULLY_TRACKED);
    ASSERT_EQ(Find_Path_AFV(m.game, a.id, 0, 0, 4, 0), 1);
    EXPECT_FALSE(Marked(m.doc).count({2, 0}));
    EXPECT_TRUE(Marked(m.doc).count({4, 0}));
    a.bogged = 1;
    EXPECT_EQ(Find_Path_AFV(m.game, a.id, 0, 0, 4, 0), 0);
}

TEST(PathSearch, AVehicleOfAnotherKindSeesEveryStepAsFree)
{
    PathMap m;
    for (int x = 0; x < 4; ++x) m.board.hex(x, 0);
    AfvRecord& a = m.Vehicle(0, 0, MovementKind{int16_t(0)});
    a.mpLeft = 0.0f;
    ASSERT_EQ(Find_Path_AFV(m.game, a.id, 0, 0, 3, 0), 1);
    EXPECT_EQ(Marked(m.doc), (PathHexes{{1, 0}, {2, 0}, {3, 0}}));
}

// --- the engine against the literal search

// Small maps of mixed ground (levels, woods, brush, water, trenches, crags, smoke, human squads
// in the way), searched from many starts to many goals at every path quality: with so many
// steps of different costs, open nodes are often reached again more cheaply and closed ones
// pass savings on to open children, whose new f then decides where later nodes go in the open
// list (in search 15 of map 43 that decides the route). Every route is the literal search's.
// `chart` gives the personnel's costs; found and notFound count the searches' answers.
void Expect_Literal_Routes_On_Small_Maps(const TerrainChart& chart, unsigned seed, int& found, int& notFound)
{
    std::mt19937 random(seed);
    const int16_t terrains[] = {TER_CLEAR, TER_CLEAR, TER_CLEAR, TER_WOODS, TER_BRUSH, TER_GRAIN, TER_HILL_1, TER_HILL_2, TER_WATER};
    const int16_t overlays[] = {NONE, NONE, NONE, OVL_TRENCH, OVL_SHELL_HOLES, OVL_CRAG};
    const PathQuality qualities[] = {PATH_LOW, PATH_MEDIUM, PATH_HIGH};
    constexpr int W = 20, H = 30;
    for (int map = 0; map < 50; ++map) {
        PathMap m;
        m.doc.terrainChart = chart;
        for (int x = 0; x < W; ++x)
            for (int y = 0; y < H; ++y) {
                HexRecord& h = m.board.hex(x, y, terrains[random() % std::size(terrains)]);
                h.overlay = overlays[random() % std::size(overlays)];
                if (random() % 12 == 0) h.smoke = SMOKE;
            }
        for (int k = 0; k < 4; ++k) m.American(int(random() % W), int(random() % H));
        for (int search = 0; search < 40; ++search) {
            int fromX = int(random() % W), fromY = int(random() % H);
            while (m.doc.hex(fromX, fromY).units[0] != NONE || m.doc.hex(fromX, fromY).afv != NONE) {
                fromX = int(random() % W);
                fromY = int(random() % H);
            }
            const int toX = int(random() % W), toY = int(random() % H);
            m.doc.pathQuality = qualities[random() % 3];
            const bool vehicle = random() % 3 == 0;
            int afv = NONE;
            if (vehicle) {
                AfvRecord& a = m.Vehicle(fromX, fromY, random() % 2 ? MOVE_FULLY_TRACKED : MOVE_ARMOURED_CAR);
                a.movementAllowance = 12.0f;
                a.mpLeft = float(3 + random() % 10);
                a.hullFacing = int16_t(HULL_FACING_BASE + random() % 6);
                afv = a.id;
            } else {
                m.Mover(fromX, fromY, float(1 + random() % 6));
            }
            const std::string what = "map " + std::to_string(map) + " search " + std::to_string(search);
            const int engine = vehicle ? Find_Path_AFV(m.game, afv, fromX, fromY, toX, toY)
                                       : Find_Path_Personnel(m.game, fromX, fromY, toX, toY);
            const PathHexes route = Marked(m.doc);
            const int literal = vehicle ? test::Literal_Find_Path_AFV(m.game, afv, fromX, fromY, toX, toY)
                                        : test::Literal_Find_Path_Personnel(m.game, fromX, fromY, toX, toY);
            ASSERT_EQ(engine, literal) << what;
            ASSERT_EQ(route, Marked(m.doc)) << what;
            (engine ? found : notFound)++;
            // The mover leaves the map's pieces as they were.
            HexRecord& start = m.doc.hex(fromX, fromY);
            if (vehicle) {
                m.doc.afvs[afv].onMap = 0;
                start.afv = NONE;
                m.doc.selAfv = NONE;
                m.doc.selAfvChosen = 0;
            } else {
                for (uint16_t& u : start.units)
                    if (u != NONE && m.doc.units[u].side == NAT_GERMAN) {
                        m.doc.units[u].onMap = 0;
                        u = NONE;
                    }
            }
        }
    }
}

TEST(PathSearch, OnSmallMapsOfMixedGroundMarksTheLiteralRoutes)
{
    int found = 0, notFound = 0;
    Expect_Literal_Routes_On_Small_Maps(Standard_Terrain_Chart(), 1213, found, notFound);
    EXPECT_GE(found, 500);
    EXPECT_GE(notFound, 150);
}

// A chart whose brush and grain cost the personnel less than nothing: such a step may lower the
// route of a hex expanded already, however cheap its route, so none may be passed over.
TEST(PathSearch, WhereSomeGroundCostsLessThanNothingMarksTheLiteralRoutes)
{
    TerrainChart chart = Standard_Terrain_Chart();
    chart[TC_ROW_BRUSH][TC_PERSONNEL] = -3;
    chart[TC_ROW_GRAIN][TC_PERSONNEL] = -1;
    int found = 0, notFound = 0;
    Expect_Literal_Routes_On_Small_Maps(chart, 1214, found, notFound);
    EXPECT_GE(found, 500);
    EXPECT_GE(notFound, 150);
}


struct Case {
    bool vehicle;
    int mover;
    int fromX, fromY, toX, toY;
};

// Selects the computer pieces of the start hex as the game's right click would have them.
void Select_Movers(CQARVDoc& doc, const Case& c)
{
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        doc.selUnits[i] = NONE;
        doc.selUnitChosen[i] = 0;
    }
    doc.selAfv = NONE;
    doc.selAfvChosen = 0;
    if (c.vehicle) {
        doc.selAfv = uint16_t(c.mover);
        doc.selAfvChosen = 1;
        return;
    }
    int slot = 0;
    for (uint16_t u : doc.hex(c.fromX, c.fromY).units)
        if (u != NONE && doc.units[u].side == Get_Computer_Side(doc)) {
            doc.selUnits[slot] = u;
            doc.selUnitChosen[slot++] = 1;
        }
}

class PathSearchAgainstLiteral : public testing::TestWithParam<const char*> {};

TEST_P(PathSearchAgainstLiteral, MarksTheSameRoutes)
{
    test::GameDriver d;
    ASSERT_TRUE(d.Run_Line("dice 7", 1)) << d.error();
    ASSERT_TRUE(d.Run_Line("config sideA=human sideB=computer", 2)) << d.error();
    ASSERT_TRUE(d.Run_Line(std::string("scenario \"") + GetParam() + "\"", 3)) << d.error();
    ASSERT_TRUE(d.Run_Line("key K", 4)) << d.error();
    ASSERT_TRUE(d.Run_Line("next", 5)) << d.error();
    CQARVDoc& doc = d.game().doc;
    const Nationality computer = Get_Computer_Side(doc);
    doc.phasingSide = computer;

    std::vector<int> units, vehicles;
    std::vector<std::pair<int, int>> humanHexes;
    for (int u = 0; u < UNIT_RECORDS; ++u)
        if (doc.units[u].side == Get_Human_Side(doc) && doc.units[u].onMap && !doc.units[u].eliminated)
            humanHexes.push_back({doc.units[u].hexX, doc.units[u].hexY});
    for (int u = 0; u < UNIT_RECORDS; ++u)
        if (doc.units[u].side == computer && doc.units[u].onMap && !doc.units[u].eliminated) units.push_back(u);
    for (int a = 0; a < AFV_RECORDS; ++a)
        if (doc.afvs[a].side == computer && doc.afvs[a].onMap && !doc.afvs[a].eliminated) vehicles.push_back(a);
    ASSERT_FALSE(units.empty());

    std::mt19937 random(20261213);
    std::vector<std::pair<int, int>> onMap;
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y)
            if (doc.hex(x, y).onMap) onMap.push_back({x, y});
    const PathQuality qualities[] = {PATH_LOW, PATH_MEDIUM, PATH_HIGH};
    const float allowances[] = {2.0f, 4.0f, 6.0f, 9000.0f};
    int found = 0, notFound = 0;
    for (int i = 0; i < 220; ++i) {
        Case c{};
        c.vehicle = !vehicles.empty() && random() % 3 == 0;
        if (c.vehicle) {
            c.mover = vehicles[random() % vehicles.size()];
            AfvRecord& a = doc.afvs[c.mover];
            a.mpLeft = float(4 + random() % 20);
            a.bogged = a.mired = a.immobilized = a.radioFailed = a.stunned = 0;
            c.fromX = a.x;
            c.fromY = a.y;
        } else {
            c.mover = units[random() % units.size()];
            c.fromX = doc.units[c.mover].hexX;
            c.fromY = doc.units[c.mover].hexY;
            const float allowance = allowances[random() % 4];
            for (int u : units) {
                doc.units[u].moveFactorsLeft = allowance;
                doc.units[u].fired = 0;
            }
        }
        // Now and then a goal the human holds, which no route reaches.
        const bool humanGoal = !humanHexes.empty() && random() % 10 == 0;
        const auto goal = humanGoal ? humanHexes[random() % humanHexes.size()] : onMap[random() % onMap.size()];
        c.toX = goal.first;
        c.toY = goal.second;
        doc.pathQuality = qualities[random() % 3];
        Select_Movers(doc, c);

        const int engine = c.vehicle ? Find_Path_AFV(d.game(), c.mover, c.fromX, c.fromY, c.toX, c.toY)
                                     : Find_Path_Personnel(d.game(), c.fromX, c.fromY, c.toX, c.toY);
        const PathHexes engineRoute = Marked(doc);
        const int literal = c.vehicle
                                ? test::Literal_Find_Path_AFV(d.game(), c.mover, c.fromX, c.fromY, c.toX, c.toY)
                                : test::Literal_Find_Path_Personnel(d.game(), c.fromX, c.fromY, c.toX, c.toY);
        const std::string what = std::string(c.vehicle ? "vehicle " : "unit ") + std::to_string(c.mover) + " from (" +
                                 std::to_string(c.fromX) + "," + std::to_string(c.fromY) + ") to (" +
                                 std::to_string(c.toX) + "," + std::to_string(c.toY) + ") quality " +
                                 std::to_string(doc.pathQuality.v);
        ASSERT_EQ(engine, literal) << what;
        ASSERT_EQ(engineRoute, Marked(doc)) << what;
        (engine ? found : notFound)++;
    }
    // Both answers must be common for the comparison to say something.
    EXPECT_GE(found, 40) << GetParam();
    EXPECT_GE(notFound, 10) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Shipped, PathSearchAgainstLiteral,
                         testing::Values("First Light at Hollin Cross", "Ice on the Vessna", "The Brennmark Crossroads",
                                         "The Hohenkamm Crags", "The Lanes of Beauclerc"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name;
                             for (const char* c = info.param; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

} // namespace
} // namespace gh
