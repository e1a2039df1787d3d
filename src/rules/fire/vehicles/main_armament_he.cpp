// HE of the main armament at the personnel of a hex, and area fire at the whole hex and its
// vehicle: the gun and the vehicle of the target hex, the unit a critical hit strikes, the
// fire-table attacks on each target group, and the residual fire of the Movement segment.

#include <algorithm>

#include "board/afv_classes.h"
#include "board/hex_terrain_queries.h"
#include "board/piece_lookup.h"
#include "board/terrain_effect.h"
#include "board/unit_queries.h"
#include "board/weapon_classes.h"
#include "board/weapon_predicates.h"
#include "data/piece_names.h"
#include "game/awaited_rules.h"
#include "game/text_format.h"
#include "rules/combat/stack_compaction.h"
#include "rules/fire/fire_effects.h"
#include "rules/fire/infantry/fire_records.h"
#include "rules/fire/infantry/fire_report.h"
#include "rules/fire/infantry/residual_fire.h"
#include "rules/fire/ordnance/fire_helpers.h"
#include "rules/fire/ordnance/rubble.h"
#include "rules/fire/shot_terms.h"
#include "rules/fire/vehicles/main_armament_shot.h"
#include "rules/fire/vehicles/vehicle_ammunition.h"
#include "rules/fire/vehicles/vehicle_elimination.h"
#include "rules/morale/elimination.h"
#include "rules/morale/fire_results.h"
#include "rules/morale/target_groups.h"
#include "rules/selection/selection.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

// Residual-fire markers 7001..7006 and the fire-table columns they stand for.
constexpr int16_t RESIDUAL_MARKERS[] = {7001, 7002, 7003, 7004, 7005, 7006};
// Paired index by index with RESIDUAL_MARKERS; Residual_Fire only writes one of these six columns.
constexpr int RESIDUAL_COLUMNS[] = {0, 1, 3, 5, 7, 11};

// Returns -1 for any other marker value, so any column of 0 or more outranks a hex without a known
// marker.
int Marker_Column(int16_t marker)
{
    for (int i = 0; i < 6; ++i)
        if (RESIDUAL_MARKERS[i] == marker) return RESIDUAL_COLUMNS[i];
    return -1;
}

struct HeAttack {
    // Halving is integer division, for example a HE firepower of 7 gives 3 for area fire.
    int fp = 0;              // firepower of the group attacks (half the HE firepower for area fire)
    int tem = 0;
    bool marked = false;     // guns of the hex marked as facing the firer
    int gunModifier = 0;     // HE: the gun TEM of a marked or emplaced gun
    int crewModifier = 0;    // area: the crew TEM of an emplaced crew picked by a critical hit
    // The unit Pick_Random_Unit chose; at most one of the two is set.
    uint16_t u1 = NONE, u2 = NONE;
    bool crewKind = false;   // the picked unit mans an emplaced gun outside a building
    int vehicle = NONE;      // area: the vehicle of the side under fire
    bool vehicleHit = false;
    // The two dice of the effect roll; a red e1 below the white e2 makes a vehicle hit by area
    // fire a turret hit.
    int e1 = 0, e2 = 0;
    // Fed each table result through Raise_KIA_Result; MA_He_Effect uses it for the rubble check.
    IftResult kept{NONE};
};

bool Area(const MaShot& s) { return s.kind == MaShotKind::AREA; }

// Clamps a modified roll at 0 so it always indexes the fire table.
int Roll_Of(int roll) { return roll < 0 ? 0 : roll; }

IftResult Attack(MaShot& s, HeAttack& a, int roll, int column, int ftGroup, int single, uint16_t n1, uint16_t n2,
                 int emplaced, int gunTarget)
{
    // The result is looked up from the roll and column given, then applied to the units the
    // ftGroup, single, n1/n2, emplaced and gunTarget arguments select.
    const IftResult result = s.doc().fireTable.at(roll, column);
    Apply_IFT_Result(s.g, result, 0, roll, column, ftGroup, 0, single, n1, n2, emplaced, gunTarget, s.tx, s.ty);
    a.kept = Raise_KIA_Result(a.kept, result);
    return result;
}

