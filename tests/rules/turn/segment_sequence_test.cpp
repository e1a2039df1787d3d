// The next-segment command: the cycle of segments through set-up and two game turns with the
// acting sides, the turn counter and what is shown; the Reinforcements segments passed through;
// the ends of the scenario.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/selection/selection.h"
#include "rules/turn/segment_sequence.h"
#include "rules/turn/turn_end.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

using test::GameFixture;

constexpr Nationality SIDE_A = NAT_GERMAN;
constexpr Nationality SIDE_B = NAT_RUSSIAN;

// A two-player game of `turns` turns in side A's set-up, one unit of each side on the map.
struct SequenceFixture : GameFixture {
    explicit SequenceFixture(int16_t turns = 2)
    {
        doc.scenario.sideA = SIDE_A;
        doc.scenario.sideB = SIDE_B;
        doc.scenario.turns = turns;
        doc.scenario.fogOfWar = FOW_OFF;
        doc.turnLimit = turns;
        doc.turn = 0;
        doc.segment = SEG_SETUP_A;
        doc.nextSegment = SEG_SETUP_B;
        doc.phasingSide = SIDE_A;
        doc.otherSide = SIDE_B;
        doc.controllerA = CTRL_HUMAN;
        doc.controllerB = CTRL_HUMAN;
        Add_Unit(0, SIDE_A, true);
        Add_Unit(1, SIDE_B, true);
    }

    UnitRecord& Add_Unit(int number, Nationality side, bool onMap, uint16_t entryTurn = 0)
    {
        UnitRecord& u = doc.units[number];
        u.id = uint16_t(number);
        u.side = side;
        u.onMap = onMap ? 1 : 0;
        u.entryTurn = entryTurn;
        return u;
    }

    // Where the game stands: "segment acting-side turn", e.g. "6005 B 0".
    std::string State() const
    {
        return std::to_string(doc.segment.v) + (doc.phasingSide == SIDE_A ? " A " : " B ") +
               std::to_string(doc.turn);
    }

    // One press of the next-segment button; the calls it made on the view that show where the
    // game stands (headers, panels, trees, messages). Repaints of the map and the hex contents and
    // the log clearing of the entry routines are left out: the entries' tests pin those.
    std::vector<std::string> Next()
    {
        const size_t before = view.calls.size();
        OnNextSegment(game);
        return Shown({view.calls.begin() + long(before), view.calls.end()});
    }

    static std::vector<std::string> Shown(std::vector<std::string> calls)
    {
        std::erase_if(calls, [](const std::string& c) {
            return c == "Draw_Map" || c == "Display_Hex_Units" || c == "Log_Clear";
        });
        return calls;
    }
};

std::string Header(Nationality side, Segment segment)
{
    return "Draw_Turn_Segment_Header: " + std::to_string(side.v) + " " + std::to_string(segment.v);
}

using Calls = std::vector<std::string>;

// What ending the action selection shows, with nothing selected (as in these games).
Calls End_Of_Action()
{
    SequenceFixture f;
    End_Action_Selection(f.game);
    return SequenceFixture::Shown(f.view.calls);
}

// The refresh after an entry routine; with the set-up tree refreshed first in the placement,
// Administrative and Fire segments.
Calls Refresh(Nationality side, Segment segment, bool setupTree)
{
    Calls calls;
    if (setupTree) calls.push_back("Refresh_Setup_Tree");
    calls.insert(calls.end(), {Header(side, segment), "Update_Command_Buttons"});
    const Calls endOfAction = End_Of_Action();
    calls.insert(calls.end(), endOfAction.begin(), endOfAction.end());
    return calls;
}

