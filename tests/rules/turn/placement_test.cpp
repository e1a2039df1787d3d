// Placement of infantry and vehicles picked in the set-up tree: the refusals in their order, the
// stacking and squad limits, the deployment roll, and what a placement writes.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/game.h"
#include "rules/turn/placement.h"
#include "state/document.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

using test::BoardBuilder;
using test::GameFixture;

// Dice states and the die of six they roll next.
constexpr uint16_t ROLLS_1 = 5, ROLLS_2 = 0, ROLLS_3 = 3, ROLLS_4 = 1;

constexpr int TX = 5, TY = 5;        // the clicked hex
constexpr int OTHER_X = 20, OTHER_Y = 40;  // a playable hex where side pieces stand before the click

// Compared word for word with the message the view receives.
const char* const STACKING_MESSAGE =
    "Stacking limit reached, a HEX can only have 3 x SQUADs or 6 x HALF-SQUAD/CREW. Note: 1 SQUAD = 2 HALF-SQUAD/CREW";

// Every test starts in set-up segment A of turn 0. Both hexes are created up front so that clicks
// and off-map pieces have somewhere to go.
struct Placement : GameFixture {
    BoardBuilder b{doc};

    Placement()
    {
        doc.segment = SEG_SETUP_A;
        doc.turn = 0;
        b.hex(TX, TY);
        b.hex(OTHER_X, OTHER_Y);
    }

    // A unit off the map, waiting to be placed in the free zone.
    UnitRecord& waiting(Nationality side, UnitClass cls = UNIT_SQUAD)
    {
        // Built in the other hex only so the builder assigns a record; Take_Off then removes the
        // unit again.
        UnitRecord& u = b.unit(OTHER_X, OTHER_Y, side, cls);
        Take_Off(u);
        return u;
    }
    // The gun starts unemplaced, so the placement tests can see whether placing the crew emplaces
    // it.
    UnitRecord& waiting_crew_with_gun(Nationality side, int16_t gunType = 1000)
    {
        UnitRecord& u = b.crew(OTHER_X, OTHER_Y, side);
        b.manned_gun(u, gunType).emplaced = 0;
        Take_Off(u);
        return u;
    }
    // Clears every slot of the other hex that holds this id and leaves the unit off the map, with
    // no position, in the free zone.
    void Take_Off(UnitRecord& u)
    {
        for (uint16_t& s : doc.hex(OTHER_X, OTHER_Y).units)
            if (s == u.id) s = NONE;
        u.onMap = 0;
        u.hexX = u.hexY = NONE;
        u.setupZone = ZONE_FREE;
    }
    void pick(const UnitRecord& u)
    {
        // Writes the fields a set-up tree pick leaves behind: the record id, side, class and zone,
        // plus the flag saying a unit is being placed.
        doc.pickedNumber = int16_t(u.id);
        doc.pickedSide = u.side;
        doc.pickedClass = u.unitClass.v;
        doc.pickedZone = u.setupZone;
        doc.placingUnit = 1;
    }

    AfvRecord& waiting_vehicle(Nationality side)
    {
        // The builder's hex slot is cleared and the vehicle is moved off the map. Hull 10 and
        // turret 0 are the starting facings that the facing cases compare against.
        AfvRecord& a = b.vehicle(OTHER_X, OTHER_Y, side);
        doc.hex(OTHER_X, OTHER_Y).afv = NONE;
        a.onMap = 0;
        a.x = a.y = NONE;
        a.setupCode = ZONE_FREE;
        a.nameIndex = 0;
        a.hullFacing = 10;
        a.turretFacing = 0;
        return a;
    }
    // A vehicle pick raises placingWeapon rather than placingUnit, and takes its class from the
    // kind code.
    void pick(const AfvRecord& a)
    {
        doc.pickedNumber = a.id;
        doc.pickedSide = a.side;
        doc.pickedClass = a.kindCode;
        doc.pickedZone = a.setupCode;
        doc.placingWeapon = 1;
    }
};

// --- infantry refusals

struct UnitRefusal {
    // Used as the test instance name.
    const char* name;
    std::function<const UnitRecord&(Placement&)> arrange;  // returns the picked unit
    // The exact messages the view must show, in order. An empty list means the refusal is silent.
    std::vector<std::string> messages;
    // Whether placingUnit must still be 1 afterwards, so that the next click can retry.
    bool pickKept;
};

class UnitRefusalTest : public testing::TestWithParam<UnitRefusal> {};

