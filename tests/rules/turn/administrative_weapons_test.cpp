// The Administrative segment's weapon rules at set dice: the vehicles' repair passes (main
// armament and the three machine guns, the automatic-rally repair and the immobilization check),
// Shock and Unconfirmed Kill recovery, and who picks up which abandoned weapon.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game.h"
#include "rules/turn/admin_log_colours.h"
#include "rules/turn/afv_recovery.h"
#include "rules/turn/weapon_repair.h"
#include "state/counter_codes.h"
#include "support/board_builder.h"
#include "support/dice_script.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

using test::BoardBuilder;
using test::GameFixture;
using test::LoggedLine;
using test::State_For_Rolls;

constexpr int WEAPONS_X = 5, WEAPONS_Y = 7;
using test::ADMIN_GREEN;
using test::ADMIN_RED;

LoggedLine Plain(const std::string& text) { return {text, false, {0, 0, 0}}; }
LoggedLine Green(const std::string& text) { return {text, true, ADMIN_GREEN}; }
LoggedLine Red(const std::string& text) { return {text, true, ADMIN_RED}; }

struct Bench : GameFixture, ::testing::Test {
    BoardBuilder b{doc};
    Bench()
    {
        b.hex(WEAPONS_X, WEAPONS_Y).control = NAT_GERMAN;
        doc.phasingSide = NAT_GERMAN;
        doc.otherSide = NAT_RUSSIAN;
        doc.scenario.automaticRally = 0;
        game.ui.selectedHex = {WEAPONS_X, WEAPONS_Y};
    }
    void roll(std::initializer_list<test::Roll> rolls) { dice.set_state(State_For_Rolls(rolls)); }
    // A PzKpfw IIA with a main armament and no machine guns.
    AfvRecord& tank(Nationality side = NAT_GERMAN)
    {
        AfvRecord& v = b.vehicle(WEAPONS_X, WEAPONS_Y, side);
        v.nameIndex = 0;
        v.fireRangeValue = 10;
        v.maRepairNumber = 2;
        for (AfvMgRecord* mg : {&v.bowMg, &v.coaxMg, &v.aaMg}) {
            mg->firepower = NONE;
            mg->repairNumber = 1;
        }
        return v;
    }
};

TEST_F(Bench, EachVehicleWeaponRollsInItsOwnPass)
{
    AfvRecord& v = tank();
    v.maMalfunctioned = 1;
    v.bowMg.firepower = 2;
    v.bowMg.malfunctioned = 1;
    v.coaxMg.firepower = NONE;   // no coaxial gun: never a coaxial line
    v.coaxMg.malfunctioned = 1;
    v.aaMg.firepower = 2;
    v.aaMg.malfunctioned = 1;
    roll({{6, 2}, {6, 2}, {6, 1}});   // main armament 2 <= 2; bow 2 > 1; AA 1 <= 1
    Repair_AFV_Weapons(game);
    EXPECT_EQ(view.log, (std::vector<LoggedLine>{
                            Green("[GE] PzKpfw IIA  has repaired  Main Armament  in HEX: [ 5, 7 ]"), Plain(""),
                            Red("[GE] PzKpfw IIA  failed to repair  Bow Weapon  in HEX: [ 5, 7 ]"), Plain(""),
                            Green("[GE] PzKpfw IIA  has repaired  AA MACHINE GUN  in HEX: [ 5, 7 ]"), Plain(""),
                        }));
    EXPECT_EQ(v.maMalfunctioned, 0);
    EXPECT_EQ(v.bowMg.malfunctioned, 1);
    EXPECT_EQ(v.aaMg.malfunctioned, 0);
    EXPECT_EQ(v.repairTried[0] + v.repairTried[1] + v.repairTried[3], 3);
    EXPECT_EQ(v.repairTried[2], 0);

    // Marked: no second try in the same step.
    view.log.clear();
    v.bowMg.malfunctioned = 1;
    Repair_AFV_Weapons(game);
    EXPECT_TRUE(view.log.empty());
}

TEST_F(Bench, NoRepairRollForADisabledGunAStunnedOrHeldVehicle)
{
    AfvRecord& disabled = tank();
    disabled.maMalfunctioned = 1;
    disabled.maDisabled = 1;
    AfvRecord& stunned = tank();
    stunned.maMalfunctioned = 1;
    stunned.stunned = 1;
    AfvRecord& held = tank();
    held.maMalfunctioned = 1;
    held.ccFlag = 1;
    AfvRecord& enemy = tank(NAT_RUSSIAN);
    enemy.maMalfunctioned = 1;
    const uint16_t before = dice.state();
    Repair_AFV_Weapons(game);
    EXPECT_EQ(dice.state(), before);
    EXPECT_TRUE(view.log.empty());
}

