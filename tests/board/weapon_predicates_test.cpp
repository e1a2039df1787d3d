/*
 * Tests the hex and selection predicates in board/weapon_predicates.h. These cover flame throwers
 * and manned guns in a hex, the lowest usable gun found there, and cowering of chosen units and of
 * the carriers of chosen support weapons. They also cover doubles on two dice and whether a chosen
 * weapon's rate of fire may be used. Each case builds a fresh GameFixture and BoardBuilder and
 * places pieces in the hex at (kWeaponX, kWeaponY). The selection tests fill selUnits or
 * selSupportWeapons slot by slot with chosen flags. Two-number answers are compared as FoundIndex
 * pairs, and off-grid coordinates must answer false.
 */
#include <gtest/gtest.h>

#include <functional>

#include "board/weapon_predicates.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

using Build = std::function<void(test::BoardBuilder&)>;

constexpr int kWeaponX = 6;
constexpr int kWeaponY = 7;

TEST(WeaponPredicates, FlameThrowersInBothStacks)
{
    // Returns a Build that places a new German unit in the weapon hex carrying a weapon of the
    // given type. state may then change that weapon.
    auto carrying = [](SupportWeaponType type, std::function<void(SupportWeaponRecord&)> state = {}) {
        return [=](test::BoardBuilder& b) {
            SupportWeaponRecord& w = b.carried_weapon(b.unit(kWeaponX, kWeaponY, NAT_GERMAN), type);
            if (state) state(w);
        };
    };
    auto plain = [](test::BoardBuilder& b) { b.unit(kWeaponX, kWeaponY, NAT_GERMAN); };
    // has and without are the expected answers of the two flame-thrower queries, and both queries
    // look into the second stack too. A malfunctioned flame thrower still counts as carried but an
    // eliminated one does not. A plain squad beside a carrier makes without true.
    struct Case { const char* what; std::vector<Build> parts; bool has, without; };
    const Case cases[] = {
        {"nothing", {}, false, false},
        {"one unit with a flame thrower", {carrying(SW_GE_FLAME_THROWER)}, true, false},
        {"every unit with a flame thrower",
         {carrying(SW_GE_FLAME_THROWER), carrying(SW_RU_FLAME_THROWER)}, true, false},
        {"a flame thrower and a plain squad", {carrying(SW_GE_FLAME_THROWER), plain}, true, true},
        {"a malfunctioned flame thrower",
         {carrying(SW_GB_FLAME_THROWER, [](SupportWeaponRecord& w) { w.malfunctioned = 1; })}, true, false},
        {"an eliminated flame thrower",
         {carrying(SW_US_FLAME_THROWER, [](SupportWeaponRecord& w) { w.eliminated = 1; })}, false, true},
        {"a machine gun", {carrying(SW_GE_LIGHT_MG)}, false, true},
        {"a flame thrower in the second stack",
         {[](test::BoardBuilder& b) {
             b.carried_weapon(b.unit_in_second_stack(kWeaponX, kWeaponY, NAT_RUSSIAN), SW_RU_FLAME_THROWER);
         }},
         true, false},
        {"a plain squad in the second stack",
         {[](test::BoardBuilder& b) { b.unit_in_second_stack(kWeaponX, kWeaponY, NAT_RUSSIAN); }}, false, true},
    };
    for (const Case& c : cases) {
        test::GameFixture f;
        test::BoardBuilder b{f.doc};
        b.hex(kWeaponX, kWeaponY);
        // Parts run in order, so several carriers or a carrier and a plain squad share the one
        // hex.
        for (const Build& part : c.parts) part(b);
        EXPECT_EQ(Hex_Has_Flame_Thrower(f.doc, kWeaponX, kWeaponY), c.has) << c.what;
        EXPECT_EQ(Hex_Has_Unit_Without_Flame_Thrower(f.doc, kWeaponX, kWeaponY), c.without) << c.what;
    }
}

