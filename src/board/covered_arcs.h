#pragma once
// Covered arcs: the 60-degree wedge of hexes in front of the corner a gun, a turret or a hull
// points at. The arc is painted hex by hex into scratch marks of the per-hex work table by a
// small family of walkers and then read; the shape they paint where the wedge meets the map
// edge or hexes outside the playing area is the shape the rules see.
//
// Two sets of marks: gun and turret arcs share HexWorkRecord.arcMark / arcCode, hull arcs use
// hullArcMark / hullArcCode, so a hull arc can be walked while a turret arc is marked. A marked
// hex has mark 1 and the code of the walk that reached it: the facing 0, 2, 3 or 5 for the
// lanes of a side-corner facing, 1 for the upward walks and 4 for the downward ones (10 more
// for a hull). Cleared: mark 0, code NONE.
//
// The walkers only add marks (the computer opponent walks several arcs in a row and reads the
// codes); the contains and build queries start from cleared marks and leave every mark of
// their set cleared when they return. A facing other than 0..5 (a hull code other than
// 10..15, NONE among them) has an empty arc.

#include <bitset>

#include "game/hex_pair.h"
#include "state/hex_codes.h"

namespace gh {

class CQARVDoc;

// --- gun and turret walkers
// Marks the lane of (x, y) and the next lane (facing 0, 2, 3 or 5); returns the start of that
// next lane, or the no-hex when it is off the map. Any other facing marks nothing.
HexPair Arc_Walk_Spine(CQARVDoc& doc, int x, int y, int facing);
// The neighbour in that direction, marked and returned when it is on the map; else the no-hex.
HexPair Arc_Step_Up_Left(CQARVDoc& doc, int x, int y);
HexPair Arc_Step_Up_Right(CQARVDoc& doc, int x, int y);
HexPair Arc_Step_Down_Left(CQARVDoc& doc, int x, int y);
HexPair Arc_Step_Down_Right(CQARVDoc& doc, int x, int y);
// Fills the wedge above (below) the corner hex (x, y) between the rays the steps marked.
void Arc_Fill_Up(CQARVDoc& doc, int x, int y);
void Arc_Fill_Down(CQARVDoc& doc, int x, int y);

// --- hull walkers: the same geometry on the hull marks; the spine takes the hull code 10 + f
HexPair Hull_Arc_Walk_Spine(CQARVDoc& doc, int x, int y, int hullFacing);
HexPair Hull_Arc_Step_Up_Left(CQARVDoc& doc, int x, int y);
HexPair Hull_Arc_Step_Up_Right(CQARVDoc& doc, int x, int y);
HexPair Hull_Arc_Step_Down_Left(CQARVDoc& doc, int x, int y);
HexPair Hull_Arc_Step_Down_Right(CQARVDoc& doc, int x, int y);
void Hull_Arc_Fill_Up(CQARVDoc& doc, int x, int y);
void Hull_Arc_Fill_Down(CQARVDoc& doc, int x, int y);

// --- queries. The gun and vehicle numbers are read without a NONE test. A hex off the grid is
// in no arc.
bool Gun_Arc_Contains(CQARVDoc& doc, int gun, int x, int y);
bool Turret_Arc_Contains(CQARVDoc& doc, int afv, int x, int y);
bool Hull_Arc_Contains(CQARVDoc& doc, int afv, int x, int y);

// Hull_Arc_Contains for every hex at once (index x * 97 + y), from one walk of the vehicle's arc
// as it stands; the marks are left as one query leaves them. For work that asks many hexes of a
// vehicle that does not move meanwhile (pricing the steps of a route search).
using HexMembers = std::bitset<MAP_HEXES>;
void Hull_Arc_Members(CQARVDoc& doc, int afv, HexMembers& members);

// Which of the six hexes next to the vehicle the hull walkers, marking the arc of hull code
// `hullFacing` (10..15) from where it stands on cleared marks, would mark (with that code, the
// only one such a walk writes): bit d for its neighbour in direction d (Hex_Neighbour). Read
// from the hexes the walk crosses beside its start, without walking the arc; the hull marks are
// left cleared, as marking and clearing them leaves them. 0 for a vehicle off the grid or on
// the hex the walkers take for none, from where they mark nothing.
int Hull_Arc_Neighbour_Directions(CQARVDoc& doc, int afv, int hullFacing);

// Mark the arc, copy every hex's mark into CQARVDoc.arcDisplay (slot 0 gun, 1 turret, 2 hull)
// and clear the marks. Return 0.
int Gun_Arc_Build(CQARVDoc& doc, int gun);
int Turret_Arc_Build(CQARVDoc& doc, int afv);
int Hull_Arc_Build(CQARVDoc& doc, int afv);

} // namespace gh