TEST_P(UnitRefusalTest, LeavesTheUnitOffTheMap)
{
    // Every refusal must leave the stack, the control, the log and the dice state as they were.
    // The armed deployment roll would come up 1 on ROLLS_1, so an unchanged state shows the
    // refusal came before the die.
    const UnitRefusal& c = GetParam();
    Placement f;
    f.doc.hex(TX, TY).entryRoll = HEX_DEPLOY_ROLL;  // a refusal must come before this die
    const UnitRecord& u = c.arrange(f);
    f.pick(u);
    // A snapshot of all the hex's slots, compared whole after the click.
    const std::vector<uint16_t> stackBefore(std::begin(f.doc.hex(TX, TY).units), std::end(f.doc.hex(TX, TY).units));
    const Nationality controlBefore = f.doc.hex(TX, TY).control;
    f.dice.set_state(ROLLS_1);

    Place_Unit_Setup(f.game, TX, TY);

    EXPECT_EQ(f.view.messages, c.messages);
    EXPECT_EQ(f.doc.placingUnit, c.pickKept ? 1 : 0);
    EXPECT_EQ(u.onMap, 0);
    EXPECT_EQ(std::vector<uint16_t>(std::begin(f.doc.hex(TX, TY).units), std::end(f.doc.hex(TX, TY).units)), stackBefore);
    EXPECT_EQ(f.doc.hex(TX, TY).control, controlBefore);
    EXPECT_EQ(f.dice.state(), ROLLS_1);
    EXPECT_TRUE(f.view.log.empty());
}

// Fills the target with German squads through the builder, which bypasses the limits, then returns
// a waiting unit of the class being placed.
const UnitRecord& Squads_In_Target(Placement& f, int squads, UnitClass placing)
{
    for (int i = 0; i < squads; ++i) f.b.unit(TX, TY, NAT_GERMAN);
    return f.waiting(NAT_GERMAN, placing);
}

