/*
 * Tests the unit queries in board/unit_queries.h against boards built with BoardBuilder on a fresh
 * GameFixture document. Each test places its pieces and then checks three things: that a query
 * tells a crew from a squad, that it reads the state of the gun a crew mans, and that it looks
 * only at the chosen slots of the unit selection. A squad with no gun, NONE, and the unbuilt
 * number 500 must answer false to every unit query.
 */
#include <gtest/gtest.h>

#include <functional>

#include "board/unit_queries.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

TEST(UnitQueries, CrewUnits)
{
    test::GameFixture f;
    test::BoardBuilder b{f.doc};
    b.hex(3, 3);
    int squad = b.unit(3, 3, NAT_AMERICAN).id;
    int crew = b.crew(3, 3, NAT_AMERICAN).id;
    EXPECT_FALSE(Is_Crew_Unit(f.doc, squad));
    EXPECT_TRUE(Is_Crew_Unit(f.doc, crew));
    // NONE and 500, a number that no builder call handed out here, both answer false rather than
    // naming a unit.
    EXPECT_FALSE(Is_Crew_Unit(f.doc, NONE));
    EXPECT_FALSE(Is_Crew_Unit(f.doc, 500));
}

TEST(UnitQueries, TheGunAUnitMans)
{
    // Each gun is marked in the target hex; the case changes one thing.
    using Shape = std::function<void(test::BoardBuilder&, OrdnanceRecord&)>;
    // Each case carries its own name for the failure message and both expected answers. The shape
    // lambda then changes the gun, or the hex under it, after the gun is built.
    struct Case { const char* what; Shape shape; bool emplacedOutsideBuilding, markedInTarget; };
    const Case cases[] = {
        {"emplaced in the open", [](test::BoardBuilder&, OrdnanceRecord&) {}, true, true},
        {"not marked", [](test::BoardBuilder&, OrdnanceRecord& g) { g.inTargetHex = 0; }, true, false},
        {"not emplaced", [](test::BoardBuilder&, OrdnanceRecord& g) { g.emplaced = 0; }, false, true},
        {"eliminated", [](test::BoardBuilder&, OrdnanceRecord& g) { g.eliminated = 1; }, false, false},
        {"exited", [](test::BoardBuilder&, OrdnanceRecord& g) { g.exitedMap = 1; }, false, false},
        {"not in play", [](test::BoardBuilder&, OrdnanceRecord& g) { g.possessed = 0; }, false, false},
        {"in a stone building",
         [](test::BoardBuilder& b, OrdnanceRecord& g) { b.hex(g.x, g.y).feature = FEAT_STONE_BUILDING; }, false, true},
        {"in wood rubble",
         [](test::BoardBuilder& b, OrdnanceRecord& g) { b.hex(g.x, g.y).feature = FEAT_WOOD_RUBBLE; }, false, true},
    };
    // A fresh fixture for each case keeps one case's change from leaking into the next.
    for (const Case& c : cases) {
        test::GameFixture f;
        test::BoardBuilder b{f.doc};
        b.hex(3, 3);
        UnitRecord& crew = b.crew(3, 3, NAT_GERMAN);
        OrdnanceRecord& gun = b.manned_gun(crew, 1008);
        // The mark is set before shape runs, so only "not marked" clears it directly. The other
        // cases that expect false for it get there through elimination, exit or leaving play.
        gun.inTargetHex = 1;
        c.shape(b, gun);
        EXPECT_EQ(Unit_Mans_Emplaced_Gun_Outside_Building(f.doc, crew.id), c.emplacedOutsideBuilding) << c.what;
        EXPECT_EQ(Unit_Gun_Marked_In_Target(f.doc, crew.id), c.markedInTarget) << c.what;
    }
    // A plain squad mans no gun, so it answers false to both gun queries, as NONE and 500 do.
    test::GameFixture f;
    test::BoardBuilder b{f.doc};
    int squad = b.unit(3, 3, NAT_GERMAN).id;
    for (int unit : {squad, int(NONE), 500}) {
        EXPECT_FALSE(Unit_Mans_Emplaced_Gun_Outside_Building(f.doc, unit)) << unit;
        EXPECT_FALSE(Unit_Gun_Marked_In_Target(f.doc, unit)) << unit;
    }
}

TEST(UnitQueries, OnlyChosenUnitsOfTheSelectionCount)
{
    test::GameFixture f;
    test::BoardBuilder b{f.doc};
    UnitRecord& rested = b.unit(3, 3, NAT_RUSSIAN);
    UnitRecord& tired = b.unit(3, 3, NAT_RUSSIAN);
    tired.tired = 1;
    tired.moveKindUsed = 1;
    // Both units fill selection slots, but only slot 0 is chosen. The tired, move-marked unit in
    // slot 1 is therefore not counted yet.
    f.doc.selUnits[0] = rested.id;
    f.doc.selUnits[1] = tired.id;
    f.doc.selUnitChosen[0] = 1;
    EXPECT_FALSE(Selection_Has_Tired_Unit(f.doc));
    EXPECT_FALSE(Selection_Has_Move_Marked_Unit(f.doc));
    // A chosen flag on an empty slot names no unit.
    f.doc.selUnitChosen[5] = 1;
    EXPECT_FALSE(Selection_Has_Tired_Unit(f.doc));
    // Choosing slot 1 brings the tired, move-marked unit in, which turns both queries true.
    f.doc.selUnitChosen[1] = 1;
    EXPECT_TRUE(Selection_Has_Tired_Unit(f.doc));
    EXPECT_TRUE(Selection_Has_Move_Marked_Unit(f.doc));
}

} // namespace
} // namespace gh
