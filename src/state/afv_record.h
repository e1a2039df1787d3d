#pragma once
// One armoured fighting vehicle with its three machine guns. The table is saved raw, so every
// field keeps its width and offset. Record n holds vehicle number n; NONE in `id` marks a free
// record.

#include <cstddef>
#include <cstdint>

#include "game/codes.h"
#include "state/counter_codes.h"

namespace gh {

// A vehicle machine gun (bow, coaxial or anti-aircraft).
struct AfvMgRecord {
    int16_t firepower;              // NONE = the vehicle has no such gun
    int16_t normalRange;            // fires up to twice it
    int32_t disabled;
    int32_t malfunctioned;
    int16_t breakdownNumber;
    int16_t repairNumber;           // repair number (Administrative segment repairs)
    int16_t reserved16;             // from the scenario
    uint8_t reserved18[2];
    int32_t fired;                  // fired in the Fire or Advancing Fire segment
    int32_t firstFired;             // used Defensive First Fire
    int32_t finalFired;             // used in the Defensive Fire segment
    int16_t reserved32[2];
};

static_assert(sizeof(AfvMgRecord) == 36);
static_assert(offsetof(AfvMgRecord, normalRange) == 2);
static_assert(offsetof(AfvMgRecord, disabled) == 4);
static_assert(offsetof(AfvMgRecord, malfunctioned) == 8);
static_assert(offsetof(AfvMgRecord, breakdownNumber) == 12);
static_assert(offsetof(AfvMgRecord, repairNumber) == 14);
static_assert(offsetof(AfvMgRecord, reserved16) == 16);
static_assert(offsetof(AfvMgRecord, reserved18) == 18);
static_assert(offsetof(AfvMgRecord, fired) == 20);
static_assert(offsetof(AfvMgRecord, firstFired) == 24);
static_assert(offsetof(AfvMgRecord, finalFired) == 28);
static_assert(offsetof(AfvMgRecord, reserved32) == 32);

struct AfvRecord {
    int16_t id;                     // number = record index; NONE = free
    int16_t reserved2;              // from the scenario
    Nationality side;
    int16_t typeCode;               // AFV_TYPES_GE .. AFV_TYPES_GB
    int32_t nameIndex;              // row of its display name
    MovementKind movementKind;
    int16_t kindCode;               // vehicle kind code (200s)
    int32_t topKind;                // crew protection: 300..302 open-topped, 303
    int16_t maCrewCode;             // main-armament crewing code 400..404
    uint8_t reserved22[2];
    int32_t crewExposed;            // CE; 0 = buttoned up
    int32_t targetSizeDrm;          // to-hit modifier as a target
    int32_t maBreakdownNumber;      // main-armament breakdown number
    int32_t maRepairNumber;         // main-armament repair number
    int32_t reserved40[2];          // from the scenario
    int32_t aiValue;                // added by the computer's hex evaluations
    int16_t hullFrontAf;            // armour factors
    int16_t hullSideAf;
    int16_t turretFrontAf;
    int16_t turretSideAf;
    int16_t bogClass;               // bog modifier class (501, 502)
    uint8_t reserved62[2];
    int32_t reserved64;             // from the scenario
    int32_t radioNumber;            // radio contact number (radioless rule)
    int32_t stunned;                // Stunned
    int32_t stunnedSevere;          // STUNNED
    int32_t shocked;
    int32_t unconfirmedKill;
    int32_t eliminated;
    int32_t meleeHeld;              // held in melee
    int32_t bogged;
    int32_t mired;
    int32_t reserved104;
    int32_t immobilized;
    int32_t reserved112;
    float movementAllowance;        // movement points per Movement segment
    float mpLeft;
    int32_t radioless;              // subject to the Russian radioless rule
    float mpLastCost;               // cost of the last step
    int32_t startedForward;
    int32_t startedReverse;
    int32_t reserved140;
    int32_t stopped;
    int32_t movedThisSegment;       // moved, started or stopped this Movement segment
    int32_t inMotion;
    int32_t hasMoved;               // entered a hex this segment
    int32_t motionStarted;          // started this segment
    int32_t reserved164;
    int16_t hullFacing;             // 10..15
    uint8_t reserved170[2];
    int32_t hullChangeCount;        // hull facing changes this segment
    int32_t hullChangeDrm;          // to-hit modifier of hull changes
    int32_t reserved180;
    int32_t maFired;                // main armament fired and lost its rate of fire
    int32_t maDefensiveFirstFired;
    int32_t maDefensiveFired;
    int32_t maRofKept;
    int32_t maRof;                  // main-armament rate of fire
    int32_t fireRangeValue;         // range of the interdiction and fire-range overlay
    int32_t reserved208;
    int32_t outOfSmoke;
    int32_t outOfWp;
    int32_t outOfHe;
    int32_t outOfAp;
    int32_t outOfApcr;
    int32_t outOfApds;
    int32_t outOfHeat;
    int32_t reserved240[2];
    int32_t acquiredX;              // acquired hex, NONE
    int32_t acquiredY;
    int32_t acquisitionDrm;         // 0, -1, -2
    int16_t turretFacing;           // 0..5, NONE = no turret set
    uint8_t reserved262[2];
    int32_t turretChangeCount;      // turret changes this segment
    int32_t turretChangeDrm;        // to-hit modifier of turret changes
    int32_t reserved272;
    AfvMgRecord bowMg;
    AfvMgRecord coaxMg;
    AfvMgRecord aaMg;
    int32_t smokeWpFired;           // main armament fired Smoke or WP this segment
    int32_t maOtherFired;           // main armament fired other ammunition this segment
    int16_t x;                      // hex, NONE off the map
    int16_t y;
    int32_t onMap;
    int16_t entryTurn;
    int16_t reserved402;            // from the scenario
    int32_t exitedMap;
    int16_t setupCode;              // entry and set-up code
    uint8_t reserved410[2];
    int32_t mayDeploy;              // may be placed this turn (cleared by a failed deployment roll)
    Segment placedSegment;
    int16_t placedTurn;
    int16_t aiOrder;                // computer order for the main armament, NONE
    uint8_t reserved422[2];
    int32_t oobHidden;              // non-zero: held back from a human player (not placeable, not listed)
    CommandState commandState;      // CMD_IN_COMMAND or NONE
    uint8_t reserved430[2];
    int32_t aiMoveFlag;             // set by the computer's vehicle movement
    int32_t ccFlag;                 // close-combat state
    int32_t maMalfunctioned;
    int32_t maDisabled;             // only the reset writes it
    int32_t repairTried[6];         // tried this step: [0] main armament or immobilization, [1] bow,
                                    // [2] coaxial, [3] anti-aircraft gun, [4] shock, [5] unconfirmed kill
    int32_t firedThisTurn;          // fired with any weapon this turn
    int32_t boggedThisSegment;
    int32_t radioFailed;            // failed radio contact
    int32_t crewChangedThisSegment; // CE/BU changed this segment
    int32_t deployed;               // set for every vehicle on the map when a Fire or Reinforcements
                                    // segment starts: 0 only for one placed in this segment
    int32_t mgTurretChangeCount;    // turret changes counted for the machine guns
    int32_t mgTurretChangeDrm;
    int32_t firerDrmFlag;           // its stun was lifted once in this battle: +1 to its rolls; cleared
                                    // only by a campaign refit turn or a new game
    int32_t reserved504;
    int32_t aiPlanned;              // marked by the computer's fire planners
    int32_t aiResetFlag;            // the computer's fire-planning resets clear its order
    int16_t aiTargetIndex;          // weapon or target number of the computer's order
    int16_t aiTargetX;              // hex of the computer's order
    int16_t aiTargetY;
    int16_t turretArcChange;        // arc-change codes
    int16_t hullArcChange;
    int16_t bowMgOrder[3];          // computer's attack code and target hex (x, y) per gun
    int16_t coaxMgOrder[3];
    int16_t aaMgOrder[3];
    int32_t fromScenario;           // started on the map: the order-of-battle tree passes over it
    int32_t outOfCommand;
    Mission mission;                // computer mission from the scenario, NONE
    int16_t missionX;               // mission hex
    int16_t missionY;
    uint8_t reserved558[2];

