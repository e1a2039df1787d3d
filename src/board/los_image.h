#pragma once
// The line-of-sight image: a flat-coloured picture of the whole map, painted once per game from
// the line-of-sight sprites of the sprite sheet, which the line-of-sight and hexside tests walk
// pixel by pixel. And the hex mask: which pixels of a 62 x 70 cell belong to the hex.
//
// The tests that fog of war and the computer opponent run by the hundred thousand must stay
// cheap, so the image also keeps:
// - which hex owns a pixel, read from the repeating pattern of the hexes (worked out once from
//   the small mask) rather than by scanning the cells, with the same first-match answer;
// - per pixel, its colour class and how far the same class and owner reach around it, so a walk
//   along a line jumps over flat stretches;
// - per pixel of the hex pattern, how far the same owner reaches around it: the walk for a line's
//   hexes reads only the owners, from the small pattern, and jumps over most of each hex;
// - per tile of the picture (of three sizes), the colour classes in it: the walk for a colour
//   jumps over the tiles that lack it;
// - a summary of each line traced (the hexes it meets, the colour classes it meets), since the
//   map the image shows does not change during a game. Everything is rebuilt with the image.
//   Summaries may be worked out on several threads at once and handed to the cache afterwards.
// The picture is flat-coloured: it is kept as one byte per pixel, an index into the few colours
// it uses (a picture of more colours keeps them whole). It is painted band by band over the
// cores, each band in a small working buffer kept for the next game, so a new game touches
// little fresh memory.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "board/tiled_grid.h"
#include "data/raster.h"
#include "game/hex_pair.h"
#include "state/hex_codes.h"

namespace gh {

class Game;
struct TraceMarks;
class TraceAnswers;

inline constexpr int LOS_IMAGE_WIDTH = 2480;
inline constexpr int LOS_IMAGE_HEIGHT = 5311;
inline constexpr int HEX_CELL_WIDTH = 62;
inline constexpr int HEX_CELL_HEIGHT = 70;
inline constexpr int HEX_ROW_STEP = 53;
inline constexpr int HEX_ODD_ROW_SHIFT = 31;
inline constexpr int HEX_CENTRE_DX = 31;
inline constexpr int HEX_CENTRE_DY = 35;

// What one line between two hex centres meets, computed once per ordered pair of hexes.
struct LineSummary {
    // Every colour class a picture's pixel may have (the low four bits of a byte).
    static constexpr uint32_t EVERY_CLASS = 0xFFFF;

    // The hexes the walk meets, in walk order: pixels of no hex are passed over and a hex
    // repeated on consecutive pixels is listed once (the walk examines a hex again only after
    // another one). Hex index x * 97 + y.
    std::vector<uint16_t> hexes;
    // Bit c set: a pixel of colour class c lies on the line in neither end hex (boundary pixels
    // count). Only the classes of `classesKnown` are told: the others are not looked for yet.
    uint32_t colourClasses = 0;
    uint32_t classesKnown = EVERY_CLASS;

    // A summary may be worked out only as far as a reader asked. The traces of fog of war read
    // the hexes one by one and mostly stop a few hexes out: then `hexes` holds the hexes up to
    // the pixel the walk stands on, and the walk goes on from there when more is asked
    // (LosImage::extend_line); `complete` tells that the walk has reached the far centre. The
    // colours are looked for over the whole line, each class when first asked
    // (LosImage::learn_classes). A summary from LosImage::line or summarise_line is complete and
    // knows every class.
    bool complete = true;
    struct WalkState {
        int32_t step = 0, px = 0, py = 0;
        int64_t accumulator = 0;
        int32_t lastOwner = -1;
    } walk;
};

// Line summaries worked out away from the image's cache (see LosImage::summarise_line), keyed as
// the cache keys them (Line_Key).
using LineSummaries = std::unordered_map<uint32_t, LineSummary>;

// The line summaries kept by the image, by Line_Key: an open-addressed table of keys (a probe
// reads one small array, with no division) beside the summaries themselves, which stay where
// they are until the cache is cleared.
class LineCache {
public:
    LineSummary* find(uint32_t key)
    {
        for (size_t i = slot_of(key);; i = (i + 1) & mask_) {
            if (keys_[i] == key) return &summaries_[entries_[i]];
            if (keys_[i] == EMPTY) return nullptr;
        }
    }
    const LineSummary* find(uint32_t key) const { return const_cast<LineCache*>(this)->find(key); }
    // The summary of a key, added empty when missing; whether it was added.
    std::pair<LineSummary*, bool> try_emplace(uint32_t key);
    size_t size() const { return summaries_.size(); }
    void reserve(size_t count);
    void clear();

private:
    static constexpr uint32_t EMPTY = 0xFFFFFFFFu;  // no Line_Key reaches it
    static constexpr size_t FIRST_SLOTS = 4096;
    size_t slot_of(uint32_t key) const { return size_t((key * 0x9E3779B1u) >> shift_) & mask_; }
    void rehash(size_t slots);

