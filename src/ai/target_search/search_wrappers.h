#pragma once
// The computer's target search for one weapon: the searches try the covered arcs the weapon
// could bear in a fixed order (no turn first, then the smallest turn, clockwise before
// counter-clockwise) and, where a weapon has them, its target categories (categories outer,
// arcs inner), and stop at the first hex found. For an arc-bound weapon the code of the turn
// the fire must make first is left in the firer's record (UnitRecord.gunArcChange of the gun's
// crew, AfvRecord.turretArcChange, AfvRecord.hullArcChange): the code of the arc the target was
// found in, NONE after a failed series, untouched when the weapon may not turn.
//
// Every search returns the hex found or the no hex (CQARVDoc.noHexX, noHexY). The order, attack
// code and target hex are written by the search of one arc. Target side: a nationality code
// (callers pass Get_Human_Side). mg: AFV_WEAPON_BOW, AFV_WEAPON_COAX or AFV_WEAPON_AAMG.

#include <cstdint>
#include <functional>

#include "game/codes.h"
#include "game/hex_pair.h"

namespace gh {

class Game;

// --- the one search routine behind every named search

// Which arcs a weapon may bear, tried in this order from its current facing f: f (no code), then
// f+1 (ARC_TURN_PLUS_1), f-1 (ARC_TURN_MINUS_1), f+2 (ARC_TURN_PLUS_2), f-2 (ARC_TURN_MINUS_2),
// f+3 (ARC_TURN_3), as far as the weapon may turn. A gun or a hull writes NONE after each failed
// pair and after the opposite arc; a turret only after its sixth arc.
enum class ArcSeries : uint8_t {
    None,    // the search has no arcs: one try per category
    Gun,     // facings 0..5
    Turret,  // facings 0..5
    Hull,    // facings 10..15
};

struct TargetSearchPlan {
    ArcSeries series = ArcSeries::None;
    int facing = NONE;               // the weapon's current facing; out of range: nothing is tried
    int turnLimit = 0;               // 0 the current arc only, 1 and 2 that many hexsides either way, 3 all
    int16_t* arcChange = nullptr;    // the firer's arc-change field (none for the arcless searches)
    int categories = 1;              // categories 0 .. categories-1, the outer loop
    bool needsTargetAFV = false;     // nothing is tried when targetSide has no able vehicle
    Nationality targetSide{NONE};
};

// One try: the search of one arc (NONE for arcless searches) and one category.
using TargetSearchTry = std::function<HexPair(int arc, int category)>;

// Runs the tries of the plan in order and returns the first hex found, or the no hex.
HexPair Run_Search_Series(Game& g, const TargetSearchPlan& plan, const TargetSearchTry& search);

// --- guns, by their crew unit
HexPair Find_Gun_Hex_Target(Game& g, int unit, int gun);
HexPair Find_Gun_AFV_Target(Game& g, int unit, int gun, Nationality targetSide, int mortarFlag);
HexPair Find_Gun_Smoke_Target(Game& g, int unit, int gun);

// --- vehicle main armament
HexPair Find_AFV_MA_Hex_Target_Turret(Game& g, int afv);
HexPair Find_AFV_MA_Hex_Target_Hull(Game& g, int afv);
HexPair Find_AFV_MA_AFV_Target_Turret(Game& g, int afv, Nationality targetSide);
HexPair Find_AFV_MA_AFV_Target_Hull(Game& g, int afv, Nationality targetSide);
HexPair Find_AFV_MA_Smoke_Target_Turret(Game& g, int afv);
HexPair Find_AFV_MA_Smoke_Target_Hull(Game& g, int afv);

// --- vehicle machine guns
HexPair Find_AFV_MG_Hex_Target_Hull(Game& g, int afv, int mg);
HexPair Find_AFV_MG_Hex_Target_Turret(Game& g, int afv, int mg);
HexPair Find_AFV_MG_AFV_Target_Hull(Game& g, int afv, Nationality targetSide, int mg);
HexPair Find_AFV_MG_AFV_Target_Turret(Game& g, int afv, Nationality targetSide, int mg);

// --- infantry and support weapons (no arcs)
HexPair Find_SW_Hex_Target(Game& g, int unit, int sw);
HexPair Find_Fire_Group_Hex_Target(Game& g, int unit);
HexPair Find_MG_Group_Hex_Target(Game& g, int unit);
HexPair Find_Light_Mortar_Target(Game& g, int unit, int sw);
HexPair Find_Flame_Thrower_AFV_Target(Game& g, int unit);
HexPair Find_LATW_AFV_Target(Game& g, int unit);
HexPair Find_Fire_Group_AFV_Target(Game& g, int unit);
HexPair Find_MG_Group_AFV_Target(Game& g, int unit);
HexPair Find_ATR_AFV_Target(Game& g, int unit);

} // namespace gh
