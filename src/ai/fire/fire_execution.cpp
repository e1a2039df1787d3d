#include "ai/fire/fire_execution.h"

#include <algorithm>
#include <iterator>

#include "ai/estimate/attack_codes.h"
#include "ai/fire/fire_execution_passes.h"
#include "ai/fire/target_pickers.h"
#include "ai/shared/order_codes.h"
#include "ai/shared/search_step.h"
#include "ai/target_search/search_wrappers.h"
#include "board/afv_classes.h"
#include "board/covered_arcs.h"
#include "board/hex_piece_state.h"
#include "board/hex_stack_queries.h"
#include "board/los_trace.h"
#include "board/mortar_range.h"
#include "board/unit_queries.h"
#include "board/weapon_classes.h"
#include "game/game.h"
#include "game/step_result.h"
#include "rules/fire/ordnance/to_hit_numbers.h"
#include "rules/fire/vehicles/main_armament.h"
#include "rules/movement/covered_arc_commands.h"
#include "rules/movement/hull_turret.h"
#include "rules/selection/selection.h"
#include "rules/turn/computer_step_protocol.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {

// No weapon fires again and again for ever: a loop that keeps firing while the weapon keeps its
// rate of fire stops after this many turns even when every shot kept it.
inline constexpr int REPEAT_CAP = 64;

namespace {

constexpr int PASSES = 12;

bool In(int code, int first, int last) { return code >= first && code <= last; }

// The ammunition of an armour-piercing attack code (AFV 3521-3524, gun 3515-3518).
int Ammunition_Of(int offset)
{
    static constexpr int AMMO[] = {AFV_AMMO_AP, AFV_AMMO_APCR, AFV_AMMO_APDS, AFV_AMMO_HEAT};
    return AMMO[offset];
}

// The AA machine gun may fire as the crew sits: the JgdPz 38(t) buttoned up, every other vehicle
// with its crew exposed.
bool AA_Crew_Allows(const AfvRecord& v) { return v.typeCode == 5036 ? !v.crewExposed : v.crewExposed != 0; }

int16_t* Mg_Order(AfvRecord& v, int mg)
{
    return mg == AFV_WEAPON_BOW ? v.bowMgOrder : mg == AFV_WEAPON_COAX ? v.coaxMgOrder : v.aaMgOrder;
}

// The ammunition of the shot just made has run out (HE or the armour-piercing kind of the code).
bool Ma_Ammunition_Out(const AfvRecord& v, int code)
{
    switch (code) {
    case ATTACK_MA_HE: return v.outOfHe;
    case ATTACK_MA_AP: return v.outOfAp;
    case ATTACK_MA_APCR: return v.outOfApcr;
    case ATTACK_MA_APDS: return v.outOfApds;
    case ATTACK_MA_HEAT: return v.outOfHeat;
    default: return false;
    }
}

bool Gun_Ammunition_Out(const OrdnanceRecord& o, int code)
{
    switch (code) {
    case ATTACK_ORD_HE: return o.heExhausted;
    case ATTACK_ORD_AP: return o.apExhausted;
    case ATTACK_ORD_APCR: return o.apcrExhausted;
    case ATTACK_ORD_APDS: return o.apdsExhausted;
    case ATTACK_ORD_HEAT: return o.heatExhausted;
    default: return false;
    }
}

const AfvMgRecord& Mg_Of(const AfvRecord& v, int mg)
{
    return mg == AFV_WEAPON_BOW ? v.bowMg : mg == AFV_WEAPON_COAX ? v.coaxMg : v.aaMg;
}

} // namespace

ShotWatch::ShotWatch(const Game& g) : g(g), state(g.dice.state()), seedPending(g.dice.seed_pending()) {}

bool ShotWatch::Resolved() const { return g.dice.state() != state || g.dice.seed_pending() != seedPending; }

FireExecution::FireExecution(Game& g, FireSegmentKind kind)
    : g(g), doc(g.doc), profile(Fire_Segment_Profile(kind)), rules(profile.exec), fire(profile.routines),
      defensive(profile.marks == FiredMarks::Defensive), firstFire(kind == FireSegmentKind::DefensiveFirstFire),
      computer(Get_Computer_Side(g.doc)), human(Get_Human_Side(g.doc))
{
}

// --- the frame

