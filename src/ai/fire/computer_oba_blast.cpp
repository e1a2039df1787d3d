#include "ai/fire/computer_oba_blast.h"

#include "game/game.h"
#include "rules/artillery/oba_fire_for_effect.h"
#include "rules/artillery/oba_modules.h"
#include "state/document.h"

namespace gh {
namespace {

// The computer's placed missions fire for effect at the entry of its own Fire or Defensive Fire
// segment; `flag` tells that segment's first fire step to stand still once, as after a shot.
void Blast(Game& g, int flag)
{
    CQARVDoc& doc = g.doc;
    for (ObaRecord& entry : doc.scenario.oba) {
        if (entry.moduleType == NONE || OBA_Module_Nationality(entry.moduleType) != doc.phasingSide) continue;
        if (entry.available != 0 || entry.accessFailures == 2 || entry.ffeCounter == 0) continue;
        if (entry.targetX == NONE || entry.targetY == NONE) continue;
        g.view.Log_Write("");
        Fire_OBA_Mission_For_Effect(g, entry);
        g.ui.computerOBAFlags[flag] = 1;
    }
    g.view.Draw_Map();
}

} // namespace

void Computer_OBA_Blast(Game& g) { Blast(g, 0); }
void Computer_OBA_Blast_Defensive_Fire(Game& g) { Blast(g, 1); }

} // namespace gh