INSTANTIATE_TEST_SUITE_P(
    Placement, UnitRefusalTest,
    testing::Values(
        UnitRefusal{"FailedToDeployBefore",
                    [](Placement& f) -> const UnitRecord& {
                        // Failing an earlier deployment drops the pick, unlike the other refusals.
                        UnitRecord& u = f.waiting(NAT_GERMAN);
                        u.mayDeploy = 0;
                        return u;
                    },
                    {"This UNIT failed to deploy already in the current turn and will have to try again next turn"},
                    false},
        UnitRefusal{"GunIntoCrag",
                    [](Placement& f) -> const UnitRecord& {
                        f.doc.hex(TX, TY).overlay = OVL_CRAG;
                        return f.waiting_crew_with_gun(NAT_GERMAN);
                    },
                    {"ORDNANCE cannot be placed into CRAG HEX"}, true},
        UnitRefusal{"LargeGunIntoBuilding",
                    [](Placement& f) -> const UnitRecord& {
                        f.doc.hex(TX, TY).feature = FEAT_STONE_BUILDING;
                        return f.waiting_crew_with_gun(NAT_GERMAN, 1011);
                    },
                    {"Only Small-Target-Size ORDNANCE and AT/INF ORDNANCE that are not large targets may ever occupy a building"},
                    true},
        UnitRefusal{"OutsideThePlayingArea",
                    [](Placement& f) -> const UnitRecord& {
                        // Outside the playing area and water without a bridge both give the same
                        // playable-hex message.
                        f.doc.hex(TX, TY).onMap = 0;
                        return f.waiting(NAT_GERMAN);
                    },
                    {"Sorry, a UNIT can only be placed on Scenario Playable Hexes."}, true},
        UnitRefusal{"WaterWithoutBridge",
                    [](Placement& f) -> const UnitRecord& {
                        f.doc.hex(TX, TY).terrain = TER_WATER;
                        return f.waiting(NAT_GERMAN);
                    },
                    {"Sorry, a UNIT can only be placed on Scenario Playable Hexes."}, true},
        UnitRefusal{"EnemyInTheHex",
                    [](Placement& f) -> const UnitRecord& {
                        // A hex with enemy pieces refuses with the nationality names filled into
                        // the message.
                        f.b.unit(TX, TY, NAT_RUSSIAN);
                        f.doc.hex(TX, TY).control = NAT_RUSSIAN;
                        return f.waiting(NAT_GERMAN);
                    },
                    {"RUSSIAN UNIT is already placed in this HEX, GERMAN UNIT cannot be placed here."}, true},
        UnitRefusal{"BritishInTheHexAmericanPlacing",
                    [](Placement& f) -> const UnitRecord& {
                        f.b.unit(TX, TY, NAT_BRITISH);
                        f.doc.hex(TX, TY).control = NAT_BRITISH;
                        return f.waiting(NAT_AMERICAN);
                    },
                    {"BRITISH UNIT is already placed in this HEX, AMERICAN UNIT cannot be placed here."}, true},
        UnitRefusal{"ControlThatIsNoNationality",
                    [](Placement& f) -> const UnitRecord& {
                        f.b.unit(TX, TY, NAT_GERMAN);
                        // A control value that is no nationality refuses silently and keeps the
                        // pick.
                        f.doc.hex(TX, TY).control = Nationality{1234};
                        return f.waiting(NAT_GERMAN);
                    },
                    {}, true},
        UnitRefusal{"OtherZone",
                    [](Placement& f) -> const UnitRecord& {
                        // The hex's zone differs from the unit's zone by one.
                        f.doc.hex(TX, TY).setupZone = ZONE_GE + 1;
                        UnitRecord& u = f.waiting(NAT_GERMAN);
                        u.setupZone = ZONE_GE;
                        return u;
                    },
                    {"Sorry, Invalid Setup Zone."}, true},
        UnitRefusal{"HexMarkedFreeZone",
                    [](Placement& f) -> const UnitRecord& {
                        // A hex marked as the free zone refuses even a unit from the free zone.
                        f.doc.hex(TX, TY).setupZone = ZONE_FREE;
                        return f.waiting(NAT_GERMAN);
                    },
                    {"Sorry, Invalid Setup Zone."}, true},
        UnitRefusal{"SquadLimitOneHoldsASquad",
                    [](Placement& f) -> const UnitRecord& {
                        // Under a limit of one, one squad already present refuses even a half
                        // squad.
                        f.doc.hex(TX, TY).squadLimit = HEX_SQUAD_LIMIT_ONE;
                        return Squads_In_Target(f, 1, UNIT_HALF_SQUAD);
                    },
                    {"Stacking Limit reached, only one SQUAD UNIT allowed for this HEX."}, true},
        UnitRefusal{"SquadLimitTwoHoldsTwoSquads",
                    [](Placement& f) -> const UnitRecord& {
                        f.doc.hex(TX, TY).squadLimit = HEX_SQUAD_LIMIT_TWO;
                        return Squads_In_Target(f, 2, UNIT_SQUAD);
                    },
                    {"Stacking Limit reached, only two SQUAD UNITs allowed for this HEX."}, true},
        UnitRefusal{"UnknownSquadLimit",
                    [](Placement& f) -> const UnitRecord& {
                        // An unrecognised squad limit refuses silently.
                        f.doc.hex(TX, TY).squadLimit = 1003;
                        return f.waiting(NAT_GERMAN);
                    },
                    {}, true},
        UnitRefusal{"SecondGun",
                    [](Placement& f) -> const UnitRecord& {
                        // A manned gun already in the hex refuses a second crew that brings a gun.
                        f.b.manned_gun(f.b.crew(TX, TY, NAT_GERMAN), 1000);
                        return f.waiting_crew_with_gun(NAT_GERMAN);
                    },
                    {"Only 1 ORDNANCE allowed per HEX"}, true},
        UnitRefusal{"FourthSquad",
                    [](Placement& f) -> const UnitRecord& { return Squads_In_Target(f, 3, UNIT_SQUAD); },
                    {STACKING_MESSAGE}, true},
        UnitRefusal{"SquadOnFiveHalfSquads",
                    [](Placement& f) -> const UnitRecord& {
                        // Five half squads plus a squad, counted as two, makes seven against the
                        // limit of six.
                        for (int i = 0; i < 5; ++i) f.b.unit(TX, TY, NAT_GERMAN, UNIT_HALF_SQUAD);
                        return f.waiting(NAT_GERMAN, UNIT_SQUAD);
                    },
                    {STACKING_MESSAGE}, true},
        UnitRefusal{"HalfSquadOnGunCrewAndTwoSquads",
                    [](Placement& f) -> const UnitRecord& {
                        // A gun crew and two squads already refuse one more half squad.
                        f.b.manned_gun(f.b.crew(TX, TY, NAT_GERMAN), 1000);
                        return Squads_In_Target(f, 2, UNIT_HALF_SQUAD);
                    },
                    {STACKING_MESSAGE}, true},
        UnitRefusal{"FifthLeader",
                    [](Placement& f) -> const UnitRecord& {
                        for (int i = 0; i < 4; ++i) f.b.unit(TX, TY, NAT_GERMAN, UNIT_LEADER);
                        return f.waiting(NAT_GERMAN, UNIT_LEADER);
                    },
                    {"Stacking limit reached, a HEX can only have 4 LEADERs"}, true},
        UnitRefusal{"EmptyHexHeldByTheEnemyOutsideTheZone",
                    [](Placement& f) -> const UnitRecord& {
                        // Enemy control alone does not refuse (see EmptyHexHeldByTheEnemy below),
                        // so the zone check still decides here.
                        f.doc.hex(TX, TY).control = NAT_RUSSIAN;
                        f.doc.hex(TX, TY).setupZone = ZONE_GE + 1;
                        return f.waiting(NAT_GERMAN);
                    },
                    {"Sorry, Invalid Setup Zone."}, true},
        UnitRefusal{"FullStackOfLeadersTakesNoSquad",
                    [](Placement& f) -> const UnitRecord& {
                        // Every slot holds a leader, so there is nowhere to put the squad, and the
                        // refusal is silent.
                        for (int i = 0; i < HEX_UNIT_SLOTS; ++i) f.b.unit(TX, TY, NAT_GERMAN, UNIT_LEADER);
                        return f.waiting(NAT_GERMAN, UNIT_SQUAD);
                    },
                    {}, true}),
    [](const testing::TestParamInfo<UnitRefusal>& info) { return info.param.name; });