int FireExecution::Step()
{
    if (rules.artilleryFlag >= 0 && g.ui.computerOBAFlags[rules.artilleryFlag]) {
        // The computer's artillery attack has just been shown: this step only lets it be seen.
        g.ui.computerOBAFlags[rules.artilleryFlag] = 0;
        return Computer_Fire_Step_Pause(g);
    }
    for (int pass = 1; pass <= PASSES; ++pass) {
        for (int y = 0; y < MAP_ROWS; ++y) {
            for (int x = 0; x < MAP_COLUMNS; ++x) {
                if (doc.hex(x, y).aiHandled[pass - 1] || !Hex_Takes_Part(pass, x, y)) continue;
                if (!Run_Pass(pass, x, y)) continue;
                doc.hex(x, y).aiHandled[pass - 1] = 1;
                // The pause may run the next steps at once: they fire, so the searches of this
                // step share nothing with theirs.
                End_Search_Step();
                return Computer_Fire_Step_Pause(g);
            }
        }
    }
    End_Search_Step();
    for (auto& column : doc.hexes)
        for (HexRecord& hex : column)
            for (int k = 0; k < PASSES; ++k) hex.aiHandled[k] = 0;
    return STEP_DONE;
}

int FireExecution::Fire_All(int limit, int moverX, int moverY)
{
    shotLimit = limit;
    mover = {moverX, moverY};
    result = 1;
    for (int pass = 1; pass <= PASSES; ++pass)
        for (int y = 0; y < MAP_ROWS; ++y)
            for (int x = 0; x < MAP_COLUMNS; ++x)
                if (Hex_Takes_Part(pass, x, y)) Run_Pass(pass, x, y);
    End_Search_Step();
    return result;
}

bool FireExecution::Hex_Takes_Part(int pass, int x, int y) const
{
    if (doc.hex(x, y).control != computer) return false;
    const bool pieces = pass <= 3 ? Hex_Has_AFV_Of_Side(doc, x, y, computer) : Hex_Has_Unit_Of_Side(doc, x, y, computer);
    // The computer fires when it acts, and in the human's Movement segment as the defender.
    return pieces && (firstFire ? doc.otherSide == computer : doc.phasingSide == computer);
}

bool FireExecution::Run_Pass(int pass, int x, int y)
{
    // The target checks, pickers and searches from here to the next shot see the same board:
    // they share one search step (the human side's hexes, covered arcs, lines of sight).
    if (!searchStep) searchStep.emplace(g);
    switch (pass) {
    case 1: return Vehicle_Pass(x, y, false);
    case 2: return Vehicle_Pass(x, y, true);
    case 3: return Halftrack_Pass(x, y);
    case 4: return Gun_Pass(x, y);
    case 5: return Light_Mortar_Pass(x, y);
    case 10: return Group_Pass(x, y, true);
    case 12: return Group_Pass(x, y, false);
    default: return Single_Weapon_Pass(pass, x, y);
    }
}

void FireExecution::End_Search_Step() { searchStep.reset(); }

// --- targets

bool FireExecution::Found(const HexPair& hex) const { return hex.x != doc.noHexX || hex.y != doc.noHexY; }

HexPair FireExecution::Gone() const { return {doc.noHexX, doc.noHexY}; }

bool FireExecution::In_Grid(const HexPair& hex) const
{
    return hex.x >= 0 && hex.x < MAP_COLUMNS && hex.y >= 0 && hex.y < MAP_ROWS;
}

