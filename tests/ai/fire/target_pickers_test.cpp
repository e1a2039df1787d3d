// The target pickers when the searches find nothing (no human piece anywhere): the order each
// leaves, the smoke rule that keeps a gun's or a vehicle's order, the units of a hex that a group
// picker takes, and the choice of the directing leader.

#include <gtest/gtest.h>

#include "ai/fire/target_pickers.h"
#include "ai/shared/order_codes.h"
#include "fire_fixture.h"
#include "rules/fire/vehicles/main_armament.h"

namespace gh {
namespace {

using test::COMPUTER;
using test::FireFixture;

// A support weapon type used for the radio. The fire-group picker leaves a unit carrying it alone.
constexpr SupportWeaponType RADIO{36};

// With no smoke and no white phosphorus, the picker finds nothing and overwrites the order with
// ORDER_NO_TARGET. With a smoke number the old order survives. Once the gun has fired HE this
// segment, smoke no longer saves the order.
TEST(PickGun, NoTargetWithoutSmokeAndOrderKeptWithSmoke)
{
    FireFixture f;
    UnitRecord& crew = f.b.crew(4, 4, COMPUTER);
    OrdnanceRecord& gun = f.b.manned_gun(crew, 2003);
    gun.smokeNumber = NONE;
    gun.wpNumber = NONE;
    // Any order other than ORDER_NO_TARGET lets the test see whether the picker overwrote it.
    crew.aiOrder = 3513;
    EXPECT_EQ(Pick_Gun_Target(f.game, crew.id, gun.id), NO_HEX);
    EXPECT_EQ(crew.aiOrder, ORDER_NO_TARGET);
    EXPECT_EQ(crew.aiPlanned, 0);

    crew.aiOrder = 3513;
    gun.smokeNumber = 8;
    EXPECT_EQ(Pick_Gun_Target(f.game, crew.id, gun.id), NO_HEX);
    EXPECT_EQ(crew.aiOrder, 3513);
    EXPECT_EQ(crew.aiPlanned, 0);

    gun.firedOrdinary = 1;  // fired HE this segment: no smoke after it
    EXPECT_EQ(Pick_Gun_Target(f.game, crew.id, gun.id), NO_HEX);
    EXPECT_EQ(crew.aiOrder, ORDER_NO_TARGET);
}

// With nothing found, both the main-armament picker and the coax picker write ORDER_NO_TARGET into
// the vehicle's own order; neither touches the coax block. A vehicle whose type code falls in
// neither class keeps its order from the main-armament picker.
TEST(PickAFV, MainArmamentAndMachineGunWriteTheVehiclesOrder)
{
    FireFixture f;
    AfvRecord& tank = f.computer_vehicle(4, 4);
    tank.typeCode = 5000;  // a turreted tank without smoke
    tank.aiOrder = 3521;
    tank.coaxMgOrder[0] = 3527;
    EXPECT_EQ(Pick_AFV_MA_Target(f.game, tank.id), NO_HEX);
    EXPECT_EQ(tank.aiOrder, ORDER_NO_TARGET);
    tank.aiOrder = 3521;
    EXPECT_EQ(Pick_AFV_MG_Target(f.game, tank.id, AFV_WEAPON_COAX), NO_HEX);
    EXPECT_EQ(tank.aiOrder, ORDER_NO_TARGET);
    EXPECT_EQ(tank.coaxMgOrder[0], 3527);  // the gun's own block is not touched

    AfvRecord& unknown = f.computer_vehicle(6, 6);  // a type of neither class
    unknown.typeCode = 1;
    unknown.aiOrder = 3521;
    EXPECT_EQ(Pick_AFV_MA_Target(f.game, unknown.id), NO_HEX);
    EXPECT_EQ(unknown.aiOrder, 3521);
}

// A weapon picker passed NONE, whether as the weapon or as the unit, returns NO_HEX and leaves the
// unit's order as it was. With a real unit the flame-thrower picker clears the order even though
// the weapon given is a machine gun. The ATR picker clears the order too.
TEST(PickSupportWeapon, NothingFoundGivesNoTargetAndNoWeaponPassesTheUnitOver)
{
    FireFixture f;
    UnitRecord& u = f.computer_unit(4, 4);
    SupportWeaponRecord& mg = f.b.carried_weapon(u, SW_RU_MEDIUM_MG);
    u.aiOrder = ORDER_SW_HEX;
    EXPECT_EQ(Pick_LATW_Target(f.game, u.id, NONE), NO_HEX);
    EXPECT_EQ(Pick_Light_Mortar_Target(f.game, u.id, NONE), NO_HEX);
    EXPECT_EQ(Pick_Flame_Thrower_Target(f.game, NONE, mg.id), NO_HEX);
    EXPECT_EQ(u.aiOrder, ORDER_SW_HEX);
    EXPECT_EQ(Pick_Flame_Thrower_Target(f.game, u.id, mg.id), NO_HEX);
    EXPECT_EQ(u.aiOrder, ORDER_NO_TARGET);
    u.aiOrder = ORDER_ATR_AFV;
    EXPECT_EQ(Pick_ATR_Target(f.game, u.id), NO_HEX);
    EXPECT_EQ(u.aiOrder, ORDER_NO_TARGET);
}

// Five computer units share (4, 4). The fire-group picker clears the orders of the rifles and the
// gunner. It skips the unit holding an ATR order, the radio carrier and the broken unit. The
// MG-group picker skips a gunner whose machine gun has malfunctioned and never touches the rifles'
// fire-group order.
TEST(PickGroups, EachQualifyingUnitOfTheHexIsSearched)
{
    FireFixture f;
    UnitRecord& rifles = f.computer_unit(4, 4);
    UnitRecord& atr = f.computer_unit(4, 4);
    atr.aiOrder = ORDER_ATR_AFV;
    UnitRecord& radioMan = f.computer_unit(4, 4);
    f.b.carried_weapon(radioMan, RADIO);
    UnitRecord& broken = f.computer_unit(4, 4);
    broken.broken = 1;
    UnitRecord& gunner = f.computer_unit(4, 4);
    SupportWeaponRecord& mg = f.b.carried_weapon(gunner, SW_RU_MEDIUM_MG);
    // The ATR unit is left out of this loop. Its differing order shows that a unit under another
    // order is not searched.
    for (UnitRecord* u : {&rifles, &radioMan, &broken, &gunner}) u->aiOrder = ORDER_FIRE_GROUP_HEX;

    EXPECT_EQ(Pick_Fire_Group_Target(f.game, 4, 4), NO_HEX);
    EXPECT_EQ(rifles.aiOrder, ORDER_NO_TARGET);
    EXPECT_EQ(gunner.aiOrder, ORDER_NO_TARGET);
    EXPECT_EQ(atr.aiOrder, ORDER_ATR_AFV);
    EXPECT_EQ(radioMan.aiOrder, ORDER_FIRE_GROUP_HEX);
    EXPECT_EQ(broken.aiOrder, ORDER_FIRE_GROUP_HEX);

    gunner.aiOrder = ORDER_MG_GROUP_HEX;
    rifles.aiOrder = ORDER_FIRE_GROUP_HEX;
    mg.malfunctioned = 1;
    EXPECT_EQ(Pick_MG_Group_Target(f.game, 4, 4), NO_HEX);
    EXPECT_EQ(gunner.aiOrder, ORDER_MG_GROUP_HEX);  // its machine gun is broken
    mg.malfunctioned = 0;
    EXPECT_EQ(Pick_MG_Group_Target(f.game, 4, 4), NO_HEX);
    EXPECT_EQ(gunner.aiOrder, ORDER_NO_TARGET);
    EXPECT_EQ(rifles.aiOrder, ORDER_FIRE_GROUP_HEX);
    // A NONE hex must return NO_HEX without touching any unit.
    EXPECT_EQ(Pick_MG_Group_Target(f.game, NONE, NONE), NO_HEX);
}

// A positive entry is a leader of that unit type. An expectedSlot of -1 means no leader is chosen
// and NONE is returned.
struct LeaderCase {
    const char* name;
    int types[10];  // unit type per slot; 0 a squad, -1 a pinned leader of type 40
    int expectedSlot;
};

class DirectingLeader : public testing::TestWithParam<LeaderCase> {};

// Builds ten units in (4, 4) in slot order and compares the chosen id against the expected slot.
TEST_P(DirectingLeader, HighestRankTheLastWhenItHasIt)
{
    const LeaderCase& c = GetParam();
    FireFixture f;
    int ids[10];
    for (int i = 0; i < 10; ++i) {
        const int t = c.types[i];
        UnitRecord& u = f.computer_unit(4, 4, t == 0 ? UNIT_SQUAD : UNIT_LEADER);
        if (t != 0) u.unitType = uint16_t(t < 0 ? 40 : t);
        if (t < 0) u.pinned = 1;
        ids[i] = u.id;
    }
    EXPECT_EQ(Choose_Directing_Leader(f.game, 4, 4), c.expectedSlot < 0 ? int(NONE) : ids[c.expectedSlot]);
}

// Pinned leaders never count. The highest type wins, but when the last unleader scanned also holds
// that type it beats the earlier tie. With 30 at slot 2 and 30 at slot 7, slot 7 wins. Adding 25
// at slot 9 makes the last leader lower, so slot 2 wins. For 35, 30, 31, slot 0 wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, DirectingLeader,
    testing::Values(LeaderCase{"no_leader", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, -1},
                    LeaderCase{"pinned_only", {0, -1, 0, 0, 0, 0, 0, 0, 0, 0}, -1},
                    LeaderCase{"tie_last_is_best", {0, 0, 30, 0, 0, 0, 0, 30, 0, 0}, 7},
                    LeaderCase{"tie_lower_last", {0, 0, 30, 0, 0, 0, 0, 30, 0, 25}, 2},
                    LeaderCase{"pinned_higher_ignored", {0, 0, 30, -1, 0, 0, 0, 0, 0, 0}, 2},
                    LeaderCase{"highest_first", {35, 30, 31, 0, 0, 0, 0, 0, 0, 0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace gh
