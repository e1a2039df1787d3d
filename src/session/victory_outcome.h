#pragma once
// The outcome of a scenario as the victory dialog shows it: the objective hexes with their
// value and holder, each side's points from the objectives it holds, the enemy's losses and its
// own pieces exited off the map, the level each side reached and the outcome's words. It only
// reads the game; the dialog can be opened at any time.

#include <string>
#include <vector>

#include "state/victory_block.h"

namespace gh {

class CQARVDoc;

struct ObjectiveRow {
    int x, y;
    int value;               // the hex's victory points
    std::string ownership;   // "None", "German", ... by the hex's holder
    std::string side;        // "Side A", "Side B" or "None"
};

struct VictorySummary {
    std::vector<ObjectiveRow> objectives;  // rows first, then columns: (5, 0) before (0, 1)
    int locationsA = 0, locationsB = 0;    // values of the objectives each side holds
    int totalA = 0, totalB = 0;
    OutcomeLevel levelA = OUT_MAJOR_DEFEAT, levelB = OUT_MAJOR_DEFEAT;
    std::string outcome;                   // the "Scenario Outcome" text
};

// The level a total reaches against the side's five levels (the Major Defeat value is shown but
// decides nothing: anything below Minor Defeat is a Major Defeat).
OutcomeLevel Outcome_Level(int total, const int32_t levels[OUTCOME_LEVELS]);

VictorySummary Victory_Summary(const CQARVDoc& doc);

} // namespace gh
