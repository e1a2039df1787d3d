// The computer's choice of the neighbour a stack advances into: which units count, the room in
// the neighbour's second stack, the four strategies with their ties, and the willingness roll.

#include <gtest/gtest.h>

#include <functional>

#include "ai/move/advance_hex_choice.h"
#include "support/board_builder.h"
#include "support/computer_sides.h"
#include "support/dice_script.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

using test::BoardBuilder;
using test::GameFixture;
using test::State_For_Rolls;

using test::AMERICAN_HUMAN;
using test::GERMAN_COMPUTER;
// The advancing hex (an even row): its neighbours in the computer's order are
// (11, 10), (10, 9), (9, 9), (9, 10), (9, 11), (10, 11).
constexpr int CHOICE_X = 10, CHOICE_Y = 10;
// In the neighbour order EAST is first, NORTH_EAST second, WEST fourth and SOUTH_EAST sixth, so
// ties between them show which is scanned first.
constexpr HexPair EAST{11, 10}, NORTH_EAST{10, 9}, WEST{9, 10}, SOUTH_EAST{10, 11};

// An American human faces a German computer that holds side B under ADVANCE posture. Hexes are
// built two deep around the advancing hex, which the Germans control.
struct AdvanceBoard : GameFixture {
    BoardBuilder b{doc};

    AdvanceBoard()
    {
        Seat_Two_Humans(AMERICAN_HUMAN, GERMAN_COMPUTER, GERMAN_COMPUTER);
        doc.controllerB = CTRL_COMPUTER;
        doc.postureB = POSTURE_ADVANCE;
        for (int y = CHOICE_Y - 2; y <= CHOICE_Y + 2; ++y)
            for (int x = CHOICE_X - 2; x <= CHOICE_X + 2; ++x) b.hex(x, y);
        doc.hex(CHOICE_X, CHOICE_Y).control = GERMAN_COMPUTER;
    }

    // A German unit of the given class and morale in the advancing hex.
    UnitRecord& mover(UnitClass c = UNIT_SQUAD, int morale = 7)
    {
        UnitRecord& u = b.unit(CHOICE_X, CHOICE_Y, GERMAN_COMPUTER, c);
        u.morale = uint16_t(morale);
        return u;
    }
    // Marks the hex American and places an American unit of morale 7 in it.
    UnitRecord& enemy(HexPair h, UnitClass c = UNIT_SQUAD)
    {
        doc.hex(h.x, h.y).control = AMERICAN_HUMAN;
        UnitRecord& u = b.unit(h.x, h.y, AMERICAN_HUMAN, c);
        u.morale = 7;
        return u;
    }
    HexPair choose() { return Computer_Choose_Advance_Hex(game, CHOICE_X, CHOICE_Y); }
    // Scripts the next two d6 results, the willingness roll.
    void roll(int red, int white) { dice.set_state(State_For_Rolls({{6, red}, {6, white}})); }
};

// --- who counts

struct MoverCase {
    const char* name;
    std::function<void(AdvanceBoard&)> arrange;
    int squads, halfSquads, leaders;
};

class AdvanceMovers_ : public testing::TestWithParam<MoverCase> {};

TEST_P(AdvanceMovers_, CountsTheUnitsThatMayAdvance)
{
    AdvanceBoard f;
    GetParam().arrange(f);
    const AdvanceMovers m = Count_Advance_Movers(f.doc, CHOICE_X, CHOICE_Y);
    EXPECT_EQ(m.squads, GetParam().squads);
    EXPECT_EQ(m.halfSquads, GetParam().halfSquads);
    EXPECT_EQ(m.leaders, GetParam().leaders);
}

// Gives a freshly placed mover of the given class a weapon of the given type.
void With_Weapon(AdvanceBoard& f, SupportWeaponType type, UnitClass c = UNIT_SQUAD) { f.b.carried_weapon(f.mover(c), type); }

