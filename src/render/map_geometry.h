#pragma once
// The view's hex metrics for a screen size and a map, from the geometry table of
// state/map_geometry_table.h.

#include <cstdint>

#include "board/los_image.h"  // the hex cell metrics: 62 x 70, rows 53 apart, odd rows +31
#include "state/map_geometry_table.h"

namespace gh {

// The view's hex metrics: the fixed four, then what the screen size and the map decide.
struct HexMetrics {
    int16_t columnStep = 0;
    int16_t cellHeight = 0;
    int16_t oddRowShift = 0;
    int16_t rowStep = 0;
    int16_t visibleRows = 0;
    int16_t visibleColumns = 0;
    // The furthest origin row (the boards' last row on screen), and the column the origin may
    // still step right from (Furthest_Origin_Column).
    int16_t scrollLimitRow = 0;
    int16_t scrollLimitColumn = 0;
    int16_t rightPanelWidth = 0;
    int16_t bottomPanelHeight = 0;
    int16_t centreShiftLeft = 0;
    int16_t centreShiftUp = 0;
};

// The furthest the map's origin goes right: a step right is taken while the origin column is not
// past the column limit, so the map's last column comes on screen.
inline int Furthest_Origin_Column(const HexMetrics& m) { return m.scrollLimitColumn + 1; }

// Fills the metrics for a screen size (a size without a row leaves the size-dependent values)
// and a map of the given boards; board counts out of range (rows 1..3, columns 1..4) leave both
// scroll limits as they were.
void Set_Map_Geometry(HexMetrics& metrics, int screenWidth, int screenHeight, int boardRows,
                      int boardColumns);

} // namespace gh
