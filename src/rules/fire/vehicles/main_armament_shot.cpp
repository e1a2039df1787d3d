// One main-armament shot: checks, fire report, to-hit roll, the kind's effect on the target,
// and what every shot leaves on the firer (rate of fire, malfunction, acquisition).

#include <algorithm>

#include "board/afv_classes.h"
#include "board/hex_piece_state.h"
#include "board/hex_terrain_queries.h"
#include "board/los_queries.h"
#include "board/piece_lookup.h"
#include "board/terrain_effect.h"
#include "board/weapon_classes.h"
#include "data/piece_names.h"
#include "game/awaited_rules.h"
#include "game/text_format.h"
#include "rules/fire/fire_effects.h"
#include "rules/fire/infantry/fire_records.h"
#include "rules/fire/infantry/fire_report.h"
#include "rules/fire/infantry/residual_fire.h"
#include "rules/fire/ordnance/fire_helpers.h"
#include "rules/fire/ordnance/rubble.h"
#include "rules/fire/ordnance/to_hit_numbers.h"
#include "rules/fire/shot_terms.h"
#include "rules/fire/vehicles/main_armament_shot.h"
#include "rules/fire/vehicles/vehicle_ammunition.h"
#include "rules/selection/selection.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

// The flag a lost rate of fire sets in each segment.
int32_t AfvRecord::*Lost_Rate_Flag(VehicleSegment segment)
{
    // The result is a member pointer applied as v.*flag; the Fire and Advancing Fire segments
    // share maFired.
    switch (segment) {
    case VehicleSegment::FIRST_FIRE: return &AfvRecord::maDefensiveFirstFired;
    case VehicleSegment::DEFENSIVE_FIRE: return &AfvRecord::maDefensiveFired;
    default: return &AfvRecord::maFired;
    }
}

// Added by Firer_Motion_Drm: 2 for crew codes 400 and 401, 3 for 404, nothing for any other code.
int Crew_Motion_Term(const AfvRecord& v) { return (v.maCrewCode == 400 || v.maCrewCode == 401) ? 2 : v.maCrewCode == 404 ? 3 : 0; }

int Acquisition_Drm(const MaShot& s)
{
    // The acquisition bonus counts only when the acquired hex is this shot's target hex, so an
    // acquisition held elsewhere adds 0.
    return s.v->acquiredX == s.tx && s.v->acquiredY == s.ty ? s.v->acquisitionDrm : 0;
}

int Range_Drm(const MaShot& s)
{
    const int d = Hex_Distance(s.fx, s.fy, s.tx, s.ty);
    // Adjacent targets get -2 and two hexes -1; a distance of 0 or three and more gives 0.
    return d == 1 ? -2 : d == 2 ? -1 : 0;
}

// Terrain of the target hex, and 1 for a target above the firer in open terrain.
int Terrain_Drm(MaShot& s, int afvInHex)
{
    const int tem = Get_Hex_TEM(s.doc(), s.tx, s.ty, afvInHex);
    const bool above = Get_Hex_Level(s.doc(), s.fx, s.fy) < Get_Hex_Level(s.doc(), s.tx, s.ty);
    // The level term is added only when the TEM is exactly 0. Firer on level 0 and target on level
    // 1 give 1 with TEM 0, but just 2 with TEM 2.
    return tem + (tem == 0 && above ? 1 : 0);
}

// Firing on the move: twice the lower die and the crewing term; in Advancing Fire the crewing
// term counts standing still too, with +2 (+3 from woods, a building or rubble).
int Firer_Motion_Drm(MaShot& s)
{
    int drm = 0;
    // A moving firer rolling red 3 and white 5 adds 6 here, before the crewing term.
    if (s.v->inMotion) drm += 2 * std::min(s.red, s.white);
    if (s.v->inMotion || s.advancing()) drm += Crew_Motion_Term(*s.v);
    if (s.advancing()) drm += Advancing_Fire_Modifier(s.doc(), s.fx, s.fy);
    return drm;
}

