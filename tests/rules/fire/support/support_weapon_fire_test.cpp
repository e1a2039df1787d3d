#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "board/hex_geometry.h"
#include "rules/fire/support/support_weapon_fire.h"
#include "rules/fire/support/support_weapon_tables.h"
#include "support/board_builder.h"
#include "support/dice_script.h"
#include "support/los_fixture.h"

namespace gh {
namespace {

const LosImage& Open_Map_Image()
{
    static const LosImage image = [] {
        test::LosFixture painted;
        painted.paint();
        return painted.game.los;
    }();
    return image;
}

// An open level map, both sides played by humans, the firer's side phasing. The firer stands at
// (10, 10) and carries the weapon; targets lie further down its column.
struct SupportWorld : test::LosFixture {
    test::BoardBuilder b{doc};
    UnitRecord* carrier = nullptr;
    SupportWeaponRecord* weapon = nullptr;
    Nationality side;
    Nationality enemy;

    SupportWorld(SupportWeaponType type, Nationality side, UnitClass carrierClass = UNIT_HALF_SQUAD)
        : side(side), enemy(side == NAT_GERMAN ? NAT_AMERICAN : NAT_GERMAN)
    {
        game.los = Open_Map_Image();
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
        carrier = &b.unit(10, 10, side, carrierClass);
        weapon = &b.carried_weapon(*carrier, type);
        weapon->removal = 12;
        weapon->breakdown = 12;
        weapon->rof = 2;
        weapon->directingLeader = NONE;
        weapon->acquiredX = weapon->acquiredY = NONE;
        weapon->acquisition = 0;
        weapon->smokeNumber = weapon->wpNumber = 12;
        Select();
    }

    void Select()
    {
        std::fill(std::begin(doc.selSupportWeapons), std::end(doc.selSupportWeapons), uint16_t(NONE));
        std::fill(std::begin(doc.selSupportWeaponChosen), std::end(doc.selSupportWeaponChosen), 0);
        doc.selSupportWeapons[0] = uint16_t(weapon->id);
        doc.selSupportWeaponChosen[0] = 1;
        doc.actingLeader = NONE;
        doc.areaDisplay = 1;
    }

    // An enemy tank down the column, `range` hexes away, its hull facing away (rear to the firer
    // does not matter to these cases: armour 0 all round unless a case sets it).
    AfvRecord& Tank(int range)
    {
        HexPair t = Down(range);
        AfvRecord& a = b.vehicle(t.x, t.y, enemy);
        a.nameIndex = 0;
        a.targetSizeDrm = 0;
        a.hullFrontAf = a.hullSideAf = a.turretFrontAf = a.turretSideAf = 0;
        a.topKind = 303;
        doc.hex(t.x, t.y).control = enemy;
        return a;
    }

    // The hex `range` hexes down the firer's column.
    static HexPair Down(int range)
    {
        for (int y = 10; y < 97; ++y)
            if (Hex_Distance(10, 10, 10, y) == range) return {10, y};
        return {NONE, NONE};
    }

