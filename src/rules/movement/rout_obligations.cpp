/*
 * Applies the rout obligations. Scans the map row by row, visiting the broken units of one side in
 * each hex over a copy of its unit slots. A unit must rout when it stands in a rout-marked hex
 * with an able enemy adjacent or has already used rout allowance, or when it stands unrouted in
 * open ground without an emplaced gun while the other side can observe it. Depending on the
 * caller, these cases are marked on the Rout Tool overlay, set Broken+, or eliminate the unit.
 */
#include "rules/movement/rout_obligations.h"

#include <cstring>

#include "board/fog_of_war.h"
#include "board/hex_geometry.h"
#include "board/hex_occupancy.h"
#include "board/hex_terrain_queries.h"
#include "board/los_trace.h"
#include "board/terrain_effect.h"
#include "board/weapon_predicates.h"
#include "game/awaited_rules.h"
#include "game/game.h"
#include "rules/morale/elimination.h"
#include "rules/movement/can_fire.h"
#include "rules/movement/movement_common.h"
#include "rules/selection/selection.h"
#include "state/document.h"

namespace gh {
namespace {

constexpr int OBSERVATION_RANGE = 16;

// Who may observe a broken unit: the unit and vehicle filters of each obligation.
enum class Observers { Rout, BrokenPlus };

// The BrokenPlus filter accepts any unbroken, uneliminated unit on the map. The Rout filter
// instead refuses leaders and tired or pinned units, and does not test eliminated.
bool Able_Unit(const UnitRecord& u, Observers kind)
{
    if (!u.onMap || u.exitedMap || u.broken) return false;
    if (kind == Observers::BrokenPlus) return !u.eliminated;
    return u.unitClass != UNIT_LEADER && !u.tired && !u.pinned;
}

bool Able_Vehicle(const AfvRecord& v)
{
    return v.onMap && !v.exitedMap && !v.eliminated && !v.stunned && !v.stunnedSevere && !Firer_Drm_Flag(v);
}

// The first able piece of the observing side (units, then vehicles) that could fire at the
// broken unit's hex U from its own hex within 16 hexes, with a clear silent line of sight
// without hindrance. Returns its hex, or the no-hex.
HexPair Observer_Of(Game& g, int ux, int uy, int sideFlag, Observers kind)
{
    CQARVDoc& doc = g.doc;
    const Nationality side = sideFlag ? doc.phasingSide : doc.otherSide;
    auto observes = [&](int unit, int vehicle, int ex, int ey) {
        if (!Can_Unit_Fire_At_Hex(g, unit, vehicle, sideFlag, ux, uy, ex, ey)) return false;
        if (Hex_Distance(ux, uy, ex, ey) > OBSERVATION_RANGE) return false;
        if (!Check_LOS_Rout(g, ux, uy, ex, ey)) return false;
        return doc.losHindrance == 0 && doc.losSmokeHindrance == 0;
    };
    for (const UnitRecord& u : doc.units)
        if (u.id != NONE && u.side == side && Able_Unit(u, kind) && observes(u.id, NONE, u.hexX, u.hexY))
            return {u.hexX, u.hexY};
    for (const AfvRecord& v : doc.afvs)
        if (v.id != int16_t(NONE) && v.side == side && Able_Vehicle(v) && observes(NONE, v.id, v.x, v.y))
            return {v.x, v.y};
    return NO_HEX;
}

// The unit counts as routed whenever Untouched does not hold for its rout maximum and rout left.
bool Routed(const UnitRecord& u) { return !Untouched(u.routMax, u.routLeft); }

bool Emplaced_Gun_In(const CQARVDoc& doc, int x, int y) { return Find_Ordnance_At_Hex(doc, x, y).found != 0; }

// Every hex row by row (y, then x).
template <class Visit>
void For_Each_Hex(Visit visit)
{
    for (int y = 0; y < MAP_ROWS; ++y)
        for (int x = 0; x < MAP_COLUMNS; ++x) visit(x, y);
}

// The broken units of `side` in the first stack of (x, y), on a copy of the slots (the
// eliminations take them out as the pass goes).
template <class Visit>
void For_Broken_Units(CQARVDoc& doc, Nationality side, int x, int y, Visit visit)
{
    // Slots that are NONE or out of range of the unit records are skipped.
    uint16_t stack[HEX_UNIT_SLOTS];
    std::memcpy(stack, doc.hex(x, y).units, sizeof stack);
    for (uint16_t n : stack) {
        if (n == NONE || n >= UNIT_RECORDS) continue;
        UnitRecord& u = doc.units[n];
        if (u.side == side && u.broken) visit(u);
    }
}

} // namespace

// Units and vehicles with side NONE are never counted as enemies. Broken units, and stunned,
// shocked or unconfirmed-kill vehicles, do not block either.
int No_Enemy_Adjacent(Game& g, Nationality side, int x, int y)
{
    const CQARVDoc& doc = g.doc;
    for (const UnitRecord& u : doc.units)
        if (u.id != NONE && u.side != side && u.side != NONE && u.onMap && !u.exitedMap && !u.eliminated &&
            !u.broken && Hex_Distance(x, y, u.hexX, u.hexY) == 1)
            return 0;
    for (const AfvRecord& v : doc.afvs)
        if (v.id != int16_t(NONE) && v.side != side && v.side != NONE && v.onMap && !v.exitedMap && !v.eliminated &&
            !v.stunned && !v.stunnedSevere && !v.shocked && !v.unconfirmedKill && Hex_Distance(x, y, v.x, v.y) == 1)
            return 0;
    return 1;
}

void Mark_Rout_Obligations(Game& g)
{
    CQARVDoc& doc = g.doc;
    // The overlay is only drawn while a human side is phasing.
    if (Computer_Side_Phasing(doc)) return;
    // The marks are stored column by column, at index x * MAP_ROWS + y.
    std::memset(doc.routToolMarks, 0, sizeof doc.routToolMarks);
    // Redraws with all marks cleared, so stale overlay marks disappear before the passes.
    g.view.Draw_Map();
    bool marked = false;
    For_Each_Hex([&](int x, int y) {
        if (!doc.work(x, y).routMark) return;
        For_Broken_Units(doc, doc.phasingSide, x, y, [&](UnitRecord& u) {
            // Hexes marked by the first pass are not unmarked by the second; a hex may be set
            // twice.
            if (!No_Enemy_Adjacent(g, doc.phasingSide, x, y) || Routed(u)) {
                doc.routToolMarks[x * MAP_ROWS + y] = 1;
                marked = true;
            }
        });
    });
    if (marked) g.view.Draw_Map();
    marked = false;
    For_Each_Hex([&](int x, int y) {
        if (!Is_Open_Ground_Hex(doc, x, y) || Emplaced_Gun_In(doc, x, y)) return;
        For_Broken_Units(doc, doc.phasingSide, x, y, [&](UnitRecord& u) {
            if (Routed(u)) return;
            if (!Observer_Of(g, x, y, 0, Observers::Rout).is_none()) {
                doc.routToolMarks[x * MAP_ROWS + y] = 1;
                marked = true;
            }
        });
    });
    if (marked) g.view.Draw_Map();
}

void Mark_Broken_Plus_In_LOS(Game& g)
{
    CQARVDoc& doc = g.doc;
    For_Each_Hex([&](int x, int y) {
        if (!Is_Open_Ground_Hex(doc, x, y) || Emplaced_Gun_In(doc, x, y)) return;
        For_Broken_Units(doc, doc.phasingSide, x, y, [&](UnitRecord& u) {
            if (Routed(u)) return;
            // A unit becomes Broken+ only when an observer exists and the hex's terrain effect
            // modifier is 0.
            if (!Observer_Of(g, x, y, 0, Observers::BrokenPlus).is_none() && Get_Hex_TEM(doc, x, y, NONE) == 0)
                u.brokenPlus = 1;
        });
    });
}

void Eliminate_Failed_Routs_Adjacent(Game& g)
{
    CQARVDoc& doc = g.doc;
    bool eliminated = false;
    For_Each_Hex([&](int x, int y) {
        if (!doc.work(x, y).routMark) return;
        // These passes act on the non-phasing side, whose broken units face the phasing side's
        // pieces.
        For_Broken_Units(doc, doc.otherSide, x, y, [&](UnitRecord& u) {
            if (!No_Enemy_Adjacent(g, doc.otherSide, x, y) || Routed(u)) {
                // Eliminating changes the hex's real stack; the loop keeps going over its copy.
                Eliminate_Unit_In_Hex(g, u.id, x, y);
                eliminated = true;
            }
        });
    });
    if (eliminated) {
        Update_FOW(g);
        g.view.Draw_Map();
    }
}

void Eliminate_Failed_Routs_In_LOS(Game& g)
{
    CQARVDoc& doc = g.doc;
    bool eliminated = false;
    For_Each_Hex([&](int x, int y) {
        if (!Is_Open_Ground_Hex(doc, x, y) || Emplaced_Gun_In(doc, x, y)) return;
        For_Broken_Units(doc, doc.otherSide, x, y, [&](UnitRecord& u) {
            if (Routed(u)) return;
            const HexPair observer = Observer_Of(g, x, y, 1, Observers::Rout);
            if (observer.is_none()) return;
            g.view.Log_Write("");
            g.view.Log_Write(Format_Text("[%d,%d] <- IN LOS -> [%d,%d]", x, y, observer.x, observer.y));
            Eliminate_Unit_In_Hex(g, u.id, x, y);
            eliminated = true;
        });
    });
    if (eliminated) {
        Update_FOW(g);
        g.view.Draw_Map();
    }
}

void Eliminate_Unit_In_Hex(Game& g, int unit, int x, int y)
{
    CQARVDoc& doc = g.doc;
    // The unit is taken from the stack before elimination. The hex is deselected only if nothing
    // is left in it.
    Take_From_Stack(doc.hex(x, y).units, uint16_t(unit));
    Eliminate_Unit_With_Weapons(g, unit, IFT_NO_EFFECT, 0, 0);
    if (Hex_Is_Empty(doc, x, y)) Deselect_Hex(g, x, y);
}

} // namespace gh