// --- infantry placements that pass the limits

struct UnitAccepted {
    const char* name;
    std::function<const UnitRecord&(Placement&)> arrange;
};

class UnitAcceptedTest : public testing::TestWithParam<UnitAccepted> {};

TEST_P(UnitAcceptedTest, TakesTheFirstFreeSlot)
{
    // The unit must be appended after the pieces already in the hex: the last filled slot holds
    // it. Each accepted case puts at least one piece in first, so filled is never 0.
    Placement f;
    const UnitRecord& u = GetParam().arrange(f);
    f.pick(u);

    Place_Unit_Setup(f.game, TX, TY);

    EXPECT_TRUE(f.view.messages.empty());
    EXPECT_EQ(u.onMap, 1);
    int filled = 0;
    while (filled < HEX_UNIT_SLOTS && f.doc.hex(TX, TY).units[filled] != NONE) ++filled;
    EXPECT_EQ(f.doc.hex(TX, TY).units[filled - 1], u.id);
}

INSTANTIATE_TEST_SUITE_P(
    Placement, UnitAcceptedTest,
    testing::Values(
        UnitAccepted{"ThirdSquad", [](Placement& f) -> const UnitRecord& { return Squads_In_Target(f, 2, UNIT_SQUAD); }},
        UnitAccepted{"SixthHalfSquad",
                     [](Placement& f) -> const UnitRecord& {
                         // Six half squads is exactly the limit.
                         for (int i = 0; i < 5; ++i) f.b.unit(TX, TY, NAT_GERMAN, UNIT_HALF_SQUAD);
                         return f.waiting(NAT_GERMAN, UNIT_HALF_SQUAD);
                     }},
        UnitAccepted{"SquadLimitOneHoldsAHalfSquad",
                     [](Placement& f) -> const UnitRecord& {
                         // A half squad does not count as the one squad allowed, so a squad still
                         // goes in.
                         f.doc.hex(TX, TY).squadLimit = HEX_SQUAD_LIMIT_ONE;
                         f.b.unit(TX, TY, NAT_GERMAN, UNIT_HALF_SQUAD);
                         return f.waiting(NAT_GERMAN, UNIT_SQUAD);
                     }},
        UnitAccepted{"LeaderIgnoresTheSquadLimit",
                     [](Placement& f) -> const UnitRecord& {
                         // Three squads and three leaders, stacked past the limit by the builder,
                         // still take a fourth leader.
                         f.doc.hex(TX, TY).squadLimit = HEX_SQUAD_LIMIT_ONE;
                         Squads_In_Target(f, 3, UNIT_SQUAD);
                         for (int i = 0; i < 3; ++i) f.b.unit(TX, TY, NAT_GERMAN, UNIT_LEADER);
                         return f.waiting(NAT_GERMAN, UNIT_LEADER);
                     }},
        UnitAccepted{"EmptyHexHeldByTheEnemy",
                     [](Placement& f) -> const UnitRecord& {
                         // Control of an empty hex by the enemy does not refuse, and placing hands
                         // the hex to the placer.
                         f.doc.hex(TX, TY).control = NAT_RUSSIAN;
                         return f.waiting(NAT_GERMAN);
                     }},
        UnitAccepted{"OwnZone",
                     [](Placement& f) -> const UnitRecord& {
                         f.doc.hex(TX, TY).setupZone = ZONE_GE + 2;
                         UnitRecord& u = f.waiting(NAT_GERMAN);
                         u.setupZone = ZONE_GE + 2;
                         return u;
                     }}),
    [](const testing::TestParamInfo<UnitAccepted>& info) { return info.param.name; });