    void Dice(std::initializer_list<test::Roll> rolls) { dice.set_state(test::State_For_Rolls(rolls)); }
};

TEST(SupportWeaponTables, RowsAreWholeAndDistinct)
{
    std::set<int> types;
    for (const AntiTankWeaponRow& row : ANTI_TANK_WEAPONS) {
        EXPECT_TRUE(types.insert(row.type.v).second) << row.type.v;
        // The numbers fall with the range, and there is one up to the range limit, none beyond.
        for (int r = 1; r < 5; ++r) EXPECT_LE(row.toHit[r], row.toHit[r - 1]) << row.type.v;
        for (int r = 1; r <= 5; ++r) EXPECT_EQ(Anti_Tank_Weapon_To_Hit(row, r) != NO_TO_HIT, r <= row.rangeLimit) << row.type.v;
        EXPECT_EQ(Anti_Tank_Weapon_To_Hit(row, 0), NO_TO_HIT);
    }
    EXPECT_EQ(Anti_Tank_Weapon_Row(SW_GE_PANZERFAUST)->basicToKill, 31);
    EXPECT_EQ(Anti_Tank_Weapon_To_Hit(*Anti_Tank_Weapon_Row(SW_US_BAZOOKA_45), 4), 6);
    EXPECT_EQ(Anti_Tank_Weapon_To_Hit(*Anti_Tank_Weapon_Row(SW_US_BAZOOKA_43), 4), 4);
    EXPECT_EQ(Anti_Tank_Weapon_Row(SW_GE_MEDIUM_MG), nullptr);
    types.clear();
    for (const LightMortarRow& row : LIGHT_MORTARS) {
        EXPECT_TRUE(types.insert(row.type.v).second) << row.type.v;
        EXPECT_FALSE(row.smoke && row.wp) << row.type.v;
    }
    EXPECT_EQ(Light_Mortar_Row(SW_US_MTR_60_M19)->firepower, 4);
    EXPECT_TRUE(Light_Mortar_Row(SW_GB_MTR_51)->smoke);
}

// The anti-tank rifle reaches 12 hexes; at 13 it is refused before anything is rolled.
TEST(SupportWeaponFire, AntiTankRifleAtItsRangeLimit)
{
    for (int range : {12, 13}) {
        SupportWorld w(SW_GE_AT_RIFLE, NAT_GERMAN);
        w.Tank(range);
        w.dice.set_state(777);
        HexPair t = SupportWorld::Down(range);
        ATR_vs_AFV_Fire(w.game, 10, 10, t.x, t.y);
        if (range == 12) {
            EXPECT_TRUE(w.view.messages.empty());
            EXPECT_NE(w.dice.state(), 777);
            EXPECT_EQ(w.weapon->firedFire, 1);
            EXPECT_EQ(w.carrier->fired, 1);  // a half-squad carrier is marked
            EXPECT_EQ(w.doc.areaDisplay, 0);
        } else {
            EXPECT_EQ(w.view.messages, std::vector<std::string>{"ATR can only fire maximum range of 12 Hexes"});
            EXPECT_EQ(w.dice.state(), 777);
            EXPECT_TRUE(w.view.log.empty());
            EXPECT_EQ(w.weapon->firedFire, 0);
            EXPECT_EQ(w.doc.areaDisplay, 1);
        }
    }
}

// The Panzerfaust by scenario date.
TEST(SupportWeaponFire, PanzerfaustByDate)
{
    struct Case {
        int year, month, range;
        const char* refusal;  // nullptr: it fires
    };
    const Case cases[] = {
        {1943, 9, 1, "PF is only available from October 1943 onward, not before."},
        {1942, 12, 1, "PF is only available from October 1943 onward, not before."},
        {1943, 10, 1, nullptr},
        {1943, 10, 2, "PF can only fire maximum range of 1 Hexes, From November 1943 to May 1944."},
        {1944, 6, 2, nullptr},
        {1944, 12, 3, "PF can only fire maximum range of 2 Hexes, From June 1944 to December 1944."},
        {1945, 1, 3, nullptr},
        {1945, 1, 4, "PF can only fire maximum range of 3 Hexes, From January 1945."},
    };
    for (const Case& c : cases) {
        SupportWorld w(SW_GE_PANZERFAUST, NAT_GERMAN);
        w.doc.scenario.year = int16_t(c.year);
        w.doc.scenario.month = int16_t(c.month);
        w.Tank(c.range);
        HexPair t = SupportWorld::Down(c.range);
        w.dice.set_state(4242);
        LATW_Fire(w.game, 10, 10, t.x, t.y);
        std::string label = std::to_string(c.year) + "-" + std::to_string(c.month) + " @" + std::to_string(c.range);
        if (c.refusal) {
            EXPECT_EQ(w.view.messages, std::vector<std::string>{c.refusal}) << label;
            EXPECT_EQ(w.dice.state(), 4242) << label;
            EXPECT_TRUE(w.view.log.empty()) << label;
            EXPECT_EQ(w.weapon->eliminated, 0) << label;
        } else {
            EXPECT_TRUE(w.view.messages.empty()) << label;
            EXPECT_EQ(w.weapon->eliminated, 1) << label;  // it fires once
        }
    }
}

// A PIAT may not fire across two levels either way, at any range; one level is allowed.
TEST(SupportWeaponFire, PiatLevelRefusal)
{
    struct Case {
        int16_t firer, target;
        int range;
        bool refused;
    };
    const Case cases[] = {
        {TER_HILL_2, TER_CLEAR, 1, true}, {TER_HILL_2, TER_CLEAR, 3, true}, {TER_CLEAR, TER_HILL_2, 2, true},
        {TER_HILL_1, TER_CLEAR, 1, false},
    };
    for (const Case& c : cases) {
        SupportWorld w(SW_GB_PIAT, NAT_BRITISH);
        w.Tank(c.range);
        HexPair t = SupportWorld::Down(c.range);
        w.doc.hex(10, 10).terrain = c.firer;
        w.doc.hex(t.x, t.y).terrain = c.target;
        w.dice.set_state(99);
        LATW_vs_AFV_Fire(w.game, 10, 10, t.x, t.y);
        if (c.refused) {
            EXPECT_EQ(w.view.messages,
                      std::vector<std::string>{"A PIAT cannot be fired at a Target HEX that is one or more levels lower than the firing HEX"})
                << c.range;
            EXPECT_EQ(w.dice.state(), 99);
        } else {
            EXPECT_TRUE(w.view.messages.empty());
            EXPECT_EQ(w.weapon->firedFire, 1);
        }
    }
}

// Personnel in a building beside an enemy vehicle: a human firer is asked; the computer's
// firer never is, and attacks the vehicle.
TEST(SupportWeaponFire, TargetTheAfvAskedOfAHumanFirerOnly)
{
    for (bool computerFires : {false, true}) {
        for (bool yes : {false, true}) {
            SupportWorld w(SW_US_BAZOOKA_44, NAT_AMERICAN);
            if (computerFires) w.doc.controllerA = CTRL_COMPUTER;
            AfvRecord& tank = w.Tank(2);
            HexPair t = SupportWorld::Down(2);
            w.doc.hex(t.x, t.y).feature = FEAT_STONE_BUILDING;
            w.b.unit(t.x, t.y, w.enemy);
            w.view.yesNoAnswers = {yes};
            // A miss at any range: the to-hit dice total 12.
            w.Dice({{6, 6}, {6, 6}});
            LATW_Fire(w.game, 10, 10, t.x, t.y);
            if (computerFires) {
                EXPECT_TRUE(w.view.questions.empty());
            } else {
                EXPECT_EQ(w.view.questions, std::vector<std::string>{"Target the AFV ?"});
            }
            (void)tank;
            EXPECT_EQ(w.weapon->firedFire, 1) << computerFires << yes;
            // The vehicle shot opens the log once more: the human's log is emptied again, the
            // computer's (never emptied) shows the fire report twice.
            long clears = std::count(w.view.calls.begin(), w.view.calls.end(), "Log_Clear");
            long banners = std::count_if(w.view.calls.begin(), w.view.calls.end(),
                                         [](const std::string& c) { return c.find(" FIRE ====") != std::string::npos; });
            if (computerFires) {
                EXPECT_EQ(clears, 0);
                EXPECT_EQ(banners, 2);
            } else {
                EXPECT_EQ(clears, yes ? 2 : 1) << yes;
            }
        }
    }
}

// The mends: the vehicle is handed the shot by its own side, not by who holds the hex; a hex
// with nothing to attack is refused before the Panzerfaust is spent.
TEST(SupportWeaponFire, HandOverByTheVehiclesSideAndNothingSpentOnAnEmptyTarget)
{
    {
        SupportWorld w(SW_GE_PANZERFAUST, NAT_GERMAN);
        AfvRecord& tank = w.Tank(1);
        HexPair t = SupportWorld::Down(1);
        w.doc.hex(t.x, t.y).control = NAT_GERMAN;  // the firer's side holds the hex
        w.Dice({{6, 1}, {6, 2}, {6, 1}, {6, 1}});  // hits; kill roll 2 against TK 31
        LATW_Fire(w.game, 10, 10, t.x, t.y);
        EXPECT_EQ(tank.eliminated, 1);
        EXPECT_EQ(w.weapon->eliminated, 1);
    }
    {
        SupportWorld w(SW_GE_PANZERFAUST, NAT_GERMAN);
        HexPair t = SupportWorld::Down(1);
        w.b.vehicle_in_second_stack(t.x, t.y, NAT_AMERICAN);  // only a second-stack vehicle
        w.b.unit(t.x, t.y, NAT_AMERICAN);
        w.dice.set_state(55);
        LATW_Fire(w.game, 10, 10, t.x, t.y);
        EXPECT_EQ(w.dice.state(), 55);
        EXPECT_TRUE(w.view.log.empty());
        EXPECT_EQ(w.weapon->eliminated, 0);
        EXPECT_EQ(w.doc.areaDisplay, 1);
    }
}

// The Panzerfaust's firer is hurt on a check roll of 12 (11 too when Green): reduced, then broken.
TEST(SupportWeaponFire, PanzerfaustFirerBreaksOnTwelve)
{
    struct Case {
        Quality quality;
        int red, white;  // a miss: the to-hit dice are the check roll
        bool hurt;
    };
    const Case cases[] = {{QUALITY_FIRST_LINE, 6, 6, true}, {QUALITY_FIRST_LINE, 5, 6, false}, {QUALITY_GREEN, 5, 6, true}};
    for (const Case& c : cases) {
        SupportWorld w(SW_GE_PANZERFAUST, NAT_GERMAN, UNIT_SQUAD);
        w.carrier->quality = c.quality;
        w.Tank(1);
        HexPair t = SupportWorld::Down(1);
        w.Dice({{6, c.red}, {6, c.white}});
        LATW_vs_AFV_Fire(w.game, 10, 10, t.x, t.y);
        EXPECT_EQ(w.weapon->eliminated, 1);
        EXPECT_EQ(w.carrier->broken, c.hurt ? 1 : 0) << c.red + c.white;
        EXPECT_EQ(w.carrier->unitClass, c.hurt ? UNIT_HALF_SQUAD : UNIT_SQUAD);
        auto lines = w.view.log_lines();
        bool brokenLine = std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.find(" is Broken") != std::string::npos; });
        EXPECT_EQ(brokenLine, c.hurt);
    }
}

