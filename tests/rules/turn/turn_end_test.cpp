// The end of a game turn: the variable end roll, and the campaign game's refit, automatic rally
// and day and night turns.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/turn/turn_end.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

using test::GameFixture;

// Dice state 0 gives a 2 on the next die of six.
constexpr uint16_t STATE_ROLLING_2 = 0;

// One row of the variable-end table: the scenario's variable end turn and dr, the current turn,
// the ended flag beforehand, then what the check must return, whether it rolls and the log it
// writes.
struct VariableEndCase {
    const char* name;
    // A value of 0 means the scenario has no variable end, and those rows return 0 without rolling
    // even when ended is already 1.
    int16_t variableEndTurn;
    // The roll ends the scenario when it is at most this value: with the die fixed at 2, a dr of 2
    // ends it and a dr of 1 does not.
    int16_t variableEndDr;
    int16_t turn;
    int32_t endedBefore;
    int expectedResult;
    // True when the check consumes a die, seen as the fixture's dice state moving off
    // STATE_ROLLING_2.
    bool rolls;
    std::vector<std::string> log;
};

class VariableEndTest : public testing::TestWithParam<VariableEndCase> {};

TEST_P(VariableEndTest, RollsFromItsTurnOnUntilTheScenarioEnds)
{
    const VariableEndCase& c = GetParam();
    GameFixture f(STATE_ROLLING_2);
    f.doc.scenario.variableEndTurn = c.variableEndTurn;
    f.doc.scenario.variableEndDr = c.variableEndDr;
    f.doc.scenario.ended = c.endedBefore;
    f.doc.turn = c.turn;

    // With a variable end set and ended already 1, the check returns 1 without rolling, even
    // before its turn as in BeforeItsTurnEndedByTheLastTurnRule.
    EXPECT_EQ(Check_Variable_End(f.game), c.expectedResult);
    // Without a variable end the routine answers 0 even for a scenario already ended.
    EXPECT_EQ(f.doc.scenario.ended, c.endedBefore || c.expectedResult ? 1 : 0);
    EXPECT_EQ(f.dice.state() != STATE_ROLLING_2, c.rolls);
    // A roll writes an empty line first, then the verdict with both dr values in it.
    EXPECT_EQ(f.view.log_lines(), c.log);
    for (const test::LoggedLine& line : f.view.log) EXPECT_FALSE(line.coloured);
}

// Each instance takes the row's name field, so a failure reports a name such as RollEqualEnds.
INSTANTIATE_TEST_SUITE_P(
    TurnEnd, VariableEndTest,
    testing::Values(
        VariableEndCase{"NoVariableEnd", 0, 6, 9, 0, 0, false, {}},
        VariableEndCase{"NoVariableEndOnceEnded", 0, 6, 9, 1, 0, false, {}},
        VariableEndCase{"BeforeItsTurn", 3, 6, 2, 0, 0, false, {}},
        VariableEndCase{"BeforeItsTurnEndedByTheLastTurnRule", 3, 6, 2, 1, 1, false, {}},
        VariableEndCase{"AlreadyEnded", 3, 6, 3, 1, 1, false, {}},
        VariableEndCase{"RollEqualEnds", 3, 2, 3, 0, 1, true,
                        {"", "Scenario ended because Die Roll dr 2 <= Scenario Variable End dr 2"}},
        VariableEndCase{"RollOneMoreGoesOn", 3, 1, 4, 0, 0, true,
                        {"", "Failed to end Scenario because Die Roll dr 2 > Scenario Variable End dr 1"}}),
    [](const testing::TestParamInfo<VariableEndCase>& info) { return std::string(info.param.name); });

// With the variable end from turn 1 and the die at 2, a dr of 6 ends the scenario and a dr of 1
// does not, yet End_Game_Turn moves turn 1 to 2 in both.
TEST(TurnEnd, TheGameTurnPassesWhateverTheRollGave)
{
    for (int16_t endDr : {int16_t(6), int16_t(1)}) {
        GameFixture f(STATE_ROLLING_2);
        f.doc.scenario.variableEndTurn = 1;
        f.doc.scenario.variableEndDr = endDr;
        f.doc.turn = 1;
        End_Game_Turn(f.game);
        EXPECT_EQ(f.doc.turn, 2);
        EXPECT_EQ(f.doc.scenario.ended, endDr == 6 ? 1 : 0);
    }
}

struct CampaignTurnCase {
    int16_t turn;         // the new turn, counted from 0
    bool refit;
    bool night;
};

