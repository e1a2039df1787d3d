#pragma once
// The close-combat odds: the column of the ratio of attack to defence strength and its kill
// number. A modified roll below the kill number eliminates, equal to it casualty-reduces.

#include "state/document.h"

namespace gh {

// The column of attack / defence. A defence of 0 against any attack is beyond 10 to 1; an
// attack of 0 (also against a defence of 0) is the lowest column, never an undefined ratio.
int CC_Odds_Column(float attackStrength, float defenceStrength);

// The kill number of a column, from the close-combat table.
int CC_Kill_Number(const CQARVDoc& doc, int column);

} // namespace gh
