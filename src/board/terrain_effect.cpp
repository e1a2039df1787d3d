/*
 * Computes small rule values from the document: a hex's terrain effect modifier, a fire-table
 * column, the stronger of two kill results, comparisons of two hexes' ground levels, and water
 * tests. The level comparisons read Get_Hex_Level and Hex_Distance, and return their truth as an
 * int.
 */
#include "board/terrain_effect.h"

#include <cstdlib>

#include "board/hex_geometry.h"
#include "board/los_queries.h"
#include "state/document.h"
#include "state/terrain_chart.h"

namespace gh {
namespace {

bool In(int value, int first, int last) { return value >= first && value <= last; }
bool Is_Kill(IftResult r) { return In(r.v, IFT_1KIA.v, IFT_7KIA.v); }

} // namespace

int Get_Hex_TEM(const CQARVDoc& doc, int x, int y, int afv)
{
    const HexRecord& hex = doc.hex(x, y);
    auto def = [&](int row) { return int(doc.terrainChart[row][TC_DEF]); };
    int e = 0;
    // The later tests overwrite e, so a feature row replaces the terrain row; of the buildings and
    // rubble, the last match wins. Grain uses its own chart row only in months 6 to 9 and counts
    // as clear otherwise.
    if (hex.terrain == TER_CLEAR) e = def(TC_ROW_CLEAR);
    else if (hex.terrain == TER_GRAIN) e = def(In(doc.scenario.month, 6, 9) ? TC_ROW_GRAIN : TC_ROW_CLEAR);
    else if (In(hex.terrain, TER_HILL_1, TER_HILL_4)) e = def(TC_ROW_HILL_1 + hex.terrain - TER_HILL_1);
    else if (hex.terrain == TER_BRUSH || In(hex.terrain, TER_BRUSH_1, TER_BRUSH_4)) e = def(TC_ROW_BRUSH);
    if (hex.feature == TER_ORCHARD) e = def(TC_ROW_ORCHARD);
    if (hex.terrain == TER_WOODS || In(hex.terrain, TER_WOODS_1, TER_WOODS_4)) e = def(TC_ROW_WOODS);
    if (In(hex.feature, FEAT_WOOD_BUILDING, FEAT_WOOD_BUILDING_LAST)) e = def(TC_ROW_WOOD_BUILDING);
    if (In(hex.feature, FEAT_LUMBERYARD, FEAT_LUMBERYARD_LAST)) e = def(TC_ROW_LUMBERYARD);
    if (In(hex.feature, FEAT_STONE_BUILDING, FEAT_STONE_BUILDING_LAST)) e = def(TC_ROW_STONE_BUILDING);
    if (hex.feature == FEAT_WOOD_RUBBLE) e = def(TC_ROW_WOOD_RUBBLE);
    if (hex.feature == FEAT_STONE_RUBBLE) e = def(TC_ROW_STONE_RUBBLE);

    // Overlays and wrecks raise e to a floor, while debris, crag and fortified add 1 on top.
    // Example: where the chart gives 0, a hex with shell holes and debris gives 1, then 2.
    if (e < 1 && hex.overlay == OVL_SHELL_HOLES) e = 1;
    if (e < 2 && hex.overlay == OVL_TRENCH) e = 2;
    if (hex.overlay == OVL_DEBRIS || hex.overlay == OVL_CRAG || hex.overlay == OVL_FORTIFIED) ++e;
    if (e < 1 && hex.wreck == WRECK) e = 1;
    // A stopped vehicle of the side holding the hex gives cover to the others there.
    if (e < 1 && hex.afv < AFV_RECORDS && hex.afv != afv && doc.afvs[hex.afv].stopped &&
        doc.afvs[hex.afv].side == hex.control)
        e = 1;
    return e;
}

int FP_To_IFT_Column(int firepower)
{
    // Example: firepower 12 gives column 11, firepower 1 gives column 0, and firepower 40 gives
    // column 35.
    if (firepower >= 36) return 35;
    if (firepower >= 2) return firepower - 1;
    return 0;
}

IftResult Raise_KIA_Result(IftResult a, IftResult b)
{
    // 7KIA cannot be raised. A NONE result takes any kill, and a result from 1KIA to 6KIA takes
    // only a higher kill. These range tests need the kill codes to be contiguous and rising.
    if (a == IFT_7KIA) return a;
    bool aBelowEveryKill = a == NONE;
    if ((aBelowEveryKill || In(a.v, IFT_1KIA.v, IFT_6KIA.v)) && Is_Kill(b) && (aBelowEveryKill || b.v > a.v)) return b;
    return a;
}

int Firer_Higher_Than_Target(const CQARVDoc& doc, int x1, int y1, int x2, int y2)
{
    return Get_Hex_Level(doc, x1, y1) - Get_Hex_Level(doc, x2, y2) >= 1;
}

int Levels_Differ_By_Two(const CQARVDoc& doc, int x1, int y1, int x2, int y2)
{
    return std::abs(Get_Hex_Level(doc, x1, y1) - Get_Hex_Level(doc, x2, y2)) >= 2;
}

int Firer_Higher_Beyond_Gap(const CQARVDoc& doc, int x1, int y1, int x2, int y2)
{
    // d is positive only when the firer stands higher. Example: a firer 2 levels up at 3 hexes
    // gives true, and at 2 hexes gives false.
    int d = Get_Hex_Level(doc, x1, y1) - Get_Hex_Level(doc, x2, y2);
    return d > 0 && Hex_Distance(x1, y1, x2, y2) > d;
}

int Adjacent_Two_Levels_Apart(const CQARVDoc& doc, int x1, int y1, int x2, int y2)
{
    // The level difference may go either way, because Levels_Differ_By_Two takes the absolute
    // difference.
    return Hex_Distance(x1, y1, x2, y2) == 1 && Levels_Differ_By_Two(doc, x1, y1, x2, y2);
}

int Is_Water_Without_Bridge(const CQARVDoc& doc, int x, int y)
{
    const HexRecord& hex = doc.hex(x, y);
    // Bridges are a range of road codes; water with any of them counts as bridged.
    return hex.terrain == TER_WATER && !In(hex.road, BRIDGE, BRIDGE_LAST);
}

int Is_Bridge_Hex(const CQARVDoc& doc, int x, int y)
{
    const HexRecord& hex = doc.hex(x, y);
    return hex.terrain == TER_WATER && In(hex.road, BRIDGE, BRIDGE_LAST);
}

int Is_Not_Water_Hex(const CQARVDoc& doc, int x, int y) { return doc.hex(x, y).terrain != TER_WATER; }

} // namespace gh
