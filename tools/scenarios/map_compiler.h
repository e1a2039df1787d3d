#pragma once
// The [map] table of a scenario source: the ground grids, the road runs, building pictures
// chosen by hand, hex text labels, the set-up zones, exit hexes and victory objectives. The
// hexside edges are derived from the ground.
//
//   [map]
//   terrain = ["....", ...]            # see map_ground.h
//   levels  = ["0011", ...]
//   [[map.roads]]     kind = "dirt" | "paved", path = [[x, y], [x, y], ...]
//   [[map.buildings]] hex = [x, y], code = 4312          # a picture chosen by hand
//   [[map.labels]]    hex = [x, y], text = "Vellmoor", size = 1..3, colour = "black" | "amber" | "blue" | "white"
//   [[map.zones]]     side = "a" | "b", number = 1..30, rect = [x1, y1, x2, y2], hexes = [[x, y], ...],
//                     squad_limit = 1 | 2, facing = 0..5, deploy_roll = true
//   [[map.exits]]     side = "a" | "b", rect = [...], hexes = [...]
//   [[map.objectives]] hex = [x, y], points = 5, held_by = "a" | "b", name = "the chapel"

#include <array>
#include <map>
#include <string>
#include <vector>

#include <toml++/toml.h>

#include "compile_problems.h"
#include "state/scenario_file.h"
#include "toml_fields.h"

namespace gh::scn {

struct ZoneArea {
    int line = 0;
    std::vector<HexPos> hexes;
    int squadLimit = HEX_SQUAD_LIMIT_NONE;
};

struct MapInfo {
    int width = 0;
    int height = 0;
    // By (side 0 = A, 1 = B, zone number 1..30).
    std::map<std::pair<int, int>, ZoneArea> zones;
    // The names the description gives objectives, by hex.
    std::map<std::pair<int, int>, std::string> objectiveNames;
};

MapInfo Compile_Map(const toml::table& map, const std::array<Nationality, 2>& sides, ScnData& file, Problems& problems);

// A playing-area hex that counters may stand on: on the map and not water without a bridge.
bool Is_Playable(const ScnData& file, int x, int y);

} // namespace gh::scn
