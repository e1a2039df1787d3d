#include "board/los_image.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <numeric>

#include "board/worker_threads.h"
#include "data/los_sprites.h"
#include "data/sheet_sprites.h"
#include "game/game.h"
#include "state/document.h"

namespace gh {
namespace {

// Pixel extent of all cells: the right halves of the odd rows' last hexes lie beyond the
// picture's right edge but still belong to their hexes.
constexpr int CELLS_WIDTH = LOS_IMAGE_WIDTH + HEX_ODD_ROW_SHIFT;
constexpr int CELLS_HEIGHT = LOS_IMAGE_HEIGHT;
constexpr size_t LINE_CACHE_LIMIT = 400000;
constexpr size_t LIKELY_LINE_HEXES = 16;

// The colours the line tests search for; every other colour is class OTHER_COLOUR.
constexpr uint32_t kSearchedColours[] = {
    LOS_WHITE,           LOS_LEVEL_COLOURS[1], LOS_LEVEL_COLOURS[2], LOS_LEVEL_COLOURS[3],
    LOS_LEVEL_COLOURS[4], LOS_ROAD_COLOURS[0], LOS_ROAD_COLOURS[1],  LOS_WATER,
};
constexpr uint8_t OTHER_COLOUR = std::size(kSearchedColours);

int Colour_Class(uint32_t colour)
{
    for (int c = 0; c < OTHER_COLOUR; ++c)
        if (kSearchedColours[c] == colour) return c;
    return OTHER_COLOUR;
}

int Cell_Origin_X(int x, int y) { return HEX_CELL_WIDTH * x + HEX_ODD_ROW_SHIFT * (y % 2); }
int Cell_Origin_Y(int y) { return HEX_ROW_STEP * y; }

void Draw(Raster& image, int ox, int oy, const Raster& sheet, SpriteRect sprite, BlockOp op)
{
    if (!sprite.exists()) return;
    Block_Transfer(image, ox, oy, sheet, sprite.x, sprite.y, sprite.w, sprite.h, op);
}

// The largest reach kept. A bounded reach lets each band of rows work it out from its own rows
// and REACH_CAP rows either side. A pixel's cell holds its reach less one in the high four bits
// and its colour class in the low four, so that a walk along a line reads one byte per step from
// a grid small enough to stay mostly in the caches; a longer reach would save few steps, as a
// hexagon's pixels lie within about 31 pixels of its edge.
constexpr int REACH_CAP = 16;
constexpr int REACH_SHIFT = 4;
constexpr uint8_t CLASS_BITS = 0x0F;
static_assert(OTHER_COLOUR <= CLASS_BITS && ((REACH_CAP - 1) << REACH_SHIFT) <= 0xFF);
// Rows per band of the picture's builds.
constexpr int BAND_ROWS = 64;
// Rows per band of the reach's build: each band also works REACH_CAP + 1 rows either side.
constexpr int REACH_BAND_ROWS = 256;

// Runs work(worker, first, last) over the bands of rows [0, rows).
template <class Work>
void For_Row_Bands(int rows, Work&& work)
{
    Run_On_Workers(rows, BAND_ROWS, work);
}

// Working memory of one worker of the builds, kept for the process: every game's build runs in
// the same memory, with no new pages to fault in.
struct BandScratch {
    Raster band;                  // the picture's rows of a band
    std::vector<uint16_t> owners;  // the owners of a band's rows and their margins
    std::vector<uint16_t> keys;    // owner and colour class of the same pixels
    std::vector<uint8_t> reach;
    std::vector<uint8_t> rowCopy;
};
struct BuildScratch {
    std::mutex guard;  // one build at a time uses the workers' memory
    std::vector<BandScratch> workers;
};
BuildScratch& Scratch()
{
    static BuildScratch scratch;
    return scratch;
}

// The colours met so far, shared by the workers, each of which remembers the ones it has asked.
class PaletteBuilder {
public:
    explicit PaletteBuilder(std::vector<uint32_t>& palette) : palette_(palette) {}
    // The index of a colour; when every index is taken, 0 and overflowed() says so.
    uint8_t index_of(uint32_t colour)
    {
        if (overflowed_) return 0;
        std::lock_guard<std::mutex> lock(guard_);
        for (size_t i = 0; i < palette_.size(); ++i)
            if (palette_[i] == colour) return uint8_t(i);
        if (palette_.size() == 256) {
            overflowed_ = true;
            return 0;
        }
        palette_.push_back(colour);
        return uint8_t(palette_.size() - 1);
    }
    bool overflowed() const { return overflowed_; }

private:
    std::mutex guard_;
    std::vector<uint32_t>& palette_;
    std::atomic<bool> overflowed_{false};
};

// A worker's memory of the colours it has asked the palette for.
struct KnownColours {
    uint32_t lastColour = LosImage::NO_COLOUR;
    uint8_t lastIndex = 0;
    std::vector<std::pair<uint32_t, uint8_t>> known;

