#include <gtest/gtest.h>

#include <algorithm>

#include "data/afv_names.h"
#include "rules/fire/ordnance/gun_ammunition.h"
#include "rules/fire/ordnance/gun_fire.h"
#include "rules/fire/ordnance/to_hit_numbers.h"
#include "board/terrain_effect.h"
#include "support/board_builder.h"
#include "support/dice_script.h"
#include "support/los_fixture.h"

namespace gh {
namespace {

// The line-of-sight image of the open level map, painted once for all the shots here.
const LosImage& Open_Map_Image()
{
    static const LosImage image = [] {
        test::LosFixture painted;
        painted.paint();
        return painted.game.los;
    }();
    return image;
}

// An open level map: a gun at (10, 10) facing down its column, the enemy further down it. Both
// sides are played by humans; the gun's side is phasing.
struct GunWorld : test::LosFixture {
    test::BoardBuilder b{doc};
    UnitRecord* crew = nullptr;
    OrdnanceRecord* gun = nullptr;
    Nationality enemy = NAT_AMERICAN;

    explicit GunWorld(int16_t type, Nationality side = NAT_GERMAN)
    {
        game.los = Open_Map_Image();
        enemy = side == NAT_GERMAN ? NAT_AMERICAN : NAT_GERMAN;
        doc.controllerA = doc.controllerB = CTRL_HUMAN;
        doc.scenario.sideA = side;
        doc.scenario.sideB = enemy;
        doc.scenario.fogOfWar = FOW_OFF;
        doc.scenario.contentsHidden = 0;
        doc.scenario.currentVisibility = NONE;
        doc.scenario.year = 1944;
        doc.scenario.month = 7;
        doc.phasingSide = side;
        doc.otherSide = enemy;
        game.ui.optSoundFx = true;
        crew = &b.crew(10, 10, side);
        gun = &b.manned_gun(*crew, type);
        gun->facing = 4;
        gun->nameIndex = type >= 4000 ? 72 + type - 4000 : type >= 3000 ? 52 + type - 3000 : type - 1000;
        gun->rof = 2;
        gun->breakdown = 12;
        gun->minRange = 3;
        gun->maxRange = 72;
        gun->acquiredX = gun->acquiredY = NONE;
        gun->acquisition = 0;
        gun->directingLeader = NONE;
        gun->smokeNumber = gun->wpNumber = NONE;
        Select();
    }

    // The gun chosen in the selection lists, the selection passed its check.
    void Select()
    {
        std::fill(std::begin(doc.selOrdnance), std::end(doc.selOrdnance), uint16_t(NONE));
        std::fill(std::begin(doc.selOrdnanceChosen), std::end(doc.selOrdnanceChosen), 0);
        doc.selOrdnance[0] = uint16_t(gun->id);
        doc.selOrdnanceChosen[0] = 1;
        doc.actingLeader = NONE;
        doc.areaDisplay = 1;
    }

    void Dice(std::initializer_list<test::Roll> rolls) { dice.set_state(test::State_For_Rolls(rolls)); }

