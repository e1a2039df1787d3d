/*
 * Tests moving a selected German stack in the Movement segment. A Step pairs an area marker with
 * the mover for the same kind of move. Take_Step runs them in order: mark the area, click a hex,
 * then move, since the mover acts on the clicked hex and the marks. The cases cover the factors a
 * heavy weapon costs, fortified buildings, the road bonus, tiredness after a Run, manhandling a
 * gun on a dice roll, moved marks, refused clicks, the choice of movement options, and the
 * player's right-click path.
 */
#include <gtest/gtest.h>

#include "rules/movement/move_areas.h"
#include "rules/movement/movement_options.h"
#include "rules/movement/stack_movement.h"
#include "session/right_click.h"
#include "movement_fixture.h"

namespace gh {
namespace {

using test::MovementFixture;

// Steps go east from (20, 40) to the clear hex (21, 40), cost 1.
constexpr HexPair FROM{20, 40}, TO{21, 40};

// Gives the carrier a German heavy MG that it possesses, with the portage value under test.
SupportWeaponRecord& Heavy_Weapon(MovementFixture& f, UnitRecord& carrier, int16_t portage)
{
    SupportWeaponRecord& sw = f.b.carried_weapon(carrier, SW_GE_HEAVY_MG);
    sw.possessed = 1;
    sw.portage = portage;
    return sw;
}

// The marker and mover for one kind of move, held as plain function pointers so each step can be a
// constexpr table entry.
struct Step {
    void (*build)(Game&, Nationality);
    void (*move)(Game&);
};
constexpr Step STEP_MOVE{Mark_Move_Area, Move_Stack};
constexpr Step STEP_RUN{Mark_Run_Area, Run_Stack};
constexpr Step STEP_MOVE_WITH_LEADER{Mark_Move_Area_With_Leader, Move_Stack_With_Leader};
constexpr Step STEP_RUN_WITH_LEADER{Mark_Run_Area_With_Leader, Run_Stack_With_Leader};
// An assault move uses the ordinary Move area and differs only in its mover.
constexpr Step STEP_ASSAULT{Mark_Move_Area, Assault_Move_Stack};

void Take_Step(MovementFixture& f, Step step, HexPair to = TO)
{
    step.build(f.game, NAT_GERMAN);
    f.click(to.x, to.y);
    step.move(f.game);
}

TEST(StackMovement, AHeavyWeaponCostsFactorsOnTheFirstStepUnlessALeaderHelpsCarryIt)
{
    // Expected factors left after one step costing 1, starting from 4 own, 6 Run and 6 with
    // leader. Without a leader, portage 3 adds nothing, 4 adds 1 and 5 adds 2 to own and Run,
    // while the with-leader pair pays only the step: portage 4 on Move leaves own 4 - 1 - 1 = 2
    // and Run 6 - 1 - 1 = 4. A helping leader takes one off the extra, which then falls on every
    // pair, so portage 5 leaves 2, 4 and 4.
    struct Case {
        const char* what;
        int16_t portage;
        bool withLeader;
        Step step;
        float own, run, withLeaderLeft;
    };
    // Own 4, Run 6, with leader 6; the step costs 1.
    const Case cases[] = {
        {"portage 4, Move: as if it had 3", 4, false, STEP_MOVE, 2.0f, 4.0f, 5.0f},
        {"portage 4, Run: 5 of its 6", 4, false, STEP_RUN, 2.0f, 4.0f, 5.0f},
        {"portage 5, Move: 2 factors", 5, false, STEP_MOVE, 1.0f, 3.0f, 5.0f},
        {"portage 4 with a helping leader: nothing", 4, true, STEP_MOVE_WITH_LEADER, 3.0f, 5.0f, 5.0f},
        {"portage 5 with a helping leader: 1 factor", 5, true, STEP_MOVE_WITH_LEADER, 2.0f, 4.0f, 4.0f},
        {"portage 3: nothing", 3, false, STEP_MOVE, 3.0f, 5.0f, 5.0f},
    };
    for (const Case& c : cases) {
        MovementFixture f;
        UnitRecord& squad = f.squad(FROM.x, FROM.y);
        Heavy_Weapon(f, squad, c.portage);
        if (c.withLeader) {
            UnitRecord& leader = f.leader(FROM.x, FROM.y);
            leader.leaderLink = leader.id;
            // The squad and the leader both link to the leader's id.
            squad.leaderLink = leader.id;
        }
        f.select_all(FROM.x, FROM.y);
        Take_Step(f, c.step);
        EXPECT_EQ(squad.hexX, TO.x) << c.what;
        EXPECT_EQ(squad.moveFactorsLeft, c.own) << c.what;
        EXPECT_EQ(squad.runLeft, c.run) << c.what;
        EXPECT_EQ(squad.moveWithLeaderLeft, c.withLeaderLeft) << c.what;
        // The carried weapon moves with the squad and takes on its move mode.
        EXPECT_EQ(f.doc.supportWeapons[squad.supportWeapon].x, TO.x) << c.what << ": the weapon follows";
        EXPECT_EQ(f.doc.supportWeapons[squad.supportWeapon].moveMode, squad.moveMode) << c.what;
    }
}

TEST(StackMovement, AStepIntoAFortifiedBuildingZeroesEveryPairButAnAssaultMoveOnlyLogs)
{
    for (bool assault : {false, true}) {
        MovementFixture f;
        f.hex(TO.x, TO.y).overlay = OVL_FORTIFIED;
        UnitRecord& squad = f.squad(FROM.x, FROM.y);
        f.select_all(FROM.x, FROM.y);
        Take_Step(f, assault ? STEP_ASSAULT : STEP_MOVE);
        ASSERT_EQ(squad.hexX, TO.x) << assault;
        EXPECT_EQ(squad.movedIntoFbl, 1);
        ASSERT_EQ(f.view.log.size(), 1u);
        EXPECT_EQ(f.view.log[0].text,
                  "[GE] SQUAD: 1st Line ID#: 0  moved into Fortified Building Location  in HEX [ 21, 40 ].");
        // For an assault, the step's cost is what the own factors lost, and Run must have lost the
        // same amount. The value is not used for a plain Move, where every pair must be 0.
        const float cost = squad.moveFactorsMax - (assault ? squad.moveFactorsLeft : 0.0f);
        if (assault) {
            EXPECT_GT(squad.moveFactorsLeft, 0.0f);
            EXPECT_EQ(squad.runLeft, squad.runMax - cost);
            EXPECT_EQ(squad.assaultMoved, 1);
            EXPECT_EQ(squad.moveMode, MOVE_ASSAULT);
        } else {
            for (float left : {squad.moveFactorsLeft, squad.runLeft, squad.moveWithLeaderLeft,
                               squad.runWithLeaderLeft, squad.woundedMoveLeft})
                EXPECT_EQ(left, 0.0f);
        }
    }
}

TEST(StackMovement, TheRoadBonusTakesOneRoadStepWithNothingLeft)
{
    MovementFixture f;
    // From (5, 70) the road hex (6, 70) lies across a road hexside; with 0 own factors, only the
    // road bonus can move the squad.
    UnitRecord& squad = f.squad(5, 70);
    squad.moveFactorsLeft = 0.0f;
    f.select_all(5, 70);
    Mark_Move_Area(f.game, NAT_GERMAN);
    EXPECT_EQ(f.doc.work(6, 70).legalMove, 1) << "the road hex across a road hexside";
    EXPECT_EQ(f.doc.work(6, 70).moveCost, 0.0f);
    EXPECT_EQ(f.doc.work(5, 69).legalMove, 0) << "off the road";
    f.click(6, 70);
    Move_Stack(f.game);
    EXPECT_EQ(squad.hexX, 6);
    EXPECT_EQ(squad.moveFireFactor, 1.0f);
    EXPECT_EQ(squad.movePhaseFlag, 0) << "the bonus is gone";
    EXPECT_EQ(f.doc.work(7, 70).legalMove, 0) << "no second bonus step";
}

TEST(StackMovement, ARoadBonusNeedsEveryChosenUnitToHaveItAndNoFactorsLeft)
{
    MovementFixture f;
    UnitRecord& a = f.squad(5, 70);
    UnitRecord& b = f.squad(5, 70);
    a.moveFactorsLeft = b.moveFactorsLeft = 0.0f;
    // A single chosen unit without movePhaseFlag is enough to deny the bonus to the whole stack.
    b.movePhaseFlag = 0;
    f.select_all(5, 70);
    Mark_Move_Area(f.game, NAT_GERMAN);
    EXPECT_EQ(f.doc.work(6, 70).legalMove, 0);

    MovementFixture g;
    UnitRecord& c = g.squad(20, 40);
    // 1.5 factors do not reach woods costing 2, and with factors left the bonus cannot stand in.
    // The clear hex to the west, costing 1, is marked.
    c.moveFactorsLeft = 1.5f;
    g.hex(21, 40).terrain = TER_WOODS;  // costs 2
    g.select_all(20, 40);
    Mark_Move_Area(g.game, NAT_GERMAN);
    EXPECT_EQ(g.doc.work(21, 40).legalMove, 0);
    EXPECT_EQ(g.doc.work(19, 40).legalMove, 1);
    EXPECT_EQ(g.doc.work(19, 40).moveCost, 1.0f);
}

TEST(StackMovement, RunTiresTheRunnersButRunAloneLeavesTheActingLeaderFresh)
{
    for (bool withLeader : {false, true}) {
        MovementFixture f;
        UnitRecord& squad = f.squad(FROM.x, FROM.y);
        UnitRecord& leader = f.leader(FROM.x, FROM.y);
        f.select_all(FROM.x, FROM.y);
        // The acting leader is set by hand rather than through Evaluate_Movement_Options.
        f.doc.actingLeader = int16_t(leader.id);
        Take_Step(f, withLeader ? STEP_RUN_WITH_LEADER : STEP_RUN);
        ASSERT_EQ(squad.hexX, TO.x);
        EXPECT_EQ(squad.tired, 1) << withLeader;
        // Run alone tires only the squads that ran; Run with leader tires the acting leader as
        // well.
        EXPECT_EQ(leader.tired, withLeader ? 1 : 0) << withLeader;
        EXPECT_EQ(squad.moveKindUsed, 0) << "a Run is no Move kind";
        EXPECT_EQ(squad.moveMode, withLeader ? RUN_WITH_LEADER : RUN_ALONE);
    }
}

TEST(StackMovement, AGunIsManhandledOnARollNotAboveItsNumber)
{
    for (int margin : {0, -1}) {
        MovementFixture f;
        // The game's dice and a separate Dice both start from state 777. The copy's two d6
        // therefore give the roll the manhandling check sees, on the test's premise that the
        // check's first rolls are these two dice.
        f.dice.set_state(777);
        Dice copy{[] { return 0u; }};
        copy.set_state(777);
        const int roll = copy.Roll_Die(6) + copy.Roll_Die(6);
        UnitRecord& crew = f.b.crew(FROM.x, FROM.y, NAT_GERMAN);
        f.doc.hex(FROM.x, FROM.y).control = NAT_GERMAN;
        test::Fresh_Factors(crew);
        OrdnanceRecord& gun = f.b.manned_gun(crew, 1004);
        gun.possessed = 1;
        gun.crewMoveFlag = 1;
        gun.nameIndex = 4;
        gun.emplaced = 1;
        // A manhandling number equal to the roll passes, and one below it fails.
        gun.manhandling = roll + margin;
        f.select_all(FROM.x, FROM.y);
        f.doc.modeAtOrdnance = 1;
        Take_Step(f, STEP_MOVE);
        if (margin == 0) {
            EXPECT_EQ(crew.hexX, TO.x) << "an equal roll moves the gun";
            EXPECT_EQ(gun.x, TO.x);
            EXPECT_EQ(crew.movedIntoHex, 1);
            // A moved gun is no longer emplaced.
            EXPECT_EQ(gun.emplaced, 0);
        } else {
            // On failure the crew stays with the gun and loses every factor pair, the log names
            // the gun, and the target gets no move mark.
            EXPECT_EQ(crew.hexX, FROM.x) << "the stack stays";
            EXPECT_EQ(gun.x, FROM.x);
            EXPECT_EQ(f.doc.hex(FROM.x, FROM.y).units[0], crew.id);
            for (float left : {crew.moveFactorsLeft, crew.runLeft, crew.moveWithLeaderLeft, crew.runWithLeaderLeft,
                               crew.woundedMoveLeft})
                EXPECT_EQ(left, 0.0f);
            ASSERT_EQ(f.view.log.size(), 1u);
            EXPECT_EQ(f.view.log[0].text, "[GE] 3.7cm PaK 35/36 AT ID#: 0  FAILED Moving ORDNANCE in HEX [ 21, 40 ]");
            EXPECT_EQ(f.doc.hex(TO.x, TO.y).moveMark, 0);
        }
    }
}

TEST(StackMovement, OnlyTheLatestMoversCarryTheMovedMarks)
{
    MovementFixture f;
    UnitRecord& first = f.squad(10, 40);
    UnitRecord& second = f.squad(FROM.x, FROM.y);
    f.select_all(10, 40);
    // The first stack moves, then the second; the second move clears the first stack's moved flag.
    Take_Step(f, STEP_MOVE, {11, 40});
    EXPECT_EQ(first.moved, 1);
    f.select_all(FROM.x, FROM.y);
    Take_Step(f, STEP_MOVE);
    EXPECT_EQ(first.moved, 0);
    EXPECT_EQ(second.moved, 1);
    EXPECT_EQ(second.moveFireFactor, 1.0f);
    EXPECT_EQ(f.doc.hex(TO.x, TO.y).moveMark, 1);
    EXPECT_EQ(f.game.ui.selectedHex, TO) << "the selection follows the stack";
}

TEST(StackMovement, AClickOutsideTheAreaOrIntoAFullStackMovesNobody)
{
    MovementFixture f;
    UnitRecord& squad = f.squad(FROM.x, FROM.y);
    // Leaders fill every slot of the target hex.
    for (int i = 0; i < HEX_UNIT_SLOTS; ++i) f.b.unit(TO.x, TO.y, NAT_GERMAN, UNIT_LEADER);
    f.select_all(FROM.x, FROM.y);
    Mark_Move_Area(f.game, NAT_GERMAN);
    f.doc.work(TO.x, TO.y).legalMove = 1;  // the stacking test counts leaders apart
    f.doc.work(TO.x, TO.y).moveCost = 1.0f;
    f.click(TO.x, TO.y);
    Move_Stack(f.game);
    EXPECT_EQ(squad.hexX, FROM.x);
    EXPECT_EQ(squad.moveFactorsLeft, 4.0f);
    EXPECT_EQ(f.doc.hex(FROM.x, FROM.y).units[0], squad.id);
    // The refused step reports one message and changes nothing: the position, the factors and the
    // hex slot all stay.
    ASSERT_EQ(f.view.messages.size(), 1u);

    // (30, 30) was never marked, so the mover returns without a message.
    f.click(30, 30);
    Move_Stack(f.game);
    EXPECT_EQ(squad.hexX, FROM.x);
    EXPECT_EQ(f.view.messages.size(), 1u) << "outside the area: no message";
}

// The area marks belong to the stack shown when they were drawn; when the chosen units stand
// elsewhere (another hex was selected since, and the marks stayed), a click in the old area
// must not take them out of a hex they are not in nor list them twice.
TEST(StackMovement, AStepOfUnitsOutsideTheSelectedHexMovesNobody)
{
    MovementFixture f;
    f.squad(FROM.x, FROM.y);
    UnitRecord& elsewhere = f.squad(10, 40);
    f.select_all(FROM.x, FROM.y);
    Mark_Move_Area(f.game, NAT_GERMAN);
    ASSERT_EQ(f.doc.work(TO.x, TO.y).legalMove, 1);
    f.select_all(10, 40);
    // selectedHex points back at FROM while the chosen units stand at (10, 40). This is the state
    // left after a new selection when the old marks remain.
    f.game.ui.selectedHex = FROM;  // the hex the marks were drawn for
    f.click(TO.x, TO.y);
    Move_Stack(f.game);
    EXPECT_EQ(elsewhere.hexX, 10);
    EXPECT_EQ(elsewhere.hexY, 40);
    EXPECT_EQ(elsewhere.moveFactorsLeft, 4.0f);
    EXPECT_EQ(f.doc.hex(10, 40).units[0], elsewhere.id);
    // No unit was written into the target's slots.
    for (uint16_t n : f.doc.hex(TO.x, TO.y).units) EXPECT_EQ(n, uint16_t(NONE));
}

TEST(MovementOptions, RunIsRefusedAfterRunningInThePreviousTurnWithoutALeader)
{
    MovementFixture f;
    UnitRecord& squad = f.squad(FROM.x, FROM.y);
    squad.ranLastTurn = 1;
    f.select_all(FROM.x, FROM.y);
    Choose_Move_Kind(f.game, MoveKindChoice::Run);
    ASSERT_EQ(f.view.messages.size(), 1u);
    EXPECT_EQ(f.view.messages[0], "A UNIT that Run (Double Time) in the previous turn cannot use Run this turn.");
    // The move kind falls back to Move: moveKindMove is set, moveKindRun is clear, and the Move
    // area is drawn.
    EXPECT_EQ(f.doc.moveKindMove, 1);
    EXPECT_EQ(f.doc.moveKindRun, 0);
    EXPECT_EQ(f.doc.work(TO.x, TO.y).legalMove, 1) << "the Move area is shown instead";
}

TEST(MovementOptions, AFreshStackLinksToItsLeaderAndAMixedSelectionGetsNoArea)
{
    MovementFixture f;
    UnitRecord& squad = f.squad(FROM.x, FROM.y);
    UnitRecord& leader = f.leader(FROM.x, FROM.y);
    f.select_all(FROM.x, FROM.y);
    Evaluate_Movement_Options(f.game);
    // With a leader in the stack, the options pick it as acting leader, turn on with-leader
    // movement and link the squad to it.
    EXPECT_EQ(f.doc.actingLeader, int16_t(leader.id));
    EXPECT_EQ(f.doc.withLeader, 1);
    EXPECT_EQ(squad.leaderLink, leader.id);
    EXPECT_EQ(f.doc.work(TO.x, TO.y).legalMove, 1);
    Take_Step(f, STEP_MOVE_WITH_LEADER);
    // The with-leader step costs 1 of the 6 with-leader factors.
    EXPECT_EQ(squad.moveWithLeaderLeft, 5.0f);

    // An unmoved squad without a link joins the group that moved: the selection is mixed.
    UnitRecord& late = f.squad(TO.x, TO.y);
    // The hex now holds the moved squad and leader plus the unmoved late squad. Choosing all of
    // them mixes moved and unmoved units, so movement is refused and no area is drawn.
    f.select_all(TO.x, TO.y);
    Evaluate_Movement_Options(f.game);
    EXPECT_EQ(f.doc.moveRefused, 1);
    EXPECT_EQ(f.doc.withLeader, 0);
    EXPECT_EQ(late.leaderLink, NONE);
    for (const HexWorkRecord& w : f.doc.hexWork) ASSERT_EQ(w.legalMove, 0);
}

TEST(MovementOptions, OnlySomeUnitsWithAHeavyWeaponGetNoOwnFactorArea)
{
    MovementFixture f;
    UnitRecord& a = f.squad(FROM.x, FROM.y);
    f.squad(FROM.x, FROM.y);
    Heavy_Weapon(f, a, 4);
    f.select_all(FROM.x, FROM.y);
    // Only one of the two squads carries a portage 4 weapon, so portage is not uniform and no hex
    // is marked.
    EXPECT_EQ(Selection_Portage_Uniform(f.game), 0);
    Evaluate_Movement_Options(f.game);
    for (const HexWorkRecord& w : f.doc.hexWork) ASSERT_EQ(w.legalMove, 0);
}

// The player's right click in the Movement segment: the chosen stack steps into a hex of its
// move area and stays chosen there; a click on a hex outside the area (here one holding an enemy
// squad) moves nobody and leaves the stack listed and chosen in its own hex.
TEST(StackMovement, TheSelectionFollowsTheMoversAndStaysWhenAClickMovesNobody)
{
    MovementFixture f;
    UnitRecord& squad = f.squad(FROM.x, FROM.y);
    UnitRecord& enemy = f.b.unit(25, 40, NAT_RUSSIAN);
    f.doc.moveKindMove = 1;
    f.select_all(FROM.x, FROM.y);
    Mark_Move_Area(f.game, NAT_GERMAN);
    ASSERT_EQ(f.doc.work(25, 40).legalMove, 0);

    // True when the unit is in the selection list and chosen.
    auto listedAndChosen = [&](uint16_t unit) {
        for (int i = 0; i < SELECTED_UNITS; ++i)
            if (f.doc.selUnits[i] == unit) return f.doc.selUnitChosen[i] != 0;
        return false;
    };
    f.click(25, 40);
    // A click outside the area moves nobody and keeps the stack as the selection; the clicked
    // hex's pieces are not listed.
    Right_Click_Dispatch(f.game, false);
    EXPECT_EQ(squad.hexX, FROM.x);
    EXPECT_EQ(f.game.ui.selectedHex, FROM);
    EXPECT_TRUE(listedAndChosen(squad.id)) << "the stack is still the selection";
    EXPECT_FALSE(listedAndChosen(enemy.id));
    EXPECT_EQ(f.doc.selUnits[0], squad.id) << "the clicked hex's pieces are not listed";

    f.click(TO.x, TO.y);
    // A click inside the area moves the squad, and the selection and choice follow it into TO.
    Right_Click_Dispatch(f.game, false);
    EXPECT_EQ(squad.hexX, TO.x);
    EXPECT_EQ(f.game.ui.selectedHex, TO);
    EXPECT_TRUE(listedAndChosen(squad.id)) << "the squad stays chosen in the hex it entered";
}

} // namespace
} // namespace gh
