/*
 * Defines the byte image of each block of a scenario file so that scenario_file_io.cpp can copy
 * whole structs in and out, one block after another. Version changes only the hex record, whose
 * older form is a prefix that ends where text begins. Gaps that natural alignment would leave
 * before wider members are declared as reserved members, so those bytes are data that gets read
 * and written rather than compiler padding. The static_asserts at the end pin each size and many
 * offsets, so adding, removing or widening a member breaks the build instead of shifting every
 * later field against the file.
 */
#pragma once
// The records of a scenario file (".scn") as they lie in the file. A scenario is written once by
// the scenario tools and read at the start of every game; its records are narrower than the
// game-state records they fill (a scenario holds no rule state), so they have layouts of their
// own. Every field is little-endian and keeps its width and offset; the bytes the game does not
// read are named reserved members and carried unchanged by the tools.
//
// Field names are those of the game-state fields they fill. A reserved member that fills a
// reserved word of the game-state record is named after its own offset here (the unit record's
// reserved34 fills SupportWeaponRecord.reserved58).

#include <cstddef>
#include <cstdint>

#include "game/codes.h"
#include "state/counter_codes.h"
#include "state/scenario_record.h"

namespace gh {

// One hex. Versions 0.69 and 101 of the file hold only the first 152 bytes (up to noShade);
// version 102 adds the hex's text label.
struct ScnHexRecord {
    // The asserts below put control at 16 after eight 16-bit words, which also requires
    // Nationality to be two bytes wide.
    int16_t terrain;
    int16_t reserved2[3];         // fills HexRecord.reserved2
    int16_t feature;
    int16_t road;
    int16_t reserved12;           // fills HexRecord.reserved12
    int16_t entryRoll;
    Nationality control;
    // The ten 16-bit slots occupy bytes 18 to 37; reserved38 then runs for 20 bytes so that afv
    // lands at 58.
    uint16_t units[10];
    uint8_t reserved38[20];
    uint16_t afv;
    uint8_t reserved60[4];
    // The five bytes hold the characters plus a terminating null; reserved69 then covers 69 to 73
    // so that overlay sits at 74.
    char label[5];                // board coordinate, at most 4 characters
    uint8_t reserved69[5];
    int16_t overlay;
    // overlay ends exactly at 76, so this 32-bit field is aligned without filler. reserved82 after
    // victoryPoints is what brings edgeTerrain to 84.
    int32_t moveMark;
    int16_t victoryPoints;
    uint8_t reserved82[2];
    // Six 32-bit values run from 84 to 107, so setupZone starts at 108.
    int32_t edgeTerrain[6];
    int16_t setupZone;
    uint8_t reserved110[2];
    int32_t onMap;
    int16_t squadLimit;
    uint8_t reserved118[2];
    // Six 32-bit values run from 120 to 143, putting exitCode at 144.
    int32_t edgeCover[6];
    int16_t exitCode;
    int16_t setupFacing;
    // noShade ends at byte 152, which is SCN_OLD_HEX_RECORD_SIZE. A read of that many bytes
    // therefore fills every field up to here and leaves the version 102 fields zeroed.
    int32_t noShade;
    // --- version 102 only
    char text[31];                // text label, at most 30 characters
    // text runs from 152 to 182, so this single byte brings textStyle to the four-byte boundary at
    // 184. textColour then ends at 192.
    uint8_t reserved183;
    int32_t textStyle;
    int32_t textColour;
};

// Equal to sizeof(ScnHexRecord), as the first assert checks; Scenario_Hex_Record_Size picks it for
// version 102 only.
inline constexpr size_t SCN_HEX_RECORD_SIZE = 192;
// Also the asserted offset of text, which is what makes the older record an exact prefix of the
// newer one.
inline constexpr size_t SCN_OLD_HEX_RECORD_SIZE = 152;  // versions 0.69 and 101

// A unit as it lies in the file, 144 bytes. New_Scenario_File fills every slot with a record reset
// through Reset_Unit_Record and kUnitLinks.
struct ScnUnitRecord {
    uint16_t id;
    Nationality side;
    UnitClass unitClass;
    uint16_t unitType;
    Quality quality;
    uint16_t firepower;
    // firepower ends at 12, so this 32-bit field is aligned without filler.
    int32_t assaultFire;
    uint16_t normalRange;
    // normalRange ends at 18, and the float after it needs a four-byte boundary. Naming these two
    // bytes makes them copied data instead of padding.
    uint8_t reserved18[2];
    float moveFactorsMax;
    float moveFactorsLeft;
    uint16_t morale;
    Experience experience;
    int16_t typeValueA;
    uint16_t rallyMorale;
    int32_t leaderTypeFlag;
    int16_t typeValueB;
    uint8_t reserved42[2];
    int32_t leadershipDrm;
    uint16_t unitValue;
    uint16_t setupZone;
    uint16_t hexX;
    uint16_t hexY;
    int32_t onMap;
    uint16_t entryTurn;
    int16_t reserved62;           // fills UnitRecord.reserved106
    uint16_t supportWeapon;
    uint16_t ordnance;
    // These eight bytes run from 68 to 75. The six movement floats after them fill 76 to 99, which
    // is why runWithLeaderLeft is asserted at 96.
    uint8_t reserved68[8];
    float moveWithLeaderMax;
    float moveWithLeaderLeft;
    float runMax;
    float runLeft;
    float runWithLeaderMax;
    float runWithLeaderLeft;
    // Four bytes bring stealthy to 104.
    uint8_t reserved100[4];
    int32_t stealthy;
    float woundedMoveMax;
    float woundedMoveLeft;
    int16_t reserved116;          // fills UnitRecord.reserved168
    // Together with reserved116, these make up bytes 116 to 119, keeping routMax at its asserted
    // offset of 120.
    uint8_t reserved118[2];
    float routMax;
    float routLeft;
    int32_t oobHidden;
    int32_t fanatic;
    Mission aiMission;
    uint16_t missionX;
    uint16_t missionY;
    // These bytes bring the record from 142 to 144, a multiple of four, as the size assert
    // requires.
    uint8_t reserved142[2];
};

// A support weapon as it lies in the file, 52 bytes; unused slots are written from
// Reset_Support_Weapon_Record.
struct ScnSupportWeaponRecord {
    int16_t id;
    int16_t owner;
    Nationality nationality;
    SupportWeaponType type;
    int16_t firepower;
    int16_t range;
    int16_t portage;
    int16_t rof;
    int16_t breakdown;
    int16_t repair;
    int16_t removal;
    int16_t x;
    int16_t y;
    // y ends at 26, so these two bytes put the 32-bit possessed at 28.
    uint8_t reserved26[2];
    int32_t possessed;
    int16_t entryTurn;
    int16_t reserved34;           // fills SupportWeaponRecord.reserved58
    // The last four 32-bit fields run from 36 to 51, giving the asserted 52 bytes.
    int32_t smokeNumber;
    int32_t smokeExhausted;
    int32_t wpNumber;
    int32_t wpExhausted;
};

// An ordnance counter as it lies in the file, 72 bytes, read and written as a run of
// SCN_ORDNANCE_RECORDS records after the support weapons.
struct ScnOrdnanceRecord {
    int16_t id;
    int16_t crew;
    Nationality nationality;
    int16_t type;
    int16_t breakdown;
    int16_t repair;
    int16_t reserved12;           // fills OrdnanceRecord.reserved20
    // reserved12 ends at 14, so these bytes align emplaced at 16.
    uint8_t reserved14[2];
    int32_t emplaced;
    int16_t x;
    int16_t y;
    int32_t possessed;
    int16_t entryTurn;
    int16_t reserved30;           // fills OrdnanceRecord.reserved50
    // The six 32-bit fields from here fill 32 to 55, which puts targetValueBonus at 52.
    int32_t rof;
    int32_t minRange;
    int32_t maxRange;
    int32_t manhandling;
    int32_t hitModifier;
    int32_t targetValueBonus;
    int16_t facing;
    // facing ends at 58, so these bytes align heavyTurnFlag at 60.
    uint8_t reserved58[2];
    int32_t heavyTurnFlag;
    int32_t crewMoveFlag;
    int32_t nameIndex;
};

// A vehicle machine gun: the five words of AfvMgRecord that a scenario sets.
struct ScnAfvMgRecord {
    // The struct has only 16-bit members, so it is 10 bytes with two-byte alignment and can sit at
    // offsets 104, 120 and 136 of ScnAfvRecord.
    int16_t firepower;
    int16_t normalRange;
    int16_t breakdownNumber;
    int16_t repairNumber;
    int16_t reserved8;            // fills AfvMgRecord.reserved16
};

// A vehicle as it lies in the file, 184 bytes. Blank_Afv fills its three machine guns separately
// from the outer fields.
struct ScnAfvRecord {
    int16_t id;
    int16_t reserved2;            // fills AfvRecord.reserved2
    Nationality side;
    int16_t typeCode;
    int32_t nameIndex;
    MovementKind movementKind;
    int16_t kindCode;
    int32_t topKind;
    int16_t maCrewCode;
    uint8_t reserved22[2];
    int32_t crewExposed;
    int32_t targetSizeDrm;
    int32_t maBreakdownNumber;
    int32_t maRepairNumber;
    int32_t reserved40[2];        // fills AfvRecord.reserved40
    int32_t aiValue;
    int16_t hullFrontAf;
    int16_t hullSideAf;
    int16_t turretFrontAf;
    int16_t turretSideAf;
    int16_t bogClass;
    uint8_t reserved62[2];
    int32_t reserved64;           // fills AfvRecord.reserved64
    int32_t radioNumber;
    float movementAllowance;
    float mpLeft;
    int32_t radioless;
    int16_t hullFacing;
    uint8_t reserved86[2];
    int32_t maRof;
    int32_t fireRangeValue;
    int16_t turretFacing;
    // turretFacing ends at 98, so six bytes bring bowMg to 104. Each gun then takes ten bytes
    // followed by six reserved ones, a stride of 16: 104, 120 and 136.
    uint8_t reserved98[6];
    ScnAfvMgRecord bowMg;
    uint8_t reserved114[6];
    ScnAfvMgRecord coaxMg;
    uint8_t reserved130[6];
    ScnAfvMgRecord aaMg;
    int16_t x;
    int16_t y;
    // aaMg ends at 146 and x and y take 146 to 149; these bytes align onMap at 152.
    uint8_t reserved150[2];
    int32_t onMap;
    int16_t entryTurn;
    int16_t reserved158;          // fills AfvRecord.reserved402
    int16_t setupCode;
    Segment placedSegment;
    int16_t placedTurn;
    int16_t aiOrder;
    int32_t oobHidden;
    int32_t immobilized;
    Mission mission;
    int16_t missionX;
    int16_t missionY;
    // These bytes bring the record from 182 to 184.
    uint8_t reserved182[2];
};

// The scenario's parameters.
struct ScnHeader {
    char title[SCENARIO_TITLE_SIZE];  // at most 39 characters
    int16_t turns;
    int16_t startTurn;
    int16_t lengthIndex;
    // This word keeps sideA at 48, since turns, startTurn and lengthIndex take bytes 40 to 45.
    int16_t reserved46;
    Nationality sideA;
    Nationality sideB;
    // sideB ends at 52, where this 32-bit field begins.
    int32_t lastTurnEndsEarly;
    int16_t month;
    int16_t day;
    int16_t year;
    int16_t variableEndTurn;
    int16_t variableEndDr;
    ObaModule obaModules[OBA_MODULES];  // ObaRecord.moduleType of the four modules
    // obaModules spans 66 to 73, so dayVisibility falls at 74 and campaignGame at the aligned 76.
    int16_t dayVisibility;
    int32_t campaignGame;
    int32_t reserved80;           // fills ScenarioRecord.reserved144
    int32_t reserved84;           // fills ScenarioRecord.reserved148
    int16_t nightVisibility;
    int16_t boardRows;
    int16_t boardColumns;
    // These two bytes after boardColumns bring the header to 96 bytes.
    uint8_t reserved94[2];
};

// The computer opponent's posture of each side.
struct ScnPostures {
    // Each posture takes two bytes followed by ten reserved ones, so postureB lies at 12 and the
    // block is 24 bytes.
    Posture postureA;
    uint8_t reserved2[10];
    Posture postureB;
    uint8_t reserved14[10];
};

// The victory conditions.
struct ScnVictoryBlock {
    int16_t exitPoints[5];
    int16_t killPointsA[5];
    int16_t killPointsB[5];
    // killPointsB ends at 30, so these bytes align outcomeA at 32. Each five-element 32-bit array
    // then takes 20 bytes, ending at 72.
    uint8_t reserved30[2];
    int32_t outcomeA[5];
    int32_t outcomeB[5];
};

// Members between asserted offsets are held in place by the widths around them. For example,
// runMax, runLeft and runWithLeaderMax have to fill 80 to 95 because moveWithLeaderMax is pinned
// at 76 and runWithLeaderLeft at 96.
static_assert(sizeof(ScnHexRecord) == SCN_HEX_RECORD_SIZE);
static_assert(offsetof(ScnHexRecord, reserved2) == 2);
static_assert(offsetof(ScnHexRecord, feature) == 8);
static_assert(offsetof(ScnHexRecord, road) == 10);
static_assert(offsetof(ScnHexRecord, reserved12) == 12);
static_assert(offsetof(ScnHexRecord, entryRoll) == 14);
static_assert(offsetof(ScnHexRecord, control) == 16);
static_assert(offsetof(ScnHexRecord, units) == 18);
static_assert(offsetof(ScnHexRecord, reserved38) == 38);
static_assert(offsetof(ScnHexRecord, afv) == 58);
static_assert(offsetof(ScnHexRecord, reserved60) == 60);
static_assert(offsetof(ScnHexRecord, label) == 64);
static_assert(offsetof(ScnHexRecord, reserved69) == 69);
static_assert(offsetof(ScnHexRecord, overlay) == 74);
static_assert(offsetof(ScnHexRecord, moveMark) == 76);
static_assert(offsetof(ScnHexRecord, victoryPoints) == 80);
static_assert(offsetof(ScnHexRecord, edgeTerrain) == 84);
static_assert(offsetof(ScnHexRecord, setupZone) == 108);
static_assert(offsetof(ScnHexRecord, onMap) == 112);
static_assert(offsetof(ScnHexRecord, squadLimit) == 116);
static_assert(offsetof(ScnHexRecord, edgeCover) == 120);
static_assert(offsetof(ScnHexRecord, exitCode) == 144);
static_assert(offsetof(ScnHexRecord, setupFacing) == 146);
static_assert(offsetof(ScnHexRecord, noShade) == 148);
// Ties the start of the version 102 fields to the older record size, which lets Parse_Scenario
// read a prefix and leave the rest zeroed.
static_assert(offsetof(ScnHexRecord, text) == SCN_OLD_HEX_RECORD_SIZE);
static_assert(offsetof(ScnHexRecord, reserved183) == 183);
static_assert(offsetof(ScnHexRecord, textStyle) == 184);
static_assert(offsetof(ScnHexRecord, textColour) == 188);

static_assert(sizeof(ScnUnitRecord) == 144);
static_assert(offsetof(ScnUnitRecord, side) == 2);
static_assert(offsetof(ScnUnitRecord, unitClass) == 4);
static_assert(offsetof(ScnUnitRecord, unitType) == 6);
static_assert(offsetof(ScnUnitRecord, quality) == 8);
static_assert(offsetof(ScnUnitRecord, firepower) == 10);
static_assert(offsetof(ScnUnitRecord, assaultFire) == 12);
static_assert(offsetof(ScnUnitRecord, normalRange) == 16);
static_assert(offsetof(ScnUnitRecord, moveFactorsMax) == 20);
static_assert(offsetof(ScnUnitRecord, moveFactorsLeft) == 24);
static_assert(offsetof(ScnUnitRecord, morale) == 28);
static_assert(offsetof(ScnUnitRecord, experience) == 30);
static_assert(offsetof(ScnUnitRecord, typeValueA) == 32);
static_assert(offsetof(ScnUnitRecord, rallyMorale) == 34);
static_assert(offsetof(ScnUnitRecord, leaderTypeFlag) == 36);
static_assert(offsetof(ScnUnitRecord, typeValueB) == 40);
static_assert(offsetof(ScnUnitRecord, leadershipDrm) == 44);
static_assert(offsetof(ScnUnitRecord, unitValue) == 48);
static_assert(offsetof(ScnUnitRecord, setupZone) == 50);
static_assert(offsetof(ScnUnitRecord, hexX) == 52);
static_assert(offsetof(ScnUnitRecord, hexY) == 54);
static_assert(offsetof(ScnUnitRecord, onMap) == 56);
static_assert(offsetof(ScnUnitRecord, entryTurn) == 60);
static_assert(offsetof(ScnUnitRecord, reserved62) == 62);
static_assert(offsetof(ScnUnitRecord, supportWeapon) == 64);
static_assert(offsetof(ScnUnitRecord, ordnance) == 66);
static_assert(offsetof(ScnUnitRecord, reserved68) == 68);
static_assert(offsetof(ScnUnitRecord, moveWithLeaderMax) == 76);
static_assert(offsetof(ScnUnitRecord, runWithLeaderLeft) == 96);
static_assert(offsetof(ScnUnitRecord, reserved100) == 100);
static_assert(offsetof(ScnUnitRecord, stealthy) == 104);
static_assert(offsetof(ScnUnitRecord, woundedMoveMax) == 108);
static_assert(offsetof(ScnUnitRecord, woundedMoveLeft) == 112);
static_assert(offsetof(ScnUnitRecord, reserved116) == 116);
static_assert(offsetof(ScnUnitRecord, routMax) == 120);
static_assert(offsetof(ScnUnitRecord, routLeft) == 124);
static_assert(offsetof(ScnUnitRecord, oobHidden) == 128);
static_assert(offsetof(ScnUnitRecord, fanatic) == 132);
static_assert(offsetof(ScnUnitRecord, aiMission) == 136);
static_assert(offsetof(ScnUnitRecord, missionX) == 138);
static_assert(offsetof(ScnUnitRecord, missionY) == 140);
static_assert(offsetof(ScnUnitRecord, reserved142) == 142);

// The offsets before rof follow from 16-bit members packed from 0: seven words end at 14.
static_assert(sizeof(ScnSupportWeaponRecord) == 52);
static_assert(offsetof(ScnSupportWeaponRecord, rof) == 14);
static_assert(offsetof(ScnSupportWeaponRecord, breakdown) == 16);
static_assert(offsetof(ScnSupportWeaponRecord, removal) == 20);
static_assert(offsetof(ScnSupportWeaponRecord, x) == 22);
static_assert(offsetof(ScnSupportWeaponRecord, y) == 24);
static_assert(offsetof(ScnSupportWeaponRecord, possessed) == 28);
static_assert(offsetof(ScnSupportWeaponRecord, entryTurn) == 32);
static_assert(offsetof(ScnSupportWeaponRecord, reserved34) == 34);
static_assert(offsetof(ScnSupportWeaponRecord, smokeNumber) == 36);
static_assert(offsetof(ScnSupportWeaponRecord, smokeExhausted) == 40);
static_assert(offsetof(ScnSupportWeaponRecord, wpNumber) == 44);
static_assert(offsetof(ScnSupportWeaponRecord, wpExhausted) == 48);

static_assert(sizeof(ScnOrdnanceRecord) == 72);
static_assert(offsetof(ScnOrdnanceRecord, breakdown) == 8);
static_assert(offsetof(ScnOrdnanceRecord, reserved12) == 12);
static_assert(offsetof(ScnOrdnanceRecord, emplaced) == 16);
static_assert(offsetof(ScnOrdnanceRecord, x) == 20);
static_assert(offsetof(ScnOrdnanceRecord, possessed) == 24);
static_assert(offsetof(ScnOrdnanceRecord, entryTurn) == 28);
static_assert(offsetof(ScnOrdnanceRecord, reserved30) == 30);
static_assert(offsetof(ScnOrdnanceRecord, rof) == 32);
static_assert(offsetof(ScnOrdnanceRecord, targetValueBonus) == 52);
static_assert(offsetof(ScnOrdnanceRecord, facing) == 56);
static_assert(offsetof(ScnOrdnanceRecord, heavyTurnFlag) == 60);
static_assert(offsetof(ScnOrdnanceRecord, crewMoveFlag) == 64);
static_assert(offsetof(ScnOrdnanceRecord, nameIndex) == 68);

// The 10-byte gun record plus six reserved bytes gives the 16-byte spacing of bowMg, coaxMg and
// aaMg asserted below.
static_assert(sizeof(ScnAfvMgRecord) == 10);
static_assert(sizeof(ScnAfvRecord) == 184);
static_assert(offsetof(ScnAfvRecord, side) == 4);
static_assert(offsetof(ScnAfvRecord, nameIndex) == 8);
static_assert(offsetof(ScnAfvRecord, movementKind) == 12);
static_assert(offsetof(ScnAfvRecord, topKind) == 16);
static_assert(offsetof(ScnAfvRecord, maCrewCode) == 20);
static_assert(offsetof(ScnAfvRecord, crewExposed) == 24);
static_assert(offsetof(ScnAfvRecord, maBreakdownNumber) == 32);
static_assert(offsetof(ScnAfvRecord, maRepairNumber) == 36);
static_assert(offsetof(ScnAfvRecord, reserved40) == 40);
static_assert(offsetof(ScnAfvRecord, aiValue) == 48);
static_assert(offsetof(ScnAfvRecord, hullFrontAf) == 52);
static_assert(offsetof(ScnAfvRecord, bogClass) == 60);
static_assert(offsetof(ScnAfvRecord, reserved64) == 64);
static_assert(offsetof(ScnAfvRecord, radioNumber) == 68);
static_assert(offsetof(ScnAfvRecord, movementAllowance) == 72);
static_assert(offsetof(ScnAfvRecord, mpLeft) == 76);
static_assert(offsetof(ScnAfvRecord, radioless) == 80);
static_assert(offsetof(ScnAfvRecord, hullFacing) == 84);
static_assert(offsetof(ScnAfvRecord, maRof) == 88);
static_assert(offsetof(ScnAfvRecord, fireRangeValue) == 92);
static_assert(offsetof(ScnAfvRecord, turretFacing) == 96);
static_assert(offsetof(ScnAfvRecord, bowMg) == 104);
static_assert(offsetof(ScnAfvRecord, coaxMg) == 120);
static_assert(offsetof(ScnAfvRecord, aaMg) == 136);
static_assert(offsetof(ScnAfvRecord, x) == 146);
static_assert(offsetof(ScnAfvRecord, y) == 148);
static_assert(offsetof(ScnAfvRecord, onMap) == 152);
static_assert(offsetof(ScnAfvRecord, entryTurn) == 156);
static_assert(offsetof(ScnAfvRecord, reserved158) == 158);
static_assert(offsetof(ScnAfvRecord, setupCode) == 160);
static_assert(offsetof(ScnAfvRecord, placedSegment) == 162);
static_assert(offsetof(ScnAfvRecord, placedTurn) == 164);
static_assert(offsetof(ScnAfvRecord, aiOrder) == 166);
static_assert(offsetof(ScnAfvRecord, oobHidden) == 168);
static_assert(offsetof(ScnAfvRecord, immobilized) == 172);
static_assert(offsetof(ScnAfvRecord, mission) == 176);
static_assert(offsetof(ScnAfvRecord, missionX) == 178);
static_assert(offsetof(ScnAfvRecord, missionY) == 180);

// The header sits after the counter records, and kFixedBytes counts its 96 bytes.
static_assert(sizeof(ScnHeader) == 96);
static_assert(offsetof(ScnHeader, turns) == 40);
static_assert(offsetof(ScnHeader, reserved46) == 46);
static_assert(offsetof(ScnHeader, sideA) == 48);
static_assert(offsetof(ScnHeader, lastTurnEndsEarly) == 52);
static_assert(offsetof(ScnHeader, month) == 56);
static_assert(offsetof(ScnHeader, variableEndDr) == 64);
static_assert(offsetof(ScnHeader, obaModules) == 66);
static_assert(offsetof(ScnHeader, dayVisibility) == 74);
static_assert(offsetof(ScnHeader, campaignGame) == 76);
static_assert(offsetof(ScnHeader, reserved80) == 80);
static_assert(offsetof(ScnHeader, reserved84) == 84);
static_assert(offsetof(ScnHeader, nightVisibility) == 88);
static_assert(offsetof(ScnHeader, boardRows) == 90);
static_assert(offsetof(ScnHeader, boardColumns) == 92);

// The postures follow the version double, and kFixedBytes counts their 24 bytes.
static_assert(sizeof(ScnPostures) == 24);
static_assert(offsetof(ScnPostures, postureB) == 12);

// The victory block is the last block of the file.
static_assert(sizeof(ScnVictoryBlock) == 72);
static_assert(offsetof(ScnVictoryBlock, killPointsA) == 10);
static_assert(offsetof(ScnVictoryBlock, killPointsB) == 20);
static_assert(offsetof(ScnVictoryBlock, outcomeA) == 32);
static_assert(offsetof(ScnVictoryBlock, outcomeB) == 52);

} // namespace gh
