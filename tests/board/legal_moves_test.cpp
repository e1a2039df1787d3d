#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/covered_arcs.h"
#include "board/hex_geometry.h"
#include "board/legal_moves.h"
#include "board/los_queries.h"
#include "road_map.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

// An open map, the Germans moving against the Russians.
struct MoveBoard {
    test::GameFixture f;
    test::BoardBuilder b{f.doc};
    CQARVDoc& doc = f.doc;
    Game& game = f.game;

    MoveBoard()
    {
        for (int x = 0; x < MAP_COLUMNS; ++x)
            for (int y = 0; y < MAP_ROWS; ++y) b.hex(x, y);
        doc.phasingSide = NAT_GERMAN;
        doc.otherSide = NAT_RUSSIAN;
    }

    std::vector<HexPair> take_list()
    {
        std::vector<HexPair> list = doc.legalHexes.hexes;
        doc.legalHexes.clear();
        return list;
    }
};

TEST(LegalMoves, EntryTestsOfOneHex)
{
    // Hexes along row 30, seen by the Germans:
    //   A empty, nobody's            E a squad, nobody's
    //   B empty, Russian             F water without a bridge
    //   C Russian squad, Russian     G outside the playing area
    //   D German squad, German       H a squad, control a value that is no nationality
    MoveBoard m;
    auto x_of = [](char letter) { return 2 + 2 * (letter - 'A'); };
    constexpr int y = 30;
    m.doc.hex(x_of('B'), y).control = NAT_RUSSIAN;
    m.b.unit(x_of('C'), y, NAT_RUSSIAN);
    m.doc.hex(x_of('C'), y).control = NAT_RUSSIAN;
    m.b.unit(x_of('D'), y, NAT_GERMAN);
    m.doc.hex(x_of('D'), y).control = NAT_GERMAN;
    m.b.unit(x_of('E'), y, NAT_GERMAN);
    m.b.hex(x_of('F'), y, TER_WATER);
    m.doc.hex(x_of('G'), y).onMap = 0;
    m.b.unit(x_of('H'), y, NAT_GERMAN);
    m.doc.hex(x_of('H'), y).control = Nationality{5000};

    struct Row {
        const char* name;
        bool (*test)(const CQARVDoc&, int, int);
        const char* expected;  // answers for A..H
    };
    const Row rows[] = {
        {"Hex_Free_Of_Enemy_Control", Hex_Free_Of_Enemy_Control, "TTFTTTTT"},
        {"Hex_Open_To_Phasing_Side", Hex_Open_To_Phasing_Side, "TTTTTTTT"},
        {"Hex_Empty_Or_Phasing_Side", Hex_Empty_Or_Phasing_Side, "TTFTFTTF"},
        {"Hex_Enterable_Free_Of_Enemy", Hex_Enterable_Free_Of_Enemy, "TTFTTFFT"},
        {"Hex_Open_For_Advance", Hex_Open_For_Advance, "TTTTTFFT"},
    };
    for (const Row& row : rows) {
        std::string got;
        for (char l = 'A'; l <= 'H'; ++l) got += row.test(m.doc, x_of(l), y) ? 'T' : 'F';
        EXPECT_EQ(got, row.expected) << row.name;
    }
    // Without a nationality in phase nothing is free of enemy control or open to advance.
    m.doc.phasingSide = NONE;
    for (char l = 'A'; l <= 'H'; ++l) {
        EXPECT_FALSE(Hex_Free_Of_Enemy_Control(m.doc, x_of(l), y)) << l;
        EXPECT_FALSE(Hex_Open_For_Advance(m.doc, x_of(l), y)) << l;
    }
}

