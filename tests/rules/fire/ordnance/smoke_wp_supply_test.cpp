/*
 * Tests the special-ammunition checks: a roll at or below a gun's Smoke or WP number uses the
 * round, and a higher roll sets that supply's exhausted flag. Once exhausted, a supply answers
 * unavailable without logging. A type that carries no such round is never checked against its
 * number. Guns are built in ordnance slot 7; light mortars use support weapon 4.
 */
#include <gtest/gtest.h>

#include "rules/fire/ordnance/smoke_wp_supply.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

// Shared fixture; Gun always overwrites ordnance record 7 and clears both exhausted flags.
struct SpecialAmmunition : ::testing::Test {
    test::GameFixture f;
    Game& g = f.game;

    OrdnanceRecord& Gun(int type, int smoke, int wp)
    {
        OrdnanceRecord& gun = f.doc.ordnance[7];
        gun.id = 7;
        gun.type = int16_t(type);
        // The name index is picked per type so the logged weapon names match the expected text.
        gun.nameIndex = type == 1008 ? 8 : type == 3007 ? 59 : 0;
        gun.smokeNumber = smoke;
        gun.wpNumber = wp;
        gun.smokeExhausted = gun.wpExhausted = 0;
        return gun;
    }
};

TEST_F(SpecialAmmunition, AtOrBelowTheNumberTheShellIsThereAboveItRunsOut)
{
    // NONE for WP leaves only the Smoke supply in play.
    OrdnanceRecord& gun = Gun(1000, 8, NONE);
    EXPECT_EQ(Gun_Smoke_Check(g, 7, 8), SPECIAL_AMMO_AVAILABLE);
    EXPECT_EQ(gun.smokeExhausted, 0);
    EXPECT_EQ(f.view.log_lines(), (std::vector<std::string>{"", "[GE] 8cm GrW 34 MTR ID#: 7  is using Smoke Special ammunition"}));
    f.view.log.clear();
    // A roll of 9 is above the Smoke number 8, so this supply runs out and its flag is set.
    EXPECT_EQ(Gun_Smoke_Check(g, 7, 9), SPECIAL_AMMO_RAN_OUT);
    EXPECT_EQ(gun.smokeExhausted, 1);
    EXPECT_EQ(f.view.log_lines(), (std::vector<std::string>{"", "[GE] 8cm GrW 34 MTR ID#: 7  run out of Smoke Special Ammunition"}));
    f.view.log.clear();
    // An exhausted supply refuses even a low roll, and logs nothing.
    EXPECT_EQ(Gun_Smoke_Check(g, 7, 2), SPECIAL_AMMO_UNAVAILABLE);
    EXPECT_TRUE(f.view.log.empty());
}

TEST_F(SpecialAmmunition, TwoSuppliesOfOneGunAreIndependent)
{
    // Roll 8 against Smoke 7 runs out, while WP 8 still has its round. Each supply keeps its own
    // flag.
    OrdnanceRecord& gun = Gun(3007, 7, 8);
    EXPECT_EQ(Gun_Smoke_Check(g, 7, 8), SPECIAL_AMMO_RAN_OUT);
    EXPECT_EQ(Gun_WP_Check(g, 7, 8), SPECIAL_AMMO_AVAILABLE);
    EXPECT_EQ(gun.smokeExhausted, 1);
    EXPECT_EQ(gun.wpExhausted, 0);
    EXPECT_EQ(f.view.log_lines().back(), "[US] M2A1 105mm How. ART ID#: 7  is using WP Special ammunition");
}

TEST_F(SpecialAmmunition, ATypeWithoutTheShellIsNeverAnswered)
{
    Gun(1008, 7, NONE);
    EXPECT_EQ(Gun_WP_Check(g, 7, 2), SPECIAL_AMMO_UNAVAILABLE);
    EXPECT_EQ(Gun_Smoke_Check(g, 7, 7), SPECIAL_AMMO_AVAILABLE);
    // Type 1013 is refused even though both numbers are set.
    Gun(1013, 8, 8);  // an infantry gun carries neither, whatever the record says
    EXPECT_EQ(Gun_Smoke_Check(g, 7, 2), SPECIAL_AMMO_UNAVAILABLE);
}

TEST_F(SpecialAmmunition, LightMortarsByType)
{
    struct Case { int type; bool smoke; int16_t expectedWp; const char* usingText; };
    // Types 23 and 24 carry WP and type 33 only Smoke. Type 7 carries neither and leaves the log
    // empty.
    const Case cases[] = {
        {23, false, SPECIAL_AMMO_AVAILABLE, "[US] SW: MTR 60 M2 ID#: 4  is using WP Special Ammunition"},
        {24, false, SPECIAL_AMMO_AVAILABLE, "[US] SW: MTR 60 M19 ID#: 4  is using WP Special ammunition"},
        {33, true, SPECIAL_AMMO_UNAVAILABLE, "[GB] SW: MTR 51 ID#: 4  is using Smoke Special ammunition"},
        {7, false, SPECIAL_AMMO_UNAVAILABLE, nullptr},
    };
    for (const Case& c : cases) {
        f.view.log.clear();
        SupportWeaponRecord& sw = f.doc.supportWeapons[4];
        sw.id = 4;
        sw.type = SupportWeaponType{int16_t(c.type)};
        // Both numbers are 7 and each check rolls 7, right at the limit, so a carried round is
        // always available.
        sw.smokeNumber = sw.wpNumber = 7;
        sw.smokeExhausted = sw.wpExhausted = 0;
        EXPECT_EQ(Light_Mortar_WP_Check(g, 4, 7), c.expectedWp) << c.type;
        if (c.smoke) {
            EXPECT_EQ(Light_Mortar_Smoke_Check(g, 4, 7), SPECIAL_AMMO_AVAILABLE);
        }
        if (c.usingText)
            EXPECT_EQ(f.view.log_lines().back(), c.usingText);
        else
            EXPECT_TRUE(f.view.log.empty());
    }
}

} // namespace
} // namespace gh
