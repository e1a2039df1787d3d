#pragma once
// One infantry counter: a squad, half-squad, crew or leader. The unit table is saved raw, so
// every field keeps its width and offset, reserved bytes included. Record n holds unit number n;
// NONE in `id` marks a free record.

#include <cstddef>
#include <cstdint>

#include "game/codes.h"
#include "game/hex_pair.h"
#include "state/counter_codes.h"

namespace gh {

struct UnitRecord {
    uint16_t id;                  // the unit's number = record index; NONE = free record
    Nationality side;
    UnitClass unitClass;          // UNIT_SQUAD, UNIT_HALF_SQUAD (half-squads and crews), UNIT_LEADER
    uint16_t unitType;            // 0..81, see UNIT_TYPES_GE .. CREW_TYPE_GB
    Quality quality;
    uint16_t firepower;           // inherent firepower
    int32_t assaultFire;          // adds 1 to its firepower in Advancing Fire
    uint16_t normalRange;         // in hexes
    uint8_t reserved18[2];
    float moveFactorsMax;         // own movement factors
    float moveFactorsLeft;        // left this Movement segment
    int32_t assaultMoved;         // assault moved this turn
    uint16_t morale;              // good-order morale
    Experience experience;
    int16_t typeValueA;           // type profile value A (0 for leaders); from the scenario
    uint16_t rallyMorale;         // rally target number
    int32_t leaderTypeFlag;       // 1 for a LEADER's type profile, 0 otherwise
    int16_t typeValueB;           // type profile value B: 1 for leaders, 3 for squads and half-squads
    uint8_t reserved46[2];
    int32_t broken;
    int32_t tired;                // ran or advanced
    int32_t pinned;
    int32_t wounded;              // wounded LEADER
    int32_t woundedAgain;         // a wounded LEADER was wounded again
    int32_t eliminated;
    int32_t leadershipDrm;        // a LEADER's modifier; NONE for other units
    int32_t fired;                // fired this phase
    int32_t firstFire;            // used Defensive First Fire
    int32_t finalFire;            // used Defensive Final Fire
    int32_t closeCombat;          // in close combat
    uint16_t unitValue;           // summed per hex by the computer opponent
    uint16_t setupZone;           // ZONE_* or NONE
    uint16_t hexX;
    uint16_t hexY;
    int32_t onMap;                // placed on the map
    uint16_t entryTurn;           // turn from which it may be placed
    int16_t reserved106;          // from the scenario
    uint16_t supportWeapon;       // number of the carried support weapon, NONE
    uint16_t ordnance;            // number of the manned gun, NONE
    HexPair16 fireHex;            // target hex of its Defensive First Fire, (NONE, NONE)
    int16_t reserved116[2];       // set to NONE with fireHex, read by none
    uint16_t leaderLink;          // the LEADER this unit acts with, NONE
    uint8_t reserved122[2];
    int32_t movePhaseFlag;        // set for the acting side's units when the Movement segment starts
    float moveWithLeaderMax;      // movement factors with a leader
    float moveWithLeaderLeft;
    float runMax;                 // Run (Double Time) factors
    float runLeft;
    float runWithLeaderMax;
    float runWithLeaderLeft;
    int32_t advanced;             // advanced this turn
    int32_t triedToRally;         // tried to rally this Administrative segment
    float woundedMoveMax;         // movement factors of a wounded leader
    float woundedMoveLeft;
    int16_t reserved168;          // from the scenario
    uint8_t reserved170[2];
    float routMax;                // rout movement factors
    float routLeft;
    int32_t melee;                // in melee
    int32_t oobHidden;            // left out of the order-of-battle lists
    int32_t moved;                // moved this phase
    int32_t moveKindUsed;         // used a MOVE kind this segment
    int32_t lowCrawl;
    int32_t interdicted;
    int32_t reserved204;          // written by leader creation only
    int32_t ranLastTurn;          // ran in the previous turn
    int32_t finalFireMark;        // second Final Fire mark
    float moveFireFactor;         // 1.0 once the unit moved this Movement segment
    int32_t weaponTransferred;    // gave or received a weapon this Administrative segment
    int32_t brokenPlus;           // Broken+
    int32_t mayDeploy;            // may be placed this turn
    Segment placedSegment;        // segment of its placement, NONE
    uint16_t placedTurn;          // turn of its placement
    int32_t leaderBusy;           // a LEADER marked by the fire routines and the command check
    int32_t demoChargePlaced;
    int32_t exitedMap;            // left the map
    int32_t movedIntoHex;         // entered its hex by movement this segment
    uint16_t aiOrder;             // the computer opponent's order or attack code, NONE
    uint8_t reserved254[2];
    // The computer opponent's working fields (aiFields, 16 bytes at 256).
    int32_t aiPlanned;            // has its target, weapon or destination for this segment
    int32_t aiResetFlag;          // the computer's fire-planning resets clear its order (aiReplan)
    int16_t aiTargetIndex;        // weapon or target number of the order
    int16_t aiTargetX;            // hex of the order
    int16_t aiTargetY;
    int16_t gunArcChange;         // covered-arc change code the crew's gun needs
    CommandState commandState;    // CMD_IN_COMMAND or NONE
    uint16_t linkedUnit;          // for a LEADER: the unit whose support weapon he helps carry, NONE
    int32_t directingFire;        // LEADER directing fire
    int32_t aiProcessed;          // handled by the computer's movement or advance step
    uint16_t aiRoutOrder;         // computer rout order, NONE
    MoveMode moveMode;            // movement kind used this Movement segment, NONE
    int32_t firedInFireSegment;
    int32_t vsAfv;                // its close combat or melee is against a vehicle
    int32_t movedIntoFbl;         // moved into a fortified building this turn
    int32_t fanatic;
    int32_t stealthy;
    int32_t oobExcluded;          // started on the map: the order-of-battle list leaves it out
    int32_t outOfCommand;
    Mission aiMission;            // computer mission from the scenario, NONE
    uint16_t missionX;            // mission hex
    uint16_t missionY;
    uint8_t reserved322[2];

