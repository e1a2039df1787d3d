#pragma once
// A vehicle's machine guns (bow, coaxial, anti-aircraft): one routine for the three guns and the
// four fire segments, an attack on the fire table against the personnel of a hex or, when the
// hex holds an enemy vehicle with its crew exposed, against that crew.

#include <cstdint>

#include "rules/fire/vehicles/main_armament.h"

namespace gh {

class Game;

// Weapon is AFV_WEAPON_BOW, AFV_WEAPON_COAX or AFV_WEAPON_AAMG; the firer is the selected vehicle.
void AFV_MG_Shot(Game& g, VehicleSegment segment, int weapon, int fx, int fy, int tx, int ty);

void AFV_MG_Fire(Game& g, int weapon, int fx, int fy, int tx, int ty);
void AFV_MG_First_Fire(Game& g, int weapon, int fx, int fy, int tx, int ty);
void AFV_MG_Defensive_Fire(Game& g, int weapon, int fx, int fy, int tx, int ty);
void AFV_MG_Advancing_Fire(Game& g, int weapon, int fx, int fy, int tx, int ty);

// The attack on the exposed crew of the target hex's vehicle, with the firepower the machine-gun
// routine computed (the fourth value is not used).
void AFV_MG_vs_Crew_Shot(Game& g, VehicleSegment segment, int afv, int weapon, int firepower, int fx, int fy, int tx, int ty);
void AFV_MG_vs_Crew_Fire(Game& g, int afv, int weapon, int firepower, int unused, int fx, int fy, int tx, int ty);
void AFV_MG_vs_Crew_First_Fire(Game& g, int afv, int weapon, int firepower, int unused, int fx, int fy, int tx, int ty);
void AFV_MG_vs_Crew_Defensive_Fire(Game& g, int afv, int weapon, int firepower, int unused, int fx, int fy, int tx, int ty);
void AFV_MG_vs_Crew_Advancing_Fire(Game& g, int afv, int weapon, int firepower, int unused, int fx, int fy, int tx, int ty);

// The computer's attack codes of a machine gun planned against a vehicle's crew (among the
// computer's other attack codes, ai/estimate/attack_codes.h).
inline constexpr int16_t ATTACK_BOW_MG_VS_AFV = 3526;
inline constexpr int16_t ATTACK_COAX_MG_VS_AFV = 3528;
inline constexpr int16_t ATTACK_AA_MG_VS_AFV = 3530;

} // namespace gh
