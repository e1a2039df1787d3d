/*
 * Fills HexMetrics from the fixed cell constants and from the geometry table's row for the screen
 * size.
 */
#include "render/map_geometry.h"

namespace gh {

void Set_Map_Geometry(HexMetrics& m, int screenWidth, int screenHeight, int boardRows,
                      int boardColumns)
{
    m.columnStep = HEX_CELL_WIDTH;
    m.cellHeight = HEX_CELL_HEIGHT;
    m.oddRowShift = HEX_ODD_ROW_SHIFT;
    m.rowStep = HEX_ROW_STEP;
    const MapGeometryRow* row = Find_Map_Geometry(screenWidth, screenHeight);
    // The four cell metrics are set before the lookup. A size with no row still gets them and
    // returns with the rest untouched.
    if (!row) return;
    m.visibleRows = row->visibleRows;
    m.visibleColumns = row->visibleColumns;
    m.rightPanelWidth = row->rightPanelWidth;
    m.bottomPanelHeight = row->bottomPanelHeight;
    m.centreShiftLeft = row->centreShiftLeft;
    m.centreShiftUp = row->centreShiftUp;
    // Narrowed to int16_t; with no limit the old values stay.
    if (const std::optional<ScrollLimit> limit = Map_Scroll_Limit(screenWidth, screenHeight, boardRows, boardColumns)) {
        m.scrollLimitRow = int16_t(limit->row);
        m.scrollLimitColumn = int16_t(limit->column);
    }
}

} // namespace gh
