// Recovering a lying support weapon or gun, leaving the map through an exit hex, and turning a
// gun's covered arc: each refusal with its text, the die of a recovery, the counters of an exit
// and the cost of a turn.

#include <gtest/gtest.h>

#include "data/support_weapon_names.h"
#include "data/unit_names.h"
#include "rules/selection/selection.h"
#include "rules/movement/covered_arc_commands.h"
#include "session/unit_commands.h"
#include "support/board_builder.h"
#include "support/dice_script.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

// Each test runs with two human players, the German side phasing, in the first Fire segment, with
// contents shown and the game marked running.
struct Commands : ::testing::Test {
    test::GameFixture f;
    CQARVDoc& doc = f.doc;
    test::BoardBuilder board{doc};
    void SetUp() override
    {
        f.Seat_Two_Humans(NAT_GERMAN, NAT_RUSSIAN, NAT_GERMAN);
        doc.segment = SEG_FIRE_1;
        doc.scenario.contentsHidden = 0;
        f.game.ui.gameRunning = true;
    }
    // Selects hex (x, y) and chooses the given item codes.
    void Choose(int x, int y, std::vector<int32_t> codes)
    {
        f.game.ui.selectedHex = {x, y};
        f.game.ui.selectionShown = true;
        f.game.ui.selectionPanelUp = true;
        Select_Hex(f.game, x, y);
        Select_Tree_Units(f.game, codes);
    }
};

TEST_F(Commands, RecoveryTakesTheWeaponOnADieBelowSixAndOnlyOnce)
{
    UnitRecord& squad = board.unit(5, 5, NAT_GERMAN);
    SupportWeaponRecord& mg = board.free_weapon(5, 5, NAT_GERMAN, SupportWeaponType{0});
    Choose(5, 5, {int32_t(squad.id), 2000 + mg.id});
    // This scripted roll {6, 5} recovers the weapon here but fails for a tired unit in the next
    // test.
    f.dice.set_state(test::State_For_Rolls({{6, 5}}));
    OnRecover(f.game);
    EXPECT_TRUE(f.view.messages.empty()) << f.view.messages.front();
    EXPECT_EQ(squad.supportWeapon, mg.id);
    EXPECT_EQ(mg.owner, int16_t(squad.id));
    // weaponTransferred marks the unit's action as used.
    EXPECT_EQ(squad.weaponTransferred, 1);
    EXPECT_EQ(f.view.log_lines(), std::vector<std::string>{std::string(Unit_Type_Name(squad.unitType)) + "  recovered  " +
                                                            Support_Weapon_Name(mg.type)});
}

// The same roll fails for a tired unit, yet the try still spends the action, so a second try is
// refused with the action-point message.
TEST_F(Commands, ATiredUnitFailsOnAFive)
{
    UnitRecord& squad = board.unit(5, 5, NAT_GERMAN);
    squad.tired = 1;
    SupportWeaponRecord& mg = board.free_weapon(5, 5, NAT_GERMAN, SupportWeaponType{0});
    Choose(5, 5, {int32_t(squad.id), 2000 + mg.id});
    f.dice.set_state(test::State_For_Rolls({{6, 5}}));
    OnRecover(f.game);
    EXPECT_EQ(squad.supportWeapon, NONE);
    EXPECT_EQ(mg.owner, NONE);
    EXPECT_EQ(squad.weaponTransferred, 1) << "a failed try uses the action too";
    ASSERT_EQ(f.view.log_lines().size(), 1u);
    EXPECT_NE(f.view.log_lines()[0].find("  failed to recover  "), std::string::npos);

    Choose(5, 5, {int32_t(squad.id), 2000 + mg.id});
    OnRecover(f.game);
    EXPECT_EQ(f.view.messages.back(), "Sorry, this UNIT doesn't have action point available to recover SUPPORT WEAPON.");
}

// Ordnance mixed with a support weapon, ordnance picked by a squad that is not a crew, and no unit
// selected at all are each refused with their own text. In the last case the weapon stays without
// an owner.
TEST_F(Commands, RecoveryRefusals)
{
    UnitRecord& squad = board.unit(5, 5, NAT_GERMAN);
    SupportWeaponRecord& mg = board.free_weapon(5, 5, NAT_GERMAN, SupportWeaponType{0});
    OrdnanceRecord& gun = board.free_gun(5, 5, NAT_GERMAN, 1000);
    Choose(5, 5, {int32_t(squad.id), 2000 + mg.id, 3000 + gun.id});
    OnRecover(f.game);
    EXPECT_EQ(f.view.messages.back(), "Sorry, ORDNANCE and SUPPORT WEAPON cannot be recovered together");

    Choose(5, 5, {int32_t(squad.id), 3000 + gun.id});
    OnRecover(f.game);
    EXPECT_EQ(f.view.messages.back(), "Sorry, only CREW can recover ORDNANCE");

    Choose(5, 5, {2000 + mg.id});
    OnRecover(f.game);
    EXPECT_EQ(f.view.messages.back(), "Please select only ONE Good Order UNIT that doesn't posses a SUPPORT WEAPON yet.");
    EXPECT_EQ(mg.owner, NONE);
}

