// What a main-armament shot does to its target: the to-kill roll against the struck armour of a
// vehicle, the smoke marker, and the HE attacks on the personnel of a hex (with the vehicle of
// the hex under area fire).

#include "board/afv_classes.h"
#include "board/hex_stack_queries.h"
#include "board/hex_terrain_queries.h"
#include "board/piece_lookup.h"
#include "board/terrain_effect.h"
#include "board/unit_queries.h"
#include "board/weapon_predicates.h"
#include "data/gun_names.h"
#include "data/piece_names.h"
#include "data/vehicle_gunnery.h"
#include "state/side_lookups.h"
#include "board/hex_geometry.h"
#include "game/awaited_rules.h"
#include "rules/fire/infantry/fire_records.h"
#include "rules/fire/infantry/fire_report.h"
#include "rules/fire/infantry/residual_fire.h"
#include "game/text_format.h"
#include "rules/combat/stack_compaction.h"
#include "rules/fire/ordnance/fire_helpers.h"
#include "rules/fire/ordnance/rubble.h"
#include "rules/fire/vehicles/main_armament_shot.h"
#include "rules/fire/vehicles/struck_side.h"
#include "rules/fire/vehicles/vehicle_ammunition.h"
#include "rules/fire/vehicles/vehicle_elimination.h"
#include "rules/morale/elimination.h"
#include "rules/morale/fire_results.h"
#include "rules/morale/morale_checks.h"
#include "rules/morale/target_groups.h"

