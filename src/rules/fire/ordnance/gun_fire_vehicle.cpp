// A gun's AP, APCR, APDS or HEAT shot at the enemy vehicle of a hex: the to-hit roll, the hit
// location read from the two dice, the struck aspect and its armour, the to-kill roll.

#include <algorithm>

#include "board/afv_classes.h"
#include "board/covered_arcs.h"
#include "board/hex_geometry.h"
#include "board/hex_piece_state.h"
#include "board/hex_stack_queries.h"
#include "board/los_queries.h"
#include "board/los_trace.h"
#include "board/terrain_effect.h"
#include "board/view_hex_predicates.h"
#include "data/piece_names.h"
#include "data/gun_tables.h"
#include "game/awaited_rules.h"
#include "rules/fire/vehicles/struck_side.h"
#include "rules/fire/vehicles/vehicle_elimination.h"
#include "rules/combat/stack_compaction.h"
#include "rules/morale/elimination.h"
#include "rules/morale/fire_results.h"
#include "rules/morale/morale_checks.h"
#include "rules/morale/target_groups.h"
#include "rules/fire/ordnance/fire_text.h"
#include "rules/fire/ordnance/gun_ammunition.h"
#include "rules/fire/ordnance/gun_shot.h"
#include "rules/fire/ordnance/to_hit_numbers.h"
#include "state/side_lookups.h"
#include "rules/fire/infantry/fire_records.h"
#include "rules/fire/fire_effects.h"

