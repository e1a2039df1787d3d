// The computer's rout decisions, its choice of the leader who goes along, and the choosers of
// the hex a routing group heads for, on small boards with the rout area marked by hand.

#include <gtest/gtest.h>

#include <functional>

#include "ai/move/computer_rout.h"
#include "ai/shared/order_codes.h"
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
// The broken unit's hex sits at the middle of a 9 by 9 block (6 to 14 on both axes) that the
// fixture gives to the computer, so every hex a test uses up to four hexes away is computer-held
// unless a case changes it.
constexpr int ROUT_X = 10, ROUT_Y = 10;

struct RoutBoard : GameFixture {
    BoardBuilder b{doc};

    RoutBoard()
    {
        // The American side is the human and the German side the computer; controllerB is set to
        // the computer as well, so the rout code treats the German units as its own.
        Seat_Two_Humans(AMERICAN_HUMAN, GERMAN_COMPUTER, GERMAN_COMPUTER);
        doc.controllerB = CTRL_COMPUTER;
        // Each hex of the block is built and handed to the computer side; a case that gives one
        // hex to the human overrides this afterwards.
        for (int y = ROUT_Y - 4; y <= ROUT_Y + 4; ++y)
            for (int x = ROUT_X - 4; x <= ROUT_X + 4; ++x) b.hex(x, y).control = GERMAN_COMPUTER;
    }

    // Broken squad with morale 7 and a full rout allowance of 6 (routLeft equal to routMax), which
    // is the state Rout_Group_Unmoved reports as unmoved.
    UnitRecord& broken(int x = ROUT_X, int y = ROUT_Y, UnitClass c = UNIT_SQUAD)
    {
        UnitRecord& u = b.unit(x, y, GERMAN_COMPUTER, c);
        u.broken = 1;
        u.morale = 7;
        u.routMax = u.routLeft = 6.0f;
        return u;
    }
    // Leader with morale 8; its unitType is the rank the best-leader tests compare, and a higher
    // type wins (18 over 16).
    UnitRecord& leader(int x = ROUT_X, int y = ROUT_Y, int type = 16)
    {
        UnitRecord& u = b.unit(x, y, GERMAN_COMPUTER, UNIT_LEADER);
        u.unitType = uint16_t(type);
        u.morale = 8;
        return u;
    }
    // Fills the selection from slot 0 with the broken units of the hex, in the hex's slot order.
    // Leaders and units in good order are not broken here, so they stay unchosen.
    void choose_all_of(int x, int y)
    {
        int n = 0;
        for (uint16_t slot : doc.hex(x, y).units)
            if (slot != NONE && doc.units[slot].broken) {
                doc.selUnits[n] = slot;
                doc.selUnitChosen[n++] = 1;
            }
    }
    // Marks hexes with legalMove in the work layer, which is the hand-made rout area the choosers
    // pick from.
    void area(std::initializer_list<HexPair> hexes)
    {
        for (const HexPair& h : hexes) doc.work(h.x, h.y).legalMove = 1;
    }
    // True when the unit carries the must-rout order that Computer_Decide_Routs writes.
    bool ordered(const UnitRecord& u) const { return u.aiRoutOrder == ORDER_MUST_ROUT; }
};

// --- who must rout

struct DecideCase {
    const char* name;
    // Sets up the broken unit's hex: its overlay, feature, exit code, control, a gun, or routMark
    // to stand for an enemy next to it.
    std::function<void(RoutBoard&)> arrange;  // the hex of the broken unit at (X, Y)
    int red, white;                      // the two dice it rolls, 0 when it rolls none
    bool mustRout;
};

class DecideRouts : public testing::TestWithParam<DecideCase> {};

// The first rule that applies decides. A case that rolls scripts the next two d6 as red then
// white. Otherwise the state is 777, and the state check below shows that no die was rolled.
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

