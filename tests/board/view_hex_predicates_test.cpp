/*
 * Tests the per-hex predicates that read what stands in one view hex. These cover manned guns,
 * demolition charges, free weapons and guns, occupancy, the vehicle slot, the human-side tests and
 * fog-of-war visibility, plus the small HexPair helpers. ViewHex gives each case a fresh
 * GameFixture and BoardBuilder with the hex at (kViewX, kViewY) already made, then runs an
 * optional Build that places pieces there. Most tests are tables of cases whose names are streamed
 * into the failure message. Off-grid and NONE coordinates must answer false, zero or NONE.
 */
#include <gtest/gtest.h>

#include <functional>

#include "board/hex_pair_ops.h"
#include "board/view_hex_predicates.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

using Build = std::function<void(test::BoardBuilder&)>;

// The hex that every test looks at. Pieces placed elsewhere, such as at (kViewX + 1, kViewY),
// check that a neighbour's pieces are not counted.
constexpr int kViewX = 8;
constexpr int kViewY = 9;

// The fixture is declared before the builder because members are initialised in declaration order.
// That way b is built from an f.doc that already exists.
struct ViewHex {
    test::GameFixture f;
    test::BoardBuilder b{f.doc};

    // An empty Build is allowed and leaves only the bare hex, which is what the "nothing" cases
    // rely on.
    explicit ViewHex(const Build& build = {})
    {
        b.hex(kViewX, kViewY);
        if (build) build(b);
    }
};

TEST(ViewHexPredicates, TheFirstUnitWithAMannedGun)
{
    // Returns a Build that puts a Russian crew manning a new gun in the view hex, then lets state
    // spoil the crew or the gun. An empty state leaves both usable.
    auto crew_with_gun = [](std::function<void(UnitRecord&, OrdnanceRecord&)> state) {
        return [=](test::BoardBuilder& b) {
            UnitRecord& crew = b.crew(kViewX, kViewY, NAT_RUSSIAN);
            OrdnanceRecord& gun = b.manned_gun(crew, 2004);
            if (state) state(crew, gun);
        };
    };
    // Runs two Builds in order, so the spoiled crew and gun are placed before the usable ones.
    auto both = [](Build first, Build second) { return [=](test::BoardBuilder& b) { first(b); second(b); }; };
    const auto usable = crew_with_gun({});
    struct Case { const char* what; Build build; int gun; };
    // In the cases built with both, the expected 1 names the second crew, the one placed by
    // usable. "A gun not emplaced still counts" pins that this finder ignores emplacement, while
    // an exited gun leaves no answer.
    const Case cases[] = {
        {"one crew with its gun", usable, 0},
        {"the first gun eliminated, the second usable",
         both(crew_with_gun([](UnitRecord&, OrdnanceRecord& g) { g.eliminated = 1; }), usable), 1},
        {"the first crew eliminated",
         both(crew_with_gun([](UnitRecord& u, OrdnanceRecord&) { u.eliminated = 1; }), usable), 1},
        {"the first crew not on the map",
         both(crew_with_gun([](UnitRecord& u, OrdnanceRecord&) { u.onMap = 0; }), usable), 1},
        {"the first gun without a crew entry",
         both(crew_with_gun([](UnitRecord&, OrdnanceRecord& g) { g.crew = NONE; }), usable), 1},
        {"a gun not emplaced still counts", crew_with_gun([](UnitRecord&, OrdnanceRecord& g) { g.emplaced = 0; }), 0},
        {"no usable gun", crew_with_gun([](UnitRecord&, OrdnanceRecord& g) { g.exitedMap = 1; }), NONE},
        {"nothing", {}, NONE},
    };
    for (const Case& c : cases) {
        ViewHex v(c.build);
        EXPECT_EQ(Hex_Unit_With_Manned_Gun(v.f.doc, kViewX, kViewY), c.gun) << c.what;
        // The yes/no form must agree with the finder: it is true exactly when a unit was found.
        EXPECT_EQ(Hex_Has_Unit_With_Manned_Gun(v.f.doc, kViewX, kViewY), c.gun != NONE) << c.what;
    }
}