// The planned target tested again by its code: the no hex when it no longer holds what the code
// is aimed at. In Defensive First Fire only pieces that have just moved are targets.
HexPair FireExecution::Check_Target(int code, HexPair t, int afv, int gun) const
{
    if (!In_Grid(t)) return Gone();
    const int x = t.x, y = t.y;
    const auto unit = [&] {
        return firstFire ? Hex_Has_Moved_Unbroken_Unit_Of_Side(doc, x, y, human) : Hex_Has_Unit_Of_Side(doc, x, y, human);
    };
    const auto vehicle = [&] {
        return firstFire ? Hex_Has_Moved_Side_AFV(doc, x, y, human) : Hex_Has_AFV_Of_Side(doc, x, y, human);
    };
    const auto exposed = [&] {
        return firstFire ? Hex_Has_Moved_Exposed_Side_AFV(doc, x, y, human) : Hex_Has_Exposed_Side_AFV(doc, x, y, human);
    };
    const AfvRecord* v = afv != NONE ? &doc.afvs[afv] : nullptr;
    const OrdnanceRecord* o = gun != NONE ? &doc.ordnance[gun] : nullptr;
    bool holds = false;
    switch (code) {
    case ATTACK_MA_HE: case ATTACK_ORD_HE: case ATTACK_BOW_MG: case ATTACK_COAX_MG: case ATTACK_AA_MG:
    case ORDER_FIRE_GROUP_HEX: case ORDER_MG_GROUP_HEX: case ORDER_FT_HEX: case ORDER_SW_HEX:
        holds = unit();
        break;
    case ATTACK_MA_MTR: case ATTACK_ORD_MTR: case ORDER_LIGHT_MORTAR:
        holds = unit() || vehicle();
        if (code == ATTACK_MA_MTR && v && v->outOfHe) holds = false;
        break;
    case ATTACK_MA_AP: case ATTACK_MA_APCR: case ATTACK_MA_APDS: case ATTACK_MA_HEAT:
    case ATTACK_ORD_AP: case ATTACK_ORD_APCR: case ATTACK_ORD_APDS: case ATTACK_ORD_HEAT:
    case ORDER_ATR_AFV: case ORDER_FT_AFV: case ORDER_LATW_AFV:
        holds = vehicle();
        if (v && In(code, ATTACK_MA_AP, ATTACK_MA_HEAT) && Ma_Ammunition_Out(*v, code)) holds = false;
        break;
    case ATTACK_BOW_MG_VS_AFV: case ATTACK_COAX_MG_VS_AFV: case ATTACK_AA_MG_VS_AFV:
    case ORDER_FIRE_GROUP_AFV: case ORDER_MG_GROUP_AFV:
        holds = exposed();
        break;
    case ATTACK_MA_SMOKE: case ATTACK_MA_WP:
        holds = v && !(code == ATTACK_MA_SMOKE ? v->outOfSmoke : v->outOfWp) && doc.hex(x, y).smoke == NONE;
        break;
    case ATTACK_ORD_SMOKE: case ATTACK_ORD_WP:
        holds = o && !(code == ATTACK_ORD_SMOKE ? o->smokeExhausted : o->wpExhausted) && doc.hex(x, y).smoke == NONE;
        break;
    default: break;  // ORDER_STAY and the rest: a fresh target is picked
    }
    return holds ? t : Gone();
}

// --- readiness

bool FireExecution::Unit_Able(int n) const
{
    if (n == NONE || n < 0 || n >= UNIT_RECORDS) return false;
    const UnitRecord& u = doc.units[n];
    return !u.eliminated && u.onMap && !u.exitedMap && !u.closeCombat && !u.melee && !u.broken;
}

// The unit has not yet used the segment's own fire.
bool FireExecution::Unit_Fresh(const UnitRecord& u) const { return defensive ? !u.firstFire && !u.finalFire : !u.fired; }

bool FireExecution::Weapon_Present(int sw) const { return sw != NONE && sw >= 0 && sw < SUPPORT_WEAPON_RECORDS; }

bool FireExecution::Weapon_Fired(const SupportWeaponRecord& w) const
{
    return defensive ? w.firedFirstFire || w.firedDefensive : w.firedFire != 0;
}

// Possessed, in play and in order, and not yet fired in the segment; with movedHolds, in Advancing
// Fire, also not moved (a light mortar or machine gun cannot fire after moving).
bool FireExecution::Weapon_Usable(int sw, bool movedHolds) const
{
    if (!Weapon_Present(sw)) return false;
    const SupportWeaponRecord& w = doc.supportWeapons[sw];
    return w.possessed && !w.exitedMap && !w.eliminated && !w.malfunctioned && !Weapon_Fired(w) &&
           !(movedHolds && rules.unmovedWeapons && w.moveMode != NONE);
}

bool FireExecution::Vehicle_Ready(int afv) const
{
    const AfvRecord& v = doc.afvs[afv];
    return !v.eliminated && v.onMap && !v.exitedMap && !v.ccFlag && !v.meleeHeld && !v.stunned && !v.stunnedSevere &&
           !v.shocked && !v.unconfirmedKill;
}

