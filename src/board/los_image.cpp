#include "board/los_image.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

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

void Draw_Pair(Raster& image, int ox, int oy, const Raster& sheet, const LosDraw& draw)
{
    Draw(image, ox, oy, sheet, draw.orShape, BlockOp::Or);
    Draw(image, ox, oy, sheet, draw.andPicture, BlockOp::And);
}

// Chebyshev distance transform in place over a w x h grid stored row by row: cells holding 1
// are seeds, the others get one more than their nearest seed, at most 255. The border cells must
// be seeds (the passes leave them alone and so need no bounds tests).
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

// Runs work(first, last) over rows [0, rows) split into bands, one band per core (up to eight).
template <class Work>
void For_Row_Bands(int rows, Work&& work)
{
    const int cores = int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    const int band = (rows + cores - 1) / cores;
    std::vector<std::thread> helpers;
    for (int first = band; first < rows; first += band)
        helpers.emplace_back([&work, first, last = std::min(rows, first + band)] { work(first, last); });
    work(0, std::min(rows, band));
    for (std::thread& t : helpers) t.join();
}

using MaskBits = std::array<uint8_t, HEX_CELL_HEIGHT * HEX_CELL_WIDTH>;

// Working memory of the image builds, kept for the process: the picture is painted and its
// colour reach worked out in the same memory for every game, with no new pages to fault in.
struct BuildScratch {
    std::recursive_mutex guard;  // the picture's build holds it while it works out the reach
    Raster canvas;
    std::vector<uint8_t> classes, reach;
};
BuildScratch& Scratch()
{
    static BuildScratch scratch;
    return scratch;
}

} // namespace

HexPair Hex_Centre(int x, int y)
{
    return {Cell_Origin_X(x, y) + HEX_CENTRE_DX, Cell_Origin_Y(y) + HEX_CENTRE_DY};
}

void Create_LOS_Image(Game& g, const Raster& sheet)
{
    // Painted into the memory of the last game's picture, when there was one.
    BuildScratch& scratch = Scratch();
    std::lock_guard<std::recursive_mutex> lock(scratch.guard);
    Raster& image = scratch.canvas;
    if (image.width != LOS_IMAGE_WIDTH || image.height != LOS_IMAGE_HEIGHT) image = Raster(LOS_IMAGE_WIDTH, LOS_IMAGE_HEIGHT);
    else std::fill(image.pixels.begin(), image.pixels.end(), 0u);

    // Background: 26 x 26 copies of the line-of-sight background tile.
    for (int i = 0; i < 26; ++i)
        for (int j = 0; j < 26; ++j) Draw(image, 256 * i, 256 * j, sheet, LOS_BACKGROUND_TILE, BlockOp::Copy);

    // Row by row, left to right, each hex painted completely before the next.
    for (int y = 0; y < MAP_ROWS; ++y)
        for (int x = 0; x < MAP_COLUMNS; ++x) {
            HexRecord& hex = g.doc.hex(x, y);
            int ox = Cell_Origin_X(x, y), oy = Cell_Origin_Y(y);
            hex.losImageX = int16_t(ox);
            hex.losImageY = int16_t(oy);

            Draw_Pair(image, ox, oy, sheet, Los_Terrain_Sprites(hex.terrain));
            for (int side = 0; side < 6; ++side) {
                Draw_Pair(image, ox, oy, sheet, Los_Hexside_Sprites(hex.edgeTerrain[side], side));
                Draw_Pair(image, ox, oy, sheet, Los_Hexside_Sprites(hex.edgeCover[side], side));
            }
            Draw_Pair(image, ox, oy, sheet, Los_Road_Sprites(hex.road));
            Draw(image, ox, oy, sheet, Los_Building_Sprite(hex.feature), BlockOp::Or);
        }
    g.los.install_image(image);
}

void Create_Hex_Area_Image(Game& g, const Raster& sheet)
{
    Raster mask(HEX_CELL_WIDTH, HEX_CELL_HEIGHT);
    Draw(mask, 0, 0, sheet, HEX_SHAPE_SPRITE, BlockOp::Copy);
    g.los.install_mask(mask);
}

void Set_Los_Image_For_Test(LosImage& los, Raster image, Raster mask)
{
    los.install_image(image);
    los.install_mask(mask);
}

void LosImage::install_image(const Raster& image)
{
    colours_.reshape(image.width, image.height);
    For_Row_Bands(image.height, [&](int first, int last) {
        for (int y = first; y < last; ++y)
            for (int x = 0; x < image.width; ++x) colours_.at(x, y) = image.at(x, y);
    });
    lines_.clear();
    marksNeedFullClear = true;
    if (!mask_.empty()) build_colour_reach();
}

