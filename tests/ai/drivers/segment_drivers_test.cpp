// The computer's segment drivers and its resume: a finished segment is closed with its
// completion message and the next segment asked for; a human side's Movement segment and the
// set-up do nothing on a resume.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "ai/drivers/computer_pump.h"
#include "ai/drivers/segment_drivers.h"
#include "ai/computer_opponent.h"
#include "session/player_inputs.h"
#include "session/save_game.h"
#include "state/saved_game.h"
#include "state/document.h"
#include "rules/turn/segment_sequence.h"
#include "state/segment_table.h"
#include "support/board_builder.h"
#include "support/dice_script.h"
#include "support/game_driver.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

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
    bool called(const std::string& name) const
    {
        return std::find(view.calls.begin(), view.calls.end(), name) != view.calls.end();
    }
};

TEST(ComputerStep, AHumanSidesMovementOnlyEmptiesTheLogAndHidesTheButton)
{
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
    // The next segment is asked for, and entered when the pump runs it.
    EXPECT_EQ(f.doc.segment, SEG_ADMIN_1A);
    EXPECT_EQ(f.game.ui.pendingContinuation, ComputerContinuation::NextSegment);
    Pump_Computer(f.game, 100, false);
    EXPECT_NE(f.doc.segment, SEG_ADMIN_1A);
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
    ASSERT_EQ(f.game.ui.selectedHex, (HexPair{NONE, NONE}));
    const uint16_t start = test::State_For_Rolls({{6, 2}});
    f.dice.set_state(start);
    OnComputerSegment(f.game);
    EXPECT_EQ(v.shocked, 0);
    EXPECT_EQ(v.unconfirmedKill, 0);
    EXPECT_NE(f.dice.state(), start);
    EXPECT_EQ(f.doc.selAfv, NONE);
    EXPECT_EQ(f.view.processingMessages.front(), "Administrative Segment: Computer Opponent Processing completed...");
}

