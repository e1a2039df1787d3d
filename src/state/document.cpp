/*
 * Builds and resets the game-state record. The constructor value-initialises every block, then
 * sets the members that have no default initialiser, marks the selection lists empty with NONE,
 * and copies in the constant tables. Those tables are written only here. OnNewDocument then
 * returns the per-game blocks to their free state and leaves the tables, the two path strings and
 * the placement picks as they were.
 */
#include "state/document.h"

#include <algorithm>
#include <cstring>

#include "state/counter_reset.h"

namespace gh {
namespace {

// Takes the array by reference, so N comes from its type; the element count cannot get out of step
// with the declaration.
template <class T, size_t N>
void Fill(T (&array)[N], T value)
{
    std::fill(std::begin(array), std::end(array), value);
}

} // namespace

CQARVDoc::CQARVDoc()
    : TurnBlock{}, VictoryBlock{}, hexes{}, selUnits{}, selUnitChosen{}, selSupportWeapons{},
      selSupportWeaponChosen{}, selOrdnance{}, selOrdnanceChosen{}, units{}, supportWeapons{},
      ordnance{}, afvs{}, hexWork{}, arcDisplay{}, fireRangeDisplay{}, losToolMarks{},
      routToolMarks{}, knownEnemies{}, fireRecords{}, scenario{}
{
    // These members have no default initialiser and are not in the initialiser list, so they are
    // set here.
    noHexX = noHexY = NONE;
    losEntryX = losEntryY = NONE;
    pickedNumber = NONE;
    pickedSide = NONE;
    pickedClass = NONE;
    placingUnit = placingWeapon = 0;
    pickedZone = NONE;
    pathGoalX = pathGoalY = 0;
    chosenAttackCode = NONE;
    selAfv = NONE;
    selAfvChosen = 0;
    // Value-initialisation left these slots at 0, but 0 is a real record number, so empty slots
    // must hold NONE.
    Fill(selUnits, uint16_t(NONE));
    Fill(selSupportWeapons, uint16_t(NONE));
    Fill(selOrdnance, uint16_t(NONE));
    Fill(leaderLossTaskChecks, int16_t(NONE));
    Fill(leaderLossMoraleChecks, int16_t(NONE));

    // The turn block's forced target hex starts at (0, 0); the reset makes it "none".
    targetHexX = targetHexY = 0;
    // Known-enemy hexes start at 0, the value a free entry carries.
    for (KnownEnemyRecord& enemy : knownEnemies) enemy.enemyX = enemy.enemyY = 0;

    jumpOriginX = jumpOriginY = 0;

    // The constant tables are copied in once; OnNewDocument never rewrites them.
    terrainChart = Standard_Terrain_Chart();
    fireTable = Standard_Fire_Table();
    closeCombatTable = kCloseCombatKillNumbers;
    spriteTables = kSpriteTables;
}

bool CQARVDoc::OnNewDocument()
{
    jumpPending = 0;
    jumpOriginX = jumpOriginY = 0;
    jumpBaseRow = 0;

    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y) {
            // Each hex is reset with its own column and row. Its work record is reached through
            // work(), at index x * MAP_ROWS + y.
            Reset_Hex_Record(hexes[x][y], x, y);
            Reset_Hex_Work_Record(work(x, y));
        }
    // The overlays are plain integer arrays, so zeroing their bytes sets every mark to 0.
    std::memset(arcDisplay, 0, sizeof arcDisplay);
    std::memset(fireRangeDisplay, 0, sizeof fireRangeDisplay);
    std::memset(losToolMarks, 0, sizeof losToolMarks);
    std::memset(routToolMarks, 0, sizeof routToolMarks);

    Fill(selUnits, uint16_t(NONE));
    Fill(selUnitChosen, 0);
    Fill(selSupportWeapons, uint16_t(NONE));
    Fill(selSupportWeaponChosen, 0);
    Fill(selOrdnance, uint16_t(NONE));
    Fill(selOrdnanceChosen, 0);
    selAfv = NONE;
    selAfvChosen = 0;

    // Frees every record of the four counter tables.
    for (UnitRecord& unit : units) Reset_Unit_Record(unit);
    for (SupportWeaponRecord& weapon : supportWeapons) Reset_Support_Weapon_Record(weapon);
    for (OrdnanceRecord& gun : ordnance) Reset_Ordnance_Record(gun);
    for (AfvRecord& afv : afvs) Reset_Afv_Record(afv);

    for (KnownEnemyRecord& enemy : knownEnemies) Reset_Known_Enemy(enemy);
    for (FireRecord& record : fireRecords) Reset_Fire_Record(record);
    Reset_Turn_Block(*this);
    Reset_Scenario_Record(scenario);
    // Resets the victory base by assigning a value-initialised VictoryBlock through its accessor.
    victoryBlock() = VictoryBlock{};
    Fill(leaderLossTaskChecks, int16_t(NONE));
    Fill(leaderLossMoraleChecks, int16_t(NONE));

    // radioLimitExceeded becomes 1 here, although its member initialiser gives 0. moveKindMove
    // also starts at 1.
    radioLimitExceeded = 1;
    leaderLossTaskPending = leaderLossMoralePending = 0;
    losEntryX = losEntryY = NONE;
    actingLeader = NONE;
    withLeader = areaDisplay = woundedLeader = 0;
    moveKindMove = 1;
    moveKindAssault = moveKindRun = 0;
    lowCrawlBox = demoChargeBox = 0;
    afvChosen = afvFires = moveRefused = fireGroup = interdiction = 0;
    losHindrance = losSmokeHindrance = 0;
    modeBazooka = modePiat = modeLightMortar = modeMolp = 0;
    weaponKindAtr = weaponKindFireGroup = 0;
    modeMortarOrdnance = modeAaOrdnance = modeAtOrdnance = modeArtilleryOrdnance = 0;
    modeRadio = modeAfv = 0;
    criticalHit = demoChargeAttack = 0;
    areaFireGun = NONE;
    targetHexGun = NONE;
    chosenAttackCode = NONE;
    swSeen.fill(0);
    ordnanceSeen.fill(0);
    scenarioVersion = 0.0;
    noHexX = noHexY = NONE;
    // No step can fail, so the result is always true.
    return true;
}

} // namespace gh