// The weapon a unit carries decides whether it is counted as a mover. Light MG, light mortar,
// flame thrower and radio carriers are not counted; medium MG, panzerschreck, AT rifle and demo
// charge carriers are. A crew is never counted and a leader is. The last case places units that
// are each excluded by one flag or a set order.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdvanceMovers_,
    testing::Values(
        MoverCase{"plain_squad", [](AdvanceBoard& f) { f.mover(); }, 1, 0, 0},
        MoverCase{"light_mg_stays", [](AdvanceBoard& f) { With_Weapon(f, SW_GE_LIGHT_MG); }, 0, 0, 0},
        MoverCase{"medium_mg_goes", [](AdvanceBoard& f) { With_Weapon(f, SW_GE_MEDIUM_MG); }, 1, 0, 0},
        MoverCase{"panzerschreck_goes", [](AdvanceBoard& f) { With_Weapon(f, SW_GE_PANZERSCHRECK); }, 1, 0, 0},
        MoverCase{"at_rifle_goes", [](AdvanceBoard& f) { With_Weapon(f, SW_GE_AT_RIFLE); }, 1, 0, 0},
        MoverCase{"demo_charge_goes", [](AdvanceBoard& f) { With_Weapon(f, SW_GE_DEMO_CHARGE); }, 1, 0, 0},
        MoverCase{"light_mortar_stays", [](AdvanceBoard& f) { With_Weapon(f, SW_GE_LIGHT_MTR); }, 0, 0, 0},
        MoverCase{"flame_thrower_stays", [](AdvanceBoard& f) { With_Weapon(f, SW_GE_FLAME_THROWER); }, 0, 0, 0},
        MoverCase{"radio_stays", [](AdvanceBoard& f) { With_Weapon(f, SW_GE_RADIO); }, 0, 0, 0},
        MoverCase{"half_squad_with_mg", [](AdvanceBoard& f) { With_Weapon(f, SW_GE_HEAVY_MG, UNIT_HALF_SQUAD); }, 0, 1, 0},
        MoverCase{"crew_never", [](AdvanceBoard& f) { f.b.crew(CHOICE_X, CHOICE_Y, GERMAN_COMPUTER).morale = 7; }, 0, 0, 0},
        MoverCase{"leader_always", [](AdvanceBoard& f) { f.mover(UNIT_LEADER); }, 0, 0, 1},
        MoverCase{"broken_pinned_wounded_ordered_not",
                  [](AdvanceBoard& f) {
                      f.mover().broken = 1;
                      f.mover().pinned = 1;
                      f.mover(UNIT_LEADER).wounded = 1;
                      f.mover().aiOrder = 3426;
                      f.mover().advanced = 1;
                      f.mover().aiProcessed = 1;
                      f.mover().aiPlanned = 1;
                      f.mover().closeCombat = 1;
                  },
                  0, 0, 0}),
    [](const testing::TestParamInfo<MoverCase>& i) { return std::string(i.param.name); });

// A squad and a leader share the top morale of 8. The squad, placed first, is the lead unit.
TEST(AdvanceMovers, LeadUnitIsTheFirstOfTheHighestMorale)
{
    AdvanceBoard f;
    f.mover(UNIT_SQUAD, 7);
    const UnitRecord& second = f.mover(UNIT_SQUAD, 8);
    f.mover(UNIT_LEADER, 8);
    EXPECT_EQ(Count_Advance_Movers(f.doc, CHOICE_X, CHOICE_Y).leadUnit, second.id);
}

// --- room and enemies in the neighbour

