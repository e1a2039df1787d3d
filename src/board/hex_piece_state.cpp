/*
 * Answers the rules' questions about the pieces in a hex's first stack. Most queries pair one of
 * the constant PieceTest rows below with Hex_Holds_At, which is false off the grid. The rows fix
 * whose pieces count (the side, its enemies, or any, for which NONE is passed as the side),
 * whether the hex must be controlled by the side, and a condition on units or on the vehicle. Two
 * queries count units themselves: runners against other movers, and ready squads or half-squads
 * against the strong-force thresholds.
 */
#include "board/hex_piece_state.h"

#include "board/hex_piece_scan.h"
#include "board/hex_terrain_queries.h"
#include "board/piece_lookup.h"
#include "board/unit_queries.h"

namespace gh {
namespace {

bool Moved(const UnitRecord& u) { return u.moved != 0; }
bool Moved_Unbroken(const UnitRecord& u) { return u.moved && !u.broken; }
bool Moved_Into_Hex(const UnitRecord& u) { return u.moved && u.movedIntoHex; }
bool Broken(const UnitRecord& u) { return u.broken != 0; }
bool Leader(const UnitRecord& u) { return u.unitClass == UNIT_LEADER; }
bool Crew(const UnitRecord& u) { return u.unitClass == UNIT_HALF_SQUAD && Is_Crew_Type(u.unitType); }
bool Broken_Mover_In_Open(const UnitRecord& u) { return u.broken && u.moved && !u.lowCrawl && !u.interdicted; }

bool Unrouted_Broken(const UnitRecord& u)
{
    // A broken unit in play, out of close combat and melee, whose rout allowance is untouched
    // (routLeft still equals routMax), so it has not routed yet.
    return u.broken && u.onMap && !u.eliminated && !u.exitedMap && !u.closeCombat && !u.melee &&
           u.routLeft == u.routMax;
}

bool Ready_Unit(const UnitRecord& u)
{
    // Leaders never count as ready, nor do broken, out-of-command or fighting units; the squad and
    // half-squad rows both build on this test.
    return u.unitClass != UNIT_LEADER && u.onMap && !u.eliminated && !u.exitedMap && !u.closeCombat &&
           !u.melee && !u.broken && !u.outOfCommand;
}

bool Ready_Squad(const UnitRecord& u) { return u.unitClass == UNIT_SQUAD && Ready_Unit(u); }
bool Ready_Half_Squad(const UnitRecord& u) { return u.unitClass == UNIT_HALF_SQUAD && Ready_Unit(u); }

bool Vehicle_Moved(const AfvRecord& v) { return v.movedThisSegment != 0; }
bool Exposed(const AfvRecord& v) { return v.crewExposed != 0; }

bool Moved_Steady(const AfvRecord& v)
{
    // Shared by the moved and the moved-exposed vehicle rows, so a vehicle with an exposed crew
    // but a stun, shock or unconfirmed-kill mark counts for neither.
    return v.movedThisSegment && !v.stunned && !v.stunnedSevere && !v.shocked && !v.unconfirmedKill;
}

bool Moved_Steady_Exposed(const AfvRecord& v) { return Moved_Steady(v) && Exposed(v); }

bool Ready_Vehicle(const AfvRecord& v)
{
    return v.onMap && !v.eliminated && !v.exitedMap && !v.meleeHeld && !v.maMalfunctioned && !v.outOfCommand;
}

// Each row reads: whose pieces, whether the side must control the hex, the unit condition, the
// vehicle condition; a nullptr condition skips that kind of piece.
constexpr PieceTest kMovedEnemyUnit{Owner::ENEMY, false, Moved, nullptr};
constexpr PieceTest kMovedEnemyVehicle{Owner::ENEMY, false, nullptr, Vehicle_Moved};
constexpr PieceTest kMovedUnit{Owner::ANY, false, Moved, nullptr};
constexpr PieceTest kMovedVehicle{Owner::ANY, false, nullptr, Vehicle_Moved};
constexpr PieceTest kMovedUnbrokenSideUnit{Owner::SIDE, false, Moved_Unbroken, nullptr};
constexpr PieceTest kMovedSteadySideVehicle{Owner::SIDE, false, nullptr, Moved_Steady};
constexpr PieceTest kExposedSideVehicle{Owner::SIDE, false, nullptr, Exposed};
constexpr PieceTest kMovedExposedSideVehicle{Owner::SIDE, false, nullptr, Moved_Steady_Exposed};
constexpr PieceTest kMovedIntoHex{Owner::ANY, false, Moved_Into_Hex, nullptr};
constexpr PieceTest kBrokenSideUnit{Owner::SIDE, false, Broken, nullptr};
// The rows from here to the half-squad row require control, so they answer false at once in a hex
// the side does not control.
constexpr PieceTest kUnroutedBrokenSideUnit{Owner::SIDE, true, Unrouted_Broken, nullptr};
constexpr PieceTest kReadySidePiece{Owner::SIDE, true, Ready_Unit, Ready_Vehicle};
constexpr PieceTest kReadySideVehicle{Owner::SIDE, true, nullptr, Ready_Vehicle};
constexpr PieceTest kReadySideSquad{Owner::SIDE, true, Ready_Squad, nullptr};
constexpr PieceTest kReadySideHalfSquad{Owner::SIDE, true, Ready_Half_Squad, nullptr};
constexpr PieceTest kLeader{Owner::ANY, false, Leader, nullptr};
constexpr PieceTest kCrew{Owner::ANY, false, Crew, nullptr};
constexpr PieceTest kBrokenMoverInOpen{Owner::ANY, false, Broken_Mover_In_Open, nullptr};

// A strong force: this many ready units of one class.
constexpr int kStrongSquads = 2;
// For example two ready squads, or four ready half-squads, make a strong force; one squad and
// three half-squads do not, as the two classes are counted apart.
constexpr int kStrongHalfSquads = 4;

} // namespace

bool Hex_Has_Moved_Enemy_Unit(const CQARVDoc& doc, int x, int y, Nationality side)
{
    return Hex_Holds_At(doc, x, y, side, kMovedEnemyUnit);
}

bool Hex_Has_Moved_Enemy_AFV(const CQARVDoc& doc, int x, int y, Nationality side)
{
    return Hex_Holds_At(doc, x, y, side, kMovedEnemyVehicle);
}

bool Hex_Has_No_Moved_Unit(const CQARVDoc& doc, int x, int y)
{
    // The grid test makes an off-grid hex answer false, where the negated scan alone would answer
    // true.
    return Is_Hex_In_Grid(x, y) && !Hex_Holds_At(doc, x, y, NONE, kMovedUnit);
}

bool Hex_AFV_Has_Moved(const CQARVDoc& doc, int x, int y) { return Hex_Holds_At(doc, x, y, NONE, kMovedVehicle); }

bool Hex_Has_Moved_Unbroken_Unit_Of_Side(const CQARVDoc& doc, int x, int y, Nationality side)
{
    return Hex_Holds_At(doc, x, y, side, kMovedUnbrokenSideUnit);
}

bool Hex_Runners_Outnumber_Others(const CQARVDoc& doc, int x, int y, Nationality side)
{
    // Units in the slots are counted by their state alone; the side enters only through the
    // control test.
    const HexRecord* hex = Hex_At(doc, x, y);
    if (!hex || hex->control != side) return false;
    int runners = 0;
    int others = 0;
    for (uint16_t slot : hex->units) {
        const UnitRecord* unit = Unit_At(doc, slot);
        if (!unit || !Moved_Unbroken(*unit)) continue;
        bool ran = unit->moveMode == RUN_ALONE || unit->moveMode == RUN_WITH_LEADER;
        ++(ran ? runners : others);
    }
    // A tie does not outnumber: 2 runners against 2 other movers gives false, 3 against 2 gives
    // true.
    return runners > others;
}

bool Hex_Has_Moved_Side_AFV(const CQARVDoc& doc, int x, int y, Nationality side)
{
    return Hex_Holds_At(doc, x, y, side, kMovedSteadySideVehicle);
}

bool Hex_Has_Exposed_Side_AFV(const CQARVDoc& doc, int x, int y, Nationality side)
{
    return Hex_Holds_At(doc, x, y, side, kExposedSideVehicle);
}

bool Hex_Has_Moved_Exposed_Side_AFV(const CQARVDoc& doc, int x, int y, Nationality side)
{
    return Hex_Holds_At(doc, x, y, side, kMovedExposedSideVehicle);
}

bool Hex_First_Moved_Into_Unit(const CQARVDoc& doc, int x, int y)
{
    return Hex_Holds_At(doc, x, y, NONE, kMovedIntoHex);
}

bool Hex_Has_Broken_Unit_Of_Side(const CQARVDoc& doc, int x, int y, Nationality side)
{
    return Hex_Holds_At(doc, x, y, side, kBrokenSideUnit);
}

bool Hex_Has_Unrouted_Broken_Unit_Of_Side(const CQARVDoc& doc, int x, int y, Nationality side)
{
    return Hex_Holds_At(doc, x, y, side, kUnroutedBrokenSideUnit);
}

bool Hex_Has_Ready_Piece_Of_Side(const CQARVDoc& doc, int x, int y, Nationality side)
{
    return Hex_Holds_At(doc, x, y, side, kReadySidePiece);
}

bool Hex_Has_Strong_Force_Of_Side(const CQARVDoc& doc, int x, int y, Nationality side)
{
    const HexRecord* hex = Hex_At(doc, x, y);
    if (!hex || hex->control != side) return false;
    // A ready vehicle of the side makes the force strong by itself, before any unit is counted.
    if (Hex_Holds(doc, *hex, side, kReadySideVehicle)) return true;
    return Count_Hex_Units(doc, *hex, side, kReadySideSquad) >= kStrongSquads ||
           Count_Hex_Units(doc, *hex, side, kReadySideHalfSquad) >= kStrongHalfSquads;
}

// The scan is negated, so this and the crew query answer true off the grid, where Hex_Holds_At is
// false.
bool Hex_Has_No_Leader(const CQARVDoc& doc, int x, int y) { return !Hex_Holds_At(doc, x, y, NONE, kLeader); }

bool Hex_Has_No_Crew(const CQARVDoc& doc, int x, int y) { return !Hex_Holds_At(doc, x, y, NONE, kCrew); }

bool Hex_No_Broken_Mover_In_Open(const CQARVDoc& doc, int x, int y)
{
    // Unlike the leader and crew queries, off the grid answers false.
    if (!Is_Hex_In_Grid(x, y)) return false;
    if (!Hex_Holds_At(doc, x, y, NONE, kBrokenMoverInOpen)) return true;
    // Terrain is read only when a broken mover in the open stands in the hex; the answer is then
    // true only when the hex is not open ground.
    return !Is_Open_Ground_Hex(doc, x, y);
}

} // namespace gh