// Makes the broken unit's hex a victory hex. A shell-hole overlay gives it TEM 1 and a trench TEM
// 2.
void Victory(RoutBoard& f, int16_t overlay)
{
    f.doc.hex(ROUT_X, ROUT_Y).victoryPoints = 1;
    f.doc.hex(ROUT_X, ROUT_Y).overlay = overlay;
}

// The table reads: a TEM 2 victory hex holds without dice. A TEM 1 victory hex rolls two d6,
// routing on 1-1, 3-3 and 6-6 and holding on 2-2 and 1-3. A free gun routs on 1-1 and holds on
// 2-1. Buildings, rubble and fortified hexes hold without dice unless routMark is set. A hex the
// computer does not hold gets no order.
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
        DecideCase{"exit_hex_tem_0_routs", [](RoutBoard& f) { f.doc.hex(ROUT_X, ROUT_Y).exitCode = EXIT_HEX_GE; }, 0, 0, true},
        DecideCase{"victory_hex_next_to_an_enemy_routs",
                   [](RoutBoard& f) {
                       Victory(f, OVL_TRENCH);
                       // routMark set by hand stands for an adjacent enemy; it turns the holding
                       // trench case into a rout with no dice.
                       f.doc.work(ROUT_X, ROUT_Y).routMark = 1;
                   },
                   0, 0, true},
        DecideCase{"gun_routs_on_1_1", [](RoutBoard& f) { f.b.free_gun(ROUT_X, ROUT_Y, GERMAN_COMPUTER, 1000); }, 1, 1, true},
        DecideCase{"gun_stays_on_2_1", [](RoutBoard& f) { f.b.free_gun(ROUT_X, ROUT_Y, GERMAN_COMPUTER, 1000); }, 2, 1, false},
        DecideCase{"building_holds", [](RoutBoard& f) { f.doc.hex(ROUT_X, ROUT_Y).feature = FEAT_STONE_BUILDING; }, 0, 0, false},
        DecideCase{"rubble_holds", [](RoutBoard& f) { f.doc.hex(ROUT_X, ROUT_Y).feature = FEAT_WOOD_RUBBLE; }, 0, 0, false},
        DecideCase{"fortified_holds", [](RoutBoard& f) { f.doc.hex(ROUT_X, ROUT_Y).overlay = OVL_FORTIFIED; }, 0, 0, false},
        DecideCase{"building_next_to_an_enemy_routs",
                   [](RoutBoard& f) {
                       f.doc.hex(ROUT_X, ROUT_Y).feature = FEAT_WOOD_BUILDING;
                       f.doc.work(ROUT_X, ROUT_Y).routMark = 1;
                   },
                   0, 0, true},
        DecideCase{"hex_not_the_computers_no_order", [](RoutBoard& f) { f.doc.hex(ROUT_X, ROUT_Y).control = AMERICAN_HUMAN; }, 0, 0, false}),
    [](const testing::TestParamInfo<DecideCase>& i) { return std::string(i.param.name); });

