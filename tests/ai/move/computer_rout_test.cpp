// The computer's rout decisions, its choice of the leader who goes along, and the choosers of
// the hex a routing group heads for, on small boards with the rout area marked by hand.

#include <gtest/gtest.h>

#include <functional>

#include "ai/move/computer_rout.h"
#include "ai/shared/order_codes.h"
#include "support/board_builder.h"
#include "support/dice_script.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

using test::BoardBuilder;
using test::GameFixture;
using test::State_For_Rolls;

constexpr Nationality COMPUTER = NAT_GERMAN;
constexpr Nationality HUMAN = NAT_AMERICAN;
constexpr int X = 10, Y = 10;

struct RoutBoard : GameFixture {
    BoardBuilder b{doc};

    RoutBoard()
    {
        Seat_Two_Humans(HUMAN, COMPUTER, COMPUTER);
        doc.controllerB = CTRL_COMPUTER;
        for (int y = Y - 4; y <= Y + 4; ++y)
            for (int x = X - 4; x <= X + 4; ++x) b.hex(x, y).control = COMPUTER;
    }

    UnitRecord& broken(int x = X, int y = Y, UnitClass c = UNIT_SQUAD)
    {
        UnitRecord& u = b.unit(x, y, COMPUTER, c);
        u.broken = 1;
        u.morale = 7;
        u.routMax = u.routLeft = 6.0f;
        return u;
    }
    UnitRecord& leader(int x = X, int y = Y, int type = 16)
    {
        UnitRecord& u = b.unit(x, y, COMPUTER, UNIT_LEADER);
        u.unitType = uint16_t(type);
        u.morale = 8;
        return u;
    }
    void choose_all_of(int x, int y)
    {
        int n = 0;
        for (uint16_t slot : doc.hex(x, y).units)
            if (slot != NONE && doc.units[slot].broken) {
                doc.selUnits[n] = slot;
                doc.selUnitChosen[n++] = 1;
            }
    }
    void area(std::initializer_list<HexPair> hexes)
    {
        for (const HexPair& h : hexes) doc.work(h.x, h.y).legalMove = 1;
    }
    bool ordered(const UnitRecord& u) const { return u.aiRoutOrder == ORDER_MUST_ROUT; }
};

// --- who must rout

struct DecideCase {
    const char* name;
    std::function<void(RoutBoard&)> arrange;  // the hex of the broken unit at (X, Y)
    int red, white;                      // the two dice it rolls, 0 when it rolls none
    bool mustRout;
};

class DecideRouts : public testing::TestWithParam<DecideCase> {};

TEST_P(DecideRouts, FirstRuleThatApplies)
{
    const DecideCase& c = GetParam();
    RoutBoard f;
    const UnitRecord& u = f.broken();
    c.arrange(f);
    const bool rolls = c.red != 0;
    const uint16_t state = rolls ? State_For_Rolls({{6, c.red}, {6, c.white}}) : uint16_t(777);
    f.dice.set_state(state);
    Computer_Decide_Routs(f.game);
    EXPECT_EQ(f.ordered(u), c.mustRout);
    // Exactly the dice of the rule, and none when it rolls none.
    Dice expected{[] { return 0u; }};
    expected.set_state(state);
    for (int i = 0; i < (rolls ? 2 : 0); ++i) expected.Roll_Die(6);
    EXPECT_EQ(f.dice.state(), expected.state());
}