    uint8_t index_of(uint32_t colour, PaletteBuilder& palette)
    {
        if (colour == lastColour) return lastIndex;
        lastColour = colour;
        for (const auto& [c, i] : known)
            if (c == colour) return lastIndex = i;
        lastIndex = palette.index_of(colour);
        if (!palette.overflowed()) known.emplace_back(colour, lastIndex);
        return lastIndex;
    }
};

} // namespace

HexPair Hex_Centre(int x, int y)
{
    return {Cell_Origin_X(x, y) + HEX_CENTRE_DX, Cell_Origin_Y(y) + HEX_CENTRE_DY};
}

uint64_t New_Picture_Number()
{
    static std::atomic<uint64_t> last{0};
    return ++last;
}

LosImage::LosImage()
{
    // No mask yet: no pixel belongs to a hex.
    std::memset(ownerPattern_, PATTERN_NO_HEX, sizeof ownerPattern_);
}

void Create_LOS_Image(Game& g, const Raster& sheet)
{
    // Every draw of the picture in the order it is painted: the background tiles, then row by
    // row, left to right, each hex completely before the next. A band of rows is painted by the
    // draws that reach into it, in the same order, so each pixel comes out as in one big paint.
    struct Draw_Op {
        int ox, oy;
        SpriteRect sprite;
        BlockOp op;
    };
    std::vector<Draw_Op> draws;
    draws.reserve(size_t(MAP_HEXES) * 8);
    auto add = [&](int ox, int oy, SpriteRect sprite, BlockOp op) {
        if (sprite.exists()) draws.push_back({ox, oy, sprite, op});
    };
    auto add_pair = [&](int ox, int oy, const LosDraw& draw) {
        add(ox, oy, draw.orShape, BlockOp::Or);
        add(ox, oy, draw.andPicture, BlockOp::And);
    };
    // Background: 26 x 26 copies of the line-of-sight background tile.
    for (int i = 0; i < 26; ++i)
        for (int j = 0; j < 26; ++j) add(256 * i, 256 * j, LOS_BACKGROUND_TILE, BlockOp::Copy);
    for (int y = 0; y < MAP_ROWS; ++y)
        for (int x = 0; x < MAP_COLUMNS; ++x) {
            HexRecord& hex = g.doc.hex(x, y);
            int ox = Cell_Origin_X(x, y), oy = Cell_Origin_Y(y);
            hex.losImageX = int16_t(ox);
            hex.losImageY = int16_t(oy);

            add_pair(ox, oy, Los_Terrain_Sprites(hex.terrain));
            for (int side = 0; side < 6; ++side) {
                add_pair(ox, oy, Los_Hexside_Sprites(hex.edgeTerrain[side], side));
                add_pair(ox, oy, Los_Hexside_Sprites(hex.edgeCover[side], side));
            }
            add_pair(ox, oy, Los_Road_Sprites(hex.road));
            add(ox, oy, Los_Building_Sprite(hex.feature), BlockOp::Or);
        }
    // The draws are in the order of their top rows, but for the background: a band finds its
    // first draw by the tallest sprite.
    int tallest = 0;
    for (const Draw_Op& d : draws) tallest = std::max<int>(tallest, d.sprite.h);
    const size_t firstHexDraw = 26 * 26;

    g.los.install_picture(LOS_IMAGE_WIDTH, LOS_IMAGE_HEIGHT, [&](Raster& band, int top) {
        std::fill(band.pixels.begin(), band.pixels.end(), 0u);
        const int bottom = top + band.height;
        auto paint = [&](const Draw_Op& d) {
            if (d.oy >= bottom || d.oy + d.sprite.h <= top) return;
            Block_Transfer(band, d.ox, d.oy - top, sheet, d.sprite.x, d.sprite.y, d.sprite.w, d.sprite.h, d.op);
        };
        for (size_t i = 0; i < firstHexDraw && i < draws.size(); ++i) paint(draws[i]);
        auto first = std::lower_bound(draws.begin() + std::min(firstHexDraw, draws.size()), draws.end(),
                                      top - tallest, [](const Draw_Op& d, int row) { return d.oy < row; });
        for (auto d = first; d != draws.end() && d->oy < bottom; ++d) paint(*d);
    });
}

void Create_Hex_Area_Image(Game& g, const Raster& sheet)
{
    Raster mask(HEX_CELL_WIDTH, HEX_CELL_HEIGHT);
    Draw(mask, 0, 0, sheet, HEX_SHAPE_SPRITE, BlockOp::Copy);
    g.los.install_mask(mask);
}

void Set_Los_Image_For_Test(LosImage& los, Raster image, Raster mask)
{
    los.install_picture(image.width, image.height, [&](Raster& band, int top) {
        std::copy_n(image.pixels.begin() + ptrdiff_t(top) * image.width, size_t(band.width) * band.height,
                    band.pixels.begin());
    });
    los.install_mask(mask);
}

void LosImage::install_picture(int width, int height, const PaintRows& paint)
{
    // The grids cover every cell, also the halves of the odd rows' last hexes beyond the
    // picture's right edge: their pixels have no colour.
    const int w = std::max(width, CELLS_WIDTH), h = std::max(height, CELLS_HEIGHT);
    pictureWidth_ = width;
    pictureHeight_ = height;
    colourIndex_.reshape(w, h);
    wideColours_.clear();
    palette_.assign(1, NO_COLOUR);

    store_colours(width, height, w, h, paint);
    clear_lines();
    hexsideCrossings.clear();
    marksNeedFullClear = true;
    if (!mask_.empty()) build_colour_reach();
}

void LosImage::store_colours(int width, int height, int w, int h, const PaintRows& paint)
{
    BuildScratch& scratch = Scratch();
    std::lock_guard<std::mutex> lock(scratch.guard);
    scratch.workers.resize(size_t(Worker_Count()));
    PaletteBuilder palette(palette_);
    // Each band painted into its worker's buffer, then each pixel stored as a colour index (or,
    // in the second pass of a picture of too many colours, as its colour and colour class).
    auto store_bands = [&](bool wide) {
        For_Row_Bands(h, [&](int worker, int first, int last) {
            Raster& band = scratch.workers[size_t(worker)].band;
            const int rows = std::max(0, std::min(last, height) - first);
            // The buffer holds BAND_ROWS rows; a shorter band uses the first ones.
            if (band.width != width || band.pixels.size() != size_t(width) * BAND_ROWS) band = Raster(width, BAND_ROWS);
            band.height = rows;
            if (rows > 0) paint(band, first);
            KnownColours known;
            for (int y = first; y < last; ++y) {
                const uint32_t* row = y < height ? &band.pixels[size_t(y - first) * width] : nullptr;
                for (int x0 = 0; x0 < w; x0 += TiledGrid<uint8_t>::BLOCK) {
                    const int n = std::min(TiledGrid<uint8_t>::BLOCK, w - x0);
                    uint8_t* index = colourIndex_.run(x0, y);
                    uint32_t* whole = wide ? wideColours_.run(x0, y) : nullptr;
                    for (int i = 0; i < n; ++i) {
                        const int x = x0 + i;
                        const uint32_t colour = row && x < width ? row[x] : NO_COLOUR;
                        if (wide) {
                            whole[i] = colour;
                            index[i] = uint8_t(Colour_Class(colour));
                        } else {
                            index[i] = known.index_of(colour, palette);
                        }
                    }
                }
            }
        });
    };
    store_bands(false);
    if (palette.overflowed()) {
        // More colours than one byte can index: keep the picture whole and index the classes.
        wideColours_.reshape(w, h);
        store_bands(true);
        for (int i = 0; i < 256; ++i) paletteClass_[i] = uint8_t(std::min(i, int(OTHER_COLOUR)));
    } else {
        for (size_t i = 0; i < palette_.size(); ++i) paletteClass_[i] = uint8_t(Colour_Class(palette_[i]));
    }
}

void LosImage::install_mask(const Raster& mask)
{
    // The same mask again (a new game from the same sprite sheet): the reach built with the new
    // picture stands.
    if (!mask_.empty() && mask_.width == mask.width && mask_.height == mask.height && mask_.pixels == mask.pixels &&
        !classReach_.empty())
        return;
    mask_ = mask;
    for (int my = 0; my < HEX_CELL_HEIGHT; ++my)
        for (int mx = 0; mx < HEX_CELL_WIDTH; ++mx)
            maskWhite_[my][mx] = mask.contains(mx, my) && mask.at(mx, my) == 0xFFFFFFu;
    build_owner_pattern();

    clear_lines();
    hexsideCrossings.clear();
    if (!colourIndex_.empty()) build_colour_reach();
}

void LosImage::build_owner_pattern()
{
    // The owner of each pixel of one period, read FAR periods in from the map's corner, where
    // every cell that can hold the pixel is on the map.
    constexpr int FAR = 10;
    for (int my = 0; my < OWNER_PATTERN_HEIGHT; ++my)
        for (int mx = 0; mx < OWNER_PATTERN_WIDTH; ++mx) {
            const int index = owner_from_cells(FAR * OWNER_PATTERN_WIDTH + mx, FAR * OWNER_PATTERN_HEIGHT + my);
            uint8_t& entry = ownerPattern_[my][mx];
            if (index < 0) {
                entry = PATTERN_NO_HEX;
                continue;
            }
            const int dx = index / MAP_ROWS - FAR, dy = index % MAP_ROWS - 2 * FAR;
            entry = dx >= -1 && dx <= 1 && dy >= -2 && dy <= 1 ? uint8_t((dx + 1) * 4 + dy + 2) : PATTERN_ASK_CELLS;
        }
    build_owner_reach();
}

void LosImage::build_owner_reach()
{
    // The owners of a window of three by three periods, each pixel keyed by the hex it belongs to
    // in the endless pattern (all pixels of no hex alike, each pixel that asks the cells unlike
    // any other). A line's walk moves one way across and one way down: per quarter of directions,
    // a pixel's reach is the size of the largest square that way from it whose pixels all share
    // its key, worked out in the window (capped below the width of a period, so that the window's
    // border does not matter) and kept for the middle period.
    constexpr int W = 3 * OWNER_PATTERN_WIDTH, H = 3 * OWNER_PATTERN_HEIGHT;
    constexpr int CAP = OWNER_REACH_CAP;
    std::vector<int32_t> keys(size_t(W) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const uint8_t entry = ownerPattern_[y % OWNER_PATTERN_HEIGHT][x % OWNER_PATTERN_WIDTH];
            const int periodX = x / OWNER_PATTERN_WIDTH, periodY = y / OWNER_PATTERN_HEIGHT;
            int32_t key = -1;
            if (entry == PATTERN_ASK_CELLS) key = -2 - (y * W + x);
            else if (entry != PATTERN_NO_HEX) key = (periodX + entry / 4) * 64 + 2 * periodY + entry % 4;
            keys[size_t(y) * W + x] = key;
        }
    std::vector<uint8_t> reach(size_t(W) * H);
    // A reach of the middle period reads the pixels up to CAP + 1 on that way and no further: the
    // reach is worked out over the middle period and that margin only, from its far side back,
    // so that the neighbours that way are known (those beyond it give none).
    auto work_out = [&](int sx, int sy, auto&& reach_from_neighbours) {
        const int left = OWNER_PATTERN_WIDTH - (sx < 0 ? CAP + 1 : 0);
        const int right = 2 * OWNER_PATTERN_WIDTH - 1 + (sx > 0 ? CAP + 1 : 0);
        const int top = OWNER_PATTERN_HEIGHT - (sy < 0 ? CAP + 1 : 0);
        const int bottom = 2 * OWNER_PATTERN_HEIGHT - 1 + (sy > 0 ? CAP + 1 : 0);
        for (int j = 0; j <= bottom - top; ++j)
            for (int i = 0; i <= right - left; ++i) {
                const int x = sx > 0 ? right - i : left + i, y = sy > 0 ? bottom - j : top + j;
                const int nx = x + sx, ny = y + sy;
                uint8_t r = 0;
                if (nx >= left && nx <= right && ny >= top && ny <= bottom)
                    r = reach_from_neighbours(keys[size_t(y) * W + x], x, y, nx, ny);
                reach[size_t(y) * W + x] = std::min<uint8_t>(r, CAP);
            }
    };
    auto middle_period = [&](uint8_t (&table)[OWNER_PATTERN_HEIGHT][OWNER_PATTERN_WIDTH]) {
        for (int my = 0; my < OWNER_PATTERN_HEIGHT; ++my)
            for (int mx = 0; mx < OWNER_PATTERN_WIDTH; ++mx)
                table[my][mx] = reach[size_t(OWNER_PATTERN_HEIGHT + my) * W + OWNER_PATTERN_WIDTH + mx];
    };
    static_assert(OWNER_PATTERN_WIDTH > CAP + 1 && OWNER_PATTERN_HEIGHT > CAP + 1, "the margins lie in the window");
    for (int quarter = 0; quarter < 4; ++quarter) {
        const int sx = quarter & 1 ? 1 : -1, sy = quarter & 2 ? 1 : -1;
        work_out(sx, sy, [&](int32_t key, int x, int y, int nx, int ny) {
            if (keys[size_t(y) * W + nx] != key || keys[size_t(ny) * W + x] != key || keys[size_t(ny) * W + nx] != key)
                return uint8_t(0);
            return uint8_t(std::min({reach[size_t(y) * W + nx], reach[size_t(ny) * W + x], reach[size_t(ny) * W + nx]}) + 1);
        });
        middle_period(ownerReach_[quarter]);
        // The wedges of the quarter's two octants: from a pixel, the wedge of k steps more is the
        // pixel and the wedges of k - 1 steps from its neighbours one step along the major axis
        // and one step diagonally (both already known, in the same order).
        for (int xMajor = 0; xMajor < 2; ++xMajor) {
            work_out(sx, sy, [&](int32_t key, int x, int y, int nx, int ny) {
                const size_t along = xMajor ? size_t(y) * W + nx : size_t(ny) * W + x, diagonal = size_t(ny) * W + nx;
                if (keys[along] != key || keys[diagonal] != key) return uint8_t(0);
                return uint8_t(std::min(reach[along], reach[diagonal]) + 1);
            });
            middle_period(ownerWedgeReach_[quarter][xMajor]);
        }
    }
}

int LosImage::owner_index(int px, int py) const
{
    if (px < 0 || py < 0 || px >= CELLS_WIDTH || py >= CELLS_HEIGHT) return -1;
    // The hexes repeat every two rows and every column: the pattern tells which hex of the
    // period's neighbourhood owns the pixel. A pixel no hex of the endless pattern holds is held
    // by none; an owner off the map (near the map's edges) leaves the answer to the cells there.
    const int periodX = px / OWNER_PATTERN_WIDTH, periodY = py / OWNER_PATTERN_HEIGHT;
    const uint8_t entry = ownerPattern_[py - periodY * OWNER_PATTERN_HEIGHT][px - periodX * OWNER_PATTERN_WIDTH];
    if (entry == PATTERN_NO_HEX) return -1;
    if (entry != PATTERN_ASK_CELLS) {
        const int x = periodX + entry / 4 - 1, y = 2 * periodY + entry % 4 - 2;
        if (x >= 0 && x < MAP_COLUMNS && y >= 0 && y < MAP_ROWS) return x * MAP_ROWS + y;
    }
    return owner_from_cells(px, py);
}

int LosImage::owner_from_cells(int px, int py) const
{
    if (px < 0 || py < 0 || px >= CELLS_WIDTH || py >= CELLS_HEIGHT) return -1;
    // The cells holding the pixel: at most two rows, and in each at most two columns, visited in
    // the order of a row-by-row scan of the map.
    int yLast = std::min(py / HEX_ROW_STEP, MAP_ROWS - 1);
    int yFirst = py >= HEX_CELL_HEIGHT ? (py - HEX_CELL_HEIGHT + HEX_ROW_STEP - 1) / HEX_ROW_STEP : 0;
    for (int y = yFirst; y <= yLast; ++y) {
        int my = py - Cell_Origin_Y(y);
        if (my >= HEX_CELL_HEIGHT) continue;
        int rel = px - HEX_ODD_ROW_SHIFT * (y % 2);
        if (rel < 0) continue;
        int xLast = std::min(rel / HEX_CELL_WIDTH, MAP_COLUMNS - 1);
        int xFirst = rel >= HEX_CELL_WIDTH ? (rel - HEX_CELL_WIDTH + HEX_CELL_WIDTH - 1) / HEX_CELL_WIDTH : 0;
        for (int x = xFirst; x <= xLast; ++x) {
            int mx = rel - HEX_CELL_WIDTH * x;
            if (mx < HEX_CELL_WIDTH && maskWhite_[my][mx]) return x * MAP_ROWS + y;
        }
    }
    return -1;
}

namespace {

// A row of reach seeds: 1 at both ends and where a pixel's key differs from one of its eight
// neighbours' (the key rows above and below the row's are read), else the cap. Written so that
// the compiler works many pixels at once: the row of reach is known not to overlap the keys.
void Mark_Seeds(const uint16_t* __restrict keys, int w, uint8_t* __restrict reach)
{
    const uint16_t* __restrict above = keys - w;
    const uint16_t* __restrict below = keys + w;
    reach[0] = reach[w - 1] = 1;
    for (int x = 1; x < w - 1; ++x) {
        const uint16_t key = keys[x];
        const uint16_t differ = uint16_t((keys[x - 1] ^ key) | (keys[x + 1] ^ key) | (above[x - 1] ^ key) |
                                         (above[x] ^ key) | (above[x + 1] ^ key) | (below[x - 1] ^ key) |
                                         (below[x] ^ key) | (below[x + 1] ^ key));
        reach[x] = uint8_t(differ ? 1 : REACH_CAP);
    }
}

} // namespace

void LosImage::paint_owner_rows(uint16_t* owners, int width, int top, int rows) const
{
    // Each cell's hexagon painted over the later ones, the last hex first: a pixel keeps the
    // first hex of a row-by-row scan that holds it, as owner_index answers.
    std::fill(owners, owners + size_t(width) * rows, uint16_t(0));
    const int yFirst = std::max(0, (top - HEX_CELL_HEIGHT) / HEX_ROW_STEP);
    const int yLast = std::min(MAP_ROWS - 1, (top + rows - 1) / HEX_ROW_STEP);
    for (int y = yLast; y >= yFirst; --y) {
        const int oy = Cell_Origin_Y(y);
        const int myFirst = std::max(0, top - oy), myLast = std::min(HEX_CELL_HEIGHT, top + rows - oy);
        for (int x = MAP_COLUMNS - 1; x >= 0; --x) {
            const int ox = Cell_Origin_X(x, y);
            const uint16_t number = uint16_t(x * MAP_ROWS + y + 1);
            for (int my = myFirst; my < myLast; ++my) {
                uint16_t* row = owners + size_t(oy + my - top) * width;
                for (int mx = 0; mx < HEX_CELL_WIDTH && ox + mx < width; ++mx)
                    if (maskWhite_[my][mx]) row[ox + mx] = number;
            }
        }
    }
}

void LosImage::build_colour_reach()
{
    // A pixel's key is its owner and colour class together; the reach spreads from the pixels
    // whose key differs from a neighbour's (and from the grid's border), up to REACH_CAP: one
    // more than the chessboard distance to the nearest such pixel. Each band of rows works it
    // out over its rows and REACH_CAP rows either side (the seeds further away cannot lower a
    // reach below the cap), the key of one more row either side telling the seeds. The bands
    // are tall, so that little of the margins is worked twice.
    constexpr int BLOCK = TiledGrid<uint8_t>::BLOCK;
    const int w = colourIndex_.width(), h = colourIndex_.height();
    classReach_.reshape(w, h);
    static_assert(REACH_BAND_ROWS % CLASS_TILE == 0, "a band holds whole rows of tiles");
    tilesX_ = (w + CLASS_TILE - 1) / CLASS_TILE;
    tilesY_ = (h + CLASS_TILE - 1) / CLASS_TILE;
    tileClasses_.assign(size_t(tilesX_) * tilesY_, 0);
    static_assert(CLASS_TILE % FINE_TILE == 0 && BLOCK % CLASS_TILE == 0, "a run holds whole tiles");
    fineTilesX_ = (w + FINE_TILE - 1) / FINE_TILE;
    fineTileClasses_.assign(size_t(fineTilesX_) * ((h + FINE_TILE - 1) / FINE_TILE), 0);
    static_assert(COARSE_TILE % CLASS_TILE == 0, "a larger tile holds whole tiles");
    coarseTilesX_ = (w + COARSE_TILE - 1) / COARSE_TILE;
    coarseTileClasses_.assign(size_t(coarseTilesX_) * ((h + COARSE_TILE - 1) / COARSE_TILE), 0);
    // The key in 16 bits: hex number + 1 (0 for none) above the colour class.
    constexpr int OWNER_SHIFT = 4;
    static_assert(MAP_HEXES < (1 << (16 - OWNER_SHIFT)) && CLASS_BITS < (1 << OWNER_SHIFT));
    BuildScratch& scratch = Scratch();
    std::lock_guard<std::mutex> lock(scratch.guard);
    scratch.workers.resize(size_t(Worker_Count()));
    Run_On_Workers(h, REACH_BAND_ROWS, [&](int worker, int first, int last) {
        BandScratch& mine = scratch.workers[size_t(worker)];
        const int keyTop = std::max(0, first - REACH_CAP - 1), keyBottom = std::min(h, last + REACH_CAP + 1);
        const int top = std::max(0, first - REACH_CAP), bottom = std::min(h, last + REACH_CAP);
        const size_t keyCells = size_t(keyBottom - keyTop) * w;
        if (mine.owners.size() < keyCells) mine.owners.resize(keyCells);
        if (mine.keys.size() < keyCells) mine.keys.resize(keyCells);
        if (mine.reach.size() < size_t(bottom - top) * w) mine.reach.resize(size_t(bottom - top) * w);
        uint16_t* keys = mine.keys.data();
        uint8_t* reach = mine.reach.data();

        paint_owner_rows(mine.owners.data(), w, keyTop, keyBottom - keyTop);
        for (int y = keyTop; y < keyBottom; ++y) {
            const uint16_t* owner = mine.owners.data() + size_t(y - keyTop) * w;
            uint16_t* row = keys + size_t(y - keyTop) * w;
            for (int x0 = 0; x0 < w; x0 += BLOCK) {
                const uint8_t* index = colourIndex_.run(x0, y);
                for (int i = 0, n = std::min(BLOCK, w - x0); i < n; ++i)
                    row[x0 + i] = uint16_t(owner[x0 + i] << OWNER_SHIFT | paletteClass_[index[i]]);
            }
        }

        // Seeds: the grid's border, and every pixel with a neighbour (of the eight) whose key
        // differs from its own.
        for (int y = top; y < bottom; ++y) {
            uint8_t* r = reach + size_t(y - top) * w;
            if (y == 0 || y == h - 1) {
                std::fill(r, r + w, uint8_t(1));
                continue;
            }
            Mark_Seeds(keys + size_t(y - keyTop) * w, w, r);
        }

        // The two passes of a chessboard distance over the band's rows: each row takes what
        // the row before it in the pass gives (its three neighbours), then what its own
        // neighbour before it on the row gives, in the pass's order.
        auto from_row = [w](uint8_t* r, const uint8_t* other) {
            for (int x = 1; x < w - 1; ++x) {
                const uint8_t n = uint8_t(std::min(std::min(other[x - 1], other[x]), other[x + 1]) + 1);
                r[x] = std::min(r[x], n);
            }
        };
        // Along a row, what the neighbours before a pixel give is the least of each one's reach
        // plus its distance, over the REACH_CAP - 1 pixels before it (further ones give more than
        // the cap): worked out in steps of 1, 2, 4 and 8 pixels, each step over the whole row at
        // once from a copy of the row as the step before left it.
        if (mine.rowCopy.size() < size_t(w)) mine.rowCopy.resize(size_t(w));
        uint8_t* copy = mine.rowCopy.data();
        static_assert(REACH_CAP == 16, "four steps of a row reach 15 pixels back");
        auto along_row = [w, copy](uint8_t* r, bool forward) {
            for (int step = 1; step < REACH_CAP; step *= 2) {
                std::copy(r, r + w, copy);
                const uint8_t add = uint8_t(step);
                if (forward) {
                    for (int x = std::max(1, step); x < w - 1; ++x) r[x] = std::min(copy[x], uint8_t(copy[x - step] + add));
                } else {
                    for (int x = 1; x + step < w; ++x) r[x] = std::min(copy[x], uint8_t(copy[x + step] + add));
                }
            }
        };
        for (int y = top; y < bottom; ++y) {
            uint8_t* r = reach + size_t(y - top) * w;
            if (y > top) from_row(r, r - w);
            along_row(r, true);
        }
        for (int y = bottom - 1; y >= top; --y) {
            uint8_t* r = reach + size_t(y - top) * w;
            if (y < bottom - 1) from_row(r, r + w);
            along_row(r, false);
        }

        for (int y = first; y < last; ++y) {
            const uint8_t* row = reach + size_t(y - top) * w;
            const uint16_t* key = keys + size_t(y - keyTop) * w;
            uint16_t* tiles = &tileClasses_[size_t(y / CLASS_TILE) * tilesX_];
            uint16_t* fineTiles = &fineTileClasses_[size_t(y / FINE_TILE) * fineTilesX_];
            for (int x0 = 0; x0 < w; x0 += BLOCK) {
                uint8_t* cells = classReach_.run(x0, y);
                const int n = std::min(BLOCK, w - x0);
                for (int i = 0; i < n; ++i)
                    cells[i] = uint8_t((row[x0 + i] - 1) << REACH_SHIFT | (key[x0 + i] & CLASS_BITS));
                // The classes of each smaller tile of the run, and of each tile.
                for (int t = 0; t < n; t += FINE_TILE) {
                    uint16_t bits = 0;
                    for (int i = t, e = std::min(n, t + FINE_TILE); i < e; ++i)
                        bits |= uint16_t(1u << (key[x0 + i] & CLASS_BITS));
                    fineTiles[(x0 + t) / FINE_TILE] |= bits;
                    tiles[(x0 + t) / CLASS_TILE] |= bits;
                }
            }
        }
    });
    // Each larger tile holds the classes of its tiles.
    constexpr int PER_COARSE = COARSE_TILE / CLASS_TILE;
    for (int ty = 0; ty < tilesY_; ++ty)
        for (int tx = 0; tx < tilesX_; ++tx)
            coarseTileClasses_[size_t(ty / PER_COARSE) * coarseTilesX_ + size_t(tx / PER_COARSE)] |=
                tileClasses_[size_t(ty) * tilesX_ + size_t(tx)];
}

Raster LosImage::image() const
{
    Raster picture(pictureWidth_, pictureHeight_);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) picture.at(x, y) = colour_at(x, y);
    return picture;
}

