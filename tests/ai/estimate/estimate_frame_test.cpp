#include <gtest/gtest.h>

#include "ai/estimate/attack_codes.h"
#include "ai/estimate/estimate_frame.h"
#include "estimate_world.h"

namespace gh {
namespace {

// The modified number: a favourable (negative) sum raises it, an unfavourable one lowers it, a
// sum above the base gives no shot.
TEST(EstimateFrame, ClampTakesTheSignedSum)
{
    struct Case {
        int base, sum, expected;
    } cases[] = {
        {8, -2, 10},  // a favourable sum raises the number (not 8 - |-2| = 6)
        {8, 2, 6},    {8, 8, 0}, {8, 7, 1}, {8, 9, 0}, {7, 0, 7}, {4, -6, 10},
    };
    for (const Case& c : cases) EXPECT_EQ(Estimate_Clamp(c.base, c.sum), c.expected) << c.base << " " << c.sum;
    // The second target modifier is signed too: a gun's hit modifier of -1 raises the number.
    EXPECT_EQ(Estimate_Clamp_Target(7, 1, 2), 4);
    EXPECT_EQ(Estimate_Clamp_Target(7, 1, -1), 7);
    EXPECT_EQ(Estimate_Clamp_Target(7, 5, 2, 1), 0);
    EXPECT_EQ(Estimate_Clamp_Target(8, 0, 0, 2), 6);
}

TEST(EstimateFrame, PercentagesInSinglePrecision)
{
    // The nearest single-precision values of n / 12 x 100.
    EXPECT_EQ(Odds_Percent(7), float(7.0 / 12.0 * 100.0));
    EXPECT_FLOAT_EQ(Odds_Percent(7), 58.33333f);
    EXPECT_FLOAT_EQ(Odds_Percent(8), 66.66667f);
    EXPECT_FLOAT_EQ(Odds_Percent(1), 8.333333f);
    EXPECT_EQ(Odds_Percent(12), 100.0f);
    EXPECT_EQ(Odds_Percent(0), 0.0f);
    EXPECT_FLOAT_EQ(Odds_Percent(-5), -41.666668f);
}

// Search mode keeps a number only above the copy's threshold; display mode shows it as it is.
TEST(EstimateFrame, SearchThresholdsOfTheCopies)
{
    struct Case {
        EstimateCopy copy;
        int n, display, expected;
    } cases[] = {
        {EstimateCopy::Fire, 1, 1, 1},          {EstimateCopy::Fire, 1, 0, 0},
        {EstimateCopy::Fire, 2, 0, 2},          {EstimateCopy::DefensiveFire, 2, 0, 2},
        {EstimateCopy::AdvancingFire, 1, 0, 0}, {EstimateCopy::FirstFire, 4, 0, 0},
        {EstimateCopy::FirstFire, 4, 1, 4},     {EstimateCopy::FirstFire, 5, 0, 5},
        {EstimateCopy::Fire, -3, 1, -3},
    };
    for (const Case& c : cases) EXPECT_EQ(Estimate_Result(c.copy, c.display, c.n), c.expected) << c.n;
}

// A gun's planned turn: 1 to 3 hexsides, 2 more for a heavy turn, doubled from woods or a
// building; display mode shows the gun's accumulated modifier instead.
TEST(EstimateFrame, GunArcTerm)
{
    struct Case {
        int16_t code;
        bool heavy;
        int16_t firerTerrain;
        int expected;
    } cases[] = {
        {ARC_TURN_PLUS_1, false, TER_CLEAR, 1}, {ARC_TURN_MINUS_2, false, TER_CLEAR, 2}, {ARC_TURN_3, false, TER_CLEAR, 3},
        {ARC_TURN_PLUS_1, true, TER_CLEAR, 3},  {ARC_TURN_PLUS_2, true, TER_CLEAR, 4},   {ARC_TURN_MINUS_3, true, TER_CLEAR, 5},
        {ARC_TURN_MINUS_1, false, TER_WOODS, 2}, {ARC_TURN_3, true, TER_WOODS, 10},      {int16_t(NONE), true, TER_WOODS, 0},
        {int16_t(1003), false, TER_CLEAR, 0},
    };
    for (const Case& c : cases) {
        test::EstimateWorld w;
        w.b.hex(10, 10, c.firerTerrain);
        UnitRecord& crew = w.b.crew(10, 10, NAT_GERMAN);
        OrdnanceRecord& gun = w.b.manned_gun(crew, 1013);
        crew.gunArcChange = c.code;
        gun.heavyTurnFlag = c.heavy;
        gun.caChangeDrm = 7;
        EXPECT_EQ(Gun_Arc_Term(w.doc, crew.id, gun.id, 0, 10, 10), c.expected) << c.code;
        EXPECT_EQ(Gun_Arc_Term(w.doc, crew.id, gun.id, 1, 10, 10), 7);
    }
}

// A vehicle's planned turns: a turret of crew code 401 one hexside costs 2 in the open and 4
// from woods, nothing with crew code 404; a casemate's two-hexside hull turn costs 4 only with
// crew code 400.
TEST(EstimateFrame, VehicleTurnTerms)
{
    struct Case {
        int16_t type, crewCode, hull, turret, terrain;
        int expectedHull, expectedTurret;
    } cases[] = {
        {5000, 401, int16_t(NONE), ARC_TURN_PLUS_1, TER_CLEAR, 0, 2},
        {5000, 401, int16_t(NONE), ARC_TURN_PLUS_1, TER_WOODS, 0, 4},
        {5000, 404, int16_t(NONE), ARC_TURN_PLUS_1, TER_CLEAR, 0, 0},
        {5000, 400, ARC_TURN_MINUS_2, ARC_TURN_3, TER_CLEAR, 4, 3},
        {5000, 401, ARC_TURN_PLUS_2, int16_t(NONE), TER_WOODS, 0, 0},
        {5026, 400, ARC_TURN_PLUS_2, ARC_TURN_PLUS_1, TER_CLEAR, 4, 0},
        {5026, 402, ARC_TURN_PLUS_2, int16_t(NONE), TER_CLEAR, 0, 0},
        {5026, 402, ARC_TURN_3, int16_t(NONE), TER_WOODS, 10, 0},
    };
    for (const Case& c : cases) {
        test::EstimateWorld w;
        w.b.hex(10, 10, c.terrain);
        AfvRecord& a = w.vehicle(10, 10, NAT_GERMAN, c.type);
        a.maCrewCode = c.crewCode;
        a.hullArcChange = c.hull;
        a.turretArcChange = c.turret;
        VehicleTurnTerms t = Vehicle_Turn_Terms(w.doc, a.id, 10, 10);
        EXPECT_EQ(t.hull, c.expectedHull) << c.type << " " << c.crewCode;
        EXPECT_EQ(t.turret, c.expectedTurret) << c.type << " " << c.crewCode;
        EXPECT_EQ(AFV_MA_Arc_Term(w.doc, a.id, 0, 10, 10), c.expectedHull + c.expectedTurret);
    }
}

// The chooser contract: a result of 1 or more stores the attack code, anything less leaves the
// code as it was; the result is returned either way.
TEST(EstimateFrame, ChooserContract)
{
    test::EstimateWorld w;
    w.doc.chosenAttackCode = NONE;
    EXPECT_EQ(Choose_Attack(w.game, 0, ATTACK_ORD_AP), 0);
    EXPECT_EQ(w.doc.chosenAttackCode, NONE);
    EXPECT_EQ(Choose_Attack(w.game, -2, ATTACK_ORD_AP), -2);
    EXPECT_EQ(w.doc.chosenAttackCode, NONE);
    EXPECT_EQ(Choose_Attack(w.game, 3, ATTACK_ORD_APCR), 3);
    EXPECT_EQ(w.doc.chosenAttackCode, ATTACK_ORD_APCR);
}

} // namespace
} // namespace gh
