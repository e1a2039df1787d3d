/*
 * Promotes a hex's second stack into the first once the first stack has no units and no vehicle.
 * The side is read from the first unit in the second stack, or from the second vehicle if there
 * are no units. If neither gives a side, the hex is left alone. Units and vehicle are moved slot
 * by slot, and their close combat and melee marks are cleared.
 */
#include "rules/combat/stack_compaction.h"

#include "game/game.h"
#include "state/document.h"

namespace gh {

void Compact_Hex_Stacks(Game& g, int x, int y)
{
    CQARVDoc& doc = g.doc;
    HexRecord& hex = doc.hex(x, y);

    // The second stack's side: its first unit's, else its vehicle's.
    Nationality side = NONE;
    for (uint16_t unit : hex.units2)
        if (unit != NONE) {
            side = doc.units[unit].side;
            break;
        }
    if (side == NONE && hex.afv2 != NONE) side = doc.afvs[hex.afv2].side;
    // A second stack with no side means nothing to promote.
    if (side == NONE) return;

    // Any unit or vehicle still in the first stack means its holder keeps the hex.
    for (uint16_t unit : hex.units)
        if (unit != NONE) return;
    if (hex.afv != NONE) return;

    // Copying slot k to slot k keeps the second stack's order in the first.
    for (int k = 0; k < HEX_UNIT_SLOTS; ++k) {
        hex.units[k] = hex.units2[k];
        hex.units2[k] = NONE;
    }
    hex.control = side;
    for (uint16_t unit : hex.units) {
        if (unit == NONE) continue;
        UnitRecord& u = doc.units[unit];
        u.closeCombat = 0;
        u.melee = 0;
        u.vsAfv = 0;
    }
    if (hex.afv2 != NONE) {
        hex.afv = hex.afv2;
        hex.afv2 = NONE;
        AfvRecord& afv = doc.afvs[hex.afv];
        afv.meleeHeld = 0;
        afv.ccFlag = 0;
    }
}

} // namespace gh