TEST(AdvanceNeighbour, OutOfItsOwnHexTheComputerAdvancesOnlyToMeetAnEnemy)
{
    // The calls pass one squad, no half-squads and no leaders, then the neighbour and the
    // advancing hex. From a hex the computer holds, a neighbour is allowed only with an enemy
    // there, in its first stack or in melee in its second.
    AdvanceBoard f;
    EXPECT_FALSE(Advance_Neighbour_Allowed(f.doc, 1, 0, 0, EAST.x, EAST.y, CHOICE_X, CHOICE_Y)) << "empty";
    f.doc.hex(EAST.x, EAST.y).control = GERMAN_COMPUTER;
    f.b.unit(EAST.x, EAST.y, GERMAN_COMPUTER);
    EXPECT_FALSE(Advance_Neighbour_Allowed(f.doc, 1, 0, 0, EAST.x, EAST.y, CHOICE_X, CHOICE_Y)) << "its own, no enemy";
    // Control of WEST is left as built.
    f.b.unit(WEST.x, WEST.y, AMERICAN_HUMAN);  // neutral control
    EXPECT_FALSE(Advance_Neighbour_Allowed(f.doc, 1, 0, 0, WEST.x, WEST.y, CHOICE_X, CHOICE_Y)) << "neutral, no second stack";
    f.b.unit_in_second_stack(EAST.x, EAST.y, AMERICAN_HUMAN);
    EXPECT_TRUE(Advance_Neighbour_Allowed(f.doc, 1, 0, 0, EAST.x, EAST.y, CHOICE_X, CHOICE_Y)) << "its own, enemy in melee";
    f.enemy(SOUTH_EAST);
    EXPECT_TRUE(Advance_Neighbour_Allowed(f.doc, 1, 0, 0, SOUTH_EAST.x, SOUTH_EAST.y, CHOICE_X, CHOICE_Y)) << "the human's";
    // Out of a hex the computer does not hold, an empty neighbour will do.
    f.doc.hex(CHOICE_X, CHOICE_Y).control = AMERICAN_HUMAN;
    EXPECT_TRUE(Advance_Neighbour_Allowed(f.doc, 1, 0, 0, NORTH_EAST.x, NORTH_EAST.y, CHOICE_X, CHOICE_Y));
    f.doc.hex(NORTH_EAST.x, NORTH_EAST.y).onMap = 0;
    EXPECT_FALSE(Advance_Neighbour_Allowed(f.doc, 1, 0, 0, NORTH_EAST.x, NORTH_EAST.y, CHOICE_X, CHOICE_Y)) << "off the map";
    // NONE coordinates are refused, and so is a move from column 39 to 40; the count test below
    // treats column 40 as off the grid.
    EXPECT_FALSE(Advance_Neighbour_Allowed(f.doc, 1, 0, 0, NONE, NONE, CHOICE_X, CHOICE_Y));
    EXPECT_FALSE(Advance_Neighbour_Allowed(f.doc, 1, 0, 0, 40, 0, 39, 0));
}

// One stacking case: the movers' counts, what already sits in EAST's second stack, and whether the
// advance is allowed.
struct RoomCase {
    const char* name;
    int squads, halfSquads, leaders;
    std::function<void(AdvanceBoard&)> secondStack;
    bool allowed;
};

class AdvanceRoom : public testing::TestWithParam<RoomCase> {};

// The cases fit squads counting 2 points and half-squads 1, up to 6. Three squads are 6 and pass,
// while adding a half-squad makes 7. Two squads joining a squad are 6. A crew with a gun counts 3,
// so one squad and a half-squad (3) join it, but two squads (4) do not. Four leaders pass; five,
// or three joining two, do not.
TEST_P(AdvanceRoom, SixSquadPointsAndFourLeaders)
{
    const RoomCase& c = GetParam();
    AdvanceBoard f;
    // With an enemy in EAST, the enemy rule is met and only room decides.
    f.enemy(EAST);
    c.secondStack(f);
    EXPECT_EQ(Advance_Neighbour_Allowed(f.doc, c.squads, c.halfSquads, c.leaders, EAST.x, EAST.y, CHOICE_X, CHOICE_Y), c.allowed);
}

auto Nothing = [](AdvanceBoard&) {};
// Puts a German unit of the given class in EAST's second stack.
void Second(AdvanceBoard& f, UnitClass c) { f.b.unit_in_second_stack(EAST.x, EAST.y, GERMAN_COMPUTER, c); }
// A German half-squad in EAST's second stack, turned into a crew by its unit type.
UnitRecord& Second_Crew(AdvanceBoard& f)
{
    UnitRecord& crew = f.b.unit_in_second_stack(EAST.x, EAST.y, GERMAN_COMPUTER, UNIT_HALF_SQUAD);
    crew.unitType = CREW_TYPE_GE;
    return crew;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdvanceRoom,
    testing::Values(RoomCase{"three_squads", 3, 0, 0, Nothing, true},
                    RoomCase{"three_squads_and_a_half", 3, 1, 0, Nothing, false},
                    RoomCase{"four_squads", 4, 0, 0, Nothing, false},
                    RoomCase{"two_squads_join_a_half_squad", 2, 0, 0, [](AdvanceBoard& f) { Second(f, UNIT_HALF_SQUAD); }, true},
                    RoomCase{"two_squads_join_a_squad", 2, 0, 0, [](AdvanceBoard& f) { Second(f, UNIT_SQUAD); }, true},
                    RoomCase{"two_squads_and_a_half_join_a_squad", 2, 1, 0, [](AdvanceBoard& f) { Second(f, UNIT_SQUAD); }, false},
                    RoomCase{"crew_without_gun_is_two_points", 2, 0, 0, [](AdvanceBoard& f) { Second_Crew(f); }, true},
                    RoomCase{"crew_without_gun_and_a_half", 2, 1, 0, [](AdvanceBoard& f) { Second_Crew(f); }, false},
                    RoomCase{"crew_with_gun_is_a_squad_and_a_point", 1, 1, 0,
                             [](AdvanceBoard& f) { f.b.manned_gun(Second_Crew(f), 1000); }, true},
                    RoomCase{"crew_with_gun_and_two_squads", 2, 0, 0,
                             [](AdvanceBoard& f) { f.b.manned_gun(Second_Crew(f), 1000); }, false},
                    RoomCase{"four_leaders", 1, 0, 4, Nothing, true},
                    RoomCase{"five_leaders", 1, 0, 5, Nothing, false},
                    RoomCase{"three_join_two_leaders", 1, 0, 3,
                             [](AdvanceBoard& f) {
                                 Second(f, UNIT_LEADER);
                                 Second(f, UNIT_LEADER);
                             },
                             false}),
    [](const testing::TestParamInfo<RoomCase>& i) { return std::string(i.param.name); });

