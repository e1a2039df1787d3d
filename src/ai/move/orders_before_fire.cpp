/*
 * Sets the computer's orders before fire and movement. Computer_Reset_Orders and
 * Computer_Reset_Fire clear per-turn order, command and fire state.
 * Computer_Set_Move_Or_Stay_Orders rolls two dice for each computer-controlled hex and turns
 * posture, mission and roll into ORDER_MOVE or ORDER_STAY. A doubles roll may freeze pieces,
 * leaving them out of command and marked as having fired. Computer_Set_Move_Destinations then
 * turns ORDER_MOVE into a concrete order and target hex, so it needs the move-or-stay orders to be
 * set first. The movement step reads the orders it leaves.
 */
#include "ai/move/orders_before_fire.h"

#include "ai/estimate/group_support.h"
#include "ai/move/afv_actions.h"
#include "ai/move/movement_groups.h"
#include "ai/shared/map_scan.h"
#include "ai/shared/order_codes.h"
#include "ai/target_search/eligibility.h"
#include "board/afv_classes.h"
#include "board/hex_occupancy.h"
#include "board/hex_stack_queries.h"
#include "board/unit_queries.h"
#include "board/weapon_classes.h"
#include "board/weapon_predicates.h"
#include "game/game.h"
#include "rules/selection/selection.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

bool Unit_In_Play(const UnitRecord& u)
{
    // Broken units still count as in play here; callers test broken separately.
    return u.onMap && !u.eliminated && !u.exitedMap && !u.closeCombat && !u.melee;
}

bool AFV_In_Play(const AfvRecord& v)
{
    return v.onMap && !v.eliminated && !v.exitedMap && !v.ccFlag && !v.meleeHeld;
}

bool AFV_Able(const AfvRecord& v)
{
    // An able vehicle is in play and has no stunned, shocked or unconfirmed-kill state.
    return AFV_In_Play(v) && !v.stunned && !v.stunnedSevere && !v.shocked && !v.unconfirmedKill;
}

bool AFV_Immobile(const AfvRecord& v) { return v.immobilized || v.bogged || v.mired; }

template <class Record>
void Drop_Rate_Of_Fire_And_Acquisition(Record& weapon)
{
    // Clears the kept rate of fire and the acquired target together with its acquisition level.
    weapon.keepsRof = 0;
    weapon.acquiredX = NONE;
    weapon.acquiredY = NONE;
    weapon.acquisition = 0;
}

// The refresh that ends the resets: the selection reloaded from the selected hex, the map redrawn.
void Refresh_Selection_And_Map(Game& g)
{
    // Turns the area display off before reselecting, then redraws the units and the map.
    g.doc.areaDisplay = 0;
    Select_Hex(g, g.ui.selectedHex.x, g.ui.selectedHex.y);
    g.view.Display_Hex_Units();
    g.view.Draw_Map();
}

// The mission hex a piece may go for: it holds a human piece, or nothing at all.
bool Mission_Hex_Open(const CQARVDoc& doc, int x, int y)
{
    // A hex holding only computer pieces is not open.
    return Valid_Hex_Has_Piece_Of_Side(doc, x, y, Get_Human_Side(doc)) || Hex_Is_Empty(doc, x, y);
}

// A vehicle's mission hex: no human vehicle there and not empty closes it.
bool Mission_Hex_Closed_To_AFV(const CQARVDoc& doc, int x, int y)
{
    // Example: a hex with only human infantry is closed to a vehicle, though Mission_Hex_Open
    // calls it open for units.
    return !Valid_Hex_Has_AFV_Of_Side(doc, x, y, Get_Human_Side(doc)) && !Hex_Is_Empty(doc, x, y);
}

bool Is_Gun_Crew(const CQARVDoc& doc, const UnitRecord& u) { return Is_Crew_Unit(doc, u.id) && u.ordnance != NONE; }

