// The computer's Advance segment: its marks, its orders, the leader who goes along, the step
// into an enemy hex (which ends in close combat through the human's own advance), and the open
// vehicles' crews.

#include <gtest/gtest.h>

#include "ai/computer_opponent.h"
#include "ai/move/computer_advance.h"
#include "ai/move/crew_exposure.h"
#include "ai/shared/order_codes.h"
#include "game/awaited_rules.h"
#include "game/step_result.h"
#include "game/text_format.h"
#include "rules/movement/movement_common.h"
#include "support/board_builder.h"
#include "support/computer_sides.h"
#include "support/dice_script.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

using test::BoardBuilder;
using test::GameFixture;
using test::State_For_Rolls;

using test::AMERICAN_HUMAN;
using test::GERMAN_COMPUTER;
// The centre hex of the test board, where ours() puts units by default; EAST is the hex at x + 1
// on the same row, which the tests use as the human's hex next to the computer's units.
constexpr int ADVANCE_X = 10, ADVANCE_Y = 10;
constexpr HexPair EAST{11, 10};

// Fixture for the computer's Advance segment. The American side is the human and the German side
// the computer. Side B is computer-controlled with the Advance posture, and the segment is
// SEG_ADVANCE_2. Every test builds its units and marks on this board and then calls one advance
// routine.
struct AdvanceSegment : GameFixture {
    BoardBuilder b{doc};

    AdvanceSegment()
    {
        Seat_Two_Humans(AMERICAN_HUMAN, GERMAN_COMPUTER, GERMAN_COMPUTER);
        doc.controllerB = CTRL_COMPUTER;
        doc.postureB = POSTURE_ADVANCE;
        doc.segment = SEG_ADVANCE_2;
        // Builds a 7 by 7 block of hexes, 7 to 13 in each coordinate, so every neighbour of the
        // centre and the hexes two away (such as ADVANCE_X + 2 or ADVANCE_Y - 2) lie on the board.
        for (int y = ADVANCE_Y - 3; y <= ADVANCE_Y + 3; ++y)
            for (int x = ADVANCE_X - 3; x <= ADVANCE_X + 3; ++x) b.hex(x, y);
        // The centre starts held by the computer even before a unit is placed there.
        doc.hex(ADVANCE_X, ADVANCE_Y).control = GERMAN_COMPUTER;
    }

    // Places a computer unit and marks its hex as the computer's. It has morale 7 and 4 movement
    // factors, left equal to max, so the unit counts as unmoved. Tests lower moveFactorsLeft to 3
    // to mark a unit that has moved.
    UnitRecord& ours(int x = ADVANCE_X, int y = ADVANCE_Y, UnitClass c = UNIT_SQUAD)
    {
        doc.hex(x, y).control = GERMAN_COMPUTER;
        UnitRecord& u = b.unit(x, y, GERMAN_COMPUTER, c);
        u.morale = 7;
        u.moveFactorsMax = u.moveFactorsLeft = 4.0f;
        return u;
    }
    // Places a human unit and hands its hex to the human. It is given no movement factors, since
    // only the computer moves in these tests.
    UnitRecord& theirs(HexPair h, UnitClass c = UNIT_SQUAD)
    {
        doc.hex(h.x, h.y).control = AMERICAN_HUMAN;
        UnitRecord& u = b.unit(h.x, h.y, AMERICAN_HUMAN, c);
        u.morale = 7;
        return u;
    }
    // Fills the selection slots from 0 upward in the order given and marks each one chosen; later
    // slots are left untouched.
    void choose(std::initializer_list<int> units)
    {
        int i = 0;
        for (int n : units) {
            doc.selUnits[i] = uint16_t(n);
            doc.selUnitChosen[i++] = 1;
        }
    }
    // Counts every selection slot holding the id, so a leader added twice would show as 2.
    int selected_count(int unit) const
    {
        int n = 0;
        for (int i = 0; i < SELECTED_UNITS; ++i) n += doc.selUnits[i] == unit;
        return n;
    }
};

// --- marks