TEST(LegalMoves, ListsAppendNeighboursInDirectionOrder)
{
    MoveBoard m;
    m.doc.legalHexes.hexes.push_back({1, 1});  // the lists append; they never empty the list
    List_Move_Hexes(m.game, 10, 4);
    EXPECT_EQ(m.take_list(), (std::vector<HexPair>{{1, 1}, {11, 4}, {10, 3}, {9, 3}, {9, 4}, {9, 5}, {10, 5}}));
    List_Move_Hexes(m.game, 10, 5);
    EXPECT_EQ(m.take_list(), (std::vector<HexPair>{{11, 5}, {11, 4}, {10, 4}, {9, 5}, {10, 6}, {11, 6}}));

    // Around (20, 40): a Russian squad east, water north-east, the map's end north-west, a
    // German squad west.
    m.b.unit(21, 40, NAT_RUSSIAN);
    m.doc.hex(21, 40).control = NAT_RUSSIAN;
    m.b.hex(20, 39, TER_WATER);
    m.doc.hex(19, 39).onMap = 0;
    m.b.unit(19, 40, NAT_GERMAN);
    m.doc.hex(19, 40).control = NAT_GERMAN;
    List_Move_Hexes(m.game, 20, 40);
    EXPECT_EQ(m.take_list(), (std::vector<HexPair>{{19, 40}, {19, 41}, {20, 41}}));
    List_Advance_Hexes(m.doc, 20, 40);
    EXPECT_EQ(m.take_list(), (std::vector<HexPair>{{21, 40}, {19, 40}, {19, 41}, {20, 41}}));
    List_Adjacent_Enemy_Hexes(m.doc, 20, 40);
    EXPECT_EQ(m.take_list(), (std::vector<HexPair>{{21, 40}}));

    // An enemy sharing the hex puts the hex itself first.
    m.b.unit(20, 40, NAT_RUSSIAN);
    m.b.unit(20, 41, NAT_RUSSIAN);
    List_Adjacent_Enemy_Hexes(m.doc, 20, 40);
    EXPECT_EQ(m.take_list(), (std::vector<HexPair>{{20, 40}, {21, 40}, {20, 41}}));

    // At the map corner only the neighbours on the grid are looked at.
    List_Advance_Hexes(m.doc, 0, 0);
    EXPECT_EQ(m.take_list(), (std::vector<HexPair>{{1, 0}, {0, 1}}));
}