Calls Join(Calls a, const Calls& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Calls Passed_Through(Nationality side, Segment segment)
{
    return Join({Header(side, segment), "Hide_Command_Controls"}, End_Of_Action());
}

TEST(SegmentSequence, RunsSetUpAndTwoGameTurnsSegmentBySegmentThenShowsTheOutcome)
{
    SequenceFixture f(2);
    // Side B's player turn, then side A's; the Reinforcements segments (6002, 6013) are passed
    // through in the call that leaves the segment before them, since no one has anything to place.
    const std::vector<std::string> playerTurns = {
        "6003 B", "6004 A", "6005 B", "6006 B", "6007 A", "6008 B", "6009 B", "6010 A", "6011 B", "6012 B",
        "6014 A", "6015 B", "6016 A", "6017 A", "6018 B", "6019 A", "6020 A", "6021 B", "6022 A", "6023 A",
    };
    std::vector<std::string> expected = {"6001 B 0"};
    for (int turn = 0; turn < 2; ++turn)
        for (size_t i = 0; i < playerTurns.size(); ++i) {
            // The turn passes at the end of side A's Close Combat segment, in the call that enters it.
            const int shownTurn = i + 1 == playerTurns.size() ? turn + 1 : turn;
            expected.push_back(playerTurns[i] + " " + std::to_string(shownTurn));
        }

    std::vector<std::string> states;
    std::vector<Calls> calls;
    for (size_t i = 0; i < expected.size(); ++i) {
        calls.push_back(f.Next());
        states.push_back(f.State());
        EXPECT_EQ(f.doc.otherSide, f.doc.phasingSide == SIDE_A ? SIDE_B : SIDE_A) << states.back();
    }
    EXPECT_EQ(states, expected);

    // Side B's set-up: the set-up tree and the header, no fog of war.
    EXPECT_EQ(calls[0], Refresh(SIDE_B, SEG_SETUP_B, true));
    // Side B's Reinforcements passed through (the view shows no turn message on turn 0), then
    // the first Administrative step.
    EXPECT_EQ(calls[1], Join(Join({"Show_Turn_Message"}, Passed_Through(SIDE_B, SEG_REINFORCEMENTS_1)),
                             Refresh(SIDE_B, SEG_ADMIN_1A, true)));
    EXPECT_EQ(calls[2], Refresh(SIDE_A, SEG_ADMIN_1B, true));
    EXPECT_EQ(calls[3], Refresh(SIDE_B, SEG_FIRE_1, true));
    EXPECT_EQ(calls[4], Refresh(SIDE_B, SEG_MOVEMENT_1, false));
    // The rout steps draw the map once more after the computer's rout driver.
    EXPECT_EQ(calls[7], Refresh(SIDE_B, SEG_ROUT_1A, false));
    EXPECT_EQ(calls[8], Refresh(SIDE_A, SEG_ROUT_1B, false));
    EXPECT_EQ(calls[10], Refresh(SIDE_B, SEG_CLOSE_COMBAT_1, false));
    // Side A's Reinforcements passed through without a turn message.
    EXPECT_EQ(calls[11], Join(Passed_Through(SIDE_A, SEG_REINFORCEMENTS_2), Refresh(SIDE_A, SEG_ADMIN_2A, true)));
    EXPECT_EQ(calls[20], Refresh(SIDE_A, SEG_CLOSE_COMBAT_2, false));
    EXPECT_EQ(calls[21], Join(Join({"Show_Turn_Message"}, Passed_Through(SIDE_B, SEG_REINFORCEMENTS_1)),
                              Refresh(SIDE_B, SEG_ADMIN_1A, true)));
    EXPECT_TRUE(f.view.messages.empty());

    // Two turns played: the outcome, and the game stays where it ended, however often asked.
    for (int press = 0; press < 2; ++press) {
        EXPECT_EQ(f.Next(), Calls{"Show_Victory_Dialog"});
        EXPECT_EQ(f.State(), "6023 A 2");
        EXPECT_EQ(f.doc.nextSegment, SEG_REINFORCEMENTS_1);
    }
}

// The header's counter names the game turn of the segment on screen, counted from one, in every
// segment of a game turn: also in side A's Close Combat segment, at whose end the record's turn
// has already passed to the next while it is still on screen. The next turn's first segment
// reads the next turn; the outcome of the last turn reads the last turn.
TEST(SegmentSequence, TheHeaderNamesTheTurnOfTheSegmentOnScreen)
{
    SequenceFixture f(2);
    struct Shown {
        std::string state;  // segment, acting side and the record's turn
        int counter;
    };
    std::vector<Shown> expected = {{"6000 A 0", 1}, {"6001 B 0", 1}};
    const char* const segments[] = {"6003 B", "6004 A", "6005 B", "6006 B", "6007 A", "6008 B", "6009 B",
                                    "6010 A", "6011 B", "6012 B", "6014 A", "6015 B", "6016 A", "6017 A",
                                    "6018 B", "6019 A", "6020 A", "6021 B", "6022 A", "6023 A"};
    for (int turn = 0; turn < 2; ++turn)
        for (const char* segment : segments) {
            const bool last = std::string(segment) == "6023 A";
            expected.push_back({std::string(segment) + " " + std::to_string(last ? turn + 1 : turn), turn + 1});
        }

    std::vector<Shown> shown = {{f.State(), Turn_On_Screen(f.game)}};
    while (shown.size() < expected.size()) {
        f.Next();
        shown.push_back({f.State(), Turn_On_Screen(f.game)});
    }
    // The outcome after the last turn, asked for again and again.
    f.Next();
    shown.push_back({f.State(), Turn_On_Screen(f.game)});
    expected.push_back({"6023 A 2", 2});

    ASSERT_EQ(shown.size(), expected.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].state, expected[i].state) << "press " << i;
        EXPECT_EQ(shown[i].counter, expected[i].counter) << "press " << i << ", " << shown[i].state;
    }
}