// Bazooka 43 against turret armour 11: a final TK of 2 (unless struck from the rear), so a kill roll of 2 shocks the
// vehicle and any other fails to penetrate.
TEST(SupportWeaponFire, BazookaAgainstHeavyTurretArmour)
{
    for (int kill : {2, 3}) {
        SupportWorld w(SW_US_BAZOOKA_43, NAT_AMERICAN);
        AfvRecord& tank = w.Tank(1);
        tank.turretFrontAf = tank.turretSideAf = 11;  // whichever side of the turret is struck
        tank.hullFacing = 10;
        tank.turretFacing = 0;
        tank.stopped = 1;
        HexPair t = SupportWorld::Down(1);
        // The line of sight the caller traced entered the target hex from the firer's hex
        // (adjacent): from the upper left, a side of the turret.
        w.doc.losEntryX = 10;
        w.doc.losEntryY = 10;
        // Red below white: a turret hit; kill roll of `kill`.
        w.Dice({{6, 1}, {6, 3}, {6, 1}, {6, kill - 1}});
        LATW_vs_AFV_Fire(w.game, 10, 10, t.x, t.y);
        auto lines = w.view.log_lines();
        EXPECT_EQ(tank.shocked, kill == 2 ? 1 : 0);
        bool failed = std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.find("failed to penetrate AF of") != std::string::npos; });
        EXPECT_EQ(failed, kill != 2);
        EXPECT_EQ(tank.eliminated, 0);
    }
}