// Two broken units share a TEM 1 victory hex, and each rolls its own pair in slot order.
TEST(DecideRouts, EachUnitRollsItsOwnDiceInSlotOrder)
{
    RoutBoard f;
    Victory(f, OVL_SHELL_HOLES);
    const UnitRecord& a = f.broken();
    const UnitRecord& b = f.broken();
    const UnitRecord& unbroken = f.b.unit(ROUT_X, ROUT_Y, GERMAN_COMPUTER);
    // The first unit gets 2-2 and holds; the second gets 3-3 and routs. The unbroken squad gets no
    // order at all.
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
    // Every rout field starts at a value the reset must change, so each expectation below proves
    // that a write took place.
    u.aiRoutOrder = ORDER_MUST_ROUT;
    u.aiPlanned = 1;
    u.aiResetFlag = 0;
    u.aiOrder = ORDER_ADVANCE_TO_HEX;
    u.aiTargetIndex = 4;
    u.aiTargetX = 3;
    u.aiTargetY = 5;
    u.gunArcChange = 2;
    // A unit in good order and a broken human unit both carry the order; the reset must leave both
    // alone.
    UnitRecord& good = f.b.unit(ROUT_X, ROUT_Y, GERMAN_COMPUTER);
    good.aiRoutOrder = ORDER_MUST_ROUT;
    UnitRecord& human = f.b.unit(ROUT_X + 1, ROUT_Y, AMERICAN_HUMAN);
    human.broken = 1;
    human.aiRoutOrder = ORDER_MUST_ROUT;
    // The area display is switched on so that the reset can be seen turning it off.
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
    // One broken squad, two squads in good order and a single leader. The leader stays with the
    // good-order squads, so no leader is returned.
    RoutBoard f;
    f.broken();
    f.b.unit(ROUT_X, ROUT_Y, GERMAN_COMPUTER);
    f.b.unit(ROUT_X, ROUT_Y, GERMAN_COMPUTER);
    f.leader();
    f.choose_all_of(ROUT_X, ROUT_Y);
    // The chooser returns an int, so NONE is cast to compare.
    EXPECT_EQ(Rout_Group_Best_Leader(f.game, ROUT_X, ROUT_Y), int(NONE));
}

// The broken squad gets the type-18 leader while the type-16 one stays with the good-order squad.
// The chosen leader takes the rout order, links itself and the broken squad to its own id, and is
// appended to the selection at slot 1, right after the squad in slot 0.
TEST(RoutGroupLeader, OfTwoTheHigherTypeJoinsTheGroup)
{
    RoutBoard f;
    const UnitRecord& u = f.broken();
    f.b.unit(ROUT_X, ROUT_Y, GERMAN_COMPUTER);
    f.leader(ROUT_X, ROUT_Y, 16);
    const UnitRecord& better = f.leader(ROUT_X, ROUT_Y, 18);
    f.choose_all_of(ROUT_X, ROUT_Y);
    ASSERT_EQ(Rout_Group_Best_Leader(f.game, ROUT_X, ROUT_Y), better.id);
    EXPECT_EQ(better.aiRoutOrder, ORDER_MUST_ROUT);
    EXPECT_EQ(better.leaderLink, better.id);
    EXPECT_EQ(u.leaderLink, better.id);
    EXPECT_EQ(f.doc.selUnits[1], better.id);
    EXPECT_EQ(f.doc.selUnitChosen[1], 1);
}

// Types 14, 18, 18: the last leader is among the best, so it wins the tie. Types 18, 18, 14: the
// last is not among the best, so the first 18 is returned.
TEST(RoutGroupLeader, TiesGoToTheLastWhenItIsAmongTheBest)
{
    {
        RoutBoard f;
        f.broken();
        f.leader(ROUT_X, ROUT_Y, 14);
        f.leader(ROUT_X, ROUT_Y, 18);
        const UnitRecord& last = f.leader(ROUT_X, ROUT_Y, 18);
        EXPECT_EQ(Rout_Group_Best_Leader(f.game, ROUT_X, ROUT_Y), last.id);
    }
    {
        RoutBoard f;
        f.broken();
        // Nothing is chosen in this block, so the leader is returned but no order is written.
        const UnitRecord& first = f.leader(ROUT_X, ROUT_Y, 18);
        f.leader(ROUT_X, ROUT_Y, 18);
        f.leader(ROUT_X, ROUT_Y, 14);
        EXPECT_EQ(Rout_Group_Best_Leader(f.game, ROUT_X, ROUT_Y), first.id);
        EXPECT_EQ(first.aiRoutOrder, NONE) << "nothing written without a chosen unit";
    }
}

