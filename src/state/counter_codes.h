#pragma once
// Codes of the counter records: unit classes and qualities, experience, movement kinds, command
// state, the computer's missions, vehicle movement kinds, hit aspects, and the numbering of unit,
// support-weapon, gun and vehicle types.

#include <cstdint>

#include "game/code.h"
#include "game/codes.h"

namespace gh {

// An inclusive range of type numbers that belong together (one nationality's unit types, ...).
struct CodeRange {
    int16_t first;
    int16_t last;

    constexpr bool contains(int value) const { return value >= first && value <= last; }
    constexpr int count() const { return last - first + 1; }
};

// UnitRecord.unitClass. Half-squads and crews share UNIT_HALF_SQUAD; a crew is told apart by
// its unit type (CREW_TYPE_GE .. CREW_TYPE_GB).
using UnitClass = Code<struct UnitClassTag>;
inline constexpr UnitClass UNIT_SQUAD{3000};
inline constexpr UnitClass UNIT_HALF_SQUAD{3001};
inline constexpr UnitClass UNIT_LEADER{3003};

// UnitRecord.quality; leaders have none.
using Quality = Code<struct QualityTag>;
inline constexpr Quality QUALITY_ELITE{3100};
inline constexpr Quality QUALITY_FIRST_LINE{3101};
inline constexpr Quality QUALITY_SECOND_LINE{3102};
inline constexpr Quality QUALITY_GREEN{3103};
inline constexpr Quality QUALITY_CONSCRIPT{3104};

// UnitRecord.experience.
using Experience = Code<struct ExperienceTag>;
inline constexpr Experience EXP_INEXPERT{102};
inline constexpr Experience EXP_AVERAGE{103};
inline constexpr Experience EXP_SEASONED{104};
inline constexpr Experience EXP_VETERAN{105};

// Movement kind a unit used this Movement segment (UnitRecord.moveMode), and the kind of the
// last move of a carried support weapon or a gun's crew.
using MoveMode = Code<struct MoveModeTag>;
inline constexpr MoveMode MOVE_ALONE{1010};
inline constexpr MoveMode RUN_ALONE{1011};
inline constexpr MoveMode MOVE_WITH_LEADER{1012};
inline constexpr MoveMode RUN_WITH_LEADER{1013};
inline constexpr MoveMode MOVE_WOUNDED_LEADER{1014};
inline constexpr MoveMode MOVE_ASSAULT{1015};

// Command state of a unit or vehicle, settled once per turn; NONE until then.
using CommandState = Code<struct CommandStateTag>;
inline constexpr CommandState CMD_IN_COMMAND{1000};

// The computer opponent's mission for a unit or vehicle, given by the scenario.
using Mission = Code<struct MissionTag>;
inline constexpr Mission MISSION_ADVANCE{3002};
inline constexpr Mission MISSION_HOLD_HEX{3003};
inline constexpr Mission MISSION_TAKE_HEX{3004};

// How a vehicle moves (AfvRecord.movementKind): selects its terrain-chart column.
using MovementKind = Code<struct MovementKindTag>;
inline constexpr MovementKind MOVE_FULLY_TRACKED{100};
inline constexpr MovementKind MOVE_HALFTRACK{101};
inline constexpr MovementKind MOVE_ARMOURED_CAR{102};

// Aspect of a vehicle that a shot or a charge strikes: three hull aspects, then the same three
// for the turret, so FACING_TURRET_x = FACING_x + 3.
using Aspect = Code<struct AspectTag>;
inline constexpr Aspect FACING_FRONT{770};
inline constexpr Aspect FACING_SIDE{771};
inline constexpr Aspect FACING_REAR{772};
inline constexpr Aspect FACING_TURRET_FRONT{773};
inline constexpr Aspect FACING_TURRET_SIDE{774};
inline constexpr Aspect FACING_TURRET_REAR{775};

// Unit types (UnitRecord.unitType) index the unit name table and the counter sprites. Within a
// nationality: squads, then half-squads, then leaders; the four crew types come last.
inline constexpr CodeRange UNIT_TYPES_GE{0, 21};
inline constexpr CodeRange UNIT_TYPES_RU{22, 41};
inline constexpr CodeRange UNIT_TYPES_US{42, 59};
inline constexpr CodeRange UNIT_TYPES_GB{60, 77};
inline constexpr int16_t CREW_TYPE_GE = 78;
inline constexpr int16_t CREW_TYPE_RU = 79;
inline constexpr int16_t CREW_TYPE_US = 80;
inline constexpr int16_t CREW_TYPE_GB = 81;
inline constexpr int UNIT_TYPE_COUNT = 82;

// Gun types (OrdnanceRecord.type): 1000 x the nationality's number (German 1 .. British 4) plus
// the gun's index; each nationality lists mortars, anti-tank guns, infantry guns, artillery and
// anti-aircraft guns in that order.
constexpr int16_t GUN_TYPE_CODE(Nationality nationality, int index)
{
    return int16_t(1000 * (nationality - NAT_GERMAN + 1) + index);
}
inline constexpr CodeRange GUN_TYPES_GE{1000, 1026};
inline constexpr CodeRange GUN_TYPES_RU{2000, 2024};
inline constexpr CodeRange GUN_TYPES_US{3000, 3019};
inline constexpr CodeRange GUN_TYPES_GB{4000, 4022};

// Vehicle types (AfvRecord.typeCode).
inline constexpr CodeRange AFV_TYPES_GE{5000, 5068};
inline constexpr CodeRange AFV_TYPES_RU{6000, 6034};
inline constexpr CodeRange AFV_TYPES_US{7000, 7028};
inline constexpr CodeRange AFV_TYPES_GB{8000, 8028};

// Support-weapon types (SupportWeaponRecord.type), 0..39; the type is also the row of the
// weapon's display name.
using SupportWeaponType = Code<struct SupportWeaponTypeTag>;
inline constexpr SupportWeaponType SW_GE_LIGHT_MG{0};
inline constexpr SupportWeaponType SW_GE_MEDIUM_MG{1};
inline constexpr SupportWeaponType SW_GE_HEAVY_MG{2};
inline constexpr SupportWeaponType SW_GE_DEMO_CHARGE{3};
inline constexpr SupportWeaponType SW_GE_FLAME_THROWER{4};
inline constexpr SupportWeaponType SW_GE_PANZERSCHRECK{5};
inline constexpr SupportWeaponType SW_GE_AT_RIFLE{6};
inline constexpr SupportWeaponType SW_GE_LIGHT_MTR{7};
inline constexpr SupportWeaponType SW_RU_LIGHT_MG{8};
inline constexpr SupportWeaponType SW_RU_MEDIUM_MG{9};
inline constexpr SupportWeaponType SW_RU_HEAVY_MG{10};
inline constexpr SupportWeaponType SW_RU_DEMO_CHARGE{11};
inline constexpr SupportWeaponType SW_RU_FLAME_THROWER{12};
inline constexpr SupportWeaponType SW_RU_AT_RIFLE{13};
inline constexpr SupportWeaponType SW_RU_LIGHT_MTR{14};
inline constexpr SupportWeaponType SW_US_MEDIUM_MG{15};
inline constexpr SupportWeaponType SW_US_HMG_M1917{16};
inline constexpr SupportWeaponType SW_US_HMG_M2HB{17};
inline constexpr SupportWeaponType SW_US_DEMO_CHARGE{18};
inline constexpr SupportWeaponType SW_US_FLAME_THROWER{19};
inline constexpr SupportWeaponType SW_US_BAZOOKA_43{20};
inline constexpr SupportWeaponType SW_US_BAZOOKA_44{21};
inline constexpr SupportWeaponType SW_US_BAZOOKA_45{22};
inline constexpr SupportWeaponType SW_US_MTR_60_M2{23};
inline constexpr SupportWeaponType SW_US_MTR_60_M19{24};
inline constexpr SupportWeaponType SW_GB_LIGHT_MG{25};
inline constexpr SupportWeaponType SW_GB_MEDIUM_MG{26};
inline constexpr SupportWeaponType SW_GB_HEAVY_MG{27};
inline constexpr SupportWeaponType SW_GB_DEMO_CHARGE{28};
inline constexpr SupportWeaponType SW_GB_FLAME_THROWER{29};
inline constexpr SupportWeaponType SW_GB_PIAT{30};
inline constexpr SupportWeaponType SW_GB_AT_RIFLE{31};
inline constexpr SupportWeaponType SW_GB_MTR_51_AIRBORNE{32};
inline constexpr SupportWeaponType SW_GB_MTR_51{33};
inline constexpr SupportWeaponType SW_RU_MOLOTOV_PROJECTOR{34};
inline constexpr SupportWeaponType SW_GE_PANZERFAUST{35};
inline constexpr SupportWeaponType SW_GE_RADIO{36};
inline constexpr SupportWeaponType SW_RU_RADIO{37};
inline constexpr SupportWeaponType SW_US_RADIO{38};
inline constexpr SupportWeaponType SW_GB_RADIO{39};
inline constexpr int SUPPORT_WEAPON_TYPE_COUNT = 40;

} // namespace gh
