/*
 * Builds a line-of-sight picture of the document's map row by row, as the benchmark yardstick for
 * the engine's picture build. It tiles a background, draws each hex's terrain, hexside, road and
 * building sprites from the sheet, and copies the pixels into a blocked grid. Each cell then gets
 * a colour class and an owning hex, found by testing the hex-shape mask. Cells where either one
 * changes are set to 1 and a distance is spread out from them in two passes. The returned checksum
 * keeps the compiler from dropping the work.
 */
#include "row_by_row_los_paint.h"

#include <vector>

#include "board/los_image.h"
#include "data/los_sprites.h"
#include "data/sheet_sprites.h"

namespace gh::bench {
namespace {

// Wider than the image by the odd-row shift, so that shifted rows fit; cells past the image width
// read as NO_COLOUR.
constexpr int CELLS_WIDTH = LOS_IMAGE_WIDTH + HEX_ODD_ROW_SHIFT;
constexpr int CELLS_HEIGHT = LOS_IMAGE_HEIGHT;
// Serves as the starting "last colour" and as the colour of cells past the image.
constexpr uint32_t NO_COLOUR = 0xFF000000u;
constexpr uint32_t kSearchedColours[] = {
    LOS_WHITE,           LOS_LEVEL_COLOURS[1], LOS_LEVEL_COLOURS[2], LOS_LEVEL_COLOURS[3],
    LOS_LEVEL_COLOURS[4], LOS_ROAD_COLOURS[0], LOS_ROAD_COLOURS[1],  LOS_WATER,
};
// Each table index is a class number 0 to 7; this class, 8, takes every colour not in the table.
constexpr uint8_t OTHER_COLOUR = std::size(kSearchedColours);

int Colour_Class(uint32_t colour)
{
    // A linear search in which the first match wins.
    for (int c = 0; c < OTHER_COLOUR; ++c)
        if (kSearchedColours[c] == colour) return c;
    return OTHER_COLOUR;
}

// Odd rows are shifted right: hex (x, 3) starts at HEX_CELL_WIDTH * x + HEX_ODD_ROW_SHIFT.
int Cell_Origin_X(int x, int y) { return HEX_CELL_WIDTH * x + HEX_ODD_ROW_SHIFT * (y % 2); }
int Cell_Origin_Y(int y) { return HEX_ROW_STEP * y; }

void Draw(Raster& image, int ox, int oy, const Raster& sheet, SpriteRect sprite, BlockOp op)
{
    if (!sprite.exists()) return;
    Block_Transfer(image, ox, oy, sheet, sprite.x, sprite.y, sprite.w, sprite.h, op);
}

void Draw_Pair(Raster& image, int ox, int oy, const Raster& sheet, const LosDraw& draw)
{
    // The shape is ORed in first and the picture is ANDed over it.
    Draw(image, ox, oy, sheet, draw.orShape, BlockOp::Or);
    Draw(image, ox, oy, sheet, draw.andPicture, BlockOp::And);
}

// A grid in 32 x 32 blocks on the ordinary heap.
template <class T>
struct BlockGrid {
    // Each 32 x 32 block is stored as 1024 contiguous entries, blocks in row order. With width 70,
    // blocksX is 3 and cell (33, 5) lands at (0 * 3 + 1) * 1024 + 5 * 32 + 1 = 1185.
    int width = 0, blocksX = 0;
    std::vector<T> cells;
    void assign(int w, int h, T fill)
    {
        width = w;
        blocksX = (w + 31) / 32;
        cells.assign(size_t(blocksX) * ((h + 31) / 32) * 1024, fill);
    }
    T& at(int x, int y) { return cells[(size_t(y / 32) * blocksX + x / 32) * 1024 + size_t(y % 32) * 32 + x % 32]; }
};

// A two-pass chamfer: the forward pass takes the left and upper neighbours, the backward pass the
// right and lower ones. Each interior cell ends at the smallest neighbour value plus 1. Border
// cells are not changed. A neighbour at 255 gives 256, which is never below r, so no value wraps.
void Spread_Reach(std::vector<uint8_t>& reach, int w, int h)
{
    auto relax = [](uint8_t& r, uint8_t n) {
        int candidate = int(n) + 1;
        if (candidate < r) r = uint8_t(candidate);
    };
    for (int y = 1; y < h - 1; ++y) {
        uint8_t* row = &reach[size_t(y) * w];
        const uint8_t* above = row - w;
        for (int x = 1; x < w - 1; ++x) {
            relax(row[x], row[x - 1]);
            relax(row[x], above[x - 1]);
            relax(row[x], above[x]);
            relax(row[x], above[x + 1]);
        }
    }
    for (int y = h - 2; y >= 1; --y) {
        uint8_t* row = &reach[size_t(y) * w];
        const uint8_t* below = row + w;
        for (int x = w - 2; x >= 1; --x) {
            relax(row[x], row[x + 1]);
            relax(row[x], below[x + 1]);
            relax(row[x], below[x]);
            relax(row[x], below[x - 1]);
        }
    }
}

} // namespace

uint64_t Row_By_Row_Los_Paint(const CQARVDoc& doc, const Raster& sheet)
{
    Raster image(LOS_IMAGE_WIDTH, LOS_IMAGE_HEIGHT);
    // 26 tiles of 256 pixels in each direction cover the background.
    for (int i = 0; i < 26; ++i)
        for (int j = 0; j < 26; ++j) Draw(image, 256 * i, 256 * j, sheet, LOS_BACKGROUND_TILE, BlockOp::Copy);
    for (int y = 0; y < MAP_ROWS; ++y)
        for (int x = 0; x < MAP_COLUMNS; ++x) {
            const HexRecord& hex = doc.hex(x, y);
            int ox = Cell_Origin_X(x, y), oy = Cell_Origin_Y(y);
            Draw_Pair(image, ox, oy, sheet, Los_Terrain_Sprites(hex.terrain));
            for (int side = 0; side < 6; ++side) {
                Draw_Pair(image, ox, oy, sheet, Los_Hexside_Sprites(hex.edgeTerrain[side], side));
                Draw_Pair(image, ox, oy, sheet, Los_Hexside_Sprites(hex.edgeCover[side], side));
            }
            Draw_Pair(image, ox, oy, sheet, Los_Road_Sprites(hex.road));
            Draw(image, ox, oy, sheet, Los_Building_Sprite(hex.feature), BlockOp::Or);
        }

    BlockGrid<uint32_t> colours;
    colours.assign(image.width, image.height, 0);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) colours.at(x, y) = image.at(x, y);

