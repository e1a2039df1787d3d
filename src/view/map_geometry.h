#pragma once
// The map window's geometry for each supported screen size: how many rows and columns of hexes
// show, how far the origin may scroll for a map of 1 to 3 board rows and 1 to 4 board columns,
// the control strips right of and below the map, and the shifts that centre a hex.

#include <cstdint>

#include "board/los_image.h"  // the hex cell metrics: 62 x 70, rows 53 apart, odd rows +31

namespace gh {

struct MapGeometryRow {
    int16_t screenWidth, screenHeight;
    int16_t visibleRows, visibleColumns;
    int16_t scrollLimitRow[3];     // by board rows 1..3
    int16_t scrollLimitColumn[4];  // by board columns 1..4
    int16_t rightPanelWidth, bottomPanelHeight;
    int16_t centreShiftLeft, centreShiftUp;
};

extern const MapGeometryRow MAP_GEOMETRY[16];

const MapGeometryRow* Find_Map_Geometry(int width, int height);

// The view's hex metrics: the fixed four, then what the screen size and the map decide.
struct HexMetrics {
    int16_t columnStep = 0;
    int16_t cellHeight = 0;
    int16_t oddRowShift = 0;
    int16_t rowStep = 0;
    int16_t visibleRows = 0;
    int16_t visibleColumns = 0;
    int16_t scrollLimitRow = 0;
    int16_t scrollLimitColumn = 0;
    int16_t rightPanelWidth = 0;
    int16_t bottomPanelHeight = 0;
    int16_t centreShiftLeft = 0;
    int16_t centreShiftUp = 0;
};

// Fills the metrics for a screen size (a size without a row leaves the size-dependent values)
// and a map of the given boards; board counts out of range (rows 1..3, columns 1..4) leave both
// scroll limits as they were.
void Set_Map_Geometry(HexMetrics& metrics, int screenWidth, int screenHeight, int boardRows,
                      int boardColumns);

} // namespace gh