// --- the choice and the willingness roll

TEST(ChooseAdvanceHex, LeadersAloneGetNoHexWithoutARoll)
{
    // A stack of leaders alone gets no hex, and the dice state is untouched.
    AdvanceBoard f;
    f.mover(UNIT_LEADER);
    f.enemy(EAST);
    f.dice.set_state(1234);
    EXPECT_EQ(f.choose(), NO_HEX);
    EXPECT_EQ(f.dice.state(), 1234);
}

TEST(ChooseAdvanceHex, AHoldingStackStaysOnItsObjectiveWithoutARoll)
{
    // A holding stack on a 2-point objective stays without rolling, even with a broken enemy
    // beside it. Under ADVANCE posture the roll of 1 and 1 passes and EAST is taken.
    AdvanceBoard f;
    f.mover();
    f.enemy(EAST).broken = 1;
    f.doc.hex(CHOICE_X, CHOICE_Y).victoryPoints = 2;
    f.doc.postureB = POSTURE_HOLD;
    f.dice.set_state(1234);
    EXPECT_EQ(f.choose(), NO_HEX);
    EXPECT_EQ(f.dice.state(), 1234);

    f.doc.postureB = POSTURE_ADVANCE;
    f.roll(1, 1);
    EXPECT_EQ(f.choose(), EAST);
}

TEST(ChooseAdvanceHex, AnExitHexScoresOneAndAVictoryHexItsTerrainAndPoints)
{
    AdvanceBoard f;
    f.mover();
    f.enemy(EAST);
    f.enemy(WEST);
    f.doc.hex(WEST.x, WEST.y).exitCode = EXIT_HEX_US;  // TEM 0, no points: scores 1
    // A roll of 1 and 1 passes the willingness check, so the choice alone decides the result.
    f.roll(1, 1);
    EXPECT_EQ(f.choose(), WEST);

    f.doc.hex(SOUTH_EAST.x, SOUTH_EAST.y).terrain = TER_WOODS;  // TEM 1 + 1 point: scores 2
    f.enemy(SOUTH_EAST);
    f.doc.hex(SOUTH_EAST.x, SOUTH_EAST.y).victoryPoints = 1;
    f.roll(1, 1);
    EXPECT_EQ(f.choose(), SOUTH_EAST);
}

TEST(ChooseAdvanceHex, OfEqualScoresTheEarlierNeighbourWins)
{
    // NORTH_EAST and WEST each hold one weakened enemy, and the earlier NORTH_EAST wins. Once WEST
    // holds two, it wins on count. The objective picker finds nothing, since no neighbour here has
    // points or an exit.
    AdvanceBoard f;
    f.mover();
    f.enemy(WEST).broken = 1;
    f.enemy(NORTH_EAST).pinned = 1;  // before WEST in the neighbour order
    f.roll(1, 1);
    EXPECT_EQ(f.choose(), NORTH_EAST);
    EXPECT_EQ(Advance_Pick_Weakened_Enemy_Hex(f.game, 1, 0, 0, CHOICE_X, CHOICE_Y), NORTH_EAST);
    f.enemy(WEST).outOfCommand = 1;  // two weakened units now
    EXPECT_EQ(Advance_Pick_Weakened_Enemy_Hex(f.game, 1, 0, 0, CHOICE_X, CHOICE_Y), WEST);
    EXPECT_EQ(Advance_Pick_Objective_Hex(f.game, 1, 0, 0, CHOICE_X, CHOICE_Y), NO_HEX);
}

