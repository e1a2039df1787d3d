#pragma once
// The state of the pieces in the first stack of a hex: who has moved, who is broken, who can
// still act, whether a force is strong enough to hold the hex. Read by the movement, rout,
// fire and close-combat rules and by the computer opponent.
//
// Coordinates off the 40 x 97 grid (NONE included) are answered without reading a record:
// false, except where a comment says true.

#include "game/codes.h"

namespace gh {

class CQARVDoc;

// --- movement
// A unit of another side has moved this phase.
bool Hex_Has_Moved_Enemy_Unit(const CQARVDoc& doc, int x, int y, Nationality side);
// The vehicle is of another side and has moved this Movement segment.
bool Hex_Has_Moved_Enemy_AFV(const CQARVDoc& doc, int x, int y, Nationality side);
// No unit of the hex has moved this phase (false off the grid).
bool Hex_Has_No_Moved_Unit(const CQARVDoc& doc, int x, int y);
// The hex has a vehicle and it has moved this Movement segment.
bool Hex_AFV_Has_Moved(const CQARVDoc& doc, int x, int y);
// A unit of side has moved and is not broken.
bool Hex_Has_Moved_Unbroken_Unit_Of_Side(const CQARVDoc& doc, int x, int y, Nationality side);
// The hex is side's, and among its moved unbroken units (of any side) more ran than moved
// otherwise; a tie is false.
bool Hex_Runners_Outnumber_Others(const CQARVDoc& doc, int x, int y, Nationality side);
// The vehicle is side's, has moved, and is neither stunned, shocked nor unconfirmed killed.
bool Hex_Has_Moved_Side_AFV(const CQARVDoc& doc, int x, int y, Nationality side);
// The vehicle is side's and its crew is exposed.
bool Hex_Has_Exposed_Side_AFV(const CQARVDoc& doc, int x, int y, Nationality side);
bool Hex_Has_Moved_Exposed_Side_AFV(const CQARVDoc& doc, int x, int y, Nationality side);
// A unit of the hex entered it by movement this segment (moved and movedIntoHex set).
bool Hex_First_Moved_Into_Unit(const CQARVDoc& doc, int x, int y);

// --- broken units and ready forces
bool Hex_Has_Broken_Unit_Of_Side(const CQARVDoc& doc, int x, int y, Nationality side);
// The hex is side's and holds a broken unit of side, in play, not in melee or close combat,
// that has not spent any of its rout allowance.
bool Hex_Has_Unrouted_Broken_Unit_Of_Side(const CQARVDoc& doc, int x, int y, Nationality side);
// The hex is side's and holds a vehicle of side, or a unit of side other than a LEADER, that
// is in play and free to act.
bool Hex_Has_Ready_Piece_Of_Side(const CQARVDoc& doc, int x, int y, Nationality side);
// As Hex_Has_Ready_Piece_Of_Side, but the units must come to at least 2 squads or at least 4
// half-squads (crews count as half-squads); the two classes are not added together.
bool Hex_Has_Strong_Force_Of_Side(const CQARVDoc& doc, int x, int y, Nationality side);
// No unit of the hex is a LEADER (true off the grid).
bool Hex_Has_No_Leader(const CQARVDoc& doc, int x, int y);
// No unit of the hex is a crew (true off the grid).
bool Hex_Has_No_Crew(const CQARVDoc& doc, int x, int y);
// No broken unit moved in the open: true when no unit is broken and moved without low crawl or
// interdiction, or when there is one but the hex is not open ground.
bool Hex_No_Broken_Mover_In_Open(const CQARVDoc& doc, int x, int y);

} // namespace gh