TEST(ViewHexPredicates, DemolitionCharges)
{
    // Returns a Build that places an American squad carrying an American demolition charge in the
    // view hex. state may then spoil the weapon or its carrier.
    auto charge = [](std::function<void(UnitRecord&, SupportWeaponRecord&)> state) {
        return [=](test::BoardBuilder& b) {
            UnitRecord& u = b.unit(kViewX, kViewY, NAT_AMERICAN);
            SupportWeaponRecord& w = b.carried_weapon(u, SW_US_DEMO_CHARGE);
            if (state) state(u, w);
        };
    };
    struct Case { const char* what; Build build; bool expected; };
    // A malfunctioned charge still counts. An eliminated charge, an exited carrier, a different
    // weapon type or a charge with no owner does not.
    const Case cases[] = {
        {"a squad with a charge", charge({}), true},
        {"a malfunctioned charge", charge([](UnitRecord&, SupportWeaponRecord& w) { w.malfunctioned = 1; }), true},
        {"an eliminated charge", charge([](UnitRecord&, SupportWeaponRecord& w) { w.eliminated = 1; }), false},
        {"the squad has exited", charge([](UnitRecord& u, SupportWeaponRecord&) { u.exitedMap = 1; }), false},
        {"a machine gun", charge([](UnitRecord&, SupportWeaponRecord& w) { w.type = SW_US_MEDIUM_MG; }), false},
        {"a charge without an owner entry", charge([](UnitRecord&, SupportWeaponRecord& w) { w.owner = NONE; }), false},
    };
    for (const Case& c : cases) {
        ViewHex v(c.build);
        EXPECT_EQ(Hex_Has_Unit_With_Demo_Charge(v.f.doc, kViewX, kViewY), c.expected) << c.what;
    }
}

TEST(ViewHexPredicates, FreeWeaponsAndGunsAndOccupancy)
{
    ViewHex v;
    test::BoardBuilder& b = v.b;
    // Four German weapons lie loose in the view hex. The count leaves out the placed charge and
    // the eliminated gun, and it ignores the weapon in the neighbouring hex, giving 2.
    b.free_weapon(kViewX, kViewY, NAT_GERMAN, SW_GE_LIGHT_MG);
    b.free_weapon(kViewX, kViewY, NAT_GERMAN, SW_GE_HEAVY_MG);
    b.free_weapon(kViewX, kViewY, NAT_GERMAN, SW_GE_DEMO_CHARGE).placedCharge = 1;
    b.free_weapon(kViewX, kViewY, NAT_GERMAN, SW_GE_LIGHT_MG).eliminated = 1;
    b.free_weapon(kViewX + 1, kViewY, NAT_GERMAN, SW_GE_LIGHT_MG);
    // Of the two free guns in the hex, the exited one is not counted, leaving 1.
    b.free_gun(kViewX, kViewY, NAT_GERMAN, 1008);
    b.free_gun(kViewX, kViewY, NAT_GERMAN, 1008).exitedMap = 1;
    EXPECT_EQ(Count_Free_SW_In_Hex(v.f.doc, kViewX, kViewY), 2);
    EXPECT_EQ(Count_Free_Guns_In_Hex(v.f.doc, kViewX, kViewY), 1);
    EXPECT_EQ(Count_Free_SW_In_Hex(v.f.doc, NONE, NONE), 0);

    struct Case { const char* what; Build build; bool occupied; };
    // A hex is occupied by any loose weapon, unmanned gun, vehicle or unit in its first stack. A
    // placed charge alone, or pieces only in the second stack, leave it unoccupied.
    const Case cases[] = {
        {"nothing", {}, false},
        {"a lone support weapon dropped in it",
         [](test::BoardBuilder& b) { b.free_weapon(kViewX, kViewY, NAT_RUSSIAN, SW_RU_LIGHT_MG); }, true},
        {"a placed charge only",
         [](test::BoardBuilder& b) { b.free_weapon(kViewX, kViewY, NAT_RUSSIAN, SW_RU_DEMO_CHARGE).placedCharge = 1; }, false},
        {"a lone unmanned gun", [](test::BoardBuilder& b) { b.free_gun(kViewX, kViewY, NAT_RUSSIAN, 2004); }, true},
        {"a vehicle", [](test::BoardBuilder& b) { b.vehicle(kViewX, kViewY, NAT_RUSSIAN); }, true},
        {"a squad", [](test::BoardBuilder& b) { b.unit(kViewX, kViewY, NAT_RUSSIAN); }, true},
        {"only the second stack",
         [](test::BoardBuilder& b) {
             b.unit_in_second_stack(kViewX, kViewY, NAT_RUSSIAN);
             b.vehicle_in_second_stack(kViewX, kViewY, NAT_RUSSIAN);
         },
         false},
    };
    for (const Case& c : cases) {
        ViewHex h(c.build);
        EXPECT_EQ(Hex_Is_Occupied(h.f.doc, kViewX, kViewY), c.occupied) << c.what;
    }
}