// HE of the limited types runs out on a dice total above its number; the shot goes on.
void Deplete_He(MaShot& s)
{
    const int16_t number = AFV_HE_Depletion_Number(s.doc(), s.afv);
    // NONE means the vehicle has no HE depletion number. The raw dice total is compared, not the
    // modified total: with number 8, a 9 uses up the HE and an 8 does not.
    if (number == NONE || s.dr <= number) return;
    s.g.view.Log_Write("");
    s.g.view.Log_Write("High Explosive  is no longer available.");
    s.v->outOfHe = 1;
}

void Malfunction(MaShot& s, int32_t AfvRecord::*flag, LogColour colour)
{
    AfvRecord& v = *s.v;
    // Sets the segment's fired flag, marks the malfunction and drops the kept rate. Smoke and WP
    // keep any acquisition, but every other kind loses it; the caller picks the log colour.
    v.*flag = 1;
    v.maMalfunctioned = 1;
    v.maRofKept = 0;
    if (s.kind == MaShotKind::SMOKE_WP) v.smokeWpFired = 1;
    else v.maOtherFired = 1;
    if (s.kind != MaShotKind::SMOKE_WP) {
        v.acquiredX = NONE;
        v.acquiredY = NONE;
        v.acquisitionDrm = 0;
    }
    s.g.view.Log_Write("");
    s.g.view.Log_Write_Color(s.firer_text("%s ID#: %d   MA   Malfunctioned  and  does not keep its ROF"), colour);
}

void Rate_Lost(MaShot& s, int32_t AfvRecord::*flag)
{
    AfvRecord& v = *s.v;
    // Unlike Malfunction, a lost rate leaves the acquisition and maMalfunctioned untouched.
    v.*flag = 1;
    v.maRofKept = 0;
    if (s.kind == MaShotKind::SMOKE_WP) v.smokeWpFired = 1;
    else v.maOtherFired = 1;
    s.g.view.Log_Write("");
    s.g.view.Log_Write_Color(s.firer_text("%s ID#: %d  MA does not keep its ROF"), LOG_RED);
}

void Rate_Kept(MaShot& s)
{
    // No segment fired flag is set, so the vehicle may fire again. Only the vehicle, HE and area
    // paths reach this, so maOtherFired is the only kind flag set.
    s.v->maRofKept = 1;
    s.v->maOtherFired = 1;
    s.g.view.Log_Write("");
    s.g.view.Log_Write_Color(s.firer_text("%s ID#: %d  MA Keeps its ROF"), LOG_LIGHT_GREEN);
}

// The rate-of-fire roll of a shot that may keep it: the red die against the rate.
void Rate_Roll(MaShot& s, int32_t AfvRecord::*flag)
{
    // A tie keeps the rate: with rate 2, a red 2 keeps it and a red 3 loses it.
    if (s.red > s.v->maRof) Rate_Lost(s, flag);
    else Rate_Kept(s);
}

void Clear_Acquisition(AfvRecord& v)
{
    v.acquiredX = NONE;
    v.acquiredY = NONE;
    v.acquisitionDrm = 0;
}

void Reset_Changes(MaShot& s)
{
    AfvRecord& v = *s.v;
    // The hull-mounted test comes first. A turreted gun clears both the hull and turret counts,
    // and a gun that is neither keeps its counts.
    if (Is_AFV_Hull_Mounted(s.doc(), s.afv)) {
        v.hullChangeCount = 0;
        v.hullChangeDrm = 0;
    } else if (Is_AFV_Turreted(s.doc(), s.afv)) {
        v.hullChangeCount = 0;
        v.hullChangeDrm = 0;
        v.turretChangeCount = 0;
        v.turretChangeDrm = 0;
    }
}

