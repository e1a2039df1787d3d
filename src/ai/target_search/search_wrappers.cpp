/*
 * Runs the named target searches of search_workers.h in a fixed order of tries and stops at the
 * first hex found. Each Find_ function builds a TargetSearchPlan from the firer's record
 * (Gun_Plan, Vehicle_Plan, Vehicle_MG_Plan or Arcless_Plan, with Against_Vehicles for the searches
 * at vehicles) and passes it to Run_Search_Series, along with a lambda that calls the matching
 * Search_ worker. Run_Search_Series loops over the categories, and for arc-bound weapons Run_Arcs
 * tries the current facing and then the turned facings of kArcTurns. Run_Arcs writes each turn's
 * code into the plan's arcChange field before that try.
 */
#include "ai/target_search/search_wrappers.h"

#include <algorithm>

#include "ai/estimate/attack_codes.h"
#include "ai/shared/search_step.h"
#include "ai/target_search/search_workers.h"
#include "board/afv_classes.h"
#include "board/hex_pair_ops.h"
#include "board/piece_lookup.h"
#include "game/game.h"
#include "state/document.h"

namespace gh {
namespace {

// The target categories of the searches at a hex: guns and infantry 0 gun crews, 1 machine-gun
// and light-mortar carriers, 2 light anti-tank weapon carriers, 3 any stack; vehicles add the
// flame-thrower carriers.
constexpr int GUN_AND_INFANTRY_CATEGORY_COUNT = 4;
// Vehicles have categories 0..4, the fifth being flame-thrower carriers; searches without
// categories use a plan of one.
constexpr int VEHICLE_CATEGORY_COUNT = 5;

// The tries of an arc series after the current arc: the turn, its code, how far the weapon must
// be allowed to turn, and whether a gun or hull (a turret) writes NONE after the try fails.
struct ArcTurn {
    int steps;            // hexsides clockwise (6 - k is k counter-clockwise)
    int16_t code;
    // Compared with TargetSearchPlan.turnLimit; the first entry above the limit ends the series.
    int level;
    // Set on the second try of each pair and on the opposite arc, so a gun or hull writes NONE
    // after ±1, after ±2 and after 3 fail.
    bool clearAfterPair;  // guns and hulls
    bool clearAtEnd;      // turrets
};

// Run_Arcs stops at the first level above the limit, so the entries must stay in ascending level.
constexpr ArcTurn kArcTurns[] = {
    {1, ARC_TURN_PLUS_1, 1, false, false},  {5, ARC_TURN_MINUS_1, 1, true, false},
    {2, ARC_TURN_PLUS_2, 2, false, false},  {4, ARC_TURN_MINUS_2, 2, true, false},
    {3, ARC_TURN_3, 3, true, true},
};

// A facing outside the series' six values, such as NONE from a missing record, makes Run_Arcs try
// nothing.
bool Facing_In_Range(ArcSeries series, int facing)
{
    const int base = series == ArcSeries::Hull ? 10 : 0;
    return facing >= base && facing <= base + 5;
}

// Example: hull facing 14 turned 5 steps gives 10 + (4 + 5) % 6 = 13, one hexside
// counter-clockwise. Facing_In_Range has already kept facing - base from being negative.
int Turned(ArcSeries series, int facing, int steps)
{
    const int base = series == ArcSeries::Hull ? 10 : 0;
    return base + (facing - base + steps) % 6;
}

bool Found(const CQARVDoc& doc, HexPair h) { return HexPair_Differs(h, doc.noHexX, doc.noHexY); }

// The arc series of one category; the no hex when every arc fails.
HexPair Run_Arcs(Game& g, const TargetSearchPlan& plan, int category, const TargetSearchTry& search)
{
    const HexPair none{g.doc.noHexX, g.doc.noHexY};
    // A turnLimit below 0 marks a firer whose record was not found (see Gun_Plan and
    // Vehicle_Plan).
    if (!Facing_In_Range(plan.series, plan.facing) || plan.turnLimit < 0) return none;
    // The current arc is tried with no code written, so a hit here leaves arcChange as it was.
    HexPair found = search(plan.facing, category);
    if (Found(g.doc, found)) return found;
    auto write = [&](int16_t code) {
        // Plans without an arc-change field, such as a gun whose crew record was not found, write
        // nothing.
        if (plan.arcChange) *plan.arcChange = code;
    };
    for (const ArcTurn& turn : kArcTurns) {
        if (turn.level > plan.turnLimit) break;
        // The code is written before the try, so a hit returns with the code of the arc it was
        // found in.
        write(turn.code);
        found = search(Turned(plan.series, plan.facing, turn.steps), category);
        if (Found(g.doc, found)) return found;
        // Example: a gun with turnLimit 2 that finds nothing writes PLUS_1, MINUS_1, NONE, PLUS_2,
        // MINUS_2, NONE. A turret with turnLimit 3 writes NONE only after ARC_TURN_3 fails.
        if (plan.series == ArcSeries::Turret ? turn.clearAtEnd : turn.clearAfterPair) write(NONE);
    }
    return none;
}

bool Side_Has_Able_AFV(const CQARVDoc& doc, Nationality side)
{
    // A vehicle counts only if it is on the map and none of its exited, eliminated, meleeHeld or
    // ccFlag fields is set.
    for (const AfvRecord& a : doc.afvs)
        if (a.side == side && a.onMap && !a.exitedMap && !a.eliminated && !a.meleeHeld && !a.ccFlag) return true;
    return false;
}

// --- the plans of the weapons

TargetSearchPlan Gun_Plan(Game& g, int unit, int gun, int categories = 1)
{
    // When Ordnance_At finds no record, facing NONE and turnLimit -1 make Run_Arcs try nothing.
    const OrdnanceRecord* o = Ordnance_At(g.doc, gun);
    const UnitRecord* crew = Unit_At(g.doc, unit);
    TargetSearchPlan plan;
    plan.series = ArcSeries::Gun;
    plan.facing = o ? o->facing : int(NONE);
    // Rate of fire 0 tries only the current arc; 3 or more reaches the opposite arc, the last
    // level in kArcTurns.
    plan.turnLimit = o ? o->rof : -1;  // one more hexside each way for every point of rate of fire
    // Points into g.doc.units only when Unit_At finds the crew.
    plan.arcChange = crew ? &g.doc.units[unit].gunArcChange : nullptr;
    plan.categories = categories;
    return plan;
}

// A vehicle's turret or hull. A hull that is immobilized, bogged or mired cannot turn.
TargetSearchPlan Vehicle_Plan(Game& g, int afv, ArcSeries series, int categories = 1)
{
    TargetSearchPlan plan;
    plan.series = series;
    plan.categories = categories;
    // The cast turns a negative number into a large one, e.g. -1 into 65535, before the bound
    // check.
    if (uint16_t(afv) >= AFV_RECORDS) {
        plan.turnLimit = -1;
        return plan;
    }
    AfvRecord& a = g.doc.afvs[uint16_t(afv)];
    const bool turret = series == ArcSeries::Turret;
    plan.facing = turret ? a.turretFacing : a.hullFacing;
    plan.arcChange = turret ? &a.turretArcChange : &a.hullArcChange;
    // A turret may always try all six arcs. A hull that is immobilized, bogged or mired is held to
    // its current arc.
    plan.turnLimit = turret || (!a.immobilized && !a.bogged && !a.mired) ? 3 : 0;
    return plan;
}

// A vehicle's machine gun: while the main armament works, it fires only where the vehicle
// already points, unless the vehicle is a machine-gun halftrack.
TargetSearchPlan Vehicle_MG_Plan(Game& g, int afv, ArcSeries series, int categories = 1)
{
    TargetSearchPlan plan = Vehicle_Plan(g, afv, series, categories);
    const AfvRecord* a = Afv_At(g.doc, afv);
    if (a && !a->maMalfunctioned && !a->maDisabled && !Is_AFV_MG_Halftrack(g.doc, afv))
        plan.turnLimit = std::min(plan.turnLimit, 0);
    return plan;
}

// Series None: Run_Search_Series calls the search once per category with arc NONE and writes no
// arc code.
TargetSearchPlan Arcless_Plan(int categories = 1)
{
    TargetSearchPlan plan;
    plan.categories = categories;
    return plan;
}

// Works on a copy and returns it, so the plan builders can be nested in one call.
TargetSearchPlan Against_Vehicles(TargetSearchPlan plan, Nationality side)
{
    plan.needsTargetAFV = true;
    plan.targetSide = side;
    return plan;
}

// Mortar carriers fire their mortar only at open-topped vehicles.
int Mortar_Flag(const CQARVDoc& doc, int afv)
{
    const AfvRecord* a = Afv_At(doc, afv);
    if (!a) return 0;
    // A vehicle whose typeCode matches one of these codes gives 1; any other, or no record, gives
    // 0.
    for (int type : {5045, 5051, 7023, 7024, 8028})
        if (a->typeCode == type) return 1;
    return 0;
}

} // namespace

HexPair Run_Search_Series(Game& g, const TargetSearchPlan& plan, const TargetSearchTry& search)
{
    const HexPair none{g.doc.noHexX, g.doc.noHexY};
    // Checked before any try: when the target side has no able vehicle, no worker is called at
    // all.
    if (plan.needsTargetAFV && !Side_Has_Able_AFV(g.doc, plan.targetSide)) return none;
    // The tries of a series share what they look up: nothing they do changes the board.
    TargetSearchStep step(g);
    // Categories form the outer loop. For example, a category 0 target found after a turn of two
    // hexsides wins over a category 3 target on the current arc.
    for (int category = 0; category < plan.categories; ++category) {
        const HexPair found =
            plan.series == ArcSeries::None ? search(NONE, category) : Run_Arcs(g, plan, category, search);
        if (Found(g.doc, found)) return found;
    }
    return none;
}

HexPair Find_Gun_Hex_Target(Game& g, int unit, int gun)
{
    // Only the hex searches pass the category on. The lambdas for vehicles and smoke ignore it,
    // because their plans have one category.
    return Run_Search_Series(g, Gun_Plan(g, unit, gun, GUN_AND_INFANTRY_CATEGORY_COUNT),
                             [&](int arc, int cat) { return Search_Gun_Hex_Target(g, unit, gun, arc, cat); });
}
HexPair Find_Gun_AFV_Target(Game& g, int unit, int gun, Nationality targetSide, int mortarFlag)
{
    return Run_Search_Series(g, Against_Vehicles(Gun_Plan(g, unit, gun), targetSide),
                             [&](int arc, int) { return Search_Gun_AFV_Target(g, unit, gun, arc, mortarFlag); });
}
HexPair Find_Gun_Smoke_Target(Game& g, int unit, int gun)
{
    return Run_Search_Series(g, Gun_Plan(g, unit, gun),
                             [&](int arc, int) { return Search_Gun_Smoke_Target(g, unit, gun, arc); });
}

HexPair Find_AFV_MA_Hex_Target_Turret(Game& g, int afv)
{
    return Run_Search_Series(g, Vehicle_Plan(g, afv, ArcSeries::Turret, VEHICLE_CATEGORY_COUNT),
                             [&](int arc, int cat) { return Search_AFV_MA_Hex_Target_Turret(g, afv, arc, cat); });
}
HexPair Find_AFV_MA_Hex_Target_Hull(Game& g, int afv)
{
    return Run_Search_Series(g, Vehicle_Plan(g, afv, ArcSeries::Hull, VEHICLE_CATEGORY_COUNT),
                             [&](int arc, int cat) { return Search_AFV_MA_Hex_Target_Hull(g, afv, arc, cat); });
}
HexPair Find_AFV_MA_AFV_Target_Turret(Game& g, int afv, Nationality targetSide)
{
    return Run_Search_Series(g, Against_Vehicles(Vehicle_Plan(g, afv, ArcSeries::Turret), targetSide),
                             [&](int arc, int) { return Search_AFV_MA_AFV_Target_Turret(g, afv, arc); });
}
HexPair Find_AFV_MA_AFV_Target_Hull(Game& g, int afv, Nationality targetSide)
{
    // Computed once, so every arc's try gets the same flag.
    const int mortarFlag = Mortar_Flag(g.doc, afv);
    return Run_Search_Series(g, Against_Vehicles(Vehicle_Plan(g, afv, ArcSeries::Hull), targetSide),
                             [&](int arc, int) { return Search_AFV_MA_AFV_Target_Hull(g, afv, arc, mortarFlag); });
}
HexPair Find_AFV_MA_Smoke_Target_Turret(Game& g, int afv)
{
    return Run_Search_Series(g, Vehicle_Plan(g, afv, ArcSeries::Turret),
                             [&](int arc, int) { return Search_AFV_MA_Smoke_Target_Turret(g, afv, arc); });
}
HexPair Find_AFV_MA_Smoke_Target_Hull(Game& g, int afv)
{
    return Run_Search_Series(g, Vehicle_Plan(g, afv, ArcSeries::Hull),
                             [&](int arc, int) { return Search_AFV_MA_Smoke_Target_Hull(g, afv, arc); });
}

HexPair Find_AFV_MG_Hex_Target_Hull(Game& g, int afv, int mg)
{
    return Run_Search_Series(g, Vehicle_MG_Plan(g, afv, ArcSeries::Hull, VEHICLE_CATEGORY_COUNT),
                             [&](int arc, int cat) { return Search_AFV_MG_Hex_Target_Hull(g, afv, arc, cat, mg); });
}
HexPair Find_AFV_MG_Hex_Target_Turret(Game& g, int afv, int mg)
{
    return Run_Search_Series(g, Vehicle_MG_Plan(g, afv, ArcSeries::Turret, VEHICLE_CATEGORY_COUNT),
                             [&](int arc, int cat) { return Search_AFV_MG_Hex_Target_Turret(g, afv, arc, cat, mg); });
}
HexPair Find_AFV_MG_AFV_Target_Hull(Game& g, int afv, Nationality targetSide, int mg)
{
    return Run_Search_Series(g, Against_Vehicles(Vehicle_MG_Plan(g, afv, ArcSeries::Hull), targetSide),
                             [&](int arc, int) { return Search_AFV_MG_AFV_Target_Hull(g, afv, arc, mg); });
}
HexPair Find_AFV_MG_AFV_Target_Turret(Game& g, int afv, Nationality targetSide, int mg)
{
    return Run_Search_Series(g, Against_Vehicles(Vehicle_MG_Plan(g, afv, ArcSeries::Turret), targetSide),
                             [&](int arc, int) { return Search_AFV_MG_AFV_Target_Turret(g, afv, arc, mg); });
}

HexPair Find_SW_Hex_Target(Game& g, int unit, int sw)
{
    return Run_Search_Series(g, Arcless_Plan(GUN_AND_INFANTRY_CATEGORY_COUNT),
                             [&](int, int cat) { return Search_SW_Hex_Target(g, unit, sw, cat); });
}
HexPair Find_Fire_Group_Hex_Target(Game& g, int unit)
{
    return Run_Search_Series(g, Arcless_Plan(GUN_AND_INFANTRY_CATEGORY_COUNT),
                             [&](int, int cat) { return Search_Fire_Group_Hex_Target(g, unit, cat); });
}
HexPair Find_MG_Group_Hex_Target(Game& g, int unit)
{
    return Run_Search_Series(g, Arcless_Plan(GUN_AND_INFANTRY_CATEGORY_COUNT),
                             [&](int, int cat) { return Search_MG_Group_Hex_Target(g, unit, cat); });
}
// These searches are called once directly: they have no plan, no able-vehicle check and no arc
// code.
HexPair Find_Light_Mortar_Target(Game& g, int unit, int sw) { return Search_Light_Mortar_Target(g, unit, sw); }
HexPair Find_Flame_Thrower_AFV_Target(Game& g, int unit) { return Search_Flame_Thrower_AFV_Target(g, unit); }
HexPair Find_LATW_AFV_Target(Game& g, int unit) { return Search_LATW_AFV_Target(g, unit); }
HexPair Find_Fire_Group_AFV_Target(Game& g, int unit) { return Search_Fire_Group_AFV_Target(g, unit); }
HexPair Find_MG_Group_AFV_Target(Game& g, int unit) { return Search_MG_Group_AFV_Target(g, unit); }
HexPair Find_ATR_AFV_Target(Game& g, int unit) { return Search_ATR_AFV_Target(g, unit); }

} // namespace gh
