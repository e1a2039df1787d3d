/*
 * Dispatches a left click on the map by segment: placement in the set-up and reinforcement
 * segments, a refresh of the command buttons there and in the Administrative-to-Rout ranges, and
 * then, for every click not blocked by the order-of-battle panel, the selection of the hex and the
 * LOS tool.
 */
#include "session/map_left_click.h"

#include "board/overlay_displays.h"
#include "game/game.h"
#include "rules/selection/selection.h"
#include "rules/turn/placement.h"
#include "state/document.h"

namespace gh {

void Map_Left_Click(Game& g, bool oobPanelShown)
{
    if (oobPanelShown) return;
    CQARVDoc& doc = g.doc;
    const int x = g.ui.targetHex.x, y = g.ui.targetHex.y;
    const Segment s = doc.segment;
    if (s == SEG_SETUP_A || s == SEG_SETUP_B) {
        Refresh_Command_Buttons(g);
        // Unit and weapon placement hang on separate flags; when both are set, one click runs both
        // placements.
        if (doc.placingUnit) Place_Unit_Setup(g, x, y);
        if (doc.placingWeapon) {
            if (s == SEG_SETUP_A) Place_AFV_Setup(g, x, y);
            else Place_AFV_Setup_Second(g, x, y);
        }
    } else if (s == SEG_REINFORCEMENTS_1 || s == SEG_REINFORCEMENTS_2) {
        Refresh_Command_Buttons(g);
        if (doc.placingUnit) Place_Unit_Reinforcement(g, x, y);
        if (doc.placingWeapon) Place_AFV_Reinforcement(g, x, y);
    } else if ((s.v >= SEG_ADMIN_1A.v && s.v <= SEG_ROUT_1B.v) ||
               (s.v >= SEG_ADMIN_2A.v && s.v <= SEG_ROUT_2B.v)) {
        // Segments are compared by their v values, so every segment ordered from Admin 1A to Rout
        // 1B, or from Admin 2A to Rout 2B, lands here.
        Refresh_Command_Buttons(g);
    }
    // The Advance and Close Combat segments select without touching the command buttons.
    Select_Units_In_Hex(g);
    Show_LOS_Tool(g);
}

} // namespace gh
