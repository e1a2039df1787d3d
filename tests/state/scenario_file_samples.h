#pragma once
// Scenarios for the tests, built in code: a small scenario with pieces of every kind that refer
// to each other, guns on every kind of ground the emplacement rule tells apart, marker values in
// reserved bytes; and a byte image of the game-state record to show that a refused file leaves
// it as it was.

#include <cstring>
#include <vector>

#include "state/document.h"
#include "state/scenario_file.h"

namespace gh::test {

inline constexpr uint8_t kScnReservedMarker = 0x5A;

inline void Mark_Scn_Reserved(void* field, size_t size) { std::memset(field, kScnReservedMarker, size); }

// Hexes of the guns, one kind of ground each (row 20).
inline constexpr int kGunRow = 20;
inline constexpr int kOpenGroundColumn = 10;   // gun 0
inline constexpr int kBuildingColumn = 11;     // gun 1, wood building 1250
inline constexpr int kPavedRoadColumn = 12;    // gun 2, paved road 610
inline constexpr int kDirtRoadColumn = 13;     // gun 3, dirt road 520
inline constexpr int kBridgeColumn = 14;       // gun 4, bridge 653
inline constexpr int kOrchardColumn = 15;      // gun 5, orchard 108
inline constexpr int kIdleGunColumn = 16;      // gun 6, not in play

inline ScnUnitRecord& Put_Unit(ScnData& file, int n, Nationality side, UnitClass unitClass, int type)
{
    ScnUnitRecord& unit = file.units[n];
    unit.id = uint16_t(n);
    unit.side = side;
    unit.unitClass = unitClass;
    unit.unitType = uint16_t(type);
    unit.morale = 7;
    unit.firepower = 4;
    return unit;
}

inline void Place_Unit(ScnData& file, ScnUnitRecord& unit, int x, int y)
{
    unit.hexX = uint16_t(x);
    unit.hexY = uint16_t(y);
    unit.onMap = 1;
    for (uint16_t& slot : file.hex(x, y).units)
        if (slot == NONE) {
            slot = unit.id;
            return;
        }
}

inline ScnSupportWeaponRecord& Put_Support_Weapon(ScnData& file, int n, Nationality nationality,
                                                  SupportWeaponType type, int owner)
{
    ScnSupportWeaponRecord& weapon = file.supportWeapons[n];
    weapon.id = int16_t(n);
    weapon.nationality = nationality;
    weapon.type = type;
    weapon.owner = int16_t(owner);
    weapon.possessed = 1;
    if (owner != NONE) {
        weapon.x = int16_t(file.units[owner].hexX);
        weapon.y = int16_t(file.units[owner].hexY);
        file.units[owner].supportWeapon = uint16_t(n);
    }
    return weapon;
}

// Gun n of the given type at (column, kGunRow), manned by a crew of its nationality (unit 20 + n).
inline ScnOrdnanceRecord& Put_Gun(ScnData& file, int n, Nationality nationality, int type, int nameIndex,
                                  int column, bool inPlay = true)
{
    ScnOrdnanceRecord& gun = file.ordnance[n];
    gun.id = int16_t(n);
    gun.nationality = nationality;
    gun.type = int16_t(type);
    gun.nameIndex = nameIndex;
    gun.x = int16_t(column);
    gun.y = int16_t(kGunRow);
    gun.facing = 2;
    gun.emplaced = 0;
    gun.possessed = inPlay ? 1 : 0;
    if (inPlay) {
        int crewType = CREW_TYPE_GE + (nationality - NAT_GERMAN);
        ScnUnitRecord& crew = Put_Unit(file, 20 + n, nationality, UNIT_HALF_SQUAD, crewType);
        Place_Unit(file, crew, column, kGunRow);
        crew.ordnance = uint16_t(n);
        gun.crew = int16_t(crew.id);
    }
    return gun;
}

// "Crossroads at Dusk": Germans (side A) against Americans, November 1944, two boards by three.
inline ScnData Sample_Scenario(double version = SCENARIO_VERSION_102)
{
    ScnData file = New_Scenario_File(version);

    ScnHeader& h = file.header;
    std::memset(h.title, 0, sizeof h.title);
    std::strcpy(h.title, "Crossroads at Dusk");
    h.turns = 8;
    h.startTurn = 1;
    h.lengthIndex = 7;
    Mark_Scn_Reserved(&h.reserved46, sizeof h.reserved46);
    h.sideA = NAT_GERMAN;
    h.sideB = NAT_AMERICAN;
    h.lastTurnEndsEarly = 1;
    h.month = 11;
    h.day = 14;
    h.year = 1944;
    h.variableEndTurn = 7;
    h.variableEndDr = 4;
    h.obaModules[0] = OBA_GE_80_MTR;
    h.obaModules[2] = OBA_US_100;
    h.dayVisibility = 12;
    h.campaignGame = 1;
    h.reserved80 = 5;
    h.reserved84 = 2;
    h.nightVisibility = 2;
    h.boardRows = 2;
    h.boardColumns = 3;
    Mark_Scn_Reserved(h.reserved94, sizeof h.reserved94);

    file.postures.postureA = POSTURE_HOLD;
    file.postures.postureB = POSTURE_ADVANCE;
    Mark_Scn_Reserved(file.postures.reserved2, sizeof file.postures.reserved2);

    ScnVictoryBlock& v = file.victory;
    const int16_t exitPoints[5] = {2, 1, 3, 1, 5};
    const int16_t killPointsA[5] = {4, 2, 3, 1, 6};
    const int16_t killPointsB[5] = {3, 2, 4, 1, 7};
    const int32_t outcomeA[5] = {-10, -5, 0, 5, 10};
    const int32_t outcomeB[5] = {-12, -6, 0, 6, 12};
    std::memcpy(v.exitPoints, exitPoints, sizeof exitPoints);
    std::memcpy(v.killPointsA, killPointsA, sizeof killPointsA);
    std::memcpy(v.killPointsB, killPointsB, sizeof killPointsB);
    std::memcpy(v.outcomeA, outcomeA, sizeof outcomeA);
    std::memcpy(v.outcomeB, outcomeB, sizeof outcomeB);
    Mark_Scn_Reserved(v.reserved30, sizeof v.reserved30);

    for (int x = 0; x < 30; ++x)
        for (int y = 0; y < 65; ++y) file.hex(x, y).onMap = 1;

    ScnHexRecord& church = file.hex(3, 5);
    church.terrain = TER_WOODS;
    church.control = NAT_GERMAN;
    church.victoryPoints = 2;
    church.edgeTerrain[2] = TER_HILL_2;
    church.edgeCover[4] = TER_BRUSH;
    church.setupZone = ZONE_GE;
    church.setupFacing = 103;
    church.exitCode = EXIT_HEX_US;
    church.overlay = OVL_TRENCH;
    church.squadLimit = HEX_SQUAD_LIMIT_TWO;
    church.entryRoll = HEX_DEPLOY_ROLL;
    church.moveMark = 1;
    church.noShade = 1;
    church.reserved2[1] = 77;
    church.reserved12 = 66;
    std::strcpy(church.label, "CC4");
    std::strcpy(church.text, "Church");
    church.textStyle = 8001;
    church.textColour = 8102;
    Mark_Scn_Reserved(church.reserved38, sizeof church.reserved38);
    Mark_Scn_Reserved(church.reserved69, sizeof church.reserved69);

    file.hex(kBuildingColumn, kGunRow).feature = 1250;
    file.hex(kPavedRoadColumn, kGunRow).road = 610;
    file.hex(kDirtRoadColumn, kGunRow).road = 520;
    file.hex(kBridgeColumn, kGunRow).road = 653;
    file.hex(kBridgeColumn, kGunRow).terrain = TER_WATER;
    file.hex(kOrchardColumn, kGunRow).feature = TER_ORCHARD;

    // German squad with a light machine gun and a leader with a radio in (3, 5); a squad that
    // enters on turn 3; an American squad with an M19 mortar and one with an M2 mortar.
    ScnUnitRecord& squad = Put_Unit(file, 0, NAT_GERMAN, UNIT_SQUAD, 2);
    Place_Unit(file, squad, 3, 5);
    squad.experience = EXP_VETERAN;
    squad.moveFactorsMax = squad.moveFactorsLeft = 4.0f;
    squad.runMax = 6.0f;
    squad.routMax = squad.routLeft = 6.0f;
    squad.typeValueA = 31;
    squad.leaderTypeFlag = 32;
    squad.typeValueB = 33;
    squad.reserved62 = 34;
    squad.reserved116 = 35;
    squad.aiMission = MISSION_HOLD_HEX;
    squad.missionX = 3;
    squad.missionY = 5;
    Mark_Scn_Reserved(squad.reserved68, sizeof squad.reserved68);
    ScnUnitRecord& leader = Put_Unit(file, 1, NAT_GERMAN, UNIT_LEADER, 18);
    Place_Unit(file, leader, 3, 5);
    leader.leadershipDrm = -1;
    ScnUnitRecord& reinforcement = Put_Unit(file, 2, NAT_GERMAN, UNIT_SQUAD, 1);
    reinforcement.entryTurn = 3;
    reinforcement.setupZone = ZONE_GE + 1;
    ScnUnitRecord& mortarSquad = Put_Unit(file, 9, NAT_AMERICAN, UNIT_SQUAD, 43);
    Place_Unit(file, mortarSquad, 20, 40);
    ScnUnitRecord& secondMortarSquad = Put_Unit(file, 10, NAT_AMERICAN, UNIT_SQUAD, 43);
    Place_Unit(file, secondMortarSquad, 21, 40);

    Put_Support_Weapon(file, 0, NAT_GERMAN, SW_GE_LIGHT_MG, 0).entryTurn = 12;
    Put_Support_Weapon(file, 1, NAT_AMERICAN, SW_US_MTR_60_M19, 9).rof = 3;
    Put_Support_Weapon(file, 2, NAT_AMERICAN, SW_US_MTR_60_M2, 10).rof = 1;
    Put_Support_Weapon(file, 3, NAT_GERMAN, SW_GE_RADIO, 1);
    ScnSupportWeaponRecord& lyingMg = Put_Support_Weapon(file, 4, NAT_GERMAN, SW_GE_MEDIUM_MG, NONE);
    lyingMg.x = 3;
    lyingMg.y = 6;

    Put_Gun(file, 0, NAT_AMERICAN, 3000, 52, kOpenGroundColumn);
    Put_Gun(file, 1, NAT_GERMAN, 1003, 3, kBuildingColumn);
    Put_Gun(file, 2, NAT_BRITISH, 4000, 72, kPavedRoadColumn);
    Put_Gun(file, 3, NAT_GERMAN, 1001, 1, kDirtRoadColumn);
    Put_Gun(file, 4, NAT_AMERICAN, 3007, 59, kBridgeColumn);
    Put_Gun(file, 5, NAT_RUSSIAN, 2010, 37, kOrchardColumn);
    Put_Gun(file, 6, NAT_GERMAN, 1000, 0, kIdleGunColumn, false);
    file.ordnance[0].reserved12 = 21;
    file.ordnance[0].reserved30 = 22;

    // An American tank on the map at (12, 30) and a German one that enters on turn 4.
    ScnAfvRecord& sherman = file.afvs[0];
    sherman.id = 0;
    sherman.side = NAT_AMERICAN;
    sherman.typeCode = 7005;
    sherman.nameIndex = 109;
    sherman.movementKind = MOVE_FULLY_TRACKED;
    sherman.hullFacing = 13;
    sherman.turretFacing = 4;
    sherman.movementAllowance = sherman.mpLeft = 12.5f;
    sherman.bowMg = {2, 4, 11, NONE, 7};
    sherman.coaxMg = {4, 8, 12, NONE, 8};
    sherman.reserved40[0] = 41;
    sherman.reserved158 = 42;
    sherman.x = 12;
    sherman.y = 30;
    sherman.onMap = 1;
    file.hex(12, 30).afv = 0;
    Mark_Scn_Reserved(sherman.reserved114, sizeof sherman.reserved114);
    ScnAfvRecord& panzer = file.afvs[1];
    panzer.id = 1;
    panzer.side = NAT_GERMAN;
    panzer.typeCode = 5010;
    panzer.nameIndex = 10;
    panzer.movementKind = MOVE_FULLY_TRACKED;
    panzer.entryTurn = 4;
    panzer.setupCode = ZONE_GE;
    return file;
}

// The record's saved stretches and the members a scenario load writes, as one byte image.
// Written into image, whose memory is used again: a test that takes the image hundreds of times
// then works in the same memory rather than in fresh pages each time.
inline void Record_Image(const CQARVDoc& doc, std::vector<uint8_t>& image)
{
    image.clear();
    // Room for the whole image (over a megabyte) at once, not grown part by part (each growth a
    // fresh block of memory and a copy).
    image.reserve(sizeof doc.turnBlock() + sizeof doc.hexes + sizeof doc.units + sizeof doc.supportWeapons +
                  sizeof doc.ordnance + sizeof doc.afvs + sizeof doc.scenario + sizeof doc.victoryBlock() +
                  sizeof doc.hexWork + sizeof doc.knownEnemies + sizeof doc.fireRecords + sizeof doc.swSeen +
                  sizeof doc.ordnanceSeen + sizeof doc.scenarioVersion + sizeof doc.radioLimitExceeded +
                  sizeof doc.selUnits);
    auto add = [&](const auto& part) {
        const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&part);
        image.insert(image.end(), bytes, bytes + sizeof part);
    };
    add(doc.turnBlock());
    add(doc.hexes);
    add(doc.units);
    add(doc.supportWeapons);
    add(doc.ordnance);
    add(doc.afvs);
    add(doc.scenario);
    add(doc.victoryBlock());
    add(doc.hexWork);
    add(doc.knownEnemies);
    add(doc.fireRecords);
    add(doc.swSeen);
    add(doc.ordnanceSeen);
    add(doc.scenarioVersion);
    add(doc.radioLimitExceeded);
    add(doc.selUnits);
}

inline std::vector<uint8_t> Record_Image(const CQARVDoc& doc)
{
    std::vector<uint8_t> image;
    Record_Image(doc, image);
    return image;
}

} // namespace gh::test