TEST(ViewHexPredicates, TheVehicleSlot)
{
    struct Case { const char* what; Build build; bool has, turret, bogged; };
    // has, turret and bogged are the expected answers of the three vehicle queries. The builder's
    // default facing does not count as a turret, but a facing of 0 does. Bogged and mired both
    // count as bogged, and a vehicle only in the second stack answers false to all three.
    const Case cases[] = {
        {"no vehicle", {}, false, false, false},
        {"a vehicle", [](test::BoardBuilder& b) { b.vehicle(kViewX, kViewY, NAT_GERMAN); }, true, false, false},
        {"a vehicle with a turret facing",
         [](test::BoardBuilder& b) { b.vehicle(kViewX, kViewY, NAT_GERMAN).turretFacing = 0; }, true, true, false},
        {"a bogged vehicle",
         [](test::BoardBuilder& b) { b.vehicle(kViewX, kViewY, NAT_GERMAN).bogged = 1; }, true, false, true},
        {"a mired vehicle", [](test::BoardBuilder& b) { b.vehicle(kViewX, kViewY, NAT_GERMAN).mired = 1; }, true, false, true},
        {"a vehicle in the second stack", [](test::BoardBuilder& b) { b.vehicle_in_second_stack(kViewX, kViewY, NAT_GERMAN); },
         false, false, false},
    };
    for (const Case& c : cases) {
        ViewHex v(c.build);
        EXPECT_EQ(Hex_Has_AFV(v.f.doc, kViewX, kViewY), c.has) << c.what;
        EXPECT_EQ(Hex_AFV_Has_Turret_Facing(v.f.doc, kViewX, kViewY), c.turret) << c.what;
        EXPECT_EQ(Hex_AFV_Bogged(v.f.doc, kViewX, kViewY), c.bogged) << c.what;
    }
}

TEST(ViewHexPredicates, HumanSideTestsAnswerOnlyWhileTheComputerActs)
{
    // Side A American, side B German; the hex holds an American vehicle with a turret facing and
    // an American crew manning an American gun.
    struct Case { const char* what; Controller a, b; Nationality other; bool expected; };
    // The table pins when the human-side queries answer true. They do so only when the Americans
    // are human-controlled and otherSide is American, that is, while the computer-run Germans act.
    // Two humans, two computers, an acting American side, or computer Americans all give false.
    const Case cases[] = {
        {"human Americans, computer acting", CTRL_HUMAN, CTRL_COMPUTER, NAT_AMERICAN, true},
        {"human Americans acting", CTRL_HUMAN, CTRL_COMPUTER, NAT_GERMAN, false},
        {"two humans", CTRL_HUMAN, CTRL_HUMAN, NAT_AMERICAN, false},
        {"two computers", CTRL_COMPUTER, CTRL_COMPUTER, NAT_AMERICAN, false},
        {"computer Americans", CTRL_COMPUTER, CTRL_HUMAN, NAT_AMERICAN, false},
    };
    for (const Case& c : cases) {
        // Every case builds the same hex, with an American vehicle with turret facing 2 and an
        // American crew manning a gun. Only the controllers and otherSide vary between cases.
        ViewHex v([](test::BoardBuilder& b) {
            b.vehicle(kViewX, kViewY, NAT_AMERICAN).turretFacing = 2;
            b.manned_gun(b.crew(kViewX, kViewY, NAT_AMERICAN), 3002);
        });
        v.f.doc.scenario.sideA = NAT_AMERICAN;
        v.f.doc.scenario.sideB = NAT_GERMAN;
        v.f.doc.controllerA = c.a;
        v.f.doc.controllerB = c.b;
        v.f.doc.otherSide = c.other;
        EXPECT_EQ(Hex_Has_Human_AFV(v.f.doc, kViewX, kViewY), c.expected) << c.what;
        EXPECT_EQ(Hex_Has_Human_AFV_With_Turret(v.f.doc, kViewX, kViewY), c.expected) << c.what;
        EXPECT_EQ(Hex_Has_Human_Unit_With_Gun(v.f.doc, kViewX, kViewY), c.expected) << c.what;
    }
}

