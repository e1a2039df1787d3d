// The computer's fire executions: one handled hex per step through the human's fire routines,
// the marks of the passes, the artillery pause, and the loops that must end when a fire routine
// refuses a shot.

#include <gtest/gtest.h>

#include "ai/fire/fire_execution.h"
#include "ai/fire/fire_execution_passes.h"
#include "game/game.h"
#include "game/step_result.h"
#include "support/dice_script.h"
#include "fire_world.h"

namespace gh {
namespace {

using test::FireWorld;

int Marks(const CQARVDoc& doc, int pass)
{
    int n = 0;
    for (const auto& column : doc.hexes)
        for (const HexRecord& hex : column) n += hex.aiHandled[pass - 1];
    return n;
}

// A German squad ordered to fire as a group at a Russian squad three hexes off: one step fires
// it through the Fire segment's infantry fire and marks its hex for the fire-group pass; the
// next step finds nothing left, clears the marks and reports the segment done.
TEST(ComputerFireExecution, FireGroupFiresOnceAndTheSegmentEnds)
{
    FireWorld w;
    UnitRecord& firer = w.firer(10, 20, ORDER_FIRE_GROUP_HEX, 10, 23);
    UnitRecord& target = w.squad(10, 23, w.human);
    EXPECT_EQ(Computer_Execute_Fire(w.game), STEP_PAUSED);
    EXPECT_EQ(w.fire_reports(), 1);
    EXPECT_TRUE(w.logged("Source HEX: [ 10, 20 ]   >>> FIRE VS >>>   Target HEX: [ 10, 23 ]"));
    EXPECT_EQ(firer.fired, 1);
    EXPECT_EQ(w.doc.hex(10, 20).aiHandled[11], 1);
    EXPECT_EQ(w.doc.computerToAct, 1);  // waits for the resume button
    EXPECT_EQ(w.game.ui.fireTarget, (HexPair{10, 23}));
    (void)target;

    w.view.log.clear();
    EXPECT_EQ(Computer_Execute_Fire(w.game), STEP_DONE);
    EXPECT_EQ(w.fire_reports(), 0);
    EXPECT_EQ(Marks(w.doc, 12), 0);
}

// The executions fire only when the computer's side is the one the segment belongs to, and
// only from hexes it holds.
TEST(ComputerFireExecution, OnlyTheActingComputerFiresFromItsOwnHexes)
{
    FireWorld w;
    w.firer(10, 20, ORDER_FIRE_GROUP_HEX, 10, 23);
    w.squad(10, 23, w.human);
    w.Segment_Of(SEG_FIRE_1, w.human);
    EXPECT_EQ(Computer_Execute_Fire(w.game), STEP_DONE);
    w.Segment_Of(SEG_FIRE_1, w.computer);
    w.doc.hex(10, 20).control = NONE;
    EXPECT_EQ(Computer_Execute_Fire(w.game), STEP_DONE);
    EXPECT_EQ(w.fire_reports(), 0);
}

// Right after the computer's artillery attack was shown, the step fires nothing and pauses once.
TEST(ComputerFireExecution, ArtilleryPauseFiresNothing)
{
    struct Case {
        int flag;
        int (*execute)(Game&);
        Segment segment;
        bool computerPhasing;
    };
    for (const Case& c : {Case{0, Computer_Execute_Fire, SEG_FIRE_1, true},
                          Case{1, Computer_Execute_Defensive_Fire, SEG_DEFENSIVE_FIRE_1, true}}) {
        FireWorld w;
        w.Segment_Of(c.segment, w.computer);
        w.firer(10, 20, ORDER_FIRE_GROUP_HEX, 10, 23);
        w.squad(10, 23, w.human);
        w.game.ui.computerOBAFlags[c.flag] = 1;
        EXPECT_EQ(c.execute(w.game), STEP_PAUSED);
        EXPECT_EQ(w.game.ui.computerOBAFlags[c.flag], 0);
        EXPECT_EQ(w.fire_reports(), 0);
        EXPECT_EQ(c.execute(w.game), STEP_PAUSED);
        EXPECT_EQ(w.fire_reports(), 1);
    }
}

// A group whose shot the fire routine refuses (its target out of sight behind a wood) would be
// refused again and again: the volley loop ends after the refused turn, the hex counts as
// handled, and the segment goes on to its end.
TEST(ComputerFireExecution, RefusedGroupShotEndsTheVolleys)
{
    FireWorld w;
    w.b.hex(10, 21, TER_WOODS);
    w.b.hex(11, 21, TER_WOODS);
    w.b.hex(9, 21, TER_WOODS);
    w.paint();
    UnitRecord& firer = w.firer(10, 20, ORDER_FIRE_GROUP_HEX, 10, 23);
    w.squad(10, 23, w.human);
    const uint16_t dice = w.dice.state();
    EXPECT_EQ(Computer_Execute_Fire(w.game), STEP_PAUSED);
    EXPECT_EQ(w.view.messages.size(), 1u);
    EXPECT_EQ(w.dice.state(), dice);  // no shot was rolled
    EXPECT_EQ(firer.fired, 0);
    EXPECT_EQ(w.doc.hex(10, 20).aiHandled[11], 1);
    EXPECT_EQ(Computer_Execute_Fire(w.game), STEP_DONE);
    EXPECT_EQ(w.view.messages.size(), 1u);
}

// With Fire Interruption off the step hides the resume button and leaves a resume pending.
TEST(ComputerFireExecution, WithoutInterruptionTheSegmentResumesByItself)
{
    FireWorld w;
    w.game.ui.optFireInterruption = false;
    w.firer(10, 20, ORDER_FIRE_GROUP_HEX, 10, 23);
    w.squad(10, 23, w.human);
    EXPECT_EQ(Computer_Execute_Fire(w.game), STEP_PAUSED);
    EXPECT_EQ(w.game.ui.pendingContinuation, ComputerContinuation::ResumeAfterPause);
}

// A squad carrying a light machine gun joins the group with its gun, beside a second squad; the
// group fires as one (one fire report), and a squad out of range stays out of it.
TEST(ComputerFireExecution, GroupOfTwoUnitsAndAWeapon)
{
    FireWorld w;
    UnitRecord& a = w.firer(10, 20, ORDER_FIRE_GROUP_HEX, 10, 23);
    UnitRecord& b = w.firer(10, 20, ORDER_FIRE_GROUP_HEX, 10, 23);
    UnitRecord& shortRange = w.firer(10, 20, ORDER_FIRE_GROUP_HEX, 10, 23, 4, 2);
    SupportWeaponRecord& lmg = w.weapon(a, SW_GE_LIGHT_MG, 2, 6);
    lmg.rof = 0;
    w.squad(10, 23, w.human);
    EXPECT_EQ(Computer_Execute_Fire(w.game), STEP_PAUSED);
    EXPECT_EQ(w.fire_reports(), 1);
    EXPECT_EQ(a.fired, 1);
    EXPECT_EQ(b.fired, 1);
    EXPECT_EQ(lmg.firedFire, 1);
    EXPECT_EQ(shortRange.fired, 0);
}

// A computer vehicle of the type at (10, 20), its hull facing east, with nothing planned.
AfvRecord& Computer_Vehicle(FireWorld& w, int16_t type, int16_t turret, int32_t topKind, bool exposed)
{
    AfvRecord& v = w.b.vehicle(10, 20, w.computer);
    w.doc.hex(10, 20).control = w.computer;
    v.typeCode = type;
    v.nameIndex = type - 5000;
    v.hullFacing = 10;
    v.turretFacing = turret;
    v.topKind = topKind;
    v.crewExposed = exposed ? 1 : 0;
    v.aiOrder = NONE;
    v.turretArcChange = v.hullArcChange = NONE;
    return v;
}

// A computer tank at (10, 20) whose main armament holds a Smoke order at (tx, 20) and whose
// coaxial machine gun, its only machine gun, is ordered at a human squad there, with the given
// normal range.
AfvRecord& Smoke_Tank_With_Coax(FireWorld& w, int tx, int range)
{
    AfvRecord& tank = Computer_Vehicle(w, 5003, 0, 303, false);
    tank.aiOrder = ATTACK_MA_SMOKE;
    tank.aiTargetX = int16_t(tx);
    tank.aiTargetY = 20;
    tank.coaxMg = {};
    tank.coaxMg.firepower = 2;
    tank.coaxMg.normalRange = int16_t(range);
    tank.coaxMg.breakdownNumber = 13;
    tank.bowMg.firepower = tank.aaMg.firepower = NONE;
    tank.coaxMgOrder[0] = ATTACK_COAX_MG;
    tank.coaxMgOrder[1] = int16_t(tx);
    tank.coaxMgOrder[2] = 20;
    w.squad(tx, 20, w.human);
    return tank;
}

// In the Advancing Fire segment a main armament holding a Smoke order does not fire; its
// machine gun still does, whatever the vehicle's order.
TEST(ComputerFireExecution, AdvancingFireHoldsSmokeButNotTheMachineGun)
{
    FireWorld w;
    w.Segment_Of(SEG_ADVANCING_FIRE_1, w.computer);
    AfvRecord& tank = Smoke_Tank_With_Coax(w, 12, 8);
    EXPECT_EQ(Computer_Execute_Advancing_Fire(w.game), STEP_DONE);  // machine-gun fire alone handles no hex
    EXPECT_EQ(tank.maFired, 0);
    EXPECT_EQ(tank.smokeWpFired, 0);
    EXPECT_TRUE(tank.coaxMg.fired || w.fire_reports() == 1);
}

// A machine gun whose shot is refused is not spent: each run of the execution tries it once (the
// pass fires each gun once), and once in range it fires in the same segment.
TEST(ComputerFireExecution, ARefusedMachineGunIsTriedOnceAndFiresLater)
{
    FireWorld w;
    w.Segment_Of(SEG_ADVANCING_FIRE_1, w.computer);
    AfvRecord& tank = Smoke_Tank_With_Coax(w, 13, 1);  // out of range: up to 2 hexes
    const std::vector<std::string> refusal{"This Coax MACHINE GUN can fire at maximum distance of 2 Hexes"};
    for (int run = 0; run < 2; ++run) {
        w.view.messages.clear();
        EXPECT_EQ(Computer_Execute_Advancing_Fire(w.game), STEP_DONE);
        EXPECT_EQ(w.view.messages, refusal) << "tried once, run " << run;
        EXPECT_EQ(tank.coaxMg.fired, 0);
        EXPECT_EQ(tank.firedThisTurn, 0);
    }
    w.view.messages.clear();
    tank.coaxMg.normalRange = 2;
    w.dice.set_state(test::State_For_Rolls({{6, 3}, {6, 3}}));
    EXPECT_EQ(Computer_Execute_Advancing_Fire(w.game), STEP_DONE);
    EXPECT_TRUE(w.view.messages.empty());
    EXPECT_EQ(tank.coaxMg.fired, 1);
    EXPECT_EQ(tank.firedThisTurn, 1);
}

// The two machine guns of an MG halftrack fire cycle after cycle while one keeps its rate of
// fire; a cycle whose shots are refused ends the cycles, so two refused guns are tried once
// each, not until the cap.
TEST(ComputerFireExecution, AnMgHalftrackWhoseShotsAreRefusedStopsAfterOneCycle)
{
    FireWorld w;
    AfvRecord& ht = Computer_Vehicle(w, 5044, NONE, 302, true);
    ht.bowMg.firepower = NONE;
    for (AfvMgRecord* m : {&ht.coaxMg, &ht.aaMg}) {
        *m = {};
        m->firepower = 2;
        m->normalRange = 1;
        m->breakdownNumber = 13;
    }
    for (int16_t* order : {ht.coaxMgOrder, ht.aaMgOrder}) {
        order[1] = 13;
        order[2] = 20;
    }
    ht.coaxMgOrder[0] = ATTACK_COAX_MG;
    ht.aaMgOrder[0] = ATTACK_AA_MG;
    w.squad(13, 20, w.human);
    EXPECT_EQ(Computer_Execute_Fire(w.game), STEP_PAUSED);
    EXPECT_EQ(w.view.messages, (std::vector<std::string>{"This Coax MACHINE GUN can fire at maximum distance of 2 Hexes",
                                                         "This AAMG can fire at maximum distance of 2 Hexes"}));
    EXPECT_EQ(ht.coaxMg.fired + ht.aaMg.fired, 0);
    EXPECT_EQ(Computer_Execute_Fire(w.game), STEP_DONE);
    EXPECT_EQ(w.view.messages.size(), 2u) << "the hex is handled for the segment";
}

// A machine gun that used Defensive First Fire and fails its unit's morale roll is held for the
// rest of the Defensive Fire segment under the computer's own mark, not under an attack code that
// another pass would act on (a crew manning a gun would otherwise fire its Smoke).
TEST(ComputerFireExecution, FirstFiredMachineGunThatFailsMoraleIsHeld)
{
    FireWorld w;
    w.Segment_Of(SEG_DEFENSIVE_FIRE_1, w.computer);
    UnitRecord& u = w.firer(10, 20, ORDER_MG_GROUP_HEX, 10, 21);
    SupportWeaponRecord& mg = w.weapon(u, SW_GE_MEDIUM_MG, 4, 8);
    mg.firedFirstFire = 1;
    u.morale = 7;
    w.squad(10, 21, w.human);
    w.dice.set_state(test::State_For_Rolls({{6, 4}, {6, 3}}));  // 7: not below the morale
    EXPECT_EQ(Computer_Execute_Defensive_Fire(w.game), STEP_DONE);
    EXPECT_EQ(u.aiOrder, ORDER_MG_HELD_AFTER_FIRST_FIRE);
    EXPECT_NE(u.aiOrder, ATTACK_ORD_SMOKE);
    EXPECT_EQ(w.fire_reports(), 0);
}

// Defensive First Fire fires every planned weapon at once, through the First Fire routines, at
// the moved piece only; the human's selection lists are put back afterwards.
TEST(ComputerFireExecution, DefensiveFirstFireAtTheMover)
{
    FireWorld w;
    w.Segment_Of(SEG_MOVEMENT_1, w.human);
    UnitRecord& a = w.firer(10, 20, ORDER_FIRE_GROUP_HEX, 10, 23);
    UnitRecord& c = w.firer(12, 20, ORDER_FIRE_GROUP_HEX, 12, 23);
    UnitRecord& mover = w.squad(10, 23, w.human);
    w.squad(12, 23, w.human);  // did not move
    mover.moved = 1;
    mover.movedIntoHex = 1;
    mover.moveFireFactor = 1.0f;
    w.doc.selUnits[0] = mover.id;
    w.doc.selUnitChosen[0] = 1;
    w.doc.actingLeader = NONE;
    EXPECT_EQ(Computer_Execute_Defensive_First_Fire(w.game, 1, 10, 23), 2);
    EXPECT_EQ(a.firstFire, 1);
    EXPECT_EQ(c.firstFire, 0);
    EXPECT_EQ(w.doc.selUnits[0], mover.id);
    EXPECT_EQ(w.doc.selUnitChosen[0], 1);
    for (uint16_t gun : w.doc.selOrdnance) EXPECT_EQ(gun, NONE);
}

// A shot limit of 0 (a step that cost less than one movement point) holds back every group.
TEST(ComputerFireExecution, DefensiveFirstFireLimitZeroHoldsGroups)
{
    FireWorld w;
    w.Segment_Of(SEG_MOVEMENT_1, w.human);
    UnitRecord& a = w.firer(10, 20, ORDER_FIRE_GROUP_HEX, 10, 23);
    UnitRecord& mover = w.squad(10, 23, w.human);
    mover.moved = 1;
    mover.movedIntoHex = 1;
    mover.moveFireFactor = 1.0f;
    EXPECT_EQ(Computer_Execute_Defensive_First_Fire(w.game, 0, 10, 23), 1);
    EXPECT_EQ(a.firstFire, 0);
    EXPECT_TRUE(w.view.log.empty());  // the log is cleared even when nothing fires
}

// A tank's machine guns react to a move only while the main armament left some of the move's
// shots unused: a step that cost less than one movement point (limit 0) lets the coaxial gun
// hold its fire although it has a target; with a limit of 1 and no main-armament target it fires.
TEST(ComputerFireExecution, DefensiveFirstFireMachineGunsWithinTheShotLimit)
{
    struct Case {
        int limit, result, reports;
    } cases[] = {{0, 1, 0}, {1, 2, 1}};
    for (const Case& c : cases) {
        FireWorld w;
        w.Segment_Of(SEG_MOVEMENT_1, w.human);
        AfvRecord& tank = w.b.vehicle(10, 20, w.computer);
        w.doc.hex(10, 20).control = w.computer;
        tank.typeCode = 5003;
        tank.nameIndex = 3;
        tank.hullFacing = 10;
        tank.turretFacing = 0;
        tank.crewExposed = 0;
        tank.topKind = 303;
        tank.aiOrder = NONE;
        tank.aiTargetX = tank.aiTargetY = NONE;
        tank.turretArcChange = tank.hullArcChange = NONE;
        tank.coaxMg = {};
        tank.coaxMg.firepower = 2;
        tank.coaxMg.normalRange = 8;
        tank.bowMg.firepower = tank.aaMg.firepower = NONE;
        tank.coaxMgOrder[0] = ATTACK_COAX_MG;
        tank.coaxMgOrder[1] = 12;
        tank.coaxMgOrder[2] = 20;
        UnitRecord& mover = w.squad(12, 20, w.human);
        mover.moved = 1;
        mover.movedIntoHex = 1;
        mover.moveFireFactor = 1.0f;
        EXPECT_EQ(Computer_Execute_Defensive_First_Fire(w.game, c.limit, 12, 20), c.result) << c.limit;
        EXPECT_EQ(w.fire_reports(), c.reports) << c.limit;
        EXPECT_EQ(tank.coaxMg.firstFired, c.reports) << c.limit;
    }
}

} // namespace
} // namespace gh