TEST(Placement, UnitGoesOnTheMapWithItsWeaponAndLeavesThePanelUpToDate)
{
    // A reinforcement takes slot 0 of the empty hex, hands the hex from Russian to German and
    // records the segment and turn. The unowned carried MG becomes possessed and moves with the
    // unit. The selection list points at the hex, the hex units are shown before the set-up tree
    // is refilled, and the map is drawn last.
    Placement f;
    f.doc.segment = SEG_REINFORCEMENTS_2;
    f.doc.turn = 3;
    f.doc.hex(TX, TY).control = NAT_RUSSIAN;  // empty: it changes hands
    f.doc.phasingSide = NAT_GERMAN;
    UnitRecord& u = f.waiting(NAT_GERMAN);
    SupportWeaponRecord& w = f.b.carried_weapon(u, SW_GE_LIGHT_MG);
    w.possessed = 0;
    f.pick(u);

    Place_Unit_Reinforcement(f.game, TX, TY);

    EXPECT_EQ(f.doc.hex(TX, TY).units[0], u.id);
    EXPECT_EQ(f.doc.hex(TX, TY).units[1], NONE);
    EXPECT_EQ(f.doc.hex(TX, TY).control, NAT_GERMAN);
    EXPECT_EQ(f.doc.placingUnit, 0);
    EXPECT_EQ(u.onMap, 1);
    EXPECT_EQ(u.hexX, TX);
    EXPECT_EQ(u.hexY, TY);
    EXPECT_EQ(u.placedSegment, SEG_REINFORCEMENTS_2);
    EXPECT_EQ(u.placedTurn, 3);
    EXPECT_EQ(w.possessed, 1);
    EXPECT_EQ(w.x, TX);
    EXPECT_EQ(w.y, TY);
    EXPECT_EQ(w.setupSegment, SEG_REINFORCEMENTS_2);
    EXPECT_EQ(w.setupTurn, 3);
    EXPECT_EQ(f.game.ui.selectionListHex, (HexPair{TX, TY}));
    EXPECT_TRUE(f.view.messages.empty());
    EXPECT_TRUE(f.view.log.empty());
    const std::vector<std::string>& calls = f.view.calls;
    const auto fill = std::find(calls.begin(), calls.end(), "Fill_Setup_Tree");
    ASSERT_NE(fill, calls.end());
    EXPECT_NE(std::find(calls.begin(), fill, "Display_Hex_Units"), fill);
    EXPECT_EQ(calls.back(), "Draw_Map");
}

TEST(Placement, WeaponOwnedByAnotherUnitStaysWhereItIs)
{
    // The weapon names another owner, so placing the unit neither takes it nor stamps a set-up
    // segment on it.
    Placement f;
    UnitRecord& u = f.waiting(NAT_GERMAN);
    SupportWeaponRecord& w = f.b.carried_weapon(u, SW_GE_LIGHT_MG);
    w.owner = 77;
    w.possessed = 0;
    f.pick(u);

    Place_Unit_Setup(f.game, TX, TY);

    EXPECT_EQ(u.onMap, 1);
    EXPECT_EQ(w.possessed, 0);
    EXPECT_EQ(w.setupSegment, NONE);
}

// The hex's set-up facing and road, and the facing and emplaced flag the gun should end with.
struct GunCase {
    const char* name;
    int16_t setupFacing;
    int16_t road;
    int16_t expectedFacing;
    int32_t expectedEmplaced;
};

class GunPlacementTest : public testing::TestWithParam<GunCase> {};

TEST_P(GunPlacementTest, CrewBringsItsGun)
{
    // The gun starts facing 5. The cases pair a set-up facing of 103 with facing 3, no set-up
    // facing with the kept 5, and 100 on a paved road with 0. The gun ends emplaced except on the
    // paved road.
    const GunCase& c = GetParam();
    Placement f;
    f.doc.hex(TX, TY).setupFacing = c.setupFacing;
    f.doc.hex(TX, TY).road = c.road;
    UnitRecord& crew = f.waiting_crew_with_gun(NAT_GERMAN);
    OrdnanceRecord& gun = f.doc.ordnance[crew.ordnance];
    gun.facing = 5;
    gun.possessed = 0;
    f.pick(crew);

    Place_Unit_Setup(f.game, TX, TY);

    EXPECT_EQ(crew.onMap, 1);
    EXPECT_EQ(gun.possessed, 1);
    EXPECT_EQ(gun.x, TX);
    EXPECT_EQ(gun.y, TY);
    EXPECT_EQ(gun.setupSegment, SEG_SETUP_A);
    EXPECT_EQ(gun.setupTurn, 0);
    EXPECT_EQ(gun.facing, c.expectedFacing);
    EXPECT_EQ(gun.emplaced, c.expectedEmplaced);
}