bool FireExecution::Mg_Ready(const AfvRecord& v, int mg) const
{
    const AfvMgRecord& m = Mg_Of(v, mg);
    return m.firepower != NONE && !m.disabled && !m.malfunctioned && (defensive ? !m.firstFired && !m.finalFired : !m.fired);
}

bool FireExecution::Ma_Used(const AfvRecord& v) const
{
    return defensive ? v.maDefensiveFirstFired || v.maDefensiveFired : v.maFired != 0;
}

// --- the shot

void FireExecution::Select_Vehicle(int afv)
{
    doc.selAfv = uint16_t(afv);
    doc.selAfvChosen = 1;
}

// The weapon alone, with the hex's directing leader when `directed`.
void FireExecution::Select_Weapon(int sw, bool directed, int x, int y)
{
    doc.selSupportWeapons[0] = uint16_t(sw);
    doc.selSupportWeaponChosen[0] = 1;
    doc.actingLeader = NONE;
    if (!directed) return;
    doc.actingLeader = int16_t(Choose_Directing_Leader(g, x, y));
    if (doc.actingLeader == NONE) return;
    doc.selUnits[0] = uint16_t(doc.actingLeader);
    doc.selUnitChosen[0] = 1;
}

// The turn an arc-change code asks for, one hexside at a time, each shown for half a second.
void FireExecution::Turn(int code, void (*plus)(Game&), void (*minus)(Game&))
{
    End_Search_Step();  // the turn changes the board the searches saw
    int steps = 0;
    void (*step)(Game&) = plus;
    switch (code) {
    case ARC_TURN_PLUS_1: steps = 1; break;
    case ARC_TURN_PLUS_2: steps = 2; break;
    case ARC_TURN_3: steps = 3; break;
    case ARC_TURN_MINUS_1: steps = 1, step = minus; break;
    case ARC_TURN_MINUS_2: steps = 2, step = minus; break;
    default: break;  // ARC_TURN_MINUS_3 and the rest turn nothing
    }
    for (int i = 0; i < steps; ++i) {
        step(g);
        g.view.Draw_Map();
        g.view.Pause(500);
    }
}

// Brings the target into view and sets the firer's and the target hex the fire routine reads.
void FireExecution::Shoot(HexPair firer, HexPair target, int weapon)
{
    End_Search_Step();  // the shot changes the board the searches saw
    if (!doc.hex(target.x, target.y).onScreen) g.view.Center_Map_On_Hex(target.x, target.y);
    g.ui.selectedHex = firer;
    g.ui.targetHex = target;
    doc.areaDisplay = 1;
    shotWeapon = weapon;
    if (g.computer.shotWatch) g.computer.shotWatch(g, false, weapon, g.computer.shotWatchContext);
}

// After every Defensive First Fire shot the mover's hex is deselected, so the human's move goes on.
void FireExecution::After_Shot()
{
    if (g.computer.shotWatch) g.computer.shotWatch(g, true, shotWeapon, g.computer.shotWatchContext);
    shotWeapon = NONE;
    if (!firstFire) return;
    Deselect_Hex(g, mover.x, mover.y);
    result = 2;
}

// An attempt that fires nothing counts as a shot of Defensive First Fire all the same.
void FireExecution::Count_Attempt()
{
    if (!firstFire) return;
    Deselect_Hex(g, mover.x, mover.y);
    result = 2;
}

bool FireExecution::Limit_Reached(int shots) const { return firstFire && shots >= shotLimit; }

void FireExecution::Add_Unit(int unit)
{
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        if (doc.selUnits[i] != NONE) continue;
        doc.selUnits[i] = uint16_t(unit);
        doc.selUnitChosen[i] = 1;
        anyAdded = true;
        return;
    }
}

void FireExecution::Add_Weapon(int sw)
{
    for (int i = 0; i < SUPPORT_WEAPON_RECORDS; ++i) {
        if (doc.selSupportWeapons[i] != NONE) continue;
        doc.selSupportWeapons[i] = uint16_t(sw);
        doc.selSupportWeaponChosen[i] = 1;
        anyAdded = true;
        return;
    }
}

void FireExecution::Add_Directing_Leader(HexPair firerHex)
{
    doc.actingLeader = int16_t(Choose_Directing_Leader(g, firerHex.x, firerHex.y));
    if (doc.actingLeader != NONE) Add_Unit(doc.actingLeader);
}

// --- passes 1 and 2: the main armament while it keeps its rate of fire, then the machine guns