TEST(WeaponPredicates, MannedGunOutsideABuilding)
{
    struct Case { const char* what; Build build; bool expected; };
    // A manned gun counts only while it is emplaced, not eliminated, and in a hex without a wood
    // building. A gun manned from the second stack counts. A gun lying unmanned does not.
    const Case cases[] = {
        {"an emplaced gun in the open",
         [](test::BoardBuilder& b) { b.manned_gun(b.crew(kWeaponX, kWeaponY, NAT_GERMAN), 1008); }, true},
        {"the gun not emplaced",
         [](test::BoardBuilder& b) { b.manned_gun(b.crew(kWeaponX, kWeaponY, NAT_GERMAN), 1008).emplaced = 0; }, false},
        {"the gun eliminated",
         [](test::BoardBuilder& b) { b.manned_gun(b.crew(kWeaponX, kWeaponY, NAT_GERMAN), 1008).eliminated = 1; }, false},
        {"an emplaced gun in a wood building",
         [](test::BoardBuilder& b) {
             b.hex(kWeaponX, kWeaponY).feature = FEAT_WOOD_BUILDING;
             b.manned_gun(b.crew(kWeaponX, kWeaponY, NAT_GERMAN), 1008);
         },
         false},
        {"an emplaced gun manned from the second stack",
         [](test::BoardBuilder& b) {
             // A half squad, not a crew, mans this gun, and the hex still answers true.
             UnitRecord& crew = b.unit_in_second_stack(kWeaponX, kWeaponY, NAT_RUSSIAN, UNIT_HALF_SQUAD);
             b.manned_gun(crew, 2004);
         },
         true},
        {"a gun lying unmanned", [](test::BoardBuilder& b) { b.free_gun(kWeaponX, kWeaponY, NAT_GERMAN, 1008); }, false},
    };
    for (const Case& c : cases) {
        test::GameFixture f;
        test::BoardBuilder b{f.doc};
        b.hex(kWeaponX, kWeaponY);
        c.build(b);
        EXPECT_EQ(Hex_Has_Manned_Gun_Outside_Building(f.doc, kWeaponX, kWeaponY), c.expected) << c.what;
    }
}

TEST(WeaponPredicates, FindOrdnanceTakesTheLowestUsableGun)
{
    test::GameFixture f;
    test::BoardBuilder b{f.doc};
    b.free_gun(1, 1, NAT_GERMAN, 1008);                  // gun 0, elsewhere
    b.free_gun(kWeaponX, kWeaponY, NAT_GERMAN, 1008).emplaced = 0;   // gun 1, not emplaced
    b.free_gun(kWeaponX, kWeaponY, NAT_GERMAN, 1008);                // gun 2
    b.manned_gun(b.crew(kWeaponX, kWeaponY, NAT_GERMAN), 1003);      // gun 3
    // Gun 1 is skipped for not being emplaced, so the first found is gun 2, the lowest-numbered
    // usable gun in the hex. A hex with no gun gives {0, 100}.
    EXPECT_EQ(Find_Ordnance_At_Hex(f.doc, kWeaponX, kWeaponY), (FoundIndex{1, 2}));
    // (1, 2) holds no gun, since gun 0 stands at (1, 1).
    EXPECT_EQ(Find_Ordnance_At_Hex(f.doc, 1, 2), (FoundIndex{0, 100}));
    EXPECT_EQ(Find_Ordnance_At_Hex(f.doc, NONE, NONE), (FoundIndex{0, 100}));
}

// A selection of units of the given sides and qualities in slots 0, 1, ...; the chosen flags
// as given.
struct ChosenUnit { Nationality side; Quality quality; bool chosen; };

// Builds one unit per entry in the weapon hex, then writes its id and chosen flag into the next
// selection slot, starting at slot 0.
void Select(test::GameFixture& f, test::BoardBuilder& b, std::vector<ChosenUnit> units)
{
    int slot = 0;
    for (const ChosenUnit& c : units) {
        UnitRecord& u = b.unit(kWeaponX, kWeaponY, c.side);
        u.quality = c.quality;
        f.doc.selUnits[slot] = u.id;
        f.doc.selUnitChosen[slot] = c.chosen;
        ++slot;
    }
}

TEST(WeaponPredicates, CoweringUnitsOfTheSelection)
{
    // The two FoundIndex pairs hold 1 and the selection slot of the first chosen unit found, or
    // {0, 10} when none is found. Chosen Green and Conscript units cower two columns. Only British
    // Green and 2nd Line units are cower-exempt, so a British Conscript is not.
    struct Case { const char* what; std::vector<ChosenUnit> units; FoundIndex twoColumns, britishExempt; };
    const Case cases[] = {
        {"the only Green unit is not chosen",
         {{NAT_GERMAN, QUALITY_FIRST_LINE, true}, {NAT_GERMAN, QUALITY_GREEN, false}}, {0, 10}, {0, 10}},
        {"a chosen Conscript after a 1st Line",
         {{NAT_RUSSIAN, QUALITY_FIRST_LINE, true}, {NAT_RUSSIAN, QUALITY_CONSCRIPT, true}}, {1, 1}, {0, 10}},
        {"a German Green and a British 2nd Line",
         {{NAT_GERMAN, QUALITY_GREEN, true}, {NAT_BRITISH, QUALITY_ELITE, true},
          {NAT_BRITISH, QUALITY_SECOND_LINE, true}},
         {1, 0}, {1, 2}},
        {"a British Green", {{NAT_BRITISH, QUALITY_GREEN, true}}, {1, 0}, {1, 0}},
        {"a British Conscript", {{NAT_BRITISH, QUALITY_CONSCRIPT, true}}, {1, 0}, {0, 10}},
    };
    for (const Case& c : cases) {
        test::GameFixture f;
        test::BoardBuilder b{f.doc};
        Select(f, b, c.units);
        EXPECT_EQ(Selection_Cowers_Two_Columns(f.doc), c.twoColumns) << c.what;
        EXPECT_EQ(Selection_British_Cower_Exempt(f.doc), c.britishExempt) << c.what;
    }
    // A chosen flag on an empty slot names no unit.
    test::GameFixture f;
    f.doc.selUnitChosen[3] = 1;
    EXPECT_EQ(Selection_Cowers_Two_Columns(f.doc), (FoundIndex{0, 10}));
}

