/*
 * Carries one gun shot through the steps every kind of shot shares, all of them working on a
 * GunShotState built for that single shot. Take_Firing_Gun must run first: it fills in the gun
 * number, its record, its crew and the two sides, and every later step reads s.o without testing
 * it. The rule checks (level, building, already fired) show their refusal in a message box and
 * return false, so a caller stops at the first false. The segment's SegmentPolicy row works
 * through pointers to members and decides which fired flag and crew marks Mark_Crew and
 * Settle_Rate_Of_Fire set, and whether a rate-of-fire roll is made.
 */
#include "rules/fire/ordnance/gun_shot.h"

#include <algorithm>
#include <cstdlib>

#include "board/hex_geometry.h"
#include "board/hex_piece_state.h"
#include "board/hex_terrain_queries.h"
#include "board/los_queries.h"
#include "board/terrain_effect.h"
#include "board/weapon_classes.h"
#include "data/piece_names.h"
#include "game/awaited_rules.h"
#include "rules/combat/stack_compaction.h"
#include "rules/fire/fire_effects.h"
#include "rules/fire/infantry/fire_records.h"
#include "rules/fire/infantry/residual_fire.h"
#include "rules/fire/ordnance/fire_helpers.h"
#include "rules/fire/ordnance/fire_text.h"
#include "rules/fire/ordnance/to_hit_numbers.h"
#include "rules/morale/elimination.h"
#include "rules/morale/fire_results.h"
#include "rules/morale/morale_checks.h"
#include "rules/morale/target_groups.h"
#include "rules/selection/selection.h"
#include "state/side_lookups.h"

