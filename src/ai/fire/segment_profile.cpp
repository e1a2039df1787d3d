/*
 * Holds one constant profile per fire segment kind and hands it out by reference, so the shared
 * planner and executor read a segment's rules instead of branching on its kind. Each profile
 * bundles the fired marks to test, the planning switches, the execution switches and the fire
 * routines that make its shots. The four tables live in an unnamed namespace with static storage,
 * so a returned reference stays valid for the whole run. The rule blocks use designated
 * initializers, which must follow the member order of PlanRules and ExecutionRules, while the
 * routine lists are positional and map to FireRoutines members strictly by order.
 */
#include "ai/fire/segment_profile.h"

#include "rules/fire/infantry/infantry_fire.h"
#include "rules/fire/infantry/infantry_first_fire.h"
#include "rules/fire/ordnance/gun_fire.h"
#include "rules/fire/support/support_weapon_fire.h"
#include "rules/fire/vehicles/main_armament.h"
#include "rules/fire/vehicles/vehicle_machine_guns.h"

namespace gh {
namespace {

using H = HalftrackCycles;

// The Fire segment: the computer's own player turn, before it moves.
const SegmentProfile FIRE{
    FireSegmentKind::Fire,
    FiredMarks::Offensive,
    {.skipPlanned = true, .turretSmoke = true, .turretSmokeNeedsMa = false, .hullSmoke = true, .gunSmoke = true,
     .unmovedWeapons = false, .secondMgPass = false, .demolitionPass = true, .rest = RestPass::Fire,
     .noTarget = NoTargetRule::Fire},
    {.artilleryFlag = 0, .stepwise = true, .maSmoke = true, .gunSmoke = true, .searchAfterExhausted = true,
     .mgHeldByMissionOrder = true, .coaxInTurretArc = false, .aaRefusalClearsHullLog = true, .unmovedWeapons = false,
     .gunSpecialHolds = false, .mgLongRange = true, .demolitionJoinsGroup = true, .groupSkipsFiredUnits = false,
     .engagedMortarHolds = false, .halftrack = H::Fire},
    {AFV_MA_vs_Infantry_Fire, AFV_MA_Area_Fire, AFV_MA_vs_AFV_Fire, AFV_MA_Smoke_WP_Fire, AFV_MG_Fire,
     Mortar_Ordnance_Area_Fire, Mortar_Ordnance_Smoke_WP_Fire, Ordnance_vs_Infantry_Fire, Ordnance_Area_Fire,
     Ordnance_vs_AFV_Fire, AA_Ordnance_Smoke_WP_Fire, AT_Ordnance_Smoke_WP_Fire, ART_Ordnance_Smoke_WP_Fire,
     Light_Mortar_Fire, LATW_Fire, MOL_P_Fire, Infantry_Fire},
};

// Defensive First Fire: the human's Movement segment, at the hex a human piece just entered.
const SegmentProfile DEFENSIVE_FIRST_FIRE{
    FireSegmentKind::DefensiveFirstFire,
    FiredMarks::Defensive,
    {.skipPlanned = true, .turretSmoke = false, .turretSmokeNeedsMa = true, .hullSmoke = false, .gunSmoke = false,
     .unmovedWeapons = true, .secondMgPass = false, .demolitionPass = false, .rest = RestPass::FirstFire,
     .noTarget = NoTargetRule::Nothing},
    {.artilleryFlag = -1, .stepwise = false, .maSmoke = false, .gunSmoke = false, .searchAfterExhausted = false,
     .mgHeldByMissionOrder = false, .coaxInTurretArc = true, .aaRefusalClearsHullLog = true, .unmovedWeapons = false,
     .gunSpecialHolds = false, .mgLongRange = true, .demolitionJoinsGroup = true, .groupSkipsFiredUnits = false,
     .engagedMortarHolds = false, .halftrack = H::FirstFire},
    {AFV_MA_vs_Infantry_First_Fire, AFV_MA_Area_First_Fire, AFV_MA_vs_AFV_First_Fire, nullptr, AFV_MG_First_Fire,
     Mortar_Ordnance_Area_First_Fire, nullptr, Ordnance_vs_Infantry_First_Fire, Ordnance_Area_First_Fire,
     Ordnance_vs_AFV_First_Fire, nullptr, nullptr, nullptr, Light_Mortar_First_Fire, LATW_First_Fire, MOL_P_First_Fire,
     Infantry_First_Fire},
};

// Defensive Fire: the human's player turn, after its movement.
const SegmentProfile DEFENSIVE_FIRE{
    FireSegmentKind::DefensiveFire,
    FiredMarks::Defensive,
    {.skipPlanned = false, .turretSmoke = true, .turretSmokeNeedsMa = true, .hullSmoke = true, .gunSmoke = true,
     .unmovedWeapons = false, .secondMgPass = true, .demolitionPass = false, .rest = RestPass::DefensiveTwice,
     .noTarget = NoTargetRule::Nothing},
    {.artilleryFlag = 1, .stepwise = true, .maSmoke = true, .gunSmoke = true, .searchAfterExhausted = true,
     .mgHeldByMissionOrder = false, .coaxInTurretArc = true, .aaRefusalClearsHullLog = true, .unmovedWeapons = false,
     .gunSpecialHolds = true, .mgLongRange = true, .demolitionJoinsGroup = true, .groupSkipsFiredUnits = false,
     .engagedMortarHolds = false, .halftrack = H::Defensive},
    {AFV_MA_vs_Infantry_Defensive_Fire, AFV_MA_Area_Defensive_Fire, AFV_MA_vs_AFV_Defensive_Fire,
     AFV_MA_Smoke_WP_Defensive_Fire, AFV_MG_Defensive_Fire, Mortar_Ordnance_Area_Defensive_Fire,
     Mortar_Ordnance_Smoke_WP_Defensive_Fire, Ordnance_vs_Infantry_Defensive_Fire, Ordnance_Area_Defensive_Fire,
     Ordnance_vs_AFV_Defensive_Fire, AA_Ordnance_Smoke_WP_Defensive_Fire, AT_Ordnance_Smoke_WP_Defensive_Fire,
     ART_Ordnance_Smoke_WP_Defensive_Fire, Light_Mortar_Defensive_Fire, LATW_Defensive_Fire, MOL_P_Defensive_Fire,
     Infantry_Defensive_Fire},
};

// Advancing Fire: the computer's own player turn, after it moved.
const SegmentProfile ADVANCING_FIRE{
    FireSegmentKind::AdvancingFire,
    FiredMarks::Offensive,
    {.skipPlanned = true, .turretSmoke = false, .turretSmokeNeedsMa = false, .hullSmoke = false, .gunSmoke = false,
     .unmovedWeapons = false, .secondMgPass = false, .demolitionPass = false, .rest = RestPass::Advancing,
     .noTarget = NoTargetRule::Advancing},
    {.artilleryFlag = -1, .stepwise = true, .maSmoke = false, .gunSmoke = false, .searchAfterExhausted = true,
     .mgHeldByMissionOrder = false, .coaxInTurretArc = true, .aaRefusalClearsHullLog = false, .unmovedWeapons = true,
     .gunSpecialHolds = false, .mgLongRange = false, .demolitionJoinsGroup = false, .groupSkipsFiredUnits = true,
     .engagedMortarHolds = true, .halftrack = H::Advancing},
    {AFV_MA_vs_Infantry_Advancing_Fire, AFV_MA_Area_Advancing_Fire, AFV_MA_vs_AFV_Advancing_Fire, nullptr,
     AFV_MG_Advancing_Fire, Mortar_Ordnance_Area_Advancing_Fire, nullptr, Ordnance_vs_Infantry_Advancing_Fire,
     Ordnance_Area_Advancing_Fire, Ordnance_vs_AFV_Advancing_Fire, nullptr, nullptr, nullptr,
     Light_Mortar_Advancing_Fire, LATW_Advancing_Fire, MOL_P_Advancing_Fire, Infantry_Advancing_Fire},
};

} // namespace

// Example: Fire_Segment_Profile(FireSegmentKind::AdvancingFire) yields ADVANCING_FIRE, whose
// turretSmoke, hullSmoke and gunSmoke plan flags and maSmoke and gunSmoke execution flags are all
// false, matching its nullptr Smoke and WP routines. Defensive First Fire is built the same way.
// artilleryFlag also differs by row: 0 for Fire, 1 for Defensive Fire and -1, meaning none, for
// the other two.
const SegmentProfile& Fire_Segment_Profile(FireSegmentKind kind)
{
    // Three kinds return their own table, while Fire breaks out to the shared return below.
    switch (kind) {
    case FireSegmentKind::DefensiveFirstFire: return DEFENSIVE_FIRST_FIRE;
    case FireSegmentKind::DefensiveFire: return DEFENSIVE_FIRE;
    case FireSegmentKind::AdvancingFire: return ADVANCING_FIRE;
    case FireSegmentKind::Fire: break;
    }
    // There is no default case, so Fire, and any value cast from outside the four enumerators,
    // gets the Fire profile.
    return FIRE;
}

} // namespace gh
