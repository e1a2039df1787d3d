#pragma once
// The codes the computer opponent's weapon planning passes around: the attack a chooser settles
// on for a weapon (kept in CQARVDoc.chosenAttackCode and written into the firer's order), and
// the covered-arc change a gun, turret or hull would need to bear on the hex being rated.

#include <cstdint>

#include "rules/fire/vehicles/vehicle_machine_guns.h"

namespace gh {

// Attacks. Guns (ORD), vehicle main armament (MA) and the vehicle machine guns. A machine gun's
// attack at a vehicle's crew (3526, 3528, 3530) is defined with the rules that resolve it
// (rules/fire/vehicles/vehicle_machine_guns.h).
inline constexpr int16_t ATTACK_ORD_HE = 3513;
inline constexpr int16_t ATTACK_ORD_MTR = 3514;
inline constexpr int16_t ATTACK_ORD_AP = 3515;
inline constexpr int16_t ATTACK_ORD_APCR = 3516;
inline constexpr int16_t ATTACK_ORD_APDS = 3517;
inline constexpr int16_t ATTACK_ORD_HEAT = 3518;
inline constexpr int16_t ATTACK_MA_HE = 3519;
inline constexpr int16_t ATTACK_MA_MTR = 3520;
inline constexpr int16_t ATTACK_MA_AP = 3521;
inline constexpr int16_t ATTACK_MA_APCR = 3522;
inline constexpr int16_t ATTACK_MA_APDS = 3523;
inline constexpr int16_t ATTACK_MA_HEAT = 3524;
inline constexpr int16_t ATTACK_BOW_MG = 3525;
inline constexpr int16_t ATTACK_COAX_MG = 3527;
inline constexpr int16_t ATTACK_AA_MG = 3529;
inline constexpr int16_t ATTACK_ORD_SMOKE = 3531;
inline constexpr int16_t ATTACK_ORD_WP = 3532;
inline constexpr int16_t ATTACK_MA_SMOKE = 3533;
inline constexpr int16_t ATTACK_MA_WP = 3534;

// Covered-arc changes: one, two or three hexsides either way (MINUS_3 turns as far as 3).
inline constexpr int16_t ARC_TURN_PLUS_1 = 1000;
inline constexpr int16_t ARC_TURN_PLUS_2 = 1001;
inline constexpr int16_t ARC_TURN_3 = 1002;
inline constexpr int16_t ARC_TURN_MINUS_1 = 1006;
inline constexpr int16_t ARC_TURN_MINUS_2 = 1007;
inline constexpr int16_t ARC_TURN_MINUS_3 = 1008;

// How many hexsides an arc-change code turns (1 to 3), 0 for any other code.
constexpr int Arc_Turn_Hexsides(int code)
{
    switch (code) {
    case ARC_TURN_PLUS_1: case ARC_TURN_MINUS_1: return 1;
    case ARC_TURN_PLUS_2: case ARC_TURN_MINUS_2: return 2;
    case ARC_TURN_3: case ARC_TURN_MINUS_3: return 3;
    default: return 0;
    }
}

} // namespace gh
