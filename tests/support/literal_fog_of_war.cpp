/*
 * Computes hex visibility and free-weapon spotting for hot-seat and human-against-computer games
 * by brute force over every pair of hexes; other controller pairs change nothing. Update_FOW hides
 * every hex and clears the weapon marks, then lets each viewer hex judge enemy-held hexes by
 * two-way line of sight and spot free weapons in the rest. Update_FOW_Hex refreshes one hex
 * without the reset, then respots free weapons from every hex its side holds. Every call to Judge
 * is preceded by a check that the target is not yet seen.
 */
#include "support/literal_fog_of_war.h"

#include "board/hex_stack_queries.h"
#include "board/los_trace.h"
#include "board/weapon_spotting.h"
#include "game/game.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh::literal {
namespace {

template <class Visit>
void Each_Hex(Visit visit)
{
    for (int y = 0; y < MAP_ROWS; ++y)
        for (int x = 0; x < MAP_COLUMNS; ++x) visit(x, y);
}

bool Both_Human(const CQARVDoc& d) { return d.controllerA == CTRL_HUMAN && d.controllerB == CTRL_HUMAN; }
bool Human_Vs_Computer(const CQARVDoc& d)
{
    return (d.controllerA == CTRL_HUMAN && d.controllerB == CTRL_COMPUTER) ||
           (d.controllerA == CTRL_COMPUTER && d.controllerB == CTRL_HUMAN);
}

// Melee or close combat reveals the hex whatever the line; otherwise both directions must see.
// Writing HEX_HIDDEN does no harm, since a later viewer can still raise the hex to seen and seen
// hexes are not judged again.
void Judge(Game& g, int vx, int vy, int tx, int ty)
{
    bool seen = Hex_In_Melee(g.doc, tx, ty) || Hex_In_Close_Combat(g.doc, tx, ty) || Check_LOS_FOW_Both(g, vx, vy, tx, ty);
    g.doc.hex(tx, ty).fowState = seen ? HEX_SEEN : HEX_HIDDEN;
}

void Spot(Game& g, Nationality side, int vx, int vy, int tx, int ty)
{
    Spot_Free_SW_In_Hex(g, side, vx, vy, tx, ty);
    Spot_Free_Ordnance_In_Hex(g, side, vx, vy, tx, ty);
}

// A viewer is a hex the phasing side controls and holds, or an other-side hex in melee or close
// combat.
bool Hot_Seat_Viewer(const CQARVDoc& d, int x, int y)
{
    Nationality p = d.phasingSide, o = d.otherSide;
    Nationality control = d.hex(x, y).control;
    return (control == p && Hex_Held_By_Side(d, x, y, p)) ||
           (control == o && (Hex_In_Melee(d, x, y) || Hex_In_Close_Combat(d, x, y)));
}

// Unseen hexes that the other side controls and holds are judged from this viewer; unseen hexes it
// does not control only have its free weapons spotted.
void Hot_Seat_Scan(Game& g, int vx, int vy)
{
    CQARVDoc& d = g.doc;
    Nationality o = d.otherSide;
    Each_Hex([&](int tx, int ty) {
        bool seen = d.hex(tx, ty).fowState == HEX_SEEN;
        if (d.hex(tx, ty).control == o) {
            if (!seen && Hex_Held_By_Side(d, tx, ty, o)) Judge(g, vx, vy, tx, ty);
        } else if (!seen) {
            Spot(g, o, vx, vy, tx, ty);
        }
    });
}

void Clear_Marks(CQARVDoc& d)
{
    Clear_Free_SW_Seen(d);
    Clear_Free_Ordnance_Seen(d);
}

} // namespace

void Update_FOW(Game& g)
{
    CQARVDoc& d = g.doc;
    // With fog of war off, hex states and weapon marks are left as they are.
    if (d.scenario.fogOfWar != FOW_ON) return;
    // The line-of-sight tests of this update are counted from zero.
    g.ui.losCheckCount = 0;
    Each_Hex([&](int x, int y) { d.hex(x, y).fowState = HEX_HIDDEN; });
    Clear_Marks(d);
    if (Both_Human(d)) {
        Each_Hex([&](int vx, int vy) {
            if (Hot_Seat_Viewer(d, vx, vy)) Hot_Seat_Scan(g, vx, vy);
        });
    } else if (Human_Vs_Computer(d)) {
        Nationality h = Get_Human_Side(d), c = Get_Computer_Side(d);
        Each_Hex([&](int vx, int vy) {
            Nationality control = d.hex(vx, vy).control;
            bool viewer = (control == h && Hex_Held_By_Side(d, vx, vy, h)) ||
                          (control == c && Hex_In_Melee(d, vx, vy)) || Hex_In_Close_Combat(d, vx, vy);
            if (!viewer) return;
            // The viewer itself is seen, so the inner scan skips it.
            d.hex(vx, vy).fowState = HEX_SEEN;
            Each_Hex([&](int tx, int ty) {
                if (d.hex(tx, ty).fowState == HEX_SEEN) return;
                if (Hex_Held_By_Side(d, tx, ty, c)) Judge(g, vx, vy, tx, ty);
                else Spot(g, c, vx, vy, tx, ty);
            });
        });
    }
}

void Update_FOW_Hex(Game& g, int x, int y)
{
    CQARVDoc& d = g.doc;
    if (d.scenario.fogOfWar != FOW_ON) return;
    Clear_Marks(d);
    if (Both_Human(d)) {
        if (Hot_Seat_Viewer(d, x, y)) Hot_Seat_Scan(g, x, y);
        Nationality p = d.phasingSide, o = d.otherSide;
        Each_Hex([&](int wx, int wy) {
            if (Hex_Held_By_Side(d, wx, wy, p)) Each_Hex([&](int tx, int ty) { Spot(g, o, wx, wy, tx, ty); });
        });
    } else if (Human_Vs_Computer(d)) {
        Nationality h = Get_Human_Side(d), c = Get_Computer_Side(d);
        Nationality control = d.hex(x, y).control;
        bool fighting = Hex_In_Melee(d, x, y) || Hex_In_Close_Combat(d, x, y);
        if ((control == h && Hex_Held_By_Side(d, x, y, h)) || (control == c && fighting)) {
            d.hex(x, y).fowState = HEX_SEEN;
            Each_Hex([&](int tx, int ty) {
                if (d.hex(tx, ty).fowState != HEX_SEEN && Hex_Held_By_Side(d, tx, ty, c)) Judge(g, x, y, tx, ty);
            });
        } else if (control == c) {
            Each_Hex([&](int tx, int ty) {
                if (Hex_Held_By_Side(d, tx, ty, h) && Check_LOS_FOW_Both(g, x, y, tx, ty)) {
                    d.hex(tx, ty).fowState = HEX_SEEN;
                    d.hex(x, y).fowState = HEX_SEEN;
                }
            });
        }
        // Weapon marks were cleared above, so every human-held hex spots again across the whole
        // map.
        Each_Hex([&](int wx, int wy) {
            if (Hex_Held_By_Side(d, wx, wy, h)) Each_Hex([&](int tx, int ty) { Spot(g, c, wx, wy, tx, ty); });
        });
    }
}

} // namespace gh::literal
