#pragma once
// What a gun fires and how well: its HE firepower, whether it has AP, APCR, APDS and HEAT at the
// scenario's date and how soon each runs out, its Basic To-Kill numbers and their range
// modifiers, its Smoke and WP numbers; the anti-tank rifles' to-kill numbers. `gun` is a record
// number of the gun table, `sw` of the support-weapon table. The numbers are the rows of
// data/gun_tables.
//
// Depletion numbers: DEPLETION_UNLIMITED never runs out; N runs out after a shot whose to-hit
// dice total is above N; NONE: not available at this date. Range modifiers: NONE means no
// effect at that range.

#include <cstdint>

namespace gh {

class Game;
struct OrdnanceRecord;

// The buttons of the ammunition dialog; the button code is the first argument of a shot at a
// vehicle.
inline constexpr int AMMO_AP = 1051;
inline constexpr int AMMO_APCR = 1055;
inline constexpr int AMMO_APDS = 1057;
inline constexpr int AMMO_HEAT = 1059;

int Gun_HE_Firepower(Game& g, int gun);
int Gun_AP_Depletion_Number(Game& g, int gun);
int Gun_APCR_Depletion_Number(Game& g, int gun);
int Gun_APDS_Depletion_Number(Game& g, int gun);
int Gun_HEAT_Depletion_Number(Game& g, int gun);
int Gun_HE_Depletion_Number(Game& g, int gun);
int Gun_Does_Not_Fire_AP(Game& g, int gun);
int Gun_Fires_APCR(Game& g, int gun);
int Gun_Fires_APDS(Game& g, int gun);
int Gun_Fires_HEAT(Game& g, int gun);
int Gun_AP_Basic_To_Kill(Game& g, int gun);
int Gun_APCR_Basic_To_Kill(Game& g, int gun);
int Gun_APDS_Basic_To_Kill(Game& g, int gun);
int Gun_HEAT_Basic_To_Kill(Game& g, int gun);
int Gun_AP_To_Kill_Range_Modifier(Game& g, int gun, int x1, int y1, int x2, int y2);
int Gun_APCR_APDS_To_Kill_Range_Modifier(Game& g, int gun, int x1, int y1, int x2, int y2);
int ATR_Basic_To_Kill(Game& g, int sw);
int ATR_To_Kill_Range_Modifier(Game& g, int sw, int x1, int y1, int x2, int y2);
int Gun_May_Fire_From_Building(Game& g, int gun);
int Gun_Smoke_Depletion_Number(Game& g, int gun);
int Gun_WP_Depletion_Number(Game& g, int gun);

// One row per ammunition button: how a shot at a vehicle finds whether the gun has it, its
// exhausted flag, depletion number, Basic To-Kill number and range modifier (none for HEAT), and
// the words of its texts.
struct AmmoKind {
    int button;
    int (*hasIt)(Game&, int gun);           // 1: the type fires it
    int32_t OrdnanceRecord::*exhausted;
    int (*depletion)(Game&, int gun);
    int (*basicToKill)(Game&, int gun);
    int (*rangeModifier)(Game&, int gun, int x1, int y1, int x2, int y2);  // nullptr: none
    const char* doesNotFire;    // gun name, number
    const char* runOut;         // gun name, number
    const char* notAtDate;      // gun name, number, scenario year
    const char* noLonger;       // logged when it runs out
    const char* noEffect;       // gun name, number, range; nullptr: never
};
// The row of a button; nullptr for any other code.
const AmmoKind* Ammo_Kind(int ammoButton);

// Whether the gun has the ammunition of an ammunition button (AMMO_AP .. AMMO_HEAT) at the
// scenario's date and has not run out of it: what the ammunition dialog offers.
bool Gun_Has_Ammunition(Game& g, int gun, int ammoButton);

} // namespace gh