    bool Logged(const std::string& line) const
    {
        auto lines = view.log_lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

Nationality Side_Of(int type) { return type >= 4000 ? NAT_BRITISH : type >= 3000 ? NAT_AMERICAN : NAT_GERMAN; }

// Every refusal of the checks comes before a die is rolled or a line logged, and changes nothing.
TEST(GunFire, RefusalsComeBeforeAnyDieOrLogLine)
{
    struct Case {
        int16_t type;
        int year;
        GunShot shot;
        FireSegment segment;
        int choice;
        HexPair target;
        const char* message;
    };
    const Case cases[] = {
        {3003, 1943, GunShot::HeAtInfantry, FireSegment::Fire, 0, {10, 14},
         "[US] M1 57mm AT ID#:  0  High Explosive  is Not Available for Scenario Date of  1943."},
        {1008, 1944, GunShot::HeAtInfantry, FireSegment::Fire, 0, {10, 6}, "Target out of CA."},
        {4003, 1944, GunShot::Area, FireSegment::Fire, 0, {10, 14},
         "Area Target Type is not available to Orndance that cannot fire HE or when firing using HE Equivalency"},
        {4006, 1944, GunShot::AtVehicle, FireSegment::Fire, AMMO_APDS, {10, 14},
         "[GB] 17-Pounder AT ID#:  0  Armor Piercing Discarding Sabot  is Not Available for Scenario Date of  1944."},
        {1013, 1944, GunShot::AtVehicle, FireSegment::Defensive, AMMO_AP, {10, 14},
         "[GE] 7.5cm leIG 18 INF ID#: 0  does not fire  Armor Piercing  ammunition."},
        {1000, 1944, GunShot::MortarSmoke, FireSegment::Fire, 0, {10, 14}, "[GE] 8cm GrW 34 MTR ID#: 0  does not fire WP"},
        {1000, 1944, GunShot::MortarArea, FireSegment::Advancing, 0, {10, 14}, "MORTAR ORDNANCE has already Fired"},
    };
    for (const Case& c : cases) {
        GunWorld w(c.type, Side_Of(c.type));
        w.doc.scenario.year = int16_t(c.year);
        w.doc.scenario.month = 8;
        w.doc.scenario.currentVisibility = NONE;
        if (c.segment == FireSegment::Advancing) w.gun->firedFire = 1;
        w.b.unit(c.target.x, c.target.y, w.enemy);
        w.b.vehicle(c.target.x, c.target.y, w.enemy);
        w.dice.set_state(1234);
        Gun_Fire(w.game, c.shot, c.segment, c.choice, 10, 10, c.target.x, c.target.y);
        EXPECT_EQ(w.view.messages, (std::vector<std::string>{c.message})) << c.type;
        EXPECT_EQ(w.dice.state(), 1234) << c.type;
        EXPECT_TRUE(w.view.log.empty()) << c.type;
        EXPECT_EQ(w.doc.areaDisplay, 1) << c.type;
    }
}

TEST(GunFire, NothingToFireAtOrNothingChosenEndsSilently)
{
    GunWorld w(1008);
    Ordnance_vs_Infantry_Fire(w.game, 10, 10, 10, 14);  // an empty hex
    w.b.unit(10, 14, w.enemy);
    w.doc.areaDisplay = 0;
    Ordnance_vs_Infantry_Fire(w.game, 10, 10, 10, 14);  // the selection has already acted
    w.Select();
    w.doc.selOrdnanceChosen[0] = 0;
    Ordnance_vs_Infantry_Fire(w.game, 10, 10, 10, 14);  // no gun chosen
    EXPECT_TRUE(w.view.messages.empty());
    EXPECT_TRUE(w.view.log.empty());
}

// The limited-HE guns: a total above the number fires already with the HE equivalency, a total
// equal to it is the last HE shot; the next shot is refused.
TEST(GunFire, HighExplosiveRunsOut)
{
    for (int total : {7, 8}) {
        GunWorld w(3003, NAT_AMERICAN);
        w.b.unit(10, 14, w.enemy);
        w.Dice({{6, total - 4}, {6, 4}});
        Ordnance_vs_Infantry_Fire(w.game, 10, 10, 10, 14);
        EXPECT_EQ(w.gun->heExhausted, 1) << total;
        EXPECT_EQ(w.Logged("High Explosive  is no longer available."), total == 8);
        w.Select();
        w.gun->firedFire = 0;
        Ordnance_vs_Infantry_Fire(w.game, 10, 10, 10, 14);
        EXPECT_EQ(w.view.messages.back(), "[US] M1 57mm AT ID#: 0  run out of  High Explosive  ammunition.");
    }
}

// The rate of fire by segment: the red die against the rate (less the covered-arc penalty in
// the Fire segment only); Advancing Fire never keeps it; a pinned crew never does.
TEST(GunFire, RateOfFireBySegment)
{
    struct Case {
        FireSegment segment;
        int red;
        bool pinned;
        bool keeps;
    };
    const Case cases[] = {
        {FireSegment::Fire, 1, false, true},       {FireSegment::Fire, 2, false, false},
        {FireSegment::Defensive, 2, false, true},  {FireSegment::Defensive, 3, false, false},
        {FireSegment::Advancing, 1, false, false}, {FireSegment::Fire, 1, true, false},
    };
    for (const Case& c : cases) {
        GunWorld w(1008);
        w.b.unit(10, 14, w.enemy);
        w.gun->caRofPenalty = 1;
        w.gun->caChangeDrm = 1;
        w.crew->pinned = c.pinned ? 1 : 0;
        w.Dice({{6, c.red}, {6, 6}});
        Gun_Fire(w.game, GunShot::HeAtInfantry, c.segment, 0, 10, 10, 10, 14);
        int32_t fired = c.segment == FireSegment::Defensive ? w.gun->firedDefensive : w.gun->firedFire;
        std::string where = std::to_string(int(c.segment)) + " red " + std::to_string(c.red);
        EXPECT_EQ(fired, c.keeps ? 0 : 1) << where;
        EXPECT_EQ(w.gun->keepsRof, c.keeps ? 1 : 0) << where;
        EXPECT_EQ(w.gun->firedOrdinary, 1) << where;
        test::LoggedLine rof = c.keeps ? test::LoggedLine{"[GE] 7.5cm PaK 40 AT ID#: 0  Keeps its ROF", true, {128, 255, 0}}
                                       : test::LoggedLine{"[GE] 7.5cm PaK 40 AT ID#: 0  does not keep its ROF", true, {255, 0, 0}};
        EXPECT_NE(std::find(w.view.log.begin(), w.view.log.end(), rof), w.view.log.end()) << where;
        // A half-squad crew is marked when the gun loses its rate of fire; a pinned one as a leader.
        int32_t mark = c.segment == FireSegment::Defensive ? w.crew->finalFire : w.crew->fired;
        EXPECT_EQ(mark, c.keeps ? 0 : 1) << where;
        EXPECT_EQ(w.crew->leaderBusy, c.pinned ? 1 : 0) << where;
        EXPECT_EQ(w.gun->caChangeDrm, 0) << "the covered-arc change is spent";
        EXPECT_EQ(w.doc.areaDisplay, 0);
        EXPECT_EQ(w.doc.targetHexGun, NONE);
    }
}

// The aimed hex: -1 after the first shot at it, -2 after the second and on; another hex starts
// again at -1. A malfunction clears it, and the shot acquires its hex again.
TEST(GunFire, AcquisitionOfTheTargetHex)
{
    GunWorld w(1000);
    w.gun->rof = 3;
    w.b.unit(10, 22, w.enemy);
    w.b.unit(10, 20, w.enemy);
    const int expected[] = {-1, -2, -2};
    for (int acquisition : expected) {
        w.Select();
        w.gun->firedFire = 0;
        w.Dice({{6, 6}, {6, 5}});
        Mortar_Ordnance_Area_Fire(w.game, 10, 10, 10, 22);
        EXPECT_EQ(w.gun->acquiredX, 10);
        EXPECT_EQ(w.gun->acquiredY, 22);
        EXPECT_EQ(w.gun->acquisition, acquisition);
    }
    w.Select();
    w.gun->firedFire = 0;
    w.Dice({{6, 6}, {6, 5}});
    Mortar_Ordnance_Area_Fire(w.game, 10, 10, 10, 20);
    EXPECT_EQ(w.gun->acquiredY, 20);
    EXPECT_EQ(w.gun->acquisition, -1);

    // A malfunction clears the aim, and the shot then acquires its hex again at -1.
    w.Select();
    w.gun->firedFire = 0;
    w.gun->breakdown = 11;
    w.Dice({{6, 6}, {6, 5}});
    Mortar_Ordnance_Area_Fire(w.game, 10, 10, 10, 22);
    EXPECT_EQ(w.gun->malfunctioned, 1);
    EXPECT_EQ(w.gun->firedFire, 1);
    EXPECT_EQ(w.gun->acquiredX, 10);
    EXPECT_EQ(w.gun->acquiredY, 22);
    EXPECT_EQ(w.gun->acquisition, -1);
    EXPECT_TRUE(w.Logged("[GE] 8cm GrW 34 MTR ID#: 0   Malfunctioned  and  does not keep its ROF"));
}

// HE at personnel on higher ground: a target hex of TEM 0 above the gun counts TEM 1, and so
// does the gun TEM of an emplaced gun there (1, not 2). With the to-hit number 8, dice of 6 hit
// (6 + 1) and strike the gun (7 + 1 <= 8): its crew is drawn and attacked. Dice of 7 hit too
// (7 + 1) but spare the gun (8 + 1 > 8): only the to-hit and effect dice are rolled.
TEST(GunFire, HEAtPersonnelAboveTheGunCountsTEMOneForTheGunThere)
{
    for (int dice : {6, 7}) {
        GunWorld w(1008);
        w.doc.hex(10, 14).terrain = TER_HILL_1;
        ASSERT_EQ(Get_Hex_TEM(w.doc, 10, 14, NONE), 0);
        UnitRecord& enemyCrew = w.b.crew(10, 14, w.enemy);
        OrdnanceRecord& enemyGun = w.b.manned_gun(enemyCrew, 3008);
        enemyGun.hitModifier = 0;
        ASSERT_EQ(enemyGun.emplaced, 1);
        ASSERT_EQ(Basic_To_Hit_Number(w.doc, w.gun->id, NONE, 0, 10, 10, 10, 14) +
                      Gun_Class_Range_To_Hit_Modifier(w.gun->type, NONE, 0, 10, 10, 10, 14),
                  8);
        const uint16_t start = test::State_For_Rolls({{6, uint16_t(dice / 2)}, {6, uint16_t(dice - dice / 2)}});
        w.dice.set_state(start);
        Ordnance_vs_Infantry_Fire(w.game, 10, 10, 10, 14);
        const auto lines = w.view.log_lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind(">>> vs ", 0) == 0; }))
            << "a hit, dice " << dice;
        Dice spared{[] { return 0u; }};
        spared.set_state(start);
        for (int roll = 0; roll < 4; ++roll) spared.Roll_Die(6);
        if (dice == 7) EXPECT_EQ(w.dice.state(), spared.state()) << "the gun spared: to-hit and effect dice only";
        else EXPECT_NE(w.dice.state(), spared.state()) << "the gun struck: its crew drawn and attacked";
    }
}

// HE at personnel likewise acquires after a malfunction: the aim the malfunction cleared is
// taken again on the target hex at -1, hit or miss.
TEST(GunFire, AGunThatMalfunctionsFiringHEAcquiresItsTargetHex)
{
    GunWorld w(1008);
    w.b.unit(10, 14, w.enemy);
    w.gun->breakdown = 12;
    w.gun->acquiredX = 10;
    w.gun->acquiredY = 14;
    w.gun->acquisition = -2;
    w.Dice({{6, 6}, {6, 6}});
    Ordnance_vs_Infantry_Fire(w.game, 10, 10, 10, 14);
    EXPECT_EQ(w.gun->malfunctioned, 1);
    EXPECT_EQ(w.gun->acquiredX, 10);
    EXPECT_EQ(w.gun->acquiredY, 14);
    EXPECT_EQ(w.gun->acquisition, -1);
}

// An ammunition without effect at the range is found out after the fire report and the to-hit
// dice: a dice total above the depletion number has used the ammunition up (its line logged),
// a total of 2 leaves the critical mark, and the gun is not marked as fired; the selection may
// act again.
TEST(GunFire, NoEffectAtThisRangeComesAfterTheToHitDice)
{
    GunWorld w(1006);
    w.doc.scenario.year = 1944;
    w.doc.scenario.month = 8;
    w.doc.scenario.currentVisibility = NONE;
    w.b.unit(10, 71, w.enemy);
    w.b.vehicle(10, 71, w.enemy);
    w.doc.losEntryX = w.doc.losEntryY = NONE;
    w.Dice({{6, 1}, {6, 1}});
    Gun_Fire(w.game, GunShot::AtVehicle, FireSegment::Fire, AMMO_AP, 10, 10, 10, 71);
    EXPECT_EQ(w.view.messages, (std::vector<std::string>{
                                   "[GE] 5cm PaK 38 AT ID#: 0  firing  Armor Piercing  has no effect at distance of 61 Hexes"}));
    Dice expected{[] { return 0u; }};
    expected.set_state(test::State_For_Rolls({{6, 1}, {6, 1}}));
    expected.Roll_Die(6);
    expected.Roll_Die(6);
    EXPECT_EQ(w.dice.state(), expected.state()) << "the two to-hit dice, no more";
    ASSERT_FALSE(w.view.log.empty());
    EXPECT_EQ(w.view.log[0].text,
              "==================================================== FIRE ==================================================");
    EXPECT_EQ(w.doc.criticalHit, 1) << "a to-hit total of 2";
    EXPECT_EQ(w.gun->firedFire, 0);
    EXPECT_EQ(w.doc.areaDisplay, 1);
    EXPECT_EQ(w.doc.afvs[0].eliminated, 0);

    // APCR, whose depletion number a total of 12 is above: used up on these dice, and it stays so.
    ASSERT_EQ(Gun_APCR_APDS_To_Kill_Range_Modifier(w.game, w.gun->id, 10, 10, 10, 71), NONE);
    ASSERT_LT(Gun_APCR_Depletion_Number(w.game, w.gun->id), 12);
    w.view.messages.clear();
    w.Dice({{6, 6}, {6, 6}});
    Gun_Fire(w.game, GunShot::AtVehicle, FireSegment::Fire, AMMO_APCR, 10, 10, 10, 71);
    EXPECT_EQ(w.view.messages,
              (std::vector<std::string>{"[GE] 5cm PaK 38 AT ID#: 0  firing  Armor Piercing Composite Rigid  has no effect "
                                        "at distance of 61 Hexes"}));
    EXPECT_TRUE(w.Logged("Armor Piercing Composite Rigid  is no longer available."));
    EXPECT_EQ(w.gun->apcrExhausted, 1);
    EXPECT_EQ(w.doc.criticalHit, 0);
    EXPECT_EQ(w.gun->firedFire, 0);
}

TEST(GunFire, SmokeRoundsLayTheirMarker)
{
    struct Case {
        FireSegment segment;
        int smoke;
        int16_t marker;
    };
    for (Case c : {Case{FireSegment::Fire, 1, SMOKE}, Case{FireSegment::Defensive, 1, SMOKE_DISPERSED},
                   Case{FireSegment::Fire, 0, WP}, Case{FireSegment::Defensive, 0, WP_DISPERSED}}) {
        GunWorld w(4000, NAT_BRITISH);
        w.gun->smokeNumber = 8;
        w.gun->wpNumber = 7;
        w.Dice({{6, 2}, {6, 3}});
        Gun_Fire(w.game, GunShot::MortarSmoke, c.segment, c.smoke, 10, 10, 10, 20);
        EXPECT_EQ(w.doc.hex(10, 20).smoke, c.marker);
        EXPECT_EQ(w.doc.hex(10, 20).smokeSide, NAT_BRITISH);
        EXPECT_EQ(w.gun->firedSpecial, 1);
        EXPECT_EQ(w.gun->firedOrdinary, 0);
        EXPECT_EQ(w.doc.areaDisplay, 0);
        EXPECT_TRUE(w.Logged(c.smoke ? "[GB] 3in MTR ID#: 0  is using Smoke Special ammunition"
                                     : "[GB] 3in MTR ID#: 0  is using WP Special ammunition"));
        EXPECT_EQ(w.Logged(" ----------- Performing WP Morale Check for All UNITs in the Target HEX --------- "), c.smoke == 0);
    }
}

TEST(GunFire, ASmokeRoundThatRunsOutIsNoShot)
{
    GunWorld w(4000, NAT_BRITISH);
    w.gun->smokeNumber = 8;
    w.Dice({{6, 4}, {6, 5}});
    Mortar_Ordnance_Smoke_WP_Fire(w.game, 1, 10, 10, 10, 20);
    EXPECT_EQ(w.gun->smokeExhausted, 1);
    EXPECT_EQ(w.doc.hex(10, 20).smoke, NONE);
    EXPECT_EQ(w.gun->firedSpecial, 0);
    EXPECT_EQ(w.doc.areaDisplay, 1) << "the selection may still fire something else";
    EXPECT_EQ(w.view.log_lines().back(), "[GB] 3in MTR ID#: 0  run out of Smoke Special Ammunition");
    Mortar_Ordnance_Smoke_WP_Fire(w.game, 1, 10, 10, 10, 20);
    EXPECT_EQ(w.view.messages.back(), "[GB] 3in MTR ID#: 0  run out of Smoke Special Ammunition");
}

TEST(GunFire, SmokeRefusalsOfTheGunKinds)
{
    {
        GunWorld w(1008);
        w.gun->smokeNumber = 7;
        w.gun->firedOrdinary = 1;
        AT_Ordnance_Smoke_WP_Fire(w.game, 1, 10, 10, 10, 20);
        EXPECT_EQ(w.view.messages.back(),
                  "[GE] 7.5cm PaK 40 AT ID#: 0  already fired using HE Ammunition so it cannot fire Smoke in the current Segment");
    }
    {
        GunWorld w(1021);  // an anti-aircraft gun: refused, and the selection has acted
        AA_Ordnance_Smoke_WP_Fire(w.game, 1, 10, 10, 10, 20);
        EXPECT_EQ(w.view.messages, (std::vector<std::string>{"[GE] 2cm FlaK 30 AA ID#: 0  does not fire Smoke"}));
        EXPECT_EQ(w.doc.areaDisplay, 0);
        EXPECT_TRUE(w.view.log.empty());
    }
    {
        GunWorld w(2009, NAT_RUSSIAN);  // an infantry gun in a stone building: Defensive Fire only
        w.doc.hex(10, 10).feature = 4300;
        w.gun->smokeNumber = 8;
        ART_Ordnance_Smoke_WP_Fire(w.game, 1, 10, 10, 10, 20);
        EXPECT_EQ(w.view.messages.back(), "Artillery ORDNANCE cannot fire from Wood or Stone building");
        w.Dice({{6, 1}, {6, 3}});
        ART_Ordnance_Smoke_WP_Defensive_Fire(w.game, 1, 10, 10, 10, 20);
        EXPECT_EQ(w.view.messages.size(), 1u);
        EXPECT_EQ(w.gun->firedSpecial, 1);
        EXPECT_EQ(w.gun->firedDefensive, 1) << "an artillery gun never keeps its rate of fire after Smoke";
    }
}

// Every gun shot past its ammunition check writes the game's critical hit, hit or miss: 1 on a
// to-hit total of 2, else 0. A Smoke or WP hit keeps it; a missed HE or area shot leaves the 0
// of its dice in place of whatever an earlier shot had left.
TEST(GunFire, EveryShotWritesTheCriticalHitOfTheGame)
{
    struct Case {
        int16_t type;
        GunShot shot;
        int choice;        // Smoke 1, WP 0
        HexPair target;
        test::Roll red, white;
        int32_t before, after;
    };
    const Case cases[] = {
        {4000, GunShot::MortarSmoke, 1, {10, 20}, {6, 1}, {6, 1}, 0, 1},
        {4000, GunShot::MortarSmoke, 0, {10, 20}, {6, 1}, {6, 1}, 0, 1},
        {4000, GunShot::MortarSmoke, 1, {10, 20}, {6, 3}, {6, 4}, 1, 0},
        {1008, GunShot::Area, 0, {10, 14}, {6, 6}, {6, 6}, 1, 0},
        {1000, GunShot::MortarArea, 0, {10, 14}, {6, 6}, {6, 6}, 1, 0},
        {1008, GunShot::HeAtInfantry, 0, {10, 14}, {6, 6}, {6, 6}, 1, 0},
    };
    for (const Case& c : cases) {
        GunWorld w(c.type, Side_Of(c.type));
        w.gun->smokeNumber = 8;
        w.gun->wpNumber = 7;
        w.b.unit(10, 14, w.enemy);
        w.doc.criticalHit = c.before;
        w.Dice({c.red, c.white});
        Gun_Fire(w.game, c.shot, FireSegment::Fire, c.choice, 10, 10, c.target.x, c.target.y);
        ASSERT_TRUE(w.view.messages.empty()) << c.type << " " << w.view.messages.front();
        EXPECT_EQ(w.doc.areaDisplay, 0) << c.type << ": the shot was fired";
        EXPECT_EQ(w.doc.criticalHit, c.after) << c.type << " " << int(c.shot) << " " << c.choice;
    }
}

// Against a vehicle: the kill roll against the final to-kill number. The vehicle's armour is
// nil on every face, so the struck aspect does not matter here.
struct VehicleShot {
    GunWorld w{int16_t(4002), NAT_BRITISH};
    AfvRecord* tank = nullptr;
    VehicleShot()
    {
        tank = &w.b.vehicle(10, 14, w.enemy);
        tank->nameIndex = 10;
        tank->hullFrontAf = tank->hullSideAf = tank->turretFrontAf = tank->turretSideAf = 0;
        tank->crewExposed = 1;
        tank->stopped = 0;
    }
};

TEST(GunFire, TheKillRollAgainstAVehicle)
{
    // Hotchkiss AP: to-kill 7, +1 at 3 to 6 hexes. To-hit red 1 white 2: a turret hit.
    {
        VehicleShot v;
        v.w.Dice({{6, 1}, {6, 2}, {6, 5}, {6, 4}});
        Ordnance_vs_AFV_Fire(v.w.game, AMMO_AP, 10, 10, 10, 14);
        std::string failed = std::string("[GB] 25mm Hotchkiss AT ID#: 0  failed to penetrate AF of  ") + Afv_Name(10) +
                             " ID#: 0  in HEX [ 10, 14 ]";
        EXPECT_TRUE(v.w.Logged(failed));
        EXPECT_EQ(v.tank->shocked, 0);
    }
    {
        VehicleShot v;
        v.w.Dice({{6, 1}, {6, 2}, {6, 4}, {6, 4}});
        Ordnance_vs_AFV_Fire(v.w.game, AMMO_AP, 10, 10, 10, 14);
        EXPECT_EQ(v.tank->shocked, 1);
        EXPECT_EQ(v.tank->stopped, 1);
        EXPECT_EQ(v.tank->crewExposed, 0);
        std::string name = Afv_Name(10);
        EXPECT_TRUE(std::find(v.w.view.log.begin(), v.w.view.log.end(),
                              test::LoggedLine{name + " ID#: 0 is Shocked.", true, {255, 0, 0}}) != v.w.view.log.end());
        EXPECT_TRUE(v.w.Logged(name + " ID#: 0  has Stopped  in HEX [ 10, 14 ]"));
        EXPECT_EQ(v.w.view.sounds, (std::vector<std::string>{"AFV_STOP", "BU", "50MM_GUN", "AVF_MISS"}));  // the gun's own shot is heard too
        EXPECT_EQ(v.w.gun->acquiredY, 14);
        EXPECT_EQ(v.w.gun->acquisition, -1);
    }
    {
        // Red 4 white 4: a hull hit immobilizes. A moving vehicle's hex is not acquired.
        VehicleShot v;
        v.tank->hasMoved = 1;
        v.w.Dice({{6, 1}, {6, 1}, {6, 6}, {6, 6}});
        Ordnance_vs_AFV_Fire(v.w.game, AMMO_AP, 10, 10, 10, 14);
        EXPECT_EQ(v.tank->immobilized, 0) << "a critical hit doubles the basic to-kill number: 15 beats 12";
        EXPECT_EQ(v.w.gun->acquiredX, NONE);
        EXPECT_EQ(v.w.gun->acquisition, 0);
    }
}

// A vehicle or a gun whose name row is outside the name tables is named "" in the gun's lines,
// never "(null)": the kill roll that fails, the shock of a turret hit, the ">>> vs" line of an
// area shot, and the gun's own rate-of-fire line.
TEST(GunFire, APieceWithoutANameRowIsNamedEmptyInTheGunsLines)
{
    struct Case {
        GunShot shot;
        int choice;
        bool unnamedGun;
        std::initializer_list<test::Roll> rolls;
        const char* line;
    };
    const Case cases[] = {
        {GunShot::AtVehicle, AMMO_AP, false, {{6, 1}, {6, 2}, {6, 5}, {6, 4}},
         "[GB] 25mm Hotchkiss AT ID#: 0  failed to penetrate AF of   ID#: 0  in HEX [ 10, 14 ]"},
        {GunShot::AtVehicle, AMMO_AP, false, {{6, 1}, {6, 2}, {6, 4}, {6, 4}}, " ID#: 0 is Shocked."},
        {GunShot::AtVehicle, AMMO_AP, true, {{6, 1}, {6, 2}, {6, 5}, {6, 4}},
         " ID#: 0  failed to penetrate AF of   ID#: 0  in HEX [ 10, 14 ]"},
    };
    for (const Case& c : cases) {
        VehicleShot v;
        v.tank->nameIndex = AFV_NAME_COUNT;
        if (c.unnamedGun) v.w.gun->nameIndex = 500;
        v.w.Dice(c.rolls);
        Gun_Fire(v.w.game, c.shot, FireSegment::Fire, c.choice, 10, 10, 10, 14);
        EXPECT_TRUE(v.w.Logged(c.line)) << c.line << "\n" << testing::PrintToString(v.w.view.log_lines());
        for (const std::string& l : v.w.view.log_lines()) EXPECT_EQ(l.find("(null)"), std::string::npos) << l;
    }

    // Area fire of a gun with HE at the unnamed vehicle's hex.
    GunWorld w(1008);
    AfvRecord& tank = w.b.vehicle(10, 14, w.enemy);
    tank.nameIndex = AFV_NAME_COUNT;
    tank.targetSizeDrm = 0;
    w.gun->nameIndex = 500;
    w.Dice({{6, 1}, {6, 3}, {6, 6}, {6, 6}});
    Ordnance_Area_Fire(w.game, 10, 10, 10, 14);
    EXPECT_TRUE(w.Logged(">>> vs  ID#: 0")) << testing::PrintToString(w.view.log_lines());
    EXPECT_TRUE(w.Logged(" ID#: 0  does not keep its ROF"));
    for (const std::string& l : w.view.log_lines()) EXPECT_EQ(l.find("(null)"), std::string::npos) << l;
}

// In a hex of two stacks, the shot attacks the enemy vehicle, wherever its slot.
TEST(GunFire, TheShotAttacksTheEnemyVehicleOfAMeleeHex)
{
    VehicleShot v;
    AfvRecord& own = v.w.b.vehicle(10, 15, NAT_BRITISH);
    v.w.doc.hex(10, 14).afv = uint16_t(own.id);
    v.w.doc.hex(10, 14).afv2 = uint16_t(v.tank->id);
    v.w.b.unit_in_second_stack(10, 14, v.w.enemy);
    v.w.Dice({{6, 1}, {6, 2}, {6, 4}, {6, 4}});
    Ordnance_vs_AFV_Fire(v.w.game, AMMO_AP, 10, 10, 10, 14);
    EXPECT_EQ(v.tank->shocked, 1);
    EXPECT_EQ(own.shocked, 0);
}

} // namespace
} // namespace gh

