// Vehicle machine-gun fire: the three guns differ in texts, arcs, crew rules and the turn
// modifiers they take (a row each); the four segments in their flags, tests and modifiers.

#include "rules/fire/vehicles/vehicle_machine_guns.h"

#include "board/afv_classes.h"
#include "board/covered_arcs.h"
#include "board/hex_geometry.h"
#include "board/hex_piece_state.h"
#include "board/hex_stack_queries.h"
#include "board/los_queries.h"
#include "board/los_trace.h"
#include "board/piece_lookup.h"
#include "board/terrain_effect.h"
#include "board/view_hex_predicates.h"
#include "board/weapon_predicates.h"
#include "data/piece_names.h"
#include "game/awaited_rules.h"
#include "game/game.h"
#include "game/text_format.h"
#include "rules/fire/fire_effects.h"
#include "rules/fire/infantry/fire_records.h"
#include "rules/fire/infantry/fire_report.h"
#include "rules/fire/infantry/residual_fire.h"
#include "rules/fire/ordnance/fire_helpers.h"
#include "rules/fire/vehicles/vehicle_crew.h"
#include "rules/morale/fire_results.h"
#include "rules/selection/selection.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

// One row per machine gun. gun picks that gun's AfvMgRecord inside the vehicle record. The texts
// are the refusal and log messages, and computerCrewAttack is matched against the computer's first
// planned order in Crew_Choice.
struct MgRow {
    int weapon;
    AfvMgRecord AfvRecord::*gun;
    int computerCrewAttack;
    const char* missing;
    const char* disabled;
    const char* malfunctionedText;
    const char* alreadyFired;
    const char* alreadyFirstFired;     // Defensive First Fire of the Movement segment
    const char* alreadyFirstFiredDf;   // the same flag tested in Defensive Fire
    const char* alreadyFinalFired;
    const char* range;
    const char* motion;
    const char* level;                 // nullptr: no level rule
    const char* malfunctionLine;
};

// Only the AAMG row has no level text, so Weapon_Checks skips the level rule for it alone.
const MgRow MG_ROWS[] = {
    {AFV_WEAPON_BOW, &AfvRecord::bowMg, ATTACK_BOW_MG_VS_AFV, "This AFV does not have Bow MACHINE GUN.",
     "The Bow MACHINE GUN is disabled.", "The Bow MACHINE GUN   Malfunctioned.", "This AFV's Bow MACHINE GUN already Fired.",
     "This AFV's MACHINE GUN ORDNANCE already First Fired.", "This AFV's Bow MACHINE GUN already First Fired.",
     "This AFV's Bow MACHINE GUN already Final Fired.", "This Bow MACHINE GUN can fire at maximum distance of %d Hexes",
     "The AFV is in Motion, Bow MACHINE GUN is 1FP therefore cannot fire",
     "BOW MACHINE GUN may fire at a different-level Target only if the range is = the elevation difference between them",
     "%s ID#: %d Bow MACHINE GUN   Malfunctioned"},
    {AFV_WEAPON_COAX, &AfvRecord::coaxMg, ATTACK_COAX_MG_VS_AFV, "This AFV does not have Coax MACHINE GUN.",
     "The Coax MACHINE GUN is disabled.", "The Coax MACHINE GUN   Malfunctioned.",
     "This AFV's Coax MACHINE GUN already Fired.", "This AFV's Coax MACHINE GUN already First Fired.",
     "This AFV's Coax MACHINE GUN already First Fired.", "This AFV's Coax MACHINE GUN already Final Fired.",
     "This Coax MACHINE GUN can fire at maximum distance of %d Hexes",
     "The AFV is in Motion, Coax MACHINE GUN is 1FP therefore cannot fire",
     "Coax MACHINE GUN may fire at a different-level Target only if the range is = the elevation difference between them",
     "%s ID#: %d Coax MACHINE GUN   Malfunctioned"},
    {AFV_WEAPON_AAMG, &AfvRecord::aaMg, ATTACK_AA_MG_VS_AFV, "This AFV does not have AAMG.", "The AAMG is disabled.",
     "The AAMG   Malfunctioned.", "This AFV's AAMG already Fired.", "This AFV's AAMG already First Fired.",
     "This AFV's AAMG already First Fired.", "This AFV's AAMG already Final Fired.",
     "This AAMG can fire at maximum distance of %d Hexes", "The AFV is in Motion, AAMG is 1FP therefore cannot fire",
     nullptr, "%s ID#: %d AAMG   Malfunctioned"},
};

