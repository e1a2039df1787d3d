#pragma once
// The map window's geometry for each supported screen size: how many rows and columns of hexes
// show, how far the origin may scroll for a map of 1 to 3 board rows and 1 to 4 board columns,
// the control strips right of and below the map, and the shifts that centre a hex. (A saved game
// is opened within limits of its own, state/saved_game.cpp.)

#include <cstdint>
#include <optional>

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

// The largest scroll origin (first visible column and row) for a map of the given boards on a
// screen size, with the boards' last row in view; none for a size of no row or board counts out of range (rows 1..3, columns 1..4).
struct ScrollLimit {
    int column;
    int row;
};
std::optional<ScrollLimit> Map_Scroll_Limit(int screenWidth, int screenHeight, int boardRows, int boardColumns);

} // namespace gh
