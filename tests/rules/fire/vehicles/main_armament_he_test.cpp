/*
 * Tests main-armament shots other than armour-piercing: Smoke/WP, high explosive against infantry,
 * and area fire, all built on the TankDuel fixture. HeDuel adds a Russian squad at (18, 10) and
 * three helpers. Each helper selects the firer, loads a dice script and calls AFV_MA_Shot from
 * (10, 10) with a shot kind and a segment. Results are read back from the vehicle and hex records,
 * the message list and the colour-tagged log. Some tests fire twice from one fixture, and those
 * checks depend on fields such as maFired and smokeWpFired carrying over between shots.
 */
#include <gtest/gtest.h>

#include "rules/fire/vehicles/main_armament.h"
#include "rules/fire/vehicles/vehicle_ammunition.h"
#include "tank_duel.h"

namespace gh {
namespace {

using test::TankDuel;

// The duel, with a Russian squad in open ground at (18, 10), inside the firer's arc.
struct HeDuel : TankDuel {
    // Points into the board builder's unit storage and is set once in the constructor.
    UnitRecord* squad = nullptr;
    // The parameter order here is type, year, side, while TankDuel takes type, side, year, so the
    // arguments are reordered when passed on.
    explicit HeDuel(int16_t firerType = 5003, int16_t year = 1943, Nationality side = NAT_GERMAN)
        : TankDuel(firerType, side, year)
    {
        squad = &b.unit(18, 10, NAT_RUSSIAN);
        // The tank's targetSizeDrm is zeroed before any shot, and the dice scripts in these tests
        // are written with it at zero.
        target->targetSizeDrm = 0;
        // Shows the squad's hex as held by the Russian side.
        doc.hex(18, 10).control = NAT_RUSSIAN;
    }
    // Always aims at the squad's hex (18, 10) with no round kind. The dice state is replaced after
    // select() and just before the shot, so the shot reads exactly the listed rolls in order.
    void he(std::initializer_list<test::Roll> rolls, VehicleSegment segment = VehicleSegment::FIRE)
    {
        select();
        dice.set_state(test::State_For_Rolls(rolls));
        AFV_MA_Shot(game, MaShotKind::HE, segment, NONE, 10, 10, 18, 10);
    }
    // The round is TARGET_SMOKE or TARGET_WP, and the shot goes to the fixture's tx, ty, which
    // these tests check as (20, 10).
    void smoke(int round, std::initializer_list<test::Roll> rolls, VehicleSegment segment = VehicleSegment::FIRE)
    {
        select();
        dice.set_state(test::State_For_Rolls(rolls));
        AFV_MA_Shot(game, MaShotKind::SMOKE_WP, segment, round, 10, 10, tx, ty);
    }
    // Area fire at the tank's hex with no round kind, read back through the target tank or units
    // there.
    void area(std::initializer_list<test::Roll> rolls, VehicleSegment segment = VehicleSegment::FIRE)
    {
        select();
        dice.set_state(test::State_For_Rolls(rolls));
        AFV_MA_Shot(game, MaShotKind::AREA, segment, NONE, 10, 10, tx, ty);
    }
    // Gives an empty string when no message was shown, so a refusal check never indexes an empty
    // vector.
    std::string message() const { return view.messages.empty() ? "" : view.messages.back(); }
    // The match is exact, including runs of spaces, so an expected line must copy the log's
    // spacing character for character; the first match wins.
    const test::LoggedLine* line(const std::string& text) const
    {
        for (const auto& l : view.log)
            if (l.text == text) return &l;
        return nullptr;
    }
};

// A Smoke hit leaves SMOKE in the Fire Segment and SMOKE_DISPERSED in Defensive Fire. Either way
// the hit clears the acquisition and counts against the segment's own fired flag.
TEST(MainArmamentSmokeWp, AHitPlacesTheSegmentsMarkerAndEveryShotUsesTheGun)
{
    struct Case { VehicleSegment segment; int round; int16_t marker; };
    for (const Case c : {Case{VehicleSegment::FIRE, TARGET_SMOKE, SMOKE},
                         Case{VehicleSegment::DEFENSIVE_FIRE, TARGET_SMOKE, SMOKE_DISPERSED}}) {
        HeDuel f(5019, 1944);
        // Acquisition is preset on the smoke target so the test can see the shot clear it.
        f.firer->acquiredX = 20;
        f.firer->acquiredY = 10;
        f.firer->acquisitionDrm = -1;
        // Red 1, white 2 is a hit.
        f.smoke(c.round, {{6, 1}, {6, 2}}, c.segment);
        EXPECT_EQ(f.doc.hex(20, 10).smoke, c.marker);
        EXPECT_EQ(f.doc.hex(20, 10).smokeSide, NAT_GERMAN);
        EXPECT_EQ(f.firer->smokeWpFired, 1);
        EXPECT_EQ(f.firer->maRofKept, 0);
        EXPECT_EQ(f.firer->acquiredX, int(NONE)) << "a Smoke shot ends the acquisition";
        // The log line has one space after "ID#:" while refusal messages have two; each check
        // copies its source exactly.
        const test::LoggedLine* l = f.line("[GE] PzKpfw IVH ID#: 0  MA does not keep its ROF");
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->colour, (LogColour{255, 0, 0}));
        if (c.segment == VehicleSegment::FIRE) EXPECT_EQ(f.firer->maFired, 1);
        else EXPECT_EQ(f.firer->maDefensiveFired, 1);
    }

