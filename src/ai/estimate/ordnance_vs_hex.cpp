// Guns against the personnel of a hex: a mortar's fire, another gun's HE, and Smoke or WP.

#include "ai/estimate/attack_codes.h"
#include "ai/estimate/hex_target_estimate.h"
#include "ai/estimate/ordnance_estimators.h"
#include "board/hex_geometry.h"
#include "board/hex_piece_state.h"
#include "board/hex_stack_queries.h"
#include "board/hex_terrain_queries.h"
#include "board/mortar_range.h"
#include "board/weapon_classes.h"
#include "game/game.h"
#include "rules/fire/ordnance/gun_ammunition.h"
#include "rules/fire/ordnance/to_hit_numbers.h"
#include "state/document.h"

namespace gh {
namespace {

// What the copies of the gun estimators against a hex do differently.
struct OrdnanceHexCopy {
    bool defensiveFiredTest;        // a gun that used Defensive First Fire or Defensive Fire gives 0
    bool mortarPersonnelAfterTest;  // the mortar's personnel odds wait for the crew estimate to pass
};

constexpr OrdnanceHexCopy ORDNANCE_HEX_COPIES[] = {
    /* Fire            */ {false, true},
    /* Defensive Fire  */ {true, false},
    /* Advancing Fire  */ {false, false},
    /* First Fire      */ {true, false},
};

constexpr MovingTargetRule GUN_MOVING_TARGET{false, false, true};

const OrdnanceHexCopy& Hex_Copy(EstimateCopy copy) { return ORDNANCE_HEX_COPIES[int(copy)]; }

// The tests of Defensive First Fire against a stack that has just moved (the fire count apart).
bool First_Fire_Target_Allowed(Game& g, const OrdnanceRecord& o, int fx, int fy, int tx, int ty)
{
    const CQARVDoc& doc = g.doc;
    if (fx == tx && fy == ty) return false;
    if (!Valid_Hex_Has_Piece_Of_Side(doc, tx, ty, doc.phasingSide)) return false;
    if (Used_Defensive_Fire(o)) return false;
    return !Hex_Has_No_Moved_Unit(doc, tx, ty);
}

// The terms every gun estimate adds up: the arc change, the crew's state, the leader, the
// acquired hex and the hindrance of the fire line.
int Gun_Common_Sum(const CQARVDoc& doc, int crew, int gun, int display, int fx, int fy, int tx, int ty)
{
    const OrdnanceRecord& o = doc.ordnance[gun];
    return Gun_Arc_Term(doc, crew, gun, display, fx, fy) + Firer_State_Term(doc, crew) + Leader_Term(doc) +
           Acquisition_Term(o.acquiredX, o.acquiredY, o.acquisition, tx, ty) + Hindrance_Term(doc);
}

int Gun_Base(const CQARVDoc& doc, int gun, int fx, int fy, int tx, int ty)
{
    return Basic_To_Hit_Number(doc, gun, NONE, 0, fx, fy, tx, ty) +
           Gun_Class_Range_To_Hit_Modifier(doc.ordnance[gun].type, NONE, 0, fx, fy, tx, ty);
}

// Anti-tank, infantry and artillery guns cannot fire at a hex further above or below them than
// it is away.
bool Gun_Elevation_Allows(const CQARVDoc& doc, int gun, int fx, int fy, int tx, int ty)
{
    if (!Is_AT_Gun(doc, gun) && !Is_INF_Or_ART_Gun(doc, gun)) return true;
    return Levels_Within_Range(doc, fx, fy, tx, ty);
}

bool Is_Limited_HE_Gun(int16_t type) { return type == 3003 || type == 4004 || type == 4006; }

// Smoke or WP of the gun is still to be had.
bool Smoke_Round_Available(Game& g, int gun, int mode)
{
    const OrdnanceRecord& o = g.doc.ordnance[gun];
    if (mode == 1) return !o.smokeExhausted && Gun_Smoke_Depletion_Number(g, gun) != NONE;
    return !o.wpExhausted && Gun_WP_Depletion_Number(g, gun) != NONE;
}

bool Smoke_Gun_Has_Fired(EstimateCopy copy, const OrdnanceRecord& o)
{
    bool fired = copy == EstimateCopy::DefensiveFire ? Used_Defensive_Fire(o) : o.firedFire != 0;
    return fired || o.firedSpecial;
}

// The shared steps of the two smoke estimators; mortar: the mortar's range and base.
int Smoke_Estimate(Game& g, EstimateCopy copy, int crew, int gun, int mode, bool mortar, int fx, int fy, int tx, int ty)
{
    if (!Valid_Unit(crew) || !Valid_Gun(gun)) return 0;
    const CQARVDoc& doc = g.doc;
    const OrdnanceRecord& o = doc.ordnance[gun];
    if (Is_Building_Hex(doc, fx, fy)) return 0;
    if (Smoke_Gun_Has_Fired(copy, o)) return 0;
    if (mortar && !Check_Ordnance_Mortar_Range(g, gun, 0, fx, fy, tx, ty)) return 0;
    if (!Estimate_LOS(g, fx, fy, tx, ty)) return 0;
    if (!Smoke_Round_Available(g, gun, mode)) return 0;
    if (!mortar && !Gun_Elevation_Allows(doc, gun, fx, fy, tx, ty)) return 0;
    int base = mortar ? Mortar_To_Hit_Number(fx, fy, tx, ty) + Mortar_Range_Modifier(fx, fy, tx, ty)
                      : Gun_Base(doc, gun, fx, fy, tx, ty);
    int sum = Gun_Common_Sum(doc, crew, gun, 0, fx, fy, tx, ty);
    return Estimate_Result_Any_Copy(0, Estimate_Clamp(base, sum));
}

} // namespace

int Ordnance_MTR_vs_Hex(Game& g, EstimateCopy copy, int crew, int gun, int display, int fx, int fy, int tx, int ty)
{
    if (!Valid_Unit(crew) || !Valid_Gun(gun) || !Is_Mortar_Ordnance(g.doc, gun)) return 0;
    const CQARVDoc& doc = g.doc;
    const OrdnanceRecord& o = doc.ordnance[gun];
    if (!Estimate_LOS(g, fx, fy, tx, ty)) return 0;
    if (Is_Building_Hex(doc, fx, fy)) return 0;
    if (!Check_Ordnance_Mortar_Range(g, gun, 0, fx, fy, tx, ty)) return 0;
    if (Hex_Copy(copy).defensiveFiredTest && Used_Defensive_Fire(o)) return 0;
    if (Copy_Row(copy).firstFire && !First_Fire_Target_Allowed(g, o, fx, fy, tx, ty)) return 0;

    int base = Mortar_To_Hit_Number(fx, fy, tx, ty) + Mortar_Range_Modifier(fx, fy, tx, ty);
    int sum = Gun_Common_Sum(doc, crew, gun, display, fx, fy, tx, ty) + Copy_Advancing_Term(doc, copy, fx, fy);
    if (Copy_Row(copy).firstFire) sum += Moving_Target_Terms(doc, tx, ty, Hindrance_Term(doc), 0, GUN_MOVING_TARGET);
    HexTargetOdds odds{&g.ui.odds.oddsMortar[0], &g.ui.odds.oddsMortar[1], false, Hex_Copy(copy).mortarPersonnelAfterTest};
    return Hex_Target_Estimate(g, copy, display, base, sum, 0, fx, fy, tx, ty, odds);
}

int Ordnance_HE_vs_Hex(Game& g, EstimateCopy copy, int crew, int gun, int display, int fx, int fy, int tx, int ty)
{
    if (!Valid_Unit(crew) || !Valid_Gun(gun)) return 0;
    CQARVDoc& doc = g.doc;
    const OrdnanceRecord& o = doc.ordnance[gun];
    if (Is_Limited_HE_Gun(o.type) && (o.heExhausted || Gun_HE_Depletion_Number(g, gun) == NONE)) return 0;
    if (!Estimate_LOS(g, fx, fy, tx, ty)) return 0;
    if (!Gun_Elevation_Allows(doc, gun, fx, fy, tx, ty)) return 0;
    // From a building only a gun that may fire from one (by its hit modifier); the 7.5cm leIG
    // always may.
    if (Is_Building_Hex(doc, fx, fy) && o.type != 1013 && o.hitModifier < (Is_AT_Gun(doc, gun) ? 0 : 1)) return 0;
    if (Hex_Copy(copy).defensiveFiredTest && Used_Defensive_Fire(o)) return 0;
    if (Copy_Row(copy).firstFire) {
        if (!First_Fire_Target_Allowed(g, o, fx, fy, tx, ty)) return 0;
        if (!Estimate_Fire_Count(g, display, tx, ty, 0, 0)) return 0;
    }

    int base = Gun_Base(doc, gun, fx, fy, tx, ty);
    int cover = Target_Cover_Term(doc, fx, fy, tx, ty, NONE);
    int sum = Gun_Common_Sum(doc, crew, gun, display, fx, fy, tx, ty) + Close_Range_Term(fx, fy, tx, ty) + cover +
              Copy_Advancing_Term(doc, copy, fx, fy);
    if (Copy_Row(copy).firstFire) sum += Moving_Target_Terms(doc, tx, ty, Hindrance_Term(doc), 0, GUN_MOVING_TARGET);
    HexTargetOdds odds{&g.ui.odds.oddsHe[0], &g.ui.odds.oddsHe[1], true, false};
    return Hex_Target_Estimate(g, copy, display, base, sum, cover, fx, fy, tx, ty, odds);
}

int Ordnance_MTR_Smoke(Game& g, EstimateCopy copy, int crew, int gun, int mode, int fx, int fy, int tx, int ty)
{
    return Smoke_Estimate(g, copy, crew, gun, mode, true, fx, fy, tx, ty);
}

int Ordnance_Smoke(Game& g, EstimateCopy copy, int crew, int gun, int mode, int fx, int fy, int tx, int ty)
{
    return Smoke_Estimate(g, copy, crew, gun, mode, false, fx, fy, tx, ty);
}

int Choose_Ordnance_Attack_vs_Hex(Game& g, EstimateCopy copy, int crew, int gun, int fx, int fy, int tx, int ty)
{
    if (Is_Mortar_Ordnance(g.doc, gun))
        return Choose_Attack(g, Ordnance_MTR_vs_Hex(g, copy, crew, gun, 0, fx, fy, tx, ty), ATTACK_ORD_MTR);
    if (Is_Known_Ordnance(g.doc, gun))
        return Choose_Attack(g, Ordnance_HE_vs_Hex(g, copy, crew, gun, 0, fx, fy, tx, ty), ATTACK_ORD_HE);
    return 0;
}

int Choose_Ordnance_Smoke_Attack(Game& g, EstimateCopy copy, int crew, int gun, int fx, int fy, int tx, int ty)
{
    if (!Is_Known_Ordnance(g.doc, gun)) return 0;
    bool mortar = Is_Mortar_Ordnance(g.doc, gun);
    int smoke = Smoke_Estimate(g, copy, crew, gun, 1, mortar, fx, fy, tx, ty);
    if (smoke >= 1) return Choose_Attack(g, smoke, ATTACK_ORD_SMOKE);
    return Choose_Attack(g, Smoke_Estimate(g, copy, crew, gun, 0, mortar, fx, fy, tx, ty), ATTACK_ORD_WP);
}

} // namespace gh