namespace gh {
namespace {

// A to-hit roll of 2 is a critical hit: the unit drawn at random is attacked alone with doubled
// firepower, and the gun it mans is lost whatever that attack does.
TEST(GunFire, ACriticalHitStrikesTheDrawnCrewAndItsGun)
{
    GunWorld w(1008);
    UnitRecord& enemyCrew = w.b.crew(10, 14, w.enemy);
    OrdnanceRecord& enemyGun = w.b.manned_gun(enemyCrew, 3003);
    enemyGun.nameIndex = 55;
    enemyGun.hitModifier = 0;
    w.Dice({{6, 1}, {6, 1}, {1, 1}, {6, 6}, {6, 6}});
    Ordnance_vs_Infantry_Fire(w.game, 10, 10, 10, 14);
    EXPECT_TRUE(w.Logged(">>> vs [US] M1 57mm AT ID#: 1"));
    EXPECT_EQ(enemyGun.eliminated, 1);
    EXPECT_EQ(w.doc.targetHexGun, NONE);
    EXPECT_EQ(w.gun->acquisition, -1);
}

// A gun that rubbles buildings, a KIA on the personnel of a stone building: the collapse die.
TEST(GunFire, AHeavyInfantryGunTurnsAStoneBuildingToRubble)
{
    GunWorld w(1014);
    w.doc.hex(10, 14).feature = 4300;
    w.b.unit(10, 14, w.enemy);
    w.Dice({{6, 1}, {6, 1}, {1, 1}, {6, 1}, {6, 1}});
    Ordnance_vs_Infantry_Fire(w.game, 10, 10, 10, 14);
    EXPECT_EQ(w.doc.hex(10, 14).feature, FEAT_STONE_RUBBLE);
    EXPECT_TRUE(w.Logged("STONE building  in HEX: [ 10, 14 ]  was turned into a STONE Rubble"));
}

} // namespace
} // namespace gh

