/*
 * Tests the gun ammunition queries: depletion numbers that depend on the scenario date, HE
 * firepower that drops once HE is exhausted, the AP predicate, and the to-kill range modifiers of
 * guns and of an anti-tank rifle support weapon. The fixture's Gun() rewrites ordnance record 5
 * and the scenario date, then returns 5. Later calls therefore reuse the same record, and
 * exhausted flags set on it persist until a test clears them. Distances are taken along column 5,
 * where the hex count is the row difference.
 */
#include <gtest/gtest.h>

#include "data/gun_tables.h"
#include "rules/fire/ordnance/gun_ammunition.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

struct GunAmmunition : ::testing::Test {
    test::GameFixture f;
    Game& g = f.game;

    // Sets record 5's type and the scenario's year and month, and always returns 5.
    int Gun(int type, int year, int month)
    {
        f.doc.ordnance[5].type = int16_t(type);
        f.doc.scenario.year = int16_t(year);
        f.doc.scenario.month = int16_t(month);
        return 5;
    }
};

TEST_F(GunAmmunition, DatesOfTheSeventeenAndSixPounders)
{
    int gun = Gun(4006, 1944, 8);
    // This type has no APDS in August 1944 but gets depletion number 5 from September 1944.
    EXPECT_EQ(Gun_APDS_Depletion_Number(g, gun), NONE);
    EXPECT_FALSE(Gun_Has_Ammunition(g, gun, AMMO_APDS));
    Gun(4006, 1944, 9);
    EXPECT_EQ(Gun_APDS_Depletion_Number(g, gun), 5);
    EXPECT_TRUE(Gun_Has_Ammunition(g, gun, AMMO_APDS));
    // Once apdsExhausted is set, the gun has no APDS even though the date still gives it a
    // depletion number.
    f.doc.ordnance[gun].apdsExhausted = 1;
    EXPECT_FALSE(Gun_Has_Ammunition(g, gun, AMMO_APDS));

    // For this type, HEAT already has a number in January 1943, while HE starts in February.
    Gun(4004, 1943, 1);
    EXPECT_EQ(Gun_HE_Depletion_Number(g, gun), NONE);
    EXPECT_EQ(Gun_HEAT_Depletion_Number(g, gun), 7);
    EXPECT_EQ(Gun_Fires_HEAT(g, gun), 1);
    Gun(4004, 1943, 2);
    EXPECT_EQ(Gun_HE_Depletion_Number(g, gun), 7);
    // For this type, APDS and HE both start in June 1944.
    Gun(3003, 1944, 5);
    EXPECT_EQ(Gun_APDS_Depletion_Number(g, gun), NONE);
    EXPECT_EQ(Gun_HE_Depletion_Number(g, gun), NONE);
    Gun(3003, 1944, 6);
    EXPECT_EQ(Gun_APDS_Depletion_Number(g, gun), 4);
    EXPECT_EQ(Gun_HE_Depletion_Number(g, gun), 7);
    Gun(1008, 1944, 6);
    EXPECT_EQ(Gun_HE_Depletion_Number(g, gun), NONE) << "only the limited-HE guns have an HE number";
}

TEST_F(GunAmmunition, HeFirepowerFallsToItsEquivalencyOnlyForTheLimitedGuns)
{
    struct Case { int type; int full; int exhausted; };
    for (Case c : {Case{3003, 7, 2}, Case{4006, 14, 2}, Case{4004, 7, 2}, Case{1003, 1, 1}, Case{1014, 30, 30}}) {
        int gun = Gun(c.type, 1944, 6);
        // Cleared for each case because every case reuses record 5.
        f.doc.ordnance[gun].heExhausted = 0;
        EXPECT_EQ(Gun_HE_Firepower(g, gun), c.full) << c.type;
        f.doc.ordnance[gun].heExhausted = 1;
        EXPECT_EQ(Gun_HE_Firepower(g, gun), c.exhausted) << c.type;
    }
}

