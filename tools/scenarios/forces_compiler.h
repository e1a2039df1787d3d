#pragma once
// The forces of the two sides: [side_a] and [side_b] with their counters.
//
//   [side_a]
//   nationality = "german"            # german, russian, american, british
//   posture     = "hold"              # the computer opponent's posture: "advance" or "hold"
//   artillery   = ["150mm"]           # at most two off-board artillery modules
//   briefing    = "..."               # the side's part of the description
//   [[side_a.units]]    type = "SQUAD: 1st Line", count = 4, zone = 1, turn = 1,
//                       experience = "average", weapons = ["LIGHT MG"], fanatic, stealthy,
//                       mission = { kind = "advance" | "hold" | "take", hex = [x, y] }
//   [[side_a.guns]]     type = "7.5cm PaK 40 AT", count = 1, zone = 2, facing = 0..5, emplaced
//   [[side_a.vehicles]] type = "PzKpfw IVH", count = 2, zone = 3, turn = 4, facing = 0..5, crew_exposed
//   [[side_a.weapons]]  type = "LIGHT MG", hex = [x, y]          # a weapon lying in a hex
//
// Where a counter starts: `hex` places it on the map at the start; `zone` lets its player set
// it up in that set-up zone of its side (on turn 1, or as a reinforcement on a later `turn`);
// with neither it is set up on any hex that belongs to no zone. `turn` counts game turns as
// the players see them (1 = the start). Each gun comes with a crew of its nationality.

#include <array>

#include <toml++/toml.h>

#include "compile_problems.h"
#include "map_compiler.h"
#include "state/scenario_file.h"

namespace gh::scn {

struct SideSource {
    Nationality nationality = NONE;
    const toml::table* table = nullptr;
    int line = 0;
};

// Fills the counter tables, the hex stacks of the counters placed at the start, the artillery
// modules and the postures.
void Compile_Forces(const std::array<SideSource, 2>& sides, const MapInfo& map, int turns, ScnData& file,
                    Problems& problems);

} // namespace gh::scn
