// The cover choosers, the encirclement tests and the goal-approach steps of the computer's
// movement on hand-made boards.

#include <gtest/gtest.h>

#include "ai/estimate/attack_codes.h"
#include "ai/move/cover_choosers.h"
#include "ai/move/goal_approach.h"
#include "ai/shared/neighbour_order.h"
#include "ai/shared/step_toward_goal.h"
#include "board/hex_geometry.h"
#include "board/terrain_effect.h"
#include "computer_move_fixture.h"

namespace gh {
namespace {

using test::ComputerMoveBoard;

// Cover by overlay on open ground: shell holes 1, a trench 2.
void Cover(CQARVDoc& doc, const HexPair& hex, int tem)
{
    // Any tem other than 1 or 2 clears the overlay to open ground. The assert ties each later
    // expectation to the cover value the test means.
    doc.hex(hex.x, hex.y).overlay = tem == 1 ? OVL_SHELL_HOLES : tem == 2 ? OVL_TRENCH : int16_t(NONE);
    ASSERT_EQ(Get_Hex_TEM(doc, hex.x, hex.y, NONE), tem);
}

TEST(EncirclementTests, AStackOnTheMapEdgeIsNeverSurrounded)
{
    ComputerMoveBoard b;
    b.Open_Ground(0, 0, 5, 5);
    // Neighbours of (0, 2) with a negative coordinate are off the map and are skipped. The stack
    // still counts as not surrounded, although every neighbour on the map is American.
    for (const HexPair& n : Computer_Neighbours(0, 2)) {
        if (n.x >= 0 && n.y >= 0) b.American(n.x, n.y);
    }
    EXPECT_EQ(Hex_Surrounded_By_Human(b.doc, 0, 2), 0);
    // The fully ringed (3, 3) is surrounded, but ring two is not held, and no ring hex is open to
    // take cover in.
    for (const HexPair& n : Computer_Neighbours(3, 3)) b.American(n.x, n.y);
    EXPECT_EQ(Hex_Surrounded_By_Human(b.doc, 3, 3), 1);
    EXPECT_EQ(Ring_Two_Surrounded_By_Human(b.doc, 3, 3), 0);
    EXPECT_EQ(Best_Cover_Neighbour_Hex(b.doc, 3, 3), NO_HEX) << "the whole ring is the human's";
}

TEST(EncirclementTests, RingTwoHeldByTheHuman)
{
    ComputerMoveBoard b;
    b.Open_Ground(0, 0, 8, 8);
    // Only ring two is American while ring one stays open: the ring-two test reports 1 and the
    // neighbour test 0.
    for (const HexPair& n : Ring_Two(4, 4)) b.American(n.x, n.y);
    EXPECT_EQ(Ring_Two_Surrounded_By_Human(b.doc, 4, 4), 1);
    EXPECT_EQ(Hex_Surrounded_By_Human(b.doc, 4, 4), 0);
    EXPECT_EQ(Best_Cover_Ring_Two_Hex(b.doc, 4, 4), NO_HEX);
}

// Only three hexes of the ring are open; their cover in ring order decides by the tie rule of
// the last candidate.
TEST(CoverChoosers, TiesGoToTheLastCandidateWhenItIsAmongTheBest)
{
    // Each row gives the cover of ring[0..2] and the index expected. {1,2,2} gives 2, since the
    // last is among the best. {2,2,1} gives 0, the first of the best. {0,0,0} gives 2. {2,1,0}
    // gives 0.
    struct Row { int cover[3]; int chosen; } rows[] = {{{1, 2, 2}, 2}, {{2, 2, 1}, 0}, {{0, 0, 0}, 2}, {{2, 1, 0}, 0}};
    for (const Row& r : rows) {
        ComputerMoveBoard b;
        const auto ring = Computer_Neighbours(4, 4);
        // Only the centre and three ring hexes are built; the unbuilt ring hexes are no
        // candidates.
        b.board.hex(4, 4);
        for (int i = 0; i < 3; ++i) {
            b.board.hex(ring[i].x, ring[i].y);
            Cover(b.doc, ring[i], r.cover[i]);
        }
        EXPECT_EQ(Best_Cover_Neighbour_Hex(b.doc, 4, 4), ring[r.chosen]) << r.chosen;
    }
}

TEST(CoverChoosers, NoEnterableHexGivesTheNoHex)
{
    ComputerMoveBoard b;
    b.board.hex(4, 4);
    const auto ring = Computer_Neighbours(4, 4);
    // Water without a bridge is not enterable, and the American squad makes ring[1] the human's.
    // One human hex does not surround the stack.
    b.board.hex(ring[0].x, ring[0].y, TER_WATER);  // water without a bridge
    b.American(ring[1].x, ring[1].y);
    b.board.hex(ring[1].x, ring[1].y);
    EXPECT_EQ(Hex_Surrounded_By_Human(b.doc, 4, 4), 0);
    EXPECT_EQ(Best_Cover_Neighbour_Hex(b.doc, 4, 4), NO_HEX);
    EXPECT_EQ(Best_Cover_Neighbour_Hex(b.doc, NONE, 4), NO_HEX);
}

TEST(GoalApproach, ANeighbourIsChosenOnlyWhenItBeatsTheHexItself)
{
    ComputerMoveBoard b;
    b.Open_Ground(2, 2, 6, 6);
    // The centre has TEM 2. Neighbours with TEM 2 and TEM 1 do not beat it, so no neighbour is
    // chosen.
    Cover(b.doc, {4, 4}, 2);
    const auto ring = Computer_Neighbours(4, 4);
    Cover(b.doc, ring[1], 2);
    Cover(b.doc, ring[3], 1);
    EXPECT_EQ(Best_Adjacent_Hex_By_Value(b.game, 4, 4), NO_HEX);
    b.doc.hex(ring[4].x, ring[4].y).overlay = OVL_FORTIFIED;  // open ground fortified: 1
    b.doc.hex(ring[5].x, ring[5].y).overlay = OVL_TRENCH;
    // A trench on stone rubble is asserted to give more than 2, so ring[5] beats the centre under
    // both variants.
    b.doc.hex(ring[5].x, ring[5].y).feature = FEAT_STONE_RUBBLE;
    const int rubble = Get_Hex_TEM(b.doc, ring[5].x, ring[5].y, NONE);
    ASSERT_GT(rubble, 2);
    EXPECT_EQ(Best_Adjacent_Hex_By_Value(b.game, 4, 4), ring[5]);
    EXPECT_EQ(Best_Adjacent_Hex_By_Value_C(b.game, 4, 4), ring[5]);
    b.American(ring[5].x, ring[5].y);
    EXPECT_EQ(Best_Adjacent_Hex_By_Value(b.game, 4, 4), NO_HEX) << "a hex the human holds is not open";
}

TEST(GoalApproach, EqualBestNeighboursArePartedByHumanHexesInSightOrNotAtAll)
{
    ComputerMoveBoard b;
    b.Open_Ground(2, 2, 6, 6);
    const auto ring = Computer_Neighbours(4, 4);
    // ring[0] and ring[2] tie at TEM 2. The B variant returns no hex because neither sees a human
    // hex, while the plain one keeps ring[0].
    Cover(b.doc, ring[0], 2);
    Cover(b.doc, ring[2], 2);
    // No human hex anywhere: neither sees one.
    EXPECT_EQ(Best_Adjacent_Hex_By_Value_B(b.game, 4, 4), NO_HEX);
    EXPECT_EQ(Best_Adjacent_Hex_By_Value(b.game, 4, 4), ring[0]);
    Cover(b.doc, ring[2], 1);
    EXPECT_EQ(Best_Adjacent_Hex_By_Value_B(b.game, 4, 4), ring[0]) << "a single best needs no sight";
}

TEST(GoalApproach, NeighbourNearestToGoalTakesTheFirstOfEqualDistance)
{
    ComputerMoveBoard b;
    b.Open_Ground(0, 0, 9, 9);
    // From (4, 8) straight below (4, 4): the two lower neighbours of (4, 4) are equally near.
    const HexPair n = Neighbour_Nearest_To_Goal(b.game, 4, 8, 4, 4);
    const auto ring = Computer_Neighbours(4, 4);
    int first = -1;
    int best = 1000;
    // Finds the nearest ring index with a strict less-than, so the first of equally near
    // neighbours is the expected answer.
    for (int i = 0; i < 6; ++i) {
        const int d = Hex_Distance(4, 8, ring[i].x, ring[i].y);
        if (d < best) { best = d; first = i; }
    }
    EXPECT_EQ(n, ring[first]);
    EXPECT_EQ(Neighbour_Nearest_To_Goal(b.game, NONE, 8, 4, 4), NO_HEX);
}

// Ring order candidates at distances 3, 4, 3 (the last a 3) give the third; 3, 3, 4 the first.
TEST(GoalApproach, StepTowardGoalKeepsTheLastCandidateOfATie)
{
    ComputerMoveBoard b;
    // A fully-tracked vehicle parked well away from the area; its id is what the step choosers
    // use.
    AfvRecord& a = b.board.vehicle(0, 20, NAT_GERMAN);
    a.movementKind = MOVE_FULLY_TRACKED;
    const auto ring = Computer_Neighbours(10, 10);
    b.board.hex(10, 10);
    // Three enterable neighbours: 0, 3 and 5; reference hexes chosen by their distances.
    for (int i : {0, 3, 5}) b.board.hex(ring[i].x, ring[i].y);
    // The distances from a reference hex to the three built neighbours, in ring order 0, 3, 5.
    auto distances = [&](int rx, int ry) {
        return std::array<int, 3>{Hex_Distance(rx, ry, ring[0].x, ring[0].y), Hex_Distance(rx, ry, ring[3].x, ring[3].y),
                                  Hex_Distance(rx, ry, ring[5].x, ring[5].y)};
    };
    int found341 = 0, found334 = 0;
    for (int rx = 0; rx < 20; ++rx)
        for (int ry = 0; ry < 20; ++ry) {
            const auto d = distances(rx, ry);
            const HexPair step = Step_Toward_Goal(b.game, a.id, rx, ry, 10, 10);
            // When ring[0] and ring[5] tie as nearest, the last of them, ring[5], is expected.
            if (d[0] == d[2] && d[1] > d[0]) {
                EXPECT_EQ(step, ring[5]) << rx << "," << ry;
                ++found341;
            }
            // When ring[0] and ring[3] tie and ring[5] is farther, the last candidate is not among
            // the best, so ring[0] is expected.
            if (d[0] == d[1] && d[2] > d[0]) {
                EXPECT_EQ(step, ring[0]) << rx << "," << ry;
                ++found334;
            }
        }
    // Both tie patterns must occur somewhere in the 20 by 20 scan; otherwise the loop would test
    // nothing.
    EXPECT_GT(found341, 0);
    EXPECT_GT(found334, 0);
    EXPECT_EQ(Step_Toward_Goal(b.game, a.id, NONE, NONE, 10, 10), ring[5]) << "no reference: the last candidate";
}

TEST(GoalApproach, StepTowardGoalBWithOneEnterableHexGivesIt)
{
    ComputerMoveBoard b;
    AfvRecord& a = b.board.vehicle(0, 20, NAT_GERMAN);
    a.movementKind = MOVE_FULLY_TRACKED;
    const auto ring = Ring_Two(10, 10);
    // Only ring[7] of ring two is built. The B step finds it, while the plain step, which has no
    // built neighbour of (10, 10), gives no hex.
    b.board.hex(ring[7].x, ring[7].y);
    EXPECT_EQ(Step_Toward_Goal_B(b.game, a.id, 0, 0, 10, 10), ring[7]);
    EXPECT_EQ(Step_Toward_Goal(b.game, a.id, 0, 0, 10, 10), NO_HEX);
    b.board.hex(ring[8].x, ring[8].y, TER_WOODS);
    EXPECT_EQ(Step_Toward_Goal_B(b.game, a.id, 0, 0, 10, 10), ring[7]) << "woods keep a tank out";
}

} // namespace
} // namespace gh
