// The open-addressed table of kept answers: every key inserted is found with its value through
// the table's growth, a new key starts from a value-initialised value, and clear() forgets all.

#include <gtest/gtest.h>

#include <cstdint>

#include "board/open_table.h"

namespace gh {
namespace {

struct Kept {
    int answer = -1;
    uint16_t count = 7;
};

TEST(OpenTable, EmptyTableFindsNothing)
{
    OpenTable<Kept> table;
    EXPECT_EQ(table.find(0), nullptr);
    EXPECT_EQ(table.find(12345), nullptr);
    EXPECT_EQ(table.size(), 0u);
}

TEST(OpenTable, NewKeyStartsValueInitialisedAndKeepsWhatIsWritten)
{
    OpenTable<Kept> table;
    Kept& k = table[0];  // 0 is a key like any other
    EXPECT_EQ(k.answer, -1);
    EXPECT_EQ(k.count, 7);
    k.answer = 1;
    table[0].count = 2;
    ASSERT_NE(table.find(0), nullptr);
    EXPECT_EQ(table.find(0)->answer, 1);
    EXPECT_EQ(table.find(0)->count, 2);
    EXPECT_EQ(table.find(1), nullptr);
    EXPECT_EQ(table.size(), 1u);
}

TEST(OpenTable, EveryKeyIsFoundThroughGrowth)
{
    // Line keys as the kept traces use them (two hex indices), many more than the first 4096
    // slots hold at half full, so the table doubles several times.
    OpenTable<Kept> table;
    constexpr uint32_t HEXES = 3880;
    int inserted = 0;
    for (uint32_t from = 0; from < HEXES; from += 37)
        for (uint32_t to = 0; to < HEXES; to += 13) {
            table[from * HEXES + to].answer = int(from ^ to);
            ++inserted;
        }
    EXPECT_EQ(table.size(), size_t(inserted));
    int found = 0;
    for (uint32_t from = 0; from < HEXES; from += 37)
        for (uint32_t to = 0; to < HEXES; to += 13) {
            const Kept* k = table.find(from * HEXES + to);
            ASSERT_NE(k, nullptr) << from << " -> " << to;
            EXPECT_EQ(k->answer, int(from ^ to));
            ++found;
        }
    EXPECT_EQ(found, inserted);
    EXPECT_EQ(table.find(1 * HEXES + 1), nullptr);
    // Writing a kept key again neither adds an entry nor resets its value.
    EXPECT_EQ(table[37 * HEXES + 13].answer, int(37 ^ 13));
    EXPECT_EQ(table.size(), size_t(inserted));
}

TEST(OpenTable, ClearForgetsEveryEntry)
{
    OpenTable<Kept> table;
    for (uint32_t key = 0; key < 5000; ++key) table[key * 7919].answer = 3;
    table.clear();
    EXPECT_EQ(table.size(), 0u);
    for (uint32_t key = 0; key < 5000; ++key) ASSERT_EQ(table.find(key * 7919), nullptr);
    EXPECT_EQ(table[7919].answer, -1) << "a key kept before the clear starts afresh";
    EXPECT_EQ(table.size(), 1u);
}

} // namespace
} // namespace gh
