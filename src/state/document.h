#pragma once
// The game-state record: everything a game is, in one flat record. Records refer to each other
// only by number and hex coordinates; NONE means no index, no hex, no value. Eleven stretches
// are saved raw (turn block, hexes, the four counter tables, scenario, victory block, hex work
// marks, known enemies, fire records), so their layouts are file formats; the rest lives only
// in memory. The record is large (about 1.6 MB): create it once, on the heap, and never copy it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/codes.h"
#include "game/hex_pair.h"
#include "state/afv_record.h"
#include "state/close_combat_table.h"
#include "state/document_sprite_tables.h"
#include "state/fire_table.h"
#include "state/fire_tables.h"
#include "state/hex_record.h"
#include "state/ordnance_record.h"
#include "state/scenario_record.h"
#include "state/support_weapon_record.h"
#include "state/terrain_chart.h"
#include "state/turn_block.h"
#include "state/unit_record.h"
#include "state/victory_block.h"

namespace gh {

inline constexpr int UNIT_RECORDS = 500;
inline constexpr int SUPPORT_WEAPON_RECORDS = 100;
inline constexpr int ORDNANCE_RECORDS = 100;
inline constexpr int AFV_RECORDS = 100;
inline constexpr int SELECTED_UNITS = 10;
inline constexpr int LEADER_LOSS_CHECKS = 4;

// Hexes appended by the legal-move list routines and consumed by the movement-area searches.
struct LegalHexList {
    std::vector<HexPair> hexes;
    size_t cursor = 0;

    void clear() { hexes.clear(); cursor = 0; }
};

struct PathSearchLists;  // working lists of the computer's path search, owned by that search

class CQARVDoc : public TurnBlock, public VictoryBlock {
public:
    CQARVDoc();
    CQARVDoc(const CQARVDoc&) = delete;
    CQARVDoc& operator=(const CQARVDoc&) = delete;

    // Resets the record for a new scenario. Always succeeds here (there is no framework step
    // that could fail); returns true.
    bool OnNewDocument();

    HexRecord& hex(int x, int y) { return hexes[x][y]; }
    const HexRecord& hex(int x, int y) const { return hexes[x][y]; }
    HexWorkRecord& work(int x, int y) { return hexWork[x * MAP_ROWS + y]; }
    const HexWorkRecord& work(int x, int y) const { return hexWork[x * MAP_ROWS + y]; }

    // --- computer opponent's path search (set up by that search before every use)
    PathSearchLists* pathOpen = nullptr;
    PathSearchLists* pathClosed = nullptr;
    PathSearchLists* pathGoalNode = nullptr;
    PathSearchLists* pathRelaxStack = nullptr;

    // --- the no-hex pair every hex search starts from
    int32_t noHexX;
    int32_t noHexY;

    // --- the piece picked in the order-of-battle tree for placement
    int16_t pickedNumber;
    Nationality pickedSide;
    int16_t pickedClass;      // UnitRecord.unitClass, or a vehicle's AfvRecord.kindCode
    int32_t placingUnit;
    int32_t placingWeapon;
    int32_t pickedZone;

    int32_t radioLimitExceeded = 0;
    int32_t leaderLossTaskPending = 0;
    int32_t leaderLossMoralePending = 0;
    int32_t pathGoalX;
    int32_t pathGoalY;
    int32_t losEntryX;        // neighbour of the target through which the last line of sight entered it
    int32_t losEntryY;
    std::string savePath;