// A game saved in the last Close Combat segment of a game turn: once its work is done the turn
// has passed; while the computer still has close combats to resolve in it, it has not.
TEST(SegmentSequence, ASavedGameTellsWhetherTheTurnPassedInItsSegment)
{
    struct Case {
        Segment segment;
        int32_t computerToAct;
        bool passed;
    };
    const Case cases[] = {
        {SEG_CLOSE_COMBAT_2, 0, true},
        {SEG_CLOSE_COMBAT_2, 1, false},
        {SEG_CLOSE_COMBAT_1, 0, false},
        {SEG_ADVANCE_2, 0, false},
        {SEG_REINFORCEMENTS_1, 0, false},
    };
    for (const Case& c : cases) {
        SequenceFixture f(3);
        f.doc.segment = c.segment;
        f.doc.computerToAct = c.computerToAct;
        EXPECT_EQ(Game_Turn_Passed_In_Saved_Segment(f.doc), c.passed) << c.segment.v << " " << c.computerToAct;
    }
}

TEST(SegmentSequence, EveryCallDropsThePiecePickedForPlacing)
{
    for (int16_t turns : {int16_t(2), int16_t(0)}) {  // a game going on, and one that is over
        SequenceFixture f(turns);
        f.doc.placingUnit = 1;
        f.doc.placingWeapon = 1;
        OnNextSegment(f.game);
        EXPECT_EQ(f.doc.placingUnit, 0) << turns;
        EXPECT_EQ(f.doc.placingWeapon, 0) << turns;
    }
}

TEST(SegmentSequence, AReinforcementsSegmentWithSomethingToPlaceWaitsForThePlayer)
{
    SequenceFixture f(3);
    f.Add_Unit(2, SIDE_B, false, 1);  // side B's reinforcement of turn 1 (shown as turn 2)
    f.Add_Unit(3, SIDE_A, false, 2);  // side A's of turn 2: not yet on turn 1
    f.doc.turn = 1;
    f.doc.segment = SEG_CLOSE_COMBAT_2;
    f.doc.nextSegment = SEG_REINFORCEMENTS_1;
    f.doc.phasingSide = SIDE_A;
    f.doc.otherSide = SIDE_B;

    EXPECT_EQ(f.Next(), Join({"Show_Turn_Message"}, Refresh(SIDE_B, SEG_REINFORCEMENTS_1, true)));
    EXPECT_EQ(f.State(), "6002 B 1");
    EXPECT_EQ(f.doc.nextSegment, SEG_ADMIN_1A);

    f.doc.segment = SEG_CLOSE_COMBAT_1;
    f.doc.nextSegment = SEG_REINFORCEMENTS_2;
    f.doc.phasingSide = SIDE_B;
    f.doc.otherSide = SIDE_A;
    f.Next();
    EXPECT_EQ(f.State(), "6014 A 1");
}

