/*
 * Decides whether the chosen fire group may fire a flame thrower, and whether it is a lone
 * anti-tank rifle. Both checks read the selection's chosen weapons, guns and units. Each takes a
 * FireMarks that picks which fired marks and which half-squad marks apply. The four public
 * functions are these two checks, each given either the Fire marks or the defensive marks.
 */
#include "rules/fire/infantry/fire_selection_checks.h"

#include "board/piece_lookup.h"
#include "board/weapon_classes.h"
#include "game/game.h"
#include "state/document.h"

namespace gh {
namespace {

// What tells the two members apart: which marks mean "fired", and when a half-squad has used
// the fire it shares with its flame thrower or rifle.
struct FireMarks {
    bool defensive;
};
constexpr FireMarks kFireSegmentMarks{false};
constexpr FireMarks kDefensiveMarks{true};

// The defensive marks count a first fire or a defensive fire; the Fire marks count only firedFire.
bool Weapon_Fired(const SupportWeaponRecord& w, const FireMarks& marks)
{
    return marks.defensive ? (w.firedFirstFire || w.firedDefensive) : w.firedFire != 0;
}

// Only a half-squad can be spent: by its finalFire mark in the defensive member, by its fired mark
// otherwise.
bool Half_Squad_Spent(const UnitRecord& u, const FireMarks& marks)
{
    return u.unitClass == UNIT_HALF_SQUAD && (marks.defensive ? u.finalFire : u.fired);
}

int Flame_Thrower_Check(Game& g, const FireMarks& marks)
{
    const CQARVDoc& doc = g.doc;
    int others = 0;
    // A chosen gun counts as another weapon beside the flame thrower.
    for (int32_t chosen : doc.selOrdnanceChosen)
        if (chosen) others = 1;
    int usable = 0, malfunctioned = 0, fired = 0, pinned = 0, broken = 0, spent = 0;
    for (int slot = 0; slot < SUPPORT_WEAPON_RECORDS; ++slot) {
        if (!doc.selSupportWeaponChosen[slot] || doc.selSupportWeapons[slot] >= SUPPORT_WEAPON_RECORDS) continue;
        const SupportWeaponRecord& w = doc.supportWeapons[doc.selSupportWeapons[slot]];
        if (!Is_Flame_Thrower_Type(w.type)) {
            ++others;
            continue;
        }
        const UnitRecord* owner = Weapon_Owner(doc, w);
        // A flame thrower is usable when it is not malfunctioned and its owner is not pinned; one
        // with no owner is usable if it is not malfunctioned.
        if (!w.malfunctioned && !(owner && owner->pinned)) ++usable;
        if (w.malfunctioned) ++malfunctioned;
        if (Weapon_Fired(w, marks)) ++fired;
        if (owner && owner->pinned) ++pinned;
        if (owner && owner->broken) ++broken;
        if (owner && Half_Squad_Spent(*owner, marks)) ++spent;
    }
    int units = 0;
    for (int slot = 0; slot < SELECTED_UNITS; ++slot)
        if (doc.selUnitChosen[slot]) ++units;

    // With no usable flame thrower the group is left to the other fire rules, and no message is
    // shown.
    if (usable == 0) return 2;
    // A broken carrier refuses in both members: the message says the weapon cannot fire.
    if (usable == 1 && units == 0 && others == 0 && malfunctioned == 0 && pinned == 0 && fired == 0 && spent == 0 &&
        broken == 0)
        return 1;
    // The messages are tried in this order. Example: two flame throwers, one of them
    // malfunctioned, give usable 1 and malfunctioned 1, so the broken-weapon message. A usable
    // flame thrower beside another weapon or a gun matches none of them and returns 0 silently.
    const char* message = nullptr;
    if (broken)
        message = "FLAME THROWER attached to Broken UNIT cannot fire";
    else if (malfunctioned)
        message = "Broken FLAME THROWER cannot fire";
    else if (fired)
        message = marks.defensive ? "FLAME THROWER already Defensive Fired" : "FLAME THROWER has already Fired";
    else if (pinned)
        message = "FLAME THROWER attached to Pinned UNIT cannot fire";
    else if (spent)
        message = "FLAME THROWER attached to HALF-SQUAD that has already used it's inherent FP cannot Fire";
    else if (usable > 1 || units > 0)
        message = "FLAME THROWER SUPPORT WEAPON fires alone, no Squad or another SUPPORT WEAPON can be selected";
    if (message) {
        g.view.Message_Box(message);
        return 0;
    }
    return 0;
}

int Lone_ATR_Check(Game& g, const FireMarks& marks)
{
    const CQARVDoc& doc = g.doc;
    // Any chosen gun means the group is not a lone rifle.
    for (int32_t chosen : doc.selOrdnanceChosen)
        if (chosen) return 0;
    int rifles = 0;
    int rifleOwner = NONE;
    for (int slot = 0; slot < SUPPORT_WEAPON_RECORDS; ++slot) {
        if (!doc.selSupportWeaponChosen[slot] || doc.selSupportWeapons[slot] >= SUPPORT_WEAPON_RECORDS) continue;
        const SupportWeaponRecord& w = doc.supportWeapons[doc.selSupportWeapons[slot]];
        if (!Is_ATR_Type(w.type)) return 0;  // another weapon beside the rifle
        const UnitRecord* owner = Weapon_Owner(doc, w);
        if (w.malfunctioned || Weapon_Fired(w, marks) || (owner && owner->broken) ||
            (owner && Half_Squad_Spent(*owner, marks)))
            return 0;
        // The defensive member also needs the rifle to have an owner who is not pinned.
        if (marks.defensive && (!owner || owner->pinned)) return 0;
        ++rifles;
        rifleOwner = w.owner;
    }
    if (rifles != 1) return 0;
    int leaders = 0;
    for (int slot = 0; slot < SELECTED_UNITS; ++slot) {
        if (!doc.selUnitChosen[slot]) continue;
        uint16_t unit = doc.selUnits[slot];
        if (unit >= UNIT_RECORDS) return 0;
        const UnitRecord& u = doc.units[unit];
        // Each chosen unit must be a LEADER who carries no weapon and is not the rifle's own
        // carrier; anything else ends the check with 0.
        if (u.unitClass != UNIT_LEADER || u.supportWeapon != NONE || int(unit) == rifleOwner) return 0;
        ++leaders;
    }
    // No LEADER or one LEADER passes; two or more do not.
    return leaders <= 1;
}

} // namespace

int Can_Flame_Thrower_Fire(Game& g) { return Flame_Thrower_Check(g, kFireSegmentMarks); }
int Can_Flame_Thrower_Defensive_Fire(Game& g) { return Flame_Thrower_Check(g, kDefensiveMarks); }
int Is_Lone_ATR_Selection(Game& g) { return Lone_ATR_Check(g, kFireSegmentMarks); }
int Is_Lone_ATR_Defensive_Selection(Game& g) { return Lone_ATR_Check(g, kDefensiveMarks); }

} // namespace gh