TEST(ResetAdvanceMarks, ReleasesWhatWasDoneAndKeepsLeadersOnTheirWay)
{
    AdvanceSegment f;
    // A leader whose errand target is its own hex has arrived, so the reset clears its order, plan
    // and target even without the reset flag.
    UnitRecord& arrived = f.ours(ADVANCE_X, ADVANCE_Y, UNIT_LEADER);
    arrived.aiPlanned = 1;
    arrived.aiOrder = ORDER_ADVANCE_TO_HEX;
    arrived.aiTargetX = ADVANCE_X;
    arrived.aiTargetY = ADVANCE_Y;
    // This leader is flagged, but its target lies two hexes east, so it is still on its way and
    // keeps both order and plan.
    UnitRecord& onTheWay = f.ours(ADVANCE_X, ADVANCE_Y, UNIT_LEADER);
    onTheWay.aiPlanned = 1;
    onTheWay.aiResetFlag = 1;
    onTheWay.aiOrder = ORDER_ADVANCE_TO_HEX;
    onTheWay.aiTargetX = ADVANCE_X + 2;
    onTheWay.aiTargetY = ADVANCE_Y;
    // A flagged squad loses its ordinary order and its rout order alike.
    UnitRecord& flagged = f.ours();
    flagged.aiResetFlag = 1;
    flagged.aiOrder = ORDER_STAY;
    flagged.aiRoutOrder = ORDER_MUST_ROUT;
    UnitRecord& kept = f.ours();
    kept.aiOrder = ORDER_STAY;
    kept.aiResetFlag = 0;
    // Flagged but broken: the reset leaves a broken unit's order as it is.
    UnitRecord& broken = f.ours();
    broken.broken = 1;
    broken.aiResetFlag = 1;
    broken.aiOrder = ORDER_STAY;

    Computer_Reset_Advance_Marks(f.game);
    EXPECT_EQ(arrived.aiOrder, NONE);
    EXPECT_EQ(arrived.aiPlanned, 0);
    EXPECT_EQ(arrived.aiTargetX, NONE);
    EXPECT_EQ(onTheWay.aiOrder, ORDER_ADVANCE_TO_HEX);
    EXPECT_EQ(onTheWay.aiPlanned, 1);
    EXPECT_EQ(flagged.aiOrder, NONE);
    EXPECT_EQ(flagged.aiRoutOrder, NONE);
    EXPECT_EQ(kept.aiOrder, ORDER_STAY);
    EXPECT_EQ(broken.aiOrder, ORDER_STAY);
}

// --- orders

TEST(ChooseAdvanceOrders, UnderNoPostureTheOthersCopyTheFirstsEmptyOrder)
{
    AdvanceSegment f;
    f.doc.postureB = NONE;
    UnitRecord& first = f.ours();
    UnitRecord& second = f.ours();
    second.aiOrder = ORDER_ADVANCE_TO_HEX;
    second.aiTargetX = 3;
    second.aiTargetY = 3;
    // A broken human squad next door is a target the Advance posture attacks (see the next test);
    // with no posture the first unit gets no order, and the second copies that empty order, losing
    // its own order and target.
    f.theirs(EAST).broken = 1;
    // A known dice state; finding it unchanged at the end shows that no roll was made.
    f.dice.set_state(11);
    Computer_Choose_Advance_Orders(f.game);
    EXPECT_EQ(first.aiOrder, NONE);
    EXPECT_EQ(second.aiOrder, NONE);
    EXPECT_EQ(second.aiTargetX, NONE);
    EXPECT_EQ(f.dice.state(), 11);
}

TEST(ChooseAdvanceOrders, TheFirstUnitAttacksAndTheOthersFollow)
{
    AdvanceSegment f;
    UnitRecord& first = f.ours();
    UnitRecord& second = f.ours();
    f.theirs(EAST).broken = 1;
    // With these two rolls the first unit is ordered into the broken enemy hex, and the second
    // takes the same order and target.
    f.dice.set_state(State_For_Rolls({{6, 2}, {6, 3}}));
    Computer_Choose_Advance_Orders(f.game);
    EXPECT_EQ(first.aiOrder, ORDER_ADVANCE_INTO_HEX);
    EXPECT_EQ((HexPair{first.aiTargetX, first.aiTargetY}), EAST);
    EXPECT_EQ(second.aiOrder, ORDER_ADVANCE_INTO_HEX);
    EXPECT_EQ((HexPair{second.aiTargetX, second.aiTargetY}), EAST);
}

