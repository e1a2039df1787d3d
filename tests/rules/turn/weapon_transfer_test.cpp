// Handing weapons on with W in the Administrative segment: who may hold what, which ticked units
// count, the refusals in the order the walk meets them, and the guns' own step after the support
// weapons'.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/game.h"
#include "rules/selection/selection.h"
#include "rules/turn/weapon_transfer.h"
#include "session/player_inputs.h"
#include "state/counter_codes.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

using test::BoardBuilder;
using test::GameFixture;

// The single hex on which every unit of these tests is placed and which the bench selects.
constexpr int TRANSFER_X = 6, TRANSFER_Y = 9;

// GameFixture comes first among the bases, so doc already exists when b is built over it.
struct TransferBench : GameFixture, ::testing::Test {
    BoardBuilder b{doc};
    TransferBench()
    {
        b.hex(TRANSFER_X, TRANSFER_Y);
        doc.phasingSide = NAT_GERMAN;
        doc.otherSide = NAT_RUSSIAN;
        // Tests start in segment SEG_ADMIN_1B with the game running and the German side phasing; a
        // test that needs another side or segment sets it after construction.
        doc.segment = SEG_ADMIN_1B;
        game.ui.gameRunning = true;
        game.ui.selectedHex = {TRANSFER_X, TRANSFER_Y};
    }
    // Units join the transfer hex in creation order, which gives their stack slots: the first unit
    // made is slot 0.
    UnitRecord& unit(UnitClass cls = UNIT_SQUAD, Nationality side = NAT_GERMAN) { return b.unit(TRANSFER_X, TRANSFER_Y, side, cls); }
    // Selects the hex and ticks the units of the given stack slots, as the player does in the tree.
    void tick(std::initializer_list<int> slots)
    {
        Select_Hex(game, TRANSFER_X, TRANSFER_Y);
        for (int slot : slots) doc.selUnitChosen[slot] = 1;
    }
};

// Each case builds the hex (units in slot order), ticks some slots and presses W once: either
// the refusal shown, or the one log line written.
struct TransferCase {
    const char* name;
    // The phasing side for the row; the Molotov rows switch it to the Russian side.
    Nationality side;
    std::function<void(TransferBench&)> build;
    // Stack slots to tick, counted in the order build made the units.
    std::vector<int> ticked;
    const char* message;   // the refusal, or nullptr
    const char* logLine;   // the line after the action, or nullptr
};

// The leader in slot 0 carries w and an empty squad sits in slot 1, so the transfer would hand w
// to the squad.
void Leader_With(TransferBench& t, SupportWeaponType w)
{
    t.b.carried_weapon(t.unit(UNIT_LEADER), w);
    t.unit();
}
// An empty leader sits in slot 0 and the squad in slot 1 carries w, so the transfer would hand w
// to the leader.
void Squad_With(TransferBench& t, SupportWeaponType w)
{
    t.unit(UNIT_LEADER);
    t.b.carried_weapon(t.unit(), w);
}

