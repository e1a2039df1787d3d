// The set-up hex choosers: the first pass that finds any hex gives every candidate in scan
// order, and one die of as many faces picks one of them.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ai/setup/setup_hex_choosers.h"
#include "setup_fixture.h"
#include "support/dice_script.h"

namespace gh {
namespace {

using test::SetupFixture;
using test::ZONE_X0;
using test::ZONE_X1;
using test::ZONE_Y0;
using test::ZONE_Y1;

// Every hex of the zone in scan order but the listed ones.
std::vector<HexPair> Zone_Without(std::vector<HexPair> left_out)
{
    // Lists the expected candidates in the scan order the choosers are expected to use: rows outer
    // from ZONE_Y0, columns inner from ZONE_X0. The order is (2,2), (3,2) … (6,2), (2,3) and so
    // on, and with nothing left out the result is all 15 hexes of the 5 by 3 zone.
    std::vector<HexPair> hexes;
    for (int y = ZONE_Y0; y <= ZONE_Y1; ++y)
        for (int x = ZONE_X0; x <= ZONE_X1; ++x) {
            bool out = false;
            // Each hex is checked against the whole left_out list, and |= keeps it excluded once
            // any entry matches, so an entry listed twice does no harm.
            for (const HexPair& h : left_out) out |= h == HexPair{x, y};
            if (!out) hexes.push_back({x, y});
        }
    return hexes;
}

// One row of the table. chooser picks the class whose passes are run, and arrange builds the board
// in a fresh fixture and returns the id of the piece to place. pass is the expected number of the
// first pass that finds any hex, with 0 when none does, and hexes are the expected candidates in
// scan order.
struct ChooserCase {
    const char* name;
    SetupChooser chooser;
    std::function<int(SetupFixture&)> arrange;  // returns the piece
    int pass;
    std::vector<HexPair> hexes;
};

class SetupHexCandidates : public testing::TestWithParam<ChooserCase> {};

TEST_P(SetupHexCandidates, ComeFromTheFirstPassThatFindsAny)
{
    // Each row gets a new SetupFixture, so the board changes of one row never reach another.
    const ChooserCase& c = GetParam();
    SetupFixture f;
    const int piece = c.arrange(f);
    // Only the document is passed here, not the game with its dice, so this test checks the pass
    // and its candidates apart from the die that picks among them.
    const SetupCandidates found = Find_Setup_Candidates(f.doc, c.chooser, piece);
    EXPECT_EQ(found.pass, c.pass);
    EXPECT_EQ(found.hexes, c.hexes);
}

int Squad(SetupFixture& f) { return f.waiting(UNIT_SQUAD).id; }
int Crew(SetupFixture& f) { return f.waiting_crew().id; }
int Leader(SetupFixture& f) { return f.waiting(UNIT_LEADER).id; }
int Vehicle(SetupFixture& f) { return f.waiting_vehicle().id; }

HexRecord& H(SetupFixture& f, int x, int y) { return f.doc.hex(x, y); }

INSTANTIATE_TEST_SUITE_P(
    Squads, SetupHexCandidates,
    testing::Values(
        ChooserCase{"plain_zone_every_open_hex", SetupChooser::Squad, Squad, 6, Zone_Without({})},
        ChooserCase{"grain_and_brush_count_with_open_ground", SetupChooser::Squad,
                    [](SetupFixture& f) {
                        // Grain, brush and hill are expected to count as open ground. All 15 hexes
                        // still come back in pass 6, the same pass as the plain zone.
                        H(f, 2, 2).terrain = TER_GRAIN;
                        H(f, 3, 2).terrain = TER_BRUSH_2;
                        H(f, 4, 2).terrain = TER_HILL_3;
                        return Squad(f);
                    },
                    6, Zone_Without({})},
        ChooserCase{"stone_building_with_victory_points_first", SetupChooser::Squad,
                    [](SetupFixture& f) {
                        // Only a stone building that carries victory points is taken in pass 1.
                        // The wood building at (5,2) has no victory points, so it does not join
                        // it.
                        H(f, 4, 3).feature = FEAT_STONE_BUILDING;
                        H(f, 4, 3).victoryPoints = 5;
                        H(f, 5, 2).feature = FEAT_WOOD_BUILDING;
                        return Squad(f);
                    },
                    1, {{4, 3}}},
        ChooserCase{"full_objective_building_gives_way_to_land_objective", SetupChooser::Squad,
                    [](SetupFixture& f) {
                        // Three squads at (4,3) fill the objective building, and the stacking rows
                        // show that three squads refuse another squad. Pass 1 therefore finds
                        // nothing, and pass 2 takes the German exit hex.
                        H(f, 4, 3).feature = FEAT_STONE_BUILDING;
                        H(f, 4, 3).victoryPoints = 5;
                        for (int i = 0; i < 3; ++i) f.standing(4, 3);
                        H(f, 6, 4).exitCode = EXIT_HEX_GE;
                        return Squad(f);
                    },
                    2, {{6, 4}}},
        ChooserCase{"buildings_then_woods_and_trench", SetupChooser::Squad,
                    [](SetupFixture& f) {
                        // The woods at (2,4) and the trench at (3,4) would be found by a later
                        // pass. The wood rubble at (6,2) is found by pass 3, so only it is
                        // returned.
                        H(f, 2, 4).terrain = TER_WOODS;
                        H(f, 3, 4).overlay = OVL_TRENCH;
                        H(f, 6, 2).feature = FEAT_WOOD_RUBBLE;
                        return Squad(f);
                    },
                    3, {{6, 2}}},
        ChooserCase{"woods_and_trench_before_shell_holes", SetupChooser::Squad,
                    [](SetupFixture& f) {
                        // Woods_2 and the trench share pass 4 and come out in scan order, so row
                        // 2's (3,2) comes before row 4's (5,4). The shell holes at (2,3) are left
                        // for pass 5.
                        H(f, 5, 4).terrain = TER_WOODS_2;
                        H(f, 3, 2).overlay = OVL_TRENCH;
                        H(f, 2, 3).overlay = OVL_SHELL_HOLES;
                        return Squad(f);
                    },
                    4, {{3, 2}, {5, 4}}},
        ChooserCase{"shell_holes_and_debris_before_open", SetupChooser::Squad,
                    [](SetupFixture& f) {
                        // Shell holes and debris both fall in pass 5 and are returned in scan
                        // order.
                        H(f, 2, 3).overlay = OVL_SHELL_HOLES;
                        H(f, 6, 4).overlay = OVL_DEBRIS;
                        return Squad(f);
                    },
                    5, {{2, 3}, {6, 4}}},
        // A bridge hex is water, which no pass of the squads takes.
        ChooserCase{"only_the_own_zone_and_side", SetupChooser::Squad,
                    [](SetupFixture& f) {
                        // Each change removes one hex: a different zone code, Russian control, off
                        // the map, water, and a bridge road on water. (4,2) under German control
                        // stays, so the side's own control does not exclude a hex, and 10 of the
                        // 15 hexes remain.
                        H(f, 2, 2).setupZone = ZONE_GE + 1;
                        H(f, 3, 2).control = NAT_RUSSIAN;
                        H(f, 4, 2).control = NAT_GERMAN;
                        H(f, 5, 2).onMap = 0;
                        H(f, 6, 2).terrain = TER_WATER;
                        H(f, 2, 3).terrain = TER_WATER;
                        H(f, 2, 3).road = BRIDGE;
                        return Squad(f);
                    },
                    6, Zone_Without({{2, 2}, {3, 2}, {5, 2}, {6, 2}, {2, 3}})},
        ChooserCase{"a_free_zone_piece_takes_hexes_of_no_zone", SetupChooser::Squad,
                    [](SetupFixture& f) {
                        // A piece of ZONE_FREE takes hexes that carry no zone code. These are the
                        // new hex at (20,20) and the parking hex the fixture builds, row 20 before
                        // row 60 in scan order, while the German zone's hexes are left out.
                        f.b.hex(20, 20);
                        UnitRecord& u = f.waiting(UNIT_SQUAD);
                        u.setupZone = ZONE_FREE;
                        return int(u.id);
                    },
                    6, {{20, 20}, {test::PARK_X, test::PARK_Y}}},
        ChooserCase{"a_crew_is_not_the_squads", SetupChooser::Squad, Crew, 0, {}},
        ChooserCase{"nothing_acceptable_anywhere", SetupChooser::Squad,
                    [](SetupFixture& f) {
                        // Only (3,3) stays on the map and three squads fill it, so every pass
                        // comes up empty and the result is pass 0 with no hexes.
                        f.Keep_Only({{3, 3}});
                        for (int i = 0; i < 3; ++i) f.standing(3, 3);
                        return Squad(f);
                    },
                    0, {}}),
    [](const testing::TestParamInfo<ChooserCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Leaders, SetupHexCandidates,
    testing::Values(
        ChooserCase{"joins_the_heaviest_leaderless_stack", SetupChooser::Leader,
                    [](SetupFixture& f) {
                        // The leader joins the heaviest stack that has no leader. (5,3) with two
                        // squads and a half squad outweighs (3,4) with one squad, and this stack
                        // pass comes ahead of the empty objective building at (2,2).
                        H(f, 2, 2).feature = FEAT_STONE_BUILDING;
                        H(f, 2, 2).victoryPoints = 3;
                        for (int i = 0; i < 2; ++i) f.standing(5, 3);
                        f.standing(5, 3, UNIT_HALF_SQUAD);
                        f.standing(3, 4);
                        return Leader(f);
                    },
                    1, {{5, 3}}},
        ChooserCase{"never_a_stack_with_a_leader", SetupChooser::Leader,
                    [](SetupFixture& f) {
                        // (5,3) is heavier but already holds a leader, so it is skipped. The lone
                        // half squad at (3,4) is not found until pass 3.
                        for (int i = 0; i < 3; ++i) f.standing(5, 3);
                        f.standing(5, 3, UNIT_LEADER);
                        f.standing(3, 4, UNIT_HALF_SQUAD);
                        return Leader(f);
                    },
                    3, {{3, 4}}},
        ChooserCase{"never_a_stack_with_a_crew_in_the_first_passes", SetupChooser::Leader,
                    [](SetupFixture& f) {
                        // The stack at (5,3) also holds a crew, so the stack passes skip it. With
                        // only (5,3) and (6,4) on the map, pass 9 is the first to find anything,
                        // and it takes both hexes.
                        f.standing(5, 3);
                        f.b.crew(5, 3, NAT_GERMAN);
                        f.Keep_Only({{5, 3}, {6, 4}});
                        return Leader(f);
                    },
                    9, {{5, 3}, {6, 4}}},
        ChooserCase{"no_stack_then_the_squads_preferences_without_leaders", SetupChooser::Leader,
                    [](SetupFixture& f) {
                        // With no leaderless stack on the board, the leader falls back to the
                        // squads' preferences in pass 4. It gets the objective building at (2,2),
                        // while the one at (4,4) is passed over because a leader already stands
                        // there.
                        H(f, 2, 2).feature = FEAT_STONE_BUILDING;
                        H(f, 2, 2).victoryPoints = 3;
                        H(f, 4, 4).feature = FEAT_STONE_BUILDING;
                        H(f, 4, 4).victoryPoints = 3;
                        f.standing(4, 4, UNIT_LEADER);
                        return Leader(f);
                    },
                    4, {{2, 2}}}),
    [](const testing::TestParamInfo<ChooserCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Crews, SetupHexCandidates,
    testing::Values(
        ChooserCase{"objective_building_without_paved_road", SetupChooser::Crew,
                    [](SetupFixture& f) {
                        // All three hexes are objective buildings. The paved road keeps (3,2) out
                        // of pass 1, but the dirt road at (4,2) does not.
                        for (const HexPair h : {HexPair{2, 2}, HexPair{3, 2}, HexPair{4, 2}}) {
                            H(f, h.x, h.y).feature = FEAT_STONE_BUILDING;
                            H(f, h.x, h.y).victoryPoints = 2;
                        }
                        H(f, 3, 2).road = ROAD_PAVED;
                        H(f, 4, 2).road = ROAD_DIRT;
                        return Crew(f);
                    },
                    1, {{2, 2}, {4, 2}}},
        ChooserCase{"land_objective_on_a_bridge_is_not_taken", SetupChooser::Crew,
                    [](SetupFixture& f) {
                        // A victory-point hex on a bridge is not taken in pass 2, which finds only
                        // the land objective at (3,4).
                        H(f, 2, 4).victoryPoints = 2;
                        H(f, 2, 4).road = BRIDGE;
                        H(f, 3, 4).victoryPoints = 2;
                        return Crew(f);
                    },
                    2, {{3, 4}}},
        ChooserCase{"objective_in_cover_may_be_on_a_paved_road", SetupChooser::Crew,
                    [](SetupFixture& f) {
                        // (2,4) has victory points and a paved road, but the shell holes give it
                        // cover, so pass 3 takes it. That pass comes before pass 4, where the wood
                        // building at (5,2) would be found.
                        H(f, 2, 4).victoryPoints = 2;
                        H(f, 2, 4).road = ROAD_PAVED;
                        H(f, 2, 4).overlay = OVL_SHELL_HOLES;
                        H(f, 5, 2).feature = FEAT_WOOD_BUILDING;
                        return Crew(f);
                    },
                    3, {{2, 4}}},
        ChooserCase{"building_without_paved_road", SetupChooser::Crew,
                    [](SetupFixture& f) {
                        // The road code ROAD_PAVED + 3 is expected to keep (6,2) out, just as
                        // ROAD_PAVED does, so only the wood building at (5,2) is found.
                        H(f, 5, 2).feature = FEAT_WOOD_BUILDING;
                        H(f, 6, 2).feature = FEAT_WOOD_BUILDING;
                        H(f, 6, 2).road = ROAD_PAVED + 3;
                        return Crew(f);
                    },
                    4, {{5, 2}}},
        ChooserCase{"open_ground_on_a_paved_road_last", SetupChooser::Crew,
                    [](SetupFixture& f) {
                        // Both remaining hexes are on a paved road. The open one, (3,3), is taken
                        // in pass 5, while the woods at (4,3) is not taken by any pass.
                        f.Keep_Only({{3, 3}, {4, 3}});
                        H(f, 3, 3).road = ROAD_PAVED;
                        H(f, 4, 3).terrain = TER_WOODS;
                        H(f, 4, 3).road = ROAD_PAVED;
                        return Crew(f);
                    },
                    5, {{3, 3}}},
        ChooserCase{"a_squad_is_not_a_crew", SetupChooser::Crew, Squad, 0, {}}),
    [](const testing::TestParamInfo<ChooserCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Vehicles, SetupHexCandidates,
    testing::Values(
        ChooserCase{"road_or_open_victory_point_hex_first", SetupChooser::Afv,
                    [](SetupFixture& f) {
                        // Pass 1 wants victory-point hexes that are on a road or open. (2,2) is
                        // woods with no road and is left out, woods with a dirt road at (3,2) is
                        // taken, and open (4,4) is taken. The exit hex at (5,4) waits for pass 2.
                        H(f, 2, 2).victoryPoints = 1;
                        H(f, 2, 2).terrain = TER_WOODS;
                        H(f, 3, 2).victoryPoints = 1;
                        H(f, 3, 2).terrain = TER_WOODS;
                        H(f, 3, 2).road = ROAD_DIRT;
                        H(f, 4, 4).victoryPoints = 1;
                        H(f, 5, 4).exitCode = EXIT_HEX_GE;
                        return Vehicle(f);
                    },
                    1, {{3, 2}, {4, 4}}},
        ChooserCase{"exit_hex_next", SetupChooser::Afv,
                    [](SetupFixture& f) {
                        // The exit hex wins in pass 2, before pass 3 would take the dirt-road hex
                        // at (2,2).
                        H(f, 5, 4).exitCode = EXIT_HEX_GE;
                        H(f, 2, 2).road = ROAD_DIRT;
                        return Vehicle(f);
                    },
                    2, {{5, 4}}},
        ChooserCase{"any_road_then_a_bridge_counts", SetupChooser::Afv,
                    [](SetupFixture& f) {
                        // Pass 3 takes any road. That includes water at (3,3) carrying the bridge
                        // code BRIDGE + 1, but not plain water at (4,3).
                        H(f, 2, 2).road = ROAD_DIRT;
                        H(f, 3, 3).terrain = TER_WATER;
                        H(f, 3, 3).road = BRIDGE + 1;
                        H(f, 4, 3).terrain = TER_WATER;
                        return Vehicle(f);
                    },
                    3, {{2, 2}, {3, 3}}},
        ChooserCase{"open_grain_or_brush", SetupChooser::Afv,
                    [](SetupFixture& f) {
                        // Of the three kept hexes, open (2,2) and grain (4,2) are found in pass 4,
                        // and the woods at (3,2) is not.
                        f.Keep_Only({{2, 2}, {3, 2}, {4, 2}});
                        H(f, 3, 2).terrain = TER_WOODS;
                        H(f, 4, 2).terrain = TER_GRAIN;
                        return Vehicle(f);
                    },
                    4, {{2, 2}, {4, 2}}},
        ChooserCase{"woods_last_victory_points_first", SetupChooser::Afv,
                    [](SetupFixture& f) {
                        // With all three hexes woods, pass 5 returns only the one with victory
                        // points.
                        f.Keep_Only({{2, 2}, {3, 2}, {4, 2}});
                        for (int x = 2; x <= 4; ++x) H(f, x, 2).terrain = TER_WOODS;
                        H(f, 4, 2).victoryPoints = 2;
                        return Vehicle(f);
                    },
                    5, {{4, 2}}},
        ChooserCase{"woods_or_debris", SetupChooser::Afv,
                    [](SetupFixture& f) {
                        f.Keep_Only({{2, 2}, {3, 2}, {4, 2}});
                        // Pass 7 takes woods_1 at (2,2), and no pass takes the stone building at
                        // (3,2) or the water at (4,2).
                        H(f, 2, 2).terrain = TER_WOODS_1;
                        H(f, 3, 2).feature = FEAT_STONE_BUILDING;
                        H(f, 4, 2).terrain = TER_WATER;
                        return Vehicle(f);
                    },
                    7, {{2, 2}}}),
    [](const testing::TestParamInfo<ChooserCase>& info) { return info.param.name; });

// --- the die

TEST(SetupHexChooser, OneDieOfAsManyFacesAsCandidatesPicksInScanOrder)
{
    // n is 15, the whole plain zone, since every hex is a pass-6 candidate.
    const std::vector<HexPair> zone = Zone_Without({});
    const int n = int(zone.size());
    // Rolls 1, 7 and n cover the first, a middle and the last candidate. Roll r picks zone[r - 1],
    // so a 7 gives index 6, which is (3,3), the second hex of row 3.
    for (int r : {1, 7, n}) {
        SetupFixture f;
        const int u = f.waiting().id;
        // The script pairs the face count with the wanted roll, so the expected die has exactly as
        // many faces as there are candidates.
        f.dice.set_state(test::State_For_Rolls({{uint16_t(n), r}}));
        EXPECT_EQ(Pick_Setup_Hex_Squad(f.game, u), zone[r - 1]) << "roll " << r;
    }
}

TEST(SetupHexChooser, AOneCandidatePassStillRollsItsDie)
{
    // A single candidate still costs a roll of a one-faced die. A second Dice started from the
    // same state rolls Roll_Die(1), and both must end in the same state, so a skipped roll would
    // show as a mismatch.
    SetupFixture f;
    f.Keep_Only({{4, 3}});
    const int u = f.waiting().id;
    f.dice.set_state(123);
    Dice expected;
    expected.set_state(123);
    expected.Roll_Die(1);
    EXPECT_EQ(Pick_Setup_Hex_Squad(f.game, u), (HexPair{4, 3}));
    EXPECT_EQ(f.dice.state(), expected.state());
}

TEST(SetupHexChooser, NoHexAnywhereIsTheNoHexWithoutADie)
{
    // With every zone hex off the map, each chooser returns the document's no-hex pair. This
    // includes a squad given to the leader chooser and NONE given to the vehicle chooser, and the
    // state must still be 321 afterwards, so no die is rolled.
    SetupFixture f;
    f.Keep_Only({});
    const int squad = f.waiting().id;
    const int crew = f.waiting_crew().id;
    const int leader = f.waiting(UNIT_LEADER).id;
    const int vehicle = f.waiting_vehicle().id;
    f.dice.set_state(321);
    EXPECT_EQ(Pick_Setup_Hex_Squad(f.game, squad), f.No_Hex());
    EXPECT_EQ(Pick_Setup_Hex_Crew(f.game, crew), f.No_Hex());
    EXPECT_EQ(Pick_Setup_Hex_Leader(f.game, leader), f.No_Hex());
    EXPECT_EQ(Pick_Setup_Hex_AFV(f.game, vehicle), f.No_Hex());
    EXPECT_EQ(Pick_Setup_Hex_Leader(f.game, squad), f.No_Hex()) << "a squad is no leader";
    EXPECT_EQ(Pick_Setup_Hex_AFV(f.game, NONE), f.No_Hex());
    EXPECT_EQ(f.dice.state(), 321);
}

} // namespace
} // namespace gh