// A weapon number that has no row gives nullptr, and both shot routines then return without doing
// anything.
const MgRow* Mg_Row(int weapon)
{
    for (const MgRow& r : MG_ROWS)
        if (r.weapon == weapon) return &r;
    return nullptr;
}

// The flag a shot of the segment sets on the gun.
int32_t AfvMgRecord::*Fired_Flag(VehicleSegment segment)
{
    // First Fire sets firstFired, Defensive Fire sets finalFired, and Fire and Advancing Fire set
    // fired.
    switch (segment) {
    case VehicleSegment::FIRST_FIRE: return &AfvMgRecord::firstFired;
    case VehicleSegment::DEFENSIVE_FIRE: return &AfvMgRecord::finalFired;
    default: return &AfvMgRecord::fired;
    }
}

// The working state of one shot. row, the hexes and the segment are fixed at construction. afv, v
// and mg come from Take_Gun (or are set directly for a crew shot). Weapon_Checks sets fp, which
// Range_Firepower then adjusts, and d is the hex distance.
struct MgShot {
    Game& g;
    VehicleSegment segment;
    const MgRow& row;
    int fx, fy, tx, ty;
    int afv = NONE;
    AfvRecord* v = nullptr;
    AfvMgRecord* mg = nullptr;
    int fp = 0;
    int d = 0;
    int turnDrm = 0;   // the turn modifiers as they stood when the gun fired

    CQARVDoc& doc() { return g.doc; }
    bool first_fire() const { return segment == VehicleSegment::FIRST_FIRE; }
    // The format must take the display name and then the vehicle number, in that order.
    std::string text(const char* format) const { return Format_Text(format, Afv_Display_Name(*v), afv); }
    // The side that fires in the segment.
    Nationality firing() const { return first_fire() ? g.doc.otherSide : g.doc.phasingSide; }
    // The snapshot is used because Mg_Malfunction zeroes mgTurretChangeDrm after a coaxial shot,
    // and Residual_Fire still needs the value afterwards.
    int turns() const { return turnDrm; }
    // The turn modifiers the gun takes: the hull's for the bow gun, hull and turret for the coaxial.
    int current_turns() const
    {
        // The AAMG takes no turn modifier.
        if (row.weapon == AFV_WEAPON_BOW) return v->hullChangeDrm;
        if (row.weapon == AFV_WEAPON_COAX) return v->hullChangeDrm + v->mgTurretChangeDrm;
        return 0;
    }
};

// A refused shot changes nothing, whoever fires: the gun stays ready for another shot in the
// segment. The computer's executor tries each machine gun once a pass, so a refusal cannot make
// it pick the same gun without end.
bool Refuse_Mg_Shot(MgShot& s, const std::string& text)
{
    // It returns false so that Weapon_Checks can return the refusal as it is.
    s.g.view.Message_Box(text);
    return false;
}

// True means the gun is refused, and its message has already been shown.
bool Already_Fired(MgShot& s)
{
    const AfvMgRecord& m = *s.mg;
    switch (s.segment) {
    case VehicleSegment::FIRST_FIRE:
        if (m.firstFired) return !Refuse_Mg_Shot(s, s.row.alreadyFirstFired);
        return false;
    case VehicleSegment::DEFENSIVE_FIRE:
        // Defensive Fire refuses a gun that carries either flag, firstFired or finalFired.
        if (m.firstFired) return !Refuse_Mg_Shot(s, s.row.alreadyFirstFiredDf);
        if (m.finalFired) return !Refuse_Mg_Shot(s, s.row.alreadyFinalFired);
        return false;
    default:
        if (m.fired) return !Refuse_Mg_Shot(s, s.row.alreadyFired);
        return false;
    }
}

