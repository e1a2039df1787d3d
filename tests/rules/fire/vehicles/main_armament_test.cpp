/*
 * Tests armour-piercing shots from TankDuel's firer at the Russian T-34 at (20, 10): hit and
 * to-kill numbers, the doubling on an unmodified 2, AP depletion, rate of fire, malfunction,
 * acquisition and refusals. Each case scripts red and white dice through fire(), then reads the
 * vehicle fields, the hex record, the message list and logged().
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/covered_arcs.h"
#include "rules/fire/vehicles/main_armament.h"
#include "support/board_builder.h"
#include "support/dice_script.h"
#include "support/los_fixture.h"
#include "tank_duel.h"

namespace gh {
namespace {

using test::TankDuel;

TEST(MainArmamentVsAfv, HitsOnAModifiedRollAtMostTheToHitNumber)
{
    // An American M4 before 1944 at 10 hexes: reduced number 8, no class modifier; buttoned up +1.
    for (auto [red, white, hits] : {std::tuple{3, 4, true}, std::tuple{4, 4, false}}) {
        TankDuel f(7003, NAT_AMERICAN, 1943);
        // Kill dice 6 and 6 never penetrate, so the failed-penetration line appears only after a
        // hit. Red 3 plus white 4 plus 1 gives 8 and hits; red 4 plus white 4 plus 1 gives 9 and
        // misses.
        f.fire(AFV_AMMO_AP, {{6, red}, {6, white}, {6, 6}, {6, 6}});
        EXPECT_EQ(f.logged("[US] M4 ID#: 0  failed to penetrate AF of  [RU] T-34 M41 ID#: 1  in HEX [ 20, 10 ]"), hits)
            << red + white;
        EXPECT_EQ(f.doc.criticalHit, 0);
        EXPECT_EQ(f.firer->firedThisTurn, 1);
    }
}

TEST(MainArmamentVsAfv, ToKillAgainstTheStruckArmour)
{
    // PzKpfw 35t: AP to-kill 8, no range change at 10 hexes; the T-34 shows its front, armour 3.
    struct Case { int red, white, killRed, killWhite; const char* line; int shocked, immobilized, eliminated; };
    // The to-kill number is 8 − 3 = 5. A kill roll of 4 penetrates, 5 gives the lesser result, and
    // 6 fails. To-hit red below white strikes the turret, so 5 shocks; equal dice strike the hull,
    // so 5 immobilizes.
    const Case cases[] = {
        {2, 5, 2, 2, "FRONT TURRET PENETRATION", 0, 0, 1},
        {2, 5, 2, 3, "[RU] T-34 M41 ID#: 1 is Shocked.", 1, 0, 0},
        {3, 3, 2, 3, "[RU] T-34 M41 ID#: 1  is IMMOBILIZED  in HEX [ 20, 10 ]", 0, 1, 0},
        {3, 3, 3, 3, "[GE] PzKpfw 35t ID#: 0  failed to penetrate AF of  [RU] T-34 M41 ID#: 1  in HEX [ 20, 10 ]", 0, 0, 0},
    };
    for (const Case& c : cases) {
        TankDuel f;
        f.fire(AFV_AMMO_AP, {{6, c.red}, {6, c.white}, {6, c.killRed}, {6, c.killWhite}});
        EXPECT_TRUE(f.logged(c.line)) << c.line;
        EXPECT_EQ(f.target->shocked, c.shocked) << c.line;
        EXPECT_EQ(f.target->immobilized, c.immobilized) << c.line;
        EXPECT_EQ(f.target->eliminated, c.eliminated) << c.line;
        if (c.eliminated) {
            // A destroyed tank leaves its hex slot empty and a wreck behind.
            EXPECT_EQ(f.doc.hex(20, 10).afv, uint16_t(NONE));
            EXPECT_EQ(f.doc.hex(20, 10).wreck, WRECK);
        }
    }
}

TEST(MainArmamentVsAfv, AnUnmodifiedTwoDoublesTheToKillNumber)
{
    TankDuel f;
    f.target->hullFrontAf = f.target->turretFrontAf = 8;
    // 2 x 8 - 8 = 8: a kill roll of 7 penetrates, which the plain number (0) could not.
    f.fire(AFV_AMMO_AP, {{6, 1}, {6, 1}, {6, 3}, {6, 4}});
    EXPECT_TRUE(f.logged("FRONT HULL PENETRATION"));
    EXPECT_EQ(f.target->eliminated, 1);
}

TEST(MainArmamentVsAfv, ArmourPiercingRunsOutOnARollAboveItsNumber)
{
    // The depletion check uses the to-hit total: 3 + 4 = 7 is not above the number 7, while 4 + 4
    // = 8 is above it and uses up the AP.
    for (auto [red, white, runsOut] : {std::tuple{3, 4, false}, std::tuple{4, 4, true}}) {
        TankDuel f(5016);   // PzKpfw IVE: AP depletion number 7
        f.fire(AFV_AMMO_AP, {{6, red}, {6, white}, {6, 6}, {6, 6}});
        EXPECT_EQ(f.firer->outOfAp, runsOut ? 1 : 0);
        EXPECT_EQ(f.logged("Armor Piercing  is no longer available."), runsOut);
        EXPECT_EQ(f.firer->firedThisTurn, 1) << "the shot that uses it up still fires";
    }
    TankDuel f(5016);
    f.firer->outOfAp = 1;
    // With AP already gone, the shot is refused with one message and nothing is marked as fired.
    f.fire(AFV_AMMO_AP, {{6, 3}, {6, 4}});
    ASSERT_EQ(f.view.messages.size(), 1u);
    EXPECT_EQ(f.view.messages[0], "[GE] PzKpfw IVE ID#: 0  MA run out of  Armor Piercing  ammunition.");
    EXPECT_EQ(f.firer->firedThisTurn, 0);
}

TEST(MainArmamentVsAfv, RateOfFireMalfunctionAndAcquisition)
{
    TankDuel f;
    f.fire(AFV_AMMO_AP, {{6, 2}, {6, 6}, {6, 6}, {6, 6}});   // red 2 = rate 2: kept
    EXPECT_EQ(f.firer->maFired, 0);
    EXPECT_EQ(f.firer->maRofKept, 1);
    EXPECT_EQ(f.firer->acquisitionDrm, -1);
    EXPECT_TRUE(f.logged("[GE] PzKpfw 35t ID#: 0  MA Keeps its ROF"));
    // A second kept shot at the same tank raises the acquisition from -1 to -2. The third shot,
    // which loses the rate, leaves it at -2.
    f.fire(AFV_AMMO_AP, {{6, 2}, {6, 6}, {6, 6}, {6, 6}});
    EXPECT_EQ(f.firer->acquisitionDrm, -2);
    f.fire(AFV_AMMO_AP, {{6, 3}, {6, 6}, {6, 6}, {6, 6}});   // red 3: lost
    EXPECT_EQ(f.firer->maFired, 1);
    EXPECT_EQ(f.firer->acquisitionDrm, -2);
    f.fire(AFV_AMMO_AP, {{6, 3}, {6, 6}});
    EXPECT_EQ(f.view.messages.back(), "This AFV already fired");

    TankDuel m;
    // The to-hit total 2 + 6 = 8 reaches breakdown 8. The malfunction marks the gun fired even
    // though red 2 would have kept the rate, and it clears the acquisition.
    m.firer->maBreakdownNumber = 8;
    m.fire(AFV_AMMO_AP, {{6, 2}, {6, 6}, {6, 6}, {6, 6}});
    EXPECT_EQ(m.firer->maMalfunctioned, 1);
    EXPECT_EQ(m.firer->maFired, 1);
    EXPECT_EQ(m.firer->acquiredX, int(NONE));
    EXPECT_EQ(m.view.log.back().text.empty(), false);
}

TEST(MainArmamentVsAfv, RefusalsChangeNothing)
{
    TankDuel f;
    f.firer->crewExposed = 1;
    f.firer->maCrewCode = 402;
    // The crew-exposed refusal leaves the log empty and areaDisplay at 1.
    f.fire(AFV_AMMO_AP, {{6, 2}, {6, 6}});
    EXPECT_EQ(f.view.messages.back(), "[GE] PzKpfw 35t ID#: 0 cannot fire its Main Armament while CREW is Exposed");
    EXPECT_TRUE(f.view.log.empty());
    EXPECT_EQ(f.doc.areaDisplay, 1);
    TankDuel g(5012);   // PzKpfw IIIN has no AP
    g.fire(AFV_AMMO_AP, {{6, 2}, {6, 6}});
    EXPECT_EQ(g.view.messages.back(), "[GE] PzKpfw IIIN ID#: 0  MA does not fire  Armor Piercing  ammunition.");
}

TEST(MainArmamentVsAfv, AFriendlyVehicleInTheFirstSlotIsNotTheTarget)
{
    TankDuel f;
    // A German vehicle holds the first slot of the target hex; the Russian tank is in the second.
    HexRecord& hex = f.doc.hex(20, 10);
    AfvRecord& friendly = f.b.vehicle_in_second_stack(20, 10, NAT_GERMAN);
    // After the swap, the German vehicle is in the hex's first slot and the Russian tank in the
    // second. The shot must skip the friendly vehicle and kill the enemy with kill dice 2 and 2.
    std::swap(hex.afv, hex.afv2);
    friendly.typeCode = 5019;
    f.fire(AFV_AMMO_AP, {{6, 2}, {6, 5}, {6, 2}, {6, 2}});
    EXPECT_EQ(friendly.eliminated, 0);
    EXPECT_EQ(f.target->eliminated, 1);
}

} // namespace
} // namespace gh
