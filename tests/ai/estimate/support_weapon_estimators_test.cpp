#include <gtest/gtest.h>

#include "ai/estimate/off_map_reserves.h"
#include "ai/estimate/support_weapon_estimators.h"
#include "board/hex_geometry.h"
#include "board/los_trace.h"
#include "estimate_world.h"

namespace gh {
namespace {

// A German (or other) unit at (10, 10) carrying the weapon under test.
struct WeaponWorld : test::EstimateWorld {
    UnitRecord* carrier = nullptr;
    SupportWeaponRecord* w = nullptr;
    explicit WeaponWorld(SupportWeaponType type, Nationality side = NAT_GERMAN)
    {
        firerSide = side;
        enemy = side == NAT_GERMAN ? NAT_AMERICAN : NAT_GERMAN;
        doc.scenario.sideA = firerSide;
        doc.scenario.sideB = enemy;
        doc.phasingSide = firerSide;
        doc.otherSide = enemy;
        carrier = &squad(10, 10, firerSide);
        w = &weapon(*carrier, type);
        game.ui.selectedHex = {10, 10};
        doc.selUnits[0] = carrier->id;
        doc.selUnitChosen[0] = 1;
    }
    AfvRecord& target_vehicle(int x, int y, int armour)
    {
        AfvRecord& a = vehicle(x, y, enemy, 7004);
        a.hullFrontAf = a.hullSideAf = a.turretFrontAf = a.turretSideAf = int16_t(armour);
        a.crewExposed = 0;
        a.targetSizeDrm = 0;
        a.topKind = 303;
        doc.hex(x, y).control = enemy;
        return a;
    }
};

// The light mortar's base: 7 up to 12 hexes; at 13 hexes 8 - 1 for the 60 mm mortars and 8 - 2
// for the others.
TEST(LightMortarEstimators, BaseByRange)
{
    struct Case {
        SupportWeaponType type;
        int distance, expected;
    } cases[] = {{SW_US_MTR_60_M2, 12, 7}, {SW_US_MTR_60_M2, 13, 7}, {SW_GE_LIGHT_MTR, 13, 6}, {SW_GB_MTR_51, 13, 6}};
    for (const Case& c : cases) {
        WeaponWorld world(c.type, c.type == SW_GE_LIGHT_MTR ? NAT_GERMAN : c.type == SW_GB_MTR_51 ? NAT_BRITISH : NAT_AMERICAN);
        world.squad(10, 10 + c.distance, world.enemy);
        EXPECT_EQ(Odds_Light_MTR_vs_Personnel_Fire(world.game, world.carrier->id, world.w->id, 1, 10, 10, 10, 10 + c.distance),
                  c.expected);
    }
}

// An acquired hex of -2 raises the number by 2; a gun crew of hit modifier +2 against a sum of
// 1: the personnel 6 (50 %), the crew 4 (33.3 %), and 4 returned.
TEST(LightMortarEstimators, AcquisitionAndGunCrew)
{
    WeaponWorld world(SW_GE_LIGHT_MTR);
    world.squad(10, 16, world.enemy);
    world.w->acquiredX = 10;
    world.w->acquiredY = 16;
    world.w->acquisition = -2;
    EXPECT_EQ(Odds_Light_MTR_vs_Personnel_Fire(world.game, world.carrier->id, world.w->id, 1, 10, 10, 10, 16), 9);

    WeaponWorld gun(SW_GE_LIGHT_MTR);
    gun.squad(10, 16, gun.enemy);
    UnitRecord& crew = gun.squad(10, 16, gun.enemy, 0, 0, UNIT_HALF_SQUAD);
    OrdnanceRecord& o = gun.b.manned_gun(crew, 3010);
    o.hitModifier = 2;
    gun.carrier->tired = 1;
    EXPECT_EQ(Odds_Light_MTR_vs_Personnel_Fire(gun.game, gun.carrier->id, gun.w->id, 1, 10, 10, 10, 16), 4);
    EXPECT_EQ(gun.game.ui.odds.oddsLightMortar[0], Odds_Percent(6));
    EXPECT_EQ(gun.game.ui.odds.oddsLightMortar[1], Odds_Percent(4));
}

// Against a vehicle: armour of 4 all round while the enemy still has a unit off the map is no
// target; thin armour and an open top make it easier, heavy armour harder.
TEST(LightMortarEstimators, AgainstVehicles)
{
    struct Case {
        int armour[4];
        int topKind;
        bool reserves;
        int expected;
    } cases[] = {
        {{4, 4, 4, 4}, 303, true, 0},  {{3, 4, 2, 4}, 303, true, 8}, {{8, 8, 9, 10}, 303, false, 6},
        {{2, 2, 2, 2}, 302, true, 9},  {{4, 4, 4, 4}, 303, false, 8},
    };
    for (const Case& c : cases) {
        WeaponWorld world(SW_GE_LIGHT_MTR);
        AfvRecord& a = world.target_vehicle(10, 16, 0);
        a.hullFrontAf = int16_t(c.armour[0]);
        a.hullSideAf = int16_t(c.armour[1]);
        a.turretFrontAf = int16_t(c.armour[2]);
        a.turretSideAf = int16_t(c.armour[3]);
        a.topKind = c.topKind;
        if (c.reserves) world.squad(30, 90, world.enemy).onMap = 0;
        EXPECT_EQ(Side_Has_No_Unit_Off_Map(world.doc, world.enemy), c.reserves ? 0 : 1);
        EXPECT_EQ(Odds_Light_MTR_vs_AFV_Fire(world.game, world.carrier->id, world.w->id, 1, 10, 10, 10, 16), c.expected)
            << c.armour[0] << " " << c.topKind;
    }
}

// Defensive First Fire at a unit that assault moved in the open: only the open-ground term;
// one that moved into the hex: -2 in place of both.
TEST(LightMortarEstimators, MovingTargetTerms)
{
    for (int movedInto = 0; movedInto < 2; ++movedInto) {
        WeaponWorld world(SW_GE_LIGHT_MTR);
        world.Enemy_Moving();
        UnitRecord& mover = world.squad(10, 16, world.enemy);
        mover.moved = 1;
        mover.assaultMoved = !movedInto;
        mover.movedIntoHex = movedInto;
        mover.moveFireFactor = 3.0f;
        EXPECT_EQ(Odds_Light_MTR_vs_Personnel_First_Fire(world.game, world.carrier->id, world.w->id, 1, 10, 10, 10, 16),
                  movedInto ? 9 : 8);
        EXPECT_TRUE(world.view.messages.empty());
    }
}

// The window's light mortar rates the non-phasing side's pieces in Defensive First Fire too: a
// moving gun crew in the hex is not looked for, and the moving stack shows the personnel number
// (7, and 1 for the open ground: 8). The computer's search rates the human's crew (hit modifier
// 4: 7 + 1 - 4 = 4, not above the copy's 4).
TEST(LightMortarEstimators, FirstFireWindowRatesTheMovingStack)
{
    WeaponWorld world(SW_GE_LIGHT_MTR);
    world.Enemy_Moving();
    UnitRecord& mover = world.squad(10, 16, world.enemy);
    mover.moved = 1;
    mover.assaultMoved = 1;
    mover.moveFireFactor = 3.0f;
    UnitRecord& crew = world.squad(10, 16, world.enemy, 0, 0, UNIT_HALF_SQUAD);
    crew.moved = 1;
    crew.moveFireFactor = 3.0f;
    OrdnanceRecord& gun = world.b.manned_gun(crew, 3010);
    gun.hitModifier = 4;
    EXPECT_EQ(Odds_Light_MTR_vs_Personnel_First_Fire(world.game, world.carrier->id, world.w->id, 1, 10, 10, 10, 16), 8);
    EXPECT_EQ(world.game.ui.odds.oddsLightMortar[0], Odds_Percent(8));
    EXPECT_EQ(world.game.ui.odds.oddsLightMortar[1], 0.0f);
    EXPECT_TRUE(world.view.messages.empty());
    EXPECT_EQ(Choose_Light_MTR_Attack_vs_Personnel_First_Fire(world.game, world.carrier->id, world.w->id, 10, 10, 10, 16), 0);
    EXPECT_EQ(world.game.ui.odds.oddsLightMortar[1], Odds_Percent(4));
}

// The light anti-tank weapons' reach by type and, for the Panzerfaust, by the scenario's date.
TEST(LatwEstimators, ReachByTypeAndDate)
{
    struct Case {
        SupportWeaponType type;
        int year, month, distance;
        bool rated;
    } cases[] = {
        {SW_US_BAZOOKA_45, 1944, 7, 5, true},  {SW_US_BAZOOKA_43, 1944, 7, 5, false},
        {SW_GE_PANZERFAUST, 1943, 9, 1, false}, {SW_GE_PANZERFAUST, 1943, 11, 1, true},
        {SW_GE_PANZERFAUST, 1943, 11, 2, false}, {SW_GE_PANZERFAUST, 1944, 7, 2, true},
        {SW_GE_PANZERFAUST, 1944, 7, 3, false}, {SW_GE_PANZERFAUST, 1945, 2, 3, true},
        {SW_GB_PIAT, 1944, 7, 3, true},
    };
    for (const Case& c : cases) {
        Nationality side = c.type == SW_GE_PANZERFAUST ? NAT_GERMAN : c.type == SW_GB_PIAT ? NAT_BRITISH : NAT_AMERICAN;
        WeaponWorld world(c.type, side);
        world.doc.scenario.year = int16_t(c.year);
        world.doc.scenario.month = int16_t(c.month);
        world.target_vehicle(10, 10 + c.distance, 1);
        int n = Odds_LATW_vs_AFV_Fire(world.game, world.carrier->id, world.w->id, 1, 10, 10, 10, 10 + c.distance);
        EXPECT_EQ(world.game.ui.odds.oddsLatw[1] > 0.0f, c.rated) << c.type.v << " " << c.year << "/" << c.month;
        if (!c.rated) {
            EXPECT_EQ(n, 0);
        }
    }
}

// The to-kill number: the type's basic number less the struck side's armour, 1 more from the
// rear (a Panzerschreck at the rear of hull side armour 5: 26 - 5 + 1 = 22).
TEST(LatwEstimators, ToKillBySide)
{
    bool sawRear = false;
    for (int facing = 0; facing < 6; ++facing) {
        WeaponWorld world(SW_GE_PANZERSCHRECK);
        AfvRecord& a = world.target_vehicle(10, 12, 0);
        a.hullFrontAf = 9;
        a.hullSideAf = 5;
        a.hullFacing = int16_t(HULL_FACING_BASE + facing);
        int n = Odds_LATW_vs_AFV_Fire(world.game, world.carrier->id, world.w->id, 1, 10, 10, 10, 12);
        Aspect seen{world.game.ui.targetFacing};
        ASSERT_NE(seen, Aspect(NONE));
        int expected = seen == FACING_FRONT ? 26 - 9 : seen == FACING_SIDE ? 26 - 5 : 26 - 5 + 1;
        EXPECT_EQ(n, expected) << facing;
        EXPECT_EQ(world.game.ui.odds.oddsLatw[2], Odds_Percent(expected));
        sawRear = sawRear || seen == FACING_REAR;
    }
    EXPECT_TRUE(sawRear);
}

// The Molotov projector's to-kill number: 6 from the front at a closed, buttoned vehicle; 9 at
// the rear of an open one with its crew exposed.
TEST(LatwEstimators, MolotovToKill)
{
    int front = -1, rear = -1;
    for (int facing = 0; facing < 6; ++facing)
        for (int open = 0; open < 2; ++open) {
            WeaponWorld world(SW_RU_MOLOTOV_PROJECTOR, NAT_RUSSIAN);
            AfvRecord& a = world.target_vehicle(10, 12, 3);
            a.hullFacing = int16_t(HULL_FACING_BASE + facing);
            a.topKind = open ? 302 : 303;
            a.crewExposed = open;
            int n = Odds_MOLP_vs_AFV_Fire(world.game, world.carrier->id, world.w->id, 1, 10, 10, 10, 12);
            Aspect seen{world.game.ui.targetFacing};
            if (seen == FACING_FRONT && !open) front = n;
            if (seen == FACING_REAR && open) rear = n;
        }
    EXPECT_EQ(front, 6);
    EXPECT_EQ(rear, 9);
}

// The anti-tank rifle: a pinned carrier fires only at an adjacent hex; a gun crew outside a
// building counts cover 2.
TEST(AtrEstimators, AgainstPersonnel)
{
    WeaponWorld world(SW_RU_AT_RIFLE, NAT_RUSSIAN);
    world.squad(10, 11, world.enemy);
    world.squad(10, 12, world.enemy);
    world.carrier->pinned = 1;
    EXPECT_EQ(Odds_ATR_vs_Personnel_Fire(world.game, world.carrier->id, world.w->id, 1, 10, 10, 10, 11), 5);
    EXPECT_EQ(Odds_ATR_vs_Personnel_Fire(world.game, world.carrier->id, world.w->id, 1, 10, 10, 10, 12), 0);
    world.carrier->pinned = 0;
    EXPECT_EQ(Odds_ATR_vs_Personnel_Fire(world.game, world.carrier->id, world.w->id, 1, 10, 10, 10, 12), 5);
    UnitRecord& crew = world.squad(10, 12, world.enemy, 0, 0, UNIT_HALF_SQUAD);
    OrdnanceRecord& o = world.b.manned_gun(crew, 3010);
    o.possessed = 1;
    o.emplaced = 1;
    EXPECT_EQ(Odds_ATR_vs_Personnel_Fire(world.game, world.carrier->id, world.w->id, 1, 10, 10, 10, 12), 3);
}

// A type 13 rifle at 3 hexes against the rear of hull side armour 4: the window shows to kill
// 6 + 1 + 1 - 4 = 4. The computer rates the rifle without the armour: 6 + 1 + 1 = 8 at the rear
// (7 elsewhere), the basic number doubled while a critical hit stands: 12 + 1 + 1 = 14.
TEST(AtrEstimators, AgainstVehicles)
{
    bool sawRear = false;
    for (int facing = 0; facing < 6; ++facing) {
        WeaponWorld world(SW_RU_AT_RIFLE, NAT_RUSSIAN);
        world.doc.controllerA = CTRL_COMPUTER;
        AfvRecord& a = world.target_vehicle(10, 13, 0);
        a.hullFrontAf = 6;
        a.hullSideAf = 4;
        a.hullFacing = int16_t(HULL_FACING_BASE + facing);
        // The window's estimate reads the aspect of the middle click's own line of sight.
        Check_LOS(world.game, 0, 10, 10, 10, 13);
        int window = Odds_ATR_vs_AFV_Fire(world.game, world.carrier->id, world.w->id, 1, 10, 10, 10, 13);
        Aspect seen{world.game.ui.targetFacing};
        int expected = seen == FACING_FRONT ? 6 + 1 - 6 : seen == FACING_SIDE ? 6 + 1 - 4 : 6 + 1 + 1 - 4;
        EXPECT_EQ(window, expected);
        const int rear = seen == FACING_REAR ? 1 : 0;
        sawRear = sawRear || rear;
        EXPECT_EQ(Odds_ATR_vs_AFV_Computer_Fire(world.game, world.carrier->id, world.w->id, 10, 10, 10, 13), 6 + 1 + rear)
            << facing;
        world.doc.criticalHit = 1;
        EXPECT_EQ(Odds_ATR_vs_AFV_Computer_Fire(world.game, world.carrier->id, world.w->id, 10, 10, 10, 13), 12 + 1 + rear)
            << facing;
    }
    EXPECT_TRUE(sawRear);
}

// The computer's rating of a rifle needs a hit first: a to-hit number of exactly 0 gives 0,
// however good the rating would be.
TEST(AtrEstimators, ComputerRatingNeedsAHit)
{
    WeaponWorld world(SW_RU_AT_RIFLE, NAT_RUSSIAN);
    world.doc.controllerA = CTRL_COMPUTER;
    AfvRecord& a = world.target_vehicle(10, 13, 0);
    a.hullFrontAf = a.hullSideAf = 1;
    // Base 10 at 3 hexes; moving (+2) and a leader of +8 make the sum 10: no hit.
    a.inMotion = 1;
    UnitRecord& leader = world.squad(10, 10, world.firerSide, 0, 0, UNIT_LEADER);
    leader.leadershipDrm = 8;
    world.doc.actingLeader = int16_t(leader.id);
    EXPECT_EQ(Odds_ATR_vs_AFV_Computer_Fire(world.game, world.carrier->id, world.w->id, 10, 10, 10, 13), 0);
    leader.leadershipDrm = 7;
    EXPECT_GT(Odds_ATR_vs_AFV_Computer_Fire(world.game, world.carrier->id, world.w->id, 10, 10, 10, 13), 0);
}

// The flame thrower against a vehicle: 4 at two hexes at a closed, buttoned one; 11 adjacent to
// an open one with its crew exposed; the computer's own number at 5 hexes is 8.
TEST(FlameThrowerEstimators, AgainstVehicles)
{
    WeaponWorld world(SW_US_FLAME_THROWER, NAT_AMERICAN);
    world.target_vehicle(10, 12, 3);
    EXPECT_EQ(Odds_FT_vs_AFV_Fire(world.game, world.carrier->id, world.w->id, 1, 10, 10, 10, 12), 0);
    EXPECT_EQ(world.game.ui.odds.oddsFlame[1], Odds_Percent(4));
    AfvRecord& open = world.target_vehicle(10, 11, 1);
    open.topKind = 302;
    open.crewExposed = 1;
    Odds_FT_vs_AFV_Fire(world.game, world.carrier->id, world.w->id, 1, 10, 10, 10, 11);
    EXPECT_EQ(world.game.ui.odds.oddsFlame[1], Odds_Percent(11));
    world.target_vehicle(10, 15, 3);
    EXPECT_EQ(Odds_FT_vs_AFV_Computer_Fire(world.game, NONE, NONE, 10, 10, 10, 15), 8);
}

} // namespace
} // namespace gh