TEST(TurnEnd, CampaignTurnsBringRefitsAndNights)
{
    // Refits fall on 12, 24 and 492 and nights on 8 to 11, 20 and 503, while 504 and 512 expect
    // neither, unlike 12 and 20 below them.
    const CampaignTurnCase cases[] = {
        {1, false, false},  {7, false, false},  {8, false, true},    {11, false, true},
        {12, true, false},  {20, false, true},  {24, true, false},   {492, true, false},
        {503, false, true}, {504, false, false}, {512, false, false},
    };
    for (const CampaignTurnCase& c : cases) {
        GameFixture f;
        ScenarioRecord& s = f.doc.scenario;
        s.campaignGame = 1;
        // Automatic rally starts on, so a non-refit turn shows it switched off and a refit turn
        // shows it kept on.
        s.automaticRally = 1;   // the refit turn before
        // A night turn must copy nightVisibility (2) into currentVisibility and a day turn
        // dayVisibility (NONE); the starting 99 and isDay 0 make either write visible.
        s.dayVisibility = NONE;
        s.nightVisibility = 2;
        s.isDay = 0;
        s.currentVisibility = 99;
        s.oba[0].moduleType = OBA_GB_200;
        s.oba[0].available = 0;
        s.oba[0].accessFailures = 2;  // contact lost for good
        // A slot whose module type is NONE stays unavailable even on a refit.
        s.oba[1].moduleType = NONE;
        s.oba[1].available = 0;
        // One exhausted flag in each of the three record kinds: a refit clears all three, any
        // other turn leaves them set.
        f.doc.supportWeapons[99].wpExhausted = 1;
        f.doc.ordnance[0].apdsExhausted = 1;
        f.doc.afvs[50].outOfHeat = 1;
        f.doc.turn = c.turn;

        Campaign_Turn_Events(f.game);

        const std::string turn = "turn " + std::to_string(c.turn);
        EXPECT_EQ(s.automaticRally, c.refit ? 1 : 0) << turn;
        EXPECT_EQ(s.oba[0].available, c.refit ? 1 : 0) << turn;
        EXPECT_EQ(s.oba[0].accessFailures, c.refit ? 0 : 2) << turn;
        EXPECT_EQ(s.oba[1].available, 0) << turn;
        EXPECT_EQ(f.doc.supportWeapons[99].wpExhausted, c.refit ? 0 : 1) << turn;
        EXPECT_EQ(f.doc.ordnance[0].apdsExhausted, c.refit ? 0 : 1) << turn;
        EXPECT_EQ(f.doc.afvs[50].outOfHeat, c.refit ? 0 : 1) << turn;
        EXPECT_EQ(s.isDay, c.night ? 0 : 1) << turn;
        EXPECT_EQ(s.currentVisibility, c.night ? 2 : int16_t(NONE)) << turn;
    }
}

// Turn 20 is a night turn in the campaign table; with campaignGame 0 the day flag, visibility,
// rally and ammunition all stay as set.
TEST(TurnEnd, OutsideACampaignTheTurnChangesNothing)
{
    GameFixture f;
    ScenarioRecord& s = f.doc.scenario;
    s.campaignGame = 0;
    s.automaticRally = 1;
    s.isDay = 1;
    s.currentVisibility = 5;
    s.nightVisibility = 1;
    f.doc.afvs[0].outOfSmoke = 1;
    f.doc.turn = 20;
    Campaign_Turn_Events(f.game);
    EXPECT_EQ(s.automaticRally, 1);
    EXPECT_EQ(s.isDay, 1);
    EXPECT_EQ(s.currentVisibility, 5);
    EXPECT_EQ(f.doc.afvs[0].outOfSmoke, 1);
}

// Every exhaustion flag of every support weapon, ordnance and AFV record is set, and after the
// refit the sum of all of them must be 0.
TEST(TurnEnd, TheRefitGivesBackEveryAmmunitionOfEveryRecord)
{
    GameFixture f;
    CQARVDoc& doc = f.doc;
    for (SupportWeaponRecord& w : doc.supportWeapons) w.smokeExhausted = w.wpExhausted = 1;
    for (OrdnanceRecord& o : doc.ordnance)
        o.smokeExhausted = o.wpExhausted = o.heExhausted = o.apExhausted = o.apcrExhausted =
            o.apdsExhausted = o.heatExhausted = 1;
    for (AfvRecord& a : doc.afvs)
        a.outOfSmoke = a.outOfWp = a.outOfHe = a.outOfAp = a.outOfApcr = a.outOfApds = a.outOfHeat = 1;

    Campaign_Refit(f.game);

    int left = 0;
    for (const SupportWeaponRecord& w : doc.supportWeapons) left += w.smokeExhausted + w.wpExhausted;
    for (const OrdnanceRecord& o : doc.ordnance)
        left += o.smokeExhausted + o.wpExhausted + o.heExhausted + o.apExhausted + o.apcrExhausted +
                o.apdsExhausted + o.heatExhausted;
    for (const AfvRecord& a : doc.afvs)
        left += a.outOfSmoke + a.outOfWp + a.outOfHe + a.outOfAp + a.outOfApcr + a.outOfApds + a.outOfHeat;
    EXPECT_EQ(left, 0);
}

} // namespace
} // namespace gh