TEST(ChooseAdvanceOrders, AMachineGunHoldsTheObjectiveItStandsOn)
{
    AdvanceSegment f;
    UnitRecord& mg = f.ours();
    f.b.carried_weapon(mg, SW_GE_MEDIUM_MG);
    f.theirs(EAST).broken = 1;
    // Victory points on its own hex make it an objective: the squad with the medium machine gun
    // gets no order and rolls no die.
    f.doc.hex(ADVANCE_X, ADVANCE_Y).victoryPoints = 2;
    f.dice.set_state(21);
    Computer_Choose_Advance_Orders(f.game);
    EXPECT_EQ(mg.aiOrder, NONE);
    EXPECT_EQ(f.dice.state(), 21);
    // Off the objective the same squad may advance.
    f.doc.hex(ADVANCE_X, ADVANCE_Y).victoryPoints = 0;
    f.dice.set_state(State_For_Rolls({{6, 2}, {6, 3}}));
    Computer_Choose_Advance_Orders(f.game);
    EXPECT_EQ(mg.aiOrder, ORDER_ADVANCE_INTO_HEX);
}

TEST(ChooseAdvanceOrders, TakeHexMissionsGoOnlyForAnEmptyOrHumanHex)
{
    AdvanceSegment f;
    UnitRecord& u = f.ours();
    u.aiMission = MISSION_TAKE_HEX;
    u.missionX = ADVANCE_X + 2;
    u.missionY = ADVANCE_Y;
    u.aiOrder = ORDER_STAY;
    // A second computer unit on the mission hex makes it the computer's own, so the mission gives
    // no order and the old STAY is cleared as well.
    f.ours(ADVANCE_X + 2, ADVANCE_Y);
    Computer_Choose_Advance_Orders(f.game);
    EXPECT_EQ(u.aiOrder, NONE);
    EXPECT_EQ(u.aiTargetX, NONE);

    // Taking the second unit placed out of the hex's stack and off the map empties the mission
    // hex. Its control mark still names the computer, yet the order is now given, so an empty
    // stack is enough.
    f.doc.hex(ADVANCE_X + 2, ADVANCE_Y).units[0] = NONE;
    f.doc.units[1].onMap = 0;
    Computer_Choose_Advance_Orders(f.game);
    EXPECT_EQ(u.aiOrder, ORDER_ADVANCE_TO_HEX);
    EXPECT_EQ((HexPair{u.aiTargetX, u.aiTargetY}), (HexPair{ADVANCE_X + 2, ADVANCE_Y}));
}

TEST(ChooseAdvanceOrders, ARadioCarrierGetsNoOrder)
{
    AdvanceSegment f;
    f.doc.postureB = NONE;
    // With no posture and a take-hex mission, the radio still keeps the unit from any order.
    UnitRecord& radio = f.ours();
    f.b.carried_weapon(radio, SW_GE_RADIO);
    radio.aiMission = MISSION_TAKE_HEX;
    radio.missionX = ADVANCE_X + 2;
    radio.missionY = ADVANCE_Y;
    Computer_Choose_Advance_Orders(f.game);
    EXPECT_EQ(radio.aiOrder, NONE);
}

TEST(ChooseAdvanceOrders, UnderHoldAUnitOnItsObjectiveStaysWithoutARoll)
{
    AdvanceSegment f;
    f.doc.postureB = POSTURE_HOLD;
    UnitRecord& u = f.ours();
    f.theirs(EAST).broken = 1;
    // Under Hold, a unit on an objective stays, and the untouched dice state shows no roll was
    // made.
    f.doc.hex(ADVANCE_X, ADVANCE_Y).victoryPoints = 1;
    f.dice.set_state(31);
    Computer_Choose_Advance_Orders(f.game);
    EXPECT_EQ(u.aiOrder, NONE);
    EXPECT_EQ(f.dice.state(), 31);
    // Off the objective the holding unit still steps into the weakened enemy next door.
    f.doc.hex(ADVANCE_X, ADVANCE_Y).victoryPoints = 0;
    f.dice.set_state(State_For_Rolls({{6, 3}, {6, 3}}));
    Computer_Choose_Advance_Orders(f.game);
    EXPECT_EQ(u.aiOrder, ORDER_ADVANCE_INTO_HEX);
    EXPECT_EQ((HexPair{u.aiTargetX, u.aiTargetY}), EAST);
}