void Log_Versus(MaShot& s, const char* name, int number)
{
    s.g.view.Log_Write("");
    s.g.view.Log_Write(Format_Text(">>> vs %s ID#: %d", name, number));
    s.g.view.Log_Write("");
}

// The gun standing in the target hex: struck with the shot, or spared (CQARVDoc.targetHexGun).
void Find_Target_Gun(MaShot& s, HeAttack& a)
{
    CQARVDoc& doc = s.doc();
    // Finds the target side's gun in the hex. It also writes doc.targetHexGun, which Group_Attacks
    // reads later.
    doc.targetHexGun = Find_Gun_Of_Side_In_Hex(s.g, s.tx, s.ty, s.target_side(), s.first_fire() ? 1 : 0);
    const OrdnanceRecord* gun = Ordnance_At(doc, doc.targetHexGun);
    if (doc.targetHexGun == NONE || !gun) return;
    int hitModifier = gun->hitModifier;
    if (!Area(s)) {
        // Outside First Fire, HE marks the guns of the hex as facing the firer.
        if (!s.first_fire()) a.marked = Mark_Guns_In_Target_Hex(s.g, a.tem, s.fx, s.fy, s.tx, s.ty) != 0;
        // A marked or emplaced gun takes +2 on TEM 0, +1 on TEM 1, otherwise 0.
        if (a.marked || gun->emplaced) a.gunModifier = a.tem == 0 ? 2 : a.tem == 1 ? 1 : 0;
        hitModifier += a.gunModifier;
    }
    if (!s.hit) return;
    Log_Versus(s, Gun_Display_Name(*gun), doc.targetHexGun);
    // The gun is cleared from targetHexGun when an area shot is critical or the total plus the
    // gun's modifier is at most the to-hit number. Example: total 5, modifier +1, to-hit 6 gives 6
    // <= 6.
    if ((Area(s) && doc.criticalHit) || s.total + hitModifier <= s.toHit) doc.targetHexGun = NONE;
}

void Find_Target_Vehicle(MaShot& s, HeAttack& a)
{
    // Only area fire calls this. The vehicle is found even on a miss, but vehicleHit is only set
    // on a hit.
    a.vehicle = Find_AFV_Of_Side_In_Hex(s.g, s.tx, s.ty, s.target_side(), s.first_fire() ? 1 : 0);
    const AfvRecord* w = Afv_At(s.doc(), a.vehicle);
    if (a.vehicle == NONE || !w || !s.hit) return;
    Log_Versus(s, Afv_Display_Name(*w), a.vehicle);
    // A critical hit always strikes the vehicle. Otherwise the shot's total plus the vehicle's
    // size modifier must not exceed to-hit, for example 6 + 1 <= 7.
    a.vehicleHit = s.doc().criticalHit || s.total + w->targetSizeDrm <= s.toHit;
}

void Pick_Random_Unit(MaShot& s, HeAttack& a)
{
    const bool first = Stack1_Has_Random_Candidate(s.g, s.tx, s.ty, 0) != 0;
    const bool second = Stack2_Has_Random_Candidate(s.g, s.tx, s.ty, 0) != 0;
    // When both stacks hold candidates, a 1d2 roll picks the stack, so only one of u1 and u2 is
    // filled.
    if (first && second) {
        if (Roll_Die(s.g, 2) == 1) a.u1 = uint16_t(Random_Unit_In_Stack1(s.g, s.tx, s.ty, 0));
        else a.u2 = uint16_t(Random_Unit_In_Stack2(s.g, s.tx, s.ty, 0));
    } else if (first) {
        a.u1 = uint16_t(Random_Unit_In_Stack1(s.g, s.tx, s.ty, 0));
    } else if (second) {
        a.u2 = uint16_t(Random_Unit_In_Stack2(s.g, s.tx, s.ty, 0));
    }
    const uint16_t picked = a.u1 != NONE ? a.u1 : a.u2;
    // Stays false when neither stack had a candidate.
    a.crewKind = picked != NONE && Unit_Mans_Emplaced_Gun_Outside_Building(s.doc(), picked);
}

