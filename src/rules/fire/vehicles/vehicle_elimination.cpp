#include "rules/fire/vehicles/vehicle_elimination.h"

#include "board/fog_of_war.h"
#include "board/hex_geometry.h"
#include "board/hex_occupancy.h"
#include "board/overlay_displays.h"
#include "data/piece_names.h"
#include "game/game.h"
#include "game/text_format.h"
#include "rules/selection/selection.h"
#include "state/document.h"

namespace gh {
namespace {

// The vehicle record a number names, in use and not yet eliminated; nullptr otherwise. A second
// elimination of the same vehicle would count and log the loss twice.
AfvRecord* Live_Vehicle(CQARVDoc& doc, int afv)
{
    if (afv == NONE || uint16_t(afv) >= AFV_RECORDS) return nullptr;
    AfvRecord& v = doc.afvs[uint16_t(afv)];
    return v.id == NONE || v.eliminated ? nullptr : &v;
}

} // namespace

void Eliminate_AFV(Game& g, int afv, int x, int y)
{
    if (!Live_Vehicle(g.doc, afv)) return;
    if (Is_Hex_In_Grid(x, y)) {
        // The slot the vehicle really holds: a vehicle of the second stack (held in a melee or
        // close combat) leaves its wreck as well.
        HexRecord& hex = g.doc.hex(x, y);
        for (uint16_t* slot : {&hex.afv, &hex.afv2}) {
            if (*slot != uint16_t(afv)) continue;
            *slot = NONE;
            hex.wreck = WRECK;
        }
    }
    Mark_AFV_Eliminated(g, afv, x, y);
    if (Hex_Is_Empty(g.doc, x, y)) Deselect_Hex(g, x, y);
}

void Mark_AFV_Eliminated(Game& g, int afv, int x, int y)
{
    AfvRecord* v = Live_Vehicle(g.doc, afv);
    if (!v) return;
    v->eliminated = 1;
    v->onMap = 0;
    if (v->side == g.doc.scenario.sideA) g.doc.casualtiesA[4]++;
    if (v->side == g.doc.scenario.sideB) g.doc.casualtiesB[4]++;
    v->acquiredX = NONE;
    v->acquiredY = NONE;
    v->acquisitionDrm = 0;
    g.view.Log_Write("");
    g.view.Log_Write_Color(Format_Text("%s ID#: %d  has been eliminated  in HEX: [ %d, %d ]", Afv_Display_Name(*v), afv, x, y),
                           LOG_RED);
    Show_Covered_Arc(g);
    Update_FOW(g);
    g.view.Draw_Map();
}

} // namespace gh
