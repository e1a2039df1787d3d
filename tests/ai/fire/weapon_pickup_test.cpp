// The computer's weapon pick-ups and leader moves: which weapon a unit is sent for, the order
// by distance band, the candidates left out, and the lone leaders.

#include <gtest/gtest.h>

#include "ai/fire/weapon_pickup.h"
#include "ai/shared/order_codes.h"
#include "fire_fixture.h"

namespace gh {
namespace {

using test::COMPUTER;
using test::FireFixture;
using test::HUMAN;

constexpr SupportWeaponType LIGHT_MG{8};    // Russian light machine gun
constexpr SupportWeaponType LIGHT_MORTAR{14};
constexpr SupportWeaponType FLAME{12};
// The gun type given to free_gun, the same code the target-picker and interdiction tests use for
// manned guns.
constexpr int16_t AT_GUN = 2003;

// One distance case. An expected value of NONE means no order is given and aiPlanned must stay 0.
struct BandCase {
    const char* name;
    SupportWeaponType type;  // NONE type: a gun
    int distance;            // weapon at (2 + distance, 4), unit at (2, 4)
    bool tired;
    int16_t expected;
};

class PickupBands : public testing::TestWithParam<BandCase> {};

// One unit at (2, 4) and one weapon due east are put through the whole pick-up pass. When an order
// is given, the unit must also point at the weapon's id and hex and be marked planned.
TEST_P(PickupBands, OrderFollowsTheDistance)
{
    const BandCase& c = GetParam();
    FireFixture f;
    // A gun is fetched by a crew, and any other weapon by a plain computer unit.
    UnitRecord& u = c.type == SupportWeaponType(NONE) ? f.b.crew(2, 4, COMPUTER) : f.computer_unit(2, 4);
    f.doc.hex(2, 4).control = COMPUTER;
    u.tired = c.tired;
    const int wx = 2 + c.distance;
    int weapon;
    if (c.type == SupportWeaponType(NONE)) weapon = f.b.free_gun(wx, 4, COMPUTER, AT_GUN).id;
    else weapon = f.b.free_weapon(wx, 4, COMPUTER, c.type).id;
    Computer_Assign_Weapon_Pickups(f.game);
    EXPECT_EQ(u.aiOrder, uint16_t(c.expected));
    if (c.expected != int16_t(NONE)) {
        EXPECT_EQ(u.aiTargetIndex, weapon);
        EXPECT_EQ(u.aiTargetX, wx);
        EXPECT_EQ(u.aiTargetY, 4);
        EXPECT_EQ(u.aiPlanned, 1);
    } else {
        EXPECT_EQ(u.aiPlanned, 0);
    }
}

// The worked bands for a gun are: 1 hex is ADJACENT, 4 is NEAR, 6 is FAR, and 7 gets nothing.
// Tiredness turns the gun's 6 and the MG's 5 from FAR into NEAR. A light MG gets move orders,
// ADJACENT at 1 and NEAR at 3, and nothing at 4 whether tired or not. A gun in the unit's own hex
// is not fetched.
INSTANTIATE_TEST_SUITE_P(
    Cases, PickupBands,
    testing::Values(BandCase{"gun_own_hex", SupportWeaponType(NONE), 0, false, NONE},
                    BandCase{"gun_adjacent", SupportWeaponType(NONE), 1, false, ORDER_GET_GUN_ADJACENT},
                    BandCase{"gun_4", SupportWeaponType(NONE), 4, false, ORDER_GET_GUN_NEAR},
                    BandCase{"gun_6", SupportWeaponType(NONE), 6, false, ORDER_GET_GUN_FAR},
                    BandCase{"gun_6_tired", SupportWeaponType(NONE), 6, true, ORDER_GET_GUN_NEAR},
                    BandCase{"gun_7", SupportWeaponType(NONE), 7, false, NONE},
                    BandCase{"mg_3", SW_RU_MEDIUM_MG, 3, false, ORDER_GET_MG_NEAR},
                    BandCase{"mg_5", SW_RU_MEDIUM_MG, 5, false, ORDER_GET_MG_FAR},
                    BandCase{"mg_5_tired", SW_RU_MEDIUM_MG, 5, true, ORDER_GET_MG_NEAR},
                    BandCase{"mg_6", SW_RU_MEDIUM_MG, 6, false, NONE},
                    BandCase{"mortar_1", LIGHT_MORTAR, 1, false, ORDER_GET_MORTAR_ADJACENT},
                    BandCase{"flame_4", FLAME, 4, false, ORDER_GET_FT_FAR},
                    BandCase{"light_mg_1", LIGHT_MG, 1, false, ORDER_MOVE_HEX_ADJACENT},
                    BandCase{"light_mg_3", LIGHT_MG, 3, false, ORDER_MOVE_HEX_NEAR},
                    BandCase{"light_mg_4", LIGHT_MG, 4, false, NONE},
                    BandCase{"light_mg_4_tired", LIGHT_MG, 4, true, NONE}),
    [](const auto& info) { return std::string(info.param.name); });

// Here the highest-numbered weapon lies among the nearest and is taken. On the second board the
// highest-numbered weapon is farther away, and of the two nearest the first created, a, is taken.
TEST(Pickup, NearestWinsAndTheHighestNumberTakesATieWithTheNearest)
{
    FireFixture f;
    UnitRecord& u = f.computer_unit(5, 5);
    const int far = f.b.free_weapon(5, 8, COMPUTER, SW_RU_MEDIUM_MG).id;      // 3 away
    const int nearLow = f.b.free_weapon(7, 5, COMPUTER, SW_RU_MEDIUM_MG).id;  // 2 away
    const int nearHigh = f.b.free_weapon(3, 5, COMPUTER, SW_RU_MEDIUM_MG).id; // 2 away, the highest number
    (void)far;
    (void)nearLow;
    // COMPUTER.v passes the side's raw value.
    Computer_Get_MG(f.game, u.id, COMPUTER.v);
    EXPECT_EQ(u.aiTargetIndex, nearHigh);

    FireFixture g;
    UnitRecord& v = g.computer_unit(5, 5);
    const int a = g.b.free_weapon(7, 5, COMPUTER, SW_RU_MEDIUM_MG).id;  // 2 away
    g.b.free_weapon(3, 5, COMPUTER, SW_RU_MEDIUM_MG);                   // 2 away
    g.b.free_weapon(5, 8, COMPUTER, SW_RU_MEDIUM_MG);                   // 3 away, the highest number
    Computer_Get_MG(g.game, v.id, COMPUTER.v);
    EXPECT_EQ(v.aiTargetIndex, a);
}

// Three weapons are left lying. The MG at (7, 5) sits beside the human at (8, 5). The MG at (3, 5)
// is already another unit's target. The light MG at (5, 6) has malfunctioned. Both MG calls must
// leave the order NONE. The malfunctioned mortar two hexes away is still sent for, with a NEAR
// order.
TEST(Pickup, WeaponsNextToTheEnemyOrAlreadyWantedOrBrokenLightMGsAreLeftLying)
{
    FireFixture f;
    UnitRecord& u = f.computer_unit(5, 5);
    f.b.free_weapon(7, 5, COMPUTER, SW_RU_MEDIUM_MG);
    f.human_unit(8, 5);  // next to it
    SupportWeaponRecord& wanted = f.b.free_weapon(3, 5, COMPUTER, SW_RU_MEDIUM_MG);
    UnitRecord& other = f.computer_unit(9, 9);
    other.aiTargetIndex = wanted.id;
    SupportWeaponRecord& lmg = f.b.free_weapon(5, 6, COMPUTER, LIGHT_MG);
    lmg.malfunctioned = 1;
    SupportWeaponRecord& brokenMortar = f.b.free_weapon(5, 7, COMPUTER, LIGHT_MORTAR);
    brokenMortar.malfunctioned = 1;
    Computer_Get_MG(f.game, u.id, COMPUTER.v);
    Computer_Get_Light_MG(f.game, u.id, COMPUTER.v);
    EXPECT_EQ(u.aiOrder, uint16_t(NONE));
    Computer_Get_Light_Mortar(f.game, u.id, COMPUTER.v);  // a broken mortar is still fetched
    EXPECT_EQ(u.aiOrder, ORDER_GET_MORTAR_NEAR);
    EXPECT_EQ(u.aiTargetIndex, brokenMortar.id);
}

// Stacking at the weapon's hex is judged for the unit sent. The three chosen human squads in the
// selection would over-stack (7, 5) but are ignored, and the selection arrays come back unchanged.
TEST(Pickup, StackingIsJudgedForTheUnitSentNotThePlayersSelection)
{
    FireFixture f;
    UnitRecord& u = f.computer_unit(5, 5);
    SupportWeaponRecord& mg = f.b.free_weapon(7, 5, COMPUTER, SW_RU_MEDIUM_MG);
    UnitRecord& a = f.computer_unit(7, 5);
    f.computer_unit(7, 5);
    // The selection left from the last click: three squads of another hex, chosen; with them the
    // weapon's hex (two squads there) would be over-stacked.
    UnitRecord& s1 = f.human_unit(12, 12);
    UnitRecord& s2 = f.human_unit(12, 12);
    UnitRecord& s3 = f.human_unit(12, 12);
    const uint16_t picked[3] = {s1.id, s2.id, s3.id};
    for (int i = 0; i < 3; ++i) {
        f.doc.selUnits[i] = picked[i];
        f.doc.selUnitChosen[i] = 1;
    }
    Computer_Get_MG(f.game, u.id, COMPUTER.v);
    EXPECT_EQ(u.aiOrder, ORDER_GET_MG_NEAR);
    EXPECT_EQ(u.aiTargetIndex, mg.id);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.doc.selUnits[i], picked[i]);
        EXPECT_EQ(f.doc.selUnitChosen[i], 1);
    }
    EXPECT_EQ(f.doc.selUnits[3], uint16_t(NONE));