void Fire_Effects(MaShot& s)
{
    s.g.ui.fireSource = {s.fx, s.fy};
    s.g.ui.fireTarget = {s.tx, s.ty};
    // A mortar carrier gets the mortar flag for every kind but HE.
    const bool mortarSound = Is_AFV_Mortar_Carrier(s.doc(), s.afv) && s.kind != MaShotKind::HE;
    Play_Fire_Effects(s.g, 0, 0, 0, 0, 0, mortarSound ? 1 : 0, NONE, s.afv, 0, 0);
}

// The end of every shot: the selection gives up its turn and the firer hex is shown again
// (in the Movement segment only to a human firer).
void End_Shot(MaShot& s)
{
    s.doc().areaDisplay = 0;
    if (!s.first_fire() || s.doc().otherSide == Get_Human_Side(s.doc())) {
        Select_Hex(s.g, s.fx, s.fy);
        s.g.view.Display_Hex_Units();
    }
    s.g.view.Draw_Map();
}

void After_Vs_AFV(MaShot& s)
{
    CQARVDoc& doc = s.doc();
    AfvRecord& v = *s.v;
    // The critical-hit flag set by MA_Roll_To_Hit is cleared here, after the effect step has used
    // it.
    doc.criticalHit = 0;
    if (s.first_fire()) Record_Fire(s.g, s.tx, s.ty, 1, 1);
    v.firedThisTurn = 1;
    Fire_Effects(s);
    if (s.hit && s.g.ui.optSoundFx) s.g.view.Play_Sound("AVF_MISS");
    s.g.view.Draw_Map();
    const AfvRecord& t = doc.afvs[s.target];
    // Same movement test as the to-hit roll. Any movement by the firer or the target clears the
    // acquisition and blocks a new one.
    const bool targetMoving = s.first_fire() ? t.movedThisSegment != 0 : (t.inMotion || t.hasMoved);
    bool acquire = true;
    if (v.inMotion || v.hasMoved || targetMoving) {
        Clear_Acquisition(v);
        acquire = false;
    }
    // A malfunction is checked before the segment. It marks maDefensiveFirstFired in First Fire
    // and maFired in every other segment, Defensive Fire included. The log is yellow in the Fire
    // segment and red elsewhere.
    if (s.dr == v.maBreakdownNumber) {
        Malfunction(s, s.first_fire() ? &AfvRecord::maDefensiveFirstFired : &AfvRecord::maFired,
                    s.segment == VehicleSegment::FIRE ? LOG_YELLOW : LOG_RED);
    } else if (s.advancing()) {
        Rate_Lost(s, &AfvRecord::maFired);
    } else {
        Rate_Roll(s, Lost_Rate_Flag(s.segment));
    }
    // Malfunction has already cleared the acquisition, so a malfunctioning gun does not take one
    // here.
    if (acquire && !v.maMalfunctioned) Acquire_Hex(v.acquiredX, v.acquiredY, v.acquisitionDrm, s.tx, s.ty);
    Reset_Changes(s);
    End_Shot(s);
}

void After_Smoke_WP(MaShot& s)
{
    AfvRecord& v = *s.v;
    v.firedThisTurn = 1;
    Fire_Effects(s);
    s.g.view.Draw_Map();
    // In Defensive Fire smoke never malfunctions and only marks a lost rate when neither defensive
    // flag is set yet. Elsewhere it malfunctions on the breakdown number or loses its rate; it
    // never rolls to keep it.
    if (s.defensive()) {
        if (!v.maDefensiveFirstFired && !v.maDefensiveFired) Rate_Lost(s, &AfvRecord::maDefensiveFired);
    } else if (s.dr == v.maBreakdownNumber) {
        Malfunction(s, &AfvRecord::maFired, LOG_YELLOW);
    } else {
        Rate_Lost(s, &AfvRecord::maFired);
    }
    // Smoke always ends without an acquisition, even though its Malfunction call kept it.
    Clear_Acquisition(v);
    Reset_Changes(s);
    End_Shot(s);
}