// The weapon checks, in their order: gun, state, fired flag, arc, crew, acquisition, range,
// motion, levels, and the hull-only rule of the late assault guns.
bool Weapon_Checks(MgShot& s)
{
    CQARVDoc& doc = s.doc();
    AfvMgRecord& m = *s.mg;
    AfvRecord& v = *s.v;
    const int weapon = s.row.weapon;
    // A firepower of NONE means the vehicle does not carry this gun.
    if (m.firepower == NONE) return Refuse_Mg_Shot(s, s.row.missing);
    if (m.disabled) return Refuse_Mg_Shot(s, s.row.disabled);
    if (m.malfunctioned) return Refuse_Mg_Shot(s, s.row.malfunctionedText);
    if (Already_Fired(s)) return false;
    if (weapon == AFV_WEAPON_BOW && !Hull_Arc_Contains(doc, s.afv, s.tx, s.ty))
        return Refuse_Mg_Shot(s, s.text("%s ID#:  %d  Target outside of HULL facing"));
    if (weapon == AFV_WEAPON_COAX) {
        if (!Is_AFV_Turreted(doc, s.afv)) {
            if (!Hull_Arc_Contains(doc, s.afv, s.tx, s.ty))
                return Refuse_Mg_Shot(s, s.text("%s ID#: %d can fire its Coax MACHINE GUN through HULL facing only"));
        } else if (!Turret_Arc_Contains(doc, s.afv, s.tx, s.ty)) {
            return Refuse_Mg_Shot(s, s.text("%s ID#:  %d  Target outside of TURRET facing"));
        }
        // Crews with codes 402 and 403 cannot fire the coaxial gun while exposed.
        if ((v.maCrewCode == 402 || v.maCrewCode == 403) && v.crewExposed)
            return Refuse_Mg_Shot(s, s.text("%s ID#: %d cannot fire its Coax MACHINE GUN while CREW is Exposed"));
        // This is the reverse of the rule for open-topped vehicles: their coaxial gun fires only
        // while the crew is exposed.
        if (Is_AFV_Open_Topped(doc, s.afv) && !v.crewExposed)
            return Refuse_Mg_Shot(s, "An OpenTopped AFV can only fire its Coax MACHINE GUN while CREW is Exposed.");
        // A coaxial shot at another hex ends the main armament's acquisition.
        if (v.acquiredX != NONE && v.acquiredY != NONE && (v.acquiredX != s.tx || v.acquiredY != s.ty)) {
            v.acquiredX = NONE;
            v.acquiredY = NONE;
            v.acquisitionDrm = 0;
        }
    }
    if (weapon == AFV_WEAPON_AAMG) {
        // Type 5036 reverses the AAMG crew rule of every other type.
        if (v.typeCode == 5036 && v.crewExposed) return Refuse_Mg_Shot(s, "AAMG can only be used if CREW is Buttoned Up.");
        if (v.typeCode != 5036 && !v.crewExposed) return Refuse_Mg_Shot(s, "AAMG can only be used if CREW is Exposed.");
    }
    // The reach is twice the normal range. With a normal range of 4, a distance of 8 fires and a
    // distance of 9 is refused.
    if (2 * m.normalRange < s.d) return Refuse_Mg_Shot(s, Format_Text(s.row.range, 2 * m.normalRange));
    s.fp = m.firepower;
    // In motion, a 1-firepower gun cannot fire and any other firepower halves, rounding down, so 3
    // becomes 1.
    if (v.inMotion) {
        if (s.fp == 1) return Refuse_Mg_Shot(s, s.row.motion);
        s.fp /= 2;
    }
    // Between different levels the distance must be at least the difference in elevation. From
    // level 2 to level 0, a distance of 1 is refused and a distance of 2 may fire.
    if (s.row.level) {
        const int a = Get_Hex_Level(doc, s.fx, s.fy), b = Get_Hex_Level(doc, s.tx, s.ty);
        if (a != b && s.d < (a > b ? a - b : b - a)) return Refuse_Mg_Shot(s, s.row.level);
    }
    // This test is not limited to one weapon, so it applies to all three guns of such a type.
    if (AA_MG_Turns_With_Hull(v.typeCode) && !Hull_Arc_Contains(doc, s.afv, s.tx, s.ty))
        return Refuse_Mg_Shot(s, s.text("%s ID#: %d can fire its MACHINE GUNS through HULL facing only"));
    return true;
}

// It fails silently, with no message from here. The firer hex must be on the map, areaDisplay must
// be set, and the hex must not be water without a bridge.
bool Firer_Hex_Ok(MgShot& s, bool traceAgain)
{
    if (traceAgain && !Check_LOS(s.g, 1, s.fx, s.fy, s.tx, s.ty)) return false;
    const HexRecord* hex = Hex_At(s.doc(), s.fx, s.fy);
    return hex && hex->onMap && s.doc().areaDisplay && !Is_Water_Without_Bridge(s.doc(), s.fx, s.fy);
}

