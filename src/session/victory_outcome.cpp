/*
 * Builds the victory dialog's summary, reading only the document. Victory_Summary walks the map
 * for objective hexes. It adds to each side's objective points the enemy's casualties at the
 * enemy's kill values and its own exited pieces at the exit values. Outcome_Level turns each total
 * into a level, and words are picked from the tables by level and nationality. Which sides are
 * computer-controlled decides whose words appear.
 */
#include "session/victory_outcome.h"

#include "state/document.h"

namespace gh {
namespace {

// Column in the text tables; -1 for any other nationality, and the caller then adds no words for
// that side.
int Nationality_Index(Nationality side)
{
    if (side == NAT_GERMAN) return 0;
    if (side == NAT_RUSSIAN) return 1;
    if (side == NAT_AMERICAN) return 2;
    if (side == NAT_BRITISH) return 3;
    return -1;
}

// Any other holder, including NONE, reads as None.
const char* Ownership_Text(Nationality holder)
{
    if (holder == NAT_GERMAN) return "German";
    if (holder == NAT_RUSSIAN) return "Russian";
    if (holder == NAT_AMERICAN) return "American";
    if (holder == NAT_BRITISH) return "British";
    return "None";
}

// The outcome's words by level (Major Defeat .. Major Victory) and nationality.
constexpr const char* OUTCOME_TEXT[OUTCOME_LEVELS][4] = {
    {"GERMAN Major Defeat", "RUSSIAN Major Defeat", "AMERICAN Major Defeat", "BRITISH Major Defeat"},
    {"GERMAN Minor Defeat", "RUSSIAN Minor Defeat", "AMERICAN Minor Defeat", "BRITISH Minor Defeat"},
    {"Draw", "Draw", "Draw", "Draw"},
    {"GERMAN Minor Victory", "RUSSIAN Minor Victory", "AMERICAN Minor Victory", "BRITISH Minor Victory"},
    {"GERMAN Major Victory", "RUSSIAN Major Victory", "AMERICAN Major Victory", "BRITISH Major Victory"},
};
// Between two human players a draw names the side, and side B's words follow side A's.
constexpr const char* DRAW_TEXT[4] = {"GERMAN Draw", "RUSSIAN Draw", "AMERICAN Draw", "BRITISH Draw"};
constexpr const char* AND_TEXT[OUTCOME_LEVELS][4] = {
    {"  and  GERMAN Major Defeat", "  and  RUSSIAN Major Defeat", "  and  AMERICAN Major Defeat",
     "  and  BRITISH Major Defeat"},
    {"  and  GERMAN Minor Defeat", "  and  RUSSIAN Minor Defeat", "  and  AMERICAN Minor Defeat",
     "  and  BRITISH Minor Defeat"},
    {"  and  GERMAN Draw", "  and  RUSSIAN Draw", "  and  AMERICAN Draw", "  and  BRITISH Draw"},
    {"  and  GERMAN Minor Victory", "  and  RUSSIAN Minor Victory", "  and  AMERICAN Minor Victory",
     "  and  BRITISH Minor Victory"},
    {"  and  GERMAN Major Victory", "  and  RUSSIAN Major Victory", "  and  AMERICAN Major Victory",
     "  and  BRITISH Major Victory"},
};

// Example: 2 squads exited at 5 points each and 1 leader at 3 give 2*5 + 1*3 = 13.
int Points(const int16_t perPiece[VICTORY_KINDS], const int16_t counts[VICTORY_KINDS])
{
    int sum = 0;
    for (int k = 0; k < VICTORY_KINDS; ++k) sum += int(perPiece[k]) * int(counts[k]);
    return sum;
}

} // namespace

OutcomeLevel Outcome_Level(int total, const int32_t levels[OUTCOME_LEVELS])
{
    // Thresholds are tried from the top down and the first one met wins. With Draw 0, Minor
    // Victory 10 and Major Victory 20, a total of 15 is a Minor Victory and exactly 20 is a Major
    // one.
    if (total >= levels[OUT_MAJOR_VICTORY]) return OUT_MAJOR_VICTORY;
    if (total >= levels[OUT_MINOR_VICTORY]) return OUT_MINOR_VICTORY;
    if (total >= levels[OUT_DRAW]) return OUT_DRAW;
    if (total >= levels[OUT_MINOR_DEFEAT]) return OUT_MINOR_DEFEAT;
    return OUT_MAJOR_DEFEAT;
}

VictorySummary Victory_Summary(const CQARVDoc& doc)
{
    VictorySummary s;
    const Nationality sideA = doc.scenario.sideA;
    const Nationality sideB = doc.scenario.sideB;
    for (int y = 0; y < MAP_ROWS; ++y)
        for (int x = 0; x < MAP_COLUMNS; ++x) {
            const HexRecord& hex = doc.hexes[x][y];
            const int value = uint16_t(hex.victoryPoints);
            // Hexes worth 0 are not objectives and get no row.
            if (value == 0) continue;
            ObjectiveRow row{x, y, value, Ownership_Text(hex.control), "None"};
            // A holder that is neither scenario side still gets a row, with side None and no
            // points.
            if (hex.control == sideA) {
                row.side = "Side A";
                s.locationsA += value;
            } else if (hex.control == sideB) {
                row.side = "Side B";
                s.locationsB += value;
            }
            s.objectives.push_back(std::move(row));
        }
    // Side A scores side B's casualties at side B's kill values, plus its own exits; side B
    // mirrors this.
    s.totalA = s.locationsA + Points(doc.killPointsB, doc.casualtiesB) + Points(doc.exitPoints, doc.exitedA);
    s.totalB = s.locationsB + Points(doc.killPointsA, doc.casualtiesA) + Points(doc.exitPoints, doc.exitedB);
    s.levelA = Outcome_Level(s.totalA, doc.outcomeA);
    s.levelB = Outcome_Level(s.totalB, doc.outcomeB);

    const int a = Nationality_Index(sideA);
    const int b = Nationality_Index(sideB);
    // controllerA is tested first, so when both sides are computer only side B's words appear.
    // With two humans, side A's words come first (a draw names its nation), then side B's after
    // the and text.
    if (doc.controllerA == CTRL_COMPUTER) {
        if (b >= 0) s.outcome = OUTCOME_TEXT[s.levelB][b];
    } else if (doc.controllerB == CTRL_COMPUTER) {
        if (a >= 0) s.outcome = OUTCOME_TEXT[s.levelA][a];
    } else {
        if (a >= 0) s.outcome = s.levelA == OUT_DRAW ? DRAW_TEXT[a] : OUTCOME_TEXT[s.levelA][a];
        if (b >= 0) s.outcome += AND_TEXT[s.levelB][b];
    }
    return s;
}

} // namespace gh