namespace gh {

namespace {

// The enemy vehicle of the target hex: the first vehicle slot's, else the second's.
int Target_Vehicle(GunShotState& s)
{
    // Vehicle slots at or above AFV_RECORDS are treated as empty. A friendly vehicle in the first
    // slot is passed over in favour of an enemy one in the second slot.
    const HexRecord& hex = s.doc().hex(s.tx, s.ty);
    for (uint16_t afv : {hex.afv, hex.afv2})
        if (afv != NONE && afv < AFV_RECORDS && s.doc().afvs[afv].side == s.enemy) return afv;
    return NONE;
}

// The occupation tests return false without a refusal message. After the gun is taken, the vehicle
// and the AmmoKind (from `choice`) must both exist. Each ammunition refusal takes its text from
// that AmmoKind. The depletion number is stored in s.depletion for the exhaustion test after the
// roll.
bool Vehicle_Checks(GunShotState& s, int& vehicle, const AmmoKind*& ammo)
{
    CQARVDoc& doc = s.doc();
    if (!Is_Hex_Visible(doc, s.tx, s.ty)) return false;
    if (s.first_fire()) {
        if (s.tx == s.fx && s.ty == s.fy) return false;
        if (!Valid_Hex_Has_Piece_Of_Side(doc, s.tx, s.ty, doc.phasingSide)) return false;
    } else if (!Hex_Has_Enemy_Piece(doc, s.tx, s.ty, doc.phasingSide) && Hex_Second_Stack_Empty(doc, s.tx, s.ty)) {
        return false;
    }
    if (!Take_Firing_Gun(s)) return false;
    vehicle = Target_Vehicle(s);
    if (vehicle == NONE) return false;
    ammo = Ammo_Kind(s.choice);
    if (!ammo) return false;
    OrdnanceRecord& o = *s.o;
    if (!ammo->hasIt(s.g, s.gun)) return s.refuse(Fire_Text(ammo->doesNotFire, s.gun_name(), int(o.id))), false;
    // `exhausted` is a pointer to the OrdnanceRecord flag belonging to this ammunition kind, so
    // one test serves every kind.
    if (o.*ammo->exhausted) return s.refuse(Fire_Text(ammo->runOut, s.gun_name(), int(o.id))), false;
    s.depletion = ammo->depletion(s.g, s.gun);
    if (s.depletion == NONE)
        return s.refuse(Fire_Text(ammo->notAtDate, s.gun_name(), int(o.id), int(doc.scenario.year))), false;
    if (!Gun_Arc_Contains(doc, s.gun, s.tx, s.ty)) return s.refuse("Target out of CA."), false;
    if (!Check_LOS(s.g, 1, s.fx, s.fy, s.tx, s.ty)) return false;
    return Level_Rule_Passes(s) && Building_Rule_Passes(s) && Not_Yet_Fired(s) && Firer_Hex_Ready(s.doc(), s.fx, s.fy);
}

// Target TEM is raised from 0 to 1 when the target hex is higher than the firer's. Range 1 gives
// −2 and range 2 gives −1. Target size counts only when it is 1, −1 or −2. Movement adds 2: in
// First Fire this means movedThisSegment, otherwise inMotion or hasMoved. For example, TEM 1,
// range 2, size −1 and moving gives +1, plus the shared modifiers.
int Vehicle_To_Hit_Modifiers(GunShotState& s, const AfvRecord& target, int vehicle)
{
    CQARVDoc& doc = s.doc();
    int drm = Shared_To_Hit_Modifiers(s, true);
    int tem = Get_Hex_TEM(doc, s.tx, s.ty, vehicle);
    if (tem == 0 && Get_Hex_Level(doc, s.fx, s.fy) < Get_Hex_Level(doc, s.tx, s.ty)) tem = 1;
    drm += tem;
    int range = Hex_Distance(s.fx, s.fy, s.tx, s.ty);
    drm += range == 1 ? -2 : range == 2 ? -1 : 0;
    int size = target.targetSizeDrm;
    drm += size == 1 || size == -1 || size == -2 ? size : 0;
    bool moving = s.first_fire() ? bool(target.movedThisSegment) : (target.inMotion || target.hasMoved);
    if (moving) drm += 2;
    if (s.policy.segment == FireSegment::Advancing) drm += Advancing_Fire_Modifier(s.doc(), s.fx, s.fy);
    return drm;
}


} // namespace

void Fire_Gun_At_Vehicle(GunShotState& s)
{
    int vehicle = NONE;
    const AmmoKind* ammo = nullptr;
    if (!Vehicle_Checks(s, vehicle, ammo)) return;
    CQARVDoc& doc = s.doc();
    Game& g = s.g;
    OrdnanceRecord& o = *s.o;
    AfvRecord& target = doc.afvs[vehicle];
    Open_Fire_Report(s.g, s.fx, s.fy, s.tx, s.ty, 0, NONE);

    s.toHit = Basic_To_Hit_Number(doc, s.gun, NONE, 0, s.fx, s.fy, s.tx, s.ty) +
              Gun_Class_Range_To_Hit_Modifier(o.type, NONE, 0, s.fx, s.fy, s.tx, s.ty);
    int drm = Vehicle_To_Hit_Modifiers(s, target, vehicle);
    Roll_Two_Dice(s.g, s.red, s.white, s.dr);
    s.total = s.dr + drm;
    s.hit = s.total <= s.toHit;
    // A dice roll above the depletion number marks this ammunition exhausted for later shots, but
    // this shot still resolves. For example, depletion 10 and roll 11 exhausts it. The message is
    // logged only for the non-computer side.
    if (s.depletion != DEPLETION_UNLIMITED && s.dr > s.depletion) {
        if (o.nationality != Get_Computer_Side(doc)) {
            g.view.Log_Write("");
            g.view.Log_Write(ammo->noLonger);
        }
        o.*ammo->exhausted = 1;
    }

    const auto [hull, turret] = Struck_Aspects(g, vehicle, s.tx, s.ty);
    doc.criticalHit = s.dr == 2 ? 1 : 0;
    int modifier = ammo->rangeModifier ? ammo->rangeModifier(g, s.gun, s.fx, s.fy, s.tx, s.ty) : 0;
    // An ammunition without effect at this range is found out once the round is on its way:
    // the dice have been rolled and may have used the ammunition up; the gun has not fired.
    if (modifier == NONE) {
        s.refuse(Fire_Text(ammo->noEffect, s.gun_name(), int(o.id), Hex_Distance(s.fx, s.fy, s.tx, s.ty)));
        return;
    }
    // For example, basic to-kill 10, no critical hit, range modifier −1 and a rear hull facing
    // gives 10 − 1 + 1 = 10. Against armour 6 this leaves 4. The rear-hull +1 follows the hull
    // facing even when the turret is struck.
    int toKill = ammo->basicToKill(g, s.gun) * (doc.criticalHit ? 2 : 1) + modifier + (hull == FACING_REAR.v ? 1 : 0);
    // The aspect is read from the to-hit dice: red below white strikes the turret, anything else
    // strikes the hull.
    bool turretHit = s.red < s.white;
    int aspect = turretHit ? turret : hull;
    toKill -= Armour_Of_Aspect(target, aspect);

    if (s.hit) {
        // Two dice below the to-kill number eliminate the vehicle, and a roll equal to it shocks
        // or immobilizes it. With to-kill 4, a 3 eliminates, a 4 shocks or immobilizes, and a 5
        // fails.
        int kill = Roll_Die(g, 6) + Roll_Die(g, 6);
        if (kill < toKill) {
            g.view.Log_Write(Penetration_Line(aspect, turretHit ? "TURRET PENETRATION" : "HULL PENETRATION"));
            Eliminate_AFV(g, vehicle, s.tx, s.ty);
            // Hex stacks are compacted after the elimination except in First Fire, matching the HE
            // area shot's treatment of a destroyed vehicle.
            if (!s.first_fire()) Compact_Hex_Stacks(g, s.tx, s.ty);
            g.view.Log_Write("");
        } else if (kill == toKill) {
            Shock_Or_Immobilize_Vehicle(s, target, turretHit, false);
        } else {
            g.view.Log_Write(Fire_Text("%s ID#: %d  failed to penetrate AF of  %s ID#: %d  in HEX [ %d, %d ]", s.gun_name(),
                                       int(o.id), Afv_Display_Name(target), int(target.id), s.tx, s.ty));
        }
    }

    // The critical hit is cleared whether the shot hit or missed, so it does not carry over to the
    // next shot.
    doc.criticalHit = 0;
    if (s.first_fire()) Record_Fire(g, s.tx, s.ty, 0, 1);
    g.ui.fireSource = {s.fx, s.fy};
    g.ui.fireTarget = {s.tx, s.ty};
    Play_Fire_Effects(g, 0, 0, 0, 0, 0, 0, s.gun, NONE, 0, 0);
    if (s.hit && g.ui.optSoundFx) g.view.Play_Sound("AVF_MISS");
    g.view.Draw_Map();
    // A shot at a moving vehicle keeps no aim on its hex.
    if (target.inMotion || target.hasMoved) {
        o.acquiredX = NONE;
        o.acquiredY = NONE;
        o.acquisition = 0;
        s.skipAcquisition = true;
    }

    Mark_Leader_And_Crew(s);
    Settle_Rate_Of_Fire(s, false, &OrdnanceRecord::firedOrdinary, true);
    // A gun that malfunctioned on this shot keeps no aim at a vehicle.
    if (s.malfunctioned) s.skipAcquisition = true;
    // Must follow every setting of skipAcquisition above, since this call is where the gun's aim
    // on the hex would be taken.
    Acquire_Target_Hex(s);
    Spend_Covered_Arc_Change(s);
    End_Gun_Shot(s, false);
}

} // namespace gh
