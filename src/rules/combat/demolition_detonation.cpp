#include "rules/combat/demolition_charges.h"

#include "board/hex_geometry.h"
#include "board/terrain_effect.h"
#include "board/weapon_predicates.h"
#include "data/unit_names.h"
#include "game/awaited_rules.h"
#include "game/game.h"
#include "game/step_result.h"
#include "game/text_format.h"
#include "rules/combat/vehicle_hits.h"
#include "rules/fire/ordnance/rubble.h"
#include "rules/fire/vehicles/vehicle_elimination.h"
#include "rules/morale/elimination.h"
#include "rules/morale/fire_results.h"
#include "rules/selection/selection.h"
#include "rules/turn/computer_step_protocol.h"
#include "state/document.h"

namespace gh {
namespace {

constexpr int DEMOLITION_FIREPOWER = 30;

bool Is_Placed_Charge_In(const SupportWeaponRecord& sw, int x, int y)
{
    return sw.id != NONE && sw.x == x && sw.y == y && sw.owner != NONE && !sw.eliminated && sw.possessed &&
           !sw.exitedMap && sw.placedCharge;
}

bool Is_Kill_Result(IftResult r) { return r.v >= IFT_1KIA.v && r.v <= IFT_7KIA.v; }

// What one call has seen so far: the strongest kill result for the rubble check, and whether a
// charge broke down (which silences the explosion).
struct Detonations {
    IftResult worst{NONE};
    bool failed = false;
};

// The last hex in map order that a moving stack entered is selected again, as the player
// left it before the charges went off.
void Reselect_Last_Moved_Hex(Game& g)
{
    g.view.Draw_Map();
    for (int y = MAP_ROWS - 1; y >= 0; --y)
        for (int x = MAP_COLUMNS - 1; x >= 0; --x)
            if (g.doc.hex(x, y).moveMark) {
                Select_Hex(g, x, y);
                g.view.Display_Hex_Units();
                return;
            }
}

enum class PlacerState { Ready, Eliminated, Broken, Pinned };

PlacerState Placer_State(const UnitRecord& placer)
{
    if (placer.eliminated) return PlacerState::Eliminated;
    if (placer.broken) return PlacerState::Broken;
    if (placer.pinned) return PlacerState::Pinned;
    return PlacerState::Ready;
}

// A placer that can no longer act takes its charge back (an eliminated one leaves it lying in
// its hex, or where it was placed when that hex is gone with it).
void Cancel_Charge(Game& g, int charge, PlacerState state, bool vsAfvRoutine, bool messageBox, int x, int y)
{
    SupportWeaponRecord& c = g.doc.supportWeapons[charge];
    const int placer = c.owner;
    UnitRecord& u = g.doc.units[placer];
    if (Is_Hex_On_Map(g.doc, u.hexX, u.hexY)) {
        c.x = int16_t(u.hexX);
        c.y = int16_t(u.hexY);
    }
    u.demoChargePlaced = 0;
    c.placedCharge = 0;
    if (vsAfvRoutine) {
        c.chargeVsAfv = 0;
        c.chargeHullAspect = Aspect{NONE};
        c.chargeTurretAspect = Aspect{NONE};
    }
    const char* name = Unit_Type_Name(u.unitType);
    if (!name) name = "";
    std::string line;
    LogColour colour{255, 255, 255};
    switch (state) {
    case PlacerState::Eliminated:
        line = Format_Text("Demolition Charge Attack in HEX: [ %d, %d ] did not occur because placing UNIT %s ID#: %d was "
                           "Destroyed",
                           x, y, name, placer);
        break;
    case PlacerState::Broken:
        line = Format_Text("Demolition Charge Attack in HEX: [ %d, %d ] did not occur because placing UNIT %s ID#: %d is "
                           "Broken",
                           x, y, name, placer);
        colour = LOG_RED;
        break;
    case PlacerState::Pinned:
    case PlacerState::Ready:
        line = Format_Text("Demolition Charge Attack in HEX: [ %d, %d ] did not occur because placing UNIT %s ID#: %d is "
                           "Pinned",
                           x, y, name, placer);
        colour = LOG_ORANGE;
        break;
    }
    if (state == PlacerState::Eliminated)
        g.view.Log_Write(line);
    else
        g.view.Log_Write_Color(line, colour);
    if (messageBox) g.view.Message_Box(line);
    if (state == PlacerState::Eliminated) {
        u.supportWeapon = NONE;
        c.owner = NONE;
    }
    Reselect_Last_Moved_Hex(g);
}

// The breakdown roll: two dice at or above the charge's number destroy it unexploded.
bool Breaks_Down(Game& g, int charge, int dr, int threshold, Detonations& d)
{
    if (dr < threshold) return false;
    g.view.Log_Write("");
    g.view.Log_Write("DEMOLITION CHARGE was destroyed but did not detonate");
    Eliminate_Support_Weapon(g, charge);
    d.failed = true;
    return true;
}

// One charge against the units of its hex. Returns false when its placer cancelled it.
bool Charge_Against_Units(Game& g, int charge, bool messageBox, Detonations& d, int x, int y)
{
    CQARVDoc& doc = g.doc;
    g.view.Log_Write(Format_Text("Processing Demolition Charge Attack in HEX: [ %d, %d ]", x, y));
    g.view.Log_Write(" ");
    const SupportWeaponRecord& c = doc.supportWeapons[charge];
    const UnitRecord& placer = doc.units[c.owner];
    const PlacerState state = Placer_State(placer);
    if (state != PlacerState::Ready) {
        Cancel_Charge(g, charge, state, false, messageBox, x, y);
        return false;
    }
    const bool gunCrewHex = Hex_Has_Manned_Gun_Outside_Building(doc, x, y);
    int tem = Get_Hex_TEM(doc, x, y, NONE);
    if (gunCrewHex && (tem == 0 || tem == 1)) tem = 2;
    // Only leaders and elite troops set a charge without fumbling it two numbers earlier.
    int threshold = c.removal;
    if (placer.unitClass != UNIT_LEADER && placer.quality != QUALITY_ELITE) threshold -= 2;

    const int dr = Roll_Die(g, 6) + Roll_Die(g, 6);
    if (!Breaks_Down(g, charge, dr, threshold, d)) {
        int mdr = dr + tem + (placer.tired ? 1 : 0);
        if (mdr < 0) mdr = 0;
        const int column = FP_To_IFT_Column(DEMOLITION_FIREPOWER);
        const IftResult result = doc.fireTable.at(mdr, column);
        doc.demoChargeAttack = 1;
        Apply_IFT_Result(g, result, 0, mdr, column, 0, mdr, 0, NONE, NONE, gunCrewHex ? 1 : 0, 0, x, y);
        doc.demoChargeAttack = 0;
        Eliminate_Support_Weapon(g, charge);
        // The building takes the blast without the cover it gives.
        const int bare = mdr - tem < 0 ? 0 : mdr - tem;
        d.worst = Raise_KIA_Result(d.worst, doc.fireTable.at(bare, column));
        if (Is_Kill_Result(d.worst)) Building_Rubble_Check(g, d.worst, x, y);
        if (g.ui.optSoundFx && !d.failed) g.view.Play_Sound("DC");
    }
    Reselect_Last_Moved_Hex(g);
    return true;
}

int Armour_Struck(const AfvRecord& v, Aspect aspect)
{
    if (aspect == FACING_TURRET_FRONT) return v.turretFrontAf;
    if (aspect == FACING_TURRET_SIDE || aspect == FACING_TURRET_REAR) return v.turretSideAf;
    if (aspect == FACING_FRONT) return v.hullFrontAf;
    return v.hullSideAf;
}

const char* Penetration_Text(Aspect aspect)
{
    if (aspect == FACING_TURRET_FRONT) return "FRONT TURRET PENETRATION";
    if (aspect == FACING_TURRET_SIDE) return "SIDE TURRET PENETRATION";
    if (aspect == FACING_TURRET_REAR) return "REAR TURRET PENETRATION";
    if (aspect == FACING_FRONT) return "FRONT HULL PENETRATION";
    if (aspect == FACING_SIDE) return "SIDE HULL PENETRATION";
    return "REAR HULL PENETRATION";
}

void Charges_Against_Vehicle(Game& g, int x, int y)
{
    CQARVDoc& doc = g.doc;
    bool failedInCall = false;
    for (int charge = 0; charge < SUPPORT_WEAPON_RECORDS; ++charge) {
        SupportWeaponRecord& c = doc.supportWeapons[charge];
        if (!Is_Placed_Charge_In(c, x, y)) continue;
        const int afv = doc.hex(x, y).afv;
        if (afv != NONE)
            g.view.Log_Write(Format_Text("Processing Demolition Charge Attack   vs   %s ID#: %d   in HEX: [ %d, %d ]",
                                         AFV_Display_Name(g, afv), afv, x, y));
        else  // an earlier charge has already destroyed the vehicle
            g.view.Log_Write(Format_Text("Processing Demolition Charge Attack in HEX: [ %d, %d ]", x, y));
        g.view.Log_Write("");
        const UnitRecord& placer = doc.units[c.owner];
        const PlacerState state = Placer_State(placer);
        if (state != PlacerState::Ready) {
            Cancel_Charge(g, charge, state, true, false, x, y);
            continue;
        }
        Detonations d;
        const int dr = Roll_Die(g, 6) + Roll_Die(g, 6);
        if (Breaks_Down(g, charge, dr, c.removal, d)) {
            failedInCall = true;
            Reselect_Last_Moved_Hex(g);
            continue;
        }
        if (afv != NONE) {
            const AfvRecord& v = doc.afvs[afv];
            // Placing a charge on a vehicle: easier on a still one, from the rear, with the
            // crew buttoned up.
            int sum = dr;
            if (v.inMotion || v.hasMoved) sum += 2;
            if (placer.tired) sum += 1;
            if (c.chargeHullAspect == FACING_FRONT) sum += 1;
            if (c.chargeHullAspect == FACING_REAR) sum -= 1;
            if (v.crewExposed) sum += 1;
            if (v.immobilized) sum -= 2;
            if (v.topKind == 302) sum -= 2;
            if (sum <= 8) {
                const int red = Roll_Die(g, 6);
                const int white = Roll_Die(g, 6);
                // A vehicle without a turret is struck on its hull.
                const bool turret = red < white && c.chargeTurretAspect != NONE;
                const Aspect aspect = turret ? c.chargeTurretAspect : c.chargeHullAspect;
                const int kill = 16 - Armour_Struck(v, aspect);
                const int killRoll = red + white;
                if (killRoll < kill) {
                    g.view.Log_Write("");
                    g.view.Log_Write(Penetration_Text(aspect));
                    Eliminate_AFV(g, afv, x, y);
                    g.view.Log_Write("");
                } else if (killRoll == kill) {
                    Apply_AFV_Shock_Or_Immobilization(g, afv, x, y, turret, false);
                } else {
                    g.view.Log_Write(Format_Text("DEMOLITION CHARGE  failed to penetrate AF of  %s ID#: %d  in HEX [ %d, %d ]",
                                                 AFV_Display_Name(g, afv), afv, x, y));
                }
            }
        }
        Eliminate_Support_Weapon(g, charge);
        if (g.ui.optSoundFx && !failedInCall) g.view.Play_Sound("DC");
        Reselect_Last_Moved_Hex(g);
    }
}

} // namespace

void Resolve_Demolition_Charges(Game& g, int x, int y)
{
    Detonations d;
    for (int charge = 0; charge < SUPPORT_WEAPON_RECORDS; ++charge) {
        const SupportWeaponRecord& c = g.doc.supportWeapons[charge];
        if (!Is_Placed_Charge_In(c, x, y)) continue;
        if (c.chargeVsAfv) {
            // This charge and every later one of the hex go against the vehicle.
            Charges_Against_Vehicle(g, x, y);
            return;
        }
        Charge_Against_Units(g, charge, true, d, x, y);
    }
}

void Resolve_Demolition_Charge_Vs_AFV(Game& g, int x, int y) { Charges_Against_Vehicle(g, x, y); }

int Resolve_Demolition_Charges_Computer(Game& g)
{
    for (int y = 0; y < MAP_ROWS; ++y)
        for (int x = 0; x < MAP_COLUMNS; ++x)
            for (int charge = 0; charge < SUPPORT_WEAPON_RECORDS; ++charge) {
                const SupportWeaponRecord& c = g.doc.supportWeapons[charge];
                if (!Is_Placed_Charge_In(c, x, y)) continue;
                if (!g.doc.hex(x, y).onScreen) g.view.Center_Map_On_Hex(x, y);
                if (c.chargeVsAfv) {
                    Charges_Against_Vehicle(g, x, y);
                } else {
                    Detonations d;  // each computer charge is judged on its own
                    if (!Charge_Against_Units(g, charge, true, d, x, y)) continue;
                }
                // With Fire Interruption the player steps through the charges; without it
                // they follow each other half a second apart.
                return Computer_Fire_Step_Pause(g);
            }
    return STEP_DONE;
}

} // namespace gh
