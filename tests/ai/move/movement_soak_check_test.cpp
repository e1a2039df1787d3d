// The soak's check of the computer's moves in its Movement segment names what a person's move
// could not do.

#include <gtest/gtest.h>

#include <string>

#include "computer_move_fixture.h"
#include "soak/computer_move_check.h"

namespace gh {
namespace {

using test::ComputerMoveBoard;

// Moves the unit's record from one hex's first stack to another's.
void Put(CQARVDoc& doc, UnitRecord& u, int x, int y)
{
    for (uint16_t& slot : doc.hex(u.hexX, u.hexY).units)
        if (slot == u.id) slot = NONE;
    for (uint16_t& slot : doc.hex(x, y).units)
        if (slot == NONE) {
            slot = u.id;
            break;
        }
    u.hexX = uint16_t(x);
    u.hexY = uint16_t(y);
}

TEST(ComputerMovementCheck, NamesAMoveNoPersonCouldMake)
{
    ComputerMoveBoard b;
    b.Open_Ground(0, 0, 6, 6);
    b.doc.scenario.fogOfWar = FOW_OFF;  // every step waits for the resume: one hex per check
    UnitRecord& u = b.German(2, 2);
    u.moveFactorsLeft = 4.0f;
    test::ComputerMoveCheck check;
    EXPECT_EQ(check.Check(b.doc), "");
    Put(b.doc, u, 3, 2);
    u.moveFactorsLeft = 3.0f;
    EXPECT_EQ(check.Check(b.doc), "") << "one hex within its factors";
    Put(b.doc, u, 5, 2);
    u.moveFactorsLeft = -1.0f;
    const std::string breaches = check.Check(b.doc);
    EXPECT_NE(breaches.find("unit 0 moved from (3, 2) to (5, 2) with more than its movement factors"), std::string::npos)
        << breaches;
    EXPECT_NE(breaches.find("not the next hex"), std::string::npos) << breaches;
    // Overstacking: four squads beside it.
    for (int i = 0; i < 3; ++i) b.German(4, 2);
    u.moveFactorsLeft = 2.0f;
    Put(b.doc, u, 4, 2);
    EXPECT_NE(check.Check(b.doc).find("into an overstacked hex"), std::string::npos);
}

// A German vehicle of the given kind with 5 points at (2, 2) on open ground, seen once by the check.
struct VehicleStep {
    ComputerMoveBoard b;
    AfvRecord& a;
    test::ComputerMoveCheck check;
    explicit VehicleStep(MovementKind kind) : a(Make(kind)) { check.Check(b.doc); }
    AfvRecord& Make(MovementKind kind)
    {
        b.Open_Ground(0, 0, 6, 6);
        b.doc.hex(2, 2).control = NAT_GERMAN;
        AfvRecord& v = b.board.vehicle(2, 2, NAT_GERMAN);
        v.movementKind = kind;
        v.mpLeft = 5.0f;
        return v;
    }
    // Moves it one hex east, into (3, 2), and returns what the check names.
    std::string Step_East()
    {
        b.doc.hex(2, 2).afv = NONE;
        b.doc.hex(3, 2).afv = uint16_t(a.id);
        a.x = 3;
        return check.Check(b.doc);
    }
};

TEST(ComputerMovementCheck, NamesAVehicleOnGroundItMayNotEnter)
{
    VehicleStep v(MOVE_FULLY_TRACKED);
    v.b.board.hex(3, 2, TER_CLEAR).feature = FEAT_STONE_BUILDING;
    const std::string breaches = v.Step_East();
    EXPECT_NE(breaches.find("vehicle 0 moved from (2, 2) to (3, 2), terrain the vehicle may not enter"), std::string::npos)
        << breaches;
}

// A stop after a move may spend the vehicle's last half point: below zero by less than a whole
// point is what the rules allow, a whole point or more is not.
TEST(ComputerMovementCheck, AVehicleBelowZeroByLessThanAPointIsNotNamed)
{
    struct Row { float left; bool named; } rows[] = {{-0.5f, false}, {-0.75f, false}, {-1.0f, true}, {-1.5f, true}};
    for (const Row& r : rows) {
        VehicleStep v(MOVE_FULLY_TRACKED);
        v.a.mpLeft = r.left;
        const std::string breaches = v.Step_East();
        EXPECT_EQ(breaches.find("vehicle 0 moved from (2, 2) to (3, 2) with more than its movement points") !=
                      std::string::npos,
                  r.named)
            << r.left << ": " << breaches;
    }
}

// A tracked vehicle may drive into debris; that it bogs there on entering is not a breach, but an
// armoured car in the same debris is.
TEST(ComputerMovementCheck, AVehicleThatBogsOnEnteringIsNotNamed)
{
    struct Row { MovementKind kind; bool named; } rows[] = {{MOVE_FULLY_TRACKED, false}, {MOVE_ARMOURED_CAR, true}};
    for (const Row& r : rows) {
        VehicleStep v(r.kind);
        v.b.doc.hex(3, 2).overlay = OVL_DEBRIS;
        v.b.doc.hex(3, 2).control = NAT_GERMAN;
        v.a.bogged = 1;
        const std::string breaches = v.Step_East();
        EXPECT_EQ(breaches.find("terrain the vehicle may not enter") != std::string::npos, r.named) << breaches;
        EXPECT_EQ(v.a.bogged, 1) << "the check leaves the record as it found it";
    }
}

} // namespace
} // namespace gh
