// The fire executor's infantry passes: light mortars, the single support weapons (flame
// throwers, light anti-tank weapons, PIATs, Molotov projectors, anti-tank rifles), and the
// groups (machine-gun groups and fire groups), which fire volley after volley.

#include "ai/estimate/group_support.h"
#include "ai/fire/fire_execution_passes.h"
#include "ai/fire/target_pickers.h"
#include "ai/shared/order_codes.h"
#include "ai/target_search/search_wrappers.h"
#include "board/hex_geometry.h"
#include "board/weapon_classes.h"
#include "game/game.h"
#include "rules/selection/selection.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {

inline constexpr int GROUP_VOLLEY_CAP = 64;

namespace {

constexpr int PASS_FLAME_THROWERS = 6;
constexpr int PASS_LATW = 7;
constexpr int PASS_PIAT = 8;
constexpr int PASS_MOLOTOV = 9;
constexpr int PASS_AT_RIFLES = 11;

void Stay(UnitRecord& u)
{
    u.aiTargetX = u.aiTargetY = NONE;
    u.aiOrder = ORDER_STAY;
}

} // namespace

// A unit whose weapon has fired, broken or gone (in Advancing Fire also: moved) no longer fires
// it: it stays and fires with the others of its hex. A weapon that merely fired keeps a leader or
// half-squad on its order; a broken or lost one keeps only a leader.
void FireExecution::Order_Reset(int n, int sw)
{
    const SupportWeaponRecord& w = doc.supportWeapons[sw];
    UnitRecord& u = doc.units[n];
    if (Weapon_Fired(w)) {
        if (u.unitClass == UNIT_SQUAD) Stay(u);
    } else if (w.eliminated || w.malfunctioned || (rules.unmovedWeapons && w.moveMode != NONE)) {
        if (u.unitClass != UNIT_LEADER) Stay(u);
    }
}

// --- pass 5: light mortars, each firing again while it keeps its rate of fire

bool FireExecution::Light_Mortar_Pass(int x, int y)
{
    bool any = false;
    for (int slot = 0; slot < HEX_UNIT_SLOTS; ++slot) {
        const int n = doc.hex(x, y).units[slot];
        if (n == NONE) continue;
        bool fired = false;
        int shots = 0;
        for (int turn = 0; turn < GROUP_VOLLEY_CAP; ++turn) {
            Clear_Selection_Lists(g);
            if (!Unit_Able(n)) break;
            UnitRecord& u = doc.units[n];
            const int sw = u.supportWeapon;
            if (u.aiOrder != ORDER_LIGHT_MORTAR || !Weapon_Present(sw) || !Is_Light_Mortar(doc, sw)) break;
            if (firstFire && !Unit_Fresh(u)) break;
            if (!Weapon_Usable(sw, true)) {
                Order_Reset(n, sw);
                break;
            }
            if (Limit_Reached(shots)) break;
            HexPair t = Check_Target(ORDER_LIGHT_MORTAR, {u.aiTargetX, u.aiTargetY}, NONE, NONE);
            if (!Found(t)) t = Pick_Light_Mortar_Target(g, n, sw);
            if (!Found(t)) break;
            const ShotWatch watch(g);
            Select_Weapon(sw, true, x, y);
            Shoot({x, y}, t);
            fire.lightMortar(g, x, y, t.x, t.y);
            After_Shot();
            ++shots;
            fired = true;
            if (!watch.Resolved()) break;
        }
        Clear_Selection_Lists(g);
        if (!fired) continue;
        any = true;
        // The hex's light mortar has fired: no other of the hex fires in this segment.
        if (rules.stepwise) return true;
    }
    return any;
}

// --- passes 6 to 9 and 11: one weapon, one shot