void Report(MgShot& s)
{
    // The log is kept across the shots of a computer-phasing turn and cleared otherwise.
    if (!Is_Side_A_Computer_Phasing(s.doc()) && !Is_Side_B_Computer_Phasing(s.doc())) s.g.view.Log_Clear();
    Log_Fire_Report(s.g, s.fx, s.fy, s.tx, s.ty, 0, s.row.weapon);
}

// For example, take firepower 4 and normal range 4. At distance 1 it becomes 8, beyond range 2,
// and otherwise 4. In Advancing Fire the same cases give 4, 1 and 2.
void Range_Firepower(MgShot& s)
{
    const int normal = s.mg->normalRange;
    if (s.segment == VehicleSegment::ADVANCING_FIRE) {
        // Advancing fire is at half firepower on top of the range's own changes.
        if (s.d == 1) s.fp = (s.fp * 2) / 2;
        else if (s.d > normal) s.fp = (s.fp / 2) / 2;
        else s.fp /= 2;
        return;
    }
    if (s.d == 1) s.fp *= 2;
    if (s.d > normal) s.fp /= 2;
}

// Which machine guns of an MG halftrack may keep a rate of fire.
bool Keeps_Rate_Type(const MgShot& s)
{
    // The bow gun never keeps its rate of fire.
    const int type = s.v->typeCode;
    if (s.row.weapon == AFV_WEAPON_COAX) return type == 5044 || type == 5050;
    if (s.row.weapon == AFV_WEAPON_AAMG) return type == 5043 || type == 5049 || (type >= 7020 && type <= 7022);
    return false;
}

// Leaving the fired flag clear is what lets the gun fire again in the segment. A qualifying
// halftrack with maRof 2 keeps its rate of fire on a red die of 2, not on a 3. Advancing Fire
// never keeps it.
void Rate_Of_Fire(MgShot& s, int red)
{
    int32_t AfvMgRecord::*flag = Fired_Flag(s.segment);
    if (!Is_AFV_MG_Halftrack(s.doc(), s.afv)) {
        s.mg->*flag = 1;
        return;
    }
    if (s.segment != VehicleSegment::ADVANCING_FIRE && Keeps_Rate_Type(s) && red <= s.v->maRof) {
        s.g.view.Log_Write_Color(s.text("%s ID#: %d  Keeps its ROF"), LOG_LIGHT_GREEN);
        return;
    }
    s.g.view.Log_Write_Color(s.text("%s ID#: %d  does not keep its ROF"), LOG_RED);
    s.mg->*flag = 1;
}

// The fire hexes are stored in the interface state before the effects play and the map redraws.
void Effects(MgShot& s)
{
    s.v->firedThisTurn = 1;
    s.g.ui.fireSource = {s.fx, s.fy};
    s.g.ui.fireTarget = {s.tx, s.ty};
    Play_Fire_Effects(s.g, 0, 0, 0, 0, 0, 0, NONE, NONE, 1, 0);
    s.g.view.Draw_Map();
}

// The same dice total that made the attack is tested here. With breakdownNumber 12, only a 12
// malfunctions the gun. Setting the fired flag then cancels a rate of fire that was kept.
void Mg_Malfunction(MgShot& s, int diceTotal)
{
    AfvMgRecord& m = *s.mg;
    if (!m.disabled && !m.malfunctioned && diceTotal >= m.breakdownNumber) {
        s.g.view.Log_Write("");
        m.malfunctioned = 1;
        m.*Fired_Flag(s.segment) = 1;
        s.g.view.Log_Write_Color(s.text(s.row.malfunctionLine), LOG_YELLOW);
    }
    // After every coaxial shot, whether or not it malfunctioned, the turret change count and
    // modifier reset.
    if (s.row.weapon == AFV_WEAPON_COAX) {
        s.v->mgTurretChangeCount = 0;
        s.v->mgTurretChangeDrm = 0;
    }
}

