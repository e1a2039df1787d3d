// HE shots of guns: HE at the personnel of a hex, HE area fire, and the mortars' area fire.
// The three share the frame, the random unit of a critical hit and the attacks by groups; they
// differ in their to-hit roll, their firepower, the terrain of the fire-table rows and whether
// the hex's vehicle is attacked.

#include <algorithm>

#include "board/hex_geometry.h"
#include "board/hex_terrain_queries.h"
#include "board/hex_stack_queries.h"
#include "board/los_queries.h"
#include "board/los_trace.h"
#include "board/covered_arcs.h"
#include "board/mortar_range.h"
#include "board/terrain_effect.h"
#include "board/unit_queries.h"
#include "board/view_hex_predicates.h"
#include "board/weapon_classes.h"
#include "board/weapon_predicates.h"
#include "data/piece_names.h"
#include "data/gun_tables.h"
#include "game/awaited_rules.h"
#include "rules/fire/vehicles/vehicle_elimination.h"
#include "rules/combat/stack_compaction.h"
#include "rules/morale/elimination.h"
#include "rules/morale/fire_results.h"
#include "rules/morale/morale_checks.h"
#include "rules/morale/target_groups.h"
#include "rules/fire/ordnance/fire_helpers.h"
#include "rules/fire/ordnance/fire_text.h"
#include "rules/fire/ordnance/gun_ammunition.h"
#include "rules/fire/ordnance/gun_shot.h"
#include "rules/fire/ordnance/rubble.h"
#include "rules/fire/ordnance/to_hit_numbers.h"
#include "state/side_lookups.h"
#include "rules/fire/infantry/fire_records.h"