// Malfunction of the HE and area shots: the dice total equal to the breakdown number.
void He_Malfunction(MaShot& s)
{
    AfvRecord& v = *s.v;
    // In Fire and First Fire the malfunction applies only if that segment's flag is still clear.
    // In Defensive Fire it marks maFired, not maDefensiveFired.
    if (s.dr != v.maBreakdownNumber) return;
    switch (s.segment) {
    case VehicleSegment::FIRE:
        if (!v.maFired) Malfunction(s, &AfvRecord::maFired, LOG_YELLOW);
        break;
    case VehicleSegment::FIRST_FIRE:
        if (!v.maDefensiveFirstFired) Malfunction(s, &AfvRecord::maDefensiveFirstFired, LOG_RED);
        break;
    case VehicleSegment::DEFENSIVE_FIRE:
        // An area shot in Defensive Fire never malfunctions.
        if (s.kind == MaShotKind::HE) Malfunction(s, &AfvRecord::maFired, LOG_RED);
        break;
    case VehicleSegment::ADVANCING_FIRE: Malfunction(s, &AfvRecord::maFired, LOG_RED); break;
    }
}

void He_Rate_Of_Fire(MaShot& s)
{
    AfvRecord& v = *s.v;
    // A malfunction just recorded already ended the rate of fire.
    if (v.maMalfunctioned) return;
    // HE may always roll to keep its rate, but an area shot may do so only from a mortar carrier;
    // for example, an area shot by any other vehicle in the Fire segment always loses its rate.
    const bool keepsRate = s.kind == MaShotKind::HE || Is_AFV_Mortar_Carrier(s.doc(), s.afv);
    int32_t AfvRecord::*flag = Lost_Rate_Flag(s.segment);
    // In Defensive Fire either defensive flag means the rate was already settled; in other
    // segments that segment's own flag does.
    if (s.defensive()) {
        if (v.maDefensiveFirstFired || v.maDefensiveFired) return;
    } else if (v.*flag) {
        return;
    }
    if (s.advancing() || !keepsRate) Rate_Lost(s, flag);
    else Rate_Roll(s, flag);
}

} // namespace

int MA_Facing_Change_Drm(const CQARVDoc& doc, int afv)
{
    const AfvRecord& v = doc.afvs[afv];
    // A turreted gun pays both the turret and hull change modifiers; a gun that is neither pays
    // none.
    if (Is_AFV_Hull_Mounted(doc, afv)) return v.hullChangeDrm;
    if (Is_AFV_Turreted(doc, afv)) return v.turretChangeDrm + v.hullChangeDrm;
    return 0;
}

void Reset_AFV_Orders(AfvRecord& v)
{
    v.outOfCommand = 0;
    v.aiTargetX = NONE;
    v.aiTargetY = NONE;
    v.turretArcChange = NONE;
    v.hullArcChange = NONE;
    // Each of the three machine-gun order arrays has three entries.
    for (int16_t* order : {v.bowMgOrder, v.coaxMgOrder, v.aaMgOrder})
        for (int i = 0; i < 3; ++i) order[i] = NONE;
    v.commandState = NONE;
    v.aiOrder = 0;
}

