// Rally at set dice: the terrain modifier, automatic rally, a roll of 12, which hexes get a
// leader's rally, and when the free rally makes a leader.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game.h"
#include "rules/turn/rally.h"
#include "state/hex_codes.h"
#include "support/board_builder.h"
#include "support/dice_script.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

using test::BoardBuilder;
using test::GameFixture;
using test::State_For_Rolls;

constexpr int RALLY_X = 3, RALLY_Y = 4;

struct RallyBench : GameFixture, ::testing::Test {
    BoardBuilder b{doc};
    RallyBench()
    {
        b.hex(RALLY_X, RALLY_Y).control = NAT_GERMAN;
        doc.phasingSide = NAT_GERMAN;
        doc.otherSide = NAT_RUSSIAN;
        doc.scenario.automaticRally = 0;
    }
    UnitRecord& broken(UnitClass cls = UNIT_SQUAD)
    {
        UnitRecord& u = b.unit(RALLY_X, RALLY_Y, NAT_GERMAN, cls);
        u.broken = 1;
        u.rallyMorale = 7;
        u.morale = 7;
        return u;
    }
    void roll(std::initializer_list<test::Roll> rolls) { dice.set_state(State_For_Rolls(rolls)); }
    bool logged(const std::string& part) const
    {
        for (const std::string& line : view.log_lines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST(RallyTerrain, ModifierByFeatureTerrainAndOverlay)
{
    struct Case { int16_t terrain, feature, overlay; int drm; } cases[] = {
        {TER_CLEAR, FEAT_WOOD_RUBBLE, NONE, -1},
        {TER_CLEAR, FEAT_STONE_RUBBLE, NONE, -1},
        {TER_WOODS, FEAT_LUMBERYARD, NONE, 0},          // a lumberyard gives 0 whatever the terrain
        {TER_CLEAR, FEAT_LUMBERYARD_LAST, NONE, 0},
        {TER_CLEAR, FEAT_WOOD_BUILDING, NONE, -1},
        {TER_CLEAR, FEAT_STONE_BUILDING_LAST, NONE, -1},
        {TER_WOODS, NONE, NONE, -1},
        {TER_WOODS, NONE, OVL_TRENCH, 0},
        {TER_WOODS, NONE, OVL_SHELL_HOLES, 0},
        {TER_WOODS, NONE, OVL_CRAG, 0},
        {TER_WOODS, NONE, OVL_FORTIFIED, -1},           // the fortified overlay changes nothing
        {109, NONE, NONE, 0},                            // woods on a hill
        {TER_BRUSH, NONE, NONE, 0},
        {TER_CLEAR, NONE, NONE, 0},
    };
    for (const Case& c : cases) {
        GameFixture f;
        HexRecord& h = f.doc.hex(2, 2);
        h.terrain = c.terrain;
        h.feature = c.feature;
        h.overlay = c.overlay;
        EXPECT_EQ(Rally_Terrain_DRM(f.doc, 2, 2), c.drm) << c.terrain << " " << c.feature << " " << c.overlay;
    }
}

// Under automatic rally the dice count 2 and Broken+ adds nothing: a Broken+ leader rallies
// whatever he rolls, and squads with no leader rally by themselves, each taking its
// battle-hardening roll.
TEST_F(RallyBench, AutomaticRallyRalliesWhateverTheDice)
{
    doc.scenario.automaticRally = 1;
    UnitRecord& leader = broken(UNIT_LEADER);
    leader.brokenPlus = 1;
    UnitRecord& squad = broken();
    squad.brokenPlus = 1;
    squad.rallyMorale = 3;   // 2 + 0, no +4: still rallies
    leader.pinned = 1;       // no usable leader: the squad rallies by itself
    // leader 4+6 (counts 2); squad 2+5 (counts 2); its battle-hardening roll 1+2: 3 + 1, none
    roll({{6, 4}, {6, 6}, {6, 2}, {6, 5}, {6, 1}, {6, 2}});
    auto probe = dice;
    Self_Rally_Leaders(game);
    EXPECT_EQ(leader.broken, 0);
    EXPECT_EQ(leader.brokenPlus, 0);
    Rally_Side_Hexes(game);
    EXPECT_EQ(squad.broken, 0);
    EXPECT_EQ(squad.triedToRally, 1);
    EXPECT_TRUE(logged("[GE] SQUAD: 1st Line ID#: " + std::to_string(squad.id) + " UNIT Rallied in HEX: [ 3, 4 ]"));
    // Six dice drawn in all: the two rallies and the battle-hardening roll.
    for (int i = 0; i < 6; ++i) probe.Roll_Die(6);
    EXPECT_EQ(dice.state(), probe.state());
}

TEST_F(RallyBench, ATwelveReducesTheUnitInsteadOfRallyingIt)
{
    b.unit(RALLY_X, RALLY_Y, NAT_GERMAN, UNIT_LEADER).leadershipDrm = 0;
    UnitRecord& squad = broken();
    const uint16_t typeBefore = squad.unitType;
    roll({{6, 6}, {6, 6}});
    EXPECT_TRUE(Leader_Rally_Hex(game, RALLY_X, RALLY_Y));
    EXPECT_EQ(squad.triedToRally, 1);
    EXPECT_NE(squad.unitType, typeBefore);   // reduced to a half-squad
    EXPECT_FALSE(logged("Rallied"));
    EXPECT_FALSE(logged("Failed to Rally"));
    ASSERT_FALSE(view.log_lines().empty());
    EXPECT_EQ(view.log_lines().back(), "");
}

// Only a leader who is neither broken nor pinned lets the hex rally; crews are left to rally
// themselves.
TEST_F(RallyBench, AHexRalliesOnlyWithAnAbleLeaderAndNeverItsCrews)
{
    UnitRecord& pinnedLeader = b.unit(RALLY_X, RALLY_Y, NAT_GERMAN, UNIT_LEADER);
    pinnedLeader.pinned = 1;
    pinnedLeader.leadershipDrm = 0;
    UnitRecord& crew = b.crew(RALLY_X, RALLY_Y, NAT_GERMAN);
    crew.broken = 1;
    UnitRecord& squad = broken();
    const uint16_t before = dice.state();
    EXPECT_FALSE(Leader_Rally_Hex(game, RALLY_X, RALLY_Y));
    EXPECT_EQ(dice.state(), before);
    EXPECT_EQ(squad.triedToRally, 0);

    b.unit(RALLY_X, RALLY_Y, NAT_GERMAN, UNIT_LEADER).leadershipDrm = 0;   // a second leader, able
    roll({{6, 1}, {6, 2}});
    EXPECT_TRUE(Leader_Rally_Hex(game, RALLY_X, RALLY_Y));
    EXPECT_EQ(squad.broken, 0);
    EXPECT_EQ(crew.broken, 1);
    EXPECT_EQ(crew.triedToRally, 0);
}

// The free rally: nothing without a candidate (the turn's attempt stays due); a roll of 2 makes a
// leader only where no unbroken leader stands.
TEST_F(RallyBench, FreeRallyLeaderOnlyWhereNoUnbrokenLeaderStands)
{
    doc.rallyPending = 1;
    const uint16_t before = dice.state();
    Free_Squad_Rally(game);
    EXPECT_EQ(doc.rallyPending, 1);
    EXPECT_EQ(dice.state(), before);

    UnitRecord& leader = b.unit(RALLY_X, RALLY_Y, NAT_GERMAN, UNIT_LEADER);
    UnitRecord& squad = broken();
    roll({{1, 1}, {6, 1}, {6, 1}});
    Free_Squad_Rally(game);
    EXPECT_EQ(squad.broken, 0);
    EXPECT_EQ(doc.rallyPending, 0);
    EXPECT_EQ(doc.hex(RALLY_X, RALLY_Y).units[2], uint16_t(NONE));   // no new leader beside the unbroken one

    leader.broken = 1;
    squad.broken = 1;
    squad.triedToRally = 0;
    doc.rallyPending = 1;
    roll({{1, 1}, {6, 1}, {6, 1}, {6, 6}});   // the leader roll 6: German morale 7, Corporal D*
    Free_Squad_Rally(game);
    const uint16_t created = doc.hex(RALLY_X, RALLY_Y).units[2];
    ASSERT_LT(created, UNIT_RECORDS);
    EXPECT_EQ(doc.units[created].unitType, 15);
    EXPECT_EQ(doc.units[created].hexX, RALLY_X);
}

} // namespace
} // namespace gh
