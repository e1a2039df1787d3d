// The computer-step command: a finished segment is closed with its completion message and the
// next segment entered; a human side's Movement segment and the set-up do nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/game.h"
#include "rules/turn/computer_step.h"
#include "state/document.h"
#include "support/board_builder.h"
#include "support/dice_script.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

// Side A is German and phasing, and it is computer-controlled only when computerActs is set. Side
// B is always human. computerToAct starts at 1, and one unit of each side stands far from the
// other.
struct StepBench : test::GameFixture {
    test::BoardBuilder b{doc};
    StepBench(Segment segment, Segment next, bool computerActs)
    {
        doc.scenario.sideA = NAT_GERMAN;
        doc.scenario.sideB = NAT_RUSSIAN;
        doc.scenario.turns = 3;
        doc.scenario.fogOfWar = FOW_OFF;
        doc.turnLimit = 3;
        doc.turn = 0;
        doc.segment = segment;
        doc.nextSegment = next;
        doc.phasingSide = NAT_GERMAN;
        doc.otherSide = NAT_RUSSIAN;
        doc.controllerA = computerActs ? CTRL_COMPUTER : CTRL_HUMAN;
        doc.controllerB = CTRL_HUMAN;
        doc.computerToAct = 1;
        b.unit(5, 5, NAT_GERMAN);
        b.unit(20, 20, NAT_RUSSIAN);
    }
    // True when the view recorded a call with exactly this name.
    bool called(const std::string& name) const
    {
        return std::find(view.calls.begin(), view.calls.end(), name) != view.calls.end();
    }
};

TEST(ComputerStep, AHumanSidesMovementOnlyEmptiesTheLogAndHidesTheButton)
{
    // Three cases: the human's own Movement segment, and set-up and reinforcements while the
    // computer controls side A. Each one only empties the log and hides the step button; it shows
    // no message, leaves the segment in place and keeps computerToAct at 1.
    for (Segment segment : {SEG_MOVEMENT_1, SEG_SETUP_A, SEG_REINFORCEMENTS_2}) {
        StepBench f(segment, Segment(segment.v + 1), segment != SEG_MOVEMENT_1);
        f.view.Log_Write("from before");
        OnComputerSegment(f.game);
        EXPECT_TRUE(f.view.log.empty());
        EXPECT_TRUE(f.called("Hide_Computer_Step_Button"));
        EXPECT_FALSE(f.called("Show_Next_Segment_Button"));
        EXPECT_TRUE(f.view.processingMessages.empty());
        EXPECT_EQ(f.doc.segment, segment);
        EXPECT_EQ(f.doc.computerToAct, 1);
    }
}

TEST(ComputerStep, TheAdministrativeStepRunsTheProceduresClosesTheSegmentAndGoesOn)
{
    // The broken leader rolls 1 + 1 plus one, which makes 3, against rally morale 8 and rallies.
    // Closing the segment then shows the completion message and the next-segment button, clears
    // computerToAct and areaDisplay, and enters the next segment.
    StepBench f(SEG_ADMIN_1A, SEG_ADMIN_1B, true);
    f.b.hex(8, 8).control = NAT_GERMAN;
    UnitRecord& leader = f.b.unit(8, 8, NAT_GERMAN, UNIT_LEADER);
    leader.broken = 1;
    leader.rallyMorale = 8;
    f.doc.scenario.automaticRally = 0;
    f.dice.set_state(test::State_For_Rolls({{6, 1}, {6, 1}}));   // 2 + 1: rallies
    OnComputerSegment(f.game);
    EXPECT_EQ(leader.broken, 0);
    ASSERT_FALSE(f.view.processingMessages.empty());
    EXPECT_EQ(f.view.processingMessages.front(), "Administrative Segment: Computer Opponent Processing completed...");
    EXPECT_TRUE(f.called("Show_Next_Segment_Button"));
    EXPECT_EQ(f.doc.computerToAct, 0);
    EXPECT_EQ(f.doc.areaDisplay, 0);
    EXPECT_NE(f.doc.segment, SEG_ADMIN_1A);   // the next segment has been entered
}

// The computer's Administrative step runs with no hex selected: a Shocked vehicle of the
// computer's side rolls its recovery, and the selection is read from no hex.
TEST(ComputerStep, TheAdministrativeStepRecoversAShockedVehicleWithNothingSelected)
{
    StepBench f(SEG_ADMIN_1A, SEG_ADMIN_1B, true);
    f.doc.scenario.automaticRally = 0;
    f.b.hex(12, 30).control = NAT_GERMAN;
    AfvRecord& v = f.b.vehicle(12, 30, NAT_GERMAN);
    v.shocked = 1;
    // Checks that no hex is selected, so the recovery runs without a selection.
    ASSERT_EQ(f.game.ui.selectedHex, (HexPair{NONE, NONE}));
    const uint16_t start = test::State_For_Rolls({{6, 2}});
    f.dice.set_state(start);
    OnComputerSegment(f.game);
    EXPECT_EQ(v.shocked, 0);
    EXPECT_EQ(v.unconfirmedKill, 0);
    // The state changed, so the recovery die was rolled.
    EXPECT_NE(f.dice.state(), start);
    EXPECT_EQ(f.doc.selAfv, NONE);
    EXPECT_EQ(f.view.processingMessages.front(), "Administrative Segment: Computer Opponent Processing completed...");
}

TEST(ComputerStep, TheLastCloseCombatShowsItsMessageAndStartsTheNextTurn)
{
    // Here the computer is side B and phasing. Closing the second Close Combat segment moves into
    // the next turn, so turn goes from 0 to 1.
    StepBench f(SEG_CLOSE_COMBAT_2, SEG_REINFORCEMENTS_1, true);
    f.doc.phasingSide = NAT_RUSSIAN;
    f.doc.otherSide = NAT_GERMAN;
    f.doc.controllerA = CTRL_HUMAN;
    f.doc.controllerB = CTRL_COMPUTER;
    OnComputerSegment(f.game);
    ASSERT_FALSE(f.view.processingMessages.empty());
    EXPECT_EQ(f.view.processingMessages.front(), "Close Combat Segment: Computer Opponent Processing completed...");
    EXPECT_EQ(f.doc.turn, 1);
    // The Close Combat segment's own refresh comes before the message.
    const auto header = std::find_if(f.view.calls.begin(), f.view.calls.end(), [](const std::string& c) {
        return c.rfind("Draw_Turn_Segment_Header: ", 0) == 0;
    });
    const auto message = std::find_if(f.view.calls.begin(), f.view.calls.end(), [](const std::string& c) {
        return c.rfind("Show_Processing_Message: ", 0) == 0;
    });
    EXPECT_LT(header, message);
}

} // namespace
} // namespace gh
