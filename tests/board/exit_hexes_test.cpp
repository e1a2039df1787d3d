/*
 * Tests the exit-hex queries Exit_Hex_Entered and Exit_Hex_Reached and the movement-mark query
 * Is_Hex_Movement_Marked, each on a board built fresh through GameFixture and BoardBuilder. The
 * exit tests lay out exit codes, move marks, pieces and second-stack units, then check the answers
 * against a table and against Plain_Exit_Scan, a row-by-row reference run on random boards. The
 * mark tests share MarkBoard, whose marked() stores a cost on one hex's work record and asks
 * whether that hex is marked, so each case only has to change unit balances and document flags
 * first.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "board/exit_hexes.h"
#include "board/hex_stack_queries.h"
#include "board/los_queries.h"
#include "road_map.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

// An exit hex: its code, what stands in it, whether a stack just entered it, whether the
// enemy shares it (a melee in its second stack).
enum Holder { NOBODY, GERMAN_UNIT, GERMAN_VEHICLE, RUSSIAN_UNIT };

struct ExitHex {
    int x, y;
    // The exit code written to the hex; only the code of the phasing side is looked for.
    int16_t code;
    Holder holder;
    bool entered;
    bool melee;
};

TEST(ExitHexes, TheFirstQualifyingHexDecides)
{
    struct Case {
        const char* what;
        Nationality phasing;
        std::vector<ExitHex> hexes;
        bool entered, reached;
    };
    // Order matters in the last cases: in "rows are scanned before columns", (30, 5) lies in row
    // 5, ahead of (2, 6) in row 6, so its melee decides false even though (2, 6) is free. In "only
    // the later hex was entered", the entered scan skips (5, 10) and stops at the free (3, 12),
    // while the reached scan stops first at (5, 10) and answers false.
    const Case cases[] = {
        {"one free exit hex just entered", NAT_GERMAN, {{5, 10, EXIT_HEX_GE, GERMAN_UNIT, true, false}}, true, true},
        {"a vehicle counts", NAT_GERMAN, {{5, 10, EXIT_HEX_GE, GERMAN_VEHICLE, true, false}}, true, true},
        {"not entered this move", NAT_GERMAN, {{5, 10, EXIT_HEX_GE, GERMAN_UNIT, false, false}}, false, true},
        {"the other nationality's exit", NAT_GERMAN, {{5, 10, EXIT_HEX_RU, GERMAN_UNIT, true, false}}, false, false},
        {"an exit hex of the Russians", NAT_RUSSIAN, {{5, 10, EXIT_HEX_RU, RUSSIAN_UNIT, true, false}}, true, true},
        {"no side in phase", Nationality{NONE}, {{5, 10, EXIT_HEX_GE, GERMAN_UNIT, true, false}}, false, false},
        {"an exit hex without the side's pieces is passed over", NAT_GERMAN,
         {{5, 10, EXIT_HEX_GE, RUSSIAN_UNIT, true, false}, {5, 20, EXIT_HEX_GE, NOBODY, true, false},
          {5, 30, EXIT_HEX_GE, GERMAN_UNIT, true, false}},
         true, true},
        {"only the later hex was entered; the earlier one is in melee", NAT_GERMAN,
         {{5, 10, EXIT_HEX_GE, GERMAN_UNIT, false, true}, {3, 12, EXIT_HEX_GE, GERMAN_UNIT, true, false}}, true,
         false},
        {"the first entered hex is in melee, a later one is free", NAT_GERMAN,
         {{5, 10, EXIT_HEX_GE, GERMAN_UNIT, true, true}, {3, 12, EXIT_HEX_GE, GERMAN_UNIT, true, false}}, false,
         false},
        {"rows are scanned before columns", NAT_GERMAN,
         {{30, 5, EXIT_HEX_GE, GERMAN_UNIT, true, true}, {2, 6, EXIT_HEX_GE, GERMAN_UNIT, true, false}}, false,
         false},
    };
    // A new fixture for every case, so no hex, piece or mark from an earlier case carries over.
    for (const Case& c : cases) {
        test::GameFixture f;
        test::BoardBuilder b(f.doc);
        f.doc.phasingSide = c.phasing;
        for (const ExitHex& e : c.hexes) {
            HexRecord& hex = b.hex(e.x, e.y);
            hex.exitCode = e.code;
            hex.moveMark = e.entered ? 1 : 0;
            if (e.holder == GERMAN_UNIT) b.unit(e.x, e.y, NAT_GERMAN);
            if (e.holder == GERMAN_VEHICLE) b.vehicle(e.x, e.y, NAT_GERMAN);
            if (e.holder == RUSSIAN_UNIT) b.unit(e.x, e.y, NAT_RUSSIAN);
            // A melee is modelled as a Russian unit in the hex's second stack; this is what makes
            // the hex answer false once it is the first qualifying one.
            if (e.melee) b.unit_in_second_stack(e.x, e.y, NAT_RUSSIAN);
        }
        EXPECT_EQ(Exit_Hex_Entered(f.game), c.entered) << c.what;
        EXPECT_EQ(Exit_Hex_Reached(f.game), c.reached) << c.what;
    }
}

// The plain scan, row by row: the first hex that qualifies decides.
bool Plain_Exit_Scan(const CQARVDoc& doc, bool justEntered)
{
    const Nationality side = doc.phasingSide;
    // A side outside NAT_GERMAN to NAT_BRITISH, including NONE, has no exit hexes, so both answers
    // are false.
    if (side < NAT_GERMAN || side > NAT_BRITISH) return false;
    // Each side's exit code sits at its offset from EXIT_HEX_GE, so the German side looks for
    // EXIT_HEX_GE itself.
    const int16_t exitCode = int16_t(EXIT_HEX_GE + (side - NAT_GERMAN));
    // Rows are the outer loop, so every hex of row y is tried before any hex of row y + 1.
    for (int y = 0; y < MAP_ROWS; ++y)
        for (int x = 0; x < MAP_COLUMNS; ++x) {
            const HexRecord& hex = doc.hex(x, y);
            if ((justEntered && !hex.moveMark) || hex.exitCode != exitCode ||
                !Hex_Has_Side_Unit_Or_AFV_B(doc, x, y, side))
                continue;
            // The first qualifying hex ends the scan: its second stack decides, and later free
            // hexes are never looked at.
            return Hex_Second_Stack_Empty(doc, x, y);
        }
    return false;
}

// Exit hexes of both sides strewn over the map (many in a few rows and columns, so that the
// first of the rows' order is often not the first of the columns'), some entered, held or in
// melee: both scans answer as the plain one.
TEST(ExitHexes, RandomBoardsAnswerAsTheRowByRowScan)
{
    // A fixed seed keeps the boards the same on every run, so a failing round number can be
    // reproduced.
    std::mt19937 random(4701);
    int entered = 0, reached = 0;
    for (int round = 0; round < 150; ++round) {
        test::GameFixture f;
        test::BoardBuilder b(f.doc);
        // Rounds 6, 13, 20 and so on are played with the Russians phasing; all others with the
        // Germans.
        f.doc.phasingSide = round % 7 == 6 ? NAT_RUSSIAN : NAT_GERMAN;
        for (int k = int(random() % 40); k > 0; --k) {
            // Half of all coordinates fall in 0 to 3, crowding hexes into a few rows and columns
            // so the two scan orders often disagree.
            const int x = random() % 2 ? int(random() % 4) : int(random() % MAP_COLUMNS);
            const int y = random() % 2 ? int(random() % 4) : int(random() % MAP_ROWS);
            HexRecord& hex = b.hex(x, y);
            // Three hexes in four get the German exit code.
            hex.exitCode = random() % 4 ? int16_t(EXIT_HEX_GE) : int16_t(EXIT_HEX_RU);
            hex.moveMark = int32_t(random() % 2);
            switch (random() % 4) {
            case 0: b.unit(x, y, NAT_GERMAN); break;
            case 1: b.vehicle(x, y, NAT_GERMAN); break;
            case 2: b.unit(x, y, NAT_RUSSIAN); break;
            default: break;
            }
            if (random() % 3 == 0) b.unit_in_second_stack(x, y, random() % 2 ? NAT_RUSSIAN : NAT_GERMAN);
        }
        const bool plainEntered = Plain_Exit_Scan(f.doc, true), plainReached = Plain_Exit_Scan(f.doc, false);
        ASSERT_EQ(Exit_Hex_Entered(f.game), plainEntered) << "round " << round;
        ASSERT_EQ(Exit_Hex_Reached(f.game), plainReached) << "round " << round;
        entered += plainEntered;
        reached += plainReached;
    }
    // These counts guard that the random boards give true answers often enough for the comparison
    // to test anything.
    EXPECT_GT(entered, 10);
    EXPECT_GT(reached, entered);
}

// Two chosen German units in the selection, moving in the first Movement segment.
struct MarkBoard {
    test::GameFixture f;
    test::BoardBuilder b{f.doc};
    CQARVDoc& doc = f.doc;
    UnitRecord* u[3];

    // All three units stand on (20, 20) with movePhaseFlag set; only the first two are chosen.
    MarkBoard()
    {
        doc.segment = SEG_MOVEMENT_1;
        doc.moveKindMove = 1;
        for (int i = 0; i < 3; ++i) {
            u[i] = &b.unit(20, 20, NAT_GERMAN);
            doc.selUnits[i] = u[i]->id;
            doc.selUnitChosen[i] = i < 2;
            u[i]->movePhaseFlag = 1;
        }
        u[2]->moveFactorsLeft = 0.5f;  // selected but not chosen: never counted
        u[2]->routLeft = 0.5f;
    }

    bool marked(float stored)
    {
        // Stores the cost on hex (21, 20) and asks about that hex, so each call tests one stored
        // value against the current balances.
        doc.work(21, 20).moveCost = stored;
        return Is_Hex_Movement_Marked(f.game, 21, 20);
    }
};

TEST(ExitHexes, MovementMarksCompareTheLowestBalance)
{
    MarkBoard m;
    m.u[0]->moveFactorsLeft = 3.0f;
    m.u[1]->moveFactorsLeft = 2.0f;
    // The lowest chosen balance is 2.0, so only a stored 2.0 marks; 0.5 belongs to the unchosen
    // third unit and does not.
    EXPECT_TRUE(m.marked(2.0f));
    EXPECT_FALSE(m.marked(3.0f));
    EXPECT_FALSE(m.marked(0.5f));

    // A unit that fired is left out; a wounded unit spends its wounded balance.
    m.u[1]->fired = 1;
    // With the 2.0 unit fired, only the 3.0 balance counts.
    EXPECT_TRUE(m.marked(3.0f));
    m.u[0]->wounded = 1;
    m.u[0]->woundedMoveLeft = 1.5f;
    // The wounded balance of 1.5 replaces the first unit's 3.0.
    EXPECT_TRUE(m.marked(1.5f));
    // With no unit to count the balance is 0.
    m.u[0]->fired = 1;
    EXPECT_TRUE(m.marked(0.0f));
    EXPECT_FALSE(m.marked(1.5f));
}

TEST(ExitHexes, MovementMarksFollowTheMovementKind)
{
    MarkBoard m;
    for (UnitRecord* u : m.u) {
        u->moveFactorsLeft = 4.0f;
        u->moveWithLeaderLeft = 5.0f;
        u->runLeft = 6.0f;
        u->runWithLeaderLeft = 7.0f;
    }
    struct Case {
        int32_t move, run, withLeader, woundedLeader;
        std::vector<float> marked;  // of the stored costs 4, 5, 6, 7
    };
    // For example, move with withLeader compares moveWithLeaderLeft (5.0); adding woundedLeader
    // then marks none of the four costs, while woundedLeader alone leaves plain movement at 4.0.
    const Case cases[] = {
        {1, 0, 0, 0, {4.0f}},
        {1, 0, 0, 1, {4.0f}},
        {1, 0, 1, 0, {5.0f}},
        {1, 0, 1, 1, {}},
        {0, 1, 0, 0, {6.0f}},
        {0, 1, 0, 1, {}},
        {0, 1, 1, 0, {7.0f}},
        {1, 1, 0, 0, {4.0f, 6.0f}},  // both kinds apply: either balance matches
        {0, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        m.doc.moveKindMove = c.move;
        m.doc.moveKindRun = c.run;
        m.doc.withLeader = c.withLeader;
        m.doc.woundedLeader = c.woundedLeader;
        std::vector<float> got;
        for (float stored : {4.0f, 5.0f, 6.0f, 7.0f})
            if (m.marked(stored)) got.push_back(stored);
        EXPECT_EQ(got, c.marked) << c.move << c.run << c.withLeader << c.woundedLeader;
    }

    // Assault movement marks every hex; a moving vehicle none; other segments none.
    m.doc.moveKindAssault = 1;
    // Assault marks even a stored cost of 123.0 that matches no balance.
    EXPECT_TRUE(m.marked(123.0f));
    m.doc.afvChosen = 1;
    EXPECT_FALSE(m.marked(123.0f));
    m.doc.afvChosen = 0;
    m.doc.segment = SEG_FIRE_1;
    EXPECT_FALSE(m.marked(123.0f));
    m.doc.segment = SEG_MOVEMENT_2;
    EXPECT_TRUE(m.marked(123.0f));
}

TEST(ExitHexes, RoutMarks)
{
    MarkBoard m;
    m.u[0]->routLeft = 4.0f;
    m.u[1]->routLeft = 3.0f;
    // Units that fired still count in a rout, so the lowest balance is 3.0 in each of the four
    // rout segments.
    m.u[1]->fired = 1;  // counted in a rout
    for (Segment s : {SEG_ROUT_1A, SEG_ROUT_1B, SEG_ROUT_2A, SEG_ROUT_2B}) {
        m.doc.segment = s;
        EXPECT_TRUE(m.marked(3.0f));
        EXPECT_FALSE(m.marked(4.0f));
    }
    m.doc.lowCrawlBox = 1;
    // With lowCrawlBox set, a stored 4.0 is marked as well.
    EXPECT_TRUE(m.marked(4.0f));
    m.doc.lowCrawlBox = 0;
    // Nobody chosen: every slot counts as 9000.
    m.doc.selUnitChosen[0] = m.doc.selUnitChosen[1] = 0;
    EXPECT_TRUE(m.marked(9000.0f));
    EXPECT_FALSE(m.marked(0.5f));
}

TEST(ExitHexes, LastFactorAlongTheRoadIsNotMarked)
{
    test::RoadMap f;
    // These checks pin the road layout the test relies on: the hexside from (5, 70) to (6, 70)
    // runs along a road, and the one from (4, 70) to (5, 70) enters it.
    ASSERT_EQ(Check_Hexside_Crossing(f.game, 5, 70, 6, 70), CROSSING_ROAD);
    ASSERT_EQ(Check_Hexside_Crossing(f.game, 4, 70, 5, 70), CROSSING_ROAD_FROM);
    test::BoardBuilder b(f.doc);
    f.doc.segment = SEG_MOVEMENT_1;
    UnitRecord& u = b.unit(5, 70, NAT_GERMAN);
    u.moveFactorsLeft = 1.0f;
    u.movePhaseFlag = 1;
    f.doc.selUnits[0] = u.id;
    f.doc.selUnitChosen[0] = 1;
    // The selected hex is the hex moved from; the destination stores a cost of 1.0, which equals
    // the unit's balance.
    auto marked = [&](HexPair from, HexPair to) {
        f.game.ui.selectedHex = from;
        f.doc.work(to.x, to.y).moveCost = 1.0f;
        return Is_Hex_Movement_Marked(f.game, to.x, to.y);
    };
    // Spending the unit's last factor along the road leaves the hex unmarked.
    EXPECT_FALSE(marked({5, 70}, {6, 70}));
    EXPECT_TRUE(marked({4, 70}, {5, 70}));   // onto the road from the side: not along it
    EXPECT_TRUE(marked({7, 69}, {7, 70}));
    EXPECT_TRUE(marked({5, 71}, {5, 72}));   // no road
    u.movePhaseFlag = 0;
    // Without movePhaseFlag the road exception no longer applies.
    EXPECT_TRUE(marked({5, 70}, {6, 70}));
    u.movePhaseFlag = 1;
    u.moveFactorsLeft = 2.0f;
    f.doc.work(6, 70).moveCost = 2.0f;
    f.game.ui.selectedHex = {5, 70};
    // With 2.0 left and a stored 2.0 the same road step is marked, so the exception covers only a
    // last factor of 1.0.
    EXPECT_TRUE(Is_Hex_Movement_Marked(f.game, 6, 70));
}

} // namespace
} // namespace gh