// The Movement segment's moving-target and open-ground modifiers of the critical roll (no -2 for
// a unit that moved into the hex: both are 0 then).
int Critical_Moving_Drm(MaShot& s)
{
    // Outside First Fire this adds nothing.
    return s.first_fire() ? Moving_Target_Modifier(s.doc(), s.tx, s.ty, false, true) : 0;
}

// The critical hit on the picked unit. True when it was attacked.
bool Critical_Attack(MaShot& s, HeAttack& a, int R)
{
    // With a gun the roll subtracts the crew modifier (area) or gun modifier (HE); otherwise it
    // subtracts the TEM. Example: R 7, TEM 1, moving DRM 0 gives 6, and anything below 0 becomes
    // 0.
    const int A = Roll_Of((s.gunFlag ? R - (Area(s) ? a.crewModifier : a.gunModifier) : R - a.tem) +
                          Critical_Moving_Drm(s));
    // The critical attack uses the column for twice the group firepower.
    const int C2 = FP_To_IFT_Column(2 * a.fp);
    bool made = false;
    // Ordinary units take the attack unless the picked unit mans an emplaced gun; such a crew is
    // attacked as emplaced only when the shot carries gunFlag.
    if (Hex_Has_Unit_Without_Flame_Thrower(s.doc(), s.tx, s.ty) && !a.crewKind) {
        Attack(s, a, A, C2, 0, 1, a.u1, a.u2, 0, 0);
        made = true;
    } else if (s.gunFlag && a.crewKind) {
        Attack(s, a, A, C2, 0, 1, a.u1, a.u2, 1, 0);
        made = true;
    }
    // Cleared even when no attack was made; callers needing the critical state must read it before
    // this call.
    s.doc().criticalHit = 0;
    // The picked unit's ordnance is eliminated whether or not the attack happened.
    for (uint16_t u : {a.u1, a.u2})
        if (const UnitRecord* unit = Unit_At(s.doc(), u); u != NONE && unit && unit->ordnance != NONE)
            Eliminate_Ordnance(s.g, unit->ordnance);
    return made;
}

// A group attacks when it has members; the segment decides which groups are counted first.
bool Group_Counted(MaShot& s, int group)
{
    // The Fire segment checks every group for members and First Fire checks none. Other segments
    // check only group 4.
    switch (s.segment) {
    case VehicleSegment::FIRE: return true;
    case VehicleSegment::FIRST_FIRE: return false;
    default: return group == 4;
    }
}

bool Group_Has_Members(MaShot& s, int group, int ft, uint16_t n1, uint16_t n2, int emplaced, int gunTarget)
{
    // An unchecked group counts as occupied, so its attack goes ahead without collecting targets.
    if (!Group_Counted(s, group)) return true;
    return Collect_Target_Units(s.g, ft, n1, n2, emplaced, gunTarget, s.tx, s.ty) >= 1;
}