// The order of a unit of a computer hex in the coming player turn; `total` is the hex's roll.
void Unit_Move_Or_Stay(const CQARVDoc& doc, UnitRecord& u, Posture posture, int total)
{
    const Nationality computer = Get_Computer_Side(doc);
    const Mission m = u.aiMission;
    const bool crew = Is_Gun_Crew(doc, u);
    if (doc.phasingSide == computer) {
        const auto missionTest = [&] {
            // Moves only while the mission hex is open; otherwise the unit stays.
            return Mission_Hex_Open(doc, u.aiMissionX(), u.aiMissionY()) ? ORDER_MOVE : ORDER_STAY;
        };
        if (posture == POSTURE_ADVANCE && m == MISSION_TAKE_HEX) u.aiOrder = missionTest();
        else if (posture == POSTURE_ADVANCE || m == MISSION_ADVANCE) u.aiOrder = crew ? ORDER_STAY : ORDER_MOVE;
        // Hold comes after the Advance rules and overrides them (a unit sent to advance under
        // Hold moves only on a low roll).
        if (posture == POSTURE_HOLD) {
            if (m == MISSION_HOLD_HEX) u.aiOrder = missionTest();
            else u.aiOrder = (total >= 2 && total <= 4 && !crew) ? ORDER_MOVE : ORDER_STAY;
        }
    } else if (doc.otherSide == computer) {
        // On the non-phasing turn these pieces stay; others keep whatever order they had.
        if (posture == POSTURE_ADVANCE || m == MISSION_ADVANCE || posture == POSTURE_HOLD) u.aiOrder = ORDER_STAY;
    }
}

void AFV_Move_Or_Stay(const CQARVDoc& doc, AfvRecord& v, Posture posture, int total)
{
    const Nationality computer = Get_Computer_Side(doc);
    const Mission m = v.mission;
    const bool immobile = AFV_Immobile(v);
    if (doc.phasingSide == computer) {
        const bool closed = Mission_Hex_Closed_To_AFV(doc, v.missionX, v.missionY);
        // An immobile vehicle stays even when its mission hex is open.
        if (posture == POSTURE_ADVANCE && m == MISSION_TAKE_HEX) v.aiOrder = (closed || immobile) ? ORDER_STAY : ORDER_MOVE;
        else if (posture == POSTURE_ADVANCE || m == MISSION_ADVANCE) v.aiOrder = immobile ? ORDER_STAY : ORDER_MOVE;
        if (posture == POSTURE_HOLD) {
            // The mission-hex test of Hold does not look at immobility.
            if (m == MISSION_HOLD_HEX) v.aiOrder = closed ? ORDER_STAY : ORDER_MOVE;
            else v.aiOrder = (total >= 2 && total <= 4 && !immobile) ? ORDER_MOVE : ORDER_STAY;
        }
    } else if (doc.otherSide == computer) {
        if (posture == POSTURE_ADVANCE || m == MISSION_ADVANCE || posture == POSTURE_HOLD) v.aiOrder = ORDER_STAY;
    }
}

bool Frozen_By_Doubles(const UnitRecord& u, int total)
{
    // Called only after doubles, so the total is even. Elite units and leaders freeze on 10 or 12,
    // first line on 6 or more, second line on 4 or more, and green or conscript units always. For
    // example, an elite unit on 8 is not frozen.
    if (total >= 10 && (u.quality == QUALITY_ELITE || u.unitClass == UNIT_LEADER)) return true;
    if (total > 5 && u.quality == QUALITY_FIRST_LINE) return true;
    if (total > 3 && u.quality == QUALITY_SECOND_LINE) return true;
    return u.quality == QUALITY_GREEN || u.quality == QUALITY_CONSCRIPT;
}

// Doubles freeze pieces only at these two difficulty settings.
bool Doubles_Count(const CQARVDoc& doc) { return doc.difficulty == DIFF_EASY || doc.difficulty == DIFF_HARD; }

// A frozen unit is out of command for the turn and counts as having fired in the segments of
// its side's role.
void Freeze_Unit(Game& g, UnitRecord& u)
{
    CQARVDoc& doc = g.doc;
    // An index outside the record range means no weapon, and the fire marks below are skipped for
    // it.
    SupportWeaponRecord* sw = u.supportWeapon < SUPPORT_WEAPON_RECORDS ? &doc.supportWeapons[u.supportWeapon] : nullptr;
    OrdnanceRecord* gun = u.ordnance < ORDNANCE_RECORDS ? &doc.ordnance[u.ordnance] : nullptr;
    const bool leader = u.unitClass == UNIT_LEADER;
    u.outOfCommand = 1;
    u.aiOrder = ORDER_STAY;
    // The non-phasing side is marked in its first and final fire segments, the phasing side in its
    // fire. A flame thrower is marked for first fire only.
    if (u.side == doc.otherSide) {
        u.firstFire = u.finalFire = u.finalFireMark = 1;
        if (leader) u.leaderBusy = 1;
        if (sw) {
            sw->firedFirstFire = 1;
            if (!Unit_Has_Flame_Thrower(doc, u.id)) sw->firedDefensive = sw->firedFinalFire = 1;
        }
        if (gun) gun->firedFirstFire = gun->firedDefensive = 1;
    } else {
        u.fired = 1;
        if (leader) u.leaderBusy = 1;
        if (sw) sw->firedFire = 1;
        if (gun) gun->firedFire = 1;
    }
    if (sw) Drop_Rate_Of_Fire_And_Acquisition(*sw);
    if (gun) Drop_Rate_Of_Fire_And_Acquisition(*gun);
    if (doc.phasingSide == Get_Computer_Side(doc)) Mark_Unit_And_Weapons_Fired(doc, u.id);
}

