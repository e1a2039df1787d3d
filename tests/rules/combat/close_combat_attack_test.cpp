/*
 * Checks the close-combat odds table and the melee, ambush and close-combat attack routines
 * against dice whose rolls are fixed in advance. The two odds tests call CC_Odds_Column and
 * CC_Kill_Number directly. The other tests build a hex through a fixture, set the dice with
 * State_For_Rolls, call one attack or check routine, and then compare the log lines and the
 * closeCombatWork counters. The first melee test finds the German squad not yet eliminated after
 * an attack, so the later attack tests read their results from those counters rather than from the
 * unit records.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "rules/combat/close_combat_attack.h"
#include "rules/combat/close_combat_hex.h"
#include "rules/combat/close_combat_odds.h"
#include "support/board_builder.h"
#include "support/dice_script.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

using test::Roll;

TEST(CloseCombatOdds, ColumnsOfTheRatio)
{
    // One row gives an attack strength, a defence strength and the column expected for their
    // ratio.
    struct Case { float attack, defence; int column; };
    // The rows run through the columns 0 to 13 in order. They test the bounds at exact ratios
    // (1:8, 10:1) and just past them, and the zero cases must land on column 13 or column 0
    // without dividing by zero.
    const Case cases[] = {
        {3.0f, 18.0f, 2},    // one sixth: the 1:6 column, read against a double bound
        {1.0f, 6.0f, 2},
        {1.0f, 9.0f, 0},     // below 1:8
        {1.0f, 8.0f, 1},     // exactly 1:8
        {1.0f, 4.0f, 3},
        {1.0f, 2.0f, 4},
        {1.0f, 1.0f, 5},
        {3.0f, 2.0f, 6},
        {2.0f, 1.0f, 7},
        {3.0f, 1.0f, 8},
        {4.0f, 1.0f, 9},
        {6.0f, 1.0f, 10},
        {8.0f, 1.0f, 11},
        {10.0f, 1.0f, 12},   // exactly 10 to 1
        {10.5f, 1.0f, 13},   // beyond
        {4.0f, 0.0f, 13},    // nobody defends
        {0.0f, 5.0f, 0},     // nobody attacks
        {0.0f, 0.0f, 0},     // neither: a defined column, not an undefined ratio
    };
    // The loop runs every row inside one test, so the two strengths go into the failure message to
    // show which row failed.
    for (const Case& c : cases)
        EXPECT_EQ(CC_Odds_Column(c.attack, c.defence), c.column) << c.attack << " : " << c.defence;
}

TEST(CloseCombatOdds, KillNumberIsTheColumn)
{
    test::GameFixture f;
    // In a fresh fixture each of the 14 columns maps to a kill number equal to its own index.
    for (int column = 0; column <= 13; ++column) EXPECT_EQ(CC_Kill_Number(f.doc, column), column);
}

// Two squads in melee in hex (5, 5): an American one of the acting side, a German one.
struct MeleeHex : test::GameFixture {
    // The base class is built before its members, so the fixture's doc exists when the board wraps
    // it.
    test::BoardBuilder board{doc};
    UnitRecord* american;
    UnitRecord* german;

    MeleeHex()
    {
        doc.phasingSide = NAT_AMERICAN;
        doc.otherSide = NAT_GERMAN;
        board.hex(5, 5);
        german = &board.unit(5, 5, NAT_GERMAN);
        // The German squad goes in the first stack and the American squad in the second stack of
        // the same hex.
        american = &board.unit_in_second_stack(5, 5, NAT_AMERICAN);
        // Both squads get firepower 4 and the melee flag, so 4 against 4 gives column 5 wherever a
        // test leaves them unchanged.
        for (UnitRecord* u : {german, american}) {
            u->firepower = 4;
            u->melee = 1;
        }
    }
};

TEST(CloseCombatAttack, AMeleeAttackIsRecordedNotApplied)
{
    MeleeHex h;
    // 4 against 4 is column 5; two dice of 1 and 3 make 4, below the kill number 5.
    h.dice.set_state(test::State_For_Rolls({{6, 1}, {6, 3}}));
    // The call names the American side, and the result it records is the German squad eliminated.
    Melee_Attack_First_Side(h.game, NAT_AMERICAN, 5, 5);

    // Each result line is followed by a line holding a single space.
    EXPECT_EQ(h.view.log_lines(), (std::vector<std::string>{"CLOSE COMBAT Result: Defender Eliminated", " "}));
    EXPECT_EQ(h.view.log[0].colour, (LogColour{255, 0, 0}));
    EXPECT_EQ(h.game.closeCombatWork.meleeFirstElim, 1);
    EXPECT_EQ(h.game.closeCombatWork.meleeFirstElimSide, NAT_GERMAN);
    EXPECT_EQ(h.german->eliminated, 0);  // nothing happens before the other side has attacked
}

// Firepower 7 halved gives 3.5, and dropping the fraction leaves 3, so 3 against 4 reads column 4.
TEST(CloseCombatAttack, PinnedAttackersFightAtHalfStrengthAndTheSecondSideAttacksTheGivenSide)
{
    MeleeHex h;
    h.german->firepower = 7;
    h.german->pinned = 1;  // 7 halved, fractions dropped: 3 against 4 is column 4
    // The rolls 2 and 2 make 4, which equals the kill number 4 of column 4, so the result is a
    // reduction and not an elimination.
    h.dice.set_state(test::State_For_Rolls({{6, 2}, {6, 2}}));
    // The second-side call is given the American side, and the counters record that same side as
    // reduced.
    Melee_Attack_Second_Side(h.game, NAT_AMERICAN, 5, 5);

    EXPECT_EQ(h.view.log_lines(), (std::vector<std::string>{"CLOSE COMBAT Result: Defender Casualty Reduced", " "}));
    EXPECT_EQ(h.game.closeCombatWork.meleeSecondReduce, 1);
    EXPECT_EQ(h.game.closeCombatWork.meleeSecondReduceSide, NAT_AMERICAN);
}

TEST(CloseCombatAttack, BrokenDefendersAreReadTwoLowerOnTheSameRoll)
{
    MeleeHex h;
    // A second German unit joins the defence, raising the German strength to 8.
    UnitRecord& brokenGerman = h.board.unit(5, 5, NAT_GERMAN);
    brokenGerman.firepower = 4;
    brokenGerman.melee = 1;
    brokenGerman.broken = 1;
    // 4 against 8 is column 4; a roll of 6 is no effect on the unbroken, 4 = 4 reduces a broken one.
    h.dice.set_state(test::State_For_Rolls({{6, 3}, {6, 3}}));
    Melee_Attack_First_Side(h.game, NAT_AMERICAN, 5, 5);

    EXPECT_EQ(h.view.log_lines(), (std::vector<std::string>{"CLOSE COMBAT Result: No Effect", " ",
                                                            "CLOSE COMBAT Result: Broken Defender Casualty Reduced",
                                                            " "}));
    // A broken result goes to its own counter, and the ordinary reduce counter stays at zero.
    EXPECT_EQ(h.game.closeCombatWork.meleeFirstBrokenReduce, 1);
    EXPECT_EQ(h.game.closeCombatWork.meleeFirstReduce, 0);
}

TEST(CloseCombatAttack, TheLeaderOfLowestTypeLendsHisModifierAndTiredDefendersHelp)
{
    MeleeHex h;
    UnitRecord& sergeant = h.board.unit_in_second_stack(5, 5, NAT_AMERICAN, UNIT_LEADER);
    sergeant.melee = 1;
    sergeant.unitType = 51;
    sergeant.leadershipDrm = 0;
    UnitRecord& major = h.board.unit_in_second_stack(5, 5, NAT_AMERICAN, UNIT_LEADER);
    major.melee = 1;
    // Of the two leader types, 48 is the lower, so its -2 applies. With type 51's 0, the roll
    // would be 9 - 1 = 8, which is above the kill number 6.
    major.unitType = 48;
    major.leadershipDrm = -2;
    // A tired defender takes a further 1 off the attacker's roll.
    h.german->tired = 1;
    // Attack 4 + 1 + 1 = 6 against 4: column 6. Roll 9, -2 leader, -1 tired defender = 6: reduced.
    h.dice.set_state(test::State_For_Rolls({{6, 4}, {6, 5}}));
    Melee_Attack_First_Side(h.game, NAT_AMERICAN, 5, 5);
    EXPECT_EQ(h.view.log_lines()[0], "CLOSE COMBAT Result: Defender Casualty Reduced");
}

// Close combat in hex (8, 8) between an American squad that advanced in and a German squad.
struct CloseCombatHex : test::GameFixture {
    test::BoardBuilder board{doc};
    UnitRecord* american;
    UnitRecord* german;

    // The terrain is a parameter because whether an ambush check happens depends on it.
    explicit CloseCombatHex(int16_t terrain)
    {
        doc.phasingSide = NAT_AMERICAN;
        doc.otherSide = NAT_GERMAN;
        board.hex(8, 8, terrain);
        german = &board.unit(8, 8, NAT_GERMAN);
        american = &board.unit_in_second_stack(8, 8, NAT_AMERICAN);
        for (UnitRecord* u : {german, american}) {
            u->firepower = 4;
            // Here the squads carry the closeCombat flag where the melee fixture sets melee.
            u->closeCombat = 1;
        }
    }
};

TEST(Ambush, ThreeTimesTheAmbushersSumMustStayBelowTheDefenders)
{
    struct Case { int dieA, dieB; bool ambush; };
    // The first die is tripled and must stay below the second die. 3 against 4 ambushes, while 6
    // against 6 and 3 against 3 do not, so a tie fails.
    const Case cases[] = {{1, 4, true}, {2, 6, false}, {1, 3, false}};
    for (const Case& c : cases) {
        // Each row gets a fresh hex, so no log lines or dice state carry over from the row before.
        CloseCombatHex h(TER_WOODS);
        h.dice.set_state(test::State_For_Rolls({{6, c.dieA}, {6, c.dieB}}));
        EXPECT_EQ(Check_Ambush(h.game, NAT_AMERICAN, 8, 8), c.ambush ? 1 : 0);
        EXPECT_EQ(h.view.log_lines(), (std::vector<std::string>{
                                          c.ambush ? "Ambush check: American Attacker vs German Defender  - Ambush!"
                                                   : "Ambush check: American Attacker vs German Defender  - Ambush fails."}));
    }
}

TEST(Ambush, NoneInTheOpenNorInWoodsOnAHill)
{
    for (int16_t terrain : {TER_CLEAR, TER_WOODS_1}) {
        CloseCombatHex h(terrain);
        // The dice state is saved so the test can show that no roll was used up.
        const uint16_t before = h.dice.state();
        EXPECT_EQ(Check_Ambush(h.game, NAT_AMERICAN, 8, 8), 0);
        EXPECT_TRUE(h.view.log.empty());
        EXPECT_EQ(h.dice.state(), before);  // nothing rolled
    }
}

TEST(Ambush, GroupTotalsCountQualityStateAndLeaders)
{
    // The Germans: an out-of-command conscript squad with a -1 leader: 1 + 2 - 1 = 2.
    CloseCombatHex h(TER_WOODS);
    h.german->quality = QUALITY_CONSCRIPT;
    h.german->outOfCommand = 1;
    UnitRecord& leader = h.board.unit(8, 8, NAT_GERMAN, UNIT_LEADER);
    leader.closeCombat = 1;
    leader.leadershipDrm = -1;
    // American die 1 (sum 1, times 3 = 3) against German die 1 + 2 = 3: no ambush; with die 2, 4: ambush.
    h.dice.set_state(test::State_For_Rolls({{6, 1}, {6, 1}}));
    EXPECT_EQ(Check_Ambush(h.game, NAT_AMERICAN, 8, 8), 0);
    // One more on the German die turns 3 against 3 into 3 against 4, so the check is strictly
    // less-than.
    h.dice.set_state(test::State_For_Rolls({{6, 1}, {6, 2}}));
    EXPECT_EQ(Check_Ambush(h.game, NAT_AMERICAN, 8, 8), 1);
}

TEST(Ambush, AGreenSquadCountsOnlyWithoutAnUnbrokenLeader)
{
    CloseCombatHex h(TER_WOODS);
    // A green squad alone gives the German group a total of 1.
    h.german->quality = QUALITY_GREEN;
    // German total 1: die 3 + 1 = 4 beats 3 x 1.
    h.dice.set_state(test::State_For_Rolls({{6, 1}, {6, 3}}));
    EXPECT_EQ(Check_Ambush(h.game, NAT_AMERICAN, 8, 8), 1);

    // Adding an unbroken leader with modifier 0 removes the green squad's 1, leaving 3 against 3
    // and no ambush.
    UnitRecord& leader = h.board.unit(8, 8, NAT_GERMAN, UNIT_LEADER);
    leader.closeCombat = 1;
    leader.leadershipDrm = 0;
    // The dice are set again because the first check used up the scripted rolls.
    h.dice.set_state(test::State_For_Rolls({{6, 1}, {6, 3}}));
    EXPECT_EQ(Check_Ambush(h.game, NAT_AMERICAN, 8, 8), 0);
}

TEST(CloseCombatAttack, TheSecondCloseCombatAttackRollsOnceAgainstEveryDefender)
{
    CloseCombatHex h(TER_CLEAR);
    // Only one result line is expected, so the broken American defender gets no second reading.
    h.american->broken = 1;  // broken defenders get no reading of their own here
    // The rolls 1 and 2 make 3, below the kill number 5 for 4 against 4, so the defender is
    // eliminated.
    h.dice.set_state(test::State_For_Rolls({{6, 1}, {6, 2}}));
    CC_Attack_Second_Side(h.game, NAT_AMERICAN, 8, 8);
    EXPECT_EQ(h.view.log_lines(), (std::vector<std::string>{"CLOSE COMBAT Result: Defender Eliminated", " "}));
    EXPECT_EQ(h.game.closeCombatWork.ccSecondElim, 1);
    // The call names the American side, and the counters record that side as the eliminated one.
    EXPECT_EQ(h.game.closeCombatWork.ccSecondElimSide, NAT_AMERICAN);
}

} // namespace
} // namespace gh
