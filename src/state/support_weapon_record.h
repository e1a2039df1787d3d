#pragma once
// One support weapon: a machine gun, mortar, anti-tank weapon, flame thrower, demolition charge
// or radio, carried by a unit or lying in a hex. The table is saved raw, so every field keeps
// its width and offset. Record n holds weapon number n; NONE in `id` marks a free record.

#include <cstddef>
#include <cstdint>

#include "game/codes.h"
#include "state/counter_codes.h"

namespace gh {

struct SupportWeaponRecord {
    int16_t id;                     // number = record index; NONE = free
    int16_t owner;                  // unit that carries it, NONE = lying in a hex or gone
    Nationality nationality;
    SupportWeaponType type;
    int16_t firepower;
    int16_t range;                  // normal range
    int16_t portage;                // portage points
    int16_t rof;                    // rate of fire
    int32_t eliminated;
    int32_t malfunctioned;
    int16_t breakdown;              // breakdown number
    int16_t repair;                 // repair number
    int16_t removal;                // removal number
    uint8_t reserved30[2];
    int32_t firedFire;              // fired in the Fire or Advancing Fire segment
    int32_t firedFirstFire;         // used Defensive First Fire
    int32_t firedDefensive;         // fired in the Defensive Fire segment
    int32_t firedFinalFire;         // used Defensive Final Fire
    int16_t x;                      // its hex
    int16_t y;
    int32_t possessed;              // in play: from placement (carried or lying) until eliminated
    int16_t entryTurn;              // turn from which it may be placed; from the scenario
    int16_t reserved58;             // from the scenario
    int32_t keepsRof;               // kept its rate of fire in its last shot
    int32_t moved;                  // moved with its carrier
    int16_t lastTargetX;            // target hex of the shot that lost the rate of fire, NONE
    int16_t lastTargetY;
    int32_t placedCharge;           // a demolition charge placed at (x, y) waits to detonate
    int32_t exitedMap;
    int16_t acquiredX;              // acquired target hex, NONE
    int16_t acquiredY;
    int32_t acquisition;            // 0, -1 acquired, -2 acquired twice
    int16_t directingLeader;        // LEADER that directed its fire, NONE
    Segment setupSegment;           // segment of its placement, NONE
    int16_t setupTurn;              // turn of its placement
    uint8_t reserved94[2];
    int32_t smokeNumber;            // Smoke availability number
    int32_t smokeExhausted;
    int32_t wpNumber;               // WP availability number
    int32_t wpExhausted;
    int32_t firedSpecial;           // light mortar fired Smoke or WP
    int32_t firedHE;                // light mortar fired HE this segment
    int32_t chargeVsAfv;            // the placed charge targets the hex's vehicle
    Aspect chargeHullAspect;        // FACING_FRONT .. FACING_REAR
    Aspect chargeTurretAspect;      // FACING_TURRET_FRONT .. FACING_TURRET_REAR
    MoveMode moveMode;              // movement kind of the carrier's last move
    uint8_t reserved130[2];
    int32_t reserved132;            // 1 for a weapon that starts in play
};

static_assert(sizeof(SupportWeaponRecord) == 136);
static_assert(offsetof(SupportWeaponRecord, owner) == 2);
static_assert(offsetof(SupportWeaponRecord, nationality) == 4);
static_assert(offsetof(SupportWeaponRecord, type) == 6);
static_assert(offsetof(SupportWeaponRecord, firepower) == 8);
static_assert(offsetof(SupportWeaponRecord, range) == 10);
static_assert(offsetof(SupportWeaponRecord, portage) == 12);
static_assert(offsetof(SupportWeaponRecord, rof) == 14);
static_assert(offsetof(SupportWeaponRecord, eliminated) == 16);
static_assert(offsetof(SupportWeaponRecord, malfunctioned) == 20);
static_assert(offsetof(SupportWeaponRecord, breakdown) == 24);
static_assert(offsetof(SupportWeaponRecord, repair) == 26);
static_assert(offsetof(SupportWeaponRecord, removal) == 28);
static_assert(offsetof(SupportWeaponRecord, reserved30) == 30);
static_assert(offsetof(SupportWeaponRecord, firedFire) == 32);
static_assert(offsetof(SupportWeaponRecord, firedFirstFire) == 36);
static_assert(offsetof(SupportWeaponRecord, firedDefensive) == 40);
static_assert(offsetof(SupportWeaponRecord, firedFinalFire) == 44);
static_assert(offsetof(SupportWeaponRecord, x) == 48);
static_assert(offsetof(SupportWeaponRecord, y) == 50);
static_assert(offsetof(SupportWeaponRecord, possessed) == 52);
static_assert(offsetof(SupportWeaponRecord, entryTurn) == 56);
static_assert(offsetof(SupportWeaponRecord, reserved58) == 58);
static_assert(offsetof(SupportWeaponRecord, keepsRof) == 60);
static_assert(offsetof(SupportWeaponRecord, moved) == 64);
static_assert(offsetof(SupportWeaponRecord, lastTargetX) == 68);
static_assert(offsetof(SupportWeaponRecord, lastTargetY) == 70);
static_assert(offsetof(SupportWeaponRecord, placedCharge) == 72);
static_assert(offsetof(SupportWeaponRecord, exitedMap) == 76);
static_assert(offsetof(SupportWeaponRecord, acquiredX) == 80);
static_assert(offsetof(SupportWeaponRecord, acquiredY) == 82);
static_assert(offsetof(SupportWeaponRecord, acquisition) == 84);
static_assert(offsetof(SupportWeaponRecord, directingLeader) == 88);
static_assert(offsetof(SupportWeaponRecord, setupSegment) == 90);
static_assert(offsetof(SupportWeaponRecord, setupTurn) == 92);
static_assert(offsetof(SupportWeaponRecord, reserved94) == 94);
static_assert(offsetof(SupportWeaponRecord, smokeNumber) == 96);
static_assert(offsetof(SupportWeaponRecord, smokeExhausted) == 100);
static_assert(offsetof(SupportWeaponRecord, wpNumber) == 104);
static_assert(offsetof(SupportWeaponRecord, wpExhausted) == 108);
static_assert(offsetof(SupportWeaponRecord, firedSpecial) == 112);
static_assert(offsetof(SupportWeaponRecord, firedHE) == 116);
static_assert(offsetof(SupportWeaponRecord, chargeVsAfv) == 120);
static_assert(offsetof(SupportWeaponRecord, chargeHullAspect) == 124);
static_assert(offsetof(SupportWeaponRecord, chargeTurretAspect) == 126);
static_assert(offsetof(SupportWeaponRecord, moveMode) == 128);
static_assert(offsetof(SupportWeaponRecord, reserved130) == 130);
static_assert(offsetof(SupportWeaponRecord, reserved132) == 132);

} // namespace gh