TEST(LegalMoves, VehicleTerrainByMovementKind)
{
    // Hexes along row 50: clear, stone building, wood building, wood rubble, woods, trench,
    // debris, lumberyard, crag, level-1 hill, water.
    enum Ground { CLEAR, STONE, WOOD, RUBBLE, WOODS, TRENCH, DEBRIS, LUMBER, CRAG, HILL, WATER, GROUNDS };
    MoveBoard m;
    auto x_of = [](int g) { return 2 + 2 * g; };
    constexpr int y = 50;
    m.doc.hex(x_of(STONE), y).feature = FEAT_STONE_BUILDING;
    m.doc.hex(x_of(WOOD), y).feature = FEAT_WOOD_BUILDING;
    m.doc.hex(x_of(RUBBLE), y).feature = FEAT_WOOD_RUBBLE;
    m.doc.hex(x_of(WOODS), y).terrain = TER_WOODS;
    m.doc.hex(x_of(TRENCH), y).overlay = OVL_TRENCH;
    m.doc.hex(x_of(DEBRIS), y).overlay = OVL_DEBRIS;
    m.doc.hex(x_of(LUMBER), y).feature = FEAT_LUMBERYARD;
    m.doc.hex(x_of(CRAG), y).overlay = OVL_CRAG;
    m.doc.hex(x_of(HILL), y).terrain = TER_HILL_1;
    m.doc.hex(x_of(WATER), y).terrain = TER_WATER;
    AfvRecord& v = m.b.vehicle(0, 0, NAT_GERMAN);

    struct Row {
        MovementKind kind;
        bool crewExposed;
        const char* enterable;   // Hex_Enterable_By_AFV, one letter per ground
        const char* terrain;     // AFV_May_Enter_Hex_Terrain
        const char* step;        // AFV_May_Move_To from the hex west of it
    };
    // Letters in the order of the grounds: clear, stone, wood building, rubble, woods, trench,
    // debris, lumberyard, crag, hill, water.
    const Row rows[] = {
        {MOVE_FULLY_TRACKED, false, "TFFFFTTFTTF", "TFFFTTTFFTF", "TTTTTTTFFTF"},
        {MOVE_FULLY_TRACKED, true, "TFFFFTTFTTF", "TFFFTTTFFTF", "TFFFTTTFFTF"},
        {MOVE_HALFTRACK, false, "TFFFFFFFTTF", "TFFFTFFFFTF", "TFFFTFFFFTF"},
        {MOVE_ARMOURED_CAR, true, "TFFFFFFFTTF", "TFFFTFFFFTF", "TFFFTFFFFTF"},
        {MovementKind{NONE}, false, "TTTTTTTTTTF", "TTTTTTTFFTF", "TTTTTTTFFTF"},
    };
    for (const Row& row : rows) {
        v.movementKind = row.kind;
        v.crewExposed = row.crewExposed;
        std::string enterable, terrain, step;
        for (int g = 0; g < GROUNDS; ++g) {
            enterable += Hex_Enterable_By_AFV(m.doc, v.id, x_of(g), y) ? 'T' : 'F';
            terrain += AFV_May_Enter_Hex_Terrain(m.doc, v.id, x_of(g), y) ? 'T' : 'F';
            step += AFV_May_Move_To(m.game, v.id, x_of(g), y, x_of(g) - 1, y) ? 'T' : 'F';
        }
        std::string what = "kind " + std::to_string(row.kind.v) + (row.crewExposed ? " exposed" : " buttoned up");
        EXPECT_EQ(enterable, row.enterable) << what;
        EXPECT_EQ(terrain, row.terrain) << what;
        EXPECT_EQ(step, row.step) << what;
    }
}

TEST(LegalMoves, VehicleStepRefusals)
{
    MoveBoard m;
    AfvRecord& v = m.b.vehicle(10, 60, NAT_GERMAN);
    v.movementKind = MOVE_FULLY_TRACKED;
    EXPECT_TRUE(AFV_May_Move_To(m.game, v.id, 11, 60, 10, 60));

    // The vehicle's own state.
    int32_t AfvRecord::*const refusing[] = {&AfvRecord::bogged, &AfvRecord::mired, &AfvRecord::immobilized,
                                            &AfvRecord::radioFailed, &AfvRecord::stunned};
    for (auto flag : refusing) {
        v.*flag = 1;
        EXPECT_FALSE(AFV_May_Move_To(m.game, v.id, 11, 60, 10, 60));
        EXPECT_FALSE(AFV_May_Enter_Hex_Terrain(m.doc, v.id, 11, 60));
        v.*flag = 0;
    }
    v.stunnedSevere = 1;  // not one of the step's tests
    EXPECT_TRUE(AFV_May_Move_To(m.game, v.id, 11, 60, 10, 60));
    v.stunnedSevere = 0;

    // The hex: off the grid or the playing area, another side's hex, a vehicle slot already taken.
    EXPECT_FALSE(AFV_May_Move_To(m.game, v.id, 40, 60, 39, 60));
    m.doc.hex(11, 60).onMap = 0;
    EXPECT_FALSE(AFV_May_Move_To(m.game, v.id, 11, 60, 10, 60));
    m.doc.hex(11, 60).onMap = 1;
    m.b.unit(11, 60, NAT_RUSSIAN);
    m.doc.hex(11, 60).control = NAT_RUSSIAN;
    EXPECT_FALSE(AFV_May_Move_To(m.game, v.id, 11, 60, 10, 60));
    EXPECT_FALSE(Hex_Enterable_By_AFV(m.doc, v.id, 11, 60));
    m.b.vehicle(9, 60, NAT_GERMAN);
    m.doc.hex(9, 60).control = NAT_GERMAN;
    EXPECT_TRUE(AFV_May_Move_To(m.game, v.id, 9, 60, 10, 60));
    EXPECT_FALSE(Hex_Enterable_By_AFV(m.doc, v.id, 9, 60));

    // Levels: one up or down anywhere, two only along a road, never three.
    m.doc.hex(10, 59).terrain = TER_HILL_1;
    m.doc.hex(9, 59).terrain = TER_HILL_2;
    m.doc.hex(10, 61).terrain = TER_HILL_3;
    EXPECT_TRUE(AFV_May_Move_To(m.game, v.id, 10, 59, 10, 60));
    EXPECT_FALSE(AFV_May_Move_To(m.game, v.id, 9, 59, 10, 60));
    EXPECT_FALSE(AFV_May_Move_To(m.game, v.id, 10, 61, 10, 60));
    EXPECT_TRUE(AFV_May_Enter_Hex_Terrain(m.doc, v.id, 10, 61));
}

