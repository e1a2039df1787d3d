/*
 * Writes a shot's opening entry in the action log: a banner, the source and target hexes, then
 * each unit of the source hex from its last slot to its first with whichever of its weapon and gun
 * are chosen, and finally the selected vehicle's firing weapon. A chosen unit gets a line of its
 * own with its chosen weapons indented beneath it, while an unchosen unit's chosen weapons appear
 * unindented.
 */
#include "rules/fire/infantry/fire_report.h"

#include "data/afv_names.h"
#include "data/gun_names.h"
#include "data/piece_names.h"
#include "data/support_weapon_names.h"
#include "data/unit_names.h"
#include "game/game.h"
#include "game/text_format.h"
#include "state/document.h"

namespace gh {
namespace {

// Values of a vehicle's aiOrder that switch its main-armament line to the SMOKE or the WHITE
// PHOSPHORUS wording.
constexpr int16_t ATTACK_MA_SMOKE = 3533;
constexpr int16_t ATTACK_MA_WP = 3534;

bool Unit_Chosen(const CQARVDoc& doc, uint16_t unit)
{
    for (int slot = 0; slot < SELECTED_UNITS; ++slot)
        if (doc.selUnitChosen[slot] && doc.selUnits[slot] == unit) return true;
    return false;
}

} // namespace

int SW_In_Fire_Group(Game& g, int supportWeapon)
{
    // A NONE weapon is never in the group; otherwise the answer is 1 when any chosen selection
    // slot holds the number.
    if (supportWeapon == NONE) return 0;
    for (int slot = 0; slot < SUPPORT_WEAPON_RECORDS; ++slot)
        if (g.doc.selSupportWeaponChosen[slot] && g.doc.selSupportWeapons[slot] == supportWeapon) return 1;
    return 0;
}

int Ordnance_In_Fire_Group(Game& g, int gun)
{
    if (gun == NONE) return 0;
    for (int slot = 0; slot < ORDNANCE_RECORDS; ++slot)
        if (g.doc.selOrdnanceChosen[slot] && g.doc.selOrdnance[slot] == gun) return 1;
    return 0;
}

void Log_Fire_Report(Game& g, int sx, int sy, int tx, int ty, int mainArmament, int weapon)
{
    const CQARVDoc& doc = g.doc;
    ViewServices& v = g.view;
    v.Log_Write("==================================================== FIRE ==================================================");
    v.Log_Write("");
    v.Log_Write(Format_Text("Source HEX: [ %d, %d ]   >>> FIRE VS >>>   Target HEX: [ %d, %d ]", sx, sy, tx, ty));
    v.Log_Write("");

    const HexRecord& hex = doc.hex(sx, sy);
    for (int slot = HEX_UNIT_SLOTS - 1; slot >= 0; --slot) {
        uint16_t unit = hex.units[slot];
        if (unit >= UNIT_RECORDS) continue;
        const UnitRecord& u = doc.units[unit];
        // Only chosen units get a line of their own; weapon lines are indented under it, or stand
        // alone for a carrier that was not chosen.
        bool listed = Unit_Chosen(doc, unit);
        const char* weaponLine = listed ? " +--- %s ID#: %d" : "%s ID#: %d";
        if (listed) v.Log_Write(Format_Text("%s ID#: %d ", Or_Empty(Unit_Type_Name(u.unitType)), int(unit)));
        if (u.supportWeapon < SUPPORT_WEAPON_RECORDS && SW_In_Fire_Group(g, u.supportWeapon)) {
            const SupportWeaponRecord& w = doc.supportWeapons[u.supportWeapon];
            v.Log_Write(Format_Text(weaponLine, Or_Empty(Support_Weapon_Name(w.type)), int(u.supportWeapon)));
        }
        if (u.ordnance < ORDNANCE_RECORDS && Ordnance_In_Fire_Group(g, u.ordnance)) {
            const OrdnanceRecord& gun = doc.ordnance[u.ordnance];
            v.Log_Write(Format_Text(weaponLine, Or_Empty(Gun_Name(gun.nameIndex)), int(u.ordnance)));
        }
    }

    // The vehicle is reported only when it is the selected, chosen vehicle of the source hex.
    if (hex.afv != NONE && hex.afv == doc.selAfv && doc.selAfvChosen && hex.afv < AFV_RECORDS) {
        const AfvRecord& afv = doc.afvs[hex.afv];
        const char* name = Or_Empty(Afv_Name(afv.nameIndex));
        // The main-armament line and a machine-gun line are written independently, so one call may
        // write both; a weapon other than the three codes writes no machine-gun line.
        if (mainArmament) {
            const char* format = afv.aiOrder == ATTACK_MA_SMOKE ? "%s ID#: %d   firing with   %s   using SMOKE"
                                 : afv.aiOrder == ATTACK_MA_WP  ? "%s ID#: %d   firing with   %s   using WHITE PHOSPHORUS"
                                                                : "%s ID#: %d   firing with   %s";
            v.Log_Write(Format_Text(format, name, int(hex.afv), Or_Empty(Afv_Main_Armament(afv.nameIndex))));
        }
        if (weapon == AFV_WEAPON_BOW_MG)
            v.Log_Write(Format_Text("%s ID#: %d   firing with   BOW MACHINE GUN", name, int(hex.afv)));
        else if (weapon == AFV_WEAPON_COAX_MG)
            v.Log_Write(Format_Text("%s ID#: %d   firing with   COAX MACHINE GUN", name, int(hex.afv)));
        else if (weapon == AFV_WEAPON_AA_MG)
            v.Log_Write(Format_Text("%s ID#: %d   firing with   AA MACHINE GUN", name, int(hex.afv)));
    }
    v.Log_Write("");
}

} // namespace gh
