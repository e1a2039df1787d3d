// The Administrative rules: rally with the leader the rule picks, the free rally, leader
// creation with its rating and placement, repairs and recoveries, and the vehicles' recovery.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game.h"
#include "rules/selection/selection.h"
#include "rules/turn/admin_log_colours.h"
#include "rules/turn/administrative_segment.h"
#include "rules/turn/afv_recovery.h"
#include "rules/turn/leader_creation.h"
#include "rules/turn/rally.h"
#include "rules/turn/weapon_repair.h"
#include "rules/turn/weapon_transfer.h"
#include "state/document.h"
#include "state/hex_codes.h"
#include "support/board_builder.h"
#include "support/dice_script.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

using test::BoardBuilder;
using test::GameFixture;
using test::State_For_Rolls;

// Every unit of the bench stands in this hex, and the logged lines print it as "[ 8, 8 ]", so
// moving it means changing every expected string below.
constexpr int ADMIN_X = 8, ADMIN_Y = 8;
using test::ADMIN_GREEN;
using test::ADMIN_RED;

// Sets a German-controlled hex, German phasing against Russian, two human controllers and
// automatic rally off, so the scripted dice decide each roll. Admin joins it with the gtest base
// for TEST_F.
struct AdminBench : GameFixture {
    BoardBuilder b{doc};
    AdminBench()
    {
        b.hex(ADMIN_X, ADMIN_Y).control = NAT_GERMAN;
        doc.phasingSide = NAT_GERMAN;
        doc.otherSide = NAT_RUSSIAN;
        doc.controllerA = CTRL_HUMAN;
        doc.controllerB = CTRL_HUMAN;
        doc.scenario.automaticRally = 0;
    }
    // Each call adds one more unit to the bench hex, a German squad unless told otherwise; the
    // order of calls is the order of the hex's slots.
    UnitRecord& unit(UnitClass cls = UNIT_SQUAD, Nationality side = NAT_GERMAN) { return b.unit(ADMIN_X, ADMIN_Y, side, cls); }
    // The pairs read as range and result, as the tests' comments use them: {6, 4} is a die showing
    // 4, {1, 1} the pick among one candidate.
    void roll(std::initializer_list<test::Roll> rolls) { dice.set_state(State_For_Rolls(rolls)); }
};
struct Admin : AdminBench, ::testing::Test {};

// Rating is looked up from the total and the side together: the same total 6 gives 32 for a
// Russian and 14 for a German, and a Russian total of 7 gives NONE, that is no leader.
TEST(LeaderCreation, RatingByTotalAndNationality)
{
    struct Case { int total; Nationality side; int type; } cases[] = {
        {1, NAT_RUSSIAN, 35}, {6, NAT_RUSSIAN, 32}, {3, NAT_RUSSIAN, 34}, {7, NAT_RUSSIAN, NONE},
        {6, NAT_GERMAN, 14}, {-1, NAT_AMERICAN, 55}, {4, NAT_BRITISH, 71},
    };
    for (const Case& c : cases) EXPECT_EQ(Leader_Type_For_Total(c.total, c.side), c.type) << c.total;
}

TEST_F(Admin, LeaderCreatedInMeleeJoinsHisSidesStackAndInCloseCombatTheFirstList)
{
    UnitRecord& german = unit();
    UnitRecord& russian = b.unit_in_second_stack(ADMIN_X, ADMIN_Y, NAT_RUSSIAN);
    russian.morale = 8;
    roll({{6, 1}});   // Russian, morale 8: total 1, a Sergeant C*
    // With 1 the new leader goes into the hex's second list (units2) beside the Russian and is
    // marked in melee; with 0 it goes into the first list and is marked in close combat, as the
    // second half checks.
    Leader_Creation_Roll_Close_Combat(game, russian.id, 1, ADMIN_X, ADMIN_Y);
    const HexRecord& hex = doc.hex(ADMIN_X, ADMIN_Y);
    // Slot 0 holds the unit that rolled, so the created leader is expected in slot 1.
    const int leader = hex.units2[1];
    // Guards the index before doc.units is read, so a missing leader fails here instead of reading
    // out of range.
    ASSERT_LT(leader, UNIT_RECORDS);
    const UnitRecord& l = doc.units[leader];
    EXPECT_EQ(l.unitType, 35);
    EXPECT_EQ(l.unitClass, UNIT_LEADER);
    EXPECT_EQ(l.melee, 1);
    EXPECT_EQ(l.closeCombat, 0);
    EXPECT_EQ(l.morale, 8);
    EXPECT_EQ(l.leadershipDrm, -1);
    EXPECT_EQ(l.moveFactorsMax, 6.0f);
    EXPECT_EQ(l.runMax, 8.0f);
    EXPECT_EQ(l.woundedMoveMax, 3.0f);
    EXPECT_EQ(l.commandState, CommandState(NONE));   // two humans: unsettled

    german.morale = 6;
    roll({{6, 6}});   // German, morale 6: total 6, a Corporal D
    Leader_Creation_Roll_Close_Combat(game, german.id, 0, ADMIN_X, ADMIN_Y);
    const int second = hex.units[1];
    ASSERT_LT(second, UNIT_RECORDS);
    EXPECT_EQ(doc.units[second].unitType, 14);
    EXPECT_EQ(doc.units[second].closeCombat, 1);
}

