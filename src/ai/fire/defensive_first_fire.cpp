#include "ai/fire/defensive_first_fire.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <memory>

#include "ai/fire/fire_execution.h"
#include "ai/fire/fire_planning.h"
#include "ai/shared/able_pieces.h"
#include "game/game.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

bool Computer_Defends(const CQARVDoc& doc)
{
    return (doc.otherSide == doc.scenario.sideA && doc.controllerA == CTRL_COMPUTER) ||
           (doc.otherSide == doc.scenario.sideB && doc.controllerB == CTRL_COMPUTER);
}

// Every computer piece is planned afresh against the new hex: the orders and marks of the last
// step are gone (a vehicle's machine-gun orders stay).
void Clear_Computer_Orders(CQARVDoc& doc)
{
    const Nationality computer = Get_Computer_Side(doc);
    for (UnitRecord& u : doc.units) {
        if (u.side != computer || !u.onMap || u.eliminated || u.exitedMap || u.closeCombat || u.melee || u.broken)
            continue;
        u.aiPlanned = 0;
        u.aiOrder = NONE;
        u.aiTargetIndex = u.aiTargetX = u.aiTargetY = NONE;
        u.gunArcChange = NONE;
    }
    for (int n = 0; n < AFV_RECORDS; ++n) {
        if (!Is_Able_Computer_AFV(doc, n)) continue;
        AfvRecord& v = doc.afvs[n];
        v.aiOrder = NONE;
        v.aiPlanned = 0;
        v.aiTargetIndex = v.aiTargetX = v.aiTargetY = NONE;
        v.turretArcChange = v.hullArcChange = NONE;
    }
}

// The human's selection as it stood before the computer fired, with the overlays the map shows
// around it. The computer's shots select its own firers, and the fire routines draw their covered
// arcs and fire ranges; left on the map, a tank's arc would cover half of it around a stack the
// human did not choose. The execution empties the gun list whether or not it fires.
struct HumanSelection {
    struct Overlays {
        decltype(CQARVDoc::arcDisplay) arcs;
        decltype(CQARVDoc::fireRangeDisplay) ranges;
        decltype(CQARVDoc::losToolMarks) sight;
    };
    std::array<uint16_t, ORDNANCE_RECORDS> guns;
    HexPair selectedHex, targetHex, listHex;
    bool shown, panelUp, controlsDown;
    std::unique_ptr<Overlays> overlays = std::make_unique<Overlays>();
    std::shared_ptr<void> sightTestsToCome;  // the line-of-sight tool's (board/los_tool_marks.h)

    explicit HumanSelection(const Game& g)
        : selectedHex(g.ui.selectedHex), targetHex(g.ui.targetHex), listHex(g.ui.selectionListHex),
          shown(g.ui.selectionShown), panelUp(g.ui.selectionPanelUp),
          controlsDown(g.ui.selectionControlsDown), sightTestsToCome(g.losToolTestsToCome)
    {
        std::copy(std::begin(g.doc.selOrdnance), std::end(g.doc.selOrdnance), guns.begin());
        std::memcpy(overlays->arcs, g.doc.arcDisplay, sizeof g.doc.arcDisplay);
        std::memcpy(overlays->ranges, g.doc.fireRangeDisplay, sizeof g.doc.fireRangeDisplay);
        std::memcpy(overlays->sight, g.doc.losToolMarks, sizeof g.doc.losToolMarks);
    }

    // `fired`: a shot aimed from the firer's hex and deselected the mover's hex, so the human's
    // hexes and his panel come back; when nothing fired they stand as the execution left them.
    void Restore(Game& g, bool fired) const
    {
        std::copy(guns.begin(), guns.end(), g.doc.selOrdnance);
        std::memcpy(g.doc.arcDisplay, overlays->arcs, sizeof g.doc.arcDisplay);
        std::memcpy(g.doc.fireRangeDisplay, overlays->ranges, sizeof g.doc.fireRangeDisplay);
        std::memcpy(g.doc.losToolMarks, overlays->sight, sizeof g.doc.losToolMarks);
        g.losToolTestsToCome = sightTestsToCome;
        if (!fired) return;
        g.ui.selectedHex = selectedHex;
        g.ui.targetHex = targetHex;
        g.ui.selectionListHex = listHex;
        g.ui.selectionShown = shown;
        g.ui.selectionPanelUp = panelUp;
        g.ui.selectionControlsDown = controlsDown;
        if (panelUp) g.view.Display_Hex_Units();
    }
};

} // namespace

int Computer_Defensive_First_Fire_Reaction(Game& g, int x, int y, float step)
{
    if (!Computer_Defends(g.doc)) return 0;
    Clear_Computer_Orders(g.doc);
    Computer_Plan_Defensive_First_Fire(g, x, y);
    const HumanSelection before(g);
    const int result = Computer_Execute_Defensive_First_Fire(g, step < 1.0f ? 0 : int(step), x, y);
    // The human goes on with the same stack (and the same gun) from the same hex.
    constexpr int FIRED = 2;
    before.Restore(g, result == FIRED);
    return result;
}

} // namespace gh
