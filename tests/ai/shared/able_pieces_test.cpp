// The computer's able pieces: each condition that takes a unit or vehicle out, one row each.

#include <gtest/gtest.h>

#include <functional>

#include "ai/shared/able_pieces.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

using test::BoardBuilder;
using test::GameFixture;

// The Germans stay human and the Russians are the computer's, so a Russian piece at (3,3) starts
// able and changing its side makes it the human's.
struct Pieces : GameFixture {
    BoardBuilder b{doc};
    Pieces()
    {
        Seat_Two_Humans(NAT_GERMAN, NAT_RUSSIAN, NAT_GERMAN);
        doc.controllerB = CTRL_COMPUTER;  // the Russians are the computer's
        b.hex(3, 3);
    }
};

// change applies one condition to a fresh able unit, and able is the expected result.
struct UnitCase {
    const char* name;
    std::function<void(UnitRecord&)> change;
    bool able;
};

class AbleComputerUnit : public testing::TestWithParam<UnitCase> {};

// Each row changes a single field of an otherwise able unit, so a failing row points at that one
// condition. Pinned is expected to leave the unit able.
TEST_P(AbleComputerUnit, FollowsEachCondition)
{
    Pieces f;
    UnitRecord& u = f.b.unit(3, 3, NAT_RUSSIAN);
    GetParam().change(u);
    EXPECT_EQ(Is_Able_Computer_Unit(f.doc, u.id), GetParam().able);
}

INSTANTIATE_TEST_SUITE_P(Cases, AbleComputerUnit,
                         testing::Values(UnitCase{"able", [](UnitRecord&) {}, true},
                                         UnitCase{"human_side", [](UnitRecord& u) { u.side = NAT_GERMAN; }, false},
                                         UnitCase{"off_map", [](UnitRecord& u) { u.onMap = 0; }, false},
                                         UnitCase{"eliminated", [](UnitRecord& u) { u.eliminated = 1; }, false},
                                         UnitCase{"exited", [](UnitRecord& u) { u.exitedMap = 1; }, false},
                                         UnitCase{"close_combat", [](UnitRecord& u) { u.closeCombat = 1; }, false},
                                         UnitCase{"melee", [](UnitRecord& u) { u.melee = 1; }, false},
                                         UnitCase{"broken", [](UnitRecord& u) { u.broken = 1; }, false},
                                         UnitCase{"pinned_still_able", [](UnitRecord& u) { u.pinned = 1; }, true}),
                         [](const testing::TestParamInfo<UnitCase>& info) { return info.param.name; });

// change applies one condition to a fresh able vehicle, and able is the expected result.
struct VehicleCase {
    const char* name;
    std::function<void(AfvRecord&)> change;
    bool able;
};

class AbleComputerVehicle : public testing::TestWithParam<VehicleCase> {};

// Built the same way as the unit rows. Immobilized is expected to leave the vehicle able, while
// every stun or shock flag removes it.
TEST_P(AbleComputerVehicle, FollowsEachCondition)
{
    Pieces f;
    AfvRecord& v = f.b.vehicle(3, 3, NAT_RUSSIAN);
    GetParam().change(v);
    EXPECT_EQ(Is_Able_Computer_AFV(f.doc, v.id), GetParam().able);
}

INSTANTIATE_TEST_SUITE_P(Cases, AbleComputerVehicle,
                         testing::Values(VehicleCase{"able", [](AfvRecord&) {}, true},
                                         VehicleCase{"human_side", [](AfvRecord& v) { v.side = NAT_GERMAN; }, false},
                                         VehicleCase{"off_map", [](AfvRecord& v) { v.onMap = 0; }, false},
                                         VehicleCase{"eliminated", [](AfvRecord& v) { v.eliminated = 1; }, false},
                                         VehicleCase{"exited", [](AfvRecord& v) { v.exitedMap = 1; }, false},
                                         VehicleCase{"close_combat", [](AfvRecord& v) { v.ccFlag = 1; }, false},
                                         VehicleCase{"melee", [](AfvRecord& v) { v.meleeHeld = 1; }, false},
                                         VehicleCase{"stunned", [](AfvRecord& v) { v.stunned = 1; }, false},
                                         VehicleCase{"stunned_severe", [](AfvRecord& v) { v.stunnedSevere = 1; }, false},
                                         VehicleCase{"shocked", [](AfvRecord& v) { v.shocked = 1; }, false},
                                         VehicleCase{"unconfirmed_kill", [](AfvRecord& v) { v.unconfirmedKill = 1; }, false},
                                         VehicleCase{"immobilized_still_able", [](AfvRecord& v) { v.immobilized = 1; }, true}),
                         [](const testing::TestParamInfo<VehicleCase>& info) { return info.param.name; });

// The ids -1 and NONE for units, and the value AFV_RECORDS for vehicles, are each expected to give
// false.
TEST(AbleComputerPieces, NumbersOutsideTheTablesAreNoPieces)
{
    Pieces f;
    EXPECT_FALSE(Is_Able_Computer_Unit(f.doc, -1));
    EXPECT_FALSE(Is_Able_Computer_Unit(f.doc, NONE));
    EXPECT_FALSE(Is_Able_Computer_AFV(f.doc, AFV_RECORDS));
}

} // namespace
} // namespace gh