// --- leaders

TEST(PickAdvanceLeader, TheOnlyLeaderStaysWithHisBrokenUnits)
{
    AdvanceSegment f;
    // The hex holds one good squad (the only one chosen), two broken squads and one leader: no
    // leader is picked, so he stays behind.
    const UnitRecord& squad = f.ours();
    f.ours().broken = 1;
    f.ours().broken = 1;
    f.ours(ADVANCE_X, ADVANCE_Y, UNIT_LEADER);
    f.choose({squad.id});
    EXPECT_EQ(Pick_Advance_Leader(f.game, ADVANCE_X, ADVANCE_Y), int(NONE));
}

TEST(PickAdvanceLeader, TheHighestTypeGoesAndTakesTheGroupsOrder)
{
    AdvanceSegment f;
    UnitRecord& squad = f.ours();
    squad.aiOrder = ORDER_ADVANCE_INTO_HEX;
    squad.aiTargetX = EAST.x;
    squad.aiTargetY = EAST.y;
    // Two leaders share the hex; the one of type 18 outranks the one of type 16.
    f.ours(ADVANCE_X, ADVANCE_Y, UNIT_LEADER).unitType = 16;
    UnitRecord& best = f.ours(ADVANCE_X, ADVANCE_Y, UNIT_LEADER);
    best.unitType = 18;
    f.choose({squad.id});
    ASSERT_EQ(Pick_Advance_Leader(f.game, ADVANCE_X, ADVANCE_Y), best.id);
    // The picked leader is marked planned, copies the squad's order and target, and is linked both
    // to himself and from the squad. He is added to the selection exactly once.
    EXPECT_EQ(best.aiPlanned, 1);
    EXPECT_EQ(best.aiOrder, ORDER_ADVANCE_INTO_HEX);
    EXPECT_EQ((HexPair{best.aiTargetX, best.aiTargetY}), EAST);
    EXPECT_EQ(best.leaderLink, best.id);
    EXPECT_EQ(squad.leaderLink, best.id);
    EXPECT_EQ(f.selected_count(best.id), 1);
}

TEST(PickAdvanceLeader, ALeaderAlreadyInTheGroupIsNotAddedTwice)
{
    AdvanceSegment f;
    UnitRecord& squad = f.ours();
    UnitRecord& leader = f.ours(ADVANCE_X, ADVANCE_Y, UNIT_LEADER);
    // The leader is already in the group when the pick runs; selected_count shows he is not added
    // again.
    f.choose({squad.id, leader.id});
    ASSERT_EQ(Pick_Advance_Leader(f.game, ADVANCE_X, ADVANCE_Y), leader.id);
    EXPECT_EQ(f.selected_count(leader.id), 1);
}

TEST(PickAdvanceLeader, ALinkedLeaderFromAnotherHexIsNoLeader)
{
    AdvanceSegment f;
    UnitRecord& squad = f.ours();
    // The squad's linked leader stands two hexes west, so the pick in the squad's hex neither
    // returns him nor adds him to the group.
    UnitRecord& elsewhere = f.ours(ADVANCE_X - 2, ADVANCE_Y, UNIT_LEADER);
    squad.leaderLink = elsewhere.id;
    f.choose({squad.id});
    EXPECT_EQ(Pick_Advance_Leader(f.game, ADVANCE_X, ADVANCE_Y), int(NONE));
    EXPECT_EQ(f.selected_count(elsewhere.id), 0);
    // A linked leader of the hex who may advance himself still goes.
    UnitRecord& here = f.ours(ADVANCE_X, ADVANCE_Y, UNIT_LEADER);
    here.aiPlanned = 1;  // no candidate: he is on an errand
    squad.leaderLink = here.id;
    EXPECT_EQ(Pick_Advance_Leader(f.game, ADVANCE_X, ADVANCE_Y), here.id);
    // A broken linked leader is no longer picked, and with no other leader the result is NONE.
    here.broken = 1;
    EXPECT_EQ(Pick_Advance_Leader(f.game, ADVANCE_X, ADVANCE_Y), int(NONE));
}