// Visits the hexes of the map the computer side controls, in scan order.
template <class Visit>
void Scan_Computer_Hexes(const CQARVDoc& doc, Visit&& visit)
{
    const Nationality computer = Get_Computer_Side(doc);
    // Only computer-controlled hexes are visited; an uncontrolled hex holding computer pieces is
    // skipped.
    Scan_Map([&](int x, int y) {
        if (doc.hex(x, y).control == computer) visit(x, y);
    });
}

// Destination of a vehicle with ORDER_MOVE: its mission hex, or a goal of its own.
void AFV_Destination(Game& g, AfvRecord& v, Posture posture)
{
    const CQARVDoc& doc = g.doc;
    const Mission m = v.mission;
    const auto missionHex = [&] {
        // Unlike Renew_Vehicle_Goal in the movement step, a closed mission hex here sets
        // ORDER_STAY and clears the target.
        if (!Mission_Hex_Closed_To_AFV(doc, v.missionX, v.missionY)) {
            v.aiOrder = ORDER_AFV_TO_MISSION_HEX;
            v.aiTargetX = int16_t(v.missionX);
            v.aiTargetY = int16_t(v.missionY);
        } else {
            v.aiOrder = ORDER_STAY;
            v.aiTargetX = v.aiTargetY = NONE;
        }
    };
    if (posture == POSTURE_ADVANCE && m == MISSION_TAKE_HEX) missionHex();
    else if (posture == POSTURE_ADVANCE || m == MISSION_ADVANCE) Computer_AFV_Pick_Goal(g, v.id);
    if (posture == POSTURE_HOLD) {
        if (m == MISSION_HOLD_HEX) missionHex();
        else Computer_AFV_Pick_Goal(g, v.id);
    }
}

using AfvClassTest = bool (*)(const CQARVDoc&, int);

bool Tank_Class(const CQARVDoc& doc, int afv) { return Is_AFV_Turreted_Tank(doc, afv); }
bool Casemate_Class(const CQARVDoc& doc, int afv) { return Is_AFV_Casemate(doc, afv) || Is_AFV_SP_Artillery(doc, afv); }
bool Halftrack_Class(const CQARVDoc& doc, int afv) { return Is_AFV_Halftrack(doc, afv); }
bool Armoured_Car_Class(const CQARVDoc& doc, int afv)
{
    return Is_AFV_Turretless_Armoured_Car(doc, afv) || Is_AFV_Turreted_Armoured_Car(doc, afv);
}

// The vehicle classes take their destinations in this order: tanks first, armoured cars last.
constexpr AfvClassTest AFV_DESTINATION_ORDER[] = {Tank_Class, Casemate_Class, Halftrack_Class, Armoured_Car_Class};

// The unit walk's weapon test: no weapon, or one the unit fights with on the move.
bool Carries_Fighting_Weapon_Or_None(const CQARVDoc& doc, int sw)
{
    if (sw == NONE) return true;
    return Is_SW_Flame_Thrower(doc, sw) || Is_SW_LATW(doc, sw) || Is_SW_MG_Not_Light(doc, sw) ||
           Is_Light_Mortar(doc, sw) || Is_Light_MG(doc, sw) || Is_Demo_Charge(doc, sw) || Is_ATR(doc, sw);
}

bool Takes_Destination(const CQARVDoc& doc, const UnitRecord& u)
{
    // Requires an unbroken unit that has not fired or directed fire, is unplanned, and carries no
    // weapon or one from the fighting list.
    return u.onMap && !u.eliminated && !u.closeCombat && !u.melee && !u.broken && !u.fired && !u.directingFire &&
           !u.aiPlanned && Carries_Fighting_Weapon_Or_None(doc, u.supportWeapon);
}

} // namespace

