// Vehicle shock recovery and repair in the Administrative segment.

#include "rules/turn/afv_recovery.h"

#include "data/afv_names.h"
#include "game/awaited_rules.h"
#include "game/game.h"
#include "rules/fire/vehicles/vehicle_elimination.h"
#include "rules/selection/area_refresh.h"
#include "rules/turn/admin_log.h"
#include "state/document.h"

namespace gh {

namespace {

const char* Name(const AfvRecord& v)
{
    return v.nameIndex >= 0 && v.nameIndex < AFV_NAME_COUNT ? AFV_NAMES[v.nameIndex] : "";
}

bool In_Play(const CQARVDoc& doc, const AfvRecord& v)
{
    // Only the phasing side's vehicles count: on the map, not exited, not eliminated, and with
    // neither ccFlag nor meleeHeld set.
    return v.id != int16_t(NONE) && v.side == doc.phasingSide && !v.eliminated && v.onMap && !v.exitedMap && !v.ccFlag &&
           !v.meleeHeld;
}
bool Incapacitated(const AfvRecord& v) { return v.shocked || v.stunned || v.stunnedSevere || v.unconfirmedKill; }

// One die; while automatic rally is in force it counts as 1 (it is rolled all the same).
int Die(Game& g)
{
    const int die = Roll_Die(g, 6);
    // With automatic rally every check that uses Die succeeds at its lowest number: shock (2 or
    // less), unconfirmed kill (3 or less), and any repair number of 1 or more.
    return g.doc.scenario.automaticRally ? 1 : die;
}

struct RepairPass {
    AfvMgRecord AfvRecord::*mg;   // nullptr: the main armament
    const char* repaired;
    const char* failed;
    // mark indexes repairTried: 0 is the main armament, 1 the bow weapon, 2 the coax and 3 the AA
    // gun; the shock and unconfirmed-kill checks use 4 and 5.
    int mark;
};

constexpr RepairPass kRepairPasses[] = {
    {nullptr, "%s  has repaired  Main Armament  in HEX: [ %d, %d ]", "%s  failed to repair  Main Armament  in HEX: [ %d, %d ]", 0},
    {&AfvRecord::bowMg, "%s  has repaired  Bow Weapon  in HEX: [ %d, %d ]", "%s  failed to repair  Bow Weapon  in HEX: [ %d, %d ]", 1},
    {&AfvRecord::coaxMg, "%s  has repaired  Coax Weapon  in HEX: [ %d, %d ]", "%s  failed to repair  Coax Weapon  in HEX: [ %d, %d ]", 2},
    {&AfvRecord::aaMg, "%s  has repaired  AA MACHINE GUN  in HEX: [ %d, %d ]", "%s  failed to repair  AA MACHINE GUN  in HEX: [ %d, %d ]", 3},
};

// A roll at or under this number lifts immobilization: 3 or less for Russian vehicles, 4 or less
// for the others.
int Immobilization_Number(Nationality side) { return side == NAT_RUSSIAN ? 3 : 4; }

} // namespace

void Recover_AFV_Shock(Game& g)
{
    CQARVDoc& doc = g.doc;
    bool reloaded = false;
    for (AfvRecord& v : doc.afvs) {
        // A stunned vehicle keeps its shock, and repairTried[4] allows one check per vehicle.
        if (!In_Play(doc, v) || !v.shocked || v.stunned || v.repairTried[4]) continue;
        if (Die(g) <= 2) {
            v.shocked = 0;
            g.view.Log_Write(Admin_Text("%s ID#: %d   is no longer Shocked  in HEX: [ %d, %d ]", Name(v), v.id, v.x, v.y));
        } else {
            g.view.Log_Write_Color(
                Admin_Text("%s ID#: %d  failed to recuperate from Shock  in HEX: [ %d, %d ]", Name(v), v.id, v.x, v.y), LOG_FAILURE);
            v.shocked = 0;
            v.unconfirmedKill = 1;
        }
        v.repairTried[4] = 1;
        // Setting both marks means a vehicle that just failed its shock check is skipped by the
        // unconfirmed-kill loop below.
        v.repairTried[5] = 1;
        // Each checked vehicle's hex is reloaded into the selection, which is why the player's own
        // hex is reloaded at the end.
        Reload_Hex_Selection(g, v.x, v.y);
        reloaded = true;
    }
    for (AfvRecord& v : doc.afvs) {
        if (!In_Play(doc, v) || !v.unconfirmedKill || v.stunned || v.repairTried[5]) continue;
        // A roll of 1 to 3 clears the unconfirmed kill; 4 to 6 eliminates the vehicle.
        if (Die(g) <= 3) {
            v.unconfirmedKill = 0;
            g.view.Log_Write(Admin_Text("%s ID#: %d  is no longer Unconfirmed Kill  in HEX: [ %d, %d ]", Name(v), v.id, v.x, v.y));
        } else {
            g.view.Log_Write_Color(
                Admin_Text("%s ID#: %d  failed to recuperate from Unconfirmed Kill  in HEX: [ %d, %d ]", Name(v), v.id, v.x, v.y),
                LOG_FAILURE);
            Eliminate_AFV(g, v.id, v.x, v.y);
        }
        v.repairTried[4] = 1;
        v.repairTried[5] = 1;
        Reload_Hex_Selection(g, v.x, v.y);
        reloaded = true;
    }
    // The panel goes back to the player's own selection (none at all in a computer's segment).
    if (reloaded) Reload_Hex_Selection(g, g.ui.selectedHex.x, g.ui.selectedHex.y);
    g.view.Draw_Map();
}

void Repair_AFV_Weapons(Game& g)
{
    CQARVDoc& doc = g.doc;
    // Passes run weapon by weapon across all vehicles, so every main armament is tried before any
    // bow weapon.
    for (const RepairPass& pass : kRepairPasses) {
        for (AfvRecord& v : doc.afvs) {
            // Shocked, stunned, severely stunned or unconfirmed-kill vehicles try no repairs.
            if (!In_Play(doc, v) || Incapacitated(v) || v.repairTried[pass.mark]) continue;
            int repairNumber;
            if (pass.mg) {
                AfvMgRecord& mg = v.*pass.mg;
                // Only a fitted weapon that is malfunctioned but not disabled is rolled; a
                // disabled main armament waits for the automatic-rally branch.
                if (mg.firepower == int16_t(NONE) || !mg.malfunctioned || mg.disabled) continue;
                repairNumber = mg.repairNumber;
            } else {
                if (v.fireRangeValue == int32_t(NONE) || !v.maMalfunctioned || v.maDisabled) continue;
                repairNumber = v.maRepairNumber;
            }
            // For example, with repair number 2 a roll of 2 repairs the weapon and a 3 fails.
            if (Die(g) <= repairNumber) {
                if (pass.mg) (v.*pass.mg).malfunctioned = 0;
                else v.maMalfunctioned = 0;
                g.view.Log_Write_Color(Admin_Text(pass.repaired, Name(v), v.x, v.y), LOG_SUCCESS);
            } else {
                g.view.Log_Write_Color(Admin_Text(pass.failed, Name(v), v.x, v.y), LOG_FAILURE);
            }
            g.view.Log_Write("");
            v.repairTried[pass.mark] = 1;
        }
    }
    // Under automatic rally, a disabled and malfunctioned main armament not yet tried is restored
    // outright, with no roll.
    if (doc.scenario.automaticRally) {
        for (AfvRecord& v : doc.afvs) {
            if (!In_Play(doc, v) || Incapacitated(v) || v.fireRangeValue == int32_t(NONE) || !v.maDisabled ||
                !v.maMalfunctioned || v.repairTried[0])
                continue;
            v.maDisabled = 0;
            v.maMalfunctioned = 0;
            g.view.Log_Write_Color(Admin_Text("%s  has repaired  Main Armament  in HEX: [ %d, %d ]", Name(v), v.x, v.y), LOG_SUCCESS);
            g.view.Log_Write("");
            v.repairTried[0] = 1;
        }
        for (AfvRecord& v : doc.afvs) {
            if (!In_Play(doc, v) || !v.immobilized) continue;
            // The roll uses Roll_Die directly, so automatic rally does not force success. Each
            // immobilized vehicle in play rolls, even an incapacitated one.
            if (Roll_Die(g, 6) <= Immobilization_Number(v.side)) {
                v.immobilized = 0;
                g.view.Log_Write(Admin_Text("%s  is no longer Immobilized  in HEX: [ %d, %d ]", Name(v), v.x, v.y));
            } else {
                g.view.Log_Write(Admin_Text("%s  failed Immobilization removal check  in HEX: [ %d, %d ]", Name(v), v.x, v.y));
            }
            g.view.Log_Write("");
            v.repairTried[0] = 1;
        }
    }
    g.view.Draw_Map();
}

} // namespace gh