    std::vector<uint32_t> keys_ = std::vector<uint32_t>(FIRST_SLOTS, EMPTY);
    std::vector<uint32_t> entries_ = std::vector<uint32_t>(FIRST_SLOTS);
    size_t mask_ = FIRST_SLOTS - 1;
    int shift_ = 32 - 12;
    std::deque<LineSummary> summaries_;
};

// A number no picture of this program has had yet (LosImage::HexsideCrossings::picture).
uint64_t New_Picture_Number();

class LosImage {
public:
    static constexpr uint32_t NO_COLOUR = 0xFF000000u;  // the "colour" of a pixel off the picture

    LosImage();

    bool built() const { return !colourIndex_.empty() && !mask_.empty(); }

    const Raster& mask() const { return mask_; }
    // The colour of a pixel of the image; NO_COLOUR outside it.
    uint32_t colour_at(int px, int py) const
    {
        if (!colourIndex_.contains(px, py)) return NO_COLOUR;
        return wideColours_.empty() ? palette_[colourIndex_.get(px, py)] : wideColours_.get(px, py);
    }
    // The whole picture, row by row (for showing it).
    Raster image() const;

    // What the walks read, for the tests: the grid's size (the picture's, or more to cover every
    // cell), a pixel's colour class and reach packed in one byte (reach - 1 in the high four
    // bits), and the colour classes (bit c for class c) of the 16 x 16 and the 8 x 8 tile
    // holding a pixel.
    int grid_width() const { return colourIndex_.width(); }
    int grid_height() const { return colourIndex_.height(); }
    uint8_t class_and_reach(int px, int py) const { return classReach_.get(px, py); }
    uint16_t tile_classes(int px, int py) const
    {
        return tileClasses_[size_t(py / CLASS_TILE) * size_t(tilesX_) + size_t(px / CLASS_TILE)];
    }
    uint16_t fine_tile_classes(int px, int py) const
    {
        return fineTileClasses_[size_t(py / FINE_TILE) * size_t(fineTilesX_) + size_t(px / FINE_TILE)];
    }
    // The same for the 64 x 64 tile holding a pixel.
    uint16_t coarse_tile_classes(int px, int py) const
    {
        return coarseTileClasses_[size_t(py / COARSE_TILE) * size_t(coarseTilesX_) + size_t(px / COARSE_TILE)];
    }

    // The hex owning a pixel: the first hex, in row-major order, whose cell holds the pixel
    // where the mask is white; (-1, -1) for boundary pixels and pixels off the map. The cell
    // test reaches one pixel past the mask on the right and at the bottom: those read as
    // outside the hexagon.
    HexPair pixel_owner(int px, int py) const
    {
        int index = owner_index(px, py);
        return index < 0 ? HexPair{-1, -1} : HexPair{index / 97, index % 97};
    }

