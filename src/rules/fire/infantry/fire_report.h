#pragma once
// The fire report: every fire routine opens its entry in the action log with a banner, the
// source and target hexes and the list of what fires from the source hex.

#include <cstdint>

namespace gh {

class Game;

// mainArmament 1 when a vehicle fires its main armament; weapon 1045, 1047 or 1049 when it fires
// its bow, coaxial or anti-aircraft machine gun.
void Log_Fire_Report(Game& g, int sourceX, int sourceY, int targetX, int targetY, int mainArmament, int weapon);

// The weapon (gun) stands in a chosen slot of the selection.
int SW_In_Fire_Group(Game& g, int supportWeapon);
int Ordnance_In_Fire_Group(Game& g, int gun);

inline constexpr int AFV_WEAPON_BOW_MG = 1045;
inline constexpr int AFV_WEAPON_COAX_MG = 1047;
inline constexpr int AFV_WEAPON_AA_MG = 1049;

} // namespace gh
