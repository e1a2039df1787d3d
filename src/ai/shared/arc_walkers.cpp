#include "ai/shared/arc_walkers.h"

#include "board/covered_arcs.h"
#include "board/hex_geometry.h"
#include "board/hex_pair_ops.h"
#include "board/piece_lookup.h"
#include "state/document.h"

namespace gh {
namespace {

// The board's walkers of one set of marks: the lane walker of the side corners, the four
// boundary steps and the two fills of the top and bottom corners.
struct ArcWalkerSet {
    HexPair (*spine)(CQARVDoc&, int, int, int);
    HexPair (*upRight)(CQARVDoc&, int, int);
    HexPair (*upLeft)(CQARVDoc&, int, int);
    void (*fillUp)(CQARVDoc&, int, int);
    HexPair (*downRight)(CQARVDoc&, int, int);
    HexPair (*downLeft)(CQARVDoc&, int, int);
    void (*fillDown)(CQARVDoc&, int, int);
    int codeBase;  // 0 for gun and turret facings, 10 for hull facings
};

constexpr ArcWalkerSet kWeaponWalkers{Arc_Walk_Spine,   Arc_Step_Up_Right,   Arc_Step_Up_Left,   Arc_Fill_Up,
                                      Arc_Step_Down_Right, Arc_Step_Down_Left, Arc_Fill_Down,      0};
constexpr ArcWalkerSet kHullWalkers{Hull_Arc_Walk_Spine,    Hull_Arc_Step_Up_Right,  Hull_Arc_Step_Up_Left,
                                    Hull_Arc_Fill_Up,       Hull_Arc_Step_Down_Right, Hull_Arc_Step_Down_Left,
                                    Hull_Arc_Fill_Down,     HULL_FACING_BASE};

// Calls step from (x, y) on the hex it returns until it returns the no hex: one boundary ray.
void Walk_Ray(CQARVDoc& doc, HexPair (*step)(CQARVDoc&, int, int), int x, int y)
{
    HexPair h{x, y};
    while (HexPair_Differs(h, doc.noHexX, doc.noHexY)) h = step(doc, h.x, h.y);
}

// The arc of `code` (the facing as the set writes it) from (x, y).
void Walk_Arc_For_Facing(CQARVDoc& doc, const ArcWalkerSet& walkers, int x, int y, int code)
{
    if (!HexPair_Differs(HexPair{x, y}, doc.noHexX, doc.noHexY) || !Is_Hex_In_Grid(x, y)) return;
    switch (code - walkers.codeBase) {
    case 0:
    case 2:
    case 3:
    case 5: {
        HexPair h{x, y};
        while (HexPair_Differs(h, doc.noHexX, doc.noHexY)) h = walkers.spine(doc, h.x, h.y, code);
        break;
    }
    case 1:
        Walk_Ray(doc, walkers.upRight, x, y);
        Walk_Ray(doc, walkers.upLeft, x, y);
        walkers.fillUp(doc, x, y);
        break;
    case 4:
        Walk_Ray(doc, walkers.downRight, x, y);
        Walk_Ray(doc, walkers.downLeft, x, y);
        walkers.fillDown(doc, x, y);
        break;
    default: break;
    }
}

void Clear(CQARVDoc& doc, int32_t HexWorkRecord::*mark, int16_t HexWorkRecord::*code)
{
    for (HexWorkRecord& work : doc.hexWork) {
        work.*mark = 0;
        work.*code = NONE;
    }
}

} // namespace

void Mark_Gun_Arc_For_Facing(CQARVDoc& doc, int gun, int facing)
{
    if (const OrdnanceRecord* g = Ordnance_At(doc, gun)) Walk_Arc_For_Facing(doc, kWeaponWalkers, g->x, g->y, facing);
}

void Mark_Turret_Arc_For_Facing(CQARVDoc& doc, int afv, int facing)
{
    if (const AfvRecord* a = Afv_At(doc, afv)) Walk_Arc_For_Facing(doc, kWeaponWalkers, a->x, a->y, facing);
}

void Mark_Hull_Arc_For_Facing(CQARVDoc& doc, int afv, int hullFacing)
{
    if (const AfvRecord* a = Afv_At(doc, afv)) Walk_Arc_For_Facing(doc, kHullWalkers, a->x, a->y, hullFacing);
}

void Mark_Arc_From_Hex(CQARVDoc& doc, bool hull, int x, int y, int facing)
{
    Walk_Arc_For_Facing(doc, hull ? kHullWalkers : kWeaponWalkers, x, y, facing);
}

void Clear_Weapon_Arc_Marks(CQARVDoc& doc) { Clear(doc, &HexWorkRecord::arcMark, &HexWorkRecord::arcCode); }
void Clear_Hull_Arc_Marks(CQARVDoc& doc) { Clear(doc, &HexWorkRecord::hullArcMark, &HexWorkRecord::hullArcCode); }

} // namespace gh