// The marker left by a machine-gun hit in the Movement segment.
void Residual_Fire(MgShot& s)
{
    CQARVDoc& doc = s.doc();
    // Half the firepower less the hindrances. For example, firepower 8 with hindrance 1 gives 3,
    // and a result below 1 leaves no marker.
    const int r = s.fp / 2 - (doc.losHindrance + doc.losSmokeHindrance);
    if (r < 1) return;
    int c = FP_To_IFT_Column(r);
    if (s.turns() > 0) c = Shift_IFT_Column_Left(c, s.turns());
    if (c > 11 || c < 0) return;
    // The column rounds down to one the markers have: 11 stays 11, 7 to 10 give 7, 5 and 6 give 5,
    // 3 and 4 give 3, 1 and 2 give 1.
    c = c == 11 ? 11 : c >= 7 ? 7 : c >= 5 ? 5 : c >= 3 ? 3 : c >= 1 ? 1 : 0;
    constexpr int columns[] = {0, 1, 3, 5, 7, 11};
    HexRecord& hex = doc.hex(s.tx, s.ty);
    int present = -1;
    // The marker codes run 7001 to 7006, matching the columns 0, 1, 3, 5, 7 and 11. Column 5, for
    // example, is 7004.
    for (int i = 0; i < 6; ++i)
        if (hex.residualFire == 7001 + i) present = columns[i];
    // A marker is only ever raised: a hex that already shows column 7 keeps it when a column 5
    // shot is made.
    if (c <= present) return;
    for (int i = 0; i < 6; ++i)
        if (columns[i] == c) hex.residualFire = int16_t(7001 + i);
}

void End_Mg_Shot(MgShot& s, bool clearMarks)
{
    s.doc().areaDisplay = 0;
    if (clearMarks) Clear_Gun_Target_Marks(s.g);
    // In First Fire the other side fires, so the firer hex is reselected there only when that side
    // is the human's.
    if (!s.first_fire() || s.doc().otherSide == Get_Human_Side(s.doc())) {
        Select_Hex(s.g, s.fx, s.fy);
        s.g.view.Display_Hex_Units();
    }
    s.g.view.Draw_Map();
}

// The modifiers of a shot at moving personnel in the Movement segment (and leadership and
// exhaustion, which Defensive Fire takes too).
int Defender_Drm(MgShot& s, int elevation)
{
    CQARVDoc& doc = s.doc();
    int drm = 0;
    // A leader whose leadershipDrm is NONE adds nothing.
    if (const UnitRecord* leader = Unit_At(doc, doc.actingLeader); doc.actingLeader != NONE && leader)
        drm += leader->leadershipDrm == NONE ? 0 : leader->leadershipDrm;
    // Tired units among the chosen selection add one in all, however many of them there are.
    for (int i = 0; i < SELECTED_UNITS; ++i)
        if (const UnitRecord* u = Unit_At(doc, doc.selUnits[i]); doc.selUnitChosen[i] && u && u->tired) {
            drm += 1;
            break;
        }
    if (!s.first_fire()) return drm;
    const HexRecord& hex = doc.hex(s.tx, s.ty);
    // A unit that first moved into the hex gives -2 in place of the moving and open-ground
    // modifiers.
    if (Hex_First_Moved_Into_Unit(doc, s.tx, s.ty)) return drm - 2;
    // Moving gives -1 unless some unit in the hex both moved and assault-moved, which makes it 0.
    int moving = -1;
    for (uint16_t n : hex.units)
        if (const UnitRecord* u = Unit_At(doc, n); n != NONE && u && u->moved && u->assaultMoved) moving = 0;
    // Clear terrain, or terrain codes 102 to 105, with no feature counts as open ground for -1.
    int open = (hex.terrain == TER_CLEAR || (hex.terrain >= 102 && hex.terrain <= 105)) && hex.feature == NONE ? -1 : 0;
    // Smoke in the hex hides the movers: neither moving nor open ground helps the firer then.
    if (hex.smoke != NONE) {
        moving = 0;
        open = 0;
    }
    // Any hindrance, or a shot up to a higher level, cancels the open-ground modifier.
    if (doc.losHindrance + doc.losSmokeHindrance != 0 || elevation == 1) open = 0;
    return drm + moving + open;
}

