#include "board/los_tool_marks.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "board/los_image.h"
#include "board/los_trace.h"
#include "game/game.h"
#include "state/document.h"

namespace gh {
namespace {

// What a trace reads of a hex.
struct HexLook {
    int16_t terrain, feature, overlay, smoke, wreck;
    bool stoppedVehicle;
};

struct TestsToCome {
    HexPair from;
    std::vector<uint16_t> hexes;
    // The board as the traces would have read it.
    std::vector<HexLook> board;
    int16_t month = 0, visibility = 0;
    // The marks as Show_LOS_Tool left them: marks found otherwise were written since.
    std::vector<int32_t> marksLeft;
};

} // namespace

void Keep_LOS_Tool_Tests_To_Come(Game& g, HexPair from, std::vector<uint16_t> hexes)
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
    tests->board.resize(MAP_HEXES);
    HexLook* look = tests->board.data();
    for (const auto& column : doc.hexes)
        for (const HexRecord& hex : column)
            *look++ = {hex.terrain, hex.feature, hex.overlay, hex.smoke, hex.wreck,
                       hex.afv < AFV_RECORDS && doc.afvs[hex.afv].stopped};
    tests->month = doc.scenario.month;
    tests->visibility = doc.scenario.currentVisibility;
    tests->marksLeft.assign(std::begin(doc.losToolMarks), std::end(doc.losToolMarks));
    g.losToolTestsToCome = std::move(tests);
}

void Settle_LOS_Tool_Marks(Game& g)
{
    if (!g.losToolTestsToCome) return;
    const std::shared_ptr<TestsToCome> tests = std::static_pointer_cast<TestsToCome>(g.losToolTestsToCome);
    g.losToolTestsToCome.reset();
    CQARVDoc& doc = g.doc;
    if (!std::equal(tests->marksLeft.begin(), tests->marksLeft.end(), std::begin(doc.losToolMarks))) return;

    // The board as it was kept, on a record of its own: the tests are answered there without
    // changing the game (no count, marks or hindrances left), reading the game's picture.
    auto kept = std::make_unique<CQARVDoc>();
    size_t i = 0;
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y) {
            const HexLook& look = tests->board[i++];
            HexRecord& hex = kept->hex(x, y);
            hex.terrain = look.terrain;
            hex.feature = look.feature;
            hex.overlay = look.overlay;
            hex.smoke = look.smoke;
            hex.wreck = look.wreck;
            hex.afv = look.stoppedVehicle ? 0 : NONE;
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