void Group_Attacks(MaShot& s, HeAttack& a, int R, bool critical)
{
    CQARVDoc& doc = s.doc();
    const int C = FP_To_IFT_Column(a.fp);
    int roll = Roll_Of(R);
    int te = a.tem;
    // Area fire treats woods as TEM -1 and adds the TEM (or the crew modifier with gunFlag) to the
    // roll, while HE uses R unchanged here.
    if (Area(s)) {
        te = Is_Woods_Hex(doc, s.tx, s.ty) ? -1 : a.tem;
        roll = Roll_Of(s.gunFlag ? R + a.crewModifier : R + te);
    }
    // On a critical hit the group attacks are aimed at the picked unit; otherwise n1/n2 stay NONE.
    const uint16_t n1 = critical ? a.u1 : uint16_t(NONE), n2 = critical ? a.u2 : uint16_t(NONE);
    // The gun crews (groups 3 and 4) are attacked only on a critical hit or when targetHexGun was
    // cleared.
    const bool gunSpared = critical || doc.targetHexGun == NONE;
    if (Hex_Has_Unit_Without_Flame_Thrower(doc, s.tx, s.ty) && Group_Has_Members(s, 1, 0, n1, n2, 0, 0))
        Attack(s, a, roll, C, 0, 0, n1, n2, 0, 0);
    if (Hex_Has_Flame_Thrower(doc, s.tx, s.ty) && Group_Has_Members(s, 2, 1, n1, n2, 0, 0))
        Attack(s, a, roll > 0 ? roll - 1 : roll, C, 1, 0, n1, n2, 0, 0);
    if (s.gunFlag && gunSpared && Group_Has_Members(s, 3, 0, n1, n2, 1, 0)) Attack(s, a, roll, C, 0, 0, n1, n2, 1, 0);
    // Group 4 is always aimed at the picked unit pair, critical or not.
    if (!s.first_fire() && a.marked && gunSpared && Group_Has_Members(s, 4, 0, a.u1, a.u2, 0, 1)) {
        int gunRoll = roll;
        // For area fire, a result valued below IFT_4MC moves the roll up by 2 on TEM 0 or 1 on TEM
        // 1 before the attack.
        if (Area(s) && doc.fireTable.at(gunRoll, C).v < IFT_4MC.v) gunRoll += te == 0 ? 2 : te == 1 ? 1 : 0;
        Attack(s, a, gunRoll, C, 0, 0, a.u1, a.u2, 0, 1);
    }
}

// Both range tests depend on the K and KIA results being consecutive in IftResult's value order.
bool Is_K_Result(IftResult r) { return r.v >= IFT_K1.v && r.v <= IFT_K4.v; }
bool Is_KIA_Result(IftResult r) { return r.v >= IFT_1KIA.v && r.v <= IFT_7KIA.v; }

// Area fire on the vehicle of the hex.
void Vehicle_Attack(MaShot& s, HeAttack& a, int R, bool criticalMade, bool critical)
{
    CQARVDoc& doc = s.doc();
    if (a.vehicle == NONE || !a.vehicleHit) return;
    AfvRecord& w = doc.afvs[a.vehicle];
    const int tx = s.tx, ty = s.ty;
    s.g.view.Log_Write("");
    int dv = R;
    const int16_t af[] = {w.hullFrontAf, w.hullSideAf, w.turretFrontAf, w.turretSideAf};
    // All four armour factors at 4 or less lower the roll by 1, and all at 8 or more raise it by
    // 1; mixed armour leaves it unchanged.
    if (std::all_of(std::begin(af), std::end(af), [](int16_t f) { return f <= 4; })) dv -= 1;
    if (std::all_of(std::begin(af), std::end(af), [](int16_t f) { return f >= 8; })) dv += 1;
    if (w.topKind == 302) dv -= 1;
    dv = Roll_Of(dv);
    // When a critical hit produced no unit attack, the vehicle takes the column for double
    // firepower, for example firepower 8 read on the column for 16.
    const int column = critical && !criticalMade ? FP_To_IFT_Column(2 * a.fp) : FP_To_IFT_Column(a.fp);
    const IftResult result = doc.fireTable.at(dv, column);
    // Any KIA result destroys the vehicle outright.
    if (Is_KIA_Result(result)) {
        Eliminate_AFV(s.g, a.vehicle, tx, ty);
        if (!s.first_fire()) Compact_Hex_Stacks(s.g, tx, ty);
        s.g.view.Log_Write("");
        return;
    }
    // A non-K result still counts when the row one higher gives a K. For example, dv 5 missing but
    // dv 6 giving K1 still shocks or immobilizes.
    const bool nextRow = !Is_K_Result(result) && Is_K_Result(doc.fireTable.at(dv + 1, column));
    // With no effect, only an advancing shot logs an empty "Result:" block.
    if (!Is_K_Result(result) && !nextRow) {
        if (s.advancing()) {
            s.g.view.Log_Write("");
            s.g.view.Log_Write("Result:");
            s.g.view.Log_Write("");
        }
        return;
    }
    w.motionStarted = 0;
    w.inMotion = 0;
    w.startedForward = 0;
    w.startedReverse = 0;
    Reset_AFV_Orders(w);
    // Read after the motion flags are cleared but before stopped and crewExposed change, so they
    // reflect the vehicle before the hit.
    const bool wasMoving = w.stopped == 0, wasExposed = w.crewExposed != 0;
    const std::string name = Afv_Display_Name(w);
    // Red below white strikes the turret; equal dice or a higher red strike the hull.
    if (a.e1 < a.e2) {
        w.acquiredX = NONE;
        w.acquiredY = NONE;
        w.acquisitionDrm = 0;
        w.crewExposed = 0;
        w.shocked = 1;
        w.stopped = 1;
        s.g.view.Log_Write("");
        s.g.view.Log_Write(s.advancing() && nextRow ? Format_Text("DR Roll [ Red %d < White %d ] = TURRET HIT", a.e1, a.e2)
                                                    : std::string("TURRET HIT"));
        s.g.view.Log_Write("");
        s.g.view.Log_Write_Color(Format_Text("%s ID#: %d is Shocked.", name.c_str(), a.vehicle), LOG_RED);
        if (wasMoving) {
            s.g.view.Log_Write("");
            s.g.view.Log_Write(Format_Text("%s ID#: %d  has Stopped  in HEX [ %d, %d ]", name.c_str(), a.vehicle, tx, ty));
            s.g.view.Log_Write("");
        }
    } else {
        w.immobilized = 1;
        w.stopped = 1;
        w.crewExposed = 0;
        s.g.view.Log_Write("");
        s.g.view.Log_Write("HULL HIT");
        s.g.view.Log_Write("");
        s.g.view.Log_Write_Color(
            Format_Text("%s ID#: %d  is IMMOBILIZED  in HEX [ %d, %d ]", name.c_str(), a.vehicle, tx, ty), LOG_RED);
        s.g.view.Log_Write("");
    }
    if (s.g.ui.optSoundFx) {
        if (wasMoving) s.g.view.Play_Sound("AFV_STOP");
        if (wasExposed) s.g.view.Play_Sound("BU");
    }
}