void Computer_Reset_Orders(Game& g)
{
    CQARVDoc& doc = g.doc;
    const Nationality computer = Get_Computer_Side(doc);
    const Nationality human = Get_Human_Side(doc);
    // The computer side loses its orders; the human side has its command state cleared instead.
    for (UnitRecord& u : doc.units) {
        if (!Unit_In_Play(u)) continue;
        if (u.side == computer) {
            u.outOfCommand = 0;
            u.aiOrder = NONE;
        } else if (u.side == human) {
            u.outOfCommand = 0;
            u.commandState = NONE;
        }
    }
    for (AfvRecord& v : doc.afvs) {
        if (!AFV_In_Play(v)) continue;
        if (v.side == computer) {
            v.outOfCommand = 0;
            v.aiOrder = NONE;
        } else if (v.side == human) {
            v.outOfCommand = 0;
            v.commandState = NONE;
        }
    }
    Refresh_Selection_And_Map(g);
}

void Computer_Reset_Fire(Game& g)
{
    CQARVDoc& doc = g.doc;
    const Nationality computer = Get_Computer_Side(doc);
    // aiProcessed and command are cleared every turn. Orders and targets are cleared only when
    // aiResetFlag is set, so other pieces keep their plans.
    for (UnitRecord& u : doc.units) {
        if (!Unit_In_Play(u) || u.side != computer) continue;
        u.outOfCommand = 0;
        u.aiProcessed = 0;
        u.aiRoutOrder = NONE;
        if (!u.aiResetFlag) continue;
        u.aiOrder = NONE;
        u.aiPlanned = 0;
        u.aiTargetIndex = u.aiTargetX = u.aiTargetY = u.gunArcChange = NONE;
    }
    for (AfvRecord& v : doc.afvs) {
        if (!AFV_In_Play(v) || v.side != computer) continue;
        v.outOfCommand = 0;
        v.aiMoveFlag = 0;
        // All three machine gun order arrays are cleared in full for each vehicle.
        for (int16_t* order : {v.bowMgOrder, v.coaxMgOrder, v.aaMgOrder}) order[0] = order[1] = order[2] = NONE;
        if (!v.aiResetFlag) continue;
        v.aiOrder = NONE;
        v.aiPlanned = 0;
        v.aiTargetIndex = v.aiTargetX = v.aiTargetY = v.turretArcChange = v.hullArcChange = NONE;
    }
    Refresh_Selection_And_Map(g);
}

void Computer_Set_Move_Or_Stay_Orders(Game& g)
{
    CQARVDoc& doc = g.doc;
    const Nationality computer = Get_Computer_Side(doc);
    const Posture posture = Get_Computer_Posture(doc);
    // Units and the vehicle of a hex each roll their own two dice.
    Scan_Computer_Hexes(doc, [&](int x, int y) {
        HexRecord& hex = doc.hex(x, y);
        if (Hex_Has_Unit_Of_Side(doc, x, y, computer)) {
            const int die1 = Roll_Die(g, 6);
            const int die2 = Roll_Die(g, 6);
            // Doubles are applied before orders are given.
            if (Is_Doubles(int16_t(die1), int16_t(die2))) Computer_Doubles_Units(g, x, y, die1, die2);
            for (uint16_t slot : hex.units) {
                if (slot >= UNIT_RECORDS) continue;
                UnitRecord& u = doc.units[slot];
                // Broken units get no order here and keep the one they have.
                if (u.side != computer || !Unit_In_Play(u) || u.broken) continue;
                Unit_Move_Or_Stay(doc, u, posture, die1 + die2);
            }
        }
        if (hex.afv < AFV_RECORDS && doc.afvs[hex.afv].side == computer) {
            const int die1 = Roll_Die(g, 6);
            const int die2 = Roll_Die(g, 6);
            if (Is_Doubles(int16_t(die1), int16_t(die2))) Computer_Doubles_AFV(g, x, y, die1, die2);
            AfvRecord& v = doc.afvs[hex.afv];
            // Computer_Doubles_AFV ran first, while aiOrder was still NONE from
            // Computer_Reset_Orders; it skips any vehicle that already has an order.
            if (AFV_Able(v)) AFV_Move_Or_Stay(doc, v, posture, die1 + die2);
        }
    });
    g.view.Draw_Map();
}

void Computer_Doubles_Units(Game& g, int x, int y, int die1, int die2)
{
    CQARVDoc& doc = g.doc;
    if (!Doubles_Count(doc)) return;
    const Nationality computer = Get_Computer_Side(doc);
    for (uint16_t slot : doc.hex(x, y).units) {
        if (slot >= UNIT_RECORDS) continue;
        UnitRecord& u = doc.units[slot];
        if (u.side != computer || !Unit_In_Play(u) || u.broken) continue;
        if (Frozen_By_Doubles(u, die1 + die2)) Freeze_Unit(g, u);
    }
}

