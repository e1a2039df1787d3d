#include "board/covered_arcs.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "board/hex_geometry.h"
#include "board/hex_pair_ops.h"
#include "board/piece_lookup.h"
#include "state/document.h"
#include "state/hex_work_passes.h"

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

void Mark(CQARVDoc& doc, const ArcMarkSet& set, int x, int y, int code)
{
    HexWorkRecord& work = doc.work(x, y);
    work.*set.mark = 1;
    work.*set.code = int16_t(set.codeBase + code);
}

bool Marked(const CQARVDoc& doc, const ArcMarkSet& set, int x, int y) { return doc.work(x, y).*set.mark != 0; }

// Where a walk puts its marks. The walkers called one step at a time mark the work records
// (their codes tell the walks apart). A whole arc asked for only the hexes it covers is walked on
// a set of its own that starts empty: the same hexes as a walk on cleared records, since a walk
// reads back only whether a hex is marked.
struct RecordCanvas {
    CQARVDoc& doc;
    const ArcMarkSet& set;
    void mark(int x, int y, int code) { Mark(doc, set, x, y, code); }
    bool marked(int x, int y) const { return Marked(doc, set, x, y); }
};

struct MemberCanvas {
    const CQARVDoc& doc;
    HexMembers& members;
    void mark(int x, int y, int) { members.set(size_t(x * MAP_ROWS + y)); }
    bool marked(int x, int y) const { return members.test(size_t(x * MAP_ROWS + y)); }
};

template <class Canvas>
HexPair No_Hex(const Canvas& c) { return {c.doc.noHexX, c.doc.noHexY}; }

template <class Canvas>
bool On_Map(const Canvas& c, int x, int y) { return Is_Hex_On_Map(c.doc, x, y); }