    HeDuel miss(5019, 1944);
    // Red 6, white 5 misses, and no marker is placed.
    miss.smoke(TARGET_SMOKE, {{6, 6}, {6, 5}});
    EXPECT_EQ(miss.doc.hex(20, 10).smoke, int16_t(NONE));
    EXPECT_EQ(miss.firer->maFired, 1) << "a miss still uses the main armament";
    // This is the same fixture, so smokeWpFired from the miss is still set and this second Smoke
    // shot in the segment is refused.
    miss.smoke(TARGET_SMOKE, {{6, 1}, {6, 2}});
    EXPECT_EQ(miss.message(),
              "[GE] PzKpfw IVH ID#:  0  has already fired Smoke/WP ammunition in the current Segment.");
}

TEST(MainArmamentSmokeWp, WhitePhosphorusHitMakesTheHexTakeItsMoraleCheck)
{
    HeDuel f(7002, 1944, NAT_AMERICAN);
    // The firer must have a WP depletion number, or the shot would be refused before the morale
    // check this test looks for.
    ASSERT_NE(AFV_WP_Depletion_Number(f.doc, f.firer->id), NONE);
    // The to-hit pair comes first; two more rolls are scripted for what follows the hit.
    f.smoke(TARGET_WP, {{6, 1}, {6, 2}, {6, 3}, {6, 3}});
    EXPECT_EQ(f.doc.hex(20, 10).smoke, WP);
    EXPECT_NE(f.line(" ----------- Performing WP Morale Check for All UNITs in the Target HEX --------- "), nullptr);
}

TEST(MainArmamentSmokeWp, RefusedAfterOtherAmmunitionAndWhenTheRoundIsMissing)
{
    HeDuel f(5019, 1944);
    // Armour 30 on both front faces lets the AP shot leave the tank standing, so there is still a
    // target for the smoke shot.
    f.target->hullFrontAf = f.target->turretFrontAf = 30;   // the tank stays in the hex
    // Red 2 keeps the rate of fire, so the firer has fired but is not finished, and the refusal
    // text names the earlier Fire Segment shot.
    f.fire(AFV_AMMO_AP, {{6, 2}, {6, 6}, {6, 6}, {6, 6}});   // keeps its rate of fire
    ASSERT_EQ(f.firer->maRofKept, 1);
    f.smoke(TARGET_SMOKE, {{6, 1}, {6, 2}});
    EXPECT_EQ(f.message(),
              "[GE] PzKpfw IVH ID#:  0  has already fired in the Fire Segment, therefore it cannot fire Smoke/WP ammunition.");

    HeDuel none(5003);
    // PzKpfw 35t has no Smoke depletion number. The refusal happens before anything is spent, so
    // firedThisTurn stays 0.
    ASSERT_EQ(AFV_Smoke_Depletion_Number(none.doc, none.firer->id), NONE);
    none.smoke(TARGET_SMOKE, {{6, 1}, {6, 2}});
    EXPECT_EQ(none.message(), "[GE] PzKpfw 35t ID#:  0  Smoke ammunition  is Not Available.");
    EXPECT_EQ(none.firer->firedThisTurn, 0);
}

TEST(MainArmamentHe, AHitAttacksTheSquadAndBuildsAcquisition)
{
    HeDuel f(5019, 1944);
    // To-hit 3 + 2 (buttoned up +1), the pick of the unit a critical hit would strike (one of
    // one), then the fire-table dice: a 2 at firepower 14 is a 1KIA. Red 3 loses a rate of 2.
    f.he({{6, 3}, {6, 2}, {1, 1}, {6, 1}, {6, 1}});
    // On failure, the whole log is printed to show how the dice were spent.
    EXPECT_EQ(f.squad->eliminated, 1) << testing::PrintToString(f.view.log_lines());
    // The hit sets acquisition on the squad's hex at -1.
    EXPECT_EQ(f.firer->acquiredX, 18);
    EXPECT_EQ(f.firer->acquisitionDrm, -1);
    EXPECT_EQ(f.firer->firedThisTurn, 1);
    EXPECT_EQ(f.firer->maFired, 1);
    EXPECT_NE(f.line("[GE] PzKpfw IVH ID#: 0  MA does not keep its ROF"), nullptr);
    // A new selection is needed before the infantry-fire entry, which then refuses because the HE
    // shot already marked the AFV as fired.
    f.select();
    AFV_MA_vs_Infantry_Fire(f.game, 10, 10, 20, 10);
    EXPECT_EQ(f.message(), "This AFV already fired");

    HeDuel keeps(5019, 1944);
    // Red 2 keeps the rate, so maFired stays 0 and the log line is green rather than red.
    keeps.he({{6, 2}, {6, 4}, {6, 6}, {6, 6}});
    EXPECT_EQ(keeps.firer->maRofKept, 1);
    EXPECT_EQ(keeps.firer->maFired, 0);
    const test::LoggedLine* l = keeps.line("[GE] PzKpfw IVH ID#: 0  MA Keeps its ROF");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->colour, (LogColour{128, 255, 0}));
}