// Residual fire left by a hit in the Movement segment.
void Residual_Fire(MaShot& s, const HeAttack& a)
{
    CQARVDoc& doc = s.doc();
    // Example: firepower 12 with hindrances 1 and 0 leaves 5; anything below 1 leaves no residual
    // fire.
    const int rf = a.fp / 2 - (doc.losHindrance + doc.losSmokeHindrance);
    if (rf < 1) return;
    int c = FP_To_IFT_Column(rf);
    // In woods the column moves up to the next marker column: 0 to 1, 1-2 to 3, 3-4 to 5, 5-6 to
    // 7, anything higher to 11.
    if (Is_Woods_Hex(doc, s.tx, s.ty)) c = c == 0 ? 1 : c <= 2 ? 3 : c <= 4 ? 5 : c <= 6 ? 7 : 11;
    const int turns = MA_Facing_Change_Drm(doc, s.afv);
    // Each facing change of the firer shifts the column one step left.
    if (turns > 0) c = Shift_IFT_Column_Left(c, turns);
    if (c > 11 || c < 0) return;
    // Snaps down to the nearest marker column, for example 6 becomes 5.
    c = c == 11 ? 11 : c >= 7 ? 7 : c >= 5 ? 5 : c >= 3 ? 3 : c >= 1 ? 1 : 0;
    HexRecord& hex = doc.hex(s.tx, s.ty);
    // An existing marker of equal or higher column is kept; only a stronger one replaces it.
    if (c <= Marker_Column(hex.residualFire)) return;
    for (int i = 0; i < 6; ++i)
        if (RESIDUAL_COLUMNS[i] == c) hex.residualFire = RESIDUAL_MARKERS[i];
}

} // namespace

