#pragma once
// What the compiler checks of where counters start, so that a scenario never asks a player to
// do what the placement rules refuse:
// - a counter placed at the start stands on a hex of the playing area that it may occupy
//   (not water without a bridge; a gun not on a crag, a large gun not in a building; a
//   vehicle not in a building, rubble, lumberyard or on a crag, one on wheels or half-tracks
//   not in a trench or debris), with no counter of the other side, and the stack keeps the
//   stacking limits (half-squad equivalents at most 6, at most 4 leaders, one gun, one
//   vehicle, and not a gun beside a vehicle);
// - a set-up zone has room for what its side sets up there on each turn;
// - no nationality carries more than two radios.

#include <array>
#include <map>
#include <tuple>

#include "compile_problems.h"
#include "forces_compiler.h"
#include "map_compiler.h"
#include "state/scenario_file.h"

namespace gh::scn {

class PlacementChecks {
public:
    PlacementChecks(ScnData& file, const MapInfo& map, Problems& problems) : file_(file), map_(map), problems_(problems) {}

    // Puts the unit (a crew with its gun) into the hex's stack; a problem at `line` when it
    // may not stand there.
    void Place_Unit(int side, int unit, const HexPos& hex, int line);
    void Place_Vehicle(int side, int afv, const HexPos& hex, int line);

    // Counts a counter its player sets up in a zone (zone 0: hexes without a zone).
    void Demand_Unit(int side, int unit, int zone, int entryTurn);
    void Demand_Vehicle(int side, int afv, int zone, int entryTurn);

    // The zone and radio checks, once every counter is known.
    void Finish(const std::array<int, NATIONALITY_COUNT>& radios, const std::array<SideSource, 2>& sides);

private:
    struct Load {
        int weight = 0;
        int leaders = 0;
        int guns = 0;
        int largeGuns = 0;
        int tracked = 0;
        int wheeled = 0;
    };
    Load Unit_Load(int unit) const;
    bool Refuse(int line, const HexPos& hex, const char* why);

    ScnData& file_;
    const MapInfo& map_;
    Problems& problems_;
    std::map<std::pair<int, int>, int> hexSide_;            // side holding a placed hex
    std::map<std::pair<int, int>, Load> placed_;            // the stacks placed at the start
    std::map<std::tuple<int, int, int>, Load> demand_;      // (side, zone, entry turn)
};

// Guns that may not stand in a building or rubble.
bool Is_Large_Gun(int type);

} // namespace gh::scn
