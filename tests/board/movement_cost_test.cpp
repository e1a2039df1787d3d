/*
 * Tests the movement-cost functions for personnel, rout and advance, fully tracked vehicles,
 * armoured cars and half-tracks. It also tests the personnel price of a hex alone and
 * Round_Up_To_Half. Each step case names a mover, two hexes and a shape function that edits the
 * hexes, the scenario or the vehicle before pricing. Price then checks that the other entry points
 * agree, such as a precomputed entry cost or a hull-arc table. StepCosts restores the two hexes
 * and resets the vehicle, month and mode flags before each case, so the cases stay independent.
 */
#include <gtest/gtest.h>

#include "board/los_queries.h"
#include "board/movement_cost.h"
#include "road_map.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

// What a case may shape before the step is priced: the two hexes, the vehicle, the record.
struct Scene {
    // All references, so a shape function writes straight into the live document and vehicle that
    // the pricing functions read.
    CQARVDoc& doc;
    HexRecord& from;
    HexRecord& to;
    AfvRecord& afv;
};

// Chooses which pricing function Price calls. ROUT_ADVANCE takes the personnel rout-and-advance
// variant, which skips gun doubling.
enum Mover { PERSONNEL, ROUT_ADVANCE, FULLY_TRACKED, ARMOURED_CAR, HALF_TRACK };

struct CostCase {
    const char* what;
    Mover mover;
    HexPair from, to;
    void (*shape)(Scene&);
    // Compared with EXPECT_EQ. Every expected price is a multiple of 0.5, which a float holds
    // exactly.
    float expected;
};

// Plain steps go east from (30, 40) to (31, 40), inside the hull arc of a vehicle at (30, 40)
// facing 0; a vehicle backs west into (29, 40). Road steps use the roads of the road map.
constexpr HexPair A{30, 40}, B{31, 40}, BEHIND{29, 40};