TEST(ChooseAdvanceHex, TheStrategiesInTheirOrder)
{
    // The three strategies are tried in order. First is the neighbour with a heavy weapon. With
    // the MG removed, the pinned enemy in NORTH_EAST wins. Once unpinned, the woods target of
    // value 5 in WEST beats value 3 in NORTH_EAST.
    AdvanceBoard f;
    f.mover();
    UnitRecord& gunners = f.enemy(EAST);  // in the open
    gunners.unitValue = 2;
    f.b.carried_weapon(gunners, SW_US_MEDIUM_MG);
    UnitRecord& pinned = f.enemy(NORTH_EAST);
    pinned.unitValue = 3;
    pinned.pinned = 1;
    UnitRecord& inWoods = f.enemy(WEST);
    inWoods.unitValue = 5;
    f.doc.hex(NORTH_EAST.x, NORTH_EAST.y).terrain = TER_WOODS;
    f.doc.hex(WEST.x, WEST.y).terrain = TER_WOODS;
    // The heavy weapon first, then the weakened enemy, then the best target in cover.
    EXPECT_EQ(Advance_Pick_Weapon_Target_Hex(f.game, 1, 0, 0, CHOICE_X, CHOICE_Y), EAST);
    f.roll(1, 1);
    EXPECT_EQ(f.choose(), EAST);
    // Writes through doc.units by id, reaching the same record the references hold.
    f.doc.units[gunners.id].supportWeapon = NONE;
    f.roll(1, 1);
    EXPECT_EQ(f.choose(), NORTH_EAST);
    f.doc.units[pinned.id].pinned = 0;
    f.roll(1, 1);
    EXPECT_EQ(f.choose(), WEST);
    EXPECT_EQ(Advance_Pick_Cover_Target_Hex(f.game, 1, 0, 0, CHOICE_X, CHOICE_Y), WEST);
    // Nothing worth the advance: no hex, and no roll.
    f.doc.units[inWoods.id].unitValue = 0;
    f.doc.units[pinned.id].unitValue = 0;
    f.dice.set_state(5);
    EXPECT_EQ(f.choose(), NO_HEX);
    EXPECT_EQ(f.dice.state(), 5);
}

// One willingness case: the two dice, an extra arrangement of EAST, and whether the lead unit
// goes.
struct WillingCase {
    const char* name;
    int red, white;
    std::function<void(AdvanceBoard&)> arrange;
    bool willing;
};

class WillingnessRoll : public testing::TestWithParam<WillingCase> {};

// A lead unit of morale 7 into a victory hex: two dice, less 2 for the objective, less 1 under
// posture Advance, less the counts of the target hex.
TEST_P(WillingnessRoll, TheRollLessTheModifiersMustNotExceedTheMorale)
{
    const WillingCase& c = GetParam();
    AdvanceBoard f;
    const UnitRecord& lead = f.mover();
    f.enemy(EAST);
    f.doc.hex(EAST.x, EAST.y).victoryPoints = 1;
    c.arrange(f);
    f.roll(c.red, c.white);
    EXPECT_EQ(Advance_Willingness_Check(f.game, lead.id, EAST.x, EAST.y), c.willing);
}