TEST(AdvanceLeadersMayLeave, LeadersGoAloneOnlyFromUnitsThatCannotFollow)
{
    AdvanceSegment f;
    UnitRecord& leader = f.ours(ADVANCE_X, ADVANCE_Y, UNIT_LEADER);
    leader.aiOrder = ORDER_ADVANCE_TO_HEX;
    UnitRecord& squad = f.ours();
    // While the only other unit in the hex is pinned, the leader may not leave.
    squad.pinned = 1;
    f.choose({leader.id});
    EXPECT_EQ(Advance_Leaders_May_Leave(f.game, ADVANCE_X, ADVANCE_Y), 0);
    squad.pinned = 0;
    EXPECT_EQ(Advance_Leaders_May_Leave(f.game, ADVANCE_X, ADVANCE_Y), 1) << "a squad in good order without the order";
    squad.broken = 1;
    // With the first squad broken, a second squad ordered to a hex still lets the leader leave.
    f.ours().aiOrder = ORDER_ADVANCE_TO_HEX;
    EXPECT_EQ(Advance_Leaders_May_Leave(f.game, ADVANCE_X, ADVANCE_Y), 1) << "an advancer goes with him";
    leader.aiPlanned = 1;
    // Record 2 is the second squad placed. Its order is cleared while the leader goes planned, and
    // the answer is still 1.
    f.doc.units[2].aiOrder = NONE;
    EXPECT_EQ(Advance_Leaders_May_Leave(f.game, ADVANCE_X, ADVANCE_Y), 1) << "a leader on an errand does not count";
}

// --- the step into the enemy's hex

TEST(NextAdvanceMoveHex, TheMarkedEnemyHexIsTheStep)
{
    AdvanceSegment f;
    f.ours();
    f.theirs(EAST);
    // moveFlag alone is not enough: the hex must also carry a path mark to be the step, and losing
    // moveFlag with the mark still set gives NO_HEX again.
    f.doc.work(EAST.x, EAST.y).moveFlag = 1;
    EXPECT_EQ(Next_Advance_Move_Hex(f.game, ADVANCE_X, ADVANCE_Y), NO_HEX) << "not on the path";
    f.doc.work(EAST.x, EAST.y).pathMark = 1;
    EXPECT_EQ(Next_Advance_Move_Hex(f.game, ADVANCE_X, ADVANCE_Y), EAST);
    f.doc.work(EAST.x, EAST.y).moveFlag = 0;
    EXPECT_EQ(Next_Advance_Move_Hex(f.game, ADVANCE_X, ADVANCE_Y), NO_HEX) << "not in the advance area";
}

// A squad ordered into the human's hex beside it advances through the human's advance: it
// stands in the hex's second stack, both sides locked in close combat, and is done.
TEST(ComputerAdvanceMoves, IntoTheHumansHexIsCloseCombat)
{
    AdvanceSegment f;
    UnitRecord& squad = f.ours();
    squad.aiOrder = ORDER_ADVANCE_INTO_HEX;
    squad.aiTargetX = EAST.x;
    squad.aiTargetY = EAST.y;
    UnitRecord& enemy = f.theirs(EAST);
    // A hex the human can see makes the advance pause after the move, returning STEP_PAUSED with
    // computerToAct set.
    f.doc.hex(EAST.x, EAST.y).fowState = HEX_SEEN;
    EXPECT_EQ(Computer_Advance_Moves(f.game), STEP_PAUSED);
    EXPECT_EQ(squad.advanced, 1);
    EXPECT_EQ((HexPair{squad.hexX, squad.hexY}), EAST);
    // The advancing squad is listed in the second stack of the human's hex, which is where close
    // combat puts it.
    EXPECT_EQ(f.doc.hex(EAST.x, EAST.y).units2[0], squad.id);
    EXPECT_EQ(squad.closeCombat, 1);
    EXPECT_EQ(enemy.closeCombat, 1);
    EXPECT_EQ(f.doc.computerToAct, 1);
    // The resumed step passes over the group that has advanced.
    EXPECT_EQ(Computer_Advance_Moves(f.game), STEP_DONE);
}