namespace gh {

namespace {

enum class Group { Ordinary, FlameThrower, Crew, Marked };

// The unit a critical hit strikes alone, drawn from one of the target hex's stacks.
using Drawn = DrawnTargetUnit;

struct HeShot {
    GunShotState& s;
    int tem = 0;          // the target hex's terrain effect
    int firepower = 0;    // of the shot (halved for area fire)
    bool marked = false;  // guns of the hex facing the firer were marked
    int gunTem = 0;
    Drawn drawn;
    int effectRed = 0, effectWhite = 0;
    int vehicle = NONE;   // the enemy vehicle the shot found and struck
    bool wasCritical = false;
    bool drawnAttacked = false;
    bool exhaustedBefore = false;  // the HE ran out before this shot's firepower was read
};

bool Is_Area_Kind(GunShot shot) { return shot == GunShot::Area || shot == GunShot::MortarArea; }

Drawn Draw_Random_Unit(GunShotState& s)
{
    return Draw_Random_Target_Unit(s.g, s.tx, s.ty, s.first_fire());
}

// Whether a group must count at least one member before it is attacked.
bool Group_Is_Counted(const GunShotState& s, Group group)
{
    switch (s.policy.segment) {
    case FireSegment::Fire: return true;
    case FireSegment::FirstFire: return false;
    default: return s.shot != GunShot::MortarArea && group == Group::Marked;
    }
}

void Group_Flags(Group group, int32_t& ft, int32_t& crew, int32_t& marked)
{
    ft = group == Group::FlameThrower;
    crew = group == Group::Crew;
    marked = group == Group::Marked;
}

// One attack on one group: alone (the drawn unit only), or leaving the drawn unit out.
// Returns false when the group had no member to attack.
bool Attack_Group(HeShot& h, Group group, int row, int column, bool alone, const Drawn& drawn)
{
    GunShotState& s = h.s;
    int32_t ft, crew, marked;
    Group_Flags(group, ft, crew, marked);
    if (!alone && Group_Is_Counted(s, group) &&
        Collect_Target_Units(s.g, ft, drawn.named1(), drawn.named2(), crew, marked, s.tx, s.ty) <= 0)
        return false;
    row = std::max(row, 0);
    IftResult result = Fire_Table_Result(s.doc(), row, column);
    s.tally = Raise_KIA_Result(s.tally, result);
    Apply_IFT_Result(s.g, result, 0, row, column, ft, 0, alone ? 1 : 0, drawn.named1(), drawn.named2(), crew, marked,
                     s.tx, s.ty);
    return true;
}

// The attacks of a hit on the hex's groups, after the drawn unit's attack of a critical hit
// (which the groups then leave out).
void Attack_Groups(HeShot& h, int row, int column, const Drawn& leftOut, bool spareUnstruckGun)
{
    GunShotState& s = h.s;
    CQARVDoc& doc = s.doc();
    bool gunSpared = spareUnstruckGun && doc.targetHexGun != NONE;
    bool crewHex = Hex_Has_Manned_Gun_Outside_Building(doc, s.tx, s.ty);
    int woodsTem = Is_Woods_Hex(doc, s.tx, s.ty) ? -1 : h.tem;

    if (Hex_Has_Unit_Without_Flame_Thrower(doc, s.tx, s.ty)) Attack_Group(h, Group::Ordinary, row, column, false, leftOut);
    if (Hex_Has_Flame_Thrower(doc, s.tx, s.ty)) {
        int lowered = row > 0 ? row - 1 : row;
        if (Attack_Group(h, Group::FlameThrower, lowered, column, false, leftOut)) row = lowered;
    }
    if (crewHex && !gunSpared) Attack_Group(h, Group::Crew, row, column, false, leftOut);
    if (h.marked && !gunSpared) {
        int markedRow = row;
        if (s.shot == GunShot::Area) {
            // A weak result on the marked guns' crews is read further down the column.
            if (Fire_Table_Result(s.doc(), row, column).v < IFT_4MC.v)
                markedRow += woodsTem == 0 ? 2 : woodsTem == 1 ? 1 : 0;
        } else if (s.shot == GunShot::MortarArea) {
            if (woodsTem < 1) markedRow += 1;
        }
        Attack_Group(h, Group::Marked, markedRow, column, false, leftOut);
    }
}

void Attack_Personnel(HeShot& h)
{
    GunShotState& s = h.s;
    CQARVDoc& doc = s.doc();
    h.effectRed = Roll_Die(s.g, 6);
    h.effectWhite = Roll_Die(s.g, 6);
    int effect = h.effectRed + h.effectWhite;
    int column = FP_To_IFT_Column(h.firepower);
    int doubled = FP_To_IFT_Column(2 * h.firepower);
    bool crewHex = Hex_Has_Manned_Gun_Outside_Building(doc, s.tx, s.ty);
    int woodsTem = Is_Woods_Hex(doc, s.tx, s.ty) ? -1 : h.tem;
    // The terrain of the rows: HE at personnel counted it in the to-hit roll already.
    int terrain = s.shot == GunShot::HeAtInfantry ? 0 : crewHex ? h.gunTem : woodsTem;

    if (doc.criticalHit) {
        h.wasCritical = true;
        int row = effect - (crewHex ? h.gunTem : h.tem);
        if (s.first_fire()) row += Moving_Target_Modifier(s.doc(), s.tx, s.ty, false, true);
        if (h.drawn.unit != NONE) {
            Group group = h.drawn.crew && (s.shot == GunShot::HeAtInfantry || crewHex) ? Group::Crew : Group::Ordinary;
            Attack_Group(h, group, row, doubled, true, h.drawn);
            h.drawnAttacked = true;
        }
        doc.criticalHit = 0;
        if (h.drawn.unit != NONE) {
            uint16_t gun = doc.units[h.drawn.unit].ordnance;
            if (gun != NONE) Eliminate_Ordnance(s.g, gun);
        }
        Attack_Groups(h, effect + terrain, column, h.drawn, false);
    } else {
        Attack_Groups(h, effect + terrain, column, Drawn{}, true);
    }
}

// A K result on a vehicle of the hex: a turret hit shocks it, a hull hit immobilizes it.
void Area_Hit_On_Vehicle(HeShot& h, AfvRecord& afv)
{
    Shock_Or_Immobilize_Vehicle(h.s, afv, h.effectRed < h.effectWhite, true);
}

// The attack of an area shot on the vehicle it struck; its result is no part of the KIA tally.
void Attack_Vehicle(HeShot& h)
{
    GunShotState& s = h.s;
    if (h.vehicle == NONE) return;
    AfvRecord& afv = s.doc().afvs[h.vehicle];
    s.g.view.Log_Write("");
    int row = h.effectRed + h.effectWhite;
    auto all = [&](auto test) { return test(afv.hullFrontAf) && test(afv.hullSideAf) && test(afv.turretFrontAf) && test(afv.turretSideAf); };
    if (all([](int af) { return af <= 4; })) row -= 1;
    if (all([](int af) { return af >= 8; })) row += 1;
    if (afv.topKind == 302) row -= 1;
    row = std::max(row, 0);
    int column = h.wasCritical && !h.drawnAttacked ? FP_To_IFT_Column(2 * h.firepower) : FP_To_IFT_Column(h.firepower);
    IftResult result = Fire_Table_Result(s.doc(), row, column);
    if (result.v >= IFT_1KIA.v && result.v <= IFT_7KIA.v) {
        Eliminate_AFV(s.g, h.vehicle, s.tx, s.ty);
        if (!s.first_fire()) Compact_Hex_Stacks(s.g, s.tx, s.ty);
        s.g.view.Log_Write("");
    } else if (result.v >= IFT_K1.v && result.v <= IFT_K4.v) {
        Area_Hit_On_Vehicle(h, afv);
    }
}

void Log_Versus(Game& g, const char* name, int id)
{
    g.view.Log_Write("");
    g.view.Log_Write(Fire_Text(">>> vs %s ID#: %d", name, id));
    g.view.Log_Write("");
}

// --- the checks before the shot

bool Target_Occupied(GunShotState& s)
{
    CQARVDoc& doc = s.doc();
    if (!Is_Hex_Visible(doc, s.tx, s.ty)) return false;
    if (s.first_fire())
        return !(s.tx == s.fx && s.ty == s.fy) && Valid_Hex_Has_Piece_Of_Side(doc, s.tx, s.ty, doc.phasingSide);
    return Hex_Has_Enemy_Piece(doc, s.tx, s.ty, doc.phasingSide) || !Hex_Second_Stack_Empty(doc, s.tx, s.ty);
}

// HE supply of the guns whose HE depends on the date and runs out.
bool He_Supply_Passes(GunShotState& s)
{
    OrdnanceRecord& o = *s.o;
    if (!Is_Limited_HE_Gun_Type(o.type)) return true;
    int number = Gun_HE_Depletion_Number(s.g, s.gun);
    const char* notAtDate = "%s ID#:  %d  High Explosive  is Not Available for Scenario Date of  %d.";
    const char* runOut = "%s ID#: %d  run out of  High Explosive  ammunition.";
    if (s.shot == GunShot::Area) {
        // Area fire asks for the supply first, and a computer's gun is refused without a word.
        bool quiet = o.nationality == Get_Computer_Side(s.doc());
        if (o.heExhausted) return quiet ? false : (s.refuse(Fire_Text(runOut, s.gun_name(), int(o.id))), false);
        if (number == NONE)
            return quiet ? false : (s.refuse(Fire_Text(notAtDate, s.gun_name(), int(o.id), int(s.doc().scenario.year))), false);
    } else {
        if (number == NONE) return s.refuse(Fire_Text(notAtDate, s.gun_name(), int(o.id), int(s.doc().scenario.year))), false;
        if (o.heExhausted) return s.refuse(Fire_Text(runOut, s.gun_name(), int(o.id))), false;
    }
    if (!o.heExhausted) s.depletion = number;
    return true;
}

bool He_Checks(GunShotState& s)
{
    CQARVDoc& doc = s.doc();
    if (!Target_Occupied(s)) return false;
    if (!Take_Firing_Gun(s)) return false;
    if (s.shot == GunShot::MortarArea) {
        if (!Gun_Arc_Contains(doc, s.gun, s.tx, s.ty)) return s.refuse("Target out of CA."), false;
        if (!Check_LOS(s.g, 1, s.fx, s.fy, s.tx, s.ty)) return false;
        if (Is_Building_Hex(doc, s.fx, s.fy)) return s.refuse("MTR ORDNANCE cannot fire from Wood or Stone building"), false;
        if (!Check_Ordnance_Mortar_Range(s.g, s.gun, 1, s.fx, s.fy, s.tx, s.ty)) return false;
        return Not_Yet_Fired(s) && Firer_Hex_Ready(s.doc(), s.fx, s.fy);
    }
    if (!He_Supply_Passes(s)) return false;
    if (s.shot == GunShot::Area) {
        int type = s.o->type;
        if (type == 1005 || type == 4002 || type == 4003 || type == 4005)
            return s.refuse("Area Target Type is not available to Orndance that cannot fire HE or when firing using HE Equivalency"), false;
    }
    if (!Gun_Arc_Contains(doc, s.gun, s.tx, s.ty)) return s.refuse("Target out of CA."), false;
    if (!Check_LOS(s.g, 1, s.fx, s.fy, s.tx, s.ty)) return false;
    return Level_Rule_Passes(s) && Building_Rule_Passes(s) && Not_Yet_Fired(s) && Firer_Hex_Ready(s.doc(), s.fx, s.fy);
}

// --- the to-hit roll

int To_Hit_Number(GunShotState& s)
{
    if (s.shot == GunShot::MortarArea)
        return Mortar_To_Hit_Number(s.fx, s.fy, s.tx, s.ty) + Mortar_Range_Modifier(s.fx, s.fy, s.tx, s.ty);
    return Basic_To_Hit_Number(s.doc(), s.gun, NONE, 0, s.fx, s.fy, s.tx, s.ty) +
           Gun_Class_Range_To_Hit_Modifier(s.o->type, NONE, 0, s.fx, s.fy, s.tx, s.ty);
}

int To_Hit_Modifiers(HeShot& h)
{
    GunShotState& s = h.s;
    bool withAcquisition = !(s.shot == GunShot::MortarArea && s.policy.segment == FireSegment::Advancing);
    int drm = Shared_To_Hit_Modifiers(s, withAcquisition);
    if (s.shot == GunShot::HeAtInfantry) {
        drm += h.tem;
        int range = Hex_Distance(s.fx, s.fy, s.tx, s.ty);
        drm += range == 1 ? -2 : range == 2 ? -1 : 0;
    }
    if (s.first_fire()) drm += Moving_Target_Modifier(s.doc(), s.tx, s.ty, true, true);
    if (s.policy.segment == FireSegment::Advancing) drm += Advancing_Fire_Modifier(s.doc(), s.fx, s.fy);
    return drm;
}

// HE runs out on a dice total above the depletion number, before the shot's firepower is read;
// at HE, a total equal to it makes this the last HE shot, at full firepower.
void Spend_HE(HeShot& h, bool& lastShot)
{
    GunShotState& s = h.s;
    lastShot = false;
    if (s.depletion == NONE) return;
    if (s.dr > s.depletion) {
        s.g.view.Log_Write("");
        s.g.view.Log_Write("High Explosive  is no longer available.");
        s.o->heExhausted = 1;
        h.exhaustedBefore = true;
    } else if (s.dr == s.depletion && s.shot == GunShot::HeAtInfantry) {
        lastShot = true;
    }
}

// The gun and the vehicle of the hex that the shot may strike, and the guns it marks.
void Targets_In_Hex(HeShot& h)
{
    GunShotState& s = h.s;
    CQARVDoc& doc = s.doc();
    int onlyMoved = s.first_fire() ? 1 : 0;
    int16_t gun = Find_Gun_Of_Side_In_Hex(s.g, s.tx, s.ty, s.enemy, onlyMoved);
    doc.targetHexGun = gun;
    if (s.shot == GunShot::HeAtInfantry) {
        if (gun == NONE) return;
        OrdnanceRecord& found = doc.ordnance[gun];
        if (!s.first_fire()) h.marked = Mark_Guns_In_Target_Hex(s.g, h.tem, s.fx, s.fy, s.tx, s.ty);
        bool bonus = s.first_fire() ? bool(found.emplaced) : (h.marked || found.emplaced);
        if (bonus) h.gunTem = h.tem == 0 ? 2 : h.tem == 1 ? 1 : 0;
        if (s.first_fire() && found.emplaced) {
            s.g.view.Log_Write("");
            s.g.view.Log_Write("Emplaced TEM Bonus in Effect");
            s.g.view.Log_Write("");
        }
        if (!s.hit) return;
        Log_Versus(s.g, Gun_Display_Name(found), found.id);
        if (s.total + h.gunTem + found.hitModifier <= s.toHit) doc.targetHexGun = NONE;
        return;
    }
    if (gun != NONE && s.hit) {
        OrdnanceRecord& found = doc.ordnance[gun];
        Log_Versus(s.g, Gun_Display_Name(found), found.id);
        if (doc.criticalHit || s.total + found.hitModifier <= s.toHit) doc.targetHexGun = NONE;
    }
    int16_t afv = Find_AFV_Of_Side_In_Hex(s.g, s.tx, s.ty, s.enemy, onlyMoved);
    if (afv != NONE && s.hit) {
        AfvRecord& target = doc.afvs[afv];
        int size = target.targetSizeDrm + (s.first_fire() ? 2 : 0);
        if (doc.criticalHit || s.total + size <= s.toHit) h.vehicle = afv;
        Log_Versus(s.g, Afv_Display_Name(target), target.id);
    }
    if (!s.first_fire()) h.marked = Mark_Guns_In_Target_Hex(s.g, Get_Hex_TEM(doc, s.tx, s.ty, NONE), s.fx, s.fy, s.tx, s.ty);
}

} // namespace

void Fire_Gun_HE(GunShotState& s)
{
    if (!He_Checks(s)) return;
    CQARVDoc& doc = s.doc();
    Open_Fire_Report(s.g, s.fx, s.fy, s.tx, s.ty, 0, NONE);
    HeShot h{s, 0, 0, false, 0, Drawn{}};
    h.tem = Get_Hex_TEM(doc, s.tx, s.ty, NONE);
    // HE at personnel: a target on higher ground than the gun has at least the cover of 1, in
    // the to-hit roll, the gun TEM, the marks of the guns there and the critical hit's row alike.
    // Area fire counts the hex's own TEM.
    if (s.shot == GunShot::HeAtInfantry && h.tem == 0 && Get_Hex_Level(doc, s.fx, s.fy) < Get_Hex_Level(doc, s.tx, s.ty))
        h.tem = 1;
    bool area = Is_Area_Kind(s.shot);

    s.toHit = To_Hit_Number(s);
    int drm = To_Hit_Modifiers(h);
    Roll_Two_Dice(s.g, s.red, s.white, s.dr);
    bool lastHeShot = false;
    Spend_HE(h, lastHeShot);
    h.firepower = Gun_HE_Firepower(s.g, s.gun) / (area ? 2 : 1);
    if (lastHeShot) s.o->heExhausted = 1;
    s.total = s.dr + drm;
    s.hit = s.total <= s.toHit;
    // Every shot writes the critical hit of the game, hit or miss; it stays until the critical
    // attack has been made, or until the next shot that rolls to hit.
    const bool critical = s.shot == GunShot::HeAtInfantry ? (s.dr == 2 || s.total < s.toHit / 2) : s.dr == 2;
    doc.criticalHit = critical ? 1 : 0;

    Targets_In_Hex(h);
    h.drawn = Draw_Random_Unit(s);
    if (area) h.gunTem = h.drawn.crew && (h.tem == 0 || h.tem == 1) ? 2 : 0;
    if (s.hit) Attack_Personnel(h);
    // The shot is counted against the pieces it was allowed at, before the vehicle of the hex is
    // attacked: a moved vehicle the shot destroys keeps its record.
    if (s.first_fire()) Record_Fire(s.g, s.tx, s.ty, 0, area ? s.vehicleTarget : 0);
    if (s.hit && area) Attack_Vehicle(h);

    Show_Fire(s, s.shot == GunShot::MortarArea);
    Mark_Leader_And_Crew(s);
    bool neverKeeps = s.shot == GunShot::Area;
    Settle_Rate_Of_Fire(s, neverKeeps, &OrdnanceRecord::firedOrdinary, true);
    if (s.first_fire() && s.hit && !(s.shot == GunShot::HeAtInfantry && h.exhaustedBefore))
        Place_Residual_Fire(s, h.firepower);
    bool keepsAim = s.shot == GunShot::MortarArea && s.policy.segment == FireSegment::Advancing;
    if (!keepsAim) {
        Acquire_Target_Hex(s);
        Spend_Covered_Arc_Change(s);
    }
    if (Is_Rubbling_Gun(doc, s.gun) && s.tally.v >= IFT_1KIA.v && s.tally.v <= IFT_7KIA.v)
        Building_Rubble_Check(s.g, s.tally, s.tx, s.ty);
    End_Gun_Shot(s, true);
}

} // namespace gh
