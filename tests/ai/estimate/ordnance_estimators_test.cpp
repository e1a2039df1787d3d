#include <gtest/gtest.h>

#include "ai/estimate/attack_codes.h"
#include "ai/estimate/ordnance_estimators.h"
#include "board/terrain_effect.h"
#include "estimate_world.h"
#include "rules/fire/infantry/fire_records.h"
#include "rules/fire/ordnance/gun_ammunition.h"

namespace gh {
namespace {

// A German gun at (10, 10) with its crew; targets further down the column.
struct GunWorld : test::EstimateWorld {
    UnitRecord* crew = nullptr;
    OrdnanceRecord* gun = nullptr;

    explicit GunWorld(int16_t type)
    {
        crew = &squad(10, 10, firerSide, 0, 0, UNIT_HALF_SQUAD);
        gun = &b.manned_gun(*crew, type);
        gun->possessed = 1;
        gun->minRange = 3;
        gun->maxRange = 72;
        gun->acquiredX = gun->acquiredY = NONE;
        gun->acquisition = 0;
        gun->facing = 4;
        crew->gunArcChange = NONE;
    }
};

// HE at a hex of the enemy's infantry on open ground: at 1 and 2 hexes the close-range term is
// favourable and raises the number (8 + 2, 8 + 1), from 3 hexes the base stands.
TEST(OrdnanceEstimators, HeCloseRangeRaisesTheNumber)
{
    struct Case {
        int distance, expected;
    } cases[] = {{1, 10}, {2, 9}, {3, 8}, {6, 8}};
    for (const Case& c : cases) {
        GunWorld w(1013);
        w.squad(10, 10 + c.distance, w.enemy);
        EXPECT_EQ(Odds_Ordnance_HE_vs_Hex_Fire(w.game, w.crew->id, w.gun->id, 1, 10, 10, 10, 10 + c.distance), c.expected)
            << c.distance;
        EXPECT_EQ(w.game.ui.odds.oddsHe[0], Odds_Percent(c.expected));
        EXPECT_EQ(w.game.ui.odds.oddsHe[1], 0.0f);
    }
}

// The copies: a gun that has used Defensive Fire gives nothing in the Defensive Fire copy; the
// Advancing Fire copy adds 2 in the open and 3 from woods.
TEST(OrdnanceEstimators, CopyTermsOfTheHeEstimator)
{
    GunWorld w(1013);
    w.squad(10, 14, w.enemy);
    EXPECT_EQ(Odds_Ordnance_HE_vs_Hex_Advancing_Fire(w.game, w.crew->id, w.gun->id, 1, 10, 10, 10, 14), 6);
    w.b.hex(10, 10, TER_WOODS);
    EXPECT_EQ(Odds_Ordnance_HE_vs_Hex_Advancing_Fire(w.game, w.crew->id, w.gun->id, 1, 10, 10, 10, 14), 5);
    w.b.hex(10, 10, TER_CLEAR);
    EXPECT_EQ(Odds_Ordnance_HE_vs_Hex_Defensive_Fire(w.game, w.crew->id, w.gun->id, 1, 10, 10, 10, 14), 8);
    w.gun->firedDefensive = 1;
    EXPECT_EQ(Odds_Ordnance_HE_vs_Hex_Defensive_Fire(w.game, w.crew->id, w.gun->id, 1, 10, 10, 10, 14), 0);
    EXPECT_EQ(Odds_Ordnance_HE_vs_Hex_Fire(w.game, w.crew->id, w.gun->id, 1, 10, 10, 10, 14), 8);
    // The crew's state and a good leader: TIRED +1, pinned +2, a leader of -2 raises by 2.
    w.gun->firedDefensive = 0;
    w.crew->tired = 1;
    w.crew->pinned = 1;
    EXPECT_EQ(Odds_Ordnance_HE_vs_Hex_Fire(w.game, w.crew->id, w.gun->id, 1, 10, 10, 10, 14), 5);
    UnitRecord& leader = w.squad(10, 10, w.firerSide, 0, 0, UNIT_LEADER);
    leader.leadershipDrm = -2;
    w.doc.actingLeader = int16_t(leader.id);
    EXPECT_EQ(Odds_Ordnance_HE_vs_Hex_Fire(w.game, w.crew->id, w.gun->id, 1, 10, 10, 10, 14), 7);
}

// A hex with a gun crew of the target side: the other units are rated at the personnel number,
// the crew by its gun's hit modifier; an emplaced gun in cover of 1 is one harder to hit.
TEST(OrdnanceEstimators, GunCrewInTheTargetHex)
{
    // A terrain of TEM 1 for the target hex.
    int16_t coverTerrain = TER_CLEAR;
    for (int16_t t = 100; t < 130 && coverTerrain == TER_CLEAR; ++t) {
        GunWorld probe(1013);
        probe.b.hex(10, 14, t);
        if (Get_Hex_TEM(probe.doc, 10, 14, NONE) == 1) coverTerrain = t;
    }
    ASSERT_NE(coverTerrain, TER_CLEAR);
    int crewNumber[2] = {0, 0};
    for (int emplaced = 0; emplaced < 2; ++emplaced) {
        GunWorld w(1013);
        w.b.hex(10, 14, coverTerrain);
        w.squad(10, 14, w.enemy);
        UnitRecord& enemyCrew = w.squad(10, 14, w.enemy, 0, 0, UNIT_HALF_SQUAD);
        OrdnanceRecord& target = w.b.manned_gun(enemyCrew, 3010);
        target.possessed = 1;
        target.hitModifier = 1;
        target.emplaced = emplaced;
        crewNumber[emplaced] = Odds_Ordnance_HE_vs_Hex_Fire(w.game, w.crew->id, w.gun->id, 1, 10, 10, 10, 14);
        EXPECT_EQ(w.game.ui.odds.oddsHe[0], Odds_Percent(7));  // 8 - TEM 1
        EXPECT_EQ(w.game.ui.odds.oddsHe[1], Odds_Percent(crewNumber[emplaced]));
    }
    EXPECT_EQ(crewNumber[0], 6);  // 8 - 1 (TEM) - 1 (hit modifier)
    EXPECT_EQ(crewNumber[1], 5);  // and 1 more for the emplacement
}

// Open ground above the firer counts 1; a mortar in a building fires at nothing.
TEST(OrdnanceEstimators, ElevationAndBuildings)
{
    GunWorld w(1013);
    w.b.hex(10, 14, TER_HILL_1);
    w.squad(10, 14, w.enemy);
    ASSERT_EQ(Get_Hex_TEM(w.doc, 10, 14, NONE), 0);
    EXPECT_EQ(Odds_Ordnance_HE_vs_Hex_Fire(w.game, w.crew->id, w.gun->id, 1, 10, 10, 10, 14), 7);

    GunWorld m(1000);
    m.squad(10, 16, m.enemy);
    EXPECT_EQ(Odds_Ordnance_MTR_vs_Hex_Fire(m.game, m.crew->id, m.gun->id, 1, 10, 10, 10, 16), 7);
    m.b.hex(10, 10).feature = 1200;
    EXPECT_EQ(Odds_Ordnance_MTR_vs_Hex_Fire(m.game, m.crew->id, m.gun->id, 1, 10, 10, 10, 16), 0);
    EXPECT_EQ(Choose_Ordnance_Attack_vs_Hex_Fire(m.game, m.crew->id, m.gun->id, 10, 10, 10, 16), 0);
}

// The chooser against a hex stores the mortar's or the HE's attack code.
TEST(OrdnanceEstimators, ChooserAgainstAHex)
{
    GunWorld m(1000);
    m.squad(10, 16, m.enemy);
    EXPECT_EQ(Choose_Ordnance_Attack_vs_Hex_Fire(m.game, m.crew->id, m.gun->id, 10, 10, 10, 16), 7);
    EXPECT_EQ(m.doc.chosenAttackCode, ATTACK_ORD_MTR);
    GunWorld h(1013);
    h.squad(10, 13, h.enemy);
    EXPECT_EQ(Choose_Ordnance_Attack_vs_Hex_Defensive_Fire(h.game, h.crew->id, h.gun->id, 10, 10, 10, 13), 8);
    EXPECT_EQ(h.doc.chosenAttackCode, ATTACK_ORD_HE);
    // A TIRED and pinned crew: 8 - 3.
    h.crew->pinned = 1;
    h.crew->tired = 1;
    h.doc.chosenAttackCode = NONE;
    EXPECT_EQ(Choose_Ordnance_Attack_vs_Hex_Fire(h.game, h.crew->id, h.gun->id, 10, 10, 10, 13), 5);
}

// A mortar whose smoke is spent lays WP: the WP code is stored and its number returned.
TEST(OrdnanceEstimators, SmokeChooserFallsBackToWp)
{
    int16_t type = 0;
    for (int16_t t : {1000, 1001, 1002, 2000, 2001, 2002, 3000, 3001, 4000, 4001}) {
        GunWorld probe(t);
        if (type == 0 && Gun_WP_Depletion_Number(probe.game, probe.gun->id) != NONE) type = t;
    }
    ASSERT_NE(type, 0);
    GunWorld w(type);
    w.gun->smokeExhausted = 1;
    EXPECT_EQ(Choose_Ordnance_Smoke_Attack_Fire(w.game, w.crew->id, w.gun->id, 10, 10, 10, 16), 7);
    EXPECT_EQ(w.doc.chosenAttackCode, ATTACK_ORD_WP);
    // Once it has fired in the segment it lays nothing, and the code stays.
    w.doc.chosenAttackCode = NONE;
    w.gun->firedFire = 1;
    EXPECT_EQ(Choose_Ordnance_Smoke_Attack_Fire(w.game, w.crew->id, w.gun->id, 10, 10, 10, 16), 0);
    EXPECT_EQ(w.doc.chosenAttackCode, NONE);
    // The Defensive Fire copy asks the defensive marks instead.
    EXPECT_EQ(Choose_Ordnance_Smoke_Attack_Defensive_Fire(w.game, w.crew->id, w.gun->id, 10, 10, 10, 16), 7);
}

// The chooser against a vehicle tries AP, APCR, APDS and HEAT in turn and stores the first that
// gives 1 or more; when none does it returns the HEAT estimate and leaves the code.
TEST(OrdnanceEstimators, ChooserTriesTheAmmunitionInOrder)
{
    GunWorld w(1008);
    AfvRecord& tank = w.vehicle(10, 14, w.enemy, 6010);
    tank.hullFrontAf = tank.hullSideAf = 4;
    tank.targetSizeDrm = 0;
    w.doc.hex(10, 14).control = w.enemy;
    int ap = Choose_Ordnance_Attack_vs_AFV_Fire(w.game, w.crew->id, w.gun->id, 10, 10, 10, 14);
    EXPECT_GT(ap, 0);
    EXPECT_EQ(w.doc.chosenAttackCode, ATTACK_ORD_AP);
    ASSERT_TRUE(Gun_Has_Ammunition(w.game, w.gun->id, AMMO_APCR));
    w.gun->apExhausted = 1;
    w.doc.chosenAttackCode = NONE;
    EXPECT_GT(Choose_Ordnance_Attack_vs_AFV_Fire(w.game, w.crew->id, w.gun->id, 10, 10, 10, 14), 0);
    EXPECT_EQ(w.doc.chosenAttackCode, ATTACK_ORD_APCR);
    w.gun->apcrExhausted = w.gun->apdsExhausted = w.gun->heatExhausted = 1;
    w.doc.chosenAttackCode = NONE;
    EXPECT_EQ(Choose_Ordnance_Attack_vs_AFV_Fire(w.game, w.crew->id, w.gun->id, 10, 10, 10, 14), 0);
    EXPECT_EQ(w.doc.chosenAttackCode, NONE);
    // In search mode a to-hit number of 1 or less ends the estimate before the to-kill stage; the
    // window works out both.
    w.gun->apExhausted = 0;
    w.crew->pinned = w.crew->tired = 1;
    tank.inMotion = 1;
    tank.targetSizeDrm = 1;
    w.gun->caChangeDrm = 1;            // display mode: the gun's turns so far
    w.crew->gunArcChange = ARC_TURN_PLUS_1;  // search mode: the turn the search plans
    w.game.ui.odds.Clear();
    int shown = Odds_Ordnance_AP_vs_AFV_Fire(w.game, w.crew->id, w.gun->id, AMMO_AP, 1, 10, 10, 10, 14);
    ASSERT_LE(w.game.ui.odds.oddsAmmo[0], Odds_Percent(1));
    EXPECT_EQ(w.game.ui.odds.oddsAmmo[1], Odds_Percent(shown));
    w.game.ui.odds.Clear();
    EXPECT_EQ(Odds_Ordnance_AP_vs_AFV_Fire(w.game, w.crew->id, w.gun->id, AMMO_AP, 0, 10, 10, 10, 14), 0);
    EXPECT_EQ(w.game.ui.odds.oddsAmmo[1], 0.0f);
}

// Defensive First Fire at a unit that moved into the hex: -2 in place of the movement terms. Once
// the firer has used up its fire at the moved unit, the window's estimate shows the fire-count
// refusal; the search's estimate refuses silently.
TEST(OrdnanceEstimators, DefensiveFirstFireAndTheFireCount)
{
    GunWorld w(1013);
    w.Enemy_Moving();
    UnitRecord& mover = w.squad(10, 14, w.enemy);
    mover.moved = 1;
    mover.movedIntoHex = 1;
    mover.moveFireFactor = 1.0f;
    w.doc.selUnits[0] = w.crew->id;
    w.doc.selUnitChosen[0] = 1;
    EXPECT_EQ(Odds_Ordnance_HE_vs_Hex_First_Fire(w.game, w.crew->id, w.gun->id, 1, 10, 10, 10, 14), 10);
    EXPECT_EQ(Choose_Ordnance_Attack_vs_Hex_First_Fire(w.game, w.crew->id, w.gun->id, 10, 10, 10, 14), 10);
    EXPECT_EQ(w.doc.chosenAttackCode, ATTACK_ORD_HE);
    // A unit that only walked in the open: -1 for the non-assault move, -1 for the open ground.
    mover.movedIntoHex = 0;
    EXPECT_EQ(Odds_Ordnance_HE_vs_Hex_First_Fire(w.game, w.crew->id, w.gun->id, 1, 10, 10, 10, 14), 10);
    mover.assaultMoved = 1;
    EXPECT_EQ(Odds_Ordnance_HE_vs_Hex_First_Fire(w.game, w.crew->id, w.gun->id, 1, 10, 10, 10, 14), 9);
    ASSERT_TRUE(w.view.messages.empty());

    Record_Fire(w.game, 10, 14, 0, 0);
    w.doc.chosenAttackCode = NONE;
    EXPECT_EQ(Choose_Ordnance_Attack_vs_Hex_First_Fire(w.game, w.crew->id, w.gun->id, 10, 10, 10, 14), 0);
    EXPECT_TRUE(w.view.messages.empty()) << "the search asks the fire count silently";
    EXPECT_EQ(w.doc.chosenAttackCode, NONE);
    EXPECT_EQ(Odds_Ordnance_HE_vs_Hex_First_Fire(w.game, w.crew->id, w.gun->id, 1, 10, 10, 10, 14), 0);
    ASSERT_EQ(w.view.messages.size(), 1u);
    EXPECT_NE(w.view.messages[0].find("can in the current terrain HEX only Defensive fire 1 times"), std::string::npos)
        << w.view.messages[0];
}

// NONE numbers give 0 at once.
TEST(OrdnanceEstimators, NoneFirersGiveNothing)
{
    GunWorld w(1013);
    w.squad(10, 13, w.enemy);
    EXPECT_EQ(Odds_Ordnance_HE_vs_Hex_Fire(w.game, NONE, w.gun->id, 1, 10, 10, 10, 13), 0);
    EXPECT_EQ(Odds_Ordnance_HE_vs_Hex_Fire(w.game, w.crew->id, NONE, 1, 10, 10, 10, 13), 0);
    EXPECT_EQ(Odds_Ordnance_AP_vs_AFV_Fire(w.game, w.crew->id, NONE, AMMO_AP, 1, 10, 10, 10, 13), 0);
    EXPECT_EQ(Choose_Ordnance_Attack_vs_AFV_Fire(w.game, w.crew->id, NONE, 10, 10, 10, 13), 0);
    EXPECT_EQ(w.game.ui.odds.oddsHe[0], 0.0f);
}

} // namespace
} // namespace gh