// Each call adds a new leader. One is pinned, one wounded and one marked brokenPlus, and each of
// these keeps its leader out of the group.
TEST(RoutGroupLeader, BrokenPinnedOrWoundedLeadersStay)
{
    RoutBoard f;
    f.broken();
    f.leader().pinned = 1;
    f.leader().wounded = 1;
    f.leader().brokenPlus = 1;
    f.choose_all_of(ROUT_X, ROUT_Y);
    EXPECT_EQ(Rout_Group_Best_Leader(f.game, ROUT_X, ROUT_Y), int(NONE));
}

// An out-of-command leader is skipped even when it has the higher type. When it is the only
// leader, nothing is returned and it gets no order.
TEST(RoutGroupLeader, ALeaderOutOfCommandStaysAndAnotherGoes)
{
    {
        RoutBoard f;
        const UnitRecord& u = f.broken();
        const UnitRecord& lower = f.leader(ROUT_X, ROUT_Y, 16);
        f.leader(ROUT_X, ROUT_Y, 18).outOfCommand = 1;
        f.choose_all_of(ROUT_X, ROUT_Y);
        ASSERT_EQ(Rout_Group_Best_Leader(f.game, ROUT_X, ROUT_Y), lower.id);
        EXPECT_EQ(u.leaderLink, lower.id);
    }
    {
        RoutBoard f;
        f.broken();
        UnitRecord& alone = f.leader(ROUT_X, ROUT_Y, 18);
        alone.outOfCommand = 1;
        f.choose_all_of(ROUT_X, ROUT_Y);
        EXPECT_EQ(Rout_Group_Best_Leader(f.game, ROUT_X, ROUT_Y), int(NONE));
        EXPECT_EQ(alone.aiRoutOrder, NONE);
    }
}

// --- the hex to rout toward

TEST(NextRoutHex, NoEnterableNeighbourInTheAreaStaysWithoutARoll)
{
    // Only (13, 10) is in the area, three hexes away, so there is no neighbour to enter. The state
    // 99 staying unchanged shows the chooser gave up before any roll.
    RoutBoard f;
    f.broken();
    f.choose_all_of(ROUT_X, ROUT_Y);
    f.area({{ROUT_X + 3, ROUT_Y}});  // in the area, but no neighbour is
    f.dice.set_state(99);
    EXPECT_EQ(Next_Rout_Hex(f.game, ROUT_X, ROUT_Y), NO_HEX);
    EXPECT_EQ(f.dice.state(), 99);
}

// Woods with a leader stand at (8, 10), (12, 10) and (10, 12), all two hexes away. The open hex
// (11, 10) holds a leader one hex away.
TEST(NextRoutHex, TheNearestCoverWithALeaderFirstInScanOrderOfEquals)
{
    RoutBoard f;
    f.broken();
    f.choose_all_of(ROUT_X, ROUT_Y);
    f.area({{ROUT_X + 1, ROUT_Y}, {ROUT_X - 2, ROUT_Y}, {ROUT_X + 2, ROUT_Y}, {ROUT_X, ROUT_Y + 2}});
    for (HexPair h : {HexPair{ROUT_X - 2, ROUT_Y}, HexPair{ROUT_X + 2, ROUT_Y}, HexPair{ROUT_X, ROUT_Y + 2}}) {
        f.doc.hex(h.x, h.y).terrain = TER_WOODS;
        f.leader(h.x, h.y);
    }
    f.leader(ROUT_X + 1, ROUT_Y);  // nearer, but open ground
    // Of the equally near woods hexes with a leader, (8, 10) comes first in scan order. The plain
    // leader chooser ignores terrain and takes the nearer (11, 10).
    EXPECT_EQ(Rout_Hex_Cover_With_Leader(f.game, GERMAN_COMPUTER, ROUT_X, ROUT_Y), (HexPair{ROUT_X - 2, ROUT_Y}));
    EXPECT_EQ(Rout_Hex_With_Leader(f.game, ROUT_X, ROUT_Y), (HexPair{ROUT_X + 1, ROUT_Y}));
    f.dice.set_state(5);
    // A group leaving open ground goes to the cover-with-leader hex, and the unchanged dice state
    // shows nothing was rolled.
    EXPECT_EQ(Next_Rout_Hex(f.game, ROUT_X, ROUT_Y), (HexPair{ROUT_X - 2, ROUT_Y}));
    EXPECT_EQ(f.dice.state(), 5) << "out of the open no dice";
}

