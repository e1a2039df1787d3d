/*
 * Checks the occupancy test on hex records: a hex is occupied only through its first stack,
 * meaning a unit slot or its vehicle, and any non-NONE number in a slot is enough. The second
 * stack is ignored, and NONE or off-grid coordinates read as empty.
 */
#include <gtest/gtest.h>

#include "board/hex_occupancy.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

TEST(HexIsEmpty, LooksAtTheFirstStackOnly)
{
    // Each case marks hex (6, 9) of a fresh fixture, and the coordinate query and the record query
    // must agree, so the last case shows that both skip units2 and afv2.
    struct Case { const char* what; void (*fill)(HexRecord&); bool empty; };
    const Case cases[] = {
        {"nothing", [](HexRecord&) {}, true},
        {"a unit in the first slot", [](HexRecord& h) { h.units[0] = 0; }, false},
        {"a unit in the last slot", [](HexRecord& h) { h.units[9] = 499; }, false},
        {"only a vehicle", [](HexRecord& h) { h.afv = 3; }, false},
        {"only the second stack", [](HexRecord& h) { h.units2[0] = 4; h.afv2 = 5; }, true},
    };
    for (const Case& c : cases) {
        test::GameFixture f;
        c.fill(f.doc.hex(6, 9));
        EXPECT_EQ(Hex_Is_Empty(f.doc, 6, 9), c.empty) << c.what;
        EXPECT_EQ(First_Stack_Empty(f.doc.hex(6, 9)), c.empty) << c.what;
    }
}

// Any one slot taken, whatever number it holds (past the table too), and no other.
TEST(HexIsEmpty, EveryUnitSlotCounts)
{
    for (int slot = 0; slot < HEX_UNIT_SLOTS; ++slot)
        for (uint16_t number : {uint16_t(0), uint16_t(499), uint16_t(600), uint16_t(NONE + 1), uint16_t(0xFFFF)}) {
            test::GameFixture f;
            f.doc.hex(6, 9).units[slot] = number;
            EXPECT_FALSE(Hex_Is_Empty(f.doc, 6, 9)) << slot << " holds " << number;
            EXPECT_TRUE(Hex_Is_Empty(f.doc, 6, 10));
        }
}

TEST(HexIsEmpty, NoHexAndHexesOffTheGridAreEmpty)
{
    test::GameFixture f;
    f.doc.hex(0, 0).units[0] = 1;
    f.doc.hex(39, 96).afv = 1;
    // Column 40 and row 97 are one step past the occupied corner (39, 96), and NONE in either
    // coordinate is enough on its own.
    const int coordinates[][2] = {{NONE, NONE}, {NONE, 0}, {0, NONE}, {40, 0}, {39, 97}, {-1, 0}, {0, -1}};
    for (const auto& xy : coordinates) EXPECT_TRUE(Hex_Is_Empty(f.doc, xy[0], xy[1])) << xy[0] << ", " << xy[1];
    EXPECT_FALSE(Hex_Is_Empty(f.doc, 0, 0));
    EXPECT_FALSE(Hex_Is_Empty(f.doc, 39, 96));
}

} // namespace
} // namespace gh
