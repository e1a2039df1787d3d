/*
 * Gives each estimator family one call per fire segment: every inline wrapper fixes an
 * EstimateCopy and passes its other arguments on unchanged, so a rule change belongs in the family
 * routine, not the wrappers. The choosers run the estimates with display 0. In the armour-piercing
 * estimate that 0 ends the work before the to-kill stage when the to-hit number is at or below the
 * copy's search threshold. Smoke and WP wrappers pass a mode where the others pass display.
 */
#pragma once
// The hit estimators of guns (a crew unit and its OrdnanceRecord): a mortar or another gun's HE
// at the personnel of a hex, Smoke and WP, a mortar or armour-piercing fire at a vehicle; and
// the choosers that run them for the computer's target searches. One routine per weapon family
// with the fire segment's copy as a parameter; every named member is a one-line entry point.

#include "ai/estimate/estimate_frame.h"

namespace gh {

// A forward declaration is enough, since every routine takes the game by reference.
class Game;

// Families (the copy and the mode as parameters).
int Ordnance_MTR_vs_Hex(Game& g, EstimateCopy copy, int crew, int gun, int display, int fx, int fy, int tx, int ty);
// It has the same signature as the mortar routine, and each has four copy wrappers below.
int Ordnance_HE_vs_Hex(Game& g, EstimateCopy copy, int crew, int gun, int display, int fx, int fy, int tx, int ty);
// Smoke (mode 1) or WP (mode 0); search mode only, Fire and Defensive Fire copies.
int Ordnance_MTR_Smoke(Game& g, EstimateCopy copy, int crew, int gun, int mode, int fx, int fy, int tx, int ty);
// Like the mortar Smoke routine, it has wrappers only for Fire and Defensive Fire.
int Ordnance_Smoke(Game& g, EstimateCopy copy, int crew, int gun, int mode, int fx, int fy, int tx, int ty);
// It returns 0 against a vehicle whose four armour factors are all 8 or more while its side still
// has a unit off the map, and writes the third mortar odds field.
int Ordnance_MTR_vs_AFV(Game& g, EstimateCopy copy, int crew, int gun, int display, int fx, int fy, int tx, int ty);
// ammo: AMMO_AP, AMMO_APCR, AMMO_APDS or AMMO_HEAT. The result is the to-kill number.
int Ordnance_AP_vs_AFV(Game& g, EstimateCopy copy, int crew, int gun, int ammo, int display, int fx, int fy, int tx, int ty);
int Choose_Ordnance_Attack_vs_Hex(Game& g, EstimateCopy copy, int crew, int gun, int fx, int fy, int tx, int ty);
int Choose_Ordnance_Smoke_Attack(Game& g, EstimateCopy copy, int crew, int gun, int fx, int fy, int tx, int ty);
// A mortar gun gets only the mortar estimate. Any other known gun tries AP, APCR, APDS, then HEAT
// and takes the first with a result of 1 or more, so an earlier ammunition wins over a better
// later one.
int Choose_Ordnance_Attack_vs_AFV(Game& g, EstimateCopy copy, int crew, int gun, int fx, int fy, int tx, int ty);

// Mortar against a hex.
inline int Odds_Ordnance_MTR_vs_Hex_Fire(Game& g, int crew, int gun, int display, int fx, int fy, int tx, int ty) { return Ordnance_MTR_vs_Hex(g, EstimateCopy::Fire, crew, gun, display, fx, fy, tx, ty); }
// The four mortar-against-hex wrappers differ only in the copy; display passes through as given.
inline int Odds_Ordnance_MTR_vs_Hex_Defensive_Fire(Game& g, int crew, int gun, int display, int fx, int fy, int tx, int ty) { return Ordnance_MTR_vs_Hex(g, EstimateCopy::DefensiveFire, crew, gun, display, fx, fy, tx, ty); }
inline int Odds_Ordnance_MTR_vs_Hex_Advancing_Fire(Game& g, int crew, int gun, int display, int fx, int fy, int tx, int ty) { return Ordnance_MTR_vs_Hex(g, EstimateCopy::AdvancingFire, crew, gun, display, fx, fy, tx, ty); }
inline int Odds_Ordnance_MTR_vs_Hex_First_Fire(Game& g, int crew, int gun, int display, int fx, int fy, int tx, int ty) { return Ordnance_MTR_vs_Hex(g, EstimateCopy::FirstFire, crew, gun, display, fx, fy, tx, ty); }

// HE against a hex.
inline int Odds_Ordnance_HE_vs_Hex_Fire(Game& g, int crew, int gun, int display, int fx, int fy, int tx, int ty) { return Ordnance_HE_vs_Hex(g, EstimateCopy::Fire, crew, gun, display, fx, fy, tx, ty); }
inline int Odds_Ordnance_HE_vs_Hex_Defensive_Fire(Game& g, int crew, int gun, int display, int fx, int fy, int tx, int ty) { return Ordnance_HE_vs_Hex(g, EstimateCopy::DefensiveFire, crew, gun, display, fx, fy, tx, ty); }
inline int Odds_Ordnance_HE_vs_Hex_Advancing_Fire(Game& g, int crew, int gun, int display, int fx, int fy, int tx, int ty) { return Ordnance_HE_vs_Hex(g, EstimateCopy::AdvancingFire, crew, gun, display, fx, fy, tx, ty); }
inline int Odds_Ordnance_HE_vs_Hex_First_Fire(Game& g, int crew, int gun, int display, int fx, int fy, int tx, int ty) { return Ordnance_HE_vs_Hex(g, EstimateCopy::FirstFire, crew, gun, display, fx, fy, tx, ty); }

// Smoke and WP.
inline int Odds_Ordnance_MTR_Smoke_Fire(Game& g, int crew, int gun, int mode, int fx, int fy, int tx, int ty) { return Ordnance_MTR_Smoke(g, EstimateCopy::Fire, crew, gun, mode, fx, fy, tx, ty); }
// Smoke wrappers pass mode where the hex estimates pass display: 1 for Smoke, 0 for WP.
inline int Odds_Ordnance_MTR_Smoke_Defensive_Fire(Game& g, int crew, int gun, int mode, int fx, int fy, int tx, int ty) { return Ordnance_MTR_Smoke(g, EstimateCopy::DefensiveFire, crew, gun, mode, fx, fy, tx, ty); }
inline int Odds_Ordnance_Smoke_Fire(Game& g, int crew, int gun, int mode, int fx, int fy, int tx, int ty) { return Ordnance_Smoke(g, EstimateCopy::Fire, crew, gun, mode, fx, fy, tx, ty); }
inline int Odds_Ordnance_Smoke_Defensive_Fire(Game& g, int crew, int gun, int mode, int fx, int fy, int tx, int ty) { return Ordnance_Smoke(g, EstimateCopy::DefensiveFire, crew, gun, mode, fx, fy, tx, ty); }

// Mortar against a vehicle.
inline int Odds_Ordnance_MTR_vs_AFV_Fire(Game& g, int crew, int gun, int display, int fx, int fy, int tx, int ty) { return Ordnance_MTR_vs_AFV(g, EstimateCopy::Fire, crew, gun, display, fx, fy, tx, ty); }
// Against a vehicle, a gun that already used Defensive Fire is still rated at a target one hex
// away; farther targets give 0.
inline int Odds_Ordnance_MTR_vs_AFV_Defensive_Fire(Game& g, int crew, int gun, int display, int fx, int fy, int tx, int ty) { return Ordnance_MTR_vs_AFV(g, EstimateCopy::DefensiveFire, crew, gun, display, fx, fy, tx, ty); }
// Advancing Fire only adds the copy's advancing term to the sum; its tests are those of Fire.
inline int Odds_Ordnance_MTR_vs_AFV_Advancing_Fire(Game& g, int crew, int gun, int display, int fx, int fy, int tx, int ty) { return Ordnance_MTR_vs_AFV(g, EstimateCopy::AdvancingFire, crew, gun, display, fx, fy, tx, ty); }
// First Fire needs a moved vehicle of the target side, a firer outside a building hex and a mortar
// range check, and adds 2 to the sum.
inline int Odds_Ordnance_MTR_vs_AFV_First_Fire(Game& g, int crew, int gun, int display, int fx, int fy, int tx, int ty) { return Ordnance_MTR_vs_AFV(g, EstimateCopy::FirstFire, crew, gun, display, fx, fy, tx, ty); }

// Armour-piercing fire against a vehicle.
inline int Odds_Ordnance_AP_vs_AFV_Fire(Game& g, int crew, int gun, int ammo, int display, int fx, int fy, int tx, int ty) { return Ordnance_AP_vs_AFV(g, EstimateCopy::Fire, crew, gun, ammo, display, fx, fy, tx, ty); }
// The Defensive Fire wrapper gives 0 for a gun that already used Defensive Fire, at any distance.
inline int Odds_Ordnance_AP_vs_AFV_Defensive_Fire(Game& g, int crew, int gun, int ammo, int display, int fx, int fy, int tx, int ty) { return Ordnance_AP_vs_AFV(g, EstimateCopy::DefensiveFire, crew, gun, ammo, display, fx, fy, tx, ty); }
inline int Odds_Ordnance_AP_vs_AFV_Advancing_Fire(Game& g, int crew, int gun, int ammo, int display, int fx, int fy, int tx, int ty) { return Ordnance_AP_vs_AFV(g, EstimateCopy::AdvancingFire, crew, gun, ammo, display, fx, fy, tx, ty); }
// First Fire adds the moved-target tests and a fire count, and rates the vehicle as moving by what
// it did this segment.
inline int Odds_Ordnance_AP_vs_AFV_First_Fire(Game& g, int crew, int gun, int ammo, int display, int fx, int fy, int tx, int ty) { return Ordnance_AP_vs_AFV(g, EstimateCopy::FirstFire, crew, gun, ammo, display, fx, fy, tx, ty); }

// Choosers.
inline int Choose_Ordnance_Attack_vs_Hex_Fire(Game& g, int crew, int gun, int fx, int fy, int tx, int ty) { return Choose_Ordnance_Attack_vs_Hex(g, EstimateCopy::Fire, crew, gun, fx, fy, tx, ty); }
inline int Choose_Ordnance_Attack_vs_Hex_Defensive_Fire(Game& g, int crew, int gun, int fx, int fy, int tx, int ty) { return Choose_Ordnance_Attack_vs_Hex(g, EstimateCopy::DefensiveFire, crew, gun, fx, fy, tx, ty); }
inline int Choose_Ordnance_Attack_vs_Hex_Advancing_Fire(Game& g, int crew, int gun, int fx, int fy, int tx, int ty) { return Choose_Ordnance_Attack_vs_Hex(g, EstimateCopy::AdvancingFire, crew, gun, fx, fy, tx, ty); }
inline int Choose_Ordnance_Attack_vs_Hex_First_Fire(Game& g, int crew, int gun, int fx, int fy, int tx, int ty) { return Choose_Ordnance_Attack_vs_Hex(g, EstimateCopy::FirstFire, crew, gun, fx, fy, tx, ty); }
inline int Choose_Ordnance_Smoke_Attack_Fire(Game& g, int crew, int gun, int fx, int fy, int tx, int ty) { return Choose_Ordnance_Smoke_Attack(g, EstimateCopy::Fire, crew, gun, fx, fy, tx, ty); }
inline int Choose_Ordnance_Smoke_Attack_Defensive_Fire(Game& g, int crew, int gun, int fx, int fy, int tx, int ty) { return Choose_Ordnance_Smoke_Attack(g, EstimateCopy::DefensiveFire, crew, gun, fx, fy, tx, ty); }
// The vehicle choosers return Choose_Attack's result for the first ammunition that works, or, when
// none does, the HEAT estimate's own value.
inline int Choose_Ordnance_Attack_vs_AFV_Fire(Game& g, int crew, int gun, int fx, int fy, int tx, int ty) { return Choose_Ordnance_Attack_vs_AFV(g, EstimateCopy::Fire, crew, gun, fx, fy, tx, ty); }
inline int Choose_Ordnance_Attack_vs_AFV_Defensive_Fire(Game& g, int crew, int gun, int fx, int fy, int tx, int ty) { return Choose_Ordnance_Attack_vs_AFV(g, EstimateCopy::DefensiveFire, crew, gun, fx, fy, tx, ty); }
inline int Choose_Ordnance_Attack_vs_AFV_Advancing_Fire(Game& g, int crew, int gun, int fx, int fy, int tx, int ty) { return Choose_Ordnance_Attack_vs_AFV(g, EstimateCopy::AdvancingFire, crew, gun, fx, fy, tx, ty); }
inline int Choose_Ordnance_Attack_vs_AFV_First_Fire(Game& g, int crew, int gun, int fx, int fy, int tx, int ty) { return Choose_Ordnance_Attack_vs_AFV(g, EstimateCopy::FirstFire, crew, gun, fx, fy, tx, ty); }

} // namespace gh
