#pragma once
// Games to write into saved-game files for the tests: a small game with pieces of every kind
// that refer to each other, and marker values in reserved bytes and behind the end of texts.

#include <cstring>
#include <vector>

#include "state/document.h"
#include "state/saved_game.h"

namespace gh::test {

// Reserved bytes carry this marker so that a round trip shows they are kept.
inline constexpr uint8_t kReservedMarker = 0xA5;

inline void Mark_Reserved(void* field, size_t size) { std::memset(field, kReservedMarker, size); }

// A German squad with a light machine gun, a German leader and a German crew with its anti-tank
// gun in hex (4, 7), a Russian tank in hex (10, 20), a known enemy and a fire record; turn 3 of
// 8, German Fire segment (the Russians are side A). A game that keeps every invariant, so that
// the reader accepts it.
inline void Put_Sample_Game(CQARVDoc& doc)
{
    doc.turnLimit = 8;
    doc.turn = 3;
    doc.scenario.turns = 8;
    doc.scenario.sideA = NAT_RUSSIAN;
    doc.scenario.sideB = NAT_GERMAN;
    doc.phasingSide = NAT_GERMAN;
    doc.otherSide = NAT_RUSSIAN;
    doc.segment = SEG_FIRE_1;
    doc.nextSegment = SEG_MOVEMENT_1;
    doc.scrollX = 5;
    doc.scrollY = 8;
    Mark_Reserved(doc.reserved46, sizeof doc.reserved46);

    UnitRecord& squad = doc.units[0];
    squad.id = 0;
    squad.side = NAT_GERMAN;
    squad.unitClass = UNIT_SQUAD;
    squad.unitType = 3;
    squad.hexX = 4;
    squad.hexY = 7;
    squad.onMap = 1;
    squad.supportWeapon = 0;
    UnitRecord& crew = doc.units[1];
    crew.id = 1;
    crew.side = NAT_GERMAN;
    crew.unitClass = UNIT_HALF_SQUAD;
    crew.unitType = CREW_TYPE_GE;
    crew.hexX = 4;
    crew.hexY = 7;
    crew.onMap = 1;
    crew.ordnance = 0;
    crew.leaderLink = 2;
    UnitRecord& leader = doc.units[2];
    leader.id = 2;
    leader.side = NAT_GERMAN;
    leader.unitClass = UNIT_LEADER;
    leader.unitType = 1;
    leader.hexX = 4;
    leader.hexY = 7;
    leader.onMap = 1;

    SupportWeaponRecord& mg = doc.supportWeapons[0];
    mg.id = 0;
    mg.owner = 0;
    mg.nationality = NAT_GERMAN;
    mg.type = SW_GE_LIGHT_MG;
    mg.rof = 1;
    mg.x = 4;
    mg.y = 7;
    mg.possessed = 1;

    OrdnanceRecord& gun = doc.ordnance[0];
    gun.id = 0;
    gun.crew = 1;
    gun.nationality = NAT_GERMAN;
    gun.type = 1003;
    gun.nameIndex = 3;
    gun.facing = 2;
    gun.x = 4;
    gun.y = 7;
    gun.possessed = 1;

    AfvRecord& tank = doc.afvs[0];
    tank.id = 0;
    tank.side = NAT_RUSSIAN;
    tank.typeCode = 6000;
    tank.nameIndex = 69;
    tank.movementKind = MOVE_FULLY_TRACKED;
    tank.x = 10;
    tank.y = 20;
    tank.onMap = 1;
    tank.hullFacing = 12;

    HexRecord& stack = doc.hex(4, 7);
    stack.units[0] = 0;
    stack.units[1] = 1;
    stack.units[2] = 2;
    stack.control = NAT_GERMAN;
    std::memcpy(stack.text, "Mill\0tail", 9);  // bytes behind the end of a text are kept too
    doc.hex(10, 20).afv = 0;
    doc.hex(10, 20).control = NAT_RUSSIAN;

    doc.knownEnemies[0] = KnownEnemyRecord{0, {}, 10, 20, 6, {}};
    doc.fireRecords[0] = FireRecord{0, {}, 1, 0, {}, 0};
    doc.casualtiesA[VK_SQUAD] = 2;
    doc.outcomeB[OUT_DRAW] = 7;
    std::strcpy(doc.scenario.title, "Sample");
    std::strcpy(doc.scenario.scenarioFile, "Scenarios/Sample.scn");

    for (auto& column : doc.hexes)
        for (HexRecord& hex : column) {
            Mark_Reserved(hex.reserved2, sizeof hex.reserved2);
            Mark_Reserved(&hex.reserved69, 1);
            Mark_Reserved(hex.reserved82, sizeof hex.reserved82);
            Mark_Reserved(hex.reserved154, sizeof hex.reserved154);
            Mark_Reserved(hex.reserved214, sizeof hex.reserved214);
            Mark_Reserved(&hex.reserved251, 1);
        }
    for (HexWorkRecord& work : doc.hexWork) {
        Mark_Reserved(work.reserved30, sizeof work.reserved30);
        Mark_Reserved(&work.reserved52, sizeof work.reserved52);
    }
    for (UnitRecord& unit : doc.units) {
        Mark_Reserved(unit.reserved18, sizeof unit.reserved18);
        Mark_Reserved(unit.reserved46, sizeof unit.reserved46);
        Mark_Reserved(unit.reserved322, sizeof unit.reserved322);
    }
    for (SupportWeaponRecord& weapon : doc.supportWeapons) Mark_Reserved(weapon.reserved94, sizeof weapon.reserved94);
    for (OrdnanceRecord& piece : doc.ordnance) Mark_Reserved(piece.reserved202, sizeof piece.reserved202);
    for (AfvRecord& afv : doc.afvs) Mark_Reserved(afv.reserved558, sizeof afv.reserved558);
    for (KnownEnemyRecord& enemy : doc.knownEnemies) Mark_Reserved(enemy.reserved14, sizeof enemy.reserved14);
    for (FireRecord& fire : doc.fireRecords) Mark_Reserved(fire.reserved10, sizeof fire.reserved10);
    Mark_Reserved(doc.scenario.reserved582, sizeof doc.scenario.reserved582);
    Mark_Reserved(doc.reserved70, sizeof doc.reserved70);
}

// Another game, different in every saved block, as the game in memory when a file is opened.
inline void Put_Current_Game(CQARVDoc& doc)
{
    Put_Sample_Game(doc);
    doc.turn = 5;
    doc.hex(20, 30).units[0] = 7;
    doc.units[7].id = 7;
    doc.units[7].side = NAT_RUSSIAN;
    doc.units[7].unitType = 22;
    doc.units[7].hexX = 20;
    doc.units[7].hexY = 30;
    doc.units[7].onMap = 1;
    doc.supportWeapons[5].rof = 4;
    doc.ordnance[9].rof = 4;
    doc.afvs[3].mpLeft = 2.5f;
    std::strcpy(doc.scenario.title, "Current");
    doc.exitedB[VK_AFV] = 1;
    doc.work(20, 30).moveTrail = 1;
    doc.knownEnemies[299].distance = 3;
    doc.fireRecords[299].firer = 7;
}

} // namespace gh::test
