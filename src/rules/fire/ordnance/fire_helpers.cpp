/*
 * Finds and marks what a shot at a hex strikes. Gun marks set OrdnanceRecord.inTargetHex on
 * qualifying guns of the target hex and stay until Clear_Gun_Target_Marks clears them. Random
 * picks build a candidate list from one stack and draw from it with Roll_Die, which advances the
 * shared dice. The side queries walk both stacks slot by slot and stop at the first match.
 */
#include "rules/fire/ordnance/fire_helpers.h"

#include "board/covered_arcs.h"
#include "board/piece_lookup.h"
#include "board/unit_queries.h"
#include "board/weapon_classes.h"
#include "game/game.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

// The light infantry guns that are marked like anti-tank guns.
constexpr int16_t MARKED_INFANTRY_GUNS[] = {1013, 1014, 2008, 2009};

// Anti-tank guns always qualify; any other gun qualifies only by one of the listed type codes.
bool Is_Markable_Gun_Type(const CQARVDoc& doc, int gun)
{
    if (Is_AT_Gun(doc, gun)) return true;
    for (int16_t type : MARKED_INFANTRY_GUNS)
        if (doc.ordnance[gun].type == type) return true;
    return false;
}

// The units of a stack, slot by slot, that a random draw may pick. At most ten.
struct Candidates {
    uint16_t units[HEX_UNIT_SLOTS];
    int count = 0;
};

// Building candidates writes to the document: every broken candidate gets brokenPlus set. This
// happens even when a caller only wants the count, as the Has_Random_Candidate functions do.
Candidates Build_Candidates(CQARVDoc& doc, const uint16_t (&stack)[HEX_UNIT_SLOTS], int onlyMoved)
{
    Candidates c;
    for (uint16_t number : stack) {
        if (number == NONE || !Unit_At(doc, number)) continue;
        UnitRecord& unit = doc.units[number];
        if (Unit_Has_Flame_Thrower(doc, number)) continue;
        if (onlyMoved && !unit.moved) continue;
        if (unit.broken) unit.brokenPlus = 1;
        c.units[c.count++] = number;
    }
    // The crew of the gun the shot did not strike stays out of the draw; the others keep their order.
    if (const OrdnanceRecord* spared = Ordnance_At(doc, doc.targetHexGun)) {
        int kept = 0;
        for (int i = 0; i < c.count; ++i)
            if (c.units[i] != uint16_t(spared->crew)) c.units[kept++] = c.units[i];
        c.count = kept;
    }
    return c;
}

int Draw_From(Game& g, const Candidates& c)
{
    // One step of the shared generator: Roll_Die over the candidates (0 faces gives 0).
    const int k = Roll_Die(g, uint16_t(c.count));
    // Roll_Die's result is 1-based, so with three candidates a 2 picks the second kept unit. The
    // returned value is that record's id field, not the slot.
    return k == 0 ? int(NONE) : int(g.doc.units[c.units[k - 1]].id);
}

// Slot i of the first stack, then slot i of the second, for i = 0..9.
template <class Visit>
int Each_Unit_Interleaved(const CQARVDoc& doc, int x, int y, Visit visit)
{
    const HexRecord& hex = doc.hex(x, y);
    // Slot 0 of both stacks is visited before slot 1. The first visit result other than NONE ends
    // the walk and is returned.
    for (int i = 0; i < HEX_UNIT_SLOTS; ++i)
        for (const uint16_t* stack : {hex.units, hex.units2})
            if (const UnitRecord* u = Unit_At(doc, stack[i]); u && stack[i] != NONE)
                if (int found = visit(*u); found != NONE) return found;
    return NONE;
}

bool Unit_Counts(const UnitRecord& u, Nationality side, int onlyMoved)
{
    return u.side == side && (!onlyMoved || u.moved);
}

} // namespace

int Mark_Guns_In_Target_Hex(Game& g, int targetTem, int firerX, int firerY, int targetX, int targetY)
{
    CQARVDoc& doc = g.doc;
    int marked = 0;
    // The visitor always returns NONE, so every unit is examined; the outcome comes back only
    // through marked.
    Each_Unit_Interleaved(doc, targetX, targetY, [&](const UnitRecord& unit) {
        const int gun = unit.ordnance;
        if (!Ordnance_At(doc, gun)) return int(NONE);
        OrdnanceRecord& o = doc.ordnance[gun];
        if (Is_Markable_Gun_Type(doc, gun) && o.possessed && !o.exitedMap && !o.eliminated && !o.emplaced &&
            Gun_Arc_Contains(doc, gun, firerX, firerY) && targetTem < 2) {
            o.inTargetHex = 1;
            marked = 1;
        }
        return int(NONE);
    });
    return marked;
}