void MA_He_Effect(MaShot& s)
{
    CQARVDoc& doc = s.doc();
    HeAttack a;
    const int heFirepower = AFV_HE_Firepower(doc, s.afv);
    // Area fire splits its firepower, half against the groups and half on the doubled vehicle
    // column.
    a.fp = Area(s) ? heFirepower / 2 : heFirepower;
    a.tem = Get_Hex_TEM(doc, s.tx, s.ty, NONE);
    Find_Target_Gun(s, a);
    if (Area(s)) {
        Find_Target_Vehicle(s, a);
        // For area fire the guns are marked here, after Find_Target_Gun, so the gun's own hit
        // modifier in Find_Target_Gun skips the marked bonus.
        if (!s.first_fire()) a.marked = Mark_Guns_In_Target_Hex(s.g, a.tem, s.fx, s.fy, s.tx, s.ty) != 0;
    }
    Pick_Random_Unit(s, a);
    // An emplaced crew picked on TEM 0 or 1 gives a crew modifier of 2; every other case gives 0.
    if (Area(s)) a.crewModifier = a.crewKind && (a.tem == 0 || a.tem == 1) ? 2 : 0;

    int R = 0;
    // Captured before Critical_Attack clears doc.criticalHit, so Group_Attacks and Vehicle_Attack
    // still see it.
    const bool critical = s.hit && doc.criticalHit != 0;
    bool made = false;
    if (s.hit) {
        a.e1 = Roll_Die(s.g, 6);
        a.e2 = Roll_Die(s.g, 6);
        R = a.e1 + a.e2;
        // The critical attack comes first, then the group attacks with the same dice total.
        if (critical) made = Critical_Attack(s, a, R);
        Group_Attacks(s, a, R, critical);
    }
    // The shot is counted against the pieces it was allowed at, before the vehicle of the hex is
    // attacked: a moved vehicle the shot destroys keeps its record.
    if (s.first_fire()) Record_Fire(s.g, s.tx, s.ty, 1, Area(s) ? s.vehicleTarget : 0);
    if (s.hit && Area(s)) Vehicle_Attack(s, a, R, made, critical);
    // Marks the firer as having fired, records the fire line for display, then plays the effects.
    s.v->firedThisTurn = 1;
    s.g.ui.fireSource = {s.fx, s.fy};
    s.g.ui.fireTarget = {s.tx, s.ty};
    const bool mortarSound = Area(s) && Is_AFV_Mortar_Carrier(doc, s.afv);
    Play_Fire_Effects(s.g, 0, 0, 0, 0, 0, mortarSound ? 1 : 0, NONE, s.afv, 0, 0);
    s.g.view.Draw_Map();
    MA_After_Shot(s);
    // Only a First Fire hit leaves residual fire, after MA_After_Shot has run.
    if (s.first_fire() && s.hit) Residual_Fire(s, a);
    // The target hex is acquired unless an advancing shot came from a moving or malfunctioned gun.
    if (!s.advancing() || (!s.v->inMotion && !s.v->maMalfunctioned))
        Acquire_Hex(s.v->acquiredX, s.v->acquiredY, s.v->acquisitionDrm, s.tx, s.ty);
    // Firing resets the facing-change counters: a hull-mounted gun clears only the hull ones, a
    // turreted one clears both.
    if (Is_AFV_Hull_Mounted(doc, s.afv)) {
        s.v->hullChangeCount = 0;
        s.v->hullChangeDrm = 0;
    } else if (Is_AFV_Turreted(doc, s.afv)) {
        s.v->hullChangeCount = s.v->hullChangeDrm = s.v->turretChangeCount = s.v->turretChangeDrm = 0;
    }
    // The rubble check runs only for a rubbling vehicle whose strongest kept result was a KIA.
    if (Is_Rubbling_AFV(doc, s.afv) && Is_KIA_Result(a.kept)) Building_Rubble_Check(s.g, a.kept, s.tx, s.ty);
    // Per-shot state is cleared so the next shot starts without a gun target or area display.
    doc.areaDisplay = 0;
    doc.targetHexGun = NONE;
    if (!s.first_fire()) Clear_Gun_Target_Marks(s.g);
    // The firer's hex is reselected outside First Fire, or when the other side is the human side.
    if (!s.first_fire() || doc.otherSide == Get_Human_Side(doc)) {
        Select_Hex(s.g, s.fx, s.fy);
        s.g.view.Display_Hex_Units();
    }
    s.g.view.Draw_Map();
}

} // namespace gh