TEST_F(Admin, FreeRallyPicksAmongMoreThanTwoHundredBrokenSquads)
{
    std::vector<UnitRecord*> squads;
    for (int i = 0; i < 250; ++i) {
        // Fills each hex's slots before moving to the next column, so the 250 squads span several
        // German-controlled hexes of row 20.
        const int x = i / HEX_UNIT_SLOTS, y = 20;
        b.hex(x, y).control = NAT_GERMAN;
        UnitRecord& u = b.unit(x, y, NAT_GERMAN);
        u.broken = 1;
        u.rallyMorale = 7;
        squads.push_back(&u);
    }
    doc.rallyPending = 1;
    // The first pair picks among all 250 candidates, so the pick range is larger than 200.
    roll({{250, 250}, {6, 1}, {6, 2}});   // the last of the 250, DR 3: rallies
    Free_Squad_Rally(game);
    // Only the picked squad rallies: the first stays broken, showing one pick and one roll.
    EXPECT_EQ(squads.back()->broken, 0);
    EXPECT_EQ(squads.front()->broken, 1);
}

TEST_F(Admin, HexRallyUsesTheLowestRankingLeaderEvenWhenBroken)
{
    UnitRecord& sergeant = unit(UNIT_LEADER);
    sergeant.unitType = 16;
    sergeant.leadershipDrm = 0;
    sergeant.broken = 1;
    sergeant.triedToRally = 1;   // he does not roll himself here
    UnitRecord& lieutenant = unit(UNIT_LEADER);
    lieutenant.unitType = 19;
    lieutenant.leadershipDrm = -2;
    UnitRecord& s = unit();
    s.broken = 1;
    s.rallyMorale = 7;
    // DR 8: with the Sergeant's 0 it fails (8 > 7); with the Lieutenant's -2 it would rally.
    roll({{6, 4}, {6, 4}});
    // Returns true although the squad stays broken; the failure shows only in the squad's mark and
    // the red log line.
    EXPECT_TRUE(Leader_Rally_Hex(game, ADMIN_X, ADMIN_Y));
    EXPECT_EQ(s.broken, 1);
    EXPECT_EQ(s.triedToRally, 1);
    ASSERT_FALSE(view.log.empty());
    EXPECT_EQ(view.log[0].text, "[GE] SQUAD: 1st Line ID#: " + std::to_string(s.id) + " UNIT Failed to Rally in HEX: [ 8, 8 ]");
    EXPECT_EQ(view.log[0].colour, ADMIN_RED);
}

TEST_F(Admin, SelfRallyOfALeaderInAStoneBuilding)
{
    doc.hex(ADMIN_X, ADMIN_Y).feature = FEAT_STONE_BUILDING;
    UnitRecord& l = unit(UNIT_LEADER);
    l.unitType = 16;
    l.broken = 1;
    l.rallyMorale = 7;
    roll({{6, 3}, {6, 4}});   // DR 7: 7 - 1 + 1 = 7
    Self_Rally_Leaders(game);
    EXPECT_EQ(l.broken, 0);
    ASSERT_GE(view.log.size(), 2u);
    EXPECT_EQ(view.log[0].text, "[GE] LEADER: Sergeant C ID#: " + std::to_string(l.id) + " Rallied himself in HEX: [ 8, 8 ]");
    EXPECT_EQ(view.log[0].colour, ADMIN_GREEN);
    // An empty line follows each result line in the log.
    EXPECT_EQ(view.log[1].text, "");

    l.broken = 1;
    l.brokenPlus = 1;   // Broken+: needs DR 2 or 3
    view.log.clear();
    // DR 4 is neither 2 nor 3, so the Broken+ leader stays broken but is marked as having tried.
    roll({{6, 2}, {6, 2}});
    Self_Rally_Leaders(game);
    EXPECT_EQ(l.broken, 1);
    EXPECT_EQ(l.triedToRally, 1);
    EXPECT_EQ(view.log[0].text, "[GE] LEADER: Sergeant C ID#: " + std::to_string(l.id) + " failed to Rally himself in HEX: [ 8, 8 ]");
}

