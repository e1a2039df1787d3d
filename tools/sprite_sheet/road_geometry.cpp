/*
 * Works out where a road lies in its hex cell: a fixed centre pixel, an arm end about four pixels
 * past each hexside middle, and a pixel test that measures the distance to each arm's segment.
 */
#include "road_geometry.h"

#include <algorithm>
#include <cmath>

#include "art_common.h"

namespace gh::art {

QPointF Road_Centre() { return QPointF(31.0, 35.0); }

QPointF Road_Arm_End(int side) {
    // The middle of the hexside lies half way to the neighbour's centre pixel.
    static const QPointF neighbourStep[6] = {{62, 0}, {31, -53}, {-31, -53}, {-62, 0}, {-31, 53}, {31, 53}};
    const QPointF step = neighbourStep[side];
    const double len = std::hypot(step.x(), step.y());
    // Side 0 has step (62, 0) and length 62, so the factor is 0.5 + 4/62 ≈ 0.565 and the arm ends
    // near (66, 35), four pixels beyond the middle at (62, 35).
    return Road_Centre() + step * (0.5 + 4.0 / len);
}

namespace {

double Segment_Distance(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    // Clamping t to [0, 1] keeps the nearest point on the segment, so a pixel past the arm end is
    // measured to the end itself.
    const double t = std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
    const QPointF q = a + ab * t;
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

} // namespace

bool Road_Band_Contains(HexsideSet sides, int px, int py, double halfWidth) {
    if (!Hex_Sprite_Contains(px, py)) {
        return false;
    }
    const QPointF p(px, py);
    for (int side = 0; side < 6; ++side) {
        if ((sides & Hexside_Bit(side)) && Segment_Distance(p, Road_Centre(), Road_Arm_End(side)) <= halfWidth) {
            return true;
        }
    }
    return false;
}

} // namespace gh::art