void MA_Roll_To_Hit(MaShot& s)
{
    CQARVDoc& doc = s.doc();
    AfvRecord& v = *s.v;
    // Area fire uses the mortar to-hit number and range modifier; every other kind uses the gun's
    // basic number and its class's range modifier.
    if (s.kind == MaShotKind::AREA) {
        s.toHit = Mortar_To_Hit_Number(s.fx, s.fy, s.tx, s.ty) + Mortar_Range_Modifier(s.fx, s.fy, s.tx, s.ty);
    } else {
        s.toHit = Basic_To_Hit_Number(doc, NONE, s.afv, 1, s.fx, s.fy, s.tx, s.ty) +
                  Gun_Class_Range_To_Hit_Modifier(NONE, v.typeCode, 0, s.fx, s.fy, s.tx, s.ty);
    }
    // Modifiers every kind takes: hindrance, acquisition, a lifted stun, buttoned up, turns.
    int drm = Hindrance(doc) + Acquisition_Drm(s) + (v.firerDrmFlag ? 1 : 0) + (v.crewExposed ? 0 : 1) +
              MA_Facing_Change_Drm(doc, s.afv);
    // The dice are rolled before the kind's modifiers because Deplete_He reads this roll's total.
    Roll_Two_Dice(s.g, s.red, s.white, s.dr);
    switch (s.kind) {
    case MaShotKind::VS_AFV: {
        const AfvRecord& t = doc.afvs[s.target];
        drm += Terrain_Drm(s, s.target);
        // A size modifier outside -2..1 is ignored.
        drm += t.targetSizeDrm >= -2 && t.targetSizeDrm <= 1 ? t.targetSizeDrm : 0;
        drm += Range_Drm(s);
        const bool targetMoving = s.first_fire() ? t.movedThisSegment != 0 : (t.inMotion || t.hasMoved);
        drm += targetMoving ? 2 : 0;
        drm += Firer_Motion_Drm(s);
        break;
    }
    // Smoke and WP take only the common modifiers.
    case MaShotKind::SMOKE_WP: break;
    case MaShotKind::HE:
        drm += Range_Drm(s) + Terrain_Drm(s, NONE);
        Deplete_He(s);
        drm += Firer_Motion_Drm(s);
        if (s.first_fire()) drm += Moving_Target_Modifier(s.doc(), s.tx, s.ty, true, true);
        break;
    case MaShotKind::AREA:
        if (s.first_fire()) drm += Moving_Target_Modifier(s.doc(), s.tx, s.ty, true, true);
        // Area fire adds no range or terrain term, and firer motion only in Advancing Fire.
        if (s.advancing()) drm += Firer_Motion_Drm(s);
        Deplete_He(s);
        break;
    }
    s.total = s.dr + drm;
    // A total equal to the to-hit number still hits.
    s.hit = s.total <= s.toHit;
    // Any dice total of 2 is critical. HE is also critical below half the to-hit number in integer
    // division: with a to-hit of 9, totals up to 3 qualify.
    doc.criticalHit = s.dr == 2 || (s.kind == MaShotKind::HE && s.total < s.toHit / 2) ? 1 : 0;
}

void MA_After_Shot(MaShot& s)
{
    switch (s.kind) {
    case MaShotKind::VS_AFV: After_Vs_AFV(s); return;
    case MaShotKind::SMOKE_WP: After_Smoke_WP(s); return;
    default: break;
    }
    // HE and area fire.
    AfvRecord& v = *s.v;
    // Only HE loses its acquisition when the firer is in motion; area fire keeps it.
    if (s.kind == MaShotKind::HE && v.inMotion) Clear_Acquisition(v);
    // The malfunction must come first so He_Rate_Of_Fire can see maMalfunctioned and skip the rate
    // roll.
    He_Malfunction(s);
    He_Rate_Of_Fire(s);
}

void AFV_MA_Shot(Game& g, MaShotKind kind, VehicleSegment segment, int ammunition, int fx, int fy, int tx, int ty)
{
    MaShot s(g, kind, segment, ammunition, fx, fy, tx, ty);
    // Nothing is reported or rolled when the checks refuse the shot.
    if (!Check_MA_Shot(s)) return;
    Open_Fire_Report(s.g, s.fx, s.fy, s.tx, s.ty, 1, NONE);
    MA_Roll_To_Hit(s);
    switch (kind) {
    case MaShotKind::VS_AFV: MA_Vs_AFV_Effect(s); break;
    case MaShotKind::SMOKE_WP: MA_Smoke_WP_Effect(s); break;
    default: MA_He_Effect(s); break;
    }
}