// Leaves both hexes as the map built them.
void Nothing(Scene&) {}
void Hill_1(Scene& s) { s.to.terrain = TER_HILL_1; }
// Month 7 prices grain at 1.5 and month 3 at 1.0. StepCosts starts each case in month 5.
void Grain_July(Scene& s) { s.to.terrain = TER_GRAIN; s.doc.scenario.month = 7; }
void Grain_March(Scene& s) { s.to.terrain = TER_GRAIN; s.doc.scenario.month = 3; }
void Brush(Scene& s) { s.to.terrain = TER_BRUSH; }
void Woods(Scene& s) { s.to.terrain = TER_WOODS; }
void Orchard(Scene& s) { s.to.feature = TER_ORCHARD; }
void Wood_Building(Scene& s) { s.to.feature = FEAT_WOOD_BUILDING; }
void Stone_Building(Scene& s) { s.to.feature = FEAT_STONE_BUILDING; }
void Lumberyard(Scene& s) { s.to.feature = FEAT_LUMBERYARD; }
void Wood_Rubble(Scene& s) { s.to.feature = FEAT_WOOD_RUBBLE; }
void Stone_Rubble(Scene& s) { s.to.feature = FEAT_STONE_RUBBLE; }
// Uses SMOKE, while Smoke below uses WP_DISPERSED. Both add to the entry price in the cases below.
void Building_Smoke(Scene& s) { s.to.feature = FEAT_STONE_BUILDING; s.to.smoke = SMOKE; }
void Smoke(Scene& s) { s.to.smoke = WP_DISPERSED; }
void Up_Into_Brush(Scene& s) { s.to.terrain = TER_BRUSH_1; }
void Up_Two(Scene& s) { s.to.terrain = TER_HILL_2; }
// Raises the hex being left, so the step goes down a level.
void Down_One(Scene& s) { s.from.terrain = TER_HILL_1; }
void Down_Two(Scene& s) { s.from.terrain = TER_HILL_2; }
void Down_Two_Into_Brush(Scene& s) { s.from.terrain = TER_BRUSH_2; s.to.terrain = TER_BRUSH; }
void Into_Trench(Scene& s) { s.to.overlay = OVL_TRENCH; }
void Along_Trench(Scene& s) { s.from.overlay = s.to.overlay = OVL_TRENCH; }
void Along_Trench_Into_Woods(Scene& s) { Along_Trench(s); s.to.terrain = TER_WOODS; }
// A trench-to-trench step that also climbs one level. Personnel pay 2.0, against 4.0 for climbing
// into a trench from open ground.
void Trench_Up_To_Trench(Scene& s) { Along_Trench(s); s.from.terrain = TER_HILL_1; s.to.terrain = TER_HILL_2; }
void Up_Into_Trench(Scene& s) { s.to.overlay = OVL_TRENCH; s.to.terrain = TER_HILL_1; }
void Shell_Holes(Scene& s) { s.to.overlay = OVL_SHELL_HOLES; }
void Shell_Holes_Brush(Scene& s) { s.to.overlay = OVL_SHELL_HOLES; s.to.terrain = TER_BRUSH; }
void Debris(Scene& s) { s.to.overlay = OVL_DEBRIS; }
void Crag(Scene& s) { s.to.overlay = OVL_CRAG; }
void Water(Scene& s) { s.to.terrain = TER_WATER; }
// A document-wide mode flag. StepCosts clears all four ordnance modes before each case, so it
// cannot leak into the next one.
void Gun(Scene& s) { s.doc.modeAtOrdnance = 1; }
void Gun_Smoke(Scene& s) { s.doc.modeArtilleryOrdnance = 1; s.to.smoke = SMOKE; }
void Mortar_Brush(Scene& s) { s.doc.modeMortarOrdnance = 1; s.to.terrain = TER_BRUSH; }
void Exposed(Scene& s) { s.afv.crewExposed = 1; }
// Overrides the 12 that StepCosts sets. The woods cases expect a tank to pay half its allowance
// (11 gives 5.5, 13 gives 6.5), while a half-track or armoured car with 12 pays 12.
void Allowance(Scene& s, float ma) { s.afv.movementAllowance = ma; }
void Woods_12(Scene& s) { Woods(s); Allowance(s, 12); }
void Woods_11(Scene& s) { Woods(s); Allowance(s, 11); }
void Woods_13(Scene& s) { Woods(s); Allowance(s, 13); }
void Debris_9(Scene& s) { Debris(s); Allowance(s, 9); }
void Debris_12(Scene& s) { Debris(s); Allowance(s, 12); }
void Stone_Building_10(Scene& s) { Stone_Building(s); Allowance(s, 10); }
void Wreck(Scene& s) { s.to.wreck = WRECK; }
void Wreck_Woods_12(Scene& s) { Woods_12(s); Wreck(s); }
// Brush plus a vehicle type code. The backing cases expect 12 for 5055 and 16 for 5064 and 7026,
// against 8 for the plain armoured car.
void Type(Scene& s, int16_t type) { Brush(s); s.afv.typeCode = type; }
void Brush_5055(Scene& s) { Type(s, 5055); }
void Brush_5064(Scene& s) { Type(s, 5064); }
void Brush_7026(Scene& s) { Type(s, 7026); }
void Exposed_Wreck(Scene& s) { Exposed(s); Wreck(s); }

// A vehicle's price with the entered hex's part worked out beforehand, by its movement kind.
float Entry_Priced(Game& g, MovementKind kind, int afv, HexPair a, HexPair b, const HexMembers* hullArc)
{
    AfvRecord& v = g.doc.afvs[afv];
    // The movement kind is saved and put back after pricing, so the other calls in Price still see
    // the vehicle's own kind.
    const MovementKind kept = v.movementKind;
    v.movementKind = kind;
    // The entry cost of hex b is computed separately and handed to Move_Cost_Vehicle. The result
    // must match the matching direct function.
    const float price = Move_Cost_Vehicle(g, Vehicle_Entry_Cost(g.doc, afv, b.x, b.y), afv, a.x, a.y, b.x, b.y, hullArc);
    v.movementKind = kept;
    return price;
}