TEST(ViewHexPredicates, TheFirstHumanUnitWithAGunLinkDecides)
{
    struct Case { const char* what; Build build; bool expected; };
    // The first American unit with a gun link decides the answer. German crews and American squads
    // with no gun are passed over. An American crew whose gun is eliminated, however, ends the
    // search with false even though a usable American gun follows. A gun of another nationality
    // also gives false.
    const Case cases[] = {
        {"a German crew first, then the American crew",
         [](test::BoardBuilder& b) {
             b.manned_gun(b.crew(kViewX, kViewY, NAT_GERMAN), 1008);
             b.manned_gun(b.crew(kViewX, kViewY, NAT_AMERICAN), 3002);
         },
         true},
        {"an American crew with an eliminated gun first",
         [](test::BoardBuilder& b) {
             b.manned_gun(b.crew(kViewX, kViewY, NAT_AMERICAN), 3002).eliminated = 1;
             b.manned_gun(b.crew(kViewX, kViewY, NAT_AMERICAN), 3002);
         },
         false},
        {"an American crew manning a captured German gun",
         [](test::BoardBuilder& b) {
             b.manned_gun(b.crew(kViewX, kViewY, NAT_AMERICAN), 1008).nationality = NAT_GERMAN;
         },
         false},
        {"an American squad without a gun, then the crew",
         [](test::BoardBuilder& b) {
             b.unit(kViewX, kViewY, NAT_AMERICAN);
             b.manned_gun(b.crew(kViewX, kViewY, NAT_AMERICAN), 3002);
         },
         true},
    };
    for (const Case& c : cases) {
        ViewHex v(c.build);
        // These are the sides and controllers of the true case above, so only the pieces in the
        // hex decide.
        v.f.doc.scenario.sideA = NAT_AMERICAN;
        v.f.doc.scenario.sideB = NAT_GERMAN;
        v.f.doc.controllerA = CTRL_HUMAN;
        v.f.doc.controllerB = CTRL_COMPUTER;
        v.f.doc.otherSide = NAT_AMERICAN;
        EXPECT_EQ(Hex_Has_Human_Unit_With_Gun(v.f.doc, kViewX, kViewY), c.expected) << c.what;
    }
}

