// The hex under a pointer, the centring origin and the jump map's cells: plain arithmetic on
// the map geometry, checked against worked cases.

#include <gtest/gtest.h>

#include "view/map_hit_test.h"

#include "state/map_geometry_table.h"

namespace gh {
namespace {

// A hexagon mask of the cell's shape: pointed top at (31, 0) and bottom at (31, 70), upright
// sides at x 0 and 61 from y 17 to 53.
Raster Hexagon_Mask()
{
    Raster mask(HEX_CELL_WIDTH, HEX_CELL_HEIGHT, 0);
    for (int y = 0; y < HEX_CELL_HEIGHT; ++y)
        for (int x = 0; x < HEX_CELL_WIDTH; ++x) {
            const int fromMiddle = std::abs(2 * x - 61);  // 0 .. 61
            const int reach = y < 17 ? y * 61 / 17 : y > 53 ? (70 - y) * 61 / 17 : 61;
            if (fromMiddle <= reach) mask.at(x, y) = 0xFFFFFF;
        }
    return mask;
}

struct PointCase {
    const char* what;
    MapWindowSpan span;
    int x, y;
    MapCell expected;
};

TEST(MapHitTest, HexUnderPoint)
{
    const Raster mask = Hexagon_Mask();
    const MapWindowSpan origin{0, 0, true, 13, 16};
    const MapWindowSpan oddFirst{4, 7, false, 13, 16};
    const PointCase cases[] = {
        {"centre of the first hex", origin, 31, 35, {0, 0}},
        {"centre of an odd row's hex", origin, 62 + 31 + 31, 53 + 35, {1, 1}},
        {"centre of an even row's hex", origin, 5 * 62 + 31, 2 * 53 + 35, {5, 2}},
        {"bottom point of the upper hex", origin, 31, 68, {0, 0}},
        {"overlap where the upper mask is black", origin, 62, 60, {0, 1}},
        {"left corner of an odd row, left of its first cell", origin, 10, 53 + 35, {}},
        {"shifted first row: its first hex", oddFirst, 31 + 31, 35, {4, 7}},
        {"shifted first row: the next row is not shifted", oddFirst, 31, 53 + 35, {4, 8}},
        {"right of the last visible column", origin, 17 * 62 + 31, 35, {}},
        {"above the window", origin, 31, -1, {}},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Hex_Under_Point(mask, c.span, c.x, c.y), c.expected);
    }
    EXPECT_EQ(Hex_Under_Point(Raster(), origin, 31, 35), MapCell{}) << "no mask, no hex";
}

TEST(MapHitTest, TheLastVisibleRowAndColumnStopAtTheMapEdge)
{
    const MapWindowSpan bottomRight{26, 86, true, 13, 16};
    const Raster mask = Hexagon_Mask();
    EXPECT_EQ(Hex_Under_Point(mask, bottomRight, 13 * 62 + 31, 10 * 53 + 35), (MapCell{39, 96}));
    EXPECT_EQ(Hex_Under_Point(mask, bottomRight, 14 * 62 + 31, 10 * 53 + 35), MapCell{});
    EXPECT_EQ(Hex_Under_Point(mask, bottomRight, 31, 11 * 53 + 35), MapCell{});
}

TEST(MapHitTest, FirstRowParity)
{
    EXPECT_EQ(First_Row_Even_For(0, 0), 1);
    EXPECT_EQ(First_Row_Even_For(7, 1), 0);
    EXPECT_EQ(First_Row_Even_For(8, 0), 0);
    EXPECT_EQ(First_Row_Even_For(8, 1), 1);
}

struct CentringCase {
    int screenWidth, screenHeight, x, y;
    MapCell expected;
};

TEST(MapHitTest, CentringOrigin)
{
    const CentringCase cases[] = {
        {1024, 768, 20, 50, {13, 45}},  // a 14, b 46: an even row takes one off both
        {1024, 768, 3, 2, {1, 1}},      // within the shifts: 1 and 1
        {1024, 768, 0, 0, {0, 0}},
        {1024, 768, 7, 5, {1, 1}},      // a 1, b 1
        {1024, 768, 39, 96, {27, 87}},  // the window ends on the last column and row, odd row kept
        {1024, 768, 37, 95, {27, 87}},  // b 91 held to 87
        {3840, 2160, 30, 50, {0, 41}},  // 39 visible columns: column 0 always
        {3840, 2160, 39, 9, {0, 1}},
        {1280, 960, 12, 0, {3, 0}},     // row 0 stays 0, the column goes down by one
        {1920, 1080, 17, 3, {4, 1}},
        {1280, 1024, 35, 90, {22, 81}},  // a 27 held to 23, b 83 to 82, even: one off both
    };
    for (const CentringCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenWidth << "x" << c.screenHeight << " (" << c.x << ", " << c.y << ")");
        const MapGeometryRow* row = Find_Map_Geometry(c.screenWidth, c.screenHeight);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Centring_Origin(c.x, c.y, *row), c.expected);
    }
}