    // A full hex refuses the unit itself.
    u.aiTargetIndex = NONE;
    // A third squad fills (7, 5), so w, one hex away, gets no order.
    f.computer_unit(7, 5);
    UnitRecord& w = f.computer_unit(5, 6);
    (void)a;
    Computer_Get_MG(f.game, w.id, COMPUTER.v);
    EXPECT_EQ(w.aiOrder, uint16_t(NONE));
}

// The crew has a gun two hexes away and an MG one hex away. It takes the gun, because the gun pass
// runs first and each unit gets one pick-up. The leader, stacked with a squad, is given neither a
// weapon nor a leader move.
TEST(Pickup, EachUnitGetsOnePickupAndLeadersNoSupportWeapon)
{
    FireFixture f;
    UnitRecord& crew = f.b.crew(5, 5, COMPUTER);
    f.doc.hex(5, 5).control = COMPUTER;
    UnitRecord& leader = f.computer_unit(9, 9, UNIT_LEADER);
    f.computer_unit(9, 9);  // not alone: no leader move
    f.b.free_weapon(9, 11, COMPUTER, SW_RU_MEDIUM_MG);
    f.b.free_gun(5, 7, COMPUTER, AT_GUN);
    f.b.free_weapon(5, 6, COMPUTER, SW_RU_MEDIUM_MG);
    Computer_Assign_Weapon_Pickups(f.game);
    EXPECT_EQ(crew.aiOrder, ORDER_GET_GUN_NEAR);  // the gun pass comes first
    EXPECT_EQ(leader.aiOrder, uint16_t(NONE));
}

