/*
 * Lays the map's road runs onto the file's hexes. Lay_Roads checks each run's points and fills
 * each straight stretch between consecutive points with Hex_Line. Each step goes to Join, which
 * gives both hexes the hexside facing the other. The sides gather in one map shared by all runs,
 * so crossing runs merge in a hex. After all runs, each hex's hexside set becomes a code: a bridge
 * on water, otherwise a dirt or paved road pattern.
 */
#include "roads.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "board/hex_geometry.h"
#include "data/road_patterns.h"

namespace gh::scn {

namespace {

struct Cube {
    double q, r, s;
};

// Odd rows are shifted half a hex to the right.
Cube To_Cube(int x, int y)
{
    // The integer term is y / 2 rounded down for y >= 0; for example (3, 2) gives q = 2, r = 2, s
    // = -4.
    double q = x - (y - (y & 1)) / 2;
    return {q, double(y), -q - y};
}

HexPos Round_Cube(double q, double r, double s)
{
    double rq = std::round(q), rr = std::round(r), rs = std::round(s);
    double dq = std::abs(rq - q), dr = std::abs(rr - r), ds = std::abs(rs - s);
    if (dq > dr && dq > ds)
        rq = -rr - rs;
    else if (dr > ds)
        rr = -rq - rs;
    int y = int(rr);
    int x = int(rq) + (y - (y & 1)) / 2;
    return {x, y, 0};
}

// A hex counts only inside the grid and with onMap set, which Lay_Ground does for the playing
// area.
bool On_Map(const ScnData& file, int x, int y)
{
    return Is_Hex_In_Grid(x, y) && file.hex(x, y).onMap != 0;
}

struct RoadHex {
    HexsideSet sides = 0;
    bool paved = false;
    int line = 0;  // the last run through the hex
};

// "the west hexside", "the east, north-east and west hexsides"
std::string Side_List(HexsideSet sides)
{
    std::vector<std::string> names;
    for (int d = 0; d < HEX_DIRECTIONS; ++d)
        if (sides & Hexside_Bit(d)) names.push_back(Hexside_Name(d));
    std::string text = "the ";
    for (size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return text + (names.size() == 1 ? " hexside" : " hexsides");
}

// Joins a to its neighbour b in the road: each leaves by the side facing the other.
void Join(std::map<std::pair<int, int>, RoadHex>& road, const ScnData& file, const HexPos& a, const HexPos& b,
          const RoadRun& run)
{
    int d = Neighbour_Direction(a.x, a.y, b.x, b.y);
    for (const auto& [hex, side] : {std::pair{a, d}, std::pair{b, Opposite_Direction(d)}}) {
        // An off-map end gets no entry, so a road leaving the map shows only as the on-map hex's
        // side toward the edge.
        if (!On_Map(file, hex.x, hex.y)) continue;
        RoadHex& r = road[{hex.x, hex.y}];
        r.sides = HexsideSet(r.sides | Hexside_Bit(side));
        // Paved wins: a hex touched by any paved run is paved even when dirt runs also cross it.
        r.paved = r.paved || run.paved;
        r.line = run.line;
    }
}

} // namespace

const char* Hexside_Name(int direction)
{
    // Directions run east, north-east, north-west, west and on round, so d and d + 3 are opposite
    // hexsides, which the bridge test relies on.
    static const char* kNames[HEX_DIRECTIONS] = {"east", "north-east", "north-west", "west", "south-west", "south-east"};
    return direction >= 0 && direction < HEX_DIRECTIONS ? kNames[direction] : "?";
}

std::vector<HexPos> Hex_Line(const HexPos& a, const HexPos& b)
{
    Cube ca = To_Cube(a.x, a.y), cb = To_Cube(b.x, b.y);
    // n is the cube distance, and the line holds n + 1 hexes with both ends included: (0, 0) to
    // (2, 0) gives n = 2 and three hexes.
    int n = int(std::max({std::abs(ca.q - cb.q), std::abs(ca.r - cb.r), std::abs(ca.s - cb.s)}));
    std::vector<HexPos> line;
    for (int i = 0; i <= n; ++i) {
        // n == 0 means a and b are one hex, which yields that single hex without dividing. The
        // three nudges sum to zero, so each point keeps q + r + s = 0.
        double t = n == 0 ? 0.0 : double(i) / n;
        // A nudge keeps points that fall on a hexside on one side of it.
        HexPos p = Round_Cube(ca.q + (cb.q - ca.q) * t + 1e-6, ca.r + (cb.r - ca.r) * t + 2e-6,
                              ca.s + (cb.s - ca.s) * t - 3e-6);
        // Lay_Roads overwrites this line with the line of the run point the stretch ends at.
        p.line = a.line;
        line.push_back(p);
    }
    return line;
}

void Lay_Roads(const std::vector<RoadRun>& runs, ScnData& file, Problems& problems)
{
    std::map<std::pair<int, int>, RoadHex> road;
    for (const RoadRun& run : runs) {
        if (run.points.size() < 2) {
            problems.add(run.line, "road: a run needs at least two hexes");
            continue;
        }
        bool good = true;
        for (size_t i = 0; i < run.points.size(); ++i) {
            const HexPos& p = run.points[i];
            bool end = i == 0 || i + 1 == run.points.size();
            // Only the first and last points may lie off the map. All points are checked before
            // anything is joined, so such a run lays no road at all.
            if (!On_Map(file, p.x, p.y) && !end) {
                problems.add(p.line, Format("road: hex (%d, %d) is off the map; a road leaves the map only at the ends of "
                                            "its run",
                                            p.x, p.y));
                good = false;
            }
        }
        if (!good) continue;
        for (size_t i = 0; i + 1 < run.points.size(); ++i) {
            const HexPos& a = run.points[i];
            const HexPos& b = run.points[i + 1];
            bool offMap = !On_Map(file, a.x, a.y) || !On_Map(file, b.x, b.y);
            // A step to or from an off-map end is not filled by Hex_Line and must be one neighbour
            // step.
            if (offMap) {
                if (Neighbour_Direction(a.x, a.y, b.x, b.y) < 0) {
                    problems.add(b.line, Format("road: (%d, %d) and (%d, %d) are not neighbours; a run leaves the map "
                                                "by one step from its last hex on the map",
                                                a.x, a.y, b.x, b.y));
                    // Only this step is skipped; the run's other steps are still laid.
                    continue;
                }
                Join(road, file, a, b, run);
                continue;
            }
            std::vector<HexPos> steps = Hex_Line(a, b);
            for (size_t k = 0; k + 1 < steps.size(); ++k) {
                HexPos from = steps[k], to = steps[k + 1];
                from.line = to.line = b.line;
                // A straight stretch between on-map points can pass an off-map hex. The rest of
                // that stretch is dropped, and steps already joined stay.
                if (!On_Map(file, to.x, to.y)) {
                    problems.add(b.line, Format("road: the run from (%d, %d) to (%d, %d) crosses hex (%d, %d), which is off "
                                                "the map",
                                                a.x, a.y, b.x, b.y, to.x, to.y));
                    break;
                }
                Join(road, file, from, to, run);
            }
        }
    }

    for (const auto& [key, r] : road) {
        ScnHexRecord& hex = file.hex(key.first, key.second);
        if (hex.terrain == TER_WATER) {
            // A bridge needs exactly the two opposite hexsides of one axis: 0 is east and west, 1
            // is north-east and south-west, 2 is north-west and south-east. The axis is added to
            // BRIDGE.
            int bridge = -1;
            for (int axis = 0; axis < 3; ++axis)
                if (r.sides == (Hexside_Bit(axis) | Hexside_Bit(axis + 3))) bridge = axis;
            if (bridge < 0) {
                problems.add(r.line, Format("road: the road leaves water hex (%d, %d) by %s; a bridge carries "
                                            "one straight road across its hex (east-west, north-east to south-west or "
                                            "north-west to south-east)",
                                            key.first, key.second, Side_List(r.sides).c_str()));
                continue;
            }
            hex.road = int16_t(BRIDGE + bridge);
            continue;
        }
        // A negative pattern means no road picture has this hexside set. Otherwise the pattern
        // index is added to the dirt or paved base code.
        int pattern = Road_Pattern_For_Sides(r.sides);
        if (pattern < 0) {
            problems.add(r.line, Format("road: the road leaves hex (%d, %d) by %s; no road pattern has "
                                        "these hexsides",
                                        key.first, key.second, Side_List(r.sides).c_str()));
            continue;
        }
        hex.road = int16_t((r.paved ? ROAD_PAVED : ROAD_DIRT) + pattern);
    }
}

} // namespace gh::scn
