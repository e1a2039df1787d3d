/*
 * Builds the buttons of each fire dialog from the selection and the counter records, and hands
 * them to the view's Ask_Choice. Chosen_Gun and Chosen_Vehicle pick the firer a dialog looks at.
 * In the target-type and ammunition dialogs a chosen gun is tested before a chosen vehicle; in the
 * mortar dialog the vehicle's answer overwrites the gun's. The segment tests in the anonymous
 * namespace decide which weapons and special rounds each segment allows. The HE lists decide
 * whether running out of HE closes the AREA and INFANTRY buttons.
 */
#include "rules/fire/fire_choice.h"

#include "board/afv_classes.h"
#include "game/awaited_rules.h"
#include "rules/fire/vehicles/vehicle_ammunition.h"
#include "rules/fire/ordnance/gun_ammunition.h"
#include "rules/fire/support/support_weapon_tables.h"
#include "game/game.h"
#include "state/document.h"

namespace gh {

namespace {

bool Is_Segment(Segment s, Segment a, Segment b) { return s == a || s == b; }

// The segments in which smoke and white phosphorus may be fired.
bool Smoke_WP_Segment(Segment s)
{
    // Movement and advancing fire segments are not in the list, so SMOKE and WP are always off
    // there.
    return Is_Segment(s, SEG_FIRE_1, SEG_FIRE_2) ||
           Is_Segment(s, SEG_DEFENSIVE_FIRE_1, SEG_DEFENSIVE_FIRE_2);
}

// Guns whose HE supply (and whose APDS) is counted.
bool Gun_HE_Limited(int16_t type) { return type == 3003 || type == 4004 || type == 4006; }

// Vehicle types whose HE supply is counted.
bool Vehicle_HE_Limited(int16_t type)
{
    // A vehicle of any other type keeps its AREA and INFANTRY buttons even when outOfHe is set.
    return (type >= 5033 && type <= 5038) || (type >= 5040 && type <= 5042) || type == 5054 ||
           type == 5064 || (type >= 6031 && type <= 6033) || type == 8005 || type == 8006 ||
           type == 8013 || type == 8015 || type == 8021 || type == 8022;
}

// A machine gun with no firepower, or one malfunctioned or disabled, never fires. In fire and
// advancing fire only its fired flag decides, and in movement only firstFired. Every other segment
// is treated as defensive fire and needs both firstFired and finalFired clear.
bool Machine_Gun_May_Fire(const AfvMgRecord& mg, Segment s)
{
    if (mg.firepower == NONE || mg.malfunctioned || mg.disabled) return false;
    if (Is_Segment(s, SEG_FIRE_1, SEG_FIRE_2) || Is_Segment(s, SEG_ADVANCING_FIRE_1, SEG_ADVANCING_FIRE_2))
        return !mg.fired;
    if (Is_Segment(s, SEG_MOVEMENT_1, SEG_MOVEMENT_2)) return !mg.firstFired;
    return !mg.firstFired && !mg.finalFired;  // Defensive Fire
}

// Outside these segments Vehicle_Weapon_Buttons skips the weapon tests, so only the halftrack rule
// can turn a button off.
bool Is_Fire_Segment(Segment s)
{
    return Is_Segment(s, SEG_FIRE_1, SEG_FIRE_2) || Is_Segment(s, SEG_ADVANCING_FIRE_1, SEG_ADVANCING_FIRE_2) ||
           Is_Segment(s, SEG_MOVEMENT_1, SEG_MOVEMENT_2) ||
           Is_Segment(s, SEG_DEFENSIVE_FIRE_1, SEG_DEFENSIVE_FIRE_2);
}

// Whether smoke and white phosphorus may each be offered, for one gun or one vehicle.
struct SmokeWp {
    bool smoke, wp;
};

SmokeWp Gun_Smoke_WP(const OrdnanceRecord& gun)
{
    // A gun that has fired, whether an ordinary or a special shot, offers neither round. A round
    // whose number is NONE, or that is marked exhausted, is never offered.
    const bool free = !gun.firedOrdinary && !gun.firedSpecial;
    return {gun.smokeNumber != NONE && !gun.smokeExhausted && free,
            gun.wpNumber != NONE && !gun.wpExhausted && free};
}

SmokeWp Vehicle_Smoke_WP(Game& g, int v)
{
    const AfvRecord& afv = g.doc.afvs[v];
    // A round is offered only when the vehicle has fired neither smoke/WP nor other main-armament
    // shots, has not run out of that round, and its type gives a depletion number for it.
    const bool free = !afv.smokeWpFired && !afv.maOtherFired;
    return {free && !afv.outOfSmoke && AFV_Smoke_Depletion_Number(g.doc, v) != NONE,
            free && !afv.outOfWp && AFV_WP_Depletion_Number(g.doc, v) != NONE};
}

// Sets every button carrying this id; an id not in the list changes nothing.
void Enable(std::vector<ChoiceButton>& buttons, int id, bool enabled)
{
    for (ChoiceButton& b : buttons)
        if (b.id == id) b.enabled = enabled;
}

} // namespace

const char* Choice_Dialog_Name(ChoiceDialog dialog)
{
    switch (dialog) {
    case ChoiceDialog::VehicleWeapon: return "VehicleWeapon";
    case ChoiceDialog::FireTargetType: return "FireTargetType";
    case ChoiceDialog::MortarTargetType: return "MortarTargetType";
    case ChoiceDialog::Ammunition: return "Ammunition";
    case ChoiceDialog::ObaModule: return "ObaModule";
    }
    // Reached only for a value that matches none of the five enumerators.
    return "?";
}

int Chosen_Gun(const CQARVDoc& doc)
{
    for (int i = 0; i < ORDNANCE_RECORDS; ++i)
        if (doc.selOrdnanceChosen[i]) return doc.selOrdnance[i] == NONE ? int(NONE) : doc.selOrdnance[i];
    return NONE;
}

int Chosen_Vehicle(const CQARVDoc& doc)
{
    return doc.selAfvChosen && doc.selAfv != NONE ? int(doc.selAfv) : int(NONE);
}

std::vector<ChoiceButton> Vehicle_Weapon_Buttons(Game& g)
{
    const CQARVDoc& doc = g.doc;
    // All four buttons start enabled and stay so when no vehicle is selected.
    std::vector<ChoiceButton> b{{CHOICE_MA, "MA", true},
                                {CHOICE_BOW, "BOW", true},
                                {CHOICE_COAX, "COAX", true},
                                {CHOICE_AAMG, "AAMG", true}};
    const int v = doc.selAfv;
    if (v == NONE) return b;
    const AfvRecord& afv = doc.afvs[v];
    const Segment s = doc.segment;
    if (Is_Fire_Segment(s)) {
        // The main armament must be neither disabled nor malfunctioned; in fire and advancing
        // fire, maFired must also be clear.
        bool ma = !afv.maDisabled && !afv.maMalfunctioned;
        if (Is_Segment(s, SEG_FIRE_1, SEG_FIRE_2) || Is_Segment(s, SEG_ADVANCING_FIRE_1, SEG_ADVANCING_FIRE_2))
            ma = ma && !afv.maFired;
        else  // defensive first fire and Defensive Fire both look at the Defensive Fire flag
            ma = ma && !afv.maDefensiveFired;
        Enable(b, CHOICE_MA, ma);
        Enable(b, CHOICE_BOW, Machine_Gun_May_Fire(afv.bowMg, s));
        Enable(b, CHOICE_COAX, Machine_Gun_May_Fire(afv.coaxMg, s));
        Enable(b, CHOICE_AAMG, Machine_Gun_May_Fire(afv.aaMg, s));
    }
    // Tested after the segment checks, so an MG halftrack never offers MA, in any segment.
    if (Is_AFV_MG_Halftrack(g.doc, v)) Enable(b, CHOICE_MA, false);
    return b;
}

std::vector<ChoiceButton> Fire_Target_Type_Buttons(Game& g, bool allowInfantry, bool allowAfv)
{
    const CQARVDoc& doc = g.doc;
    // AREA: a gun or a vehicle's main armament may put HE on the hex itself, whatever it holds,
    // while its HE lasts (the chosen gun decides before the vehicle, as for the other buttons).
    bool area = false;
    if (const int n = Chosen_Gun(doc); n != NONE) {
        const OrdnanceRecord& gun = doc.ordnance[n];
        // For example, a gun whose type is outside Gun_HE_Limited keeps AREA even with heExhausted
        // set. With neither a gun nor a vehicle chosen, AREA stays off.
        area = !(Gun_HE_Limited(gun.type) && gun.heExhausted);
    } else if (const int v = Chosen_Vehicle(doc); v != NONE) {
        const AfvRecord& afv = doc.afvs[v];
        area = !(Vehicle_HE_Limited(afv.typeCode) && afv.outOfHe);
    }
    // INFANTRY and AFV start from the caller's flags; SMOKE and WP start on and are narrowed
    // below.
    std::vector<ChoiceButton> b{{CHOICE_INFANTRY, "INFANTRY", allowInfantry},
                                {CHOICE_AFV, "AFV", allowAfv},
                                {CHOICE_AREA, "AREA", area},
                                {CHOICE_SMOKE, "SMOKE", true},
                                {CHOICE_WP, "WP", true}};
    // This return comes before the HE tests, so outside these segments INFANTRY keeps the caller's
    // flag even for a firer that is out of HE.
    if (!Smoke_WP_Segment(doc.segment)) {
        Enable(b, CHOICE_SMOKE, false);
        Enable(b, CHOICE_WP, false);
        return b;
    }
    if (const int n = Chosen_Gun(doc); n != NONE) {
        const OrdnanceRecord& gun = doc.ordnance[n];
        // A gun with limited HE that has run out cannot offer INFANTRY either; AFV is left as the
        // caller set it.
        Enable(b, CHOICE_INFANTRY, allowInfantry && !(Gun_HE_Limited(gun.type) && gun.heExhausted));
        const SmokeWp sw = Gun_Smoke_WP(gun);
        Enable(b, CHOICE_SMOKE, sw.smoke);
        Enable(b, CHOICE_WP, sw.wp);
        return b;
    }
    if (const int v = Chosen_Vehicle(doc); v != NONE) {
        const AfvRecord& afv = doc.afvs[v];
        Enable(b, CHOICE_INFANTRY, allowInfantry && !(Vehicle_HE_Limited(afv.typeCode) && afv.outOfHe));
        const SmokeWp sw = Vehicle_Smoke_WP(g, v);
        Enable(b, CHOICE_SMOKE, sw.smoke);
        Enable(b, CHOICE_WP, sw.wp);
        return b;
    }
    // With neither a gun nor a vehicle chosen, SMOKE and WP are both off.
    Enable(b, CHOICE_SMOKE, false);
    Enable(b, CHOICE_WP, false);
    return b;
}

std::vector<ChoiceButton> Mortar_Target_Type_Buttons(Game& g)
{
    const CQARVDoc& doc = g.doc;
    // AREA is always on; SMOKE and WP start off and are only turned on below.
    std::vector<ChoiceButton> b{
        {CHOICE_AREA, "AREA", true}, {CHOICE_SMOKE, "SMOKE", false}, {CHOICE_WP, "WP", false}};
    if (!Smoke_WP_Segment(doc.segment)) return b;
    // A light mortar (it fires alone) offers the special rounds its type carries.
    for (int slot = 0; slot < SUPPORT_WEAPON_RECORDS; ++slot) {
        const uint16_t sw = doc.selSupportWeapons[slot];
        // Slots that are not chosen, or that index past the record table, are skipped.
        if (!doc.selSupportWeaponChosen[slot] || sw >= SUPPORT_WEAPON_RECORDS) continue;
        // A type without a LightMortarRow leaves SMOKE and WP off.
        if (const LightMortarRow* mortar = Light_Mortar_Row(doc.supportWeapons[sw].type)) {
            Enable(b, CHOICE_SMOKE, mortar->smoke);
            Enable(b, CHOICE_WP, mortar->wp);
        }
        // The loop stops at the first valid chosen slot, whether or not that slot holds a light
        // mortar.
        break;
    }
    // With both a gun and a vehicle chosen, the vehicle decides here.
    if (const int n = Chosen_Gun(doc); n != NONE) {
        // A chosen gun overrides the mortar's setting; a chosen vehicle then overrides both.
        const SmokeWp sw = Gun_Smoke_WP(doc.ordnance[n]);
        Enable(b, CHOICE_SMOKE, sw.smoke);
        Enable(b, CHOICE_WP, sw.wp);
    }
    if (const int v = Chosen_Vehicle(doc); v != NONE) {
        const SmokeWp sw = Vehicle_Smoke_WP(g, v);
        Enable(b, CHOICE_SMOKE, sw.smoke);
        Enable(b, CHOICE_WP, sw.wp);
    }
    return b;
}

std::vector<ChoiceButton> Ammunition_Buttons(Game& g)
{
    std::vector<ChoiceButton> b{{CHOICE_AP, "AP", true},
                                {CHOICE_APCR, "APCR", true},
                                {CHOICE_APDS, "APDS", true},
                                {CHOICE_HEAT, "HEAT", true}};
    const CQARVDoc& doc = g.doc;
    if (const int n = Chosen_Gun(doc); n != NONE) {
        // For a gun, Gun_Has_Ammunition decides every button by its id.
        for (ChoiceButton& button : b) button.enabled = Gun_Has_Ammunition(g, n, button.id);
    } else if (const int v = Chosen_Vehicle(doc); v != NONE) {
        const AfvRecord& afv = doc.afvs[v];
        // AP is tested through the negative AFV_Does_Not_Fire_AP and the other rounds through
        // their Fires tests. Each round also needs its out-of flag clear and a depletion number
        // that is not NONE.
        Enable(b, CHOICE_AP, !AFV_Does_Not_Fire_AP(g.doc, v) && !afv.outOfAp && AFV_AP_Depletion_Number(g.doc, v) != NONE);
        Enable(b, CHOICE_APCR,
               AFV_Fires_APCR(g.doc, v) && !afv.outOfApcr && AFV_APCR_Depletion_Number(g.doc, v) != NONE);
        Enable(b, CHOICE_APDS,
               AFV_Fires_APDS(g.doc, v) && !afv.outOfApds && AFV_APDS_Depletion_Number(g.doc, v) != NONE);
        Enable(b, CHOICE_HEAT,
               AFV_Fires_HEAT(g.doc, v) && !afv.outOfHeat && AFV_HEAT_Depletion_Number(g.doc, v) != NONE);
    }
    // With neither a gun nor a vehicle chosen, all four buttons stay enabled.
    return b;
}

std::vector<ChoiceButton> OBA_Module_Buttons(const CQARVDoc& doc)
{
    // The captions stay as these texts unless a module of the acting nationality replaces them
    // below.
    std::vector<ChoiceButton> b{{IDC_OBA_1, "Text for OBA 1", true},
                                {IDC_OBA_2, "Text for OBA 2", true}};
    // Side A's modules are 0 and 1, side B's 2 and 3 (side A's when both are one nationality).
    int first;
    // first is the index in scenario.oba of the acting side's first module; a phasing side that is
    // neither scenario side returns both default captions.
    if (doc.phasingSide == doc.scenario.sideA) first = 0;
    else if (doc.phasingSide == doc.scenario.sideB) first = 2;
    else return b;
    // A module names its button only when it belongs to the acting nationality: the German
    // codes are 5000-5006, the Russian 5010-5017, the American 5020-5026, the British 5030-5035.
    const int nationIndex = doc.phasingSide - NAT_GERMAN;
    for (int i = 0; i < 2; ++i) {
        const ObaModule m = doc.scenario.oba[first + i].moduleType;
        const char* name = Oba_Module_Name(m);
        // A module of another nationality, or one that Oba_Module_Name gives no name for, keeps
        // the default caption; its button stays enabled.
        if (name && (m.v - 5000) / 10 == nationIndex) b[i].caption = name;
    }
    return b;
}

// Each Ask builds its buttons anew, so the dialog reflects the records as they stand when it
// opens.
int Ask_Vehicle_Weapon(Game& g)
{
    return g.view.Ask_Choice(ChoiceDialog::VehicleWeapon, Vehicle_Weapon_Buttons(g));
}

int Ask_Fire_Target_Type(Game& g, bool allowInfantry, bool allowAfv)
{
    return g.view.Ask_Choice(ChoiceDialog::FireTargetType,
                             Fire_Target_Type_Buttons(g, allowInfantry, allowAfv));
}

int Ask_Mortar_Target_Type(Game& g)
{
    return g.view.Ask_Choice(ChoiceDialog::MortarTargetType, Mortar_Target_Type_Buttons(g));
}

int Ask_Ammunition(Game& g)
{
    return g.view.Ask_Choice(ChoiceDialog::Ammunition, Ammunition_Buttons(g));
}

int Ask_OBA_Module(Game& g)
{
    return g.view.Ask_Choice(ChoiceDialog::ObaModule, OBA_Module_Buttons(g.doc));
}

} // namespace gh