template <class Canvas>
void Mark_If_On_Map(Canvas&& c, int x, int y, int code)
{
    if (On_Map(c, x, y)) c.mark(x, y, code);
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
template <class Canvas>
void Mark_Lane(Canvas&& c, int x, int y, int step, int code)
{
    for (; On_Map(c, x, y); x += step) c.mark(x, y, code);
}

template <class Canvas>
HexPair Walk_Spine(Canvas&& c, int x, int y, int facing)
{
    SpineRule rule = Spine_Rule(facing);
    if (!rule.sideCorner) return No_Hex(c);
    Mark_Lane(c, x, y, rule.laneStep, facing);
    HexPair next = Hex_Neighbour(x, y, rule.nextLaneDirection);
    if (!On_Map(c, next.x, next.y)) return No_Hex(c);
    Mark_Lane(c, next.x, next.y, rule.laneStep, facing);
    return next;
}

template <class Canvas>
HexPair Step(Canvas&& c, int x, int y, int direction, int code)
{
    HexPair next = Hex_Neighbour(x, y, direction);
    if (!On_Map(c, next.x, next.y)) return No_Hex(c);
    c.mark(next.x, next.y, code);
    return next;
}

// Marks the row walk from column x in direction step while hexes are on the map and unmarked.
template <class Canvas>
void Fill_Row_Side(Canvas&& c, int x, int r, int step, int code)
{
    for (int col = x + step; On_Map(c, col, r) && !c.marked(col, r); col += step) c.mark(col, r, code);
}

// The wedge beyond the corner hex (x, y), rows running away from it by dy (-1 up, +1 down).
// The first three rows are the column of the corner hex and one hex of row 3; from row 4 on
// each row is filled outward from the column until it meets a ray or the map's end.
template <class Canvas>
void Fill(Canvas&& c, int x, int y, int dy, int code)
{
    for (int k = 0; k < 3; ++k) Mark_If_On_Map(c, x, y + k * dy, code);
    if (On_Map(c, x, y)) {
        int r3 = y + 3 * dy;
        Mark_If_On_Map(c, x, r3, code);
        Mark_If_On_Map(c, (y & 1) ? x + 1 : x - 1, r3, code);
    }
    int first = dy < 0 ? std::min(y - 4, MAP_ROWS - 1) : std::max(y + 4, 0);
    for (int r = first; r >= 0 && r < MAP_ROWS; r += dy) {
        if (!On_Map(c, x, r)) continue;
        c.mark(x, r, code);
        Fill_Row_Side(c, x, r, -1, code);
        Fill_Row_Side(c, x, r, +1, code);
    }
}

// The two rays of a top or bottom corner, then the fill between them.
template <class Canvas>
void Walk_Corner(Canvas&& c, int x0, int y0, int rightDirection, int leftDirection, int dy, int code)
{
    for (int direction : {rightDirection, leftDirection}) {
        HexPair h{x0, y0};
        while (HexPair_Differs(h, c.doc.noHexX, c.doc.noHexY)) h = Step(c, h.x, h.y, direction, code);
    }
    Fill(c, x0, y0, dy, code);
}

// The whole arc of facing f (0..5) from (x0, y0), added to the marks.
template <class Canvas>
void Walk_Arc(Canvas&& c, int x0, int y0, int facing)
{
    if (Spine_Rule(facing).sideCorner) {
        HexPair h{x0, y0};
        while (HexPair_Differs(h, c.doc.noHexX, c.doc.noHexY)) h = Walk_Spine(c, h.x, h.y, facing);
    } else if (facing == 1) {
        Walk_Corner(c, x0, y0, DIR_NORTH_EAST, DIR_NORTH_WEST, -1, CODE_UP);
    } else if (facing == 4) {
        Walk_Corner(c, x0, y0, DIR_SOUTH_EAST, DIR_SOUTH_WEST, +1, CODE_DOWN);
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

// Whole arcs already walked. A walk reads nothing but which hexes are on the map (and the
// "no hex" the steps end on), so an arc is kept by its origin and facing while those read the
// same; any change to them forgets every arc. Kept per thread, since the arc does not depend on
// which game asks.
class ArcMemo {
public:
    // Puts the set's records back in their cleared state and, in the same pass, forgets the
    // arcs when the map's hexes on the map differ from those the arcs were walked on.
    void Clear_And_Check(CQARVDoc& doc, const ArcMarkSet& set)
    {
        // The set's fields named at compile time, so that the pass reads them directly.
        if (set.mark == &HexWorkRecord::hullArcMark)
            Clear_And_Check<&HexWorkRecord::hullArcMark, &HexWorkRecord::hullArcCode>(doc);
        else
            Clear_And_Check<&HexWorkRecord::arcMark, &HexWorkRecord::arcCode>(doc);
    }

    // The kept arc of the key, or nullptr.
    const HexMembers* find(int key) const
    {
        auto it = arcs_.find(key);
        return it == arcs_.end() ? nullptr : &it->second;
    }

    void keep(int key, const HexMembers& members)
    {
        if (arcs_.size() >= MAX_ARCS) arcs_.clear();
        arcs_.emplace(key, members);
    }

private:
    template <int32_t HexWorkRecord::*Mark, int16_t HexWorkRecord::*Code>
    void Clear_And_Check(CQARVDoc& doc)
    {
        bool same = onMap_.size() == size_t(MAP_HEXES) && noHexX_ == doc.noHexX && noHexY_ == doc.noHexY;
        if (!same) onMap_.assign(size_t(MAP_HEXES), 0);
        HexWorkRecord* work = doc.hexWork;
        uint8_t* kept = onMap_.data();
        for (int x = 0; x < MAP_COLUMNS; ++x) {
            const HexRecord* column = doc.hexes[x];
            for (int y = 0; y < MAP_ROWS; ++y, ++work, ++kept) {
                if ((*work).*Mark != 0 || (*work).*Code != NONE) {
                    (*work).*Mark = 0;
                    (*work).*Code = NONE;
                }
                const uint8_t on = column[y].onMap != 0;
                if (*kept != on) {
                    *kept = on;
                    same = false;
                }
            }
        }
        if (!same) {
            arcs_.clear();
            noHexX_ = doc.noHexX;
            noHexY_ = doc.noHexY;
        }
    }

    static constexpr size_t MAX_ARCS = 512;
    std::vector<uint8_t> onMap_;
    int32_t noHexX_ = 0, noHexY_ = 0;
    std::unordered_map<int, HexMembers> arcs_;
};

ArcMemo& Arc_Memo()
{
    thread_local ArcMemo memo;
    return memo;
}

// The arc from its origin walked on a set of its own (or given from the arcs already walked).
// The set's records end cleared, as a walk on the records cleared before and after leaves them.
void Walk_Members(CQARVDoc& doc, const ArcMarkSet& set, ArcOrigin origin, HexMembers& members)
{
    ArcMemo& memo = Arc_Memo();
    memo.Clear_And_Check(doc, set);
    const bool keyed = Is_Hex_In_Grid(origin.x, origin.y) && origin.facing >= 0 && origin.facing < HEX_DIRECTIONS;
    const int key = keyed ? (origin.x * MAP_ROWS + origin.y) * HEX_DIRECTIONS + origin.facing : NONE;
    if (const HexMembers* kept = keyed ? memo.find(key) : nullptr) {
        members = *kept;
        return;
    }
    members.reset();
    MemberCanvas c{doc, members};
    Walk_Arc(c, origin.x, origin.y, origin.facing);
    if (keyed) memo.keep(key, members);
}

bool Arc_Contains(CQARVDoc& doc, const ArcMarkSet& set, ArcOrigin origin, int x, int y)
{
    HexMembers members;
    Walk_Members(doc, set, origin, members);
    return Is_Hex_In_Grid(x, y) && members.test(size_t(x * MAP_ROWS + y));
}

int Arc_Build(CQARVDoc& doc, const ArcMarkSet& set, ArcOrigin origin, ArcDisplaySlot slot)
{
    HexMembers members;
    Walk_Members(doc, set, origin, members);
    for (int i = 0; i < MAP_HEXES; ++i) doc.arcDisplay[i][slot] = members.test(size_t(i)) ? 1 : 0;
    return 0;
}

RecordCanvas Records(CQARVDoc& doc, const ArcMarkSet& set) { return {doc, set}; }

} // namespace

HexPair Arc_Walk_Spine(CQARVDoc& doc, int x, int y, int facing) { return Walk_Spine(Records(doc, kWeaponMarks), x, y, facing); }
HexPair Arc_Step_Up_Left(CQARVDoc& doc, int x, int y) { return Step(Records(doc, kWeaponMarks), x, y, DIR_NORTH_WEST, CODE_UP); }
HexPair Arc_Step_Up_Right(CQARVDoc& doc, int x, int y) { return Step(Records(doc, kWeaponMarks), x, y, DIR_NORTH_EAST, CODE_UP); }
HexPair Arc_Step_Down_Left(CQARVDoc& doc, int x, int y) { return Step(Records(doc, kWeaponMarks), x, y, DIR_SOUTH_WEST, CODE_DOWN); }
HexPair Arc_Step_Down_Right(CQARVDoc& doc, int x, int y) { return Step(Records(doc, kWeaponMarks), x, y, DIR_SOUTH_EAST, CODE_DOWN); }
void Arc_Fill_Up(CQARVDoc& doc, int x, int y) { Fill(Records(doc, kWeaponMarks), x, y, -1, CODE_UP); }
void Arc_Fill_Down(CQARVDoc& doc, int x, int y) { Fill(Records(doc, kWeaponMarks), x, y, +1, CODE_DOWN); }

HexPair Hull_Arc_Walk_Spine(CQARVDoc& doc, int x, int y, int hullFacing)
{
    return Walk_Spine(Records(doc, kHullMarks), x, y, hullFacing - HULL_FACING_BASE);
}
HexPair Hull_Arc_Step_Up_Left(CQARVDoc& doc, int x, int y) { return Step(Records(doc, kHullMarks), x, y, DIR_NORTH_WEST, CODE_UP); }
HexPair Hull_Arc_Step_Up_Right(CQARVDoc& doc, int x, int y) { return Step(Records(doc, kHullMarks), x, y, DIR_NORTH_EAST, CODE_UP); }
HexPair Hull_Arc_Step_Down_Left(CQARVDoc& doc, int x, int y) { return Step(Records(doc, kHullMarks), x, y, DIR_SOUTH_WEST, CODE_DOWN); }
HexPair Hull_Arc_Step_Down_Right(CQARVDoc& doc, int x, int y) { return Step(Records(doc, kHullMarks), x, y, DIR_SOUTH_EAST, CODE_DOWN); }
void Hull_Arc_Fill_Up(CQARVDoc& doc, int x, int y) { Fill(Records(doc, kHullMarks), x, y, -1, CODE_UP); }
void Hull_Arc_Fill_Down(CQARVDoc& doc, int x, int y) { Fill(Records(doc, kHullMarks), x, y, +1, CODE_DOWN); }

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
    Walk_Members(doc, kHullMarks, Hull_Origin(doc, afv), members);
}

int Hull_Arc_Neighbour_Directions(CQARVDoc& doc, int afv, int hullFacing)
{
    For_Every_Work_Record(doc, [](HexWorkRecord& work) {
        work.hullArcMark = 0;
        work.hullArcCode = NONE;
    });
    const AfvRecord* a = Afv_At(doc, afv);
    if (!a || !Is_Hex_In_Grid(a->x, a->y) || !HexPair_Differs(HexPair{a->x, a->y}, doc.noHexX, doc.noHexY)) return 0;
    const int x0 = a->x, y0 = a->y, facing = hullFacing - HULL_FACING_BASE;
    // Of the walk's marks only these fall next to its start: a side corner's first lane runs
    // from the start along its row while the hexes are on the map (the start itself first), and
    // its second starts at the neighbour the lanes advance to when that one is on the map; later
    // lanes lie further out. A top or bottom corner's two rays start at the two neighbours above
    // or below when on the map, and its fill marks next to the start only the one of them in the
    // start's column. A facing other than 0..5 marks nothing.
    const SpineRule rule = Spine_Rule(facing);
    int candidates = 0;
    if (rule.sideCorner) {
        if (Is_Hex_On_Map(doc, x0, y0)) candidates |= 1 << (rule.laneStep > 0 ? DIR_EAST : DIR_WEST);
        candidates |= 1 << rule.nextLaneDirection;
    } else if (facing == 1) {
        candidates = 1 << DIR_NORTH_EAST | 1 << DIR_NORTH_WEST;
    } else if (facing == 4) {
        candidates = 1 << DIR_SOUTH_EAST | 1 << DIR_SOUTH_WEST;
    }
    int directions = 0;
    for (int d = 0; d < HEX_DIRECTIONS; ++d) {
        const HexPair n = Hex_Neighbour(x0, y0, d);
        if ((candidates >> d & 1) && Is_Hex_On_Map(doc, n.x, n.y)) directions |= 1 << d;
    }
    return directions;
}

int Gun_Arc_Build(CQARVDoc& doc, int gun) { return Arc_Build(doc, kWeaponMarks, Gun_Origin(doc, gun), DISPLAY_GUN); }
int Turret_Arc_Build(CQARVDoc& doc, int afv)
{
    return Arc_Build(doc, kWeaponMarks, Turret_Origin(doc, afv), DISPLAY_TURRET);
}
int Hull_Arc_Build(CQARVDoc& doc, int afv) { return Arc_Build(doc, kHullMarks, Hull_Origin(doc, afv), DISPLAY_HULL); }

} // namespace gh