TEST_F(Admin, FreeRallyOfTwoCreatesALeaderWhereNoneStands)
{
    UnitRecord& s = unit();
    s.broken = 1;
    s.rallyMorale = 7;
    s.morale = 7;
    doc.rallyPending = 1;
    // The pick (one of one), DR 2 (rallies), the leader roll 1: German morale 7, total 0, Sergeant C*.
    roll({{1, 1}, {6, 1}, {6, 1}, {6, 1}});
    Free_Squad_Rally(game);
    EXPECT_EQ(doc.rallyPending, 0);
    EXPECT_EQ(s.broken, 0);
    EXPECT_EQ(view.log[0].text, "[GE] SQUAD: 1st Line ID#: " + std::to_string(s.id) + " Not Self-Rally SQUAD Rallied in HEX: [ 8, 8 ]");
    // The created leader joins behind the rallied squad, in the first list's slot 1.
    const int leader = doc.hex(ADMIN_X, ADMIN_Y).units[1];
    ASSERT_LT(leader, UNIT_RECORDS);
    EXPECT_EQ(doc.units[leader].unitType, 17);
}

TEST_F(Admin, RepairAndRecovery)
{
    UnitRecord& crew = b.crew(ADMIN_X, ADMIN_Y, NAT_GERMAN);
    OrdnanceRecord& gun = b.manned_gun(crew, 1000);
    gun.malfunctioned = 1;
    gun.repair = 2;
    gun.nameIndex = 0;
    // DR 2 against repair number 2 repairs the gun.
    roll({{6, 2}});
    Repair_Ordnance(game);
    EXPECT_EQ(gun.malfunctioned, 0);
    EXPECT_EQ(view.log[0].text, "[GE] CREW  has repaired  [GE] 8cm GrW 34 MTR  in HEX: [ 8, 8 ]");
    // The crew is marked after its repair, which spends its action for the segment.
    EXPECT_EQ(crew.weaponTransferred, 1);

    UnitRecord& s = unit();
    s.tired = 1;
    SupportWeaponRecord& mg = b.free_weapon(ADMIN_X, ADMIN_Y, NAT_GERMAN, SW_GE_LIGHT_MG);
    mg.possessed = 1;
    view.log.clear();
    roll({{1, 1}, {6, 5}});   // the pick, then 5 + 1 for a tired squad: fails
    Recover_SW_Units(game);
    EXPECT_EQ(s.supportWeapon, NONE);
    EXPECT_EQ(view.log[0].text, "[GE] SQUAD: 1st Line  failed to recover  [GE] SW: LIGHT MG in HEX: [ 8, 8 ]");
    // The squad is marked even though the recovery failed.
    EXPECT_EQ(s.weaponTransferred, 1);
}

TEST_F(Admin, ShockedVehicleBecomesAnUnconfirmedKillAndWaitsForTheNextStep)
{
    AfvRecord& v = b.vehicle(ADMIN_X, ADMIN_Y, NAT_GERMAN);
    v.nameIndex = 0;
    v.shocked = 1;
    game.ui.selectedHex = {ADMIN_X, ADMIN_Y};
    roll({{6, 3}});
    // Die 3 fails the Shock recovery, so Shock turns into an Unconfirmed Kill.
    Recover_AFV_Shock(game);
    EXPECT_EQ(v.shocked, 0);
    EXPECT_EQ(v.unconfirmedKill, 1);
    EXPECT_EQ(view.log[0].text, "[GE] PzKpfw IIA ID#: " + std::to_string(v.id) + "  failed to recuperate from Shock  in HEX: [ 8, 8 ]");
    EXPECT_EQ(view.log[0].colour, ADMIN_RED);
    EXPECT_EQ(view.log.size(), 1u);   // no second roll for the Unconfirmed Kill in this step
    // This mark keeps the Unconfirmed Kill roll out of this step, which is why only one line is
    // logged.
    EXPECT_EQ(v.repairTried[5], 1);
}

} // namespace
} // namespace gh

