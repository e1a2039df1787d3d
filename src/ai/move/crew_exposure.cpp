/*
 * Opens the hatches of the computer's open-topped vehicles through one shared check. Each caller
 * runs that check with its own row of allowed segments and its own logging choice. Both callers
 * redraw the map afterwards, whether or not a vehicle changed.
 */
#include "ai/move/crew_exposure.h"

#include "board/piece_lookup.h"
#include "game/game.h"
#include "game/text_format.h"
#include "rules/movement/movement_common.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

// Where the computer exposes its crews, and whether the change is written to the log.
struct CrewExposureRow {
    Segment segments[2];
    bool logged;
};

constexpr CrewExposureRow WHEN_MOVING{{SEG_MOVEMENT_1, SEG_MOVEMENT_2}, true};
constexpr CrewExposureRow IN_ADVANCE{{SEG_ADVANCE_1, SEG_ADVANCE_2}, false};

bool Is_Open_Topped(const AfvRecord& v) { return v.topKind >= 300 && v.topKind <= 302; }

void Expose_Crew(Game& g, int afv, const CrewExposureRow& row)
{
    CQARVDoc& doc = g.doc;
    const AfvRecord* found = Afv_At(doc, afv);
    // A missing record, or one whose id is NONE, is skipped; the writes below go to doc.afvs at
    // that id.
    if (!found || found->id == NONE) return;
    AfvRecord& v = doc.afvs[found->id];
    const Nationality computer = Get_Computer_Side(doc);
    if (computer == NONE || v.side != computer || doc.phasingSide != computer) return;
    if (doc.segment != row.segments[0] && doc.segment != row.segments[1]) return;
    if (!v.onMap || v.eliminated || v.exitedMap || v.ccFlag || v.meleeHeld || v.stunned || v.stunnedSevere ||
        v.shocked || v.unconfirmedKill)
        return;
    // crewChangedThisSegment is set together with crewExposed, so a vehicle is exposed at most
    // once per segment even if called again.
    if (!Is_Open_Topped(v) || v.crewExposed || v.crewChangedThisSegment) return;
    if (g.ui.optSoundFx) g.view.Play_Sound("CE");
    v.crewExposed = 1;
    v.crewChangedThisSegment = 1;
    // Only the Movement row logs; the Advance row stops here, after the sound and the flags.
    if (!row.logged) return;
    g.view.Log_Write("");
    g.view.Log_Write(Format_Text("%s ID#: %d   is CREW Exposed   in HEX [ %d, %d ]", Afv_Display_Name(v), int(v.id),
                                 int(v.x), int(v.y)));
}

} // namespace

void Computer_AFV_Crew_Exposed_When_Moving(Game& g, int afv)
{
    Expose_Crew(g, afv, WHEN_MOVING);
    g.view.Draw_Map();
}

void Computer_AFVs_Crew_Exposed_Advance(Game& g)
{
    for (int afv = 0; afv < AFV_RECORDS; ++afv) Expose_Crew(g, afv, IN_ADVANCE);
    g.view.Draw_Map();
}

} // namespace gh
