#include "state/map_geometry_table.h"

namespace gh {

constexpr MapGeometryRow MAP_GEOMETRY[16] = {
    // size       rows cols  limit row     limit column     right bottom  centring
    {1024, 768, 9, 12, {22, 54, 86}, {0, 6, 16, 26}, 182, 170, 6, 4},
    {1280, 800, 9, 16, {22, 54, 86}, {0, 2, 12, 22}, 182, 170, 8, 4},
    {1280, 960, 13, 16, {18, 50, 82}, {0, 2, 12, 22}, 182, 150, 8, 6},
    {1280, 1024, 14, 16, {17, 49, 81}, {0, 2, 12, 22}, 182, 158, 8, 7},
    {1360, 768, 9, 16, {22, 54, 86}, {0, 2, 12, 22}, 182, 170, 8, 4},
    {1366, 768, 9, 16, {22, 54, 86}, {0, 2, 12, 22}, 182, 170, 8, 4},
    {1440, 900, 11, 18, {20, 52, 84}, {0, 0, 10, 20}, 210, 170, 9, 5},
    {1536, 864, 11, 19, {20, 52, 84}, {0, 0, 9, 19}, 260, 160, 9, 5},
    {1600, 900, 11, 21, {20, 52, 84}, {0, 0, 7, 17}, 196, 170, 10, 5},
    {1600, 1200, 17, 21, {14, 46, 78}, {0, 0, 7, 17}, 196, 174, 10, 8},
    {1680, 1050, 14, 22, {17, 49, 81}, {0, 0, 6, 16}, 196, 158, 12, 7},
    {1920, 1080, 15, 26, {16, 48, 80}, {0, 0, 2, 12}, 196, 164, 13, 7},
    {1920, 1200, 17, 26, {14, 46, 78}, {0, 0, 2, 12}, 196, 174, 13, 8},
    {2560, 1440, 21, 36, {10, 42, 74}, {0, 0, 0, 2}, 230, 170, 13, 8},
    {2560, 1600, 21, 36, {10, 42, 74}, {0, 0, 0, 2}, 230, 170, 13, 8},
    {3840, 2160, 35, 39, {10, 28, 60}, {0, 0, 0, 0}, 1270, 170, 13, 8},
};

const MapGeometryRow* Find_Map_Geometry(int width, int height)
{
    for (const MapGeometryRow& row : MAP_GEOMETRY)
        if (row.screenWidth == width && row.screenHeight == height) return &row;
    return nullptr;
}

std::optional<ScrollLimit> Map_Scroll_Limit(int screenWidth, int screenHeight, int boardRows, int boardColumns)
{
    const MapGeometryRow* row = Find_Map_Geometry(screenWidth, screenHeight);
    if (!row || boardRows < 1 || boardRows > 3 || boardColumns < 1 || boardColumns > 4) return std::nullopt;
    ScrollLimit limit{row->scrollLimitColumn[boardColumns - 1], row->scrollLimitRow[boardRows - 1]};
    // The boards' last row (32, 64 or 96, the edge row the boards share) comes into view too: the
    // scenarios bring reinforcements on and take pieces off there, so a player must see and click
    // it. The view draws its visible rows and one more, which has room on every screen size.
    limit.row += 1;
    // On the two 1600-wide screens a map of three by three boards scrolls one column further.
    if (screenWidth == 1600 && boardRows == 3 && boardColumns == 3) limit.column = 8;
    return limit;
}

} // namespace gh
