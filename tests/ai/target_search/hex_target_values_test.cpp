// The three target values of a hex on a table of small stacks: each row gives the general, the
// weapon and the anti-tank value.

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "ai/target_search/hex_target_values.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

// The one hex every case stacks its pieces in.
constexpr int TARGET_X = 12, TARGET_Y = 31;

// Only the target hex is created; every case builds on that single hex.
struct Stack : test::GameFixture {
    test::BoardBuilder b{doc};
    Stack() { b.hex(TARGET_X, TARGET_Y); }
    // Adds a squad to the target hex, American unless told otherwise, sets its unit value and
    // returns it so a weapon can be attached.
    UnitRecord& squad(int value, Nationality side = NAT_AMERICAN)
    {
        UnitRecord& u = b.unit(TARGET_X, TARGET_Y, side, UNIT_SQUAD);
        u.unitValue = uint16_t(value);
        return u;
    }
};

using Values = std::array<int, 3>;  // general, weapons, anti-tank

// Each case names itself, builds its stack and lists the three values it must give.
struct ValueCase {
    const char* name;
    std::function<void(Stack&)> arrange;
    Values expected;
};

class HexTargetValues : public testing::TestWithParam<ValueCase> {};

TEST_P(HexTargetValues, GivesAllThreeValues)
{
    Stack s;
    GetParam().arrange(s);
    // All three values are read from the same stack, so each case checks the three functions side
    // by side.
    const Values got{Hex_Target_Value(s.doc, TARGET_X, TARGET_Y), Hex_Weapon_Target_Value(s.doc, TARGET_X, TARGET_Y),
                     Hex_AFV_Target_Value(s.doc, TARGET_X, TARGET_Y)};
    EXPECT_EQ(got, GetParam().expected);
}

// From the cases: a vehicle's aiValue 7 gives anti-tank 21, three times the value; a squad of 4
// with a panzerfaust rises from 4 to 7 general and to 14 anti-tank, and a molotov projector adds
// the same; a usable light MG adds 1 to the general value only, while even a malfunctioned medium
// MG adds 2 to all three.
INSTANTIATE_TEST_SUITE_P(
    Cases, HexTargetValues,
    testing::Values(
        ValueCase{"empty_hex", [](Stack&) {}, {0, 0, 0}},
        ValueCase{"vehicle_alone",
                  [](Stack& s) { s.b.vehicle(TARGET_X, TARGET_Y, NAT_AMERICAN).aiValue = 7; },
                  {0, 0, 21}},
        ValueCase{"leader_whatever_his_value",
                  [](Stack& s) { s.b.unit(TARGET_X, TARGET_Y, NAT_AMERICAN, UNIT_LEADER).unitValue = 9; },
                  {1, 0, 5}},
        ValueCase{"plain_squad", [](Stack& s) { s.squad(4); }, {4, 0, 4}},
        ValueCase{"squad_with_panzerfaust",
                  [](Stack& s) { s.b.carried_weapon(s.squad(4, NAT_GERMAN), SW_GE_PANZERFAUST); },
                  {7, 0, 14}},
        ValueCase{"molotov_projector_counts_as_anti_tank",
                  [](Stack& s) { s.b.carried_weapon(s.squad(2, NAT_RUSSIAN), SW_RU_MOLOTOV_PROJECTOR); },
                  {5, 0, 12}},
        ValueCase{"usable_light_mg", [](Stack& s) { s.b.carried_weapon(s.squad(4), SW_GE_LIGHT_MG); }, {5, 0, 4}},
        ValueCase{"malfunctioned_light_mg_adds_nothing",
                  [](Stack& s) { s.b.carried_weapon(s.squad(4), SW_GE_LIGHT_MG).malfunctioned = 1; },
                  {4, 0, 4}},
        ValueCase{"malfunctioned_medium_mg_still_adds_two",
                  [](Stack& s) { s.b.carried_weapon(s.squad(4), SW_US_MEDIUM_MG).malfunctioned = 1; },
                  {6, 2, 6}},
        ValueCase{"usable_at_rifle", [](Stack& s) { s.b.carried_weapon(s.squad(3), SW_RU_AT_RIFLE); }, {4, 0, 3}},
        ValueCase{"usable_demo_charge", [](Stack& s) { s.b.carried_weapon(s.squad(3), SW_GB_DEMO_CHARGE); }, {4, 0, 3}},
        ValueCase{"light_mortar", [](Stack& s) { s.b.carried_weapon(s.squad(3), SW_GB_MTR_51); }, {6, 3, 6}},
        ValueCase{"flame_thrower", [](Stack& s) { s.b.carried_weapon(s.squad(3), SW_US_FLAME_THROWER); }, {6, 0, 3}},
        ValueCase{"radio_adds_nothing", [](Stack& s) { s.b.carried_weapon(s.squad(3), SW_GB_RADIO); }, {3, 0, 3}},
        ValueCase{"crew_manning_gun_with_bonus_four",
                  [](Stack& s) {
                      // A crew of value 2 manning a gun with a bonus of 4 gives 6, 4 and 10.
                      UnitRecord& crew = s.b.crew(TARGET_X, TARGET_Y, NAT_BRITISH);
                      crew.unitValue = 2;
                      s.b.manned_gun(crew, 4003).targetValueBonus = 4;
                  },
                  {6, 4, 10}},
        ValueCase{"every_side_counts_and_the_vehicle_once",
                  [](Stack& s) {
                      // An American 5 and a German 3 give general 8, and the German vehicle of
                      // aiValue 2 adds 6 to make anti-tank 14.
                      s.squad(3, NAT_GERMAN);
                      s.squad(5, NAT_AMERICAN);
                      s.b.vehicle(TARGET_X, TARGET_Y, NAT_GERMAN).aiValue = 2;
                  },
                  {8, 0, 14}},
        ValueCase{"second_stack_and_second_vehicle_are_not_looked_at",
                  [](Stack& s) {
                      // Only the first stack counts: the second stack's unit of value 6 and its
                      // vehicle are left out, so the values stay those of the squad of 3.
                      s.squad(3);
                      s.b.unit_in_second_stack(TARGET_X, TARGET_Y, NAT_GERMAN).unitValue = 6;
                      s.b.vehicle_in_second_stack(TARGET_X, TARGET_Y, NAT_GERMAN).aiValue = 4;
                  },
                  {3, 0, 3}}),
    [](const testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

// Coordinates off the map give 0 from all three functions.
TEST(HexTargetValuesOffGrid, AreZero)
{
    test::GameFixture f;
    EXPECT_EQ(Hex_Target_Value(f.doc, NONE, NONE), 0);
    EXPECT_EQ(Hex_AFV_Target_Value(f.doc, 40, 0), 0);
    EXPECT_EQ(Hex_Weapon_Target_Value(f.doc, 0, 97), 0);
}

} // namespace
} // namespace gh