// A hex that is not an exit, an exit of the other side (EXIT_HEX_RU for the German player), and an
// empty selection are each refused with their own text, and the unit stays on the map.
TEST_F(Commands, ExitRefusesAHexThatIsNoExitOrNotTheSides)
{
    UnitRecord& squad = board.unit(5, 5, NAT_GERMAN);
    Choose(5, 5, {int32_t(squad.id)});
    OnExitMap(f.game);
    EXPECT_EQ(f.view.messages.back(), "HEX: [ 5, 5 ] is not an Exit type of HEX");
    doc.hex(5, 5).exitCode = EXIT_HEX_RU;
    OnExitMap(f.game);
    EXPECT_EQ(f.view.messages.back(), "Wrong Exit HEX selected for GERMAN PLAYER");
    EXPECT_EQ(squad.onMap, 1);
    Choose(5, 5, {});
    OnExitMap(f.game);
    EXPECT_EQ(f.view.messages.back(), "Please select one UNIT to leave the scenario");
}

// The unit and its carried weapon both leave: the weapon is no longer possessed, side A's squad
// exit counter rises, and the log holds one line per piece followed by a blank line.
TEST_F(Commands, ExitTakesTheUnitAndItsWeaponOffAndCountsThem)
{
    doc.scenario.fogOfWar = FOW_OFF;
    UnitRecord& squad = board.unit(5, 5, NAT_GERMAN);
    SupportWeaponRecord& mg = board.carried_weapon(squad, SupportWeaponType{0});
    doc.hex(5, 5).exitCode = EXIT_HEX_GE;
    doc.hex(5, 5).onScreen = 1;
    Choose(5, 5, {int32_t(squad.id)});
    OnExitMap(f.game);
    EXPECT_TRUE(f.view.messages.empty());
    EXPECT_EQ(squad.onMap, 0);
    EXPECT_EQ(squad.exitedMap, 1);
    EXPECT_EQ(mg.exitedMap, 1);
    EXPECT_EQ(mg.possessed, 0);
    EXPECT_EQ(doc.exitedA[VK_SQUAD], 1);
    EXPECT_EQ(doc.hex(5, 5).units[0], NONE);
    const std::vector<std::string> lines = f.view.log_lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::string(Unit_Type_Name(squad.unitType)) + " ID#: 0 Has Exited Map from HEX: [ 5, 5 ]");
    EXPECT_EQ(lines[1], std::string(Support_Weapon_Name(mg.type)) + " ID#: 0 Has Exited Map from HEX: [ 5, 5 ]");
    EXPECT_EQ(lines[2], "");
}

// A gun set up in this segment and turn turns for free, with facing 5 wrapping to 0. A gun set up
// earlier pays: each turn adds 1 to caChangeCount and a DRM of 1, doubled to 2 in woods, so two
// turns give a DRM of 4.
TEST_F(Commands, AGunPlacedThisSegmentTurnsFreeAnEarlierOnePays)
{
    UnitRecord& crew = board.crew(5, 5, NAT_GERMAN);
    OrdnanceRecord& gun = board.manned_gun(crew, 1000);
    gun.facing = 5;
    gun.setupSegment = doc.segment;
    gun.setupTurn = int16_t(doc.turn);
    Choose(5, 5, {3000 + gun.id});
    OnRotateCA_A(f.game);
    EXPECT_EQ(gun.facing, 0);
    EXPECT_EQ(gun.caChangeDrm, 0);
    EXPECT_EQ(gun.caChanged, 0);

    gun.setupSegment = SEG_SETUP_A;
    gun.setupTurn = 0;
    doc.turn = 2;
    doc.hex(5, 5).terrain = TER_WOODS;
    OnRotateCA_D(f.game);
    EXPECT_EQ(gun.facing, 5);
    EXPECT_EQ(gun.caChangeCount, 1);
    EXPECT_EQ(gun.caChangeDrm, 2) << "doubled in woods";
    EXPECT_EQ(gun.caChanged, 1);
    OnRotateCA_D(f.game);
    EXPECT_EQ(gun.caChangeCount, 2);
    EXPECT_EQ(gun.caChangeDrm, 4);
    EXPECT_EQ(f.view.log_lines().back().find("ID#: 0  has changed CA  in HEX [ 5, 5 ]") != std::string::npos, true)
        << f.view.log_lines().back();
}

// A gun that moved, or whose crew already fired, cannot turn. In the Movement segment, turning A
// is refused with the Defensive First Fire message and turning D because it is not the opposite
// side's gun.
TEST_F(Commands, CoveredArcRefusals)
{
    UnitRecord& crew = board.crew(5, 5, NAT_GERMAN);
    OrdnanceRecord& gun = board.manned_gun(crew, 1000);
    Choose(5, 5, {3000 + gun.id});
    gun.moved = 1;
    OnRotateCA_A(f.game);
    EXPECT_EQ(f.view.messages.back(), "ORDNANCE that moved can't change its CA");
    gun.moved = 0;
    crew.fired = 1;
    OnRotateCA_A(f.game);
    EXPECT_EQ(f.view.messages.back(), "ORDNANCE attached to CREW UNIT that already fired its inherent FP cannot change CA");
    crew.fired = 0;
    doc.segment = SEG_MOVEMENT_1;
    OnRotateCA_A(f.game);
    EXPECT_EQ(f.view.messages.back(), "Only enemy ORDNANCE Weapon, engaged in Defensive First Fire; can change its CA");
    OnRotateCA_D(f.game);
    EXPECT_EQ(f.view.messages.back(), "Only the opposite side ORDNANCE can rotate its CA");
}

} // namespace
} // namespace gh