const LineSummary& LosImage::line(int ax, int ay, int bx, int by)
{
    LineSummary& summary = partial_line(ax, ay, bx, by);
    extend_line(summary, ax, ay, bx, by, SIZE_MAX);
    learn_classes(summary, ax, ay, bx, by, LineSummary::EVERY_CLASS);
    return summary;
}

LineSummary& LosImage::partial_line(int ax, int ay, int bx, int by)
{
    const uint32_t key = Line_Key(ax, ay, bx, by);
    if (LineSummary* found = lines_.find(key)) return *found;
    if (lines_.size() >= LINE_CACHE_LIMIT) clear_lines();
    LineSummary& added = *lines_.try_emplace(key).first;
    // (The summaries stay in place as the cache grows: the way back is still where it was.)
    const LineSummary* back = lines_.find(Line_Key(bx, by, ax, ay));
    if (!back || !Reverse_Line(*back, ax, ay, bx, by, added)) added = begin_line(ax, ay, bx, by);
    ++linesSummarised;
    return added;
}

bool Walks_Agree_Both_Ways(int ax, int ay, int bx, int by)
{
    // After i steps the walk has moved floor((h + i m) / M) pixels across (M the major length, m
    // the minor, h = M / 2 rounded down), and the walk back, after M - i steps, has moved
    // m - floor((h - i m) / M) from the far end. The two agree for every i when M is odd (then
    // h = M - 1 - h); when M is even they part exactly where i m = M / 2 (mod M) for some i,
    // which happens when gcd(m, M) divides M / 2.
    const HexPair a = Hex_Centre(ax, ay), b = Hex_Centre(bx, by);
    const int dx = std::abs(b.x - a.x), dy = std::abs(b.y - a.y);
    const int major = std::max(dx, dy), minor = std::min(dx, dy);
    if (major == 0) return false;
    return major % 2 == 1 || (major / 2) % std::gcd(minor, major) != 0;
}