    // --- summary flags of the selection, written by the selection checks, read by the dispatch
    int16_t actingLeader = NONE;
    int32_t withLeader = 0;
    int32_t areaDisplay = 0;
    int32_t woundedLeader = 0;
    int32_t moveKindMove = 1;
    int32_t moveKindAssault = 0;
    int32_t moveKindRun = 0;
    int32_t lowCrawlBox = 0;
    int32_t demoChargeBox = 0;
    int32_t afvChosen = 0;
    int32_t afvFires = 0;
    int32_t moveRefused = 0;
    int32_t fireGroup = 0;
    int32_t interdiction = 0;
    int16_t losHindrance = 0;
    int16_t losSmokeHindrance = 0;
    int32_t modeBazooka = 0;
    int32_t modePiat = 0;
    int32_t modeLightMortar = 0;
    int32_t modeMolp = 0;
    int32_t modeMortarOrdnance = 0;
    int32_t modeAaOrdnance = 0;
    int32_t modeAtOrdnance = 0;
    int32_t modeArtilleryOrdnance = 0;
    int32_t modeRadio = 0;
    int32_t modeAfv = 0;
    int32_t criticalHit = 0;
    int16_t targetHexGun = NONE;  // during one shot: the target side's gun in the target hex it did not strike
    int32_t demoChargeAttack = 0;
    int16_t areaFireGun = NONE;
    int16_t chosenAttackCode;
    // The firer kind of the last middle click, for the target information window's blocks.
    int32_t weaponKindAtr = 0;
    int32_t weaponKindFireGroup = 0;

    // --- fog of war of free weapons: seen by the viewing player
    std::array<int32_t, SUPPORT_WEAPON_RECORDS> swSeen{};
    std::array<int32_t, ORDNANCE_RECORDS> ordnanceSeen{};
    double scenarioVersion = 0.0;

    // --- the map (saved block 2): hexes[x][y], x-major
    HexRecord hexes[MAP_COLUMNS][MAP_ROWS];

    // --- the selection lists; NONE = empty slot
    uint16_t selUnits[SELECTED_UNITS];
    int32_t selUnitChosen[SELECTED_UNITS];
    uint16_t selSupportWeapons[SUPPORT_WEAPON_RECORDS];
    int32_t selSupportWeaponChosen[SUPPORT_WEAPON_RECORDS];
    uint16_t selOrdnance[ORDNANCE_RECORDS];
    int32_t selOrdnanceChosen[ORDNANCE_RECORDS];
    uint16_t selAfv;
    int32_t selAfvChosen;

    // --- the counters (saved blocks 3 to 6)
    UnitRecord units[UNIT_RECORDS];
    SupportWeaponRecord supportWeapons[SUPPORT_WEAPON_RECORDS];
    OrdnanceRecord ordnance[ORDNANCE_RECORDS];
    AfvRecord afvs[AFV_RECORDS];

    // --- per-hex work marks (saved block 9), index x * 97 + y
    HexWorkRecord hexWork[MAP_HEXES];
    // Overlay marks kept for drawing.
    int32_t arcDisplay[MAP_HEXES][3];        // gun arc, turret arc, hull arc
    int32_t fireRangeDisplay[MAP_HEXES][2];
    int32_t losToolMarks[MAP_HEXES];
    int32_t routToolMarks[MAP_HEXES];

    KnownEnemyRecord knownEnemies[KNOWN_ENEMIES];  // saved block 10
    FireRecord fireRecords[FIRE_RECORDS];    // saved block 11
    int16_t leaderLossTaskChecks[LEADER_LOSS_CHECKS];
    int16_t leaderLossMoraleChecks[LEADER_LOSS_CHECKS];

    ScenarioRecord scenario;                 // saved block 7 (the victory block, 8, is a base)

    // --- constant tables, built once and never saved
    TerrainChart terrainChart;
    FireTable fireTable;
    CloseCombatTable closeCombatTable;
    std::string scenarioPath;
    SpriteTables spriteTables;

    // --- pending scroll origin of map centring and the jump map
    int32_t jumpOriginX;
    int32_t jumpOriginY;
    int32_t jumpPending = 0;
    int32_t jumpBaseRow = 0;

    LegalHexList legalHexes;

    // The saved blocks as the raw byte stretches of the record.
    TurnBlock& turnBlock() { return *this; }
    const TurnBlock& turnBlock() const { return *this; }
    VictoryBlock& victoryBlock() { return *this; }
    const VictoryBlock& victoryBlock() const { return *this; }
};

} // namespace gh
