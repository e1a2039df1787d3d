// Smoke and WP rounds of guns, in the Fire and Defensive Fire segments. A hit lays the marker in
// the target hex; a WP hit also puts every unit there through a WP morale check. The
// anti-aircraft guns fire neither.

#include "board/covered_arcs.h"
#include "board/hex_geometry.h"
#include "board/hex_terrain_queries.h"
#include "board/los_trace.h"
#include "board/mortar_range.h"
#include "board/terrain_effect.h"
#include "game/awaited_rules.h"
#include "rules/combat/stack_compaction.h"
#include "rules/fire/ordnance/fire_text.h"
#include "rules/fire/ordnance/gun_ammunition.h"
#include "rules/fire/ordnance/gun_shot.h"
#include "rules/fire/ordnance/smoke_wp_supply.h"
#include "rules/fire/ordnance/to_hit_numbers.h"
#include "rules/morale/elimination.h"
#include "rules/morale/fire_results.h"
#include "rules/morale/morale_checks.h"
#include "rules/morale/target_groups.h"
#include "rules/selection/selection.h"

namespace gh {

namespace {

// Applies each gun kind's firing-position rules. A mortar is refused in a building hex and is
// range-checked, but skips the level rule. An anti-tank gun may fire from a building only if
// Gun_May_Fire_From_Building allows it. An artillery gun in a building is refused outright in the
// Fire segment, and in Defensive Fire it needs that same permission. Any other kind, such as
// AaSmoke, returns false with no refusal text.
bool Kind_Rules_Pass(GunShotState& s)
{
    CQARVDoc& doc = s.doc();
    bool inBuilding = Is_Building_Hex(doc, s.fx, s.fy);
    bool defensive = s.policy.segment == FireSegment::Defensive;
    switch (s.shot) {
    case GunShot::MortarSmoke:
        if (inBuilding) return s.refuse("MTR ORDNANCE cannot fire from Wood or Stone building"), false;
        return Check_Ordnance_Mortar_Range(s.g, s.gun, 1, s.fx, s.fy, s.tx, s.ty);
    case GunShot::AtSmoke:
        if (!Level_Rule_Passes(s)) return false;
        if (inBuilding && !Gun_May_Fire_From_Building(s.g, s.gun))
            return s.refuse("Anti-Tank ORDNANCE cannot fire from Wood or Stone building"), false;
        return true;
    case GunShot::ArtSmoke:
        if (!Level_Rule_Passes(s)) return false;
        if (inBuilding && (!defensive || !Gun_May_Fire_From_Building(s.g, s.gun)))
            return s.refuse("Artillery ORDNANCE cannot fire from Wood or Stone building"), false;
        return true;
    default: return false;
    }
}

// Checks run in a fixed order: the gun is taken, then arc, line of sight, kind rules and the
// not-yet-fired check, then ammunition. So a gun out of arc is refused for its arc before its
// ammunition is looked at. `smoke` selects which fields are read: the Smoke number and flag, or
// the WP ones.
bool Smoke_Checks(GunShotState& s, bool smoke)
{
    CQARVDoc& doc = s.doc();
    if (!Take_Firing_Gun(s)) return false;
    if (!Gun_Arc_Contains(doc, s.gun, s.tx, s.ty)) return s.refuse("Target out of CA."), false;
    if (!Check_LOS(s.g, 1, s.fx, s.fy, s.tx, s.ty)) return false;
    if (!Kind_Rules_Pass(s)) return false;
    if (!Not_Yet_Fired(s)) return false;
    OrdnanceRecord& o = *s.o;
    const char* name = s.gun_name();
    int id = o.id;
    if (smoke) {
        if (o.smokeNumber == NONE) return s.refuse(Fire_Text("%s ID#: %d  does not fire Smoke", name, id)), false;
        if (o.smokeExhausted) return s.refuse(Fire_Text("%s ID#: %d  run out of Smoke Special Ammunition", name, id)), false;
        // A gun that has already fired HE this segment (firedOrdinary) may not fire Smoke in the
        // same segment. The WP branch below applies the same rule.
        if (o.firedOrdinary)
            return s.refuse(Fire_Text("%s ID#: %d  already fired using HE Ammunition so it cannot fire Smoke in the current Segment", name, id)), false;
    } else {
        if (o.wpNumber == NONE) return s.refuse(Fire_Text("%s ID#: %d  does not fire WP", name, id)), false;
        if (o.wpExhausted) return s.refuse(Fire_Text("%s ID#: %d  run out of WP Special Ammunition", name, id)), false;
        if (o.firedOrdinary)
            return s.refuse(Fire_Text("%s ID#: %d  already fired using HE Ammunition so it cannot fire WP in the current Segment", name, id)), false;
    }
    // firedSpecial is shared by Smoke and WP, so after either round the gun is refused any second
    // Smoke or WP round in the segment.
    if (o.firedSpecial) return s.refuse(Fire_Text("%s ID#: %d  already fired Smoke/WP in the current Segment", name, id)), false;
    return Firer_Hex_Ready(s.doc(), s.fx, s.fy);
}

// The anti-aircraft guns: a few checks, then always the refusal.
void Refuse_Anti_Aircraft_Smoke(GunShotState& s, bool smoke)
{
    // Runs the same opening checks as Smoke_Checks, so an out-of-arc, blocked-LOS or building
    // refusal is reported before the final refusal. After the refusal, the area display is
    // cleared, the firer hex is reselected and the map is redrawn.
    CQARVDoc& doc = s.doc();
    if (!Take_Firing_Gun(s)) return;
    if (!Gun_Arc_Contains(doc, s.gun, s.tx, s.ty)) return s.refuse("Target out of CA.");
    if (!Check_LOS(s.g, 1, s.fx, s.fy, s.tx, s.ty)) return;
    if (Is_Building_Hex(doc, s.fx, s.fy)) return s.refuse("Anti-Aircraft ORDNANCE cannot fire from Wood or Stone building");
    if (!Not_Yet_Fired(s)) return;
    s.refuse(Fire_Text(smoke ? "%s ID#: %d  does not fire Smoke" : "%s ID#: %d  does not fire WP", s.gun_name(), int(s.o->id)));
    doc.areaDisplay = 0;
    Select_Hex(s.g, s.fx, s.fy);
    s.g.view.Display_Hex_Units();
    s.g.view.Draw_Map();
}

} // namespace

void Fire_Gun_Smoke(GunShotState& s)
{
    // Any nonzero choice is read as Smoke; only 0 selects WP.
    bool smoke = s.choice != 0;
    if (s.shot == GunShot::AaSmoke) return Refuse_Anti_Aircraft_Smoke(s, smoke);
    if (!Smoke_Checks(s, smoke)) return;
    CQARVDoc& doc = s.doc();
    Game& g = s.g;
    Open_Fire_Report(s.g, s.fx, s.fy, s.tx, s.ty, 0, NONE);
    bool mortar = s.shot == GunShot::MortarSmoke;
    s.toHit = mortar ? Mortar_To_Hit_Number(s.fx, s.fy, s.tx, s.ty) + Mortar_Range_Modifier(s.fx, s.fy, s.tx, s.ty)
                     : Basic_To_Hit_Number(doc, s.gun, NONE, 0, s.fx, s.fy, s.tx, s.ty) +
                           Gun_Class_Range_To_Hit_Modifier(s.o->type, NONE, 0, s.fx, s.fy, s.tx, s.ty);
    // Within 12 hexes, 2 is added to the to-hit number, which makes a hit easier. For example, a
    // base of 8 at range 5 becomes 10.
    if (Hex_Distance(s.fx, s.fy, s.tx, s.ty) <= 12) s.toHit += 2;
    // Passes false for the acquisition flag, so the gun's acquired target is not counted in a
    // smoke round's modifiers.
    int drm = Shared_To_Hit_Modifiers(s, false);
    Roll_Two_Dice(s.g, s.red, s.white, s.dr);
    // The supply check uses the same dice as the to-hit roll. Any result other than
    // SPECIAL_AMMO_AVAILABLE ends the shot here, before the critical hit is written and with no
    // hit test.
    int16_t supply = smoke ? Gun_Smoke_Check(g, uint16_t(s.gun), s.dr) : Gun_WP_Check(g, uint16_t(s.gun), s.dr);
    if (supply != SPECIAL_AMMO_AVAILABLE) return;
    // Every shot past the ammunition check writes the critical hit of the game, hit or miss.
    doc.criticalHit = s.dr == 2 ? 1 : 0;
    s.total = s.dr + drm;
    // A hit needs the total at or below the to-hit number. For example, dr 7 plus drm 1 gives 8,
    // which hits against 10.
    s.hit = s.total <= s.toHit;
    if (s.hit) {
        bool defensive = s.policy.segment == FireSegment::Defensive;
        HexRecord& hex = doc.hex(s.tx, s.ty);
        // A marker laid in the Defensive Fire segment is laid already dispersed.
        hex.smoke = smoke ? (defensive ? SMOKE_DISPERSED : SMOKE) : (defensive ? WP_DISPERSED : WP);
        hex.smokeSide = doc.phasingSide;
        if (!smoke) {
            // The target hex's own TEM (no vehicle) is passed to the WP morale check. A dice roll
            // of 2 selects the critical variant of the check.
            int tem = Get_Hex_TEM(doc, s.tx, s.ty, NONE);
            g.view.Log_Write("");
            g.view.Log_Write(" ----------- Performing WP Morale Check for All UNITs in the Target HEX --------- ");
            g.view.Log_Write("");
            if (doc.criticalHit)
                WP_Morale_Check_Critical(g, tem, s.tx, s.ty);
            else
                WP_Morale_Check(g, tem, s.tx, s.ty);
        }
    }
    Show_Fire(s, mortar);
    Mark_Leader_And_Crew(s);
    // Passes !mortar in the position where the HE shots pass their neverKeeps flag. The segment's
    // fired mark is firedSpecial, which Smoke_Checks tests against any later Smoke or WP round.
    Settle_Rate_Of_Fire(s, !mortar, &OrdnanceRecord::firedSpecial, false);
    // A Smoke or WP round always clears the gun's acquired hex and acquisition level, and never
    // calls Acquire_Target_Hex. The covered-arc change is still spent.
    s.o->acquiredX = NONE;
    s.o->acquiredY = NONE;
    s.o->acquisition = 0;
    Spend_Covered_Arc_Change(s);
    End_Gun_Shot(s, false);
}

} // namespace gh
