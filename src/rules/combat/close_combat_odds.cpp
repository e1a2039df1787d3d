#include "rules/combat/close_combat_odds.h"

namespace gh {

int CC_Odds_Column(float attackStrength, float defenceStrength)
{
    if (!(attackStrength > 0.0f)) return CC_COL_1_8_LOW;
    if (!(defenceStrength > 0.0f)) return CC_COL_10_1_PLUS;
    const float ratio = attackStrength / defenceStrength;
    if (ratio < 0.125f) return 0;
    // The 1:8 / 1:6 bound is a double: a ratio of exactly one sixth lies in the 1:6 column.
    if (double(ratio) < 0.166) return 1;
    // Each column runs from its lower bound (included) to the next bound (excluded).
    static constexpr float kUpperBounds[] = {0.25f, 0.5f, 1.0f, 1.5f, 2.0f, 3.0f, 4.0f, 6.0f, 8.0f, 10.0f};
    int column = 2;
    for (float bound : kUpperBounds) {
        if (ratio < bound) return column;
        ++column;
    }
    return ratio == 10.0f ? CC_COL_10_1 : CC_COL_10_1_PLUS;
}

int CC_Kill_Number(const CQARVDoc& doc, int column)
{
    return doc.closeCombatTable[column];
}

} // namespace gh
