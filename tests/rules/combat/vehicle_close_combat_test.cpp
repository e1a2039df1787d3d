/*
 * Tests close combat against a vehicle: the attack on a tank, the machine-gun firepower a vehicle
 * answers with, which squad types count as special, and how a vehicle is released from melee.
 * TankHex puts a stopped American tank alone in a hex with a German squad and leader, both flagged
 * for close combat and vsAfv. bout_line rebuilds the opening log line through Unit_Type_Name and
 * Afv_Name, so the expected text follows those tables. Each test fixes the dice, calls one
 * routine, and checks the log lines and the fields it changed on the tank, units and hex.
 */
#include <gtest/gtest.h>

#include "data/afv_names.h"
#include "data/unit_names.h"
#include "game/text_format.h"
#include "rules/combat/vehicle_close_combat.h"
#include "support/board_builder.h"
#include "support/dice_script.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

// German assault engineers (type 1) with a -1 leader have advanced into the hex of a stopped
// American tank that has no infantry with it.
struct TankHex : test::GameFixture {
    test::BoardBuilder board{doc};
    AfvRecord* tank;
    UnitRecord* squad;
    UnitRecord* leader;

    TankHex()
    {
        doc.phasingSide = NAT_GERMAN;
        doc.otherSide = NAT_AMERICAN;
        board.hex(10, 10);
        tank = &board.vehicle(10, 10, NAT_AMERICAN);
        tank->typeCode = 7000;
        tank->nameIndex = 100;
        tank->topKind = 303;
        tank->stopped = 1;
        tank->ccFlag = 1;
        // Bow and coax guns have firepower 2 each, and there is no AA gun.
        tank->bowMg.firepower = 2;
        tank->coaxMg.firepower = 2;
        tank->aaMg.firepower = NONE;
        // The attackers sit in the second stack, with the tank in the hex's vehicle slot.
        squad = &board.unit_in_second_stack(10, 10, NAT_GERMAN);
        squad->unitType = 1;
        squad->firepower = 6;
        leader = &board.unit_in_second_stack(10, 10, NAT_GERMAN, UNIT_LEADER);
        leader->leadershipDrm = -1;
        for (UnitRecord* u : {squad, leader}) {
            u->closeCombat = 1;
            u->vsAfv = 1;
        }
    }

    std::string bout_line() const
    {
        // The double and triple spaces must match the logged line exactly. Afv_Name(100) matches
        // the tank's nameIndex.
        return Format_Text("%s ID#: %d  and  %s ID#: %d   are in CC with   %s ID#: %d  in HEX [ %d, %d ]",
                           Unit_Type_Name(leader->unitType), leader->id, Unit_Type_Name(squad->unitType), squad->id,
                           Afv_Name(100), tank->id, 10, 10);
    }
};

TEST(VehicleCloseCombat, KillNumberSevenDestroysOnSixAndImmobilizesOnSeven)
{
    {
        TankHex h;
        // Roll 7, leader -1: 6 is below 5 + 1 (leader) + 1 (assault engineers).
        h.dice.set_state(test::State_For_Rolls({{6, 3}, {6, 4}}));
        // The return value is 1 here, and the comment says no infantry defends.
        EXPECT_EQ(CC_Against_AFV(h.game, NAT_GERMAN, 0, 10, 10), 1);  // no infantry defends
        // An eliminated tank logs an empty line, then its own line, then the result line.
        EXPECT_EQ(h.view.log_lines(),
                  (std::vector<std::string>{h.bout_line(), "", "[RU] SU-85 ID#: 0  has been eliminated  in HEX: [ 10, 10 ]",
                                            "CLOSE COMBAT Result: AFV Eliminated", " "}));
    }
    {
        TankHex h;
        // Roll 8 - 1 = 7: immobilized; the coaxial gun answers once (2 against 7: column 3), here 12.
        h.dice.set_state(test::State_For_Rolls({{6, 4}, {6, 4}, {6, 6}, {6, 6}}));
        EXPECT_EQ(CC_Against_AFV(h.game, NAT_GERMAN, 0, 10, 10), 1);
        const std::string immobilized =
            Format_Text("%s ID#: %d  is IMMOBILIZED  in HEX [ %d, %d ]", Afv_Name(100), int(h.tank->id), 10, 10);
        EXPECT_EQ(h.view.log_lines(),
                  (std::vector<std::string>{h.bout_line(), immobilized, "CLOSE COMBAT Result: AFV IMMOBILIZED", " ",
                                            "CLOSE COMBAT Result: No Effect", " "}));
        // After an immobilized result, these four checks pin the tank's state.
        EXPECT_EQ(h.tank->immobilized, 1);
        EXPECT_EQ(h.tank->crewExposed, 0);
        EXPECT_EQ(h.tank->aiOrder, 0);
        EXPECT_EQ(h.tank->turretArcChange, NONE);
    }
}

TEST(VehicleCloseCombat, ALeaderAloneHasKillNumberTwoAndNoModifier)
{
    TankHex h;
    // Clearing the squad's flags leaves the leader fighting alone.
    h.squad->vsAfv = 0;
    h.squad->closeCombat = 0;
    // Roll 3 with the leader's -1 would be 2 (equal, immobilized); alone he adds nothing: 3 > 2.
    h.dice.set_state(test::State_For_Rolls({{6, 1}, {6, 2}, {6, 6}, {6, 6}}));
    CC_Against_AFV(h.game, NAT_GERMAN, 0, 10, 10);
    // Index 1 holds the result, because a No Effect bout logs nothing between the opening line and
    // the result.
    EXPECT_EQ(h.view.log_lines()[1], "CLOSE COMBAT Result: No Effect");
}

