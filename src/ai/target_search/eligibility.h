#pragma once
// The computer opponent's questions about its weapons: which kind a support weapon is, whether
// a hex has a weapon or a fire group that reaches a range, and whether a weapon may fire from
// one hex at another. They answer silently and change nothing, except the three state
// operations at the end. The searches drop hexes a weapon cannot engage with them before they
// ask an estimator how good a shot would be.
//
// Every class test and fire predicate given a weapon number of NONE (or any number outside its
// table) answers false. The support-weapon class tests (Is_SW_LATW, Is_SW_LATW_Not_MOLP,
// Is_SW_Flame_Thrower, Is_SW_MG_Not_Light) and Is_Light_Mortar_Unengaged are in
// ai/estimate/group_support.h, included here.

#include "ai/estimate/group_support.h"

namespace gh {

class CQARVDoc;
class Game;

// No neighbour of (x, y) holds a human unit or vehicle.
bool No_Human_Unit_Adjacent(const CQARVDoc& doc, int x, int y);
// No able computer unit is heading for the weapon with this number (gun or support weapon
// alike: only the number is compared).
bool No_Unit_Heading_For_Weapon(const CQARVDoc& doc, int weapon);

// --- hex group tests: a range in hexes and the firing hex
// An able unit of the hex carries a usable machine gun other than a light one reaching the range
// (twice its range).
bool Hex_Has_MG_In_Range(const CQARVDoc& doc, int range, int x, int y);
// An able unit carries a usable anti-tank rifle reaching the range.
bool Hex_Has_ATR_In_Range(const CQARVDoc& doc, int range, int x, int y);
// A unit of the hex could take part in an infantry fire group at the range.
bool Hex_Has_Fire_Group_In_Range(const CQARVDoc& doc, int range, int x, int y);

// --- fire predicates (weapon, firer x, y, target x, y); all of one shape so that the searches
// can hold them as data
bool LATW_Can_Fire_At_Hex(Game& g, int sw, int fx, int fy, int tx, int ty);
bool Light_Mortar_Can_Fire_At_Hex(Game& g, int sw, int fx, int fy, int tx, int ty);
bool Flame_Thrower_Can_Fire_At_Hex(Game& g, int sw, int fx, int fy, int tx, int ty);
bool Gun_Can_Fire_At_Hex(Game& g, int gun, int fx, int fy, int tx, int ty);
bool AFV_MA_Can_Fire_At_Hex(Game& g, int afv, int fx, int fy, int tx, int ty);
// mg: AFV_WEAPON_BOW, AFV_WEAPON_COAX or AFV_WEAPON_AAMG.
bool AFV_MG_Can_Fire_At_Hex(Game& g, int afv, int mg, int fx, int fy, int tx, int ty);

// --- state operations
// The unit has fired, with the support weapon it carries or the gun it mans.
void Mark_Unit_And_Weapons_Fired(CQARVDoc& doc, int unit);
// The vehicle's main armament has fired (NONE does nothing).
void Mark_AFV_Fired(CQARVDoc& doc, int afv);

} // namespace gh
