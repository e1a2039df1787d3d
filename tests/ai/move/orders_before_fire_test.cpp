// The computer's orders before fire: the resets, the move-or-stay rules with their two dice a
// hex, the doubles that freeze pieces on the easy and hard settings, and the destinations.

#include <gtest/gtest.h>

#include "ai/fire/fire_fixture.h"
#include "ai/move/orders_before_fire.h"
#include "ai/shared/order_codes.h"
#include "support/dice_script.h"

namespace gh {
namespace {

using test::COMPUTER;
using test::FireFixture;
using test::HUMAN;
using test::State_For_Rolls;

// One row of the move-or-stay table. The unit stands at (4, 4) in a hex the computer controls, its
// mission hex is (8, 8), and die1 and die2 are the two six-sided faces scripted for that hex's
// roll.
struct MoveOrStayCase {
    const char* name;
    bool phasing;
    Posture posture;
    Mission mission;
    int die1, die2;
    bool gunCrew;
    int missionHexContent;  // 0 empty, 1 human squad, 2 computer squad
    uint16_t expected;
};

// Carries no setup of its own: each parameterised test builds a fresh FireFixture, so no dice
// state or board leaks from one row into the next.
class UnitMoveOrStay : public testing::TestWithParam<MoveOrStayCase> {};

TEST_P(UnitMoveOrStay, FollowsPostureMissionAndRoll)
{
    const MoveOrStayCase& c = GetParam();
    // The flag picks whose player turn it is. In the rows with false, the human's turn gives STAY
    // under either posture, or leaves the order untouched when there is no posture.
    FireFixture f(c.phasing);
    f.doc.postureB = c.posture;
    // A crew is given a manned gun below. Under Advance that keeps it on STAY, unless its mission
    // is to take a hex, in which case it moves like a squad.
    UnitRecord& u = c.gunCrew ? f.b.crew(4, 4, COMPUTER) : f.computer_unit(4, 4);
    f.doc.hex(4, 4).control = COMPUTER;
    if (c.gunCrew) f.b.manned_gun(u, 1003);
    u.aiMission = c.mission;
    u.missionX = 8;
    u.missionY = 8;
    if (c.missionHexContent == 1) f.human_unit(8, 8);
    if (c.missionHexContent == 2) f.computer_unit(8, 8);
    // Scripts the next two six-sided rolls to die1 and die2. In the Hold rows, 1 + 3 = 4 moves
    // while 2 + 3 = 5 stays, and a gun crew stays on a total of 3.
    f.dice.set_state(State_For_Rolls({{6, c.die1}, {6, c.die2}}));
    Computer_Set_Move_Or_Stay_Orders(f.game);
    EXPECT_EQ(u.aiOrder, c.expected);
}

// UNCHANGED is NONE, the order a fresh unit starts with, so expecting it means the routine wrote
// no order at all.
constexpr uint16_t MOVE = ORDER_MOVE, STAY = ORDER_STAY, UNCHANGED = NONE;

// The lambda names each generated test after its row, so a failure reads as
// Cases/UnitMoveOrStay.hold_total_5_stays rather than as an index.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnitMoveOrStay,
    testing::Values(
        MoveOrStayCase{"advance_moves", true, POSTURE_ADVANCE, NONE, 1, 2, false, 0, MOVE},
        MoveOrStayCase{"advance_gun_crew_stays", true, POSTURE_ADVANCE, NONE, 1, 2, true, 0, STAY},
        MoveOrStayCase{"advance_take_hex_empty", true, POSTURE_ADVANCE, MISSION_TAKE_HEX, 1, 2, true, 0, MOVE},
        MoveOrStayCase{"advance_take_hex_human", true, POSTURE_ADVANCE, MISSION_TAKE_HEX, 1, 2, false, 1, MOVE},
        MoveOrStayCase{"advance_take_hex_own", true, POSTURE_ADVANCE, MISSION_TAKE_HEX, 1, 2, false, 2, STAY},
        MoveOrStayCase{"hold_total_4_moves", true, POSTURE_HOLD, NONE, 1, 3, false, 0, MOVE},
        MoveOrStayCase{"hold_total_5_stays", true, POSTURE_HOLD, NONE, 2, 3, false, 0, STAY},
        MoveOrStayCase{"hold_mission_advance_total_5_stays", true, POSTURE_HOLD, MISSION_ADVANCE, 2, 3, false, 0, STAY},
        MoveOrStayCase{"hold_mission_advance_total_2_moves", true, POSTURE_HOLD, MISSION_ADVANCE, 1, 1, false, 0, MOVE},
        MoveOrStayCase{"hold_gun_crew_total_3_stays", true, POSTURE_HOLD, NONE, 1, 2, true, 0, STAY},
        MoveOrStayCase{"hold_hold_hex_own_stays", true, POSTURE_HOLD, MISSION_HOLD_HEX, 1, 2, false, 2, STAY},
        MoveOrStayCase{"hold_hold_hex_empty_moves", true, POSTURE_HOLD, MISSION_HOLD_HEX, 6, 5, false, 0, MOVE},
        MoveOrStayCase{"no_posture_mission_advance", true, NONE, MISSION_ADVANCE, 6, 5, false, 0, MOVE},
        MoveOrStayCase{"no_posture_no_mission_unchanged", true, NONE, NONE, 1, 2, false, 0, UNCHANGED},
        MoveOrStayCase{"human_turn_hold_stays", false, POSTURE_HOLD, NONE, 1, 2, false, 0, STAY},
        MoveOrStayCase{"human_turn_advance_stays", false, POSTURE_ADVANCE, MISSION_TAKE_HEX, 1, 2, false, 0, STAY},
        MoveOrStayCase{"human_turn_no_posture_unchanged", false, NONE, MISSION_HOLD_HEX, 1, 2, false, 0, UNCHANGED}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UnitMoveOrStay, BrokenUnitKeepsItsOrderAndHumanHexesRollNothing)
{
    FireFixture f;
    f.doc.postureB = POSTURE_ADVANCE;
    UnitRecord& broken = f.computer_unit(4, 4);
    broken.broken = 1;
    f.human_unit(5, 5);
    // The generator's state is saved so that the dice the routine spent can be measured against a
    // replay from the same start.
    const uint16_t start = f.dice.state();
    Computer_Set_Move_Or_Stay_Orders(f.game);
    // A broken unit keeps its order: it is still NONE after the call, so no order was written.
    EXPECT_EQ(broken.aiOrder, uint16_t(NONE));
    // One hex of the computer's with a unit: one roll of two dice.
    f.dice.set_state(start);
    // Two plain rolls from the saved state give the state after exactly two dice, which is the
    // expected cost of one computer hex.
    f.dice.Roll_Die(6);
    f.dice.Roll_Die(6);
    const uint16_t afterTwo = f.dice.state();
    f.dice.set_state(start);
    // Rerunning from the same start and ending in the same state shows that the human's hex at (5,
    // 5) spent no dice.
    Computer_Set_Move_Or_Stay_Orders(f.game);
    EXPECT_EQ(f.dice.state(), afterTwo);
}

// face is shown on both dice, so every row tests a double: Computer_Doubles_Units receives it
// twice.
struct DoublesCase {
    const char* name;
    Difficulty difficulty;
    int face;
    Quality quality;
    UnitClass unitClass;
    bool frozen;
};

class DoublesFreeze : public testing::TestWithParam<DoublesCase> {};

TEST_P(DoublesFreeze, FreezesByQualityAndTotal)
{
    const DoublesCase& c = GetParam();
    FireFixture f;
    f.doc.difficulty = c.difficulty;
    UnitRecord& u = f.computer_unit(4, 4, c.unitClass);
    u.quality = c.quality;
    // On the rows shown, Normal and Very Hard never freeze. Easy freezes green and conscript
    // squads on ones, and leaders on sixes but not on fours. On Hard the freezing face rises with
    // quality: second line on twos, first line on threes, and elite on fives but not on fours.
    Computer_Doubles_Units(f.game, 4, 4, c.face, c.face);
    // A frozen piece is marked out of command and given STAY. An unfrozen one keeps NONE, so no
    // order was written.
    EXPECT_EQ(u.outOfCommand, c.frozen ? 1 : 0);
    EXPECT_EQ(u.aiOrder, c.frozen ? uint16_t(ORDER_STAY) : uint16_t(NONE));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DoublesFreeze,
    testing::Values(DoublesCase{"normal_never", DIFF_NORMAL, 1, QUALITY_GREEN, UNIT_SQUAD, false},
                    DoublesCase{"very_hard_never", DIFF_VERY_HARD, 6, QUALITY_GREEN, UNIT_SQUAD, false},
                    DoublesCase{"easy_ones_green", DIFF_EASY, 1, QUALITY_GREEN, UNIT_SQUAD, true},
                    DoublesCase{"easy_ones_conscript", DIFF_EASY, 1, QUALITY_CONSCRIPT, UNIT_SQUAD, true},
                    DoublesCase{"easy_ones_second_line", DIFF_EASY, 1, QUALITY_SECOND_LINE, UNIT_SQUAD, false},
                    DoublesCase{"hard_twos_second_line", DIFF_HARD, 2, QUALITY_SECOND_LINE, UNIT_SQUAD, true},
                    DoublesCase{"hard_twos_first_line", DIFF_HARD, 2, QUALITY_FIRST_LINE, UNIT_SQUAD, false},
                    DoublesCase{"hard_threes_first_line", DIFF_HARD, 3, QUALITY_FIRST_LINE, UNIT_SQUAD, true},
                    DoublesCase{"hard_fours_elite", DIFF_HARD, 4, QUALITY_ELITE, UNIT_SQUAD, false},
                    DoublesCase{"hard_fives_elite", DIFF_HARD, 5, QUALITY_ELITE, UNIT_SQUAD, true},
                    DoublesCase{"easy_fours_leader", DIFF_EASY, 4, Quality(NONE), UNIT_LEADER, false},
                    DoublesCase{"easy_sixes_leader", DIFF_EASY, 6, Quality(NONE), UNIT_LEADER, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DoublesFreeze, DefendingUnitCountsAsHavingFiredInDefence)
{
    FireFixture f(false);  // the human's player turn
    f.doc.difficulty = DIFF_EASY;
    UnitRecord& u = f.computer_unit(4, 4);
    u.quality = QUALITY_GREEN;
    // The carried weapon keeps its rate of fire and holds an acquisition at (3, 3). Freezing must
    // clear the kept rate, the acquired hex and the acquisition count along with marking it fired.
    SupportWeaponRecord& sw = f.b.carried_weapon(u, SupportWeaponType{1});
    sw.keepsRof = 1;
    sw.acquiredX = 3;
    sw.acquiredY = 3;
    sw.acquisition = -1;
    Computer_Doubles_Units(f.game, 4, 4, 1, 1);
    // The three defensive-fire marks must total 3, while fired, the attacker's mark, stays 0 on
    // the human's turn.
    EXPECT_EQ(u.firstFire + u.finalFire + u.finalFireMark, 3);
    EXPECT_EQ(u.fired, 0);
    EXPECT_EQ(sw.firedFirstFire + sw.firedDefensive + sw.firedFinalFire, 3);
    EXPECT_EQ(sw.firedFire, 0);
    EXPECT_EQ(sw.keepsRof, 0);
    EXPECT_EQ(sw.acquiredX, int16_t(NONE));
    EXPECT_EQ(sw.acquisition, 0);
}

TEST(DoublesFreeze, AttackingUnitAndItsGunHaveFired)
{
    FireFixture f(true);
    f.doc.difficulty = DIFF_EASY;
    UnitRecord& crew = f.b.crew(4, 4, COMPUTER);
    crew.quality = QUALITY_CONSCRIPT;
    OrdnanceRecord& gun = f.b.manned_gun(crew, 1003);
    // On the computer's turn a double 2 on Easy marks the conscript crew and its gun with the
    // attacker's fired flags, and leaves their defensive flags at 0.
    Computer_Doubles_Units(f.game, 4, 4, 2, 2);
    EXPECT_EQ(crew.fired, 1);
    EXPECT_EQ(crew.firstFire, 0);
    EXPECT_EQ(gun.firedFire, 1);
    EXPECT_EQ(gun.firedDefensive, 0);
}

TEST(DoublesFreeze, VehicleWithAnOrderIsNeverFrozen)
{
    FireFixture f(false);
    f.doc.difficulty = DIFF_HARD;
    AfvRecord& v = f.computer_vehicle(4, 4);
    // On Hard even a double 6 leaves a vehicle that already has an order alone.
    v.aiOrder = ORDER_STAY;
    Computer_Doubles_AFV(f.game, 4, 4, 6, 6);
    EXPECT_EQ(v.outOfCommand, 0);
    v.aiOrder = NONE;
    // With no order, a double 4 still does not freeze the vehicle on Hard, while the double 5 that
    // follows does, giving it STAY and both defensive marks.
    Computer_Doubles_AFV(f.game, 4, 4, 4, 4);
    EXPECT_EQ(v.outOfCommand, 0);
    Computer_Doubles_AFV(f.game, 4, 4, 5, 5);
    EXPECT_EQ(v.outOfCommand, 1);
    EXPECT_EQ(v.aiOrder, ORDER_STAY);
    EXPECT_EQ(v.maDefensiveFirstFired + v.maDefensiveFired, 2);
    EXPECT_EQ(v.maFired, 0);
}

TEST(MoveOrStayDice, UnitsRollBeforeTheVehicleAndDoublesFreezeFirst)
{
    // A hex with a green squad and a vehicle: the units' roll is a double 1 (the squad freezes,
    // then still gets its move order under Advance), the vehicle's roll a 3 and a 4.
    FireFixture f;
    f.doc.difficulty = DIFF_EASY;
    f.doc.postureB = POSTURE_HOLD;
    UnitRecord& u = f.computer_unit(4, 4);
    u.quality = QUALITY_GREEN;
    AfvRecord& v = f.computer_vehicle(4, 4);
    // The order of the script matters: the units' pair is read before the vehicle's pair. Swapping
    // them would freeze nothing and give the vehicle the total of 2.
    f.dice.set_state(State_For_Rolls({{6, 1}, {6, 1}, {6, 3}, {6, 4}}));
    Computer_Set_Move_Or_Stay_Orders(f.game);
    // The double 1 freezes the green squad, and the freeze marks it fired.
    EXPECT_EQ(u.outOfCommand, 1);
    EXPECT_EQ(u.fired, 1);
    EXPECT_EQ(u.aiOrder, ORDER_MOVE);  // Hold, total 2
    EXPECT_EQ(v.outOfCommand, 0);
    EXPECT_EQ(v.aiOrder, ORDER_STAY);  // Hold, total 7
}

// Only pieces carrying the reset mark lose their order, plan and target. Every unit still loses
// its processed and out-of-command marks. A vehicle keeps its order but loses its coaxial
// machine-gun orders and its move flag.
TEST(ResetFire, PiecesWithoutTheResetMarkKeepTheirOrders)
{
    FireFixture f;
    UnitRecord& kept = f.computer_unit(4, 4);
    kept.aiResetFlag = 0;
    kept.aiOrder = ORDER_FIRE_GROUP_HEX;
    kept.aiPlanned = 1;
    kept.aiProcessed = 1;
    kept.outOfCommand = 1;
    UnitRecord& cleared = f.computer_unit(5, 5);
    cleared.aiResetFlag = 1;
    cleared.broken = 1;
    cleared.aiOrder = ORDER_STAY;
    cleared.aiPlanned = 1;
    cleared.aiTargetX = 3;
    AfvRecord& v = f.computer_vehicle(6, 6);
    v.aiResetFlag = 0;
    v.aiOrder = ORDER_STAY;
    v.coaxMgOrder[0] = 3527;
    v.coaxMgOrder[1] = 2;
    v.aiMoveFlag = 1;
    Computer_Reset_Fire(f.game);
    EXPECT_EQ(kept.aiOrder, ORDER_FIRE_GROUP_HEX);
    EXPECT_EQ(kept.aiPlanned, 1);
    EXPECT_EQ(kept.aiProcessed, 0);
    EXPECT_EQ(kept.outOfCommand, 0);
    EXPECT_EQ(cleared.aiOrder, uint16_t(NONE));
    EXPECT_EQ(cleared.aiPlanned, 0);
    EXPECT_EQ(cleared.aiTargetX, int16_t(NONE));
    EXPECT_EQ(v.aiOrder, ORDER_STAY);
    EXPECT_EQ(v.coaxMgOrder[0], int16_t(NONE));
    EXPECT_EQ(v.coaxMgOrder[1], int16_t(NONE));
    EXPECT_EQ(v.aiMoveFlag, 0);
}

// The computer's pieces lose their orders and out-of-command marks. The human's pieces lose only
// their command state and out-of-command mark, keeping whatever order they hold.
TEST(ResetOrders, ClearsComputerOrdersAndHumanCommand)
{
    FireFixture f;
    UnitRecord& mine = f.computer_unit(4, 4);
    mine.aiOrder = ORDER_STAY;
    mine.outOfCommand = 1;
    UnitRecord& theirs = f.human_unit(6, 6);
    theirs.commandState = CMD_IN_COMMAND;
    theirs.outOfCommand = 1;
    theirs.aiOrder = ORDER_STAY;  // not the computer's: left alone
    Computer_Reset_Orders(f.game);
    EXPECT_EQ(mine.aiOrder, uint16_t(NONE));
    EXPECT_EQ(mine.outOfCommand, 0);
    EXPECT_EQ(theirs.commandState, CommandState(NONE));
    EXPECT_EQ(theirs.outOfCommand, 0);
    EXPECT_EQ(theirs.aiOrder, ORDER_STAY);
}

// A MOVE order becomes a targeted order only for a piece that has not fired and, for a vehicle,
// whose top kind is 303 rather than 300.
TEST(MoveDestinations, MissionHexesAndVehiclesWithoutCrewProtection)
{
    FireFixture f;
    f.doc.postureB = POSTURE_ADVANCE;
    UnitRecord& taker = f.computer_unit(4, 4);
    taker.aiOrder = ORDER_MOVE;
    taker.aiMission = MISSION_TAKE_HEX;
    taker.missionX = 9;
    taker.missionY = 9;
    UnitRecord& holder = f.computer_unit(5, 5);
    holder.aiOrder = ORDER_MOVE;
    holder.aiMission = MISSION_HOLD_HEX;
    holder.missionX = 4;  // its own side stands there
    holder.missionY = 4;
    UnitRecord& firer = f.computer_unit(5, 5);
    firer.aiOrder = ORDER_MOVE;
    firer.aiMission = MISSION_TAKE_HEX;
    firer.fired = 1;  // has fired: no destination
    AfvRecord& openTop = f.computer_vehicle(7, 7);
    openTop.topKind = 300;
    openTop.aiOrder = ORDER_MOVE;
    openTop.mission = MISSION_TAKE_HEX;
    AfvRecord& tank = f.computer_vehicle(8, 7);
    tank.topKind = 303;
    tank.typeCode = 5000;
    tank.aiOrder = ORDER_MOVE;
    tank.mission = MISSION_TAKE_HEX;
    tank.missionX = 12;
    tank.missionY = 3;
    Computer_Set_Move_Destinations(f.game);
    // The take-hex mission turns MOVE into the near-hex order with the mission hex (9, 9) as its
    // target.
    EXPECT_EQ(taker.aiOrder, ORDER_MOVE_HEX_NEAR);
    EXPECT_EQ(taker.aiTargetX, 9);
    EXPECT_EQ(taker.aiTargetY, 9);
    // The hold-hex mission whose hex is already held by its own side turns the MOVE into STAY and
    // clears the target.
    EXPECT_EQ(holder.aiOrder, ORDER_STAY);
    EXPECT_EQ(holder.aiTargetX, int16_t(NONE));
    EXPECT_EQ(firer.aiOrder, ORDER_MOVE);
    EXPECT_EQ(openTop.aiOrder, ORDER_MOVE);
    // The vehicle's mission hex (12, 3) becomes its target under the vehicle's own mission order.
    EXPECT_EQ(tank.aiOrder, ORDER_AFV_TO_MISSION_HEX);
    EXPECT_EQ(tank.aiTargetX, 12);
    EXPECT_EQ(tank.aiTargetY, 3);
}

} // namespace
} // namespace gh