TEST(LegalMoves, VehicleMoveList)
{
    MoveBoard m;
    AfvRecord& v = m.b.vehicle(10, 10, NAT_GERMAN);
    v.movementKind = MOVE_FULLY_TRACKED;
    m.doc.selAfv = uint16_t(v.id);
    m.doc.selAfvChosen = 1;

    struct Case {
        int hull;
        bool forward, reverse;
        std::vector<HexPair> expected;
    };
    // Neighbours of (10, 10): 0 (11, 10), 1 (10, 9), 2 (9, 9), 3 (9, 10), 4 (9, 11), 5 (10, 11).
    const Case cases[] = {
        {10, true, false, {{11, 10}, {10, 9}}},
        {10, false, true, {{9, 10}, {9, 11}}},
        {10, true, true, {{11, 10}, {10, 9}, {9, 10}, {9, 11}}},
        {12, false, true, {{11, 10}, {10, 11}}},  // directions 5 and 0, taken in ascending order
        {13, true, true, {{9, 10}, {9, 11}, {11, 10}, {10, 9}}},
        {15, false, true, {{9, 9}, {9, 10}}},
        {NONE, true, true, {}},
        {10, false, false, {}},
    };
    for (const Case& c : cases) {
        v.hullFacing = int16_t(c.hull);
        v.startedForward = c.forward;
        v.startedReverse = c.reverse;
        List_AFV_Move_Hexes(m.game, 10, 10);
        EXPECT_EQ(m.take_list(), c.expected) << "hull " << c.hull << " " << c.forward << c.reverse;
    }

    // A refused step is left out; a vehicle that cannot move, or no chosen vehicle, lists nothing.
    v.hullFacing = 10;
    v.startedForward = v.startedReverse = 1;
    m.b.unit(9, 11, NAT_RUSSIAN);
    m.doc.hex(9, 11).control = NAT_RUSSIAN;
    List_AFV_Move_Hexes(m.game, 10, 10);
    EXPECT_EQ(m.take_list(), (std::vector<HexPair>{{11, 10}, {10, 9}, {9, 10}}));
    int32_t AfvRecord::*const stopping[] = {&AfvRecord::stunned, &AfvRecord::stunnedSevere, &AfvRecord::shocked,
                                            &AfvRecord::immobilized, &AfvRecord::bogged, &AfvRecord::mired};
    for (auto flag : stopping) {
        v.*flag = 1;
        List_AFV_Move_Hexes(m.game, 10, 10);
        EXPECT_TRUE(m.take_list().empty());
        v.*flag = 0;
    }
    m.doc.selAfvChosen = 0;
    List_AFV_Move_Hexes(m.game, 10, 10);
    EXPECT_TRUE(m.take_list().empty());
}