void Clear_Gun_Target_Marks(Game& g)
{
    for (OrdnanceRecord& o : g.doc.ordnance)
        if (o.id != NONE) o.inTargetHex = 0;
}

int Random_Unit_In_Stack1(Game& g, int x, int y, int onlyMoved)
{
    return Draw_From(g, Build_Candidates(g.doc, g.doc.hex(x, y).units, onlyMoved));
}

int Random_Unit_In_Stack2(Game& g, int x, int y, int onlyMoved)
{
    return Draw_From(g, Build_Candidates(g.doc, g.doc.hex(x, y).units2, onlyMoved));
}

int Stack1_Has_Random_Candidate(Game& g, int x, int y, int onlyMoved)
{
    return Build_Candidates(g.doc, g.doc.hex(x, y).units, onlyMoved).count > 0 ? 1 : 0;
}

int Stack2_Has_Random_Candidate(Game& g, int x, int y, int onlyMoved)
{
    return Build_Candidates(g.doc, g.doc.hex(x, y).units2, onlyMoved).count > 0 ? 1 : 0;
}

DrawnTargetUnit Draw_Random_Target_Unit(Game& g, int x, int y, bool firstFire)
{
    DrawnTargetUnit d;
    // The stack die is rolled only when both stacks have candidates counted without the moved-only
    // filter. First Fire's moved-only filter applies only in the else branch. Both checks mark
    // broken units Broken+.
    if (Stack1_Has_Random_Candidate(g, x, y, 0) && Stack2_Has_Random_Candidate(g, x, y, 0)) {
        // A two-faced roll gives 1 or 2, used directly as the stack number.
        d.stack = Roll_Die(g, 2);
        d.unit = d.stack == 1 ? Random_Unit_In_Stack1(g, x, y, 0) : Random_Unit_In_Stack2(g, x, y, 0);
    } else {
        const int onlyMoved = firstFire ? 1 : 0;
        if (Stack1_Has_Random_Candidate(g, x, y, onlyMoved)) {
            d.stack = 1;
            d.unit = Random_Unit_In_Stack1(g, x, y, onlyMoved);
        } else if (Stack2_Has_Random_Candidate(g, x, y, onlyMoved)) {
            d.stack = 2;
            d.unit = Random_Unit_In_Stack2(g, x, y, onlyMoved);
        }
    }
    // Returning the default keeps NONE paired with stack 0 and crew false.
    if (d.unit == NONE) return DrawnTargetUnit{};
    d.crew = Unit_Mans_Emplaced_Gun_Outside_Building(g.doc, d.unit);
    return d;
}

int Hex_Has_Side_Unit_Without_Gun(Game& g, int x, int y, Nationality side, int onlyMoved)
{
    const int found = Each_Unit_Interleaved(g.doc, x, y, [&](const UnitRecord& u) {
        // 1 is the found signal here, and NONE continues the walk; the caller tests for exactly 1.
        return Unit_Counts(u, side, onlyMoved) && u.ordnance == NONE ? 1 : int(NONE);
    });
    return found == 1 ? 1 : 0;
}

int16_t Find_Gun_Of_Side_In_Hex(Game& g, int x, int y, Nationality side, int onlyMoved)
{
    return int16_t(Each_Unit_Interleaved(g.doc, x, y, [&](const UnitRecord& u) {
        return Unit_Counts(u, side, onlyMoved) && u.ordnance != NONE ? int(u.ordnance) : int(NONE);
    }));
}

int16_t Find_AFV_Of_Side_In_Hex(Game& g, int x, int y, Nationality side, int onlyMoved)
{
    const HexRecord& hex = g.doc.hex(x, y);
    // afv is checked before afv2. A slot with no vehicle record is skipped.
    for (uint16_t slot : {hex.afv, hex.afv2}) {
        const AfvRecord* v = Afv_At(g.doc, slot);
        if (slot == NONE || !v) continue;
        if (v->side == side && (!onlyMoved || v->movedThisSegment)) return v->id;
    }
    return NONE;
}

} // namespace gh
