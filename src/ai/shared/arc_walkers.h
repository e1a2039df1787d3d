#pragma once
// The covered arc a gun, a turret or a hull would have if it pointed in a given direction, not
// the one it points in now: the target searches try every arc a weapon could turn to. Each
// walker picks the weapon's hex as the origin and runs the board's arc walkers
// (board/covered_arcs.h) for the facing, adding marks to the per-hex work table (gun and turret:
// arcMark/arcCode; hull: hullArcMark/hullArcCode). They never clear: the caller clears before and
// after. A facing out of range (0..5; hull 10..15), or a piece off the map, marks nothing.

namespace gh {

class CQARVDoc;

void Mark_Gun_Arc_For_Facing(CQARVDoc& doc, int gun, int facing);
void Mark_Turret_Arc_For_Facing(CQARVDoc& doc, int afv, int facing);
void Mark_Hull_Arc_For_Facing(CQARVDoc& doc, int afv, int hullFacing);
// The same walk from any hex: the hull set (facing 10..15) or the gun and turret set (0..5).
void Mark_Arc_From_Hex(CQARVDoc& doc, bool hull, int x, int y, int facing);

// Clear the marks of every hex: the gun and turret set, or the hull set (mark 0, code NONE).
void Clear_Weapon_Arc_Marks(CQARVDoc& doc);
void Clear_Hull_Arc_Marks(CQARVDoc& doc);

} // namespace gh