// The pinned leader at (11, 10) counts as no leader. The human squad at (9, 10) removes that hex
// from the candidates, even though it is in the area.
TEST(NextRoutHex, APinnedLeaderCountsForNothingAndAHumanHexIsNoCandidate)
{
    RoutBoard f;
    f.broken();
    f.choose_all_of(ROUT_X, ROUT_Y);
    f.area({{ROUT_X + 1, ROUT_Y}, {ROUT_X - 1, ROUT_Y}});
    f.leader(ROUT_X + 1, ROUT_Y).pinned = 1;
    f.b.unit(ROUT_X - 1, ROUT_Y, AMERICAN_HUMAN);
    EXPECT_EQ(Rout_Hex_With_Leader(f.game, ROUT_X, ROUT_Y), NO_HEX);
    EXPECT_EQ(Hex_Has_Able_Computer_Leader(f.doc, ROUT_X + 1, ROUT_Y), 0);
    // Off-board NONE coordinates also report no able leader.
    EXPECT_EQ(Hex_Has_Able_Computer_Leader(f.doc, NONE, NONE), 0);
    // The only candidate left: no d2 is rolled for the first of a walk.
    f.dice.set_state(77);
    EXPECT_EQ(Rout_Hex_Nearest(f.game, ROUT_X, ROUT_Y), (HexPair{ROUT_X + 1, ROUT_Y}));
    EXPECT_EQ(f.dice.state(), 77);
}

// The broken squad sits in a stone building. It has woods without a leader at (9, 10) and an open
// hex with a leader at (11, 10).
TEST(NextRoutHex, OutOfABuildingOnlyOnTheDice)
{
    auto arrange = [](RoutBoard& f) {
        f.doc.hex(ROUT_X, ROUT_Y).feature = FEAT_STONE_BUILDING;
        f.broken();
        f.choose_all_of(ROUT_X, ROUT_Y);
        f.area({{ROUT_X + 1, ROUT_Y}, {ROUT_X - 1, ROUT_Y}});
        f.doc.hex(ROUT_X - 1, ROUT_Y).terrain = TER_WOODS;  // cover without a leader
        f.leader(ROUT_X + 1, ROUT_Y);                       // a leader in the open
    };
    {
        RoutBoard f;
        arrange(f);
        f.dice.set_state(State_For_Rolls({{6, 1}, {6, 1}}));  // double 1s: as anywhere else
        EXPECT_EQ(Next_Rout_Hex(f.game, ROUT_X, ROUT_Y), (HexPair{ROUT_X + 1, ROUT_Y}));
    }
    {
        RoutBoard f;
        arrange(f);
        // The 2-1 does not free the group; the double 4 that follows lets it go, but only to a
        // leader's hex, which is (11, 10).
        f.dice.set_state(State_For_Rolls({{6, 2}, {6, 1}, {6, 4}, {6, 4}}));  // to a leader only
        EXPECT_EQ(Next_Rout_Hex(f.game, ROUT_X, ROUT_Y), (HexPair{ROUT_X + 1, ROUT_Y}));
    }
    {
        RoutBoard f;
        arrange(f);
        // units[1] is the leader that arrange placed. With it pinned, the double 4 finds no leader
        // hex and the group stays.
        f.doc.units[1].pinned = 1;  // no able leader anywhere now
        f.dice.set_state(State_For_Rolls({{6, 2}, {6, 1}, {6, 4}, {6, 4}}));
        EXPECT_EQ(Next_Rout_Hex(f.game, ROUT_X, ROUT_Y), NO_HEX);
    }
    {
        RoutBoard f;
        arrange(f);
        // Neither 2-1 nor 3-4 is a double, so the group stays in the building.
        f.dice.set_state(State_For_Rolls({{6, 2}, {6, 1}, {6, 3}, {6, 4}}));
        EXPECT_EQ(Next_Rout_Hex(f.game, ROUT_X, ROUT_Y), NO_HEX);
    }
    {
        RoutBoard f;
        arrange(f);
        f.doc.work(ROUT_X, ROUT_Y).routMark = 1;  // an enemy next door: straight to the choosers
        f.dice.set_state(42);
        EXPECT_EQ(Next_Rout_Hex(f.game, ROUT_X, ROUT_Y), (HexPair{ROUT_X + 1, ROUT_Y}));
        EXPECT_EQ(f.dice.state(), 42);
    }
}

