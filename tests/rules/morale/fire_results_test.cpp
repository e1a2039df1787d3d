// The fire-table results applied to target groups: the dispatch, K and KIA results, morale and
// pin task checks, white phosphorus, leader loss, and how the groups are picked.

#include <gtest/gtest.h>

#include "game/text_format.h"
#include "morale_fixture.h"
#include "rules/morale/fire_results.h"
#include "rules/morale/leader_loss.h"
#include "rules/morale/morale_checks.h"

namespace gh {
namespace {

using test::Draw_DR;
using test::HX;
using test::HY;

struct Results : testing::Test, test::MoraleFixture {};
using Fresh = test::MoraleFixture;

TEST_F(Results, NoEffectMarksBrokenUnitsAttacked)
{
    UnitRecord& movedBroken = rated(4);
    UnitRecord& stillBroken = rated(4);
    UnitRecord& secondBroken = rated(24, true);
    UnitRecord& goodOrder = rated(4);
    movedBroken.broken = stillBroken.broken = secondBroken.broken = 1;
    movedBroken.moved = 1;
    goodOrder.moved = 1;
    TargetSelectors s = hex;
    s.movedOnly = 1;
    Apply_IFT_Result(game, IFT_NO_EFFECT, 7, 3, s);
    EXPECT_EQ(movedBroken.brokenPlus, 1);
    EXPECT_EQ(stillBroken.brokenPlus, 0);
    EXPECT_EQ(secondBroken.brokenPlus, 1);
    EXPECT_EQ(goodOrder.brokenPlus, 0);
}

TEST_F(Results, CodesOutsideTheTableChangeNothing)
{
    UnitRecord& squad = rated(4);
    squad.broken = 1;
    dice.set_state(500);
    for (int code : {0, 1017}) Apply_IFT_Result(game, IftResult{int16_t(code)}, 7, 3, hex);
    EXPECT_EQ(dice.state(), 500);
    EXPECT_EQ(squad.brokenPlus, 0);
    EXPECT_TRUE(view.log.empty());
}

// K/2 on three good-order squads: one casualty reduction, then every unit takes a 2MC.
TEST_F(Results, K2ReducesExactlyOneSquadAndChecksEveryUnit)
{
    for (int i = 0; i < 3; ++i) rated(4);
    uint16_t state = test::Find_Dice_State([](Dice& d) {
        d.Roll_Die(3);
        d.Roll_Die(0);
        for (int k = 0; k < 3; ++k) {
            int dr = Draw_DR(d);
            if (dr < 3 || dr > 4) return false;  // totals 5-6: no effect on morale 7
        }
        return true;
    });
    dice.set_state(state);
    Apply_IFT_Result(game, IFT_K2, 9, 3, hex);
    int halfSquads = 0;
    for (int u = 0; u < 3; ++u) halfSquads += doc.units[u].unitType == 11;
    EXPECT_EQ(halfSquads, 1);
    EXPECT_EQ(dice.state(), test::State_After(state, 2 + 6));
}

TEST_F(Results, ThreeKiaOnTwoUnitsLeavesNoSurvivors)
{
    UnitRecord& a = rated(4);
    UnitRecord& c = rated(5);
    dice.set_state(42);
    Apply_IFT_Result(game, IFT_3KIA, 2, 10, hex);
    EXPECT_EQ(a.eliminated + c.eliminated, 2);
    EXPECT_EQ(doc.casualtiesA[0], 2);
    EXPECT_EQ(dice.state(), test::State_After(42, 6));  // three calls of two picks each
    for (uint16_t slot : doc.hex(HX, HY).units) EXPECT_EQ(slot, NONE);
}

TEST_F(Results, KiaSurvivorsBreak)
{
    rated(4);
    UnitRecord& leader = rated(16);
    UnitRecord& enemy = rated(24, true);
    enemy.broken = 1;
    TargetSelectors s = hex;
    s.singleUnit = 1;
    s.named1 = 0;  // the first squad alone dies
    Apply_IFT_Result(game, IFT_1KIA, 3, 10, s);
    // A fresh collection for the survivors: the named squad is gone, nobody else is in the group.
    EXPECT_EQ(leader.broken, 0);
    EXPECT_EQ(enemy.unitType, 24);

    UnitRecord& again = rated(4);
    TargetSelectors whole = hex;
    whole.named1 = again.id;  // everybody but the new squad
    dice_for([](Dice& d) {
        d.Roll_Die(1);
        d.Roll_Die(1);
        return true;
    });
    Apply_IFT_Result(game, IFT_1KIA, 3, 10, whole);
    EXPECT_EQ(leader.eliminated, 1);  // the only member of group 1
    EXPECT_EQ(enemy.eliminated, 1);   // the only member of group 2
}

TEST_F(Results, KiaSurvivorLinesAndLeaderTaskCheck)
{
    UnitRecord& squad = rated(4);
    UnitRecord& leader = rated(16);
    UnitRecord& victim = rated(5);
    UnitRecord& enemy = rated(24, true);
    UnitRecord& enemyVictim = rated(24, true);
    squad.experience = leader.experience = enemy.experience = EXP_VETERAN;
    // Picks: group 1 of three -> the victim (third), group 2 of two -> the second.
    dice_for([](Dice& d) {
        if (d.Roll_Die(3) != 3 || d.Roll_Die(2) != 2) return false;
        return Draw_DR(d) <= 8;  // the broken leader's task check: the squad (morale 7) rolls once
    });
    Apply_IFT_Result(game, IFT_1KIA, 3, 10, hex);
    EXPECT_EQ(victim.eliminated, 1);
    EXPECT_EQ(enemyVictim.eliminated, 1);
    EXPECT_EQ(squad.broken, 1);
    EXPECT_EQ(leader.broken, 1);
    EXPECT_EQ(enemy.broken, 1);
    EXPECT_TRUE(logged("[GE] SQUAD: 1st Line ID#: 0 is Broken", LOG_RED));
    EXPECT_TRUE(logged("[GE] LEADER: Sergeant C ID#: 1 is Broken", LOG_RED));
    EXPECT_TRUE(logged("[RU] SQUAD: 1st Line ID#: 3 is Broken.", LOG_RED));
    EXPECT_EQ(doc.leaderLossTaskPending, 0);
    for (int16_t entry : doc.leaderLossTaskChecks) EXPECT_EQ(entry, NONE);
}

// A LEADER killed outside melee costs a leader-loss morale check; one in melee does not.
TEST_F(Results, KilledLeaderInMeleeNeverEntersTheLeaderLossList)
{
    for (bool inMelee : {true, false}) {
        Fresh f;
        UnitRecord& squad = f.rated(4);  // morale 7
        UnitRecord& leader = f.rated(17);  // Sergeant C*: 8, -1
        leader.melee = inMelee ? 1 : 0;
        TargetSelectors s = f.hex;
        s.singleUnit = 1;
        s.named1 = leader.id;
        f.dice_for([](Dice& d) {
            d.Roll_Die(1);
            d.Roll_Die(0);
            Draw_DR(d);               // the lost leader's own roll
            return Draw_DR(d) == 9;   // 9 + 1 breaks the squad
        });
        uint16_t state = f.dice.state();
        Apply_IFT_Result(f.game, IFT_1KIA, 3, 10, s);
        SCOPED_TRACE(inMelee);
        EXPECT_EQ(leader.eliminated, 1);
        EXPECT_EQ(squad.broken, inMelee ? 0 : 1);
        EXPECT_EQ(f.dice.state(), test::State_After(state, inMelee ? 2 : 6));
        EXPECT_EQ(f.doc.leaderLossMoralePending, 0);
        for (int16_t entry : f.doc.leaderLossMoraleChecks) EXPECT_EQ(entry, NONE);
    }
}

// NMC on a LEADER (8, -1) and two squads (7): the LEADER rolls first.
TEST_F(Results, NmcLeaderFirst)
{
    struct Case {
        int leaderDr, squadDr;
        bool leaderPinned, squadsPinned;
    };
    for (const Case& c : {Case{8, 7, true, true}, Case{7, 7, false, false}, Case{7, 8, false, true}}) {
        Fresh f;
        UnitRecord& a = f.rated(4);
        UnitRecord& leader = f.rated(17);
        UnitRecord& d2 = f.rated(4);
        f.dice_for([&](Dice& d) {
            return Draw_DR(d) == c.leaderDr && Draw_DR(d) == c.squadDr && Draw_DR(d) == c.squadDr;
        });
        Morale_Check(f.game, 0, f.hex);
        SCOPED_TRACE(testing::Message() << c.leaderDr << " " << c.squadDr);
        EXPECT_EQ(leader.pinned, c.leaderPinned ? 1 : 0);
        EXPECT_EQ(a.pinned, c.squadsPinned ? 1 : 0);
        EXPECT_EQ(d2.pinned, c.squadsPinned ? 1 : 0);
        EXPECT_EQ(a.broken + d2.broken + leader.broken, 0);
    }
}

TEST_F(Results, TwoMcOnASquad)
{
    // 5 + 2 = 7 equals its morale: pinned. 6 + 2 breaks it; the experience check gets 8.
    UnitRecord& pinned = rated(4);
    dice_for([](Dice& d) { return Draw_DR(d) == 5; });
    Morale_Check(game, 2, hex);
    EXPECT_EQ(pinned.pinned, 1);
    EXPECT_EQ(pinned.broken, 0);
    EXPECT_TRUE(logged("[GE] SQUAD: 1st Line ID#: 0 is Pinned", LOG_ORANGE));

    Fresh f;
    UnitRecord& broken = f.rated(4);
    broken.experience = EXP_INEXPERT;  // level 2: a margin of 1 (8 against 7) keeps the type
    f.dice_for([](Dice& d) { return Draw_DR(d) == 6; });
    Morale_Check(f.game, 2, f.hex);
    EXPECT_EQ(broken.broken, 1);
    EXPECT_EQ(broken.unitType, 4);
    EXPECT_TRUE(f.logged("[GE] SQUAD: 1st Line ID#: 0 is Broken", LOG_RED));

    Fresh h;
    UnitRecord& fresh = h.rated(4);
    fresh.experience = NONE;  // level 0: the margin of 1 replaces it, and the line names the new type
    h.dice_for([](Dice& d) { return Draw_DR(d) == 6; });
    Morale_Check(h.game, 2, h.hex);
    EXPECT_EQ(fresh.unitType, 5);
    EXPECT_TRUE(h.logged("[GE] SQUAD: 2nd Line ID#: 0 is Broken", LOG_RED));
}

// A broken squad (rally 8) in a 1MC: totals above 8 reduce it, a DR of 12 eliminates it.
TEST_F(Results, BrokenSquadInOneMc)
{
    for (int dr = 3; dr <= 12; ++dr) {
        Fresh f;
        UnitRecord& squad = f.rated(2);  // Elite: morale 8, rally 8
        squad.broken = 1;
        f.dice_for([&](Dice& d) { return Draw_DR(d) == dr; });
        Morale_Check(f.game, 1, f.hex);
        SCOPED_TRACE(dr);
        EXPECT_EQ(squad.eliminated, dr == 12 ? 1 : 0);
        EXPECT_EQ(squad.unitType, dr >= 8 && dr <= 11 ? 9 : 2);
        EXPECT_EQ(f.doc.hex(HX, HY).units[0], dr == 12 ? uint16_t(NONE) : squad.id);
        EXPECT_EQ(squad.pinned, 0);
    }
}

TEST_F(Results, PinnedLeaderMakesNoLeaderCheck)
{
    UnitRecord& leader = rated(17);
    UnitRecord& squad = rated(4);
    leader.pinned = 1;
    dice_for([](Dice& d) { return Draw_DR(d) == 8 && Draw_DR(d) == 7; });
    Morale_Check(game, 0, hex);  // the leader rolls 8 as a unit: pinned again; the squad 7 + 0
    EXPECT_EQ(leader.broken, 0);
    EXPECT_EQ(squad.pinned, 1);
}

TEST_F(Results, PinTaskCheckRollsTheLeadersDrAlways)
{
    UnitRecord& squad = rated(4);
    UnitRecord& broken = rated(4);
    broken.broken = 1;
    dice_for([](Dice& d) {
        Draw_DR(d);
        return Draw_DR(d) == 8;
    });
    uint16_t state = dice.state();
    Apply_IFT_Result(game, IFT_PTC, 7, 3, hex);
    EXPECT_EQ(squad.pinned, 1);
    EXPECT_EQ(broken.pinned, 0);
    EXPECT_EQ(dice.state(), test::State_After(state, 4));
}

TEST_F(Results, PinTaskCheckLeaderModifier)
{
    UnitRecord& leader = rated(19);  // Lieutenant B**: 9, -2
    UnitRecord& squad = rated(4);
    dice_for([](Dice& d) { return Draw_DR(d) == 9 && Draw_DR(d) == 9; });
    Pin_Task_Check(game, hex);
    EXPECT_EQ(leader.pinned, 0);
    EXPECT_EQ(squad.pinned, 0);  // 9 - 2 = 7
}

// White phosphorus with TEM +2 on a squad of morale 7.
TEST_F(Results, WhitePhosphorusTerrainSign)
{
    struct Case {
        bool critical;
        int dr;
        bool pinned, broken;
    };
    const Case cases[] = {{false, 9, true, false}, {false, 10, false, true}, {false, 8, false, false},
                          {true, 5, true, false},  {true, 6, false, true},   {true, 4, false, false}};
    for (const Case& c : cases) {
        Fresh f;
        UnitRecord& squad = f.rated(4);
        f.dice_for([&](Dice& d) { return Draw_DR(d) == c.dr; });
        if (c.critical)
            WP_Morale_Check_Critical(f.game, 2, HX, HY);
        else
            WP_Morale_Check(f.game, 2, HX, HY);
        SCOPED_TRACE(testing::Message() << c.critical << " " << c.dr);
        EXPECT_EQ(squad.pinned, c.pinned ? 1 : 0);
        EXPECT_EQ(squad.broken, c.broken ? 1 : 0);
    }
}

TEST_F(Results, WhitePhosphorusReachesTheSparedGunCrew)
{
    UnitRecord& crew = rated(CREW_TYPE_GE);
    OrdnanceRecord& gun = b.manned_gun(crew, 1004);
    doc.targetHexGun = gun.id;
    dice_for([](Dice& d) { return Draw_DR(d) == 10; });
    WP_Morale_Check(game, 0, HX, HY);
    EXPECT_EQ(crew.broken, 1);
}

TEST_F(Results, LeaderLossTaskCheck)
{
    for (int dr : {5, 6}) {
        Fresh f;
        UnitRecord& lost = f.rated(19);  // 9, -2
        UnitRecord& squad = f.rated(4);
        UnitRecord& steady = f.rated(2);  // morale 8: a candidate too
        UnitRecord& veteran = f.rated(21);  // morale 10: not a candidate
        f.dice_for([&](Dice& d) { return Draw_DR(d) == dr && Draw_DR(d) == 2; });
        uint16_t state = f.dice.state();
        Leader_Loss_Task_Check(f.game, lost.id, 0, HX, HY);
        EXPECT_EQ(squad.pinned, dr == 6 ? 1 : 0);
        EXPECT_EQ(steady.pinned, 0);
        EXPECT_EQ(veteran.pinned, 0);
        EXPECT_EQ(f.dice.state(), test::State_After(state, 4));
    }
}

TEST_F(Results, LeaderLossMoraleCheck)
{
    struct Case {
        bool broken;
        int dr;
        bool breaks, reduced;
    };
    const Case cases[] = {{false, 7, true, false}, {false, 6, false, false}, {true, 6, false, true},
                          {true, 5, false, false}};
    for (const Case& c : cases) {
        Fresh f;
        UnitRecord& lost = f.rated(18);  // 9, -1
        UnitRecord& squad = f.rated(4);   // morale 7
        squad.rallyMorale = 6;
        squad.broken = c.broken ? 1 : 0;
        f.dice_for([&](Dice& d) {
            Draw_DR(d);
            return Draw_DR(d) == c.dr;
        });
        Leader_Loss_Morale_Check(f.game, lost.id, 0, HX, HY);
        SCOPED_TRACE(testing::Message() << c.broken << " " << c.dr);
        EXPECT_EQ(f.logged("[GE] SQUAD: 1st Line ID#: 1 is Broken", LOG_RED), c.breaks);
        EXPECT_EQ(squad.unitType, c.reduced ? 11 : 4);
    }
}

TEST_F(Results, LeaderLossMoraleCheckTotalOfTwelveEliminates)
{
    UnitRecord& lost = rated(15);  // 7, -1: the candidate needs morale below 7
    UnitRecord& conscript = rated(6);  // morale 6
    UnitRecord& meleeUnit = rated(6);
    meleeUnit.melee = 1;
    dice_for([](Dice& d) {
        Draw_DR(d);
        return Draw_DR(d) == 11;  // 11 + 1 = 12
    });
    Leader_Loss_Morale_Check(game, lost.id, 0, HX, HY);
    EXPECT_EQ(conscript.eliminated, 1);
    EXPECT_TRUE(logged("[GE] SQUAD: Conscript ID#: 1 is Broken", LOG_RED));
    EXPECT_EQ(doc.casualtiesA[0], 1);
    EXPECT_EQ(meleeUnit.broken, 0);
}

TEST_F(Results, FlameThrowerHoldersAreAGroupOfTheirOwn)
{
    UnitRecord& holder = rated(4);
    b.carried_weapon(holder, SW_GE_FLAME_THROWER).possessed = 1;
    UnitRecord& other = rated(4);
    UnitRecord& enemy = rated(24, true);
    TargetGroups plain = Collect_Target_Groups(game, hex);
    EXPECT_EQ(plain.group1, std::vector<uint16_t>{other.id});
    TargetSelectors flame = hex;
    flame.flameThrowerGroup = 1;
    TargetGroups holders = Collect_Target_Groups(game, flame);
    EXPECT_EQ(holders.group1, std::vector<uint16_t>{holder.id});
    EXPECT_EQ(holders.group2, std::vector<uint16_t>{enemy.id});
}

TEST_F(Results, SparedGunCrewAndNamedUnits)
{
    UnitRecord& crew = rated(CREW_TYPE_GE);
    crew.broken = 1;
    OrdnanceRecord& gun = b.manned_gun(crew, 1004);
    gun.emplaced = 0;
    UnitRecord& squad = rated(4);
    UnitRecord& enemy = rated(24, true);
    doc.targetHexGun = gun.id;
    TargetGroups groups = Collect_Target_Groups(game, hex);
    EXPECT_EQ(groups.group1, std::vector<uint16_t>{squad.id});
    EXPECT_EQ(crew.brokenPlus, 1);  // marked before it is spared

    TargetSelectors single = hex;
    single.singleUnit = 1;
    single.named1 = squad.id;
    groups = Collect_Target_Groups(game, single);
    EXPECT_EQ(groups.group1, std::vector<uint16_t>{squad.id});
    EXPECT_TRUE(groups.group2.empty());

    TargetSelectors spare = hex;
    spare.named1 = squad.id;
    groups = Collect_Target_Groups(game, spare);
    EXPECT_TRUE(groups.group1.empty());
    EXPECT_EQ(groups.group2, std::vector<uint16_t>{enemy.id});
}

TEST_F(Results, CollectTargetUnitsCountsTheLargerStack)
{
    for (int i = 0; i < 3; ++i) rated(4);
    for (int i = 0; i < 5; ++i) rated(24, true).broken = 1;
    EXPECT_EQ(Collect_Target_Units(game, 0, NONE, NONE, 0, 0, HX, HY), 5);
    EXPECT_EQ(doc.units[3].brokenPlus, 1);
    // The flame-thrower group of this hex is empty in the first stack; the second stack still counts.
    EXPECT_EQ(Collect_Target_Units(game, 1, NONE, NONE, 0, 0, HX, HY), 5);
    // With an excluded unit given, the second excluded unit is not left out.
    EXPECT_EQ(Collect_Target_Units(game, 0, 0, 3, 0, 0, HX, HY), 5);
    EXPECT_EQ(Collect_Target_Units(game, 0, NONE, 3, 0, 0, HX, HY), 4);
    EXPECT_EQ(Collect_Target_Units(game, 0, NONE, NONE, 0, 0, 30, 30), 0);
}

TEST_F(Results, LeaderTieRule)
{
    UnitRecord& a = rated(17);
    UnitRecord& c = rated(16);
    UnitRecord& d = rated(16);
    EXPECT_EQ(Group_Leader(doc, {a.id, c.id, d.id}), d.id);  // the last LEADER stands when lowest
    EXPECT_EQ(Group_Leader(doc, {c.id, d.id, a.id}), c.id);  // else the first of the lowest type
}

} // namespace
} // namespace gh
