// A light mortar's shot: HE at a hex in every fire segment, Smoke or WP in the Fire and
// Defensive Fire segments. One routine takes the round and the segment; the segments differ in
// the marks they leave, the modifiers of a moving or advancing target and the rate of fire.

#include "rules/fire/support/light_mortar_shot.h"

#include "board/hex_geometry.h"
#include "board/hex_piece_state.h"
#include "board/hex_stack_queries.h"
#include "board/hex_terrain_queries.h"
#include "board/los_trace.h"
#include "board/mortar_range.h"
#include "board/piece_lookup.h"
#include "board/terrain_effect.h"
#include "board/view_hex_predicates.h"
#include "board/weapon_predicates.h"
#include "game/text_format.h"
#include "rules/fire/infantry/fire_records.h"
#include "rules/fire/infantry/residual_fire.h"
#include "rules/fire/ordnance/fire_helpers.h"
#include "rules/fire/ordnance/smoke_wp_supply.h"
#include "rules/fire/ordnance/to_hit_numbers.h"
#include "rules/fire/support/support_weapon_tables.h"
#include "rules/morale/morale_checks.h"

namespace gh {

namespace {

// The marks of a light mortar's segment: the weapon's fired flag, the carrier's by class, and
// the mark of a LEADER or pinned carrier that costs the rate of fire.
struct MortarSegmentRow {
    FireSegment segment;
    // Member pointers let one routine set the segment's flags; the weapon flag marks a lost rate
    // of fire or a breakdown.
    int32_t SupportWeaponRecord::*fired;
    int32_t UnitRecord::*halfSquad;
    // Set on a LEADER carrier, and on a pinned carrier that rolled within the rate of fire.
    int32_t UnitRecord::*leader;
    bool marksFireSegment;
    bool rateOfFireRoll;    // else the rate of fire is always lost
    bool acquires;          // the target hex is acquired
};

// Indexed by int(segment), so each row's place must match its segment's value; the segment field
// itself is never read.
constexpr MortarSegmentRow kMortarSegments[] = {
    {FireSegment::Fire, &SupportWeaponRecord::firedFire, &UnitRecord::fired, &UnitRecord::fired, true, true, true},
    {FireSegment::FirstFire, &SupportWeaponRecord::firedFirstFire, &UnitRecord::finalFire, &UnitRecord::firstFire, false, true, true},
    {FireSegment::Defensive, &SupportWeaponRecord::firedDefensive, &UnitRecord::finalFire, &UnitRecord::finalFire, false, true, true},
    {FireSegment::Advancing, &SupportWeaponRecord::firedFire, &UnitRecord::fired, &UnitRecord::fired, false, false, false},
};

// Any chosen, unbroken LEADER in the selection counts; slots whose index is out of range are
// passed over.
bool Leader_Present(const CQARVDoc& doc)
{
    for (int slot = 0; slot < SELECTED_UNITS; ++slot) {
        if (!doc.selUnitChosen[slot]) continue;
        uint16_t unit = doc.selUnits[slot];
        if (unit < UNIT_RECORDS && doc.units[unit].unitClass == UNIT_LEADER && !doc.units[unit].broken) return true;
    }
    return false;
}

// Smoke and WP: the round in stock, not after HE, once until the next Rout segment, of a type
// that carries it.
bool Special_Round_Passes(SupportShot& s, MortarRound round)
{
    const SupportWeaponRecord& w = *s.w;
    const char* name = s.weapon_name();
    int id = s.sw;
    if (round == MortarRound::Smoke) {
        // Each refusal shows its message and yields false through the comma operator; ammunition
        // is checked before the weapon type.
        if (w.smokeExhausted) return s.refuse(Format_Text("%s ID#: %d  run out of Smoke Special Ammunition", name, id)), false;
        if (w.firedHE)
            return s.refuse(Format_Text("%s ID#: %d  already fired using HE Ammunition so it cannot fire Smoke in the current Segment", name, id)), false;
    } else {
        if (w.wpExhausted) return s.refuse(Format_Text("%s ID#: %d  run out of WP Special Ammunition", name, id)), false;
        if (w.firedHE)
            return s.refuse(Format_Text("%s ID#: %d  already fired using HE Ammunition so it cannot fire WP in the current Segment", name, id)), false;
    }
    if (w.firedSpecial) return s.refuse(Format_Text("%s ID#: %d  already fired Smoke/WP in the current Segment", name, id)), false;
    SupportWeaponType type = w.type;
    // German and Russian 50mm types fire neither round, American 60mm types only WP and British
    // 51mm types only Smoke; any other type passes.
    if (type == SW_GE_LIGHT_MTR) return s.refuse("German 50mm LIGHT MORTAR does not fire Smoke and WP"), false;
    if (type == SW_RU_LIGHT_MTR) return s.refuse("Russian 50mm LIGHT MORTAR does not fire Smoke and WP"), false;
    if (round == MortarRound::Smoke) {
        if (type == SW_US_MTR_60_M2) return s.refuse("American 60mm M2 LIGHT MORTAR does not fire Smoke only WP"), false;
        if (type == SW_US_MTR_60_M19) return s.refuse("American 60mm M19 LIGHT MORTAR does not fire Smoke only WP"), false;
    } else {
        if (type == SW_GB_MTR_51_AIRBORNE) return s.refuse("British 51mm Airborne LIGHT MORTAR does not fire WP only Smoke"), false;
        if (type == SW_GB_MTR_51) return s.refuse("British 51mm LIGHT MORTAR does not fire WP only Smoke"), false;
    }
    return true;
}

bool Light_Mortar_Checks(LightMortarShot& m)
{
    SupportShot& s = m.s;
    Game& g = s.g;
    CQARVDoc& doc = s.doc();
    bool he = m.round == MortarRound::HE;
    if (he) {
        // HE needs a visible target that is occupied, or valid in First Fire; these returns show
        // no message.
        if (!Is_Hex_Visible(doc, s.tx, s.ty)) return false;
        if (s.first_fire()) {
            if (!First_Fire_Target_Valid(s)) return false;
        } else if (!Target_Hex_Occupied(s)) {
            return false;
        }
    }
    // Smoke and WP may be laid on an empty hex.
    if (!Check_LOS(g, 1, s.fx, s.fy, s.tx, s.ty)) return false;
    if (Is_Building_Hex(doc, s.fx, s.fy)) return s.refuse("LIGHT MORTAR cannot fire from Wood or Stone building"), false;
    if (s.first_fire()) {
        // The hex's vehicle counts as moved only when its index is a real record that moved this
        // segment.
        uint16_t afv = doc.hex(s.tx, s.ty).afv;
        int movedVehicle = afv < AFV_RECORDS && doc.afvs[afv].movedThisSegment ? 1 : 0;
        if (!Check_Fire_Count(g, s.tx, s.ty, 0, movedVehicle)) return false;
    }
    // Set only for HE, and before the weapon is taken; Smoke and WP leave it false.
    if (he) m.gunHex = Hex_Has_Manned_Gun_Outside_Building(doc, s.tx, s.ty);
    // Everything after this reads s.w or s.sw, so the weapon must be taken first.
    if (!Take_Chosen_Weapon(s)) return false;
    if (!he && !Special_Round_Passes(s, m.round)) return false;
    if (!Check_Light_Mortar_Range(g, s.sw, s.fx, s.fy, s.tx, s.ty)) return false;
    const SupportWeaponRecord& w = *s.w;
    // These are the same tests as Not_Fired_In_Segment with this weapon's texts: in Defensive
    // Fire, a weapon that fired in either segment is refused.
    if (s.first_fire()) {
        if (w.firedFirstFire) return s.refuse("LIGHT MORTAR lost ROF and can't fire again"), false;
        if (Hex_Has_No_Moved_Unit(doc, s.tx, s.ty) && !Hex_AFV_Has_Moved(doc, s.tx, s.ty))
            return s.refuse("There are no Moved Personnel Units/AFV in the current targeted HEX"), false;
    } else if (s.segment == FireSegment::Defensive && (w.firedFirstFire || w.firedDefensive)) {
        return s.refuse("The LIGHT MORTAR lost ROF cannot fire anymore"), false;
    }
    return Firer_Hex_Ready(s.doc(), s.fx, s.fy);
}

int Mortar_To_Hit_Modifiers(LightMortarShot& m)
{
    SupportShot& s = m.s;
    CQARVDoc& doc = s.doc();
    const SupportWeaponRecord& w = *s.w;
    // Every round pays hindrance, leadership and the carrier's +1 for tired and +2 for pinned; the
    // total adds to the dice, so a larger sum makes a hit harder.
    int drm = Hindrance(doc) + Leader_Modifier(s) + Carrier_Modifier(s, true, true);
    if (m.round != MortarRound::HE) return drm;
    bool acquired = w.acquiredX == s.tx && w.acquiredY == s.ty;
    // Acquisition counts only on the acquired hex and never in Advancing Fire.
    if (acquired && s.segment != FireSegment::Advancing) drm += w.acquisition;
    if (s.first_fire()) drm += Moving_Target_Modifier(s.doc(), s.tx, s.ty, true, true);
    if (s.segment == FireSegment::Advancing)
        drm += Is_Woods_Hex(doc, s.fx, s.fy) || Is_Building_Or_Rubble_Hex(doc, s.fx, s.fy) ? 3 : 2;
    return drm;
}

void Lay_Smoke(LightMortarShot& m)
{
    SupportShot& s = m.s;
    CQARVDoc& doc = s.doc();
    // Defensive Fire lays the dispersed form of either round.
    bool dispersed = s.segment == FireSegment::Defensive;
    HexRecord& hex = doc.hex(s.tx, s.ty);
    if (m.round == MortarRound::Smoke)
        hex.smoke = dispersed ? SMOKE_DISPERSED : SMOKE;
    else
        hex.smoke = dispersed ? WP_DISPERSED : WP;
    hex.smokeSide = Nationality(doc.phasingSide);
    if (m.round != MortarRound::WP) return;
    int tem = Get_Hex_TEM(doc, s.tx, s.ty, NONE);
    s.g.view.Log_Write("");
    s.g.view.Log_Write(" ----------- Performing WP Morale Check for All UNITs in the Target HEX --------- ");
    s.g.view.Log_Write("");
    // doc.criticalHit was set by Light_Mortar_Shot from this shot's roll.
    if (doc.criticalHit)
        WP_Morale_Check_Critical(s.g, tem, s.tx, s.ty);
    else
        WP_Morale_Check(s.g, tem, s.tx, s.ty);
}

void Mark_Leader_And_Carrier(SupportShot& s, const MortarSegmentRow& row)
{
    CQARVDoc& doc = s.doc();
    if (UnitRecord* leader = Unit_At(doc, doc.actingLeader);
        leader && (!s.first_fire() || leader->side == s.w->nationality)) {
        if (s.w->directingLeader == NONE) s.w->directingLeader = doc.actingLeader;
        leader->directingFire = 1;
        if (row.marksFireSegment) leader->firedInFireSegment = 1;
    }
    if (row.marksFireSegment) s.carrier->firedInFireSegment = 1;
}

void Mark_Carrier_By_Class(SupportShot& s, const MortarSegmentRow& row)
{
    UnitRecord& carrier = *s.carrier;
    if (carrier.unitClass == UNIT_HALF_SQUAD) {
        // Only HALF_SQUAD and LEADER carriers are marked; any other class gets no flag.
        carrier.*row.halfSquad = 1;
    } else if (carrier.unitClass == UNIT_LEADER) {
        carrier.*row.leader = 1;
        carrier.leaderBusy = 1;
    }
}

// Breakdown, then the rate of fire. `spent` is the flag of the round fired (HE, or Smoke/WP).
// Returns true when the weapon malfunctioned.
bool Settle_Mortar_Rate_Of_Fire(LightMortarShot& m, const MortarSegmentRow& row, int32_t SupportWeaponRecord::*spent)
{
    SupportShot& s = m.s;
    Game& g = s.g;
    SupportWeaponRecord& w = *s.w;
    int limit = w.breakdown;
    // HE breaks down from a limit that raw troops without a leader lower; Smoke and WP only on
    // the breakdown number itself.
    bool he = m.round == MortarRound::HE;
    // For example, with breakdown 12, HE from a Green carrier without a leader malfunctions on 11
    // or 12, while Smoke or WP malfunctions only on exactly 12.
    if (he && (s.carrier->quality == QUALITY_CONSCRIPT || (s.carrier->quality == QUALITY_GREEN && !Leader_Present(s.doc()))))
        limit -= 1;
    if (he ? s.dr >= limit : s.dr == limit) {
        Mark_Carrier_By_Class(s, row);
        w.*spent = 1;
        // A malfunction loses the rate of fire and, for HE, the acquisition.
        w.keepsRof = 0;
        w.malfunctioned = 1;
        w.*row.fired = 1;
        if (he) {
            w.acquiredX = w.acquiredY = NONE;
            w.acquisition = 0;
        }
        g.view.Log_Write("");
        g.view.Log_Write_Color(Format_Text("%s ID#: %d   Malfunctioned  and  does not keep its ROF", s.weapon_name(), s.sw), LOG_RED);
        return true;
    }
    bool leaderOrPinned = s.carrier->unitClass == UNIT_LEADER || s.carrier->pinned;
    // Advancing rows never roll; elsewhere a red die at or under the ROF keeps it, so ROF 2 keeps
    // on 1 or 2. Keeping sets neither the segment's fired flag nor any carrier mark.
    if (row.rateOfFireRoll && s.red <= w.rof && !leaderOrPinned) {
        w.keepsRof = 1;
        w.*spent = 1;
        g.view.Log_Write("");
        g.view.Log_Write_Color(Format_Text("%s ID#: %d  Keeps its ROF", s.weapon_name(), s.sw), LOG_LIGHT_GREEN);
        return false;
    }
    w.*row.fired = 1;
    w.keepsRof = 0;
    w.*spent = 1;
    if (row.rateOfFireRoll && s.red <= w.rof) {
        // A LEADER or pinned carrier cannot keep the rate of fire, whatever its class.
        s.carrier->*row.leader = 1;
        s.carrier->leaderBusy = 1;
    } else {
        Mark_Carrier_By_Class(s, row);
    }
    g.view.Log_Write("");
    g.view.Log_Write_Color(Format_Text("%s ID#: %d  does not keep its ROF", s.weapon_name(), s.sw), LOG_RED);
    return false;
}

void Acquire_Mortar_Target_Hex(SupportShot& s)
{
    // Passes the weapon's acquired hex and acquisition, along with the target hex;
    // Light_Mortar_Shot calls it after the rate of fire is settled.
    Acquire_Hex(s.w->acquiredX, s.w->acquiredY, s.w->acquisition, s.tx, s.ty);
}

// Residual fire of a First Fire hit: half the firepower less the hindrance; woods raise the
// marker a step.
void Leave_Mortar_Residual_Fire(LightMortarShot& m)
{
    SupportShot& s = m.s;
    CQARVDoc& doc = s.doc();
    // For example, firepower 4 and hindrance 1 leave 1; under 1, no marker is placed.
    int residual = m.firepower / 2 - Hindrance(doc);
    if (residual < 1) return;
    int column = FP_To_IFT_Column(residual);
    if (s.carrier->tired) column = Shift_IFT_Column_Left(column, 1);
    // A second left shift comes from a leadership modifier of exactly 1; a column pushed below 0
    // places nothing.
    if (column >= 0 && doc.actingLeader != NONE && Leader_Modifier(s) == 1) column = Shift_IFT_Column_Left(column, 1);
    if (column < 0) return;
    // Woods raise the column to the next of 1, 3, 5, 7 or 11, so 0 becomes 1, 2 becomes 3 and 8
    // becomes 11; outside woods, a column above 11 places nothing.
    if (Is_Woods_Hex(doc, s.tx, s.ty))
        column = column == 0 ? 1 : column <= 2 ? 3 : column <= 4 ? 5 : column <= 6 ? 7 : 11;
    else if (column > 11)
        return;
    Place_Residual_Fire(s.g, s.tx, s.ty, column);
}

} // namespace

void Light_Mortar_Shot(Game& g, MortarRound round, FireSegment segment, int fx, int fy, int tx, int ty)
{
    // Smoke and WP are fired in the Fire and Defensive Fire segments only.
    if (round != MortarRound::HE && segment != FireSegment::Fire && segment != FireSegment::Defensive) return;
    SupportShot s(g, segment, fx, fy, tx, ty);
    LightMortarShot m{s, round};
    if (!Light_Mortar_Checks(m)) return;
    CQARVDoc& doc = g.doc;
    const MortarSegmentRow& row = kMortarSegments[int(segment)];
    const LightMortarRow* mortar = Light_Mortar_Row(s.w->type);
    // A type without a table row fires with firepower 0.
    m.firepower = mortar ? mortar->firepower : 0;
    bool he = round == MortarRound::HE;
    Open_Fire_Report(s.g, s.fx, s.fy, s.tx, s.ty, 0, NONE);

    m.toHit = Mortar_To_Hit_Number(fx, fy, tx, ty) + Light_Mortar_Range_Modifier(s.w->type.v, fx, fy, tx, ty);
    // Smoke and WP gain 2 on the to-hit number within 12 hexes.
    if (!he && s.range() <= 12) m.toHit += 2;
    int drm = Mortar_To_Hit_Modifiers(m);
    // The dice are rolled before the supply check, which takes the roll; running out ends the shot
    // with no marks, no fire line and no Finish_Shot.
    Roll_Two_Dice(s.g, s.red, s.white, s.dr);
    if (!he) {
        int16_t supply = round == MortarRound::Smoke ? Light_Mortar_Smoke_Check(g, uint16_t(s.sw), s.dr)
                                                     : Light_Mortar_WP_Check(g, uint16_t(s.sw), s.dr);
        if (supply != SPECIAL_AMMO_AVAILABLE) return;
    }
    m.modified = s.dr + drm;
    m.hit = m.modified <= m.toHit;
    // A roll of 2 is critical even when the modifiers turn it into a miss; only a hit brings
    // effects.
    m.critical = s.dr == 2;
    doc.criticalHit = m.critical ? 1 : 0;

    if (he) {
        // Runs on a miss too: it fixes targetHexGun, marks guns and draws the unit.
        Find_Light_Mortar_Targets(m);
        if (m.hit) Light_Mortar_HE_Effects(m);
        // First Fire records the fire between the personnel attack and the vehicle attack.
        if (s.first_fire()) {
            uint16_t afv = doc.hex(tx, ty).afv;
            Record_Fire(g, tx, ty, 0, afv < AFV_RECORDS && doc.afvs[afv].movedThisSegment ? 1 : 0);
        }
        if (m.hit) Light_Mortar_Vehicle_Attack(m);
    } else if (m.hit) {
        Lay_Smoke(m);
    }

    Show_Shot(s, ShotSound::LightMortar);
    g.view.Draw_Map();
    // Marks and the rate of fire are settled after the effects, whatever their outcome.
    Mark_Leader_And_Carrier(s, row);
    Settle_Mortar_Rate_Of_Fire(m, row, he ? &SupportWeaponRecord::firedHE : &SupportWeaponRecord::firedSpecial);
    if (he) {
        // Every segment but Advancing acquires the target hex, hit or miss.
        if (row.acquires) Acquire_Mortar_Target_Hex(s);
        if (s.first_fire() && m.hit) Leave_Mortar_Residual_Fire(m);
        // The gun target and the gun marks made in Find_Light_Mortar_Targets do not outlive the
        // shot; the marks exist only outside First Fire.
        doc.targetHexGun = NONE;
        if (!s.first_fire()) Clear_Gun_Target_Marks(g);
    } else {
        // Smoke and WP always drop the weapon's acquisition.
        s.w->acquiredX = s.w->acquiredY = NONE;
        s.w->acquisition = 0;
    }
    Finish_Shot(s);
}

void Light_Mortar_Fire(Game& g, int fx, int fy, int tx, int ty) { Light_Mortar_Shot(g, MortarRound::HE, FireSegment::Fire, fx, fy, tx, ty); }
void Light_Mortar_First_Fire(Game& g, int fx, int fy, int tx, int ty) { Light_Mortar_Shot(g, MortarRound::HE, FireSegment::FirstFire, fx, fy, tx, ty); }
void Light_Mortar_Defensive_Fire(Game& g, int fx, int fy, int tx, int ty) { Light_Mortar_Shot(g, MortarRound::HE, FireSegment::Defensive, fx, fy, tx, ty); }
void Light_Mortar_Advancing_Fire(Game& g, int fx, int fy, int tx, int ty) { Light_Mortar_Shot(g, MortarRound::HE, FireSegment::Advancing, fx, fy, tx, ty); }
// A nonzero smoke fires Smoke; zero fires WP.
void Light_Mortar_Smoke_WP_Fire(Game& g, int smoke, int fx, int fy, int tx, int ty)
{
    Light_Mortar_Shot(g, smoke ? MortarRound::Smoke : MortarRound::WP, FireSegment::Fire, fx, fy, tx, ty);
}
void Light_Mortar_Smoke_WP_Defensive_Fire(Game& g, int smoke, int fx, int fy, int tx, int ty)
{
    Light_Mortar_Shot(g, smoke ? MortarRound::Smoke : MortarRound::WP, FireSegment::Defensive, fx, fy, tx, ty);
}

} // namespace gh
