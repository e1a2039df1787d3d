// The computer's Movement segment step and its group helpers on hand-made boards.

#include <gtest/gtest.h>

#include "ai/move/movement_groups.h"
#include "ai/move/movement_step.h"
#include "ai/shared/order_codes.h"
#include "board/hex_geometry.h"
#include "computer_move_fixture.h"
#include "game/step_result.h"
#include "support/dice_script.h"

namespace gh {
namespace {

using test::ComputerMoveBoard;

struct MoveBoard : ComputerMoveBoard {
    MoveBoard()
    {
        Open_Ground(0, 0, 12, 12);
        for (int x = 0; x <= 12; ++x)
            for (int y = 0; y <= 12; ++y) doc.hex(x, y).fowState = HEX_HIDDEN;
        doc.postureB = Posture{int16_t(NONE)};
        doc.postureA = Posture{int16_t(NONE)};
    }

    // A German squad on a move order toward (tx, ty), with a full allowance.
    UnitRecord& Mover(int x, int y, int order, int tx, int ty)
    {
        UnitRecord& u = German(x, y);
        u.aiOrder = uint16_t(order);
        u.aiPlanned = 0;
        u.aiTargetX = int16_t(tx);
        u.aiTargetY = int16_t(ty);
        u.aiMission = Mission{int16_t(NONE)};
        for (float* pool : {&u.moveFactorsLeft, &u.moveWithLeaderLeft, &u.woundedMoveLeft})
            *pool = 4.0f;
        u.runLeft = u.runWithLeaderLeft = 8.0f;
        return u;
    }
};

TEST(ComputerMovementStep, WithNothingDueTheStepIsDone)
{
    MoveBoard b;
    UnitRecord& u = b.German(3, 3);
    u.aiOrder = ORDER_STAY;
    EXPECT_EQ(Computer_Movement_Step(b.game), STEP_DONE);
    EXPECT_EQ(u.hexX, 3);
    EXPECT_EQ(u.aiProcessed, 0);
}

// A group on a move order walks its searched path one hex a call, out of the human's sight, and
// is done where it can go no further.
TEST(ComputerMovementStep, AGroupWalksItsPathOneHexACall)
{
    MoveBoard b;
    UnitRecord& u = b.Mover(2, 2, ORDER_MOVE_HEX_NEAR, 2, 6);
    int calls = 0, result = STEP_AGAIN;
    int lastY = u.hexY;
    while (result == STEP_AGAIN && calls < 20) {
        result = Computer_Movement_Step(b.game);
        ++calls;
        if (result == STEP_AGAIN) {
            EXPECT_LE(Hex_Distance(2, lastY, u.hexX, u.hexY), 1) << "one hex a call";
            lastY = u.hexY;
        }
        EXPECT_GE(u.moveFactorsLeft, 0.0f);
    }
    EXPECT_EQ(result, STEP_DONE);
    EXPECT_GT(calls, 2);
    EXPECT_LT(Hex_Distance(u.hexX, u.hexY, 2, 6), Hex_Distance(2, 2, 2, 6)) << "it went toward its destination";
    EXPECT_EQ(u.aiProcessed, 1);
}

// A group on any standing order, from the gun's to the far move's, takes its step in the standing
// orders' pass (the move-order pass leaves planned units alone).
TEST(ComputerMovementStep, AGroupOnEveryStandingOrderSteps)
{
    for (int order = ORDER_GET_GUN_NEAR; order <= ORDER_MOVE_HEX_FAR; ++order) {
        MoveBoard b;
        UnitRecord& u = b.Mover(2, 2, order, 2, 6);
        u.aiPlanned = 1;
        u.moveFactorsMax = u.moveFactorsLeft;  // untouched: the adjacent kinds move by assault
        EXPECT_EQ(Computer_Movement_Step(b.game), STEP_AGAIN) << order;
        EXPECT_EQ(Hex_Distance(u.hexX, u.hexY, 2, 6), 3) << order;
    }
}

TEST(ComputerMovementStep, AMoveThatTheHumanSeesWaitsForTheResume)
{
    MoveBoard b;
    UnitRecord& u = b.Mover(2, 2, ORDER_MOVE_HEX_NEAR, 2, 6);
    for (int x = 0; x <= 12; ++x)
        for (int y = 0; y <= 12; ++y) b.doc.hex(x, y).fowState = HEX_SEEN;
    EXPECT_EQ(Computer_Movement_Step(b.game), STEP_PAUSED);
    EXPECT_EQ(b.doc.computerToAct, 1);
    EXPECT_EQ(Hex_Distance(2, 2, u.hexX, u.hexY), 1);
}

TEST(MovementGroups, AnAdjacentDestinationNeedsDoubleEndsUnderAdvance)
{
    struct Row { Posture posture; int d1, d2; int16_t order; } rows[] = {
        {POSTURE_ADVANCE, 1, 1, ORDER_MOVE_HEX_ADJACENT}, {POSTURE_ADVANCE, 6, 6, ORDER_MOVE_HEX_ADJACENT},
        {POSTURE_ADVANCE, 1, 2, ORDER_MOVE_HEX_NEAR}, {POSTURE_HOLD, 1, 2, ORDER_MOVE_HEX_ADJACENT}};
    for (const Row& r : rows) {
        MoveBoard b;
        b.doc.postureB = r.posture;
        UnitRecord& u = b.Mover(4, 4, ORDER_MOVE, NONE, NONE);
        b.doc.hex(5, 4).victoryPoints = 5;
        b.doc.hex(5, 4).control = NAT_AMERICAN;
        if (r.posture == POSTURE_ADVANCE) {
            b.dice.set_state(test::State_For_Rolls({{2, 1}, {6, uint16_t(r.d1)}, {6, uint16_t(r.d2)}}));
            Computer_Pick_Advance_Destination(b.game, u.id);
        } else {
            b.dice.set_state(test::State_For_Rolls({{2, 1}}));
            Computer_Pick_Hold_Destination(b.game, u.id);
        }
        EXPECT_EQ(u.aiOrder, uint16_t(r.order)) << r.d1 << r.d2;
        EXPECT_EQ(u.aiTargetX, 5);
        EXPECT_EQ(u.aiTargetY, 4);
    }
}

TEST(MovementGroups, ARenewedDestinationKeepsAnOrderOtherThanMove)
{
    MoveBoard b;
    b.doc.postureB = POSTURE_ADVANCE;
    UnitRecord& u = b.Mover(4, 4, ORDER_MOVE_HEX_FAR, 0, 0);
    b.doc.hex(5, 4).victoryPoints = 5;
    b.doc.hex(5, 4).control = NAT_AMERICAN;
    Computer_Pick_Advance_Destination(b.game, u.id);
    EXPECT_EQ(u.aiOrder, ORDER_MOVE_HEX_FAR);
    EXPECT_EQ(u.aiTargetX, 5);
}

// Leaders of equal type, gathered in the group on its order: the later in slot order when he is
// the last candidate, else the first.
TEST(MovementGroups, LeaderTieRule)
{
    MoveBoard b;
    UnitRecord& l1 = b.German(4, 4, UNIT_LEADER);
    UnitRecord& l2 = b.German(4, 4, UNIT_LEADER);
    for (UnitRecord* l : {&l1, &l2}) {
        l->aiOrder = ORDER_MOVE_HEX_NEAR;
        b.Choose(*l);
    }
    EXPECT_EQ(Pick_Group_Leader(b.game, 4, 4, ORDER_MOVE_HEX_NEAR), l2.id);
    UnitRecord& l3 = b.German(4, 4, UNIT_LEADER);
    l3.unitType = uint16_t(l1.unitType - 1);
    l3.aiOrder = ORDER_MOVE_HEX_NEAR;
    b.Choose(l3);
    EXPECT_EQ(Pick_Group_Leader(b.game, 4, 4, ORDER_MOVE_HEX_NEAR), l1.id);
}

// A standing-order group whose leader was attached at an earlier hex: he is on the group's
// errand (no candidate any more), and the group keeps him, the leader its first chosen unit is
// linked to; nothing is written. With no chosen slot, or no link, no leader goes.
TEST(MovementGroups, AStandingOrderGroupKeepsItsLinkedLeader)
{
    MoveBoard b;
    UnitRecord& squad = b.German(4, 4);
    UnitRecord& leader = b.German(4, 4, UNIT_LEADER);
    for (UnitRecord* u : {&squad, &leader}) {
        u->aiOrder = ORDER_GET_MG_NEAR;
        u->aiPlanned = 1;
        u->aiTargetX = 6;
        u->aiTargetY = 4;
    }
    squad.leaderLink = leader.id;
    leader.leaderLink = leader.id;
    b.Choose(squad);
    b.Choose(leader);
    EXPECT_EQ(Attach_Leader_To_Group(b.game, 4, 4), leader.id);
    EXPECT_EQ(leader.aiOrder, ORDER_GET_MG_NEAR);
    EXPECT_EQ(b.doc.selUnits[2], NONE) << "he is not added to the selection again";

    squad.leaderLink = NONE;
    EXPECT_EQ(Attach_Leader_To_Group(b.game, 4, 4), int(NONE));
    squad.leaderLink = leader.id;
    b.doc.selUnitChosen[0] = b.doc.selUnitChosen[1] = 0;
    EXPECT_EQ(Attach_Leader_To_Group(b.game, 4, 4), int(NONE));
}

// The linked leader goes with a standing-order group only while he steps with it: one left in
// another hex, broken or pinned in the group's hex, or beside it but out of the group that steps
// (he fired, or the group was gathered without him) does not go with it.
TEST(MovementGroups, AStandingOrderGroupTakesItsLinkedLeaderOnlyFromItsOwnHex)
{
    struct Row {
        const char* where;
        int x, y;
        void (*state)(UnitRecord&);
        bool inGroup;
        bool kept;
    };
    const Row rows[] = {
        {"beside the squad", 4, 4, [](UnitRecord&) {}, true, true},
        {"in another hex", 6, 4, [](UnitRecord&) {}, true, false},
        {"broken beside the squad", 4, 4, [](UnitRecord& l) { l.broken = 1; }, true, false},
        {"pinned beside the squad", 4, 4, [](UnitRecord& l) { l.pinned = 1; }, true, false},
        {"fired beside the squad", 4, 4, [](UnitRecord& l) { l.fired = 1; }, true, false},
        {"beside the squad, out of the group", 4, 4, [](UnitRecord&) {}, false, false},
    };
    for (const Row& r : rows) {
        MoveBoard b;
        UnitRecord& squad = b.German(4, 4);
        UnitRecord& leader = b.German(r.x, r.y, UNIT_LEADER);
        for (UnitRecord* u : {&squad, &leader}) {
            u->aiOrder = ORDER_GET_MG_NEAR;
            u->aiPlanned = 1;
            u->aiTargetX = 6;
            u->aiTargetY = 8;
        }
        r.state(leader);
        squad.leaderLink = leader.id;
        leader.leaderLink = leader.id;
        b.Choose(squad);
        if (r.inGroup) b.Choose(leader);
        EXPECT_EQ(Attach_Leader_To_Group(b.game, 4, 4), r.kept ? int(leader.id) : int(NONE)) << r.where;
    }
}

// A standing-order squad linked to a leader: when the leader is one of its group he goes with it
// and the squad moves with him. Left in another hex, or beside it but not stepping with it (he
// fired, or he has no order of his own and is done for the segment), he stays: the squad moves
// alone, its link dropped, not with a leader who stays behind.
TEST(ComputerMovementStep, ASquadWhoseLeaderStandsElsewhereMovesAlone)
{
    struct Row {
        const char* leader;
        int x, y;
        bool ownOrder;  // the squad's standing order, or none
        void (*state)(UnitRecord&);
        bool goes;
    };
    const Row rows[] = {
        {"beside it on its order", 2, 2, true, [](UnitRecord&) {}, true},
        {"six hexes off", 8, 8, true, [](UnitRecord&) {}, false},
        {"beside it on its order, fired", 2, 2, true, [](UnitRecord& l) { l.fired = 1; }, false},
        {"beside it without an order, fired", 2, 2, false, [](UnitRecord& l) { l.fired = 1; }, false},
        {"beside it without an order, done", 2, 2, false, [](UnitRecord& l) { l.aiProcessed = 1; }, false},
    };
    for (const Row& r : rows) {
        MoveBoard b;
        UnitRecord& squad = b.Mover(2, 2, ORDER_MOVE_HEX_NEAR, 2, 6);
        squad.aiPlanned = 1;
        squad.moveWithLeaderLeft = 6.0f;
        UnitRecord& leader = b.German(r.x, r.y, UNIT_LEADER);
        if (r.ownOrder) {
            leader.aiOrder = ORDER_MOVE_HEX_NEAR;
            leader.aiPlanned = 1;
            leader.aiTargetX = 2;
            leader.aiTargetY = 6;
        } else {
            leader.aiOrder = NONE;
        }
        leader.moveFactorsLeft = leader.moveWithLeaderLeft = 6.0f;
        r.state(leader);
        squad.leaderLink = leader.id;
        leader.leaderLink = leader.id;
        EXPECT_EQ(Computer_Movement_Step(b.game), STEP_AGAIN) << r.leader;  // out of the human's sight
        EXPECT_EQ(squad.hexY, 3) << r.leader;
        EXPECT_EQ(squad.moveMode, r.goes ? MOVE_WITH_LEADER : MOVE_ALONE) << r.leader;
        EXPECT_EQ(squad.leaderLink, r.goes ? leader.id : uint16_t(NONE)) << r.leader;
        EXPECT_EQ(leader.hexY, r.goes ? 3 : r.y) << r.leader;
    }
}

// A squad on a move order of its own beside two leaders without orders: both take the order, and
// the first of them joins the group. When the tie rule picks him, the squad moves with him; when
// it picks the second, who stays out of the group, he stays, and the squad and the first leader
// move alone, unlinked, not "with leader" linked to one left behind.
TEST(ComputerMovementStep, ASquadMovesWithThePickedLeaderOnlyWhenHeJoinsIt)
{
    struct Row {
        const char* second;
        int secondType;  // the first leader's type is 16
        bool firstLeads;
    };
    const Row rows[] = {
        {"lower", 15, true},
        {"equal, the last candidate", 16, false},
        {"higher", 17, false},
    };
    for (const Row& r : rows) {
        MoveBoard b;
        UnitRecord& squad = b.Mover(2, 2, ORDER_MOVE_HEX_NEAR, 2, 6);
        squad.moveWithLeaderLeft = 6.0f;
        UnitRecord& first = b.German(2, 2, UNIT_LEADER);
        UnitRecord& second = b.German(2, 2, UNIT_LEADER);
        first.unitType = 16;
        second.unitType = uint16_t(r.secondType);
        for (UnitRecord* l : {&first, &second}) {
            l->aiOrder = NONE;
            l->moveFactorsLeft = l->moveWithLeaderLeft = 6.0f;
        }
        EXPECT_EQ(Computer_Movement_Step(b.game), STEP_AGAIN) << r.second;  // out of the human's sight
        const MoveMode mode = r.firstLeads ? MOVE_WITH_LEADER : MOVE_ALONE;
        const uint16_t link = r.firstLeads ? first.id : uint16_t(NONE);
        EXPECT_EQ(squad.hexY, 3) << r.second;
        EXPECT_EQ(squad.moveMode, mode) << r.second;
        EXPECT_EQ(squad.leaderLink, link) << r.second;
        EXPECT_EQ(first.hexY, 3) << r.second;
        EXPECT_EQ(first.moveMode, mode) << r.second;
        EXPECT_EQ(first.leaderLink, link) << r.second;
        EXPECT_EQ(second.hexY, 2) << r.second;
        EXPECT_EQ(second.aiOrder, ORDER_MOVE_HEX_NEAR) << r.second;
        EXPECT_EQ(second.leaderLink, uint16_t(NONE)) << r.second;
    }
}

TEST(MovementGroups, LeadersWithOnlyFiringUnitsBesideThemStay)
{
    MoveBoard b;
    UnitRecord& leader = b.German(4, 4, UNIT_LEADER);
    leader.aiOrder = ORDER_MOVE_HEX_NEAR;
    UnitRecord& firer = b.German(4, 4);
    firer.aiOrder = ORDER_FIRE_GROUP_HEX;
    b.Choose(leader);
    EXPECT_EQ(Check_Leaders_May_Leave(b.game, 4, 4), 0);
    EXPECT_EQ(leader.aiOrder, NONE);
    firer.aiOrder = ORDER_MOVE_HEX_NEAR;
    leader.aiOrder = ORDER_MOVE_HEX_NEAR;
    EXPECT_EQ(Check_Leaders_May_Leave(b.game, 4, 4), 1) << "a mover goes with them";
}

} // namespace
} // namespace gh