// The attack on the personnel of the hex, group by group with one running roll.
IftResult Attack_Personnel(MgShot& s, int diceTotal)
{
    // One roll serves every group, in this order: units without flame-throwers, manned guns
    // outside buildings, marked guns, then flame-thrower units. After a no-effect result every
    // later group also gets no effect. The last result is returned, or NONE if no group was
    // attacked.
    CQARVDoc& doc = s.doc();
    const int column = FP_To_IFT_Column(s.fp);
    int tem = Get_Hex_TEM(doc, s.tx, s.ty, NONE);
    // Guns in the target hex are marked only outside First Fire.
    const bool marked = !s.first_fire() && Mark_Guns_In_Target_Hex(s.g, tem, s.fx, s.fy, s.tx, s.ty) != 0;
    // The upward-shot modifier of one applies only when the target hex gives no terrain modifier.
    const int elevation = tem == 0 && Get_Hex_Level(doc, s.fx, s.fy) < Get_Hex_Level(doc, s.tx, s.ty) ? 1 : 0;
    int dr = diceTotal + doc.losHindrance + doc.losSmokeHindrance + tem + elevation + s.turns();
    if (s.segment == VehicleSegment::FIRST_FIRE || s.segment == VehicleSegment::DEFENSIVE_FIRE)
        dr += Defender_Drm(s, elevation);
    // Passed to Apply_IFT_Result as 1 in First Fire and as 0 otherwise.
    const int movedOnly = s.first_fire() ? 1 : 0;
    IftResult last{NONE};
    bool spent = false;
    bool raised = false;
    auto attack = [&](int ft, int emplaced, int gunTarget) {
        // A negative modifier total reads the table's first row.
        const int row = dr < 0 ? 0 : dr;
        const IftResult result = spent ? IFT_NO_EFFECT : doc.fireTable.at(row, column);
        if (result == IFT_NO_EFFECT) spent = true;
        last = result;
        Apply_IFT_Result(s.g, result, movedOnly, row, column, ft, 0, 0, NONE, NONE, emplaced, gunTarget, s.tx, s.ty);
    };
    // Raises the terrain modifier to at least 2, and only once for both gun groups. A modifier of
    // 0 adds 2, 1 adds 1, and 2 or more adds nothing.
    auto raiseForCrews = [&] {
        if (raised) return;
        dr += tem == 0 ? 2 : tem == 1 ? 1 : 0;
        tem = 2;
        raised = true;
    };
    if (Hex_Has_Unit_Without_Flame_Thrower(doc, s.tx, s.ty)) attack(0, 0, 0);
    if (Hex_Has_Manned_Gun_Outside_Building(doc, s.tx, s.ty)) {
        raiseForCrews();
        attack(0, 1, 0);
    }
    if (marked) {
        raiseForCrews();
        attack(0, 0, 1);
    }
    if (Hex_Has_Flame_Thrower(doc, s.tx, s.ty)) {
        // Flame-throwers lower the roll by one, but never below 0.
        if (dr > 0) dr -= 1;
        attack(1, 0, 0);
    }
    return last;
}

// Whether the shot goes at the exposed crew of the hex's enemy vehicle instead; -1 ends the shot.
int Crew_Choice(MgShot& s)
{
    CQARVDoc& doc = s.doc();
    const HexRecord& hex = doc.hex(s.tx, s.ty);
    const AfvRecord* target = Afv_At(doc, hex.afv);
    const bool exposedEnemy = hex.afv != NONE && target && hex.control != NONE && hex.control != s.v->side &&
                              target->crewExposed;
    // In Fire with any computer side, the computer's vehicle follows its planned order. Any other
    // firer always attacks the personnel, whatever is exposed.
    if (s.segment == VehicleSegment::FIRE &&
        (doc.controllerA == CTRL_COMPUTER || doc.controllerB == CTRL_COMPUTER)) {
        if (s.v->side != Get_Computer_Side(doc)) return 0;
        const int16_t* order = s.row.weapon == AFV_WEAPON_BOW ? s.v->bowMgOrder
                               : s.row.weapon == AFV_WEAPON_COAX ? s.v->coaxMgOrder
                                                                 : s.v->aaMgOrder;
        return order[0] == s.row.computerCrewAttack ? 1 : 0;
    }
    if (!exposedEnemy) return 0;
    if (s.first_fire()) {
        if (!Check_Fire_Count(s.g, s.tx, s.ty, 1, 1)) return -1;
        // In First Fire the crew is the target only when its vehicle has moved.
        return Hex_AFV_Has_Moved(doc, s.tx, s.ty) ? 1 : 0;
    }
    // With none of the controlling side's units in the hex, the crew is the only target, so
    // nothing is asked.
    if (!Hex_Has_Unit_Of_Side(doc, s.tx, s.ty, hex.control)) return 1;
    return s.g.view.Ask_Yes_No("Target the AFV CE ?") ? 1 : 0;
}

