#pragma once
// The turn block: who plays, the turn and segment, and the computer opponent's settings.
// Saved raw as the first block of a saved game. The document derives from it, so the rules
// read its fields as members of the document (doc.turn, doc.segment, ...).

#include <cstddef>
#include <cstdint>

#include "game/codes.h"

namespace gh {

struct TurnBlock {
    int16_t turnLimit;              // game turns, copied from the scenario when a game starts
    int16_t turn;                   // current game turn, 0 at the start
    Nationality phasingSide;        // side acting in the current segment
    Nationality otherSide;
    Segment segment;                // current segment
    Segment nextSegment;            // segment the next-segment command enters
    Controller controllerA;         // who plays side A
    Controller controllerB;         // who plays side B
    int32_t lastTurnEndsEarly;      // copied from the scenario at start
    int32_t scrollX;                // first visible map column
    int32_t scrollY;                // first visible map row
    int32_t rallyPending;           // the Administrative segment's leader rally may still run
    Posture postureA;               // computer posture of side A, from the scenario
    int16_t activationA;            // activation number 2..5 of side A; no rule reads it
    Posture postureB;
    int16_t activationB;
    int32_t computerToAct;          // the computer still has to act in this segment
    Difficulty difficulty;
    uint8_t reserved46[2];
    int32_t radiolessRule;          // the Russian radioless vehicle rule is in effect
    int32_t targetHexX;             // forced target hex of the computer's target searches
    int32_t targetHexY;
    PathQuality pathQuality;
    LosQuality losQuality;
    int32_t endWhenSideEliminated;  // the scenario ends when a side has lost all its units
};

// Reset leaves the first six fields (turn limit, turn, sides, segments) as they were: the
// game start sets them.
void Reset_Turn_Block(TurnBlock& block);

static_assert(sizeof(TurnBlock) == 68);
static_assert(offsetof(TurnBlock, nextSegment) == 10);
static_assert(offsetof(TurnBlock, controllerA) == 12);
static_assert(offsetof(TurnBlock, lastTurnEndsEarly) == 16);
static_assert(offsetof(TurnBlock, scrollX) == 20);
static_assert(offsetof(TurnBlock, rallyPending) == 28);
static_assert(offsetof(TurnBlock, postureA) == 32);
static_assert(offsetof(TurnBlock, activationB) == 38);
static_assert(offsetof(TurnBlock, computerToAct) == 40);
static_assert(offsetof(TurnBlock, difficulty) == 44);
static_assert(offsetof(TurnBlock, radiolessRule) == 48);
static_assert(offsetof(TurnBlock, targetHexX) == 52);
static_assert(offsetof(TurnBlock, targetHexY) == 56);
static_assert(offsetof(TurnBlock, pathQuality) == 60);
static_assert(offsetof(TurnBlock, losQuality) == 62);
static_assert(offsetof(TurnBlock, endWhenSideEliminated) == 64);

} // namespace gh
