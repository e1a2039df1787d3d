// The computer's interdiction of a human rout: a German (human) squad routs into an open hex;
// the Russians are the computer's. Who interdicts, in which order, and what the pin check shows.

#include <gtest/gtest.h>

#include "ai/fire/interdiction.h"
#include "rules/fire/vehicles/main_armament.h"
#include "rules/movement/movement_fixture.h"
#include "support/dice_script.h"

namespace gh {
namespace {

// The router's hex. russian() gives each firer a normal range of 4, so a firer at (TX - 4, TY)
// reaches the router at exactly its limit. The out_of_normal_range case lowers that range to 3 and
// so puts the same firer just out of reach.
constexpr int TX = 30, TY = 40;

// Sets up the computer's interdiction in rout segment 2A. Side A, the Russians, is the computer
// and side B is the human. The router is set broken and already moved, and the dice are scripted
// before any test code runs.
struct RoutFixture : test::MovementFixture {
    // As a member initializer this runs before the constructor body, so the router exists when the
    // body sets its flags.
    UnitRecord& router = squad(TX, TY);
    RoutFixture()
    {
        doc.segment = SEG_ROUT_2A;
        doc.controllerA = CTRL_COMPUTER;  // the Russians
        doc.controllerB = CTRL_HUMAN;
        router.broken = 1;
        router.moved = 1;
        // Both morale values are 7. The scripted pin check totals 3 + 4 = 7, and the tests expect
        // that roll to pin the router.
        router.rallyMorale = 7;
        router.morale = 7;
        // The pin check rolls 3 and 4: pinned.
        dice.set_state(test::State_For_Rolls({{6, 3}, {6, 4}}));
    }
    // Places a Russian unit of the given class and marks its hex Russian-controlled. Its normal
    // range is set to 4 to match the 4-hex gap the tests use.
    UnitRecord& russian(int x, int y, UnitClass c = UNIT_SQUAD)
    {
        UnitRecord& u = b.unit(x, y, NAT_RUSSIAN, c);
        doc.hex(x, y).control = NAT_RUSSIAN;
        u.normalRange = 4;
        return u;
    }
};

// One able rifle squad interdicts: the call returns 1, and the router is pinned and marked
// interdicted. The log gets one line and the message list stays empty. The UI fire source and
// selection point at the firer, and the fire target points at the router.
TEST(ComputerInterdiction, AnAbleSquadInRangePinsTheRouterOnce)
{
    RoutFixture f;
    UnitRecord& firer = f.russian(TX - 4, TY);
    EXPECT_EQ(Computer_Interdict_Rout(f.game, TX, TY), 1);
    EXPECT_EQ(f.router.pinned, 1);
    EXPECT_EQ(f.router.interdicted, 1);
    ASSERT_EQ(f.view.log.size(), 1u);
    EXPECT_EQ(f.view.log[0].text, "[GE] SQUAD: 1st Line ID#: 0 is Pinned");
    EXPECT_TRUE(f.view.messages.empty());
    EXPECT_EQ(f.game.ui.fireSource, (HexPair{firer.hexX, firer.hexY}));
    EXPECT_EQ(f.game.ui.selectedHex, (HexPair{firer.hexX, firer.hexY}));
    EXPECT_EQ(f.game.ui.fireTarget, (HexPair{TX, TY}));
    EXPECT_EQ(f.game.ui.targetHex, (HexPair{TX, TY}));
    // The same router is not interdicted twice.
    const uint16_t before = f.dice.state();
    EXPECT_EQ(Computer_Interdict_Rout(f.game, TX, TY), 0);
    EXPECT_EQ(f.dice.state(), before);
}

// One parameter case: a name for the generated test, and a change applied after the firer is
// placed. The change may alter the fixture or the firer.
struct NoInterdictionCase {
    const char* name;
    void (*change)(RoutFixture&, UnitRecord& firer);
};

class NoComputerInterdiction : public testing::TestWithParam<NoInterdictionCase> {};

// Each case must return 0, roll no dice, leave the router uninterdicted and write nothing to the
// log.
TEST_P(NoComputerInterdiction, NothingIsRolled)
{
    RoutFixture f;
    UnitRecord& firer = f.russian(TX - 4, TY);
    GetParam().change(f, firer);
    const uint16_t before = f.dice.state();
    EXPECT_EQ(Computer_Interdict_Rout(f.game, TX, TY), 0);
    EXPECT_EQ(f.dice.state(), before);
    EXPECT_EQ(f.router.interdicted, 0);
    EXPECT_TRUE(f.view.log.empty());
}

// Each case breaks one condition. The smoke sits at (TX - 2, TY), midway on the firer's row.
// no_computer makes both sides human, and computer_routs makes the router Russian, so it belongs
// to the computer.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoComputerInterdiction,
    testing::Values(
        NoInterdictionCase{"out_of_normal_range", [](RoutFixture&, UnitRecord& u) { u.normalRange = 3; }},
        NoInterdictionCase{"leader", [](RoutFixture&, UnitRecord& u) { u.unitClass = UNIT_LEADER; }},
        NoInterdictionCase{"pinned", [](RoutFixture&, UnitRecord& u) { u.pinned = 1; }},
        NoInterdictionCase{"broken", [](RoutFixture&, UnitRecord& u) { u.broken = 1; }},
        NoInterdictionCase{"tired", [](RoutFixture&, UnitRecord& u) { u.tired = 1; }},
        NoInterdictionCase{"out_of_command", [](RoutFixture&, UnitRecord& u) { u.outOfCommand = 1; }},
        NoInterdictionCase{"router_in_woods", [](RoutFixture& f, UnitRecord&) { f.doc.hex(TX, TY).terrain = TER_WOODS; }},
        NoInterdictionCase{"router_low_crawled", [](RoutFixture& f, UnitRecord&) { f.router.lowCrawl = 1; }},
        NoInterdictionCase{"smoke_between", [](RoutFixture& f, UnitRecord&) { f.doc.hex(TX - 2, TY).smoke = SMOKE; }},
        NoInterdictionCase{"no_computer", [](RoutFixture& f, UnitRecord&) { f.doc.controllerA = CTRL_HUMAN; }},
        NoInterdictionCase{"computer_routs", [](RoutFixture& f, UnitRecord&) { f.router.side = NAT_RUSSIAN; }}),
    [](const auto& info) { return std::string(info.param.name); });

// The gunner's own normal range is 1, so only its machine gun, with range 10, can reach the
// router. The rifles at (TX - 4, TY) are expected to fire even though the gunner is met first in
// the scan.
TEST(ComputerInterdiction, InfantryBeforeMachineGunsWhateverTheScanOrder)
{
    RoutFixture f;
    // A machine gun earlier in the scan, a rifle squad later: the squad fires.
    UnitRecord& gunner = f.russian(TX - 3, TY - 2);
    gunner.normalRange = 1;
    SupportWeaponRecord& mg = f.b.carried_weapon(gunner, SW_RU_MEDIUM_MG);
    mg.range = 10;
    mg.acquiredX = 1;
    mg.acquiredY = 1;
    UnitRecord& rifles = f.russian(TX - 4, TY);
    EXPECT_EQ(Computer_Interdict_Rout(f.game, TX, TY), 1);
    EXPECT_EQ(f.game.ui.fireSource, (HexPair{rifles.hexX, rifles.hexY}));
}

// The main armament can interdict only with its turret facing 3 (away) changed to facing 0 (toward
// the router). Even then the whole pass returns 0 while the crew is buttoned up and every machine
// gun has no firepower. A coax machine gun is refused at normal range 3 for a 4-hex shot, and
// fires at normal range 4.
TEST(ComputerInterdiction, AButtonedVehicleUsesItsMachineGunsOnly)
{
    RoutFixture f;
    AfvRecord& tank = f.b.vehicle(TX - 4, TY, NAT_RUSSIAN);
    f.doc.hex(TX - 4, TY).control = NAT_RUSSIAN;
    tank.typeCode = 6000;
    tank.topKind = 303;
    tank.crewExposed = 0;
    tank.turretFacing = 3;  // west
    tank.hullFacing = 13;
    tank.acquiredX = 5;
    tank.acquiredY = 5;
    tank.acquisitionDrm = -1;
    tank.bowMg.firepower = NONE;
    tank.coaxMg.firepower = NONE;
    tank.aaMg.firepower = NONE;
    EXPECT_EQ(AFV_MA_Can_Interdict(f.game, tank.id, TX - 4, TY, TX, TY), 0);  // turret faces away
    tank.turretFacing = 0;  // east, toward the router
    tank.hullFacing = 10;
    EXPECT_EQ(AFV_MA_Can_Interdict(f.game, tank.id, TX - 4, TY, TX, TY), 1);
    EXPECT_EQ(Computer_Interdict_Rout(f.game, TX, TY), 0) << "buttoned up: no main armament";
    tank.coaxMg.firepower = 4;
    tank.coaxMg.normalRange = 3;
    EXPECT_EQ(AFV_MG_Can_Interdict(f.game, tank.id, AFV_WEAPON_COAX, TX - 4, TY, TX, TY), 0) << "normal range only";
    tank.coaxMg.normalRange = 4;
    EXPECT_EQ(Computer_Interdict_Rout(f.game, TX, TY), 1);
    // After the coax fires, the vehicle's acquisition is cleared: the 5, 5 marker and the -1
    // modifier set above become NONE and 0.
    EXPECT_EQ(tank.acquiredX, int(NONE));
    EXPECT_EQ(tank.acquisitionDrm, 0);
    EXPECT_EQ(f.router.pinned, 1);
}

// The gun sits on the hill at (7, 80). Its interdiction is expected only when the router is two
// hexes away, not one.
TEST(ComputerInterdiction, AnAntiTankGunTwoLevelsUpNeedsTwoHexes)
{
    // Hill level 2 at (7, 80); the router below at (8, 80) one hex away, or at (9, 80) two away.
    for (int distance : {1, 2}) {
        RoutFixture f;
        f.router.hexX = 7 + distance;
        f.router.hexY = 80;
        // Empties the router's old hex slot, so the router is found only at its new hex.
        f.doc.hex(TX, TY).units[0] = NONE;
        f.doc.hex(7 + distance, 80).units[0] = f.router.id;
        f.doc.hex(7 + distance, 80).control = NAT_GERMAN;
        UnitRecord& crew = f.b.crew(7, 80, NAT_RUSSIAN);
        crew.normalRange = 0;  // only the gun reaches (a crew in range would interdict as infantry)
        f.doc.hex(7, 80).control = NAT_RUSSIAN;
        OrdnanceRecord& gun = f.b.manned_gun(crew, 2003);
        gun.facing = 0;
        gun.minRange = 0;
        gun.maxRange = 20;
        // Streaming the distance names the loop pass in a failure message.
        EXPECT_EQ(Computer_Interdict_Rout(f.game, 7 + distance, 80), distance == 2 ? 1 : 0) << distance;
    }
}

} // namespace
} // namespace gh