bool FireExecution::Vehicle_Pass(int x, int y, bool hull)
{
    const int afv = doc.hex(x, y).afv;
    if (afv == NONE || afv < 0 || afv >= AFV_RECORDS) return false;
    const AfvRecord& v = doc.afvs[afv];
    if (!hull && !Is_AFV_Turreted_Tank(doc, afv) && !Is_AFV_Turreted_Armoured_Car(doc, afv)) return false;
    if (hull) {
        if (!Is_AFV_Hull_Mounted(doc, afv) || Is_AFV_MG_Halftrack(doc, afv)) return false;
        // A hull-aimed vehicle fires only open, or with its crew exposed.
        if (!(v.topKind == 303 || (v.topKind == 302 && v.crewExposed))) return false;
    }
    const int maShots = Main_Armament(afv, x, y, hull);
    // In Defensive First Fire the machine guns have their turn only while the main armament
    // left some of the move's shots unused.
    if (!Limit_Reached(maShots)) Machine_Guns(afv, x, y, hull);
    return maShots > 0;
}

int FireExecution::Main_Armament(int afv, int x, int y, bool hull)
{
    AfvRecord& v = doc.afvs[afv];
    int16_t& arc = hull ? v.hullArcChange : v.turretArcChange;
    int shots = 0;
    for (int turn = 0; turn < REPEAT_CAP; ++turn) {
        Clear_Selection_Lists(g);
        if (doc.hex(x, y).afv != afv || !Vehicle_Ready(afv) || v.maMalfunctioned || v.maDisabled || Ma_Used(v)) break;
        const int order = v.aiOrder;
        const bool smokeOrder = order == ATTACK_MA_SMOKE || order == ATTACK_MA_WP;
        if (!In(order, ATTACK_MA_HE, ATTACK_MA_HEAT) && !(rules.maSmoke && smokeOrder)) break;
        if (Limit_Reached(shots)) break;
        HexPair t = Check_Target(order, {v.aiTargetX, v.aiTargetY}, afv, NONE);
        if (Found(t) && !firstFire && !Check_LOS(g, 0, x, y, t.x, t.y)) t = Gone();
        if (!Found(t)) t = Pick_AFV_MA_Target(g, afv);
        if (!Found(t)) break;
        const int code = v.aiOrder;  // the picker may have given a new attack
        ++shots;
        if (!In(code, ATTACK_MA_HE, ATTACK_MA_HEAT) && !(rules.maSmoke && (code == ATTACK_MA_SMOKE || code == ATTACK_MA_WP))) {
            // Re-targeting gave an attack this segment does not fire: the attempt counts all the same.
            arc = NONE;
            Count_Attempt();
            continue;
        }
        const ShotWatch watch(g);
        Select_Vehicle(afv);
        if (hull) Turn(arc, OnRotateCA_A, OnRotateCA_D);
        else Turn(arc, Rotate_Turret_Key_Q, Rotate_Turret_Key_E);
        Shoot({x, y}, t, AFV_WEAPON_MA);
        switch (code) {
        case ATTACK_MA_HE: fire.maVsInfantry(g, x, y, t.x, t.y); break;
        case ATTACK_MA_MTR: fire.maArea(g, x, y, t.x, t.y); break;
        case ATTACK_MA_SMOKE: fire.maSmokeWp(g, TARGET_SMOKE, x, y, t.x, t.y); break;
        case ATTACK_MA_WP: fire.maSmokeWp(g, TARGET_WP, x, y, t.x, t.y); break;
        default: fire.maVsAfv(g, Ammunition_Of(code - ATTACK_MA_AP), x, y, t.x, t.y); break;
        }
        After_Shot();
        if (rules.searchAfterExhausted && !v.maFired && Ma_Ammunition_Out(v, code)) {
            // The ammunition ran out while the gun kept its rate of fire: a new target for it.
            const bool found = Found(hull ? Find_AFV_MA_AFV_Target_Hull(g, afv, human)
                                          : Find_AFV_MA_AFV_Target_Turret(g, afv, human)) ||
                               Found(hull ? Find_AFV_MA_Hex_Target_Hull(g, afv) : Find_AFV_MA_Hex_Target_Turret(g, afv));
            if (!found) v.aiOrder = ORDER_NO_TARGET;
        }
        arc = NONE;
        if (!watch.Resolved()) break;  // the fire routine refused the shot: it would refuse it again
    }
    Clear_Selection_Lists(g);
    return shots;
}

