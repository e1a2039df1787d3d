#include "board/los_tool_marks.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <utility>

#include "board/los_image.h"
#include "board/los_trace.h"
#include "game/game.h"
#include "state/document.h"

namespace gh {
namespace {

// What a trace reads of a hex: its vehicle is kept by number, the vehicles' stops apart (a
// hundred of them read once, not one per hex).
struct HexLook {
    int16_t terrain, feature, overlay, smoke, wreck;
    uint16_t afv;
};

// The hexes a test from `from` to any of `hexes` may read. A trace reads its two end hexes and
// the hexes owning the pixels of the line between their centres, and a pixel belongs to a hex
// whose cell holds it. The line's pixels lie between the two centres, across and down, and a
// cell reaches less than a step of the grid from its centre either way (31 pixels across and 35
// down, where the columns step 62 pixels, the rows 53 and every other row is shifted 31): every
// hex read lies within a column and a row of the box the end hexes span. That box, with a hex
// more on every side, is kept.
struct KeptBox {
    int x0 = 0, y0 = 0, columns = 0, rows = 0;

    KeptBox() = default;
    KeptBox(HexPair from, const std::vector<uint16_t>& hexes)
    {
        int xLow = from.x, xHigh = from.x, yLow = from.y, yHigh = from.y;
        for (uint16_t h : hexes) {
            const int x = h / MAP_ROWS, y = h % MAP_ROWS;
            xLow = std::min(xLow, x);
            xHigh = std::max(xHigh, x);
            yLow = std::min(yLow, y);
            yHigh = std::max(yHigh, y);
        }
        x0 = std::max(0, xLow - 1);
        y0 = std::max(0, yLow - 1);
        columns = std::min(MAP_COLUMNS - 1, xHigh + 1) - x0 + 1;
        rows = std::min(MAP_ROWS - 1, yHigh + 1) - y0 + 1;
    }
};

struct TestsToCome {
    HexPair from;
    std::vector<uint16_t> hexes;
    // The board as the traces would have read it, column by column over the box.
    KeptBox box;
    std::vector<HexLook> board;
    std::array<bool, AFV_RECORDS> stopped{};
    int16_t month = 0, visibility = 0;
    // The marks as Show_LOS_Tool left them (1 at these hexes, 0 elsewhere): marks found otherwise
    // were written since.
    std::vector<uint16_t> marked;
};

} // namespace

void Keep_LOS_Tool_Tests_To_Come(Game& g, HexPair from, std::vector<uint16_t> hexes, const std::vector<uint16_t>& marked)
{
    // The tests of the move before, when nothing else holds them (the computer's defensive fire
    // may), lend their room.
    std::shared_ptr<TestsToCome> tests;
    if (g.losToolTestsToCome.use_count() == 1) tests = std::static_pointer_cast<TestsToCome>(g.losToolTestsToCome);
    g.losToolTestsToCome.reset();
    if (hexes.empty()) return;
    if (!tests) tests = std::make_shared<TestsToCome>();
    const CQARVDoc& doc = g.doc;
    tests->from = from;
    tests->hexes = std::move(hexes);
    const KeptBox box(from, tests->hexes);
    tests->box = box;
    tests->board.resize(size_t(box.columns * box.rows));
    HexLook* look = tests->board.data();
    for (int x = box.x0; x < box.x0 + box.columns; ++x)
        for (int y = box.y0; y < box.y0 + box.rows; ++y) {
            const HexRecord& hex = doc.hex(x, y);
            *look++ = {hex.terrain, hex.feature, hex.overlay, hex.smoke, hex.wreck, hex.afv};
        }
    for (int n = 0; n < AFV_RECORDS; ++n) tests->stopped[size_t(n)] = doc.afvs[n].stopped != 0;
    tests->month = doc.scenario.month;
    tests->visibility = doc.scenario.currentVisibility;
    tests->marked = marked;
    g.losToolTestsToCome = std::move(tests);
}

void Settle_LOS_Tool_Marks(Game& g)
{
    if (!g.losToolTestsToCome) return;
    const std::shared_ptr<TestsToCome> tests = std::static_pointer_cast<TestsToCome>(g.losToolTestsToCome);
    g.losToolTestsToCome.reset();
    CQARVDoc& doc = g.doc;
    std::vector<int32_t> marksLeft(MAP_HEXES, 0);
    for (uint16_t h : tests->marked) marksLeft[h] = 1;
    if (!std::equal(marksLeft.begin(), marksLeft.end(), std::begin(doc.losToolMarks))) return;

    // The board as it was kept, on a record of its own: the tests are answered there without
    // changing the game (no count, marks or hindrances left), reading the game's picture.
    auto kept = std::make_unique<CQARVDoc>();
    const KeptBox& box = tests->box;
    const HexLook* look = tests->board.data();
    for (int x = box.x0; x < box.x0 + box.columns; ++x)
        for (int y = box.y0; y < box.y0 + box.rows; ++y, ++look) {
            HexRecord& hex = kept->hex(x, y);
            hex.terrain = look->terrain;
            hex.feature = look->feature;
            hex.overlay = look->overlay;
            hex.smoke = look->smoke;
            hex.wreck = look->wreck;
            hex.afv = look->afv < AFV_RECORDS && tests->stopped[look->afv] ? 0 : NONE;
        }
    kept->afvs[0].stopped = 1;
    kept->scenario.month = tests->month;
    kept->scenario.currentVisibility = tests->visibility;
    Game board(*kept, g.view, g.dice, g.los);
    std::vector<LineSummaries> lines(1);
    for (uint16_t h : tests->hexes)
        doc.losToolMarks[h] =
            Look_Ahead_LOS_FOW_Both(board, lines[0], tests->from.x, tests->from.y, h / MAP_ROWS, h % MAP_ROWS) ? 1 : 0;
    g.los.keep_lines(lines);
}

void Forget_LOS_Tool_Marks_To_Come(Game& g) { g.losToolTestsToCome.reset(); }

} // namespace gh