TEST(VehicleCloseCombat, BoxcarsCostTheGroupAPieceUnlessTheCrewIsOutOfAction)
{
    TankHex h;
    // Only two rolls are scripted and the log ends after the result, so a shocked tank uses no
    // further roll.
    h.tank->shocked = 1;  // no reduction roll, and no machine-gun answer
    h.dice.set_state(test::State_For_Rolls({{6, 6}, {6, 6}}));
    CC_Against_AFV(h.game, NAT_GERMAN, 0, 10, 10);
    EXPECT_EQ(h.view.log_lines(), (std::vector<std::string>{h.bout_line(), "CLOSE COMBAT Result: No Effect", " "}));
}

TEST(VehicleCloseCombat, MachineGunsThatCount)
{
    struct Case {
        const char* what;
        int16_t type;
        int16_t coax, aa;
        int32_t exposed, shocked;
        int firepower;
        bool lacks;
    };
    // Coax alone gives 2, and an exposed crew adds the AA gun for 2 + 4 = 6. Type 5036 buttoned up
    // still counts its AA gun. Firepower 0 and lacking machine guns are separate answers: both
    // type-based zero rows report lacks false.
    const Case cases[] = {
        {"coax only, buttoned up", 7000, 2, NONE, 0, 0, 2, false},
        {"coax and AA, crew exposed", 7000, 2, 4, 1, 0, 6, false},
        {"shocked", 7000, 2, 4, 1, 1, 0, true},
        {"assault gun of group A", 5027, 2, NONE, 0, 0, 0, false},
        {"group C without an AA gun", 5036, 2, NONE, 0, 0, 0, false},
        {"group C buttoned up with its AA gun", 5036, NONE, 3, 0, 0, 3, false},
        {"no coax, no AA", 7000, NONE, NONE, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        TankHex h;
        h.tank->typeCode = c.type;
        h.tank->coaxMg.firepower = c.coax;
        h.tank->aaMg.firepower = c.aa;
        h.tank->crewExposed = c.exposed;
        h.tank->shocked = c.shocked;
        // The bow gun is set to NONE in every row, so it never enters the totals.
        h.tank->bowMg.firepower = NONE;
        EXPECT_EQ(AFV_CC_MG_Firepower(h.game, h.tank->id), c.firepower) << c.what;
        EXPECT_EQ(AFV_Lacks_CC_MG(h.game, h.tank->id), c.lacks) << c.what;
    }
}

TEST(VehicleCloseCombat, SpecialKindsAreTheListedSquadTypes)
{
    TankHex h;
    // Each of these squad types must count as a special kind.
    for (uint16_t type : {1, 3, 22, 25, 42, 43, 44, 46, 60}) {
        h.squad->unitType = type;
        EXPECT_TRUE(Is_Unit_CC_Special_Kind(h.game, h.squad->id)) << type;
    }
    for (uint16_t type : {0, 2, 45, 11}) {
        h.squad->unitType = type;
        EXPECT_FALSE(Is_Unit_CC_Special_Kind(h.game, h.squad->id)) << type;
    }
    // An id of NONE is answered false.
    EXPECT_FALSE(Is_Unit_CC_Special_Kind(h.game, NONE));
}

TEST(VehicleCloseCombat, AVehicleDrivingOutOfAMeleeLeavesTheHexToTheEnemy)
{
    TankHex h;
    h.tank->ccFlag = 0;
    h.tank->meleeHeld = 1;
    for (UnitRecord* u : {h.squad, h.leader}) {
        u->closeCombat = 0;
        u->melee = 1;
    }
    // After the release, the squad and leader are expected in the first two slots of the first
    // stack.
    const int squadSlot = 0, leaderSlot = 1;
    Release_AFV_From_Melee(h.game, h.tank->id, 10, 10);
    const HexRecord& hex = h.doc.hex(10, 10);
    EXPECT_EQ(hex.units[squadSlot], h.squad->id);
    EXPECT_EQ(hex.units[leaderSlot], h.leader->id);
    EXPECT_EQ(hex.units2[squadSlot], NONE);
    // With no friendly unit left behind, the hex passes to the German side and the Germans leave
    // melee.
    EXPECT_EQ(hex.control, NAT_GERMAN);
    EXPECT_EQ(h.squad->melee, 0);
    EXPECT_EQ(h.squad->vsAfv, 0);
    EXPECT_EQ(h.tank->meleeHeld, 0);
    EXPECT_EQ(hex.afv, h.tank->id);  // the movement takes the vehicle out afterwards
}

TEST(VehicleCloseCombat, WithFriendsLeftBehindTheEnemyStaysInMelee)
{
    TankHex h;
    h.tank->ccFlag = 0;
    h.tank->meleeHeld = 1;
    // A friendly American unit still in melee keeps the Germans in the second stack and in melee.
    // Only vsAfv is cleared.
    UnitRecord& friendly = h.board.unit(10, 10, NAT_AMERICAN);
    friendly.melee = 1;
    h.squad->melee = 1;
    Release_AFV_From_Melee(h.game, h.tank->id, 10, 10);
    EXPECT_EQ(h.doc.hex(10, 10).units2[0], h.squad->id);
    EXPECT_EQ(h.squad->melee, 1);
    EXPECT_EQ(h.squad->vsAfv, 0);

    // A vehicle held by nothing drives off without any change.
    TankHex free;
    // Without meleeHeld, the release leaves the squad's vsAfv flag and stack unchanged.
    free.tank->ccFlag = 0;
    Release_AFV_From_Melee(free.game, free.tank->id, 10, 10);
    EXPECT_EQ(free.squad->vsAfv, 1);
    EXPECT_EQ(free.doc.hex(10, 10).units2[0], free.squad->id);
}

} // namespace
} // namespace gh