// Support weapons of the selection in slots 0, 1, ..., each carried by a unit of the given side
// and quality, all chosen.
struct ChosenWeapon { SupportWeaponType type; Nationality side; Quality quality; bool usable; };

TEST(WeaponPredicates, TheFirstChosenFiringWeaponDecidesItsCarriersCowering)
{
    // The first chosen machine gun decides: a 1st Line carrier ahead of a Green one gives false.
    // Green and Conscript carriers of a machine gun or flame thrower cower two columns. British
    // Green and 2nd Line carriers are exempt, and the British Green carrier still cowers.
    struct Case { const char* what; std::vector<ChosenWeapon> weapons; bool twoColumns, britishExempt; };
    const Case cases[] = {
        {"a machine gun of a 1st Line squad, then one of a Green squad",
         {{SW_GE_MEDIUM_MG, NAT_GERMAN, QUALITY_FIRST_LINE, true}, {SW_GE_LIGHT_MG, NAT_GERMAN, QUALITY_GREEN, true}},
         false, false},
        {"a machine gun of a Green squad",
         {{SW_US_MEDIUM_MG, NAT_AMERICAN, QUALITY_GREEN, true}}, true, false},
        {"a light mortar of a Green squad, then a machine gun of a 1st Line squad",
         {{SW_GE_LIGHT_MTR, NAT_GERMAN, QUALITY_GREEN, true}, {SW_GE_LIGHT_MG, NAT_GERMAN, QUALITY_FIRST_LINE, true}},
         false, false},
        {"a malfunctioned machine gun of a Conscript squad, then a rifle of a 1st Line squad",
         {{SW_RU_LIGHT_MG, NAT_RUSSIAN, QUALITY_CONSCRIPT, false},
          {SW_RU_AT_RIFLE, NAT_RUSSIAN, QUALITY_FIRST_LINE, true}},
         false, false},
        {"a flame thrower of a Conscript squad",
         {{SW_RU_FLAME_THROWER, NAT_RUSSIAN, QUALITY_CONSCRIPT, true}}, true, false},
        {"a machine gun of a British Green squad", {{SW_GB_LIGHT_MG, NAT_BRITISH, QUALITY_GREEN, true}}, true, true},
        {"a rifle of a British 2nd Line squad",
         {{SW_GB_AT_RIFLE, NAT_BRITISH, QUALITY_SECOND_LINE, true}}, false, true},
        {"no weapon", {}, false, false},
    };
    for (const Case& c : cases) {
        test::GameFixture f;
        test::BoardBuilder b{f.doc};
        int slot = 0;
        for (const ChosenWeapon& cw : c.weapons) {
            UnitRecord& carrier = b.unit(kWeaponX, kWeaponY, cw.side);
            carrier.quality = cw.quality;
            SupportWeaponRecord& w = b.carried_weapon(carrier, cw.type);
            // A usable flag of false is written as a malfunction, the only way these cases spoil a
            // weapon.
            w.malfunctioned = !cw.usable;
            // Weapon ids are narrowed to the uint16_t the slot holds, and every slot filled here
            // is chosen.
            f.doc.selSupportWeapons[slot] = uint16_t(w.id);
            f.doc.selSupportWeaponChosen[slot] = 1;
            ++slot;
        }
        EXPECT_EQ(Selected_SW_Cowers_Two_Columns(f.doc), c.twoColumns) << c.what;
        EXPECT_EQ(Selected_SW_British_Cower_Exempt(f.doc), c.britishExempt) << c.what;
    }
}

