#pragma once
// One gun (mortar, anti-tank gun, infantry gun, artillery piece or anti-aircraft gun), manned by
// a crew unit. The table is saved raw, so every field keeps its width and offset. Record n holds
// gun number n; NONE in `id` marks a free record.

#include <cstddef>
#include <cstdint>

#include "game/codes.h"
#include "state/counter_codes.h"

namespace gh {

// Rows of the gun name table (data/gun_names.h), one per gun type: OrdnanceRecord.nameIndex is
// 0 .. GUN_NAME_COUNT - 1.
inline constexpr int GUN_NAME_COUNT = 95;

struct OrdnanceRecord {
    int16_t id;                     // number = record index; NONE = free
    int16_t crew;                   // unit that mans it, NONE = unmanned
    Nationality nationality;
    int16_t type;                   // GUN_TYPE_CODE
    int32_t eliminated;
    int32_t malfunctioned;
    int16_t breakdown;              // breakdown number
    int16_t repair;                 // repair number
    int16_t reserved20;             // from the scenario
    uint8_t reserved22[2];
    int32_t firedFire;              // fired in the Fire or Advancing Fire segment
    int32_t firedFirstFire;         // used Defensive First Fire
    int32_t firedDefensive;         // fired in the Defensive Fire segment
    int32_t emplaced;
    int16_t x;                      // its hex
    int16_t y;
    int32_t possessed;              // in play: from placement until eliminated
    int16_t entryTurn;              // turn from which it may be placed (the covered-arc change rule
                                    // compares it too); from the scenario
    int16_t reserved50;             // from the scenario
    int32_t keepsRof;               // kept its rate of fire in its last shot
    int32_t moved;                  // moved with its crew
    int32_t rof;                    // rate of fire
    int32_t minRange;
    int32_t maxRange;
    int32_t manhandling;            // manhandling number (rules read its low 16 bits)
    int32_t hitModifier;            // added to the dice when a gun in a target hex is tested for a hit
    int32_t targetValueBonus;       // added by the computer's estimators
    int16_t facing;                 // covered-arc facing, hexspine 0..5
    uint8_t reserved86[2];
    int32_t heavyTurnFlag;          // covered-arc change costs the heavier rate-of-fire penalty
    int32_t crewMoveFlag;           // tested when the gun moves with its crew
    int32_t smokeNumber;            // Smoke availability number, NONE = no Smoke
    int32_t wpNumber;               // WP availability number, NONE = no WP
    int32_t smokeExhausted;
    int32_t wpExhausted;
    int32_t nameIndex;              // row of its display name
    int32_t heExhausted;
    int32_t apExhausted;
    int32_t apcrExhausted;
    int32_t apdsExhausted;
    int32_t heatExhausted;
    int16_t reserved136[2];
    int32_t reserved140;
    int32_t exitedMap;
    int16_t acquiredX;              // acquired target hex, NONE
    int16_t acquiredY;
    int32_t acquisition;            // 0, -1, -2
    int16_t directingLeader;        // LEADER that directed the shot, NONE
    uint8_t reserved158[2];
    int32_t caChangeCount;          // covered-arc changes this segment
    int32_t caChangeDrm;            // to-hit modifier of those changes
    int32_t caRofPenalty;           // rate-of-fire penalty of those changes
    int32_t caChanged;              // covered arc changed this segment
    int32_t moveCheckFlag;          // read by the gun movement checks; only the reset writes it
    int32_t inTargetHex;            // its hex is under attack
    Segment setupSegment;           // segment of its deployment
    int16_t setupTurn;              // turn of its deployment
    int32_t firedSpecial;           // fired Smoke or WP this segment
    int32_t firedOrdinary;          // fired HE or AP this segment
    int32_t deployed;               // deployed before the current segment
    MoveMode moveMode;              // movement kind of the crew's last move
    uint8_t reserved202[2];
    int32_t reserved204;            // 1 for a gun that starts in play

