#pragma once
// Fire of the infantry support weapons that fire alone: light anti-tank weapons (bazookas,
// Panzerschreck, Panzerfaust, PIAT), the Molotov projector, anti-tank rifles and flame throwers
// against vehicles, and light mortars (HE, Smoke, WP). Three routines do the work, one per
// family, with the weapon kind and the fire segment as parameters; the named routines below are
// their entry points, one per weapon kind and segment.
//
// The caller has selected the firer hex and chosen the weapon in the selection lists, and the
// segment's selection check has set CQARVDoc.areaDisplay; every routine ends silently without it
// and clears it after a shot. A routine refuses (a message box) or ends silently before it rolls
// a die or changes anything.

#include "rules/fire/ordnance/gun_fire.h"

namespace gh {

class Game;

// --- a support weapon against the vehicle of a hex, by the kill model of its kind
enum class KillModel {
    LightAntiTank,     // to-hit roll, hit location and armour, the weapon's to-kill number
    AntiTankRifle,     // the same with the rifle's numbers of the gun tables
    FlameThrower,      // one roll against a kill number by range; no to-hit roll, no armour
    MolotovProjector,  // to-hit roll, then a fixed kill number that ignores armour
};
void Support_Weapon_vs_AFV(Game& g, KillModel model, FireSegment segment, int fx, int fy, int tx, int ty);

void LATW_vs_AFV_Fire(Game& g, int fx, int fy, int tx, int ty);
void LATW_vs_AFV_First_Fire(Game& g, int fx, int fy, int tx, int ty);
void LATW_vs_AFV_Defensive_Fire(Game& g, int fx, int fy, int tx, int ty);
void LATW_vs_AFV_Advancing_Fire(Game& g, int fx, int fy, int tx, int ty);
void ATR_vs_AFV_Fire(Game& g, int fx, int fy, int tx, int ty);
void ATR_vs_AFV_First_Fire(Game& g, int fx, int fy, int tx, int ty);
void ATR_vs_AFV_Defensive_Fire(Game& g, int fx, int fy, int tx, int ty);
void ATR_vs_AFV_Advancing_Fire(Game& g, int fx, int fy, int tx, int ty);
void Flame_Thrower_vs_AFV_Fire(Game& g, int fx, int fy, int tx, int ty);
void Flame_Thrower_vs_AFV_First_Fire(Game& g, int fx, int fy, int tx, int ty);
void Flame_Thrower_vs_AFV_Defensive_Fire(Game& g, int fx, int fy, int tx, int ty);
void Flame_Thrower_vs_AFV_Advancing_Fire(Game& g, int fx, int fy, int tx, int ty);
void MOL_P_vs_AFV_Fire(Game& g, int fx, int fy, int tx, int ty);
void MOL_P_vs_AFV_First_Fire(Game& g, int fx, int fy, int tx, int ty);
void MOL_P_vs_AFV_Defensive_Fire(Game& g, int fx, int fy, int tx, int ty);
void MOL_P_vs_AFV_Advancing_Fire(Game& g, int fx, int fy, int tx, int ty);

// --- a light anti-tank weapon or the Molotov projector at a hex: the personnel of a building or
// the crew of an emplaced gun, or (handed over) the hex's vehicle
enum class AntiTankFamily { LightAntiTank, MolotovProjector };
void Anti_Tank_Weapon_Fire(Game& g, AntiTankFamily family, FireSegment segment, int fx, int fy, int tx, int ty);

void LATW_Fire(Game& g, int fx, int fy, int tx, int ty);
void LATW_First_Fire(Game& g, int fx, int fy, int tx, int ty);
void LATW_Defensive_Fire(Game& g, int fx, int fy, int tx, int ty);
void LATW_Advancing_Fire(Game& g, int fx, int fy, int tx, int ty);
void MOL_P_Fire(Game& g, int fx, int fy, int tx, int ty);
void MOL_P_First_Fire(Game& g, int fx, int fy, int tx, int ty);
void MOL_P_Defensive_Fire(Game& g, int fx, int fy, int tx, int ty);
void MOL_P_Advancing_Fire(Game& g, int fx, int fy, int tx, int ty);

// --- a light mortar: HE at a hex in every fire segment; Smoke and WP (Fire and Defensive Fire)
enum class MortarRound { HE, Smoke, WP };
void Light_Mortar_Shot(Game& g, MortarRound round, FireSegment segment, int fx, int fy, int tx, int ty);

void Light_Mortar_Fire(Game& g, int fx, int fy, int tx, int ty);
void Light_Mortar_First_Fire(Game& g, int fx, int fy, int tx, int ty);
void Light_Mortar_Defensive_Fire(Game& g, int fx, int fy, int tx, int ty);
void Light_Mortar_Advancing_Fire(Game& g, int fx, int fy, int tx, int ty);
// `smoke` 1 for Smoke, 0 for WP.
void Light_Mortar_Smoke_WP_Fire(Game& g, int smoke, int fx, int fy, int tx, int ty);
void Light_Mortar_Smoke_WP_Defensive_Fire(Game& g, int smoke, int fx, int fy, int tx, int ty);

} // namespace gh
