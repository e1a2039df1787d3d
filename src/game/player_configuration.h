#pragma once
// The player configuration of a new game: who plays each side, the computer's difficulty and
// path quality, fog of war and the optional rules. The game start fills the preselections from
// the loaded scenario and its two activation dice, the configuration dialog lets the player
// change them, and the game start copies the confirmed choices into the record.
//
// Plain data and plain functions on the record: the dialog (app) and the tests (engine) share
// them.

#include <cstdint>

#include "game/codes.h"

namespace gh {

class CQARVDoc;

struct PlayerConfiguration {
    // --- what the dialog is given: the activation dice of the game start (side A's first)
    int rollA = 0;
    int rollB = 0;

    // --- the choices confirmed with OK (preselected as the dialog first shows them)
    Controller controllerA = CTRL_HUMAN;
    Controller controllerB = CTRL_HUMAN;
    int16_t activationA = 0;              // 2..5, kept in the saved game; no rule reads it
    int16_t activationB = 0;
    Difficulty difficulty = DIFF_NORMAL;
    FogOfWar fogOfWar = FOW_ON;
    int32_t radiolessRule = 0;            // the Russian radioless vehicle rule is in effect
    PathQuality pathQuality = PATH_HIGH;
    LosQuality losQuality = LOS_FINE;
    bool randomVisibility = false;        // "Random Visibility in Campaign Game" checked
    bool endWhenSideEliminated = false;   // "If a SIDE loses all units, a Scenario/CG ends" checked

    bool operator==(const PlayerConfiguration&) const = default;
};

// The line of the activation list (numbers 2, 3, 4, 5) a die roll preselects: 1 gives line 0,
// 2 or 3 line 1, 4 or 5 line 2, 6 line 3; any other roll leaves `line` as it is.
int Activation_Line(int roll, int line);

// Difficulty levels as the options file stores them ("0".."3") and as codes.
int Difficulty_Level(Difficulty difficulty);   // DIFF_EASY 0 .. DIFF_VERY_HARD 3; other codes 1
Difficulty Difficulty_Of_Level(int level);     // 0..3; other levels DIFF_NORMAL

} // namespace gh
