#include "game/player_configuration.h"

#include "state/document.h"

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

int Radioless_Russian_Vehicles(const CQARVDoc& doc)
{
    int count = 0;
    for (const AfvRecord& afv : doc.afvs)
        if (afv.radioless != 0 && afv.side == NAT_RUSSIAN) ++count;
    return count;
}

bool Radioless_Rule_Offered(const CQARVDoc& doc)
{
    const bool russianSide = doc.scenario.sideA == NAT_RUSSIAN || doc.scenario.sideB == NAT_RUSSIAN;
    return russianSide && Radioless_Russian_Vehicles(doc) >= 2;
}

int Difficulty_Level(Difficulty difficulty)
{
    if (difficulty >= DIFF_EASY && difficulty <= DIFF_VERY_HARD) return difficulty - DIFF_EASY;
    return 1;
}

Difficulty Difficulty_Of_Level(int level)
{
    return level >= 0 && level <= 3 ? DIFF_EASY + level : DIFF_NORMAL;
}

PlayerConfiguration Preselected_Configuration(const CQARVDoc& doc, int rollA, int rollB,
                                              int difficultyLevel)
{
    PlayerConfiguration c;
    c.rollA = rollA;
    c.rollB = rollB;
    c.activationA = int16_t(2 + Activation_Line(rollA, 0));
    c.activationB = int16_t(2 + Activation_Line(rollB, 0));
    c.difficulty = Difficulty_Of_Level(difficultyLevel);
    c.radiolessRule = Radioless_Rule_Offered(doc) ? 1 : 0;
    return c;
}

} // namespace gh
