#pragma once
// Residual fire: Defensive First Fire leaves part of its firepower in the target hex as a
// marker, and every stack that later enters the hex in the same Movement segment is attacked by
// it. A marker only grows within the segment.

#include <array>
#include <cstdint>

namespace gh {

class Game;

inline constexpr int16_t RESIDUAL_FP_1 = 7001;
inline constexpr int16_t RESIDUAL_FP_2 = 7002;
inline constexpr int16_t RESIDUAL_FP_4 = 7003;
inline constexpr int16_t RESIDUAL_FP_6 = 7004;
inline constexpr int16_t RESIDUAL_FP_8 = 7005;
inline constexpr int16_t RESIDUAL_FP_12 = 7006;

struct ResidualMarker {
    int16_t code;
    int firepower;
    int column;  // its fire-table column
};
inline constexpr std::array<ResidualMarker, 6> RESIDUAL_MARKERS = {{
    {RESIDUAL_FP_1, 1, 0},
    {RESIDUAL_FP_2, 2, 1},
    {RESIDUAL_FP_4, 4, 3},
    {RESIDUAL_FP_6, 6, 5},
    {RESIDUAL_FP_8, 8, 7},
    {RESIDUAL_FP_12, 12, 11},
}};

// The column of a marker code; -1 for a code that is not a marker.
int Residual_Marker_Column(int16_t code);

// The column after `steps` steps left on the firepower scale of the fire table; -1 when a step
// leaves column 0.
int Shift_IFT_Column_Left(int column, int steps);

// Leaves the residual firepower of a column in hex (x, y): the marker of the highest table column
// not above it, written only over no marker or a weaker one. A column beyond the strongest
// marker's leaves the strongest marker.
void Place_Residual_Fire(Game& g, int x, int y, int column);

// The attack of the marker of the entered hex on the stack that has just entered it.
void Residual_FP_Attack(Game& g, int moverX, int moverY, int enteredX, int enteredY);

} // namespace gh