// Two groups advance out of the human's sight in one call: the second goes into the hex its own
// order names, not along the marks the first left beside it.
TEST(ComputerAdvanceMoves, EachGroupFollowsItsOwnStep)
{
    AdvanceSegment f;
    // firstTarget lies north of the centre and secondTarget south of second, so each group has its
    // own enemy hex to step into.
    const HexPair first{ADVANCE_X, ADVANCE_Y - 2}, firstTarget{ADVANCE_X, ADVANCE_Y - 1}, second{ADVANCE_X + 1, ADVANCE_Y}, secondTarget{ADVANCE_X + 1, ADVANCE_Y + 1};
    UnitRecord& a = f.ours(first.x, first.y);
    a.aiOrder = ORDER_ADVANCE_INTO_HEX;
    a.aiTargetX = firstTarget.x;
    a.aiTargetY = firstTarget.y;
    UnitRecord& b = f.ours(second.x, second.y);
    b.aiOrder = ORDER_ADVANCE_INTO_HEX;
    b.aiTargetX = secondTarget.x;
    b.aiTargetY = secondTarget.y;
    f.theirs(firstTarget);  // next to both groups, and before the other in b's neighbour order
    f.theirs(secondTarget);
    EXPECT_EQ(Computer_Advance_Moves(f.game), STEP_DONE);  // every hex hidden: no pause
    EXPECT_EQ((HexPair{a.hexX, a.hexY}), firstTarget);
    EXPECT_EQ((HexPair{b.hexX, b.hexY}), secondTarget);
}

// A squad advancing into the enemy hex beside it takes along the leader of its hex it is linked
// to, one who fired or one on an errand alike: he joins the group and advances with it, so the
// squad's link to him holds.
TEST(ComputerAdvanceMoves, TheLinkedLeaderBesideTheSquadAdvancesWithIt)
{
    // Each row names a leader state and a function that puts the leader into it.
    struct Row {
        const char* leader;
        void (*state)(UnitRecord&);
    };
    const Row rows[] = {
        {"fired, without an order", [](UnitRecord& l) { l.fired = 1; }},
        {"on an errand", [](UnitRecord& l) { l.aiPlanned = 1; l.aiOrder = ORDER_ADVANCE_TO_HEX; }},
    };
    for (const Row& r : rows) {
        // A fresh fixture for each row, so no marks carry over between rows.
        AdvanceSegment f;
        UnitRecord& squad = f.ours();
        squad.aiOrder = ORDER_ADVANCE_INTO_HEX;
        squad.aiTargetX = EAST.x;
        squad.aiTargetY = EAST.y;
        UnitRecord& leader = f.ours(ADVANCE_X, ADVANCE_Y, UNIT_LEADER);
        leader.aiOrder = NONE;
        r.state(leader);
        // The link is set after the row's state, so it is the same in both rows.
        squad.leaderLink = leader.id;
        f.theirs(EAST);
        EXPECT_EQ(Computer_Advance_Moves(f.game), STEP_DONE) << r.leader;  // every hex hidden
        EXPECT_EQ((HexPair{squad.hexX, squad.hexY}), EAST) << r.leader;
        EXPECT_EQ((HexPair{leader.hexX, leader.hexY}), EAST) << r.leader;
        EXPECT_EQ(leader.advanced, 1) << r.leader;
        EXPECT_EQ(squad.leaderLink, leader.id) << r.leader;
    }
}

