#include <gtest/gtest.h>

#include <algorithm>

#include "board/covered_arcs.h"
#include "rules/fire/vehicles/main_armament.h"
#include "support/board_builder.h"
#include "support/dice_script.h"
#include "support/los_fixture.h"

namespace gh {
namespace {

// A German vehicle at (10, 10) facing east and a Russian tank ten hexes east of it, facing west,
// on an open map in the Fire segment.
struct TankDuel : test::LosFixture {
    test::BoardBuilder b{doc};
    AfvRecord* firer = nullptr;
    AfvRecord* target = nullptr;
    int tx = 20, ty = 10;

    explicit TankDuel(int16_t firerType = 5003, Nationality firerSide = NAT_GERMAN, int16_t year = 1943)
    {
        open_map();
        paint();
        doc.scenario.year = year;
        doc.scenario.month = 6;
        doc.scenario.fogOfWar = FOW_OFF;
        doc.scenario.contentsHidden = 0;
        doc.scenario.sideA = firerSide;
        doc.scenario.sideB = NAT_RUSSIAN;
        doc.controllerA = CTRL_HUMAN;
        doc.controllerB = CTRL_HUMAN;
        doc.phasingSide = firerSide;
        doc.otherSide = NAT_RUSSIAN;
        doc.segment = SEG_FIRE_1;
        firer = &b.vehicle(10, 10, firerSide);
        firer->typeCode = firerType;
        firer->nameIndex = firerType >= 7000 ? 104 + firerType - 7000 : firerType - 5000;
        firer->hullFacing = 10;
        firer->turretFacing = 0;
        firer->maRof = 2;
        firer->maBreakdownNumber = 13;
        firer->maCrewCode = 400;
        firer->acquiredX = firer->acquiredY = NONE;
        if (!Turret_Arc_Contains(doc, firer->id, tx, ty)) firer->turretFacing = 5;
        doc.hex(10, 10).control = firerSide;
        target = &b.vehicle(tx, ty, NAT_RUSSIAN);
        target->typeCode = 6009;
        target->nameIndex = 69 + 9;
        target->hullFacing = 13;   // facing west, towards the firer
        target->turretFacing = 3;
        target->hullFrontAf = target->turretFrontAf = 3;
        target->hullSideAf = target->turretSideAf = 1;
        target->stopped = 1;
        doc.hex(tx, ty).control = NAT_RUSSIAN;
        select();
    }
    void select()
    {
        doc.selAfv = uint16_t(firer->id);
        doc.selAfvChosen = 1;
        doc.areaDisplay = 1;
        game.ui.selectedHex = {10, 10};
    }
    void fire(int ammo, std::initializer_list<test::Roll> rolls)
    {
        select();
        dice.set_state(test::State_For_Rolls(rolls));
        AFV_MA_vs_AFV_Fire(game, ammo, 10, 10, tx, ty);
    }
    bool logged(const std::string& line) const
    {
        return std::any_of(view.log.begin(), view.log.end(), [&](const auto& l) { return l.text == line; });
    }
};

TEST(MainArmamentVsAfv, HitsOnAModifiedRollAtMostTheToHitNumber)
{
    // An American M4 before 1944 at 10 hexes: reduced number 8, no class modifier; buttoned up +1.
    for (auto [red, white, hits] : {std::tuple{3, 4, true}, std::tuple{4, 4, false}}) {
        TankDuel f(7003, NAT_AMERICAN, 1943);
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
    for (auto [red, white, runsOut] : {std::tuple{3, 4, false}, std::tuple{4, 4, true}}) {
        TankDuel f(5016);   // PzKpfw IVE: AP depletion number 7
        f.fire(AFV_AMMO_AP, {{6, red}, {6, white}, {6, 6}, {6, 6}});
        EXPECT_EQ(f.firer->outOfAp, runsOut ? 1 : 0);
        EXPECT_EQ(f.logged("Armor Piercing  is no longer available."), runsOut);
        EXPECT_EQ(f.firer->firedThisTurn, 1) << "the shot that uses it up still fires";
    }
    TankDuel f(5016);
    f.firer->outOfAp = 1;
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
    f.fire(AFV_AMMO_AP, {{6, 2}, {6, 6}, {6, 6}, {6, 6}});
    EXPECT_EQ(f.firer->acquisitionDrm, -2);
    f.fire(AFV_AMMO_AP, {{6, 3}, {6, 6}, {6, 6}, {6, 6}});   // red 3: lost
    EXPECT_EQ(f.firer->maFired, 1);
    EXPECT_EQ(f.firer->acquisitionDrm, -2);
    f.fire(AFV_AMMO_AP, {{6, 3}, {6, 6}});
    EXPECT_EQ(f.view.messages.back(), "This AFV already fired");

    TankDuel m;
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
    std::swap(hex.afv, hex.afv2);
    friendly.typeCode = 5019;
    f.fire(AFV_AMMO_AP, {{6, 2}, {6, 5}, {6, 2}, {6, 2}});
    EXPECT_EQ(friendly.eliminated, 0);
    EXPECT_EQ(f.target->eliminated, 1);
}

} // namespace
} // namespace gh
