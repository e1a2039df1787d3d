// The wrappers on a shipped battle: "The Brennmark Crossroads" with both sides' first-turn forces
// deployed, the computer playing side A in its Fire segment.

#include <gtest/gtest.h>

#include <string>

#include "ai/estimate/attack_codes.h"
#include "ai/target_search/search_wrappers.h"
#include "board/afv_classes.h"
#include "session/first_turn_deployment.h"
#include "session/game_start.h"
#include "state/document.h"
#include "state/side_lookups.h"
#include "support/game_fixture.h"
#include "support/los_fixture.h"
#include "support/target_search_plans.h"

namespace gh {
namespace {

struct BrennmarkFirePosition {
    test::GameFixture f;
    BrennmarkFirePosition()
    {
        EXPECT_TRUE(test::Brennmark_Computer_Fire_Position(f));
    }
};

// A German gun turned one hexside counter-clockwise of where it was set up: its crew's search at
// personnel finds a Russian stack in the next arc clockwise, orders high explosive at it and
// leaves the turn it must make first.
TEST(FindTargetOnBrennmark, AGunTurnedAwayFindsARussianStackOneArcOver)
{
    BrennmarkFirePosition b;
    CQARVDoc& doc = b.f.doc;
    const int crew = 104, gun = 0;
    ASSERT_EQ(doc.units[crew].ordnance, gun);
    ASSERT_EQ((HexPair{doc.ordnance[gun].x, doc.ordnance[gun].y}), (HexPair{21, 30}));
    doc.ordnance[gun].facing = 0;

    EXPECT_EQ(Find_Gun_Hex_Target(b.f.game, crew, gun), (HexPair{18, 2}));
    const UnitRecord& u = doc.units[crew];
    EXPECT_EQ(u.aiOrder, ATTACK_ORD_HE);
    EXPECT_EQ((HexPair{u.aiTargetX, u.aiTargetY}), (HexPair{18, 2}));
    EXPECT_EQ(u.gunArcChange, ARC_TURN_PLUS_1);
    EXPECT_EQ(doc.chosenAttackCode, NONE);
    // The target is a Russian stack without a vehicle.
    const HexRecord& target = doc.hex(18, 2);
    ASSERT_LT(target.units[0], UNIT_RECORDS);
    EXPECT_EQ(doc.units[target.units[0]].side, Get_Human_Side(doc));
    // The gun itself has not turned: the search only says which way it must.
    EXPECT_EQ(doc.ordnance[gun].facing, 0);
}

// A German turretless vehicle whose hull is turned one hexside clockwise of where it was set
// up: its main armament's search at vehicles finds a Russian tank once the hull turns back
// (counter-clockwise) and orders armour-piercing fire at it; the turret's field stays untouched.
TEST(FindTargetOnBrennmark, ATurretlessVehicleFindsARussianTankByTurningItsHull)
{
    BrennmarkFirePosition b;
    CQARVDoc& doc = b.f.doc;
    const int afv = 6;
    ASSERT_FALSE(Is_AFV_Turreted(doc, afv));
    ASSERT_EQ((HexPair{doc.afvs[afv].x, doc.afvs[afv].y}), (HexPair{16, 43}));
    doc.afvs[afv].hullFacing = 12;

    EXPECT_EQ(Find_AFV_MA_AFV_Target_Hull(b.f.game, afv, Get_Human_Side(doc)), (HexPair{18, 4}));
    const AfvRecord& a = doc.afvs[afv];
    EXPECT_EQ(a.aiOrder, ATTACK_MA_AP);
    EXPECT_EQ((HexPair{a.aiTargetX, a.aiTargetY}), (HexPair{18, 4}));
    EXPECT_EQ(a.hullArcChange, ARC_TURN_MINUS_1);
    EXPECT_EQ(a.turretArcChange, NONE);
    const uint16_t tank = doc.hex(18, 4).afv;
    ASSERT_LT(tank, AFV_RECORDS);
    EXPECT_EQ(doc.afvs[tank].side, Get_Human_Side(doc));
    // At personnel it finds nothing worth the turn in any arc: the failed series leaves NONE.
    EXPECT_EQ(Find_AFV_MA_Hex_Target_Hull(b.f.game, afv), (HexPair{NONE, NONE}));
    EXPECT_EQ(doc.afvs[afv].aiOrder, ATTACK_MA_AP);
    EXPECT_EQ(doc.afvs[afv].hullArcChange, NONE);
}

} // namespace
} // namespace gh