void Victory(RoutBoard& f, int16_t overlay)
{
    f.doc.hex(X, Y).victoryPoints = 1;
    f.doc.hex(X, Y).overlay = overlay;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecideRouts,
    testing::Values(
        DecideCase{"open_ground", [](RoutBoard&) {}, 0, 0, true},
        DecideCase{"victory_hex_tem_2_holds", [](RoutBoard& f) { Victory(f, OVL_TRENCH); }, 0, 0, false},
        DecideCase{"victory_hex_tem_1_routs_on_3_3", [](RoutBoard& f) { Victory(f, OVL_SHELL_HOLES); }, 3, 3, true},
        DecideCase{"victory_hex_tem_1_routs_on_1_1", [](RoutBoard& f) { Victory(f, OVL_SHELL_HOLES); }, 1, 1, true},
        DecideCase{"victory_hex_tem_1_routs_on_6_6", [](RoutBoard& f) { Victory(f, OVL_SHELL_HOLES); }, 6, 6, true},
        DecideCase{"victory_hex_tem_1_stays_on_2_2", [](RoutBoard& f) { Victory(f, OVL_SHELL_HOLES); }, 2, 2, false},
        DecideCase{"victory_hex_tem_1_stays_on_1_3", [](RoutBoard& f) { Victory(f, OVL_SHELL_HOLES); }, 1, 3, false},
        DecideCase{"exit_hex_tem_0_routs", [](RoutBoard& f) { f.doc.hex(X, Y).exitCode = EXIT_HEX_GE; }, 0, 0, true},
        DecideCase{"victory_hex_next_to_an_enemy_routs",
                   [](RoutBoard& f) {
                       Victory(f, OVL_TRENCH);
                       f.doc.work(X, Y).routMark = 1;
                   },
                   0, 0, true},
        DecideCase{"gun_routs_on_1_1", [](RoutBoard& f) { f.b.free_gun(X, Y, COMPUTER, 1000); }, 1, 1, true},
        DecideCase{"gun_stays_on_2_1", [](RoutBoard& f) { f.b.free_gun(X, Y, COMPUTER, 1000); }, 2, 1, false},
        DecideCase{"building_holds", [](RoutBoard& f) { f.doc.hex(X, Y).feature = FEAT_STONE_BUILDING; }, 0, 0, false},
        DecideCase{"rubble_holds", [](RoutBoard& f) { f.doc.hex(X, Y).feature = FEAT_WOOD_RUBBLE; }, 0, 0, false},
        DecideCase{"fortified_holds", [](RoutBoard& f) { f.doc.hex(X, Y).overlay = OVL_FORTIFIED; }, 0, 0, false},
        DecideCase{"building_next_to_an_enemy_routs",
                   [](RoutBoard& f) {
                       f.doc.hex(X, Y).feature = FEAT_WOOD_BUILDING;
                       f.doc.work(X, Y).routMark = 1;
                   },
                   0, 0, true},
        DecideCase{"hex_not_the_computers_no_order", [](RoutBoard& f) { f.doc.hex(X, Y).control = HUMAN; }, 0, 0, false}),
    [](const testing::TestParamInfo<DecideCase>& i) { return std::string(i.param.name); });

TEST(DecideRouts, EachUnitRollsItsOwnDiceInSlotOrder)
{
    RoutBoard f;
    Victory(f, OVL_SHELL_HOLES);
    const UnitRecord& a = f.broken();
    const UnitRecord& b = f.broken();
    const UnitRecord& unbroken = f.b.unit(X, Y, COMPUTER);
    f.dice.set_state(State_For_Rolls({{6, 2}, {6, 2}, {6, 3}, {6, 3}}));
    Computer_Decide_Routs(f.game);
    EXPECT_FALSE(f.ordered(a));
    EXPECT_TRUE(f.ordered(b));
    EXPECT_FALSE(f.ordered(unbroken));
}

TEST(ResetRoutMarks, ClearsTheBrokenComputerUnitsOnly)
{
    RoutBoard f;
    UnitRecord& u = f.broken();
    u.aiRoutOrder = ORDER_MUST_ROUT;
    u.aiPlanned = 1;
    u.aiResetFlag = 0;
    u.aiOrder = ORDER_ADVANCE_TO_HEX;
    u.aiTargetIndex = 4;
    u.aiTargetX = 3;
    u.aiTargetY = 5;
    u.gunArcChange = 2;
    UnitRecord& good = f.b.unit(X, Y, COMPUTER);
    good.aiRoutOrder = ORDER_MUST_ROUT;
    UnitRecord& human = f.b.unit(X + 1, Y, HUMAN);
    human.broken = 1;
    human.aiRoutOrder = ORDER_MUST_ROUT;
    f.doc.areaDisplay = 1;
    Computer_Reset_Rout_Marks(f.game);
    EXPECT_EQ(u.aiRoutOrder, NONE);
    EXPECT_EQ(u.aiPlanned, 0);
    EXPECT_EQ(u.aiResetFlag, 1);
    EXPECT_EQ(u.aiTargetIndex, NONE);
    EXPECT_EQ(u.aiTargetX, NONE);
    EXPECT_EQ(u.aiTargetY, NONE);
    EXPECT_EQ(u.gunArcChange, NONE);
    EXPECT_EQ(u.aiOrder, ORDER_ADVANCE_TO_HEX) << "the standing order is not a rout mark";
    EXPECT_EQ(good.aiRoutOrder, ORDER_MUST_ROUT);
    EXPECT_EQ(human.aiRoutOrder, ORDER_MUST_ROUT);
    EXPECT_EQ(f.doc.areaDisplay, 0);
}