TEST_F(GunAmmunition, AmmunitionOfATypeAndTheRecordNumberNone)
{
    int gun = Gun(2009, 1943, 1);
    // Type 2009 has depletion number 99, yet the predicate says it does not fire AP, and
    // Gun_Has_Ammunition follows the predicate.
    EXPECT_EQ(Gun_Does_Not_Fire_AP(g, gun), 1) << "the predicate decides over the AP columns";
    EXPECT_EQ(Gun_AP_Depletion_Number(g, gun), 99);
    EXPECT_FALSE(Gun_Has_Ammunition(g, gun, AMMO_AP));
    Gun(1000, 1943, 1);
    EXPECT_EQ(Gun_Does_Not_Fire_AP(g, gun), 0);
    EXPECT_EQ(Gun_AP_Depletion_Number(g, gun), NONE);
    EXPECT_FALSE(Gun_Has_Ammunition(g, gun, AMMO_AP)) << "a mortar has AP at no date";
    Gun(1004, 1941, 1);
    EXPECT_EQ(Gun_APCR_Depletion_Number(g, gun), 4);
    EXPECT_TRUE(Gun_Has_Ammunition(g, gun, AMMO_APCR));
    EXPECT_TRUE(Gun_Has_Ammunition(g, gun, AMMO_AP));
    // A gun with no APDS has a basic to-kill number of 0.
    EXPECT_EQ(Gun_APDS_Basic_To_Kill(g, gun), 0);
    Gun(4006, 1944, 9);
    EXPECT_EQ(Gun_APDS_Basic_To_Kill(g, gun), 18);

    // Passing NONE as the record gives NONE for the depletion numbers and 0 for the predicates and
    // to-kill numbers.
    EXPECT_EQ(Gun_AP_Depletion_Number(g, NONE), NONE);
    EXPECT_EQ(Gun_APDS_Depletion_Number(g, NONE), NONE);
    EXPECT_EQ(Gun_HE_Depletion_Number(g, NONE), NONE);
    EXPECT_EQ(Gun_Smoke_Depletion_Number(g, NONE), NONE);
    EXPECT_EQ(Gun_WP_Depletion_Number(g, NONE), NONE);
    EXPECT_EQ(Gun_Fires_APCR(g, NONE), 0);
    EXPECT_EQ(Gun_Does_Not_Fire_AP(g, NONE), 0);
    EXPECT_EQ(Gun_AP_Basic_To_Kill(g, NONE), 0);
}

TEST_F(GunAmmunition, RangeModifiersMeasureTheDistance)
{
    int gun = Gun(4006, 1944, 9);
    // APDS keeps its Basic To-Kill number at any range.
    EXPECT_EQ(Gun_APCR_APDS_To_Kill_Range_Modifier(g, gun, 5, 5, 5, 6), 0);
    EXPECT_EQ(Gun_APCR_APDS_To_Kill_Range_Modifier(g, gun, 5, 5, 5, 65), 0);
    Gun(1006, 1942, 1);  // APCR column 1
    // At 31 hexes, APCR column 1 gives NONE (no effect), and AP at 2 hexes gives +1.
    EXPECT_EQ(Gun_APCR_APDS_To_Kill_Range_Modifier(g, gun, 5, 5, 5, 36), NONE);
    EXPECT_EQ(Gun_AP_To_Kill_Range_Modifier(g, gun, 5, 5, 5, 7), 1);
    Gun(1008, 1942, 1);  // APCR column 2
    EXPECT_EQ(Gun_APCR_APDS_To_Kill_Range_Modifier(g, gun, 5, 5, 5, 36), -5);
    EXPECT_EQ(Gun_AP_To_Kill_Range_Modifier(g, gun, 5, 5, 5, 7), 0);
    // A NONE target hex yields NONE instead of a modifier.
    EXPECT_EQ(Gun_AP_To_Kill_Range_Modifier(g, gun, 5, 5, NONE, NONE), NONE);

    f.doc.supportWeapons[3].type = SupportWeaponType{13};
    EXPECT_EQ(ATR_Basic_To_Kill(g, 3), 6);
    // ATR type 13 gives +2 at 1 hex and NONE at 49 hexes; type 0 gives 0 for both the basic number
    // and the modifier.
    EXPECT_EQ(ATR_To_Kill_Range_Modifier(g, 3, 5, 5, 5, 6), 2);
    EXPECT_EQ(ATR_To_Kill_Range_Modifier(g, 3, 5, 5, 5, 54), NONE);
    f.doc.supportWeapons[3].type = SupportWeaponType{0};
    EXPECT_EQ(ATR_Basic_To_Kill(g, 3), 0);
    EXPECT_EQ(ATR_To_Kill_Range_Modifier(g, 3, 5, 5, 5, 54), 0);
}

} // namespace
} // namespace gh