// A leader who has advanced already this segment, his factors spent on it, advances no more, so
// a squad beside him goes without him, into the enemy hex next door or on its way on the order he
// has too: he is not taken along (the advance refuses a group with a unit that has moved, and
// the squad would stay), the squad is not linked to him and he is given no errand.
TEST(ComputerAdvanceMoves, ALeaderWhoHasAdvancedStaysAndTheSquadAdvancesWithoutHim)
{
    struct Row {
        const char* squadOrder;
        int order;
        bool enemyThere;
    };
    const Row rows[] = {
        {"into the enemy hex", ORDER_ADVANCE_INTO_HEX, true},
        {"to the hex, as his", ORDER_ADVANCE_TO_HEX, false},
    };
    for (const Row& r : rows) {
        AdvanceSegment f;
        UnitRecord& squad = f.ours();
        squad.aiOrder = uint16_t(r.order);
        squad.aiTargetX = EAST.x;
        squad.aiTargetY = EAST.y;
        UnitRecord& leader = f.ours(ADVANCE_X, ADVANCE_Y, UNIT_LEADER);
        leader.aiOrder = ORDER_ADVANCE_TO_HEX;
        leader.aiTargetX = EAST.x;
        leader.aiTargetY = EAST.y;
        // The leader has advanced already and spent one of his 4 factors, so the advance treats
        // him as moved.
        leader.advanced = 1;
        leader.moveFactorsLeft = 3.0f;
        // Only the first row has an enemy in EAST; in the second row the squad goes to the empty
        // hex on the same order the leader holds.
        if (r.enemyThere) f.theirs(EAST);
        EXPECT_EQ(Computer_Advance_Moves(f.game), STEP_DONE) << r.squadOrder;  // every hex hidden
        EXPECT_EQ((HexPair{squad.hexX, squad.hexY}), EAST) << r.squadOrder;
        EXPECT_EQ(squad.advanced, 1) << r.squadOrder;
        EXPECT_EQ(squad.leaderLink, uint16_t(NONE)) << r.squadOrder;
        EXPECT_EQ((HexPair{leader.hexX, leader.hexY}), (HexPair{ADVANCE_X, ADVANCE_Y})) << r.squadOrder;
        // No errand is given to the leader and he is not marked processed: he is simply left out
        // of the group.
        EXPECT_EQ(leader.aiPlanned, 0) << r.squadOrder;
        EXPECT_EQ(leader.aiOrder, ORDER_ADVANCE_TO_HEX) << r.squadOrder;
        EXPECT_EQ(leader.leaderLink, uint16_t(NONE)) << r.squadOrder;
        EXPECT_EQ(leader.aiProcessed, 0) << r.squadOrder;
    }
}

TEST(ComputerAdvanceMoves, AGroupWithNoStepIsDoneForTheSegment)
{
    AdvanceSegment f;
    UnitRecord& squad = f.ours();
    squad.aiOrder = ORDER_ADVANCE_INTO_HEX;
    squad.aiTargetX = EAST.x;
    squad.aiTargetY = EAST.y;
    squad.moveFactorsLeft = 3.0f;  // moved: the human's advance area is empty
    f.theirs(EAST);
    EXPECT_EQ(Computer_Advance_Moves(f.game), STEP_DONE);
    EXPECT_EQ(squad.advanced, 0);
    // The group is marked processed, so it is not tried again this segment.
    EXPECT_EQ(squad.aiProcessed, 1);
    EXPECT_EQ((HexPair{squad.hexX, squad.hexY}), (HexPair{ADVANCE_X, ADVANCE_Y}));
    // Restoring the factors would make a step possible, but the processed mark keeps the group
    // from moving.
    squad.moveFactorsLeft = 4.0f;
    EXPECT_EQ(Computer_Advance_Moves(f.game), STEP_DONE);
    EXPECT_EQ(squad.advanced, 0) << "not tried again";
}

TEST(ComputerAdvanceMoves, NothingMovesWhileTheHumanActs)
{
    AdvanceSegment f;
    UnitRecord& squad = f.ours();
    squad.aiOrder = ORDER_ADVANCE_INTO_HEX;
    squad.aiTargetX = EAST.x;
    squad.aiTargetY = EAST.y;
    f.theirs(EAST);
    // While the human is the phasing side the call returns STEP_DONE and moves nothing.
    f.doc.phasingSide = AMERICAN_HUMAN;
    EXPECT_EQ(Computer_Advance_Moves(f.game), STEP_DONE);
    EXPECT_EQ(squad.advanced, 0);
}

// --- open vehicles

struct CrewCase : AdvanceSegment {
    AfvRecord& open()
    {
        // Top kind 301 is the kind the crew-exposure tests expect the advance to open.
        AfvRecord& v = b.vehicle(ADVANCE_X, ADVANCE_Y, GERMAN_COMPUTER);
        v.topKind = 301;
        return v;
    }
};