// --- the leader who goes along

TEST(RoutGroupLeader, TheOnlyLeaderStaysWithUnitsInGoodOrder)
{
    RoutBoard f;
    f.broken();
    f.b.unit(X, Y, COMPUTER);
    f.b.unit(X, Y, COMPUTER);
    f.leader();
    f.choose_all_of(X, Y);
    EXPECT_EQ(Rout_Group_Best_Leader(f.game, X, Y), int(NONE));
}

TEST(RoutGroupLeader, OfTwoTheHigherTypeJoinsTheGroup)
{
    RoutBoard f;
    const UnitRecord& u = f.broken();
    f.b.unit(X, Y, COMPUTER);
    f.leader(X, Y, 16);
    const UnitRecord& better = f.leader(X, Y, 18);
    f.choose_all_of(X, Y);
    ASSERT_EQ(Rout_Group_Best_Leader(f.game, X, Y), better.id);
    EXPECT_EQ(better.aiRoutOrder, ORDER_MUST_ROUT);
    EXPECT_EQ(better.leaderLink, better.id);
    EXPECT_EQ(u.leaderLink, better.id);
    EXPECT_EQ(f.doc.selUnits[1], better.id);
    EXPECT_EQ(f.doc.selUnitChosen[1], 1);
}

TEST(RoutGroupLeader, TiesGoToTheLastWhenItIsAmongTheBest)
{
    {
        RoutBoard f;
        f.broken();
        f.leader(X, Y, 14);
        f.leader(X, Y, 18);
        const UnitRecord& last = f.leader(X, Y, 18);
        EXPECT_EQ(Rout_Group_Best_Leader(f.game, X, Y), last.id);
    }
    {
        RoutBoard f;
        f.broken();
        const UnitRecord& first = f.leader(X, Y, 18);
        f.leader(X, Y, 18);
        f.leader(X, Y, 14);
        EXPECT_EQ(Rout_Group_Best_Leader(f.game, X, Y), first.id);
        EXPECT_EQ(first.aiRoutOrder, NONE) << "nothing written without a chosen unit";
    }
}

TEST(RoutGroupLeader, BrokenPinnedOrWoundedLeadersStay)
{
    RoutBoard f;
    f.broken();
    f.leader().pinned = 1;
    f.leader().wounded = 1;
    f.leader().brokenPlus = 1;
    f.choose_all_of(X, Y);
    EXPECT_EQ(Rout_Group_Best_Leader(f.game, X, Y), int(NONE));
}

TEST(RoutGroupLeader, ALeaderOutOfCommandStaysAndAnotherGoes)
{
    {
        RoutBoard f;
        const UnitRecord& u = f.broken();
        const UnitRecord& lower = f.leader(X, Y, 16);
        f.leader(X, Y, 18).outOfCommand = 1;
        f.choose_all_of(X, Y);
        ASSERT_EQ(Rout_Group_Best_Leader(f.game, X, Y), lower.id);
        EXPECT_EQ(u.leaderLink, lower.id);
    }
    {
        RoutBoard f;
        f.broken();
        UnitRecord& alone = f.leader(X, Y, 18);
        alone.outOfCommand = 1;
        f.choose_all_of(X, Y);
        EXPECT_EQ(Rout_Group_Best_Leader(f.game, X, Y), int(NONE));
        EXPECT_EQ(alone.aiRoutOrder, NONE);
    }
}

// --- the hex to rout toward

TEST(NextRoutHex, NoEnterableNeighbourInTheAreaStaysWithoutARoll)
{
    RoutBoard f;
    f.broken();
    f.choose_all_of(X, Y);
    f.area({{X + 3, Y}});  // in the area, but no neighbour is
    f.dice.set_state(99);
    EXPECT_EQ(Next_Rout_Hex(f.game, X, Y), NO_HEX);
    EXPECT_EQ(f.dice.state(), 99);
}

TEST(NextRoutHex, TheNearestCoverWithALeaderFirstInScanOrderOfEquals)
{
    RoutBoard f;
    f.broken();
    f.choose_all_of(X, Y);
    f.area({{X + 1, Y}, {X - 2, Y}, {X + 2, Y}, {X, Y + 2}});
    for (HexPair h : {HexPair{X - 2, Y}, HexPair{X + 2, Y}, HexPair{X, Y + 2}}) {
        f.doc.hex(h.x, h.y).terrain = TER_WOODS;
        f.leader(h.x, h.y);
    }
    f.leader(X + 1, Y);  // nearer, but open ground
    EXPECT_EQ(Rout_Hex_Cover_With_Leader(f.game, COMPUTER, X, Y), (HexPair{X - 2, Y}));
    EXPECT_EQ(Rout_Hex_With_Leader(f.game, X, Y), (HexPair{X + 1, Y}));
    f.dice.set_state(5);
    EXPECT_EQ(Next_Rout_Hex(f.game, X, Y), (HexPair{X - 2, Y}));
    EXPECT_EQ(f.dice.state(), 5) << "out of the open no dice";
}