// Candidates next to (10, 10) in scan order: (9, 9), (10, 9), (9, 10).
constexpr HexPair NW{ROUT_X - 1, ROUT_Y - 1}, NE{ROUT_X, ROUT_Y - 1}, W{ROUT_X - 1, ROUT_Y};

// The candidates are the three neighbours plus (13, 10). All four are brush, so equal terrain
// decides by d2 rolls as the walk goes.
TEST(RoutHexBestCover, OfEqualTerrainTheDiceTakeOneOrGoOn)
{
    RoutBoard f;
    f.broken();
    f.choose_all_of(ROUT_X, ROUT_Y);
    f.area({NW, NE, W, {ROUT_X + 3, ROUT_Y}});
    for (HexPair h : {NW, NE, W, HexPair{ROUT_X + 3, ROUT_Y}}) f.doc.hex(h.x, h.y).terrain = TER_BRUSH;
    // NW is the first; NE the same terrain: a d2 of 1 routs there at once.
    f.dice.set_state(State_For_Rolls({{2, 1}}));
    EXPECT_EQ(Rout_Hex_Best_Cover(f.game, GERMAN_COMPUTER, ROUT_X, ROUT_Y), NE);
    // A 2 keeps NE and goes on to W, which the second 2 keeps; (13, 10) is farther.
    f.dice.set_state(State_For_Rolls({{2, 2}, {2, 2}}));
    EXPECT_EQ(Rout_Hex_Best_Cover(f.game, GERMAN_COMPUTER, ROUT_X, ROUT_Y), W);
    // Woods in W differs from the first's brush: no roll for it.
    f.doc.hex(W.x, W.y).terrain = TER_WOODS;
    const uint16_t state = State_For_Rolls({{2, 2}});
    f.dice.set_state(state);
    EXPECT_EQ(Rout_Hex_Best_Cover(f.game, GERMAN_COMPUTER, ROUT_X, ROUT_Y), NE);
    // Replays one d2 from the same start to get the state the chooser must end at.
    Dice once{[] { return 0u; }};
    once.set_state(state);
    once.Roll_Die(2);
    EXPECT_EQ(f.dice.state(), once.state());
}