namespace gh {

namespace {

// There is one row per FireSegment, kept in the order of the enum's values, because Segment_Policy
// indexes this array by int(segment). Fire and Advancing share the firedFire flag, and First Fire
// and Defensive mark a half-squad crew with finalFire. Only Fire sets firedInFireSegment, and the
// covered-arc ROF penalty counts only in Fire and Advancing. Advancing makes no rate-of-fire roll,
// so a gun firing in that segment never keeps its ROF.
constexpr SegmentPolicy kPolicies[] = {
    {FireSegment::Fire, &OrdnanceRecord::firedFire, &UnitRecord::fired, &UnitRecord::fired, true, true, true},
    {FireSegment::FirstFire, &OrdnanceRecord::firedFirstFire, &UnitRecord::finalFire, &UnitRecord::firstFire, false, false, true},
    {FireSegment::Defensive, &OrdnanceRecord::firedDefensive, &UnitRecord::finalFire, &UnitRecord::finalFire, false, false, true},
    {FireSegment::Advancing, &OrdnanceRecord::firedFire, &UnitRecord::fired, &UnitRecord::fired, false, true, false},
};

// The refusals of a gun that has fired, by kind of shot and segment; and of a First Fire target
// without the moved pieces the shot needs.
struct GunFiredTexts {
    const char* fire;
    const char* firstFire;
    const char* defensive;
    const char* advancing;
    const char* noMovedTarget;
};

// Picks the refusal texts for the kind of shot; a value outside the switch falls back to the HE
// texts.
const GunFiredTexts& Fired_Texts(GunShot shot)
{
    static constexpr GunFiredTexts kHe{"This ORDNANCE already fired", "ORDNANCE already used Defensive First Fire",
                                    "This ORDNANCE already used Defensive Fire", "This ORDNANCE has already Fired",
                                    "There are no Moved UNITs in the current targeted HEX"};
    static constexpr GunFiredTexts kArea{"This ORDNANCE already fired", "ORDNANCE already used Defensive First Fire",
                                      "This ORDNANCE already used Defensive Fire", "This ORDNANCE has already Fired",
                                      "There are no Moved Personnel Units/AFV in the current targeted HEX"};
    static constexpr GunFiredTexts kVehicle{"This ORDNANCE already fired", "ORDNANCE already used Defensive First Fire",
                                         "This ORDNANCE already used Defensive Fire", "This ORDNANCE has already Fired",
                                         "There is no Moved AFV in the current targeted HEX"};
    static constexpr GunFiredTexts kMortar{"MTR ORDNANCE has already Fired", "MTR ORDNANCE already used Defensive First Fire",
                                        "ORDNANCE already used Defensive Fire", "MORTAR ORDNANCE has already Fired",
                                        "There are no Moved Personnel Units/AFV in the current targeted HEX"};
    // The Smoke kinds carry only the Fire and Defensive refusals; their firstFire, advancing and
    // noMovedTarget texts are null.
    static constexpr GunFiredTexts kMortarSmoke{"MTR ORDNANCE has already Fired", nullptr, "ORDNANCE already used Defensive Fire", nullptr, nullptr};
    static constexpr GunFiredTexts kAtSmoke{"Anti-Tank ORDNANCE has already Fired", nullptr, "ORDNANCE already used Defensive Fire", nullptr, nullptr};
    static constexpr GunFiredTexts kArtSmoke{"This ORDNANCE already fired", nullptr, "ORDNANCE alredy Defensive fired", nullptr, nullptr};
    static constexpr GunFiredTexts kAaSmoke{"Anti-Aircraft ORDNANCE has already Fired", nullptr, "ORDNANCE already used Defensive Fire", nullptr, nullptr};
    switch (shot) {
    case GunShot::HeAtInfantry: return kHe;
    case GunShot::Area: return kArea;
    case GunShot::AtVehicle: return kVehicle;
    case GunShot::MortarArea: return kMortar;
    case GunShot::MortarSmoke: return kMortarSmoke;
    case GunShot::AtSmoke: return kAtSmoke;
    case GunShot::ArtSmoke: return kArtSmoke;
    case GunShot::AaSmoke: return kAaSmoke;
    }
    return kHe;
}

// A negative number, or one at or past UNIT_RECORDS, gives nullptr, so callers can test a leader
// or crew number with a single if.
UnitRecord* Unit_Of(CQARVDoc& doc, int number)
{
    return number >= 0 && number < UNIT_RECORDS ? &doc.units[number] : nullptr;
}


} // namespace

// There is no range test here, so segment must be one of the four values the table holds.
const SegmentPolicy& Segment_Policy(FireSegment segment) { return kPolicies[int(segment)]; }

const char* GunShotState::gun_name() const { return Gun_Display_Name(*o); }

// Only the first chosen slot of selOrdnanceChosen is used.
bool Take_Firing_Gun(GunShotState& s)
{
    CQARVDoc& doc = s.doc();
    for (int i = 0; i < ORDNANCE_RECORDS; ++i) {
        if (!doc.selOrdnanceChosen[i]) continue;
        int gun = doc.selOrdnance[i];
        // A chosen slot whose gun number is NONE or past the table returns false at once; later
        // slots are not tried.
        if (gun == NONE || gun >= ORDNANCE_RECORDS) return false;
        s.gun = gun;
        s.o = &doc.ordnance[gun];
        s.crew = Unit_Of(doc, s.o->crew);
        // In First Fire the non-phasing side (otherSide) fires at the phasing side; in every other
        // segment the phasing side fires.
        bool movement = s.first_fire();
        s.firing = movement ? Nationality(doc.otherSide) : Nationality(doc.phasingSide);
        s.enemy = movement ? Nationality(doc.phasingSide) : Nationality(doc.otherSide);
        return true;
    }
    return false;
}

// The rule applies only to anti-tank and infantry/artillery guns. The shot passes on equal levels,
// or when the range is at least the level difference: levels 2 and 0 give a difference of 2, so
// range 1 is refused while range 2 or 3 passes.
bool Level_Rule_Passes(GunShotState& s)
{
    CQARVDoc& doc = s.doc();
    if (!Is_AT_Gun(doc, s.gun) && !Is_INF_Or_ART_Gun(doc, s.gun)) return true;
    int difference = std::abs(Get_Hex_Level(doc, s.fx, s.fy) - Get_Hex_Level(doc, s.tx, s.ty));
    if (difference == 0 || Hex_Distance(s.fx, s.fy, s.tx, s.ty) >= difference) return true;
    s.refuse("AT/ART/INF ORDNANCE may fire at a different-level Target only if the range is = the elevation difference between them");
    return false;
}

// A firer outside a building hex, or a gun of type 1013, passes at once. Inside a building, an
// anti-tank gun passes with hitModifier 0 or more, and any gun passes with hitModifier above 0. So
// an AT gun at 0 passes, another gun at 0 is refused, and any gun at -1 is refused.
bool Building_Rule_Passes(GunShotState& s)
{
    CQARVDoc& doc = s.doc();
    if (!Is_Building_Hex(doc, s.fx, s.fy) || s.o->type == 1013) return true;
    if ((Is_AT_Gun(doc, s.gun) && s.o->hitModifier >= 0) || s.o->hitModifier > 0) return true;
    s.refuse("This ORDNANCE cannot fire from Wood or Stone building");
    return false;
}

bool Not_Yet_Fired(GunShotState& s)
{
    CQARVDoc& doc = s.doc();
    const GunFiredTexts& texts = Fired_Texts(s.shot);
    OrdnanceRecord& o = *s.o;
    switch (s.policy.segment) {
    case FireSegment::Fire:
        // The comma operator shows the refusal and then yields false.
        if (o.firedFire) return s.refuse(texts.fire), false;
        return true;
    case FireSegment::Advancing:
        if (o.firedFire) return s.refuse(texts.advancing), false;
        return true;
    case FireSegment::Defensive:
        // A Defensive shot is refused if the gun has already used either First Fire or Defensive
        // Fire.
        if (o.firedFirstFire || o.firedDefensive) return s.refuse(texts.defensive), false;
        return true;
    case FireSegment::FirstFire: {
        bool vehicleTarget = s.shot == GunShot::AtVehicle;
        // vehicleTarget is stored on the shot before Check_Fire_Count reads it, so the fire limit
        // is tested the same way the shot will be recorded. A vehicle shot gives 1. An area or
        // mortar area shot gives 1 only when the hex's AFV moved this segment. Every other kind
        // gives 0.
        s.vehicleTarget = vehicleTarget ? 1 : 0;
        if (s.shot == GunShot::Area || s.shot == GunShot::MortarArea) {
            uint16_t afv = doc.hex(s.tx, s.ty).afv;
            s.vehicleTarget = afv != NONE && afv < AFV_RECORDS && doc.afvs[afv].movedThisSegment ? 1 : 0;
        }
        // The fire-count test comes before the already-fired test; this function adds no text when
        // it fails.
        if (!Check_Fire_Count(s.g, s.tx, s.ty, 0, s.vehicleTarget)) return false;
        if (o.firedFirstFire) return s.refuse(texts.firstFire), false;
        // The moved pieces each shot needs in the target hex: a vehicle shot needs a moved AFV, an
        // HE shot at infantry needs a moved unit, and any other kind needs either a moved unit or
        // a moved AFV.
        bool noMoved = vehicleTarget ? !Hex_AFV_Has_Moved(doc, s.tx, s.ty)
                       : s.shot == GunShot::HeAtInfantry
                           ? Hex_Has_No_Moved_Unit(doc, s.tx, s.ty)
                           : Hex_Has_No_Moved_Unit(doc, s.tx, s.ty) && !Hex_AFV_Has_Moved(doc, s.tx, s.ty);
        if (noMoved) return s.refuse(texts.noMovedTarget), false;
        return true;
    }
    }
    // Any segment value outside the switch passes.
    return true;
}

// Sums hindrance, the gun's acquisition (only when withAcquisition is set and the target is the
// acquired hex), the acting leader's leadershipDrm, +1 for a tired crew, +2 for a pinned one, and
// the covered-arc change modifier. Example: hindrance 1, a crew both tired and pinned, no leader,
// no acquisition and caChangeDrm 1 give 1 + 1 + 2 + 1 = 5.
int Shared_To_Hit_Modifiers(GunShotState& s, bool withAcquisition)
{
    CQARVDoc& doc = s.doc();
    int drm = Hindrance(doc);
    if (withAcquisition && s.o->acquiredX == s.tx && s.o->acquiredY == s.ty) drm += s.o->acquisition;
    // The leader's modifier counts whenever actingLeader names a unit; the leader's side is not
    // tested here.
    if (UnitRecord* leader = Unit_Of(doc, doc.actingLeader)) drm += leader->leadershipDrm;
    if (s.crew && s.crew->tired) drm += 1;
    if (s.crew && s.crew->pinned) drm += 2;
    drm += s.o->caChangeDrm;
    return drm;
}

// The fire line's hexes go into the UI fields before Play_Fire_Effects, which is passed only the
// gun and the light-mortar sound flag, with zeros and NONE for the rest.
void Show_Fire(GunShotState& s, bool lightMortarSound)
{
    s.g.ui.fireSource = {s.fx, s.fy};
    s.g.ui.fireTarget = {s.tx, s.ty};
    Play_Fire_Effects(s.g, 0, 0, 0, 0, 0, lightMortarSound ? 1 : 0, s.gun, NONE, 0, 0);
    s.g.view.Draw_Map();
}

// In First Fire the acting leader directs only a gun of his own nationality; in other segments any
// acting leader does. directingLeader is set only while the gun has none, so the first leader
// recorded stays. firedInFireSegment is set only in segments whose policy asks for it.
void Mark_Leader_And_Crew(GunShotState& s)
{
    CQARVDoc& doc = s.doc();
    if (UnitRecord* leader = Unit_Of(doc, doc.actingLeader);
        leader && (!s.first_fire() || leader->side == s.o->nationality)) {
        if (s.o->directingLeader == NONE) s.o->directingLeader = doc.actingLeader;
        leader->directingFire = 1;
        if (s.policy.marksFireSegment) leader->firedInFireSegment = 1;
    }
    if (s.crew && s.policy.marksFireSegment) s.crew->firedInFireSegment = 1;
}

namespace {

// Marks the crew by its class through the policy's pointers: a half squad gets halfSquadMark, a
// LEADER gets leaderMark and leaderBusy, and any other class is left unmarked.
void Mark_Crew(GunShotState& s)
{
    if (!s.crew) return;
    if (s.crew->unitClass == UNIT_HALF_SQUAD) {
        s.crew->*s.policy.halfSquadMark = 1;
    } else if (s.crew->unitClass == UNIT_LEADER) {
        s.crew->*s.policy.leaderMark = 1;
        s.crew->leaderBusy = 1;
    }
}

// Sets the segment's fired flag, which Not_Yet_Fired then refuses on; it also drops keepsRof and
// sets the ammunition-kind flag. With leaderOrPinned the crew gets leaderMark and leaderBusy
// whatever its class, so the caller must pass true only when a crew exists.
void Loses_Rate_Of_Fire(GunShotState& s, int32_t OrdnanceRecord::*ordinary, bool leaderOrPinned)
{
    s.o->*s.policy.fired = 1;
    s.o->keepsRof = 0;
    s.o->*ordinary = 1;
    if (leaderOrPinned) {
        s.crew->*s.policy.leaderMark = 1;
        s.crew->leaderBusy = 1;
    } else {
        Mark_Crew(s);
    }
    s.g.view.Log_Write("");
    s.g.view.Log_Write_Color(Fire_Text("%s ID#: %d  does not keep its ROF", s.gun_name(), int(s.o->id)), LOG_RED_LINE);
}

} // namespace

// Works in two stages. First, a dice total equal to the breakdown number malfunctions the gun: its
// fired flag is set, and its acquisition is wiped when asked. Then comes the rate of fire: the red
// die must not exceed rof, less caRofPenalty where the policy counts it. Example: rof 2 with
// penalty 1 in the Fire segment leaves 1, so a red 1 keeps the ROF and a red 2 loses it.
void Settle_Rate_Of_Fire(GunShotState& s, bool neverKeeps, int32_t OrdnanceRecord::*ordinary, bool malfunctionClearsAcquisition)
{
    OrdnanceRecord& o = *s.o;
    if (s.dr == o.breakdown) {
        Mark_Crew(s);
        o.*s.policy.fired = 1;
        o.malfunctioned = 1;
        o.keepsRof = 0;
        o.*ordinary = 1;
        if (malfunctionClearsAcquisition) {
            o.acquiredX = NONE;
            o.acquiredY = NONE;
            o.acquisition = 0;
        }
        s.g.view.Log_Write("");
        s.g.view.Log_Write_Color(Fire_Text("%s ID#: %d   Malfunctioned  and  does not keep its ROF", s.gun_name(), int(o.id)),
                                 LOG_RED_LINE);
        s.malfunctioned = true;
    }
    // A malfunction has just set the fired flag, so such a gun never reaches the ROF roll; neither
    // does a gun whose flag was already set.
    if (o.*s.policy.fired) return;
    if (s.policy.segment == FireSegment::Defensive && o.firedFirstFire) return;
    int rof = o.rof - (s.policy.rofPenalty ? o.caRofPenalty : 0);
    if (neverKeeps || !s.policy.rofRoll || s.red > rof) {
        Loses_Rate_Of_Fire(s, ordinary, false);
    } else if (s.crew && (s.crew->unitClass == UNIT_LEADER || s.crew->pinned)) {
        Loses_Rate_Of_Fire(s, ordinary, true);
    } else {
        // Keeping the ROF leaves the segment's fired flag clear, so Not_Yet_Fired lets the gun
        // fire again in this segment.
        o.keepsRof = 1;
        o.*ordinary = 1;
        s.g.view.Log_Write("");
        s.g.view.Log_Write_Color(Fire_Text("%s ID#: %d  Keeps its ROF", s.gun_name(), int(o.id)), LOG_GREEN_LINE);
    }
}

// A shot that set skipAcquisition leaves the gun's acquisition fields as they were.
void Acquire_Target_Hex(GunShotState& s)
{
    if (s.skipAcquisition) return;
    Acquire_Hex(s.o->acquiredX, s.o->acquiredY, s.o->acquisition, s.tx, s.ty);
}

// After this call an arc change no longer costs Settle_Rate_Of_Fire its caRofPenalty or
// Shared_To_Hit_Modifiers its caChangeDrm.
void Spend_Covered_Arc_Change(GunShotState& s)
{
    s.o->caChangeCount = 0;
    s.o->caRofPenalty = 0;
    s.o->caChangeDrm = 0;
}

// The stopped and exposed states are read before they are cleared. So the stop line and the
// AFV_STOP sound come only for a vehicle not already stopped, and the BU sound only for a crew
// that was exposed. Both outcomes end the vehicle's motion, command state, AI target and
// machine-gun orders.
void Shock_Or_Immobilize_Vehicle(GunShotState& s, AfvRecord& afv, bool turret, bool hitLine)
{
    Game& g = s.g;
    bool wasStopped = afv.stopped;
    bool wasExposed = afv.crewExposed;
    afv.motionStarted = afv.inMotion = afv.startedForward = afv.startedReverse = afv.outOfCommand = 0;
    afv.commandState = NONE;
    afv.aiTargetX = afv.aiTargetY = afv.turretArcChange = afv.hullArcChange = NONE;
    // Each of the three machine-gun order arrays has its first three entries set to NONE.
    for (int16_t* order : {afv.bowMgOrder, afv.coaxMgOrder, afv.aaMgOrder}) std::fill(order, order + 3, int16_t(NONE));
    afv.aiOrder = 0;
    const char* name = Afv_Display_Name(afv);
    // A turret hit also wipes the vehicle's own acquisition; a hull hit keeps it.
    if (turret) {
        afv.acquiredX = afv.acquiredY = NONE;
        afv.acquisitionDrm = 0;
        afv.crewExposed = 0;
        afv.shocked = afv.stopped = 1;
        g.view.Log_Write("");
        if (hitLine) {
            g.view.Log_Write("TURRET HIT");
            g.view.Log_Write("");
        }
        g.view.Log_Write_Color(Fire_Text("%s ID#: %d is Shocked.", name, int(afv.id)), LOG_RED_LINE);
        if (!wasStopped) {
            g.view.Log_Write("");
            g.view.Log_Write(Fire_Text("%s ID#: %d  has Stopped  in HEX [ %d, %d ]", name, int(afv.id), s.tx, s.ty));
            g.view.Log_Write("");
        }
    } else {
        afv.immobilized = afv.stopped = 1;
        afv.crewExposed = 0;
        g.view.Log_Write("");
        if (hitLine) {
            g.view.Log_Write("HULL HIT");
            g.view.Log_Write("");
        }
        g.view.Log_Write_Color(Fire_Text("%s ID#: %d  is IMMOBILIZED  in HEX [ %d, %d ]", name, int(afv.id), s.tx, s.ty),
                               LOG_RED_LINE);
        g.view.Log_Write("");
    }
    if (g.ui.optSoundFx) {
        if (!wasStopped) g.view.Play_Sound("AFV_STOP");
        if (wasExposed) g.view.Play_Sound("BU");
    }
}

// areaDisplay is reset on every shot. With usedGunMarks, targetHexGun is cleared in every segment,
// but the gun target marks go only outside First Fire. The firer hex is selected again outside
// First Fire, and in First Fire only when the human plays otherSide, the side firing then;
// otherwise the selection is left as it was.
void End_Gun_Shot(GunShotState& s, bool usedGunMarks)
{
    CQARVDoc& doc = s.doc();
    doc.areaDisplay = 0;
    if (usedGunMarks) {
        doc.targetHexGun = NONE;
        if (!s.first_fire()) Clear_Gun_Target_Marks(s.g);
    }
    if (!s.first_fire() || Get_Human_Side(doc) == doc.otherSide) {
        Select_Hex(s.g, s.fx, s.fy);
        s.g.view.Display_Hex_Units();
    }
    s.g.view.Draw_Map();
}

// Half the firepower, less the LOS and smoke hindrance, picks an IFT column. A tired crew moves it
// left one column, and so does a leader whose leadershipDrm is exactly 1. Example: firepower 12
// with hindrance 1 and no smoke gives 12 / 2 - 1 = 5 before the lookup; firepower 3 with hindrance
// 1 gives 0, so no residual is placed.
void Place_Residual_Fire(GunShotState& s, int firepower)
{
    CQARVDoc& doc = s.doc();
    int residual = firepower / 2 - (doc.losHindrance + doc.losSmokeHindrance);
    if (residual < 1) return;
    int column = FP_To_IFT_Column(residual);
    if (s.crew && s.crew->tired) column = Shift_IFT_Column_Left(column, 1);
    if (UnitRecord* leader = Unit_Of(doc, doc.actingLeader); leader && leader->leadershipDrm == 1)
        column = Shift_IFT_Column_Left(column, 1);
    if (column < 0) return;
    // In woods the column is raised: 0 becomes 1, 1 or 2 become 3, 3 or 4 become 5, 5 or 6 become
    // 7, and anything higher becomes 11.
    if (Is_Woods_Hex(doc, s.tx, s.ty)) column = column == 0 ? 1 : column <= 2 ? 3 : column <= 4 ? 5 : column <= 6 ? 7 : 11;
    if (s.o->caChangeDrm > 0) column = Shift_IFT_Column_Left(column, s.o->caChangeDrm);
    if (column < 0 || column > 11) return;
    // The column is lowered to the nearest marker column at or below it: 9 becomes 7, 4 becomes 3
    // and 2 becomes 1.
    column = column >= 11 ? 11 : column >= 7 ? 7 : column >= 5 ? 5 : column >= 3 ? 3 : column >= 1 ? 1 : 0;
    struct Marker { int column; int16_t code; };
    static constexpr Marker kMarkers[] = {{0, 7001}, {1, 7002}, {3, 7003}, {5, 7004}, {7, 7005}, {11, 7006}};
    // Markers only grow stronger: the new one is written when its column is above the one in
    // place. A column 5 shot replaces a column 3 marker but not a column 7 one, and with no marker
    // present even column 0 places one.
    int16_t& marker = doc.hex(s.tx, s.ty).residualFire;
    int present = -1;
    if (marker != NONE) {
        present = 99;  // an unknown marker stays
        for (const Marker& m : kMarkers)
            if (m.code == marker) present = m.column;
    }
    if (column <= present) return;
    for (const Marker& m : kMarkers)
        if (m.column == column) marker = m.code;
}

} // namespace gh
