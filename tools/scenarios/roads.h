#pragma once
// Roads written as runs of hexes. Each run goes from hex to neighbouring hex; two hexes of a
// run further apart are joined by the straight hex line between them. A hex takes the road
// pattern whose hexsides are exactly the sides its runs leave it by (where runs cross or
// branch, the sides of all of them), paved when any of its runs is paved. A run may begin or
// end one step outside the playing area: it then leaves the map by that side. Over water the
// road becomes a bridge, which carries one straight road across its hex.

#include <vector>

#include "compile_problems.h"
#include "state/scenario_file.h"
#include "toml_fields.h"

namespace gh::scn {

struct RoadRun {
    bool paved = false;
    std::vector<HexPos> points;  // as written; consecutive points joined by hex lines
    int line = 0;
};

// The hexes of the straight hex line from a to b, both included.
std::vector<HexPos> Hex_Line(const HexPos& a, const HexPos& b);

// Lays the runs on the file's hexes (their `road` codes). A hex counts as on the map when it
// lies in the grid and is part of the playing area.
void Lay_Roads(const std::vector<RoadRun>& runs, ScnData& file, Problems& problems);

// The name of a hexside ("east", "north-east", ...).
const char* Hexside_Name(int direction);

} // namespace gh::scn
