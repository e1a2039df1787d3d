/*
 * Pairs fields of the scenario file's records with fields of the game-state records, as tuples of
 * FieldLink values that each hold two member pointers fixed at compile time. Copy_File_To_Record
 * and Copy_Record_To_File walk one such tuple with a fold expression and hand each pair to
 * Assign_Field. Assign_Field copies arrays byte for byte and assigns every other value. A member
 * that appears in no link is never touched by either copy, so it keeps whatever the destination
 * already held. Texts stay outside the tuples and go through Copy_Text, which measures each one,
 * cuts it to fit and zero-fills the rest of the field.
 */
#pragma once
// Which field of a scenario-file record fills which field of a game-state record. Each list
// links a file field to a record field of the same type (a mismatch does not compile) and is
// read in both directions: the loader copies file -> record, and an empty scenario is made by
// copying the reset records record -> file. Text fields are not listed: they are copied with
// Copy_Text, which ends them within the smaller of the two fields.

#include <cstring>
#include <tuple>
#include <type_traits>

#include "state/afv_record.h"
#include "state/hex_record.h"
#include "state/ordnance_record.h"
#include "state/scenario_file_layout.h"
#include "state/scenario_record.h"
#include "state/support_weapon_record.h"
#include "state/turn_block.h"
#include "state/unit_record.h"
#include "state/victory_block.h"