bool Take_Gun(MgShot& s)
{
    CQARVDoc& doc = s.doc();
    // The selected vehicle fires, and a shot with none chosen ends at once.
    if (!doc.selAfvChosen || doc.selAfv == NONE || !Afv_At(doc, doc.selAfv)) return false;
    s.afv = doc.selAfv;
    s.v = &doc.afvs[s.afv];
    s.mg = &(s.v->*s.row.gun);
    return true;
}

} // namespace

void AFV_MG_Shot(Game& g, VehicleSegment segment, int weapon, int fx, int fy, int tx, int ty)
{
    const MgRow* row = Mg_Row(weapon);
    if (!row) return;
    MgShot s{g, segment, *row, fx, fy, tx, ty};
    CQARVDoc& doc = g.doc;
    if (!Take_Gun(s) || !Is_Hex_Visible(doc, tx, ty)) return;
    const bool firstFire = s.first_fire();
    if (firstFire) {
        // A vehicle cannot First Fire at its own hex.
        if (fx == tx && fy == ty) return;
        // The line of sight first, with its message: a hex out of sight says so even when it
        // holds no piece of the moving side.
        if (!Check_LOS(g, 1, fx, fy, tx, ty)) return;
        // In First Fire the hex must hold a piece of the moving side, and then a unit or vehicle
        // that has moved.
        if (!Valid_Hex_Has_Piece_Of_Side(doc, tx, ty, doc.phasingSide)) return;
        if (!Check_Fire_Count(g, tx, ty, 1, 0)) return;
        if (Hex_Has_No_Moved_Unit(doc, tx, ty) && !Hex_AFV_Has_Moved(doc, tx, ty)) {
            Refuse_Mg_Shot(s, "There are no Moved Personnel Units/AFV in the current targeted HEX");
            return;
        }
    } else {
        if (segment == VehicleSegment::FIRE && !Check_LOS(g, 1, fx, fy, tx, ty)) return;
        // Outside First Fire the hex needs an enemy piece or a vehicle in the second stack. Only
        // Fire traces the line of sight at this point.
        if (!Hex_Has_Enemy_Piece(doc, tx, ty, doc.phasingSide) && Hex_Second_Stack_Empty(doc, tx, ty)) return;
    }
    if (Hex_Holds_Only_Buttoned_Enemy_AFV(doc, tx, ty, s.firing())) {
        Refuse_Mg_Shot(s, "The Target HEX only has Buttoned Up AFV, therefore it cannot be targeted with an AFV MACHINE GUN");
        return;
    }
    s.d = Hex_Distance(fx, fy, tx, ty);
    if (!Weapon_Checks(s)) return;
    // The Movement and Defensive Fire members write the fire report before the firer-hex checks.
    const bool reportFirst = firstFire || segment == VehicleSegment::DEFENSIVE_FIRE;
    if (reportFirst) {
        g.view.Draw_Map();
        Report(s);
    }
    // A failed firer-hex check ends the shot silently, after the report may already be written.
    if (!Firer_Hex_Ok(s, !firstFire)) return;
    if (!reportFirst) {
        g.view.Draw_Map();
        Report(s);
    }
    // The turn modifier is read before Mg_Malfunction can zero the coaxial gun's part of it.
    s.turnDrm = s.current_turns();
    Range_Firepower(s);
    // The crew is chosen after the range adjustment, so a crew shot gets the adjusted firepower.
    const int crew = Crew_Choice(s);
    if (crew < 0) return;
    if (crew == 1) {
        AFV_MG_vs_Crew_Shot(g, segment, s.afv, weapon, s.fp, fx, fy, tx, ty);
        return;
    }
    // The red die is kept apart because it alone decides the rate of fire.
    const int red = Roll_Die(g, 6);
    const int white = Roll_Die(g, 6);
    const IftResult last = Attack_Personnel(s, red + white);
    Rate_Of_Fire(s, red);
    s.v->firedThisTurn = 1;
    if (firstFire) Record_Fire(g, tx, ty, 1, 0);
    Effects(s);
    // The malfunction test comes after the attack and reuses its total.
    Mg_Malfunction(s, red + white);
    if (firstFire && last != IFT_NO_EFFECT) Residual_Fire(s);
    End_Mg_Shot(s, !firstFire);
}