namespace gh {
namespace {

// Defensive First Fire at a moving squad: a hit leaves residual fire of half the firepower in
// the hex (a 14-firepower gun leaves the 6-firepower marker), and the gun's First Fire flag.
TEST(GunFire, FirstFireLeavesResidualFire)
{
    GunWorld w(1008);
    w.doc.phasingSide = NAT_AMERICAN;  // the Americans move; the German gun fires at them
    w.doc.otherSide = NAT_GERMAN;
    w.gun->rof = 0;
    UnitRecord& squad = w.b.unit(10, 14, NAT_AMERICAN);
    squad.moved = 1;
    w.Dice({{6, 1}, {6, 2}, {1, 1}, {6, 6}, {6, 6}});
    Ordnance_vs_Infantry_First_Fire(w.game, 10, 10, 10, 14);
    EXPECT_TRUE(w.view.messages.empty());
    EXPECT_EQ(w.doc.hex(10, 14).residualFire, 7004);
    EXPECT_EQ(w.gun->firedFirstFire, 1);
    EXPECT_EQ(w.gun->firedFire, 0);
    EXPECT_EQ(w.crew->finalFire, 1) << "a half-squad crew's First Fire mark";

    // The same gun may not use First Fire again.
    w.Select();
    Ordnance_vs_Infantry_First_Fire(w.game, 10, 10, 10, 14);
    EXPECT_EQ(w.view.messages, (std::vector<std::string>{"ORDNANCE already used Defensive First Fire"}));
}

} // namespace
} // namespace gh

