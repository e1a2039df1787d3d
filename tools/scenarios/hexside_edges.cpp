/*
 * Fills in each map hex's edge terrain and edge cover by comparing its ground level and terrain
 * with each neighbour's. Terrain_Level supplies the levels, and Derive_Hexside_Edges only writes
 * edges, never clears them.
 */
#include "hexside_edges.h"

#include "board/hex_geometry.h"

namespace gh::scn {

namespace {

bool Is_Cover(int terrain)
{
    return terrain == TER_BRUSH || terrain == TER_WOODS || (terrain >= TER_WOODS_1 && terrain <= TER_BRUSH_4);
}

bool Is_Open(int terrain) { return terrain == TER_CLEAR || terrain == TER_GRAIN || (terrain >= TER_HILL_1 && terrain <= TER_HILL_4); }

// The ground a lower neighbour shows along the side of a higher hex.
int32_t Lower_Ground(int terrain)
{
    if (terrain == TER_WATER || terrain == TER_GRAIN) return terrain;
    int level = Terrain_Level(terrain);
    return level == 0 ? TER_CLEAR : TER_HILL_1 + level - 1;
}

} // namespace

int Terrain_Level(int terrain)
{
    if (terrain >= TER_HILL_1 && terrain <= TER_HILL_4) return terrain - TER_HILL_1 + 1;
    if (terrain >= TER_WOODS_1 && terrain <= TER_WOODS_4) return terrain - TER_WOODS_1 + 1;
    if (terrain >= TER_BRUSH_1 && terrain <= TER_BRUSH_4) return terrain - TER_BRUSH_1 + 1;
    return 0;
}

void Derive_Hexside_Edges(ScnData& file)
{
    for (int x = 0; x < MAP_COLUMNS; ++x) {
        for (int y = 0; y < MAP_ROWS; ++y) {
            ScnHexRecord& hex = file.hex(x, y);
            if (hex.onMap == 0) continue;
            int level = Terrain_Level(hex.terrain);
            for (int d = 0; d < HEX_DIRECTIONS; ++d) {
                HexPair n = Hex_Neighbour(x, y, d);
                if (!Is_Hex_In_Grid(n.x, n.y) || file.hex(n.x, n.y).onMap == 0) continue;
                int beyond = file.hex(n.x, n.y).terrain;
                int beyondLevel = Terrain_Level(beyond);
                // Edge terrain is only set towards a strictly lower neighbour; a level neighbour
                // leaves the edge as it was.
                if (beyondLevel < level) hex.edgeTerrain[d] = Lower_Ground(beyond);
                if (Is_Open(hex.terrain) && Is_Cover(beyond) && beyondLevel >= level) hex.edgeCover[d] = beyond;
            }
        }
    }
}

} // namespace gh::scn