namespace gh {

// Holds the two member pointers of one link. Both share T, so a file field can only be linked to a
// record field of exactly the same type, array length included.
template <class File, class Record, class T>
struct FieldLink {
    T File::*file;
    T Record::*record;
};
// With this deduction guide, FieldLink{&H::terrain, &HexRecord::terrain} needs no template
// arguments. If the two members differ in type, T cannot be deduced, and the list that holds the
// link fails to compile.
template <class File, class Record, class T>
FieldLink(T File::*, T Record::*) -> FieldLink<File, Record, T>;

// Array members such as the hex's units cannot be assigned with =, so they are copied over
// sizeof(T) bytes. T is the same on both sides, so the source and destination sizes always agree.
template <class T>
void Assign_Field(T& to, const T& from)
{
    if constexpr (std::is_array_v<T>)
        std::memcpy(&to, &from, sizeof(T));
    else
        to = from;
}

template <class Links, class File, class Record>
void Copy_File_To_Record(const Links& links, const File& from, Record& to)
{
    // std::apply unpacks the tuple into a pack of links, and the comma fold assigns them one after
    // another in the order they are listed. Each assignment writes the record member from the file
    // member.
    std::apply([&](const auto&... link) { (Assign_Field(to.*(link.record), from.*(link.file)), ...); }, links);
}

template <class Links, class File, class Record>
void Copy_Record_To_File(const Links& links, const Record& from, File& to)
{
    // The same walk in the other direction: each file member is written from its record member.
    // This is how an empty scenario takes the values of the reset records.
    std::apply([&](const auto&... link) { (Assign_Field(to.*(link.file), from.*(link.record)), ...); }, links);
}

// Copies a zero-terminated text between fields of any sizes: at most toSize - 1 characters,
// stopping at the source's zero or at the end of the source field, and zero-fills the rest.
template <size_t ToSize, size_t FromSize>
void Copy_Text(char (&to)[ToSize], const char (&from)[FromSize])
{
    // Measures the source up to its first zero byte. A source field with no zero is taken at its
    // whole size, so an unterminated text is never read past its field.
    const void* end = std::memchr(from, 0, FromSize);
    size_t length = end ? size_t(static_cast<const char*>(end) - from) : FromSize;
    // Caps the length one short of the destination to leave room for the terminator. A
    // 10-character unterminated source copied into char[5] keeps 4 characters.
    if (length > ToSize - 1) length = ToSize - 1;
    std::memcpy(to, from, length);
    // Zero-fills from the end of the copied text to the end of the field, so the destination is
    // always terminated and holds no leftover bytes. For example, copying "AB" into char[8] writes
    // 2 characters and then 6 zeros.
    std::memset(to + length, 0, ToSize - length);
}

namespace scenario_fields {

using H = ScnHexRecord;
using U = ScnUnitRecord;
using W = ScnSupportWeaponRecord;
using O = ScnOrdnanceRecord;
using A = ScnAfvRecord;
using M = ScnAfvMgRecord;
using S = ScnHeader;

// Hex fields of every version (the label is a text).
inline constexpr auto kHexLinks = std::make_tuple(
    FieldLink{&H::terrain, &HexRecord::terrain},
    FieldLink{&H::reserved2, &HexRecord::reserved2},
    FieldLink{&H::feature, &HexRecord::feature},
    FieldLink{&H::road, &HexRecord::road},
    FieldLink{&H::reserved12, &HexRecord::reserved12},
    FieldLink{&H::entryRoll, &HexRecord::entryRoll},
    FieldLink{&H::control, &HexRecord::control},
    FieldLink{&H::units, &HexRecord::units},
    FieldLink{&H::afv, &HexRecord::afv},
    FieldLink{&H::overlay, &HexRecord::overlay},
    FieldLink{&H::moveMark, &HexRecord::moveMark},
    FieldLink{&H::victoryPoints, &HexRecord::victoryPoints},
    FieldLink{&H::edgeTerrain, &HexRecord::edgeTerrain},
    FieldLink{&H::setupZone, &HexRecord::setupZone},
    FieldLink{&H::onMap, &HexRecord::onMap},
    FieldLink{&H::squadLimit, &HexRecord::squadLimit},
    FieldLink{&H::edgeCover, &HexRecord::edgeCover},
    FieldLink{&H::exitCode, &HexRecord::exitCode},
    FieldLink{&H::setupFacing, &HexRecord::setupFacing},
    FieldLink{&H::noShade, &HexRecord::noShade});

// Hex fields of version 102 only (besides the text).
inline constexpr auto kHexTextLinks = std::make_tuple(
    FieldLink{&H::textStyle, &HexRecord::textStyle},
    FieldLink{&H::textColour, &HexRecord::textColour});

// The reserved members link to differently named record members (reserved62 fills reserved106,
// reserved116 fills reserved168), because a link pairs fields by listing, not by name, and only
// the types must agree. Record members that appear in no link, such as moveFireFactor, leaderLink
// and linkedUnit, are written by neither copy.
inline constexpr auto kUnitLinks = std::make_tuple(
    FieldLink{&U::id, &UnitRecord::id},
    FieldLink{&U::side, &UnitRecord::side},
    FieldLink{&U::unitClass, &UnitRecord::unitClass},
    FieldLink{&U::unitType, &UnitRecord::unitType},
    FieldLink{&U::quality, &UnitRecord::quality},
    FieldLink{&U::firepower, &UnitRecord::firepower},
    FieldLink{&U::assaultFire, &UnitRecord::assaultFire},
    FieldLink{&U::normalRange, &UnitRecord::normalRange},
    FieldLink{&U::moveFactorsMax, &UnitRecord::moveFactorsMax},
    FieldLink{&U::moveFactorsLeft, &UnitRecord::moveFactorsLeft},
    FieldLink{&U::morale, &UnitRecord::morale},
    FieldLink{&U::experience, &UnitRecord::experience},
    FieldLink{&U::typeValueA, &UnitRecord::typeValueA},
    FieldLink{&U::rallyMorale, &UnitRecord::rallyMorale},
    FieldLink{&U::leaderTypeFlag, &UnitRecord::leaderTypeFlag},
    FieldLink{&U::typeValueB, &UnitRecord::typeValueB},
    FieldLink{&U::leadershipDrm, &UnitRecord::leadershipDrm},
    FieldLink{&U::unitValue, &UnitRecord::unitValue},
    FieldLink{&U::setupZone, &UnitRecord::setupZone},
    FieldLink{&U::hexX, &UnitRecord::hexX},
    FieldLink{&U::hexY, &UnitRecord::hexY},
    FieldLink{&U::onMap, &UnitRecord::onMap},
    FieldLink{&U::entryTurn, &UnitRecord::entryTurn},
    FieldLink{&U::reserved62, &UnitRecord::reserved106},
    FieldLink{&U::supportWeapon, &UnitRecord::supportWeapon},
    FieldLink{&U::ordnance, &UnitRecord::ordnance},
    FieldLink{&U::moveWithLeaderMax, &UnitRecord::moveWithLeaderMax},
    FieldLink{&U::moveWithLeaderLeft, &UnitRecord::moveWithLeaderLeft},
    FieldLink{&U::runMax, &UnitRecord::runMax},
    FieldLink{&U::runLeft, &UnitRecord::runLeft},
    FieldLink{&U::runWithLeaderMax, &UnitRecord::runWithLeaderMax},
    FieldLink{&U::runWithLeaderLeft, &UnitRecord::runWithLeaderLeft},
    FieldLink{&U::stealthy, &UnitRecord::stealthy},
    FieldLink{&U::woundedMoveMax, &UnitRecord::woundedMoveMax},
    FieldLink{&U::woundedMoveLeft, &UnitRecord::woundedMoveLeft},
    FieldLink{&U::reserved116, &UnitRecord::reserved168},
    FieldLink{&U::routMax, &UnitRecord::routMax},
    FieldLink{&U::routLeft, &UnitRecord::routLeft},
    FieldLink{&U::oobHidden, &UnitRecord::oobHidden},
    FieldLink{&U::fanatic, &UnitRecord::fanatic},
    FieldLink{&U::aiMission, &UnitRecord::aiMission},
    FieldLink{&U::missionX, &UnitRecord::missionX},
    FieldLink{&U::missionY, &UnitRecord::missionY});

// Record members listed nowhere here, such as directingLeader and the acquired hex, are not filled
// from the file. After a load they keep whatever the record held before the copy.
inline constexpr auto kSupportWeaponLinks = std::make_tuple(
    FieldLink{&W::id, &SupportWeaponRecord::id},
    FieldLink{&W::owner, &SupportWeaponRecord::owner},
    FieldLink{&W::nationality, &SupportWeaponRecord::nationality},
    FieldLink{&W::type, &SupportWeaponRecord::type},
    FieldLink{&W::firepower, &SupportWeaponRecord::firepower},
    FieldLink{&W::range, &SupportWeaponRecord::range},
    FieldLink{&W::portage, &SupportWeaponRecord::portage},
    FieldLink{&W::rof, &SupportWeaponRecord::rof},
    FieldLink{&W::breakdown, &SupportWeaponRecord::breakdown},
    FieldLink{&W::repair, &SupportWeaponRecord::repair},
    FieldLink{&W::removal, &SupportWeaponRecord::removal},
    FieldLink{&W::x, &SupportWeaponRecord::x},
    FieldLink{&W::y, &SupportWeaponRecord::y},
    FieldLink{&W::possessed, &SupportWeaponRecord::possessed},
    FieldLink{&W::entryTurn, &SupportWeaponRecord::entryTurn},
    FieldLink{&W::reserved34, &SupportWeaponRecord::reserved58},
    FieldLink{&W::smokeNumber, &SupportWeaponRecord::smokeNumber},
    FieldLink{&W::smokeExhausted, &SupportWeaponRecord::smokeExhausted},
    FieldLink{&W::wpNumber, &SupportWeaponRecord::wpNumber},
    FieldLink{&W::wpExhausted, &SupportWeaponRecord::wpExhausted});

// nameIndex is copied as it stands, with no bounds test here. It is safe to use because
// Check_Scenario has already required it to be below GUN_NAME_COUNT, and only a file that passes
// the checks is copied.
inline constexpr auto kOrdnanceLinks = std::make_tuple(
    FieldLink{&O::id, &OrdnanceRecord::id},
    FieldLink{&O::crew, &OrdnanceRecord::crew},
    FieldLink{&O::nationality, &OrdnanceRecord::nationality},
    FieldLink{&O::type, &OrdnanceRecord::type},
    FieldLink{&O::breakdown, &OrdnanceRecord::breakdown},
    FieldLink{&O::repair, &OrdnanceRecord::repair},
    FieldLink{&O::reserved12, &OrdnanceRecord::reserved20},
    FieldLink{&O::emplaced, &OrdnanceRecord::emplaced},
    FieldLink{&O::x, &OrdnanceRecord::x},
    FieldLink{&O::y, &OrdnanceRecord::y},
    FieldLink{&O::possessed, &OrdnanceRecord::possessed},
    FieldLink{&O::entryTurn, &OrdnanceRecord::entryTurn},
    FieldLink{&O::reserved30, &OrdnanceRecord::reserved50},
    FieldLink{&O::rof, &OrdnanceRecord::rof},
    FieldLink{&O::minRange, &OrdnanceRecord::minRange},
    FieldLink{&O::maxRange, &OrdnanceRecord::maxRange},
    FieldLink{&O::manhandling, &OrdnanceRecord::manhandling},
    FieldLink{&O::hitModifier, &OrdnanceRecord::hitModifier},
    FieldLink{&O::targetValueBonus, &OrdnanceRecord::targetValueBonus},
    FieldLink{&O::facing, &OrdnanceRecord::facing},
    FieldLink{&O::heavyTurnFlag, &OrdnanceRecord::heavyTurnFlag},
    FieldLink{&O::crewMoveFlag, &OrdnanceRecord::crewMoveFlag},
    FieldLink{&O::nameIndex, &OrdnanceRecord::nameIndex});

// The vehicle's fields besides its three machine guns.
inline constexpr auto kAfvLinks = std::make_tuple(
    FieldLink{&A::id, &AfvRecord::id},
    FieldLink{&A::reserved2, &AfvRecord::reserved2},
    FieldLink{&A::side, &AfvRecord::side},
    FieldLink{&A::typeCode, &AfvRecord::typeCode},
    FieldLink{&A::nameIndex, &AfvRecord::nameIndex},
    FieldLink{&A::movementKind, &AfvRecord::movementKind},
    FieldLink{&A::kindCode, &AfvRecord::kindCode},
    FieldLink{&A::topKind, &AfvRecord::topKind},
    FieldLink{&A::maCrewCode, &AfvRecord::maCrewCode},
    FieldLink{&A::crewExposed, &AfvRecord::crewExposed},
    FieldLink{&A::targetSizeDrm, &AfvRecord::targetSizeDrm},
    FieldLink{&A::maBreakdownNumber, &AfvRecord::maBreakdownNumber},
    FieldLink{&A::maRepairNumber, &AfvRecord::maRepairNumber},
    FieldLink{&A::reserved40, &AfvRecord::reserved40},
    FieldLink{&A::aiValue, &AfvRecord::aiValue},
    FieldLink{&A::hullFrontAf, &AfvRecord::hullFrontAf},
    FieldLink{&A::hullSideAf, &AfvRecord::hullSideAf},
    FieldLink{&A::turretFrontAf, &AfvRecord::turretFrontAf},
    FieldLink{&A::turretSideAf, &AfvRecord::turretSideAf},
    FieldLink{&A::bogClass, &AfvRecord::bogClass},
    FieldLink{&A::reserved64, &AfvRecord::reserved64},
    FieldLink{&A::radioNumber, &AfvRecord::radioNumber},
    FieldLink{&A::movementAllowance, &AfvRecord::movementAllowance},
    FieldLink{&A::mpLeft, &AfvRecord::mpLeft},
    FieldLink{&A::radioless, &AfvRecord::radioless},
    FieldLink{&A::hullFacing, &AfvRecord::hullFacing},
    FieldLink{&A::maRof, &AfvRecord::maRof},
    FieldLink{&A::fireRangeValue, &AfvRecord::fireRangeValue},
    FieldLink{&A::turretFacing, &AfvRecord::turretFacing},
    FieldLink{&A::x, &AfvRecord::x},
    FieldLink{&A::y, &AfvRecord::y},
    FieldLink{&A::onMap, &AfvRecord::onMap},
    FieldLink{&A::entryTurn, &AfvRecord::entryTurn},
    FieldLink{&A::reserved158, &AfvRecord::reserved402},
    FieldLink{&A::setupCode, &AfvRecord::setupCode},
    FieldLink{&A::placedSegment, &AfvRecord::placedSegment},
    FieldLink{&A::placedTurn, &AfvRecord::placedTurn},
    FieldLink{&A::aiOrder, &AfvRecord::aiOrder},
    FieldLink{&A::oobHidden, &AfvRecord::oobHidden},
    FieldLink{&A::immobilized, &AfvRecord::immobilized},
    FieldLink{&A::mission, &AfvRecord::mission},
    FieldLink{&A::missionX, &AfvRecord::missionX},
    FieldLink{&A::missionY, &AfvRecord::missionY});

// Each of the bow, coaxial and anti-aircraft machine guns.
inline constexpr auto kAfvMgLinks = std::make_tuple(
    FieldLink{&M::firepower, &AfvMgRecord::firepower},
    FieldLink{&M::normalRange, &AfvMgRecord::normalRange},
    FieldLink{&M::breakdownNumber, &AfvMgRecord::breakdownNumber},
    FieldLink{&M::repairNumber, &AfvMgRecord::repairNumber},
    FieldLink{&M::reserved8, &AfvMgRecord::reserved16});

// The header is copied in two parts: the loader checks the radios between them. The title is a
// text; the four module codes fill ObaRecord.moduleType of the four modules.
inline constexpr auto kHeaderFirstLinks = std::make_tuple(
    FieldLink{&S::turns, &ScenarioRecord::turns},
    FieldLink{&S::startTurn, &ScenarioRecord::startTurn},
    FieldLink{&S::lengthIndex, &ScenarioRecord::lengthIndex},
    FieldLink{&S::sideA, &ScenarioRecord::sideA},
    FieldLink{&S::sideB, &ScenarioRecord::sideB},
    FieldLink{&S::lastTurnEndsEarly, &ScenarioRecord::lastTurnEndsEarly});

// These links are skipped when a side carries too many radios. The date then keeps the reset
// values month 9, day 1 and year 1939, and the board stays 1 row by 1 column.
inline constexpr auto kHeaderRestLinks = std::make_tuple(
    FieldLink{&S::month, &ScenarioRecord::month},
    FieldLink{&S::day, &ScenarioRecord::day},
    FieldLink{&S::year, &ScenarioRecord::year},
    FieldLink{&S::variableEndTurn, &ScenarioRecord::variableEndTurn},
    FieldLink{&S::variableEndDr, &ScenarioRecord::variableEndDr},
    FieldLink{&S::dayVisibility, &ScenarioRecord::dayVisibility},
    FieldLink{&S::campaignGame, &ScenarioRecord::campaignGame},
    FieldLink{&S::reserved80, &ScenarioRecord::reserved144},
    FieldLink{&S::reserved84, &ScenarioRecord::reserved148},
    FieldLink{&S::nightVisibility, &ScenarioRecord::nightVisibility},
    FieldLink{&S::boardRows, &ScenarioRecord::boardRows},
    FieldLink{&S::boardColumns, &ScenarioRecord::boardColumns});

// The postures fill the turn block, not the scenario record. When the copy stops at the radio
// check, both postures remain NONE, as Reset_Turn_Block set them.
inline constexpr auto kPostureLinks = std::make_tuple(
    FieldLink{&ScnPostures::postureA, &TurnBlock::postureA},
    FieldLink{&ScnPostures::postureB, &TurnBlock::postureB});

// Exit points, each side's kill points and each side's outcome come only from a scenario that
// passes the radio check. Otherwise the victory block keeps the values it held before the copy.
inline constexpr auto kVictoryLinks = std::make_tuple(
    FieldLink{&ScnVictoryBlock::exitPoints, &VictoryBlock::exitPoints},
    FieldLink{&ScnVictoryBlock::killPointsA, &VictoryBlock::killPointsA},
    FieldLink{&ScnVictoryBlock::killPointsB, &VictoryBlock::killPointsB},
    FieldLink{&ScnVictoryBlock::outcomeA, &VictoryBlock::outcomeA},
    FieldLink{&ScnVictoryBlock::outcomeB, &VictoryBlock::outcomeB});

} // namespace scenario_fields
} // namespace gh
