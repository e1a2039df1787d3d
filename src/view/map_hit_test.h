#pragma once
// Where on the map a pointer is, and where the map goes when it is moved to show a hex:
// - the hex under a pixel of the map window (the hex mask decides where cells overlap);
// - the origin that brings a hex towards the middle of the map window;
// - the cell of the jump map's miniature under a pixel, and the origin a click there asks for.
// All of them are plain arithmetic on the map geometry; the view and the jump map apply them.

#include <QPointF>

#include "data/raster.h"
#include "game/hex_pair.h"
#include "render/map_geometry.h"

namespace gh {

inline constexpr int NO_CELL = -1;

struct MapCell {
    int column = NO_CELL;
    int row = NO_CELL;
    bool operator==(const MapCell&) const = default;
};

// The visible window of the map: its first column and row, whether the first row is drawn
// unshifted, and how many rows and columns follow the first.
struct MapWindowSpan {
    int scrollX = 0, scrollY = 0;
    bool firstRowEven = true;
    int visibleRows = 0, visibleColumns = 0;
};

// The first cell, rows top to bottom and columns left to right, whose hex mask is pure white
// under the client pixel (x, y); a cell of none when no cell holds it.
MapCell Hex_Under_Point(const Raster& hexMask, const MapWindowSpan& span, int x, int y);

// The parity rule of the first visible row: 1 for row 0, 0 for an odd row, unchanged otherwise.
int First_Row_Even_For(int scrollY, int current);

// The furthest first column and row of the map window at a screen size: its window then ends on
// the grid's last column and row (39 and 96 less the columns and rows in view). The centring and
// the jump map go no further, whatever the scenario's boards.
MapCell Grid_End_Origin(const MapGeometryRow& geometry);

// The pending origin that moves hex (x, y) towards the middle of the window for a screen size;
// a cell of none when the hex is off the grid. The origin goes no further right or down than the
// column and row whose window ends on the grid's last column and row (39 and 96 less the columns
// and rows in view), whatever the scenario's boards: the window always holds hexes of the grid,
// and with all 39 columns in view the map stays at column 0, where every column shows. The
// arrow keys keep their own limits, which depend on the boards.
MapCell Centring_Origin(int x, int y, const MapGeometryRow& geometry);

// --- the jump map's miniature: rows 3 pixels apart, cells 4 pixels wide, odd rows 2 to the right
inline constexpr int JUMP_ROW_STEP = 3;
inline constexpr int JUMP_COLUMN_STEP = 4;
inline constexpr int JUMP_ROW_SHIFT = 2;

MapCell Jump_Point_To_Cell(int x, int y);

// The pending origin a click on the cell asks for, the row kept to the parity of baseRow (the
// scroll row when the jump map was opened). The origin goes no further than limitColumn and
// limitRow, the largest first column and row: the jump map gives the column and row whose window
// ends on the grid's last column and row (39 and 96 less the columns and rows in view), as the
// centring does, whatever the scenario's boards; the arrow keys keep their own limits. Outside
// the grid nothing is asked (both none); on row 0 with an odd base row the row is 1, the nearest
// row of that parity.
MapCell Jump_Origin(const MapCell& cell, int limitColumn, int limitRow, int baseRow);

// The part of the miniature the jump map window shows and how much it is enlarged: the
// scenario's playing area (its on-map hexes with a little of the table round them), as large
// as the window allows, centred. Enlarged by whole pixels from twice the size up, so the cells
// stay crisp; a playing area as large as the whole map is shown as it is.
struct JumpFit {
    int sourceX = 0, sourceY = 0;  // the miniature pixel at the window's origin point
    int offsetX = 0, offsetY = 0;  // where that pixel lands in the window
    double scale = 1.0;
};

// The cells a playing area spans; an empty span (first > last) stands for the whole grid.
struct CellSpan {
    int firstColumn = 0, lastColumn = -1;
    int firstRow = 0, lastRow = -1;
};

JumpFit Jump_Fit(const CellSpan& area, int windowWidth, int windowHeight);

// The miniature pixel under a window pixel, and back (the top-left corner of the pixel).
QPointF Jump_Window_To_Miniature(const JumpFit& fit, int x, int y);
QPointF Jump_Miniature_To_Window(const JumpFit& fit, double x, double y);

// The cell of the miniature under a pixel of the jump map window.
MapCell Jump_Window_Point_To_Cell(const JumpFit& fit, int x, int y);

} // namespace gh
