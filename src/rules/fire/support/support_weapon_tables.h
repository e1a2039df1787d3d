#pragma once
// The fixed numbers of the infantry support weapons that fire alone: the light anti-tank weapons
// (bazookas, Panzerschreck, Panzerfaust, PIAT), the Molotov projector, the anti-tank rifles, the
// flame throwers and the light mortars. One row per weapon type, transcribed once.

#include <array>
#include <cstdint>

#include "state/counter_codes.h"

namespace gh {

inline constexpr int NO_TO_HIT = 0;  // no to-hit number at this range: the shot cannot hit

// A weapon that fires like a light anti-tank weapon: a to-hit roll against the personnel of a
// building or an emplaced gun's crew, or against a vehicle.
struct AntiTankWeaponRow {
    SupportWeaponType type;
    int firepower;           // on the fire table against personnel
    int rangeLimit;          // the Panzerfaust's depends on the date instead (Panzerfaust_Range_Limit)
    int toHit[5];            // by range 1..5; NO_TO_HIT where it cannot hit
    int basicToKill;         // against a vehicle; 0 for the Molotov projector (fixed kill number)
    bool piatSound;          // fires with the PIAT's sound, else the bazooka's
};

inline constexpr std::array<AntiTankWeaponRow, 7> ANTI_TANK_WEAPONS = {{
    {SW_US_BAZOOKA_43, 8, 4, {9, 8, 7, 4, NO_TO_HIT}, 13, false},
    {SW_US_BAZOOKA_44, 8, 4, {9, 8, 7, 4, NO_TO_HIT}, 16, false},
    {SW_US_BAZOOKA_45, 8, 5, {10, 9, 8, 6, 4}, 16, false},
    {SW_GE_PANZERSCHRECK, 12, 4, {9, 8, 7, 4, NO_TO_HIT}, 26, false},
    {SW_GE_PANZERFAUST, 16, 3, {8, 6, 4, NO_TO_HIT, NO_TO_HIT}, 31, false},
    {SW_GB_PIAT, 8, 3, {9, 7, 5, NO_TO_HIT, NO_TO_HIT}, 15, true},
    {SW_RU_MOLOTOV_PROJECTOR, 4, 4, {9, 8, 5, 4, NO_TO_HIT}, 0, true},
}};

// The row of a weapon type, nullptr for a type of no row.
const AntiTankWeaponRow* Anti_Tank_Weapon_Row(SupportWeaponType type);
// The to-hit number of the row at the range; NO_TO_HIT at range 0 and beyond the row.
int Anti_Tank_Weapon_To_Hit(const AntiTankWeaponRow& row, int range);

// The Panzerfaust by scenario date: 0 before October 1943 (not yet issued), then 1, 2 from June
// 1944, 3 from January 1945.
int Panzerfaust_Range_Limit(int year, int month);

// The Molotov projector's vehicle kill number before its bonuses (doubled on a critical hit).
inline constexpr int MOLOTOV_KILL_NUMBER = 6;
// The flame thrower's kill number at one hex and at two.
inline constexpr int FLAME_THROWER_KILL_ADJACENT = 8;
inline constexpr int FLAME_THROWER_KILL_TWO_HEXES = 4;
// The anti-tank rifle's range limit.
inline constexpr int ATR_RANGE_LIMIT = 12;

// A light mortar: firepower (doubled on a critical hit) and the special rounds it carries.
struct LightMortarRow {
    SupportWeaponType type;
    int firepower;
    bool smoke;
    bool wp;
};

inline constexpr std::array<LightMortarRow, 6> LIGHT_MORTARS = {{
    {SW_GE_LIGHT_MTR, 3, false, false},
    {SW_RU_LIGHT_MTR, 3, false, false},
    {SW_US_MTR_60_M2, 4, false, true},
    {SW_US_MTR_60_M19, 4, false, true},
    {SW_GB_MTR_51_AIRBORNE, 3, true, false},
    {SW_GB_MTR_51, 3, true, false},
}};

const LightMortarRow* Light_Mortar_Row(SupportWeaponType type);

} // namespace gh
