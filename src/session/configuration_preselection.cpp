/*
 * Fills the dialog's preselected configuration from the two activation rolls, the difficulty level
 * and the scenario's Russian radioless vehicles.
 */
#include "session/configuration_preselection.h"

#include "state/document.h"

namespace gh {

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
    // One qualifying Russian vehicle is not enough; two or more are needed.
    return russianSide && Radioless_Russian_Vehicles(doc) >= 2;
}

PlayerConfiguration Preselected_Configuration(const CQARVDoc& doc, int rollA, int rollB,
                                              int difficultyLevel)
{
    PlayerConfiguration c;
    c.rollA = rollA;
    c.rollB = rollB;
    // Each activation number is 2 more than the line Activation_Line gives for its roll.
    c.activationA = int16_t(2 + Activation_Line(rollA, 0));
    c.activationB = int16_t(2 + Activation_Line(rollB, 0));
    c.difficulty = Difficulty_Of_Level(difficultyLevel);
    c.radiolessRule = Radioless_Rule_Offered(doc) ? 1 : 0;
    return c;
}

} // namespace gh