TEST(SegmentSequence, SideBForcesLeftUnplacedInSetUpWaitForTheNextTurn)
{
    // Leaving side B's set-up the other side is side A, so side B's first Reinforcements segment
    // is passed through even with a unit of side B still to place.
    SequenceFixture f(3);
    f.Add_Unit(2, SIDE_B, false, 0);
    f.Next();
    ASSERT_EQ(f.State(), "6001 B 0");
    f.Next();
    EXPECT_EQ(f.State(), "6003 B 0");
}

struct ReinforcementCase {
    const char* name;
    Controller controllerA, controllerB;
    Nationality otherSide;  // the other side of the segment being left
    Nationality pieceSide;
    bool onMap, exitedMap, eliminated, heldBack;
    uint16_t entryTurn;
    bool vehicle;
    int expected;
};

class ReinforcementTest : public testing::TestWithParam<ReinforcementCase> {};

TEST_P(ReinforcementTest, SideBHasReinforcements)
{
    const ReinforcementCase& c = GetParam();
    SequenceFixture f(5);
    f.doc.turn = 2;
    f.doc.controllerA = c.controllerA;
    f.doc.controllerB = c.controllerB;
    f.doc.otherSide = c.otherSide;
    if (c.vehicle) {
        AfvRecord& a = f.doc.afvs[7];
        a.id = 7;
        a.side = c.pieceSide;
        a.onMap = c.onMap;
        a.exitedMap = c.exitedMap;
        a.eliminated = c.eliminated;
        a.oobHidden = c.heldBack;
        a.entryTurn = int16_t(c.entryTurn);
    } else {
        UnitRecord& u = f.Add_Unit(7, c.pieceSide, c.onMap, c.entryTurn);
        u.exitedMap = c.exitedMap;
        u.eliminated = c.eliminated;
        u.oobHidden = c.heldBack;
    }
    EXPECT_EQ(Side_B_Has_Reinforcements(f.game), c.expected);
    EXPECT_EQ(Side_A_Has_Reinforcements(f.game), 0);
}

const auto H = CTRL_HUMAN;
const auto C = CTRL_COMPUTER;

INSTANTIATE_TEST_SUITE_P(
    SegmentSequence, ReinforcementTest,
    testing::Values(
        ReinforcementCase{"WaitingUnit", H, H, SIDE_B, SIDE_B, false, false, false, false, 2, false, 1},
        ReinforcementCase{"WaitingVehicle", H, H, SIDE_B, SIDE_B, false, false, false, false, 1, true, 1},
        ReinforcementCase{"EntryTurnToCome", H, H, SIDE_B, SIDE_B, false, false, false, false, 3, false, 0},
        ReinforcementCase{"VehicleEntryTurnToCome", H, H, SIDE_B, SIDE_B, false, false, false, false, 3, true, 0},
        ReinforcementCase{"OnTheMap", H, H, SIDE_B, SIDE_B, true, false, false, false, 0, false, 0},
        ReinforcementCase{"ExitedTheMap", H, H, SIDE_B, SIDE_B, false, true, false, false, 0, false, 0},
        ReinforcementCase{"Eliminated", H, H, SIDE_B, SIDE_B, false, false, true, false, 0, true, 0},
        ReinforcementCase{"HeldBack", H, H, SIDE_B, SIDE_B, false, false, false, true, 0, false, 0},
        ReinforcementCase{"HeldBackVehicle", H, H, SIDE_B, SIDE_B, false, false, false, true, 0, true, 0},
        ReinforcementCase{"LeavingSideBSegment", H, H, SIDE_A, SIDE_B, false, false, false, false, 0, false, 0},
        ReinforcementCase{"OtherSidesPiece", H, H, SIDE_B, SIDE_A, false, false, false, false, 0, false, 0},
        ReinforcementCase{"HumanSideB", C, H, SIDE_B, SIDE_B, false, false, false, false, 0, false, 1},
        ReinforcementCase{"HumanSideBHeldBack", C, H, SIDE_B, SIDE_B, false, false, false, true, 0, false, 0},
        ReinforcementCase{"ComputerSideBHeldBackComes", H, C, SIDE_B, SIDE_B, false, false, false, true, 0, false, 1},
        ReinforcementCase{"ComputerSideBLeavingItsSegment", H, C, SIDE_A, SIDE_B, false, false, false, false, 0, false, 0}),
    [](const testing::TestParamInfo<ReinforcementCase>& info) { return std::string(info.param.name); });

