/*
 * Turns pixels into map cells and cells into scroll origins, for the map window and for the jump
 * map's miniature. Hex_Under_Point walks the visible rows and columns, switching the odd-row shift
 * on each row, and lets the hex mask settle pixels where cell boxes overlap. Centring_Origin and
 * Jump_Origin clamp an origin, to Grid_End_Origin or to the limits they are given, and then fix
 * the row's parity. Jump_Fit chooses the miniature's source corner, scale and centring offsets.
 * The two conversions undo each other through that fit, so Jump_Window_Point_To_Cell can take a
 * window click back to a cell.
 */
#include "view/map_hit_test.h"

#include <algorithm>
#include <cmath>

#include "state/document.h"

namespace gh {
namespace {

constexpr uint32_t MASK_WHITE = 0xFFFFFFu;
constexpr int LAST_COLUMN = MAP_COLUMNS - 1;
constexpr int LAST_ROW = MAP_ROWS - 1;

bool Mask_White(const Raster& mask, int mx, int my)
{
    // Only the low 24 bits are compared, so the top byte of a mask pixel never changes the test.
    return mask.contains(mx, my) && (mask.at(mx, my) & 0xFFFFFFu) == MASK_WHITE;
}

// Moves a coordinate towards the middle by the centring shift, keeping 0 at 0 and at least 1.
int Shift_Towards_Middle(int value, int shift)
{
    // For example, value 10 with shift 4 gives 6, value 3 gives 1, and 0 stays 0.
    if (value > shift) return value - shift;
    if (value >= 1) return 1;
    return 0;
}

} // namespace

MapCell Hex_Under_Point(const Raster& mask, const MapWindowSpan& span, int x, int y)
{
    int offset = span.firstRowEven ? 0 : HEX_ODD_ROW_SHIFT;
    // The bounds are inclusive, so one row and one column past the visible count are tested,
    // clamped to the grid.
    const int lastRow = std::min(span.scrollY + span.visibleRows, LAST_ROW);
    const int lastColumn = std::min(span.scrollX + span.visibleColumns, LAST_COLUMN);
    for (int r = span.scrollY; r <= lastRow; ++r) {
        const int top = (r - span.scrollY) * HEX_ROW_STEP;
        for (int c = span.scrollX; c <= lastColumn; ++c) {
            const int left = offset + (c - span.scrollX) * HEX_CELL_WIDTH;
            // Boxes are inclusive on both edges, so neighbouring cells share pixels; the mask and
            // the scan order pick the first match.
            if (x < left || x > left + HEX_CELL_WIDTH || y < top || y > top + HEX_CELL_HEIGHT) continue;
            if (Mask_White(mask, x - left, y - top))
                return {std::clamp(c, 0, LAST_COLUMN), std::clamp(r, 0, LAST_ROW)};
        }
        // Rows alternate between unshifted and shifted, starting from the first row's parity.
        offset = offset == 0 ? HEX_ODD_ROW_SHIFT : 0;
    }
    return {};
}

int First_Row_Even_For(int scrollY, int current)
{
    // Row 0 is always unshifted, an odd row always starts shifted, and any other even row keeps
    // the current rule.
    if (scrollY == 0) return 1;
    if (scrollY % 2 != 0) return 0;
    return current;
}

MapCell Grid_End_Origin(const MapGeometryRow& geometry)
{
    return {LAST_COLUMN - geometry.visibleColumns, LAST_ROW - geometry.visibleRows};
}

MapCell Centring_Origin(int x, int y, const MapGeometryRow& geometry)
{
    const int a = Shift_Towards_Middle(x, geometry.centreShiftLeft);
    const int b = Shift_Towards_Middle(y, geometry.centreShiftUp);
    if (a < 0 || a > LAST_COLUMN || b < 0 || b > LAST_ROW) return {};
    const MapCell furthest = Grid_End_Origin(geometry);
    int row = std::min(b, furthest.row);
    int column = std::min(a, furthest.column);
    // The origin row must be odd or 0, the rows the first-row parity rule fixes.
    if (row % 2 == 0) {
        if (column >= 1) --column;
        if (row >= 1) --row;
    }
    return {column, row};
}

MapCell Jump_Point_To_Cell(int x, int y)
{
    // Division rounds toward zero, but a negative position lies before the first cell.
    const int row = y < 0 ? -1 : y / JUMP_ROW_STEP;
    // For example, (9, 4) is in row 1, which is odd, so cx is 7 and the column is 1. On an odd
    // row, x = 1 gives cx = -1 and column -1.
    const int cx = row % 2 != 0 ? x - JUMP_ROW_SHIFT : x;
    const int column = cx < 0 ? -1 : cx / JUMP_COLUMN_STEP;
    return {column, row};
}

MapCell Jump_Origin(const MapCell& cell, int limitColumn, int limitRow, int baseRow)
{
    if (cell.column < 0 || cell.column > LAST_COLUMN || cell.row < 0 || cell.row > LAST_ROW) return {};
    const int column = std::clamp(cell.column, 0, std::max(limitColumn, 0));
    const int row = std::clamp(cell.row, 0, std::max(limitRow, 0));
    // If baseRow is odd, row 4 becomes 3 and row 0 becomes 1.
    if (row % 2 == baseRow % 2) return {column, row};
    return {column, row > 0 ? row - 1 : 1};
}

namespace {

// The table shown round the playing area, in miniature pixels (the edge line and a little more).
constexpr int JUMP_FIT_MARGIN = 2;

} // namespace

JumpFit Jump_Fit(const CellSpan& area, int windowWidth, int windowHeight)
{
    CellSpan span = area;
    if (span.firstColumn > span.lastColumn || span.firstRow > span.lastRow)
        span = {0, LAST_COLUMN, 0, LAST_ROW};
    // An odd row among them reaches two pixels further right.
    const bool oddRow = span.lastRow > span.firstRow || span.firstRow % 2 != 0;
    const int left = JUMP_COLUMN_STEP * span.firstColumn - JUMP_FIT_MARGIN;
    const int top = JUMP_ROW_STEP * span.firstRow - JUMP_FIT_MARGIN;
    const int right = JUMP_COLUMN_STEP * (span.lastColumn + 1) + (oddRow ? JUMP_ROW_SHIFT : 0) + JUMP_FIT_MARGIN;
    const int bottom = JUMP_ROW_STEP * span.lastRow + JUMP_COLUMN_STEP + JUMP_FIT_MARGIN;
    const int width = right - left, height = bottom - top;
    double scale = std::min(double(windowWidth) / width, double(windowHeight) / height);
    // A scale of 2.7 becomes 2, while 1.6 stays fractional.
    if (scale >= 2.0) scale = std::floor(scale);
    // The default fit (scale 1, no offsets) shows the miniature unscaled.
    if (scale < 1.0 || (span.firstColumn == 0 && span.lastColumn == LAST_COLUMN && span.firstRow == 0 &&
                        span.lastRow == LAST_ROW))
        return {};  // the whole map, as it is
    JumpFit fit;
    fit.scale = scale;
    fit.sourceX = left;
    fit.sourceY = top;
    // Centres the area: a window 300 wide, an area 100 wide and scale 2 give offset 50.
    fit.offsetX = int(std::lround((windowWidth - width * scale) / 2.0));
    fit.offsetY = int(std::lround((windowHeight - height * scale) / 2.0));
    return fit;
}

QPointF Jump_Window_To_Miniature(const JumpFit& fit, int x, int y)
{
    return {fit.sourceX + (x - fit.offsetX) / fit.scale, fit.sourceY + (y - fit.offsetY) / fit.scale};
}

QPointF Jump_Miniature_To_Window(const JumpFit& fit, double x, double y)
{
    return {fit.offsetX + (x - fit.sourceX) * fit.scale, fit.offsetY + (y - fit.sourceY) * fit.scale};
}

MapCell Jump_Window_Point_To_Cell(const JumpFit& fit, int x, int y)
{
    const QPointF at = Jump_Window_To_Miniature(fit, x, y);
    // Flooring keeps a fraction such as -0.5 at -1, so it stays before the first cell.
    return Jump_Point_To_Cell(int(std::floor(at.x())), int(std::floor(at.y())));
}

} // namespace gh