void LosImage::install_mask(const Raster& mask)
{
    // The same mask again (a new game from the same sprite sheet): the reach built with the new
    // picture stands.
    if (!mask_.empty() && mask_.width == mask.width && mask_.height == mask.height && mask_.pixels == mask.pixels &&
        !colourReach_.empty())
        return;
    mask_ = mask;
    for (int my = 0; my < HEX_CELL_HEIGHT; ++my)
        for (int mx = 0; mx < HEX_CELL_WIDTH; ++mx)
            maskWhite_[my][mx] = mask.contains(mx, my) && mask.at(mx, my) == 0xFFFFFFu;

    auto white = [&](int mx, int my) {
        return mx >= 0 && my >= 0 && mx < HEX_CELL_WIDTH && my < HEX_CELL_HEIGHT && maskWhite_[my][mx];
    };
    // Reach inside the hexagon: seeds are the pixels outside it.
    for (int my = 0; my < HEX_CELL_HEIGHT; ++my)
        for (int mx = 0; mx < HEX_CELL_WIDTH; ++mx) {
            bool edge = !maskWhite_[my][mx];
            for (int ny = my - 1; ny <= my + 1 && !edge; ++ny)
                for (int nx = mx - 1; nx <= mx + 1 && !edge; ++nx) edge = !white(nx, ny);
            maskReach_[my][mx] = edge ? 1 : 255;
        }
    // Spread over the cell framed by a border of seeds (outside the hexagon).
    const int fw = HEX_CELL_WIDTH + 2, fh = HEX_CELL_HEIGHT + 2;
    std::vector<uint8_t> framed(size_t(fw) * fh, 1);
    for (int my = 0; my < HEX_CELL_HEIGHT; ++my)
        for (int mx = 0; mx < HEX_CELL_WIDTH; ++mx) framed[size_t(my + 1) * fw + mx + 1] = maskReach_[my][mx];
    Spread_Reach(framed, fw, fh);
    for (int my = 0; my < HEX_CELL_HEIGHT; ++my)
        for (int mx = 0; mx < HEX_CELL_WIDTH; ++mx) maskReach_[my][mx] = framed[size_t(my + 1) * fw + mx + 1];

    // The hexagons tile when no pixel is white in two neighbouring cells; only then may a walk
    // jump inside a hexagon without asking who owns each pixel.
    hexagonsTile_ = true;
    const int offsets[][2] = {{HEX_CELL_WIDTH, 0}, {HEX_ODD_ROW_SHIFT, HEX_ROW_STEP}, {-HEX_ODD_ROW_SHIFT, HEX_ROW_STEP}};
    for (int my = 0; my < HEX_CELL_HEIGHT; ++my)
        for (int mx = 0; mx < HEX_CELL_WIDTH; ++mx)
            for (const auto& o : offsets)
                if (maskWhite_[my][mx] && white(mx - o[0], my - o[1])) hexagonsTile_ = false;

    lines_.clear();
    if (!colours_.empty()) build_colour_reach();
}

int LosImage::owner_index(int px, int py) const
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

const std::vector<uint16_t>& LosImage::pixel_owners() const
{
    // Which hex owns each pixel depends only on the cell geometry and the mask, never on the
    // map: worked out once per process (per mask) and shared by every game.
    static std::mutex guard;
    static MaskBits cachedMask{};
    static std::vector<uint16_t> owners;
    std::lock_guard<std::mutex> lock(guard);
    MaskBits mask;
    std::memcpy(mask.data(), maskWhite_, mask.size());
    if (owners.empty() || mask != cachedMask) {
        const int w = CELLS_WIDTH, h = CELLS_HEIGHT;
        // Each cell's hexagon painted over the later ones, the last hex first: a pixel keeps the
        // first hex of a row-by-row scan that holds it, as owner_index answers.
        owners.assign(size_t(w) * h, 0);
        for (int y = MAP_ROWS - 1; y >= 0; --y)
            for (int x = MAP_COLUMNS - 1; x >= 0; --x) {
                const int ox = Cell_Origin_X(x, y), oy = Cell_Origin_Y(y);
                const uint16_t number = uint16_t(x * MAP_ROWS + y + 1);
                for (int my = 0; my < HEX_CELL_HEIGHT && oy + my < h; ++my)
                    for (int mx = 0; mx < HEX_CELL_WIDTH && ox + mx < w; ++mx)
                        if (maskWhite_[my][mx]) owners[size_t(oy + my) * w + ox + mx] = number;
            }
        cachedMask = mask;
    }
    return owners;
}

