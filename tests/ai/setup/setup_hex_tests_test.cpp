// The hex tests of the automatic set-up: the squad limit of a hex, the stacking limit of each
// class, one gun crew per hex, the hexes a gun or a light mortar may not stand in, and the
// hexes a vehicle may not be set up in.

#include <gtest/gtest.h>

#include <functional>

#include "ai/setup/setup_hex_tests.h"
#include "setup_fixture.h"

namespace gh {
namespace {

using test::SetupFixture;

// Every case builds at (3,3), the middle of the zone.
constexpr int SETUP_X = 3, SETUP_Y = 3;

// --- squad limit

struct StackingCase {
    // limit is the squad-limit code passed straight to Setup_Stacking_Ok, squadsInHex and
    // halfSquadsInHex are what already stands in the hex, placed is the class of the waiting unit,
    // and ok is the expected 0 or 1.
    const char* name;
    int16_t limit;
    int squadsInHex, halfSquadsInHex;
    UnitClass placed;
    int ok;
};

class SetupStackingOk : public testing::TestWithParam<StackingCase> {};

// The rows show that HEX_SQUAD_LIMIT_ONE treats two half squads as one squad: it takes a second
// half squad and refuses a third. Leaders pass any limit, even the unknown code 1234, which
// refuses a squad.
TEST_P(SetupStackingOk, CountsTheHexAgainstItsLimit)
{
    const StackingCase& c = GetParam();
    SetupFixture f;
    for (int i = 0; i < c.squadsInHex; ++i) f.standing(SETUP_X, SETUP_Y, UNIT_SQUAD);
    for (int i = 0; i < c.halfSquadsInHex; ++i) f.standing(SETUP_X, SETUP_Y, UNIT_HALF_SQUAD);
    const UnitRecord& u = f.waiting(c.placed);
    // The limit comes from the argument here, not from the hex's own squadLimit field.
    EXPECT_EQ(Setup_Stacking_Ok(f.doc, u.id, SETUP_X, SETUP_Y, c.limit), c.ok);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetupStackingOk,
    testing::Values(StackingCase{"no_limit_full_hex", HEX_SQUAD_LIMIT_NONE, 3, 0, UNIT_SQUAD, 1},
                    StackingCase{"one_squad_empty_hex_takes_squad", HEX_SQUAD_LIMIT_ONE, 0, 0, UNIT_SQUAD, 1},
                    StackingCase{"one_squad_refuses_second_squad", HEX_SQUAD_LIMIT_ONE, 1, 0, UNIT_SQUAD, 0},
                    StackingCase{"one_squad_takes_second_half_squad", HEX_SQUAD_LIMIT_ONE, 0, 1, UNIT_HALF_SQUAD, 1},
                    StackingCase{"one_squad_refuses_third_half_squad", HEX_SQUAD_LIMIT_ONE, 0, 2, UNIT_HALF_SQUAD, 0},
                    StackingCase{"two_squads_takes_second", HEX_SQUAD_LIMIT_TWO, 1, 1, UNIT_SQUAD, 1},
                    StackingCase{"two_squads_refuses_third", HEX_SQUAD_LIMIT_TWO, 2, 0, UNIT_HALF_SQUAD, 0},
                    StackingCase{"leader_passes_any_limit", HEX_SQUAD_LIMIT_ONE, 3, 0, UNIT_LEADER, 1},
                    StackingCase{"leader_passes_unknown_code", 1234, 0, 0, UNIT_LEADER, 1},
                    StackingCase{"unknown_code_refuses", 1234, 0, 0, UNIT_SQUAD, 0}),
    [](const testing::TestParamInfo<StackingCase>& info) { return info.param.name; });

// --- the whole unit test

struct AcceptsCase {
    // arrange builds the hex at (3,3) in a fresh fixture, and accepts is the expected answer of
    // Setup_Hex_Accepts_Unit.
    const char* name;
    std::function<int(SetupFixture&)> arrange;  // builds the hex, returns the unit to place
    int accepts;
};

class SetupHexAcceptsUnit : public testing::TestWithParam<AcceptsCase> {};

// Unlike the stacking test, no limit is passed in, so every rule, including the hex's squadLimit,
// is read from the document.
TEST_P(SetupHexAcceptsUnit, AppliesEveryRule)
{
    SetupFixture f;
    const int u = GetParam().arrange(f);
    EXPECT_EQ(Setup_Hex_Accepts_Unit(f.doc, u, SETUP_X, SETUP_Y), GetParam().accepts);
}

// Stands the given number of squads in the hex, then returns a waiting unit of the placed class.
int Squads_Then(SetupFixture& f, int squads, UnitClass placed)
{
    for (int i = 0; i < squads; ++i) f.standing(SETUP_X, SETUP_Y, UNIT_SQUAD);
    return f.waiting(placed).id;
}

// Three squads fill the hex before the leaders go in. The rows show a fourth leader is accepted
// and a fifth refused, so leaders are counted apart from the squads.
int Leaders_Then_Leader(SetupFixture& f, int leaders)
{
    f.standing(SETUP_X, SETUP_Y, UNIT_SQUAD);
    f.standing(SETUP_X, SETUP_Y, UNIT_SQUAD);
    f.standing(SETUP_X, SETUP_Y, UNIT_SQUAD);
    for (int i = 0; i < leaders; ++i) f.standing(SETUP_X, SETUP_Y, UNIT_LEADER);
    return f.waiting(UNIT_LEADER).id;
}

// Sets the hex feature first, then makes a crew with an unplaced gun of gunType.
int Gun_Crew_In(SetupFixture& f, int16_t feature, int16_t gunType)
{
    f.doc.hex(SETUP_X, SETUP_Y).feature = feature;
    return f.waiting_crew_with_gun(gunType).id;
}

// The squad carries SW_GE_LIGHT_MTR, so the mortar rows test a carried weapon rather than a gun
// with a crew.
int Light_Mortar_In(SetupFixture& f, int16_t feature)
{
    f.doc.hex(SETUP_X, SETUP_Y).feature = feature;
    UnitRecord& u = f.waiting(UNIT_SQUAD);
    f.b.carried_weapon(u, SW_GE_LIGHT_MTR);
    return u.id;
}

// By the rows: MORTAR is refused in a stone building or a lumberyard but allowed in rubble, AA_GUN
// is refused at FEAT_LUMBERYARD + 1 but allowed in a wood building, and BARRED_GUN is refused in
// rubble but allowed in the open.
constexpr int16_t MORTAR = 1000, AA_GUN = 1021, BARRED_GUN = 1011, AT_GUN = 1003;

INSTANTIATE_TEST_SUITE_P(
    Cases, SetupHexAcceptsUnit,
    testing::Values(
        AcceptsCase{"two_squads_take_a_third_squad", [](SetupFixture& f) { return Squads_Then(f, 2, UNIT_SQUAD); }, 1},
        AcceptsCase{"three_squads_refuse_a_squad", [](SetupFixture& f) { return Squads_Then(f, 3, UNIT_SQUAD); }, 0},
        AcceptsCase{"three_squads_refuse_a_half_squad", [](SetupFixture& f) { return Squads_Then(f, 3, UNIT_HALF_SQUAD); }, 0},
        AcceptsCase{"weight_five_takes_a_half_squad",
                    [](SetupFixture& f) {
                        // Counting a squad as 2 and a half squad as 1, this hex weighs 1 + 2 + 2 =
                        // 5. A half squad brings it to 6 and is taken, and a squad would make 7
                        // and is refused, which agrees with two squads taking a third but three
                        // refusing a half squad.
                        f.standing(SETUP_X, SETUP_Y, UNIT_HALF_SQUAD);
                        return Squads_Then(f, 2, UNIT_HALF_SQUAD);
                    },
                    1},
        AcceptsCase{"weight_five_refuses_a_squad",
                    [](SetupFixture& f) {
                        f.standing(SETUP_X, SETUP_Y, UNIT_HALF_SQUAD);
                        return Squads_Then(f, 2, UNIT_SQUAD);
                    },
                    0},
        AcceptsCase{"full_hex_takes_the_fourth_leader", [](SetupFixture& f) { return Leaders_Then_Leader(f, 3); }, 1},
        AcceptsCase{"full_hex_refuses_a_fifth_leader", [](SetupFixture& f) { return Leaders_Then_Leader(f, 4); }, 0},
        AcceptsCase{"gun_crew_beside_a_gun_crew",
                    [](SetupFixture& f) {
                        // Two crews that each man a gun may not share a hex, but a gunless crew
                        // may join a gun crew, and a gun crew may join a gunless one.
                        UnitRecord& other = f.b.crew(SETUP_X, SETUP_Y, NAT_GERMAN);
                        f.b.manned_gun(other, AT_GUN);
                        return f.waiting_crew_with_gun(AT_GUN).id;
                    },
                    0},
        AcceptsCase{"gunless_crew_beside_a_gun_crew",
                    [](SetupFixture& f) {
                        UnitRecord& other = f.b.crew(SETUP_X, SETUP_Y, NAT_GERMAN);
                        f.b.manned_gun(other, AT_GUN);
                        return f.waiting_crew().id;
                    },
                    1},
        AcceptsCase{"gun_crew_beside_a_gunless_crew",
                    [](SetupFixture& f) {
                        f.b.crew(SETUP_X, SETUP_Y, NAT_GERMAN);
                        return f.waiting_crew_with_gun(AT_GUN).id;
                    },
                    1},
        AcceptsCase{"mortar_in_stone_building", [](SetupFixture& f) { return Gun_Crew_In(f, FEAT_STONE_BUILDING, MORTAR); }, 0},
        AcceptsCase{"mortar_in_lumberyard", [](SetupFixture& f) { return Gun_Crew_In(f, FEAT_LUMBERYARD, MORTAR); }, 0},
        AcceptsCase{"mortar_in_rubble", [](SetupFixture& f) { return Gun_Crew_In(f, FEAT_STONE_RUBBLE, MORTAR); }, 1},
        AcceptsCase{"aa_gun_in_lumberyard", [](SetupFixture& f) { return Gun_Crew_In(f, FEAT_LUMBERYARD + 1, AA_GUN); }, 0},
        AcceptsCase{"aa_gun_in_wood_building", [](SetupFixture& f) { return Gun_Crew_In(f, FEAT_WOOD_BUILDING, AA_GUN); }, 1},
        AcceptsCase{"barred_gun_in_rubble", [](SetupFixture& f) { return Gun_Crew_In(f, FEAT_WOOD_RUBBLE, BARRED_GUN); }, 0},
        AcceptsCase{"barred_gun_in_the_open", [](SetupFixture& f) { return Gun_Crew_In(f, NONE, BARRED_GUN); }, 1},
        AcceptsCase{"light_mortar_in_stone_building", [](SetupFixture& f) { return Light_Mortar_In(f, FEAT_STONE_BUILDING_LAST); }, 0},
        AcceptsCase{"light_mortar_in_wood_building", [](SetupFixture& f) { return Light_Mortar_In(f, FEAT_WOOD_BUILDING_LAST); }, 0},
        AcceptsCase{"light_mortar_in_rubble", [](SetupFixture& f) { return Light_Mortar_In(f, FEAT_WOOD_RUBBLE); }, 1},
        AcceptsCase{"squad_limit_of_the_hex",
                    [](SetupFixture& f) {
                        // The hex's own HEX_SQUAD_LIMIT_ONE refuses the half squad even though one
                        // squad plus a half squad weighs only 3.
                        f.doc.hex(SETUP_X, SETUP_Y).squadLimit = HEX_SQUAD_LIMIT_ONE;
                        return Squads_Then(f, 1, UNIT_HALF_SQUAD);
                    },
                    0}),
    [](const testing::TestParamInfo<AcceptsCase>& info) { return info.param.name; });

// --- vehicles

struct AfvCase {
    // typeCode sets the waiting vehicle's type, and arrange runs after the vehicle is made.
    const char* name;
    int16_t typeCode;
    std::function<void(SetupFixture&)> arrange;
    int suits;
};

class HexSuitsAfv : public testing::TestWithParam<AfvCase> {};

// The waiting vehicle is built first, so in hex_with_a_vehicle the vehicle that arrange stands at
// (3,3) is a second one.
TEST_P(HexSuitsAfv, AppliesEveryRule)
{
    SetupFixture f;
    // v is a reference into the document, kept only for its id.
    const AfvRecord& v = f.waiting_vehicle(GetParam().typeCode);
    GetParam().arrange(f);
    EXPECT_EQ(Hex_Suits_AFV(f.doc, v.id, SETUP_X, SETUP_Y), GetParam().suits);
}

// By the rows: a tank may stand on a trench or debris, a halftrack is refused on a trench but
// takes shell holes, and an armoured car is refused on debris.
constexpr int16_t TANK = 5000, HALFTRACK = 5043, ARMOURED_CAR = 5055;

// Sets only the overlay of the test hex.
void Overlay(SetupFixture& f, int16_t overlay) { f.doc.hex(SETUP_X, SETUP_Y).overlay = overlay; }

INSTANTIATE_TEST_SUITE_P(
    Cases, HexSuitsAfv,
    testing::Values(AfvCase{"open_ground", TANK, [](SetupFixture&) {}, 1},
                    AfvCase{"hex_with_a_vehicle", TANK, [](SetupFixture& f) { f.b.vehicle(SETUP_X, SETUP_Y, NAT_GERMAN); }, 0},
                    AfvCase{"crag", TANK, [](SetupFixture& f) { Overlay(f, OVL_CRAG); }, 0},
                    AfvCase{"building", TANK, [](SetupFixture& f) { f.doc.hex(SETUP_X, SETUP_Y).feature = FEAT_STONE_BUILDING; }, 0},
                    AfvCase{"rubble", TANK, [](SetupFixture& f) { f.doc.hex(SETUP_X, SETUP_Y).feature = FEAT_STONE_RUBBLE; }, 0},
                    AfvCase{"tank_on_trench", TANK, [](SetupFixture& f) { Overlay(f, OVL_TRENCH); }, 1},
                    AfvCase{"tank_on_debris", TANK, [](SetupFixture& f) { Overlay(f, OVL_DEBRIS); }, 1},
                    AfvCase{"halftrack_on_trench", HALFTRACK, [](SetupFixture& f) { Overlay(f, OVL_TRENCH); }, 0},
                    AfvCase{"halftrack_on_shell_holes", HALFTRACK, [](SetupFixture& f) { Overlay(f, OVL_SHELL_HOLES); }, 1},
                    AfvCase{"armoured_car_on_debris", ARMOURED_CAR, [](SetupFixture& f) { Overlay(f, OVL_DEBRIS); }, 0}),
    [](const testing::TestParamInfo<AfvCase>& info) { return info.param.name; });

} // namespace
} // namespace gh
