/*
 * Checks the test helper that finds a 16-bit dice state producing a given sequence of (faces,
 * value) rolls, by replaying it through a real Dice, and its empty result for an impossible
 * sequence.
 */
#include <gtest/gtest.h>

#include "game/dice.h"
#include "support/dice_script.h"

namespace gh {
namespace {

TEST(DiceScript, FoundStateRollsTheWantedFacesInOrder)
{
    const uint16_t state = test::State_For_Rolls({{6, 1}, {6, 1}, {3, 2}, {6, 6}});
    Dice dice;
    dice.set_state(state);
    EXPECT_EQ(dice.Roll_Die(6), 1);
    EXPECT_EQ(dice.Roll_Die(6), 1);
    EXPECT_EQ(dice.Roll_Die(3), 2);
    EXPECT_EQ(dice.Roll_Die(6), 6);
}

TEST(DiceScript, ImpossibleSequenceIsReportedNotInvented)
{
    // A six-sided die never shows 7.
    EXPECT_FALSE(test::Find_State_For_Rolls({{6, 7}}).has_value());
}

} // namespace
} // namespace gh
