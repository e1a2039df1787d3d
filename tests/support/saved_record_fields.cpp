/*
 * Describes each saved-game block as a table of fields built from the record structs themselves,
 * so names, offsets and sizes follow the compiled layout. FIELD and NESTED turn each member into a
 * FieldEntry through Entry_Of or Nested_Of, which pick the kind from the member's element type.
 * Flattened expands nested records into dotted names, and Make_Tables gathers the eleven tables
 * and lays them end to end after a 16-bit version word. Saved_Game_Tables builds that list once
 * and hands it out. Check_Field_Cover tests one table by counting how many fields claim each byte
 * of its record.
 */
#include "support/saved_record_fields.h"

#include <type_traits>

#include "game/code.h"
#include "state/document.h"
#include "state/saved_game.h"
#include "state/saved_game_image.h"

namespace gh::test {
namespace {

// A field as the list gives it; a record nested in a record names the nested record's list.
struct FieldEntry {
    // The member's name as written in the struct, stringised by FIELD or NESTED; nested members
    // get a dotted prefix only when flattened.
    const char* name;
    // Byte offset of the member inside its own record, from offsetof; for an entry in a nested
    // list, inside the nested record.
    size_t offset;
    // Bytes of one element: the element type's size for numbers and codes, the whole array for
    // text, 2 for a record taken as words, and one nested record's size for a nested entry.
    size_t size;
    // Elements in the member: array extents multiplied out, 1 for text, the word count for a
    // record taken as words; size times count is the member's full byte span.
    int count;
    // Flattened copies this from plain entries and from the entries of a nested list, never from a
    // nested entry itself.
    FieldKind kind;
    // Set only by Nested_Of: the list describing one element of the nested record; null marks a
    // plain field.
    const FieldEntry* nested = nullptr;
    // Length of that list, taken from the array extent N, so it cannot disagree with the list
    // itself.
    size_t nestedCount = 0;
};

// Primary template: any type that is not an instantiation of Code.
template <class T>
struct IsCode : std::false_type {};
// Matches Code of every tag alike, so all Code members share one kind whatever their tag.
template <class Tag>
struct IsCode<Code<Tag>> : std::true_type {};

// The element type of a field decides its kind; a small record of 16-bit words (a hex pair) is
// taken as signed words.
template <class Member>
constexpr FieldEntry Entry_Of(const char* name, size_t offset)
{
    using E = std::remove_all_extents_t<Member>;
    // remove_all_extents strips every array dimension, so an int16_t[2][3] member yields E =
    // int16_t and 12 / 2 = 6 elements, recorded as one flat run.
    constexpr int elements = int(sizeof(Member) / sizeof(E));
    // Only plain char counts as text; signed char and unsigned char are distinct types and fall
    // through to the integral branch as numbers, and bool, being integral and unsigned, becomes a
    // one-byte Unsigned field. A char array is kept whole, as one element of sizeof(Member) bytes.
    if constexpr (std::is_same_v<E, char>)
        return {name, offset, sizeof(Member), 1, FieldKind::Text};
    else if constexpr (std::is_floating_point_v<E>)
        return {name, offset, sizeof(E), elements, FieldKind::Float};
    else if constexpr (std::is_integral_v<E>)
        return {name, offset, sizeof(E), elements, std::is_signed_v<E> ? FieldKind::Signed : FieldKind::Unsigned};
    else if constexpr (IsCode<E>::value)
        return {name, offset, sizeof(E), elements, FieldKind::Code};
    else {
        // Enums, hex pairs and any other struct reach this branch, since none is char, floating,
        // integral or Code; an odd size would leave a byte no 16-bit word covers, so compilation
        // stops instead.
        static_assert(sizeof(Member) % 2 == 0, "a record field of its own is taken as 16-bit words");
        // The whole member, array extents included, becomes words: an array of three 4-byte pairs
        // is 12 bytes, giving size 2 and count 6, all signed.
        return {name, offset, 2, int(sizeof(Member) / 2), FieldKind::Signed};
    }
}

// Describes a member whose element is itself a record with its own field list; the entry keeps
// only a pointer to that list, so the list must outlive it, as the namespace-scope arrays here do.
template <class Member, size_t N>
constexpr FieldEntry Nested_Of(const char* name, size_t offset, const FieldEntry (&fields)[N])
{
    using E = std::remove_all_extents_t<Member>;
    // Size is one element of the nested record and count is the array length, 1 for a lone record;
    // the Signed kind here is never read, since Flattened takes kinds from the inner list.
    FieldEntry entry{name, offset, sizeof(E), int(sizeof(Member) / sizeof(E)), FieldKind::Signed};
    entry.nested = fields;
    entry.nestedCount = N;
    return entry;
}

// Stringises the member name and takes its offset and declared type, so a member moved within its
// struct gets its new offset on the next build; offsetof is only specified for standard-layout
// records.
#define FIELD(Record, member) Entry_Of<decltype(Record::member)>(#member, offsetof(Record, member))
// As FIELD, with the nested record's field list as the third argument.
#define NESTED(Record, member, list) Nested_Of<decltype(Record::member)>(#member, offsetof(Record, member), list)

// Check_Field_Cover reports any byte of the record that no entry covers or that two entries share,
// so the reserved members are listed like the named ones and a member left out shows up as a gap.
const FieldEntry TURN_BLOCK_FIELDS[] = {
    FIELD(TurnBlock, turnLimit), FIELD(TurnBlock, turn), FIELD(TurnBlock, phasingSide),
    FIELD(TurnBlock, otherSide), FIELD(TurnBlock, segment), FIELD(TurnBlock, nextSegment),
    FIELD(TurnBlock, controllerA), FIELD(TurnBlock, controllerB), FIELD(TurnBlock, lastTurnEndsEarly),
    FIELD(TurnBlock, scrollX), FIELD(TurnBlock, scrollY), FIELD(TurnBlock, rallyPending),
    FIELD(TurnBlock, postureA), FIELD(TurnBlock, activationA), FIELD(TurnBlock, postureB),
    FIELD(TurnBlock, activationB), FIELD(TurnBlock, computerToAct), FIELD(TurnBlock, difficulty),
    FIELD(TurnBlock, reserved46), FIELD(TurnBlock, radiolessRule), FIELD(TurnBlock, targetHexX),
    FIELD(TurnBlock, targetHexY), FIELD(TurnBlock, pathQuality), FIELD(TurnBlock, losQuality),
    FIELD(TurnBlock, endWhenSideEliminated),
};

// One HexRecord; the hexes table repeats it for each of the MAP_COLUMNS by MAP_ROWS hexes.
const FieldEntry HEX_RECORD_FIELDS[] = {
    FIELD(HexRecord, terrain), FIELD(HexRecord, reserved2), FIELD(HexRecord, feature), FIELD(HexRecord, road),
    FIELD(HexRecord, reserved12), FIELD(HexRecord, entryRoll), FIELD(HexRecord, control),
    FIELD(HexRecord, units), FIELD(HexRecord, units2), FIELD(HexRecord, afv), FIELD(HexRecord, afv2),
    FIELD(HexRecord, wreck), FIELD(HexRecord, label), FIELD(HexRecord, reserved69), FIELD(HexRecord, losImageX),
    FIELD(HexRecord, losImageY), FIELD(HexRecord, overlay), FIELD(HexRecord, moveMark),
    FIELD(HexRecord, victoryPoints), FIELD(HexRecord, reserved82), FIELD(HexRecord, edgeTerrain),
    FIELD(HexRecord, setupZone), FIELD(HexRecord, fowState), FIELD(HexRecord, onMap),
    FIELD(HexRecord, squadLimit), FIELD(HexRecord, screenX), FIELD(HexRecord, screenY), FIELD(HexRecord, smoke),
    FIELD(HexRecord, smokeSide), FIELD(HexRecord, residualFire), FIELD(HexRecord, edgeCover),
    FIELD(HexRecord, exitCode), FIELD(HexRecord, reserved154), FIELD(HexRecord, onScreen),
    FIELD(HexRecord, aiHandled), FIELD(HexRecord, setupFacing), FIELD(HexRecord, reserved214),
    FIELD(HexRecord, noShade), FIELD(HexRecord, text), FIELD(HexRecord, reserved251),
    FIELD(HexRecord, textStyle), FIELD(HexRecord, textColour),
};

// One UnitRecord, repeated UNIT_RECORDS times in the units table.
const FieldEntry UNIT_RECORD_FIELDS[] = {
    FIELD(UnitRecord, id), FIELD(UnitRecord, side), FIELD(UnitRecord, unitClass), FIELD(UnitRecord, unitType),
    FIELD(UnitRecord, quality), FIELD(UnitRecord, firepower), FIELD(UnitRecord, assaultFire),
    FIELD(UnitRecord, normalRange), FIELD(UnitRecord, reserved18), FIELD(UnitRecord, moveFactorsMax),
    FIELD(UnitRecord, moveFactorsLeft), FIELD(UnitRecord, assaultMoved), FIELD(UnitRecord, morale),
    FIELD(UnitRecord, experience), FIELD(UnitRecord, typeValueA), FIELD(UnitRecord, rallyMorale),
    FIELD(UnitRecord, leaderTypeFlag), FIELD(UnitRecord, typeValueB), FIELD(UnitRecord, reserved46),
    FIELD(UnitRecord, broken), FIELD(UnitRecord, tired), FIELD(UnitRecord, pinned), FIELD(UnitRecord, wounded),
    FIELD(UnitRecord, woundedAgain), FIELD(UnitRecord, eliminated), FIELD(UnitRecord, leadershipDrm),
    FIELD(UnitRecord, fired), FIELD(UnitRecord, firstFire), FIELD(UnitRecord, finalFire),
    FIELD(UnitRecord, closeCombat), FIELD(UnitRecord, unitValue), FIELD(UnitRecord, setupZone),
    FIELD(UnitRecord, hexX), FIELD(UnitRecord, hexY), FIELD(UnitRecord, onMap), FIELD(UnitRecord, entryTurn),
    FIELD(UnitRecord, reserved106), FIELD(UnitRecord, supportWeapon), FIELD(UnitRecord, ordnance),
    FIELD(UnitRecord, fireHex), FIELD(UnitRecord, reserved116), FIELD(UnitRecord, leaderLink),
    FIELD(UnitRecord, reserved122), FIELD(UnitRecord, movePhaseFlag), FIELD(UnitRecord, moveWithLeaderMax),
    FIELD(UnitRecord, moveWithLeaderLeft), FIELD(UnitRecord, runMax), FIELD(UnitRecord, runLeft),
    FIELD(UnitRecord, runWithLeaderMax), FIELD(UnitRecord, runWithLeaderLeft), FIELD(UnitRecord, advanced),
    FIELD(UnitRecord, triedToRally), FIELD(UnitRecord, woundedMoveMax), FIELD(UnitRecord, woundedMoveLeft),
    FIELD(UnitRecord, reserved168), FIELD(UnitRecord, reserved170), FIELD(UnitRecord, routMax),
    FIELD(UnitRecord, routLeft), FIELD(UnitRecord, melee), FIELD(UnitRecord, oobHidden),
    FIELD(UnitRecord, moved), FIELD(UnitRecord, moveKindUsed), FIELD(UnitRecord, lowCrawl),
    FIELD(UnitRecord, interdicted), FIELD(UnitRecord, reserved204), FIELD(UnitRecord, ranLastTurn),
    FIELD(UnitRecord, finalFireMark), FIELD(UnitRecord, moveFireFactor), FIELD(UnitRecord, weaponTransferred),
    FIELD(UnitRecord, brokenPlus), FIELD(UnitRecord, mayDeploy), FIELD(UnitRecord, placedSegment),
    FIELD(UnitRecord, placedTurn), FIELD(UnitRecord, leaderBusy), FIELD(UnitRecord, demoChargePlaced),
    FIELD(UnitRecord, exitedMap), FIELD(UnitRecord, movedIntoHex), FIELD(UnitRecord, aiOrder),
    FIELD(UnitRecord, reserved254), FIELD(UnitRecord, aiPlanned), FIELD(UnitRecord, aiResetFlag),
    FIELD(UnitRecord, aiTargetIndex), FIELD(UnitRecord, aiTargetX), FIELD(UnitRecord, aiTargetY),
    FIELD(UnitRecord, gunArcChange), FIELD(UnitRecord, commandState), FIELD(UnitRecord, linkedUnit),
    FIELD(UnitRecord, directingFire), FIELD(UnitRecord, aiProcessed), FIELD(UnitRecord, aiRoutOrder),
    FIELD(UnitRecord, moveMode), FIELD(UnitRecord, firedInFireSegment), FIELD(UnitRecord, vsAfv),
    FIELD(UnitRecord, movedIntoFbl), FIELD(UnitRecord, fanatic), FIELD(UnitRecord, stealthy),
    FIELD(UnitRecord, oobExcluded), FIELD(UnitRecord, outOfCommand), FIELD(UnitRecord, aiMission),
    FIELD(UnitRecord, missionX), FIELD(UnitRecord, missionY), FIELD(UnitRecord, reserved322),
};

const FieldEntry SUPPORT_WEAPON_RECORD_FIELDS[] = {
    FIELD(SupportWeaponRecord, id), FIELD(SupportWeaponRecord, owner), FIELD(SupportWeaponRecord, nationality),
    FIELD(SupportWeaponRecord, type), FIELD(SupportWeaponRecord, firepower), FIELD(SupportWeaponRecord, range),
    FIELD(SupportWeaponRecord, portage), FIELD(SupportWeaponRecord, rof),
    FIELD(SupportWeaponRecord, eliminated), FIELD(SupportWeaponRecord, malfunctioned),
    FIELD(SupportWeaponRecord, breakdown), FIELD(SupportWeaponRecord, repair),
    FIELD(SupportWeaponRecord, removal), FIELD(SupportWeaponRecord, reserved30),
    FIELD(SupportWeaponRecord, firedFire), FIELD(SupportWeaponRecord, firedFirstFire),
    FIELD(SupportWeaponRecord, firedDefensive), FIELD(SupportWeaponRecord, firedFinalFire),
    FIELD(SupportWeaponRecord, x), FIELD(SupportWeaponRecord, y), FIELD(SupportWeaponRecord, possessed),
    FIELD(SupportWeaponRecord, entryTurn), FIELD(SupportWeaponRecord, reserved58),
    FIELD(SupportWeaponRecord, keepsRof), FIELD(SupportWeaponRecord, moved),
    FIELD(SupportWeaponRecord, lastTargetX), FIELD(SupportWeaponRecord, lastTargetY),
    FIELD(SupportWeaponRecord, placedCharge), FIELD(SupportWeaponRecord, exitedMap),
    FIELD(SupportWeaponRecord, acquiredX), FIELD(SupportWeaponRecord, acquiredY),
    FIELD(SupportWeaponRecord, acquisition), FIELD(SupportWeaponRecord, directingLeader),
    FIELD(SupportWeaponRecord, setupSegment), FIELD(SupportWeaponRecord, setupTurn),
    FIELD(SupportWeaponRecord, reserved94), FIELD(SupportWeaponRecord, smokeNumber),
    FIELD(SupportWeaponRecord, smokeExhausted), FIELD(SupportWeaponRecord, wpNumber),
    FIELD(SupportWeaponRecord, wpExhausted), FIELD(SupportWeaponRecord, firedSpecial),
    FIELD(SupportWeaponRecord, firedHE), FIELD(SupportWeaponRecord, chargeVsAfv),
    FIELD(SupportWeaponRecord, chargeHullAspect), FIELD(SupportWeaponRecord, chargeTurretAspect),
    FIELD(SupportWeaponRecord, moveMode), FIELD(SupportWeaponRecord, reserved130),
    FIELD(SupportWeaponRecord, reserved132),
};

const FieldEntry ORDNANCE_RECORD_FIELDS[] = {
    FIELD(OrdnanceRecord, id), FIELD(OrdnanceRecord, crew), FIELD(OrdnanceRecord, nationality),
    FIELD(OrdnanceRecord, type), FIELD(OrdnanceRecord, eliminated), FIELD(OrdnanceRecord, malfunctioned),
    FIELD(OrdnanceRecord, breakdown), FIELD(OrdnanceRecord, repair), FIELD(OrdnanceRecord, reserved20),
    FIELD(OrdnanceRecord, reserved22), FIELD(OrdnanceRecord, firedFire), FIELD(OrdnanceRecord, firedFirstFire),
    FIELD(OrdnanceRecord, firedDefensive), FIELD(OrdnanceRecord, emplaced), FIELD(OrdnanceRecord, x),
    FIELD(OrdnanceRecord, y), FIELD(OrdnanceRecord, possessed), FIELD(OrdnanceRecord, entryTurn),
    FIELD(OrdnanceRecord, reserved50), FIELD(OrdnanceRecord, keepsRof), FIELD(OrdnanceRecord, moved),
    FIELD(OrdnanceRecord, rof), FIELD(OrdnanceRecord, minRange), FIELD(OrdnanceRecord, maxRange),
    FIELD(OrdnanceRecord, manhandling), FIELD(OrdnanceRecord, hitModifier),
    FIELD(OrdnanceRecord, targetValueBonus), FIELD(OrdnanceRecord, facing), FIELD(OrdnanceRecord, reserved86),
    FIELD(OrdnanceRecord, heavyTurnFlag), FIELD(OrdnanceRecord, crewMoveFlag),
    FIELD(OrdnanceRecord, smokeNumber), FIELD(OrdnanceRecord, wpNumber), FIELD(OrdnanceRecord, smokeExhausted),
    FIELD(OrdnanceRecord, wpExhausted), FIELD(OrdnanceRecord, nameIndex), FIELD(OrdnanceRecord, heExhausted),
    FIELD(OrdnanceRecord, apExhausted), FIELD(OrdnanceRecord, apcrExhausted),
    FIELD(OrdnanceRecord, apdsExhausted), FIELD(OrdnanceRecord, heatExhausted),
    FIELD(OrdnanceRecord, reserved136), FIELD(OrdnanceRecord, reserved140), FIELD(OrdnanceRecord, exitedMap),
    FIELD(OrdnanceRecord, acquiredX), FIELD(OrdnanceRecord, acquiredY), FIELD(OrdnanceRecord, acquisition),
    FIELD(OrdnanceRecord, directingLeader), FIELD(OrdnanceRecord, reserved158),
    FIELD(OrdnanceRecord, caChangeCount), FIELD(OrdnanceRecord, caChangeDrm),
    FIELD(OrdnanceRecord, caRofPenalty), FIELD(OrdnanceRecord, caChanged), FIELD(OrdnanceRecord, moveCheckFlag),
    FIELD(OrdnanceRecord, inTargetHex), FIELD(OrdnanceRecord, setupSegment), FIELD(OrdnanceRecord, setupTurn),
    FIELD(OrdnanceRecord, firedSpecial), FIELD(OrdnanceRecord, firedOrdinary), FIELD(OrdnanceRecord, deployed),
    FIELD(OrdnanceRecord, moveMode), FIELD(OrdnanceRecord, reserved202), FIELD(OrdnanceRecord, reserved204),
};

// Used only as the nested list of AfvRecord's three machine-gun members, never as a table of its
// own.
const FieldEntry AFV_MG_RECORD_FIELDS[] = {
    FIELD(AfvMgRecord, firepower), FIELD(AfvMgRecord, normalRange), FIELD(AfvMgRecord, disabled),
    FIELD(AfvMgRecord, malfunctioned), FIELD(AfvMgRecord, breakdownNumber), FIELD(AfvMgRecord, repairNumber),
    FIELD(AfvMgRecord, reserved16), FIELD(AfvMgRecord, reserved18), FIELD(AfvMgRecord, fired),
    FIELD(AfvMgRecord, firstFired), FIELD(AfvMgRecord, finalFired), FIELD(AfvMgRecord, reserved32),
};

// bowMg, coaxMg and aaMg share AFV_MG_RECORD_FIELDS, so after flattening each machine-gun field
// appears three times, under different prefixes and offsets.
const FieldEntry AFV_RECORD_FIELDS[] = {
    FIELD(AfvRecord, id), FIELD(AfvRecord, reserved2), FIELD(AfvRecord, side), FIELD(AfvRecord, typeCode),
    FIELD(AfvRecord, nameIndex), FIELD(AfvRecord, movementKind), FIELD(AfvRecord, kindCode),
    FIELD(AfvRecord, topKind), FIELD(AfvRecord, maCrewCode), FIELD(AfvRecord, reserved22),
    FIELD(AfvRecord, crewExposed), FIELD(AfvRecord, targetSizeDrm), FIELD(AfvRecord, maBreakdownNumber),
    FIELD(AfvRecord, maRepairNumber), FIELD(AfvRecord, reserved40), FIELD(AfvRecord, aiValue),
    FIELD(AfvRecord, hullFrontAf), FIELD(AfvRecord, hullSideAf), FIELD(AfvRecord, turretFrontAf),
    FIELD(AfvRecord, turretSideAf), FIELD(AfvRecord, bogClass), FIELD(AfvRecord, reserved62),
    FIELD(AfvRecord, reserved64), FIELD(AfvRecord, radioNumber), FIELD(AfvRecord, stunned),
    FIELD(AfvRecord, stunnedSevere), FIELD(AfvRecord, shocked), FIELD(AfvRecord, unconfirmedKill),
    FIELD(AfvRecord, eliminated), FIELD(AfvRecord, meleeHeld), FIELD(AfvRecord, bogged),
    FIELD(AfvRecord, mired), FIELD(AfvRecord, reserved104), FIELD(AfvRecord, immobilized),
    FIELD(AfvRecord, reserved112), FIELD(AfvRecord, movementAllowance), FIELD(AfvRecord, mpLeft),
    FIELD(AfvRecord, radioless), FIELD(AfvRecord, mpLastCost), FIELD(AfvRecord, startedForward),
    FIELD(AfvRecord, startedReverse), FIELD(AfvRecord, reserved140), FIELD(AfvRecord, stopped),
    FIELD(AfvRecord, movedThisSegment), FIELD(AfvRecord, inMotion), FIELD(AfvRecord, hasMoved),
    FIELD(AfvRecord, motionStarted), FIELD(AfvRecord, reserved164), FIELD(AfvRecord, hullFacing),
    FIELD(AfvRecord, reserved170), FIELD(AfvRecord, hullChangeCount), FIELD(AfvRecord, hullChangeDrm),
    FIELD(AfvRecord, reserved180), FIELD(AfvRecord, maFired), FIELD(AfvRecord, maDefensiveFirstFired),
    FIELD(AfvRecord, maDefensiveFired), FIELD(AfvRecord, maRofKept), FIELD(AfvRecord, maRof),
    FIELD(AfvRecord, fireRangeValue), FIELD(AfvRecord, reserved208), FIELD(AfvRecord, outOfSmoke),
    FIELD(AfvRecord, outOfWp), FIELD(AfvRecord, outOfHe), FIELD(AfvRecord, outOfAp),
    FIELD(AfvRecord, outOfApcr), FIELD(AfvRecord, outOfApds), FIELD(AfvRecord, outOfHeat),
    FIELD(AfvRecord, reserved240), FIELD(AfvRecord, acquiredX), FIELD(AfvRecord, acquiredY),
    FIELD(AfvRecord, acquisitionDrm), FIELD(AfvRecord, turretFacing), FIELD(AfvRecord, reserved262),
    FIELD(AfvRecord, turretChangeCount), FIELD(AfvRecord, turretChangeDrm), FIELD(AfvRecord, reserved272),
    NESTED(AfvRecord, bowMg, AFV_MG_RECORD_FIELDS), NESTED(AfvRecord, coaxMg, AFV_MG_RECORD_FIELDS),
    NESTED(AfvRecord, aaMg, AFV_MG_RECORD_FIELDS), FIELD(AfvRecord, smokeWpFired), FIELD(AfvRecord, maOtherFired),
    FIELD(AfvRecord, x), FIELD(AfvRecord, y), FIELD(AfvRecord, onMap), FIELD(AfvRecord, entryTurn),
    FIELD(AfvRecord, reserved402), FIELD(AfvRecord, exitedMap), FIELD(AfvRecord, setupCode),
    FIELD(AfvRecord, reserved410), FIELD(AfvRecord, mayDeploy), FIELD(AfvRecord, placedSegment),
    FIELD(AfvRecord, placedTurn), FIELD(AfvRecord, aiOrder), FIELD(AfvRecord, reserved422),
    FIELD(AfvRecord, oobHidden), FIELD(AfvRecord, commandState), FIELD(AfvRecord, reserved430),
    FIELD(AfvRecord, aiMoveFlag), FIELD(AfvRecord, ccFlag), FIELD(AfvRecord, maMalfunctioned),
    FIELD(AfvRecord, maDisabled), FIELD(AfvRecord, repairTried), FIELD(AfvRecord, firedThisTurn),
    FIELD(AfvRecord, boggedThisSegment), FIELD(AfvRecord, radioFailed),
    FIELD(AfvRecord, crewChangedThisSegment), FIELD(AfvRecord, deployed), FIELD(AfvRecord, mgTurretChangeCount),
    FIELD(AfvRecord, mgTurretChangeDrm), FIELD(AfvRecord, firerDrmFlag), FIELD(AfvRecord, reserved504),
    FIELD(AfvRecord, aiPlanned), FIELD(AfvRecord, aiResetFlag), FIELD(AfvRecord, aiTargetIndex),
    FIELD(AfvRecord, aiTargetX), FIELD(AfvRecord, aiTargetY), FIELD(AfvRecord, turretArcChange),
    FIELD(AfvRecord, hullArcChange), FIELD(AfvRecord, bowMgOrder), FIELD(AfvRecord, coaxMgOrder),
    FIELD(AfvRecord, aaMgOrder), FIELD(AfvRecord, fromScenario), FIELD(AfvRecord, outOfCommand),
    FIELD(AfvRecord, mission), FIELD(AfvRecord, missionX), FIELD(AfvRecord, missionY),
    FIELD(AfvRecord, reserved558),
};

// Used only nested inside ScenarioRecord's oba member.
const FieldEntry OBA_RECORD_FIELDS[] = {
    FIELD(ObaRecord, moduleType), FIELD(ObaRecord, radio), FIELD(ObaRecord, available),
    FIELD(ObaRecord, accessFailures), FIELD(ObaRecord, targetX), FIELD(ObaRecord, targetY),
    FIELD(ObaRecord, ffeCounter),
};

// oba is the one NESTED member here; its fields come out as oba.name, or as oba[i].name if oba is
// an array.
const FieldEntry SCENARIO_RECORD_FIELDS[] = {
    FIELD(ScenarioRecord, title), FIELD(ScenarioRecord, turns), FIELD(ScenarioRecord, startTurn),
    FIELD(ScenarioRecord, lengthIndex), FIELD(ScenarioRecord, fogOfWar), FIELD(ScenarioRecord, sideA),
    FIELD(ScenarioRecord, sideB), FIELD(ScenarioRecord, lastTurnEndsEarly), FIELD(ScenarioRecord, month),
    FIELD(ScenarioRecord, day), FIELD(ScenarioRecord, year), FIELD(ScenarioRecord, variableEndTurn),
    FIELD(ScenarioRecord, variableEndDr), FIELD(ScenarioRecord, reserved66), FIELD(ScenarioRecord, ended),
    NESTED(ScenarioRecord, oba, OBA_RECORD_FIELDS), FIELD(ScenarioRecord, dayVisibility),
    FIELD(ScenarioRecord, reserved138), FIELD(ScenarioRecord, campaignGame), FIELD(ScenarioRecord, reserved144),
    FIELD(ScenarioRecord, reserved148), FIELD(ScenarioRecord, nightVisibility),
    FIELD(ScenarioRecord, reserved154), FIELD(ScenarioRecord, randomVisibility),
    FIELD(ScenarioRecord, currentVisibility), FIELD(ScenarioRecord, reserved162),
    FIELD(ScenarioRecord, contentsHidden), FIELD(ScenarioRecord, boardRows),
    FIELD(ScenarioRecord, boardColumns), FIELD(ScenarioRecord, automaticRally), FIELD(ScenarioRecord, isDay),
    FIELD(ScenarioRecord, reserved180), FIELD(ScenarioRecord, scenarioFile), FIELD(ScenarioRecord, reserved582),
};

const FieldEntry VICTORY_BLOCK_FIELDS[] = {
    FIELD(VictoryBlock, casualtiesA), FIELD(VictoryBlock, casualtiesB), FIELD(VictoryBlock, exitPoints),
    FIELD(VictoryBlock, killPointsA), FIELD(VictoryBlock, killPointsB), FIELD(VictoryBlock, exitedA),
    FIELD(VictoryBlock, exitedB), FIELD(VictoryBlock, reserved70), FIELD(VictoryBlock, outcomeA),
    FIELD(VictoryBlock, outcomeB),
};

const FieldEntry HEX_WORK_RECORD_FIELDS[] = {
    FIELD(HexWorkRecord, legalMove), FIELD(HexWorkRecord, moveCost), FIELD(HexWorkRecord, moveFlag),
    FIELD(HexWorkRecord, routMark), FIELD(HexWorkRecord, reserved16), FIELD(HexWorkRecord, losVisited),
    FIELD(HexWorkRecord, losMark), FIELD(HexWorkRecord, moveTrail), FIELD(HexWorkRecord, reserved30),
    FIELD(HexWorkRecord, adjacentMark), FIELD(HexWorkRecord, arcMark), FIELD(HexWorkRecord, hullArcMark),
    FIELD(HexWorkRecord, arcCode), FIELD(HexWorkRecord, hullArcCode), FIELD(HexWorkRecord, pathMark),
    FIELD(HexWorkRecord, reserved52),
};

const FieldEntry KNOWN_ENEMY_RECORD_FIELDS[] = {
    FIELD(KnownEnemyRecord, unit), FIELD(KnownEnemyRecord, reserved2), FIELD(KnownEnemyRecord, enemyX),
    FIELD(KnownEnemyRecord, enemyY), FIELD(KnownEnemyRecord, distance), FIELD(KnownEnemyRecord, reserved14),
};

const FieldEntry FIRE_RECORD_FIELDS[] = {
    FIELD(FireRecord, target), FIELD(FireRecord, reserved2), FIELD(FireRecord, targetIsAfv),
    FIELD(FireRecord, firer), FIELD(FireRecord, reserved10), FIELD(FireRecord, firerIsAfv),
};

#undef FIELD
#undef NESTED

// Turns one list into flat SavedFields in list order: a plain entry is copied as it is, and a
// nested one expands into every field of every element, element by element.
template <size_t N>
std::vector<SavedField> Flattened(const FieldEntry (&entries)[N])
{
    std::vector<SavedField> fields;
    for (const FieldEntry& e : entries) {
        if (!e.nested) {
            fields.push_back({e.name, e.offset, e.size, e.count, e.kind});
            continue;
        }
        // Element i of the nested member starts e.size bytes after element i-1; each inner field
        // keeps its own offset within that element.
        for (int i = 0; i < e.count; ++i)
            for (size_t n = 0; n < e.nestedCount; ++n) {
                const FieldEntry& inner = e.nested[n];
                // A lone nested record gets no index (bowMg.firepower); an array member m gets one
                // per element (m[0].x, m[1].x).
                const std::string prefix = e.count == 1 ? std::string(e.name) : std::string(e.name) + "[" + std::to_string(i) + "]";
                // A member at offset 70 holding two 40-byte records, with an inner field at offset
                // 4, puts element 1's field at 70 + 1*40 + 4 = 114.
                fields.push_back({prefix + "." + inner.name, e.offset + size_t(i) * e.size + inner.offset, inner.size,
                                  inner.count, inner.kind});
            }
    }
    return fields;
}

// Builds the eleven tables in the order their blocks follow one another in the file; that order
// alone sets every fileOffset below.
std::vector<SavedTable> Make_Tables()
{
    // Each table gives name, file offset (filled in below), record size, record count and
    // flattened fields; the turn block, scenario and victory block hold a single record each.
    std::vector<SavedTable> tables = {
        {"turn block", 0, sizeof(TurnBlock), 1, Flattened(TURN_BLOCK_FIELDS)},
        {"hexes", 0, sizeof(HexRecord), MAP_COLUMNS * MAP_ROWS, Flattened(HEX_RECORD_FIELDS)},
        {"units", 0, sizeof(UnitRecord), UNIT_RECORDS, Flattened(UNIT_RECORD_FIELDS)},
        {"support weapons", 0, sizeof(SupportWeaponRecord), SUPPORT_WEAPON_RECORDS, Flattened(SUPPORT_WEAPON_RECORD_FIELDS)},
        {"guns", 0, sizeof(OrdnanceRecord), ORDNANCE_RECORDS, Flattened(ORDNANCE_RECORD_FIELDS)},
        {"vehicles", 0, sizeof(AfvRecord), AFV_RECORDS, Flattened(AFV_RECORD_FIELDS)},
        {"scenario", 0, sizeof(ScenarioRecord), 1, Flattened(SCENARIO_RECORD_FIELDS)},
        {"victory block", 0, sizeof(VictoryBlock), 1, Flattened(VICTORY_BLOCK_FIELDS)},
        {"hex work marks", 0, sizeof(HexWorkRecord), MAP_HEXES, Flattened(HEX_WORK_RECORD_FIELDS)},
        {"known enemies", 0, sizeof(KnownEnemyRecord), KNOWN_ENEMIES, Flattened(KNOWN_ENEMY_RECORD_FIELDS)},
        {"fire records", 0, sizeof(FireRecord), FIRE_RECORDS, Flattened(FIRE_RECORD_FIELDS)},
    };
    // The blocks follow the version word, one after the other.
    size_t at = sizeof(int16_t);
    // Each block starts where the previous one ends, with no gap between: with a turn block of,
    // say, 50 bytes, the turn block starts at 2 and the hexes at 52.
    for (SavedTable& table : tables) {
        table.fileOffset = at;
        // The product is taken in size_t rather than int, so a large block such as the hexes
        // cannot overflow the count's type.
        at += table.recordSize * size_t(table.records);
    }
    return tables;
}

} // namespace

// Every caller gets the same vector; it is built on the first call and lives until the program
// ends, so the returned reference stays valid.
const std::vector<SavedTable>& Saved_Game_Tables()
{
    // The language runs the initialisation of a function-local static once, and makes that first
    // initialisation thread-safe.
    static const std::vector<SavedTable> tables = Make_Tables();
    return tables;
}

// Returns an empty string when every byte of one record belongs to exactly one field; otherwise it
// returns a message naming the first problem found.
std::string Check_Field_Cover(const SavedTable& table)
{
    // One counter per byte of the record: a byte left at 0 is a gap, and one above 1 is an
    // overlap.
    std::vector<int> owners(table.recordSize, 0);
    for (const SavedField& field : table.fields) {
        // A field covers size times count bytes from its offset: an int16_t[3] at offset 6 covers
        // bytes 6 to 11.
        const size_t end = field.offset + field.size * size_t(field.count);
        // Checked before counting, so an oversized field is reported instead of indexing past the
        // end of owners.
        if (end > table.recordSize) return std::string(table.name) + ": " + field.name + " reaches past the record";
        for (size_t at = field.offset; at < end; ++at) ++owners[at];
    }
    // Bytes are scanned from 0 upward, so the message names the lowest wrong byte; a table with no
    // fields reports byte 0 in 0 fields unless its record size is 0.
    for (size_t at = 0; at < owners.size(); ++at)
        if (owners[at] != 1)
            return std::string(table.name) + ": byte " + std::to_string(at) + " is in " + std::to_string(owners[at]) +
                   " fields";
    // Empty means the fields tile the record exactly.
    return {};
}

} // namespace gh::test
