/*
 * Declares hit estimators for a vehicle's main armament and its machine guns, with choosers built
 * on them. Each is written once, taking an EstimateCopy parameter. The inline wrappers below each
 * bind that parameter to one segment's copy (Fire, DefensiveFire, AdvancingFire or FirstFire) and
 * forward every other argument unchanged and in order. A caller in a given segment names its
 * wrapper instead of passing the copy. Arguments follow one order throughout: game, copy, vehicle,
 * then any kind, ammo, mode or weapon selector, then any display argument, then two hexes as fx,
 * fy and tx, ty.
 */
#pragma once
// The hit estimators of a vehicle's weapons: its main armament (HE at a hex, a mortar carrier's
// mortar, armour-piercing fire at a vehicle, Smoke and WP) and its three machine guns (bow,
// coaxial, anti-aircraft) against personnel and against an exposed crew; with the choosers that
// run them for the computer's searches. One routine per family, the copy as a parameter.

#include "ai/estimate/estimate_frame.h"

namespace gh {

// Only declared here. Every routine takes the game by reference, so includers need not see its
// definition.
class Game;

// The int result is handed back unchanged by every wrapper below that calls this routine, as it is
// for every other routine here.
int AFV_MA_HE_vs_Hex(Game& g, EstimateCopy copy, int afv, int display, int fx, int fy, int tx, int ty);
// targetKind: 1 the personnel of the hex, 0 the vehicle in it.
int AFV_MA_MTR(Game& g, EstimateCopy copy, int afv, int targetKind, int display, int fx, int fy, int tx, int ty);
// The ammo selector passes straight through the wrappers. This header gives it no named values.
int AFV_MA_AP_vs_AFV(Game& g, EstimateCopy copy, int afv, int ammo, int display, int fx, int fy, int tx, int ty);
// Unlike the HE, mortar and AP estimators, this one takes a mode and no display argument.
int AFV_MA_Smoke(Game& g, EstimateCopy copy, int afv, int mode, int fx, int fy, int tx, int ty);
// The choosers take no display, ammo or mode argument: only the vehicle and the two hexes, plus
// the weapon for the machine-gun choosers.
int Choose_AFV_MA_Attack_vs_Hex(Game& g, EstimateCopy copy, int afv, int fx, int fy, int tx, int ty);
int Choose_AFV_MA_Attack_vs_AFV(Game& g, EstimateCopy copy, int afv, int fx, int fy, int tx, int ty);
int Choose_AFV_MA_Smoke_Attack(Game& g, EstimateCopy copy, int afv, int fx, int fy, int tx, int ty);
// weapon: AFV_WEAPON_BOW, AFV_WEAPON_COAX or AFV_WEAPON_AAMG.
int AFV_MG_vs_Personnel(Game& g, EstimateCopy copy, int afv, int weapon, int display, int fx, int fy, int tx, int ty);
// It shares the personnel estimator's weapon selector, so one value of AFV_WEAPON_BOW,
// AFV_WEAPON_COAX or AFV_WEAPON_AAMG serves both.
int AFV_MG_vs_AFV(Game& g, EstimateCopy copy, int afv, int weapon, int display, int fx, int fy, int tx, int ty);
int Choose_AFV_MG_Attack_vs_Personnel(Game& g, EstimateCopy copy, int afv, int weapon, int fx, int fy, int tx, int ty);
int Choose_AFV_MG_Attack_vs_AFV(Game& g, EstimateCopy copy, int afv, int weapon, int fx, int fy, int tx, int ty);

// There is one wrapper per copy, four in all. Each fixes the copy and forwards display and both
// hexes unchanged.
inline int Odds_AFV_MA_HE_vs_Hex_Fire(Game& g, int afv, int display, int fx, int fy, int tx, int ty) { return AFV_MA_HE_vs_Hex(g, EstimateCopy::Fire, afv, display, fx, fy, tx, ty); }
inline int Odds_AFV_MA_HE_vs_Hex_Defensive_Fire(Game& g, int afv, int display, int fx, int fy, int tx, int ty) { return AFV_MA_HE_vs_Hex(g, EstimateCopy::DefensiveFire, afv, display, fx, fy, tx, ty); }
inline int Odds_AFV_MA_HE_vs_Hex_Advancing_Fire(Game& g, int afv, int display, int fx, int fy, int tx, int ty) { return AFV_MA_HE_vs_Hex(g, EstimateCopy::AdvancingFire, afv, display, fx, fy, tx, ty); }
inline int Odds_AFV_MA_HE_vs_Hex_First_Fire(Game& g, int afv, int display, int fx, int fy, int tx, int ty) { return AFV_MA_HE_vs_Hex(g, EstimateCopy::FirstFire, afv, display, fx, fy, tx, ty); }

// These wrappers name targetKind kind. It keeps the same meaning: 1 for the hex's personnel, 0 for
// its vehicle.
inline int Odds_AFV_MA_MTR_Fire(Game& g, int afv, int kind, int display, int fx, int fy, int tx, int ty) { return AFV_MA_MTR(g, EstimateCopy::Fire, afv, kind, display, fx, fy, tx, ty); }
inline int Odds_AFV_MA_MTR_Defensive_Fire(Game& g, int afv, int kind, int display, int fx, int fy, int tx, int ty) { return AFV_MA_MTR(g, EstimateCopy::DefensiveFire, afv, kind, display, fx, fy, tx, ty); }
inline int Odds_AFV_MA_MTR_Advancing_Fire(Game& g, int afv, int kind, int display, int fx, int fy, int tx, int ty) { return AFV_MA_MTR(g, EstimateCopy::AdvancingFire, afv, kind, display, fx, fy, tx, ty); }
inline int Odds_AFV_MA_MTR_First_Fire(Game& g, int afv, int kind, int display, int fx, int fy, int tx, int ty) { return AFV_MA_MTR(g, EstimateCopy::FirstFire, afv, kind, display, fx, fy, tx, ty); }

// The ammo and display arguments are forwarded as given.
inline int Odds_AFV_MA_AP_vs_AFV_Fire(Game& g, int afv, int ammo, int display, int fx, int fy, int tx, int ty) { return AFV_MA_AP_vs_AFV(g, EstimateCopy::Fire, afv, ammo, display, fx, fy, tx, ty); }
inline int Odds_AFV_MA_AP_vs_AFV_Defensive_Fire(Game& g, int afv, int ammo, int display, int fx, int fy, int tx, int ty) { return AFV_MA_AP_vs_AFV(g, EstimateCopy::DefensiveFire, afv, ammo, display, fx, fy, tx, ty); }
inline int Odds_AFV_MA_AP_vs_AFV_Advancing_Fire(Game& g, int afv, int ammo, int display, int fx, int fy, int tx, int ty) { return AFV_MA_AP_vs_AFV(g, EstimateCopy::AdvancingFire, afv, ammo, display, fx, fy, tx, ty); }
inline int Odds_AFV_MA_AP_vs_AFV_First_Fire(Game& g, int afv, int ammo, int display, int fx, int fy, int tx, int ty) { return AFV_MA_AP_vs_AFV(g, EstimateCopy::FirstFire, afv, ammo, display, fx, fy, tx, ty); }

// Only the Fire and DefensiveFire copies have Smoke wrappers. Any other copy has to call
// AFV_MA_Smoke with the copy itself.
inline int Odds_AFV_MA_Smoke_Fire(Game& g, int afv, int mode, int fx, int fy, int tx, int ty) { return AFV_MA_Smoke(g, EstimateCopy::Fire, afv, mode, fx, fy, tx, ty); }
inline int Odds_AFV_MA_Smoke_Defensive_Fire(Game& g, int afv, int mode, int fx, int fy, int tx, int ty) { return AFV_MA_Smoke(g, EstimateCopy::DefensiveFire, afv, mode, fx, fy, tx, ty); }

// These are the main-armament choosers against a hex and against a vehicle, each with all four
// copies.
inline int Choose_AFV_MA_Attack_vs_Hex_Fire(Game& g, int afv, int fx, int fy, int tx, int ty) { return Choose_AFV_MA_Attack_vs_Hex(g, EstimateCopy::Fire, afv, fx, fy, tx, ty); }
inline int Choose_AFV_MA_Attack_vs_Hex_Defensive_Fire(Game& g, int afv, int fx, int fy, int tx, int ty) { return Choose_AFV_MA_Attack_vs_Hex(g, EstimateCopy::DefensiveFire, afv, fx, fy, tx, ty); }
inline int Choose_AFV_MA_Attack_vs_Hex_Advancing_Fire(Game& g, int afv, int fx, int fy, int tx, int ty) { return Choose_AFV_MA_Attack_vs_Hex(g, EstimateCopy::AdvancingFire, afv, fx, fy, tx, ty); }
inline int Choose_AFV_MA_Attack_vs_Hex_First_Fire(Game& g, int afv, int fx, int fy, int tx, int ty) { return Choose_AFV_MA_Attack_vs_Hex(g, EstimateCopy::FirstFire, afv, fx, fy, tx, ty); }
inline int Choose_AFV_MA_Attack_vs_AFV_Fire(Game& g, int afv, int fx, int fy, int tx, int ty) { return Choose_AFV_MA_Attack_vs_AFV(g, EstimateCopy::Fire, afv, fx, fy, tx, ty); }
inline int Choose_AFV_MA_Attack_vs_AFV_Defensive_Fire(Game& g, int afv, int fx, int fy, int tx, int ty) { return Choose_AFV_MA_Attack_vs_AFV(g, EstimateCopy::DefensiveFire, afv, fx, fy, tx, ty); }
inline int Choose_AFV_MA_Attack_vs_AFV_Advancing_Fire(Game& g, int afv, int fx, int fy, int tx, int ty) { return Choose_AFV_MA_Attack_vs_AFV(g, EstimateCopy::AdvancingFire, afv, fx, fy, tx, ty); }
inline int Choose_AFV_MA_Attack_vs_AFV_First_Fire(Game& g, int afv, int fx, int fy, int tx, int ty) { return Choose_AFV_MA_Attack_vs_AFV(g, EstimateCopy::FirstFire, afv, fx, fy, tx, ty); }
// As with the Smoke estimator, only the Fire and DefensiveFire copies have Smoke chooser wrappers.
inline int Choose_AFV_MA_Smoke_Attack_Fire(Game& g, int afv, int fx, int fy, int tx, int ty) { return Choose_AFV_MA_Smoke_Attack(g, EstimateCopy::Fire, afv, fx, fy, tx, ty); }
inline int Choose_AFV_MA_Smoke_Attack_Defensive_Fire(Game& g, int afv, int fx, int fy, int tx, int ty) { return Choose_AFV_MA_Smoke_Attack(g, EstimateCopy::DefensiveFire, afv, fx, fy, tx, ty); }

// These are the machine-gun estimators with all four copies. The weapon is forwarded with no check
// here.
inline int Odds_AFV_MG_vs_Personnel_Fire(Game& g, int afv, int weapon, int display, int fx, int fy, int tx, int ty) { return AFV_MG_vs_Personnel(g, EstimateCopy::Fire, afv, weapon, display, fx, fy, tx, ty); }
inline int Odds_AFV_MG_vs_Personnel_Defensive_Fire(Game& g, int afv, int weapon, int display, int fx, int fy, int tx, int ty) { return AFV_MG_vs_Personnel(g, EstimateCopy::DefensiveFire, afv, weapon, display, fx, fy, tx, ty); }
inline int Odds_AFV_MG_vs_Personnel_Advancing_Fire(Game& g, int afv, int weapon, int display, int fx, int fy, int tx, int ty) { return AFV_MG_vs_Personnel(g, EstimateCopy::AdvancingFire, afv, weapon, display, fx, fy, tx, ty); }
inline int Odds_AFV_MG_vs_Personnel_First_Fire(Game& g, int afv, int weapon, int display, int fx, int fy, int tx, int ty) { return AFV_MG_vs_Personnel(g, EstimateCopy::FirstFire, afv, weapon, display, fx, fy, tx, ty); }
inline int Odds_AFV_MG_vs_AFV_Fire(Game& g, int afv, int weapon, int display, int fx, int fy, int tx, int ty) { return AFV_MG_vs_AFV(g, EstimateCopy::Fire, afv, weapon, display, fx, fy, tx, ty); }
inline int Odds_AFV_MG_vs_AFV_Defensive_Fire(Game& g, int afv, int weapon, int display, int fx, int fy, int tx, int ty) { return AFV_MG_vs_AFV(g, EstimateCopy::DefensiveFire, afv, weapon, display, fx, fy, tx, ty); }
inline int Odds_AFV_MG_vs_AFV_Advancing_Fire(Game& g, int afv, int weapon, int display, int fx, int fy, int tx, int ty) { return AFV_MG_vs_AFV(g, EstimateCopy::AdvancingFire, afv, weapon, display, fx, fy, tx, ty); }
inline int Odds_AFV_MG_vs_AFV_First_Fire(Game& g, int afv, int weapon, int display, int fx, int fy, int tx, int ty) { return AFV_MG_vs_AFV(g, EstimateCopy::FirstFire, afv, weapon, display, fx, fy, tx, ty); }

// These are the machine-gun choosers against personnel and against a vehicle. Each takes the
// weapon but no display argument.
inline int Choose_AFV_MG_Attack_vs_Personnel_Fire(Game& g, int afv, int weapon, int fx, int fy, int tx, int ty) { return Choose_AFV_MG_Attack_vs_Personnel(g, EstimateCopy::Fire, afv, weapon, fx, fy, tx, ty); }
inline int Choose_AFV_MG_Attack_vs_Personnel_Defensive_Fire(Game& g, int afv, int weapon, int fx, int fy, int tx, int ty) { return Choose_AFV_MG_Attack_vs_Personnel(g, EstimateCopy::DefensiveFire, afv, weapon, fx, fy, tx, ty); }
inline int Choose_AFV_MG_Attack_vs_Personnel_Advancing_Fire(Game& g, int afv, int weapon, int fx, int fy, int tx, int ty) { return Choose_AFV_MG_Attack_vs_Personnel(g, EstimateCopy::AdvancingFire, afv, weapon, fx, fy, tx, ty); }
inline int Choose_AFV_MG_Attack_vs_Personnel_First_Fire(Game& g, int afv, int weapon, int fx, int fy, int tx, int ty) { return Choose_AFV_MG_Attack_vs_Personnel(g, EstimateCopy::FirstFire, afv, weapon, fx, fy, tx, ty); }
inline int Choose_AFV_MG_Attack_vs_AFV_Fire(Game& g, int afv, int weapon, int fx, int fy, int tx, int ty) { return Choose_AFV_MG_Attack_vs_AFV(g, EstimateCopy::Fire, afv, weapon, fx, fy, tx, ty); }
inline int Choose_AFV_MG_Attack_vs_AFV_Defensive_Fire(Game& g, int afv, int weapon, int fx, int fy, int tx, int ty) { return Choose_AFV_MG_Attack_vs_AFV(g, EstimateCopy::DefensiveFire, afv, weapon, fx, fy, tx, ty); }
inline int Choose_AFV_MG_Attack_vs_AFV_Advancing_Fire(Game& g, int afv, int weapon, int fx, int fy, int tx, int ty) { return Choose_AFV_MG_Attack_vs_AFV(g, EstimateCopy::AdvancingFire, afv, weapon, fx, fy, tx, ty); }
inline int Choose_AFV_MG_Attack_vs_AFV_First_Fire(Game& g, int afv, int weapon, int fx, int fy, int tx, int ty) { return Choose_AFV_MG_Attack_vs_AFV(g, EstimateCopy::FirstFire, afv, weapon, fx, fy, tx, ty); }

} // namespace gh
