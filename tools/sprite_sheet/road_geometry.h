#pragma once
// Where a road lies in its hex: a band from the hex centre to the middle of each hexside of its
// pattern. The centre is the pixel the line-of-sight walk starts from, (31, 35), so a walk to a
// neighbour's centre across a road hexside stays on road pixels in both hexes.

#include <QPointF>

#include "data/road_patterns.h"

namespace gh::art {

// Half width of the road band of the line-of-sight pictures, in pixels.
inline constexpr double LOS_ROAD_HALF_WIDTH = 3.5;

// The walk's centre pixel of a cell and the end of a road arm (a little beyond the hexside
// middle, so the band reaches the edge of the hexagon), in pixel-index coordinates.
QPointF Road_Centre();
QPointF Road_Arm_End(int side);

// Whether pixel (px, py) lies on the road band of these hexsides (inside the hexagon).
bool Road_Band_Contains(HexsideSet sides, int px, int py, double halfWidth);

} // namespace gh::art
