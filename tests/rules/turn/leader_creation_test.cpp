// Leader creation after a rally at set dice: the die with the nationality and morale modifiers
// picks the rating (or no leader), and against the computer the new leader's command state
// depends on whose he is.

#include <gtest/gtest.h>

#include "game/game.h"
#include "rules/turn/leader_creation.h"
#include "support/board_builder.h"
#include "support/dice_script.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

using test::BoardBuilder;
using test::GameFixture;
using test::State_For_Rolls;

constexpr int LEADER_X = 9, LEADER_Y = 3;

// The leader the roll made in the squad's hex (the slot after the squad), or NONE.
int Roll_For_Leader(GameFixture& f, UnitRecord& squad, int die)
{
    f.dice.set_state(State_For_Rolls({{6, die}}));
    Leader_Creation_Roll_Rally(f.game, squad.id, LEADER_X, LEADER_Y);
    const uint16_t n = f.doc.hex(LEADER_X, LEADER_Y).units[1];
    return n < UNIT_RECORDS ? int(f.doc.units[n].unitType) : int(NONE);
}

TEST(LeaderCreationRoll, RatingByDieNationalityAndMorale)
{
    struct Case { Nationality side; int morale, die, type; } cases[] = {
        {NAT_RUSSIAN, 8, 1, 35},  {NAT_RUSSIAN, 8, 6, 32},                           // total = the die
        {NAT_GERMAN, 6, 6, 14},                                                       // never no leader
        {NAT_RUSSIAN, 6, 5, NONE}, {NAT_RUSSIAN, 6, 6, NONE}, {NAT_RUSSIAN, 6, 1, 34}, // die + 2
        {NAT_AMERICAN, 8, 1, 55}, {NAT_AMERICAN, 8, 3, 55}, {NAT_AMERICAN, 8, 6, 53}, // die - 2
        {NAT_BRITISH, 8, 6, 71},  {NAT_GERMAN, 7, 4, 16},
    };
    for (const Case& c : cases) {
        GameFixture f;
        BoardBuilder b{f.doc};
        b.hex(LEADER_X, LEADER_Y);
        UnitRecord& squad = b.unit(LEADER_X, LEADER_Y, c.side);
        squad.morale = uint16_t(c.morale);
        EXPECT_EQ(Roll_For_Leader(f, squad, c.die), c.type) << int(c.side.v) << " morale " << c.morale << " die " << c.die;
    }
}

TEST(LeaderCreationRoll, AgainstTheComputerTheHumanSidesLeaderIsInCommand)
{
    for (Nationality side : {NAT_GERMAN, NAT_RUSSIAN}) {
        GameFixture f;
        BoardBuilder b{f.doc};
        b.hex(LEADER_X, LEADER_Y);
        f.doc.scenario.sideA = NAT_GERMAN;
        f.doc.scenario.sideB = NAT_RUSSIAN;
        f.doc.controllerA = CTRL_HUMAN;
        f.doc.controllerB = CTRL_COMPUTER;
        UnitRecord& squad = b.unit(LEADER_X, LEADER_Y, side);
        squad.morale = 7;
        ASSERT_NE(Roll_For_Leader(f, squad, 1), int(NONE));
        const UnitRecord& leader = f.doc.units[f.doc.hex(LEADER_X, LEADER_Y).units[1]];
        EXPECT_EQ(leader.commandState, side == NAT_GERMAN ? CMD_IN_COMMAND : CommandState(NONE)) << int(side.v);
        EXPECT_EQ(leader.outOfCommand, 0);
        EXPECT_EQ(leader.aiOrder, NONE);
        EXPECT_EQ(leader.experience, squad.experience);
        EXPECT_EQ(leader.supportWeapon, uint16_t(NONE));
    }
}

// The creation die is rolled before a free record is looked for: with all 500 unit records in
// use the die is spent and no leader is made, in the rally and in close combat alike. A full
// list in the hex likewise spends the die and takes no record.
TEST(LeaderCreationRoll, AFullTableSpendsTheDieAndMakesNoLeader)
{
    for (int melee : {-1, 0, 1}) {   // -1: the rally's roll
        GameFixture f;
        BoardBuilder b{f.doc};
        b.hex(LEADER_X, LEADER_Y);
        UnitRecord& squad = b.unit(LEADER_X, LEADER_Y, NAT_GERMAN);
        squad.morale = 7;
        for (UnitRecord& u : f.doc.units)
            if (u.id == NONE) u.id = uint16_t(&u - f.doc.units);
        const uint16_t start = State_For_Rolls({{6, 1}});
        f.dice.set_state(start);
        if (melee < 0) Leader_Creation_Roll_Rally(f.game, squad.id, LEADER_X, LEADER_Y);
        else Leader_Creation_Roll_Close_Combat(f.game, squad.id, melee, LEADER_X, LEADER_Y);
        Dice expected{[] { return 0u; }};
        expected.set_state(start);
        expected.Roll_Die(6);
        EXPECT_EQ(f.dice.state(), expected.state()) << "one die spent, melee " << melee;
        EXPECT_EQ(f.doc.hex(LEADER_X, LEADER_Y).units[1], NONE);
    }
    {
        GameFixture f;
        BoardBuilder b{f.doc};
        b.hex(LEADER_X, LEADER_Y);
        UnitRecord& squad = b.unit(LEADER_X, LEADER_Y, NAT_GERMAN);
        squad.morale = 7;
        for (int i = 1; i < HEX_UNIT_SLOTS; ++i) b.unit(LEADER_X, LEADER_Y, NAT_GERMAN);
        const int used = HEX_UNIT_SLOTS;
        const uint16_t start = State_For_Rolls({{6, 1}});
        f.dice.set_state(start);
        Leader_Creation_Roll_Rally(f.game, squad.id, LEADER_X, LEADER_Y);
        EXPECT_NE(f.dice.state(), start) << "the die is spent";
        EXPECT_EQ(f.doc.units[used].id, NONE) << "no record taken";
    }
}

} // namespace
} // namespace gh
