/*
 * Puts counter records back into their free state. Each reset function writes the record's named
 * fields with NONE, zero, one or a fixed movement factor, and never reads the record first, so the
 * result does not depend on what it held before. Reset_Unit_Record takes its computer marks from
 * Reset_Unit_Computer_Marks, so both give those fields the same values. Reset_Afv_Record clears
 * the vehicle's three machine-gun sub-records through the local helper.
 */
#include "state/counter_reset.h"

namespace gh {

namespace {

// Movement factors of a free unit: 9000.0 marks "no value" in a float field.
constexpr float kNoFactors = 9000.0f;
// A free unit's rout factors.
constexpr float kRoutFactors = 6.0f;

// Clears one machine-gun sub-record. When keepSecondReserved is true, reserved16 keeps its value
// and every other field is still written. In Reset_Afv_Record only the coaxial gun passes true.
void Reset_Afv_Mg_Record(AfvMgRecord& mg, bool keepSecondReserved)
{
    mg.firepower = NONE;
    mg.normalRange = NONE;
    mg.disabled = 0;
    mg.malfunctioned = 0;
    mg.breakdownNumber = NONE;
    mg.repairNumber = NONE;
    if (!keepSecondReserved) mg.reserved16 = NONE;
    mg.fired = 0;
    mg.firstFired = 0;
    mg.finalFired = 0;
    // Both reserved32 words are written whatever the flag says.
    mg.reserved32[0] = NONE;
    mg.reserved32[1] = NONE;
}

} // namespace

// Writes only these seven fields, so a caller can clear them during play without touching the
// unit's position, state or other orders. aiResetFlag becomes 1 while aiPlanned becomes 0.
void Reset_Unit_Computer_Marks(UnitRecord& u)
{
    u.aiPlanned = 0;
    u.aiResetFlag = 1;
    u.aiRoutOrder = NONE;
    u.aiTargetIndex = NONE;
    u.aiTargetX = NONE;
    u.aiTargetY = NONE;
    u.gunArcChange = NONE;
}

// Frees a unit: id NONE is the mark that every invariant check tests before it looks at a unit
// record.
void Reset_Unit_Record(UnitRecord& u)
{
    u.id = NONE;
    u.side = NONE;
    u.unitClass = NONE;
    u.unitType = NONE;
    u.quality = NONE;
    u.firepower = NONE;
    u.assaultFire = 0;
    u.normalRange = NONE;
    // Every movement pair except rout starts at the 9000.0 "no value" marker. Check_Factor reports
    // only values that are not finite or are negative, so the marker passes the invariant checks.
    u.moveFactorsMax = kNoFactors;
    u.moveFactorsLeft = kNoFactors;
    u.assaultMoved = 0;
    u.morale = NONE;
    // Experience starts at EXP_AVERAGE rather than NONE.
    u.experience = EXP_AVERAGE;
    u.typeValueA = NONE;
    u.rallyMorale = NONE;
    u.leaderTypeFlag = 0;
    u.typeValueB = NONE;
    u.broken = 0;
    u.tired = 0;
    u.pinned = 0;
    u.wounded = 0;
    u.woundedAgain = 0;
    u.eliminated = 0;
    u.leadershipDrm = NONE;
    u.fired = 0;
    u.firstFire = 0;
    u.finalFire = 0;
    u.closeCombat = 0;
    u.unitValue = NONE;
    u.setupZone = NONE;
    u.hexX = NONE;
    u.hexY = NONE;
    u.onMap = 0;
    u.entryTurn = NONE;
    u.reserved106 = NONE;
    u.supportWeapon = NONE;
    u.ordnance = NONE;
    u.fireHex = HexPair16{NONE, NONE};
    u.reserved116[0] = u.reserved116[1] = NONE;
    u.leaderLink = NONE;
    // movePhaseFlag, like mayDeploy further down, starts at 1, not 0.
    u.movePhaseFlag = 1;
    u.moveWithLeaderMax = kNoFactors;
    u.moveWithLeaderLeft = kNoFactors;
    u.runMax = kNoFactors;
    u.runLeft = kNoFactors;
    u.runWithLeaderMax = kNoFactors;
    u.runWithLeaderLeft = kNoFactors;
    u.advanced = 0;
    u.triedToRally = 0;
    u.woundedMoveMax = kNoFactors;
    u.woundedMoveLeft = kNoFactors;
    u.reserved168 = NONE;
    // The rout pair is the only movement pair that starts with a real allowance: 6.0 for both the
    // maximum and what is left.
    u.routMax = kRoutFactors;
    u.routLeft = kRoutFactors;
    u.melee = 0;
    u.oobHidden = 0;
    u.moved = 0;
    u.moveKindUsed = 0;
    u.lowCrawl = 0;
    u.interdicted = 0;
    u.reserved204 = 0;
    u.ranLastTurn = 0;
    u.finalFireMark = 0;
    // The movement-fire factor is a plain 0.0, not the no-value marker.
    u.moveFireFactor = 0.0f;
    u.weaponTransferred = 0;
    u.brokenPlus = 0;
    u.mayDeploy = 1;
    u.placedSegment = NONE;
    u.placedTurn = NONE;
    u.leaderBusy = 0;
    u.demoChargePlaced = 0;
    u.exitedMap = 0;
    u.movedIntoHex = 0;
    u.aiOrder = NONE;
    // Called in the middle of the reset, so the seven computer marks get exactly the values a
    // standalone call gives.
    Reset_Unit_Computer_Marks(u);
    u.commandState = NONE;
    u.linkedUnit = NONE;
    u.directingFire = 0;
    u.aiProcessed = 0;
    u.moveMode = NONE;
    u.firedInFireSegment = 0;
    u.vsAfv = 0;
    u.movedIntoFbl = 0;
    u.fanatic = 0;
    u.stealthy = 0;
    u.oobExcluded = 0;
    u.outOfCommand = 0;
    u.aiMission = NONE;
    // The mission hex starts at (0, 0), unlike the unit's other hex pairs, which start at NONE.
    u.missionX = 0;
    u.missionY = 0;
}

// Frees a support weapon: no owner, not possessed, no hex. The weapon checks skip records whose id
// is NONE.
void Reset_Support_Weapon_Record(SupportWeaponRecord& w)
{
    w.id = NONE;
    w.owner = NONE;
    w.nationality = NONE;
    w.type = NONE;
    w.firepower = NONE;
    w.range = NONE;
    w.portage = NONE;
    w.rof = NONE;
    w.eliminated = 0;
    w.malfunctioned = 0;
    w.breakdown = NONE;
    w.repair = NONE;
    w.removal = NONE;
    w.firedFire = 0;
    w.firedFirstFire = 0;
    w.firedDefensive = 0;
    w.firedFinalFire = 0;
    w.x = NONE;
    w.y = NONE;
    w.possessed = 0;
    w.entryTurn = NONE;
    w.reserved58 = NONE;
    w.keepsRof = 0;
    w.moved = 0;
    w.lastTargetX = NONE;
    w.lastTargetY = NONE;
    w.placedCharge = 0;
    w.exitedMap = 0;
    w.acquiredX = NONE;
    w.acquiredY = NONE;
    w.acquisition = 0;
    w.directingLeader = NONE;
    w.setupSegment = NONE;
    w.setupTurn = NONE;
    w.smokeNumber = NONE;
    w.smokeExhausted = 0;
    w.wpNumber = NONE;
    w.wpExhausted = 0;
    w.firedSpecial = 0;
    w.firedHE = 0;
    w.chargeVsAfv = 0;
    w.chargeHullAspect = NONE;
    w.chargeTurretAspect = NONE;
    w.moveMode = NONE;
    w.reserved132 = 0;
}

// Frees a gun: id and crew NONE. The gun checks stop at id NONE before they look at the crew link.
void Reset_Ordnance_Record(OrdnanceRecord& g)
{
    g.id = NONE;
    g.crew = NONE;
    g.nationality = NONE;
    g.type = NONE;
    g.eliminated = 0;
    g.malfunctioned = 0;
    g.breakdown = NONE;
    g.repair = NONE;
    g.reserved20 = NONE;
    g.firedFire = 0;
    g.firedFirstFire = 0;
    g.firedDefensive = 0;
    g.emplaced = 0;
    g.x = NONE;
    g.y = NONE;
    g.possessed = 0;
    g.entryTurn = NONE;
    g.reserved50 = NONE;
    g.keepsRof = 0;
    g.moved = 0;
    g.rof = NONE;
    g.minRange = NONE;
    g.maxRange = NONE;
    g.manhandling = NONE;
    g.hitModifier = NONE;
    g.targetValueBonus = NONE;
    g.facing = NONE;
    g.heavyTurnFlag = 0;
    g.crewMoveFlag = 0;
    g.smokeNumber = NONE;
    g.wpNumber = NONE;
    g.smokeExhausted = 0;
    g.wpExhausted = 0;
    g.nameIndex = NONE;
    g.heExhausted = 0;
    g.apExhausted = 0;
    g.apcrExhausted = 0;
    g.apdsExhausted = 0;
    g.heatExhausted = 0;
    g.reserved136[0] = NONE;
    g.reserved136[1] = NONE;
    g.reserved140 = 0;
    g.exitedMap = 0;
    g.acquiredX = NONE;
    g.acquiredY = NONE;
    g.acquisition = 0;
    g.directingLeader = NONE;
    g.caChangeCount = 0;
    g.caChangeDrm = 0;
    g.caRofPenalty = 0;
    g.caChanged = 0;
    g.moveCheckFlag = 0;
    g.inTargetHex = 0;
    g.setupSegment = NONE;
    g.setupTurn = NONE;
    g.firedSpecial = 0;
    g.firedOrdinary = 0;
    g.deployed = 0;
    g.moveMode = NONE;
    g.reserved204 = 0;
}

// Frees a vehicle. movementAllowance and mpLeft become 0.0, not the no-value marker. The vehicle
// factor checks run only on records whose id is not NONE.
void Reset_Afv_Record(AfvRecord& a)
{
    a.id = NONE;
    a.reserved2 = NONE;
    a.side = NONE;
    a.typeCode = NONE;
    a.nameIndex = 0;
    a.movementKind = NONE;
    a.kindCode = NONE;
    a.topKind = NONE;
    a.maCrewCode = NONE;
    a.crewExposed = 0;
    a.targetSizeDrm = NONE;
    a.maBreakdownNumber = NONE;
    a.maRepairNumber = NONE;
    a.reserved40[0] = a.reserved40[1] = NONE;
    a.aiValue = NONE;
    a.hullFrontAf = NONE;
    a.hullSideAf = NONE;
    a.turretFrontAf = NONE;
    a.turretSideAf = NONE;
    a.bogClass = NONE;
    a.reserved64 = 0;
    a.radioNumber = 0;
    a.stunned = 0;
    a.stunnedSevere = 0;
    a.shocked = 0;
    a.unconfirmedKill = 0;
    a.eliminated = 0;
    a.meleeHeld = 0;
    a.bogged = 0;
    a.mired = 0;
    a.reserved104 = 0;
    a.immobilized = 0;
    a.reserved112 = 0;
    a.movementAllowance = 0.0f;
    a.mpLeft = 0.0f;
    a.radioless = 0;
    a.mpLastCost = 0.0f;
    a.startedForward = 0;
    a.startedReverse = 0;
    a.reserved140 = 0;
    // A free vehicle starts stopped, with every motion flag cleared.
    a.stopped = 1;
    a.movedThisSegment = 0;
    a.inMotion = 0;
    a.hasMoved = 0;
    a.motionStarted = 0;
    a.reserved164 = 0;
    a.hullFacing = NONE;
    a.hullChangeCount = 0;
    a.hullChangeDrm = 0;
    a.reserved180 = 0;
    a.maFired = 0;
    a.maDefensiveFirstFired = 0;
    a.maDefensiveFired = 0;
    a.maRofKept = 0;
    a.maRof = NONE;
    a.fireRangeValue = NONE;
    a.reserved208 = 0;
    a.outOfSmoke = 0;
    a.outOfWp = 0;
    a.outOfHe = 0;
    a.outOfAp = 0;
    a.outOfApcr = 0;
    a.outOfApds = 0;
    a.outOfHeat = 0;
    a.reserved240[0] = NONE;
    a.reserved240[1] = NONE;
    a.acquiredX = NONE;
    a.acquiredY = NONE;
    a.acquisitionDrm = 0;
    a.turretFacing = NONE;
    a.turretChangeCount = 0;
    a.turretChangeDrm = 0;
    a.reserved272 = 0;
    // Each of the three gun sub-records is cleared in full; only the coaxial gun keeps reserved16.
    Reset_Afv_Mg_Record(a.bowMg, false);
    Reset_Afv_Mg_Record(a.coaxMg, true);
    Reset_Afv_Mg_Record(a.aaMg, false);
    a.smokeWpFired = 0;
    a.maOtherFired = 0;
    a.x = NONE;
    a.y = NONE;
    a.onMap = 0;
    a.entryTurn = NONE;
    a.reserved402 = NONE;
    a.exitedMap = 0;
    a.setupCode = NONE;
    a.mayDeploy = 1;
    a.placedSegment = NONE;
    a.placedTurn = NONE;
    a.aiOrder = NONE;
    a.oobHidden = 0;
    a.commandState = NONE;
    a.aiMoveFlag = 0;
    a.ccFlag = 0;
    a.maMalfunctioned = 0;
    a.maDisabled = 0;
    // The range-for clears every repairTried word, whatever the array's length.
    for (int32_t& word : a.repairTried) word = 0;
    a.firedThisTurn = 0;
    a.boggedThisSegment = 0;
    a.radioFailed = 0;
    a.crewChangedThisSegment = 0;
    a.deployed = 0;
    a.mgTurretChangeCount = 0;
    a.mgTurretChangeDrm = 0;
    a.firerDrmFlag = 0;
    a.reserved504 = 0;
    // The vehicle's computer marks are set here directly, with the same values the unit helper
    // uses, plus a hull arc field.
    a.aiPlanned = 0;
    a.aiResetFlag = 1;
    a.aiTargetIndex = NONE;
    a.aiTargetX = NONE;
    a.aiTargetY = NONE;
    a.turretArcChange = NONE;
    a.hullArcChange = NONE;
    // One loop clears the first three order slots of all three machine guns.
    for (int i = 0; i < 3; ++i) {
        a.bowMgOrder[i] = NONE;
        a.coaxMgOrder[i] = NONE;
        a.aaMgOrder[i] = NONE;
    }
    a.fromScenario = 0;
    a.outOfCommand = 0;
    a.mission = NONE;
    a.missionX = 0;
    a.missionY = 0;
}

} // namespace gh