INSTANTIATE_TEST_SUITE_P(Placement, GunPlacementTest,
                         testing::Values(GunCase{"FacingFromTheHexInTheOpen", 103, NONE, 3, 1},
                                         GunCase{"NoSetUpFacing", NONE, NONE, 5, 1},
                                         GunCase{"OnAPavedRoad", 100, ROAD_PAVED, 0, 0}),
                         [](const testing::TestParamInfo<GunCase>& info) { return info.param.name; });

TEST(Placement, NothingHappensWithoutAPickOrForAUnitOnTheMap)
{
    // Neither call touches the view or the hex: the first because nothing is picked, the second
    // because the unit is already on the map. placingUnit stays at the 1 set before the second
    // call.
    Placement f;
    UnitRecord& u = f.waiting(NAT_GERMAN);
    f.pick(u);
    f.doc.placingUnit = 0;
    Place_Unit_Setup(f.game, TX, TY);
    u.onMap = 1;
    f.doc.placingUnit = 1;
    Place_Unit_Setup(f.game, TX, TY);

    EXPECT_TRUE(f.view.calls.empty());
    EXPECT_EQ(f.doc.hex(TX, TY).units[0], NONE);
    EXPECT_EQ(f.doc.placingUnit, 1);
}

TEST(Placement, ZoneRefusalKeepsThePickForTheNextClick)
{
    // The first click lands outside the unit's zone and is refused. The pick survives, so the
    // second click places the unit in the matching hex, and the refused hex remains uncontrolled.
    Placement f;
    f.b.hex(6, 6).setupZone = ZONE_RU + 4;
    UnitRecord& u = f.waiting(NAT_RUSSIAN);
    u.setupZone = ZONE_RU + 4;
    f.pick(u);

    Place_Unit_Setup(f.game, TX, TY);
    Place_Unit_Setup(f.game, 6, 6);

    EXPECT_EQ(f.view.messages, std::vector<std::string>{"Sorry, Invalid Setup Zone."});
    EXPECT_EQ(f.doc.hex(6, 6).units[0], u.id);
    EXPECT_EQ(f.doc.hex(TX, TY).control, Nationality(NONE));
}

// --- the deployment roll

struct DeployCase {
    const char* name;
    // The document's zero-based turn; the log shows it plus 1 as the current turn.
    int16_t turn;
    uint16_t dice;
    bool deploys;
    // The exact log line. On a failure it is also shown as a message, and it ends with a trailing
    // space.
    std::string line;
};

class DeploymentRollTest : public testing::TestWithParam<DeployCase> {};

