// Damaged copies of a good scenario: cut short at every length in coarse steps, and with bytes
// flipped at random. None may crash or change the game in memory unless it loads in full.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game/game.h"
#include "state/document.h"
#include "state/scenario_file.h"
#include "state/scenario_file_samples.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

using test::GameFixture;
using test::Record_Image;

class DamagedScenario : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One radio a side at most, so that no flip can make a side exceed the radio limit: a
        // load either fails before it touches the record or completes.
        good = Serialize_Scenario(test::Sample_Scenario());
        ASSERT_TRUE(Load_Scenario_Data(fx.game, "Before.scn", good.data(), good.size()));
        fx.doc.turn = 2;
        fx.doc.units[0].pinned = 1;
    }

    // Loads the bytes; a refusal shows one message and leaves the record byte for byte as it was,
    // a load shows nothing. Returns whether it loaded.
    bool Load_And_Check(const std::vector<uint8_t>& bytes, const std::string& what)
    {
        Record_Image(fx.doc, before);
        fx.view.messages.clear();
        bool loaded = Load_Scenario_Data(fx.game, "Damaged.scn", bytes.data(), bytes.size());
        if (loaded) {
            EXPECT_TRUE(fx.view.messages.empty()) << what;
        } else {
            EXPECT_EQ(fx.view.messages.size(), 1u) << what;
            Record_Image(fx.doc, after);
            EXPECT_TRUE(after == before) << what;
        }
        return loaded;
    }

    GameFixture fx;
    std::vector<uint8_t> good;
    std::vector<uint8_t> before, after;  // the record's images around a load
};

TEST_F(DamagedScenario, EveryTruncationIsRefused)
{
    std::vector<size_t> lengths = {0, 1, 7, 8, 9, 31, 32, 33};
    for (size_t length = 40; length < good.size(); length += 4099) lengths.push_back(length);
    lengths.push_back(good.size() - 1);
    for (size_t length : lengths) {
        std::vector<uint8_t> cut(good.begin(), good.begin() + length);
        EXPECT_FALSE(Load_And_Check(cut, "length " + std::to_string(length)));
    }
    EXPECT_TRUE(Load_And_Check(good, "whole file"));
}

TEST_F(DamagedScenario, RandomFlipsNeverCrashAndNeverHalfLoad)
{
    std::mt19937 random(20240611u);
    std::uniform_int_distribution<size_t> position(0, good.size() - 1);
    std::uniform_int_distribution<int> flipsPerCopy(1, 4);
    std::uniform_int_distribution<int> mask(1, 255);
    int loaded = 0, refused = 0;
    for (int round = 0; round < 300; ++round) {
        std::vector<uint8_t> copy = good;
        for (int i = flipsPerCopy(random); i > 0; --i) copy[position(random)] ^= uint8_t(mask(random));
        (Load_And_Check(copy, "round " + std::to_string(round)) ? loaded : refused)++;
    }
    // Both outcomes occur: most flips land in values no check looks at, some in references.
    EXPECT_GT(loaded, 0);
    EXPECT_GT(refused, 0);
}

} // namespace
} // namespace gh