TEST(MainArmamentHe, LimitedHighExplosiveRunsOutOnARollAboveItsNumber)
{
    HeDuel f(5033, 1944);
    f.firer->crewExposed = 1;
    // The firer's HE depletion number; it must be at most 10 for a total one above it to be
    // scriptable with red fixed at 6.
    const int number = AFV_HE_Depletion_Number(f.doc, f.firer->id);
    ASSERT_NE(number, NONE);
    ASSERT_LE(number, 10);
    // 14 is above any two-dice total of 12, so no roll in this script can malfunction the gun.
    f.firer->maBreakdownNumber = 14;
    // White is chosen so that red 6 plus white totals number + 1. For example, number 8 gives
    // white 3 and a total of 9. If number + 1 is 6 or less, white falls back to 1, and the total
    // of 7 is still above number.
    f.he({{6, 6}, {6, number + 1 - 6 > 0 ? number + 1 - 6 : 1}, {6, 6}, {6, 6}});
    EXPECT_EQ(f.firer->outOfHe, 1);
    EXPECT_NE(f.line("High Explosive  is no longer available."), nullptr);
    EXPECT_EQ(f.firer->firedThisTurn, 1) << "the shot goes on";
    // maFired is reset so the next shot is refused for lack of HE rather than for having already
    // fired.
    f.firer->maFired = 0;
    f.he({{6, 3}, {6, 3}});
    EXPECT_EQ(f.message(), "[GE] Marder I ID#: 0  MA run out of  High Explosive  ammunition.");
}