TEST(SegmentSequence, EndsAfterTheLastTurn)
{
    // With 6 turns the call after side A's Close Combat of turn 5 shows the outcome.
    SequenceFixture f(6);
    f.doc.turn = 5;
    f.doc.segment = SEG_ADVANCE_2;
    f.doc.nextSegment = SEG_CLOSE_COMBAT_2;
    f.Next();
    EXPECT_EQ(f.State(), "6023 A 6");
    EXPECT_EQ(f.Next(), Calls{"Show_Victory_Dialog"});
    EXPECT_EQ(f.doc.segment, SEG_CLOSE_COMBAT_2);
}

TEST(SegmentSequence, AScenarioOfNoTurnsIsOverAtOnce)
{
    SequenceFixture f(0);
    EXPECT_EQ(f.Next(), Calls{"Show_Victory_Dialog"});
    EXPECT_EQ(f.doc.segment, SEG_SETUP_A);
    EXPECT_EQ(f.doc.nextSegment, SEG_SETUP_B);
}

TEST(SegmentSequence, WhenOnlySideBPlaysTheLastTurnItEndsAfterItsCloseCombat)
{
    for (bool endsEarly : {true, false}) {
        SequenceFixture f(3);
        f.doc.lastTurnEndsEarly = endsEarly;
        f.doc.turn = 2;
        f.doc.segment = SEG_ADVANCE_1;
        f.doc.nextSegment = SEG_CLOSE_COMBAT_1;
        f.doc.phasingSide = SIDE_B;
        f.doc.otherSide = SIDE_A;

        f.Next();
        EXPECT_EQ(f.State(), endsEarly ? "6012 B 3" : "6012 B 2");
        EXPECT_EQ(f.doc.scenario.ended, endsEarly ? 1 : 0);
        const Calls next = f.Next();
        if (endsEarly) {
            EXPECT_EQ(next, Calls{"Show_Victory_Dialog"});
            EXPECT_EQ(f.State(), "6012 B 3");
        } else {
            EXPECT_EQ(f.State(), "6014 A 2");  // side A's player turn is played
        }
    }
}

TEST(SegmentSequence, TheLastTurnRuleWaitsForTheLastTurn)
{
    SequenceFixture f(3);
    f.doc.lastTurnEndsEarly = 1;
    f.doc.turn = 1;
    f.doc.segment = SEG_ADVANCE_1;
    f.doc.nextSegment = SEG_CLOSE_COMBAT_1;
    f.Next();
    EXPECT_EQ(f.State(), "6012 B 1");
    EXPECT_EQ(f.doc.scenario.ended, 0);
}

