/*
 * Records in the document what fired after an infantry attack, segment by segment, and runs the
 * weapon checks that follow the shot. The Fire and Advancing Fire markers share helpers for
 * LEADERs, a unit's own weapon and the flame thrower's carrier. Defensive Fire instead moves units
 * and weapons one step along unmarked, then First Fire, then Final Fire. Every marker works on the
 * chosen selection slots and clears weapon and gun acquisitions. The after-fire checks need the
 * FireOutcome of the same attack: its dice, cowering and weapon counts.
 */
#include "rules/fire/infantry/infantry_fire_marks.h"

#include "board/piece_lookup.h"
#include "board/unit_queries.h"
#include "board/weapon_classes.h"
#include "game/game.h"
#include "rules/fire/infantry/after_fire_checks.h"
#include "state/document.h"

namespace gh {
namespace {

// Visits only chosen slots holding a valid unit index; unchosen or out-of-range slots are skipped.
template <class Visit>
void For_Chosen_Units_To_Mark(CQARVDoc& doc, Visit visit)
{
    for (int slot = 0; slot < SELECTED_UNITS; ++slot) {
        uint16_t unit = doc.selUnits[slot];
        if (doc.selUnitChosen[slot] && unit < UNIT_RECORDS) visit(doc.units[unit]);
    }
}

template <class Visit>
void For_Chosen_Weapons_To_Mark(CQARVDoc& doc, Visit visit)
{
    for (int slot = 0; slot < SUPPORT_WEAPON_RECORDS; ++slot) {
        uint16_t sw = doc.selSupportWeapons[slot];
        if (doc.selSupportWeaponChosen[slot] && sw < SUPPORT_WEAPON_RECORDS) visit(int(sw), doc.supportWeapons[sw]);
    }
}

// Both the unit's support weapon and its ordnance lose their acquired hex and acquisition level;
// an out-of-range index leaves that record untouched.
void Clear_Acquisitions(CQARVDoc& doc, const UnitRecord& u)
{
    if (u.supportWeapon < SUPPORT_WEAPON_RECORDS) {
        SupportWeaponRecord& w = doc.supportWeapons[u.supportWeapon];
        w.acquiredX = w.acquiredY = NONE;
        w.acquisition = 0;
    }
    if (u.ordnance < ORDNANCE_RECORDS) {
        OrdnanceRecord& gun = doc.ordnance[u.ordnance];
        gun.acquiredX = gun.acquiredY = NONE;
        gun.acquisition = 0;
    }
}

// A LEADER fires his own weapon, or directs the group: the marks of the Fire and Advancing Fire
// segments (the Fire segment also marks what fired in it).
void Mark_Leader(CQARVDoc& doc, UnitRecord& u, bool fireSegment)
{
    // A LEADER whose own weapon is chosen fires it and is busy. One with a weapon that was not
    // chosen directs. One with no weapon directs, and gets the Fire segment mark only if he was
    // not already directing.
    if (u.supportWeapon != NONE && Support_Weapon_Chosen(doc, u.supportWeapon)) {
        u.fired = u.leaderBusy = 1;
        if (fireSegment) u.firedInFireSegment = 1;
    } else if (u.supportWeapon != NONE) {
        u.directingFire = 1;
        if (fireSegment) u.firedInFireSegment = 1;
    } else if (!u.directingFire) {
        u.directingFire = 1;
        if (fireSegment) u.firedInFireSegment = 1;
    }
}

// The unit's own machine gun or rifle is spent with it.
void Spend_Own_Weapon(CQARVDoc& doc, UnitRecord& u, bool fireSegment)
{
    int sw = u.supportWeapon;
    if (sw >= SUPPORT_WEAPON_RECORDS) return;
    SupportWeaponRecord& w = doc.supportWeapons[sw];
    // A machine gun counts only while possessed, on the map and not eliminated. Any weapon that is
    // neither such a gun nor a rifle returns before the unit's Fire segment mark.
    if (Is_Machine_Gun_Type(w.type) && w.possessed && !w.exitedMap && !w.eliminated) {
        w.firedFire = 1;
        w.keepsRof = 0;
    } else if (Is_ATR(doc, sw)) {
        w.firedFire = 1;
        // A rifle keeps its ROF flag in the Fire segment; a machine gun loses it in every segment.
        if (!fireSegment) w.keepsRof = 0;
    } else {
        return;
    }
    if (fireSegment) u.firedInFireSegment = 1;
}

void Mark_Flame_Thrower_Carrier(CQARVDoc& doc, const FireOutcome& o, bool fireSegment)
{
    if (!o.flameThrowerMode || o.flameThrower >= SUPPORT_WEAPON_RECORDS) return;
    if (o.carrier < UNIT_RECORDS) {
        UnitRecord& c = doc.units[o.carrier];
        // Squads are marked fired by a flame thrower shot only when it cowered; half-squads and
        // LEADERs always are.
        if (o.cowers || c.unitClass == UNIT_HALF_SQUAD || c.unitClass == UNIT_LEADER) c.fired = 1;
        if (c.unitClass == UNIT_LEADER) c.leaderBusy = 1;
        if (fireSegment) c.firedInFireSegment = 1;
    }
    doc.supportWeapons[o.flameThrower].firedFire = 1;
}

} // namespace

void Mark_Firers_Fire_Segment(Game& g, const FireOutcome& o)
{
    CQARVDoc& doc = g.doc;
    // Units are marked only when some unit added firepower or a LEADER acted. A weapons-only group
    // leaves its units unmarked unless cowering marks the weapons' owners below.
    if (o.firepower.inherentPresent || doc.actingLeader != NONE) {
        For_Chosen_Units_To_Mark(doc, [&](UnitRecord& u) {
            if (u.unitClass == UNIT_LEADER) {
                Mark_Leader(doc, u, true);
            } else {
                u.fired = 1;
                u.firedInFireSegment = 1;
            }
            Clear_Acquisitions(doc, u);
            // A unit's own weapon is spent with it only on cowering or when the unit is a
            // half-squad.
            if (o.cowers || u.unitClass == UNIT_HALF_SQUAD) Spend_Own_Weapon(doc, u, true);
        });
    }
    // Chosen weapons are marked here only on cowering; otherwise their marks come from the
    // after-fire checks.
    if (o.cowers && o.firepower.weapons != 0) {
        For_Chosen_Weapons_To_Mark(doc, [&](int sw, SupportWeaponRecord& w) {
            bool mg = Is_Machine_Gun(doc, sw);
            if (!mg && !Is_ATR(doc, sw) && !Is_Flame_Thrower(doc, sw)) return;
            UnitRecord* owner = Weapon_Owner(doc, w);
            if (owner) {
                owner->fired = 1;
                if (owner->unitClass == UNIT_LEADER) owner->leaderBusy = 1;
                owner->firedInFireSegment = 1;
            }
            w.firedFire = 1;
            if (mg) w.keepsRof = 0;
        });
    }
    Mark_Flame_Thrower_Carrier(doc, o, true);
}

// Unlike the Fire segment, every chosen unit is marked, whatever firepower it added.
void Mark_Firers_Advancing_Fire(Game& g, const FireOutcome& o)
{
    CQARVDoc& doc = g.doc;
    For_Chosen_Units_To_Mark(doc, [&](UnitRecord& u) {
        if (u.unitClass == UNIT_LEADER)
            Mark_Leader(doc, u, false);
        else
            u.fired = 1;
        Clear_Acquisitions(doc, u);
        if (o.cowers || u.unitClass == UNIT_HALF_SQUAD) Spend_Own_Weapon(doc, u, false);
    });
    Mark_Flame_Thrower_Carrier(doc, o, false);
}

void Mark_Firers_Defensive_Fire(Game& g, const FireOutcome& o)
{
    CQARVDoc& doc = g.doc;
    // Acquisitions are cleared for every selected slot with a valid unit, chosen or not.
    for (int slot = 0; slot < SELECTED_UNITS; ++slot)
        if (doc.selUnits[slot] < UNIT_RECORDS) Clear_Acquisitions(doc, doc.units[doc.selUnits[slot]]);

    // One step along unmarked -> First Fire -> Final Fire; the mark is `mark` of the unit.
    auto markUnit = [&](UnitRecord& u, int32_t UnitRecord::*mark) {
        // A LEADER with a chosen weapon takes the mark and is busy; any other LEADER only directs.
        if (u.unitClass == UNIT_LEADER) {
            if (u.supportWeapon != NONE && Support_Weapon_Chosen(doc, u.supportWeapon)) {
                u.*mark = 1;
                u.leaderBusy = 1;
            } else {
                u.directingFire = 1;
            }
        } else {
            u.*mark = 1;
        }
    };
    // Unless anyClass is set, only a half-squad's own machine gun or rifle takes the weapon mark,
    // and it loses its ROF flag.
    auto spendHalfSquadWeapon = [&](UnitRecord& u, int32_t SupportWeaponRecord::*mark, bool anyClass) {
        if (!anyClass && u.unitClass != UNIT_HALF_SQUAD) return;
        int sw = u.supportWeapon;
        if (sw >= SUPPORT_WEAPON_RECORDS) return;
        SupportWeaponRecord& w = doc.supportWeapons[sw];
        bool mg = Is_Machine_Gun_Type(w.type) && w.possessed && !w.exitedMap && !w.eliminated;
        if (!mg && !Is_ATR(doc, sw)) return;
        w.*mark = 1;
        w.keepsRof = 0;
    };
    For_Chosen_Units_To_Mark(doc, [&](UnitRecord& u) {
        // Cowering jumps straight to Final Fire and spends the own weapon of a unit of any class.
        if (o.cowers) {
            markUnit(u, &UnitRecord::finalFire);
            spendHalfSquadWeapon(u, &SupportWeaponRecord::firedDefensive, true);
            return;
        }
        // A unit that already has Final Fire is left unchanged.
        if (u.firstFire && !u.finalFire) {
            markUnit(u, &UnitRecord::finalFire);
            spendHalfSquadWeapon(u, &SupportWeaponRecord::firedDefensive, false);
        } else if (!u.firstFire && !u.finalFire) {
            markUnit(u, &UnitRecord::firstFire);
            spendHalfSquadWeapon(u, &SupportWeaponRecord::firedFirstFire, false);
        }
    });
    For_Chosen_Weapons_To_Mark(doc, [&](int, SupportWeaponRecord& w) {
        // Without cowering, only a weapon already marked First Fire steps up to Final Fire. A
        // weapon that is still unmarked stays so here.
        if (!o.cowers) {
            if (w.firedFirstFire) {
                w.firedDefensive = 1;
                w.keepsRof = 0;
            }
            return;
        }
        // On cowering, only weapons with an owner are marked, and the owner also goes to Final
        // Fire.
        UnitRecord* owner = Weapon_Owner(doc, w);
        if (!owner) return;
        w.firedDefensive = 1;
        w.keepsRof = 0;
        owner->finalFire = 1;
        if (owner->unitClass == UNIT_LEADER) owner->leaderBusy = 1;
    });
    if (o.flameThrowerMode && o.flameThrower < SUPPORT_WEAPON_RECORDS) {
        if (o.carrier < UNIT_RECORDS) {
            UnitRecord& c = doc.units[o.carrier];
            // A squad carrier is not marked here. A half-squad gets Final Fire and a LEADER
            // carrier is busy; the flame thrower itself always loses its ROF flag.
            if (c.unitClass == UNIT_HALF_SQUAD) c.finalFire = 1;
            if (c.unitClass == UNIT_LEADER) c.leaderBusy = 1;
        }
        doc.supportWeapons[o.flameThrower].firedDefensive = 1;
        doc.supportWeapons[o.flameThrower].keepsRof = 0;
    }
}

void After_Fire_Checks_Fire_Segment(Game& g, const FireOutcome& o)
{
    // Skipped when the weapons added no firepower. The ROF check runs only when the attack did not
    // cower.
    if (o.firepower.weapons == 0) return;
    Check_SW_Malfunction(g, o.red + o.white);
    if (!o.cowers) Check_SW_ROF(g, o.red, 0);
}

void After_Fire_Checks_Defensive_Fire(Game& g, const FireOutcome& o)
{
    if (o.firepower.weapons == 0) return;
    // Defensive Fire also runs the breakdown test on the two dice, and passes both hexes to its
    // ROF check.
    Check_SW_Breakdown_11_12(g, o.red, o.white);
    Check_SW_Malfunction_Defensive_Fire(g, o.red + o.white);
    if (!o.cowers) Check_SW_ROF_Defensive_Fire(g, o.red, o.firerX, o.firerY, o.targetX, o.targetY);
}

void After_Fire_Checks_Advancing_Fire(Game& g, const FireOutcome& o)
{
    // Advancing Fire tests whether any machine gun or rifle was counted, rather than their
    // firepower part.
    if (!o.counted) return;
    Check_SW_Malfunction(g, o.red + o.white);
    if (!o.cowers) Check_SW_ROF(g, o.red, 1);
}

} // namespace gh
