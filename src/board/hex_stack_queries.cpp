/*
 * Answers who occupies a hex. Each query builds a PieceTest: the owner relative to the given side,
 * a unit test and a vehicle test, where nullptr leaves that kind of piece out. The test goes to
 * Hex_Holds_At, Valid_Hex_Holds or Hex_Holds. The melee and close-combat queries must also look at
 * the second stack, so they use the local Either_Stack instead. Control is read from
 * HexRecord.control and emptiness from Hex_Is_Empty.
 */
#include "board/hex_stack_queries.h"

#include "board/hex_occupancy.h"
#include "board/hex_piece_scan.h"
#include "board/hex_terrain_queries.h"
#include "board/piece_lookup.h"

namespace gh {
namespace {

// A unit is able only when it is in neither melee nor close combat. A vehicle is able whenever it
// is not in close combat.
bool Able_Unit(const UnitRecord& u) { return !u.melee && !u.closeCombat; }
bool Able_Vehicle(const AfvRecord& v) { return !v.ccFlag; }
// A vehicle whose crew is not exposed counts as buttoned up.
bool Buttoned_Up(const AfvRecord& v) { return !v.crewExposed; }

constexpr PieceTest kSidePiece{Owner::SIDE, false, Any_Unit, Any_Vehicle};
constexpr PieceTest kSideUnit{Owner::SIDE, false, Any_Unit, nullptr};
constexpr PieceTest kSideVehicle{Owner::SIDE, false, nullptr, Any_Vehicle};
constexpr PieceTest kEnemyPiece{Owner::ENEMY, false, Any_Unit, Any_Vehicle};
constexpr PieceTest kEnemyUnit{Owner::ENEMY, false, Any_Unit, nullptr};
constexpr PieceTest kEnemyVehicle{Owner::ENEMY, false, nullptr, Any_Vehicle};
// This test has no unit check, so Hex_Holds_Only_Buttoned_Enemy_AFV checks the unit slots itself
// first.
constexpr PieceTest kButtonedEnemyVehicle{Owner::ENEMY, false, nullptr, Buttoned_Up};
constexpr PieceTest kAbleEnemy{Owner::ENEMY, false, Able_Unit, Able_Vehicle};

// A unit of either stack or the first stack's vehicle passes. The second stack, mostly free (it
// holds the other side's pieces in a melee), is looked at only when it holds a unit.
template <class UnitTest, class VehicleTest>
bool Either_Stack(const CQARVDoc& doc, int x, int y, UnitTest unitTest, VehicleTest vehicleTest)
{
    const HexRecord* hex = Hex_At(doc, x, y);
    if (!hex) return false;
    // The slots are taken as a reference to a fixed-size array, so only a HEX_UNIT_SLOTS array can
    // be passed.
    auto any_unit = [&](const uint16_t (&slots)[HEX_UNIT_SLOTS]) {
        for (uint16_t slot : slots)
            if (const UnitRecord* unit = Unit_At(doc, slot); unit && unitTest(*unit)) return true;
        return false;
    };
    // The order is: first-stack units, then second-stack units, then the first stack's vehicle.
    // Any hit ends the search. The second stack's vehicle (afv2) is never tested.
    if (any_unit(hex->units) || (!Unit_Slots_Free(hex->units2) && any_unit(hex->units2))) return true;
    const AfvRecord* afv = Afv_At(doc, hex->afv);
    return afv && vehicleTest(*afv);
}

// Hex_At gives null off the grid, so control there is false.
bool Controlled_By(const CQARVDoc& doc, int x, int y, Nationality side)
{
    const HexRecord* hex = Hex_At(doc, x, y);
    return hex && hex->control == side;
}

} // namespace

// The hex is passed to Hex_Is_Empty unchanged, and the true answer off the grid comes from that
// call.
bool Hex_Is_Empty_Unchecked(const CQARVDoc& doc, int x, int y) { return Hex_Is_Empty(doc, x, y); }

bool Hex_Controlled_And_Empty(const CQARVDoc& doc, int x, int y, Nationality side)
{
    return Controlled_By(doc, x, y, side) && Hex_Is_Empty(doc, x, y);
}

bool Hex_Empty_Or_Has_Side_Piece(const CQARVDoc& doc, int x, int y, Nationality side)
{
    // The grid test is needed because Hex_Is_Empty answers true off the grid. Without it, an
    // off-grid hex would pass as empty.
    return Is_Hex_In_Grid(x, y) && (Hex_Holds_At(doc, x, y, side, kSidePiece) || Hex_Is_Empty(doc, x, y));
}

bool Hex_Free_Or_Held_By_Side(const CQARVDoc& doc, Nationality side, int x, int y)
{
    // Is_Valid_Hex already implies the grid test made again inside.
    return Is_Valid_Hex(doc, x, y) && Hex_Empty_Or_Has_Side_Piece(doc, x, y, side);
}

bool Hex_Has_Side_Unit_Or_AFV(const CQARVDoc& doc, int x, int y, Nationality side)
{
    return Hex_Holds_At(doc, x, y, side, kSidePiece);
}

// This is the same test as Hex_Has_Side_Unit_Or_AFV, so both give the same answer for every input.
bool Hex_Has_Side_Unit_Or_AFV_B(const CQARVDoc& doc, int x, int y, Nationality side)
{
    return Hex_Holds_At(doc, x, y, side, kSidePiece);
}

bool Valid_Hex_Has_Piece_Of_Side(const CQARVDoc& doc, int x, int y, Nationality side)
{
    return Valid_Hex_Holds(doc, x, y, side, kSidePiece);
}

bool Valid_Hex_Has_AFV_Of_Side(const CQARVDoc& doc, int x, int y, Nationality side)
{
    return Valid_Hex_Holds(doc, x, y, side, kSideVehicle);
}

bool Hex_Holds_Other_Side(const CQARVDoc& doc, int x, int y)
{
    // The side tested is the document's otherSide, not a caller's argument.
    return Valid_Hex_Has_Piece_Of_Side(doc, x, y, doc.otherSide);
}

bool Hex_Has_Unit_Of_Side(const CQARVDoc& doc, int x, int y, Nationality side)
{
    return Hex_Holds_At(doc, x, y, side, kSideUnit);
}

bool Hex_Has_AFV_Of_Side(const CQARVDoc& doc, int x, int y, Nationality side)
{
    return Hex_Holds_At(doc, x, y, side, kSideVehicle);
}

bool Hex_Has_Enemy_Piece(const CQARVDoc& doc, int x, int y, Nationality side)
{
    return Hex_Holds_At(doc, x, y, side, kEnemyPiece);
}

bool Hex_Has_Enemy_Unit(const CQARVDoc& doc, int x, int y, Nationality side)
{
    return Hex_Holds_At(doc, x, y, side, kEnemyUnit);
}

bool Hex_Has_Enemy_AFV(const CQARVDoc& doc, int x, int y, Nationality side)
{
    return Hex_Holds_At(doc, x, y, side, kEnemyVehicle);
}

bool Hex_Holds_Only_Buttoned_Enemy_AFV(const CQARVDoc& doc, int x, int y, Nationality side)
{
    const HexRecord* hex = Hex_At(doc, x, y);
    // The record is fetched once. Empty unit slots are required first, and the record is then
    // handed straight to Hex_Holds.
    return hex && Unit_Slots_Free(hex->units) && Hex_Holds(doc, *hex, side, kButtonedEnemyVehicle);
}

bool Hex_Has_Able_Enemy(const CQARVDoc& doc, int x, int y, Nationality side)
{
    return Valid_Hex_Holds(doc, x, y, side, kAbleEnemy);
}

bool Hex_Held_By_Side(const CQARVDoc& doc, int x, int y, Nationality side)
{
    // This is the same control test as Hex_Controlled_And_Empty with the emptiness reversed. For a
    // controlled hex exactly one of the two holds.
    return Controlled_By(doc, x, y, side) && !Hex_Is_Empty(doc, x, y);
}

bool Hex_Second_Stack_Empty(const CQARVDoc& doc, int x, int y)
{
    const HexRecord* hex = Hex_At(doc, x, y);
    // Off the grid the null record makes the answer true. On the grid, both the unit slots and
    // afv2 must be free.
    return !hex || (Unit_Slots_Free(hex->units2) && hex->afv2 == NONE);
}

bool Hex_In_Melee(const CQARVDoc& doc, int x, int y)
{
    return Either_Stack(
        doc, x, y, [](const UnitRecord& u) { return u.melee != 0; },
        [](const AfvRecord& v) { return v.meleeHeld != 0; });
}

bool Hex_In_Close_Combat(const CQARVDoc& doc, int x, int y)
{
    return Either_Stack(
        doc, x, y, [](const UnitRecord& u) { return u.closeCombat != 0; },
        [](const AfvRecord& v) { return v.ccFlag != 0; });
}

bool Hex_In_Melee_Or_Close_Combat(const CQARVDoc& doc, int x, int y)
{
    // Either flag on a piece passes, so this gives the same answer as calling the two queries
    // above and taking the "or", in one scan.
    return Either_Stack(
        doc, x, y, [](const UnitRecord& u) { return u.melee != 0 || u.closeCombat != 0; },
        [](const AfvRecord& v) { return v.meleeHeld != 0 || v.ccFlag != 0; });
}

} // namespace gh