// A vehicle started forward lists the neighbours it may move to that lie in its hull arc, as asking
// the arc of each such neighbour in turn would: on every hull facing, in the middle of the map and
// on its edges and corners, with hull marks left over from an earlier walk. The arc's marks end as
// those asks leave them (cleared), and stay as they were when no neighbour may be moved to.
// A German tracked vehicle started forward and chosen, at (10, 10) until moved.
struct ForwardVehicle {
    MoveBoard& m;
    AfvRecord& v;

    explicit ForwardVehicle(MoveBoard& board) : m(board), v(board.b.vehicle(10, 10, NAT_GERMAN))
    {
        v.movementKind = MOVE_FULLY_TRACKED;
        v.startedForward = 1;
        m.doc.selAfv = uint16_t(v.id);
        m.doc.selAfvChosen = 1;
    }

    void Move_To(HexPair at)
    {
        m.doc.hex(v.x, v.y).afv = NONE;
        v.x = int16_t(at.x);
        v.y = int16_t(at.y);
        m.doc.hex(at.x, at.y).afv = uint16_t(v.id);
    }

    // The neighbours it may move to, and of them those asking the hull arc of each in turn finds.
    int Movable_Neighbours() const
    {
        int movable = 0;
        for (const HexPair& n : Hex_Neighbours(v.x, v.y)) movable += AFV_May_Move_To(m.game, v.id, n.x, n.y, v.x, v.y);
        return movable;
    }
    std::vector<HexPair> Listed_One_By_One() const
    {
        std::vector<HexPair> listed;
        for (const HexPair& n : Hex_Neighbours(v.x, v.y))
            if (AFV_May_Move_To(m.game, v.id, n.x, n.y, v.x, v.y) && Hull_Arc_Contains(m.doc, v.id, n.x, n.y))
                listed.push_back(n);
        return listed;
    }
};

TEST(LegalMoves, VehicleMoveListAsksTheHullArcAsEachNeighbourWould)
{
    MoveBoard m;
    ForwardVehicle vehicle(m);
    AfvRecord& v = vehicle.v;
    auto hull_marks = [&] {
        std::vector<int64_t> marks;
        for (const HexWorkRecord& w : m.doc.hexWork) marks.push_back(int64_t(w.hullArcMark) << 16 | uint16_t(w.hullArcCode));
        return marks;
    };
    auto leave_marks = [&] {
        for (int i = 0; i < MAP_HEXES; i += 7) {
            m.doc.hexWork[i].hullArcMark = 1;
            m.doc.hexWork[i].hullArcCode = 14;
        }
    };
    int listed = 0;
    for (const HexPair at : {HexPair{10, 10}, HexPair{0, 0}, HexPair{39, 96}, HexPair{0, 50}, HexPair{39, 51},
                             HexPair{20, 0}, HexPair{21, 96}, HexPair{39, 0}}) {
        vehicle.Move_To(at);
        for (int hull = 10; hull <= 15; ++hull) {
            v.hullFacing = int16_t(hull);
            leave_marks();
            const std::vector<HexPair> expected = vehicle.Listed_One_By_One();
            const std::vector<int64_t> marksAfter = hull_marks();
            leave_marks();
            List_AFV_Move_Hexes(m.game, at.x, at.y);
            EXPECT_EQ(m.take_list(), expected) << at.x << "," << at.y << " hull " << hull;
            EXPECT_EQ(hull_marks(), marksAfter) << at.x << "," << at.y << " hull " << hull;
            listed += int(expected.size());
        }
    }
    EXPECT_GT(listed, 40);

    // Water all around: no neighbour may be moved to, the arc is not asked, the marks stay.
    for (const HexPair& n : Hex_Neighbours(10, 10))
        if (Is_Hex_In_Grid(n.x, n.y)) m.b.hex(n.x, n.y, TER_WATER);
    vehicle.Move_To({10, 10});
    leave_marks();
    const std::vector<int64_t> left = hull_marks();
    List_AFV_Move_Hexes(m.game, 10, 10);
    EXPECT_TRUE(m.take_list().empty());
    EXPECT_EQ(hull_marks(), left);
}