bool FireExecution::Single_Weapon_Pass(int pass, int x, int y)
{
    bool any = false;
    for (int slot = 0; slot < HEX_UNIT_SLOTS; ++slot) {
        const int n = doc.hex(x, y).units[slot];
        if (n == NONE) continue;
        Clear_Selection_Lists(g);
        if (!Unit_Able(n)) continue;
        UnitRecord& u = doc.units[n];
        const int sw = u.supportWeapon;
        const int order = u.aiOrder;
        if ((firstFire && !Unit_Fresh(u)) || !Weapon_Usable(sw)) continue;
        const bool leader = u.unitClass == UNIT_LEADER;
        const bool launcherOrder = order == ORDER_SW_HEX || order == ORDER_LATW_AFV;
        const int type = doc.supportWeapons[sw].type.v;
        HexPair (*pick)(Game&, int, int) = nullptr;
        FireRoutines::Shot routine = fire.infantry;
        bool directed = false;
        bool squadStays = true;
        switch (pass) {
        case PASS_FLAME_THROWERS:
            if (u.pinned || leader || !Unit_Has_Flame_Thrower(doc, uint16_t(n)) ||
                (order != ORDER_FT_HEX && order != ORDER_FT_AFV))
                continue;
            pick = Pick_Flame_Thrower_Target;
            break;
        case PASS_LATW:
        case PASS_PIAT:
            if (!launcherOrder || !Is_AT_Projector(doc, sw)) continue;
            if (pass == PASS_PIAT ? type != SW_GB_PIAT.v : type == SW_GB_PIAT.v || type == SW_RU_MOLOTOV_PROJECTOR.v)
                continue;
            pick = Pick_LATW_Target;
            routine = fire.latw;
            directed = !leader;
            break;
        case PASS_MOLOTOV:
            if (u.unitType != CREW_TYPE_RU || !launcherOrder || !Is_Molotov_Projector(doc, sw)) continue;
            pick = Pick_LATW_Target;
            routine = fire.molp;
            squadStays = false;
            break;
        case PASS_AT_RIFLES:
            if (order != ORDER_ATR_AFV || !Is_ATR(doc, sw)) continue;
            break;
        default: continue;
        }
        HexPair t = Check_Target(order, {u.aiTargetX, u.aiTargetY}, NONE, NONE);
        if (!Found(t)) t = pick ? pick(g, n, sw) : Pick_ATR_Target(g, n);
        if (!Found(t)) continue;
        // A rifle whose new target is not a vehicle has no shot to make.
        if (pass == PASS_AT_RIFLES && u.aiOrder != ORDER_ATR_AFV) continue;
        Select_Weapon(sw, directed, x, y);
        Shoot({x, y}, t);
        routine(g, x, y, t.x, t.y);
        After_Shot();
        Clear_Selection_Lists(g);
        // A squad that has used its weapon fires with the rest of the hex from now on.
        if (squadStays && u.unitClass == UNIT_SQUAD) Stay(u);
        any = true;
        if (rules.stepwise) return true;
    }
    return any;
}

// --- passes 10 and 12: groups, volley after volley until a walk of the hex adds nobody

// The machine-gun groups (pass 10) and the fire groups (pass 12) differ only in the orders they
// gather and in how a slot joins the group.
bool FireExecution::Group_Pass(int x, int y, bool machineGuns)
{
    using Slot = bool (FireExecution::*)(int, HexPair&, HexPair&);
    const Slot join = machineGuns ? (defensive ? &FireExecution::Mg_Group_Slot_Defensive : &FireExecution::Mg_Group_Slot)
                                  : (defensive ? &FireExecution::Fire_Group_Slot_Defensive : &FireExecution::Fire_Group_Slot);
    auto gathered = [machineGuns](int order) {
        return machineGuns ? order == ORDER_MG_GROUP_HEX || order == ORDER_MG_GROUP_AFV
                           : order == ORDER_FIRE_GROUP_HEX || order == ORDER_FIRE_GROUP_AFV || order == ORDER_STAY;
    };
    bool any = false;
    for (int volley = 0; volley < GROUP_VOLLEY_CAP && !Limit_Reached(volley); ++volley) {
        Clear_Selection_Lists(g);
        anyAdded = false;
        HexPair target = Gone(), firerHex = Gone();
        for (int slot = 0; slot < HEX_UNIT_SLOTS; ++slot) {
            const int n = doc.hex(x, y).units[slot];
            if (n == NONE || !Unit_Able(n)) continue;
            if (!gathered(doc.units[n].aiOrder)) continue;
            (this->*join)(n, target, firerHex);
        }
        if (!anyAdded || !Found(target)) break;
        Add_Directing_Leader(firerHex);
        const ShotWatch watch(g);
        Shoot(firerHex, target);
        fire.infantry(g, firerHex.x, firerHex.y, target.x, target.y);
        After_Shot();
        any = true;
        if (!watch.Resolved()) break;  // refused: the same group would be refused again
    }
    Clear_Selection_Lists(g);
    return any;
}

