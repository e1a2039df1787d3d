/*
 * Fills the odds a middle click shows, without firing. Classify turns the current selection into
 * one firer kind plus the pieces it fires with. Middle_Click_Odds refuses targets that cannot be
 * fired on and maps the segment to an estimator copy and a target side. It then runs either the
 * fire-group estimate or the per-kind steps for the personnel and the vehicles in the hex.
 * Classify also writes weaponKindAtr and weaponKindFireGroup into the record, so every
 * classification changes them.
 */
#include "session/middle_click_odds.h"

#include "ai/estimate/afv_estimators.h"
#include "ai/estimate/fire_group_odds.h"
#include "ai/estimate/group_support.h"
#include "ai/estimate/ordnance_estimators.h"
#include "ai/estimate/support_weapon_estimators.h"
#include "board/afv_classes.h"
#include "board/hex_stack_queries.h"
#include "board/los_trace.h"
#include "board/view_hex_predicates.h"
#include "board/weapon_classes.h"
#include "game/game.h"
#include "rules/fire/infantry/fire_records.h"
#include "rules/fire/infantry/fire_selection_checks.h"
#include "rules/fire/ordnance/gun_ammunition.h"
#include "rules/fire/vehicles/main_armament.h"
#include "state/document.h"

namespace gh {
namespace {

// The pieces of the selection a middle click fires with.
struct Firer {
    FirerKind kind = FirerKind::None;
    int afv = NONE;
    int gun = NONE;
    int weapon = NONE;
    int carrier = NONE;  // the support weapon's owner
    int crew = NONE;     // the gun's crew
};

// The kinds are tried in a fixed priority: a chosen AFV; then a chosen gun whose crew is not
// eliminated, which overrides the AFV; then the light mortar, LATW and MOLP modes; then a flame
// thrower, a lone ATR and last a fire group. Example: a chosen AFV plus a chosen gun with a crew
// that is not eliminated gives Ordnance, and afv stays filled in.
Firer Classify(Game& g)
{
    CQARVDoc& doc = g.doc;
    Firer f;
    if (doc.selAfvChosen) {
        f.kind = FirerKind::AFV;
        f.afv = doc.selAfv;
    }
    for (int slot = 0; slot < ORDNANCE_RECORDS; ++slot) {
        if (!doc.selOrdnanceChosen[slot] || doc.selOrdnance[slot] >= ORDNANCE_RECORDS) continue;
        f.gun = doc.selOrdnance[slot];
        f.crew = doc.ordnance[f.gun].crew;
        // A gun whose crew is out of range or eliminated is passed over, but gun and crew keep the
        // last one tried even when no gun qualifies.
        if (f.crew >= 0 && f.crew < UNIT_RECORDS && !doc.units[f.crew].eliminated) {
            f.kind = FirerKind::Ordnance;
            break;
        }
    }
    if (f.kind == FirerKind::None && doc.modeLightMortar) f.kind = FirerKind::LightMortar;
    if (f.kind == FirerKind::None && (doc.modeBazooka || doc.modePiat)) f.kind = FirerKind::LATW;
    if (f.kind == FirerKind::None && doc.modeMolp) f.kind = FirerKind::MOLP;
    // The first chosen support weapon is recorded whatever kind was already found, because the
    // steps below take the weapon and its carrier from here.
    for (int slot = 0; slot < SUPPORT_WEAPON_RECORDS; ++slot)
        if (doc.selSupportWeaponChosen[slot] && doc.selSupportWeapons[slot] < SUPPORT_WEAPON_RECORDS) {
            f.weapon = doc.selSupportWeapons[slot];
            f.carrier = doc.supportWeapons[f.weapon].owner;
            break;
        }
    if (f.kind == FirerKind::None && Is_SW_Flame_Thrower(doc, f.weapon)) f.kind = FirerKind::FlameThrower;
    // Both flags are cleared on every call, and the early return leaves them at 0, so only the ATR
    // and fire-group branches below raise one.
    doc.weaponKindAtr = 0;
    doc.weaponKindFireGroup = 0;
    if (f.kind != FirerKind::None) return f;

    // Whether an ATR fires alone is judged by segment: Fire and Advancing Fire use one test,
    // Movement and Defensive Fire use the defensive one. In any other segment lone stays false,
    // and the ATR can only count toward a fire group.
    if (f.weapon != NONE && Is_ATR(doc, f.weapon)) {
        Segment s = doc.segment;
        bool lone = false;
        if (s == SEG_FIRE_1 || s == SEG_FIRE_2 || s == SEG_ADVANCING_FIRE_1 || s == SEG_ADVANCING_FIRE_2)
            lone = Is_Lone_ATR_Selection(g) != 0;
        else if (s == SEG_MOVEMENT_1 || s == SEG_MOVEMENT_2 || s == SEG_DEFENSIVE_FIRE_1 || s == SEG_DEFENSIVE_FIRE_2)
            lone = Is_Lone_ATR_Defensive_Selection(g) != 0;
        if (lone) {
            f.kind = FirerKind::ATR;
            doc.weaponKindAtr = 1;
            return f;
        }
    }
    bool group = false;
    // A group needs a chosen unit or, failing that, a chosen support weapon whose owner is an
    // in-range unit that is not eliminated.
    for (int slot = 0; slot < SELECTED_UNITS; ++slot) group = group || doc.selUnitChosen[slot];
    for (int slot = 0; slot < SUPPORT_WEAPON_RECORDS && !group; ++slot) {
        uint16_t sw = doc.selSupportWeapons[slot];
        if (!doc.selSupportWeaponChosen[slot] || sw >= SUPPORT_WEAPON_RECORDS) continue;
        int owner = doc.supportWeapons[sw].owner;
        group = owner >= 0 && owner < UNIT_RECORDS && !doc.units[owner].eliminated;
    }
    if (group) {
        f.kind = FirerKind::FireGroup;
        doc.weaponKindFireGroup = 1;
    }
    return f;
}

// The estimators' copy of the current segment; false for a segment without fire.
bool Segment_Copy(Segment s, EstimateCopy& copy)
{
    // The Movement segments take the FirstFire copy. When false is returned, copy is left
    // untouched.
    if (s == SEG_FIRE_1 || s == SEG_FIRE_2) copy = EstimateCopy::Fire;
    else if (s == SEG_MOVEMENT_1 || s == SEG_MOVEMENT_2) copy = EstimateCopy::FirstFire;
    else if (s == SEG_DEFENSIVE_FIRE_1 || s == SEG_DEFENSIVE_FIRE_2) copy = EstimateCopy::DefensiveFire;
    else if (s == SEG_ADVANCING_FIRE_1 || s == SEG_ADVANCING_FIRE_2) copy = EstimateCopy::AdvancingFire;
    else return false;
    return true;
}

// Where a segment's copy has no member of a family, the Fire member serves.
EstimateCopy Or_Fire(EstimateCopy copy, EstimateCopy missing) { return copy == missing ? EstimateCopy::Fire : copy; }

constexpr int AMMUNITION[] = {AMMO_AP, AMMO_APCR, AMMO_APDS, AMMO_HEAT};
constexpr int MACHINE_GUNS[] = {AFV_WEAPON_COAX, AFV_WEAPON_BOW, AFV_WEAPON_AAMG};

// Each case checks the weapon's class again before estimating, so a kind chosen from a mode flag
// while a weapon of another class is chosen estimates nothing.
void Personnel_Step(Game& g, const Firer& f, EstimateCopy copy, int fx, int fy, int tx, int ty)
{
    CQARVDoc& doc = g.doc;
    switch (f.kind) {
    case FirerKind::ATR:
        if (Is_ATR(doc, f.weapon)) ATR_vs_Personnel(g, Or_Fire(copy, EstimateCopy::AdvancingFire), f.carrier, f.weapon, fx, fy, tx, ty);
        break;
    case FirerKind::FlameThrower:
        if (Is_SW_Flame_Thrower(doc, f.weapon))
            FT_vs_Personnel(g, Or_Fire(copy, EstimateCopy::AdvancingFire), f.carrier, f.weapon, fx, fy, tx, ty);
        break;
    case FirerKind::LATW:
        if (Is_SW_LATW_Not_MOLP(doc, f.weapon)) LATW_vs_Personnel(g, copy, false, f.carrier, f.weapon, 1, fx, fy, tx, ty);
        break;
    case FirerKind::MOLP:
        if (Is_Molotov_Projector(doc, f.weapon)) LATW_vs_Personnel(g, copy, true, f.carrier, f.weapon, 1, fx, fy, tx, ty);
        break;
    case FirerKind::LightMortar:
        if (Is_Light_Mortar(doc, f.weapon)) Light_MTR_vs_Personnel(g, copy, f.carrier, f.weapon, 1, fx, fy, tx, ty);
        break;
    case FirerKind::Ordnance:
        if (Is_Mortar_Ordnance(doc, f.gun)) Ordnance_MTR_vs_Hex(g, copy, f.crew, f.gun, 1, fx, fy, tx, ty);
        else Ordnance_HE_vs_Hex(g, copy, f.crew, f.gun, 1, fx, fy, tx, ty);
        break;
    case FirerKind::AFV:
        // The mortar carrier's call differs from the one in Vehicle_Step only in its fourth
        // argument, 1 here and 0 there. Every AFV then also tries all three machine-gun slots.
        if (Is_AFV_Mortar_Carrier(doc, f.afv)) AFV_MA_MTR(g, copy, f.afv, 1, 1, fx, fy, tx, ty);
        else AFV_MA_HE_vs_Hex(g, copy, f.afv, 1, fx, fy, tx, ty);
        for (int mg : MACHINE_GUNS) AFV_MG_vs_Personnel(g, copy, f.afv, mg, 1, fx, fy, tx, ty);
        break;
    default: break;
    }
}

void Vehicle_Step(Game& g, const Firer& f, EstimateCopy copy, int fx, int fy, int tx, int ty)
{
    CQARVDoc& doc = g.doc;
    switch (f.kind) {
    case FirerKind::ATR:
        if (Is_ATR(doc, f.weapon)) ATR_vs_AFV(g, copy, f.carrier, f.weapon, fx, fy, tx, ty);
        break;
    case FirerKind::FlameThrower:
        // Unlike the personnel step, the flame thrower is estimated here with NONE as carrier, and
        // the ATR above gets the segment's copy unchanged.
        if (Is_SW_Flame_Thrower(doc, f.weapon))
            FT_vs_AFV(g, Or_Fire(copy, EstimateCopy::AdvancingFire), NONE, f.weapon, fx, fy, tx, ty);
        break;
    case FirerKind::LATW:
        if (Is_SW_LATW_Not_MOLP(doc, f.weapon)) LATW_vs_AFV(g, copy, false, f.carrier, f.weapon, 1, fx, fy, tx, ty);
        break;
    case FirerKind::MOLP:
        if (Is_Molotov_Projector(doc, f.weapon)) LATW_vs_AFV(g, copy, true, f.carrier, f.weapon, 1, fx, fy, tx, ty);
        break;
    case FirerKind::LightMortar:
        if (Is_Light_Mortar(doc, f.weapon)) Light_MTR_vs_AFV(g, copy, f.carrier, f.weapon, 1, fx, fy, tx, ty);
        break;
    case FirerKind::Ordnance:
        // A gun that is not a mortar is estimated once for each of the four ammunition types in
        // AMMUNITION.
        if (Is_Mortar_Ordnance(doc, f.gun)) Ordnance_MTR_vs_AFV(g, copy, f.crew, f.gun, 1, fx, fy, tx, ty);
        else
            for (int ammo : AMMUNITION) Ordnance_AP_vs_AFV(g, copy, f.crew, f.gun, ammo, 1, fx, fy, tx, ty);
        break;
    case FirerKind::AFV:
        if (Is_AFV_Mortar_Carrier(doc, f.afv)) AFV_MA_MTR(g, copy, f.afv, 0, 1, fx, fy, tx, ty);
        else
            for (int ammo : AMMUNITION) AFV_MA_AP_vs_AFV(g, copy, f.afv, ammo, 1, fx, fy, tx, ty);
        for (int mg : MACHINE_GUNS) AFV_MG_vs_AFV(g, copy, f.afv, mg, 1, fx, fy, tx, ty);
        break;
    default: break;
    }
}

} // namespace

FirerKind Classify_Middle_Click_Firer(Game& g) { return Classify(g).kind; }

void Clear_Middle_Click_Odds(Game& g)
{
    g.ui.odds.Clear();
    g.ui.targetFacing = NONE;
}

bool Middle_Click_Odds(Game& g, bool oobPanelShown, bool hexDisplayShown)
{
    CQARVDoc& doc = g.doc;
    const int tx = g.ui.targetHex.x, ty = g.ui.targetHex.y;
    // Cleared first, so each refusal below leaves no odds from an earlier click.
    Clear_Middle_Click_Odds(g);
    const bool onBoard = tx >= 0 && tx < MAP_COLUMNS && ty >= 0 && ty < MAP_ROWS;
    if (onBoard && (Hex_In_Melee(doc, tx, ty) || Hex_In_Close_Combat(doc, tx, ty))) return false;
    if (oobPanelShown) return false;
    // Classify runs before the hex-display test, so the record's ATR and fire-group flags change
    // even when the window is then refused.
    const Firer f = Classify(g);
    if (f.kind == FirerKind::None) return false;
    if (hexDisplayShown) return false;
    const int fx = g.ui.selectedHex.x, fy = g.ui.selectedHex.y;
    if ((fx == doc.noHexX && fy == doc.noHexY) || (tx == doc.noHexX && ty == doc.noHexY)) return false;
    if (!onBoard || fx < 0 || fx >= MAP_COLUMNS || fy < 0 || fy >= MAP_ROWS) return false;
    if (!Is_Hex_Visible(doc, tx, ty)) return false;
    if (!Check_LOS(g, 1, fx, fy, tx, ty)) return false;

    EstimateCopy copy = EstimateCopy::Fire;
    // A segment without fire still returns true, and the window shows with the odds cleared.
    if (!Segment_Copy(doc.segment, copy)) return true;
    Nationality side = doc.otherSide;
    // In the Movement segments the targets are the phasing side's own pieces: the hex must hold
    // one and must pass Check_Fire_Count. In the other fire segments, a hex with no enemy of the
    // phasing side and an empty second stack is refused.
    if (copy == EstimateCopy::FirstFire) {
        side = doc.phasingSide;
        if (!Valid_Hex_Has_Piece_Of_Side(doc, tx, ty, side)) return false;
        if (!Check_Fire_Count(g, tx, ty, 0, 0)) return false;
    } else if (!Hex_Has_Enemy_Piece(doc, tx, ty, doc.phasingSide) && Hex_Second_Stack_Empty(doc, tx, ty)) {
        return false;
    }
    // A hex can hold both, and then both steps run, personnel first.
    const bool personnel = Hex_Has_Unit_Of_Side(doc, tx, ty, side);
    const bool vehicle = Hex_Has_AFV_Of_Side(doc, tx, ty, side);
    if (f.kind == FirerKind::FireGroup) {
        if (personnel || vehicle) Fire_Group_Odds(g, Or_Fire(copy, EstimateCopy::DefensiveFire), fx, fy, tx, ty);
        return true;
    }
    if (personnel) Personnel_Step(g, f, copy, fx, fy, tx, ty);
    if (vehicle) Vehicle_Step(g, f, copy, fx, fy, tx, ty);
    return true;
}

} // namespace gh