    // The summary of the line from the centre of hex a to the centre of hex b: the hexes and
    // the colour classes it meets, from the cache.
    const LineSummary& line(int ax, int ay, int bx, int by);
    // The same line's summary as the cache holds it, perhaps worked out only in part (begun when
    // the cache has none): for a reader that asks for more with extend_line as it goes. The
    // reference stands until the cache is next cleared (cache_clears() tells).
    LineSummary& partial_line(int ax, int ay, int bx, int by);
    int64_t cache_clears() const { return cacheClears_; }
    // A summary of no walk yet, to be worked out with extend_line and learn_classes.
    LineSummary begin_line(int ax, int ay, int bx, int by) const;
    // Walks a summary of the line from hex a to hex b on until it holds more than `hexes` hexes,
    // or is complete. Touches nothing but the summary: workers may extend summaries of their own
    // at once.
    void extend_line(LineSummary& summary, int ax, int ay, int bx, int by, size_t hexes) const;
    // The walk of one line made ready once (its direction, its lengths, how its pixels' owners
    // are read), for a reader that extends the line's summary again and again, hex by hex.
    struct LineWalk {
        enum class Way : uint8_t {
            EveryPixel,   // no reach yet: every pixel asked, the whole line in one go
            AskingCells,  // near the map's edges: an owner off the map is asked of the cells
            InsideMap,    // every owner read from the pattern
        };
        int ax = 0, ay = 0, bx = 0, by = 0;
        int stepX = 1, stepY = 1, major = 0, minor = 0;
        bool xMajor = true;
        Way way = Way::EveryPixel;
    };
    LineWalk line_walk(int ax, int ay, int bx, int by) const;
    // extend_line for the line of a walk made ready.
    void extend_line(LineSummary& summary, const LineWalk& walk, size_t hexes) const;
    // Looks for the colour classes of the bits `wanted` not known yet over the whole line, each
    // then known. Touches nothing but the summary.
    void learn_classes(LineSummary& summary, int ax, int ay, int bx, int by, uint32_t wanted) const;
    // Whether the summary's line meets a colour (searched for by the summaries), looked for when
    // the summary does not know yet.
    bool line_meets_colour_class(LineSummary& summary, int ax, int ay, int bx, int by, uint32_t colour) const;
    // The class bit of a colour searched for by the summaries.
    static uint32_t class_bit(uint32_t colour);
    // Whether the line from the centre of hex a to the centre of hex b meets this colour on a
    // pixel of neither end hex.
    bool line_meets_colour(int ax, int ay, int bx, int by, uint32_t colour);
    // Whether a summary's colour classes answer for this colour; for any other colour
    // walk_for_colour answers.
    static bool summaries_hold(uint32_t colour);
    static bool summary_meets(const LineSummary& summary, uint32_t colour);
    bool walk_for_colour(int ax, int ay, int bx, int by, uint32_t colour) const;
    // Forgets every line summary (they are rebuilt on demand).
    void clear_line_cache() { clear_lines(); }

    // For work spread over threads: the cached summary of a line (perhaps partial), or none; a
    // line's summary worked out without the cache; and summaries so worked out (in parts, say one
    // per thread, perhaps partial) taken into the cache, where the one walked further stands.
    // The const ones may run on several threads at once while nothing changes the image or the
    // cache.
    const LineSummary* cached_line(int ax, int ay, int bx, int by) const;
    LineSummary summarise_line(int ax, int ay, int bx, int by) const;
    void keep_lines(std::vector<LineSummaries>& parts);
    // How many summaries keep_lines has taken in (for the benchmarks and tests).
    int64_t linesKeptFromWorkers = 0;
    // How many summaries line() has worked out itself, the lines new to the cache that traces
    // met (fog of war counts them to decide when to work the rest out ahead).
    int64_t linesSummarised = 0;

    // Hexes whose trace marks the last trace set; the next trace clears only these, unless a
    // full clear is due (a new image, or marks that came from elsewhere, such as a saved game).
    std::vector<uint16_t> markedHexes;
    bool marksNeedFullClear = true;
    // Marks of a trace given again, not yet written over these (board/trace_marks.h: read the
    // marks through Settled_Trace_Marks).
    const TraceMarks* marksGivenAgain = nullptr;

    // The kept answers of the silent one-way traces (board/los_answers.h), made on first use:
    // they hold for this image, and each is checked against the hexes it read before it is given.
    std::shared_ptr<TraceAnswers> traceAnswers;

    // The hexside tests' answers between neighbours (Check_Hexside_Crossing, which fills and
    // reads them), kept as they are worked out: the map does not change during a game. Per hex
    // x * 97 + y and direction: 0 not known yet, else which answer. An answer stands while both
    // hexes keep the picture origins they had when the answers began. Forgotten with the image.
    // `picture` names the picture the answers come from, a number no other picture of this
    // program has had (a new image or mask takes a new one), for whoever keeps what it read of
    // them to know when to forget it.
    struct HexsideCrossings {
        std::vector<uint8_t> answers;
        std::vector<uint32_t> origins;
        uint64_t picture = New_Picture_Number();
        void clear()
        {
            answers.clear();
            origins.clear();
            picture = New_Picture_Number();
        }
    };
    HexsideCrossings hexsideCrossings;

private:
    friend void Create_LOS_Image(Game& g, const Raster& sheet);
    friend void Create_Hex_Area_Image(Game& g, const Raster& sheet);
    friend void Set_Los_Image_For_Test(LosImage& los, Raster image, Raster mask);