TEST(NextRoutHex, APinnedLeaderCountsForNothingAndAHumanHexIsNoCandidate)
{
    RoutBoard f;
    f.broken();
    f.choose_all_of(X, Y);
    f.area({{X + 1, Y}, {X - 1, Y}});
    f.leader(X + 1, Y).pinned = 1;
    f.b.unit(X - 1, Y, HUMAN);
    EXPECT_EQ(Rout_Hex_With_Leader(f.game, X, Y), NO_HEX);
    EXPECT_EQ(Hex_Has_Able_Computer_Leader(f.doc, X + 1, Y), 0);
    EXPECT_EQ(Hex_Has_Able_Computer_Leader(f.doc, NONE, NONE), 0);
    // The only candidate left: no d2 is rolled for the first of a walk.
    f.dice.set_state(77);
    EXPECT_EQ(Rout_Hex_Nearest(f.game, X, Y), (HexPair{X + 1, Y}));
    EXPECT_EQ(f.dice.state(), 77);
}

TEST(NextRoutHex, OutOfABuildingOnlyOnTheDice)
{
    auto arrange = [](RoutBoard& f) {
        f.doc.hex(X, Y).feature = FEAT_STONE_BUILDING;
        f.broken();
        f.choose_all_of(X, Y);
        f.area({{X + 1, Y}, {X - 1, Y}});
        f.doc.hex(X - 1, Y).terrain = TER_WOODS;  // cover without a leader
        f.leader(X + 1, Y);                       // a leader in the open
    };
    {
        RoutBoard f;
        arrange(f);
        f.dice.set_state(State_For_Rolls({{6, 1}, {6, 1}}));  // double 1s: as anywhere else
        EXPECT_EQ(Next_Rout_Hex(f.game, X, Y), (HexPair{X + 1, Y}));
    }
    {
        RoutBoard f;
        arrange(f);
        f.dice.set_state(State_For_Rolls({{6, 2}, {6, 1}, {6, 4}, {6, 4}}));  // to a leader only
        EXPECT_EQ(Next_Rout_Hex(f.game, X, Y), (HexPair{X + 1, Y}));
    }
    {
        RoutBoard f;
        arrange(f);
        f.doc.units[1].pinned = 1;  // no able leader anywhere now
        f.dice.set_state(State_For_Rolls({{6, 2}, {6, 1}, {6, 4}, {6, 4}}));
        EXPECT_EQ(Next_Rout_Hex(f.game, X, Y), NO_HEX);
    }
    {
        RoutBoard f;
        arrange(f);
        f.dice.set_state(State_For_Rolls({{6, 2}, {6, 1}, {6, 3}, {6, 4}}));
        EXPECT_EQ(Next_Rout_Hex(f.game, X, Y), NO_HEX);
    }
    {
        RoutBoard f;
        arrange(f);
        f.doc.work(X, Y).routMark = 1;  // an enemy next door: straight to the choosers
        f.dice.set_state(42);
        EXPECT_EQ(Next_Rout_Hex(f.game, X, Y), (HexPair{X + 1, Y}));
        EXPECT_EQ(f.dice.state(), 42);
    }
}

// Candidates next to (10, 10) in scan order: (9, 9), (10, 9), (9, 10).
constexpr HexPair NW{X - 1, Y - 1}, NE{X, Y - 1}, W{X - 1, Y};