    // The mask tests a pixel as inside a hex cell when it is exactly 0xFFFFFF.
    Raster mask(HEX_CELL_WIDTH, HEX_CELL_HEIGHT);
    Draw(mask, 0, 0, sheet, HEX_SHAPE_SPRITE, BlockOp::Copy);
    // Returns x * MAP_ROWS + y for the first hex whose masked cell holds the pixel, and -1 when
    // the pixel lies outside every cell.
    auto owner_index = [&](int px, int py) {
        if (px < 0 || py < 0 || px >= CELLS_WIDTH || py >= CELLS_HEIGHT) return -1;
        int yLast = std::min(py / HEX_ROW_STEP, MAP_ROWS - 1);
        // The first row whose cell may reach py. When a row's cell ends exactly at py, the my >=
        // HEX_CELL_HEIGHT test skips that row.
        int yFirst = py >= HEX_CELL_HEIGHT ? (py - HEX_CELL_HEIGHT + HEX_ROW_STEP - 1) / HEX_ROW_STEP : 0;
        for (int y = yFirst; y <= yLast; ++y) {
            int my = py - Cell_Origin_Y(y);
            if (my >= HEX_CELL_HEIGHT) continue;
            int rel = px - HEX_ODD_ROW_SHIFT * (y % 2);
            if (rel < 0) continue;
            int xLast = std::min(rel / HEX_CELL_WIDTH, MAP_COLUMNS - 1);
            // Works out to (rel - 1) / HEX_CELL_WIDTH. The mx test drops the extra column this
            // adds when rel is an exact multiple of the width.
            int xFirst = rel >= HEX_CELL_WIDTH ? (rel - HEX_CELL_WIDTH + HEX_CELL_WIDTH - 1) / HEX_CELL_WIDTH : 0;
            for (int x = xFirst; x <= xLast; ++x) {
                int mx = rel - HEX_CELL_WIDTH * x;
                if (mx < HEX_CELL_WIDTH && mask.at(mx, my) == 0xFFFFFFu) return x * MAP_ROWS + y;
            }
        }
        return -1;
    };

    const int w = CELLS_WIDTH, h = CELLS_HEIGHT;
    std::vector<uint32_t> key(size_t(w) * h);
    // The class is looked up again only when the colour changes, so runs of equal pixels cost one
    // search.
    uint32_t lastColour = NO_COLOUR;
    uint8_t lastClass = OTHER_COLOUR;
    BlockGrid<uint8_t> colourClass;
    colourClass.assign(w, h, OTHER_COLOUR);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t colour = x < image.width ? colours.at(x, y) : NO_COLOUR;
            if (colour != lastColour) {
                lastColour = colour;
                lastClass = uint8_t(Colour_Class(colour));
            }
            colourClass.at(x, y) = lastClass;
            // Packs owner + 1 (0 for no hex) above the 8-bit class, so keys differ when either the
            // hex or the class differs.
            key[size_t(y) * w + x] = uint32_t(owner_index(x, y) + 1) << 8 | lastClass;
        }
    std::vector<uint8_t> reach(size_t(w) * h, 255);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            size_t at = size_t(y) * w + x;
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) {
                reach[at] = 1;
                continue;
            }
            // The right and three lower neighbours, with the earlier cells' checks, cover all
            // eight directions. Both cells of a differing pair are set to 1.
            for (size_t n : {at + 1, at + w - 1, at + w, at + w + 1})
                if (key[n] != key[at]) reach[at] = reach[n] = 1;
        }
    Spread_Reach(reach, w, h);
    BlockGrid<uint8_t> colourReach;
    colourReach.assign(w, h, 1);
    uint64_t sum = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) sum += colourReach.at(x, y) = reach[size_t(y) * w + x];
    // Adding one class entry keeps that grid in use too. It needs more than 12345 cells.
    return sum + colourClass.cells[12345];
}

} // namespace gh::bench