// Under automatic rally every repair die counts 1, a disabled and malfunctioned main armament is
// repaired without a die, and the immobilization die is the die itself: Russian 1 to 3, others 1 to 4.
TEST_F(Bench, AutomaticRallyRepairsAndFreesImmobilizedVehicles)
{
    doc.scenario.automaticRally = 1;
    AfvRecord& v = tank();
    v.maMalfunctioned = 1;
    v.maDisabled = 1;
    v.immobilized = 1;
    v.bowMg.firepower = 2;
    v.bowMg.malfunctioned = 1;
    v.bowMg.repairNumber = 1;
    roll({{6, 6}, {6, 4}});   // bow: 6 counts 1; the immobilization die 4: a German is freed
    Repair_AFV_Weapons(game);
    EXPECT_EQ(view.log, (std::vector<LoggedLine>{
                            Green("[GE] PzKpfw IIA  has repaired  Bow Weapon  in HEX: [ 5, 7 ]"), Plain(""),
                            Green("[GE] PzKpfw IIA  has repaired  Main Armament  in HEX: [ 5, 7 ]"), Plain(""),
                            Plain("[GE] PzKpfw IIA  is no longer Immobilized  in HEX: [ 5, 7 ]"), Plain(""),
                        }));
    EXPECT_EQ(v.maDisabled + v.maMalfunctioned + v.immobilized + v.bowMg.malfunctioned, 0);

    struct Case { Nationality side; int die; bool freed; } cases[] = {
        {NAT_RUSSIAN, 3, true}, {NAT_RUSSIAN, 4, false}, {NAT_AMERICAN, 4, true}, {NAT_BRITISH, 5, false},
    };
    for (const Case& c : cases) {
        doc.phasingSide = c.side;
        AfvRecord& stuck = tank(c.side);
        stuck.fireRangeValue = NONE;
        stuck.immobilized = 1;
        stuck.shocked = 1;   // Shock does not keep it from the check
        view.log.clear();
        roll({{6, c.die}});
        Repair_AFV_Weapons(game);
        EXPECT_EQ(stuck.immobilized, c.freed ? 0 : 1) << c.die;
        ASSERT_FALSE(view.log.empty());
        EXPECT_EQ(view.log[0].text, c.freed ? "[GE] PzKpfw IIA  is no longer Immobilized  in HEX: [ 5, 7 ]"
                                            : "[GE] PzKpfw IIA  failed Immobilization removal check  in HEX: [ 5, 7 ]");
        EXPECT_EQ(stuck.repairTried[0], 1);
        stuck.onMap = 0;   // out of the next case
    }
}

TEST_F(Bench, ShockRecoveryOnOneOrTwoAndAnUnconfirmedKillLostOnFourToSix)
{
    AfvRecord& v = tank();
    v.shocked = 1;
    roll({{6, 2}});
    Recover_AFV_Shock(game);
    EXPECT_EQ(v.shocked, 0);
    EXPECT_EQ(v.unconfirmedKill, 0);
    EXPECT_EQ(view.log_lines(), std::vector<std::string>{"[GE] PzKpfw IIA ID#: 0   is no longer Shocked  in HEX: [ 5, 7 ]"});

    // Stunned: no roll; stunned severely only: it rolls.
    v.shocked = 1;
    v.stunned = 1;
    v.repairTried[4] = v.repairTried[5] = 0;
    const uint16_t before = dice.state();
    Recover_AFV_Shock(game);
    EXPECT_EQ(dice.state(), before);
    EXPECT_EQ(v.shocked, 1);

    v.stunned = 0;
    v.stunnedSevere = 1;
    view.log.clear();
    roll({{6, 1}});
    Recover_AFV_Shock(game);
    EXPECT_EQ(v.shocked, 0);

    // Next step: an Unconfirmed Kill recovers on 1 to 3.
    v.stunnedSevere = 0;
    v.unconfirmedKill = 1;
    v.repairTried[4] = v.repairTried[5] = 0;
    view.log.clear();
    roll({{6, 3}});
    Recover_AFV_Shock(game);
    EXPECT_EQ(v.unconfirmedKill, 0);
    EXPECT_EQ(view.log_lines(),
              std::vector<std::string>{"[GE] PzKpfw IIA ID#: 0  is no longer Unconfirmed Kill  in HEX: [ 5, 7 ]"});

    v.unconfirmedKill = 1;
    v.repairTried[4] = v.repairTried[5] = 0;
    view.log.clear();
    roll({{6, 4}});
    Recover_AFV_Shock(game);
    EXPECT_EQ(v.eliminated, 1);
    ASSERT_FALSE(view.log.empty());
    EXPECT_EQ(view.log[0], Red("[GE] PzKpfw IIA ID#: 0  failed to recuperate from Unconfirmed Kill  in HEX: [ 5, 7 ]"));
}

