/*
 * Checks two board searches and a marker list. Chosen_Slot lays out units in hex (6, 7) and turns
 * the close-combat pick back into the slot it came from. Roll_From replays the die on a separate
 * Dice from the same state, so a test can predict which objective the farthest-objective search
 * draws among equals and the generator state it leaves. The last test fills and frees the
 * leader-loss morale-check slots.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/hex_searches.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

constexpr int kSearchX = 6;
constexpr int kSearchY = 7;

// A unit of the hex: which stack and slot, whose, and of what class and type.
struct Placed {
    bool secondStack;
    int slot;
    Nationality side;
    UnitClass unitClass;
    uint16_t unitType;
};

// The slot of the chosen unit; -1 for NONE.
int Chosen_Slot(const std::vector<Placed>& pieces)
{
    test::GameFixture f;
    HexRecord& hex = f.doc.hex(kSearchX, kSearchY);
    hex.onMap = 1;
    for (size_t n = 0; n < pieces.size(); ++n) {
        const Placed& p = pieces[n];
        UnitRecord& u = f.doc.units[n + 20];  // numbers apart from the slot numbers
        u.id = uint16_t(n + 20);
        u.side = p.side;
        u.unitClass = p.unitClass;
        u.unitType = p.unitType;
        (p.secondStack ? hex.units2 : hex.units)[p.slot] = u.id;
    }
    int unit = Pick_CC_Unit_Of_Side(f.doc, kSearchX, kSearchY, NAT_GERMAN);
    if (unit == NONE) return -1;
    // The returned unit number is 20 plus its index in pieces, which gives back the slot that unit
    // was placed in.
    return pieces[unit - 20].slot;
}

TEST(PickCloseCombatUnit, LowestTypeWithTheTieRule)
{
    const Nationality GE = NAT_GERMAN, RU = NAT_RUSSIAN;
    const UnitClass SQ = UNIT_SQUAD, HS = UNIT_HALF_SQUAD, LDR = UNIT_LEADER;
    // In these cases a leader is not chosen and the other side is not looked at. When the side has
    // units in the second stack, only those count, even when they are all leaders and nothing is
    // chosen.
    struct Case { const char* what; std::vector<Placed> pieces; int slot; };
    // The first two cases pin down ties: the same two type-4 squads give slot 2 when the type-5
    // squad comes after them, and slot 6 when it stands first in slot 1.
    const Case cases[] = {
        {"1st Line squads in slots 2 and 6, a 2nd Line squad in slot 8",
         {{false, 2, GE, SQ, 4}, {false, 6, GE, SQ, 4}, {false, 8, GE, SQ, 5}}, 2},
        {"the 2nd Line squad in slot 1 instead",
         {{false, 1, GE, SQ, 5}, {false, 2, GE, SQ, 4}, {false, 6, GE, SQ, 4}}, 6},
        {"the lowest type wins wherever it stands",
         {{false, 0, GE, SQ, 5}, {false, 3, GE, SQ, 2}, {false, 9, GE, HS, 11}}, 3},
        {"a half-squad beats a crew", {{false, 0, GE, HS, CREW_TYPE_GE}, {false, 4, GE, HS, 11}}, 4},
        {"a crew alone fights", {{false, 5, GE, HS, CREW_TYPE_GE}}, 5},
        {"the other side's better squad is not looked at", {{false, 0, RU, SQ, 0}, {false, 1, GE, SQ, 6}}, 1},
        {"in a melee only the side's second-stack units are candidates",
         {{false, 0, GE, SQ, 0}, {true, 3, GE, SQ, 6}, {false, 1, RU, SQ, 20}}, 3},
        {"the second stack holds only the other side: the first stack's units",
         {{false, 2, GE, SQ, 5}, {true, 0, RU, SQ, 20}}, 2},
        {"the side's only second-stack unit is a leader: nobody, first stack or not",
         {{false, 0, GE, SQ, 4}, {true, 0, GE, LDR, 16}}, -1},
        {"a leader alone", {{false, 0, GE, LDR, 16}}, -1},
        {"only the other side's units", {{false, 0, RU, SQ, 24}}, -1},
        {"nothing", {}, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(Chosen_Slot(c.pieces), c.slot) << c.what;
}

TEST(PickCloseCombatUnit, HexesOffTheGridAndStrayNumbersPickNobody)
{
    test::GameFixture f;
    test::BoardBuilder b(f.doc);
    b.hex(0, 0);
    b.unit(0, 0, NAT_GERMAN);
    f.doc.hex(0, 0).units[1] = 600;  // past the end of the unit table: an empty slot
    // The builder's unit is expected as number 0, with the 600 in slot 1 passed over.
    EXPECT_EQ(Pick_CC_Unit_Of_Side(f.doc, 0, 0, NAT_GERMAN), 0);
    for (auto [x, y] : {std::pair{int(NONE), 0}, std::pair{0, int(NONE)}, std::pair{40, 0}, std::pair{-1, 3}})
        EXPECT_EQ(Pick_CC_Unit_Of_Side(f.doc, x, y, NAT_GERMAN), NONE) << x << "," << y;
}

// The die the search would roll from the same generator state, and the state after it.
struct Expected_Roll {
    int roll;
    uint16_t stateAfter;
};
// A Dice set to the same state and rolled with the same number of faces should match the search's
// roll; comparing states afterwards checks that the search rolled with that many faces.
Expected_Roll Roll_From(uint16_t state, uint16_t faces)
{
    Dice dice{[] { return 0u; }};
    dice.set_state(state);
    int roll = dice.Roll_Die(faces);
    return {roll, dice.state()};
}

TEST(PickFarthestObjectiveHex, FarthestObjectiveAndTheDieAmongEquals)
{
    // Objectives at distances 4, 9 and 9 from (10, 10): victory points, an exit hex, victory points.
    const HexPair near{14, 10}, far1{19, 10}, far2{1, 10};
    // rolled is indexed by the 1-based roll of a two-faced die, so entries 1 and 2 are used.
    bool rolled[3] = {};
    for (uint16_t seed : {0, 1, 2, 3, 4, 5, 6, 7}) {
        test::GameFixture f(seed);
        f.doc.hex(near.x, near.y).victoryPoints = 2;
        f.doc.hex(far1.x, far1.y).exitCode = EXIT_HEX_GE;
        // A negative victory-point value still makes the hex a candidate.
        f.doc.hex(far2.x, far2.y).victoryPoints = -1;
        Expected_Roll expected = Roll_From(seed, 2);
        // Candidates in row order: (1, 10) before (19, 10).
        HexPair want = expected.roll == 1 ? far2 : far1;
        rolled[expected.roll] = true;
        EXPECT_EQ(Pick_Farthest_Objective_Hex(f.game, 10, 10), want) << "seed " << seed;
        EXPECT_EQ(f.dice.state(), expected.stateAfter) << "seed " << seed;
    }
    // Without both rolls across the eight seeds, one branch of the expected pick would go
    // untested.
    EXPECT_TRUE(rolled[1] && rolled[2]) << "the seeds give both candidates";
}

TEST(PickFarthestObjectiveHex, ObjectiveItselfNoObjectivesAndTheNoHex)
{
    {
        test::GameFixture f(77);
        f.doc.hex(3, 4).victoryPoints = 5;
        f.doc.hex(30, 90).victoryPoints = 5;
        // The start hex is itself an objective, so it is returned instead of the distant one, and
        // no die is rolled.
        EXPECT_EQ(Pick_Farthest_Objective_Hex(f.game, 3, 4), (HexPair{3, 4}));
        EXPECT_EQ(f.dice.state(), 77) << "no roll";
    }
    {
        test::GameFixture f(77);
        // With no objective on the map, the no-hex pair comes back.
        EXPECT_EQ(Pick_Farthest_Objective_Hex(f.game, 3, 4), (HexPair{NONE, NONE}));
        EXPECT_EQ(f.dice.state(), 77) << "no roll";
    }
    {
        // From the no-hex every objective is as far as any other: the die is rolled with 3.
        test::GameFixture f(123);
        const HexPair objectives[] = {{5, 2}, {0, 40}, {39, 96}};
        for (HexPair o : objectives) f.doc.hex(o.x, o.y).victoryPoints = 1;
        Expected_Roll expected = Roll_From(123, 3);
        // The roll picks by 1-based position in row order: a roll of 1 gives (5, 2), and 3 gives
        // (39, 96).
        EXPECT_EQ(Pick_Farthest_Objective_Hex(f.game, NONE, NONE), objectives[expected.roll - 1]);
        EXPECT_EQ(f.dice.state(), expected.stateAfter);
    }
    {
        // Only the first 200 objectives in row order are collected.
        test::GameFixture f(9);
        std::vector<HexPair> objectives;
        // A 200-faced roll is expected, and its result indexes the objectives in the order these
        // loops mark them, row by row.
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < MAP_COLUMNS; ++x) {
                f.doc.hex(x, y).victoryPoints = 1;
                objectives.push_back({x, y});
            }
        Expected_Roll expected = Roll_From(9, 200);
        EXPECT_EQ(Pick_Farthest_Objective_Hex(f.game, NONE, NONE), objectives[expected.roll - 1]);
        EXPECT_EQ(f.dice.state(), expected.stateAfter);
    }
}

TEST(AddToMarkerListB, FillsTheFirstFreeSlotsAndDropsAFifthLeader)
{
    test::GameFixture f;
    int16_t (&slots)[LEADER_LOSS_CHECKS] = f.doc.leaderLossMoraleChecks;
    // Trace: 31 and 7 take slots 0 and 1. Freeing slot 0 lets 12 take it, 13 and 14 fill slots 2
    // and 3, and 15 finds no free slot and is dropped.
    Add_To_Marker_List_B(f.doc, 31);
    Add_To_Marker_List_B(f.doc, 7);
    EXPECT_EQ(std::vector<int16_t>(slots, slots + 4), (std::vector<int16_t>{31, 7, NONE, NONE}));
    slots[0] = NONE;
    Add_To_Marker_List_B(f.doc, 12);
    Add_To_Marker_List_B(f.doc, 13);
    Add_To_Marker_List_B(f.doc, 14);
    Add_To_Marker_List_B(f.doc, 15);
    EXPECT_EQ(std::vector<int16_t>(slots, slots + 4), (std::vector<int16_t>{12, 7, 13, 14}));
    EXPECT_EQ(f.doc.leaderLossMoralePending, 0) << "the caller sets the pending flag";
}

} // namespace
} // namespace gh