    // Other names the rules use for the fields above (same bytes).
    int32_t& awaitingPlacement() { return mayDeploy; }
    int32_t awaitingPlacement() const { return mayDeploy; }
    int32_t& oobValue() { return oobHidden; }
    int32_t oobValue() const { return oobHidden; }
    int32_t& deployedMark() { return deployed; }
    int32_t deployedMark() const { return deployed; }
};

static_assert(sizeof(AfvRecord) == 560);
static_assert(offsetof(AfvRecord, reserved2) == 2);
static_assert(offsetof(AfvRecord, side) == 4);
static_assert(offsetof(AfvRecord, typeCode) == 6);
static_assert(offsetof(AfvRecord, nameIndex) == 8);
static_assert(offsetof(AfvRecord, movementKind) == 12);
static_assert(offsetof(AfvRecord, kindCode) == 14);
static_assert(offsetof(AfvRecord, topKind) == 16);
static_assert(offsetof(AfvRecord, maCrewCode) == 20);
static_assert(offsetof(AfvRecord, reserved22) == 22);
static_assert(offsetof(AfvRecord, crewExposed) == 24);
static_assert(offsetof(AfvRecord, targetSizeDrm) == 28);
static_assert(offsetof(AfvRecord, maBreakdownNumber) == 32);
static_assert(offsetof(AfvRecord, maRepairNumber) == 36);
static_assert(offsetof(AfvRecord, reserved40) == 40);
static_assert(offsetof(AfvRecord, aiValue) == 48);
static_assert(offsetof(AfvRecord, hullFrontAf) == 52);
static_assert(offsetof(AfvRecord, hullSideAf) == 54);
static_assert(offsetof(AfvRecord, turretFrontAf) == 56);
static_assert(offsetof(AfvRecord, turretSideAf) == 58);
static_assert(offsetof(AfvRecord, bogClass) == 60);
static_assert(offsetof(AfvRecord, reserved62) == 62);
static_assert(offsetof(AfvRecord, reserved64) == 64);
static_assert(offsetof(AfvRecord, radioNumber) == 68);
static_assert(offsetof(AfvRecord, stunned) == 72);
static_assert(offsetof(AfvRecord, stunnedSevere) == 76);
static_assert(offsetof(AfvRecord, shocked) == 80);
static_assert(offsetof(AfvRecord, unconfirmedKill) == 84);
static_assert(offsetof(AfvRecord, eliminated) == 88);
static_assert(offsetof(AfvRecord, meleeHeld) == 92);
static_assert(offsetof(AfvRecord, bogged) == 96);
static_assert(offsetof(AfvRecord, mired) == 100);
static_assert(offsetof(AfvRecord, reserved104) == 104);
static_assert(offsetof(AfvRecord, immobilized) == 108);
static_assert(offsetof(AfvRecord, reserved112) == 112);
static_assert(offsetof(AfvRecord, movementAllowance) == 116);
static_assert(offsetof(AfvRecord, mpLeft) == 120);
static_assert(offsetof(AfvRecord, radioless) == 124);
static_assert(offsetof(AfvRecord, mpLastCost) == 128);
static_assert(offsetof(AfvRecord, startedForward) == 132);
static_assert(offsetof(AfvRecord, startedReverse) == 136);
static_assert(offsetof(AfvRecord, reserved140) == 140);
static_assert(offsetof(AfvRecord, stopped) == 144);
static_assert(offsetof(AfvRecord, movedThisSegment) == 148);
static_assert(offsetof(AfvRecord, inMotion) == 152);
static_assert(offsetof(AfvRecord, hasMoved) == 156);
static_assert(offsetof(AfvRecord, motionStarted) == 160);
static_assert(offsetof(AfvRecord, reserved164) == 164);
static_assert(offsetof(AfvRecord, hullFacing) == 168);
static_assert(offsetof(AfvRecord, reserved170) == 170);
static_assert(offsetof(AfvRecord, hullChangeCount) == 172);
static_assert(offsetof(AfvRecord, hullChangeDrm) == 176);
static_assert(offsetof(AfvRecord, reserved180) == 180);
static_assert(offsetof(AfvRecord, maFired) == 184);
static_assert(offsetof(AfvRecord, maDefensiveFirstFired) == 188);
static_assert(offsetof(AfvRecord, maDefensiveFired) == 192);
static_assert(offsetof(AfvRecord, maRofKept) == 196);
static_assert(offsetof(AfvRecord, maRof) == 200);
static_assert(offsetof(AfvRecord, fireRangeValue) == 204);
static_assert(offsetof(AfvRecord, reserved208) == 208);
static_assert(offsetof(AfvRecord, outOfSmoke) == 212);
static_assert(offsetof(AfvRecord, outOfWp) == 216);
static_assert(offsetof(AfvRecord, outOfHe) == 220);
static_assert(offsetof(AfvRecord, outOfAp) == 224);
static_assert(offsetof(AfvRecord, outOfApcr) == 228);
static_assert(offsetof(AfvRecord, outOfApds) == 232);
static_assert(offsetof(AfvRecord, outOfHeat) == 236);
static_assert(offsetof(AfvRecord, reserved240) == 240);
static_assert(offsetof(AfvRecord, acquiredX) == 248);
static_assert(offsetof(AfvRecord, acquiredY) == 252);
static_assert(offsetof(AfvRecord, acquisitionDrm) == 256);
static_assert(offsetof(AfvRecord, turretFacing) == 260);
static_assert(offsetof(AfvRecord, reserved262) == 262);
static_assert(offsetof(AfvRecord, turretChangeCount) == 264);
static_assert(offsetof(AfvRecord, turretChangeDrm) == 268);
static_assert(offsetof(AfvRecord, reserved272) == 272);
static_assert(offsetof(AfvRecord, bowMg) == 276);
static_assert(offsetof(AfvRecord, coaxMg) == 312);
static_assert(offsetof(AfvRecord, aaMg) == 348);
static_assert(offsetof(AfvRecord, smokeWpFired) == 384);
static_assert(offsetof(AfvRecord, maOtherFired) == 388);
static_assert(offsetof(AfvRecord, x) == 392);
static_assert(offsetof(AfvRecord, y) == 394);
static_assert(offsetof(AfvRecord, onMap) == 396);
static_assert(offsetof(AfvRecord, entryTurn) == 400);
static_assert(offsetof(AfvRecord, reserved402) == 402);
static_assert(offsetof(AfvRecord, exitedMap) == 404);
static_assert(offsetof(AfvRecord, setupCode) == 408);
static_assert(offsetof(AfvRecord, reserved410) == 410);
static_assert(offsetof(AfvRecord, mayDeploy) == 412);
static_assert(offsetof(AfvRecord, placedSegment) == 416);
static_assert(offsetof(AfvRecord, placedTurn) == 418);
static_assert(offsetof(AfvRecord, aiOrder) == 420);
static_assert(offsetof(AfvRecord, reserved422) == 422);
static_assert(offsetof(AfvRecord, oobHidden) == 424);
static_assert(offsetof(AfvRecord, commandState) == 428);
static_assert(offsetof(AfvRecord, reserved430) == 430);
static_assert(offsetof(AfvRecord, aiMoveFlag) == 432);
static_assert(offsetof(AfvRecord, ccFlag) == 436);
static_assert(offsetof(AfvRecord, maMalfunctioned) == 440);
static_assert(offsetof(AfvRecord, maDisabled) == 444);
static_assert(offsetof(AfvRecord, repairTried) == 448);
static_assert(offsetof(AfvRecord, firedThisTurn) == 472);
static_assert(offsetof(AfvRecord, boggedThisSegment) == 476);
static_assert(offsetof(AfvRecord, radioFailed) == 480);
static_assert(offsetof(AfvRecord, crewChangedThisSegment) == 484);
static_assert(offsetof(AfvRecord, deployed) == 488);
static_assert(offsetof(AfvRecord, mgTurretChangeCount) == 492);
static_assert(offsetof(AfvRecord, mgTurretChangeDrm) == 496);
static_assert(offsetof(AfvRecord, firerDrmFlag) == 500);
static_assert(offsetof(AfvRecord, reserved504) == 504);
static_assert(offsetof(AfvRecord, aiPlanned) == 508);
static_assert(offsetof(AfvRecord, aiResetFlag) == 512);
static_assert(offsetof(AfvRecord, aiTargetIndex) == 516);
static_assert(offsetof(AfvRecord, aiTargetX) == 518);
static_assert(offsetof(AfvRecord, aiTargetY) == 520);
static_assert(offsetof(AfvRecord, turretArcChange) == 522);
static_assert(offsetof(AfvRecord, hullArcChange) == 524);
static_assert(offsetof(AfvRecord, bowMgOrder) == 526);
static_assert(offsetof(AfvRecord, coaxMgOrder) == 532);
static_assert(offsetof(AfvRecord, aaMgOrder) == 538);
static_assert(offsetof(AfvRecord, fromScenario) == 544);
static_assert(offsetof(AfvRecord, outOfCommand) == 548);
static_assert(offsetof(AfvRecord, mission) == 552);
static_assert(offsetof(AfvRecord, missionX) == 554);
static_assert(offsetof(AfvRecord, missionY) == 556);
static_assert(offsetof(AfvRecord, reserved558) == 558);

} // namespace gh
