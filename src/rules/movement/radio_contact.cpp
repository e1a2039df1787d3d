/*
 * Rolls the radioless-vehicle contact check for one side and applies it. Nothing happens unless
 * the optional rule is on, one scenario side is Russian, and at least two Russian radioless
 * vehicles of `side` are in play. Each mobile one rolls two dice, and a sum above its radio number
 * stops it and sets its radio failure. The order-of-battle tree, hex units, movement summary,
 * command buttons and map are refreshed once after all rolls.
 */
#include "rules/movement/radio_contact.h"

#include "game/game.h"
#include "rules/movement/movement_common.h"
#include "rules/movement/movement_options.h"
#include "state/document.h"

namespace gh {
namespace {

// The pause after a moving vehicle lost contact and stopped, so the player sees it happen.
constexpr int STOP_PAUSE_MS = 3200;

bool Subject_To_Rule(const AfvRecord& v, Nationality side)
{
    return v.id != int16_t(NONE) && v.onMap && !v.exitedMap && !v.eliminated && v.side == side &&
           v.side == NAT_RUSSIAN && v.radioless;
}

} // namespace

void AFV_Radio_Contact_Check(Game& g, Nationality side)
{
    CQARVDoc& doc = g.doc;
    if (!doc.radiolessRule) return;
    if (doc.scenario.sideA != NAT_RUSSIAN && doc.scenario.sideB != NAT_RUSSIAN) return;
    int subject = 0;
    // The count includes immobilized vehicles, even though the loop below skips them when rolling.
    for (const AfvRecord& v : doc.afvs) subject += Subject_To_Rule(v, side);
    if (subject < 2) return;  // a single radioless vehicle is exempt
    for (AfvRecord& v : doc.afvs) {
        if (!Subject_To_Rule(v, side) || v.immobilized) continue;
        const int red = Roll_Die(g, 6);
        const int white = Roll_Die(g, 6);
        // Example: radio number 7 keeps contact on 3 + 4 = 7 and fails on 4 + 4 = 8.
        if (red + white <= v.radioNumber) continue;
        const bool wasStarted = v.startedForward || v.startedReverse;
        v.startedForward = 0;
        v.startedReverse = 0;
        v.stopped = 1;
        v.inMotion = 0;
        v.motionStarted = 0;
        v.radioFailed = 1;
        g.view.Log_Write("");
        g.view.Log_Write_Color(Format_Text("%s ID#: %d  FAILED Radio Communication  in HEX [ %d, %d ]",
                                           Afv_Display_Name(v), int(v.id), int(v.x), int(v.y)),
                               LOG_ORANGE);
        g.view.Build_OOB_Tree(1);
        g.view.Display_Hex_Units();
        // Only a vehicle that had started forward or in reverse gets the stop line, sound and
        // pause.
        if (wasStarted) {
            g.view.Log_Write("");
            g.view.Log_Write(Format_Text("%s ID#: %d  has Stopped  in HEX [ %d, %d ]", Afv_Display_Name(v), int(v.id),
                                         int(v.x), int(v.y)));
            if (g.ui.optSoundFx) {
                g.view.Play_Sound("AFV_STOP");
                g.view.Pause(STOP_PAUSE_MS);
            }
        }
    }
    g.view.Build_OOB_Tree(1);
    g.view.Display_Hex_Units();
    Evaluate_Movement_Options(g);
    Refresh_Command_Buttons(g);
    g.view.Draw_Map();
}

} // namespace gh
