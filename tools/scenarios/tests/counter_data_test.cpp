// The compiler's counter data: every type of every nationality can be written into a record,
// and the values that the rules tie to a type agree with them.

#include <gtest/gtest.h>

#include <string_view>

#include "counter_data.h"
#include "counter_records.h"
#include "data/afv_names.h"
#include "data/unit_profiles.h"

namespace gh::scn {
namespace {

TEST(CounterData, EveryTypeFillsItsRecord)
{
    for (int t = 0; t < UNIT_TYPE_COUNT; ++t) {
        ScnUnitRecord unit{};
        EXPECT_TRUE(Fill_Unit(unit, 7, NAT_GERMAN, t, EXP_AVERAGE)) << "unit type " << t;
    }
    for (int t = 0; t < SUPPORT_WEAPON_TYPE_COUNT; ++t) {
        ScnSupportWeaponRecord weapon{};
        EXPECT_TRUE(Fill_Support_Weapon(weapon, 3, NAT_GERMAN, t)) << "support weapon type " << t;
    }
    for (CodeRange r : {GUN_TYPES_GE, GUN_TYPES_RU, GUN_TYPES_US, GUN_TYPES_GB})
        for (int t = r.first; t <= r.last; ++t) {
            ScnOrdnanceRecord gun{};
            ASSERT_TRUE(Fill_Gun(gun, 2, NAT_GERMAN, t, 3)) << "gun type " << t;
            EXPECT_LE(gun.minRange, gun.maxRange) << t;
            EXPECT_GT(gun.rof, 0) << t;
        }
    for (CodeRange r : {AFV_TYPES_GE, AFV_TYPES_RU, AFV_TYPES_US, AFV_TYPES_GB})
        for (int t = r.first; t <= r.last; ++t) {
            ScnAfvRecord afv{};
            ASSERT_TRUE(Fill_Vehicle(afv, 1, NAT_GERMAN, t, 2, false)) << "vehicle type " << t;
            EXPECT_GT(afv.movementAllowance, 0.0f) << t;
        }
}

// The weapons the movement rules call heavy (more than 3 portage points), by nationality.
TEST(CounterData, HeavyWeaponsAreTheOnesTheMovementRulesName)
{
    const int heavy[] = {SW_GE_HEAVY_MG.v, SW_GE_LIGHT_MTR.v, SW_RU_MEDIUM_MG.v, SW_RU_HEAVY_MG.v, SW_RU_LIGHT_MTR.v,
                         SW_US_HMG_M1917.v, SW_US_HMG_M2HB.v, SW_US_MTR_60_M2.v, SW_US_MTR_60_M19.v, SW_GB_MEDIUM_MG.v,
                         SW_GB_HEAVY_MG.v, SW_GB_MTR_51.v};
    for (int t = 0; t < SUPPORT_WEAPON_TYPE_COUNT; ++t) {
        bool listed = std::find(std::begin(heavy), std::end(heavy), t) != std::end(heavy);
        EXPECT_EQ(Support_Weapon_Data(t)->portage > 3, listed) << "type " << t;
    }
}

TEST(CounterData, WeaponValuesTheRulesTieToTheType)
{
    // A light mortar's range reaches the end of its range window.
    for (auto [type, longest] : {std::pair{7, 13}, {14, 20}, {24, 18}, {23, 45}, {32, 8}, {33, 11}})
        EXPECT_EQ(Support_Weapon_Data(type)->range, longest) << type;
    // The light anti-tank weapons attack on their fire-table firepower.
    for (auto [type, firepower] : {std::pair{20, 8}, {21, 8}, {22, 8}, {5, 12}, {35, 16}, {30, 8}})
        EXPECT_EQ(Support_Weapon_Data(type)->firepower, firepower) << type;
    // Smoke for the British 51 mm mortars, WP for the American 60 mm ones, none for the rest.
    for (int t = 0; t < SUPPORT_WEAPON_TYPE_COUNT; ++t) {
        EXPECT_EQ(Support_Weapon_Data(t)->smokeNumber != NONE, t == 32 || t == 33) << t;
        EXPECT_EQ(Support_Weapon_Data(t)->wpNumber != NONE, t == 23 || t == 24) << t;
    }
}

TEST(CounterData, GunsAreSortedIntoTheirFourKinds)
{
    EXPECT_EQ(Gun_Kind(1000), GunKind::Mortar);
    EXPECT_EQ(Gun_Kind(4001), GunKind::Mortar);
    EXPECT_EQ(Gun_Kind(1008), GunKind::AntiTank);
    EXPECT_EQ(Gun_Kind(3004), GunKind::AntiTank);
    EXPECT_EQ(Gun_Kind(1013), GunKind::Artillery);  // an infantry gun
    EXPECT_EQ(Gun_Kind(3005), GunKind::Artillery);
    EXPECT_EQ(Gun_Kind(2021), GunKind::AntiAircraft);
    EXPECT_EQ(Gun_Kind(4022), GunKind::AntiAircraft);
    ScnOrdnanceRecord gun{};
    Fill_Gun(gun, 0, NAT_RUSSIAN, 2000, 4);
    EXPECT_EQ(gun.nameIndex, 27);
    EXPECT_EQ(gun.facing, 4);
    Fill_Gun(gun, 0, NAT_BRITISH, 4022, 0);
    EXPECT_EQ(gun.nameIndex, 94);
}

TEST(CounterData, VehiclesTakeTheirClassFromTheType)
{
    struct Case {
        int type;
        MovementKind movement;
        bool turret;
        bool openTopped;
        bool mainArmament;
    };
    const Case cases[] = {
        {5019, MOVE_FULLY_TRACKED, true, false, true},   // PzKpfw IVH
        {5027, MOVE_FULLY_TRACKED, false, false, true},  // StuG IIIG
        {5044, MOVE_HALFTRACK, false, true, false},      // SPW 250/sMG: machine guns only
        {5056, MOVE_ARMOURED_CAR, true, true, true},     // PSW 222 (L)
        {5057, MOVE_ARMOURED_CAR, true, false, true},    // PSW 231 (6 rad)
        {6034, MOVE_ARMOURED_CAR, true, false, true},    // BA-6
        {7016, MOVE_FULLY_TRACKED, true, true, true},    // M10 GMC
        {7020, MOVE_HALFTRACK, false, true, false},      // M3A1 halftrack
        {8026, MOVE_FULLY_TRACKED, false, true, true},   // Sexton
    };
    for (const Case& c : cases) {
        ScnAfvRecord afv{};
        Fill_Vehicle(afv, 5, NAT_GERMAN, c.type, 3, false);
        EXPECT_EQ(afv.movementKind, c.movement) << c.type;
        EXPECT_EQ(afv.turretFacing, c.turret ? 3 : int(NONE)) << c.type;
        EXPECT_EQ(afv.hullFacing, 13) << c.type;
        EXPECT_EQ(afv.crewExposed, c.openTopped ? 1 : 0) << c.type;
        EXPECT_EQ(afv.fireRangeValue != NONE, c.mainArmament) << c.type;
        EXPECT_EQ(afv.nameIndex, Afv_Name_Index(c.type)) << c.type;
    }
    // Every vehicle with a gun has a main-armament range; those with machine guns only have none.
    for (int row = 0; row < AFV_NAME_COUNT; ++row) {
        std::string_view calibre = AFV_MAIN_ARMAMENT[row];
        bool gun = calibre != "AAMG" && calibre != "CMG";
        int type = row < 69 ? 5000 + row : row < 104 ? 6000 + row - 69 : row < 133 ? 7000 + row - 104 : 8000 + row - 133;
        EXPECT_EQ(Vehicle_Data(type)->maRange > 0, gun) << type;
    }
}

TEST(CounterData, UnitsTakeProfilesRatingsAndMovement)
{
    ScnUnitRecord unit{};
    Fill_Unit(unit, 12, NAT_RUSSIAN, 26, EXP_SEASONED);  // a Russian conscript squad
    EXPECT_EQ(unit.id, 12);
    EXPECT_EQ(unit.unitClass, UNIT_SQUAD);
    EXPECT_EQ(unit.quality, QUALITY_CONSCRIPT);
    EXPECT_EQ(unit.experience, EXP_SEASONED);
    EXPECT_EQ(unit.moveFactorsMax, 3.0f);
    EXPECT_EQ(unit.moveWithLeaderMax, 5.0f);
    EXPECT_EQ(unit.runMax, 5.0f);
    EXPECT_EQ(unit.runWithLeaderMax, 7.0f);
    EXPECT_EQ(unit.leadershipDrm, NONE);
    EXPECT_EQ(unit.typeValueB, 3);

    Fill_Unit(unit, 13, NAT_AMERICAN, 51, EXP_AVERAGE);  // an American green half-squad
    EXPECT_EQ(unit.unitClass, UNIT_HALF_SQUAD);
    EXPECT_EQ(unit.moveWithLeaderMax, 6.0f);
    EXPECT_EQ(unit.runMax, 5.0f);
    EXPECT_EQ(unit.runWithLeaderMax, 8.0f);

    Fill_Unit(unit, 14, NAT_BRITISH, 74, EXP_VETERAN);  // a British Lieutenant B*
    EXPECT_EQ(unit.unitClass, UNIT_LEADER);
    EXPECT_EQ(unit.quality, NONE);
    EXPECT_EQ(unit.morale, 9);
    EXPECT_EQ(unit.rallyMorale, 9);
    EXPECT_EQ(unit.leadershipDrm, -1);
    EXPECT_EQ(unit.woundedMoveMax, 3.0f);
    EXPECT_EQ(unit.runMax, 8.0f);
    EXPECT_EQ(unit.leaderTypeFlag, 1);
    EXPECT_EQ(unit.typeValueB, 1);

    Fill_Unit(unit, 15, NAT_GERMAN, CREW_TYPE_GE, EXP_AVERAGE);
    EXPECT_EQ(unit.unitClass, UNIT_HALF_SQUAD);
    EXPECT_TRUE(Is_Crew_Type(unit.unitType));
}

} // namespace
} // namespace gh::scn