void LosImage::build_colour_reach()
{
    // Worked out row by row, then stored in blocks for the walks. A pixel's key is its owner and
    // colour class together; the reach spreads from the pixels whose key differs from a
    // neighbour's (and from the picture's border).
    const int w = CELLS_WIDTH, h = CELLS_HEIGHT;
    const std::vector<uint16_t>& owner = pixel_owners();
    // Scratch rows kept from game to game: every cell is written below.
    BuildScratch& scratch = Scratch();
    std::lock_guard<std::recursive_mutex> lock(scratch.guard);
    std::vector<uint8_t>& cls = scratch.classes;
    std::vector<uint8_t>& reach = scratch.reach;
    cls.resize(size_t(w) * h);
    reach.resize(size_t(w) * h);
    For_Row_Bands(h, [&](int first, int last) {
        uint32_t lastColour = NO_COLOUR;
        uint8_t lastClass = OTHER_COLOUR;
        for (int y = first; y < last; ++y)
            for (int x = 0; x < w; ++x) {
                const uint32_t colour = colour_at(x, y);
                if (colour != lastColour) {
                    lastColour = colour;
                    lastClass = uint8_t(Colour_Class(colour));
                }
                cls[size_t(y) * w + x] = lastClass;
            }
    });
    For_Row_Bands(h, [&](int first, int last) {
        for (int y = first; y < last; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t at = size_t(y) * w + x;
                if (x == 0 || y == 0 || x == w - 1 || y == h - 1) {
                    reach[at] = 1;
                    continue;
                }
                bool seed = false;
                for (size_t n : {at - w - 1, at - w, at - w + 1, at - 1, at + 1, at + w - 1, at + w, at + w + 1})
                    seed = seed || owner[n] != owner[at] || cls[n] != cls[at];
                reach[at] = seed ? 1 : 255;
            }
    });
    Spread_Reach(reach, w, h);
    colourClass_.reshape(w, h);
    colourReach_.reshape(w, h);
    For_Row_Bands(h, [&](int first, int last) {
        for (int y = first; y < last; ++y)
            for (int x = 0; x < w; ++x) {
                colourClass_.at(x, y) = cls[size_t(y) * w + x];
                colourReach_.at(x, y) = reach[size_t(y) * w + x];
            }
    });
}

Raster LosImage::image() const
{
    Raster picture(colours_.width(), colours_.height());
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) picture.at(x, y) = colours_.get(x, y);
    return picture;
}

const LineSummary& LosImage::line(int ax, int ay, int bx, int by, bool with_colours)
{
    uint32_t key = uint32_t(ax * MAP_ROWS + ay) * MAP_HEXES + uint32_t(bx * MAP_ROWS + by);
    auto found = lines_.find(key);
    if (found == lines_.end()) {
        if (lines_.size() >= LINE_CACHE_LIMIT) lines_.clear();
        found = lines_.emplace(key, LineSummary{}).first;
        gather_hexes(found->second, ax, ay, bx, by);
    }
    LineSummary& summary = found->second;
    if (with_colours && !summary.coloursGathered) gather_colours(summary, ax, ay, bx, by);
    return summary;
}

bool LosImage::line_meets_colour(int ax, int ay, int bx, int by, uint32_t colour)
{
    int c = Colour_Class(colour);
    if (c != OTHER_COLOUR) return (line(ax, ay, bx, by, true).colourClasses >> c) & 1u;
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

void LosImage::gather_hexes(LineSummary& summary, int ax, int ay, int bx, int by) const
{
    HexPair start = Hex_Centre(ax, ay), end = Hex_Centre(bx, by);
    int last = -1;
    Walk_Line_Skipping(start.x, start.y, end.x, end.y, [&](int px, int py) {
        int index = owner_index(px, py);
        if (index < 0) return 1;
        if (index != last) {
            summary.hexes.push_back(uint16_t(index));
            last = index;
        }
        if (!hexagonsTile_) return 1;
        // Inside the hexagon every pixel within its reach belongs to the same hex.
        int x = index / MAP_ROWS, y = index % MAP_ROWS;
        int reach = maskReach_[py - Cell_Origin_Y(y)][px - Cell_Origin_X(x, y)];
        return std::max(1, reach - 1);
    });
}

void LosImage::gather_colours(LineSummary& summary, int ax, int ay, int bx, int by) const
{
    int a = ax * MAP_ROWS + ay, b = bx * MAP_ROWS + by;
    HexPair start = Hex_Centre(ax, ay), end = Hex_Centre(bx, by);
    Walk_Line_Skipping(start.x, start.y, end.x, end.y, [&](int px, int py) {
        int owner = owner_index(px, py);
        if (owner != a && owner != b) summary.colourClasses |= 1u << colourClass_.get(px, py);
        return std::max(1, int(colourReach_.get(px, py)) - 1);
    });
    summary.coloursGathered = true;
}

} // namespace gh