bool Reverse_Line(const LineSummary& back, int ax, int ay, int bx, int by, LineSummary& out)
{
    if (!back.complete || !Walks_Agree_Both_Ways(ax, ay, bx, by)) return false;
    // The same pixels met in the other order: the same hexes backwards (a hex repeated on
    // consecutive pixels is still listed once), and the same colours outside the same end hexes.
    out = LineSummary{};
    out.hexes.assign(back.hexes.rbegin(), back.hexes.rend());
    out.colourClasses = back.colourClasses;
    out.classesKnown = back.classesKnown;
    out.complete = true;
    return true;
}

const LineSummary* LosImage::cached_line(int ax, int ay, int bx, int by) const
{
    return lines_.find(Line_Key(ax, ay, bx, by));
}

void LosImage::keep_lines(std::vector<LineSummaries>& parts)
{
    size_t count = 0;
    for (const LineSummaries& part : parts) count += part.size();
    if (lines_.size() + count > LINE_CACHE_LIMIT) clear_lines();
    // Room made ahead only for a large batch: a reserve rehashes the whole cache to the size
    // asked, where the cache's own growth doubles.
    if (count > lines_.size()) lines_.reserve(lines_.size() + count);
    for (LineSummaries& part : parts) {
        for (auto& [key, summary] : part) {
            auto [found, added] = lines_.try_emplace(key);
            LineSummary& kept = *found;
            if (added) {
                kept = std::move(summary);
                continue;
            }
            // Two summaries of a line are walks of it stopped at different points: the further
            // stands. What either knows of the colours holds for the line.
            const uint32_t met = kept.colourClasses | summary.colourClasses;
            const uint32_t known = kept.classesKnown | summary.classesKnown;
            if (!kept.complete && (summary.complete || summary.walk.step > kept.walk.step)) kept = std::move(summary);
            kept.colourClasses = met;
            kept.classesKnown = known;
        }
        part.clear();
    }
    linesKeptFromWorkers += int64_t(count);
}