TEST(CrewExposure, TheAdvanceOpensTheComputersOpenToppedVehiclesSilently)
{
    CrewCase f;
    AfvRecord& open = f.open();
    AfvRecord& closed = f.b.vehicle(ADVANCE_X + 1, ADVANCE_Y, GERMAN_COMPUTER);
    closed.topKind = 303;
    // A vehicle whose crew already changed this segment is skipped, as are a stunned one and one
    // of the human's.
    AfvRecord& changed = f.b.vehicle(ADVANCE_X + 2, ADVANCE_Y, GERMAN_COMPUTER);
    changed.topKind = 300;
    changed.crewChangedThisSegment = 1;
    AfvRecord& stunned = f.b.vehicle(ADVANCE_X - 1, ADVANCE_Y, GERMAN_COMPUTER);
    stunned.topKind = 302;
    stunned.stunned = 1;
    AfvRecord& human = f.b.vehicle(ADVANCE_X - 2, ADVANCE_Y, AMERICAN_HUMAN);
    human.topKind = 302;
    Computer_AFVs_Crew_Exposed_Advance(f.game);
    EXPECT_EQ(open.crewExposed, 1);
    EXPECT_EQ(open.crewChangedThisSegment, 1);
    EXPECT_EQ(closed.crewExposed, 0);
    EXPECT_EQ(changed.crewExposed, 0);
    EXPECT_EQ(stunned.crewExposed, 0);
    EXPECT_EQ(human.crewExposed, 0);
    // A single "CE" sound is played for the one vehicle opened, and nothing is logged.
    EXPECT_EQ(f.view.sounds, std::vector<std::string>{"CE"});
    EXPECT_TRUE(f.view.log.empty());
}

TEST(CrewExposure, OnlyInTheComputersOwnAdvanceAndWithTheSoundOnlyWhenSoundIsOn)
{
    CrewCase f;
    AfvRecord& v = f.open();
    // Outside an Advance segment nothing opens; SEG_ADVANCE_1 works as well as SEG_ADVANCE_2 once
    // the computer is phasing.
    f.doc.segment = SEG_MOVEMENT_2;
    Computer_AFVs_Crew_Exposed_Advance(f.game);
    EXPECT_EQ(v.crewExposed, 0);
    f.doc.segment = SEG_ADVANCE_1;
    f.doc.phasingSide = AMERICAN_HUMAN;
    Computer_AFVs_Crew_Exposed_Advance(f.game);
    EXPECT_EQ(v.crewExposed, 0);
    f.doc.phasingSide = GERMAN_COMPUTER;
    // With sound effects off the vehicle still opens but no sound is played.
    f.game.ui.optSoundFx = false;
    Computer_AFVs_Crew_Exposed_Advance(f.game);
    EXPECT_EQ(v.crewExposed, 1);
    EXPECT_TRUE(f.view.sounds.empty());
}

TEST(CrewExposure, AVehicleThatMovesInTheMovementSegmentOpensUpWithALogLine)
{
    CrewCase f;
    AfvRecord& v = f.open();
    // With the computer opponent installed, a vehicle opening up logs a blank line followed by its
    // named line.
    Install_Computer_Opponent(f.game);
    // In the Advance segment this call does nothing; only in a Movement segment does the vehicle
    // open.
    Computer_AFV_Becomes_Crew_Exposed(f.game, v.id);
    EXPECT_EQ(v.crewExposed, 0) << "not in the Advance segment";
    f.doc.segment = SEG_MOVEMENT_2;
    Computer_AFV_Becomes_Crew_Exposed(f.game, v.id);
    EXPECT_EQ(v.crewExposed, 1);
    ASSERT_EQ(f.view.log_lines().size(), 2u);
    EXPECT_EQ(f.view.log_lines()[0], "");
    EXPECT_EQ(f.view.log_lines()[1],
              Format_Text("%s ID#: %d   is CREW Exposed   in HEX [ %d, %d ]", Afv_Display_Name(v), 0, ADVANCE_X, ADVANCE_Y));
    // Neither NONE nor id 99 opens anything or adds a log line.
    Computer_AFV_Becomes_Crew_Exposed(f.game, NONE);
    Computer_AFV_Becomes_Crew_Exposed(f.game, 99);
    EXPECT_EQ(f.view.log_lines().size(), 2u);
}

} // namespace
} // namespace gh
