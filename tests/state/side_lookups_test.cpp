/*
 * Tests the side lookups against a fixture document: which nationality and posture belong to the
 * computer and human sides for each pairing of controllers, whether each side is the computer's
 * phasing side, and when a unit counts as carrying a flame thrower. Each test sets only the fields
 * the lookups need, then changes one at a time.
 */
#include <gtest/gtest.h>

#include "state/side_lookups.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

TEST(SideLookups, ControllersDecideTheSides)
{
    // One row per controller pairing, with the value each lookup must return, or NONE where no
    // side fits.
    struct Case {
        Controller a, b;
        Nationality computer, human;
        Posture posture;
    };
    // Side A German with posture HOLD, side B American with posture ADVANCE.
    const Case cases[] = {
        {CTRL_HUMAN, CTRL_HUMAN, NONE, NAT_AMERICAN, NONE},
        {CTRL_COMPUTER, CTRL_HUMAN, NAT_GERMAN, NAT_AMERICAN, POSTURE_HOLD},
        {CTRL_HUMAN, CTRL_COMPUTER, NAT_AMERICAN, NAT_GERMAN, POSTURE_ADVANCE},
        {CTRL_COMPUTER, CTRL_COMPUTER, NAT_AMERICAN, NONE, POSTURE_ADVANCE},
    };
    test::GameFixture f;
    f.doc.scenario.sideA = NAT_GERMAN;
    f.doc.scenario.sideB = NAT_AMERICAN;
    f.doc.postureA = POSTURE_HOLD;
    f.doc.postureB = POSTURE_ADVANCE;
    // Where both sides share a controller, the expected answer is side B's. Both human gives
    // American as the human side; both computer gives American and ADVANCE.
    for (const Case& c : cases) {
        f.doc.controllerA = c.a;
        f.doc.controllerB = c.b;
        EXPECT_EQ(Get_Computer_Side(f.doc), c.computer) << c.a.v << " " << c.b.v;
        EXPECT_EQ(Get_Human_Side(f.doc), c.human) << c.a.v << " " << c.b.v;
        EXPECT_EQ(Get_Computer_Posture(f.doc), c.posture) << c.a.v << " " << c.b.v;
    }
}

TEST(SideLookups, ComputerPhasingFollowsThePhasingSide)
{
    test::GameFixture f;
    f.doc.scenario.sideA = NAT_RUSSIAN;
    f.doc.scenario.sideB = NAT_BRITISH;
    f.doc.controllerA = CTRL_COMPUTER;
    f.doc.controllerB = CTRL_HUMAN;
    // Side A is the computer, so only a Russian phasing side makes A's check 1. B is human and
    // stays 0 whichever side phases.
    f.doc.phasingSide = NAT_RUSSIAN;
    EXPECT_EQ(Is_Side_A_Computer_Phasing(f.doc), 1);
    EXPECT_EQ(Is_Side_B_Computer_Phasing(f.doc), 0);
    f.doc.phasingSide = NAT_BRITISH;
    EXPECT_EQ(Is_Side_A_Computer_Phasing(f.doc), 0);
    EXPECT_EQ(Is_Side_B_Computer_Phasing(f.doc), 0);
}

TEST(SideLookups, FlameThrowerMustBeCarriedAndInPlay)
{
    test::GameFixture f;
    // Each id equals its table slot, so the unit's supportWeapon 7 names this weapon record.
    UnitRecord& unit = f.doc.units[3];
    unit.id = 3;
    unit.supportWeapon = 7;
    SupportWeaponRecord& weapon = f.doc.supportWeapons[7];
    weapon.id = 7;
    weapon.type = SW_RU_FLAME_THROWER;
    weapon.possessed = 1;

    EXPECT_EQ(Unit_Has_Flame_Thrower(f.doc, 3), 1);
    weapon.type = SW_GB_FLAME_THROWER;
    EXPECT_EQ(Unit_Has_Flame_Thrower(f.doc, 3), 1);
    // Type number 5 is expected to answer 0. The German flame thrower then turns off one condition
    // at a time: exited map, eliminated, not possessed, no weapon carried.
    weapon.type = SupportWeaponType{5};
    EXPECT_EQ(Unit_Has_Flame_Thrower(f.doc, 3), 0);
    weapon.type = SW_GE_FLAME_THROWER;
    weapon.exitedMap = 1;
    EXPECT_EQ(Unit_Has_Flame_Thrower(f.doc, 3), 0);
    weapon.exitedMap = 0;
    weapon.eliminated = 1;
    EXPECT_EQ(Unit_Has_Flame_Thrower(f.doc, 3), 0);
    weapon.eliminated = 0;
    weapon.possessed = 0;
    EXPECT_EQ(Unit_Has_Flame_Thrower(f.doc, 3), 0);
    unit.supportWeapon = NONE;
    EXPECT_EQ(Unit_Has_Flame_Thrower(f.doc, 3), 0);
    // No unit at all: answered as "no flame thrower" rather than read past the table.
    EXPECT_EQ(Unit_Has_Flame_Thrower(f.doc, NONE), 0);
}

} // namespace
} // namespace gh
