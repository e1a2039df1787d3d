// What a side has in a hex: the five side-composition tests on one table of hexes, each row
// giving all five answers.

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "ai/shared/hex_side_composition.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

using test::BoardBuilder;
using test::GameFixture;

// Every case builds its hex here, so all five answers are asked about the same coordinates.
constexpr int COMPOSITION_X = 6, COMPOSITION_Y = 7;
constexpr Nationality SIDE = NAT_GERMAN;

// Each case gets its own fixture with just this one hex built; leader() and squad() each add
// another unit of SIDE to it and return it, so a case can set that unit's flags on the same line.
struct Hex : GameFixture {
    BoardBuilder b{doc};
    Hex() { b.hex(COMPOSITION_X, COMPOSITION_Y); }
    UnitRecord& leader() { return b.unit(COMPOSITION_X, COMPOSITION_Y, SIDE, UNIT_LEADER); }
    UnitRecord& squad() { return b.unit(COMPOSITION_X, COMPOSITION_Y, SIDE, UNIT_SQUAD); }
};

// Answers in the order: leaders only, leader majority, good order without leader, broken
// without leader, mostly good order.
using Answers = std::array<int, 5>;

// The name becomes the generated test's suffix, so it must stay unique and made only of letters,
// digits and underscores.
struct CompositionCase {
    const char* name;
    std::function<void(Hex&)> arrange;
    Answers expected;
};

class HexSideComposition : public testing::TestWithParam<CompositionCase> {};