float Price(Game& g, Mover mover, int afv, HexPair a, HexPair b)
{
    // Each branch returns the direct price. The extra EXPECT_EQs fail the test on any
    // disagreement, but they print no case name.
    switch (mover) {
    case PERSONNEL: {
        // The price with the entered hex's part worked out beforehand is the same.
        const float plain = Move_Cost_Personnel(g, a.x, a.y, b.x, b.y);
        EXPECT_EQ(Move_Cost_Personnel(g, Personnel_Entry_Cost(g.doc, b.x, b.y), a.x, a.y, b.x, b.y), plain);
        return plain;
    }
    case ROUT_ADVANCE: return Move_Cost_Personnel_Rout_Advance(g, a.x, a.y, b.x, b.y);
    case FULLY_TRACKED: {
        // The price with the entered hex's part worked out beforehand is the same; a vehicle of
        // no known movement kind pays nothing.
        const float plain = Move_Cost_Fully_Tracked(g, afv, a.x, a.y, b.x, b.y);
        EXPECT_EQ(Entry_Priced(g, MOVE_FULLY_TRACKED, afv, a, b, nullptr), plain);
        // An unknown movement kind must price the step at exactly 0.
        EXPECT_EQ(Entry_Priced(g, MovementKind{99}, afv, a, b, nullptr), 0.0f);
        return plain;
    }
    case ARMOURED_CAR: {
        // The price with the hull arc read from a table is the walked price, and so is the price
        // with the entered hex's part worked out beforehand, with the table or walking.
        HexMembers arc;
        Hull_Arc_Members(g.doc, afv, arc);
        // The same step is priced twice, with the precomputed arc and without it. Both must give
        // the same result.
        const float fromTable = Move_Cost_Armoured_Car(g, afv, a.x, a.y, b.x, b.y, arc);
        const float walked = Move_Cost_Armoured_Car(g, afv, a.x, a.y, b.x, b.y);
        EXPECT_EQ(fromTable, walked);
        EXPECT_EQ(Entry_Priced(g, MOVE_ARMOURED_CAR, afv, a, b, &arc), walked);
        EXPECT_EQ(Entry_Priced(g, MOVE_ARMOURED_CAR, afv, a, b, nullptr), walked);
        return walked;
    }
    case HALF_TRACK: {
        const float plain = Move_Cost_Half_Track(g, afv, a.x, a.y, b.x, b.y);
        EXPECT_EQ(Entry_Priced(g, MOVE_HALFTRACK, afv, a, b, nullptr), plain);
        return plain;
    }
    }
    // No case expects -1. A Mover added without a branch here therefore fails every case that uses
    // it.
    return -1.0f;
}

