/*
 * Puts a hit that neither destroys nor misses into the vehicle's record and the log.
 * Apply_AFV_Shock_Or_Immobilization first notes whether the vehicle was moving and whether its
 * crew was exposed. It then calls Stop_AFV_And_Clear_Orders, which resets movement, command, the
 * computer's target and every machine-gun order. Finally it marks the vehicle shocked or
 * immobilized and writes the log lines and sounds, using AFV_Display_Name for the vehicle's name.
 */
#include "rules/combat/vehicle_hits.h"

#include "data/piece_names.h"
#include "game/game.h"
#include "game/text_format.h"
#include "state/document.h"

namespace gh {

const char* AFV_Display_Name(const Game& g, int afv)
{
    return Afv_Display_Name(g.doc.afvs[afv]);
}

void Stop_AFV_And_Clear_Orders(AfvRecord& v)
{
    v.motionStarted = 0;
    v.inMotion = 0;
    v.startedForward = 0;
    v.startedReverse = 0;
    v.outOfCommand = 0;
    v.commandState = CommandState{NONE};
    v.aiOrder = 0;
    v.aiTargetX = NONE;
    v.aiTargetY = NONE;
    v.turretArcChange = NONE;
    v.hullArcChange = NONE;
    for (int i = 0; i < 3; ++i) {
        v.bowMgOrder[i] = NONE;
        v.coaxMgOrder[i] = NONE;
        v.aaMgOrder[i] = NONE;
    }
    v.crewExposed = 0;
    v.stopped = 1;
}

void Apply_AFV_Shock_Or_Immobilization(Game& g, int afv, int x, int y, bool turret, bool hitLine)
{
    AfvRecord& v = g.doc.afvs[afv];
    // Both flags are read before Stop_AFV_And_Clear_Orders sets stopped to 1 and crewExposed to 0;
    // read afterwards, the stop line and both sounds would never play.
    const bool wasMoving = !v.stopped;
    const bool wasExposed = v.crewExposed != 0;
    Stop_AFV_And_Clear_Orders(v);
    const char* name = AFV_Display_Name(g, afv);
    if (turret) {
        // A turret hit also clears the vehicle's acquired hex and its acquisition modifier; a hull
        // hit leaves them.
        v.acquiredX = NONE;
        v.acquiredY = NONE;
        v.acquisitionDrm = 0;
        v.shocked = 1;
        g.view.Log_Write("");
        if (hitLine) {
            g.view.Log_Write(Format_Text("%s ID#: %d TURRET HIT", name, afv));
            g.view.Log_Write("");
        }
        g.view.Log_Write_Color(Format_Text("%s ID#: %d is Shocked.", name, afv), LOG_RED);
        if (wasMoving) {
            g.view.Log_Write("");
            g.view.Log_Write(Format_Text("%s ID#: %d  has Stopped  in HEX [ %d, %d ]", name, afv, x, y));
            g.view.Log_Write("");
            if (g.ui.optSoundFx) g.view.Play_Sound("AFV_STOP");
        }
    } else {
        v.immobilized = 1;
        g.view.Log_Write("");
        if (hitLine) {
            g.view.Log_Write(Format_Text("%s ID#: %d HULL HIT", name, afv));
            g.view.Log_Write("");
        }
        g.view.Log_Write_Color(Format_Text("%s ID#: %d  is IMMOBILIZED  in HEX [ %d, %d ]", name, afv, x, y), LOG_RED);
        g.view.Log_Write("");
        if (wasMoving && g.ui.optSoundFx) g.view.Play_Sound("AFV_STOP");
    }
    // The button-up sound follows either kind of hit, whenever the crew had been exposed before
    // the hit.
    if (wasExposed && g.ui.optSoundFx) g.view.Play_Sound("BU");
}

} // namespace gh
