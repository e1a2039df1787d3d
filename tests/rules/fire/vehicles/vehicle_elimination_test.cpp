/*
 * Tests Eliminate_AFV and Mark_AFV_Eliminated on the hex at (4, 6). An eliminated vehicle frees
 * the hex slot it held and leaves a wreck. It is flagged eliminated and off the map, and its
 * acquisition is cleared. The count in slot 4 of its side's casualties goes up, and a blank line
 * then a red line are logged. A second elimination of the same vehicle, or a NONE id, changes
 * neither the count nor the log. A vehicle whose side is neither scenario side is flagged but not
 * counted.
 */
#include <gtest/gtest.h>

#include "rules/fire/vehicles/vehicle_elimination.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

struct EliminationGame : test::GameFixture {
    test::BoardBuilder b{doc};
    EliminationGame()
    {
        doc.scenario.sideA = NAT_GERMAN;
        doc.scenario.sideB = NAT_RUSSIAN;
        b.hex(4, 6);
    }
    AfvRecord& tank(Nationality side, int16_t type, bool secondStack = false)
    {
        // secondStack puts the vehicle in the hex's afv2 slot instead of afv.
        AfvRecord& v = secondStack ? b.vehicle_in_second_stack(4, 6, side) : b.vehicle(4, 6, side);
        v.typeCode = type;
        // Gives 19 for type 5019, the name logged as PzKpfw IVH. Other families set nameIndex
        // themselves afterwards.
        v.nameIndex = type - 5000;
        // A set acquisition, so each test can see elimination clear it.
        v.acquiredX = 3;
        v.acquiredY = 3;
        v.acquisitionDrm = -2;
        return v;
    }
};

TEST(VehicleElimination, ClearsItsSlotLeavesAWreckCountsAndLogs)
{
    EliminationGame f;
    AfvRecord& v = f.tank(NAT_GERMAN, 5019);
    Eliminate_AFV(f.game, v.id, 4, 6);
    EXPECT_EQ(f.doc.hex(4, 6).afv, uint16_t(NONE));
    EXPECT_EQ(f.doc.hex(4, 6).wreck, WRECK);
    EXPECT_EQ(v.eliminated, 1);
    EXPECT_EQ(v.onMap, 0);
    EXPECT_EQ(v.acquiredX, int(NONE));
    EXPECT_EQ(v.acquisitionDrm, 0);
    EXPECT_EQ(f.doc.casualtiesA[4], 1);
    EXPECT_EQ(f.doc.casualtiesB[4], 0);
    ASSERT_GE(f.view.log.size(), 2u);
    EXPECT_EQ(f.view.log[f.view.log.size() - 2].text, "");
    EXPECT_EQ(f.view.log.back().text, "[GE] PzKpfw IVH ID#: 0  has been eliminated  in HEX: [ 4, 6 ]");
    EXPECT_EQ(f.view.log.back().colour, (LogColour{255, 0, 0}));
}

TEST(VehicleElimination, SecondStackVehicleAndSecondEliminationChangeNothingTwice)
{
    EliminationGame f;
    f.b.unit(4, 6, NAT_GERMAN);
    AfvRecord& held = f.tank(NAT_RUSSIAN, 6009, true);
    held.nameIndex = 69 + 9;
    Eliminate_AFV(f.game, held.id, 4, 6);
    EXPECT_EQ(f.doc.hex(4, 6).afv2, uint16_t(NONE)) << "the slot it actually occupies";
    EXPECT_EQ(f.doc.hex(4, 6).wreck, WRECK);
    EXPECT_EQ(f.doc.casualtiesB[4], 1);
    const size_t lines = f.view.log.size();
    // Both calls on a vehicle already eliminated must leave the count and the log as they were.
    Eliminate_AFV(f.game, held.id, 4, 6);
    Mark_AFV_Eliminated(f.game, held.id, 4, 6);
    EXPECT_EQ(f.doc.casualtiesB[4], 1) << "counted once";
    EXPECT_EQ(f.view.log.size(), lines) << "logged once";
    Eliminate_AFV(f.game, NONE, 4, 6);
    EXPECT_EQ(f.view.log.size(), lines);
}

TEST(VehicleElimination, VehicleOfNeitherSideIsCountedNowhere)
{
    EliminationGame f;
    AfvRecord& v = f.tank(NAT_BRITISH, 8000);
    v.nameIndex = 133;
    Eliminate_AFV(f.game, v.id, 4, 6);
    EXPECT_EQ(f.doc.casualtiesA[4] + f.doc.casualtiesB[4], 0);
    EXPECT_EQ(v.eliminated, 1);
}

} // namespace
} // namespace gh
