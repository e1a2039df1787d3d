/*
 * Checks Dice as a 16-bit linear congruential generator: the exact state step and face mapping,
 * face counts over one full cycle, the clamp at the top state, clock seeding on the first draw
 * only, and that the game's Roll_Die uses the game's own dice.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "game/dice.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

// Walks the whole 65,536-state cycle once and counts the faces.
std::map<int, int> FacesOverOneCycle(uint16_t faces)
{
    // A clock returning 0 is injected, but set_state gives the start; because the multiplier 25173
    // is 1 mod 4 and the increment is odd, the step visits all 65,536 states once per cycle,
    // whatever the start.
    Dice dice([] { return 0u; });
    dice.set_state(0);
    std::map<int, int> counts;
    for (int i = 0; i < 65536; ++i) ++counts[dice.Roll_Die(faces)];
    return counts;
}

TEST(Dice, SixFacesOverOneFullCycle)
{
    // 65,536 = 4 × 10,923 + 2 × 10,922, so six faces split the cycle as evenly as integer division
    // allows.
    std::map<int, int> expected = {{1, 10923}, {2, 10922}, {3, 10923},
                                   {4, 10922}, {5, 10923}, {6, 10923}};
    EXPECT_EQ(FacesOverOneCycle(6), expected);
}

TEST(Dice, TwoFacesSplitTheCycleEvenly)
{
    // With two faces, 2 × s / 65535 is 0 for s up to 32767 and 1 from 32768, so each face gets
    // 32,768 states; state 65535 would give 3 and is clamped to 2.
    std::map<int, int> expected = {{1, 32768}, {2, 32768}};
    EXPECT_EQ(FacesOverOneCycle(2), expected);
}

TEST(Dice, ZeroFacesGivesZero)
{
    Dice dice([] { return 0u; });
    dice.set_state(1234);
    EXPECT_EQ(dice.Roll_Die(0), 0);
}

TEST(Dice, StepsTheSixteenBitGeneratorFromTheStateItWasGiven)
{
    // state = (s * 25173 + 13849) mod 65536; value = n * state / 65535 + 1, at most n.
    struct Case { uint16_t before; uint16_t faces; uint16_t after; int value; };
    // Worked first row: 0 × 25173 + 13849 = 13849, and 6 × 13849 / 65535 is 1 by integer division,
    // plus 1 gives face 2.
    const Case cases[] = {
        {0, 6, 13849, 2},
        {13849, 6, 48742, 5},
        {2, 6, 64195, 6},
        {1000, 10, 21025, 4},
        {30000, 3, 32521, 2},
    };
    for (const Case& c : cases) {
        Dice dice([] { return 0u; });
        dice.set_state(c.before);
        EXPECT_EQ(dice.Roll_Die(c.faces), c.value) << "from state " << c.before;
        EXPECT_EQ(dice.state(), c.after) << "from state " << c.before;
    }
}

TEST(Dice, TopStateClampsToTheHighestFace)
{
    // The state before 65535 in the cycle: solve s * 25173 + 13849 = 65535 (mod 65536).
    Dice probe([] { return 0u; });
    uint16_t before = 0;
    for (uint32_t s = 0; s < 65536; ++s)
        if (((s * 25173u + 13849u) & 0xFFFFu) == 65535u) before = uint16_t(s);
    probe.set_state(before);
    EXPECT_EQ(probe.Roll_Die(6), 6);  // 6 * 65535 / 65535 + 1 = 7, clamped
    EXPECT_EQ(probe.state(), 65535);
}

TEST(Dice, OnlyTheFirstDrawReadsTheClock)
{
    int clockReads = 0;
    Dice dice([&] {
        ++clockReads;
        return 1700000000u;
    });
    EXPECT_TRUE(dice.seed_pending());
    dice.Roll_Die(6);
    EXPECT_EQ(clockReads, 1);
    // The clock value itself is stepped once and cut to 16 bits, so the first state depends only
    // on the clock's low bits.
    EXPECT_EQ(dice.state(), (1700000000u * 25173u + 13849u) & 0xFFFFu);
    dice.Roll_Die(6);
    dice.Roll_Die(2);
    EXPECT_EQ(clockReads, 1);
    EXPECT_FALSE(dice.seed_pending());
}

TEST(Dice, EveryRuleDrawsFromTheGamesOneGenerator)
{
    test::GameFixture a(4242);
    test::GameFixture b(4242);
    std::array<int, 8> first{}, second{};
    // Two fixtures with the same seed: rolling through the game-level Roll_Die on one and directly
    // on the game's dice on the other gives the same eight faces and end state, so the free
    // function draws from that one generator.
    for (int i = 0; i < 8; ++i) first[i] = Roll_Die(a.game, 6);
    for (int i = 0; i < 8; ++i) second[i] = b.game.dice.Roll_Die(6);
    EXPECT_EQ(first, second);
    EXPECT_EQ(a.dice.state(), b.dice.state());
}

} // namespace
} // namespace gh