void Computer_Doubles_AFV(Game& g, int x, int y, int die1, int die2)
{
    CQARVDoc& doc = g.doc;
    if (!Doubles_Count(doc)) return;
    const uint16_t n = doc.hex(x, y).afv;
    if (n >= AFV_RECORDS) return;
    AfvRecord& v = doc.afvs[n];
    // A vehicle freezes only on doubles of 10 or 12 and only while it has no order yet.
    if (v.side != Get_Computer_Side(doc) || !AFV_Able(v) || v.aiOrder != int16_t(NONE) || die1 + die2 < 10) return;
    v.outOfCommand = 1;
    v.aiOrder = ORDER_STAY;
    v.maRofKept = 0;
    v.acquiredX = v.acquiredY = NONE;
    v.acquisitionDrm = 0;
    const bool defending = v.side == doc.otherSide;
    if (defending) v.maDefensiveFirstFired = v.maDefensiveFired = 1;
    else v.maFired = 1;
    for (AfvMgRecord* mg : {&v.bowMg, &v.coaxMg, &v.aaMg}) {
        // A firepower of NONE marks an absent machine gun, which is left unmarked.
        if (mg->firepower == int16_t(NONE)) continue;
        if (defending) mg->firstFired = mg->finalFired = 1;
        else mg->fired = 1;
    }
    if (doc.phasingSide == Get_Computer_Side(doc)) Mark_AFV_Fired(doc, v.id);
}

void Computer_Set_Move_Destinations(Game& g)
{
    CQARVDoc& doc = g.doc;
    const Nationality computer = Get_Computer_Side(doc);
    const Posture posture = Get_Computer_Posture(doc);
    for (AfvClassTest inClass : AFV_DESTINATION_ORDER) {
        Scan_Computer_Hexes(doc, [&](int x, int y) {
            const uint16_t n = doc.hex(x, y).afv;
            if (n >= AFV_RECORDS) return;
            AfvRecord& v = doc.afvs[n];
            // A vehicle given ORDER_AFV_TO_MISSION_HEX or ORDER_STAY by an earlier class scan
            // fails this test, so later class scans skip it.
            if (v.side != computer || !AFV_Able(v) || v.aiPlanned || v.aiOrder != ORDER_MOVE) return;
            // This uses the same topKind filter that decides in Vehicle_Acts whether a vehicle may
            // drive.
            if (!(v.topKind == 303 || (v.topKind == 302 && v.crewExposed))) return;
            if (!inClass(doc, n)) return;
            AFV_Destination(g, v, posture);
        });
    }
    Scan_Computer_Hexes(doc, [&](int x, int y) {
        if (!Hex_Has_Unit_Of_Side(doc, x, y, computer)) return;
        // The first advancing unit of the hex picks a destination and the rest copy its order and
        // target. For example, with three advancing units, only the first calls
        // Computer_Pick_Advance_Destination. Units with a Hold Hex or Take Hex mission go to that
        // hex with ORDER_MOVE_HEX_NEAR, or stay if it is not open.
        int leading = NONE;
        for (uint16_t slot : doc.hex(x, y).units) {
            if (slot >= UNIT_RECORDS) continue;
            UnitRecord& u = doc.units[slot];
            // Gun crews and units without ORDER_MOVE are skipped and keep their orders.
            if (!Takes_Destination(doc, u) || u.ordnance != NONE || u.aiOrder != uint16_t(ORDER_MOVE)) continue;
            if (u.aiMission == MISSION_HOLD_HEX || u.aiMission == MISSION_TAKE_HEX) {
                if (Mission_Hex_Open(doc, u.aiMissionX(), u.aiMissionY())) {
                    u.aiOrder = ORDER_MOVE_HEX_NEAR;
                    u.aiTargetX = int16_t(u.aiMissionX());
                    u.aiTargetY = int16_t(u.aiMissionY());
                } else {
                    u.aiOrder = ORDER_STAY;
                    u.aiTargetX = u.aiTargetY = NONE;
                }
            } else if (leading == NONE) {
                Computer_Pick_Advance_Destination(g, u.id);
                leading = u.id;
            } else {
                const UnitRecord& lead = doc.units[leading];
                u.aiOrder = lead.aiOrder;
                u.aiTargetX = lead.aiTargetX;
                u.aiTargetY = lead.aiTargetY;
            }
        }
    });
}

} // namespace gh