namespace gh {
namespace {

// --- a shot at a vehicle

struct KillRound {
    // Ammunition type this entry answers to; Kill_Round matches it against MaShot::ammunition.
    int button;
    int (*basic)(const CQARVDoc&, int);
    // Called as (doc, firing vehicle, fx, fy, tx, ty); a result equal to NONE makes
    // MA_Vs_AFV_Effect refuse the shot with the noEffect line.
    int (*rangeModifier)(const CQARVDoc&, int, int, int, int, int);   // nullptr: none
    // Format taking the firer's name, its ID and the hex distance; only logged when the range
    // modifier returns NONE.
    const char* noEffect;
    const char* depleted;
    // Flag on the firer's AfvRecord that is set to 1 when this round runs out.
    int32_t AfvRecord::*outOf;
};

// HEAT's range modifier: always 0, so HEAT never reaches the noEffect refusal.
int No_Range_Modifier(const CQARVDoc&, int, int, int, int, int) { return 0; }

const KillRound KILL_ROUNDS[] = {
    {AFV_AMMO_AP, AFV_AP_Basic_To_Kill, AFV_AP_To_Kill_Range_Modifier,
     "%s ID#: %d  MA firing  Armor Piercing  has no effect at distance of %d Hexes",
     "Armor Piercing  is no longer available.", &AfvRecord::outOfAp},
    {AFV_AMMO_APCR, AFV_APCR_Basic_To_Kill, AFV_APCR_APDS_To_Kill_Range_Modifier,
     "%s ID#: %d  MA firing  Armor Piercing Composite Rigid  has no effect at distance of %d Hexes",
     "Armor Piercing Composite Rigid  is no longer available.", &AfvRecord::outOfApcr},
    {AFV_AMMO_APDS, AFV_APDS_Basic_To_Kill, AFV_APCR_APDS_To_Kill_Range_Modifier,
     "%s ID#: %d  MA firing  Armor Piercing Discarding Sabot  has no effect at distance of %d Hexes",
     "Armor Piercing Discarding Sabot  is no longer available.", &AfvRecord::outOfApds},
    {AFV_AMMO_HEAT, AFV_HEAT_Basic_To_Kill, No_Range_Modifier, "",
     "High Explosive Anti-Tank  is no longer available.", &AfvRecord::outOfHeat},
};

// Any ammunition value not in the table falls back to the first entry, so it is treated as Armor
// Piercing.
const KillRound& Kill_Round(int button)
{
    for (const KillRound& r : KILL_ROUNDS)
        if (r.button == button) return r;
    return KILL_ROUNDS[0];
}

// The struck aspects of the target. A vehicle held in the hex's second stack (struck because the
// first slot holds a vehicle of the firer's own side) is seen the same way from the firer.
void Ma_Struck_Aspects(MaShot& s, Aspect& hull, Aspect& turret)
{
    // The target is seen directly only when it sits in the hex's first vehicle slot.
    const HexRecord& hex = s.doc().hex(s.tx, s.ty);
    if (hex.afv == uint16_t(s.target)) {
        hull = Target_AFV_Hull_Aspect(s.g, s.tx, s.ty);
        turret = Target_AFV_Turret_Aspect(s.g, s.tx, s.ty);
    } else {
        // The aspect functions read the first slot and the hex's controlling side, so the target
        // is swapped into afv and the hex is briefly given the target's side.
        std::swap(s.doc().hex(s.tx, s.ty).afv, s.doc().hex(s.tx, s.ty).afv2);
        const Nationality control = s.doc().hex(s.tx, s.ty).control;
        s.doc().hex(s.tx, s.ty).control = s.doc().afvs[s.target].side;
        hull = Target_AFV_Hull_Aspect(s.g, s.tx, s.ty);
        turret = Target_AFV_Turret_Aspect(s.g, s.tx, s.ty);
        // Restored in reverse order, so the hex's slots and control are unchanged when this
        // returns.
        s.doc().hex(s.tx, s.ty).control = control;
        std::swap(s.doc().hex(s.tx, s.ty).afv, s.doc().hex(s.tx, s.ty).afv2);
    }
    // A vehicle without a turret is struck on its hull's aspect either way.
    if (Is_AFV_Hull_Mounted(s.doc(), s.target) && hull != NONE) turret = hull + 3;
}

// Picks the log line from the struck part and its aspect; an aspect matching none of the three
// gives the generic line.
const char* Ma_Penetration_Line(bool turretStruck, Aspect aspect)
{
    if (turretStruck) {
        if (aspect == FACING_TURRET_FRONT) return "FRONT TURRET PENETRATION";
        if (aspect == FACING_TURRET_SIDE) return "SIDE TURRET PENETRATION";
        if (aspect == FACING_TURRET_REAR) return "REAR TURRET PENETRATION";
        return "TURRET PENETRATION";
    }
    if (aspect == FACING_FRONT) return "FRONT HULL PENETRATION";
    if (aspect == FACING_SIDE) return "SIDE HULL PENETRATION";
    if (aspect == FACING_REAR) return "REAR HULL PENETRATION";
    return "HULL PENETRATION";
}

// A shocked or immobilized vehicle stops, buttons up and loses its computer orders. Returns
// whether it was moving and whether its crew was exposed.
struct StopMarks {
    bool wasMoving, wasExposed;
};
// The marks are taken before any flag is cleared, so they report the state the shot found; for
// example a stopped vehicle with an exposed crew gives {false, true}.
StopMarks Stop_Vehicle(AfvRecord& t)
{
    StopMarks m{t.stopped == 0, t.crewExposed != 0};
    t.stopped = 1;
    t.startedForward = 0;
    t.startedReverse = 0;
    t.inMotion = 0;
    t.motionStarted = 0;
    t.crewExposed = 0;
    return m;
}

} // namespace

void MA_Vs_AFV_Effect(MaShot& s)
{
    CQARVDoc& doc = s.doc();
    AfvRecord& t = doc.afvs[s.target];
    const KillRound& round = Kill_Round(s.ammunition);
    // The round runs out on a dice total above its depletion number; this shot still fires it.
    if (s.depletion != DEPLETION_UNLIMITED && s.dr > s.depletion) {
        // Only a side other than the computer's sees the depletion message; the flag is set for
        // both.
        if (s.v->side != Get_Computer_Side(doc)) {
            s.g.view.Log_Write("");
            s.g.view.Log_Write(round.depleted);
        }
        // Written through the member pointer on the firer's record (s.v), not the target's.
        s.v->*round.outOf = 1;
    }
    Aspect hull{NONE}, turret{NONE};
    Ma_Struck_Aspects(s, hull, turret);
    // Any range modifier other than NONE is added to the to-kill number below.
    const int modifier = round.rangeModifier(doc, s.afv, s.fx, s.fy, s.tx, s.ty);
    if (modifier == NONE) {
        s.refuse(Format_Text(round.noEffect, Afv_Display_Name(*s.v), s.afv, Hex_Distance(s.fx, s.fy, s.tx, s.ty)));
        return;
    }
    const int basic = round.basic(doc, s.afv);
    // Worked example: basic 5 on a critical hit doubles to 10; a modifier of +1 gives 11; a rear
    // hull aspect adds 1, giving 12. The rear bonus follows the hull aspect even when the turret
    // is struck.
    const int toKill = (doc.criticalHit ? 2 * basic : basic) + modifier + (hull == FACING_REAR ? 1 : 0);
    // The red die below the white die means the turret is struck. Equal dice strike the hull.
    const bool turretStruck = s.red < s.white;
    int armour = 0;
    // A front aspect uses the front armour, a NONE aspect uses 0, and every other aspect (rear
    // included) uses the side armour.
    if (turretStruck) armour = turret == FACING_TURRET_FRONT ? t.turretFrontAf : turret == NONE ? 0 : t.turretSideAf;
    else armour = hull == FACING_FRONT ? t.hullFrontAf : hull == NONE ? 0 : t.hullSideAf;
    // Continuing the example, 12 against hull front armour 4 gives 8.
    const int finalToKill = toKill - armour;

    if (s.hit) {
        // The kill roll is 2d6 and is taken only on a hit. A roll of 8 in the example shocks or
        // immobilizes, below 8 destroys, and above 8 fails.
        const int kill = Roll_Die(s.g, 6) + Roll_Die(s.g, 6);
        // In the Fire segment the Shocked or Immobilized line is plain and the Stopped line red;
        // in other segments the colours swap.
        const bool plainColours = s.segment == VehicleSegment::FIRE;
        const int tx = s.tx, ty = s.ty;
        if (kill < finalToKill) {
            s.g.view.Log_Write(Ma_Penetration_Line(turretStruck, turretStruck ? turret : hull));
            Eliminate_AFV(s.g, s.target, tx, ty);
            // During First Fire the stacks of the hex are left uncompacted.
            if (!s.first_fire()) Compact_Hex_Stacks(s.g, tx, ty);
            s.g.view.Log_Write("");
        } else if (kill == finalToKill) {
            // An exact roll on the to-kill number leaves the vehicle alive but clears its orders.
            Reset_AFV_Orders(t);
            if (turretStruck) {
                // A shocked vehicle also loses its acquired hex and the modifier that went with
                // it.
                t.acquiredX = NONE;
                t.acquiredY = NONE;
                t.acquisitionDrm = 0;
                t.shocked = 1;
            } else {
                t.immobilized = 1;
            }
            // Stop_Vehicle runs after the shock or immobilization, and its marks choose the sounds
            // below.
            const StopMarks m = Stop_Vehicle(t);
            s.g.view.Log_Write("");
            const std::string name = Afv_Display_Name(t);
            if (turretStruck) {
                const std::string shocked = Format_Text("%s ID#: %d is Shocked.", name.c_str(), s.target);
                if (plainColours) s.g.view.Log_Write(shocked);
                else s.g.view.Log_Write_Color(shocked, LOG_RED);
                // The Stopped line appears only if the vehicle was moving before the shot.
                if (m.wasMoving) {
                    s.g.view.Log_Write("");
                    const std::string stopped =
                        Format_Text("%s ID#: %d  has Stopped  in HEX [ %d, %d ]", name.c_str(), s.target, tx, ty);
                    if (plainColours) s.g.view.Log_Write_Color(stopped, LOG_RED);
                    else s.g.view.Log_Write(stopped);
                    s.g.view.Log_Write("");
                }
            } else {
                const std::string line =
                    Format_Text("%s ID#: %d  is IMMOBILIZED  in HEX [ %d, %d ]", name.c_str(), s.target, tx, ty);
                if (plainColours) s.g.view.Log_Write(line);
                else s.g.view.Log_Write_Color(line, LOG_RED);
                s.g.view.Log_Write("");
            }
            if (s.g.ui.optSoundFx) {
                if (m.wasMoving) s.g.view.Play_Sound("AFV_STOP");
                if (m.wasExposed) s.g.view.Play_Sound("BU");
            }
        } else {
            s.g.view.Log_Write(Format_Text("%s ID#: %d  failed to penetrate AF of  %s ID#: %d  in HEX [ %d, %d ]",
                                           Afv_Display_Name(*s.v), s.afv, Afv_Display_Name(t), s.target, tx, ty));
        }
    }
    // Runs on a miss, a failed penetration and a kill alike; only the refusal path skips it.
    MA_After_Shot(s);
}

void MA_Smoke_WP_Effect(MaShot& s)
{
    CQARVDoc& doc = s.doc();
    // Taken before the hit test; it is used only by the WP morale checks.
    const int tem = Get_Hex_TEM(doc, s.tx, s.ty, NONE);
    if (s.hit) {
        HexRecord& hex = doc.hex(s.tx, s.ty);
        const bool smoke = s.ammunition == TARGET_SMOKE;
        // Defensive fire leaves the dispersed form of the smoke or WP marker.
        if (smoke) hex.smoke = s.defensive() ? SMOKE_DISPERSED : SMOKE;
        else hex.smoke = s.defensive() ? WP_DISPERSED : WP;
        // The marker belongs to the phasing side whichever side fired.
        hex.smokeSide = doc.phasingSide;
        if (!smoke) {
            s.g.view.Log_Write("");
            s.g.view.Log_Write(" ----------- Performing WP Morale Check for All UNITs in the Target HEX --------- ");
            s.g.view.Log_Write("");
            // A critical hit runs the critical variant of the WP morale check on every unit of the
            // hex.
            if (doc.criticalHit) WP_Morale_Check_Critical(s.g, tem, s.tx, s.ty);
            else WP_Morale_Check(s.g, tem, s.tx, s.ty);
        }
    }
    // Runs whether or not the shot hit.
    MA_After_Shot(s);
}

} // namespace gh