std::pair<LineSummary*, bool> LineCache::try_emplace(uint32_t key)
{
    if (LineSummary* found = find(key)) return {found, false};
    // At most half the slots taken, so that probes stay short.
    if (2 * (summaries_.size() + 1) > keys_.size()) rehash(2 * keys_.size());
    size_t i = slot_of(key);
    while (keys_[i] != EMPTY) i = (i + 1) & mask_;
    keys_[i] = key;
    entries_[i] = uint32_t(summaries_.size());
    summaries_.emplace_back();
    return {&summaries_.back(), true};
}

void LineCache::reserve(size_t count)
{
    size_t slots = keys_.size();
    while (2 * count > slots) slots *= 2;
    if (slots != keys_.size()) rehash(slots);
}

void LineCache::rehash(size_t slots)
{
    std::vector<uint32_t> keys(slots, EMPTY), entries(slots);
    keys_.swap(keys);
    entries_.swap(entries);
    mask_ = slots - 1;
    shift_ = 32;
    for (size_t n = slots; n > 1; n >>= 1) --shift_;
    for (size_t j = 0; j < keys.size(); ++j) {
        if (keys[j] == EMPTY) continue;
        size_t i = slot_of(keys[j]);
        while (keys_[i] != EMPTY) i = (i + 1) & mask_;
        keys_[i] = keys[j];
        entries_[i] = entries[j];
    }
}

