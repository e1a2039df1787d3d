#pragma once
// The scenario's own parameters with its four off-board artillery modules. Saved raw.

#include <cstddef>
#include <cstdint>

#include "game/codes.h"

namespace gh {

// Off-board artillery module codes (ObaRecord.moduleType).
using ObaModule = Code<struct ObaModuleTag>;
inline constexpr ObaModule OBA_GE_70{5000};
inline constexpr ObaModule OBA_GE_80_MTR{5001};
inline constexpr ObaModule OBA_GE_100{5002};
inline constexpr ObaModule OBA_GE_120{5003};
inline constexpr ObaModule OBA_GE_150{5004};
inline constexpr ObaModule OBA_GE_150_R{5005};
inline constexpr ObaModule OBA_GE_200_R{5006};
inline constexpr ObaModule OBA_RU_70{5010};
inline constexpr ObaModule OBA_RU_80_MTR{5011};
inline constexpr ObaModule OBA_RU_80_R{5012};
inline constexpr ObaModule OBA_RU_100{5013};
inline constexpr ObaModule OBA_RU_120{5014};
inline constexpr ObaModule OBA_RU_120_R{5015};
inline constexpr ObaModule OBA_RU_150{5016};
inline constexpr ObaModule OBA_RU_200_R{5017};
inline constexpr ObaModule OBA_US_70{5020};
inline constexpr ObaModule OBA_US_80_MTR{5021};
inline constexpr ObaModule OBA_US_100{5022};
inline constexpr ObaModule OBA_US_100_R{5023};
inline constexpr ObaModule OBA_US_150{5024};
inline constexpr ObaModule OBA_US_150_R{5025};
inline constexpr ObaModule OBA_US_200{5026};
inline constexpr ObaModule OBA_GB_70_MTR{5030};
inline constexpr ObaModule OBA_GB_80{5031};
inline constexpr ObaModule OBA_GB_100{5032};
inline constexpr ObaModule OBA_GB_120{5033};
inline constexpr ObaModule OBA_GB_150{5034};
inline constexpr ObaModule OBA_GB_200{5035};

// Calibre name of a module ("70mm", "80mm MTR", ...); nullptr for a code that is no module.
const char* Oba_Module_Name(ObaModule module);

struct ObaRecord {
    ObaModule moduleType;    // NONE = no module
    int16_t radio;           // radio support weapon bound to the module, NONE
    int32_t available;       // 1 = no fire mission under way
    int16_t accessFailures;  // failed battery-access rolls
    int16_t targetX;         // target hex of the mission, NONE
    int16_t targetY;
    int16_t ffeCounter;      // fire-for-effect rounds left
};

inline constexpr int SCENARIO_TITLE_SIZE = 40;
inline constexpr int SCENARIO_FILE_PATH_SIZE = 400;
inline constexpr int OBA_MODULES = 4;

struct ScenarioRecord {
    char title[SCENARIO_TITLE_SIZE];
    int16_t turns;
    int16_t startTurn;            // "Start Turn:" selection (0-based)
    int16_t lengthIndex;          // "Scenario Length:" selection (turns - 1)
    FogOfWar fogOfWar;
    Nationality sideA;            // sets up first
    Nationality sideB;            // moves first
    int32_t lastTurnEndsEarly;    // "Only SIDE B goes on the last turn"
    int16_t month;
    int16_t day;
    int16_t year;
    int16_t variableEndTurn;      // first turn at whose end the variable end is rolled, 0 = none
    int16_t variableEndDr;        // a roll not above it ends the scenario
    uint8_t reserved66[2];
    int32_t ended;                // ended by the last-turn rule
    ObaRecord oba[OBA_MODULES];
    int16_t dayVisibility;        // hexes, NONE = unlimited
    uint8_t reserved138[2];
    int32_t campaignGame;
    int32_t reserved144;          // from the scenario file
    int32_t reserved148;          // from the scenario file
    int16_t nightVisibility;      // 1..3 hexes
    uint8_t reserved154[2];
    int32_t randomVisibility;
    int16_t currentVisibility;    // NONE = unlimited
    uint8_t reserved162[2];
    int32_t contentsHidden;       // no hex content shown until the player configuration is confirmed
    int16_t boardRows;            // 1..3
    int16_t boardColumns;         // 1..4
    int32_t automaticRally;
    int32_t isDay;
    int16_t reserved180;
    char scenarioFile[SCENARIO_FILE_PATH_SIZE];
    uint8_t reserved582[2];
};

void Reset_Oba_Record(ObaRecord& oba);
void Reset_Scenario_Record(ScenarioRecord& scenario);

static_assert(sizeof(ObaRecord) == 16);
static_assert(offsetof(ObaRecord, available) == 4);
static_assert(offsetof(ObaRecord, accessFailures) == 8);
static_assert(offsetof(ObaRecord, ffeCounter) == 14);

static_assert(sizeof(ScenarioRecord) == 584);
static_assert(offsetof(ScenarioRecord, turns) == 40);
static_assert(offsetof(ScenarioRecord, fogOfWar) == 46);
static_assert(offsetof(ScenarioRecord, sideA) == 48);
static_assert(offsetof(ScenarioRecord, lastTurnEndsEarly) == 52);
static_assert(offsetof(ScenarioRecord, month) == 56);
static_assert(offsetof(ScenarioRecord, variableEndDr) == 64);
static_assert(offsetof(ScenarioRecord, ended) == 68);
static_assert(offsetof(ScenarioRecord, oba) == 72);
static_assert(offsetof(ScenarioRecord, dayVisibility) == 136);
static_assert(offsetof(ScenarioRecord, campaignGame) == 140);
static_assert(offsetof(ScenarioRecord, reserved144) == 144);
static_assert(offsetof(ScenarioRecord, nightVisibility) == 152);
static_assert(offsetof(ScenarioRecord, randomVisibility) == 156);
static_assert(offsetof(ScenarioRecord, currentVisibility) == 160);
static_assert(offsetof(ScenarioRecord, contentsHidden) == 164);
static_assert(offsetof(ScenarioRecord, boardRows) == 168);
static_assert(offsetof(ScenarioRecord, boardColumns) == 170);
static_assert(offsetof(ScenarioRecord, automaticRally) == 172);
static_assert(offsetof(ScenarioRecord, isDay) == 176);
static_assert(offsetof(ScenarioRecord, reserved180) == 180);
static_assert(offsetof(ScenarioRecord, scenarioFile) == 182);

} // namespace gh
