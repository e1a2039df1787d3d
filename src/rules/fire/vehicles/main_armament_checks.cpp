// The checks of a main-armament shot, in the order each kind and segment makes them. Nothing is
// changed and no die is rolled here: a failed check shows its text or ends silently.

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
#include "rules/fire/infantry/fire_records.h"
#include "rules/fire/infantry/fire_report.h"
#include "rules/fire/infantry/residual_fire.h"
#include "game/text_format.h"
#include "rules/fire/vehicles/main_armament_shot.h"
#include "rules/fire/vehicles/vehicle_ammunition.h"
#include "state/side_lookups.h"

namespace gh {

// Every format takes the display name for %s first, then the vehicle id for %d.
std::string MaShot::firer_text(const char* format) const
{
    return Format_Text(format, Afv_Display_Name(*v), afv);
}

namespace {

// The ammunition of a shot at a vehicle: the tests that may refuse it, by round.
struct RoundRow {
    // One row per armour-piercing ammunition button; Round_Ok tests in order whether the type
    // fires the round, the run-out flag, then availability by depletion number.
    int button;
    bool (*fires)(const CQARVDoc&, int);   // the type fires the round (AP: inverted test)
    // The AP row's function answers whether the type does not fire AP, so its result is negated.
    bool invertedFiresTest;
    // Pointer to the vehicle's run-out flag for this round, read through s.v.
    int32_t AfvRecord::*outOf;
    // NONE means the round is not available at the scenario date.
    int16_t (*depletion)(const CQARVDoc&, int);
    const char* doesNotFire;
    const char* runOut;
    const char* notAvailable;
};

const RoundRow ROUNDS[] = {
    {AFV_AMMO_AP, AFV_Does_Not_Fire_AP, true, &AfvRecord::outOfAp, AFV_AP_Depletion_Number,
     "%s ID#: %d  MA does not fire  Armor Piercing  ammunition.", "%s ID#: %d  MA run out of  Armor Piercing  ammunition.",
     "%s ID#:  %d  Armor Piercing  is Not Available for Scenario Date of  %d."},
    {AFV_AMMO_APCR, AFV_Fires_APCR, false, &AfvRecord::outOfApcr, AFV_APCR_Depletion_Number,
     "%s ID#: %d  MA does not fire  Armor Piercing Composite Rigid  ammunition.",
     "%s ID#: %d  MA run out of  Armor Piercing Composite Rigid  ammunition.",
     "%s ID#:  %d  Armor Piercing Composite Rigid  is Not Available for Scenario Date of  %d."},
    {AFV_AMMO_APDS, AFV_Fires_APDS, false, &AfvRecord::outOfApds, AFV_APDS_Depletion_Number,
     "%s ID#: %d  MA does not fire  Armor Piercing Discarding Sabot  ammunition.",
     "%s ID#: %d  MA run out of  Armor Piercing Discarding Sabot  ammunition.",
     "%s ID#:  %d  Armor Piercing Discarding Sabot  is Not Available for Scenario Date of  %d."},
    {AFV_AMMO_HEAT, AFV_Fires_HEAT, false, &AfvRecord::outOfHeat, AFV_HEAT_Depletion_Number,
     "%s ID#: %d  MA does not fire  High Explosive Anti-Tank  ammunition.",
     "%s ID#: %d  MA run out of  High Explosive Anti-Tank  ammunition.",
     "%s ID#:  %d  High Explosive Anti-Tank  is Not Available for Scenario Date of  %d."},
};

// An unknown button gives nullptr, which ends Round_Ok silently.
const RoundRow* Round_Of(int button)
{
    for (const RoundRow& r : ROUNDS)
        if (r.button == button) return &r;
    return nullptr;
}

bool Visible(MaShot& s) { return Is_Hex_Visible(s.doc(), s.tx, s.ty); }
bool Line_Of_Sight(MaShot& s) { return Check_LOS(s.g, 1, s.fx, s.fy, s.tx, s.ty) != 0; }

// Sets s.afv and s.v, which later checks dereference, so every routine takes the firer before
// Crew_Ok, Arc_Ok or a round test. A missing or unchosen selection ends silently.
bool Take_Firer(MaShot& s)
{
    CQARVDoc& doc = s.doc();
    if (!doc.selAfvChosen || doc.selAfv == NONE || !Afv_At(doc, doc.selAfv)) return false;
    s.afv = doc.selAfv;
    s.v = &doc.afvs[s.afv];
    return true;
}

bool Same_Hex(const MaShot& s) { return s.fx == s.tx && s.fy == s.ty; }

// A hex holding a piece of another side than the acting one, or a second stack.
bool Hex_Is_Enemy_Target(MaShot& s)
{
    // Any non-empty second stack qualifies the hex, whatever side it holds.
    return Hex_Has_Enemy_Piece(s.doc(), s.tx, s.ty, s.doc().phasingSide) || !Hex_Second_Stack_Empty(s.doc(), s.tx, s.ty);
}

// Defensive First Fire shoots at the moving side.
bool Hex_Holds_Mover(MaShot& s) { return Valid_Hex_Has_Piece_Of_Side(s.doc(), s.tx, s.ty, s.doc().phasingSide); }

bool Refuse_Mortar_Carrier(MaShot& s)
{
    // Always returns false, so a caller can return its result directly.
    s.refuse(s.firer_text("%s ID#: %d can only fire using Area Target Type"));
    return false;
}

bool Mortar_Range_Ok(MaShot& s)
{
    // Only mortar carriers are limited, from range 2 up to the longest range, both ends inclusive.
    // Range 1 is refused; range 61 is refused for type codes 5045 and 5051 but passes for the
    // others, whose limit is 75.
    if (!Is_AFV_Mortar_Carrier(s.doc(), s.afv)) return true;
    const int type = s.v->typeCode;
    const int longest = (type == 5045 || type == 5051) ? 60 : 75;
    const int r = Hex_Distance(s.fx, s.fy, s.tx, s.ty);
    if (r < 2) {
        s.refuse(s.firer_text("%s ID#: %d MTR  has minimum firing range of 2 Hexes"));
        return false;
    }
    if (r > longest) {
        s.refuse(s.firer_text(longest == 60 ? "%s ID#: %d MTR  has maximum firing range of 60 Hexes"
                                            : "%s ID#: %d MTR  has maximum firing range of 75 Hexes"));
        return false;
    }
    return true;
}

bool Arc_Ok(MaShot& s, const char* turretText)
{
    CQARVDoc& doc = s.doc();
    // A vehicle may be tested against both its turret and its hull arc, and either refusal stops
    // the shot; the turret text varies by caller.
    if (Is_AFV_Turreted(doc, s.afv) && !Turret_Arc_Contains(doc, s.afv, s.tx, s.ty)) {
        s.refuse(s.firer_text(turretText));
        return false;
    }
    if (Is_AFV_Hull_Mounted(doc, s.afv) && !Hull_Arc_Contains(doc, s.afv, s.tx, s.ty)) {
        s.refuse(s.firer_text("%s ID#:  %d  Target outside of HULL facing"));
        return false;
    }
    return true;
}

bool Crew_Ok(MaShot& s)
{
    // Crew codes 402 and 403 may not fire with the crew exposed, while an open-topped vehicle may
    // fire only with the crew exposed.
    if ((s.v->maCrewCode == 402 || s.v->maCrewCode == 403) && s.v->crewExposed) {
        s.refuse(s.firer_text("%s ID#: %d cannot fire its Main Armament while CREW is Exposed"));
        return false;
    }
    if (Is_AFV_Open_Topped(s.doc(), s.afv) && !s.v->crewExposed) {
        s.refuse("An OpenTopped AFV can only fire its Main Armament while CREW is Exposed.");
        return false;
    }
    return true;
}

bool Level_Ok(MaShot& s)
{
    const int a = Get_Hex_Level(s.doc(), s.fx, s.fy), b = Get_Hex_Level(s.doc(), s.tx, s.ty);
    const int difference = a > b ? a - b : b - a;
    // The same level always passes; otherwise the range must be at least the level difference.
    // Example: levels 0 and 3 are refused at range 2 and pass at range 3.
    if (a == b || Hex_Distance(s.fx, s.fy, s.tx, s.ty) >= difference) return true;
    s.refuse(s.first_fire()
                 ? "Main Armament may may fire at a different-level Target only if the range is = the elevation difference between them"
                 : "Main Armament may fire at a different-level Target only if the range is = the elevation difference between them");
    return false;
}

bool Motion_Ok(MaShot& s)
{
    // Every segment refuses a vehicle in motion; only the message depends on the segment.
    if (!s.v->inMotion) return true;
    switch (s.segment) {
    case VehicleSegment::FIRE: s.refuse("An AFV that is in Motion, cannot fire in Fire Segment"); break;
    case VehicleSegment::FIRST_FIRE: s.refuse("An AFV that is in Motion, cannot Defensive First Fire"); break;
    case VehicleSegment::DEFENSIVE_FIRE: s.refuse("An AFV that is in Motion, cannot fire in Defensive Fire Segment"); break;
    case VehicleSegment::ADVANCING_FIRE: s.refuse("An AFV that is in Motion, cannot fire in Advancing Fire Segment"); break;
    }
    return false;
}

// The main armament's fired test of the segment. In the Movement segment the fire-record limit
// comes first, then the moved-target test of the kind of shot.
bool Ma_Not_Yet_Fired(MaShot& s, int targetIsVehicle, const char* noMovedTarget, bool (*hasMovedTarget)(MaShot&))
{
    // targetIsVehicle goes to Check_Fire_Count. Defensive Fire is blocked by either Defensive
    // flag, so a vehicle that used Defensive First Fire cannot fire again; the Fire and Advancing
    // Fire segments share maFired.
    AfvRecord& v = *s.v;
    switch (s.segment) {
    case VehicleSegment::FIRST_FIRE:
        if (!Check_Fire_Count(s.g, s.tx, s.ty, 1, targetIsVehicle)) return false;
        if (v.maDefensiveFirstFired) {
            s.refuse("AFV already used Defensive First Fire");
            return false;
        }
        if (!hasMovedTarget(s)) {
            s.refuse(noMovedTarget);
            return false;
        }
        return true;
    case VehicleSegment::DEFENSIVE_FIRE:
        if (v.maDefensiveFirstFired || v.maDefensiveFired) {
            s.refuse("Main Armament already used Defensive Fire");
            return false;
        }
        return true;
    default:
        if (v.maFired) {
            s.refuse("This AFV already fired");
            return false;
        }
        return true;
    }
}

bool Firer_Hex_Ok(MaShot& s)
{
    const HexRecord* hex = Hex_At(s.doc(), s.fx, s.fy);
    // Ends silently unless the firer hex exists, is on the map and is not water without a bridge,
    // and the selection may act (areaDisplay).
    return hex && hex->onMap && s.doc().areaDisplay && !Is_Water_Without_Bridge(s.doc(), s.fx, s.fy);
}

bool He_Limited_Ok(MaShot& s)
{
    // A vehicle with no HE depletion number never runs out; one that has run out is refused, with
    // the message shown only when it is not the computer's side.
    if (AFV_HE_Depletion_Number(s.doc(), s.afv) == NONE || !s.v->outOfHe) return true;
    if (s.v->side != Get_Computer_Side(s.doc()))
        s.refuse(s.firer_text("%s ID#: %d  MA run out of  High Explosive  ammunition."));
    return false;
}

// The vehicle a shot at a vehicle strikes: the first-slot vehicle, or, when that one is the
// firer's own side's, the other side's vehicle of the second slot.
int Ma_Target_Vehicle(MaShot& s)
{
    const HexRecord& hex = s.doc().hex(s.tx, s.ty);
    // In First Fire the firing side is otherSide, else the phasing side. Example: the firer's own
    // side in the first slot and the other side in the second gives the second; both own, or an
    // empty second slot, gives NONE.
    const Nationality firing = s.first_fire() ? s.doc().otherSide : s.doc().phasingSide;
    const AfvRecord* first = Afv_At(s.doc(), hex.afv);
    if (hex.afv == NONE || !first) return NONE;
    if (first->side != firing) return hex.afv;
    const AfvRecord* second = Afv_At(s.doc(), hex.afv2);
    return hex.afv2 != NONE && second && second->side != firing ? hex.afv2 : int(NONE);
}

bool Moved_Vehicle(MaShot& s) { return Hex_AFV_Has_Moved(s.doc(), s.tx, s.ty); }
bool Moved_Unit(MaShot& s) { return !Hex_Has_No_Moved_Unit(s.doc(), s.tx, s.ty); }
bool Moved_Unit_Or_Vehicle(MaShot& s) { return Moved_Unit(s) || Moved_Vehicle(s); }

bool Round_Ok(MaShot& s)
{
    const RoundRow* round = Round_Of(s.ammunition);
    if (!round) return false;
    // Refusal order: the type does not fire the round, the round has run out, then it is
    // unavailable for the scenario year.
    const bool fires = round->invertedFiresTest ? !round->fires(s.doc(), s.afv) : round->fires(s.doc(), s.afv);
    if (!fires) {
        s.refuse(s.firer_text(round->doesNotFire));
        return false;
    }
    if (s.v->*round->outOf) {
        s.refuse(s.firer_text(round->runOut));
        return false;
    }
    // s.depletion keeps the depletion number for the rest of the shot.
    s.depletion = round->depletion(s.doc(), s.afv);
    if (s.depletion == NONE) {
        s.refuse(Format_Text(round->notAvailable, Afv_Display_Name(*s.v), s.afv, int(s.doc().scenario.year)));
        return false;
    }
    return true;
}

bool Check_Vs_AFV(MaShot& s)
{
    if (!Visible(s)) return false;
    // Only the Fire segment allows a shot at the firer's own hex.
    if (s.segment != VehicleSegment::FIRE && Same_Hex(s)) return false;
    if (!Line_Of_Sight(s) || !Take_Firer(s)) return false;
    // Mortar carriers are refused with text, and only after the line of sight and firer checks
    // pass.
    if (Is_AFV_Mortar_Carrier(s.doc(), s.afv)) return Refuse_Mortar_Carrier(s);
    if (s.first_fire()) {
        if (!Hex_Holds_Mover(s)) return false;
    } else {
        // Outside First Fire the hex needs an enemy vehicle or a second stack; Defensive Fire also
        // needs an enemy piece or a second stack.
        if (s.defensive() && !Hex_Is_Enemy_Target(s)) return false;
        const HexRecord& hex = s.doc().hex(s.tx, s.ty);
        if (!Hex_Has_Enemy_AFV(s.doc(), s.tx, s.ty, s.doc().phasingSide) && hex.afv2 == NONE) return false;
    }
    // Chosen before the round tests, so a hex without a target ends silently rather than with a
    // round refusal.
    s.target = Ma_Target_Vehicle(s);
    if (s.target == NONE) return false;
    if (!Round_Ok(s)) return false;
    if (!Arc_Ok(s, s.advancing() ? "%s ID#:  %d  Target outside of TURRET facing facing"
                                 : "%s ID#:  %d  Target outside of TURRET facing"))
        return false;
    if (!Crew_Ok(s) || !Level_Ok(s)) return false;
    // The fire record counts this shot as being at a vehicle, and in First Fire only a moved
    // vehicle in the hex is a target.
    if (!Ma_Not_Yet_Fired(s, 1, "There is no Moved AFV in the current targeted HEX", Moved_Vehicle)) return false;
    return Firer_Hex_Ok(s);
}

bool Smoke_Round_Ok(MaShot& s)
{
    // Any ammunition other than TARGET_SMOKE or TARGET_WP ends silently.
    const bool smoke = s.ammunition == TARGET_SMOKE;
    if (!smoke && s.ammunition != TARGET_WP) return false;
    if (smoke ? s.v->outOfSmoke : s.v->outOfWp) {
        s.refuse(s.firer_text(smoke ? "%s ID#: %d  MA run out of  Smoke  ammunition."
                                    : "%s ID#: %d  MA run out of  White Phosphorous  ammunition."));
        return false;
    }
    const int16_t number = smoke ? AFV_Smoke_Depletion_Number(s.doc(), s.afv) : AFV_WP_Depletion_Number(s.doc(), s.afv);
    if (number == NONE) {
        s.refuse(s.firer_text(smoke ? "%s ID#:  %d  Smoke ammunition  is Not Available."
                                    : "%s ID#:  %d  White Phosphorous ammunition  is Not Available."));
        return false;
    }
    // A vehicle with maOtherFired set may not fire Smoke or WP, and smokeWpFired allows only one
    // such round per segment.
    if (s.v->maOtherFired) {
        s.refuse(s.firer_text(
            "%s ID#:  %d  has already fired in the Fire Segment, therefore it cannot fire Smoke/WP ammunition."));
        return false;
    }
    if (s.v->smokeWpFired) {
        s.refuse(s.firer_text("%s ID#:  %d  has already fired Smoke/WP ammunition in the current Segment."));
        return false;
    }
    return true;
}

bool Check_Smoke_WP(MaShot& s)
{
    // Defensive Fire takes the firer first, traces the line of sight late and makes no mortar
    // range test.
    if (s.defensive()) {
        // The Defensive Fire copy takes the vehicle first and traces the line of sight late.
        if (!Take_Firer(s) || !Visible(s) || !Hex_Is_Enemy_Target(s)) return false;
        if (!Smoke_Round_Ok(s) || !Arc_Ok(s, "%s ID#:  %d  Target outside of TURRET facing") || !Motion_Ok(s) ||
            !Crew_Ok(s))
            return false;
        if (!Line_Of_Sight(s) || !Level_Ok(s)) return false;
        if (!Ma_Not_Yet_Fired(s, 0, "", Moved_Unit)) return false;
        return Firer_Hex_Ok(s);
    }
    // First Fire and Advancing Fire end here silently.
    if (s.segment != VehicleSegment::FIRE) return false;
    if (!Visible(s) || !Line_Of_Sight(s) || !Take_Firer(s) || !Hex_Is_Enemy_Target(s)) return false;
    if (!Mortar_Range_Ok(s) || !Smoke_Round_Ok(s)) return false;
    if (!Arc_Ok(s, "%s ID#:  %d  Target outside of TURRET facing") || !Motion_Ok(s) || !Crew_Ok(s) || !Level_Ok(s))
        return false;
    if (!Ma_Not_Yet_Fired(s, 0, "", Moved_Unit)) return false;
    return Firer_Hex_Ok(s);
}

bool Check_He(MaShot& s)
{
    if (!Visible(s)) return false;
    // Advancing Fire rejects the firer's own hex before the line of sight, while First Fire and
    // Defensive Fire reject it only after the firer is taken; the Fire segment allows it.
    if (s.advancing() && Same_Hex(s)) return false;
    if (!Line_Of_Sight(s) || !Take_Firer(s)) return false;
    if ((s.first_fire() || s.defensive()) && Same_Hex(s)) return false;
    // A mortar carrier ends silently in the Fire segment and is refused with text in the others.
    if (Is_AFV_Mortar_Carrier(s.doc(), s.afv)) {
        if (s.segment == VehicleSegment::FIRE) return false;
        return Refuse_Mortar_Carrier(s);
    }
    if (s.first_fire() ? !Hex_Holds_Mover(s) : !Hex_Is_Enemy_Target(s)) return false;
    // gunFlag is set as soon as the target hex passes, before the remaining refusals.
    s.gunFlag = Hex_Has_Manned_Gun_Outside_Building(s.doc(), s.tx, s.ty);
    if (!He_Limited_Ok(s) || !Arc_Ok(s, "%s ID#:  %d  Target outside of TURRET facing") || !Crew_Ok(s) ||
        !Level_Ok(s))
        return false;
    if (!Ma_Not_Yet_Fired(s, 0, "There are no Moved UNITs in the current targeted HEX", Moved_Unit)) return false;
    return Firer_Hex_Ok(s);
}

bool Check_Area(MaShot& s)
{
    if (!Visible(s)) return false;
    // For area fire, only First Fire rejects the firer's own hex.
    if (s.first_fire() && Same_Hex(s)) return false;
    if (!Line_Of_Sight(s) || !Take_Firer(s)) return false;
    if (s.first_fire() ? !Hex_Holds_Mover(s) : !Hex_Is_Enemy_Target(s)) return false;
    s.gunFlag = Hex_Has_Manned_Gun_Outside_Building(s.doc(), s.tx, s.ty);
    if (!Mortar_Range_Ok(s) || !He_Limited_Ok(s) || !Arc_Ok(s, "%s ID#:  %d  Target outside of TURRET facing") ||
        !Motion_Ok(s) || !Crew_Ok(s))
        return false;
    // Mortar carriers skip the level test; Mortar_Range_Ok has already checked their range.
    if (!Is_AFV_Mortar_Carrier(s.doc(), s.afv) && !Level_Ok(s)) return false;
    // A moved vehicle in the hex makes the fire record count the shot as being at a vehicle.
    s.vehicleTarget = Moved_Vehicle(s) ? 1 : 0;
    if (!Ma_Not_Yet_Fired(s, s.vehicleTarget, "There are no Moved Personnel Units/AFV in the current targeted HEX",
                       Moved_Unit_Or_Vehicle))
        return false;
    return Firer_Hex_Ok(s);
}

} // namespace

bool Check_MA_Shot(MaShot& s)
{
    switch (s.kind) {
    case MaShotKind::VS_AFV: return Check_Vs_AFV(s);
    case MaShotKind::SMOKE_WP: return Check_Smoke_WP(s);
    case MaShotKind::HE: return Check_He(s);
    case MaShotKind::AREA: return Check_Area(s);
    }
    // Reached only for a value outside the four kinds.
    return false;
}

} // namespace gh