    // Fills rows [top, top + band.height) of the picture into band (band.width = picture width).
    using PaintRows = std::function<void(Raster& band, int top)>;

    int owner_index(int px, int py) const;
    int owner_from_cells(int px, int py) const;
    void build_owner_pattern();
    void build_owner_reach();
    void install_picture(int width, int height, const PaintRows& paint);
    void store_colours(int width, int height, int gridWidth, int gridHeight, const PaintRows& paint);
    void install_mask(const Raster& mask);
    void build_colour_reach();
    // A line's whole summary from every pixel, without the reach (no picture or no mask yet).
    void walk_every_pixel(LineSummary& summary, int ax, int ay, int bx, int by) const;
    void walk_line_asking_cells(LineSummary& summary, const LineWalk& walk, size_t hexes) const;
    template <bool XMajor>
    void walk_line_inside_map(LineSummary& summary, const LineWalk& walk, size_t hexes) const;
    void paint_owner_rows(uint16_t* owners, int width, int top, int rows) const;
    void clear_lines()
    {
        lines_.clear();
        ++cacheClears_;
    }
    int64_t cacheClears_ = 0;

    int pictureWidth_ = 0, pictureHeight_ = 0;
    // Per pixel: the index of its colour in palette_; with wideColours_, its colour class.
    TiledGrid<uint8_t> colourIndex_;
    std::vector<uint32_t> palette_;
    uint8_t paletteClass_[256] = {};       // per index: the colour class
    TiledGrid<uint32_t> wideColours_;      // the picture, when it has more colours than indices
    // Per pixel: its colour class and the reach of the same class and owner, packed in one byte.
    TiledGrid<uint8_t> classReach_;
    Raster mask_;
    uint8_t maskWhite_[HEX_CELL_HEIGHT][HEX_CELL_WIDTH] = {};
    // The owner of each pixel of one period of the hex pattern (one column, two rows): which of
    // the neighbouring hexes, as (dx + 1) * 4 + dy + 2 from the hex in the period's column and
    // first row; or none; or ask the cells (a mask whose hexagons overlap far).
    static constexpr int OWNER_PATTERN_WIDTH = HEX_CELL_WIDTH;
    static constexpr int OWNER_PATTERN_HEIGHT = 2 * HEX_ROW_STEP;
    static constexpr uint8_t PATTERN_NO_HEX = 255, PATTERN_ASK_CELLS = 254;
    uint8_t ownerPattern_[OWNER_PATTERN_HEIGHT][OWNER_PATTERN_WIDTH] = {};
    // Per way a line goes (left or right, up or down: x + 2 y, 1 for right and down) and pixel of
    // the period: how many steps of such a line from it stay on its owner (the same hex, or no
    // hex) in the endless pattern; 0 for the pixels that ask the cells.
    uint8_t ownerReach_[4][OWNER_PATTERN_HEIGHT][OWNER_PATTERN_WIDTH] = {};
    // The same per octant ([quarter][1 when x is the major axis]), where a reach of k tells that
    // the pixels k steps on and fewer of every such line from the pixel stay on its owner: k steps
    // move a line k pixels along its major axis and at most k across, so they stay in the wedge
    // between the axis and the diagonal, narrower than the quarter's square.
    uint8_t ownerWedgeReach_[4][2][OWNER_PATTERN_HEIGHT][OWNER_PATTERN_WIDTH] = {};
    // The largest reach kept: a jump of the reach and one more passes less than a period.
    static constexpr int OWNER_REACH_CAP = OWNER_PATTERN_WIDTH - 2;
    // Per tile of CLASS_TILE x CLASS_TILE pixels, row by row: bit c set when a pixel of the tile
    // has colour class c.
    static constexpr int CLASS_TILE = 16;
    std::vector<uint16_t> tileClasses_;
    int tilesX_ = 0, tilesY_ = 0;
    // The same per smaller tile, asked where a larger one holds a class the line has not met.
    static constexpr int FINE_TILE = 8;
    std::vector<uint16_t> fineTileClasses_;
    int fineTilesX_ = 0;
    // And per larger tile, asked first by the walk for a colour, which jumps a larger tile at once.
    static constexpr int COARSE_TILE = 64;
    std::vector<uint16_t> coarseTileClasses_;
    int coarseTilesX_ = 0;
    LineCache lines_;
};

// The key of the line from hex a to hex b in a cache of line summaries.
inline uint32_t Line_Key(int ax, int ay, int bx, int by)
{
    return uint32_t(ax * MAP_ROWS + ay) * MAP_HEXES + uint32_t(bx * MAP_ROWS + by);
}

// Whether the walk from the centre of hex a to the centre of hex b (Walk_Line) and the walk
// back from b to a meet the same pixels; not for a line from a hex to itself. Most lines do (the
// walks of an even major length may part on the pixels where the minor step falls half way).
bool Walks_Agree_Both_Ways(int ax, int ay, int bx, int by);
// The summary of the line from hex a to hex b, read from the complete summary of the line back
// from b to a, when the two walks meet the same pixels: into out, and true; else false, out
// untouched.
bool Reverse_Line(const LineSummary& back, int ax, int ay, int bx, int by, LineSummary& out);

// Paints the line-of-sight image of the map in the record and stores every hex's origin in it.
void Create_LOS_Image(Game& g, const Raster& sheet);
// Cuts the hex mask from the hex shape of the sheet.
void Create_Hex_Area_Image(Game& g, const Raster& sheet);
// Installs ready-made pictures (tests that paint their own image).
void Set_Los_Image_For_Test(LosImage& los, Raster image, Raster mask);

// The centre of a hex in the image.
HexPair Hex_Centre(int x, int y);

// Visits the pixels of the straight line from (sx, sy) to (ex, ey), both ends included, in the
// walk order of every line test; stops early when visit returns false.
template <class Visit>
void Walk_Line(int sx, int sy, int ex, int ey, Visit&& visit)
{
    int dx = ex > sx ? ex - sx : sx - ex;
    int dy = ey > sy ? ey - sy : sy - ey;
    int stepX = ex >= sx ? 1 : -1, stepY = ey >= sy ? 1 : -1;
    bool xMajor = dx >= dy;
    int major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    int accumulator = major / 2;
    int px = sx, py = sy;
    for (int i = 0; i <= major; ++i) {
        if (!visit(px, py)) return;
        if (xMajor) px += stepX; else py += stepY;
        accumulator += minor;
        if (accumulator >= major && major > 0) {
            accumulator -= major;
            if (xMajor) py += stepY; else px += stepX;
        }
    }
}

// Moves (px, py) `steps` pixels on along a line: `steps` along the major axis, and one along the
// minor axis each time the accumulated minor length reaches the major length (over k steps that
// is a division).
inline void Skip_Along_Line(int& px, int& py, int64_t& accumulator, int steps, bool xMajor, int stepX, int stepY,
                            int major, int minor)
{
    if (xMajor) px += stepX * steps; else py += stepY * steps;
    accumulator += int64_t(minor) * steps;
    int64_t minorSteps = 0;
    if (accumulator >= major) {
        // Short skips pass at most one minor step: no division needed.
        minorSteps = accumulator < 2 * int64_t(major) ? 1 : accumulator / major;
        accumulator -= minorSteps * major;
    }
    if (xMajor) py += stepY * int(minorSteps); else px += stepX * int(minorSteps);
}

// The same walk, where the visitor may skip ahead: visit returns how many steps to move on
// (at least 1), or 0 to stop. Skipping k steps lands on the pixel the plain walk reaches after
// k steps.
template <class Visit>
void Walk_Line_Skipping(int sx, int sy, int ex, int ey, Visit&& visit)
{
    int dx = ex > sx ? ex - sx : sx - ex;
    int dy = ey > sy ? ey - sy : sy - ey;
    int stepX = ex >= sx ? 1 : -1, stepY = ey >= sy ? 1 : -1;
    bool xMajor = dx >= dy;
    int major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    int64_t accumulator = major / 2;
    int px = sx, py = sy;
    for (int i = 0; i <= major;) {
        int steps = visit(px, py);
        if (steps <= 0) return;
        steps = steps < major - i ? steps : major - i;
        if (steps == 0) return;
        i += steps;
        Skip_Along_Line(px, py, accumulator, steps, xMajor, stepX, stepY, major, minor);
    }
}

} // namespace gh