TEST(RoutHexBestCover, OfEqualTerrainTheDiceTakeOneOrGoOn)
{
    RoutBoard f;
    f.broken();
    f.choose_all_of(X, Y);
    f.area({NW, NE, W, {X + 3, Y}});
    for (HexPair h : {NW, NE, W, HexPair{X + 3, Y}}) f.doc.hex(h.x, h.y).terrain = TER_BRUSH;
    // NW is the first; NE the same terrain: a d2 of 1 routs there at once.
    f.dice.set_state(State_For_Rolls({{2, 1}}));
    EXPECT_EQ(Rout_Hex_Best_Cover(f.game, COMPUTER, X, Y), NE);
    // A 2 keeps NE and goes on to W, which the second 2 keeps; (13, 10) is farther.
    f.dice.set_state(State_For_Rolls({{2, 2}, {2, 2}}));
    EXPECT_EQ(Rout_Hex_Best_Cover(f.game, COMPUTER, X, Y), W);
    // Woods in W differs from the first's brush: no roll for it.
    f.doc.hex(W.x, W.y).terrain = TER_WOODS;
    const uint16_t state = State_For_Rolls({{2, 2}});
    f.dice.set_state(state);
    EXPECT_EQ(Rout_Hex_Best_Cover(f.game, COMPUTER, X, Y), NE);
    Dice once{[] { return 0u; }};
    once.set_state(state);
    once.Roll_Die(2);
    EXPECT_EQ(f.dice.state(), once.state());
}

TEST(RoutHexBestCover, ABuildingIsTakenAtOnceUnlessADieShowsOne)
{
    RoutBoard f;
    f.broken();
    f.choose_all_of(X, Y);
    f.area({NW, NE, W});
    f.doc.hex(NW.x, NW.y).terrain = TER_WOODS;
    f.doc.hex(NE.x, NE.y).feature = FEAT_WOOD_BUILDING;
    f.doc.hex(W.x, W.y).feature = FEAT_STONE_BUILDING;
    f.dice.set_state(State_For_Rolls({{6, 3}, {6, 2}}));
    EXPECT_EQ(Rout_Hex_Best_Cover(f.game, COMPUTER, X, Y), NE);
    // A 1 on a die: the wood building becomes the choice and rolls the d2 (2: go on); the
    // stone building after it rolls the two dice again.
    f.dice.set_state(State_For_Rolls({{6, 1}, {6, 5}, {2, 2}, {6, 4}, {6, 4}}));
    EXPECT_EQ(Rout_Hex_Best_Cover(f.game, COMPUTER, X, Y), W);
    f.dice.set_state(State_For_Rolls({{6, 1}, {6, 5}, {2, 1}}));
    EXPECT_EQ(Rout_Hex_Best_Cover(f.game, COMPUTER, X, Y), NE);
    // Lower terrain than the kept choice is passed over.
    f.doc.hex(W.x, W.y).feature = NONE;
    f.doc.hex(W.x, W.y).terrain = TER_BRUSH;
    f.dice.set_state(State_For_Rolls({{6, 1}, {6, 5}, {2, 2}}));
    EXPECT_EQ(Rout_Hex_Best_Cover(f.game, COMPUTER, X, Y), NE);
    EXPECT_EQ(Rout_Hex_Best_Cover(f.game, COMPUTER, NONE, NONE), NO_HEX);
}

TEST(RoutHexNearest, TheSecondWalkStandsWhenTheFirstTakesNothing)
{
    RoutBoard f;
    f.broken();
    f.choose_all_of(X, Y);
    f.area({{X, Y - 1}, {X + 1, Y}, {X + 3, Y}});
    // Walk 1: (10, 9) first; (11, 10) taken, d2 1 goes on; (13, 10) farther. Walk 2: (10, 9),
    // then (11, 10) with d2 2: taken at once.
    f.dice.set_state(State_For_Rolls({{2, 1}, {2, 2}}));
    EXPECT_EQ(Rout_Hex_Nearest(f.game, X, Y), (HexPair{X + 1, Y}));
    // Walk 2 with d2 1 as well: its last choice stands.
    f.dice.set_state(State_For_Rolls({{2, 1}, {2, 1}}));
    EXPECT_EQ(Rout_Hex_Nearest(f.game, X, Y), (HexPair{X + 1, Y}));
    // Walk 1 takes (11, 10) at once on a 2.
    f.dice.set_state(State_For_Rolls({{2, 2}}));
    EXPECT_EQ(Rout_Hex_Nearest(f.game, X, Y), (HexPair{X + 1, Y}));
}

TEST(RoutGroupUnmoved, EveryChosenUnitKeepsItsWholeAllowance)
{
    RoutBoard f;
    UnitRecord& a = f.broken();
    f.broken();
    f.choose_all_of(X, Y);
    EXPECT_EQ(Rout_Group_Unmoved(f.doc), 1);
    a.routLeft = 5.0f;
    EXPECT_EQ(Rout_Group_Unmoved(f.doc), 0);
    f.doc.selUnitChosen[0] = 0;
    EXPECT_EQ(Rout_Group_Unmoved(f.doc), 1);
}

} // namespace
} // namespace gh