TEST(ViewHexPredicates, HexVisibility)
{
    // Side A German, side B Russian; the German side is acting. The hex is Russian.
    struct Case {
        const char* what;
        Controller a, b;
        FogOfWar fog;
        HexVisibility state;
        bool russianUnitInHex;
        bool contentsHidden;
        bool expected;
    };
    // Pinned rules: with two humans and fog off the hex is seen, and with fog on it needs
    // HEX_SEEN. A human side sees its own hidden hex only while it holds a unit there. Two
    // computers get false even with fog off and the hex seen. contentsHidden hides the hex even
    // with fog off.
    const Case cases[] = {
        {"two humans, fog off", CTRL_HUMAN, CTRL_HUMAN, FOW_OFF, HEX_HIDDEN, false, false, true},
        {"two humans, fog on, hidden", CTRL_HUMAN, CTRL_HUMAN, FOW_ON, HEX_HIDDEN, true, false, false},
        {"two humans, fog on, seen", CTRL_HUMAN, CTRL_HUMAN, FOW_ON, HEX_SEEN, false, false, true},
        {"human Russians, their held hex, hidden", CTRL_COMPUTER, CTRL_HUMAN, FOW_ON, HEX_HIDDEN, true, false, true},
        {"human Russians, their empty hex, hidden", CTRL_COMPUTER, CTRL_HUMAN, FOW_ON, HEX_HIDDEN, false, false, false},
        {"human Germans, a Russian hex, fog on, seen", CTRL_HUMAN, CTRL_COMPUTER, FOW_ON, HEX_SEEN, true, false, true},
        {"human Germans, a Russian hex, hidden", CTRL_HUMAN, CTRL_COMPUTER, FOW_ON, HEX_HIDDEN, true, false, false},
        {"two computers, fog off", CTRL_COMPUTER, CTRL_COMPUTER, FOW_OFF, HEX_SEEN, true, false, false},
        {"two humans, fog off, contents hidden", CTRL_HUMAN, CTRL_HUMAN, FOW_OFF, HEX_SEEN, true, true, false},
    };
    for (const Case& c : cases) {
        ViewHex v;
        CQARVDoc& doc = v.f.doc;
        doc.scenario.sideA = NAT_GERMAN;
        doc.scenario.sideB = NAT_RUSSIAN;
        doc.phasingSide = NAT_GERMAN;
        doc.otherSide = NAT_RUSSIAN;
        doc.controllerA = c.a;
        doc.controllerB = c.b;
        doc.scenario.fogOfWar = c.fog;
        doc.scenario.contentsHidden = c.contentsHidden;
        // The hex is marked Russian through control, while fowState sets how far the fog has
        // lifted.
        HexRecord& hex = doc.hex(kViewX, kViewY);
        hex.control = NAT_RUSSIAN;
        hex.fowState = c.state;
        if (c.russianUnitInHex) v.b.unit(kViewX, kViewY, NAT_RUSSIAN);
        EXPECT_EQ(Is_Hex_Visible(doc, kViewX, kViewY), c.expected) << c.what;
    }
    // In a game between two humans the acting side sees into its own hexes through the fog.
    ViewHex v;
    v.f.doc.scenario.contentsHidden = 0;
    v.f.doc.scenario.fogOfWar = FOW_ON;
    v.f.doc.phasingSide = NAT_GERMAN;
    v.f.doc.hex(kViewX, kViewY).control = NAT_GERMAN;
    EXPECT_TRUE(Is_Hex_Visible(v.f.doc, kViewX, kViewY));
    // With fog off, (40, 0), (0, 97), a negative x and NONE must all still answer false.
    v.f.doc.scenario.fogOfWar = FOW_OFF;
    for (auto [x, y] : {std::pair{40, 0}, std::pair{0, 97}, std::pair{-1, 0}, std::pair{int(NONE), int(NONE)}})
        EXPECT_FALSE(Is_Hex_Visible(v.f.doc, x, y)) << x << ", " << y;
}

TEST(ViewHexPredicates, NoHexAnswers)
{
    // The vehicle on (0, 0) is bogged, so a query that ignored a NONE coordinate beside a real 0
    // would answer true. Each off-grid pair must still answer no.
    ViewHex v([](test::BoardBuilder& b) { b.hex(0, 0); b.vehicle(0, 0, NAT_GERMAN).bogged = 1; });
    const std::pair<int, int> offGrid[] = {{NONE, NONE}, {NONE, 0}, {0, NONE}, {40, 0}};
    for (auto [x, y] : offGrid) {
        EXPECT_EQ(Hex_Unit_With_Manned_Gun(v.f.doc, x, y), NONE);
        EXPECT_FALSE(Hex_Has_AFV(v.f.doc, x, y));
        EXPECT_FALSE(Hex_AFV_Bogged(v.f.doc, x, y));
        EXPECT_FALSE(Hex_Is_Occupied(v.f.doc, x, y));
        EXPECT_EQ(Count_Free_Guns_In_Hex(v.f.doc, x, y), 0);
    }
}

TEST(ViewHexPredicates, HexPairs)
{
    // HexPair_Differs and HexPair_Equals are opposite tests over both coordinates, and a change in
    // y alone is enough. HexPair_Clear returns {0, 0} and also leaves found holding it, as the
    // last check shows.
    HexPair found{12, 30};
    EXPECT_TRUE(HexPair_Differs(found, NONE, NONE));
    EXPECT_FALSE(HexPair_Equals(found, NONE, NONE));
    EXPECT_TRUE(HexPair_Equals(found, 12, 30));
    EXPECT_FALSE(HexPair_Differs(found, 12, 30));
    EXPECT_TRUE(HexPair_Differs(found, 12, 31));
    EXPECT_EQ(HexPair_Clear(found), (HexPair{0, 0}));
    EXPECT_TRUE(HexPair_Equals(found, 0, 0));
}

} // namespace
} // namespace gh