const TransferCase kCases[] = {
    {"RadioToASquad", NAT_GERMAN, [](TransferBench& t) { Leader_With(t, SW_GE_RADIO); }, {0, 1},
     "Sorry, only a LEADER may possess RADIO Support Weapon.", nullptr},
    {"MolotovToASquad", NAT_RUSSIAN,
     [](TransferBench& t) {
         // The crew made first holds slot 0 and the projector; the squad in slot 1 is the would-be
         // receiver.
         t.b.carried_weapon(t.b.crew(TRANSFER_X, TRANSFER_Y, NAT_RUSSIAN), SW_RU_MOLOTOV_PROJECTOR);
         t.unit(UNIT_SQUAD, NAT_RUSSIAN);
     },
     {0, 1}, "Sorry, only a Russian CREW may possess MOLOTOV PROJECTOR Support Weapon.", nullptr},
    {"MolotovToARussianCrew", NAT_RUSSIAN,
     [](TransferBench& t) {
         t.b.carried_weapon(t.b.crew(TRANSFER_X, TRANSFER_Y, NAT_RUSSIAN), SW_RU_MOLOTOV_PROJECTOR);
         t.b.crew(TRANSFER_X, TRANSFER_Y, NAT_RUSSIAN);
     },
     {0, 1}, nullptr, "[RU] CREW   has transfered its SUPPORT WEAPON to   [RU] CREW"},
    {"HeavyMgToALeader", NAT_GERMAN, [](TransferBench& t) { Squad_With(t, SW_GE_HEAVY_MG); }, {0, 1},
     "Sorry, a LEADER may not possess MEDIUM or HEAVY MACHINE GUN Support Weapon.", nullptr},
    {"LightMortarToALeader", NAT_GERMAN, [](TransferBench& t) { Squad_With(t, SW_GE_LIGHT_MTR); }, {0, 1},
     "Sorry, a LEADER may not possess LIGHT MORTAR Support Weapon.", nullptr},
    {"FlameThrowerToALeader", NAT_GERMAN, [](TransferBench& t) { Squad_With(t, SW_GE_FLAME_THROWER); }, {0, 1},
     "Sorry, a LEADER may not possess FLAME THROWER Support Weapon.", nullptr},
    {"LightMgToALeader", NAT_GERMAN, [](TransferBench& t) { Squad_With(t, SW_GE_LIGHT_MG); }, {0, 1}, nullptr,
     "[GE] SQUAD: 1st Line   has transfered its SUPPORT WEAPON to   [GE] LEADER: Sergeant C"},
    {"ThreeGoodOrderUnits", NAT_GERMAN,
     [](TransferBench& t) {
         // Three good-order units are ticked with one of them carrying, so the press is refused
         // for the count before any weapon moves.
         t.b.carried_weapon(t.unit(), SW_GE_LIGHT_MG);
         t.unit();
         t.unit();
     },
     {0, 1, 2}, "Please select TWO Good Order Units in order to transfer/exchange SUPPORT WEAPON(s).", nullptr},
    {"ABrokenThirdIsLeftOut", NAT_GERMAN,
     [](TransferBench& t) {
         // The broken unit in slot 0 is ticked but not counted, so slots 1 and 2 make up the two
         // and the weapon passes between them.
         t.unit().broken = 1;
         t.b.carried_weapon(t.unit(), SW_GE_LIGHT_MG);
         t.unit();
     },
     {0, 1, 2}, nullptr, "[GE] SQUAD: 1st Line   has transfered its SUPPORT WEAPON to   [GE] SQUAD: 1st Line"},
    {"AThirdOfTheOtherSide", NAT_GERMAN,
     [](TransferBench& t) {
         // This row and the next three tick a bad third unit, and each refuses with that unit's
         // own message rather than the count of two.
         t.b.carried_weapon(t.unit(), SW_GE_LIGHT_MG);
         t.unit();
         t.unit(UNIT_SQUAD, NAT_RUSSIAN);
     },
     {0, 1, 2}, "Wrong Side Unit selected", nullptr},
    {"AThirdInCloseCombat", NAT_GERMAN,
     [](TransferBench& t) {
         t.b.carried_weapon(t.unit(), SW_GE_LIGHT_MG);
         t.unit();
         t.unit().closeCombat = 1;
     },
     {0, 1, 2}, "Sorry, this Unit is involved in CLOSE COMBAT", nullptr},
    {"AThirdInMelee", NAT_GERMAN,
     [](TransferBench& t) {
         t.b.carried_weapon(t.unit(), SW_GE_LIGHT_MG);
         t.unit();
         t.unit().melee = 1;
     },
     {0, 1, 2}, "Sorry, this Unit is involved in MELEE", nullptr},
    {"AThirdThatRecoveredAWeapon", NAT_GERMAN,
     [](TransferBench& t) {
         t.b.carried_weapon(t.unit(), SW_GE_LIGHT_MG);
         t.unit();
         t.unit().weaponTransferred = 1;
     },
     {0, 1, 2}, "Sorry, this Unit doesn't have action point available to transfer/exchange SUPPORT WEAPON.", nullptr},
    {"ACrewHandsOverItsGun", NAT_GERMAN,
     [](TransferBench& t) {
         // A crew manning a gun and a second crew, neither with a support weapon: only the gun
         // step acts, and its log names ORDNANCE.
         t.b.manned_gun(t.b.crew(TRANSFER_X, TRANSFER_Y, NAT_GERMAN), 1008);
         t.b.crew(TRANSFER_X, TRANSFER_Y, NAT_GERMAN);
     },
     {0, 1}, nullptr, "[GE] CREW   has transfered its ORDNANCE to   [GE] CREW"},
    {"ThreeUnitsAndAGun", NAT_GERMAN,
     [](TransferBench& t) {
         // With no support weapon in the hex, the only message is the gun step's own count
         // refusal, naming ORDNANCE.
         t.b.manned_gun(t.b.crew(TRANSFER_X, TRANSFER_Y, NAT_GERMAN), 1008);
         t.unit();
         t.unit();
     },
     {0, 1, 2}, "Please select TWO Good Order Units in order to transfer/exchange ORDNANCE.", nullptr},
};