// Each segment has its own refusal text. The log stays empty, so the refusal comes before any dice
// are used.
TEST(MainArmamentArea, AVehicleInMotionIsRefusedWithTheSegmentsText)
{
    struct Case { VehicleSegment segment; const char* text; };
    for (const Case c : {Case{VehicleSegment::FIRE, "An AFV that is in Motion, cannot fire in Fire Segment"},
                         Case{VehicleSegment::DEFENSIVE_FIRE, "An AFV that is in Motion, cannot fire in Defensive Fire Segment"},
                         Case{VehicleSegment::ADVANCING_FIRE, "An AFV that is in Motion, cannot fire in Advancing Fire Segment"}}) {
        HeDuel f(5019, 1944);
        f.firer->inMotion = 1;
        f.area({{6, 3}, {6, 3}}, c.segment);
        ASSERT_FALSE(f.view.messages.empty()) << c.text;
        EXPECT_EQ(f.message(), c.text);
        EXPECT_TRUE(f.view.log.empty());
    }
}

TEST(MainArmamentArea, TheVehicleOfTheHexTakesATurretOrAHullHit)
{
    // Area firepower 7 (column 6). To-hit dice, then the fire-table dice: red below white strikes
    // the turret, equal dice the hull. Armour of 4 or less everywhere lowers the vehicle's roll,
    // 8 or more everywhere raises it; a K result (row 3) hits, a KIA (row 2) destroys.
    HeDuel turret(5019, 1944);
    // Raising only the hull front to 5 means the armour is no longer 4 or less everywhere. The
    // fire-table red 1 below white 2 strikes the turret and shocks the tank.
    turret.target->hullFrontAf = 5;
    turret.area({{6, 1}, {6, 2}, {6, 1}, {6, 2}});
    EXPECT_NE(turret.line("TURRET HIT"), nullptr) << testing::PrintToString(turret.view.log_lines());
    EXPECT_EQ(turret.target->shocked, 1);
    const test::LoggedLine* s = turret.line("[RU] T-34 M41 ID#: 1 is Shocked.");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->colour, (LogColour{255, 0, 0}));
    // The tank was already stopped, so no Stopped line is logged.
    EXPECT_EQ(turret.line("[RU] T-34 M41 ID#: 1  has Stopped  in HEX [ 20, 10 ]"), nullptr) << "it stood already";

    HeDuel hull(5019, 1944);
    // Armour 8 on all four faces raises the vehicle's roll. Equal dice 1 and 1 strike the hull and
    // immobilize the tank, and because stopped was cleared just before, the hit also stops it.
    hull.target->hullFrontAf = hull.target->hullSideAf = hull.target->turretFrontAf = hull.target->turretSideAf = 8;
    hull.target->stopped = 0;
    hull.area({{6, 1}, {6, 2}, {6, 1}, {6, 1}});
    EXPECT_NE(hull.line("HULL HIT"), nullptr) << testing::PrintToString(hull.view.log_lines());
    EXPECT_EQ(hull.target->immobilized, 1);
    EXPECT_EQ(hull.target->stopped, 1);
    const test::LoggedLine* i = hull.line("[RU] T-34 M41 ID#: 1  is IMMOBILIZED  in HEX [ 20, 10 ]");
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->colour, (LogColour{255, 0, 0}));
    // An area shot never keeps the rate of fire.
    EXPECT_EQ(hull.firer->maFired, 1);
    EXPECT_NE(hull.line("[GE] PzKpfw IVH ID#: 0  MA does not keep its ROF"), nullptr);

    HeDuel killed(5019, 1944);
    // The tank keeps its default thin armour, so fire-table dice 1 and 1 are a KIA and the tank is
    // removed from its hex.
    killed.area({{6, 1}, {6, 2}, {6, 1}, {6, 1}});
    EXPECT_EQ(killed.target->eliminated, 1);
    EXPECT_EQ(killed.doc.hex(20, 10).afv, uint16_t(NONE));
}

TEST(MainArmamentArea, ADefensiveFireAreaShotNeverMalfunctions)
{
    HeDuel f(5019, 1944);
    // doc.segment is set to match the VehicleSegment passed to the shot.
    f.doc.segment = SEG_DEFENSIVE_FIRE_1;
    f.firer->maBreakdownNumber = 12;
    // Double six reaches breakdown 12, yet in Defensive Fire the gun does not malfunction.
    f.area({{6, 6}, {6, 6}}, VehicleSegment::DEFENSIVE_FIRE);
    EXPECT_EQ(f.firer->maMalfunctioned, 0);
    EXPECT_EQ(f.firer->maDefensiveFired, 1);
    HeDuel fire(5019, 1944);
    fire.firer->maBreakdownNumber = 12;
    // The same double six in the Fire Segment malfunctions the gun and is logged in yellow.
    fire.area({{6, 6}, {6, 6}});
    EXPECT_EQ(fire.firer->maMalfunctioned, 1);
    const test::LoggedLine* l = fire.line("[GE] PzKpfw IVH ID#: 0   MA   Malfunctioned  and  does not keep its ROF");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->colour, (LogColour{255, 255, 0}));
}