void FireExecution::Machine_Guns(int afv, int x, int y, bool hull)
{
    AfvRecord& v = doc.afvs[afv];
    if (doc.hex(x, y).afv != afv || !Vehicle_Ready(afv)) return;
    static constexpr int GUNS[] = {AFV_WEAPON_COAX, AFV_WEAPON_BOW, AFV_WEAPON_AAMG};
    for (int mg : GUNS) {
        Clear_Selection_Lists(g);
        if (!Mg_Ready(v, mg)) continue;
        if (rules.mgHeldByMissionOrder && v.aiOrder == ORDER_AFV_TO_MISSION_HEX) continue;
        int16_t* order = Mg_Order(v, mg);
        HexPair t = Check_Target(order[0], {order[1], order[2]}, afv, NONE);
        // The gun must bear on its target where it stands: the bow gun (and in the hull pass the
        // coaxial gun, and the AA gun of the assault guns) along the hull, the coaxial gun of a
        // turret along the turret.
        bool inArc = true;
        if (Found(t)) {
            if (mg == AFV_WEAPON_BOW || (hull && mg == AFV_WEAPON_COAX) || (hull && mg == AFV_WEAPON_AAMG && AA_MG_Turns_With_Hull(v.typeCode)))
                inArc = Hull_Arc_Contains(doc, afv, t.x, t.y);
            else if (!hull && mg == AFV_WEAPON_COAX && rules.coaxInTurretArc)
                inArc = Turret_Arc_Contains(doc, afv, t.x, t.y);
        }
        if (!Found(t) || !inArc) t = Pick_AFV_MG_Target(g, afv, mg);
        // A target that needs the hull turned is not for a machine gun of this pass.
        if (v.hullArcChange != NONE) {
            t = Gone();
            v.hullArcChange = NONE;
        }
        if (!Found(t)) continue;
        if (mg == AFV_WEAPON_AAMG && !AA_Crew_Allows(v)) {
            if (!hull || rules.aaRefusalClearsHullLog) g.view.Log_Clear();
            continue;
        }
        Select_Vehicle(afv);
        if (!hull) Turn(v.turretArcChange, Rotate_Turret_Key_Q, Rotate_Turret_Key_E);
        Shoot({x, y}, t, mg);
        fire.mg(g, mg, x, y, t.x, t.y);
        After_Shot();
        if (!hull) v.turretArcChange = NONE;
    }
    Clear_Selection_Lists(g);
}

// --- pass 3: the two machine guns of an MG halftrack, cycle after cycle

bool FireExecution::Halftrack_Pass(int x, int y)
{
    const int afv = doc.hex(x, y).afv;
    if (afv == NONE || afv < 0 || afv >= AFV_RECORDS) return false;
    AfvRecord& v = doc.afvs[afv];
    const auto eligible = [&] {
        return doc.hex(x, y).afv == afv && Is_AFV_MG_Halftrack(doc, afv) && Vehicle_Ready(afv) && v.topKind == 302 &&
               v.crewExposed;
    };
    bool fired = false;
    int shots = 0;
    for (int cycle = 0; cycle < REPEAT_CAP && eligible(); ++cycle) {
        const bool oneReady = Mg_Ready(v, AFV_WEAPON_COAX) || Mg_Ready(v, AFV_WEAPON_AAMG);
        if (rules.halftrack != HalftrackCycles::Defensive && !oneReady) break;
        if (Limit_Reached(shots)) break;
        const ShotWatch watch(g);
        bool last = false;
        for (int mg : {AFV_WEAPON_COAX, AFV_WEAPON_AAMG}) {
            Clear_Selection_Lists(g);
            const bool ready = Mg_Ready(v, mg);
            const bool held = rules.mgHeldByMissionOrder && v.aiOrder == ORDER_AFV_TO_MISSION_HEX;
            if (!ready || held) {
                switch (rules.halftrack) {
                case HalftrackCycles::Fire: last = last || mg == AFV_WEAPON_AAMG || ready; break;
                case HalftrackCycles::Defensive: last = last || mg == AFV_WEAPON_AAMG; break;
                default: break;
                }
                continue;
            }
            int16_t* order = Mg_Order(v, mg);
            HexPair t = Check_Target(order[0], {order[1], order[2]}, afv, NONE);
            if (!Found(t) || (mg == AFV_WEAPON_COAX && !Hull_Arc_Contains(doc, afv, t.x, t.y)))
                t = Pick_AFV_MG_Target(g, afv, mg);
            if (!Found(t)) {
                last = true;
                continue;
            }
            fired = true;
            if (mg == AFV_WEAPON_AAMG && !AA_Crew_Allows(v)) {
                if (rules.aaRefusalClearsHullLog) g.view.Log_Clear();
                continue;
            }
            Select_Vehicle(afv);
            Turn(v.hullArcChange, OnRotateCA_A, OnRotateCA_D);
            Shoot({x, y}, t, mg);
            fire.mg(g, mg, x, y, t.x, t.y);
            ++shots;
            After_Shot();
            v.hullArcChange = NONE;
        }
        if (last || !watch.Resolved()) break;
    }
    Clear_Selection_Lists(g);
    return fired;
}

