/*
 * Maps activation die rolls to list lines and converts difficulty codes to and from the options
 * file's levels, falling back on out-of-range input.
 */
#include "game/player_configuration.h"

namespace gh {

int Activation_Line(int roll, int line)
{
    switch (roll) {
    case 1: return 0;
    case 2: case 3: return 1;
    case 4: case 5: return 2;
    case 6: return 3;
    default: return line;
    }
}

int Difficulty_Level(Difficulty difficulty)
{
    // A code outside the easy to very hard range gives level 1.
    if (difficulty >= DIFF_EASY && difficulty <= DIFF_VERY_HARD) return difficulty - DIFF_EASY;
    return 1;
}

Difficulty Difficulty_Of_Level(int level)
{
    return level >= 0 && level <= 3 ? DIFF_EASY + level : DIFF_NORMAL;
}

} // namespace gh