// The vehicle entry points fix the kind and segment and pass the chosen ammunition through.
void AFV_MA_vs_AFV_Fire(Game& g, int a, int fx, int fy, int tx, int ty) { AFV_MA_Shot(g, MaShotKind::VS_AFV, VehicleSegment::FIRE, a, fx, fy, tx, ty); }
void AFV_MA_vs_AFV_First_Fire(Game& g, int a, int fx, int fy, int tx, int ty) { AFV_MA_Shot(g, MaShotKind::VS_AFV, VehicleSegment::FIRST_FIRE, a, fx, fy, tx, ty); }
void AFV_MA_vs_AFV_Defensive_Fire(Game& g, int a, int fx, int fy, int tx, int ty) { AFV_MA_Shot(g, MaShotKind::VS_AFV, VehicleSegment::DEFENSIVE_FIRE, a, fx, fy, tx, ty); }
void AFV_MA_vs_AFV_Advancing_Fire(Game& g, int a, int fx, int fy, int tx, int ty) { AFV_MA_Shot(g, MaShotKind::VS_AFV, VehicleSegment::ADVANCING_FIRE, a, fx, fy, tx, ty); }
void AFV_MA_Smoke_WP_Fire(Game& g, int a, int fx, int fy, int tx, int ty) { AFV_MA_Shot(g, MaShotKind::SMOKE_WP, VehicleSegment::FIRE, a, fx, fy, tx, ty); }
void AFV_MA_Smoke_WP_Defensive_Fire(Game& g, int a, int fx, int fy, int tx, int ty) { AFV_MA_Shot(g, MaShotKind::SMOKE_WP, VehicleSegment::DEFENSIVE_FIRE, a, fx, fy, tx, ty); }
// The HE and area entry points have no ammunition choice and pass NONE.
void AFV_MA_vs_Infantry_Fire(Game& g, int fx, int fy, int tx, int ty) { AFV_MA_Shot(g, MaShotKind::HE, VehicleSegment::FIRE, NONE, fx, fy, tx, ty); }
void AFV_MA_vs_Infantry_First_Fire(Game& g, int fx, int fy, int tx, int ty) { AFV_MA_Shot(g, MaShotKind::HE, VehicleSegment::FIRST_FIRE, NONE, fx, fy, tx, ty); }
void AFV_MA_vs_Infantry_Defensive_Fire(Game& g, int fx, int fy, int tx, int ty) { AFV_MA_Shot(g, MaShotKind::HE, VehicleSegment::DEFENSIVE_FIRE, NONE, fx, fy, tx, ty); }
void AFV_MA_vs_Infantry_Advancing_Fire(Game& g, int fx, int fy, int tx, int ty) { AFV_MA_Shot(g, MaShotKind::HE, VehicleSegment::ADVANCING_FIRE, NONE, fx, fy, tx, ty); }
void AFV_MA_Area_Fire(Game& g, int fx, int fy, int tx, int ty) { AFV_MA_Shot(g, MaShotKind::AREA, VehicleSegment::FIRE, NONE, fx, fy, tx, ty); }
void AFV_MA_Area_First_Fire(Game& g, int fx, int fy, int tx, int ty) { AFV_MA_Shot(g, MaShotKind::AREA, VehicleSegment::FIRST_FIRE, NONE, fx, fy, tx, ty); }
void AFV_MA_Area_Defensive_Fire(Game& g, int fx, int fy, int tx, int ty) { AFV_MA_Shot(g, MaShotKind::AREA, VehicleSegment::DEFENSIVE_FIRE, NONE, fx, fy, tx, ty); }
void AFV_MA_Area_Advancing_Fire(Game& g, int fx, int fy, int tx, int ty) { AFV_MA_Shot(g, MaShotKind::AREA, VehicleSegment::ADVANCING_FIRE, NONE, fx, fy, tx, ty); }

} // namespace gh
