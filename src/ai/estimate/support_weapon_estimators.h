/*
 * Declares the hit estimators for support weapons carried by a unit, and the named wrappers that
 * bind each estimator to one fire segment copy. Every family routine takes the game, an
 * EstimateCopy, the carrying unit, the support weapon index sw, the firing hex (fx, fy) and the
 * target hex (tx, ty). The wrappers only fix the copy, and for light anti-tank weapons the molotov
 * flag. A caller can therefore reach any estimator by name with a plain argument list. The header
 * keeps no state of its own. Any state read or changed goes through the Game reference.
 */
#pragma once
// The hit estimators of support weapons carried by a unit: light mortars, light anti-tank weapons
// and the Molotov projector, anti-tank rifles and flame throwers. One routine per family with the
// fire segment's copy as a parameter; every named member is a one-line entry point.

#include "ai/estimate/estimate_frame.h"

namespace gh {

// A forward declaration is enough here, because every function in this header takes the game only
// by reference.
class Game;

// The estimator takes its arguments in a fixed order: copy first, then unit and sw, the display
// flag, the firing hex, and last the target hex. The Odds_ wrappers below pass display through
// unchanged and never set it themselves.
int Light_MTR_vs_Personnel(Game& g, EstimateCopy copy, int unit, int sw, int display, int fx, int fy, int tx, int ty);
int Light_MTR_vs_AFV(Game& g, EstimateCopy copy, int unit, int sw, int display, int fx, int fy, int tx, int ty);
// The choosers take the same unit, weapon and hexes as the estimators but no display flag. Each
// Choose_ wrapper therefore has one parameter fewer than the Odds_ wrapper for the same copy.
int Choose_Light_MTR_Attack_vs_Personnel(Game& g, EstimateCopy copy, int unit, int sw, int fx, int fy, int tx, int ty);
int Choose_Light_MTR_Attack_vs_AFV(Game& g, EstimateCopy copy, int unit, int sw, int fx, int fy, int tx, int ty);

// Light anti-tank weapons (molotov false) and the Molotov projector (molotov true).
int LATW_vs_Personnel(Game& g, EstimateCopy copy, bool molotov, int unit, int sw, int display, int fx, int fy, int tx, int ty);
// The molotov flag comes right after copy, in the same place as in LATW_vs_Personnel. One routine
// per target kind thus serves both the light anti-tank weapons and the projector, and the wrappers
// below choose between them by this one argument.
int LATW_vs_AFV(Game& g, EstimateCopy copy, bool molotov, int unit, int sw, int display, int fx, int fy, int tx, int ty);
// The choosers take no molotov flag, and none of the Choose_LATW wrappers below pass one.
int Choose_LATW_Attack_vs_Personnel(Game& g, EstimateCopy copy, int unit, int sw, int fx, int fy, int tx, int ty);
int Choose_LATW_Attack_vs_AFV(Game& g, EstimateCopy copy, int unit, int sw, int fx, int fy, int tx, int ty);

// Anti-tank rifles and flame throwers: the target window's estimators (always display mode) and
// the computer's own against a vehicle.
int ATR_vs_Personnel(Game& g, EstimateCopy copy, int unit, int sw, int fx, int fy, int tx, int ty);
// The anti-tank rifle and flame thrower estimators take no display parameter at all. Their target
// window wrappers below still accept one, so those wrappers keep the same parameter list as the
// light mortar and LATW Odds_ wrappers.
int ATR_vs_AFV(Game& g, EstimateCopy copy, int unit, int sw, int fx, int fy, int tx, int ty);
// The computer's variant has no display slot, either in the routine or in its wrappers. The
// wrappers below bind it to the Fire, Defensive Fire and Advancing Fire copies.
int ATR_vs_AFV_Computer(Game& g, EstimateCopy copy, int unit, int sw, int fx, int fy, int tx, int ty);
// The flame thrower wrappers for personnel and for vehicles below are bound to the Fire, Defensive
// Fire and First Fire copies.
int FT_vs_Personnel(Game& g, EstimateCopy copy, int unit, int sw, int fx, int fy, int tx, int ty);
int FT_vs_AFV(Game& g, EstimateCopy copy, int unit, int sw, int fx, int fy, int tx, int ty);
// The wrappers below bind this routine to the Fire and Defensive Fire copies.
int FT_vs_AFV_Computer(Game& g, EstimateCopy copy, int unit, int sw, int fx, int fy, int tx, int ty);

// Each wrapper forwards its arguments in their original order and inserts the EstimateCopy named
// by its suffix. Because the wrappers are inline, these one-line bodies can sit in a header that
// many source files include without clashing definitions.
inline int Odds_Light_MTR_vs_Personnel_Fire(Game& g, int unit, int sw, int display, int fx, int fy, int tx, int ty) { return Light_MTR_vs_Personnel(g, EstimateCopy::Fire, unit, sw, display, fx, fy, tx, ty); }
inline int Odds_Light_MTR_vs_Personnel_Defensive_Fire(Game& g, int unit, int sw, int display, int fx, int fy, int tx, int ty) { return Light_MTR_vs_Personnel(g, EstimateCopy::DefensiveFire, unit, sw, display, fx, fy, tx, ty); }
inline int Odds_Light_MTR_vs_Personnel_Advancing_Fire(Game& g, int unit, int sw, int display, int fx, int fy, int tx, int ty) { return Light_MTR_vs_Personnel(g, EstimateCopy::AdvancingFire, unit, sw, display, fx, fy, tx, ty); }
inline int Odds_Light_MTR_vs_Personnel_First_Fire(Game& g, int unit, int sw, int display, int fx, int fy, int tx, int ty) { return Light_MTR_vs_Personnel(g, EstimateCopy::FirstFire, unit, sw, display, fx, fy, tx, ty); }
// These are the same four copies aimed at a vehicle. Their parameter list is identical to the
// personnel wrappers above, so only the routine called differs.
inline int Odds_Light_MTR_vs_AFV_Fire(Game& g, int unit, int sw, int display, int fx, int fy, int tx, int ty) { return Light_MTR_vs_AFV(g, EstimateCopy::Fire, unit, sw, display, fx, fy, tx, ty); }
inline int Odds_Light_MTR_vs_AFV_Defensive_Fire(Game& g, int unit, int sw, int display, int fx, int fy, int tx, int ty) { return Light_MTR_vs_AFV(g, EstimateCopy::DefensiveFire, unit, sw, display, fx, fy, tx, ty); }
inline int Odds_Light_MTR_vs_AFV_Advancing_Fire(Game& g, int unit, int sw, int display, int fx, int fy, int tx, int ty) { return Light_MTR_vs_AFV(g, EstimateCopy::AdvancingFire, unit, sw, display, fx, fy, tx, ty); }
inline int Odds_Light_MTR_vs_AFV_First_Fire(Game& g, int unit, int sw, int display, int fx, int fy, int tx, int ty) { return Light_MTR_vs_AFV(g, EstimateCopy::FirstFire, unit, sw, display, fx, fy, tx, ty); }
// The chooser wrappers forward everything except a display argument, which the choosers do not
// take. The suffix alone picks the copy.
inline int Choose_Light_MTR_Attack_vs_Personnel_Fire(Game& g, int unit, int sw, int fx, int fy, int tx, int ty) { return Choose_Light_MTR_Attack_vs_Personnel(g, EstimateCopy::Fire, unit, sw, fx, fy, tx, ty); }
inline int Choose_Light_MTR_Attack_vs_Personnel_Defensive_Fire(Game& g, int unit, int sw, int fx, int fy, int tx, int ty) { return Choose_Light_MTR_Attack_vs_Personnel(g, EstimateCopy::DefensiveFire, unit, sw, fx, fy, tx, ty); }
inline int Choose_Light_MTR_Attack_vs_Personnel_Advancing_Fire(Game& g, int unit, int sw, int fx, int fy, int tx, int ty) { return Choose_Light_MTR_Attack_vs_Personnel(g, EstimateCopy::AdvancingFire, unit, sw, fx, fy, tx, ty); }
inline int Choose_Light_MTR_Attack_vs_Personnel_First_Fire(Game& g, int unit, int sw, int fx, int fy, int tx, int ty) { return Choose_Light_MTR_Attack_vs_Personnel(g, EstimateCopy::FirstFire, unit, sw, fx, fy, tx, ty); }
// The light mortar's vehicle choosers below are bound to the Fire, Defensive Fire and First Fire
// copies.
inline int Choose_Light_MTR_Attack_vs_AFV_Fire(Game& g, int unit, int sw, int fx, int fy, int tx, int ty) { return Choose_Light_MTR_Attack_vs_AFV(g, EstimateCopy::Fire, unit, sw, fx, fy, tx, ty); }
inline int Choose_Light_MTR_Attack_vs_AFV_Defensive_Fire(Game& g, int unit, int sw, int fx, int fy, int tx, int ty) { return Choose_Light_MTR_Attack_vs_AFV(g, EstimateCopy::DefensiveFire, unit, sw, fx, fy, tx, ty); }
inline int Choose_Light_MTR_Attack_vs_AFV_First_Fire(Game& g, int unit, int sw, int fx, int fy, int tx, int ty) { return Choose_Light_MTR_Attack_vs_AFV(g, EstimateCopy::FirstFire, unit, sw, fx, fy, tx, ty); }

// The LATW wrappers pass molotov as false, right after the copy. The display flag then passes
// through in the same slot as for the light mortar.
inline int Odds_LATW_vs_Personnel_Fire(Game& g, int unit, int sw, int display, int fx, int fy, int tx, int ty) { return LATW_vs_Personnel(g, EstimateCopy::Fire, false, unit, sw, display, fx, fy, tx, ty); }
inline int Odds_LATW_vs_Personnel_Defensive_Fire(Game& g, int unit, int sw, int display, int fx, int fy, int tx, int ty) { return LATW_vs_Personnel(g, EstimateCopy::DefensiveFire, false, unit, sw, display, fx, fy, tx, ty); }
inline int Odds_LATW_vs_Personnel_Advancing_Fire(Game& g, int unit, int sw, int display, int fx, int fy, int tx, int ty) { return LATW_vs_Personnel(g, EstimateCopy::AdvancingFire, false, unit, sw, display, fx, fy, tx, ty); }
inline int Odds_LATW_vs_Personnel_First_Fire(Game& g, int unit, int sw, int display, int fx, int fy, int tx, int ty) { return LATW_vs_Personnel(g, EstimateCopy::FirstFire, false, unit, sw, display, fx, fy, tx, ty); }
inline int Odds_LATW_vs_AFV_Fire(Game& g, int unit, int sw, int display, int fx, int fy, int tx, int ty) { return LATW_vs_AFV(g, EstimateCopy::Fire, false, unit, sw, display, fx, fy, tx, ty); }
inline int Odds_LATW_vs_AFV_Defensive_Fire(Game& g, int unit, int sw, int display, int fx, int fy, int tx, int ty) { return LATW_vs_AFV(g, EstimateCopy::DefensiveFire, false, unit, sw, display, fx, fy, tx, ty); }
inline int Odds_LATW_vs_AFV_Advancing_Fire(Game& g, int unit, int sw, int display, int fx, int fy, int tx, int ty) { return LATW_vs_AFV(g, EstimateCopy::AdvancingFire, false, unit, sw, display, fx, fy, tx, ty); }
inline int Odds_LATW_vs_AFV_First_Fire(Game& g, int unit, int sw, int display, int fx, int fy, int tx, int ty) { return LATW_vs_AFV(g, EstimateCopy::FirstFire, false, unit, sw, display, fx, fy, tx, ty); }
// The MOLP wrappers call the same two LATW routines with molotov set to true. That single argument
// is the only difference from the LATW wrapper with the same suffix.
inline int Odds_MOLP_vs_Personnel_Fire(Game& g, int unit, int sw, int display, int fx, int fy, int tx, int ty) { return LATW_vs_Personnel(g, EstimateCopy::Fire, true, unit, sw, display, fx, fy, tx, ty); }
inline int Odds_MOLP_vs_Personnel_Defensive_Fire(Game& g, int unit, int sw, int display, int fx, int fy, int tx, int ty) { return LATW_vs_Personnel(g, EstimateCopy::DefensiveFire, true, unit, sw, display, fx, fy, tx, ty); }
inline int Odds_MOLP_vs_Personnel_Advancing_Fire(Game& g, int unit, int sw, int display, int fx, int fy, int tx, int ty) { return LATW_vs_Personnel(g, EstimateCopy::AdvancingFire, true, unit, sw, display, fx, fy, tx, ty); }
inline int Odds_MOLP_vs_Personnel_First_Fire(Game& g, int unit, int sw, int display, int fx, int fy, int tx, int ty) { return LATW_vs_Personnel(g, EstimateCopy::FirstFire, true, unit, sw, display, fx, fy, tx, ty); }
inline int Odds_MOLP_vs_AFV_Fire(Game& g, int unit, int sw, int display, int fx, int fy, int tx, int ty) { return LATW_vs_AFV(g, EstimateCopy::Fire, true, unit, sw, display, fx, fy, tx, ty); }
inline int Odds_MOLP_vs_AFV_Defensive_Fire(Game& g, int unit, int sw, int display, int fx, int fy, int tx, int ty) { return LATW_vs_AFV(g, EstimateCopy::DefensiveFire, true, unit, sw, display, fx, fy, tx, ty); }
inline int Odds_MOLP_vs_AFV_Advancing_Fire(Game& g, int unit, int sw, int display, int fx, int fy, int tx, int ty) { return LATW_vs_AFV(g, EstimateCopy::AdvancingFire, true, unit, sw, display, fx, fy, tx, ty); }
inline int Odds_MOLP_vs_AFV_First_Fire(Game& g, int unit, int sw, int display, int fx, int fy, int tx, int ty) { return LATW_vs_AFV(g, EstimateCopy::FirstFire, true, unit, sw, display, fx, fy, tx, ty); }
// The LATW choosers are bound to all four copies, for personnel and for vehicles alike. They pass
// neither a display flag nor a molotov flag.
inline int Choose_LATW_Attack_vs_Personnel_Fire(Game& g, int unit, int sw, int fx, int fy, int tx, int ty) { return Choose_LATW_Attack_vs_Personnel(g, EstimateCopy::Fire, unit, sw, fx, fy, tx, ty); }
inline int Choose_LATW_Attack_vs_Personnel_Defensive_Fire(Game& g, int unit, int sw, int fx, int fy, int tx, int ty) { return Choose_LATW_Attack_vs_Personnel(g, EstimateCopy::DefensiveFire, unit, sw, fx, fy, tx, ty); }
inline int Choose_LATW_Attack_vs_Personnel_Advancing_Fire(Game& g, int unit, int sw, int fx, int fy, int tx, int ty) { return Choose_LATW_Attack_vs_Personnel(g, EstimateCopy::AdvancingFire, unit, sw, fx, fy, tx, ty); }
inline int Choose_LATW_Attack_vs_Personnel_First_Fire(Game& g, int unit, int sw, int fx, int fy, int tx, int ty) { return Choose_LATW_Attack_vs_Personnel(g, EstimateCopy::FirstFire, unit, sw, fx, fy, tx, ty); }
inline int Choose_LATW_Attack_vs_AFV_Fire(Game& g, int unit, int sw, int fx, int fy, int tx, int ty) { return Choose_LATW_Attack_vs_AFV(g, EstimateCopy::Fire, unit, sw, fx, fy, tx, ty); }
inline int Choose_LATW_Attack_vs_AFV_Defensive_Fire(Game& g, int unit, int sw, int fx, int fy, int tx, int ty) { return Choose_LATW_Attack_vs_AFV(g, EstimateCopy::DefensiveFire, unit, sw, fx, fy, tx, ty); }
inline int Choose_LATW_Attack_vs_AFV_Advancing_Fire(Game& g, int unit, int sw, int fx, int fy, int tx, int ty) { return Choose_LATW_Attack_vs_AFV(g, EstimateCopy::AdvancingFire, unit, sw, fx, fy, tx, ty); }
inline int Choose_LATW_Attack_vs_AFV_First_Fire(Game& g, int unit, int sw, int fx, int fy, int tx, int ty) { return Choose_LATW_Attack_vs_AFV(g, EstimateCopy::FirstFire, unit, sw, fx, fy, tx, ty); }

// The target window's anti-tank-rifle and flame-thrower members take a display flag that they
// do not read.
inline int Odds_ATR_vs_Personnel_Fire(Game& g, int unit, int sw, int, int fx, int fy, int tx, int ty) { return ATR_vs_Personnel(g, EstimateCopy::Fire, unit, sw, fx, fy, tx, ty); }
// Like the wrapper above, this drops the unnamed display argument and forwards the unit, the
// weapon and the hexes unchanged.
inline int Odds_ATR_vs_Personnel_Defensive_Fire(Game& g, int unit, int sw, int, int fx, int fy, int tx, int ty) { return ATR_vs_Personnel(g, EstimateCopy::DefensiveFire, unit, sw, fx, fy, tx, ty); }
inline int Odds_ATR_vs_Personnel_First_Fire(Game& g, int unit, int sw, int, int fx, int fy, int tx, int ty) { return ATR_vs_Personnel(g, EstimateCopy::FirstFire, unit, sw, fx, fy, tx, ty); }
// The anti-tank rifle's vehicle wrappers cover all four copies. Its personnel wrappers above are
// bound to Fire, Defensive Fire and First Fire.
inline int Odds_ATR_vs_AFV_Fire(Game& g, int unit, int sw, int, int fx, int fy, int tx, int ty) { return ATR_vs_AFV(g, EstimateCopy::Fire, unit, sw, fx, fy, tx, ty); }
inline int Odds_ATR_vs_AFV_Defensive_Fire(Game& g, int unit, int sw, int, int fx, int fy, int tx, int ty) { return ATR_vs_AFV(g, EstimateCopy::DefensiveFire, unit, sw, fx, fy, tx, ty); }
inline int Odds_ATR_vs_AFV_Advancing_Fire(Game& g, int unit, int sw, int, int fx, int fy, int tx, int ty) { return ATR_vs_AFV(g, EstimateCopy::AdvancingFire, unit, sw, fx, fy, tx, ty); }
inline int Odds_ATR_vs_AFV_First_Fire(Game& g, int unit, int sw, int, int fx, int fy, int tx, int ty) { return ATR_vs_AFV(g, EstimateCopy::FirstFire, unit, sw, fx, fy, tx, ty); }
// The computer wrappers have no unused slot. Their argument list goes straight from sw to the
// firing and target hexes.
inline int Odds_ATR_vs_AFV_Computer_Fire(Game& g, int unit, int sw, int fx, int fy, int tx, int ty) { return ATR_vs_AFV_Computer(g, EstimateCopy::Fire, unit, sw, fx, fy, tx, ty); }
inline int Odds_ATR_vs_AFV_Computer_Defensive_Fire(Game& g, int unit, int sw, int fx, int fy, int tx, int ty) { return ATR_vs_AFV_Computer(g, EstimateCopy::DefensiveFire, unit, sw, fx, fy, tx, ty); }
inline int Odds_ATR_vs_AFV_Computer_Advancing_Fire(Game& g, int unit, int sw, int fx, int fy, int tx, int ty) { return ATR_vs_AFV_Computer(g, EstimateCopy::AdvancingFire, unit, sw, fx, fy, tx, ty); }
// The flame thrower's target window wrappers discard display the same way as the anti-tank
// rifle's, so the two families share one parameter list.
inline int Odds_FT_vs_Personnel_Fire(Game& g, int unit, int sw, int, int fx, int fy, int tx, int ty) { return FT_vs_Personnel(g, EstimateCopy::Fire, unit, sw, fx, fy, tx, ty); }
inline int Odds_FT_vs_Personnel_Defensive_Fire(Game& g, int unit, int sw, int, int fx, int fy, int tx, int ty) { return FT_vs_Personnel(g, EstimateCopy::DefensiveFire, unit, sw, fx, fy, tx, ty); }
inline int Odds_FT_vs_Personnel_First_Fire(Game& g, int unit, int sw, int, int fx, int fy, int tx, int ty) { return FT_vs_Personnel(g, EstimateCopy::FirstFire, unit, sw, fx, fy, tx, ty); }
inline int Odds_FT_vs_AFV_Fire(Game& g, int unit, int sw, int, int fx, int fy, int tx, int ty) { return FT_vs_AFV(g, EstimateCopy::Fire, unit, sw, fx, fy, tx, ty); }
inline int Odds_FT_vs_AFV_Defensive_Fire(Game& g, int unit, int sw, int, int fx, int fy, int tx, int ty) { return FT_vs_AFV(g, EstimateCopy::DefensiveFire, unit, sw, fx, fy, tx, ty); }
inline int Odds_FT_vs_AFV_First_Fire(Game& g, int unit, int sw, int, int fx, int fy, int tx, int ty) { return FT_vs_AFV(g, EstimateCopy::FirstFire, unit, sw, fx, fy, tx, ty); }
// The flame thrower's computer wrappers, like the anti-tank rifle's, take no display argument.
inline int Odds_FT_vs_AFV_Computer_Fire(Game& g, int unit, int sw, int fx, int fy, int tx, int ty) { return FT_vs_AFV_Computer(g, EstimateCopy::Fire, unit, sw, fx, fy, tx, ty); }
inline int Odds_FT_vs_AFV_Computer_Defensive_Fire(Game& g, int unit, int sw, int fx, int fy, int tx, int ty) { return FT_vs_AFV_Computer(g, EstimateCopy::DefensiveFire, unit, sw, fx, fy, tx, ty); }

} // namespace gh
