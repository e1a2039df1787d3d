#pragma once
// What the line-of-sight test asks of the map: ground levels, obstacle heights, smoke, which hex
// owns a pixel of the line-of-sight image, the colours a line meets, and whether a step between
// two hexes follows a road across their hexside.

#include <cstdint>
#include <functional>

#include "game/hex_pair.h"
#include "state/hex_codes.h"

namespace gh {

class Game;
class CQARVDoc;

// Ground level 0..4 of a hex, from its terrain.
int Get_Hex_Level(const CQARVDoc& doc, int x, int y);
// The same; the four further arguments are not used.
int Get_Hex_Level_Ex(const CQARVDoc& doc, int x, int y, int, int, int, int);
// Obstacle height 0..6 of hex (x, y) on the line from hex 1 to hex 2; lineMeetsWhite answers
// (asked only when it matters) whether that line meets the white of a building.
int Get_Obstacle_Level(const CQARVDoc& doc, int x, int y, int x1, int y1, int x2, int y2,
                       const std::function<bool()>& lineMeetsWhite);
// The same for a hex of this terrain and feature, on a line whose end hexes are of different
// levels or not, in this month; buildingSeen answers, asked only on clear ground and hills,
// whether the hex is a building or rubble whose white the line meets.
template <class BuildingSeen>
int Obstacle_Height(int16_t terrain, int16_t feature, bool endLevelsDiffer, int16_t month, BuildingSeen&& buildingSeen)
{
    int height = 0;
    switch (terrain) {
    case TER_CLEAR: height = buildingSeen() ? 1 : 0; break;
    case TER_HILL_1: case TER_HILL_2: case TER_HILL_3: case TER_HILL_4:
        height = terrain - TER_HILL_1 + 1 + (buildingSeen() ? 1 : 0);
        break;
    case TER_WOODS: case TER_BRUSH_1: height = 1; break;
    case TER_WOODS_1: case TER_BRUSH_2: height = 2; break;
    case TER_WOODS_2: case TER_BRUSH_3: height = 3; break;
    case TER_WOODS_3: case TER_BRUSH_4: height = 4; break;
    case TER_WOODS_4: height = 5; break;
    default: height = 0; break;
    }
    // An orchard in leaf rises between hexes of different levels.
    if (endLevelsDiffer && feature == TER_ORCHARD && month >= 4 && month <= 10) ++height;
    return height;
}

// The smoke hindrance of the two end hexes of a line; of a hex between them.
int Init_Smoke_Hindrance(const CQARVDoc& doc, int x1, int y1, int x2, int y2);
int Add_Smoke_Hindrance(const CQARVDoc& doc, int x, int y);

// The hex owning pixel (px, py) of the line-of-sight image, or (-1, -1).
HexPair Pixel_To_Hex(const Game& g, int px, int py);

// 1 when a pixel of the line from the centre of hex 1 to the centre of hex 2, lying in neither
// end hex, has exactly this colour (0x00BBGGRR). The last two arguments are not used.
int Line_Meets_Colour(Game& g, uint32_t colour, int x1, int y1, int x2, int y2, int = 0, int = 0);

// Answers of the hexside crossing test.
inline constexpr int CROSSING_ROAD = 100;        // the step follows a road across the hexside
inline constexpr int CROSSING_ROAD_FROM = 101;   // road pixels on the source side only
inline constexpr int CROSSING_NONE = 9000;       // no road across, or water on the line
// Whether the step from hex 1 into hex 2 follows a road or bridge across their hexside.
int Check_Hexside_Crossing(Game& g, int x1, int y1, int x2, int y2);

} // namespace gh
