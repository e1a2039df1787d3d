// The computer's own vehicle commands, and its crews and units taking up the weapons in their
// hexes, on hand-made boards with the dice set.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ai/estimate/attack_codes.h"
#include "ai/move/afv_actions.h"
#include "ai/move/goal_approach.h"
#include "ai/move/weapon_actions.h"
#include "ai/shared/arc_walkers.h"
#include "ai/shared/neighbour_order.h"
#include "ai/shared/step_toward_goal.h"
#include "board/hex_geometry.h"
#include "computer_move_fixture.h"
#include "game/step_result.h"
#include "support/dice_script.h"

namespace gh {
namespace {

using test::ComputerMoveBoard;
using test::Roll;

struct VehicleBoard : ComputerMoveBoard {
    AfvRecord& a;
    VehicleBoard() : a(Make()) {}
    AfvRecord& Make()
    {
        Open_Ground(0, 0, 9, 9);
        doc.hex(4, 4).control = NAT_GERMAN;
        AfvRecord& v = board.vehicle(4, 4, NAT_GERMAN);
        v.movementKind = MOVE_FULLY_TRACKED;
        v.movementAllowance = 12.0f;
        v.mpLeft = 6.0f;
        v.hullFacing = 10;
        v.topKind = 303;
        doc.selAfv = v.id;
        doc.selAfvChosen = 1;
        ui().selectedHex = {4, 4};
        return v;
    }
    InterfaceState& ui() { return game.ui; }
};

TEST(ComputerAFVActions, BogRemovalOfAMiredVehicleNeedsOneLess)
{
    struct Row { bool mired; bool freed; bool miredAfter; } rows[] = {{true, false, true}, {false, true, false}};
    for (const Row& r : rows) {
        VehicleBoard b;
        (r.mired ? b.a.mired : b.a.bogged) = 1;
        b.dice.set_state(test::State_For_Rolls({{6, 4}, {6, 1}}));
        Computer_AFV_Bog_Removal(b.game, b.a.id);
        EXPECT_EQ(bool(b.a.startedForward), r.freed);
        EXPECT_EQ(bool(b.a.mired), r.miredAfter);
        EXPECT_EQ(b.a.bogged, 0);
        EXPECT_EQ(b.a.boggedThisSegment, 1);
    }
}

TEST(ComputerAFVActions, ABogRemovalDearerThanThePointsLeftCostsTheWholeAllowance)
{
    VehicleBoard b;
    b.a.bogged = 1;
    b.dice.set_state(test::State_For_Rolls({{6, 3}, {6, 4}}));
    Computer_AFV_Bog_Removal(b.game, b.a.id);
    EXPECT_EQ(b.a.mpLeft, 0.0f);
    EXPECT_EQ(b.a.mpLastCost, 12.0f);
    EXPECT_EQ(b.a.startedForward, 1);
}

TEST(ComputerAFVActions, AHullTurnInWoodsWithExactlyTwoPointsLeavesNone)
{
    VehicleBoard b;
    b.board.hex(4, 4, TER_WOODS);
    b.doc.hex(4, 4).road = ROAD_DIRT;  // no bog check
    b.a.stopped = 0;
    b.a.startedForward = 1;
    b.a.mpLeft = 2.0f;
    Computer_AFV_Turn_Hull_Minus(b.game, b.a.id);
    EXPECT_EQ(b.a.hullFacing, 15);
    EXPECT_EQ(b.a.mpLeft, 0.0f);
    b.a.mpLeft = 1.5f;
    Computer_AFV_Turn_Hull_Plus(b.game, b.a.id);
    EXPECT_EQ(b.a.hullFacing, 15) << "a turn in woods needs two points";
}

TEST(ComputerAFVActions, OutsideAMovementSegmentTheHullTurnsWithoutCost)
{
    VehicleBoard b;
    b.doc.segment = SEG_ADVANCE_1;
    b.a.stopped = 1;
    Computer_AFV_Turn_Hull_Plus(b.game, b.a.id);
    EXPECT_EQ(b.a.hullFacing, 11);
    EXPECT_EQ(b.a.mpLeft, 6.0f);
}

TEST(ComputerAFVActions, ARollOfTwelveImmobilizesAndStillCostsThePoint)
{
    VehicleBoard b;
    b.a.typeCode = 5023;
    b.a.stopped = 1;
    b.dice.set_state(test::State_For_Rolls({{6, 6}, {6, 6}}));
    Computer_AFV_Start_Forward(b.game, b.a.id);
    EXPECT_EQ(b.a.immobilized, 1);
    EXPECT_EQ(b.a.stopped, 1);
    EXPECT_EQ(b.a.mpLeft, 5.0f);
    EXPECT_EQ(b.a.movedThisSegment, 1);
}

TEST(ComputerAFVActions, StartAndStopLogTheirLinesWhereTheHumanSees)
{
    VehicleBoard b;
    b.a.stopped = 1;
    b.doc.scenario.fogOfWar = FOW_ON;
    b.doc.scenario.contentsHidden = 0;
    b.doc.hex(4, 4).fowState = HEX_SEEN;
    auto lines = [&] {
        std::vector<std::string> out;
        for (const std::string& l : b.view.log_lines())
            if (l.find("ID#") != std::string::npos) out.push_back(l);
        return out;
    };
    Computer_AFV_Start_Forward(b.game, b.a.id);
    EXPECT_EQ(b.a.startedForward, 1);
    EXPECT_EQ(b.a.mpLeft, 5.0f);
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_NE(lines()[0].find("ID#: 0  has Started Engine Forward  in HEX [ 4, 4 ]"), std::string::npos) << lines()[0];
    Computer_AFV_Stop(b.game, b.a.id);
    EXPECT_EQ(b.a.stopped, 1);
    EXPECT_EQ(b.a.mpLeft, 4.0f);
    ASSERT_EQ(lines().size(), 1u) << "the stop clears the log first";
    EXPECT_NE(lines()[0].find("ID#: 0  has Stopped  in HEX [ 4, 4 ]"), std::string::npos) << lines()[0];
    b.doc.hex(4, 4).fowState = HEX_HIDDEN;
    Computer_AFV_Start_Forward(b.game, b.a.id);
    EXPECT_EQ(lines().size(), 0u) << "a hidden start is not told";
}

// Half a point left after a road move still pays for a start, a stop or a hull turn in open
// ground, which leave the vehicle below zero; with nothing left, or already below zero, nothing
// happens.
TEST(ComputerAFVActions, TheLastHalfPointPaysForAStartAStopOrAHullTurn)
{
    enum Action { Start, Stop, Turn };
    struct Row { Action action; float mpLeft; float after; } rows[] = {
        {Start, 0.5f, -0.5f}, {Start, 0.0f, 0.0f}, {Start, -0.5f, -0.5f}, {Stop, 1.0f, 0.0f},
        {Stop, 0.5f, -0.5f},  {Stop, 0.0f, 0.0f},  {Stop, -0.5f, -0.5f},  {Turn, 0.5f, -0.5f},
        {Turn, 0.0f, 0.0f},   {Turn, -0.5f, -0.5f},
    };
    const char* names[] = {"start ", "stop ", "turn "};
    for (const Row& r : rows) {
        VehicleBoard b;
        const bool moving = r.action != Start;
        b.a.mpLeft = r.mpLeft;
        b.a.stopped = moving ? 0 : 1;
        b.a.startedForward = moving ? 1 : 0;
        if (r.action == Start) Computer_AFV_Start_Forward(b.game, b.a.id);
        if (r.action == Stop) Computer_AFV_Stop(b.game, b.a.id);
        if (r.action == Turn) Computer_AFV_Turn_Hull_Plus(b.game, b.a.id);
        const bool acts = r.after != r.mpLeft;
        const std::string what = names[r.action] + std::to_string(r.mpLeft);
        EXPECT_EQ(b.a.mpLeft, r.after) << what;
        EXPECT_EQ(b.a.mpLastCost, acts ? 1.0f : 0.0f) << what;
        if (r.action == Turn) EXPECT_EQ(b.a.hullFacing, acts ? 11 : 10) << what;
        else EXPECT_EQ(bool(b.a.stopped), moving == acts) << what;
    }
}

// The hull change tries the facings f, f+1, f-1, f+2, f-2, f+3 and takes the first under which
// the next path hex lies in the hull arc.
TEST(ComputerAFVActions, TheHullChangeTakesTheFewestTurnsPlusFirst)
{
    constexpr int order[] = {0, 1, -1, 2, -2, 3};
    constexpr int16_t codes[] = {NONE, ARC_TURN_PLUS_1, ARC_TURN_MINUS_1, ARC_TURN_PLUS_2, ARC_TURN_MINUS_2, ARC_TURN_3};
    int checked = 0;
    for (const HexPair& n : Computer_Neighbours(4, 4)) {
        VehicleBoard b;
        b.doc.work(n.x, n.y).pathMark = 1;
        b.a.hullArcChange = 1234;
        int expected = -1;
        for (int i = 0; i < 6 && expected < 0; ++i)
            if (AFV_Path_Step_In_Hull_Facing(b.game, b.a.id, 10 + (order[i] + 6) % 6)) expected = i;
        ASSERT_GE(expected, 0) << "some facing has the hex in its arc";
        Computer_Choose_Hull_Change(b.game, b.a.id);
        EXPECT_EQ(b.a.hullArcChange, expected == 0 ? 1234 : codes[expected]) << n.x << "," << n.y;
        ++checked;
    }
    EXPECT_EQ(checked, 6);
    VehicleBoard none;
    Computer_Choose_Hull_Change(none.game, none.a.id);
    EXPECT_EQ(none.a.hullArcChange, NONE) << "no next path hex";
}

// The hull step's answer as the marks give it: the arc of the facing marked on cleared hull
// marks, the code of the next path hex read, the marks cleared again.
int Marked_Path_Step_In_Hull_Facing(Game& g, int afv, int facing)
{
    CQARVDoc& doc = g.doc;
    const AfvRecord& v = doc.afvs[afv];
    Clear_Hull_Arc_Marks(doc);
    Mark_Hull_Arc_For_Facing(doc, afv, facing);
    const HexPair n = AFV_Next_Path_Hex(g, afv, v.x, v.y);
    const int result = !n.is_none() && doc.work(n.x, n.y).hullArcCode == facing ? 1 : 0;
    Clear_Hull_Arc_Marks(doc);
    return result;
}

// Every hex of a small playing area with holes in it, every next path hex around it and every
// facing (and codes that are none): the answer and the hull marks left are those of the marks.
TEST(ComputerAFVActions, TheHullStepFindsTheArcAsItsMarksWould)
{
    std::mt19937 random(4747);
    int inArc = 0, outOfArc = 0;
    for (int round = 0; round < 3; ++round) {
        VehicleBoard b;
        CQARVDoc& doc = b.doc;
        // Holes in the playing area, where the walks stop.
        for (int k = 0; k < 6 * round; ++k) doc.hex(int(random() % 10), int(random() % 10)).onMap = 0;
        if (round == 2) {
            // The hex the walkers take for none, inside the area.
            doc.noHexX = 5;
            doc.noHexY = 5;
        }
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y) {
                b.a.x = int16_t(x);
                b.a.y = int16_t(y);
                for (const HexPair& next : Computer_Neighbours(x, y)) {
                    for (const HexPair& n : Computer_Neighbours(x, y))
                        if (Is_Hex_In_Grid(n.x, n.y)) doc.work(n.x, n.y).pathMark = n.x == next.x && n.y == next.y;
                    for (const int facing : {10, 11, 12, 13, 14, 15, int(NONE), 9, 16}) {
                        // Marks some earlier walk left behind.
                        const int left = int(random() % MAP_HEXES);
                        doc.hexWork[left].hullArcMark = 1;
                        doc.hexWork[left].hullArcCode = int16_t(facing);
                        const int expected = Marked_Path_Step_In_Hull_Facing(b.game, b.a.id, facing);
                        doc.hexWork[left].hullArcMark = 1;
                        doc.hexWork[left].hullArcCode = int16_t(facing);
                        ASSERT_EQ(AFV_Path_Step_In_Hull_Facing(b.game, b.a.id, facing), expected)
                            << "round " << round << " at " << x << "," << y << " next " << next.x << "," << next.y
                            << " facing " << facing;
                        for (const HexWorkRecord& w : doc.hexWork) {
                            ASSERT_EQ(w.hullArcMark, 0);
                            ASSERT_EQ(w.hullArcCode, NONE);
                        }
                        (expected ? inArc : outOfArc) += 1;
                    }
                }
            }
    }
    EXPECT_GT(inArc, 1000);
    EXPECT_GT(outOfArc, 1000);
}

TEST(ComputerAFVActions, AGoalTheVehicleCannotEnterIsReplacedByTheStepTowardIt)
{
    VehicleBoard b;
    b.board.hex(8, 4, TER_WOODS);
    Computer_AFV_Path_Move(b.game, b.a.id, 4, 4, 8, 4);
    const HexPair step = Step_Toward_Goal(b.game, b.a.id, 4, 4, 8, 4);
    EXPECT_FALSE(test::Path_Marks(b.doc).count({8, 4}));
    EXPECT_TRUE(test::Path_Marks(b.doc).count({step.x, step.y}));
}

TEST(ComputerAFVActions, AVehicleSurroundedAtDistanceTwoGetsNoPath)
{
    VehicleBoard b;
    for (const HexPair& h : Ring_Two(4, 4)) b.American(h.x, h.y);
    b.doc.hex(4, 4).control = NAT_GERMAN;
    Computer_AFV_Path_Move(b.game, b.a.id, 4, 4, 4, 0);
    EXPECT_EQ(test::Path_Marks(b.doc), test::HexSet{});
}

// --- crews man guns, units take support weapons

struct GunBoard : ComputerMoveBoard {
    GunBoard()
    {
        Open_Ground(0, 0, 5, 5);
        doc.hex(2, 2).fowState = HEX_HIDDEN;
    }
    // A German crew without a gun that has assault-moved, in (x, y), its hex held.
    UnitRecord& Crew(int x = 2, int y = 2)
    {
        doc.hex(x, y).control = NAT_GERMAN;
        UnitRecord& c = board.crew(x, y, NAT_GERMAN);
        c.ordnance = NONE;
        for (float* pool : {&c.moveFactorsLeft, &c.moveWithLeaderLeft, &c.runLeft, &c.runWithLeaderLeft, &c.woundedMoveLeft})
            *pool = 4.0f;
        c.assaultMoved = 1;
        return c;
    }
};

TEST(ComputerWeaponActions, ACrewThatHasNotAssaultMovedNeverTakesAGun)
{
    GunBoard b;
    UnitRecord& c = b.Crew();
    c.assaultMoved = 0;
    OrdnanceRecord& gun = b.board.free_gun(2, 2, NAT_GERMAN, 1);
    EXPECT_EQ(Computer_Crews_Man_Guns(b.game), STEP_DONE);
    EXPECT_EQ(gun.crew, NONE);
    EXPECT_EQ(c.weaponTransferred, 0);
}

TEST(ComputerWeaponActions, ATiredCrewFailsOnAFive)
{
    struct Row { bool tired; int die; bool mans; } rows[] = {{false, 5, true}, {true, 5, false}, {false, 6, false}, {true, 4, true}};
    for (const Row& r : rows) {
        GunBoard b;
        UnitRecord& c = b.Crew();
        c.tired = r.tired;
        OrdnanceRecord& gun = b.board.free_gun(2, 2, NAT_GERMAN, 1);
        b.dice.set_state(test::State_For_Rolls({{1, 1}, {6, uint16_t(r.die)}}));
        EXPECT_EQ(Computer_Crews_Man_Guns(b.game), STEP_DONE);
        EXPECT_EQ(gun.crew == c.id, r.mans) << r.tired << " " << r.die;
        EXPECT_EQ(c.weaponTransferred, 1);
        EXPECT_EQ(c.assaultMoved, 0);
        EXPECT_EQ(c.runLeft, 3.0f);
        EXPECT_EQ(c.moveFactorsLeft, 4.0f);
    }
}

// The first crew in slot order draws the only gun and fails its die: the gun leaves this run's
// list, so the second crew has nothing to try (no die, no cost) although it could act.
TEST(ComputerWeaponActions, TwoCrewsOneGunTheSecondHasNoGunLeftAfterTheFirstFails)
{
    GunBoard b;
    UnitRecord& first = b.Crew();
    UnitRecord& second = b.Crew();
    OrdnanceRecord& gun = b.board.free_gun(2, 2, NAT_GERMAN, 1);
    b.dice.set_state(test::State_For_Rolls({{1, 1}, {6, 6}}));
    EXPECT_EQ(Computer_Crews_Man_Guns(b.game), STEP_DONE);
    EXPECT_EQ(gun.crew, NONE);
    EXPECT_EQ(first.weaponTransferred, 1);
    EXPECT_EQ(first.runLeft, 3.0f);
    EXPECT_EQ(second.weaponTransferred, 0);
    EXPECT_EQ(second.assaultMoved, 1);
    EXPECT_EQ(second.runLeft, 4.0f);
}

// The draw comes before the test of whether the crew may act: a crew that has not assault-moved
// still rolls for a gun, and the gun it drew stays for the next crew, which draws again.
TEST(ComputerWeaponActions, ACrewThatMayNotActStillDrawsAndLeavesTheGunForTheNext)
{
    GunBoard b;
    UnitRecord& idle = b.Crew();
    idle.assaultMoved = 0;
    UnitRecord& mover = b.Crew();
    OrdnanceRecord& first = b.board.free_gun(2, 2, NAT_GERMAN, 1);
    OrdnanceRecord& second = b.board.free_gun(2, 2, NAT_GERMAN, 1);
    b.dice.set_state(test::State_For_Rolls({{2, 2}, {2, 1}, {6, 1}}));
    EXPECT_EQ(Computer_Crews_Man_Guns(b.game), STEP_DONE);
    EXPECT_EQ(first.crew, mover.id);
    EXPECT_EQ(second.crew, NONE);
    EXPECT_EQ(idle.ordnance, NONE);
    EXPECT_EQ(idle.weaponTransferred, 0);
    EXPECT_EQ(idle.runLeft, 4.0f);
}

// Crews take guns, not support weapons: a crew in the hex is no candidate, the squad beside it is.
TEST(ComputerWeaponActions, ACrewLeavesTheSupportWeaponToTheSquad)
{
    GunBoard b;
    b.doc.segment = SEG_ADMIN_1A;
    UnitRecord& crew = b.Crew();
    UnitRecord& squad = b.German(2, 2);
    squad.supportWeapon = NONE;
    SupportWeaponRecord& sw = b.board.free_weapon(2, 2, NAT_GERMAN, SW_GE_LIGHT_MG);
    b.dice.set_state(test::State_For_Rolls({{1, 1}, {6, 2}}));
    EXPECT_EQ(Computer_Units_Take_SW(b.game), STEP_DONE);
    EXPECT_EQ(sw.owner, squad.id);
    EXPECT_EQ(crew.supportWeapon, NONE);
    EXPECT_EQ(crew.weaponTransferred, 0);
}

TEST(ComputerWeaponActions, ASeenHexPausesAfterEachTry)
{
    GunBoard b;
    b.doc.hex(2, 2).fowState = HEX_SEEN;
    UnitRecord& c = b.Crew();
    b.board.free_gun(2, 2, NAT_GERMAN, 1);
    b.dice.set_state(test::State_For_Rolls({{1, 1}, {6, 1}}));
    EXPECT_EQ(Computer_Crews_Man_Guns(b.game), STEP_PAUSED);
    EXPECT_NE(c.ordnance, NONE);
    EXPECT_EQ(Computer_Crews_Man_Guns(b.game), STEP_DONE) << "manned: nothing left to try";
}

// Each hex draws among its own free guns, in record order, whatever the other hexes hold: the
// guns of two hexes interleaved in the records, a third hex with a gun but no crew, a fourth of
// the other side with a crew and a gun (its hex not held by the movers). The first hex (2, 2)
// draws the second of its guns, the next (4, 2) the first of its own.
TEST(ComputerWeaponActions, EachHexDrawsAmongItsOwnGunsInRecordOrder)
{
    GunBoard b;
    UnitRecord& first = b.Crew();
    b.doc.hex(4, 2).fowState = HEX_HIDDEN;
    UnitRecord& second = b.Crew(4, 2);
    b.doc.hex(1, 4).control = NAT_RUSSIAN;
    UnitRecord& enemy = b.board.crew(1, 4, NAT_RUSSIAN);
    enemy.ordnance = NONE;
    OrdnanceRecord& a0 = b.board.free_gun(2, 2, NAT_GERMAN, 1);
    OrdnanceRecord& b0 = b.board.free_gun(4, 2, NAT_GERMAN, 1);
    b.board.free_gun(1, 4, NAT_RUSSIAN, 1);
    OrdnanceRecord& a1 = b.board.free_gun(2, 2, NAT_GERMAN, 1);
    OrdnanceRecord& lone = b.board.free_gun(3, 3, NAT_GERMAN, 1);
    OrdnanceRecord& b1 = b.board.free_gun(4, 2, NAT_GERMAN, 1);
    b.dice.set_state(test::State_For_Rolls({{2, 2}, {6, 1}, {2, 1}, {6, 1}}));
    EXPECT_EQ(Computer_Crews_Man_Guns(b.game), STEP_DONE);
    EXPECT_EQ(first.ordnance, uint16_t(a1.id));
    EXPECT_EQ(a0.crew, NONE);
    EXPECT_EQ(second.ordnance, uint16_t(b0.id));
    EXPECT_EQ(b1.crew, NONE);
    EXPECT_EQ(lone.crew, NONE);
    EXPECT_EQ(enemy.ordnance, NONE);
}

TEST(ComputerWeaponActions, AUnitTakesUpTheSupportWeaponInItsHex)
{
    GunBoard b;
    b.doc.segment = SEG_ADMIN_1A;
    UnitRecord& u = b.German(3, 3);
    u.supportWeapon = NONE;
    b.doc.hex(3, 3).fowState = HEX_HIDDEN;
    SupportWeaponRecord& sw = b.board.free_weapon(3, 3, NAT_GERMAN, SW_GE_LIGHT_MG);
    b.dice.set_state(test::State_For_Rolls({{1, 1}, {6, 2}}));
    EXPECT_EQ(Computer_Units_Take_SW(b.game), STEP_DONE);
    EXPECT_EQ(sw.owner, u.id);
    EXPECT_EQ(u.supportWeapon, sw.id);
}

} // namespace
} // namespace gh