// A machine-gun group member of the phasing side: its target, then whether the unit and its
// machine gun join the volley.
bool FireExecution::Mg_Group_Slot(int n, HexPair& target, HexPair& firerHex)
{
    UnitRecord& u = doc.units[n];
    const int sw = u.supportWeapon;
    // A unit that no longer carries a weapon has no machine gun to fire or to reset.
    if (!Weapon_Present(sw)) return false;
    if (!Is_SW_MG_Not_Light(doc, sw) || !Weapon_Usable(sw, true)) {
        Order_Reset(n, sw);
        return false;
    }
    firerHex = {u.hexX, u.hexY};
    target = Check_Target(u.aiOrder, {u.aiTargetX, u.aiTargetY}, NONE, NONE);
    if (!Found(target)) target = Pick_MG_Group_Target(g, u.hexX, u.hexY);
    if (!Found(target)) return false;
    const int d = Hex_Distance(u.hexX, u.hexY, target.x, target.y);
    const int r = doc.supportWeapons[sw].range;
    const bool weaponOnly = (u.unitClass == UNIT_LEADER && !u.directingFire) || (u.unitClass == UNIT_HALF_SQUAD && !u.fired);
    if (!weaponOnly && d <= u.normalRange && !u.fired) Add_Unit(n);
    const bool longRange = rules.mgLongRange && d <= 2 * r && !u.pinned && Get_Computer_Posture(doc) == POSTURE_HOLD &&
                           u.aiMission != MISSION_TAKE_HEX;
    if (d <= r || longRange) Add_Weapon(sw);
    return true;
}

// The defender's machine-gun group member: a gun that used First Fire fires only at an adjacent
// hex, and only when its unit passes a morale roll.
bool FireExecution::Mg_Group_Slot_Defensive(int n, HexPair& target, HexPair& firerHex)
{
    UnitRecord& u = doc.units[n];
    const int sw = u.supportWeapon;
    if (!Weapon_Present(sw)) return false;
    const SupportWeaponRecord& w = doc.supportWeapons[sw];
    if (!Is_SW_MG_Not_Light(doc, sw) || !w.possessed || w.exitedMap || w.eliminated || w.malfunctioned ||
        w.firedDefensive) {
        Order_Reset(n, sw);
        return false;
    }
    firerHex = {u.hexX, u.hexY};
    const HexPair planned{u.aiTargetX, u.aiTargetY};
    target = Check_Target(u.aiOrder, planned, NONE, NONE);
    if (w.firedFirstFire && In_Grid(planned) && Hex_Distance(u.hexX, u.hexY, planned.x, planned.y) > 1) target = Gone();
    if (!Found(target)) target = Pick_MG_Group_Target(g, u.hexX, u.hexY);
    if (w.firedFirstFire) {
        const int dice = Roll_Die(g, 6) + Roll_Die(g, 6);
        if (!(dice < u.morale)) {
            target = Gone();
            u.aiOrder = ORDER_MG_HELD_AFTER_FIRST_FIRE;
        }
    }
    if (!Found(target)) return false;
    const int d = Hex_Distance(u.hexX, u.hexY, target.x, target.y);
    const int r = w.range;
    const bool longRange = d <= 2 * r && !u.pinned && Get_Computer_Posture(doc) == POSTURE_HOLD &&
                           u.aiMission != MISSION_TAKE_HEX;
    const bool weaponFresh = !w.firedFirstFire && !w.firedDefensive;
    if ((u.unitClass == UNIT_LEADER && !u.directingFire) ||
        (u.unitClass == UNIT_HALF_SQUAD && !u.firstFire && !u.finalFire)) {
        // In Defensive First Fire the long-range rule is not for a weapon fired without its unit.
        if (d <= r || (!firstFire && longRange)) Add_Weapon(sw);
        return true;
    }
    if ((d == 1 && u.firstFire && !u.finalFire) || (d <= u.normalRange && !u.firstFire && !u.finalFire)) Add_Unit(n);
    const bool shortRange = (d == 1 && w.firedFirstFire && !w.firedDefensive) || (d <= r && weaponFresh);
    if (shortRange || (longRange && (firstFire || weaponFresh))) Add_Weapon(sw);
    return true;
}