// --- pass 4: guns, a crew firing again while its gun keeps its rate of fire

bool FireExecution::Gun_Pass(int x, int y)
{
    bool any = false;
    for (int slot = 0; slot < HEX_UNIT_SLOTS; ++slot) {
        const uint16_t unit = doc.hex(x, y).units[slot];
        if (unit == NONE) continue;
        if (Gun_Slot(unit, x, y)) {
            any = true;
            // The hex has fired its gun: no other gun of the hex fires in this segment.
            if (rules.stepwise) return true;
        }
    }
    return any;
}

bool FireExecution::Gun_Slot(int n, int x, int y)
{
    bool fired = false;
    int shots = 0;
    for (int turn = 0; turn < REPEAT_CAP; ++turn) {
        Clear_Selection_Lists(g);
        if (!Unit_Able(n)) break;
        UnitRecord& u = doc.units[n];
        const int order = u.aiOrder;
        const bool smokeOrder = order == ATTACK_ORD_SMOKE || order == ATTACK_ORD_WP;
        if (!In(order, ATTACK_ORD_HE, ATTACK_ORD_HEAT) && !(rules.gunSmoke && smokeOrder)) break;
        if (!Is_Crew_Type(u.unitType) || u.ordnance == NONE || u.ordnance >= ORDNANCE_RECORDS || !Unit_Fresh(u)) break;
        const int gun = u.ordnance;
        OrdnanceRecord& o = doc.ordnance[gun];
        if (!o.possessed || o.eliminated || o.exitedMap || o.malfunctioned) break;
        if (defensive ? (o.firedFirstFire || o.firedDefensive || (rules.gunSpecialHolds && o.firedSpecial)) : o.firedFire != 0)
            break;
        if (rules.unmovedWeapons && o.moveMode != NONE) break;
        if (Limit_Reached(shots)) break;
        HexPair t = Check_Target(order, {u.aiTargetX, u.aiTargetY}, NONE, gun);
        if (!Found(t)) t = Pick_Gun_Target(g, n, gun);
        if (!Found(t)) break;
        const int code = u.aiOrder;
        ++shots;
        fired = true;
        const bool mortarPath = Check_Ordnance_Mortar_Range(g, gun, 0, x, y, t.x, t.y);
        const bool smokeCode = code == ATTACK_ORD_SMOKE || code == ATTACK_ORD_WP;
        if (!mortarPath && !In(code, ATTACK_ORD_HE, ATTACK_ORD_HEAT) && !(rules.gunSmoke && smokeCode)) {
            // Re-targeting gave an attack this segment does not fire: the attempt counts all the same.
            u.gunArcChange = NONE;
            Count_Attempt();
            continue;
        }
        const ShotWatch watch(g);
        doc.selOrdnance[0] = uint16_t(gun);
        doc.selOrdnanceChosen[0] = 1;
        Turn(u.gunArcChange, OnRotateCA_A, OnRotateCA_D);
        Shoot({x, y}, t);
        const int smoke = code == ATTACK_ORD_SMOKE ? 1 : 0;
        if (mortarPath) {
            // Where the segment has no Smoke or WP routine, a mortar in range fires at the area.
            if (smokeCode && fire.mortarSmokeWp)
                fire.mortarSmokeWp(g, smoke, x, y, t.x, t.y);
            else fire.mortarArea(g, x, y, t.x, t.y);
        } else if (code == ATTACK_ORD_HE) {
            fire.ordVsInfantry(g, x, y, t.x, t.y);
        } else if (code == ATTACK_ORD_MTR) {
            fire.ordArea(g, x, y, t.x, t.y);
        } else if (In(code, ATTACK_ORD_AP, ATTACK_ORD_HEAT)) {
            fire.ordVsAfv(g, Ammunition_Of(code - ATTACK_ORD_AP), x, y, t.x, t.y);
        } else {
            const FireRoutines::ShotWith routine = Is_AA_Gun(doc, gun)          ? fire.aaSmokeWp
                                                   : Is_AT_Gun(doc, gun)         ? fire.atSmokeWp
                                                   : Is_INF_Or_ART_Gun(doc, gun) ? fire.artSmokeWp
                                                                                 : nullptr;
            if (routine) routine(g, smoke, x, y, t.x, t.y);
        }
        After_Shot();
        const bool armour = In(code, ATTACK_ORD_AP, ATTACK_ORD_HEAT);
        if (rules.searchAfterExhausted && !mortarPath && (code == ATTACK_ORD_HE || armour) && !o.firedFire) {
            if (Gun_Ammunition_Out(o, code) && !Found(Find_Gun_AFV_Target(g, n, gun, human, 0)) && !Found(Find_Gun_Hex_Target(g, n, gun)))
                u.aiOrder = ORDER_NO_TARGET;
        }
        u.gunArcChange = NONE;
        if (!watch.Resolved()) break;
    }
    Clear_Selection_Lists(g);
    return fired;
}

