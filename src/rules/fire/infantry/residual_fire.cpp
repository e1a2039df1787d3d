/*
 * Keeps and fires the residual-fire markers of hexes. Place_Residual_Fire turns a fire-table
 * column into the strongest marker whose column is not above it. It writes that marker only over
 * no marker or a weaker one. Shift_IFT_Column_Left walks a column down the firepower scale band by
 * band. Residual_FP_Attack reads the marker of an entered hex and rolls on its column with the
 * hex's modifiers. It then applies the result to the units there that moved, plays the fire
 * effects and redraws.
 */
#include "rules/fire/infantry/residual_fire.h"

#include "board/terrain_effect.h"
#include "game/awaited_rules.h"
#include "game/game.h"
#include "rules/fire/fire_effects.h"
#include "rules/morale/fire_results.h"
#include "rules/morale/target_groups.h"
#include "rules/selection/selection.h"
#include "state/document.h"

namespace gh {

int Residual_Marker_Column(int16_t code)
{
    for (const ResidualMarker& m : RESIDUAL_MARKERS)
        if (m.code == code) return m.column;
    return -1;
}

int Shift_IFT_Column_Left(int column, int steps)
{
    for (int step = 0; step < steps; ++step) {
        // Each step drops to the first column of the next lower band: column 12 (band 11..14)
        // becomes 7, and a second step gives 5. A step from 0 gives -1, which Place_Residual_Fire
        // ignores. Columns above 35 or below 0 pass through unchanged.
        if (column == 35) column = 29;
        else if (column >= 29 && column <= 34) column = 23;
        else if (column >= 23 && column <= 28) column = 19;
        else if (column >= 19 && column <= 22) column = 15;
        else if (column >= 15 && column <= 18) column = 11;
        else if (column >= 11 && column <= 14) column = 7;
        else if (column >= 7 && column <= 10) column = 5;
        else if (column >= 5 && column <= 6) column = 3;
        else if (column >= 3 && column <= 4) column = 1;
        else if (column >= 1 && column <= 2) column = 0;
        else if (column == 0) return -1;
    }
    return column;
}

void Place_Residual_Fire(Game& g, int x, int y, int column)
{
    if (column < 0) return;
    // Firepower past the strongest marker still leaves a marker: the strongest there is.
    const ResidualMarker* chosen = &RESIDUAL_MARKERS.back();
    // The table is in ascending column order, so the loop keeps the last marker not above the
    // column. Column 4 gives the 4-firepower marker (column 3), and column 0 gives the 1-firepower
    // marker.
    if (column <= RESIDUAL_MARKERS.back().column)
        for (const ResidualMarker& m : RESIDUAL_MARKERS)
            if (m.column <= column) chosen = &m;
    HexRecord& hex = g.doc.hex(x, y);
    int present = Residual_Marker_Column(hex.residualFire);
    // A stored code that is no marker reads as column -1, so any marker replaces it; an equal or
    // stronger marker stays.
    if (hex.residualFire == NONE || present < chosen->column) hex.residualFire = chosen->code;
}

void Residual_FP_Attack(Game& g, int moverX, int moverY, int x, int y)
{
    CQARVDoc& doc = g.doc;
    const HexRecord& hex = doc.hex(x, y);
    if (hex.residualFire == NONE) return;
    int column = Residual_Marker_Column(hex.residualFire);

    bool smoke = hex.smoke != NONE;
    // Starts at -1 and becomes 0 when any moved unit in the hex assault-moved, or when the hex
    // holds smoke.
    int notAssaultMoving = -1;
    for (uint16_t unit : hex.units)
        if (unit != NONE && doc.units[unit].moved && doc.units[unit].assaultMoved) notAssaultMoving = 0;
    if (smoke) notAssaultMoving = 0;
    bool openGround = (hex.terrain == TER_CLEAR || (hex.terrain >= TER_HILL_1 && hex.terrain <= TER_HILL_4)) &&
                      hex.feature == NONE;
    int movingInOpen = !smoke && openGround ? -1 : 0;

    g.view.Draw_Map();
    int tem = Get_Hex_TEM(doc, x, y, NONE);
    // Example: dice 7, TEM +1 and both modifiers at -1 give row 6; a total below 0 uses row 0.
    int dr = Roll_Dice(g) + tem + notAssaultMoving + movingInOpen;
    if (dr < 0) dr = 0;
    IftResult result = column >= 0 ? doc.fireTable.at(dr, column) : IFT_NO_EFFECT;
    TargetSelectors movers = TargetSelectors::Hex(x, y);
    movers.movedOnly = 1;
    Apply_IFT_Result(g, result, dr, column, movers);

    g.ui.fireSource = {moverX, moverY};
    g.ui.fireTarget = {x, y};
    Play_Fire_Effects(g, 1, 0, 0, 0, 0, 0, NONE, NONE, 0, 0);
    g.view.Draw_Map();
    Select_Hex(g, moverX, moverY);
    g.view.Display_Hex_Units();
    Deselect_Hex(g, moverX, moverY);
}

} // namespace gh
