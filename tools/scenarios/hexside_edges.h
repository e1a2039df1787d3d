#pragma once
// The hexside edges of a map, derived from its ground rather than written by hand:
// - where a hex is higher than its neighbour, the lower ground reaches over that side of the
//   higher hex (edge terrain: the neighbour's ground, clear, grain, a lower hill level, or
//   water), which draws the hill's crest line;
// - where open ground (clear, grain or a hill) borders woods or brush of its own level or
//   higher, the trees or bushes reach over that side of the open hex (edge cover: the code of
//   the woods or brush beyond).
// Only hexes of the playing area get edges, and only towards neighbours of the playing area.

#include "state/scenario_file.h"

namespace gh::scn {

void Derive_Hexside_Edges(ScnData& file);

// Ground level of a terrain code: 1..4 for the hills and the woods and brush on them, else 0.
int Terrain_Level(int terrain);

} // namespace gh::scn