// The same on a playing area with holes, where the arc's walk stops: the vehicle on every hex of
// a patch full of holes (and on the hex the walkers take for none), every hull facing, against
// the arc of each neighbour asked in turn.
TEST(LegalMoves, VehicleMoveListAsksTheHullArcAsEachNeighbourWouldAmongHoles)
{
    MoveBoard m;
    ForwardVehicle vehicle(m);
    // Every third hex of the patch (5..15, 5..15) off the playing area.
    for (int x = 5; x <= 15; ++x)
        for (int y = 5; y <= 15; ++y)
            if ((x * 7 + y * 5) % 3 == 0) m.doc.hex(x, y).onMap = 0;
    int listed = 0, left = 0;
    for (int round = 0; round < 2; ++round) {
        if (round == 1) {
            m.doc.noHexX = 9;
            m.doc.noHexY = 9;
        }
        for (int x = 6; x <= 14; ++x)
            for (int y = 6; y <= 14; ++y) {
                vehicle.Move_To({x, y});
                for (int hull = 10; hull <= 15; ++hull) {
                    vehicle.v.hullFacing = int16_t(hull);
                    const std::vector<HexPair> expected = vehicle.Listed_One_By_One();
                    left += vehicle.Movable_Neighbours();
                    List_AFV_Move_Hexes(m.game, x, y);
                    ASSERT_EQ(m.take_list(), expected) << x << "," << y << " hull " << hull << " round " << round;
                    listed += int(expected.size());
                }
            }
    }
    EXPECT_GT(listed, 300);
    EXPECT_GT(left - listed, 300);
}

TEST(LegalMoves, StepsAlongRoadsAndBridges)
{
    test::RoadMap f;
    f.doc.phasingSide = NAT_GERMAN;
    ASSERT_EQ(Check_Hexside_Crossing(f.game, 9, 72, 10, 72), CROSSING_ROAD);
    ASSERT_EQ(Check_Hexside_Crossing(f.game, 10, 71, 10, 72), CROSSING_NONE);
    ASSERT_NE(Check_Hexside_Crossing(f.game, 5, 84, 6, 84), CROSSING_NONE);

    // A bridge is entered only along it.
    EXPECT_TRUE(Hex_Enterable_From(f.game, 10, 72, 9, 72));
    EXPECT_FALSE(Hex_Enterable_From(f.game, 10, 72, 10, 71));
    List_Move_Hexes(f.game, 10, 71);
    EXPECT_EQ(f.doc.legalHexes.hexes, (std::vector<HexPair>{{11, 71}, {11, 70}, {10, 70}, {9, 71}, {11, 72}}));

    AfvRecord& v = test::BoardBuilder(f.doc).vehicle(0, 0, NAT_GERMAN);
    v.movementKind = MOVE_FULLY_TRACKED;
    EXPECT_TRUE(AFV_May_Move_To(f.game, v.id, 10, 72, 9, 72));
    EXPECT_FALSE(AFV_May_Move_To(f.game, v.id, 10, 72, 10, 71));
    // Two levels up and down along the road; not onto the road from the side; never three.
    EXPECT_TRUE(AFV_May_Move_To(f.game, v.id, 6, 84, 5, 84));
    EXPECT_TRUE(AFV_May_Move_To(f.game, v.id, 7, 84, 6, 84));
    EXPECT_FALSE(AFV_May_Move_To(f.game, v.id, 6, 84, 6, 83));
    EXPECT_FALSE(AFV_May_Move_To(f.game, v.id, 6, 88, 5, 88));
    EXPECT_TRUE(AFV_May_Move_To(f.game, v.id, 6, 80, 5, 80));
}

} // namespace
} // namespace gh
