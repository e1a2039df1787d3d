#pragma once
// The fixed numbers of every gun type: HE firepower, which anti-vehicle ammunition it fires and
// how soon it runs out (partly by the scenario date), its Basic To-Kill numbers and range
// columns, and whether it may fire Smoke and WP from a building; the to-kill range modifiers of
// guns and anti-tank rifles. One row per gun type; the rules (rules/fire/ordnance/gun_ammunition)
// answer from these rows. The Smoke and WP numbers of a type are the ones the scenario load
// gives a gun (state/gun_smoke_wp_numbers.h).

#include <cstdint>
#include <span>

#include "game/codes.h"

namespace gh {

// Depletion number of an ammunition that never runs out.
inline constexpr int16_t DEPLETION_UNLIMITED = 99;
// HEAT depletion of the 6-Pounder: it depends on the date (Dated_Gun_Number).
inline constexpr int16_t HEAT_BY_DATE = 9001;

struct GunTypeRow {
    int16_t type;
    int16_t heFirepower;
    int16_t heFirepowerExhausted;  // the "HE Equivalency" firepower once HE ran out; NONE: unlimited HE
    int16_t noAp;                  // 1: the type fires no AP, whatever the AP columns hold
    int16_t apDepletion;           // NONE: no AP
    int16_t apToKill;              // 0: no AP
    char apColumn;                 // range column 'A', 'B' or 'C'; 0: no range modifier
    int16_t apcrToKill;            // 0: no APCR
    int16_t apcrColumn;            // range column 1 or 2; 0: no range modifier
    int16_t heatDepletion;         // NONE: no HEAT; HEAT_BY_DATE
    int16_t heatToKill;            // 0: no HEAT
    int16_t fromBuilding;          // 1: may fire Smoke and WP from a wood or stone building
};

std::span<const GunTypeRow> Gun_Type_Rows();
// The row of a gun type; nullptr for a code that is no gun type.
const GunTypeRow* Gun_Type_Row(int type);

// The numbers that depend on the scenario date.
enum class DatedAmmo { Apds, He, Heat };
// APCR depletion number by year; NONE when the type has no APCR that year.
int Apcr_Depletion_By_Year(int type, int year);
// APDS, HE (of the limited-HE guns) and the 6-Pounder's HEAT by year and month; NONE outside
// the dates of the type.
int Dated_Gun_Number(DatedAmmo ammo, int type, int year, int month);
// The APDS Basic To-Kill number of the APDS guns.
inline constexpr int APDS_BASIC_TO_KILL = 18;
bool Is_APDS_Gun_Type(int type);
bool Is_Limited_HE_Gun_Type(int type);

// To-kill range modifiers by range in hexes; NONE: no effect at that range. Column 0 gives 0.
int AP_Range_Modifier(char column, int range);
int APCR_Range_Modifier(int column, int range);
int ATR_Range_Band_Modifier(int range);
// Anti-tank rifle Basic To-Kill number by support-weapon type; 0 for other types.
int ATR_Basic_To_Kill_Of_Type(int supportWeaponType);

} // namespace gh
