#pragma once
// The ground of a scenario map: one letter per hex for the terrain, its building, rubble or
// overlay, and a second grid of digits for the ground level (hills 1 to 4). The grids start
// at hex (0, 0), one text per row of hexes; a map of one board is 10 letters by 33 rows, the
// whole map 40 by 97.
//
// Terrain letters:
//   .  clear          g  grain          b  brush          w  woods         o  orchard
//   ~  water          W  wood building  S  stone building F  fortified stone building
//   L  lumberyard     r  wood rubble    R  stone rubble   t  trench        x  shell holes
//   d  debris         c  crag           #  not part of the playing area
// Level digits: 0 (or .) to 4. Woods, brush, orchards, buildings, rubble and overlays may
// stand on a hill; grain and water lie at level 0.

#include <vector>

#include <toml++/toml.h>

#include "compile_problems.h"
#include "state/scenario_file.h"

namespace gh::scn {

struct GroundHex {
    char letter = '#';
    int level = 0;
};

struct Ground {
    int width = 0;
    int height = 0;
    std::vector<GroundHex> hexes;  // row by row: index y * width + x

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    const GroundHex& at(int x, int y) const { return hexes[size_t(y) * size_t(width) + size_t(x)]; }
};

// Reads the two grids ("terrain" is required, "levels" optional); the grids' rows are lists of
// texts so that each row keeps its own source line.
Ground Read_Ground(const toml::array* terrain, const toml::array* levels, int mapLine, Problems& problems);

// Writes the ground into the file's hexes: terrain, building or rubble, overlay, and the
// playing area (on the map and unshaded). Hexes outside the grids stay off the playing area.
// Buildings get a picture of their material chosen by their place, so a village does not
// repeat one house.
void Lay_Ground(const Ground& ground, ScnData& file);

// The picture a building or rubble letter gets at (x, y); NONE for a letter without one.
int Building_Code_For(char letter, int x, int y);

} // namespace gh::scn