TEST_P(DeploymentRollTest, UnitDeploysWhenTheDieIsNotAboveTheTurn)
{
    // The die of six must not exceed the shown turn. The line is logged either way. A failure also
    // shows it as a message, clears mayDeploy and leaves the hex uncontrolled. The pick is dropped
    // in both cases, and the set-up tree is refilled exactly once.
    const DeployCase& c = GetParam();
    Placement f;
    f.doc.turn = c.turn;
    f.doc.hex(TX, TY).entryRoll = HEX_DEPLOY_ROLL;
    UnitRecord& u = f.waiting(NAT_GERMAN);
    f.pick(u);
    f.dice.set_state(c.dice);

    Place_Unit_Setup(f.game, TX, TY);

    EXPECT_EQ(f.view.log_lines(), std::vector<std::string>{c.line});
    EXPECT_EQ(f.view.messages, c.deploys ? std::vector<std::string>{} : std::vector<std::string>{c.line});
    EXPECT_EQ(u.onMap, c.deploys ? 1 : 0);
    EXPECT_EQ(u.mayDeploy, c.deploys ? 1 : 0);
    EXPECT_EQ(f.doc.placingUnit, 0);
    // The hex changes hands only when the unit goes in.
    EXPECT_EQ(f.doc.hex(TX, TY).control, c.deploys ? NAT_GERMAN : Nationality(NONE));
    EXPECT_EQ(std::count(f.view.calls.begin(), f.view.calls.end(), "Fill_Setup_Tree"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Placement, DeploymentRollTest,
    testing::Values(
        DeployCase{"FirstTurnRollOne", 0, ROLLS_1, true,
                   "[GE] SQUAD: 1st Line ID#: 0 deployed, dr Roll [ Red 1] <= Current Turn 1"},
        DeployCase{"FirstTurnRollTwo", 0, ROLLS_2, false,
                   "[GE] SQUAD: 1st Line ID#: 0 cannot deploy, dr Roll [ Red 2] > Current Turn 1 "},
        DeployCase{"ThirdTurnRollThree", 2, ROLLS_3, true,
                   "[GE] SQUAD: 1st Line ID#: 0 deployed, dr Roll [ Red 3] <= Current Turn 3"},
        DeployCase{"ThirdTurnRollFour", 2, ROLLS_4, false,
                   "[GE] SQUAD: 1st Line ID#: 0 cannot deploy, dr Roll [ Red 4] > Current Turn 3 "}),
    [](const testing::TestParamInfo<DeployCase>& info) { return info.param.name; });

// --- vehicles

struct VehicleRefusal {
    const char* name;
    std::function<void(Placement&, AfvRecord&)> arrange;
    std::string message;
    bool pickKept;
};

class VehicleRefusalTest : public testing::TestWithParam<VehicleRefusal> {};

TEST_P(VehicleRefusalTest, LeavesTheVehicleOffTheMap)
{
    // The deployment roll is armed after arrange and pick; an unchanged ROLLS_1 state shows that
    // every refusal comes before the die.
    const VehicleRefusal& c = GetParam();
    Placement f;
    AfvRecord& a = f.waiting_vehicle(NAT_GERMAN);
    c.arrange(f, a);
    f.pick(a);
    f.doc.hex(TX, TY).entryRoll = HEX_DEPLOY_ROLL;  // a refusal must come before this die
    const uint16_t slotBefore = f.doc.hex(TX, TY).afv;
    const Nationality controlBefore = f.doc.hex(TX, TY).control;
    f.dice.set_state(ROLLS_1);

    Place_AFV_Setup(f.game, TX, TY);

    EXPECT_EQ(f.view.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(f.doc.placingWeapon, c.pickKept ? 1 : 0);
    EXPECT_EQ(a.onMap, 0);
    EXPECT_EQ(f.doc.hex(TX, TY).afv, slotBefore);
    EXPECT_EQ(f.doc.hex(TX, TY).control, controlBefore);
    EXPECT_EQ(f.dice.state(), ROLLS_1);
    EXPECT_TRUE(f.view.log.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Placement, VehicleRefusalTest,
    testing::Values(
        VehicleRefusal{"SlotTakenEvenOutsideThePlayingArea",
                       [](Placement& f, AfvRecord&) {
                           // An occupied vehicle slot is refused with the stacking message before
                           // the playable-hex check, and the pick is dropped.
                           f.b.vehicle(TX, TY, NAT_GERMAN);
                           f.doc.hex(TX, TY).onMap = 0;
                       },
                       "Stacking limit reached, a HEX can only have one AFV at a time", false},
        VehicleRefusal{"FailedToDeployBefore", [](Placement&, AfvRecord& a) { a.mayDeploy = 0; },
                       "This AFV failed to deploy already in the current turn and will have to try again next turn",
                       false},
        VehicleRefusal{"Crag", [](Placement& f, AfvRecord&) { f.doc.hex(TX, TY).overlay = OVL_CRAG; },
                       "An AFV cannot be placed into CRAG HEX", true},
        VehicleRefusal{"Rubble", [](Placement& f, AfvRecord&) { f.doc.hex(TX, TY).feature = FEAT_STONE_RUBBLE; },
                       "An AFV cannot be placed into a Building/Lumberyard HEX", true},
        VehicleRefusal{"OutsideThePlayingArea", [](Placement& f, AfvRecord&) { f.doc.hex(TX, TY).onMap = 0; },
                       "Sorry, AFVs can only be placed on Scenario Playable Hexes.", true},
        VehicleRefusal{"EnemyInfantry",
                       [](Placement& f, AfvRecord&) {
                           // Enemy infantry refuses a vehicle with the unit wording, naming the
                           // vehicle's side.
                           f.b.unit(TX, TY, NAT_AMERICAN);
                           f.doc.hex(TX, TY).control = NAT_AMERICAN;
                       },
                       "AMERICAN UNIT is already placed in this HEX, GERMAN UNIT cannot be placed here.", true},
        VehicleRefusal{"OtherZone", [](Placement& f, AfvRecord&) { f.doc.hex(TX, TY).setupZone = ZONE_GE + 1; },
                       "Sorry, Invalid Setup Zone.", true},
        VehicleRefusal{"EmptyHexHeldByTheEnemyOutsideTheZone",
                       [](Placement& f, AfvRecord&) {
                           f.doc.hex(TX, TY).control = NAT_RUSSIAN;
                           f.doc.hex(TX, TY).setupZone = ZONE_GE + 1;
                       },
                       "Sorry, Invalid Setup Zone.", true}),
    [](const testing::TestParamInfo<VehicleRefusal>& info) { return info.param.name; });

// The hex's set-up facing, the turret facing before placement, and the hull and turret facings
// expected after.
struct VehicleFacingCase {
    const char* name;
    int16_t setupFacing;
    int16_t turretBefore;
    int16_t expectedHull;
    int16_t expectedTurret;
};

class VehiclePlacementTest : public testing::TestWithParam<VehicleFacingCase> {};

TEST_P(VehiclePlacementTest, TakesTheVehicleSlotAndTheHexFacing)
{
    // Placed through the second set-up call in segment B, next to the side's own infantry, which
    // does not block it. The hex stays German, the vehicle is stamped with the segment and turn,
    // mayDeploy stays 1, and the map is drawn last.
    const VehicleFacingCase& c = GetParam();
    Placement f;
    f.doc.segment = SEG_SETUP_B;
    f.doc.turn = 0;
    f.doc.hex(TX, TY).setupFacing = c.setupFacing;
    f.b.unit(TX, TY, NAT_GERMAN);  // own infantry shares the hex
    f.doc.hex(TX, TY).control = NAT_GERMAN;
    AfvRecord& a = f.waiting_vehicle(NAT_GERMAN);
    a.turretFacing = c.turretBefore;
    f.pick(a);

    Place_AFV_Setup_Second(f.game, TX, TY);

    EXPECT_TRUE(f.view.messages.empty());
    EXPECT_EQ(f.doc.hex(TX, TY).afv, a.id);
    EXPECT_EQ(f.doc.hex(TX, TY).control, NAT_GERMAN);
    EXPECT_EQ(f.doc.placingWeapon, 0);
    EXPECT_EQ(a.onMap, 1);
    EXPECT_EQ(a.x, TX);
    EXPECT_EQ(a.y, TY);
    EXPECT_EQ(a.placedSegment, SEG_SETUP_B);
    EXPECT_EQ(a.placedTurn, 0);
    EXPECT_EQ(a.hullFacing, c.expectedHull);
    EXPECT_EQ(a.turretFacing, c.expectedTurret);
    EXPECT_EQ(a.mayDeploy, 1);
    EXPECT_EQ(f.view.calls.back(), "Draw_Map");
}

INSTANTIATE_TEST_SUITE_P(
    Placement, VehiclePlacementTest,
    testing::Values(VehicleFacingCase{"Turreted", 104, 0, 14, 4},
                    VehicleFacingCase{"WithoutTurret", 102, int16_t(NONE), 12, int16_t(NONE)},
                    VehicleFacingCase{"NoSetUpFacing", int16_t(NONE), 1, 10, 1}),
    [](const testing::TestParamInfo<VehicleFacingCase>& info) { return info.param.name; });

TEST(Placement, VehicleThatFailedToDeployIsRefusedWhenPickedAgain)
{
    // ROLLS_2 rolls a 2, which fails on turn 1. Picking the vehicle again is refused with the
    // earlier-failure message, before any second die. Only the one log line is written, and the
    // pick is dropped.
    Placement f;
    f.doc.hex(TX, TY).entryRoll = HEX_DEPLOY_ROLL;
    AfvRecord& a = f.waiting_vehicle(NAT_GERMAN);
    // Id 0, so the log line reads ID#: 0.
    a.id = 0;
    f.pick(a);
    f.dice.set_state(ROLLS_2);

    Place_AFV_Reinforcement(f.game, TX, TY);
    f.pick(a);
    Place_AFV_Reinforcement(f.game, TX, TY);

    const std::string failed = "[GE] PzKpfw IIA ID#: 0 cannot deploy, dr Roll [ Red 2] > Current Turn 1 ";
    EXPECT_EQ(f.view.log_lines(), std::vector<std::string>{failed});
    EXPECT_EQ(f.view.messages,
              (std::vector<std::string>{failed, "This AFV failed to deploy already in the current turn and will "
                                                "have to try again next turn"}));
    EXPECT_EQ(a.mayDeploy, 0);
    EXPECT_EQ(a.onMap, 0);
    EXPECT_EQ(f.doc.placingWeapon, 0);
}

TEST(Placement, VehicleDeploysOnARollOfOneOnTheFirstTurn)
{
    Placement f;
    f.doc.hex(TX, TY).entryRoll = HEX_DEPLOY_ROLL;
    // Name index 3 gives the name in the log line. A 1 deploys, and the hex's vehicle slot then
    // holds the vehicle's id, 0 as in that line.
    AfvRecord& a = f.waiting_vehicle(NAT_GERMAN);
    a.nameIndex = 3;
    f.pick(a);
    f.dice.set_state(ROLLS_1);

    Place_AFV_Setup(f.game, TX, TY);

    EXPECT_EQ(f.view.log_lines(),
              std::vector<std::string>{"[GE] PzKpfw 35t ID#: 0 deployed, dr Roll [ Red 1] <= Current Turn 1"});
    EXPECT_EQ(f.doc.hex(TX, TY).afv, 0);
}

} // namespace
} // namespace gh