void LineCache::clear()
{
    keys_.assign(FIRST_SLOTS, EMPTY);
    entries_.assign(FIRST_SLOTS, 0);
    mask_ = FIRST_SLOTS - 1;
    shift_ = 32 - 12;
    summaries_.clear();
}

bool LosImage::summaries_hold(uint32_t colour) { return Colour_Class(colour) != OTHER_COLOUR; }

bool LosImage::summary_meets(const LineSummary& summary, uint32_t colour)
{
    return (summary.colourClasses >> Colour_Class(colour)) & 1u;
}

bool LosImage::line_meets_colour(int ax, int ay, int bx, int by, uint32_t colour)
{
    if (!summaries_hold(colour)) return walk_for_colour(ax, ay, bx, by, colour);
    return line_meets_colour_class(partial_line(ax, ay, bx, by), ax, ay, bx, by, colour);
}

uint32_t LosImage::class_bit(uint32_t colour) { return 1u << Colour_Class(colour); }

bool LosImage::line_meets_colour_class(LineSummary& summary, int ax, int ay, int bx, int by, uint32_t colour) const
{
    const uint32_t bit = class_bit(colour);
    if (!(summary.classesKnown & bit)) learn_classes(summary, ax, ay, bx, by, bit);
    return (summary.colourClasses & bit) != 0;
}

bool LosImage::walk_for_colour(int ax, int ay, int bx, int by, uint32_t colour) const
{
    // A colour no rule searches for: walk the line for it.
    int a = ax * MAP_ROWS + ay, b = bx * MAP_ROWS + by;
    HexPair start = Hex_Centre(ax, ay), end = Hex_Centre(bx, by);
    bool met = false;
    Walk_Line(start.x, start.y, end.x, end.y, [&](int px, int py) {
        int owner = owner_index(px, py);
        met = owner != a && owner != b && colour_at(px, py) == colour;
        return !met;
    });
    return met;
}

LineSummary LosImage::summarise_line(int ax, int ay, int bx, int by) const
{
    LineSummary summary = begin_line(ax, ay, bx, by);
    extend_line(summary, ax, ay, bx, by, SIZE_MAX);
    learn_classes(summary, ax, ay, bx, by, LineSummary::EVERY_CLASS);
    return summary;
}

LineSummary LosImage::begin_line(int ax, int ay, int bx, int by) const
{
    LineSummary summary;
    // Room for the hexes a trace mostly reads (it stops a few hexes out, or the line is short),
    // so that the walk seldom grows the list.
    summary.hexes.reserve(LIKELY_LINE_HEXES);
    const HexPair start = Hex_Centre(ax, ay);
    summary.complete = false;
    summary.classesKnown = 0;
    summary.walk.px = start.x;
    summary.walk.py = start.y;
    const HexPair end = Hex_Centre(bx, by);
    const int dx = std::abs(end.x - start.x), dy = std::abs(end.y - start.y);
    summary.walk.accumulator = std::max(dx, dy) / 2;
    return summary;
}

void LosImage::walk_every_pixel(LineSummary& summary, int ax, int ay, int bx, int by) const
{
    // No picture or no mask yet (a test of the rules alone): every pixel asked, in one go.
    const int a = ax * MAP_ROWS + ay, b = bx * MAP_ROWS + by;
    const HexPair start = Hex_Centre(ax, ay), end = Hex_Centre(bx, by);
    summary.hexes.clear();
    summary.colourClasses = 0;
    int last = -1;
    Walk_Line(start.x, start.y, end.x, end.y, [&](int px, int py) {
        const int owner = owner_index(px, py);
        if (owner >= 0 && owner != last) summary.hexes.push_back(uint16_t(last = owner));
        if (owner != a && owner != b && colourIndex_.contains(px, py))
            summary.colourClasses |= 1u << paletteClass_[colourIndex_.get(px, py)];
        return true;
    });
    summary.classesKnown = LineSummary::EVERY_CLASS;
    summary.complete = true;
}