// Defensive First Fire area shot at the Russian tank that has just moved into the hex: the shot
// is recorded against the pieces it was allowed at (the moved vehicle) before the vehicle is
// attacked, so a tank the shot destroys keeps its record, and a moved squad beside it gets none.
// To-hit red 1 white 2 hits; fire-table dice 1 and 1 are a KIA on the thinly armoured tank.
TEST(MainArmamentArea, FirstFireRecordsTheMovedVehicleEvenWhenTheShotDestroysIt)
{
    for (const bool squadMoved : {false, true}) {
        HeDuel f(5019, 1944);
        // It is the Russian movement segment, so the German firer shoots as Defensive First Fire
        // at the tank that just moved.
        f.doc.segment = SEG_MOVEMENT_1;
        f.doc.phasingSide = NAT_RUSSIAN;
        f.doc.otherSide = NAT_GERMAN;
        f.target->movedThisSegment = 1;
        f.target->mpLastCost = 1.0f;
        if (squadMoved) {
            // A moved Russian squad shares the tank's hex. The extra {1, 1} after the to-hit pair
            // is scripted for the pick of which unit a critical hit would strike, as in the HE
            // test.
            UnitRecord& squad = f.b.unit(f.tx, f.ty, NAT_RUSSIAN);
            squad.moved = 1;
            squad.moveFireFactor = 1.0f;
            f.area({{6, 1}, {6, 2}, {1, 1}, {6, 1}, {6, 1}}, VehicleSegment::FIRST_FIRE);
        } else {
            f.area({{6, 1}, {6, 2}, {6, 1}, {6, 1}}, VehicleSegment::FIRST_FIRE);
        }
        ASSERT_TRUE(f.view.messages.empty()) << f.message();
        EXPECT_EQ(f.target->eliminated, 1) << testing::PrintToString(f.view.log_lines());
        // The first record names the firer and the tank, even though the shot destroyed the tank.
        const FireRecord& r = f.doc.fireRecords[0];
        EXPECT_EQ(r.firer, int16_t(f.firer->id)) << squadMoved;
        EXPECT_EQ(r.firerIsAfv, 1) << squadMoved;
        EXPECT_EQ(r.target, int16_t(f.target->id)) << squadMoved;
        EXPECT_EQ(r.targetIsAfv, 1) << squadMoved;
        // The second slot stays empty, so the moved squad gets no record.
        EXPECT_EQ(f.doc.fireRecords[1].firer, int16_t(NONE)) << squadMoved;
        EXPECT_EQ(f.firer->maDefensiveFirstFired, 1) << squadMoved;
    }
}

TEST(MainArmamentArea, MortarCarrierRanges)
{
    // A mortar carrier fires from 2 to 60 hexes (types 5045, 5051).
    for (auto [tx, refused] : {std::pair{11, true}, std::pair{12, false}}) {
        HeDuel f(5045, 1944);
        f.firer->nameIndex = 45;
        f.firer->crewExposed = 1;
        f.tx = tx;
        // A Russian unit is placed at the chosen target hex so the area shot has something to
        // attack there.
        f.b.unit(tx, 10, NAT_RUSSIAN);
        f.doc.hex(tx, 10).control = NAT_RUSSIAN;
        f.area({{6, 6}, {6, 5}, {6, 6}, {6, 6}});
        if (refused) {
            ASSERT_FALSE(f.view.messages.empty());
            EXPECT_EQ(f.message(), "[GE] SPW 250/7 ID#: 0 MTR  has minimum firing range of 2 Hexes");
        } else {
            EXPECT_EQ(f.firer->firedThisTurn, 1) << (f.view.messages.empty() ? "" : f.message());
        }
    }
}

} // namespace
} // namespace gh