TEST(ComputerStep, TheLastCloseCombatShowsItsMessageAndStartsTheNextTurn)
{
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

// --- the drivers

// A German computer (side A) against a Russian human (side B), the computer acting in `segment`.
struct DriverBench : test::GameFixture {
    test::BoardBuilder b{doc};
    explicit DriverBench(Segment segment, Controller a = CTRL_COMPUTER, Controller bSide = CTRL_HUMAN)
    {
        doc.scenario.sideA = NAT_GERMAN;
        doc.scenario.sideB = NAT_RUSSIAN;
        doc.scenario.turns = 5;
        doc.scenario.fogOfWar = FOW_OFF;
        doc.turnLimit = 5;
        doc.turn = 1;
        doc.segment = segment;
        const SegmentRow* row = Segment_Row(segment);
        doc.nextSegment = row ? row->next : SEG_SETUP_B;
        const bool aActs = !row || row->acting == ActingSide::A;
        doc.phasingSide = aActs ? NAT_GERMAN : NAT_RUSSIAN;
        doc.otherSide = aActs ? NAT_RUSSIAN : NAT_GERMAN;
        doc.controllerA = a;
        doc.controllerB = bSide;
        doc.computerToAct = 0;
        game.ui.gameRunning = true;
        Install_Computer_Opponent(game);
        for (auto& column : doc.hexes)
            for (HexRecord& hex : column) hex.fowState = HEX_SEEN;
        b.unit(5, 5, NAT_GERMAN);
        b.unit(20, 20, NAT_RUSSIAN);
    }
    // A placed demolition charge of a German squad next to Russians in (x, y).
    void Charge_Into(int x, int y)
    {
        UnitRecord& placer = b.unit(x - 1, y, NAT_GERMAN);
        b.unit(x, y, NAT_RUSSIAN);
        SupportWeaponRecord& charge = b.carried_weapon(placer, SW_GE_DEMO_CHARGE);
        charge.placedCharge = 1;
        charge.x = int16_t(x);
        charge.y = int16_t(y);
    }
    // Every call of the screen but the redraws, which the nested and the looping forms place
    // differently around a segment's end.
    std::vector<std::string> noticed() const
    {
        std::vector<std::string> out;
        for (const std::string& c : view.calls)
            if (c.rfind("Draw_Map", 0) != 0 && c.rfind("Display_Hex_Units", 0) != 0) out.push_back(c);
        return out;
    }
};

TEST(SegmentDrivers, WithTwoHumansNoDriverDoesAnything)
{
    using Driver = void (*)(Game&);
    const std::pair<Segment, Driver> drivers[] = {
        {SEG_SETUP_B, Computer_Setup_Segment},
        {SEG_REINFORCEMENTS_1, Computer_Reinforcements_Segment},
        {SEG_ADMIN_1A, Computer_Rally_Step},
        {SEG_ADMIN_1B, Computer_Administrative_Segment},
        {SEG_FIRE_1, Computer_Fire_Segment},
        {SEG_MOVEMENT_1, Computer_Movement_Segment},
        {SEG_DEFENSIVE_FIRE_1, Computer_Defensive_Fire_Segment},
        {SEG_ADVANCING_FIRE_1, Computer_Advancing_Fire_Segment},
        {SEG_ROUT_1A, Computer_Rout_Segment},
        {SEG_ADVANCE_1, Computer_Advance_Segment},
        {SEG_CLOSE_COMBAT_1, Computer_Close_Combat_Segment},
    };
    for (const auto& [segment, driver] : drivers) {
        DriverBench f(segment, CTRL_HUMAN, CTRL_HUMAN);
        f.Charge_Into(10, 10);   // even a placed charge is left alone
        const uint16_t dice = f.dice.state();
        driver(f.game);
        EXPECT_TRUE(f.view.calls.empty()) << segment.v;
        EXPECT_EQ(f.dice.state(), dice) << segment.v;
        EXPECT_EQ(f.game.ui.pendingContinuation, ComputerContinuation::None) << segment.v;
        EXPECT_EQ(f.doc.supportWeapons[0].placedCharge, 1) << segment.v;
    }
}

TEST(SegmentDrivers, EverySegmentTheComputerHasNothingToDoInClosesAtOnceWithItsText)
{
    struct Case {
        Segment segment;
        void (*driver)(Game&);
        const char* text;
        bool buttonsReset;   // the closing of a step segment puts the human's buttons back
    };
    const Case cases[] = {
        {SEG_SETUP_A, Computer_Setup_Segment, "Pre-Game Setup Segment: Computer Opponent Processing completed...", false},
        {SEG_REINFORCEMENTS_2, Computer_Reinforcements_Segment, "Reinforcements Segment: Computer Opponent Processing completed...", false},
        {SEG_ADMIN_1B, Computer_Administrative_Segment, "Administrative Segment: Computer Opponent Processing completed...", false},
        {SEG_FIRE_2, Computer_Fire_Segment, "Fire Segment: Computer Opponent Processing completed...", true},
        {SEG_MOVEMENT_2, Computer_Movement_Segment, "Movement Segment: Computer Opponent Processing completed...", true},
        {SEG_DEFENSIVE_FIRE_1, Computer_Defensive_Fire_Segment, "Defensive Fire Segment: Computer Opponent Processing completed...", true},
        {SEG_ADVANCING_FIRE_2, Computer_Advancing_Fire_Segment, "Advancing Fire Segment: Computer Opponent Processing completed...", true},
        {SEG_ROUT_2A, Computer_Rout_Segment, "Rout Segment: Computer Opponent Processing completed...", true},
        {SEG_ROUT_1B, Computer_Rout_Segment, "Rout Segment: Computer Opponent Processing completed...", true},
        {SEG_ADVANCE_2, Computer_Advance_Segment, "Advance Segment: Computer Opponent Processing completed...", true},
    };
    for (const Case& c : cases) {
        DriverBench f(c.segment);
        ASSERT_EQ(f.doc.phasingSide, NAT_GERMAN) << c.segment.v;
        f.doc.computerToAct = 1;
        c.driver(f.game);
        EXPECT_EQ(f.view.processingMessages, std::vector<std::string>{c.text}) << c.segment.v;
        EXPECT_EQ(f.game.ui.pendingContinuation, ComputerContinuation::NextSegment) << c.segment.v;
        EXPECT_EQ(f.doc.segment, c.segment) << "the next segment waits for the pump";
        const bool shown = std::find(f.view.calls.begin(), f.view.calls.end(), "Show_Next_Segment_Button") !=
                           f.view.calls.end();
        EXPECT_EQ(shown, c.buttonsReset) << c.segment.v;
        EXPECT_EQ(f.doc.computerToAct, c.buttonsReset ? 0 : 1) << c.segment.v;
    }
}

TEST(SegmentDrivers, TheRallyStepLeavesItsMessageToTheAdministrativeSegment)
{
    DriverBench f(SEG_ADMIN_2A);
    Computer_Rally_Step(f.game);
    EXPECT_TRUE(f.view.processingMessages.empty());
    EXPECT_EQ(f.game.ui.pendingContinuation, ComputerContinuation::None);
}

TEST(SegmentDrivers, AHumanFireSegmentAgainstTheComputerShowsNothingAndStaysOpen)
{
    DriverBench f(SEG_FIRE_1);   // side B, the human, fires
    ASSERT_EQ(f.doc.phasingSide, NAT_RUSSIAN);
    Computer_Fire_Segment(f.game);
    EXPECT_TRUE(f.view.processingMessages.empty());
    EXPECT_EQ(f.game.ui.pendingContinuation, ComputerContinuation::None);
    EXPECT_EQ(f.doc.segment, SEG_FIRE_1);
}

// The computer's demolition charges in its Advancing Fire segment: one attack a step.
TEST(SegmentDrivers, WithFireInterruptionEachChargeWaitsForTheResume)
{
    DriverBench f(SEG_ADVANCING_FIRE_2);
    f.Charge_Into(10, 10);
    f.Charge_Into(14, 10);
    f.game.ui.optFireInterruption = true;
    Computer_Advancing_Fire_Segment(f.game);
    EXPECT_EQ(f.doc.computerToAct, 1);
    EXPECT_EQ(f.game.ui.pendingContinuation, ComputerContinuation::None);
    EXPECT_TRUE(f.view.processingMessages.empty());
    EXPECT_TRUE(f.view.pauses.empty());
    EXPECT_EQ(f.doc.supportWeapons[1].placedCharge, 1) << "the second charge waits";

    // A click while the computer waits is dropped; the resume goes on.
    EXPECT_EQ(Input_Left_Click(f.game, 3, 3).outcome, InputOutcome::Ignored);
    EXPECT_EQ(Input_Key(f.game, ' ').outcome, InputOutcome::Done);   // Space: the resume alone shows
    EXPECT_EQ(f.doc.computerToAct, 1);
    EXPECT_TRUE(f.view.processingMessages.empty());
    EXPECT_EQ(Input_Key(f.game, ' ').outcome, InputOutcome::Done);
    EXPECT_EQ(f.view.processingMessages,
              std::vector<std::string>{"Advancing Fire Segment: Computer Opponent Processing completed..."});
    EXPECT_EQ(f.doc.computerToAct, 0);
    EXPECT_EQ(f.game.ui.pendingContinuation, ComputerContinuation::NextSegment);
    EXPECT_TRUE(f.view.pauses.empty());
}

TEST(SegmentDrivers, WithoutFireInterruptionTheChargesFollowHalfASecondApart)
{
    DriverBench f(SEG_ADVANCING_FIRE_2);
    f.Charge_Into(10, 10);
    f.Charge_Into(14, 10);
    f.game.ui.optFireInterruption = false;
    Computer_Advancing_Fire_Segment(f.game);
    EXPECT_EQ(f.game.ui.pendingContinuation, ComputerContinuation::ResumeAfterPause);
    EXPECT_EQ(f.doc.computerToAct, 1) << "a game saved in the pause shows the resume";
    // Neither button is up while the computer goes on by itself, and no input gets through.
    EXPECT_EQ(Input_Key(f.game, ' ').outcome, InputOutcome::Refused);
    EXPECT_EQ(Input_Command_Button(f.game, CommandButton::NextSegment).outcome, InputOutcome::Ignored);
    EXPECT_EQ(Input_Right_Click(f.game, 10, 10).outcome, InputOutcome::Ignored);

    // Two resumes, each after its pause; the second closes the segment.
    const PumpResult first = Pump_Computer(f.game, 2, false);
    EXPECT_EQ(first.steps, 2);
    EXPECT_EQ(f.view.pauses, (std::vector<int>{500, 500}));
    EXPECT_EQ(f.view.processingMessages,
              std::vector<std::string>{"Advancing Fire Segment: Computer Opponent Processing completed..."});
    EXPECT_EQ(f.doc.computerToAct, 0);
    EXPECT_EQ(f.game.ui.pendingContinuation, ComputerContinuation::NextSegment);
}

// The looping pump and the nested calls play a computer chain in the same order: a segment
// with two charges and the computer's Rout segment, then, once the human has left his own Rout
// segment, the computer's Advance and Close Combat segments, the turn's end, and the human's
// Administrative segment where the chain stops.
TEST(SegmentDrivers, ThePumpAndTheNestedCallsPlayTheSameChain)
{
    auto play = [](bool nested) {
        auto f = std::make_unique<DriverBench>(SEG_ADVANCING_FIRE_2);
        f->Charge_Into(10, 10);
        f->Charge_Into(14, 10);
        UnitRecord& broken = f->b.unit(30, 30, NAT_RUSSIAN);
        broken.broken = 1;
        broken.rallyMorale = 8;
        f->game.ui.optFireInterruption = false;
        f->dice.set_state(4242);
        if (nested) f->game.computer.continueWith = Run_Computer_Chain_Nested;
        Computer_Advancing_Fire_Segment(f->game);
        if (!nested) {
            EXPECT_TRUE(Pump_Computer(f->game, 1000, false).finished);
        }
        EXPECT_EQ(f->doc.segment, SEG_ROUT_2B);
        EXPECT_EQ(f->doc.phasingSide, NAT_RUSSIAN);
        OnNextSegment(f->game);
        if (!nested) {
            EXPECT_TRUE(Pump_Computer(f->game, 1000, false).finished);
        }
        return f;
    };
    const auto looped = play(false);
    const auto nested = play(true);
    EXPECT_EQ(looped->noticed(), nested->noticed());
    EXPECT_EQ(looped->view.log, nested->view.log);
    EXPECT_EQ(looped->dice.state(), nested->dice.state());
    EXPECT_EQ(test::Saved_Game_Digest(looped->doc), test::Saved_Game_Digest(nested->doc));
    // The chain went through the turn's end into the human's segment.
    EXPECT_EQ(looped->doc.turn, 2);
    EXPECT_EQ(looped->doc.segment, SEG_ADMIN_1A);
    EXPECT_EQ(looped->doc.phasingSide, NAT_RUSSIAN);
    EXPECT_EQ(looped->doc.computerToAct, 0);
    EXPECT_EQ(looped->view.processingMessages,
              (std::vector<std::string>{"Advancing Fire Segment: Computer Opponent Processing completed...",
                                        "Rout Segment: Computer Opponent Processing completed...",
                                        "Advance Segment: Computer Opponent Processing completed...",
                                        "Close Combat Segment: Computer Opponent Processing completed..."}));
}

TEST(SegmentDrivers, AComputerThatNeverFinishesStopsThePumpAtItsCap)
{
    DriverBench f(SEG_CLOSE_COMBAT_2);
    // A resume the segment cannot take (nothing pauses in a set-up segment) keeps the computer
    // waiting: the pump pressing it gives up at its cap.
    f.doc.segment = SEG_SETUP_B;
    f.doc.computerToAct = 1;
    const PumpResult r = Pump_Computer(f.game, 50, true);
    EXPECT_FALSE(r.finished);
    EXPECT_EQ(r.steps, 50);
}

TEST(SegmentDrivers, TheCloseCombatOfTheLastTurnEndsTheScenarioWhenTheLastTurnEndsEarly)
{
    DriverBench f(SEG_CLOSE_COMBAT_1);
    f.doc.controllerA = CTRL_HUMAN;
    f.doc.controllerB = CTRL_COMPUTER;   // side B acts in the first player turn
    f.doc.lastTurnEndsEarly = 1;
    f.doc.turn = f.doc.turnLimit - 1;
    Computer_Close_Combat_Segment(f.game);
    EXPECT_EQ(f.view.processingMessages,
              std::vector<std::string>{"Close Combat Segment: Computer Opponent Processing completed..."});
    EXPECT_EQ(f.doc.scenario.ended, 1);
    EXPECT_EQ(f.doc.turn, f.doc.turnLimit);
    EXPECT_EQ(f.game.ui.pendingContinuation, ComputerContinuation::NextSegment);
}

TEST(SegmentDrivers, AGameSavedWhileTheComputerWaitsLoadsIntoTheSamePause)
{
    for (bool interruption : {true, false}) {
        DriverBench f(SEG_ADVANCING_FIRE_2);
        f.Charge_Into(10, 10);
        f.Charge_Into(14, 10);
        f.game.ui.optFireInterruption = interruption;
        Computer_Advancing_Fire_Segment(f.game);
        const std::vector<uint8_t> saved = Store_Saved_Game(f.game);

        DriverBench loaded(SEG_SETUP_A);
        ASSERT_TRUE(Load_Saved_Game(loaded.game, saved, "pause.sav"));
        loaded.game.ui.optFireInterruption = interruption;
        loaded.game.ui.gameRunning = true;
        EXPECT_EQ(loaded.doc.segment, SEG_ADVANCING_FIRE_2);
        EXPECT_EQ(loaded.doc.computerToAct, 1) << interruption;
        // The resume button is up (alone), and the resume goes on with the second charge.
        EXPECT_EQ(Input_Command_Button(loaded.game, CommandButton::NextSegment).outcome, InputOutcome::Ignored);
        ASSERT_EQ(Input_Key(loaded.game, ' ').outcome, InputOutcome::Done) << interruption;
        EXPECT_EQ(loaded.doc.supportWeapons[1].eliminated, 1) << interruption;
        EXPECT_TRUE(Pump_Computer(loaded.game, 10, true).finished);
        EXPECT_EQ(loaded.view.processingMessages.front(),
                  "Advancing Fire Segment: Computer Opponent Processing completed...");
    }
}

} // namespace
} // namespace gh