    // Another name the rules use for entryTurn (same bytes).
    int16_t& caCompareValue() { return entryTurn; }
    int16_t caCompareValue() const { return entryTurn; }
};

static_assert(sizeof(OrdnanceRecord) == 208);
static_assert(offsetof(OrdnanceRecord, crew) == 2);
static_assert(offsetof(OrdnanceRecord, nationality) == 4);
static_assert(offsetof(OrdnanceRecord, type) == 6);
static_assert(offsetof(OrdnanceRecord, eliminated) == 8);
static_assert(offsetof(OrdnanceRecord, malfunctioned) == 12);
static_assert(offsetof(OrdnanceRecord, breakdown) == 16);
static_assert(offsetof(OrdnanceRecord, repair) == 18);
static_assert(offsetof(OrdnanceRecord, reserved20) == 20);
static_assert(offsetof(OrdnanceRecord, reserved22) == 22);
static_assert(offsetof(OrdnanceRecord, firedFire) == 24);
static_assert(offsetof(OrdnanceRecord, firedFirstFire) == 28);
static_assert(offsetof(OrdnanceRecord, firedDefensive) == 32);
static_assert(offsetof(OrdnanceRecord, emplaced) == 36);
static_assert(offsetof(OrdnanceRecord, x) == 40);
static_assert(offsetof(OrdnanceRecord, y) == 42);
static_assert(offsetof(OrdnanceRecord, possessed) == 44);
static_assert(offsetof(OrdnanceRecord, entryTurn) == 48);
static_assert(offsetof(OrdnanceRecord, reserved50) == 50);
static_assert(offsetof(OrdnanceRecord, keepsRof) == 52);
static_assert(offsetof(OrdnanceRecord, moved) == 56);
static_assert(offsetof(OrdnanceRecord, rof) == 60);
static_assert(offsetof(OrdnanceRecord, minRange) == 64);
static_assert(offsetof(OrdnanceRecord, maxRange) == 68);
static_assert(offsetof(OrdnanceRecord, manhandling) == 72);
static_assert(offsetof(OrdnanceRecord, hitModifier) == 76);
static_assert(offsetof(OrdnanceRecord, targetValueBonus) == 80);
static_assert(offsetof(OrdnanceRecord, facing) == 84);
static_assert(offsetof(OrdnanceRecord, reserved86) == 86);
static_assert(offsetof(OrdnanceRecord, heavyTurnFlag) == 88);
static_assert(offsetof(OrdnanceRecord, crewMoveFlag) == 92);
static_assert(offsetof(OrdnanceRecord, smokeNumber) == 96);
static_assert(offsetof(OrdnanceRecord, wpNumber) == 100);
static_assert(offsetof(OrdnanceRecord, smokeExhausted) == 104);
static_assert(offsetof(OrdnanceRecord, wpExhausted) == 108);
static_assert(offsetof(OrdnanceRecord, nameIndex) == 112);
static_assert(offsetof(OrdnanceRecord, heExhausted) == 116);
static_assert(offsetof(OrdnanceRecord, apExhausted) == 120);
static_assert(offsetof(OrdnanceRecord, apcrExhausted) == 124);
static_assert(offsetof(OrdnanceRecord, apdsExhausted) == 128);
static_assert(offsetof(OrdnanceRecord, heatExhausted) == 132);
static_assert(offsetof(OrdnanceRecord, reserved136) == 136);
static_assert(offsetof(OrdnanceRecord, reserved140) == 140);
static_assert(offsetof(OrdnanceRecord, exitedMap) == 144);
static_assert(offsetof(OrdnanceRecord, acquiredX) == 148);
static_assert(offsetof(OrdnanceRecord, acquiredY) == 150);
static_assert(offsetof(OrdnanceRecord, acquisition) == 152);
static_assert(offsetof(OrdnanceRecord, directingLeader) == 156);
static_assert(offsetof(OrdnanceRecord, reserved158) == 158);
static_assert(offsetof(OrdnanceRecord, caChangeCount) == 160);
static_assert(offsetof(OrdnanceRecord, caChangeDrm) == 164);
static_assert(offsetof(OrdnanceRecord, caRofPenalty) == 168);
static_assert(offsetof(OrdnanceRecord, caChanged) == 172);
static_assert(offsetof(OrdnanceRecord, moveCheckFlag) == 176);
static_assert(offsetof(OrdnanceRecord, inTargetHex) == 180);
static_assert(offsetof(OrdnanceRecord, setupSegment) == 184);
static_assert(offsetof(OrdnanceRecord, setupTurn) == 186);
static_assert(offsetof(OrdnanceRecord, firedSpecial) == 188);
static_assert(offsetof(OrdnanceRecord, firedOrdinary) == 192);
static_assert(offsetof(OrdnanceRecord, deployed) == 196);
static_assert(offsetof(OrdnanceRecord, moveMode) == 200);
static_assert(offsetof(OrdnanceRecord, reserved202) == 202);
static_assert(offsetof(OrdnanceRecord, reserved204) == 204);

} // namespace gh
