// Automatic placement: which pieces are due, the order of the four passes, the deployment roll
// with its message for a person's piece only, the stacking limits, and what a placement writes
// (the same bookkeeping as a person's placement).

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ai/setup/auto_placement.h"
#include "data/afv_names.h"
#include "session/auto_setup.h"
#include "setup_fixture.h"
#include "support/dice_script.h"

namespace gh {
namespace {

using test::SetupFixture;

// --- due

struct DueCase {
    const char* name;
    std::function<void(SetupFixture&, UnitRecord&)> change;
    bool due;
};

// Each case starts from a fresh fixture, applies its change to the waiting piece, and expects the
// due test to give the stated answer; the name becomes the test's suffix.
class UnitDue : public testing::TestWithParam<DueCase> {};

TEST_P(UnitDue, FollowsEachCondition)
{
    SetupFixture f;
    // The fixture's waiting piece is German, off the map and enters at turn 0, so with no change
    // it is due, as the first case checks.
    UnitRecord& u = f.waiting();
    GetParam().change(f, u);
    EXPECT_EQ(Unit_Due_For_Auto_Placement(f.doc, u.id), GetParam().due);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnitDue,
    testing::Values(
        DueCase{"waiting", [](SetupFixture&, UnitRecord&) {}, true},
        DueCase{"other_side", [](SetupFixture&, UnitRecord& u) { u.side = NAT_RUSSIAN; }, false},
        DueCase{"eliminated", [](SetupFixture&, UnitRecord& u) { u.eliminated = 1; }, false},
        DueCase{"exited", [](SetupFixture&, UnitRecord& u) { u.exitedMap = 1; }, false},
        DueCase{"enters_later", [](SetupFixture&, UnitRecord& u) { u.entryTurn = 1; }, false},
        DueCase{"entered_earlier", [](SetupFixture& f, UnitRecord& u) { f.doc.turn = 3, u.entryTurn = 2; }, true},
        DueCase{"placed_in_an_earlier_segment", [](SetupFixture&, UnitRecord& u) { u.placedSegment = SEG_SETUP_B, u.placedTurn = 0; }, false},
        DueCase{"placed_in_this_segment_of_another_turn",
                [](SetupFixture&, UnitRecord& u) { u.placedSegment = SEG_SETUP_A, u.placedTurn = 1; }, false},
        DueCase{"placed_and_removed_in_this_segment",
                [](SetupFixture&, UnitRecord& u) { u.placedSegment = SEG_SETUP_A, u.placedTurn = 0; }, true},
        DueCase{"on_the_map", [](SetupFixture&, UnitRecord& u) { u.onMap = 1; }, false},
        DueCase{"failed_to_deploy", [](SetupFixture&, UnitRecord& u) { u.mayDeploy = 0; }, false},
        DueCase{"held_back_from_a_person", [](SetupFixture&, UnitRecord& u) { u.oobHidden = 1; }, false},
        DueCase{"held_back_but_the_computers",
                [](SetupFixture& f, UnitRecord& u) {
                    // A held-back piece is withheld only while a person plays its side; once the
                    // computer plays the Germans it is due again.
                    u.oobHidden = 1;
                    f.Computer_Plays_Germans();
                },
                true}),
    [](const testing::TestParamInfo<DueCase>& info) { return info.param.name; });

TEST(AfvDue, FollowsTheSameConditions)
{
    SetupFixture f;
    AfvRecord& v = f.waiting_vehicle();
    // Each step changes one field from the state before it, so every expectation tests a single
    // condition: hidden, then computer-played, then not deployable, then entering later.
    EXPECT_TRUE(AFV_Due_For_Auto_Placement(f.doc, v.id));
    v.oobHidden = 1;
    EXPECT_FALSE(AFV_Due_For_Auto_Placement(f.doc, v.id));
    f.Computer_Plays_Germans();
    EXPECT_TRUE(AFV_Due_For_Auto_Placement(f.doc, v.id));
    v.mayDeploy = 0;
    EXPECT_FALSE(AFV_Due_For_Auto_Placement(f.doc, v.id));
    v.mayDeploy = 1;
    v.entryTurn = 4;
    EXPECT_FALSE(AFV_Due_For_Auto_Placement(f.doc, v.id));
}

// --- the passes

TEST(AutoPlaceUnits, PlacesEveryDuePieceOfTheActingSideInItsZone)
{
    SetupFixture f;
    // A fixed seed makes the chosen hexes repeatable without tying the test to particular hexes.
    f.dice.set_state(4242);
    std::vector<int> units;
    for (int i = 0; i < 4; ++i) units.push_back(f.waiting().id);
    units.push_back(f.waiting(UNIT_HALF_SQUAD).id);
    units.push_back(f.waiting(UNIT_LEADER).id);
    units.push_back(f.waiting_crew_with_gun(1003).id);
    // The Russian squad is due for its own side only and must stay off the map, because only the
    // acting German side is placed.
    const int russian = f.waiting(UNIT_SQUAD, NAT_RUSSIAN).id;
    const int vehicle = f.waiting_vehicle().id;

    Auto_Place_Units(f.game);

    for (int u : units) {
        const UnitRecord& r = f.doc.units[u];
        ASSERT_TRUE(r.onMap) << "unit " << u;
        EXPECT_EQ(f.doc.hex(r.hexX, r.hexY).setupZone, test::ZONE) << "unit " << u;
        EXPECT_EQ(r.placedSegment, SEG_SETUP_A);
        EXPECT_EQ(r.placedTurn, 0);
        bool listed = false;
        // The piece must appear in its hex's unit list as well as carry the coordinates, since
        // both sides of the link are written.
        for (uint16_t s : f.doc.hex(r.hexX, r.hexY).units) listed |= s == u;
        EXPECT_TRUE(listed) << "unit " << u;
        EXPECT_EQ(f.doc.hex(r.hexX, r.hexY).control, NAT_GERMAN);
    }
    EXPECT_FALSE(f.doc.units[russian].onMap);
    const AfvRecord& v = f.doc.afvs[vehicle];
    ASSERT_TRUE(v.onMap);
    EXPECT_EQ(f.doc.hex(v.x, v.y).afv, vehicle);
    // Placement raises no messages and no log lines here, because no hex has a deployment roll,
    // and it ends with a map redraw.
    EXPECT_TRUE(f.view.messages.empty());
    EXPECT_TRUE(f.view.log.empty()) << "automatic placement writes no log lines";
    EXPECT_EQ(f.view.calls.back(), "Draw_Map");
}

// Squads go before leaders whatever their record numbers, so a leader finds the stack a squad
// formed in the same call; vehicles go first of all.
TEST(AutoPlaceUnits, VehiclesThenSquadsThenCrewsThenLeaders)
{
    SetupFixture f;
    // The zone is cut to two hexes, so each pass has at most two candidates and one die picks
    // between them.
    f.Keep_Only({{3, 3}, {5, 3}});
    const int leader = f.waiting(UNIT_LEADER).id;
    const int crew = f.waiting_crew_with_gun(1003).id;
    const int squad = f.waiting().id;
    // The records are made leader first, the reverse of the pass order, so passing the test shows
    // that the order comes from the passes and not from record numbers.
    const int vehicle = f.waiting_vehicle().id;
    // Vehicle: 2 candidates, takes (5, 3). Squad: 2, takes (3, 3). Crew: 2 (building-free, no
    // objectives: the open hexes), takes (5, 3). Leader: the leaderless stack of weight 2 with
    // no crew, (3, 3) alone.
    f.dice.set_state(test::State_For_Rolls({{2, 2}, {2, 1}, {2, 2}, {1, 1}}));

    Auto_Place_Units(f.game);

    EXPECT_EQ((HexPair{f.doc.afvs[vehicle].x, f.doc.afvs[vehicle].y}), (HexPair{5, 3}));
    EXPECT_EQ((HexPair{f.doc.units[squad].hexX, f.doc.units[squad].hexY}), (HexPair{3, 3}));
    EXPECT_EQ((HexPair{f.doc.units[crew].hexX, f.doc.units[crew].hexY}), (HexPair{5, 3}));
    EXPECT_EQ((HexPair{f.doc.units[leader].hexX, f.doc.units[leader].hexY}), (HexPair{3, 3}));
}

TEST(AutoPlaceUnits, EverySquadGoesToTheObjectiveBuildingUntilItIsFull)
{
    SetupFixture f;
    // A stone building holding victory points in the zone is the squads' preferred hex.
    f.doc.hex(4, 3).feature = FEAT_STONE_BUILDING;
    f.doc.hex(4, 3).victoryPoints = 8;
    std::vector<int> squads;
    for (int i = 0; i < 4; ++i) squads.push_back(f.waiting().id);
    f.dice.set_state(99);

    Auto_Place_Units(f.game);

    // Three squads fill it, matching the class limit under which a fourth squad is refused, so the
    // fourth goes elsewhere but is still placed.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ((HexPair{f.doc.units[squads[i]].hexX, f.doc.units[squads[i]].hexY}), (HexPair{4, 3}));
    EXPECT_NE((HexPair{f.doc.units[squads[3]].hexX, f.doc.units[squads[3]].hexY}), (HexPair{4, 3}));
    EXPECT_TRUE(f.doc.units[squads[3]].onMap);
}

TEST(AutoPlaceUnits, APieceWithoutAHexStaysOffAndIsDueAgain)
{
    SetupFixture f;
    // An empty zone leaves no candidate hex at all.
    f.Keep_Only({});
    const int u = f.waiting().id;
    Auto_Place_Units(f.game);
    EXPECT_FALSE(f.doc.units[u].onMap);
    // Nothing was stamped on the piece, so it stays due and a later pass can try it again.
    EXPECT_TRUE(Unit_Due_For_Auto_Placement(f.doc, u));
}

TEST(AutoPlaceUnits, LeavesHeldBackPiecesOfAPersonAlone)
{
    SetupFixture f;
    UnitRecord& u = f.waiting();
    u.oobHidden = 1;
    // The first call runs while a person plays the Germans, so the hidden piece is skipped; the
    // second call, after the switch, places it.
    Auto_Place_Units(f.game);
    EXPECT_FALSE(u.onMap);
    f.Computer_Plays_Germans();
    Auto_Place_Units(f.game);
    EXPECT_TRUE(u.onMap);
}

// --- the deployment roll

struct DeployCase {
    const char* name;
    int turn;
    int roll;
    bool computer;
    bool deployed;
    std::vector<std::string> messages;
};

class DeploymentRollUnit : public testing::TestWithParam<DeployCase> {};

TEST_P(DeploymentRollUnit, LetsInOnARollNotAboveTheTurnAsCounted)
{
    const DeployCase& c = GetParam();
    SetupFixture f;
    f.Keep_Only({{3, 3}});
    // Only hexes marked with this entry roll make a piece roll before it is placed.
    f.doc.hex(3, 3).entryRoll = HEX_DEPLOY_ROLL;
    f.doc.turn = int16_t(c.turn);
    if (c.computer) f.Computer_Plays_Germans();
    UnitRecord& u = f.waiting();
    // The first pair picks the only candidate hex; the second is the six-sided deployment die
    // whose result comes from the case.
    f.dice.set_state(test::State_For_Rolls({{1, 1}, {6, c.roll}}));

    Auto_Place_Units(f.game);

    EXPECT_EQ(bool(u.onMap), c.deployed);
    // A failed roll clears the piece's mayDeploy, and a passed one leaves it set, so the flag
    // tracks whether the piece is on the map.
    EXPECT_EQ(bool(u.mayDeploy), c.deployed);
    EXPECT_EQ(f.view.messages, c.messages);
    EXPECT_TRUE(f.view.log.empty());
    // A failed piece leaves no trace in the hex, neither in its stack nor in its control, and it
    // is no longer due because mayDeploy is clear.
    if (!c.deployed) {
        EXPECT_EQ(f.doc.hex(3, 3).units[0], NONE);
        EXPECT_EQ(f.doc.hex(3, 3).control, NONE);
        EXPECT_FALSE(Unit_Due_For_Auto_Placement(f.doc, u.id));
    }
}

// The turn is counted from one, so turn 0 shows as 1; a roll of 2 exceeds it.
const char* const SQUAD_FAILS_TURN_0 = "[GE] SQUAD: 1st Line ID#: 0 cannot deploy, dr Roll [ Red 2] > Current Turn 1 ";

INSTANTIATE_TEST_SUITE_P(
    Cases, DeploymentRollUnit,
    testing::Values(DeployCase{"turn_0_roll_1", 0, 1, false, true, {}},
                    DeployCase{"turn_0_roll_2_person", 0, 2, false, false, {SQUAD_FAILS_TURN_0}},
                    DeployCase{"turn_0_roll_2_computer", 0, 2, true, false, {}},
                    DeployCase{"turn_2_roll_3", 2, 3, false, true, {}},
                    DeployCase{"turn_2_roll_4", 2, 4, true, false, {}},
                    DeployCase{"turn_5_roll_6", 5, 6, false, true, {}}),
    [](const testing::TestParamInfo<DeployCase>& info) { return info.param.name; });

TEST(DeploymentRollVehicle, FailsWithTheVehiclesNameForAPersonOnly)
{
    for (bool computer : {false, true}) {
        SetupFixture f;
        f.Keep_Only({{3, 3}});
        f.doc.hex(3, 3).entryRoll = HEX_DEPLOY_ROLL;
        if (computer) f.Computer_Plays_Germans();
        AfvRecord& v = f.waiting_vehicle();
        // placingWeapon is cleared even when the roll fails.
        f.doc.placingWeapon = 1;
        f.dice.set_state(test::State_For_Rolls({{1, 1}, {6, 5}}));

        Auto_Place_Units(f.game);

        EXPECT_FALSE(v.onMap);
        EXPECT_EQ(v.mayDeploy, 0);
        EXPECT_EQ(f.doc.placingWeapon, 0);
        EXPECT_EQ(f.doc.hex(3, 3).afv, NONE);
        // The message names the vehicle by its type's name instead of the unit class shown for a
        // squad.
        const std::vector<std::string> none, shown{std::string(Afv_Name(0)) +
                                                   " ID#: 0 cannot deploy, dr Roll [ Red 5] > Current Turn 1 "};
        EXPECT_EQ(f.view.messages, computer ? none : shown);
    }
}

// The deployment roll comes before the free slot: a squad sent to a deployment-roll hex whose ten
// slots are full (two squads and eight leaders, within every stacking limit) rolls its die; a
// failed roll costs it its deployment, a good one places nothing. A vehicle sent to a hex that
// has its vehicle rolls too.
TEST(DeploymentRollUnit, IsRolledBeforeTheFreeSlotIsLookedFor)
{
    // A roll of 2 fails and costs the deployment; a roll of 1 passes, but the hex has no free
    // slot, so nothing is placed and mayDeploy stays set.
    for (int roll : {2, 1}) {
        SetupFixture f;
        f.doc.hex(3, 3).entryRoll = HEX_DEPLOY_ROLL;
        UnitRecord& u = f.waiting();
        // Two squads and eight leaders fill the ten slots while keeping within the class and
        // leader limits.
        for (int i = 0; i < 2; ++i) f.standing(3, 3);
        for (int i = 0; i < 8; ++i) f.standing(3, 3, UNIT_LEADER);
        const uint16_t state = test::State_For_Rolls({{6, roll}});
        f.dice.set_state(state);

        Place_Unit_On_Setup_Hex(f.game, u.id, 3, 3);

        // The expected state is exactly one step of the generator's update, so exactly one die was
        // rolled, and the slot search did not refuse the placement before the roll.
        EXPECT_EQ(f.dice.state(), uint16_t(state * 25173 + 13849)) << "one die rolled, roll " << roll;
        EXPECT_EQ(u.mayDeploy, roll == 1 ? 1 : 0) << roll;
        EXPECT_FALSE(u.onMap) << roll;
        const std::vector<std::string> none, failed{SQUAD_FAILS_TURN_0};
        EXPECT_EQ(f.view.messages, roll == 1 ? none : failed) << roll;
    }

    SetupFixture f;
    f.Computer_Plays_Germans();
    f.doc.hex(3, 3).entryRoll = HEX_DEPLOY_ROLL;
    AfvRecord& first = f.waiting_vehicle();
    // The hex already holds the first vehicle, so the second has no room; it still rolls, fails on
    // 5 and loses its deployment without a message, because the computer plays.
    f.doc.hex(3, 3).afv = first.id;
    AfvRecord& second = f.waiting_vehicle();
    f.dice.set_state(test::State_For_Rolls({{6, 5}}));
    Place_AFV_On_Setup_Hex(f.game, second.id, 3, 3);
    EXPECT_EQ(second.mayDeploy, 0);
    EXPECT_FALSE(second.onMap);
    EXPECT_EQ(f.doc.hex(3, 3).afv, first.id);
    EXPECT_TRUE(f.view.messages.empty());
}

// --- what a placement writes

TEST(PlaceAfvOnSetupHex, TurnsHullAndTurretToTheSetUpFacing)
{
    SetupFixture f;
    // The set-up facing of a hex sets the hull facing and, for a vehicle with a turret, the turret
    // facing.
    f.doc.hex(3, 3).setupFacing = 103;
    f.doc.hex(4, 3).setupFacing = 103;
    AfvRecord& tank = f.waiting_vehicle();
    AfvRecord& gunTruck = f.waiting_vehicle(5026);
    // A vehicle without a turret keeps a turret facing of NONE after placement.
    gunTruck.turretFacing = NONE;
    f.doc.placingWeapon = 1;

    Place_AFV_On_Setup_Hex(f.game, tank.id, 3, 3);
    Place_AFV_On_Setup_Hex(f.game, gunTruck.id, 4, 3);

    EXPECT_EQ(tank.hullFacing, 13);
    EXPECT_EQ(tank.turretFacing, 3);
    EXPECT_EQ(gunTruck.hullFacing, 13);
    EXPECT_EQ(gunTruck.turretFacing, NONE);
    EXPECT_EQ(f.doc.placingWeapon, 0);
    EXPECT_EQ(tank.placedSegment, SEG_SETUP_A);
    EXPECT_EQ(f.doc.hex(3, 3).control, NAT_GERMAN);
    // The second placement was the last one, so its vehicle is the one left selected.
    EXPECT_EQ(f.doc.selAfv, gunTruck.id) << "the placed hex is selected";
}

TEST(PlaceUnitOnSetupHex, BringsTheCarriedWeaponAndTheMannedGun)
{
    SetupFixture f;
    UnitRecord& squad = f.waiting();
    SupportWeaponRecord& mg = f.b.carried_weapon(squad, SW_GE_LIGHT_MG);
    // The weapon starts out not possessed; placing its squad sets it possessed, on the squad's hex
    // and stamped with the segment.
    mg.possessed = 0;
    UnitRecord& crew = f.waiting_crew_with_gun(1003);
    OrdnanceRecord& gun = f.doc.ordnance[crew.ordnance];
    UnitRecord& crewOnRoad = f.waiting_crew_with_gun(1004);
    OrdnanceRecord& gunOnRoad = f.doc.ordnance[crewOnRoad.ordnance];
    // Only the first crew's hex has a set-up facing; the road crew's hex has none and is paved,
    // which is what stops emplacement.
    f.doc.hex(5, 2).setupFacing = 102;
    f.doc.hex(6, 2).road = ROAD_PAVED;
    f.doc.placingUnit = 1;

    Place_Unit_On_Setup_Hex(f.game, squad.id, 2, 2);
    Place_Unit_On_Setup_Hex(f.game, crew.id, 5, 2);
    Place_Unit_On_Setup_Hex(f.game, crewOnRoad.id, 6, 2);

    EXPECT_EQ(mg.possessed, 1);
    EXPECT_EQ((HexPair{mg.x, mg.y}), (HexPair{2, 2}));
    EXPECT_EQ(mg.setupSegment, SEG_SETUP_A);
    EXPECT_EQ(gun.possessed, 1);
    EXPECT_EQ((HexPair{gun.x, gun.y}), (HexPair{5, 2}));
    EXPECT_EQ(gun.facing, 2);
    EXPECT_EQ(gun.emplaced, 1);
    EXPECT_EQ(gunOnRoad.facing, 0) << "without a set-up facing the gun faces hexspine 0";
    EXPECT_EQ(gunOnRoad.emplaced, 0) << "not emplaced on a paved road";
    EXPECT_EQ(f.doc.placingUnit, 0);
}

// A refused placement changes nothing at all, the dice included.
TEST(PlaceUnitOnSetupHex, ARefusalChangesNothing)
{
    struct Refusal {
        const char* name;
        std::function<int(SetupFixture&)> arrange;
    };
    const Refusal refusals[] = {
        {"squad_limit",
         [](SetupFixture& f) {
             // With a one-squad limit even a half squad is refused while a squad stands there.
             f.doc.hex(3, 3).squadLimit = HEX_SQUAD_LIMIT_ONE;
             f.standing(3, 3);
             return int(f.waiting(UNIT_HALF_SQUAD).id);
         }},
        {"second_gun",
         [](SetupFixture& f) {
             UnitRecord& other = f.b.crew(3, 3, NAT_GERMAN);
             // A crew with a gun already stands in the hex, so a second manned gun is refused.
             f.b.manned_gun(other, 1003);
             return int(f.waiting_crew_with_gun(1003).id);
         }},
        {"class_limit",
         [](SetupFixture& f) {
             for (int i = 0; i < 3; ++i) f.standing(3, 3);
             return int(f.waiting().id);
         }},
        {"fifth_leader",
         [](SetupFixture& f) {
             for (int i = 0; i < 4; ++i) f.standing(3, 3, UNIT_LEADER);
             return int(f.waiting(UNIT_LEADER).id);
         }},
    };
    for (const Refusal& r : refusals) {
        SetupFixture f;
        // The hex carries a deployment roll, so a refusal that reached the roll would change the
        // dice; the unchanged state shows these limits are checked before rolling.
        f.doc.hex(3, 3).entryRoll = HEX_DEPLOY_ROLL;
        const int u = r.arrange(f);
        f.dice.set_state(777);
        // A byte snapshot of the whole document lets the test compare every field after the
        // refused call.
        std::vector<unsigned char> before(sizeof(CQARVDoc));
        std::memcpy(before.data(), static_cast<const void*>(&f.doc), sizeof(CQARVDoc));

        Place_Unit_On_Setup_Hex(f.game, u, 3, 3);

        EXPECT_EQ(std::memcmp(before.data(), static_cast<const void*>(&f.doc), sizeof(CQARVDoc)), 0) << r.name;
        EXPECT_EQ(f.dice.state(), 777) << r.name;
        // A refusal does not even redraw, so the view records no calls.
        EXPECT_TRUE(f.view.calls.empty()) << r.name;
    }
}

// With nothing selected the player's selection is not loaded from a hex off the grid.
TEST(PlaceUnitOnSetupHex, WithNoHexSelectedLoadsNoSelection)
{
    SetupFixture f;
    // NO_HEX stands for no selection; the placement must still succeed.
    f.game.ui.selectedHex = NO_HEX;
    UnitRecord& u = f.waiting();
    Place_Unit_On_Setup_Hex(f.game, u.id, 3, 3);
    EXPECT_TRUE(u.onMap);
    f.game.ui.selectedHex = {3, 3};
    UnitRecord& second = f.waiting();
    Place_Unit_On_Setup_Hex(f.game, second.id, 3, 3);
    // With the hex selected, its stack is reloaded into the selection, where the second squad
    // placed there is the second entry.
    EXPECT_EQ(f.doc.selUnits[1], second.id) << "the selected hex is loaded again";
}

// --- the button

TEST(OnAutoSetup, PlacesInTheSetUpAndReinforcementsSegmentsOnly)
{
    for (Segment s : {SEG_SETUP_A, SEG_SETUP_B, SEG_REINFORCEMENTS_1, SEG_REINFORCEMENTS_2, SEG_FIRE_1, SEG_ADMIN_1A,
                      SEG_MOVEMENT_2}) {
        SetupFixture f;
        f.doc.segment = s;
        UnitRecord& u = f.waiting();
        OnAutoSetup(f.game);
        // Only the two set-up and the two reinforcement segments place pieces; in the others the
        // button leaves the waiting piece off the map.
        const bool placing = s == SEG_SETUP_A || s == SEG_SETUP_B || s == SEG_REINFORCEMENTS_1 || s == SEG_REINFORCEMENTS_2;
        EXPECT_EQ(bool(u.onMap), placing) << s.v;
    }
}

} // namespace
} // namespace gh
