// The passes that clear marks of every hex (a movement area's, the hull arc's, a selection's end)
// against the plain clear, field by field: on records of random bytes each pass leaves every hex
// record, work record and overlay exactly as the plain clear leaves them, the fields it clears
// cleared and no other byte changed.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>

#include "board/covered_arcs.h"
#include "board/hex_geometry.h"
#include "rules/movement/movement_common.h"
#include "rules/selection/selection.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

// Random bytes in every hex and work record; the overlays clear but for one mark in one of them
// (or none), at its last hex or anywhere: a pass that reads only part of an overlay misses it.
void Scramble(CQARVDoc& doc, uint32_t seed)
{
    std::mt19937 random(seed);
    auto fill = [&](auto& block) {
        auto* bytes = reinterpret_cast<unsigned char*>(&block);
        for (size_t i = 0; i < sizeof(block); ++i) bytes[i] = uint8_t(random());
    };
    fill(doc.hexes);
    fill(doc.hexWork);
    std::memset(doc.arcDisplay, 0, sizeof doc.arcDisplay);
    std::memset(doc.fireRangeDisplay, 0, sizeof doc.fireRangeDisplay);
    std::memset(doc.losToolMarks, 0, sizeof doc.losToolMarks);
    const int i = seed % 2 ? MAP_HEXES - 1 : int(random() % MAP_HEXES);
    switch (seed / 2 % 4) {
    case 0: doc.arcDisplay[i][random() % 3] = 1; break;
    case 1: doc.fireRangeDisplay[i][random() % 2] = 1; break;
    case 2: doc.losToolMarks[i] = 1; break;
    default: break;
    }
}

void Clear_Movement_Area(HexWorkRecord& work)
{
    work.legalMove = 0;
    work.moveCost = 0.0f;
    work.moveFlag = 0;
}

void Clear_Overlays(CQARVDoc& doc)
{
    std::memset(doc.arcDisplay, 0, sizeof doc.arcDisplay);
    std::memset(doc.fireRangeDisplay, 0, sizeof doc.fireRangeDisplay);
    std::memset(doc.losToolMarks, 0, sizeof doc.losToolMarks);
}

template <class Clear>
void Each_Hex(CQARVDoc& doc, Clear clear)
{
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y) clear(doc.hex(x, y), doc.work(x, y));
}

struct MapClear {
    const char* what;
    std::function<void(Game&)> pass;
    std::function<void(CQARVDoc&)> plain;
};

TEST(WholeMapClears, EachPassClearsWhatThePlainClearDoesAndNothingElse)
{
    const MapClear clears[] = {
        {"a movement area's cells", [](Game& g) { Clear_Area_Cells(g.doc); },
         [](CQARVDoc& doc) { Each_Hex(doc, [](HexRecord&, HexWorkRecord& work) { Clear_Movement_Area(work); }); }},
        {"a movement area's marks", Clear_Move_Area_Marks,
         [](CQARVDoc& doc) { Each_Hex(doc, [](HexRecord&, HexWorkRecord& work) { Clear_Movement_Area(work); }); }},
        {"the hull arc's marks", [](Game& g) { Hull_Arc_Neighbour_Directions(g.doc, 0, HULL_FACING_BASE); },
         [](CQARVDoc& doc) {
             Each_Hex(doc, [](HexRecord&, HexWorkRecord& work) {
                 work.hullArcMark = 0;
                 work.hullArcCode = NONE;
             });
         }},
        {"the selection and the overlays", Reset_Selection_And_Overlays,
         [](CQARVDoc& doc) {
             Each_Hex(doc, [](HexRecord& hex, HexWorkRecord& work) {
                 hex.moveMark = 0;
                 Clear_Movement_Area(work);
                 work.reserved16 = 0;
                 work.moveTrail = 0;
                 work.pathMark = 0;
             });
             Clear_Overlays(doc);
         }},
        {"the selected hex's mark",
         [](Game& g) {
             g.doc.hex(7, 9).moveMark = 1;
             Clear_Selected_Hex_Mark(g, 7, 9);
         },
         [](CQARVDoc& doc) {
             Each_Hex(doc, [](HexRecord&, HexWorkRecord& work) {
                 Clear_Movement_Area(work);
                 work.reserved16 = 0;
                 work.moveTrail = 0;
             });
             doc.hex(7, 9).moveMark = 0;
         }},
    };
    for (const MapClear& clear : clears)
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            test::GameFixture passed, plain;
            Scramble(passed.doc, seed);
            Scramble(plain.doc, seed);
            clear.pass(passed.game);
            clear.plain(plain.doc);
            EXPECT_EQ(std::memcmp(passed.doc.hexes, plain.doc.hexes, sizeof plain.doc.hexes), 0)
                << clear.what << ", seed " << seed;
            EXPECT_EQ(std::memcmp(passed.doc.hexWork, plain.doc.hexWork, sizeof plain.doc.hexWork), 0)
                << clear.what << ", seed " << seed;
            EXPECT_EQ(std::memcmp(passed.doc.arcDisplay, plain.doc.arcDisplay, sizeof plain.doc.arcDisplay), 0)
                << clear.what << ", seed " << seed;
            EXPECT_EQ(std::memcmp(passed.doc.fireRangeDisplay, plain.doc.fireRangeDisplay,
                                  sizeof plain.doc.fireRangeDisplay),
                      0)
                << clear.what << ", seed " << seed;
            EXPECT_EQ(std::memcmp(passed.doc.losToolMarks, plain.doc.losToolMarks, sizeof plain.doc.losToolMarks), 0)
                << clear.what << ", seed " << seed;
        }
}

} // namespace
} // namespace gh