// --- the entry points

int Computer_Execute_Fire(Game& g) { return FireExecution(g, FireSegmentKind::Fire).Step(); }
int Computer_Execute_Defensive_Fire(Game& g) { return FireExecution(g, FireSegmentKind::DefensiveFire).Step(); }
int Computer_Execute_Advancing_Fire(Game& g) { return FireExecution(g, FireSegmentKind::AdvancingFire).Step(); }

int Computer_Execute_Defensive_First_Fire(Game& g, int shotLimit, int x, int y)
{
    CQARVDoc& doc = g.doc;
    // The human's selection is put back afterwards; the gun list is left empty.
    uint16_t units[SELECTED_UNITS];
    int32_t unitChosen[SELECTED_UNITS];
    uint16_t weapons[SUPPORT_WEAPON_RECORDS];
    int32_t weaponChosen[SUPPORT_WEAPON_RECORDS];
    int32_t gunChosen[ORDNANCE_RECORDS];
    std::copy(std::begin(doc.selUnits), std::end(doc.selUnits), units);
    std::copy(std::begin(doc.selUnitChosen), std::end(doc.selUnitChosen), unitChosen);
    std::copy(std::begin(doc.selSupportWeapons), std::end(doc.selSupportWeapons), weapons);
    std::copy(std::begin(doc.selSupportWeaponChosen), std::end(doc.selSupportWeaponChosen), weaponChosen);
    std::copy(std::begin(doc.selOrdnanceChosen), std::end(doc.selOrdnanceChosen), gunChosen);
    std::fill(std::begin(doc.selOrdnance), std::end(doc.selOrdnance), uint16_t(NONE));
    const uint16_t afv = doc.selAfv;
    const int32_t afvChosen = doc.selAfvChosen;
    const int16_t leader = doc.actingLeader;

    g.view.Log_Clear();
    const int result = FireExecution(g, FireSegmentKind::DefensiveFirstFire).Fire_All(shotLimit, x, y);

    std::copy(std::begin(units), std::end(units), doc.selUnits);
    std::copy(std::begin(unitChosen), std::end(unitChosen), doc.selUnitChosen);
    std::copy(std::begin(weapons), std::end(weapons), doc.selSupportWeapons);
    std::copy(std::begin(weaponChosen), std::end(weaponChosen), doc.selSupportWeaponChosen);
    std::copy(std::begin(gunChosen), std::end(gunChosen), doc.selOrdnanceChosen);
    std::fill(std::begin(doc.selOrdnance), std::end(doc.selOrdnance), uint16_t(NONE));
    doc.selAfv = afv;
    doc.selAfvChosen = afvChosen;
    doc.actingLeader = leader;
    return result;
}

} // namespace gh
