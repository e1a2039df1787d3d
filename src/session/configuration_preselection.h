#pragma once
// What the player configuration dialog preselects for the loaded scenario: the activation
// numbers of the two dice, the difficulty the player last chose, and the radioless rule where
// the scenario has Russian vehicles subject to it.

#include "game/player_configuration.h"

namespace gh {

class CQARVDoc;

// Russian vehicles subject to the radioless rule (AfvRecord.radioless set, side NAT_RUSSIAN).
int Radioless_Russian_Vehicles(const CQARVDoc& doc);
// The radioless rule is offered (and checked at first) when a side is Russian and at least two
// Russian vehicles are subject to it.
bool Radioless_Rule_Offered(const CQARVDoc& doc);

// The configuration the dialog shows before the player touches it, for the loaded scenario,
// the two activation dice and the difficulty level (0..3) the player last chose.
PlayerConfiguration Preselected_Configuration(const CQARVDoc& doc, int rollA, int rollB,
                                              int difficultyLevel);

} // namespace gh