// With nothing selected (the no-hex pair a game starts with, and the computer's segments) the
// recovery reads no hex but the vehicle's own: the die is rolled and logged as ever, and the
// selection lists end empty. With a hex selected they end holding that hex again.
TEST_F(Bench, ShockRecoveryWithNoHexSelected)
{
    game.ui.selectedHex = {NONE, NONE};
    AfvRecord& v = tank();
    v.shocked = 1;
    roll({{6, 5}});
    Recover_AFV_Shock(game);
    EXPECT_EQ(v.shocked, 0);
    EXPECT_EQ(v.unconfirmedKill, 1);
    EXPECT_EQ(v.repairTried[4], 1);
    EXPECT_EQ(v.repairTried[5], 1);
    EXPECT_EQ(view.log, (std::vector<LoggedLine>{
                            Red("[GE] PzKpfw IIA ID#: 0  failed to recuperate from Shock  in HEX: [ 5, 7 ]")}));
    EXPECT_EQ(game.ui.selectionListHex, (HexPair{NONE, NONE}));
    EXPECT_EQ(doc.selAfv, NONE);
    EXPECT_EQ(doc.selUnits[0], NONE);

    // A hex selected elsewhere: the lists come back to it.
    UnitRecord& squad = b.unit(9, 9, NAT_GERMAN);
    game.ui.selectedHex = {9, 9};
    v.unconfirmedKill = 0;
    v.shocked = 1;
    v.repairTried[4] = v.repairTried[5] = 0;
    view.log.clear();
    roll({{6, 1}});
    Recover_AFV_Shock(game);
    EXPECT_EQ(v.shocked, 0);
    EXPECT_EQ(view.log_lines(), std::vector<std::string>{"[GE] PzKpfw IIA ID#: 0   is no longer Shocked  in HEX: [ 5, 7 ]"});
    EXPECT_EQ(game.ui.selectionListHex, (HexPair{9, 9}));
    EXPECT_EQ(doc.selUnits[0], squad.id);
    EXPECT_EQ(doc.selAfv, NONE);
}

// Who picks up which abandoned weapon: squads take weapons that are not radios, leaders radios,
// crews guns, each of their own nationality; a tired unit needs 1 to 4, a fresh one 1 to 5.
TEST_F(Bench, RecoveryTakesOnlyTheUnitsOwnKindOfPiece)
{
    struct Case { int die; bool tired; bool taken; } dice_[] = {{5, false, true}, {6, false, false}, {4, true, true}, {5, true, false}};
    for (const auto& c : dice_) {
        GameFixture f;
        BoardBuilder fb{f.doc};
        fb.hex(WEAPONS_X, WEAPONS_Y).control = NAT_GERMAN;
        f.doc.phasingSide = NAT_GERMAN;
        UnitRecord& s = fb.unit(WEAPONS_X, WEAPONS_Y, NAT_GERMAN);
        s.tired = c.tired ? 1 : 0;
        SupportWeaponRecord& mg = fb.free_weapon(WEAPONS_X, WEAPONS_Y, NAT_GERMAN, SW_GE_LIGHT_MG);
        f.dice.set_state(State_For_Rolls({{1, 1}, {6, uint16_t(c.die)}}));
        Recover_SW_Units(f.game);
        EXPECT_EQ(s.supportWeapon, c.taken ? mg.id : uint16_t(NONE)) << c.die << " tired " << c.tired;
        EXPECT_EQ(mg.owner, c.taken ? int16_t(s.id) : int16_t(NONE));
        ASSERT_EQ(f.view.log_lines().size(), 1u);
        EXPECT_EQ(f.view.log_lines()[0], c.taken ? "[GE] SQUAD: 1st Line  recovered  [GE] SW: LIGHT MG in HEX: [ 5, 7 ]"
                                                 : "[GE] SQUAD: 1st Line  failed to recover  [GE] SW: LIGHT MG in HEX: [ 5, 7 ]");
        EXPECT_EQ(s.weaponTransferred, 1);
    }

    // A squad never takes a radio nor a Russian weapon, a leader never a machine gun.
    UnitRecord& squad = b.unit(WEAPONS_X, WEAPONS_Y, NAT_GERMAN);
    UnitRecord& leader = b.unit(WEAPONS_X, WEAPONS_Y, NAT_GERMAN, UNIT_LEADER);
    b.free_weapon(WEAPONS_X, WEAPONS_Y, NAT_GERMAN, SW_GE_RADIO);
    b.free_weapon(WEAPONS_X, WEAPONS_Y, NAT_RUSSIAN, SW_RU_RADIO);
    b.free_weapon(WEAPONS_X, WEAPONS_Y, NAT_RUSSIAN, SupportWeaponType{8});   // [RU] LIGHT MG
    const uint16_t before = dice.state();
    Recover_SW_Units(game);
    EXPECT_EQ(dice.state(), before);
    EXPECT_EQ(squad.supportWeapon, uint16_t(NONE));
    SupportWeaponRecord& mg = b.free_weapon(WEAPONS_X, WEAPONS_Y, NAT_GERMAN, SW_GE_LIGHT_MG);
    squad.weaponTransferred = 1;   // the squad has had its try
    roll({{1, 1}, {6, 1}});        // one German radio for the leader: taken on 1
    Recover_Radio_Leaders(game);
    EXPECT_EQ(leader.supportWeapon, 0);   // the German radio, record 0
    EXPECT_EQ(mg.owner, int16_t(NONE));
}