// The flame thrower's kill number: 8 at one hex, 4 at two; an exposed crew and an open top
// lower the roll by 3.
TEST(SupportWeaponFire, FlameThrowerKillNumber)
{
    struct Case {
        int range, red, white;
        bool exposedAndOpen;
        bool destroyed;
    };
    const Case cases[] = {
        {1, 4, 4, false, true}, {1, 4, 5, false, false}, {2, 2, 2, false, true},
        {2, 2, 3, false, false}, {2, 3, 4, true, true},
    };
    for (const Case& c : cases) {
        SupportWorld w(SW_GE_FLAME_THROWER, NAT_GERMAN, UNIT_SQUAD);
        w.carrier->quality = QUALITY_ELITE;
        AfvRecord& tank = w.Tank(c.range);
        if (c.exposedAndOpen) {
            tank.crewExposed = 1;
            tank.topKind = 302;
        }
        HexPair t = SupportWorld::Down(c.range);
        w.Dice({{6, c.red}, {6, c.white}});
        Flame_Thrower_vs_AFV_Fire(w.game, 10, 10, t.x, t.y);
        EXPECT_EQ(tank.eliminated, c.destroyed ? 1 : 0) << c.range << " " << c.red + c.white;
        EXPECT_EQ(w.weapon->firedFire, 1);
        EXPECT_EQ(w.weapon->eliminated, 0);  // an elite squad keeps it below 12
        EXPECT_EQ(w.carrier->fired, 0);      // a squad carrier is not marked
        EXPECT_EQ(w.doc.criticalHit, 0);
    }
}