namespace gh {
namespace {

// Defensive First Fire area shot at an American tank that has just moved into the hex: the shot
// is recorded against the pieces it was allowed at (the moved vehicle) before the vehicle is
// attacked, so a tank the shot destroys keeps its record, and a moved squad beside it gets none.
// To-hit red 1 white 2 hits; effect dice 1 and 1 are a KIA on the unarmoured tank.
TEST(GunFire, AreaFirstFireRecordsTheMovedVehicleEvenWhenTheShotDestroysIt)
{
    for (const bool squadMoved : {false, true}) {
        GunWorld w(1008);
        w.doc.phasingSide = NAT_AMERICAN;
        w.doc.otherSide = NAT_GERMAN;
        w.gun->rof = 0;
        AfvRecord& tank = w.b.vehicle(10, 14, NAT_AMERICAN);
        tank.nameIndex = 107;
        tank.hullFrontAf = tank.hullSideAf = tank.turretFrontAf = tank.turretSideAf = 0;
        tank.targetSizeDrm = 0;
        tank.movedThisSegment = 1;
        tank.mpLastCost = 1.0f;
        w.doc.selUnits[0] = uint16_t(w.crew->id);   // the gun's crew stands in the selection, unchosen
        if (squadMoved) {
            UnitRecord& squad = w.b.unit(10, 14, NAT_AMERICAN);
            squad.moved = 1;
            squad.moveFireFactor = 1.0f;
            w.Dice({{6, 1}, {6, 2}, {1, 1}, {6, 1}, {6, 1}});
        } else {
            w.Dice({{6, 1}, {6, 2}, {6, 1}, {6, 1}});
        }
        Ordnance_Area_First_Fire(w.game, 10, 10, 10, 14);
        ASSERT_TRUE(w.view.messages.empty()) << w.view.messages.front();
        EXPECT_EQ(tank.eliminated, 1) << testing::PrintToString(w.view.log_lines());
        const FireRecord& r = w.doc.fireRecords[0];
        EXPECT_EQ(r.firer, int16_t(w.crew->id)) << squadMoved;
        EXPECT_EQ(r.firerIsAfv, 0) << squadMoved;
        EXPECT_EQ(r.target, int16_t(tank.id)) << squadMoved;
        EXPECT_EQ(r.targetIsAfv, 1) << squadMoved;
        EXPECT_EQ(w.doc.fireRecords[1].firer, int16_t(NONE)) << squadMoved;
        EXPECT_EQ(w.gun->firedFirstFire, 1) << squadMoved;
    }
}

} // namespace
} // namespace gh