TEST(MovementCost, StepCosts)
{
    // A price of 0.0 marks water with no bridge. For a crew-exposed vehicle on these road cases,
    // 0.5 comes off: 1.0 drops to 0.5, and a road into a wreck drops from 3.0 to 2.5. Two levels
    // up drops from 6.0 to 5.0. An armoured car backing into brush pays double: 8.0 against 4.0.
    const CostCase cases[] = {
        // personnel
        {"open ground", PERSONNEL, A, B, Nothing, 1.0f},
        {"grain in season", PERSONNEL, A, B, Grain_July, 1.5f},
        {"grain out of season", PERSONNEL, A, B, Grain_March, 1.0f},
        {"brush", PERSONNEL, A, B, Brush, 2.0f},
        {"woods", PERSONNEL, A, B, Woods, 2.0f},
        {"orchard", PERSONNEL, A, B, Orchard, 1.0f},
        {"wood building", PERSONNEL, A, B, Wood_Building, 2.0f},
        {"stone building", PERSONNEL, A, B, Stone_Building, 2.0f},
        {"lumberyard", PERSONNEL, A, B, Lumberyard, 2.0f},
        {"wood rubble", PERSONNEL, A, B, Wood_Rubble, 3.0f},
        {"stone rubble", PERSONNEL, A, B, Stone_Rubble, 3.0f},
        {"building with smoke", PERSONNEL, A, B, Building_Smoke, 3.0f},
        {"one level up into open ground", PERSONNEL, A, B, Hill_1, 2.0f},
        {"one level up into brush", PERSONNEL, A, B, Up_Into_Brush, 4.0f},
        {"two levels up into open ground", PERSONNEL, A, B, Up_Two, 4.0f},
        {"one level down", PERSONNEL, A, B, Down_One, 1.0f},
        {"two levels down", PERSONNEL, A, B, Down_Two, 2.0f},
        {"two levels down into brush", PERSONNEL, A, B, Down_Two_Into_Brush, 4.0f},
        {"into a trench", PERSONNEL, A, B, Into_Trench, 2.0f},
        {"along a trench", PERSONNEL, A, B, Along_Trench, 1.0f},
        {"along a trench into woods", PERSONNEL, A, B, Along_Trench_Into_Woods, 3.0f},
        {"trench to trench one level up", PERSONNEL, A, B, Trench_Up_To_Trench, 2.0f},
        {"one level up into a trench", PERSONNEL, A, B, Up_Into_Trench, 4.0f},
        {"shell holes", PERSONNEL, A, B, Shell_Holes, 2.0f},
        {"shell holes in brush", PERSONNEL, A, B, Shell_Holes_Brush, 3.0f},
        {"debris", PERSONNEL, A, B, Debris, 2.0f},
        {"crag", PERSONNEL, A, B, Crag, 3.0f},
        {"water without bridge", PERSONNEL, A, B, Water, 0.0f},
        {"smoke", PERSONNEL, A, B, Smoke, 2.0f},
        {"crew moving its gun", PERSONNEL, A, B, Gun, 2.0f},
        {"crew moving its gun into smoke", PERSONNEL, A, B, Gun_Smoke, 3.0f},
        {"crew moving its mortar into brush", PERSONNEL, A, B, Mortar_Brush, 4.0f},
        {"no gun doubling in rout and advance", ROUT_ADVANCE, A, B, Gun, 1.0f},
        {"rout into smoke", ROUT_ADVANCE, A, B, Smoke, 2.0f},
        {"road hex along the road", PERSONNEL, {5, 70}, {6, 70}, Nothing, 1.0f},
        {"armoured car onto the road from open ground", ARMOURED_CAR, {4, 70}, {5, 70}, Nothing, 1.0f},
        {"brush road hex along the road", PERSONNEL, {6, 70}, {7, 70}, Nothing, 1.0f},
        {"brush road hex off the road", PERSONNEL, {7, 69}, {7, 70}, Nothing, 2.0f},
        {"paved road", PERSONNEL, {5, 74}, {6, 74}, Nothing, 1.0f},
        {"road with crag along the road", PERSONNEL, {6, 70}, {7, 70}, Crag, 3.0f},
        {"road with crag off the road", PERSONNEL, {7, 69}, {7, 70}, Crag, 4.0f},
        {"onto a bridge along it", PERSONNEL, {9, 72}, {10, 72}, Nothing, 1.0f},
        {"road one level up", PERSONNEL, {5, 80}, {6, 80}, Nothing, 2.0f},
        {"road two levels up", PERSONNEL, {5, 84}, {6, 84}, Nothing, 4.0f},
        {"road two levels down", PERSONNEL, {6, 84}, {7, 84}, Nothing, 2.0f},
        // vehicles
        {"tank along the road, buttoned up", FULLY_TRACKED, {5, 70}, {6, 70}, Nothing, 1.0f},
        {"tank along the road, crew exposed", FULLY_TRACKED, {5, 70}, {6, 70}, Exposed, 0.5f},
        {"tank along the road into a wreck", FULLY_TRACKED, {5, 70}, {6, 70}, Wreck, 3.0f},
        {"tank along the road into a wreck, exposed", FULLY_TRACKED, {5, 70}, {6, 70}, Exposed_Wreck, 2.5f},
        {"tank onto debris on the road", FULLY_TRACKED, {5, 70}, {6, 70}, Debris_12, 3.0f},
        {"tank into brush off the road", FULLY_TRACKED, {7, 69}, {7, 70}, Nothing, 2.0f},
        {"tank up one level along the road", FULLY_TRACKED, {5, 80}, {6, 80}, Nothing, 3.0f},
        {"tank up one level along the road, exposed", FULLY_TRACKED, {6, 80}, {7, 80}, Exposed, 2.5f},
        {"tank up two levels along the road", FULLY_TRACKED, {5, 84}, {6, 84}, Nothing, 6.0f},
        {"tank up two levels along the road, exposed", FULLY_TRACKED, {5, 84}, {6, 84}, Exposed, 5.0f},
        {"tank down two levels along the road", FULLY_TRACKED, {6, 84}, {7, 84}, Nothing, 2.0f},
        {"armoured car along the road", ARMOURED_CAR, {5, 70}, {6, 70}, Nothing, 1.0f},
        {"half-track onto the bridge, exposed", HALF_TRACK, {9, 72}, {10, 72}, Exposed, 0.5f},
        {"tank into open ground", FULLY_TRACKED, A, B, Nothing, 1.0f},
        {"tank one level up into open ground", FULLY_TRACKED, A, B, Hill_1, 5.0f},
        {"tank one level up into brush", FULLY_TRACKED, A, B, Up_Into_Brush, 6.0f},
        {"tank with 12 into woods", FULLY_TRACKED, A, B, Woods_12, 6.0f},
        {"tank with 11 into woods", FULLY_TRACKED, A, B, Woods_11, 5.5f},
        {"tank with 13 into woods", FULLY_TRACKED, A, B, Woods_13, 6.5f},
        {"half-track with 12 into woods", HALF_TRACK, A, B, Woods_12, 12.0f},
        {"armoured car with 12 into woods", ARMOURED_CAR, A, B, Woods_12, 12.0f},
        {"tank with 10 into a stone building", FULLY_TRACKED, A, B, Stone_Building_10, 5.0f},
        {"tank with 9 into debris", FULLY_TRACKED, A, B, Debris_9, 2.5f},
        {"tank into brush", FULLY_TRACKED, A, B, Brush, 2.0f},
        {"half-track into brush", HALF_TRACK, A, B, Brush, 2.0f},
        {"armoured car into brush", ARMOURED_CAR, A, B, Brush, 4.0f},
        {"armoured car backing into brush", ARMOURED_CAR, A, BEHIND, Brush, 8.0f},
        {"armoured car 5055 backing into brush", ARMOURED_CAR, A, BEHIND, Brush_5055, 12.0f},
        {"armoured car 5064 backing into brush", ARMOURED_CAR, A, BEHIND, Brush_5064, 16.0f},
        {"armoured car 7026 backing into brush", ARMOURED_CAR, A, BEHIND, Brush_7026, 16.0f},
        {"armoured car into shell holes", ARMOURED_CAR, A, B, Shell_Holes, 5.0f},
        {"armoured car into shell holes in brush", ARMOURED_CAR, A, B, Shell_Holes_Brush, 6.0f},
        {"tank into shell holes", FULLY_TRACKED, A, B, Shell_Holes, 1.0f},
        {"armoured car into grain out of season", ARMOURED_CAR, A, B, Grain_March, 4.0f},
        {"half-track into grain", HALF_TRACK, A, B, Grain_July, 1.0f},
        {"armoured car into an orchard", ARMOURED_CAR, A, B, Orchard, 3.0f},
        {"tank into a wreck", FULLY_TRACKED, A, B, Wreck, 2.0f},
        {"tank with 12 into woods with a wreck", FULLY_TRACKED, A, B, Wreck_Woods_12, 8.0f},
        {"tank into smoke", FULLY_TRACKED, A, B, Smoke, 2.0f},
        {"tank into water", FULLY_TRACKED, A, B, Water, 0.0f},
    };

    test::RoadMap f;
    // These asserts confirm the map's hexsides: (4,70) to (5,70) crosses from a road, and (7,69)
    // to (7,70) crosses none. The "off the road" cases therefore really leave the road.
    ASSERT_EQ(Check_Hexside_Crossing(f.game, 4, 70, 5, 70), CROSSING_ROAD_FROM);
    ASSERT_EQ(Check_Hexside_Crossing(f.game, 7, 69, 7, 70), CROSSING_NONE);
    // The vehicle sits in the document and is copied, so each case can reset it to the same
    // starting record.
    AfvRecord& afv = test::BoardBuilder(f.doc).vehicle(0, 0, NAT_GERMAN);
    const AfvRecord plainVehicle = afv;
    for (const CostCase& c : cases) {
        // The hexes are copied before shaping and written back after pricing, so a shaped terrain
        // cannot carry into later cases.
        HexRecord from = f.doc.hex(c.from.x, c.from.y), to = f.doc.hex(c.to.x, c.to.y);
        afv = plainVehicle;
        afv.x = int16_t(c.from.x);
        afv.y = int16_t(c.from.y);
        // Facing 0 is the one the A, B and BEHIND constants assume: B lies inside the hull arc and
        // BEHIND lies outside it.
        afv.hullFacing = HULL_FACING_BASE + 0;
        afv.movementAllowance = 12.0f;
        f.doc.scenario.month = 5;
        // Chained assignment clears all four ordnance modes that Gun, Gun_Smoke and Mortar_Brush
        // may set.
        f.doc.modeMortarOrdnance = f.doc.modeAaOrdnance = f.doc.modeAtOrdnance = f.doc.modeArtilleryOrdnance = 0;
        Scene scene{f.doc, f.doc.hex(c.from.x, c.from.y), f.doc.hex(c.to.x, c.to.y), afv};
        c.shape(scene);
        // afv.id is the index Price uses to look up the vehicle's record.
        EXPECT_EQ(Price(f.game, c.mover, afv.id, c.from, c.to), c.expected) << c.what;
        f.doc.hex(c.from.x, c.from.y) = from;
        f.doc.hex(c.to.x, c.to.y) = to;
    }
}