TEST_P(HexSideComposition, AnswersAllFiveTests)
{
    const CompositionCase& c = GetParam();
    // A fresh fixture per case keeps the units one case places out of the next case's hex.
    Hex f;
    c.arrange(f);
    // The five calls are listed in the same order as Answers, and comparing whole arrays reports
    // all five answers in one failure message.
    const Answers got{Hex_Side_Leaders_Only(f.doc, COMPOSITION_X, COMPOSITION_Y, SIDE), Hex_Side_Leader_Majority_Test(f.doc, COMPOSITION_X, COMPOSITION_Y, SIDE),
                      Hex_Side_Good_Order_Without_Leader(f.doc, COMPOSITION_X, COMPOSITION_Y, SIDE),
                      Hex_Side_Broken_Without_Leader(f.doc, COMPOSITION_X, COMPOSITION_Y, SIDE), Hex_Side_Mostly_Good_Order(f.doc, COMPOSITION_X, COMPOSITION_Y, SIDE)};
    EXPECT_EQ(got, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HexSideComposition,
    testing::Values(
        CompositionCase{"empty_hex", [](Hex&) {}, {0, 0, 0, 0, 0}},
        CompositionCase{"lone_leader_in_command", [](Hex& f) { f.leader(); }, {1, 0, 0, 0, 0}},
        CompositionCase{"lone_leader_out_of_command", [](Hex& f) { f.leader().outOfCommand = 1; }, {1, 1, 0, 0, 0}},
        CompositionCase{"leader_in_command_one_unit_out_one_in",
                        [](Hex& f) {
                            // One squad out of command and one in, with an in-command leader: only
                            // mostly good order holds.
                            f.leader();
                            f.squad().outOfCommand = 1;
                            f.squad();
                        },
                        {0, 0, 0, 0, 1}},
        CompositionCase{"leader_out_of_command_one_unit_out_one_in",
                        [](Hex& f) {
                            // With the leader also out of command, leader majority holds as well.
                            f.leader().outOfCommand = 1;
                            f.squad().outOfCommand = 1;
                            f.squad();
                        },
                        {0, 1, 0, 0, 1}},
        CompositionCase{"broken_leader_two_unbroken_squads",
                        [](Hex& f) {
                            // A broken leader still counts as a leader, so the two unbroken squads
                            // are not good order without leader, though they make the hex mostly
                            // good order.
                            f.leader().broken = 1;
                            f.squad();
                            f.squad();
                        },
                        {0, 0, 0, 0, 1}},
        CompositionCase{"leader_with_broken_squads_only",
                        [](Hex& f) {
                            f.leader();
                            f.squad().broken = 1;
                        },
                        {1, 0, 0, 0, 0}},
        CompositionCase{"squads_without_leader",
                        [](Hex& f) {
                            // One good and one broken squad: both "without leader" answers hold,
                            // but 1 good against 1 broken is not strictly more, so mostly good
                            // order fails.
                            f.squad();
                            f.squad().broken = 1;
                        },
                        {0, 0, 1, 1, 0}},
        CompositionCase{"broken_squads_without_leader",
                        [](Hex& f) {
                            f.squad().broken = 1;
                            f.squad().broken = 1;
                            f.squad();
                        },
                        {0, 0, 1, 1, 0}},
        CompositionCase{"mostly_good_order_strictly_more",
                        [](Hex& f) {
                            // Two good squads against one broken: 2 > 1, so mostly good order now
                            // holds.
                            f.squad();
                            f.squad();
                            f.squad().broken = 1;
                        },
                        {0, 0, 1, 1, 1}},
        CompositionCase{"leader_in_melee_ignored",
                        [](Hex& f) {
                            // A leader in melee is not counted, so the lone squad reads as good
                            // order without a leader.
                            f.leader().melee = 1;
                            f.squad();
                        },
                        {0, 0, 1, 0, 1}},
        CompositionCase{"squad_in_close_combat_ignored",
                        [](Hex& f) {
                            f.leader();
                            f.squad().closeCombat = 1;
                        },
                        {1, 0, 0, 0, 0}},
        CompositionCase{"eliminated_and_exited_ignored",
                        [](Hex& f) {
                            // An eliminated leader and an exited squad both drop out, leaving an
                            // empty answer row.
                            f.leader().eliminated = 1;
                            f.squad().exitedMap = 1;
                        },
                        {0, 0, 0, 0, 0}},
        CompositionCase{"second_stack_ignored",
                        [](Hex& f) {
                            f.squad();
                            // The leader sits in the hex's second stack and is not counted, so the
                            // squad is leaderless.
                            f.b.unit_in_second_stack(COMPOSITION_X, COMPOSITION_Y, SIDE, UNIT_LEADER);
                        },
                        {0, 0, 1, 0, 1}},
        CompositionCase{"only_other_side",
                        [](Hex& f) {
                            // Units of another nationality give no answers for SIDE.
                            f.b.unit(COMPOSITION_X, COMPOSITION_Y, NAT_RUSSIAN, UNIT_LEADER);
                            f.b.unit(COMPOSITION_X, COMPOSITION_Y, NAT_RUSSIAN, UNIT_SQUAD);
                        },
                        {0, 0, 0, 0, 0}},
        CompositionCase{"off_the_playing_area",
                        [](Hex& f) {
                            f.leader();
                            // Even with a leader present, a hex off the playing area answers no to
                            // all five.
                            f.doc.hex(COMPOSITION_X, COMPOSITION_Y).onMap = 0;
                        },
                        {0, 0, 0, 0, 0}},
        CompositionCase{"water_without_bridge",
                        [](Hex& f) {
                            f.leader();
                            // Water terrain with no bridge also answers no to all five.
                            f.doc.hex(COMPOSITION_X, COMPOSITION_Y).terrain = TER_WATER;
                        },
                        {0, 0, 0, 0, 0}}),
    [](const testing::TestParamInfo<CompositionCase>& info) { return info.param.name; });

TEST(HexSideComposition, HexesOffTheGridAreNoneOfThem)
{
    // No hexes are built here, and the coordinates lie outside the grid: one column or row past an
    // edge, or NONE for both. Only the leaders-only and mostly-good-order tests are checked, and
    // each must return 0.
    GameFixture f;
    for (const auto& [x, y] : {std::pair{-1, 5}, std::pair{40, 5}, std::pair{5, 97}, std::pair{int(NONE), int(NONE)}}) {
        EXPECT_EQ(Hex_Side_Leaders_Only(f.doc, x, y, SIDE), 0);
        EXPECT_EQ(Hex_Side_Mostly_Good_Order(f.doc, x, y, SIDE), 0);
    }
}

} // namespace
} // namespace gh