class TransferTable : public TransferBench, public ::testing::WithParamInterface<TransferCase> {};

// Each row expects either exactly one message and no log line, or no message and exactly one log
// line.
TEST_P(TransferTable, OnePressOfW)
{
    const TransferCase& c = GetParam();
    doc.phasingSide = c.side;
    c.build(*this);
    // Selecting the hex with nothing ticked and then ticking the row's slots does what tick would,
    // since ticked is a vector and tick takes an initializer list.
    tick(std::initializer_list<int>{});
    for (int slot : c.ticked) doc.selUnitChosen[slot] = 1;
    Transfer_Exchange_Weapons(game);
    if (c.message) {
        EXPECT_EQ(view.messages, std::vector<std::string>{c.message});
        EXPECT_TRUE(view.log_lines().empty());
    } else {
        EXPECT_TRUE(view.messages.empty());
        EXPECT_EQ(view.log_lines(), std::vector<std::string>{c.logLine});
    }
}

INSTANTIATE_TEST_SUITE_P(Refusals, TransferTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A leader in slot 0 and a squad with a light mortar in slot 1: the refused transfer leaves the
// mortar's owner and the squad's holding as they were and marks neither unit.
TEST_F(TransferBench, RefusalChangesNothing)
{
    UnitRecord& leader = unit(UNIT_LEADER);
    UnitRecord& squad = unit();
    SupportWeaponRecord& mortar = b.carried_weapon(squad, SW_GE_LIGHT_MTR);
    tick({0, 1});
    Transfer_Exchange_Weapons(game);
    EXPECT_EQ(squad.supportWeapon, mortar.id);
    EXPECT_EQ(mortar.owner, int16_t(squad.id));
    EXPECT_EQ(leader.supportWeapon, uint16_t(NONE));
    EXPECT_EQ(squad.weaponTransferred + leader.weaponTransferred, 0);
}

// A carries a support weapon and B mans a gun: the weapon passes to B and marks A, so the gun step
// that follows finds A without an action left.
TEST_F(TransferBench, AWeaponPassedOnLeavesNoActionForTheGunStep)
{
    UnitRecord& a = unit();
    UnitRecord& crew = b.crew(TRANSFER_X, TRANSFER_Y, NAT_GERMAN);
    SupportWeaponRecord& mg = b.carried_weapon(a, SW_GE_LIGHT_MG);
    OrdnanceRecord& gun = b.manned_gun(crew, 1008);
    tick({0, 1});
    Transfer_Exchange_Weapons(game);
    EXPECT_EQ(crew.supportWeapon, mg.id);
    EXPECT_EQ(mg.owner, int16_t(crew.id));
    EXPECT_EQ(a.weaponTransferred, 1);
    EXPECT_EQ(crew.ordnance, gun.id);
    EXPECT_EQ(gun.crew, int16_t(crew.id));
    // The press yields two outputs: one log line from the support weapon step and one message from
    // the gun step.
    EXPECT_EQ(view.log_lines(), std::vector<std::string>{"[GE] SQUAD: 1st Line   has transfered its SUPPORT WEAPON to   [GE] CREW"});
    EXPECT_EQ(view.messages,
              std::vector<std::string>{"Sorry, this Unit doesn't have action point available to transfer/exchange ORDNANCE."});
}

TEST_F(TransferBench, TwoCrewsExchangeTheirGunsWhenThePlayerSaysYes)
{
    UnitRecord& a = b.crew(TRANSFER_X, TRANSFER_Y, NAT_GERMAN);
    UnitRecord& c = b.crew(TRANSFER_X, TRANSFER_Y, NAT_GERMAN);
    OrdnanceRecord& pak = b.manned_gun(a, 1008);
    OrdnanceRecord& mortar = b.manned_gun(c, 1000);
    // The queued answer says yes to the one exchange question the press asks.
    view.yesNoAnswers = {true};
    tick({0, 1});
    Transfer_Exchange_Weapons(game);
    EXPECT_EQ(view.questions, std::vector<std::string>{"[GE] CREW   as well as   [GE] CREW   have ORDNANCE and will exchange "
                                                       "them, are you sure you want to proceed?"});
    EXPECT_EQ(a.ordnance, mortar.id);
    EXPECT_EQ(mortar.crew, int16_t(a.id));
    EXPECT_EQ(c.ordnance, pak.id);
    EXPECT_EQ(pak.crew, int16_t(c.id));
    // An exchange marks both crews, unlike a one-way transfer, which marks only the giver.
    EXPECT_EQ(a.weaponTransferred + c.weaponTransferred, 2);
    EXPECT_EQ(view.log_lines(), std::vector<std::string>{"[GE] CREW   and   [GE] CREW   have exchanged their ORDNANCE"});
}

// The receiver of a transfer is not marked: it may hand the weapon on to a third unit in the same
// segment, while the first giver may do nothing more.
TEST_F(TransferBench, TheReceiverMayHandTheWeaponOn)
{
    UnitRecord& a = unit();
    UnitRecord& r = unit();
    UnitRecord& c = unit();
    SupportWeaponRecord& mg = b.carried_weapon(a, SW_GE_LIGHT_MG);
    tick({0, 1});
    Transfer_Exchange_Weapons(game);
    // The second press ticks slots 1 and 2, so r gives and c receives.
    tick({1, 2});
    Transfer_Exchange_Weapons(game);
    EXPECT_EQ(c.supportWeapon, mg.id);
    EXPECT_EQ(mg.owner, int16_t(c.id));
    EXPECT_EQ(r.supportWeapon, uint16_t(NONE));
    // After the second press r, as giver, is marked and c, as receiver, is not.
    EXPECT_EQ(r.weaponTransferred, 1);
    EXPECT_EQ(c.weaponTransferred, 0);
    EXPECT_TRUE(view.messages.empty());
}

// Two ticked units with nothing to hand on: neither step writes a message, a log line or a
// question.
TEST_F(TransferBench, UnitsCarryingNothingDoNothing)
{
    unit();
    unit();
    tick({0, 1});
    Transfer_Exchange_Weapons(game);
    EXPECT_TRUE(view.messages.empty());
    EXPECT_TRUE(view.log_lines().empty());
    EXPECT_TRUE(view.questions.empty());
}

// W is the Administrative segments' key only: in a Fire segment it reaches no rule.
TEST_F(TransferBench, WOutsideTheAdministrativeSegmentsDoesNothing)
{
    UnitRecord& a = unit();
    UnitRecord& r = unit();
    SupportWeaponRecord& mg = b.carried_weapon(a, SW_GE_LIGHT_MG);
    doc.segment = SEG_FIRE_1;
    tick({0, 1});
    // Input_Key answers Refused, and the weapon stays where it was.
    EXPECT_EQ(Input_Key(game, 'W').outcome, InputOutcome::Refused);
    EXPECT_EQ(r.supportWeapon, uint16_t(NONE));
    EXPECT_TRUE(view.log_lines().empty());

    // W is accepted in every Administrative segment; the first press moves the weapon to r, and
    // the later ones, with a already marked, leave it with r.
    for (Segment s : {SEG_ADMIN_1A, SEG_ADMIN_1B, SEG_ADMIN_2A, SEG_ADMIN_2B}) {
        doc.segment = s;
        // Streams the segment value so a failure names the segment.
        EXPECT_EQ(Input_Key(game, 'W').outcome, InputOutcome::Done) << s.v;
    }
    EXPECT_EQ(r.supportWeapon, mg.id);
}

} // namespace
} // namespace gh