// A fire-group member of the phasing side. The weapons the computer fires apart (light mortars,
// anti-tank projectors, flame throwers, heavier machine guns) stay out of the group, but their
// carriers join it; a light machine gun or anti-tank rifle joins with its carrier.
bool FireExecution::Fire_Group_Slot(int n, HexPair& target, HexPair& firerHex)
{
    UnitRecord& u = doc.units[n];
    if (rules.groupSkipsFiredUnits && u.fired) return false;
    const int sw = u.supportWeapon;
    const bool present = Weapon_Present(sw);
    const bool leader = u.unitClass == UNIT_LEADER;
    const bool mortarSpecial = rules.engagedMortarHolds ? Is_Light_Mortar_Unengaged(doc, sw) : present && Is_Light_Mortar(doc, sw);
    const bool special = present && (mortarSpecial || Is_AT_Projector(doc, sw) || Is_SW_Flame_Thrower(doc, sw) ||
                                     Is_SW_MG_Not_Light(doc, sw));
    const bool demo = present && Is_Demo_Charge(doc, sw) && rules.demolitionJoinsGroup;
    const bool lightMgOrRifle = present && (Is_Light_MG(doc, sw) || Is_ATR(doc, sw));
    if (!special && !(u.ordnance == NONE && (!present || lightMgOrRifle || demo))) return false;
    const bool withWeapon = !special && lightMgOrRifle && Weapon_Usable(sw);
    const bool withoutWeapon = (!present && !leader) || (demo && !leader) || special;
    if (!withWeapon && !withoutWeapon) return false;
    firerHex = {u.hexX, u.hexY};
    target = Check_Target(u.aiOrder, {u.aiTargetX, u.aiTargetY}, NONE, NONE);
    if (!Found(target)) target = Pick_Fire_Group_Target(g, u.hexX, u.hexY);
    if (!Found(target)) return false;
    const int d = Hex_Distance(u.hexX, u.hexY, target.x, target.y);
    const bool unitJoins = d <= u.normalRange && !u.fired;
    if (!withWeapon) {
        if (unitJoins) Add_Unit(n);
        return true;
    }
    const bool weaponJoins = d <= doc.supportWeapons[sw].range;
    if ((leader && !u.directingFire) || (u.unitClass == UNIT_HALF_SQUAD && !u.fired)) {
        if (weaponJoins) Add_Weapon(sw);
        return true;
    }
    if (unitJoins) Add_Unit(n);
    if (weaponJoins) Add_Weapon(sw);
    return true;
}

