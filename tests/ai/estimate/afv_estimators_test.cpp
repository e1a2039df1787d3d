#include <gtest/gtest.h>

#include "ai/estimate/afv_estimators.h"
#include "ai/estimate/attack_codes.h"
#include "estimate_world.h"
#include "rules/fire/vehicles/main_armament.h"

namespace gh {
namespace {

// A German vehicle at (10, 10) whose anti-aircraft machine gun (no arc test) fires down the
// column at American infantry on open ground.
struct VehicleWorld : test::EstimateWorld {
    AfvRecord* tank = nullptr;
    explicit VehicleWorld(int16_t type = 5000)
    {
        tank = &vehicle(10, 10, firerSide, type);
        tank->aaMg.firepower = 4;
        tank->aaMg.normalRange = 4;
        tank->maCrewCode = 401;
        tank->crewExposed = 1;
    }
    int aa(EstimateCopy copy, int display, int ty)
    {
        return AFV_MG_vs_Personnel(game, copy, tank->id, AFV_WEAPON_AAMG, display, 10, 10, 10, ty);
    }
};

// Range: doubled adjacent, halved beyond the normal range up to twice it, nothing further.
TEST(AfvMachineGunEstimators, FirepowerByRange)
{
    struct Case {
        int distance, expected;
    } cases[] = {{1, 9}, {3, 7}, {4, 7}, {8, 6}, {9, 0}};
    for (const Case& c : cases) {
        VehicleWorld w;
        w.squad(10, 10 + c.distance, w.enemy);
        EXPECT_EQ(w.aa(EstimateCopy::Fire, 1, 10 + c.distance), c.expected) << c.distance;
        if (c.expected) {
            EXPECT_EQ(w.game.ui.odds.oddsMgVsPersonnel[2], Odds_Percent(c.expected));
        }
    }
}

// Fire on the move halves the firepower (firepower 1 cannot fire); the Advancing Fire copy
// halves once more; a vehicle without the gun rates nothing.
TEST(AfvMachineGunEstimators, MotionAdvancingFireAndMissingGuns)
{
    VehicleWorld w;
    w.squad(10, 16, w.enemy);
    w.squad(10, 11, w.enemy);
    EXPECT_EQ(w.aa(EstimateCopy::AdvancingFire, 1, 16), 5);  // 4 halved by range, halved again: column 0
    w.tank->inMotion = 1;
    w.tank->aaMg.firepower = 1;
    EXPECT_EQ(w.aa(EstimateCopy::Fire, 1, 11), 0);
    w.tank->aaMg.firepower = 3;
    EXPECT_EQ(w.aa(EstimateCopy::Fire, 1, 11), 6);  // 3 halved to 1, doubled adjacent: column 1
    w.tank->aaMg.firepower = NONE;
    EXPECT_EQ(w.aa(EstimateCopy::Fire, 1, 11), 0);
    EXPECT_EQ(Choose_AFV_MG_Attack_vs_Personnel_Fire(w.game, w.tank->id, AFV_WEAPON_AAMG, 10, 10, 10, 11), 0);
    EXPECT_EQ(w.doc.chosenAttackCode, NONE);
}

// The AA gun ignores the turn modifiers; a Fire-segment number of 1 is nothing to the search but
// shows 8.3 % in the window; heavy hindrance can make the shown number negative.
TEST(AfvMachineGunEstimators, TurnsThresholdsAndNegativeNumbers)
{
    VehicleWorld w;
    w.squad(10, 18, w.enemy);
    w.tank->hullArcChange = ARC_TURN_3;
    w.tank->turretArcChange = ARC_TURN_3;
    EXPECT_EQ(w.aa(EstimateCopy::Fire, 1, 18), 6);
    EXPECT_EQ(Choose_AFV_MG_Attack_vs_Personnel_Fire(w.game, w.tank->id, AFV_WEAPON_AAMG, 10, 10, 10, 18), 6);
    EXPECT_EQ(w.doc.chosenAttackCode, ATTACK_AA_MG);
    // A woods hex: TEM brings the number to 1 or below.
    w.b.hex(10, 18, TER_WOODS);
    int shown = w.aa(EstimateCopy::Fire, 1, 18);
    EXPECT_LE(shown, 5);
    EXPECT_EQ(w.game.ui.odds.oddsMgVsPersonnel[2], Odds_Percent(shown));
    if (shown <= 1) {
        EXPECT_EQ(w.aa(EstimateCopy::Fire, 0, 18), 0);
    }
}

// Against a vehicle the crew must be exposed; the Advancing Fire copy rates a hex with no enemy
// at all, the Fire copy does not.
TEST(AfvMachineGunEstimators, TargetsOfTheCopies)
{
    VehicleWorld w;
    EXPECT_EQ(w.aa(EstimateCopy::Fire, 1, 15), 0);
    EXPECT_EQ(w.aa(EstimateCopy::AdvancingFire, 1, 15), 5);
    AfvRecord& target = w.vehicle(10, 13, w.enemy, 7004);
    target.crewExposed = 0;
    EXPECT_EQ(AFV_MG_vs_AFV(w.game, EstimateCopy::Fire, w.tank->id, AFV_WEAPON_AAMG, 1, 10, 10, 10, 13), 0);
    target.crewExposed = 1;
    EXPECT_EQ(AFV_MG_vs_AFV(w.game, EstimateCopy::Fire, w.tank->id, AFV_WEAPON_AAMG, 1, 10, 10, 10, 13), 9);  // 7 + 2
}

// The mortar carrier: reach by type, nothing on the move, and against a thin open vehicle the
// favourable sum is held at 0.
TEST(AfvMainArmamentEstimators, MortarCarrier)
{
    VehicleWorld far(5045);
    far.squad(10, 71, far.enemy);
    EXPECT_EQ(AFV_MA_MTR(far.game, EstimateCopy::Fire, far.tank->id, 1, 1, 10, 10, 10, 71), 0);
    VehicleWorld us(7023);
    us.squad(10, 71, us.enemy);
    EXPECT_GT(AFV_MA_MTR(us.game, EstimateCopy::Fire, us.tank->id, 1, 1, 10, 10, 10, 71), 0);
    us.tank->inMotion = 1;
    EXPECT_EQ(AFV_MA_MTR(us.game, EstimateCopy::Fire, us.tank->id, 1, 1, 10, 10, 10, 71), 0);

    VehicleWorld thin(7023);
    AfvRecord& open = thin.vehicle(10, 16, thin.enemy, 7020);
    open.hullFrontAf = open.hullSideAf = open.turretFrontAf = open.turretSideAf = 1;
    open.topKind = 302;
    open.targetSizeDrm = 0;
    EXPECT_EQ(Choose_AFV_MA_Attack_vs_AFV_Fire(thin.game, thin.tank->id, 10, 10, 10, 16), 7);
    EXPECT_EQ(thin.doc.chosenAttackCode, ATTACK_MA_MTR);
}

// HE needs a crew that can serve it: an open-topped vehicle buttoned up fires no HE.
TEST(AfvMainArmamentEstimators, HeCrewRules)
{
    VehicleWorld w(5033);
    w.squad(10, 14, w.enemy);
    w.tank->crewExposed = 0;
    EXPECT_EQ(AFV_MA_HE_vs_Hex(w.game, EstimateCopy::Fire, w.tank->id, 1, 10, 10, 10, 14), 0);
    w.tank->crewExposed = 1;
    EXPECT_GT(AFV_MA_HE_vs_Hex(w.game, EstimateCopy::Fire, w.tank->id, 1, 10, 10, 10, 14), 0);
    // In motion with crew code 404: 2 + 3.
    int still = AFV_MA_HE_vs_Hex(w.game, EstimateCopy::Fire, w.tank->id, 1, 10, 10, 10, 14);
    w.tank->inMotion = 1;
    w.tank->maCrewCode = 404;
    EXPECT_EQ(AFV_MA_HE_vs_Hex(w.game, EstimateCopy::Fire, w.tank->id, 1, 10, 10, 10, 14), still - 5);
}

// Defensive First Fire is at a hex the mover entered: a vehicle whose own hex a moving squad has
// entered rates that hex 0 and its chooser writes no attack there, in the window and in the
// computer's search alike; the same squad two hexes off is a target.
TEST(AfvMainArmamentEstimators, FirstFireNotAtTheFirersOwnHex)
{
    VehicleWorld w(5033);
    w.Enemy_Moving();
    w.tank->maCrewCode = 400;
    for (int y : {10, 12}) {
        UnitRecord& mover = w.squad(10, y, w.enemy);
        mover.moved = 1;
        mover.movedIntoHex = 1;
    }
    EXPECT_GT(Choose_AFV_MA_Attack_vs_Hex_First_Fire(w.game, w.tank->id, 10, 10, 10, 12), 4);
    EXPECT_EQ(w.doc.chosenAttackCode, ATTACK_MA_HE);

    w.doc.chosenAttackCode = NONE;
    EXPECT_EQ(Choose_AFV_MA_Attack_vs_Hex_First_Fire(w.game, w.tank->id, 10, 10, 10, 10), 0);
    EXPECT_EQ(w.doc.chosenAttackCode, NONE);
    EXPECT_EQ(AFV_MA_HE_vs_Hex(w.game, EstimateCopy::FirstFire, w.tank->id, 1, 10, 10, 10, 10), 0);
    EXPECT_TRUE(w.view.messages.empty());
}

} // namespace
} // namespace gh