namespace {

// The hex a pattern entry names, (dx + 1) * 4 + dy + 2 from the first hex (x, 2 y) of period
// (x, y), as an offset from that hex's index x * 97 + 2 y.
constexpr std::array<int, 12> kPatternEntryOffset = [] {
    std::array<int, 12> offsets{};
    for (int entry = 0; entry < 12; ++entry) offsets[size_t(entry)] = (entry / 4 - 1) * MAP_ROWS + entry % 4 - 2;
    return offsets;
}();

// Whether every hex the pattern may name for a pixel of the line between two centres lies on
// the map: the pixels lie in the box of the two centres, and a pixel of period (x, y) names a
// hex of columns x - 1 to x + 1 and rows 2 y - 2 to 2 y + 1.
bool Pattern_Hexes_On_Map(HexPair start, HexPair end, int periodWidth, int periodHeight)
{
    const int firstX = std::min(start.x, end.x) / periodWidth, lastX = std::max(start.x, end.x) / periodWidth;
    const int firstY = std::min(start.y, end.y) / periodHeight, lastY = std::max(start.y, end.y) / periodHeight;
    return firstX >= 1 && lastX + 1 < MAP_COLUMNS && firstY >= 1 && 2 * lastY + 1 < MAP_ROWS;
}

} // namespace

template <bool XMajor>
void LosImage::walk_line_inside_map(LineSummary& summary, const LineWalk& walk, size_t hexes) const
{
    // The walk of walk_line_asking_cells where no owner can lie off the map: each owner is read from the
    // pattern alone, and the period and the pixel within it move on with the walk instead of being
    // worked out at every pixel (a jump moves less than a period either way, so they move on by
    // one period at most).
    const int stepX = walk.stepX, stepY = walk.stepY, major = walk.major, minor = walk.minor;
    const uint8_t(&ownerReach)[OWNER_PATTERN_HEIGHT][OWNER_PATTERN_WIDTH] =
        ownerWedgeReach_[(stepX > 0) + 2 * (stepY > 0)][XMajor ? 1 : 0];
    int last = summary.walk.lastOwner;
    int i = summary.walk.step, px = summary.walk.px, py = summary.walk.py;
    int64_t accumulator = summary.walk.accumulator;
    int mx = px % OWNER_PATTERN_WIDTH, my = py % OWNER_PATTERN_HEIGHT;
    int periodHex = (px / OWNER_PATTERN_WIDTH) * MAP_ROWS + 2 * (py / OWNER_PATTERN_HEIGHT);
    // Along the major axis and across it: the pixel, its place in the period, the period's size
    // and the change of the period's first hex from one period to the next.
    int& majorPixel = XMajor ? px : py;
    int& minorPixel = XMajor ? py : px;
    int& majorCell = XMajor ? mx : my;
    int& minorCell = XMajor ? my : mx;
    constexpr int MAJOR_PERIOD = XMajor ? OWNER_PATTERN_WIDTH : OWNER_PATTERN_HEIGHT;
    constexpr int MINOR_PERIOD = XMajor ? OWNER_PATTERN_HEIGHT : OWNER_PATTERN_WIDTH;
    constexpr int MAJOR_PERIOD_HEXES = XMajor ? MAP_ROWS : 2, MINOR_PERIOD_HEXES = XMajor ? 2 : MAP_ROWS;
    const int majorStep = XMajor ? stepX : stepY, minorStep = XMajor ? stepY : stepX;
    // Moves a place in the period on by less than a period, into the next period when it leaves.
    auto move_cell = [&periodHex](int& cell, int pixels, int period, int periodHexes) {
        cell += pixels;
        if (cell >= period) {
            cell -= period;
            periodHex += periodHexes;
        } else if (cell < 0) {
            cell += period;
            periodHex -= periodHexes;
        }
    };
    bool done = false;
    for (;;) {
        const uint8_t entry = ownerPattern_[my][mx];
        // The pixels up to the reach on share the owner: the walk lands on the one after.
        int owner = -1, jump = ownerReach[my][mx] + 1;
        if (entry < PATTERN_ASK_CELLS) {
            owner = periodHex + kPatternEntryOffset[entry];
        } else if (entry == PATTERN_ASK_CELLS) {
            owner = owner_from_cells(px, py);
            jump = 1;
        }
        if (owner >= 0 && owner != last) summary.hexes.push_back(uint16_t(last = owner));
        const int steps = std::min(jump, major - i);
        if (steps <= 0) {
            done = true;
            break;
        }
        i += steps;
        // Skip_Along_Line, the cell and the period moving with the pixel.
        majorPixel += majorStep * steps;
        move_cell(majorCell, majorStep * steps, MAJOR_PERIOD, MAJOR_PERIOD_HEXES);
        accumulator += int64_t(minor) * steps;
        if (accumulator >= major) {
            const int64_t minorSteps = accumulator < 2 * int64_t(major) ? 1 : accumulator / major;
            accumulator -= minorSteps * major;
            minorPixel += minorStep * int(minorSteps);
            move_cell(minorCell, minorStep * int(minorSteps), MINOR_PERIOD, MINOR_PERIOD_HEXES);
        }
        // Stopped, the walk stands on the pixel after the one that gave the last hex.
        if (summary.hexes.size() > hexes) break;
    }
    summary.walk = {i, px, py, accumulator, last};
    summary.complete = done;
}

LosImage::LineWalk LosImage::line_walk(int ax, int ay, int bx, int by) const
{
    LineWalk walk;
    walk.ax = ax;
    walk.ay = ay;
    walk.bx = bx;
    walk.by = by;
    if (classReach_.empty()) return walk;
    // The walk of Walk_Line_Skipping between the two centres.
    const HexPair start = Hex_Centre(ax, ay), end = Hex_Centre(bx, by);
    walk.stepX = end.x >= start.x ? 1 : -1;
    walk.stepY = end.y >= start.y ? 1 : -1;
    const int dx = std::abs(end.x - start.x), dy = std::abs(end.y - start.y);
    walk.xMajor = dx >= dy;
    walk.major = walk.xMajor ? dx : dy;
    walk.minor = walk.xMajor ? dy : dx;
    // (A jump passes less than a period either way, which walk_line_inside_map relies on.)
    static_assert(OWNER_REACH_CAP + 1 < OWNER_PATTERN_WIDTH && OWNER_PATTERN_WIDTH <= OWNER_PATTERN_HEIGHT);
    walk.way = Pattern_Hexes_On_Map(start, end, OWNER_PATTERN_WIDTH, OWNER_PATTERN_HEIGHT) ? LineWalk::Way::InsideMap
                                                                                          : LineWalk::Way::AskingCells;
    return walk;
}