// The defender's fire-group member. Units and light machine guns that used Defensive First Fire
// fire again only at an adjacent hex.
bool FireExecution::Fire_Group_Slot_Defensive(int n, HexPair& target, HexPair& firerHex)
{
    UnitRecord& u = doc.units[n];
    const int sw = u.supportWeapon;
    const bool present = Weapon_Present(sw);
    const SupportWeaponRecord* w = present ? &doc.supportWeapons[sw] : nullptr;
    const bool inOrder = w && w->possessed && !w->exitedMap && !w->eliminated && !w->malfunctioned;
    const bool lightMg = present && Is_Light_MG(doc, sw);
    const bool rifle = present && Is_ATR(doc, sw);
    const bool demo = present && Is_Demo_Charge(doc, sw);
    const bool special = present && !(firstFire && u.unitClass == UNIT_SQUAD) &&
                         (Is_Light_Mortar_Unengaged(doc, sw) || Is_AT_Projector(doc, sw) ||
                          Is_SW_Flame_Thrower(doc, sw) || Is_SW_MG_Not_Light(doc, sw) || demo);
    if (firstFire) {
        const bool kind = lightMg || rifle || Is_Light_Mortar_Unengaged(doc, sw) || Is_AT_Projector(doc, sw) ||
                          Is_SW_Flame_Thrower(doc, sw) || Is_SW_MG_Not_Light(doc, sw) || demo;
        if (present && !(inOrder && kind)) return false;
    } else {
        const bool usableLightMg = lightMg && inOrder && !w->firedDefensive;
        const bool usableRifle = rifle && inOrder && !w->firedDefensive && !w->firedFirstFire;
        if (!usableLightMg && !usableRifle && u.finalFire && !special) return false;
    }
    firerHex = {u.hexX, u.hexY};
    const int order = u.aiOrder;
    const HexPair planned{u.aiTargetX, u.aiTargetY};
    target = Check_Target(order, planned, NONE, NONE);
    if ((order == ORDER_FIRE_GROUP_HEX || order == ORDER_FIRE_GROUP_AFV) && In_Grid(planned) &&
        Hex_Distance(u.hexX, u.hexY, planned.x, planned.y) > 1) {
        // Defensive Fire: after First Fire only adjacent; First Fire: after Final Fire only adjacent.
        const bool mgUsed = lightMg && w->firedFirstFire && (firstFire ? w->firedDefensive != 0 : !w->firedDefensive);
        const bool unitUsed = u.firstFire && (firstFire ? u.finalFire != 0 : !u.finalFire);
        if (mgUsed || unitUsed) target = Gone();
    }
    if (!Found(target)) target = Pick_Fire_Group_Target(g, u.hexX, u.hexY);
    if (firstFire && u.finalFire) {
        const int dice = Roll_Die(g, 6) + Roll_Die(g, 6);
        if (!(dice < u.morale)) target = Gone();
    }
    if (!Found(target)) return false;
    const int d = Hex_Distance(u.hexX, u.hexY, target.x, target.y);
    const bool radio = present && Is_Radio(doc, sw) && w->possessed && !w->exitedMap && !w->eliminated;
    const bool weaponOnly = (u.unitClass == UNIT_LEADER && !u.directingFire && !demo && !radio) ||
                            (u.unitClass == UNIT_HALF_SQUAD && present && !demo && !u.firstFire && !u.finalFire);
    // The weapon joins (never a special one): in its range while it has not fired, or a light
    // machine gun that used First Fire against an adjacent hex. A weapon out of order never joins.
    bool weaponJoins = false;
    if (present && inOrder && !special) {
        if (firstFire) {
            if (lightMg) weaponJoins = (d <= w->range && !w->firedDefensive) || (d == 1 && w->firedFirstFire && w->firedDefensive);
            else if (rifle) weaponJoins = d <= w->range && !w->firedFirstFire && !w->firedDefensive;
        } else {
            weaponJoins = (d <= w->range && !w->firedFirstFire && !w->firedDefensive) ||
                          (d == 1 && lightMg && w->firedFirstFire && !w->firedDefensive);
        }
    }
    if (weaponOnly) {
        if (weaponJoins) Add_Weapon(sw);
        return true;
    }
    bool unitJoins;
    if (firstFire) {
        const bool usedFirst = (u.unitClass == UNIT_HALF_SQUAD || u.unitClass == UNIT_LEADER) && u.firstFire;
        unitJoins = (d <= u.normalRange && !u.finalFire && !(usedFirst && weaponJoins)) ||
                    (d == 1 && u.firstFire && u.finalFire);
    } else {
        unitJoins = (d <= u.normalRange && !u.firstFire && !u.finalFire) || (d == 1 && u.firstFire && !u.finalFire);
    }
    if (unitJoins) Add_Unit(n);
    if (weaponJoins) Add_Weapon(sw);
    return true;
}

} // namespace gh
