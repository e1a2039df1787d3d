// Light anti-tank weapons (bazookas, Panzerschreck, Panzerfaust, PIAT) and the Molotov
// projector: against the personnel of a building or rubble hex or the crew of a gun outside a
// building, and against the vehicle of a hex in two stages (to hit, then to kill).

#include <cstdlib>

#include "ai/estimate/armour_estimate.h"
#include "ai/estimate/support_weapon_estimators.h"
#include "board/hex_geometry.h"
#include "board/hex_piece_state.h"
#include "board/hex_stack_queries.h"
#include "board/hex_terrain_queries.h"
#include "board/los_queries.h"
#include "board/terrain_effect.h"
#include "board/weapon_predicates.h"
#include "game/game.h"
#include "rules/fire/vehicles/struck_side.h"
#include "state/document.h"

namespace gh {
namespace {

// Per weapon type: the number by range 1 to 5 (0: out of reach) and the basic to-kill number
// (0 for the Molotov projector, whose to-kill number has its own rule).
struct LatwRow {
    SupportWeaponType type;
    int number[5];
    int basicToKill;
};

constexpr LatwRow LATW_TABLE[] = {
    {SW_US_BAZOOKA_43,        {9, 8, 7, 4, 0},  13},
    {SW_US_BAZOOKA_44,        {9, 8, 7, 4, 0},  16},
    {SW_GE_PANZERSCHRECK,     {9, 8, 7, 4, 0},  26},
    {SW_US_BAZOOKA_45,        {10, 9, 8, 6, 4}, 16},
    {SW_GE_PANZERFAUST,       {8, 6, 4, 0, 0},  31},
    {SW_GB_PIAT,              {9, 7, 5, 0, 0},  15},
    {SW_RU_MOLOTOV_PROJECTOR, {9, 8, 5, 4, 0},  0},
};

const LatwRow* Latw_Row(SupportWeaponType type)
{
    for (const LatwRow& row : LATW_TABLE)
        if (row.type == type) return &row;
    return nullptr;
}

// The table's number at the range while the sum does not exceed it, else 0.
int Latw_Number(const LatwRow& row, int d, int sum)
{
    int number = d >= 1 && d <= 5 ? row.number[d - 1] : 0;
    return sum > number ? 0 : number;
}

// How far a Panzerfaust reaches at the scenario's date (0: not yet in service).
int Panzerfaust_Reach(const CQARVDoc& doc)
{
    int month = doc.scenario.year * 12 + doc.scenario.month;
    if (month < 1943 * 12 + 10) return 0;
    if (month < 1944 * 12 + 6) return 1;
    if (month < 1945 * 12 + 1) return 2;
    return 3;
}

// The range and level rules of a light anti-tank weapon, with the line of sight at its place
// among them (after the range limits, before the Panzerfaust's date).
bool Latw_Weapon_Allows(Game& g, SupportWeaponType type, int fx, int fy, int tx, int ty)
{
    const CQARVDoc& doc = g.doc;
    const int d = Hex_Distance(fx, fy, tx, ty);
    const bool piat = type == SW_GB_PIAT;
    if (piat && Levels_Differ_By_Two(doc, fx, fy, tx, ty)) return false;
    if ((type == SW_US_BAZOOKA_43 || type == SW_US_BAZOOKA_44 || type == SW_GE_PANZERSCHRECK) && d > 4) return false;
    if (type == SW_US_BAZOOKA_45 && d > 5) return false;
    if (!Estimate_LOS(g, fx, fy, tx, ty)) return false;
    if (type == SW_GE_PANZERFAUST && d > Panzerfaust_Reach(doc)) return false;
    if (piat) return d <= 3;
    return !Adjacent_Two_Levels_Apart(doc, fx, fy, tx, ty);
}

// The copy's weapon-used test: the Molotov projector's Fire test is firedFire; the light
// anti-tank weapons have none outside the defensive copies.
bool Latw_Already_Used(EstimateCopy copy, bool molotov, const SupportWeaponRecord& w)
{
    if (copy == EstimateCopy::DefensiveFire || copy == EstimateCopy::FirstFire) return Used_Defensive_Fire(w);
    return molotov && w.firedFire;
}

// The first-fire tests against a moved target (the fire count included).
bool First_Fire_Allows(Game& g, int display, bool vsAfv, int fx, int fy, int tx, int ty)
{
    const CQARVDoc& doc = g.doc;
    if (fx == tx && fy == ty) return false;
    if (!Valid_Hex_Has_Piece_Of_Side(doc, tx, ty, doc.phasingSide)) return false;
    if (!Estimate_Fire_Count(g, display, tx, ty, 0, vsAfv ? 1 : 0)) return false;
    return vsAfv ? Hex_AFV_Has_Moved(doc, tx, ty) : !Hex_Has_No_Moved_Unit(doc, tx, ty);
}

// Elevation term: open ground (no terrain effect) above the firer.
int Building_Firer_Term(const CQARVDoc& doc, SupportWeaponType type, int fx, int fy)
{
    return Is_Building_Or_Rubble_Hex(doc, fx, fy) && type != SW_GB_PIAT ? 2 : 0;
}

constexpr MovingTargetRule LATW_MOVING_TARGET{false, true, true};

} // namespace

int LATW_vs_Personnel(Game& g, EstimateCopy copy, bool molotov, int unit, int sw, int display, int fx, int fy, int tx, int ty)
{
    if (!Valid_Unit(unit) || !Valid_Weapon(sw)) return 0;
    CQARVDoc& doc = g.doc;
    const SupportWeaponRecord& w = doc.supportWeapons[sw];
    const LatwRow* row = Latw_Row(w.type);
    if (!row || molotov != (w.type == SW_RU_MOLOTOV_PROJECTOR)) return 0;
    // The two kinds of personnel target these weapons attack.
    const bool building = Is_Building_Or_Rubble_Hex(doc, tx, ty);
    if (!building && !Hex_Has_Manned_Gun_Outside_Building(doc, tx, ty)) return 0;
    const bool firstFire = Copy_Row(copy).firstFire;
    if (molotov) {
        if (!Estimate_LOS(g, fx, fy, tx, ty)) return 0;
        if (Latw_Already_Used(copy, true, w)) return 0;
    } else {
        if (!Latw_Weapon_Allows(g, w.type, fx, fy, tx, ty)) return 0;
        if (Latw_Already_Used(copy, false, w)) return 0;
    }
    if (firstFire && !First_Fire_Allows(g, display, false, fx, fy, tx, ty)) return 0;

    const int tem = Get_Hex_TEM(doc, tx, ty, NONE);
    const int e = Elevation_Term(doc, tem, fx, fy, tx, ty);
    const int cover = building ? tem : (tem == 0 || tem == 1 ? 2 : 0);
    int sum = e + Hindrance_Term(doc) + Firer_State_Term(doc, unit) + cover;
    if (!molotov) sum += Leader_Term(doc) + Building_Firer_Term(doc, w.type, fx, fy);
    if (copy == EstimateCopy::AdvancingFire) sum += 2;
    if (firstFire) sum += Moving_Target_Terms(doc, tx, ty, Hindrance_Term(doc), e, LATW_MOVING_TARGET);
    const int n = Latw_Number(*row, Hex_Distance(fx, fy, tx, ty), sum) - sum;
    (molotov ? g.ui.odds.oddsMolotov : g.ui.odds.oddsLatw)[0] = Odds_Percent(n);
    return Estimate_Result(copy, display, n);
}

int LATW_vs_AFV(Game& g, EstimateCopy copy, bool molotov, int unit, int sw, int display, int fx, int fy, int tx, int ty)
{
    if (!Valid_Unit(unit) || !Valid_Weapon(sw)) return 0;
    CQARVDoc& doc = g.doc;
    const SupportWeaponRecord& w = doc.supportWeapons[sw];
    const LatwRow* row = Latw_Row(w.type);
    if (!row || molotov != (w.type == SW_RU_MOLOTOV_PROJECTOR)) return 0;
    const int afv = doc.hex(tx, ty).afv;
    if (!Valid_AFV(afv)) return 0;
    const bool firstFire = Copy_Row(copy).firstFire;
    const int d = Hex_Distance(fx, fy, tx, ty);
    if (molotov) {
        if (d > 4) return 0;
        if (!Estimate_LOS(g, fx, fy, tx, ty)) return 0;
        if (Firer_Higher_Beyond_Gap(doc, fx, fy, tx, ty)) return 0;
        if (Latw_Already_Used(copy, true, w)) return 0;
    } else {
        if (!Latw_Weapon_Allows(g, w.type, fx, fy, tx, ty)) return 0;
        if (Latw_Already_Used(copy, false, w)) return 0;
    }
    if (firstFire && !First_Fire_Allows(g, display, true, fx, fy, tx, ty)) return 0;
    const AfvRecord& target = doc.afvs[afv];

    const int tem = Get_Hex_TEM(doc, tx, ty, afv);
    const int cover = tem != 0 ? tem : Elevation_Term(doc, tem, fx, fy, tx, ty);
    const bool moving = firstFire ? target.movedThisSegment != 0 : (target.inMotion || target.hasMoved);
    int sum = Hindrance_Term(doc) + cover + Target_Size_Term(target.targetSizeDrm) + (moving ? 2 : 0) +
              Firer_State_Term(doc, unit);
    if (!molotov) sum += Building_Firer_Term(doc, w.type, fx, fy) + Leader_Term(doc);
    if (copy == EstimateCopy::AdvancingFire) sum += molotov ? 2 : 4;

    const Aspect aspect = Estimated_Hull_Aspect(g, display, tx, ty);
    auto& odds = molotov ? g.ui.odds.oddsMolotov : g.ui.odds.oddsLatw;
    // The Molotov projector's to-hit number is not held at 0 for a sum above the table's number.
    const int number = Latw_Number(*row, d, sum);
    const int toHit = molotov ? number - sum : (number == 0 ? 0 : number - sum);
    odds[1] = Odds_Percent(toHit);
    if (!display && toHit <= Copy_Row(copy).searchThreshold) return 0;

    int toKill = 0;
    if (molotov)
        toKill = 6 + Rear_Aspect_Bonus(aspect) + (target.crewExposed ? 1 : 0) + (target.topKind == 302 ? 1 : 0);
    else
        toKill = row->basicToKill - Hull_Armour_Of_Aspect(target, aspect) + Rear_Aspect_Bonus(aspect);
    odds[2] = Odds_Percent(toKill);
    return Estimate_Result_Any_Copy(display, toKill);
}

int Choose_LATW_Attack_vs_Personnel(Game& g, EstimateCopy copy, int unit, int sw, int fx, int fy, int tx, int ty)
{
    if (!Valid_Weapon(sw) || !Latw_Row(g.doc.supportWeapons[sw].type)) return 0;
    bool molotov = g.doc.supportWeapons[sw].type == SW_RU_MOLOTOV_PROJECTOR;
    return LATW_vs_Personnel(g, copy, molotov, unit, sw, 0, fx, fy, tx, ty);
}

int Choose_LATW_Attack_vs_AFV(Game& g, EstimateCopy copy, int unit, int sw, int fx, int fy, int tx, int ty)
{
    if (!Valid_Weapon(sw) || !Latw_Row(g.doc.supportWeapons[sw].type)) return 0;
    bool molotov = g.doc.supportWeapons[sw].type == SW_RU_MOLOTOV_PROJECTOR;
    return LATW_vs_AFV(g, copy, molotov, unit, sw, 0, fx, fy, tx, ty);
}

} // namespace gh
