// The scenario's outcome: objectives in row order with their holder, each side's points from
// objectives, enemy losses and exits, the level reached and the outcome's words by who plays.

#include <gtest/gtest.h>

#include "session/victory_outcome.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

// A German human plays against a Russian computer. Both sides share the level thresholds 0, 5, 8,
// 12 and 20.
struct Victory : ::testing::Test {
    test::GameFixture f;
    CQARVDoc& doc = f.doc;
    void SetUp() override
    {
        doc.scenario.sideA = NAT_GERMAN;
        doc.scenario.sideB = NAT_RUSSIAN;
        doc.controllerA = CTRL_HUMAN;
        doc.controllerB = CTRL_COMPUTER;
        const int32_t levels[OUTCOME_LEVELS] = {0, 5, 8, 12, 20};
        for (int i = 0; i < OUTCOME_LEVELS; ++i) doc.outcomeA[i] = doc.outcomeB[i] = levels[i];
    }
    // Side A holds objectives worth `total` and nothing else counts.
    void Side_A_Holds(int total)
    {
        doc.hex(3, 3).victoryPoints = int16_t(total);
        doc.hex(3, 3).control = NAT_GERMAN;
    }
};

TEST_F(Victory, NoObjectivesNoPoints)
{
    const VictorySummary s = Victory_Summary(doc);
    EXPECT_TRUE(s.objectives.empty());
    EXPECT_EQ(s.locationsA, 0);
    EXPECT_EQ(s.locationsB, 0);
}

// Objectives come row by row: y = 0 before y = 1 before y = 2. Hexes held by a third nation or by
// no one are still listed but count for neither side.
TEST_F(Victory, ObjectivesComeRowByRowWithTheirHolderAndCountOnlyForTheirSide)
{
    doc.hex(5, 0).victoryPoints = 4;
    doc.hex(5, 0).control = NAT_RUSSIAN;
    doc.hex(0, 1).victoryPoints = 3;
    doc.hex(0, 1).control = NAT_GERMAN;
    doc.hex(7, 2).victoryPoints = 2;
    doc.hex(7, 2).control = NAT_AMERICAN;  // held by neither side
    doc.hex(8, 2).victoryPoints = 1;
    doc.hex(8, 2).control = NONE;
    const VictorySummary s = Victory_Summary(doc);
    ASSERT_EQ(s.objectives.size(), 4u);
    EXPECT_EQ(s.objectives[0].x, 5);
    EXPECT_EQ(s.objectives[0].side, "Side B");
    EXPECT_EQ(s.objectives[0].ownership, "Russian");
    EXPECT_EQ(s.objectives[1].x, 0);
    EXPECT_EQ(s.objectives[1].side, "Side A");
    EXPECT_EQ(s.objectives[2].ownership, "American");
    EXPECT_EQ(s.objectives[2].side, "None");
    EXPECT_EQ(s.objectives[3].ownership, "None");
    EXPECT_EQ(s.locationsA, 3);
    EXPECT_EQ(s.locationsB, 4);
}

// Worked totals: A gets 2 from objectives, plus 3 side-B squads lost at 2 each, plus 1 own leader
// exited at 4, which is 12. B gets 1 side-A vehicle lost at 5 plus 2 own leaders exited at 4 each,
// which is 13.
TEST_F(Victory, TotalsAddEnemyLossesAndOwnExits)
{
    Side_A_Holds(2);
    doc.casualtiesB[VK_SQUAD] = 3;
    doc.killPointsB[VK_SQUAD] = 2;   // side A scores 2 per side-B squad lost
    doc.casualtiesA[VK_AFV] = 1;
    doc.killPointsA[VK_AFV] = 5;
    doc.exitPoints[VK_LEADER] = 4;
    doc.exitedA[VK_LEADER] = 1;
    doc.exitedB[VK_LEADER] = 2;
    const VictorySummary s = Victory_Summary(doc);
    EXPECT_EQ(s.totalA, 2 + 6 + 4);
    EXPECT_EQ(s.totalB, 5 + 8);
}

// With the thresholds 5, 8, 12 and 20: 4 is below 5, a Major Defeat; 6 is a Minor Defeat; 10 a
// Draw; 12 a Minor Victory; 20 a Major Victory. With one human, the Draw carries no nation.
TEST_F(Victory, HumanAgainstComputerNamesTheHumanSidesLevel)
{
    struct Case { int total; const char* text; };
    const Case cases[] = {{4, "GERMAN Major Defeat"}, {6, "GERMAN Minor Defeat"}, {10, "Draw"},
                          {12, "GERMAN Minor Victory"}, {20, "GERMAN Major Victory"}};
    for (const Case& c : cases) {
        Side_A_Holds(c.total);
        EXPECT_EQ(Victory_Summary(doc).outcome, c.text) << c.total;
    }
}

// 3 is below the Minor Defeat threshold of 5, so the outcome is a Major Defeat even though 3
// reaches the Major Defeat value of 1.
TEST_F(Victory, BelowMinorDefeatIsAMajorDefeatWhateverTheMajorDefeatValue)
{
    doc.outcomeA[OUT_MAJOR_DEFEAT] = 1;
    Side_A_Holds(3);
    EXPECT_EQ(Victory_Summary(doc).outcome, "GERMAN Major Defeat");
}

TEST_F(Victory, ComputerSideANamesSideBsLevel)
{
    doc.controllerA = CTRL_COMPUTER;
    doc.controllerB = CTRL_HUMAN;
    doc.hex(1, 1).victoryPoints = 12;
    doc.hex(1, 1).control = NAT_RUSSIAN;
    EXPECT_EQ(Victory_Summary(doc).outcome, "RUSSIAN Minor Victory");
}

// With two humans, both sides are named: A's 9 is a Draw and B's 25 a Major Victory, and here the
// Draw carries the nation name.
TEST_F(Victory, TwoHumansNameBothSidesAndADrawNamesTheSide)
{
    doc.controllerB = CTRL_HUMAN;
    Side_A_Holds(9);
    doc.hex(1, 1).victoryPoints = 25;
    doc.hex(1, 1).control = NAT_RUSSIAN;
    EXPECT_EQ(Victory_Summary(doc).outcome, "GERMAN Draw  and  RUSSIAN Major Victory");
}

// With side A of no nationality, the outcome text is empty.
TEST_F(Victory, ASideOfNoNationalityAddsNoWords)
{
    doc.scenario.sideA = NONE;
    EXPECT_EQ(Victory_Summary(doc).outcome, "");
}

} // namespace
} // namespace gh