    // Other names the rules use for the fields above (same bytes).
    int32_t& aiReplan() { return aiResetFlag; }
    int32_t aiReplan() const { return aiResetFlag; }
    uint16_t& portageHelpTarget() { return linkedUnit; }
    uint16_t portageHelpTarget() const { return linkedUnit; }
    uint16_t& leaderLink2() { return linkedUnit; }
    uint16_t leaderLink2() const { return linkedUnit; }
    uint16_t& aiMissionX() { return missionX; }
    uint16_t aiMissionX() const { return missionX; }
    uint16_t& aiMissionY() { return missionY; }
    uint16_t aiMissionY() const { return missionY; }
};

static_assert(sizeof(UnitRecord) == 324);
static_assert(offsetof(UnitRecord, side) == 2);
static_assert(offsetof(UnitRecord, unitClass) == 4);
static_assert(offsetof(UnitRecord, unitType) == 6);
static_assert(offsetof(UnitRecord, quality) == 8);
static_assert(offsetof(UnitRecord, firepower) == 10);
static_assert(offsetof(UnitRecord, assaultFire) == 12);
static_assert(offsetof(UnitRecord, normalRange) == 16);
static_assert(offsetof(UnitRecord, reserved18) == 18);
static_assert(offsetof(UnitRecord, moveFactorsMax) == 20);
static_assert(offsetof(UnitRecord, moveFactorsLeft) == 24);
static_assert(offsetof(UnitRecord, assaultMoved) == 28);
static_assert(offsetof(UnitRecord, morale) == 32);
static_assert(offsetof(UnitRecord, experience) == 34);
static_assert(offsetof(UnitRecord, typeValueA) == 36);
static_assert(offsetof(UnitRecord, rallyMorale) == 38);
static_assert(offsetof(UnitRecord, leaderTypeFlag) == 40);
static_assert(offsetof(UnitRecord, typeValueB) == 44);
static_assert(offsetof(UnitRecord, reserved46) == 46);
static_assert(offsetof(UnitRecord, broken) == 48);
static_assert(offsetof(UnitRecord, tired) == 52);
static_assert(offsetof(UnitRecord, pinned) == 56);
static_assert(offsetof(UnitRecord, wounded) == 60);
static_assert(offsetof(UnitRecord, woundedAgain) == 64);
static_assert(offsetof(UnitRecord, eliminated) == 68);
static_assert(offsetof(UnitRecord, leadershipDrm) == 72);
static_assert(offsetof(UnitRecord, fired) == 76);
static_assert(offsetof(UnitRecord, firstFire) == 80);
static_assert(offsetof(UnitRecord, finalFire) == 84);
static_assert(offsetof(UnitRecord, closeCombat) == 88);
static_assert(offsetof(UnitRecord, unitValue) == 92);
static_assert(offsetof(UnitRecord, setupZone) == 94);
static_assert(offsetof(UnitRecord, hexX) == 96);
static_assert(offsetof(UnitRecord, hexY) == 98);
static_assert(offsetof(UnitRecord, onMap) == 100);
static_assert(offsetof(UnitRecord, entryTurn) == 104);
static_assert(offsetof(UnitRecord, reserved106) == 106);
static_assert(offsetof(UnitRecord, supportWeapon) == 108);
static_assert(offsetof(UnitRecord, ordnance) == 110);
static_assert(offsetof(UnitRecord, fireHex) == 112);
static_assert(offsetof(UnitRecord, fireHex.y) == 114);
static_assert(offsetof(UnitRecord, reserved116) == 116);
static_assert(offsetof(UnitRecord, leaderLink) == 120);
static_assert(offsetof(UnitRecord, reserved122) == 122);
static_assert(offsetof(UnitRecord, movePhaseFlag) == 124);
static_assert(offsetof(UnitRecord, moveWithLeaderMax) == 128);
static_assert(offsetof(UnitRecord, moveWithLeaderLeft) == 132);
static_assert(offsetof(UnitRecord, runMax) == 136);
static_assert(offsetof(UnitRecord, runLeft) == 140);
static_assert(offsetof(UnitRecord, runWithLeaderMax) == 144);
static_assert(offsetof(UnitRecord, runWithLeaderLeft) == 148);
static_assert(offsetof(UnitRecord, advanced) == 152);
static_assert(offsetof(UnitRecord, triedToRally) == 156);
static_assert(offsetof(UnitRecord, woundedMoveMax) == 160);
static_assert(offsetof(UnitRecord, woundedMoveLeft) == 164);
static_assert(offsetof(UnitRecord, reserved168) == 168);
static_assert(offsetof(UnitRecord, reserved170) == 170);
static_assert(offsetof(UnitRecord, routMax) == 172);
static_assert(offsetof(UnitRecord, routLeft) == 176);
static_assert(offsetof(UnitRecord, melee) == 180);
static_assert(offsetof(UnitRecord, oobHidden) == 184);
static_assert(offsetof(UnitRecord, moved) == 188);
static_assert(offsetof(UnitRecord, moveKindUsed) == 192);
static_assert(offsetof(UnitRecord, lowCrawl) == 196);
static_assert(offsetof(UnitRecord, interdicted) == 200);
static_assert(offsetof(UnitRecord, reserved204) == 204);
static_assert(offsetof(UnitRecord, ranLastTurn) == 208);
static_assert(offsetof(UnitRecord, finalFireMark) == 212);
static_assert(offsetof(UnitRecord, moveFireFactor) == 216);
static_assert(offsetof(UnitRecord, weaponTransferred) == 220);
static_assert(offsetof(UnitRecord, brokenPlus) == 224);
static_assert(offsetof(UnitRecord, mayDeploy) == 228);
static_assert(offsetof(UnitRecord, placedSegment) == 232);
static_assert(offsetof(UnitRecord, placedTurn) == 234);
static_assert(offsetof(UnitRecord, leaderBusy) == 236);
static_assert(offsetof(UnitRecord, demoChargePlaced) == 240);
static_assert(offsetof(UnitRecord, exitedMap) == 244);
static_assert(offsetof(UnitRecord, movedIntoHex) == 248);
static_assert(offsetof(UnitRecord, aiOrder) == 252);
static_assert(offsetof(UnitRecord, reserved254) == 254);
static_assert(offsetof(UnitRecord, aiPlanned) == 256);
static_assert(offsetof(UnitRecord, aiResetFlag) == 260);
static_assert(offsetof(UnitRecord, aiTargetIndex) == 264);
static_assert(offsetof(UnitRecord, aiTargetX) == 266);
static_assert(offsetof(UnitRecord, aiTargetY) == 268);
static_assert(offsetof(UnitRecord, gunArcChange) == 270);
static_assert(offsetof(UnitRecord, commandState) == 272);
static_assert(offsetof(UnitRecord, linkedUnit) == 274);
static_assert(offsetof(UnitRecord, directingFire) == 276);
static_assert(offsetof(UnitRecord, aiProcessed) == 280);
static_assert(offsetof(UnitRecord, aiRoutOrder) == 284);
static_assert(offsetof(UnitRecord, moveMode) == 286);
static_assert(offsetof(UnitRecord, firedInFireSegment) == 288);
static_assert(offsetof(UnitRecord, vsAfv) == 292);
static_assert(offsetof(UnitRecord, movedIntoFbl) == 296);
static_assert(offsetof(UnitRecord, fanatic) == 300);
static_assert(offsetof(UnitRecord, stealthy) == 304);
static_assert(offsetof(UnitRecord, oobExcluded) == 308);
static_assert(offsetof(UnitRecord, outOfCommand) == 312);
static_assert(offsetof(UnitRecord, aiMission) == 316);
static_assert(offsetof(UnitRecord, missionX) == 318);
static_assert(offsetof(UnitRecord, missionY) == 320);
static_assert(offsetof(UnitRecord, reserved322) == 322);

} // namespace gh
