#include "board/covered_arcs.h"

#include <algorithm>

#include "board/hex_geometry.h"
#include "board/hex_pair_ops.h"
#include "board/piece_lookup.h"
#include "state/document.h"

namespace gh {
namespace {

// One of the two sets of marks, and the value its codes add to the walk's code.
struct ArcMarkSet {
    int32_t HexWorkRecord::*mark;
    int16_t HexWorkRecord::*code;
    int codeBase;
};

constexpr ArcMarkSet kWeaponMarks{&HexWorkRecord::arcMark, &HexWorkRecord::arcCode, 0};
constexpr ArcMarkSet kHullMarks{&HexWorkRecord::hullArcMark, &HexWorkRecord::hullArcCode, HULL_FACING_BASE};

// Codes of the walks of the top and bottom corners (facings 1 and 4).
constexpr int CODE_UP = 1;
constexpr int CODE_DOWN = 4;

enum ArcDisplaySlot { DISPLAY_GUN = 0, DISPLAY_TURRET = 1, DISPLAY_HULL = 2 };

HexPair No_Hex(const CQARVDoc& doc) { return {doc.noHexX, doc.noHexY}; }

void Mark(CQARVDoc& doc, const ArcMarkSet& set, int x, int y, int code)
{
    HexWorkRecord& work = doc.work(x, y);
    work.*set.mark = 1;
    work.*set.code = int16_t(set.codeBase + code);
}

void Mark_If_On_Map(CQARVDoc& doc, const ArcMarkSet& set, int x, int y, int code)
{
    if (Is_Hex_On_Map(doc, x, y)) Mark(doc, set, x, y, code);
}

bool Marked(const CQARVDoc& doc, const ArcMarkSet& set, int x, int y) { return doc.work(x, y).*set.mark != 0; }

void Clear_Marks(CQARVDoc& doc, const ArcMarkSet& set)
{
    for (HexWorkRecord& work : doc.hexWork) {
        work.*set.mark = 0;
        work.*set.code = NONE;
    }
}

// A side-corner facing: its lanes run along the rows (east or west), each next lane starting
// one diagonal step further out.
struct SpineRule {
    bool sideCorner;
    int laneStep;            // +1 east, -1 west
    int nextLaneDirection;
};

constexpr SpineRule Spine_Rule(int facing)
{
    switch (facing) {
    case 0: return {true, +1, DIR_NORTH_EAST};
    case 2: return {true, -1, DIR_NORTH_WEST};
    case 3: return {true, -1, DIR_SOUTH_WEST};
    case 5: return {true, +1, DIR_SOUTH_EAST};
    default: return {false, 0, 0};
    }
}

// From (x, y) itself along the row up to the first hex off the map.
void Mark_Lane(CQARVDoc& doc, const ArcMarkSet& set, int x, int y, int step, int code)
{
    for (; Is_Hex_On_Map(doc, x, y); x += step) Mark(doc, set, x, y, code);
}

HexPair Walk_Spine(CQARVDoc& doc, const ArcMarkSet& set, int x, int y, int facing)
{
    SpineRule rule = Spine_Rule(facing);
    if (!rule.sideCorner) return No_Hex(doc);
    Mark_Lane(doc, set, x, y, rule.laneStep, facing);
    HexPair next = Hex_Neighbour(x, y, rule.nextLaneDirection);
    if (!Is_Hex_On_Map(doc, next.x, next.y)) return No_Hex(doc);
    Mark_Lane(doc, set, next.x, next.y, rule.laneStep, facing);
    return next;
}

HexPair Step(CQARVDoc& doc, const ArcMarkSet& set, int x, int y, int direction, int code)
{
    HexPair next = Hex_Neighbour(x, y, direction);
    if (!Is_Hex_On_Map(doc, next.x, next.y)) return No_Hex(doc);
    Mark(doc, set, next.x, next.y, code);
    return next;
}

// Marks the row walk from column x in direction step while hexes are on the map and unmarked.
void Fill_Row_Side(CQARVDoc& doc, const ArcMarkSet& set, int x, int r, int step, int code)
{
    for (int c = x + step; Is_Hex_On_Map(doc, c, r) && !Marked(doc, set, c, r); c += step) Mark(doc, set, c, r, code);
}

// The wedge beyond the corner hex (x, y), rows running away from it by dy (-1 up, +1 down).
// The first three rows are the column of the corner hex and one hex of row 3; from row 4 on
// each row is filled outward from the column until it meets a ray or the map's end.
void Fill(CQARVDoc& doc, const ArcMarkSet& set, int x, int y, int dy, int code)
{
    for (int k = 0; k < 3; ++k) Mark_If_On_Map(doc, set, x, y + k * dy, code);
    if (Is_Hex_On_Map(doc, x, y)) {
        int r3 = y + 3 * dy;
        Mark_If_On_Map(doc, set, x, r3, code);
        Mark_If_On_Map(doc, set, (y & 1) ? x + 1 : x - 1, r3, code);
    }
    int first = dy < 0 ? std::min(y - 4, MAP_ROWS - 1) : std::max(y + 4, 0);
    for (int r = first; r >= 0 && r < MAP_ROWS; r += dy) {
        if (!Is_Hex_On_Map(doc, x, r)) continue;
        Mark(doc, set, x, r, code);
        Fill_Row_Side(doc, set, x, r, -1, code);
        Fill_Row_Side(doc, set, x, r, +1, code);
    }
}

// The two rays of a top or bottom corner, then the fill between them.
void Walk_Corner(CQARVDoc& doc, const ArcMarkSet& set, int x0, int y0, int rightDirection, int leftDirection,
                 int dy, int code)
{
    for (int direction : {rightDirection, leftDirection}) {
        HexPair h{x0, y0};
        while (HexPair_Differs(h, doc.noHexX, doc.noHexY)) h = Step(doc, set, h.x, h.y, direction, code);
    }
    Fill(doc, set, x0, y0, dy, code);
}

// The whole arc of facing f (0..5) from (x0, y0), added to the marks.
void Walk_Arc(CQARVDoc& doc, const ArcMarkSet& set, int x0, int y0, int facing)
{
    if (Spine_Rule(facing).sideCorner) {
        HexPair h{x0, y0};
        while (HexPair_Differs(h, doc.noHexX, doc.noHexY)) h = Walk_Spine(doc, set, h.x, h.y, facing);
    } else if (facing == 1) {
        Walk_Corner(doc, set, x0, y0, DIR_NORTH_EAST, DIR_NORTH_WEST, -1, CODE_UP);
    } else if (facing == 4) {
        Walk_Corner(doc, set, x0, y0, DIR_SOUTH_EAST, DIR_SOUTH_WEST, +1, CODE_DOWN);
    }
}

// Where an arc starts and which facing (0..5) it has; facing NONE for a missing record.
struct ArcOrigin {
    int x, y, facing;
};

ArcOrigin Gun_Origin(const CQARVDoc& doc, int gun)
{
    const OrdnanceRecord* g = Ordnance_At(doc, gun);
    return g ? ArcOrigin{g->x, g->y, g->facing} : ArcOrigin{NONE, NONE, NONE};
}

ArcOrigin Turret_Origin(const CQARVDoc& doc, int afv)
{
    const AfvRecord* a = Afv_At(doc, afv);
    return a ? ArcOrigin{a->x, a->y, a->turretFacing} : ArcOrigin{NONE, NONE, NONE};
}

ArcOrigin Hull_Origin(const CQARVDoc& doc, int afv)
{
    const AfvRecord* a = Afv_At(doc, afv);
    return a ? ArcOrigin{a->x, a->y, a->hullFacing - HULL_FACING_BASE} : ArcOrigin{NONE, NONE, NONE};
}

bool Arc_Contains(CQARVDoc& doc, const ArcMarkSet& set, ArcOrigin origin, int x, int y)
{
    Clear_Marks(doc, set);
    Walk_Arc(doc, set, origin.x, origin.y, origin.facing);
    bool inside = Is_Hex_In_Grid(x, y) && Marked(doc, set, x, y);
    Clear_Marks(doc, set);
    return inside;
}

void Arc_Members(CQARVDoc& doc, const ArcMarkSet& set, ArcOrigin origin, HexMembers& members)
{
    Clear_Marks(doc, set);
    Walk_Arc(doc, set, origin.x, origin.y, origin.facing);
    for (int i = 0; i < MAP_HEXES; ++i) members[size_t(i)] = doc.hexWork[i].*set.mark != 0;
    Clear_Marks(doc, set);
}

int Arc_Build(CQARVDoc& doc, const ArcMarkSet& set, ArcOrigin origin, ArcDisplaySlot slot)
{
    Clear_Marks(doc, set);
    Walk_Arc(doc, set, origin.x, origin.y, origin.facing);
    for (int i = 0; i < MAP_HEXES; ++i) {
        HexWorkRecord& work = doc.hexWork[i];
        doc.arcDisplay[i][slot] = work.*set.mark;
        work.*set.mark = 0;
        work.*set.code = NONE;
    }
    return 0;
}

} // namespace

HexPair Arc_Walk_Spine(CQARVDoc& doc, int x, int y, int facing) { return Walk_Spine(doc, kWeaponMarks, x, y, facing); }
HexPair Arc_Step_Up_Left(CQARVDoc& doc, int x, int y) { return Step(doc, kWeaponMarks, x, y, DIR_NORTH_WEST, CODE_UP); }
HexPair Arc_Step_Up_Right(CQARVDoc& doc, int x, int y) { return Step(doc, kWeaponMarks, x, y, DIR_NORTH_EAST, CODE_UP); }
HexPair Arc_Step_Down_Left(CQARVDoc& doc, int x, int y) { return Step(doc, kWeaponMarks, x, y, DIR_SOUTH_WEST, CODE_DOWN); }
HexPair Arc_Step_Down_Right(CQARVDoc& doc, int x, int y) { return Step(doc, kWeaponMarks, x, y, DIR_SOUTH_EAST, CODE_DOWN); }
void Arc_Fill_Up(CQARVDoc& doc, int x, int y) { Fill(doc, kWeaponMarks, x, y, -1, CODE_UP); }
void Arc_Fill_Down(CQARVDoc& doc, int x, int y) { Fill(doc, kWeaponMarks, x, y, +1, CODE_DOWN); }

HexPair Hull_Arc_Walk_Spine(CQARVDoc& doc, int x, int y, int hullFacing)
{
    return Walk_Spine(doc, kHullMarks, x, y, hullFacing - HULL_FACING_BASE);
}
HexPair Hull_Arc_Step_Up_Left(CQARVDoc& doc, int x, int y) { return Step(doc, kHullMarks, x, y, DIR_NORTH_WEST, CODE_UP); }
HexPair Hull_Arc_Step_Up_Right(CQARVDoc& doc, int x, int y) { return Step(doc, kHullMarks, x, y, DIR_NORTH_EAST, CODE_UP); }
HexPair Hull_Arc_Step_Down_Left(CQARVDoc& doc, int x, int y) { return Step(doc, kHullMarks, x, y, DIR_SOUTH_WEST, CODE_DOWN); }
HexPair Hull_Arc_Step_Down_Right(CQARVDoc& doc, int x, int y) { return Step(doc, kHullMarks, x, y, DIR_SOUTH_EAST, CODE_DOWN); }
void Hull_Arc_Fill_Up(CQARVDoc& doc, int x, int y) { Fill(doc, kHullMarks, x, y, -1, CODE_UP); }
void Hull_Arc_Fill_Down(CQARVDoc& doc, int x, int y) { Fill(doc, kHullMarks, x, y, +1, CODE_DOWN); }

bool Gun_Arc_Contains(CQARVDoc& doc, int gun, int x, int y)
{
    return Arc_Contains(doc, kWeaponMarks, Gun_Origin(doc, gun), x, y);
}
bool Turret_Arc_Contains(CQARVDoc& doc, int afv, int x, int y)
{
    return Arc_Contains(doc, kWeaponMarks, Turret_Origin(doc, afv), x, y);
}
bool Hull_Arc_Contains(CQARVDoc& doc, int afv, int x, int y)
{
    return Arc_Contains(doc, kHullMarks, Hull_Origin(doc, afv), x, y);
}

void Hull_Arc_Members(CQARVDoc& doc, int afv, HexMembers& members)
{
    Arc_Members(doc, kHullMarks, Hull_Origin(doc, afv), members);
}

int Gun_Arc_Build(CQARVDoc& doc, int gun) { return Arc_Build(doc, kWeaponMarks, Gun_Origin(doc, gun), DISPLAY_GUN); }
int Turret_Arc_Build(CQARVDoc& doc, int afv)
{
    return Arc_Build(doc, kWeaponMarks, Turret_Origin(doc, afv), DISPLAY_TURRET);
}
int Hull_Arc_Build(CQARVDoc& doc, int afv) { return Arc_Build(doc, kHullMarks, Hull_Origin(doc, afv), DISPLAY_HULL); }

} // namespace gh
