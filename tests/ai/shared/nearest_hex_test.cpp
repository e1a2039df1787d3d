// The computer's nearest-hex searches and map tests: ties by scan order, the start hex in or
// out, the sight and distance windows, the exit searches' two passes and the vehicle goals.
// The walled map gives the sight: hexes of one quarter see each other, of different quarters not.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <utility>
#include <vector>

#include "ai/shared/nearest_hex.h"
#include "ai/shared/map_scan.h"
#include "ai/shared/neighbour_order.h"
#include "ai/shared/step_toward_goal.h"
#include "board/afv_classes.h"
#include "board/hex_geometry.h"
#include "board/hex_piece_state.h"
#include "board/hex_stack_queries.h"
#include "board/legal_moves.h"
#include "board/los_trace.h"
#include "board/terrain_effect.h"
#include "support/los_fixture.h"
#include "support/rough_terrain.h"
#include "support/board_builder.h"
#include "support/dice_script.h"
#include "support/walled_map.h"

namespace gh {
namespace {

constexpr Nationality GE = NAT_GERMAN, US = NAT_AMERICAN;

// The computer plays the Germans against human Americans on the walled map.
struct Map : test::WalledMapGame {
    test::BoardBuilder b{doc};
    explicit Map(Nationality computer = GE, Nationality human = US)
    {
        doc.scenario.sideA = computer;
        doc.scenario.sideB = human;
        doc.controllerA = CTRL_COMPUTER;
        doc.controllerB = CTRL_HUMAN;
        doc.phasingSide = computer;
        doc.otherSide = human;
    }
    void objective(int x, int y, Nationality control = Nationality{NONE})
    {
        doc.hex(x, y).victoryPoints = 2;
        doc.hex(x, y).control = control;
    }
    // A strong force: two squads in good order.
    void force(int x, int y, Nationality side = US)
    {
        b.unit(x, y, side);
        b.unit(x, y, side);
        doc.hex(x, y).control = side;
    }
    HexPair none() const { return {doc.noHexX, doc.noHexY}; }
};

TEST(NearestHex, AStartHexWithANoneCoordinateFindsNothingAndRollsNothing)
{
    Map m;
    m.objective(5, 5, GE);
    m.force(6, 5);
    const uint16_t before = m.dice.state();
    EXPECT_EQ(Nearest_Objective_Hex(m.game, NONE, 5), m.none());
    EXPECT_EQ(Nearest_Computer_Objective_Hex(m.game, NONE, 5, NONE), m.none());
    EXPECT_EQ(Nearest_Human_Unit_Hex(m.game, NONE, NONE), m.none());
    EXPECT_FALSE(Human_Unit_Within_6_In_LOS(m.game, NONE, 5));
    EXPECT_FALSE(Nearby_Human_Die_Check(m.game, 5, NONE));
    EXPECT_EQ(Count_Human_Hexes_In_LOS(m.game, NONE, NONE), 0);
    EXPECT_TRUE(Hex_Not_Objective_Or_Fortified(m.game, NONE, 3));
    EXPECT_EQ(m.dice.state(), before);
}

TEST(NearestHex, OfEquallyNearHexesTheSmallerRowWinsThenTheSmallerColumn)
{
    Map m;
    // From (10, 10): (12, 10) and (11, 8) are both two hexes off; (11, 8) lies on the smaller row.
    m.objective(12, 10);
    m.objective(11, 8);
    EXPECT_EQ(Nearest_Objective_Hex(m.game, 10, 10), (HexPair{11, 8}));
}

TEST(NearestHex, OnOneRowTheSmallerColumnWins)
{
    // (8, 10) and (12, 10) are both two hexes from (10, 10).
    Map n;
    n.objective(12, 10);
    n.objective(8, 10);
    EXPECT_EQ(Nearest_Objective_Hex(n.game, 10, 10), (HexPair{8, 10}));
    // A strictly nearer hex later in the scan wins.
    n.objective(10, 12);
    n.doc.hex(10, 11).exitCode = EXIT_HEX_RU;  // an exit hex of any side is an objective too
    EXPECT_EQ(Nearest_Objective_Hex(n.game, 10, 10), (HexPair{10, 11}));
}

TEST(NearestHex, TheStartHexMayQualifyOnlyWhereTheSearchSaysSo)
{
    Map m;
    m.objective(10, 10, US);
    m.force(10, 10);
    m.force(12, 10);
    EXPECT_EQ(Nearest_Objective_Hex(m.game, 10, 10), (HexPair{10, 10}));
    EXPECT_EQ(Nearest_Human_Objective_Hex(m.game, NONE, 10, 10), (HexPair{10, 10}));
    EXPECT_EQ(Nearest_Human_Unit_Hex(m.game, 10, 10), (HexPair{10, 10}));
    EXPECT_EQ(Nearest_Human_Hex_In_LOS(m.game, 10, 10), (HexPair{12, 10}));
}

TEST(NearestHex, ObjectivesByTheirControl)
{
    Map m;
    m.objective(3, 3, GE);
    m.objective(4, 3, US);
    m.objective(5, 3);
    m.objective(6, 3, GE);
    m.b.unit(3, 3, GE);  // the nearer German objective is held, the farther one stands empty
    EXPECT_EQ(Nearest_Computer_Objective_Hex(m.game, NONE, 0, 3), (HexPair{3, 3}));
    EXPECT_EQ(Nearest_Human_Objective_Hex(m.game, NONE, 0, 3), (HexPair{4, 3}));
    EXPECT_EQ(Nearest_Neutral_Objective_Hex(m.game, NONE, 0, 3), (HexPair{5, 3}));
    EXPECT_EQ(Nearest_Empty_Computer_Objective_Hex(m.game, NONE, 0, 3), (HexPair{6, 3}));
}

TEST(NearestHex, AVehicleKeepsAGoalItMayEnter)
{
    Map m;
    AfvRecord& tank = m.b.vehicle(2, 2, GE);
    tank.movementKind = MOVE_FULLY_TRACKED;
    m.objective(6, 2, US);
    EXPECT_EQ(Nearest_Human_Objective_Hex(m.game, tank.id, 2, 2), (HexPair{6, 2}));
}

TEST(NearestHex, AVehicleStepsAsideFromAGoalItMayNotEnter)
{
    Map m;
    AfvRecord& tank = m.b.vehicle(2, 2, GE);
    tank.movementKind = MOVE_FULLY_TRACKED;
    m.objective(6, 2, US);
    m.doc.hex(6, 2).feature = FEAT_STONE_BUILDING;
    const HexPair step = Nearest_Human_Objective_Hex(m.game, tank.id, 2, 2);
    EXPECT_EQ(step, Step_Toward_Goal(m.game, tank.id, 2, 2, 6, 2));
    EXPECT_EQ(Hex_Distance(step.x, step.y, 6, 2), 1);
    // Buildings all round, two hexes deep: no step is found and the building itself is the goal.
    for (HexPair n : Computer_Neighbours(6, 2)) m.doc.hex(n.x, n.y).feature = FEAT_STONE_BUILDING;
    for (HexPair n : Ring_Two(6, 2)) m.doc.hex(n.x, n.y).feature = FEAT_STONE_BUILDING;
    EXPECT_EQ(Nearest_Human_Objective_Hex(m.game, tank.id, 2, 2), (HexPair{6, 2}));
    // Without a vehicle the building is the answer at once.
    EXPECT_EQ(Nearest_Human_Objective_Hex(m.game, NONE, 2, 2), (HexPair{6, 2}));
}

TEST(NearestHex, SightAndCoverDecideTheHumanHexesInSight)
{
    Map m;
    m.force(25, 10);                      // across the wall: not in sight of (10, 10)
    m.b.unit(15, 10, US);                 // in sight, in the open
    EXPECT_EQ(Nearest_Human_Hex_In_LOS(m.game, 10, 10), (HexPair{15, 10}));
    EXPECT_EQ(Nearest_Human_Unit_Hex(m.game, 10, 10), (HexPair{15, 10}));
    EXPECT_EQ(Nearest_Human_Unit_Hex_In_LOS(m.game, 10, 10), m.none());  // open ground gives no cover
    EXPECT_EQ(Count_Human_Hexes_In_LOS(m.game, 10, 10), 1);
    m.b.vehicle(12, 12, US);
    m.b.unit(12, 12, US);  // a unit and a vehicle in one hex count once
    EXPECT_EQ(Count_Human_Hexes_In_LOS(m.game, 10, 10), 2);
    EXPECT_EQ(Nearest_Human_Hex_In_LOS(m.game, 10, 10), (HexPair{12, 12}));
}

// A rough map painted for sight: the computer's Germans against the human's Americans.
CQARVDoc& Rough_Ground_Game(test::LosFixture& f, std::mt19937& random)
{
    test::Shape_Rough_Terrain(f, random);
    f.paint();
    CQARVDoc& doc = f.doc;
    doc.scenario.sideA = GE;
    doc.scenario.sideB = US;
    doc.controllerA = CTRL_COMPUTER;
    doc.controllerB = CTRL_HUMAN;
    return doc;
}

// On rough ground, the nearest human hex in sight (and the nearest human unit hex in sight with
// cover) is the plain scan's: every human hex tested in scan order, the nearest seen one kept. The
// last test's marks and hindrances are the plain scan's; of the hexes no nearer than the nearest
// found so far only the last test to trace is counted. The human units stand in any of the ten
// slots, and computer pieces stand in other hexes.
TEST(NearestHex, InSightAsThePlainScanOnRoughGround)
{
    test::LosFixture f;
    std::mt19937 random(41);
    CQARVDoc& doc = Rough_Ground_Game(f, random);
    test::BoardBuilder b{doc};
    for (int n = 0; n < 60; ++n) {
        const int x = int(random() % 40), y = int(random() % 97);
        HexRecord& hex = doc.hex(x, y);
        if (hex.control != NONE) continue;
        hex.control = n % 3 ? US : GE;
        if (n % 4 == 0) {
            b.vehicle(x, y, hex.control);
        } else {
            b.unit(x, y, hex.control);
            std::swap(hex.units[0], hex.units[random() % HEX_UNIT_SLOTS]);
        }
    }
    int found = 0, notFound = 0;
    for (int search = 0; search < 120; ++search) {
        const int x = int(random() % 40), y = int(random() % 97);
        const bool withCover = search % 2 == 1;
        const int32_t start = f.game.ui.losCheckCount;
        // The plain scan.
        HexPair best = {doc.noHexX, doc.noHexY};
        int bestDistance = NONE;
        int32_t counted = 0, lastCount = 0;
        bool lastPassed = false;
        for (int hy = 0; hy < MAP_ROWS; ++hy)
            for (int hx = 0; hx < MAP_COLUMNS; ++hx) {
                if (hx == x && hy == y) continue;
                const bool human = Valid_Hex_Has_Piece_Of_Side(doc, hx, hy, US) && Hex_Has_Unit_Of_Side(doc, hx, hy, US);
                const bool humanVehicle = Valid_Hex_Has_AFV_Of_Side(doc, hx, hy, US);
                if (!(human || (!withCover && humanVehicle))) continue;
                const int d = Hex_Distance(x, y, hx, hy);
                const int32_t before = f.game.ui.losCheckCount;
                const bool seen = Check_LOS_FOW_Both(f.game, x, y, hx, hy) != 0;
                const int32_t count = f.game.ui.losCheckCount - before;
                if (d < bestDistance) counted += count;
                if (count > 0) {
                    lastCount = count;
                    lastPassed = d >= bestDistance;
                }
                if (d < bestDistance && seen && (!withCover || Get_Hex_TEM(doc, hx, hy, NONE) > 0)) {
                    bestDistance = d;
                    best = {hx, hy};
                }
            }
        test::TraceLeavings plain(f.game);
        plain.losCheckCount = start + counted + (lastPassed ? lastCount : 0);
        Check_LOS_FOW(f.game, 0, 0, 1, 1);
        f.game.ui.losCheckCount = start;
        const HexPair engine = withCover ? Nearest_Human_Unit_Hex_In_LOS(f.game, x, y) : Nearest_Human_Hex_In_LOS(f.game, x, y);
        ASSERT_EQ(engine, best) << "from " << x << "," << y << (withCover ? " with cover" : "");
        ASSERT_TRUE(test::TraceLeavings(f.game) == plain)
            << "from " << x << "," << y << ": count " << f.game.ui.losCheckCount << " for " << plain.losCheckCount;
        (best.x == doc.noHexX ? notFound : found) += 1;
    }
    EXPECT_GT(found, 25);
    EXPECT_GT(notFound, 25);
}

TEST(NearbyForces, DistanceWindowsAndSight)
{
    // One walled map at a time: each borrows the one painted line-of-sight image.
    {
        Map m;
        m.force(11, 10);  // distance 1
        EXPECT_FALSE(Human_Force_At_2_Or_3_In_LOS(m.game, 10, 10));
        EXPECT_TRUE(Human_Unit_Within_6_In_LOS(m.game, 10, 10));
        EXPECT_TRUE(Human_Ready_Piece_Adjacent(m.game, 10, 10));
    }
    {
        Map far;
        far.force(13, 10);  // distance 3
        EXPECT_TRUE(Human_Force_At_2_Or_3_In_LOS(far.game, 10, 10));
        EXPECT_FALSE(Human_Ready_Piece_Adjacent(far.game, 10, 10));
    }
    {
        Map hidden;
        hidden.force(22, 10);  // distance 3 beyond the wall
        EXPECT_FALSE(Human_Force_At_2_Or_3_In_LOS(hidden.game, 19, 10));
        EXPECT_FALSE(Human_Unit_Within_6_In_LOS(hidden.game, 19, 10));
        EXPECT_TRUE(Human_Force_At_2_Or_3_In_LOS(hidden.game, 24, 10));
    }
    {
        Map weak;
        weak.b.unit(12, 10, US);  // one squad is no strong force
        weak.doc.hex(12, 10).control = US;
        EXPECT_FALSE(Human_Unit_Within_6_In_LOS(weak.game, 10, 10));
    }
    {
        Map seven;
        seven.force(17, 10);
        EXPECT_FALSE(Human_Unit_Within_6_In_LOS(seven.game, 10, 10));
        EXPECT_TRUE(Human_Unit_Within_6_In_LOS(seven.game, 11, 10));
    }
}

TEST(NearbyForces, TheDieCheckRollsOnceAtTheFirstForceAndReadsTheNationality)
{
    for (Nationality computer : {GE, NAT_RUSSIAN}) {
        Map m(computer, US);
        m.force(12, 10);
        m.force(13, 10);
        m.dice.set_state(test::State_For_Rolls({{6, 4}, {6, 1}}));
        EXPECT_EQ(Nearby_Human_Die_Check(m.game, 10, 10), computer == GE) << computer.v;
        // One die rolled: the next draw is the second scripted one.
        EXPECT_EQ(Roll_Die(m.game, 6), 1);
    }
}

TEST(NearbyForces, NoForceNoRoll)
{
    Map none;
    const uint16_t before = none.dice.state();
    EXPECT_FALSE(Nearby_Human_Die_Check(none.game, 10, 10));
    EXPECT_EQ(none.dice.state(), before);
}

// On rough ground with forces strong and weak, ready and not, the distance-window searches answer
// as the plain scan of the whole map: every hex in scan order, the first in the window that holds
// what is asked and, where sight is asked, is seen. The last test's marks and hindrances and the
// number of tests traced are the plain scan's, and the die check rolls exactly when a force is found.
TEST(NearbyForces, TheWindowSearchesAsThePlainScanOnRoughGround)
{
    test::LosFixture f;
    std::mt19937 random(47);
    CQARVDoc& doc = Rough_Ground_Game(f, random);
    test::BoardBuilder b{doc};
    std::vector<HexPair> placed;
    for (int n = 0; n < 220; ++n) {
        const int x = int(random() % 40), y = int(random() % 97);
        if (doc.hex(x, y).control != NONE) continue;
        doc.hex(x, y).control = US;
        b.unit(x, y, US);
        if (n % 3 != 0) b.unit(x, y, US);  // two squads: a strong force
        if (n % 5 == 0) b.unit(x, y, US).broken = 1;
        if (n % 7 == 0)
            for (uint16_t u : doc.hex(x, y).units)
                if (u != NONE) doc.units[u].fired = 1;
        placed.push_back({x, y});
    }
    struct Window {
        int nearest, farthest;
        bool sight;
        bool (*holds)(const CQARVDoc&, int, int);
        bool (*engine)(Game&, int, int);
    };
    auto strong = [](const CQARVDoc& d, int x, int y) {
        return Valid_Hex_Has_Piece_Of_Side(d, x, y, US) && Hex_Has_Strong_Force_Of_Side(d, x, y, US);
    };
    auto ready = [](const CQARVDoc& d, int x, int y) {
        return Valid_Hex_Has_Piece_Of_Side(d, x, y, US) && Hex_Has_Ready_Piece_Of_Side(d, x, y, US);
    };
    const Window windows[] = {
        {0, 6, true, strong, Human_Unit_Within_6_In_LOS},
        {2, 3, true, strong, Human_Force_At_2_Or_3_In_LOS},
        {1, 1, false, ready, Human_Ready_Piece_Adjacent},
        {0, 5, true, strong, Nearby_Human_Die_Check},
    };
    int found = 0, notFound = 0;
    for (int search = 0; search < 240; ++search) {
        // Half the searches start next to a placed hex (the windows' edges), half anywhere.
        int x = int(random() % 40), y = int(random() % 97);
        if (search % 2 == 0) {
            const HexPair near = placed[random() % placed.size()];
            x = std::clamp(near.x + int(random() % 13) - 6, 0, MAP_COLUMNS - 1);
            y = std::clamp(near.y + int(random() % 13) - 6, 0, MAP_ROWS - 1);
        }
        const Window& w = windows[search % 4];
        // Both scans start from the leavings of one trace (a scan that traces nothing leaves them).
        Check_LOS_FOW(f.game, 0, 0, 1, 1);
        const int32_t start = f.game.ui.losCheckCount;
        bool plain = false;
        for (int hy = 0; hy < MAP_ROWS && !plain; ++hy)
            for (int hx = 0; hx < MAP_COLUMNS && !plain; ++hx) {
                const int d = Hex_Distance(x, y, hx, hy);
                if ((hx == x && hy == y) || d < w.nearest || d > w.farthest || !w.holds(doc, hx, hy)) continue;
                plain = !w.sight || Check_LOS_FOW_Both(f.game, x, y, hx, hy) != 0;
            }
        test::TraceLeavings leavings(f.game);
        Check_LOS_FOW(f.game, 0, 0, 1, 1);
        f.game.ui.losCheckCount = start;
        const uint16_t dice = f.dice.state();
        const bool engine = w.engine(f.game, x, y);
        if (w.engine == Nearby_Human_Die_Check) {
            // The die is rolled exactly when a force is found.
            EXPECT_EQ(f.dice.state() != dice, plain) << "from " << x << "," << y;
            f.dice.set_state(dice);
            if (!plain) {
                EXPECT_FALSE(engine);
            }
        } else {
            ASSERT_EQ(engine, plain) << "window " << search % 4 << " from " << x << "," << y;
        }
        ASSERT_TRUE(test::TraceLeavings(f.game) == leavings) << "window " << search % 4 << " from " << x << "," << y;
        (plain ? found : notFound) += 1;
    }
    EXPECT_GT(found, 40);
    EXPECT_GT(notFound, 40);
}

TEST(ExitHexes, AHumanUnitKeepsAStackOutButNotAVehicle)
{
    Map m;
    m.doc.hex(30, 5).exitCode = EXIT_HEX_GE;
    m.b.unit(30, 5, US);
    EXPECT_EQ(Nearest_Computer_Exit_Hex(m.game, NONE, 2, 2), m.none());
    AfvRecord& tank = m.b.vehicle(2, 2, GE);
    tank.movementKind = MOVE_FULLY_TRACKED;
    // The hex it may not enter is replaced by the step toward it from the vehicle's hex.
    const HexPair aside = Nearest_Computer_Exit_Hex(m.game, tank.id, 2, 2);
    EXPECT_EQ(aside, Step_Toward_Goal(m.game, tank.id, 2, 2, 30, 5));
    EXPECT_EQ(Hex_Distance(aside.x, aside.y, 30, 5), 1);
    // The human's exit code is another one.
    EXPECT_EQ(Nearest_Human_Exit_Hex(m.game, NONE, 2, 2), m.none());
    m.doc.hex(1, 90).exitCode = EXIT_HEX_US;
    EXPECT_EQ(Nearest_Human_Exit_Hex(m.game, NONE, 2, 2), (HexPair{1, 90}));
}

TEST(ExitHexes, NoComputerSideNoComputerExitHex)
{
    Map m;
    m.doc.controllerA = CTRL_HUMAN;
    m.doc.hex(30, 5).exitCode = EXIT_HEX_GE;
    m.doc.hex(31, 5).exitCode = NONE;
    EXPECT_EQ(Nearest_Computer_Exit_Hex(m.game, NONE, 2, 2), m.none());
}

TEST(HexNotObjectiveOrFortified, ObjectivesExitsFortificationsAndGuns)
{
    Map m;
    EXPECT_TRUE(Hex_Not_Objective_Or_Fortified(m.game, 4, 4));
    m.objective(4, 4);
    EXPECT_FALSE(Hex_Not_Objective_Or_Fortified(m.game, 4, 4));
    m.doc.hex(5, 4).exitCode = EXIT_HEX_US;
    EXPECT_FALSE(Hex_Not_Objective_Or_Fortified(m.game, 5, 4));
    m.doc.hex(6, 4).overlay = OVL_FORTIFIED;
    EXPECT_FALSE(Hex_Not_Objective_Or_Fortified(m.game, 6, 4));
}

TEST(Leaderless, BrokenOrGoodOrderComputerUnitsWithoutALeaderNeverTheStartHex)
{
    Map m;
    UnitRecord& broken = m.b.unit(12, 10, GE);
    broken.broken = 1;
    m.doc.hex(12, 10).control = GE;
    m.b.unit(10, 10, GE);
    m.doc.hex(10, 10).control = GE;
    m.b.unit(14, 10, GE);
    m.b.unit(14, 10, GE, UNIT_LEADER);
    m.doc.hex(14, 10).control = GE;
    EXPECT_EQ(Nearest_Computer_Broken_Leaderless_Hex(m.game, 10, 10), (HexPair{12, 10}));
    EXPECT_EQ(Nearest_Computer_Leaderless_Hex(m.game, 10, 10), m.none());
    EXPECT_EQ(Nearest_Computer_Leaderless_Hex(m.game, 11, 10), (HexPair{10, 10}));
}

TEST(VehicleGoals, TerrainAvoidedByMovementKind)
{
    Map m;
    AfvRecord& v = m.b.vehicle(2, 2, GE);
    m.doc.hex(5, 5).terrain = TER_WOODS;
    m.doc.hex(6, 5).overlay = OVL_TRENCH;
    m.doc.hex(7, 5).feature = FEAT_STONE_RUBBLE;
    v.movementKind = MOVE_FULLY_TRACKED;
    EXPECT_TRUE(AFV_Avoids_Hex_Terrain(m.doc, v.id, 5, 5));
    EXPECT_FALSE(AFV_Avoids_Hex_Terrain(m.doc, v.id, 6, 5));
    EXPECT_TRUE(AFV_Avoids_Hex_Terrain(m.doc, v.id, 7, 5));
    EXPECT_FALSE(AFV_Avoids_Hex_Terrain(m.doc, v.id, 8, 5));
    v.movementKind = MOVE_HALFTRACK;
    EXPECT_TRUE(AFV_Avoids_Hex_Terrain(m.doc, v.id, 6, 5));
    EXPECT_TRUE(AFV_Avoids_Hex_Terrain(m.doc, NONE, 8, 5));
}

TEST(VehicleGoals, AVehicleInAHumanHexNeitherDrivesOnNorStays)
{
    Map m;
    AfvRecord& v = m.b.vehicle(2, 2, GE);
    m.doc.hex(2, 2).control = US;
    m.objective(8, 8, US);
    EXPECT_FALSE(Vehicle_Goal_Test(m.game, v.id));
    EXPECT_FALSE(Vehicle_Goal_Test_2(m.game, v.id));
    // Its own hex: a foreign objective calls it on.
    m.doc.hex(2, 2).control = GE;
    EXPECT_TRUE(Vehicle_Goal_Test(m.game, v.id));
    EXPECT_FALSE(Vehicle_Goal_Test_2(m.game, v.id));
    // Every objective German and held, and one next to it: it stays.
    m.objective(8, 8, GE);
    m.b.unit(8, 8, GE);
    m.objective(3, 2, GE);
    m.b.unit(3, 2, GE);
    EXPECT_FALSE(Vehicle_Goal_Test(m.game, v.id));
    EXPECT_TRUE(Vehicle_Goal_Test_2(m.game, v.id));
    // The mission order: on until it stands on its hex.
    v.aiOrder = 3428;
    v.aiTargetX = 2;
    v.aiTargetY = 2;
    m.doc.hex(2, 2).control = US;
    EXPECT_FALSE(Vehicle_Goal_Test(m.game, v.id));
    EXPECT_TRUE(Vehicle_Goal_Test_2(m.game, v.id));
}

TEST(VehicleGoals, GoalsCompleteOnAMapWithoutExitsOrObjectives)
{
    Map m;
    EXPECT_TRUE(AFV_Goals_Complete(m.game, NONE));
    m.objective(8, 8, US);
    EXPECT_FALSE(AFV_Goals_Complete(m.game, NONE));
    m.objective(8, 8, GE);
    EXPECT_TRUE(AFV_Goals_Complete(m.game, NONE));
    m.doc.hex(30, 5).exitCode = EXIT_HEX_US;
    EXPECT_FALSE(AFV_Goals_Complete(m.game, NONE));
}

// On rough ground strewn with victory-point hexes of every control, the vehicle tests of nearby
// objectives answer as the plain scan of the whole map: every hex in scan order, the first that
// qualifies ends it. The sight tests of the foreign one are the plain scan's, so the marks and
// hindrances they leave are too.
TEST(VehicleGoals, NearbyObjectivesAsThePlainScanOnRoughGround)
{
    test::LosFixture f;
    std::mt19937 random(53);
    CQARVDoc& doc = Rough_Ground_Game(f, random);
    test::BoardBuilder b{doc};
    std::vector<HexPair> objectives;
    for (int n = 0; n < 400; ++n) {
        const int x = int(random() % 40), y = int(random() % 97);
        doc.hex(x, y).victoryPoints = 1 + int(random() % 3);
        doc.hex(x, y).control = std::array{GE, US, Nationality{NONE}}[random() % 3];
        objectives.push_back({x, y});
    }
    AfvRecord& tank = b.vehicle(0, 0, GE);
    constexpr MovementKind kinds[] = {MOVE_FULLY_TRACKED, MOVE_HALFTRACK, MOVE_ARMOURED_CAR};
    int near = 0, notNear = 0, adjacent = 0, notAdjacent = 0;
    for (int search = 0; search < 600; ++search) {
        // Most searches stand next to an objective, some at the map's edges.
        const HexPair o = objectives[random() % objectives.size()];
        tank.x = int16_t(std::clamp(o.x + int(random() % 5) - 2, 0, MAP_COLUMNS - 1));
        tank.y = int16_t(std::clamp(o.y + int(random() % 5) - 2, 0, MAP_ROWS - 1));
        if (search % 10 == 0) tank.x = int16_t(search % 20 == 0 ? 0 : MAP_COLUMNS - 1);
        if (search % 15 == 0) tank.y = int16_t(search % 30 == 0 ? 0 : MAP_ROWS - 1);
        tank.movementKind = kinds[search % 3];
        tank.crewExposed = int16_t(search % 2);
        const bool blind = tank.movementKind == MOVE_FULLY_TRACKED && Is_AFV_Turreted_Tank(doc, tank.id) &&
                           tank.topKind == 303 && tank.crewExposed == 0 && (tank.kindCode == 202 || tank.kindCode == 203);
        // Both scans start from the leavings of one trace (a scan that traces nothing leaves them).
        Check_LOS_FOW(f.game, 0, 0, 1, 1);
        const int32_t start = f.game.ui.losCheckCount;
        bool plainNear = false, plainAdjacent = false;
        for (int hy = 0; hy < MAP_ROWS; ++hy)
            for (int hx = 0; hx < MAP_COLUMNS; ++hx) {
                const HexRecord& h = doc.hex(hx, hy);
                const int d = Hex_Distance(tank.x, tank.y, hx, hy);
                if (h.victoryPoints != 0 && h.control == GE && d == 1) plainAdjacent = true;
                if (plainNear || h.victoryPoints == 0 || h.control == GE || !AFV_Avoids_Hex_Terrain(doc, tank.id, hx, hy))
                    continue;
                plainNear = d == 1 || (d == 2 && !blind && Check_LOS(f.game, 0, tank.x, tank.y, hx, hy) != 0);
            }
        const test::TraceLeavings leavings(f.game);
        Check_LOS_FOW(f.game, 0, 0, 1, 1);
        f.game.ui.losCheckCount = start;
        ASSERT_EQ(AFV_Near_Foreign_Objective(f.game, tank.id), plainNear) << "from " << tank.x << "," << tank.y;
        ASSERT_TRUE(test::TraceLeavings(f.game) == leavings) << "from " << tank.x << "," << tank.y;
        ASSERT_EQ(AFV_Adjacent_To_Own_Objective(f.game, tank.id), plainAdjacent) << "from " << tank.x << "," << tank.y;
        (plainNear ? near : notNear) += 1;
        (plainAdjacent ? adjacent : notAdjacent) += 1;
    }
    EXPECT_GT(near, 100);
    EXPECT_GT(notNear, 100);
    EXPECT_GT(adjacent, 100);
    EXPECT_GT(notAdjacent, 100);
}

// Over random maps of few exit hexes (of every side's code, some holding a human unit) and few
// objectives, the goal test answers as its plain reading: neither exit search finds a hex from
// the vehicle's hex (the corner for none or one off the map), and no objective is foreign.
TEST(VehicleGoals, GoalsCompleteAsTheExitSearchesOnRandomMaps)
{
    Map m;
    std::mt19937 random(59);
    std::vector<HexPair> humanHexes;
    for (int n = 0; n < 30; ++n) {
        const HexPair h{int(random() % 40), int(random() % 97)};
        m.b.unit(h.x, h.y, US);
        humanHexes.push_back(h);
    }
    AfvRecord& tank = m.b.vehicle(20, 50, GE);
    tank.movementKind = MOVE_FULLY_TRACKED;
    constexpr int16_t codes[] = {EXIT_HEX_GE, EXIT_HEX_RU, EXIT_HEX_US, EXIT_HEX_GB};
    int complete = 0, notComplete = 0;
    for (int trial = 0; trial < 400; ++trial) {
        Scan_Map([&](int hx, int hy) {
            HexRecord& h = m.doc.hex(hx, hy);
            h.exitCode = NONE;
            h.victoryPoints = 0;
            h.control = Nationality{NONE};
        });
        for (int n = int(random() % 3); n > 0; --n) {
            const HexPair h = random() % 2 ? humanHexes[random() % humanHexes.size()]
                                           : HexPair{int(random() % 40), int(random() % 97)};
            m.doc.hex(h.x, h.y).exitCode = codes[random() % 4];
        }
        for (int n = int(random() % 3); n > 0; --n)
            m.objective(int(random() % 40), int(random() % 97), std::array{GE, US, Nationality{NONE}}[random() % 3]);
        const int afv = trial % 3 == 0 ? int(NONE) : int(tank.id);
        tank.x = int16_t(trial % 3 == 1 ? int(NONE) : int(random() % 40));
        tank.y = int16_t(trial % 3 == 1 ? int(NONE) : int(random() % 97));
        const bool placed = afv != NONE && tank.x != NONE;
        const int x = placed ? tank.x : 0, y = placed ? tank.y : 0;
        bool foreign = false;
        Scan_Map([&](int hx, int hy) {
            const HexRecord& h = m.doc.hex(hx, hy);
            foreign = foreign || (h.victoryPoints != 0 && h.control != GE);
        });
        const bool plain = Nearest_Computer_Exit_Hex(m.game, afv, x, y) == m.none() &&
                           Nearest_Human_Exit_Hex(m.game, afv, x, y) == m.none() && !foreign;
        ASSERT_EQ(AFV_Goals_Complete(m.game, afv), plain) << "trial " << trial;
        (plain ? complete : notComplete) += 1;
    }
    EXPECT_GT(complete, 60);
    EXPECT_GT(notComplete, 60);
}

// On rough ground with many exit hexes of both codes (ties of distance, woods and buildings a
// vehicle may not enter, human units on some), the exit searches answer as their plain reading:
// the whole scan for the nearest enterable hex of the code (for no vehicle: without a human
// unit), and for a vehicle without one the nearest of the code with the step-aside.
TEST(ExitHexes, TheSearchesAsThePlainScanOnRoughGround)
{
    test::LosFixture f;
    std::mt19937 random(61);
    CQARVDoc& doc = Rough_Ground_Game(f, random);
    test::BoardBuilder b{doc};
    AfvRecord& tank = b.vehicle(0, 0, GE);
    constexpr MovementKind kinds[] = {MOVE_FULLY_TRACKED, MOVE_HALFTRACK, MOVE_ARMOURED_CAR};
    auto plainNearest = [&](int x, int y, auto&& qualifies) {
        HexPair best = {doc.noHexX, doc.noHexY};
        int bestDistance = NONE;
        for (int hy = 0; hy < MAP_ROWS; ++hy)
            for (int hx = 0; hx < MAP_COLUMNS; ++hx) {
                const int d = Hex_Distance(x, y, hx, hy);
                if (qualifies(hx, hy) && d < bestDistance) {
                    bestDistance = d;
                    best = {hx, hy};
                }
            }
        return best;
    };
    int entered = 0, aside = 0, withoutVehicle = 0;
    for (int board = 0; board < 12; ++board) {
        Scan_Map([&](int hx, int hy) { doc.hex(hx, hy).exitCode = NONE; });
        // Exit hexes in short runs along a few rows and columns: many equally near.
        for (int n = 0; n < 6 + board * 3; ++n) {
            const int x = int(random() % 40), y = int(random() % 97);
            const int16_t code = random() % 2 ? EXIT_HEX_GE : EXIT_HEX_US;
            for (int k = 0; k < 4; ++k)
                if (n % 2 == 0 && x + k < MAP_COLUMNS) doc.hex(x + k, y).exitCode = code;
                else if (n % 2 == 1 && y + k < MAP_ROWS) doc.hex(x, y + k).exitCode = code;
            if (n % 3 == 0) b.unit(x, y, US);
        }
        for (int search = 0; search < 40; ++search) {
            const int x = int(random() % 40), y = int(random() % 97);
            tank.x = int16_t(x);
            tank.y = int16_t(y);
            tank.movementKind = kinds[search % 3];
            // A bogged vehicle may enter no hex: the step-aside toward the nearest of the code.
            tank.bogged = search % 5 == 1;
            const bool withVehicle = search % 4 != 0;
            const int afv = withVehicle ? int(tank.id) : int(NONE);
            for (const int16_t code : {EXIT_HEX_GE, EXIT_HEX_US}) {
                auto bears = [&](int hx, int hy) { return doc.hex(hx, hy).exitCode == code; };
                HexPair plain;
                if (!withVehicle) {
                    plain = plainNearest(x, y, [&](int hx, int hy) { return bears(hx, hy) && !Hex_Has_Unit_Of_Side(doc, hx, hy, US); });
                    ++withoutVehicle;
                } else {
                    plain = plainNearest(x, y, [&](int hx, int hy) { return bears(hx, hy) && AFV_May_Enter_Hex_Terrain(doc, afv, hx, hy); });
                    if (plain.x == doc.noHexX) {
                        plain = plainNearest(x, y, bears);
                        if (plain.x != doc.noHexX && !AFV_May_Enter_Hex_Terrain(doc, afv, plain.x, plain.y)) {
                            HexPair step = Step_Toward_Goal(f.game, afv, x, y, plain.x, plain.y);
                            if (step.x == doc.noHexX) step = Step_Toward_Goal_B(f.game, afv, x, y, plain.x, plain.y);
                            if (step.x != doc.noHexX) plain = step;
                        }
                        ++aside;
                    } else {
                        ++entered;
                    }
                }
                const HexPair engine = code == EXIT_HEX_GE ? Nearest_Computer_Exit_Hex(f.game, afv, x, y)
                                                           : Nearest_Human_Exit_Hex(f.game, afv, x, y);
                ASSERT_EQ(engine, plain) << "board " << board << " from " << x << "," << y << " code " << code;
            }
        }
    }
    EXPECT_GT(entered, 200);
    EXPECT_GT(aside, 10);
    EXPECT_GT(withoutVehicle, 100);
}

} // namespace
} // namespace gh
