/*
 * Finds which aspect of a target vehicle a shot strikes, for a firing side taken from either the
 * current selection or the computer-controlled side. Each public query first picks the side.
 * Aspect_For_Side then checks the target hex and gets the direction from the entry hex that the
 * last line-of-sight trace left in the document. Finally it passes the hull or turret facing to
 * Aspect_Of.
 */
#include "rules/fire/vehicles/struck_side.h"

#include "board/hex_geometry.h"
#include "board/piece_lookup.h"
#include "game/game.h"
#include "state/document.h"

namespace gh {
namespace {

// The direction (0..5) of the target's neighbour through which the last line-of-sight trace
// entered the target hex (x, y), or -1 when the entry hex is no neighbour on the map.
int Attack_Direction(const CQARVDoc& doc, int x, int y)
{
    for (int d = 0; d < HEX_DIRECTIONS; ++d) {
        const HexPair n = Hex_Neighbour(x, y, d);
        if (n.x == doc.losEntryX && n.y == doc.losEntryY && Is_Hex_On_Map(doc, n.x, n.y)) return d;
    }
    return -1;
}

Aspect Aspect_For_Side(Game& g, Nationality side, int x, int y, bool turret)
{
    if (side == NONE || !Is_Hex_In_Grid(x, y)) return NONE;
    const HexRecord& hex = g.doc.hex(x, y);
    if (hex.afv == NONE || hex.control == NONE || hex.control == side) return NONE;
    const AfvRecord* v = Afv_At(g.doc, hex.afv);
    if (!v) return NONE;
    const int d = Attack_Direction(g.doc, x, y);
    if (d < 0) return NONE;
    // Hull facing is stored offset by HULL_FACING_BASE and turret facing is not; after that
    // adjustment either must lie in 0..5.
    const int facing = turret ? v->turretFacing : v->hullFacing - HULL_FACING_BASE;
    if (facing < 0 || facing > 5) return NONE;
    return Aspect_Of(facing, d, turret);
}

Nationality Computer_Firing_Side(const CQARVDoc& doc)
{
    Nationality side = NONE;
    if (doc.controllerA == CTRL_COMPUTER) side = doc.scenario.sideA;
    if (doc.controllerB == CTRL_COMPUTER) side = doc.scenario.sideB;
    return side;
}

} // namespace

Aspect Aspect_Of(int facing, int direction, bool turret)
{
    // r is the shot direction relative to the facing, folded into 0..5: facing 2 struck from
    // direction 1 gives ((-1)%6+6)%6 = 5, a side. r 0 or 1 is front and 3 or 4 is rear. Turret
    // aspects are the hull ones offset by 3.
    const int r = ((direction - facing) % 6 + 6) % 6;
    const Aspect hull = r <= 1 ? FACING_FRONT : (r == 2 || r == 5) ? FACING_SIDE : FACING_REAR;
    return turret ? hull + 3 : hull;
}

Nationality Selection_Firing_Side(const CQARVDoc& doc)
{
    for (int i = 0; i < SELECTED_UNITS; ++i)
        if (doc.selUnitChosen[i] && doc.selUnits[i] != NONE) {
            const UnitRecord* u = Unit_At(doc, doc.selUnits[i]);
            if (u && u->side != NONE) return u->side;
            // Only the first chosen entry of each list is examined. If it has no side, the search
            // moves on to the next kind of piece, not to later entries of the same list.
            break;
        }
    for (int i = 0; i < SUPPORT_WEAPON_RECORDS; ++i)
        if (doc.selSupportWeaponChosen[i] && doc.selSupportWeapons[i] != NONE) {
            const SupportWeaponRecord* w = Support_Weapon_At(doc, doc.selSupportWeapons[i]);
            if (w && w->nationality != NONE) return w->nationality;
            break;
        }
    for (int i = 0; i < ORDNANCE_RECORDS; ++i)
        if (doc.selOrdnanceChosen[i] && doc.selOrdnance[i] != NONE) {
            const OrdnanceRecord* o = Ordnance_At(doc, doc.selOrdnance[i]);
            if (o && o->nationality != NONE) return o->nationality;
            break;
        }
    if (doc.selAfvChosen && doc.selAfv != NONE)
        if (const AfvRecord* v = Afv_At(doc, doc.selAfv)) return v->side;
    return NONE;
}

Aspect Target_AFV_Hull_Aspect(Game& g, int x, int y)
{
    return Aspect_For_Side(g, Selection_Firing_Side(g.doc), x, y, false);
}

Aspect Target_AFV_Turret_Aspect(Game& g, int x, int y)
{
    return Aspect_For_Side(g, Selection_Firing_Side(g.doc), x, y, true);
}

Aspect Target_AFV_Hull_Aspect_Computer(Game& g, int x, int y)
{
    return Aspect_For_Side(g, Computer_Firing_Side(g.doc), x, y, false);
}

Aspect Target_AFV_Turret_Aspect_Computer(Game& g, int x, int y)
{
    return Aspect_For_Side(g, Computer_Firing_Side(g.doc), x, y, true);
}

} // namespace gh