TEST(WeaponPredicates, Doubles)
{
    struct Case { int16_t die1, die2; bool expected; };
    // Doubles need two equal dice from 1 to 6, so the equal pairs 0, 7 and -1 are rejected.
    const Case cases[] = {
        {6, 6, true}, {3, 3, true}, {1, 1, true}, {0, 0, false}, {7, 7, false}, {2, 5, false}, {-1, -1, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Is_Doubles(c.die1, c.die2), c.expected) << c.die1 << ", " << c.die2;
}

TEST(WeaponPredicates, RateOfFireAfterDefensiveFirstFire)
{
    // The unit is number 0, German, side A; the other leader is number 1.
    struct Case {
        const char* what;
        SupportWeaponType type;
        int directingLeader;  // 0: the unit itself
        bool unitFirstFired;
        Controller germanController;
        std::function<void(SupportWeaponRecord&)> state;
        bool expected;
    };
    // In this table false comes only from a kept, carried, uneliminated machine gun or light
    // mortar. That happens when another leader directs it while the Germans are human-controlled,
    // or for a light mortar that is undirected after the unit first fired. Other weapon types give
    // true, as do a weapon that does not keep its rate of fire, one lying in the hex, or an
    // eliminated one.
    const Case cases[] = {
        {"machine gun directed by another leader, human", SW_GE_MEDIUM_MG, 1, false, CTRL_HUMAN, {}, false},
        {"machine gun directed by another leader, computer", SW_GE_MEDIUM_MG, 1, false, CTRL_COMPUTER, {}, true},
        {"machine gun directed by the unit itself", SW_GE_MEDIUM_MG, 0, false, CTRL_HUMAN, {}, true},
        {"machine gun undirected after first fire", SW_GE_HEAVY_MG, NONE, true, CTRL_HUMAN, {}, true},
        {"light mortar undirected after first fire", SW_GE_LIGHT_MTR, NONE, true, CTRL_COMPUTER, {}, false},
        {"rifle undirected, no first fire", SW_GE_AT_RIFLE, NONE, false, CTRL_HUMAN, {}, true},
        {"light mortar directed by another leader, human", SW_GE_LIGHT_MTR, 1, false, CTRL_HUMAN, {}, false},
        {"flame thrower directed by another leader", SW_GE_FLAME_THROWER, 1, true, CTRL_HUMAN, {}, true},
        {"rate of fire not kept", SW_GE_MEDIUM_MG, 1, false, CTRL_HUMAN,
         [](SupportWeaponRecord& w) { w.keepsRof = 0; }, true},
        {"a weapon lying in the hex", SW_GE_MEDIUM_MG, 1, false, CTRL_HUMAN,
         [](SupportWeaponRecord& w) { w.owner = NONE; }, true},
        {"an eliminated weapon", SW_GE_LIGHT_MTR, NONE, true, CTRL_HUMAN,
         [](SupportWeaponRecord& w) { w.eliminated = 1; }, true},
    };
    for (const Case& c : cases) {
        test::GameFixture f;
        test::BoardBuilder b{f.doc};
        f.doc.scenario.sideA = NAT_GERMAN;
        f.doc.scenario.sideB = NAT_RUSSIAN;
        f.doc.controllerA = c.germanController;
        f.doc.controllerB = CTRL_HUMAN;
        UnitRecord& unit = b.unit(kWeaponX, kWeaponY, NAT_GERMAN);
        unit.firstFire = c.unitFirstFired;
        UnitRecord& carrier = b.unit(kWeaponX, kWeaponY, NAT_GERMAN);
        SupportWeaponRecord& w = b.carried_weapon(carrier, c.type);
        w.keepsRof = 1;
        // directingLeader is NONE, 0 or 1, narrowed to the int16_t the record stores.
        w.directingLeader = int16_t(c.directingLeader);
        if (c.state) c.state(w);
        f.doc.selSupportWeapons[0] = uint16_t(w.id);
        f.doc.selSupportWeaponChosen[0] = 1;
        EXPECT_EQ(Selected_SW_ROF_Usable(f.doc, unit.id), c.expected) << c.what;
        // With the slot no longer chosen, the answer must be true whatever the weapon's state.
        f.doc.selSupportWeaponChosen[0] = 0;
        EXPECT_TRUE(Selected_SW_ROF_Usable(f.doc, unit.id)) << c.what << ", not chosen";
    }
    test::GameFixture f;
    // On an empty document with NONE as the unit, the answer is true.
    EXPECT_TRUE(Selected_SW_ROF_Usable(f.doc, NONE));
}

TEST(WeaponPredicates, HexTestsOffTheGrid)
{
    test::GameFixture f;
    // Every hex test answers false for these off-grid pairs and for NONE on an empty document.
    for (auto [x, y] : {std::pair{int(NONE), int(NONE)}, std::pair{40, 0}, std::pair{0, 97}}) {
        EXPECT_FALSE(Hex_Has_Flame_Thrower(f.doc, x, y));
        EXPECT_FALSE(Hex_Has_Unit_Without_Flame_Thrower(f.doc, x, y));
        EXPECT_FALSE(Hex_Has_Manned_Gun_Outside_Building(f.doc, x, y));
    }
}

} // namespace
} // namespace gh
