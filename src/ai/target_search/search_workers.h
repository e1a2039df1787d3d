#pragma once
// The computer opponent's target searches: for one firer, one covered arc and one target
// category, the best human hex to shoot at, chosen through the current fire segment's
// estimator. On success the search writes the attack (or a fixed fire order) and the target hex
// into the firer's record; it returns that hex, or the no hex. The wrappers that try the arcs
// and categories in order are in ai/target_search/search_wrappers.h.
//
// Every search is one routine (ai/target_search/search_worker.h) run with a row of data; each named
// search below is a one-line entry point to it.
//
// Arguments: unit = the unit that receives the order (a gun's crew); gun, sw = record numbers;
// afv = vehicle number; arc = gun or turret facing 0..5, hull facing 10..15; category = the
// search's target category; mg = AFV_WEAPON_BOW (1045), AFV_WEAPON_COAX (1047) or
// AFV_WEAPON_AAMG (1049); openTop / mortarFlag = only open-topped vehicles for a mortar.

#include "game/hex_pair.h"

namespace gh {

class Game;

// Guns: at the personnel of a hex (categories 0..3), at vehicles, for smoke.
HexPair Search_Gun_Hex_Target(Game& g, int unit, int gun, int arc, int category);
HexPair Search_Gun_AFV_Target(Game& g, int unit, int gun, int arc, int openTop);
HexPair Search_Gun_Smoke_Target(Game& g, int unit, int gun, int arc);

// A vehicle's main armament at a hex (categories 0..4).
HexPair Search_AFV_MA_Hex_Target_Turret(Game& g, int afv, int arc, int category);
HexPair Search_AFV_MA_Hex_Target_Hull(Game& g, int afv, int arc, int category);
// A vehicle's machine gun at a hex (categories 0..4).
HexPair Search_AFV_MG_Hex_Target_Hull(Game& g, int afv, int arc, int category, int mg);
HexPair Search_AFV_MG_Hex_Target_Turret(Game& g, int afv, int arc, int category, int mg);
// A vehicle's main armament at vehicles and for smoke; its machine guns at vehicles.
HexPair Search_AFV_MA_AFV_Target_Turret(Game& g, int afv, int arc);
HexPair Search_AFV_MA_AFV_Target_Hull(Game& g, int afv, int arc, int mortarFlag);
HexPair Search_AFV_MA_Smoke_Target_Turret(Game& g, int afv, int arc);
HexPair Search_AFV_MA_Smoke_Target_Hull(Game& g, int afv, int arc);
HexPair Search_AFV_MG_AFV_Target_Hull(Game& g, int afv, int arc, int mg);
HexPair Search_AFV_MG_AFV_Target_Turret(Game& g, int afv, int arc, int mg);

// Infantry groups at a hex (categories 0..3).
HexPair Search_MG_Group_Hex_Target(Game& g, int unit, int category);
HexPair Search_Fire_Group_Hex_Target(Game& g, int unit, int category);
// Infantry at vehicles.
HexPair Search_MG_Group_AFV_Target(Game& g, int unit);
HexPair Search_Fire_Group_AFV_Target(Game& g, int unit);
HexPair Search_ATR_AFV_Target(Game& g, int unit);
HexPair Search_LATW_AFV_Target(Game& g, int unit);
HexPair Search_Flame_Thrower_AFV_Target(Game& g, int unit);
// A unit's own support weapon at a hex (categories 0..3), its light mortar at open vehicles.
HexPair Search_SW_Hex_Target(Game& g, int unit, int sw, int category);
HexPair Search_Light_Mortar_Target(Game& g, int unit, int sw);

} // namespace gh