// Worked totals against morale 7: 4 + 5 = 9, less 3, is 6 and goes; 5 + 6 = 11, less 3, is 8 and
// refuses. A weakened unit or a heavy weapon takes 1 more, to 7. A wounded pinned leader does not,
// and a computer unit in EAST does not bring 8 down. Under HOLD, 10 less 2 is 8; a unit with
// MISSION_ADVANCE keeps the 1, giving 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, WillingnessRoll,
    testing::Values(WillingCase{"nine_is_six", 4, 5, Nothing, true},
                    WillingCase{"eleven_is_eight", 5, 6, Nothing, false},
                    WillingCase{"eleven_less_a_weakened_unit", 5, 6, [](AdvanceBoard& f) { f.enemy(EAST).pinned = 1; }, true},
                    WillingCase{"eleven_less_a_heavy_weapon", 5, 6,
                                [](AdvanceBoard& f) { f.b.carried_weapon(f.enemy(EAST), SW_US_MEDIUM_MG); }, true},
                    WillingCase{"a_wounded_leader_is_not_weakened", 5, 6,
                                [](AdvanceBoard& f) {
                                    UnitRecord& l = f.enemy(EAST, UNIT_LEADER);
                                    l.pinned = 1;
                                    l.wounded = 1;
                                },
                                false},
                    WillingCase{"eleven_with_a_computer_unit_there", 5, 6,
                                [](AdvanceBoard& f) { f.b.unit_in_second_stack(EAST.x, EAST.y, GERMAN_COMPUTER); }, false},
                    WillingCase{"hold_posture_loses_the_one", 4, 6, [](AdvanceBoard& f) { f.doc.postureB = POSTURE_HOLD; }, false},
                    WillingCase{"mission_advance_keeps_it", 4, 6,
                                [](AdvanceBoard& f) {
                                    f.doc.postureB = POSTURE_HOLD;
                                    // units[0], the first unit placed, is the lead mover here.
                                    f.doc.units[0].aiMission = MISSION_ADVANCE;
                                },
                                true}),
    [](const testing::TestParamInfo<WillingCase>& i) { return std::string(i.param.name); });

TEST(Willingness, WithoutALeadUnitTheDiceAreRolledAndTheStackStays)
{
    // A mover of morale 0 is still counted but leaves no lead unit. The choice then gives no hex,
    // yet two d6 are still drawn. A second Dice replays those two rolls from the same state to
    // give the expected state.
    AdvanceBoard f;
    f.mover(UNIT_SQUAD, 0);
    f.enemy(EAST).broken = 1;
    const AdvanceMovers m = Count_Advance_Movers(f.doc, CHOICE_X, CHOICE_Y);
    EXPECT_EQ(m.squads, 1);
    EXPECT_EQ(m.leadUnit, int(NONE));
    f.dice.set_state(4321);
    Dice expected{[] { return 0u; }};
    expected.set_state(4321);
    expected.Roll_Die(6);
    expected.Roll_Die(6);
    EXPECT_EQ(f.choose(), NO_HEX);
    EXPECT_EQ(f.dice.state(), expected.state());
}

TEST(ChooseAdvanceHex, ARefusedWillingnessRollGivesNoHex)
{
    // With no points in EAST, only posture and the one weakened unit count. 6 + 6 = 12, less 2, is
    // 10 and refuses; 4 + 4 = 8, less 2, is 6 and goes.
    AdvanceBoard f;
    f.mover();
    f.enemy(EAST).broken = 1;
    f.roll(6, 6);  // 12 - 1 (posture) - 1 (weakened) = 10
    EXPECT_EQ(f.choose(), NO_HEX);
    f.roll(4, 4);
    EXPECT_EQ(f.choose(), EAST);
}

TEST(AdvanceCounts, NoneAndOffTheGridCountNothing)
{
    // The counting helpers return 0 for NONE or column-40 hexes. Woods count as cover and brush
    // does not, but stone rubble on brush does. A NONE advancing hex gives NO_HEX.
    AdvanceBoard f;
    EXPECT_EQ(Count_Weakened_Human_Units(f.doc, NONE, NONE), 0);
    EXPECT_EQ(Count_Human_Heavy_Weapon_Units(f.doc, NONE, 5), 0);
    EXPECT_EQ(Count_Computer_Units_In_Hex(f.doc, 40, 5), 0);
    EXPECT_FALSE(Is_Cover_Terrain_Hex(f.doc, NONE, NONE));
    f.doc.hex(CHOICE_X, CHOICE_Y).terrain = TER_WOODS_2;
    EXPECT_TRUE(Is_Cover_Terrain_Hex(f.doc, CHOICE_X, CHOICE_Y));
    f.doc.hex(CHOICE_X, CHOICE_Y).terrain = TER_BRUSH;
    EXPECT_FALSE(Is_Cover_Terrain_Hex(f.doc, CHOICE_X, CHOICE_Y));
    f.doc.hex(CHOICE_X, CHOICE_Y).feature = FEAT_STONE_RUBBLE;
    EXPECT_TRUE(Is_Cover_Terrain_Hex(f.doc, CHOICE_X, CHOICE_Y));
    EXPECT_EQ(Computer_Choose_Advance_Hex(f.game, NONE, NONE), NO_HEX);
}

} // namespace
} // namespace gh
