// Reset values of the turn block, the scenario record, its artillery modules and the two
// saved rule tables.

#include <cstring>

#include "state/fire_tables.h"
#include "state/scenario_record.h"
#include "state/turn_block.h"

namespace gh {

// Writes only the fields named here, so any other member of the turn block keeps what it held.
// Both sides start under human control, with no posture and no target hex.
void Reset_Turn_Block(TurnBlock& block)
{
    block.controllerA = CTRL_HUMAN;
    block.controllerB = CTRL_HUMAN;
    block.lastTurnEndsEarly = 0;
    block.scrollX = 0;
    block.scrollY = 0;
    block.rallyPending = 0;
    block.postureA = NONE;
    block.activationA = 0;
    block.postureB = NONE;
    block.activationB = 0;
    block.computerToAct = 0;
    block.difficulty = DIFF_NORMAL;
    block.radiolessRule = 0;
    block.targetHexX = NONE;
    block.targetHexY = NONE;
    block.pathQuality = PATH_HIGH;
    block.losQuality = LOS_FINE;
    block.endWhenSideEliminated = 0;
}

void Reset_Oba_Record(ObaRecord& oba)
{
    oba.moduleType = NONE;
    oba.radio = NONE;
    oba.available = 1;
    oba.accessFailures = 0;
    oba.targetX = NONE;
    oba.targetY = NONE;
    oba.ffeCounter = 0;
}

// The title is zero-filled before "Untitled" is copied in, so the bytes after the text are zero as
// well. This matters because the record is saved byte for byte.
void Reset_Scenario_Record(ScenarioRecord& s)
{
    std::memset(s.title, 0, sizeof s.title);
    std::strcpy(s.title, "Untitled");
    s.turns = 6;
    s.startTurn = 0;
    s.lengthIndex = 5;
    s.fogOfWar = FOW_ON;
    s.sideA = NAT_GERMAN;
    s.sideB = NAT_RUSSIAN;
    s.lastTurnEndsEarly = 0;
    s.month = 9;
    s.day = 1;
    s.year = 1939;
    s.variableEndTurn = 0;
    s.variableEndDr = 1;
    s.ended = 0;
    // Each artillery module returns to unused, with its radio and target hex set to NONE.
    for (ObaRecord& oba : s.oba) Reset_Oba_Record(oba);
    s.dayVisibility = NONE;
    s.campaignGame = 0;
    s.reserved144 = 8;
    s.reserved148 = 4;
    s.nightVisibility = 3;
    s.randomVisibility = 0;
    s.currentVisibility = NONE;
    s.contentsHidden = 1;
    s.boardRows = 1;
    s.boardColumns = 1;
    s.automaticRally = 0;
    s.isDay = 1;
    s.reserved180 = NONE;
    std::memset(s.scenarioFile, 0, sizeof s.scenarioFile);
}

// With both flags 0, the saved-game check reads the NONE target and firer as unit numbers.
void Reset_Fire_Record(FireRecord& record)
{
    record.target = NONE;
    record.targetIsAfv = 0;
    record.firer = NONE;
    record.firerIsAfv = 0;
}

// Only the unit and the distance become NONE; the enemy hex is reset to 0, 0.
void Reset_Known_Enemy(KnownEnemyRecord& enemy)
{
    enemy.unit = NONE;
    enemy.enemyX = 0;
    enemy.enemyY = 0;
    enemy.distance = NONE;
}

} // namespace gh
