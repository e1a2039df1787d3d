#pragma once
// What the line-of-sight test asks of the map: ground levels, obstacle heights, smoke, which hex
// owns a pixel of the line-of-sight image, the colours a line meets, and whether a step between
// two hexes follows a road across their hexside.

#include <cstdint>
#include <functional>

#include "game/hex_pair.h"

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