namespace gh {
namespace {

TEST_F(Admin, TransferMarksTheGiverAndTheExchangeAsksFirst)
{
    UnitRecord& a = unit();
    UnitRecord& b2 = unit();
    SupportWeaponRecord& mg = b.carried_weapon(a, SW_GE_LIGHT_MG);
    game.ui.selectedHex = {ADMIN_X, ADMIN_Y};
    // Fills the selection lists from the hex; the two chosen flags then pick its first two units,
    // the giver first.
    Select_Hex(game, ADMIN_X, ADMIN_Y);
    doc.selUnitChosen[0] = doc.selUnitChosen[1] = 1;
    Transfer_Exchange_Weapons(game);
    EXPECT_EQ(b2.supportWeapon, mg.id);
    EXPECT_EQ(mg.owner, int16_t(b2.id));
    // Only the giver is marked; the receiver keeps its action.
    EXPECT_EQ(a.weaponTransferred, 1);
    EXPECT_EQ(b2.weaponTransferred, 0);
    EXPECT_EQ(view.log_lines(), (std::vector<std::string>{"[GE] SQUAD: 1st Line   has transfered its SUPPORT WEAPON to   [GE] SQUAD: 1st Line"}));

    // A is marked now: a second try is refused.
    Select_Hex(game, ADMIN_X, ADMIN_Y);
    doc.selUnitChosen[0] = doc.selUnitChosen[1] = 1;
    Transfer_Exchange_Weapons(game);
    // The refusal goes to the message list, not to the log.
    EXPECT_EQ(view.messages.back(), "Sorry, this Unit doesn't have action point available to transfer/exchange SUPPORT WEAPON.");
}

TEST_F(Admin, ExchangeAnsweredNoChangesNothing)
{
    UnitRecord& a = unit();
    UnitRecord& b2 = unit();
    SupportWeaponRecord& w1 = b.carried_weapon(a, SW_GE_LIGHT_MG);
    SupportWeaponRecord& w2 = b.carried_weapon(b2, SW_GE_PANZERSCHRECK);
    game.ui.selectedHex = {ADMIN_X, ADMIN_Y};
    Select_Hex(game, ADMIN_X, ADMIN_Y);
    doc.selUnitChosen[0] = doc.selUnitChosen[1] = 1;
    // The queued answer is consumed by the exchange question; false leaves both weapons where they
    // were and logs nothing.
    view.yesNoAnswers = {false};
    Transfer_Exchange_Weapons(game);
    EXPECT_EQ(view.questions.back(), "[GE] SQUAD: 1st Line   as well as   [GE] SQUAD: 1st Line   have SUPPORT WEAPONS and will exchange them, are you sure you want to proceed?");
    EXPECT_EQ(a.supportWeapon, w1.id);
    EXPECT_TRUE(view.log.empty());
    view.yesNoAnswers = {true};
    Select_Hex(game, ADMIN_X, ADMIN_Y);
    doc.selUnitChosen[0] = doc.selUnitChosen[1] = 1;
    Transfer_Exchange_Weapons(game);
    EXPECT_EQ(a.supportWeapon, w2.id);
    EXPECT_EQ(b2.supportWeapon, w1.id);
    // An accepted exchange swaps both weapons and marks both units.
    EXPECT_EQ(a.weaponTransferred + b2.weaponTransferred, 2);
}

TEST_F(Admin, ALeaderMayNotTakeAMediumMachineGun)
{
    UnitRecord& leader = unit(UNIT_LEADER);
    UnitRecord& s = unit();
    b.carried_weapon(s, SW_GE_MEDIUM_MG);
    (void)leader;
    game.ui.selectedHex = {ADMIN_X, ADMIN_Y};
    Select_Hex(game, ADMIN_X, ADMIN_Y);
    // The leader is chosen first and the squad second, so the squad's medium machine gun would
    // pass to the leader; the transfer is refused.
    doc.selUnitChosen[0] = doc.selUnitChosen[1] = 1;
    Transfer_Exchange_Weapons(game);
    EXPECT_EQ(view.messages.back(), "Sorry, a LEADER may not possess MEDIUM or HEAVY MACHINE GUN Support Weapon.");
}

TEST_F(Admin, HumanAdministrativeSegmentResolvesItselfWhenEntered)
{
    UnitRecord& l = unit(UNIT_LEADER);
    l.broken = 1;
    // No dice are scripted here, so the rally rests on the high rally morale of 12.
    l.rallyMorale = 12;
    doc.segment = SEG_ADMIN_1A;
    doc.scenario.sideA = NAT_GERMAN;
    doc.scenario.sideB = NAT_RUSSIAN;
    // With two humans and SEG_ADMIN_1A, entering the segment resolves the rally at once and leaves
    // no continuation pending.
    Run_Administrative_Segment(game);
    EXPECT_EQ(l.broken, 0);
    EXPECT_EQ(game.ui.pendingContinuation, ComputerContinuation::None);
}

} // namespace
} // namespace gh