// NW is woods, NE a wood building and W a stone building, checked in that order.
TEST(RoutHexBestCover, ABuildingIsTakenAtOnceUnlessADieShowsOne)
{
    RoutBoard f;
    f.broken();
    f.choose_all_of(ROUT_X, ROUT_Y);
    f.area({NW, NE, W});
    f.doc.hex(NW.x, NW.y).terrain = TER_WOODS;
    f.doc.hex(NE.x, NE.y).feature = FEAT_WOOD_BUILDING;
    f.doc.hex(W.x, W.y).feature = FEAT_STONE_BUILDING;
    // Neither die of 3-2 shows a 1, so the wood building NE is taken at once.
    f.dice.set_state(State_For_Rolls({{6, 3}, {6, 2}}));
    EXPECT_EQ(Rout_Hex_Best_Cover(f.game, GERMAN_COMPUTER, ROUT_X, ROUT_Y), NE);
    // A 1 on a die: the wood building becomes the choice and rolls the d2 (2: go on); the
    // stone building after it rolls the two dice again.
    f.dice.set_state(State_For_Rolls({{6, 1}, {6, 5}, {2, 2}, {6, 4}, {6, 4}}));
    EXPECT_EQ(Rout_Hex_Best_Cover(f.game, GERMAN_COMPUTER, ROUT_X, ROUT_Y), W);
    f.dice.set_state(State_For_Rolls({{6, 1}, {6, 5}, {2, 1}}));
    EXPECT_EQ(Rout_Hex_Best_Cover(f.game, GERMAN_COMPUTER, ROUT_X, ROUT_Y), NE);
    // Lower terrain than the kept choice is passed over.
    f.doc.hex(W.x, W.y).feature = NONE;
    f.doc.hex(W.x, W.y).terrain = TER_BRUSH;
    f.dice.set_state(State_For_Rolls({{6, 1}, {6, 5}, {2, 2}}));
    EXPECT_EQ(Rout_Hex_Best_Cover(f.game, GERMAN_COMPUTER, ROUT_X, ROUT_Y), NE);
    // Off-board coordinates give no hex.
    EXPECT_EQ(Rout_Hex_Best_Cover(f.game, GERMAN_COMPUTER, NONE, NONE), NO_HEX);
}

TEST(RoutHexNearest, TheSecondWalkStandsWhenTheFirstTakesNothing)
{
    RoutBoard f;
    f.broken();
    f.choose_all_of(ROUT_X, ROUT_Y);
    // (10, 9) and (11, 10) are neighbours; (13, 10) is in the area but farther away.
    f.area({{ROUT_X, ROUT_Y - 1}, {ROUT_X + 1, ROUT_Y}, {ROUT_X + 3, ROUT_Y}});
    // Walk 1: (10, 9) first; (11, 10) taken, d2 1 goes on; (13, 10) farther. Walk 2: (10, 9),
    // then (11, 10) with d2 2: taken at once.
    f.dice.set_state(State_For_Rolls({{2, 1}, {2, 2}}));
    EXPECT_EQ(Rout_Hex_Nearest(f.game, ROUT_X, ROUT_Y), (HexPair{ROUT_X + 1, ROUT_Y}));
    // Walk 2 with d2 1 as well: its last choice stands.
    f.dice.set_state(State_For_Rolls({{2, 1}, {2, 1}}));
    EXPECT_EQ(Rout_Hex_Nearest(f.game, ROUT_X, ROUT_Y), (HexPair{ROUT_X + 1, ROUT_Y}));
    // Walk 1 takes (11, 10) at once on a 2.
    f.dice.set_state(State_For_Rolls({{2, 2}}));
    EXPECT_EQ(Rout_Hex_Nearest(f.game, ROUT_X, ROUT_Y), (HexPair{ROUT_X + 1, ROUT_Y}));
}

// The group counts as unmoved only while every chosen unit still has routLeft equal to routMax.
TEST(RoutGroupUnmoved, EveryChosenUnitKeepsItsWholeAllowance)
{
    RoutBoard f;
    UnitRecord& a = f.broken();
    f.broken();
    f.choose_all_of(ROUT_X, ROUT_Y);
    EXPECT_EQ(Rout_Group_Unmoved(f.doc), 1);
    a.routLeft = 5.0f;
    // Cutting the first squad's allowance from 6 to 5 makes the group count as moved. Unchoosing
    // that squad's slot leaves only the untouched one, so the answer goes back to 1.
    EXPECT_EQ(Rout_Group_Unmoved(f.doc), 0);
    f.doc.selUnitChosen[0] = 0;
    EXPECT_EQ(Rout_Group_Unmoved(f.doc), 1);
}

} // namespace
} // namespace gh
