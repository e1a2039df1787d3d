#pragma once
// The main armament of a vehicle: one shot routine for every kind of shot (armour-piercing at a
// vehicle, Smoke or WP, HE at the personnel of a hex, area fire) and every fire segment, and the
// named entry points the dispatch and the computer's executors call. The firer is the selected
// vehicle (CQARVDoc.selAfv, chosen); the selection must be allowed to act (CQARVDoc.areaDisplay).
// Every check that can refuse runs before a die is rolled; a refusal shows its text, or ends
// silently where the player has nothing to act on.

#include <cstdint>

namespace gh {

class Game;

// The four fire segments of the vehicle fire routines.
enum class VehicleSegment : uint8_t {
    FIRE,            // Fire segment
    FIRST_FIRE,      // Defensive First Fire in the enemy's Movement segment
    DEFENSIVE_FIRE,  // Defensive Fire segment
    ADVANCING_FIRE,  // Advancing Fire segment
};

enum class MaShotKind : uint8_t {
    VS_AFV,    // AP, APCR, APDS or HEAT at the vehicle of the target hex
    SMOKE_WP,  // a Smoke or WP round at the hex
    HE,        // HE at the personnel of the hex
    AREA,      // HE area fire at the whole hex and its vehicle
};

// Button ids of the vehicle weapon, target type and ammunition dialogs.
inline constexpr int AFV_WEAPON_MA = 1043;
inline constexpr int AFV_WEAPON_BOW = 1045;
inline constexpr int AFV_WEAPON_COAX = 1047;
inline constexpr int AFV_WEAPON_AAMG = 1049;
inline constexpr int TARGET_INFANTRY = 1007;
inline constexpr int TARGET_AFV = 1010;
inline constexpr int TARGET_AREA = 1014;
inline constexpr int TARGET_SMOKE = 1017;
inline constexpr int TARGET_WP = 1027;
inline constexpr int AFV_AMMO_AP = 1051;
inline constexpr int AFV_AMMO_APCR = 1055;
inline constexpr int AFV_AMMO_APDS = 1057;
inline constexpr int AFV_AMMO_HEAT = 1059;

// The one shot routine. `ammunition` is the round of a shot at a vehicle (AFV_AMMO_*) or
// TARGET_SMOKE / TARGET_WP; the other kinds ignore it.
void AFV_MA_Shot(Game& g, MaShotKind kind, VehicleSegment segment, int ammunition, int fx, int fy, int tx, int ty);

// --- armour-piercing rounds at a vehicle (ammunition first)
void AFV_MA_vs_AFV_Fire(Game& g, int ammunition, int fx, int fy, int tx, int ty);
void AFV_MA_vs_AFV_First_Fire(Game& g, int ammunition, int fx, int fy, int tx, int ty);
void AFV_MA_vs_AFV_Defensive_Fire(Game& g, int ammunition, int fx, int fy, int tx, int ty);
void AFV_MA_vs_AFV_Advancing_Fire(Game& g, int ammunition, int fx, int fy, int tx, int ty);
// --- Smoke (TARGET_SMOKE) or WP (TARGET_WP); only in the Fire and Defensive Fire segments
void AFV_MA_Smoke_WP_Fire(Game& g, int ammunition, int fx, int fy, int tx, int ty);
void AFV_MA_Smoke_WP_Defensive_Fire(Game& g, int ammunition, int fx, int fy, int tx, int ty);
// --- HE at personnel
void AFV_MA_vs_Infantry_Fire(Game& g, int fx, int fy, int tx, int ty);
void AFV_MA_vs_Infantry_First_Fire(Game& g, int fx, int fy, int tx, int ty);
void AFV_MA_vs_Infantry_Defensive_Fire(Game& g, int fx, int fy, int tx, int ty);
void AFV_MA_vs_Infantry_Advancing_Fire(Game& g, int fx, int fy, int tx, int ty);
// --- area fire
void AFV_MA_Area_Fire(Game& g, int fx, int fy, int tx, int ty);
void AFV_MA_Area_First_Fire(Game& g, int fx, int fy, int tx, int ty);
void AFV_MA_Area_Defensive_Fire(Game& g, int fx, int fy, int tx, int ty);
void AFV_MA_Area_Advancing_Fire(Game& g, int fx, int fy, int tx, int ty);

} // namespace gh
