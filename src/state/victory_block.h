#pragma once
// Casualty and exit counters of both sides and the scenario's victory conditions. Saved raw;
// the document derives from it so the rules read doc.casualtiesA and so on.

#include <cstddef>
#include <cstdint>

namespace gh {

// Kinds of pieces counted by the victory block, the index of every array below.
enum VictoryKind { VK_SQUAD = 0, VK_HALF_SQUAD = 1, VK_LEADER = 2, VK_CREW = 3, VK_AFV = 4 };
inline constexpr int VICTORY_KINDS = 5;
// Victory levels, the index of outcomeA and outcomeB.
enum OutcomeLevel { OUT_MAJOR_DEFEAT = 0, OUT_MINOR_DEFEAT, OUT_DRAW, OUT_MINOR_VICTORY, OUT_MAJOR_VICTORY };
inline constexpr int OUTCOME_LEVELS = 5;

struct VictoryBlock {
    int16_t casualtiesA[VICTORY_KINDS];  // side A's losses
    int16_t casualtiesB[VICTORY_KINDS];
    int16_t exitPoints[VICTORY_KINDS];   // points per exited piece (both sides)
    int16_t killPointsA[VICTORY_KINDS];  // points side B scores per side-A loss
    int16_t killPointsB[VICTORY_KINDS];  // points side A scores per side-B loss
    int16_t exitedA[VICTORY_KINDS];
    int16_t exitedB[VICTORY_KINDS];
    uint8_t reserved70[2];
    int32_t outcomeA[OUTCOME_LEVELS];    // side A's victory levels
    int32_t outcomeB[OUTCOME_LEVELS];
};

static_assert(sizeof(VictoryBlock) == 112);
static_assert(offsetof(VictoryBlock, casualtiesB) == 10);
static_assert(offsetof(VictoryBlock, exitPoints) == 20);
static_assert(offsetof(VictoryBlock, killPointsA) == 30);
static_assert(offsetof(VictoryBlock, killPointsB) == 40);
static_assert(offsetof(VictoryBlock, exitedA) == 50);
static_assert(offsetof(VictoryBlock, exitedB) == 60);
static_assert(offsetof(VictoryBlock, outcomeA) == 72);
static_assert(offsetof(VictoryBlock, outcomeB) == 92);

} // namespace gh
