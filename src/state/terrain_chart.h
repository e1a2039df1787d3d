#pragma once
// The terrain chart: movement costs of personnel and of the three vehicle kinds, and the
// defensive terrain modifier of personnel, per terrain row.

#include <array>
#include <cstdint>

namespace gh {

// Columns of the chart.
enum TerrainChartColumn {
    TC_PERSONNEL = 0,      // infantry movement cost
    TC_ARMOURED_CAR = 1,   // vehicle movement costs (read in rows 0, 1, 6 and 7 only)
    TC_FULLY_TRACKED = 2,
    TC_HALF_TRACK = 3,
    TC_DEF = 4,            // defensive terrain modifier of personnel
    TERRAIN_CHART_COLUMNS = 6,
};

// Rows of the chart (15 to 17 carry no row).
enum TerrainChartRow {
    TC_ROW_CLEAR = 0, TC_ROW_GRAIN = 1, TC_ROW_HILL_1 = 2, TC_ROW_HILL_2 = 3, TC_ROW_HILL_3 = 4,
    TC_ROW_HILL_4 = 5, TC_ROW_BRUSH = 6, TC_ROW_ORCHARD = 7, TC_ROW_WOODS = 8,
    TC_ROW_WOOD_BUILDING = 9, TC_ROW_STONE_BUILDING = 10, TC_ROW_DIRT_ROAD = 11,
    TC_ROW_PAVED_ROAD = 12, TC_ROW_WOOD_RUBBLE = 13, TC_ROW_STONE_RUBBLE = 14,
    TC_ROW_LUMBERYARD = 18,
    TERRAIN_CHART_ROWS = 19,
};

// Personnel costs of 5000 and above are codes: 5001 stands for 1.5 and 5002 for 2.0.
inline constexpr int16_t TC_COST_ONE_AND_HALF = 5001;
inline constexpr int16_t TC_COST_TWO = 5002;

using TerrainChart = std::array<std::array<int16_t, TERRAIN_CHART_COLUMNS>, TERRAIN_CHART_ROWS>;

const TerrainChart& Standard_Terrain_Chart();

} // namespace gh