TEST(SegmentSequence, EndsWhenASideHasNothingLeftIfTheScenarioAsksForIt)
{
    struct Case {
        const char* name;
        bool endWhenEliminated;
        bool sideBUnitEliminated;
        bool sideBReinforcement;   // an unplaced unit of side B, not yet entered
        bool sideBVehicle;
        bool over;
    };
    const Case cases[] = {
        {"wiped out", true, true, false, false, true},
        {"plays on without the option", false, true, false, false, false},
        {"reinforcements to come count", true, true, true, false, false},
        {"a vehicle counts", true, true, false, true, false},
        {"not wiped out", true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SequenceFixture f(3);
        f.doc.endWhenSideEliminated = c.endWhenEliminated;
        f.doc.units[1].eliminated = c.sideBUnitEliminated;
        if (c.sideBReinforcement) f.Add_Unit(2, SIDE_B, false, 2);
        if (c.sideBVehicle) {
            f.doc.afvs[0].id = 0;
            f.doc.afvs[0].side = SIDE_B;
        }
        EXPECT_EQ(Scenario_Is_Over(f.game), c.over) << c.name;
        const Calls calls = f.Next();
        EXPECT_EQ(calls == Calls{"Show_Victory_Dialog"}, c.over) << c.name;
        EXPECT_EQ(f.doc.segment, c.over ? SEG_SETUP_A : SEG_SETUP_B) << c.name;
    }
}

TEST(SegmentSequence, AnEndedScenarioShowsItsOutcome)
{
    SequenceFixture f(5);
    f.doc.scenario.ended = 1;
    EXPECT_EQ(f.Next(), Calls{"Show_Victory_Dialog"});
    EXPECT_EQ(f.doc.segment, SEG_SETUP_A);
}

TEST(SegmentSequence, ANextCodeOutsideTheSequenceChangesNothing)
{
    for (Segment code : {SEG_SETUP_A, Segment{6024}, Segment{int16_t(NONE)}}) {
        SequenceFixture f(3);
        f.doc.nextSegment = code;
        EXPECT_TRUE(f.Next().empty()) << code.v;
        EXPECT_EQ(f.State(), "6000 A 0");
        EXPECT_EQ(f.doc.nextSegment, code);
    }
}

TEST(SegmentSequence, TheComputersCloseCombatIsLeftToItsDriver)
{
    // The computer's Close Combat driver resolves the segment, refreshes and applies the
    // turn-end rules itself.
    SequenceFixture f(3);
    f.doc.controllerA = CTRL_COMPUTER;
    f.doc.turn = 1;
    f.doc.segment = SEG_ADVANCE_2;
    f.doc.nextSegment = SEG_CLOSE_COMBAT_2;
    f.doc.scenario.variableEndTurn = 1;
    f.doc.scenario.variableEndDr = 6;
    EXPECT_TRUE(f.Next().empty());
    EXPECT_EQ(f.State(), "6023 A 1");
    EXPECT_EQ(f.doc.scenario.ended, 0);
}

TEST(SegmentSequence, TheVariableEndRollComesAtTheEndOfTheGameTurn)
{
    // Dice state 0: the next die of six is a 2.
    for (int16_t endDr : {int16_t(2), int16_t(1)}) {
        SequenceFixture f(6);
        f.dice.set_state(0);
        f.doc.scenario.variableEndTurn = 1;
        f.doc.scenario.variableEndDr = endDr;
        f.doc.turn = 1;
        f.doc.segment = SEG_ADVANCE_2;
        f.doc.nextSegment = SEG_CLOSE_COMBAT_2;

        const Calls calls = f.Next();
        const std::string line =
            endDr == 2 ? "Scenario ended because Die Roll dr 2 <= Scenario Variable End dr 2"
                       : "Failed to end Scenario because Die Roll dr 2 > Scenario Variable End dr 1";
        EXPECT_EQ(calls, Join(Refresh(SIDE_A, SEG_CLOSE_COMBAT_2, false),
                              {"Log_Write: ", "Log_Write: " + line}));
        // The turn passes whatever the roll gave; the outcome comes with the next call.
        EXPECT_EQ(f.State(), "6023 A 2");
        EXPECT_EQ(f.doc.scenario.ended, endDr == 2 ? 1 : 0);
        EXPECT_EQ(f.Next() == Calls{"Show_Victory_Dialog"}, endDr == 2);
    }
}

// The drivers the segment sequence handed the segment to, in order (the computer opponent's hooks
// of Game, each recording its name here).
std::vector<std::string> handedOver;

void Record_Hand_Overs(ComputerHooks& h)
{
    h.reinforcementsSegment = [](Game&) { handedOver.push_back("reinforcements"); };
    h.rallyStep = [](Game&) { handedOver.push_back("rally"); };
    h.administrativeSegment = [](Game&) { handedOver.push_back("administrative"); };
    h.obaBlast = [](Game&) { handedOver.push_back("OBA blast"); };
    h.fireSegment = [](Game&) { handedOver.push_back("fire"); };
    h.movementSegment = [](Game&) { handedOver.push_back("movement"); };
    h.obaBlastDefensiveFire = [](Game&) { handedOver.push_back("OBA blast defensive"); };
    h.defensiveFireSegment = [](Game&) { handedOver.push_back("defensive fire"); };
    h.advancingFireSegment = [](Game&) { handedOver.push_back("advancing fire"); };
    h.routSegment = [](Game&) { handedOver.push_back("rout"); };
    h.advanceSegment = [](Game&) { handedOver.push_back("advance"); };
    h.closeCombatSegment = [](Game&) { handedOver.push_back("close combat"); };
}

struct HandOverCase {
    const char* name;
    Segment from;
    Segment entered;
    bool computerSides;   // both sides computer-played (else both human)
    std::vector<std::string> drivers;
};

class HandOverTest : public testing::TestWithParam<HandOverCase> {};

TEST_P(HandOverTest, TheEnteredSegmentGoesToTheComputersDriver)
{
    // Every segment ends with the computer opponent's driver of that segment, which does
    // nothing unless the acting side is computer-played; its artillery strikes first in the
    // Fire and Defensive Fire segments only when the acting side is the computer's, and the
    // Close Combat segment of a computer side is the driver's alone.
    const HandOverCase& c = GetParam();
    SequenceFixture f(3);
    if (c.computerSides) f.doc.controllerA = f.doc.controllerB = CTRL_COMPUTER;
    f.doc.turn = 1;
    f.doc.segment = c.from;
    f.doc.nextSegment = c.entered;
    Record_Hand_Overs(f.game.computer);
    handedOver.clear();
    OnNextSegment(f.game);
    EXPECT_EQ(f.doc.segment, c.entered);
    EXPECT_EQ(handedOver, c.drivers);
}

INSTANTIATE_TEST_SUITE_P(
    SegmentSequence, HandOverTest,
    testing::Values(
        HandOverCase{"Rally", SEG_REINFORCEMENTS_1, SEG_ADMIN_1A, false, {"rally"}},
        HandOverCase{"Administrative", SEG_ADMIN_1A, SEG_ADMIN_1B, false, {"administrative"}},
        HandOverCase{"FireOfHumans", SEG_ADMIN_1B, SEG_FIRE_1, false, {"fire"}},
        HandOverCase{"FireOfTheComputer", SEG_ADMIN_1B, SEG_FIRE_1, true, {"OBA blast", "fire"}},
        HandOverCase{"Movement", SEG_FIRE_1, SEG_MOVEMENT_1, false, {"movement"}},
        HandOverCase{"DefensiveFireOfHumans", SEG_MOVEMENT_1, SEG_DEFENSIVE_FIRE_1, false, {"defensive fire"}},
        HandOverCase{"DefensiveFireOfTheComputer", SEG_MOVEMENT_1, SEG_DEFENSIVE_FIRE_1, true,
                     {"OBA blast defensive", "defensive fire"}},
        HandOverCase{"AdvancingFire", SEG_DEFENSIVE_FIRE_1, SEG_ADVANCING_FIRE_1, false, {"advancing fire"}},
        HandOverCase{"Rout", SEG_ADVANCING_FIRE_1, SEG_ROUT_1A, false, {"rout"}},
        HandOverCase{"Advance", SEG_ROUT_1B, SEG_ADVANCE_1, false, {"advance"}},
        HandOverCase{"CloseCombatOfHumans", SEG_ADVANCE_1, SEG_CLOSE_COMBAT_1, false, {}},
        HandOverCase{"CloseCombatOfTheComputer", SEG_ADVANCE_1, SEG_CLOSE_COMBAT_1, true, {"close combat"}}),
    [](const testing::TestParamInfo<HandOverCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace gh