TEST(MovementCost, CostOfAHexAlone)
{
    struct Case {
        const char* what;
        void (*shape)(Scene&);
        float expected;
    };
    auto road = [](Scene& s) { s.to.road = ROAD_DIRT; };
    auto roadCrag = [](Scene& s) { s.to.road = ROAD_PAVED; s.to.overlay = OVL_CRAG; };
    auto roadTrench = [](Scene& s) { s.to.road = BRIDGE; s.to.overlay = OVL_TRENCH; };
    auto brushRubble = [](Scene& s) { s.to.terrain = TER_BRUSH; s.to.feature = FEAT_WOOD_RUBBLE; };
    auto roadBuilding = [](Scene& s) { s.to.road = ROAD_DIRT; s.to.feature = FEAT_STONE_RUBBLE; };
    const Case cases[] = {
        {"open ground", Nothing, 1.0f},
        {"grain in season", Grain_July, 1.5f},
        {"brush", Brush, 2.0f},
        {"woods", Woods, 2.0f},
        {"orchard", Orchard, 1.0f},
        {"wood building", Wood_Building, 2.0f},
        {"rubble in brush", brushRubble, 3.0f},
        {"stone rubble", Stone_Rubble, 3.0f},
        {"trench", Into_Trench, 3.0f},
        {"shell holes", Shell_Holes, 2.0f},
        {"crag", Crag, 3.0f},
        {"road", road, 1.0f},
        {"road with crag", roadCrag, 3.0f},
        {"bridge with trench", roadTrench, 2.0f},
        {"road through rubble", roadBuilding, 1.0f},
        {"smoke", Smoke, 2.0f},
        {"water", Water, 0.0f},
        {"one level up counts nothing", Hill_1, 1.0f},
    };
    test::GameFixture f;
    test::BoardBuilder b(f.doc);
    AfvRecord& afv = b.vehicle(0, 0, NAT_GERMAN);
    for (const Case& c : cases) {
        // Hex (5,5) is copied and restored after each case. The shape functions used here edit
        // only the entered hex and the month.
        HexRecord plain = b.hex(5, 5);
        f.doc.scenario.month = 5;
        Scene scene{f.doc, f.doc.hex(4, 5), f.doc.hex(5, 5), afv};
        c.shape(scene);
        EXPECT_EQ(Move_Cost_Personnel_Hex(f.doc, 5, 5), c.expected) << c.what;
        f.doc.hex(5, 5) = plain;
    }
}

TEST(MovementCost, RoundUpToHalf)
{
    struct Case {
        float value, expected;
    };
    const Case cases[] = {
        {0.5f, 0.5f}, {0.51f, 1.0f}, {50.0f, 50.0f}, {50.1f, 0.0f}, {0.3f, 0.5f},  {1.0f, 1.0f},
        {1.2f, 1.5f}, {49.7f, 50.0f}, {0.0f, 0.0f},  {-1.0f, 0.0f}, {0.01f, 0.5f}, {2.25f, 2.5f},
    };
    for (const Case& c : cases) EXPECT_EQ(Round_Up_To_Half(c.value), c.expected) << c.value;
}

} // namespace
} // namespace gh