// Two squads and one abandoned machine gun: the first in slot order tries; when it fails the gun
// has left the list and the second gets no try in this segment.
TEST_F(Bench, OnePieceIsTriedOncePerHex)
{
    UnitRecord& first = b.unit(WEAPONS_X, WEAPONS_Y, NAT_GERMAN);
    UnitRecord& second = b.unit(WEAPONS_X, WEAPONS_Y, NAT_GERMAN);
    b.free_weapon(WEAPONS_X, WEAPONS_Y, NAT_GERMAN, SW_GE_LIGHT_MG);
    roll({{1, 1}, {6, 6}});
    Recover_SW_Units(game);
    EXPECT_EQ(first.weaponTransferred, 1);
    EXPECT_EQ(second.weaponTransferred, 0);
    EXPECT_EQ(view.log_lines().size(), 1u);

    // A unit that rallied through a leader this segment (it tried to rally) does not pick up.
    GameFixture f;
    BoardBuilder fb{f.doc};
    fb.hex(WEAPONS_X, WEAPONS_Y).control = NAT_GERMAN;
    f.doc.phasingSide = NAT_GERMAN;
    fb.unit(WEAPONS_X, WEAPONS_Y, NAT_GERMAN).triedToRally = 1;
    fb.free_weapon(WEAPONS_X, WEAPONS_Y, NAT_GERMAN, SW_GE_LIGHT_MG);
    const uint16_t before = f.dice.state();
    Recover_SW_Units(f.game);
    EXPECT_EQ(f.dice.state(), before);
}

// A crew with a malfunctioned gun and a malfunctioned support weapon tries both in one pass, and
// under automatic rally every repair with a repair number of 1 or more succeeds.
TEST_F(Bench, ACrewTriesItsGunAndItsWeaponAndAutomaticRallyRepairsBoth)
{
    doc.scenario.automaticRally = 1;
    UnitRecord& crew = b.crew(WEAPONS_X, WEAPONS_Y, NAT_GERMAN);
    OrdnanceRecord& gun = b.manned_gun(crew, 1008);
    gun.nameIndex = 8;
    gun.malfunctioned = 1;
    gun.repair = 1;
    SupportWeaponRecord& mg = b.carried_weapon(crew, SW_GE_LIGHT_MG);
    mg.malfunctioned = 1;
    mg.repair = 1;
    roll({{6, 6}, {6, 6}});
    Repair_Ordnance(game);
    Repair_Support_Weapons(game);   // the crew is marked now: no second try
    EXPECT_EQ(gun.malfunctioned + mg.malfunctioned, 0);
    EXPECT_EQ(view.log, (std::vector<LoggedLine>{
                            Green("[GE] CREW  has repaired  [GE] 7.5cm PaK 40 AT  in HEX: [ 5, 7 ]"), Plain(""),
                            Green("[GE] CREW  has repaired  [GE] SW: LIGHT MG  in HEX: [ 5, 7 ]"), Plain(""),
                        }));
}

} // namespace
} // namespace gh