// The two leaders at (1, 1) are not lone, and the one not out of command stays. The lone leaders
// after it are still sent to the leaderless squad at (9, 10). The one at (2, 2) goes FAR with no
// target index and is marked planned. The wounded leader, as far away, goes NEAR, and so does the
// leader two hexes off.
TEST(LeaderMove, EveryLoneLeaderIsConsideredEvenAfterOneIsPassedOver)
{
    FireFixture f;
    // Two leaders at (1, 1), one of them out of command: the other passes the majority test
    // and stays; the leaders after him are still sent.
    f.computer_unit(1, 1, UNIT_LEADER).outOfCommand = 1;
    UnitRecord& passedOver = f.computer_unit(1, 1, UNIT_LEADER);
    UnitRecord& far = f.computer_unit(2, 2, UNIT_LEADER);
    UnitRecord& wounded = f.computer_unit(2, 3, UNIT_LEADER);
    wounded.wounded = 1;
    UnitRecord& near = f.computer_unit(9, 12, UNIT_LEADER);
    f.computer_unit(9, 10);  // the leaderless hex: over 5 from (2, 2), 2 from (9, 12)
    Computer_Assign_Weapon_Pickups(f.game);
    EXPECT_EQ(passedOver.aiOrder, uint16_t(NONE));
    EXPECT_EQ(far.aiOrder, ORDER_MOVE_HEX_FAR);
    EXPECT_EQ(far.aiTargetX, 9);
    EXPECT_EQ(far.aiTargetY, 10);
    EXPECT_EQ(far.aiTargetIndex, int16_t(NONE));
    EXPECT_EQ(far.aiPlanned, 1);
    EXPECT_EQ(wounded.aiOrder, ORDER_MOVE_HEX_NEAR);
    EXPECT_EQ(near.aiOrder, ORDER_MOVE_HEX_NEAR);
}

// Under HOLD posture, units on the overlay hex and the victory hex have ORDER_MOVE replaced by
// ORDER_STAY. The unit in the open keeps its move.
TEST(HoldPosture, UnitsOnFortifiedOrObjectiveHexesStay)
{
    FireFixture f;
    f.doc.postureB = POSTURE_HOLD;
    UnitRecord& fort = f.computer_unit(4, 4);
    fort.aiOrder = ORDER_MOVE;
    f.doc.hex(4, 4).overlay = 1107;
    UnitRecord& objective = f.computer_unit(6, 6);
    objective.aiOrder = ORDER_MOVE;
    f.doc.hex(6, 6).victoryPoints = 2;
    UnitRecord& open = f.computer_unit(8, 8);
    open.aiOrder = ORDER_MOVE;
    Computer_Assign_Weapon_Pickups(f.game);
    EXPECT_EQ(fort.aiOrder, ORDER_STAY);
    EXPECT_EQ(objective.aiOrder, ORDER_STAY);
    EXPECT_EQ(open.aiOrder, ORDER_MOVE);
}

// A NONE unit number must pass through both calls without effect; SUCCEED marks reaching the end.
TEST(Pickup, NoUnitNumberPassesOver)
{
    FireFixture f;
    f.b.free_weapon(7, 5, COMPUTER, SW_RU_MEDIUM_MG);
    Computer_Get_MG(f.game, NONE, COMPUTER.v);
    Computer_Leader_Move(f.game, NONE);
    SUCCEED();
}

} // namespace
} // namespace gh