namespace gh {
namespace {

struct VehicleMoveBoard : MoveBoard {
    AfvRecord& a;
    VehicleMoveBoard() : a(Make()) {}
    AfvRecord& Make()
    {
        doc.hex(4, 4).control = NAT_GERMAN;
        AfvRecord& v = board.vehicle(4, 4, NAT_GERMAN);
        v.movementKind = MOVE_FULLY_TRACKED;
        v.movementAllowance = 12.0f;
        v.mpLeft = 6.0f;
        v.hullFacing = 10;
        v.topKind = 303;
        v.aiOrder = ORDER_AFV_TO_MISSION_HEX;
        v.aiTargetX = 4;
        v.aiTargetY = 10;
        v.mission = Mission{int16_t(NONE)};
        v.stopped = 0;
        v.startedForward = 1;
        return v;
    }
};

TEST(ComputerMovementStep, AVehicleWithOnePointLeftIsStoppedInsteadOfMoving)
{
    VehicleMoveBoard b;
    b.a.mpLeft = 1.0f;
    EXPECT_EQ(Computer_Movement_Step(b.game), STEP_AGAIN);
    EXPECT_EQ(b.a.stopped, 1);
    EXPECT_EQ(b.a.aiMoveFlag, 1);
    EXPECT_EQ(b.a.mpLeft, 0.0f);
    EXPECT_EQ((HexPair{b.a.x, b.a.y}), (HexPair{4, 4}));
    EXPECT_EQ(Computer_Movement_Step(b.game), STEP_DONE);
}

TEST(ComputerMovementStep, AVehicleWhoseTargetNextDoorHoldsAVehicleHalts)
{
    VehicleMoveBoard b;
    b.a.aiTargetX = 5;
    b.a.aiTargetY = 4;
    b.doc.hex(5, 4).control = NAT_GERMAN;
    b.board.vehicle(5, 4, NAT_GERMAN);
    // Drives on only while a victory-point hex is still to be taken.
    b.doc.hex(8, 8).victoryPoints = 5;
    b.doc.hex(8, 8).control = NAT_AMERICAN;
    EXPECT_EQ(Computer_Movement_Step(b.game), STEP_AGAIN);
    EXPECT_EQ(b.a.stopped, 1);
    EXPECT_EQ(b.a.aiMoveFlag, 1);
    EXPECT_EQ((HexPair{b.a.x, b.a.y}), (HexPair{4, 4}));
}

// The vehicle turns its hull toward its path and drives one hex a call toward its goal.
TEST(ComputerMovementStep, AVehicleTurnsAndDrivesAlongItsPath)
{
    VehicleMoveBoard b;
    b.doc.hex(4, 10).victoryPoints = 5;
    b.doc.hex(4, 10).control = NAT_AMERICAN;
    b.a.mpLeft = 12.0f;
    int calls = 0, result = STEP_AGAIN, turns = 0;
    int facing = b.a.hullFacing;
    while (result == STEP_AGAIN && calls < 30) {
        result = Computer_Movement_Step(b.game);
        ++calls;
        if (b.a.hullFacing != facing) ++turns;
        facing = b.a.hullFacing;
        EXPECT_GE(b.a.mpLeft, 0.0f);
    }
    EXPECT_EQ(result, STEP_DONE);
    EXPECT_GE(turns, 1);
    EXPECT_LT(Hex_Distance(b.a.x, b.a.y, 4, 10), Hex_Distance(4, 4, 4, 10)) << "it drove toward its goal";
    EXPECT_EQ(b.a.aiMoveFlag, 1);
}

TEST(ComputerMovementStep, OnlyAClosedOrExposedVehicleIsMoved)
{
    VehicleMoveBoard b;
    b.a.topKind = 300;  // open-topped, crew not exposed: never chosen
    b.doc.hex(8, 8).victoryPoints = 5;
    b.doc.hex(8, 8).control = NAT_AMERICAN;
    EXPECT_EQ(Computer_Movement_Step(b.game), STEP_DONE);
    EXPECT_EQ((HexPair{b.a.x, b.a.y}), (HexPair{4, 4}));
    EXPECT_EQ(b.a.stopped, 0);
}

} // namespace
} // namespace gh