// None of the weapon checks run here; the firepower passed in is used as given.
void AFV_MG_vs_Crew_Shot(Game& g, VehicleSegment segment, int afv, int weapon, int firepower, int fx, int fy, int tx,
                         int ty)
{
    const MgRow* row = Mg_Row(weapon);
    if (!row || afv == NONE || !Afv_At(g.doc, afv)) return;
    MgShot s{g, segment, *row, fx, fy, tx, ty};
    s.afv = afv;
    s.v = &g.doc.afvs[afv];
    s.mg = &(s.v->*row->gun);
    s.fp = firepower;
    s.turnDrm = s.current_turns();
    CQARVDoc& doc = g.doc;
    // Only the first-stack vehicle's crew can be the target.
    const uint16_t target = doc.hex(tx, ty).afv;
    const AfvRecord* c = Afv_At(doc, target);
    // The crew has buttoned up, or the vehicle has gone, since the shot was planned: nothing
    // happens and the gun may fire again.
    if (target == NONE || !c || !c->crewExposed) return;
    const int red = Roll_Die(g, 6);
    const int white = Roll_Die(g, 6);
    // The crew shot takes two off the roll, and a flagged firer adds one. For example, dice of 7,
    // hindrance 1 and no turns give 6.
    int dr = red + white + doc.losHindrance + doc.losSmokeHindrance + (s.v->firerDrmFlag ? 1 : 0) - 2 + s.turns();
    if (dr < 0) dr = 0;
    const IftResult result = doc.fireTable.at(dr, FP_To_IFT_Column(firepower));
    // The crew routine rolls its own two dice against morale.
    Apply_IFT_Result_To_AFV_Crew(g, result, target);
    Rate_Of_Fire(s, red);
    s.v->firedThisTurn = 1;
    if (s.first_fire()) Record_Fire(g, tx, ty, 1, 1);
    Effects(s);
    Mg_Malfunction(s, red + white);
    if (s.first_fire() && result != IFT_NO_EFFECT) Residual_Fire(s);
    // Marks are not cleared because this path never marks guns.
    End_Mg_Shot(s, false);
}

// The four segment entries differ only in the VehicleSegment they pass.
void AFV_MG_Fire(Game& g, int w, int fx, int fy, int tx, int ty) { AFV_MG_Shot(g, VehicleSegment::FIRE, w, fx, fy, tx, ty); }
void AFV_MG_First_Fire(Game& g, int w, int fx, int fy, int tx, int ty) { AFV_MG_Shot(g, VehicleSegment::FIRST_FIRE, w, fx, fy, tx, ty); }
void AFV_MG_Defensive_Fire(Game& g, int w, int fx, int fy, int tx, int ty) { AFV_MG_Shot(g, VehicleSegment::DEFENSIVE_FIRE, w, fx, fy, tx, ty); }
void AFV_MG_Advancing_Fire(Game& g, int w, int fx, int fy, int tx, int ty) { AFV_MG_Shot(g, VehicleSegment::ADVANCING_FIRE, w, fx, fy, tx, ty); }

// The fifth argument is ignored by each of these four.
void AFV_MG_vs_Crew_Fire(Game& g, int afv, int w, int fp, int, int fx, int fy, int tx, int ty) { AFV_MG_vs_Crew_Shot(g, VehicleSegment::FIRE, afv, w, fp, fx, fy, tx, ty); }
void AFV_MG_vs_Crew_First_Fire(Game& g, int afv, int w, int fp, int, int fx, int fy, int tx, int ty) { AFV_MG_vs_Crew_Shot(g, VehicleSegment::FIRST_FIRE, afv, w, fp, fx, fy, tx, ty); }
void AFV_MG_vs_Crew_Defensive_Fire(Game& g, int afv, int w, int fp, int, int fx, int fy, int tx, int ty) { AFV_MG_vs_Crew_Shot(g, VehicleSegment::DEFENSIVE_FIRE, afv, w, fp, fx, fy, tx, ty); }
void AFV_MG_vs_Crew_Advancing_Fire(Game& g, int afv, int w, int fp, int, int fx, int fy, int tx, int ty) { AFV_MG_vs_Crew_Shot(g, VehicleSegment::ADVANCING_FIRE, afv, w, fp, fx, fy, tx, ty); }

} // namespace gh
