/*
 * Clears a hex selection in both the record and the view: the move marks of every hex, the
 * selection lists and the acting leader, then the unit panel, the overlays when the hex is empty,
 * and finally a map redraw. Refresh_Active_View passes straight to Refresh_Fire_Overlays, which
 * leaves the game unchanged.
 */
#include "game/selection.h"

#include <algorithm>
#include <cstring>

#include "board/hex_occupancy.h"
#include "game/game.h"

namespace gh {

void Deselect_Hex(Game& g, int x, int y)
{
    CQARVDoc& doc = g.doc;

    // Every hex is reset, not only (x, y), because a selection's area, cost and path marks may lie
    // anywhere on the map.
    for (int hx = 0; hx < MAP_COLUMNS; ++hx)
        for (int hy = 0; hy < MAP_ROWS; ++hy) {
            doc.hex(hx, hy).moveMark = 0;
            HexWorkRecord& work = doc.work(hx, hy);
            work.legalMove = 0;
            work.moveCost = 0.0f;
            work.moveFlag = 0;
            work.reserved16 = 0;
            work.adjacentMark = 0;
            work.pathMark = 0;
        }

    // NONE marks an empty slot, and the chosen flags drop to 0, so no earlier choice carries into
    // the next selection.
    std::fill(std::begin(doc.selUnits), std::end(doc.selUnits), uint16_t(NONE));
    std::fill(std::begin(doc.selUnitChosen), std::end(doc.selUnitChosen), 0);
    std::fill(std::begin(doc.selSupportWeapons), std::end(doc.selSupportWeapons), uint16_t(NONE));
    std::fill(std::begin(doc.selSupportWeaponChosen), std::end(doc.selSupportWeaponChosen), 0);
    std::fill(std::begin(doc.selOrdnance), std::end(doc.selOrdnance), uint16_t(NONE));
    std::fill(std::begin(doc.selOrdnanceChosen), std::end(doc.selOrdnanceChosen), 0);
    doc.selAfv = NONE;
    doc.selAfvChosen = 0;
    doc.actingLeader = NONE;
    // ui.selectedHex is left as it was, so the next command-button refresh still finds the old
    // hex.
    g.ui.selectionShown = false;

    g.view.Hide_Unit_Panel();

    // Leaving an empty hex (or no hex) also ends what was shown around it: the trails of moved
    // stacks and the arc, range and line-of-sight overlays.
    if (Hex_Is_Empty(doc, x, y)) {
        for (HexWorkRecord& work : doc.hexWork) work.moveTrail = 0;
        std::memset(doc.arcDisplay, 0, sizeof doc.arcDisplay);
        std::memset(doc.fireRangeDisplay, 0, sizeof doc.fireRangeDisplay);
        std::memset(doc.losToolMarks, 0, sizeof doc.losToolMarks);
    }

    // The redraw comes last, so the map already shows the cleared marks and overlays.
    g.view.Draw_Map();
}

void Refresh_Fire_Overlays(Game& g) { (void)g; }

void Refresh_Active_View(Game& g) { Refresh_Fire_Overlays(g); }

} // namespace gh