// Light mortar Smoke and WP: the rounds each type carries, the range limits, the marker laid.
TEST(SupportWeaponFire, LightMortarSmokeAndWp)
{
    {
        SupportWorld w(SW_GB_MTR_51, NAT_BRITISH);
        HexPair t = SupportWorld::Down(4);
        w.dice.set_state(12);
        Light_Mortar_Smoke_WP_Fire(w.game, 0, 10, 10, t.x, t.y);
        EXPECT_EQ(w.view.messages, std::vector<std::string>{"British 51mm LIGHT MORTAR does not fire WP only Smoke"});
        EXPECT_EQ(w.dice.state(), 12);
    }
    {
        SupportWorld w(SW_US_MTR_60_M2, NAT_AMERICAN);
        HexPair t = SupportWorld::Down(2);
        Light_Mortar_Smoke_WP_Fire(w.game, 0, 10, 10, t.x, t.y);
        EXPECT_EQ(w.view.messages, std::vector<std::string>{"American 60mm M2 LIGHT MORTAR has minimum firing range of 3 Hexes"});
        w.view.messages.clear();
        Light_Mortar_Smoke_WP_Fire(w.game, 1, 10, 10, t.x, t.y);
        EXPECT_EQ(w.view.messages, std::vector<std::string>{"American 60mm M2 LIGHT MORTAR does not fire Smoke only WP"});
    }
    {
        SupportWorld w(SW_GB_MTR_51, NAT_BRITISH);
        HexPair t = SupportWorld::Down(4);
        w.Dice({{6, 2}, {6, 3}});
        Light_Mortar_Smoke_WP_Fire(w.game, 1, 10, 10, t.x, t.y);
        EXPECT_TRUE(w.view.messages.empty());
        EXPECT_EQ(w.doc.hex(t.x, t.y).smoke, SMOKE);
        EXPECT_EQ(w.weapon->firedSpecial, 1);
        EXPECT_EQ(w.weapon->firedHE, 0);
        // A second Smoke round before the next Rout segment is refused.
        w.Select();
        w.view.messages.clear();
        Light_Mortar_Smoke_WP_Fire(w.game, 1, 10, 10, t.x, t.y);
        EXPECT_EQ(w.view.messages, std::vector<std::string>{"[GB] SW: MTR 51 ID#: 0  already fired Smoke/WP in the current Segment"});
    }
}

// Light mortar HE: a hit on a squad in the open attacks it on the mortar's column; the weapon
// keeps its rate of fire on a low red die and acquires the hex.
TEST(SupportWeaponFire, LightMortarHeKeepsItsRateOfFireAndAcquires)
{
    SupportWorld w(SW_GE_LIGHT_MTR, NAT_GERMAN, UNIT_SQUAD);
    HexPair t = SupportWorld::Down(4);
    w.b.unit(t.x, t.y, NAT_AMERICAN);
    w.Dice({{6, 1}, {6, 2}, {6, 6}, {6, 6}});
    Light_Mortar_Fire(w.game, 10, 10, t.x, t.y);
    EXPECT_TRUE(w.view.messages.empty());
    auto lines = w.view.log_lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[GE] SW: LIGHT MTR ID#: 0  Keeps its ROF"), lines.end());
    EXPECT_EQ(w.weapon->keepsRof, 1);
    EXPECT_EQ(w.weapon->firedFire, 0);
    EXPECT_EQ(w.weapon->firedHE, 1);
    EXPECT_EQ(w.weapon->acquiredX, t.x);
    EXPECT_EQ(w.weapon->acquiredY, t.y);
    EXPECT_EQ(w.weapon->acquisition, -1);
    // Smoke and WP are refused after HE.
    w.Select();
    w.view.messages.clear();
    w.dice.set_state(5);
    Light_Mortar_Smoke_WP_Fire(w.game, 1, 10, 10, t.x, t.y);
    EXPECT_EQ(w.view.messages.size(), 1u);
    EXPECT_EQ(w.dice.state(), 5);
}

} // namespace
} // namespace gh
