/*
 * Takes a unit, a support weapon or a gun out of play by setting its eliminated flags, cutting the
 * links between a unit and the weapons it owns or crews, logging the loss in red and redrawing.
 * Eliminate_Unit_With_Weapons also counts the casualty for the victory conditions by side and
 * class. When the result was a kill, it lets the same fire attack the unit's support weapon and
 * gun, which may call Eliminate_Support_Weapon or Eliminate_Ordnance in turn. With any other
 * result the weapons are only unlinked and stay where they are, unowned.
 */
#include "rules/morale/elimination.h"

#include "board/overlay_displays.h"
#include "data/gun_names.h"
#include "data/piece_names.h"
#include "data/support_weapon_names.h"
#include "data/unit_names.h"
#include "game/game.h"
#include "game/text_format.h"
#include "rules/morale/target_groups.h"
#include "state/document.h"

namespace gh {
namespace {

enum CasualtyKind { SQUADS_LOST = 0, HALF_SQUADS_LOST = 1, LEADERS_LOST = 2, CREWS_LOST = 3 };

// Picks the casualty counter index by unit class. A half squad whose type lies in the crew range
// from CREW_TYPE_GE to CREW_TYPE_GB counts as a crew, and any other half squad as a half squad.
// Any other class returns -1 and is counted nowhere.
int Casualty_Counter(const UnitRecord& u)
{
    if (u.unitClass == UNIT_SQUAD) return SQUADS_LOST;
    if (u.unitClass == UNIT_LEADER) return LEADERS_LOST;
    if (u.unitClass == UNIT_HALF_SQUAD)
        return u.unitType >= CREW_TYPE_GE && u.unitType <= CREW_TYPE_GB ? CREWS_LOST : HALF_SQUADS_LOST;
    return -1;
}

// Both tests rely on the kill codes and the K codes each forming one consecutive run in IftResult.
bool Is_Kill_Result(IftResult r) { return r >= IFT_1KIA && r <= IFT_7KIA; }
bool Is_Casualty_Result(IftResult r) { return r >= IFT_K1 && r <= IFT_K4; }

bool Is_Charge_Or_Flame_Thrower(SupportWeaponType type)
{
    return type == SW_GE_DEMO_CHARGE || type == SW_GE_FLAME_THROWER || type == SW_RU_DEMO_CHARGE ||
           type == SW_RU_FLAME_THROWER || type == SW_US_DEMO_CHARGE || type == SW_US_FLAME_THROWER ||
           type == SW_GB_DEMO_CHARGE || type == SW_GB_FLAME_THROWER;
}

// A weapon counts only while a unit possesses it, it has neither left the map nor been eliminated,
// and it is not a placed charge; a weapon failing any test is neither attacked nor dropped.
bool Weapon_In_Play(const SupportWeaponRecord& w)
{
    return w.possessed && !w.exitedMap && !w.eliminated && !w.placedCharge;
}

bool Gun_In_Play(const OrdnanceRecord& gun) { return gun.possessed && !gun.exitedMap && !gun.eliminated; }

// True when any entry of selOrdnanceChosen is nonzero; Attack_Manned_Gun then destroys the
// victim's gun without a roll.
bool Any_Gun_Chosen(const CQARVDoc& doc)
{
    for (int32_t chosen : doc.selOrdnanceChosen)
        if (chosen) return true;
    return false;
}

// Both sides of the link are cut, so neither the unit nor the weapon points at the other, and the
// acquired hex and acquisition level are cleared as well.
void Drop_Support_Weapon(UnitRecord& u, SupportWeaponRecord& w)
{
    w.owner = NONE;
    u.supportWeapon = NONE;
    w.acquiredX = w.acquiredY = NONE;
    w.acquisition = 0;
}

void Drop_Gun(UnitRecord& u, OrdnanceRecord& gun)
{
    gun.crew = NONE;
    u.ordnance = NONE;
    gun.acquiredX = gun.acquiredY = NONE;
    gun.acquisition = 0;
}

// The fire that killed the unit strikes the weapon it carried: one die on the fire table.
void Attack_Carried_Weapon(Game& g, UnitRecord& u, int column)
{
    CQARVDoc& doc = g.doc;
    // An index at or above SUPPORT_WEAPON_RECORDS means the unit carries no weapon.
    if (u.supportWeapon < SUPPORT_WEAPON_RECORDS) {
        SupportWeaponRecord& w = doc.supportWeapons[u.supportWeapon];
        if (Weapon_In_Play(w)) {
            // A single six-sided die, not two, picks the row in the column of the fire that killed
            // the unit.
            IftResult r = doc.fireTable.at(Roll_Die(g, 6), column);
            if (Is_Kill_Result(r)) {
                // A kill result destroys the weapon unless the unit had placed a demolition
                // charge; in that case the weapon survives and, by the test below, stays linked to
                // the unit.
                if (!u.demoChargePlaced) Eliminate_Support_Weapon(g, w.id);
            } else if (Is_Casualty_Result(r)) {
                // A casualty result malfunctions any weapon except a demolition charge or a flame
                // thrower, which come through untouched. The malfunctioned weapon loses its owner
                // here and the unit's link to it below.
                if (!Is_Charge_Or_Flame_Thrower(w.type)) {
                    w.malfunctioned = 1;
                    w.keepsRof = 0;
                    w.owner = NONE;
                    w.acquiredX = w.acquiredY = NONE;
                    w.acquisition = 0;
                    const char* name = Support_Weapon_Name(w.type);
                    g.view.Log_Write_Color(Format_Text("%s ID#: %d   Malfunctioned", name ? name : "", int(w.id)),
                                           LOG_YELLOW);
                }
            } else {
                // Any other result leaves the weapon on the ground, unowned.
                w.owner = NONE;
                u.supportWeapon = NONE;
            }
        }
        // Runs after every branch, also when the weapon was not in play: unless a charge was
        // placed, a weapon still linked to the unit is cut loose from both sides.
        if (!u.demoChargePlaced && u.supportWeapon < SUPPORT_WEAPON_RECORDS) {
            doc.supportWeapons[u.supportWeapon].owner = NONE;
            u.supportWeapon = NONE;
        }
    }
}

void Attack_Manned_Gun(Game& g, UnitRecord& u, int column)
{
    CQARVDoc& doc = g.doc;
    // An index at or above ORDNANCE_RECORDS means the unit mans no gun.
    if (u.ordnance >= ORDNANCE_RECORDS) return;
    OrdnanceRecord& gun = doc.ordnance[u.ordnance];
    // When a chosen gun or a demolition charge made the attack, the victim's gun is destroyed
    // outright, without a roll and without testing whether it is still in play.
    if (Any_Gun_Chosen(doc) || doc.demoChargeAttack) {
        Eliminate_Ordnance(g, gun.id);
    } else if (Gun_In_Play(gun)) {
        // Otherwise one die is rolled against the killing column, as for a support weapon: a kill
        // result destroys the gun, a casualty result malfunctions it, and any other result leaves
        // it intact.
        IftResult r = doc.fireTable.at(Roll_Die(g, 6), column);
        if (Is_Kill_Result(r)) {
            Eliminate_Ordnance(g, gun.id);
        } else if (Is_Casualty_Result(r)) {
            gun.malfunctioned = 1;
            gun.keepsRof = 0;
            gun.acquiredX = gun.acquiredY = NONE;
            gun.acquisition = 0;
            g.view.Log_Write_Color(Format_Text("%s ID#: %d   Malfunctioned", Gun_Display_Name(gun), int(gun.id)),
                                   LOG_YELLOW);
        }
    }
    // Whatever happened, the dead crew and its gun are unlinked, so a surviving gun stays on the
    // map without a crew.
    gun.crew = NONE;
    u.ordnance = NONE;
}

} // namespace

void Eliminate_Unit_With_Weapons(Game& g, int unit, IftResult result, int column, int logHex)
{
    CQARVDoc& doc = g.doc;
    // An out-of-range unit number does nothing.
    if (unit < 0 || unit >= UNIT_RECORDS) return;
    UnitRecord& u = doc.units[unit];
    u.eliminated = 1;
    u.onMap = 0;

    // The counter goes to whichever side matches scenario.sideA or sideB; a unit of neither side,
    // or of a class with no counter, is not counted.
    int counter = Casualty_Counter(u);
    if (counter >= 0) {
        if (u.side == doc.scenario.sideA) ++doc.casualtiesA[counter];
        if (u.side == doc.scenario.sideB) ++doc.casualtiesB[counter];
    }

    // Only IFT_1KIA counts as a kill here. Apply_KIA_Result passes it for every kill code, while
    // morale-check eliminations pass NONE, so their weapons are dropped instead of attacked.
    bool killResult = result == IFT_1KIA;
    if (!killResult) {
        if (u.supportWeapon < SUPPORT_WEAPON_RECORDS && Weapon_In_Play(doc.supportWeapons[u.supportWeapon]))
            Drop_Support_Weapon(u, doc.supportWeapons[u.supportWeapon]);
        if (u.ordnance < ORDNANCE_RECORDS && Gun_In_Play(doc.ordnance[u.ordnance]))
            Drop_Gun(u, doc.ordnance[u.ordnance]);
    }

    const char* name = Unit_Type_Name(u.unitType);
    // A blank line sets the elimination apart in the log.
    g.view.Log_Write("");
    if (logHex)
        g.view.Log_Write_Color(Format_Text("%s ID#: %d   has been eliminated   in HEX: [ %d, %d ]", name ? name : "",
                                           int(u.id), int(u.hexX), int(u.hexY)),
                               LOG_RED);
    else
        g.view.Log_Write_Color(Format_Text("%s ID#: %d   has been eliminated", name ? name : "", int(u.id)), LOG_RED);
    Show_Fire_Range(g);

    // The weapons are attacked only after the unit's own log line and the fire-range refresh, so
    // their malfunction or elimination lines follow it.
    if (killResult) {
        Attack_Carried_Weapon(g, u, column);
        Attack_Manned_Gun(g, u, column);
    }
    Redraw_After_Loss(g);
}

void Eliminate_Support_Weapon(Game& g, int supportWeapon)
{
    CQARVDoc& doc = g.doc;
    if (supportWeapon < 0 || supportWeapon >= SUPPORT_WEAPON_RECORDS) return;
    SupportWeaponRecord& w = doc.supportWeapons[supportWeapon];
    // Sets firedFire so the weapon counts as having fired, drops its rate-of-fire retention and
    // possession, and forgets its acquisition.
    w.eliminated = 1;
    w.firedFire = 1;
    w.keepsRof = 0;
    w.possessed = 0;
    w.acquiredX = w.acquiredY = NONE;
    w.acquisition = 0;
    // The owner's link is cleared only when the owner index is a valid unit; the weapon record
    // itself stays in the table with its eliminated flag set.
    if (w.owner >= 0 && w.owner < UNIT_RECORDS) doc.units[w.owner].supportWeapon = NONE;
    w.owner = NONE;
    const char* name = Support_Weapon_Name(w.type);
    g.view.Log_Write("");
    g.view.Log_Write_Color(Format_Text("%s ID#: %d has been eliminated", name ? name : "", int(w.id)), LOG_RED);
    Show_Fire_Range(g);
    g.view.Draw_Map();
}

void Eliminate_Ordnance(Game& g, int gunNumber)
{
    CQARVDoc& doc = g.doc;
    // Takes the same steps as for a support weapon, with the crew in place of the owner, and
    // refreshes the covered-arc display as well.
    if (gunNumber < 0 || gunNumber >= ORDNANCE_RECORDS) return;
    OrdnanceRecord& gun = doc.ordnance[gunNumber];
    gun.eliminated = 1;
    gun.firedFire = 1;
    gun.keepsRof = 0;
    gun.possessed = 0;
    gun.acquiredX = gun.acquiredY = NONE;
    gun.acquisition = 0;
    if (gun.crew >= 0 && gun.crew < UNIT_RECORDS) doc.units[gun.crew].ordnance = NONE;
    gun.crew = NONE;
    g.view.Log_Write("");
    g.view.Log_Write_Color(Format_Text("%s ID#: %d has been eliminated", Gun_Display_Name(gun), int(gun.id)), LOG_RED);
    Show_Covered_Arc(g);
    Show_Fire_Range(g);
    g.view.Draw_Map();
}

} // namespace gh