void LosImage::walk_line_asking_cells(LineSummary& summary, const LineWalk& walk, size_t hexes) const
{
    // The walk of Walk_Line_Skipping, from where the summary's walk stands. Each pixel the walk
    // lands on gives its owner, read from the pattern of the hexes, and the walk jumps over the
    // pixels of the same owner around it (the same hex, or no hex).
    const int stepX = walk.stepX, stepY = walk.stepY, major = walk.major, minor = walk.minor;
    const bool xMajor = walk.xMajor;
    const uint8_t(&ownerReach)[OWNER_PATTERN_HEIGHT][OWNER_PATTERN_WIDTH] = ownerReach_[(stepX > 0) + 2 * (stepY > 0)];
    int last = summary.walk.lastOwner;
    int i = summary.walk.step, px = summary.walk.px, py = summary.walk.py;
    int64_t accumulator = summary.walk.accumulator;
    bool done = false;
    for (;;) {
        // (Every pixel of the line lies between the two centres, on the grid: no coordinate is
        // negative, and the periods are counted without the rounding of a signed division.)
        const int periodX = int(unsigned(px) / OWNER_PATTERN_WIDTH), periodY = int(unsigned(py) / OWNER_PATTERN_HEIGHT);
        const int mx = px - periodX * OWNER_PATTERN_WIDTH, my = py - periodY * OWNER_PATTERN_HEIGHT;
        const uint8_t entry = ownerPattern_[my][mx];
        int owner = -1, jump = ownerReach[my][mx];
        if (entry != PATTERN_NO_HEX) {
            const int x = periodX + entry / 4 - 1, y = 2 * periodY + entry % 4 - 2;
            if (entry != PATTERN_ASK_CELLS && x >= 0 && x < MAP_COLUMNS && y >= 0 && y < MAP_ROWS) {
                owner = x * MAP_ROWS + y;
            } else {
                // Near the map's edges the pattern's hex may be off the map: the cells answer,
                // and the walk takes the next pixel.
                owner = owner_from_cells(px, py);
                jump = 1;
            }
        }
        if (owner >= 0 && owner != last) summary.hexes.push_back(uint16_t(last = owner));
        const int steps = std::min(std::max(1, jump), major - i);
        if (steps <= 0) {
            done = true;
            break;
        }
        i += steps;
        Skip_Along_Line(px, py, accumulator, steps, xMajor, stepX, stepY, major, minor);
        // Stopped, the walk stands on the pixel after the one that gave the last hex.
        if (summary.hexes.size() > hexes) break;
    }
    summary.walk = {i, px, py, accumulator, last};
    summary.complete = done;
}

void LosImage::extend_line(LineSummary& summary, int ax, int ay, int bx, int by, size_t hexes) const
{
    if (summary.complete || summary.hexes.size() > hexes) return;
    extend_line(summary, line_walk(ax, ay, bx, by), hexes);
}

void LosImage::extend_line(LineSummary& summary, const LineWalk& walk, size_t hexes) const
{
    if (summary.complete || summary.hexes.size() > hexes) return;
    switch (walk.way) {
    case LineWalk::Way::EveryPixel: return walk_every_pixel(summary, walk.ax, walk.ay, walk.bx, walk.by);
    case LineWalk::Way::AskingCells: return walk_line_asking_cells(summary, walk, hexes);
    case LineWalk::Way::InsideMap:
        if (walk.xMajor) return walk_line_inside_map<true>(summary, walk, hexes);
        return walk_line_inside_map<false>(summary, walk, hexes);
    }
}

void LosImage::learn_classes(LineSummary& summary, int ax, int ay, int bx, int by, uint32_t wanted) const
{
    uint32_t sought = wanted & ~summary.classesKnown;
    if (!sought) return;
    if (classReach_.empty()) {
        LineSummary whole;
        walk_every_pixel(whole, ax, ay, bx, by);
        summary.colourClasses = whole.colourClasses;
        summary.classesKnown = whole.classesKnown;
        return;
    }
    // The walk of Walk_Line_Skipping over the whole line, for the classes sought. A jump passes
    // only pixels that cannot give one: within tiles that hold none of them, or of the same class
    // and owner as the pixel it leaves. A pixel of a class sought gives it unless an end hex owns it.
    const int a = ax * MAP_ROWS + ay, b = bx * MAP_ROWS + by;
    const HexPair start = Hex_Centre(ax, ay), end = Hex_Centre(bx, by);
    const uint32_t asked = sought;
    const int tilesRight = classReach_.width() - 1, tilesBottom = classReach_.height() - 1;
    // The classes of the tiles (of `tile` pixels a side, `across` to a row) holding the corners of
    // the box from (px, py) to (qx, qy), which spans at most two tiles each way.
    auto classes_of_tiles = [&](const std::vector<uint16_t>& tiles, unsigned tile, size_t across, int px, int py,
                                int qx, int qy) {
        qx = std::clamp(qx, 0, tilesRight);
        qy = std::clamp(qy, 0, tilesBottom);
        const unsigned tx0 = unsigned(px) / tile, tx1 = unsigned(qx) / tile;
        const uint16_t* row0 = &tiles[size_t(unsigned(py) / tile) * across];
        const uint16_t* row1 = &tiles[size_t(unsigned(qy) / tile) * across];
        return uint32_t(row0[tx0] | row0[tx1] | row1[tx0] | row1[tx1]);
    };
    const int stepX = end.x >= start.x ? 1 : -1, stepY = end.y >= start.y ? 1 : -1;
    uint32_t met = 0;
    Walk_Line_Skipping(start.x, start.y, end.x, end.y, [&](int px, int py) {
        if ((classes_of_tiles(coarseTileClasses_, COARSE_TILE, coarseTilesX_, px, py, px + stepX * COARSE_TILE,
                              py + stepY * COARSE_TILE) & sought) == 0)
            return COARSE_TILE;
        if ((classes_of_tiles(tileClasses_, CLASS_TILE, tilesX_, px, py, px + stepX * CLASS_TILE,
                              py + stepY * CLASS_TILE) & sought) == 0)
            return CLASS_TILE;
        if ((classes_of_tiles(fineTileClasses_, FINE_TILE, fineTilesX_, px, py, px + stepX * FINE_TILE,
                              py + stepY * FINE_TILE) & sought) == 0)
            return FINE_TILE;
        const uint8_t cell = classReach_.get(px, py);
        const uint32_t bit = 1u << (cell & CLASS_BITS);
        if (sought & bit) {
            const int owner = owner_index(px, py);
            if (owner != a && owner != b) {
                met |= bit;
                sought &= ~bit;
                if (!sought) return 0;
            }
        }
        // The pixels within the reach less one (the chessboard distance to the nearest pixel
        // with a neighbour of another class or owner) share the class and owner of this one: the
        // walk lands on the pixel after them.
        return (cell >> REACH_SHIFT) + 1;
    });
    summary.colourClasses |= met;
    summary.classesKnown |= asked;
}

} // namespace gh