TEST(MapHitTest, JumpMapCells)
{
    EXPECT_EQ(Jump_Point_To_Cell(0, 0), (MapCell{0, 0}));
    EXPECT_EQ(Jump_Point_To_Cell(3, 2), (MapCell{0, 0}));
    EXPECT_EQ(Jump_Point_To_Cell(4, 2), (MapCell{1, 0}));
    EXPECT_EQ(Jump_Point_To_Cell(5, 3), (MapCell{0, 1}));   // odd rows start 2 pixels right
    EXPECT_EQ(Jump_Point_To_Cell(6, 3), (MapCell{1, 1}));
    EXPECT_EQ(Jump_Point_To_Cell(1, 3), (MapCell{-1, 1}));  // before the first cell of an odd row
    EXPECT_EQ(Jump_Point_To_Cell(0, 3), (MapCell{-1, 1}));
    EXPECT_EQ(Jump_Point_To_Cell(10, -1), (MapCell{2, -1}));
    EXPECT_EQ(Jump_Point_To_Cell(159, 290), (MapCell{39, 96}));
}

TEST(MapHitTest, TheJumpMapEnlargesThePlayingAreaAndClicksFindTheirHex)
{
    struct FitCase {
        const char* name;
        CellSpan area;
        double scale;
    };
    const FitCase cases[] = {
        {"one board at the corner", {0, 9, 0, 32}, 3.0},
        {"one board inside the map", {10, 19, 33, 65}, 3.0},
        {"two boards side by side", {0, 19, 0, 32}, 1.0 * 168 / (4 * 20 + 2 + 4)},
        {"a long strip", {5, 14, 0, 96}, 320.0 / (3 * 96 + 4 + 4)},
        {"the whole map", {0, 39, 0, 96}, 1.0},
        {"no board at all", {}, 1.0},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        const JumpFit fit = Jump_Fit(c.area, 168, 320);
        EXPECT_DOUBLE_EQ(fit.scale, c.scale);
        const CellSpan area = c.area.firstColumn > c.area.lastColumn ? CellSpan{0, 39, 0, 96} : c.area;
        for (int row = area.firstRow; row <= area.lastRow; ++row)
            for (int column = area.firstColumn; column <= area.lastColumn; ++column) {
                // The middle of the hex's cell on the miniature, seen in the window, is that hex.
                const double mx = 4 * column + (row % 2 != 0 ? 2 : 0) + 2.0, my = 3 * row + 1.5;
                const QPointF at = Jump_Miniature_To_Window(fit, mx, my);
                ASSERT_GE(at.x(), 0.0);
                ASSERT_LT(at.x(), 168.0);
                ASSERT_GE(at.y(), 0.0);
                ASSERT_LT(at.y(), 320.0);
                ASSERT_EQ(Jump_Window_Point_To_Cell(fit, int(at.x()), int(at.y())), (MapCell{column, row}))
                    << column << ", " << row;
            }
    }
    // The one-board map is centred in the window: as much table left as right of it.
    const JumpFit board = Jump_Fit({0, 9, 0, 32}, 168, 320);
    const QPointF left = Jump_Miniature_To_Window(board, -2, -2);
    const QPointF right = Jump_Miniature_To_Window(board, 4 * 10 + 2 + 2, 3 * 32 + 4 + 2);
    EXPECT_NEAR(left.x(), 168 - right.x(), 1.0);
    EXPECT_NEAR(left.y(), 320 - right.y(), 1.0);
    // Outside the enlarged area a click still finds the hex of the grid there, or none.
    EXPECT_EQ(Jump_Window_Point_To_Cell(board, 0, 0).column, -1);
}

TEST(MapHitTest, JumpOriginKeepsTheParityOfTheRowAtOpeningWithinTheScrollLimits)
{
    // Largest first column 22 and row 83.
    EXPECT_EQ(Jump_Origin({5, 23}, 22, 83, 10), (MapCell{5, 22}));
    EXPECT_EQ(Jump_Origin({5, 24}, 22, 83, 10), (MapCell{5, 24}));
    EXPECT_EQ(Jump_Origin({5, 24}, 22, 83, 7), (MapCell{5, 23}));
    EXPECT_EQ(Jump_Origin({30, 90}, 22, 83, 10), (MapCell{22, 82}));  // clamped, 83 is odd
    EXPECT_EQ(Jump_Origin({30, 90}, 22, 83, 7), (MapCell{22, 83}));
    EXPECT_EQ(Jump_Origin({30, 0}, 22, 83, 3), (MapCell{22, 1}));     // no odd row above row 0
    EXPECT_EQ(Jump_Origin({20, 50}, 0, 61, 0), (MapCell{0, 50}));     // 3840 x 2160
    // A click below the largest row (19 here) stops there, or one row above it when the base row
    // has the other parity.
    EXPECT_EQ(Jump_Origin({7, 31}, 0, 19, 0), (MapCell{0, 18}));
    EXPECT_EQ(Jump_Origin({7, 31}, 0, 19, 1), (MapCell{0, 19}));
    EXPECT_EQ(Jump_Origin({-1, 1}, 22, 83, 0), MapCell{});
    EXPECT_EQ(Jump_Origin({40, 1}, 22, 83, 0), MapCell{});
    EXPECT_EQ(Jump_Origin({0, 97}, 22, 83, 0), MapCell{});
}

} // namespace
} // namespace gh
