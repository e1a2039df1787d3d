/*
 * Rolls a vehicle crew's reaction to one fire-table result and applies it. The result and two dice
 * (plus one when the vehicle's firerDrmFlag is set) pick no effect, buttoned up, stunned or
 * severely stunned. Any of the last three stops the vehicle, writes the log and may play sounds.
 * The morale the roll is tested against comes from AFV_Crew_Morale.
 */
#include "rules/fire/vehicles/vehicle_crew.h"

#include "board/piece_lookup.h"
#include "data/piece_names.h"
#include "game/game.h"
#include "game/text_format.h"
#include "rules/fire/vehicles/main_armament_shot.h"
#include "state/document.h"

namespace gh {
namespace {

enum class CrewOutcome { NONE_OUTCOME, BUTTONED_UP, STUNNED, STUNNED_SEVERE };

// Clearing crewExposed is what buttons the crew up; the other flags end any motion.
void Stop_Motion(AfvRecord& v)
{
    v.startedForward = 0;
    v.startedReverse = 0;
    v.inMotion = 0;
    v.motionStarted = 0;
    v.crewExposed = 0;
}

// A stun drops the computer's plan and the target acquisition.
void Stun_Reset(AfvRecord& v)
{
    Reset_AFV_Orders(v);
    v.acquiredX = NONE;
    v.acquiredY = NONE;
    v.acquisitionDrm = 0;
    Stop_Motion(v);
}

} // namespace

int AFV_Crew_Morale(Game& g, int afv)
{
    // NONE is tested before the lookup, and a number with no record answers 0.
    const AfvRecord* v = afv == NONE ? nullptr : Afv_At(g.doc, afv);
    if (!v) return 0;
    if (v->side == NAT_GERMAN) return v->typeCode >= 5023 && v->typeCode <= 5025 ? 9 : 8;
    if (v->side == NAT_RUSSIAN || v->side == NAT_BRITISH) return 8;
    if (v->side == NAT_AMERICAN) return 7;
    return 0;
}

void Apply_IFT_Result_To_AFV_Crew(Game& g, IftResult result, int afv)
{
    if (afv == NONE || !Afv_At(g.doc, afv)) return;
    AfvRecord& v = g.doc.afvs[afv];
    const int morale = AFV_Crew_Morale(g, afv);
    // A flagged vehicle adds one, so its total runs 3 to 13.
    const int dr = Roll_Die(g, 6) + Roll_Die(g, 6) + (v.firerDrmFlag ? 1 : 0);
    CrewOutcome outcome = CrewOutcome::NONE_OUTCOME;
    if (result == IFT_PTC) {
        if (dr > morale) outcome = CrewOutcome::BUTTONED_UP;
    } else if (result.v >= IFT_NMC.v && result.v <= IFT_4MC.v) {
        // The offset of the result from IFT_NMC adds to the roll. With morale 7 and an offset of
        // 2, a roll of 6 gives 8 and stuns; a roll of 5 gives 7 and only buttons up.
        const int level = result - IFT_NMC;
        g.view.Log_Write("");
        g.view.Log_Write("");
        g.view.Log_Write("");
        // A total of exactly 12 stuns even at high morale, and a crew already stunned becomes
        // severely stunned.
        if (dr == 12) outcome = v.stunned ? CrewOutcome::STUNNED_SEVERE : CrewOutcome::STUNNED;
        else if (dr + level > morale) outcome = CrewOutcome::STUNNED;
        else if (dr + level == morale) outcome = CrewOutcome::BUTTONED_UP;
    } else if (result.v >= IFT_K1.v && result.v <= IFT_7KIA.v) {
        // These results skip the morale test, although the dice were already rolled.
        outcome = CrewOutcome::STUNNED_SEVERE;
    }
    if (outcome == CrewOutcome::NONE_OUTCOME) return;

    // The state is read before the switch sets stopped, so the stop sound plays only for a vehicle
    // that newly stops.
    const bool wasStopped = v.stopped != 0;
    const char* name = Afv_Display_Name(v);
    switch (outcome) {
    case CrewOutcome::BUTTONED_UP:
        Stop_Motion(v);
        v.stopped = 1;
        g.view.Log_Write(Format_Text("%s ID#: %d  Buttoned Up", name, afv));
        break;
    case CrewOutcome::STUNNED:
        Stun_Reset(v);
        v.stopped = 1;
        v.stunned = 1;
        g.view.Log_Write_Color(Format_Text("%s ID#: %d is Stunned", name, afv), LOG_ORANGE);
        break;
    // Only STUNNED_SEVERE reaches here; stunned is cleared so that only one of the two stun flags
    // is set.
    default:
        Stun_Reset(v);
        v.stopped = 1;
        v.stunned = 0;
        v.stunnedSevere = 1;
        g.view.Log_Write_Color(Format_Text("%s ID#: %d is STUNNED", name, afv), LOG_RED);
        break;
    }
    g.view.Log_Write("");
    g.view.Log_Write(Format_Text("%s ID#: %d  has Stopped  in HEX [ %d, %d ]", name, afv, int(v.x), int(v.y)));
    if (g.ui.optSoundFx) {
        if (!wasStopped) g.view.Play_Sound("AFV_STOP");
        g.view.Play_Sound("BU");
    }
}

} // namespace gh
