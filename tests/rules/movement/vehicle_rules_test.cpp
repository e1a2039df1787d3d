#include <gtest/gtest.h>

#include "movement_fixture.h"
#include "rules/movement/bog.h"
#include "rules/movement/hull_turret.h"
#include "rules/movement/radio_contact.h"
#include "rules/movement/reliability.h"
#include "rules/movement/vehicle_commands.h"
#include "rules/movement/vehicle_movement.h"
#include "support/dice_script.h"

namespace gh {
namespace {

// A German tank at (20, 40) facing east, chosen, in the German Movement segment.
struct VehicleFixture : test::MovementFixture {
    AfvRecord& tank = b.vehicle(20, 40, NAT_GERMAN);
    VehicleFixture()
    {
        doc.hex(20, 40).control = NAT_GERMAN;
        tank.typeCode = 5010;
        tank.nameIndex = 9;  // "[GE] PzKpfw IIIH"
        tank.movementKind = MOVE_FULLY_TRACKED;
        tank.movementAllowance = tank.mpLeft = 12.0f;
        tank.stopped = 1;
        tank.hullFacing = 10;
        tank.turretFacing = NONE;
        tank.placedSegment = NONE;
        game.ui.selectedHex = {20, 40};
        Select_Hex(game, 20, 40);
        doc.selAfvChosen = 1;
        doc.afvChosen = 1;
        doc.areaDisplay = 1;
    }
    std::string last_log() const { return view.log.empty() ? std::string() : view.log.back().text; }
    std::vector<std::string> log_texts() const
    {
        std::vector<std::string> out;
        for (const auto& l : view.log) out.push_back(l.text);
        return out;
    }
};

// A start or a stop costs a point but spends the last half point too, leaving the vehicle below
// zero; only a vehicle with nothing left, or already below zero, is refused.
TEST(VehicleCommands, AStartOrAStopSpendsTheLastHalfPointAndIsRefusedOnlyWithNothingLeft)
{
    struct Case {
        bool moving;  // stop a started vehicle, else start a stopped one
        float left;
        float after;  // equal to left when refused
        const char* result;  // the log line, or the refusal
    };
    const Case cases[] = {
        {false, 1.0f, 0.0f, "[GE] PzKpfw IIIH ID#: 0  has Started Engine Forward in HEX [ 20, 40 ]"},
        {false, 0.5f, -0.5f, "[GE] PzKpfw IIIH ID#: 0  has Started Engine Forward in HEX [ 20, 40 ]"},
        {false, 0.0f, 0.0f, "An AFV with No Movement Points left cannot be Started"},
        {false, -0.5f, -0.5f, "An AFV with No Movement Points left cannot be Started"},
        {true, 1.0f, 0.0f, "[GE] PzKpfw IIIH ID#: 0  has Stopped  in HEX [ 20, 40 ]"},
        {true, 0.5f, -0.5f, "[GE] PzKpfw IIIH ID#: 0  has Stopped  in HEX [ 20, 40 ]"},
        {true, 0.0f, 0.0f, "An AFV with No Movement Points left cannot be Stopped"},
        {true, -0.5f, -0.5f, "An AFV with No Movement Points left cannot be Stopped"},
    };
    for (const Case& c : cases) {
        VehicleFixture f;
        f.tank.mpLeft = c.left;
        f.tank.stopped = c.moving ? 0 : 1;
        f.tank.startedForward = c.moving ? 1 : 0;
        f.tank.motionStarted = c.moving ? 1 : 0;
        if (c.moving) OnStopAFV(f.game);
        else OnStartForward(f.game);
        const std::string what = std::string(c.moving ? "stop with " : "start with ") + std::to_string(c.left);
        const bool acts = c.after != c.left;
        EXPECT_EQ(f.tank.mpLeft, c.after) << what;
        EXPECT_EQ(f.tank.stopped, c.moving == acts ? 1 : 0) << what;
        if (!acts) {
            EXPECT_EQ(f.view.messages, std::vector<std::string>{c.result}) << what;
            EXPECT_EQ(f.tank.movedThisSegment, 0) << what;
            continue;
        }
        EXPECT_TRUE(f.view.messages.empty()) << what;
        EXPECT_EQ(f.tank.movedThisSegment, 1) << what;
        EXPECT_EQ(f.tank.mpLastCost, 1.0f) << what;
        EXPECT_EQ(f.last_log(), c.result) << what;
    }
}

// Half a point left also pays for the reliability roll of a start: the dice are thrown.
TEST(VehicleCommands, TheLastHalfPointPaysForAStartWithItsReliabilityRoll)
{
    VehicleFixture f;
    f.tank.typeCode = 7020;
    f.tank.mpLeft = 0.5f;
    f.dice.set_state(test::State_For_Rolls({{6, 6}, {6, 5}}));
    OnStartForward(f.game);
    EXPECT_TRUE(f.view.messages.empty());
    EXPECT_EQ(f.tank.startedForward, 1);
    EXPECT_EQ(f.tank.mpLeft, -0.5f);
    EXPECT_EQ(f.last_log(),
              "[GE] PzKpfw IIIH ID#: 0  PASSED Mechanical Reliability Check and Started Forward in HEX [ 20, 40 ]");
}

TEST(VehicleCommands, APlainCheckTypeFailsOnlyOnDoubleSixAndIsImmobilizedInRed)
{
    for (int white : {5, 6}) {
        VehicleFixture f;
        f.tank.typeCode = 7020;
        f.dice.set_state(test::State_For_Rolls({{6, 6}, {6, white}}));
        OnStartForward(f.game);
        EXPECT_EQ(f.tank.immobilized, white == 6 ? 1 : 0);
        EXPECT_EQ(f.tank.startedForward, white == 6 ? 0 : 1);
        const test::LoggedLine& last = f.view.log.back();
        if (white == 6) {
            EXPECT_EQ(last.text,
                      "[GE] PzKpfw IIIH ID#: 0  FAILED Mechanical Reliability Check and is IMMOBILIZED  in HEX [ 20, 40 ]");
            EXPECT_EQ(last.colour, (LogColour{255, 0, 0}));
        } else {
            EXPECT_EQ(last.text,
                      "[GE] PzKpfw IIIH ID#: 0  PASSED Mechanical Reliability Check and Started Forward in HEX [ 20, 40 ]");
        }
    }
}

TEST(Reliability, AStallCostsTheSecondRollCappedAtThePointsLeft)
{
    struct Case {
        void (*start)(Game&);
        float lastCost;
    };
    // Forward records the full allowance as the capped cost, reverse the roll.
    for (Case c : {Case{OnStartForward, 12.0f}, Case{OnStartReverse, 9.0f}}) {
        VehicleFixture f;
        f.tank.typeCode = 5022;
        f.tank.mpLeft = 4.0f;
        f.dice.set_state(test::State_For_Rolls({{6, 6}, {6, 6}, {6, 4}, {6, 5}}));
        c.start(f.game);
        EXPECT_EQ(f.tank.stopped, 1);
        EXPECT_EQ(f.tank.mpLeft, 0.0f);
        EXPECT_EQ(f.tank.mpLastCost, c.lastCost);
        EXPECT_EQ(f.view.log.back().text,
                  "[GE] PzKpfw IIIH ID#: 0  FAILED Mechanical Reliability Check and STALLED  in HEX [ 20, 40 ]");
    }
}

TEST(Bog, AFullyTrackedVehicleInWoodsBogsOnNineOrMore)
{
    for (int white : {4, 5}) {
        VehicleFixture f;
        f.hex(21, 40).terrain = TER_WOODS;
        f.dice.set_state(test::State_For_Rolls({{6, 4}, {6, white}}));
        AFV_Bog_Check(f.game, f.tank.id, 21, 40);
        EXPECT_EQ(f.tank.bogged, white == 5 ? 1 : 0) << white;
        if (white == 5) {
            ASSERT_EQ(f.view.log.size(), 4u);
            EXPECT_EQ(f.view.log[1].text, "[GE] PzKpfw IIIH ID#: 0  Bogged down in HEX [ 21, 40 ]");
            EXPECT_EQ(f.view.log[1].colour, (LogColour{255, 127, 39}));
            EXPECT_EQ(f.view.log[3].text, "[GE] PzKpfw IIIH ID#: 0  has Stopped  in HEX [ 21, 40 ]");
        }
    }
    VehicleFixture clear;
    const uint16_t before = clear.dice.state();
    AFV_Bog_Check(clear.game, clear.tank.id, 21, 40);
    EXPECT_EQ(clear.dice.state(), before) << "clear ground: no roll";
}

TEST(VehicleMovement, AStartedVehicleMovesIntoItsHullArcAndIsRefusedAFullVehicleSlot)
{
    VehicleFixture f;
    OnStartForward(f.game);
    ASSERT_EQ(f.doc.work(21, 40).legalMove, 1);
    const float cost = f.doc.work(21, 40).moveCost;
    f.click(21, 40);
    Move_Selected_AFV(f.game);
    EXPECT_EQ(f.tank.x, 21);
    EXPECT_EQ(f.doc.hex(21, 40).afv, f.tank.id);
    EXPECT_EQ(f.doc.hex(20, 40).afv, NONE);
    EXPECT_EQ(f.tank.mpLeft, 11.0f - cost);
    EXPECT_EQ(f.tank.mpLastCost, cost);

    // A vehicle slot taken behind the area's back: the move is refused and nothing vanishes.
    VehicleFixture g;
    OnStartForward(g.game);
    AfvRecord& other = g.b.vehicle(21, 40, NAT_GERMAN);
    g.doc.work(21, 40).legalMove = 1;
    g.click(21, 40);
    Move_Selected_AFV(g.game);
    EXPECT_EQ(g.tank.x, 20);
    EXPECT_EQ(g.doc.hex(20, 40).afv, g.tank.id);
    EXPECT_EQ(g.doc.hex(21, 40).afv, other.id);
    EXPECT_EQ(g.view.messages.size(), 1u);
}

// Each step draws one die for its sound, heard or not, and plays at most one sound: tracks by
// the die, the wheeled sounds (kind 208) on 1 to 3 only.
TEST(VehicleMovement, AStepPlaysOneMoveSoundByItsDie)
{
    struct Case {
        int16_t kind;
        int die;
        bool soundOn;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {200, 5, true, {"AFV_MOVE5"}},
        {208, 2, true, {"CAR and HT2"}},
        {208, 4, true, {}},
        {200, 3, false, {}},
    };
    for (const Case& c : cases) {
        VehicleFixture f;
        f.tank.kindCode = c.kind;
        f.game.ui.optSoundFx = c.soundOn;
        OnStartForward(f.game);
        f.view.sounds.clear();
        const uint16_t state = test::State_For_Rolls({{6, c.die}});
        f.dice.set_state(state);
        f.click(21, 40);
        Move_Selected_AFV(f.game);
        ASSERT_EQ(f.tank.x, 21);
        EXPECT_EQ(f.view.sounds, c.sounds) << c.kind << " die " << c.die;
        Dice once;
        once.set_state(state);
        once.Roll_Die(6);
        EXPECT_EQ(f.dice.state(), once.state()) << "one die for the sound";
    }
}

TEST(HullAndTurret, AHullTurnInWoodsNeedsTwoPointsAndTheModifierGrows)
{
    VehicleFixture f;
    f.hex(20, 40).terrain = TER_WOODS;
    f.hex(20, 40).road = int16_t(test::East_West_Road(ROAD_DIRT));  // no bog check
    f.tank.stopped = 0;
    f.tank.startedForward = 1;
    f.tank.mpLeft = 1.5f;
    Rotate_Hull_Key_A(f.game);
    ASSERT_EQ(f.view.messages.size(), 1u);
    EXPECT_EQ(f.view.messages[0], "This AFV doesn't have enoguh Movement Points left to change its HULL");
    EXPECT_EQ(f.tank.hullFacing, 10);

    f.tank.mpLeft = 10.0f;
    for (int expected : {6, 8, 10}) {
        Rotate_Hull_Key_A(f.game);
        EXPECT_EQ(f.tank.hullChangeDrm, expected);
    }
    EXPECT_EQ(f.tank.hullFacing, 13);
    EXPECT_EQ(f.tank.mpLeft, 4.0f);
    EXPECT_EQ(f.view.log.back().text, "[GE] PzKpfw IIIH ID#: 0  has changed HULL  in HEX [ 20, 40 ]");
}

// In open ground a hull turn costs a point but spends the last half point too; only a vehicle with
// nothing left, or already below zero, is refused. In woods the turn needs its two points.
TEST(HullAndTurret, AHullTurnInOpenGroundSpendsTheLastHalfPoint)
{
    struct Case {
        bool woods;
        float left;
        float after;  // equal to left when refused
        const char* refusal;
    };
    const Case cases[] = {
        {false, 0.5f, -0.5f, nullptr},
        {false, 1.0f, 0.0f, nullptr},
        {false, 0.0f, 0.0f, "This AFV doesn't have any more Movement Points left to change its HULL"},
        {false, -0.5f, -0.5f, "This AFV doesn't have any more Movement Points left to change its HULL"},
        {true, 0.5f, 0.5f, "This AFV doesn't have enoguh Movement Points left to change its HULL"},
        {true, -0.5f, -0.5f, "This AFV doesn't have any more Movement Points left to change its HULL"},
    };
    for (const Case& c : cases) {
        VehicleFixture f;
        if (c.woods) f.hex(20, 40).terrain = TER_WOODS;
        f.tank.turretFacing = 0;  // the turret turns with the hull
        f.tank.stopped = 0;
        f.tank.startedForward = 1;
        f.tank.mpLeft = c.left;
        Rotate_Hull_Key_A(f.game);
        const std::string what = std::string(c.woods ? "woods, " : "open, ") + std::to_string(c.left);
        EXPECT_EQ(f.tank.mpLeft, c.after) << what;
        if (c.refusal) {
            EXPECT_EQ(f.view.messages, std::vector<std::string>{c.refusal}) << what;
            EXPECT_EQ(f.tank.hullFacing, 10) << what;
            continue;
        }
        EXPECT_EQ(f.view.messages, std::vector<std::string>{}) << what;
        EXPECT_EQ(f.tank.hullFacing, 11) << what;
        EXPECT_EQ(f.tank.mpLastCost, 1.0f) << what;
        EXPECT_EQ(f.last_log(), "[GE] PzKpfw IIIH ID#: 0  has changed HULL  in HEX [ 20, 40 ]") << what;
    }
}

// A vehicle below zero after spending its last half point has spent all its points: a move is
// refused with the message of a vehicle at zero.
TEST(VehicleMovement, AVehicleBelowZeroIsToldItHasSpentItsPoints)
{
    for (float left : {0.0f, -0.5f}) {
        VehicleFixture f;
        f.tank.stopped = 0;
        f.tank.startedForward = 1;
        f.tank.mpLeft = left;
        f.click(21, 40);
        Move_Selected_AFV(f.game);
        EXPECT_EQ(f.view.messages, std::vector<std::string>{"This AFV has spent all it's Movement Points and cannot move, "
                                                            "change it's HULL in the current Segment"})
            << left;
        EXPECT_EQ(f.tank.x, 20) << left;
    }
}

// The computer's vehicle standing in the exit hex it has entered: with nothing left, at zero or
// below it after its last half point, a move is refused and the refusal ends the command, so
// the vehicle stays on the map. With half a point left a click outside its move area goes on
// to the exit hex's offer, and the computer's vehicle leaves.
TEST(VehicleMovement, AVehicleWithNoPointsLeftInItsExitHexIsRefusedAndStays)
{
    const char* const refusal = "This AFV has spent all it's Movement Points and cannot move, change it's HULL in the "
                                "current Segment";
    struct Case {
        float left;
        bool leaves;
    };
    for (const Case c : {Case{0.0f, false}, Case{-0.5f, false}, Case{-0.75f, false}, Case{0.5f, true}}) {
        VehicleFixture f;
        f.doc.controllerB = CTRL_COMPUTER;  // the German side, moving
        f.hex(20, 40).exitCode = EXIT_HEX_GE;
        f.doc.hex(20, 40).moveMark = 1;
        f.tank.stopped = 0;
        f.tank.startedForward = 1;
        f.tank.mpLeft = c.left;
        f.click(30, 40);
        Move_Selected_AFV(f.game);
        EXPECT_EQ(f.view.messages, c.leaves ? std::vector<std::string>{} : std::vector<std::string>{refusal}) << c.left;
        EXPECT_EQ(f.tank.exitedMap, c.leaves ? 1 : 0) << c.left;
        EXPECT_EQ(f.tank.onMap, c.leaves ? 0 : 1) << c.left;
        EXPECT_EQ(f.doc.hex(20, 40).afv, c.leaves ? uint16_t(NONE) : uint16_t(f.tank.id)) << c.left;
    }
}

TEST(HullAndTurret, ATurretTurnWaitsForTheFirstPointSpent)
{
    VehicleFixture f;
    f.tank.turretFacing = 0;
    Rotate_Turret_Key_E(f.game);
    ASSERT_EQ(f.view.messages.size(), 1u);
    EXPECT_EQ(f.view.messages[0],
              "AFV has to spend a Movement Point in its Movement Segment in order to be able to rotate its TURRET");
    OnStartForward(f.game);
    Rotate_Turret_Key_E(f.game);
    EXPECT_EQ(f.tank.turretFacing, 5);
    EXPECT_EQ(f.tank.turretChangeDrm, 1);
    EXPECT_EQ(f.tank.mgTurretChangeDrm, 1);
    EXPECT_EQ(f.tank.mpLeft, 11.0f) << "a turret turn costs nothing";
}

TEST(RadioContact, ARadiolessVehicleFailsAboveItsNumberAndStops)
{
    VehicleFixture f;
    f.doc.radiolessRule = 1;
    f.doc.scenario.sideA = NAT_RUSSIAN;
    AfvRecord& a = f.b.vehicle(30, 40, NAT_RUSSIAN);
    AfvRecord& b = f.b.vehicle(32, 40, NAT_RUSSIAN);
    for (AfvRecord* v : {&a, &b}) {
        v->radioless = 1;
        v->radioNumber = 7;
        v->nameIndex = 78;
    }
    a.startedForward = 1;
    f.dice.set_state(test::State_For_Rolls({{6, 4}, {6, 4}, {6, 3}, {6, 4}}));
    AFV_Radio_Contact_Check(f.game, NAT_RUSSIAN);
    EXPECT_EQ(a.radioFailed, 1);
    EXPECT_EQ(a.stopped, 1);
    EXPECT_EQ(b.radioFailed, 0);
    EXPECT_EQ(f.view.pauses, (std::vector<int>{3200}));
    EXPECT_EQ(f.view.log[1].text, "[RU] T-34 M41 ID#: 1  FAILED Radio Communication  in HEX [ 30, 40 ]");
    EXPECT_EQ(f.view.log[3].text, "[RU] T-34 M41 ID#: 1  has Stopped  in HEX [ 30, 40 ]");
}

} // namespace
} // namespace gh
