// The entry routines of the segments from Reinforcements to Advancing Fire: each clears the
// per-segment marks whose lifetime starts with its segment, restores what the segment's rules
// spend, and resolves what happens at the segment's start.

#include <algorithm>
#include <iterator>

#include "rules/turn/segment_entries.h"

#include "board/hex_adjacency.h"
#include "game/awaited_rules.h"
#include "game/game.h"
#include "rules/combat/demolition_charges.h"
#include "rules/movement/radio_contact.h"
#include "state/document.h"
#include "state/hex_codes.h"

namespace gh {

namespace {

// A unit record is in use when its id is not NONE.
bool Unit_In_Use(const UnitRecord& u) { return u.id != NONE; }
// The vehicle id is compared with NONE cast to int16_t, the same form the weapon and gun loops
// below use.
bool Afv_In_Use(const AfvRecord& v) { return v.id != int16_t(NONE); }
// In play means in use, on the map, not exited and not eliminated; the Reinforcements, Movement
// and Defensive Fire passes filter vehicles with this.
bool Afv_In_Play(const AfvRecord& v) { return Afv_In_Use(v) && v.onMap && !v.exitedMap && !v.eliminated; }
// Side B is looked at first, so if both sides share a nationality side B's controller decides; a
// side that is neither returns false.
bool Is_Human(const CQARVDoc& doc, Nationality side)
{
    if (side == doc.scenario.sideB) return doc.controllerB == CTRL_HUMAN;
    if (side == doc.scenario.sideA) return doc.controllerA == CTRL_HUMAN;
    return false;
}

// Any unit holding a gun index inside the table marks that gun deployed; Reinforcements and Fire
// call this for every on-map unit of either side.
void Deploy_Manned_Gun(CQARVDoc& doc, const UnitRecord& u)
{
    if (u.ordnance < ORDNANCE_RECORDS) doc.ordnance[u.ordnance].deployed = 1;
}

void Clear_Stun_Marks(AfvRecord& v)
{
    v.stunned = 0;
    v.stunnedSevere = 0;
    v.firerDrmFlag = 0;
    v.shocked = 0;
    v.unconfirmedKill = 0;
}

// Sets brokenPlus to 1 next to an enemy and to 0 otherwise, so a mark left from an earlier segment
// is also taken away.
void Mark_Broken_Plus(CQARVDoc& doc, UnitRecord& u)
{
    u.brokenPlus = Hex_Adjacent_To_Enemy(doc, u.hexX, u.hexY, u.side) ? 1 : 0;
}

// Every fire record loses its target and firer, whether it was used or not.
void Clear_Fire_Records(CQARVDoc& doc)
{
    for (FireRecord& f : doc.fireRecords) {
        f.target = NONE;
        f.targetIsAfv = 0;
        f.firer = NONE;
        f.firerIsAfv = 0;
    }
}

// The movement kind of the selection goes back to Move.
void Choose_Move_Kind_Move(CQARVDoc& doc)
{
    doc.moveKindMove = 1;
    doc.moveKindAssault = 0;
    doc.moveKindRun = 0;
}

} // namespace

void Enter_Reinforcements_Segment(Game& g, Nationality side)
{
    CQARVDoc& doc = g.doc;
    g.view.Log_Clear();
    // The rally is marked pending for the new player turn.
    doc.rallyPending = 1;
    for (UnitRecord& u : doc.units) {
        if (u.onMap) {
            if (u.side == side) {
                u.triedToRally = 0;
                u.weaponTransferred = 0;
            }
            // Guns are deployed for every on-map unit, whichever side it is on.
            Deploy_Manned_Gun(doc, u);
        }
        // Off-map units of the side that are not eliminated or exited may be deployed in this
        // segment.
        if (!u.eliminated && !u.onMap && !u.exitedMap && u.side == side) u.mayDeploy = 1;
    }
    for (AfvRecord& v : doc.afvs) {
        if (v.onMap) {
            if (v.side == side) std::fill(std::begin(v.repairTried), std::end(v.repairTried), 0);
            v.deployed = 1;
        }
        // Vehicles of the side still waiting to come in are marked for placement.
        if (!v.eliminated && !v.onMap && !v.exitedMap && v.side == side) v.awaitingPlacement() = 1;
    }
    // Pins are cleared for all units of both sides, on the map or not.
    for (UnitRecord& u : doc.units) u.pinned = 0;
    for (AfvRecord& v : doc.afvs) {
        if (!Afv_In_Play(v)) continue;
        // A vehicle that is not in motion loses its moved mark; one still in motion keeps it.
        if (!v.inMotion) v.hasMoved = 0;
        // A stun becomes the firer DRM mark, which automatic rally then clears as well: stunned 1
        // with automaticRally 1 ends with stunned 0 and firerDrmFlag 0, and with automaticRally 0
        // it ends with stunned 0 and firerDrmFlag 1.
        if (v.stunned) {
            v.stunned = 0;
            v.firerDrmFlag = 1;
        }
        if (doc.scenario.automaticRally) Clear_Stun_Marks(v);
        // A vehicle held in close combat or melee is released when its hex's units2 list has no
        // occupied entry; the bounds check keeps doc.hex from being read outside the map.
        if ((v.ccFlag || v.meleeHeld) && v.x >= 0 && v.x < MAP_COLUMNS && v.y >= 0 && v.y < MAP_ROWS) {
            bool opponent = false;
            for (uint16_t n : doc.hex(v.x, v.y).units2)
                if (n != NONE) opponent = true;
            if (!opponent) {
                v.ccFlag = 0;
                v.meleeHeld = 0;
            }
        }
    }
    g.view.Display_Hex_Units();
}

void Enter_Administrative_Step2(Game& g, Nationality side)
{
    CQARVDoc& doc = g.doc;
    g.view.Log_Clear();
    for (UnitRecord& u : doc.units)
        if (u.side == doc.otherSide && u.onMap && !u.exitedMap && u.broken) Mark_Broken_Plus(doc, u);
    doc.rallyPending = 1;
    for (UnitRecord& u : doc.units)
        if (u.onMap && u.side == side) {
            u.triedToRally = 0;
            u.weaponTransferred = 0;
        }
    // Only the acting side's vehicles get their repair tries back and, with automatic rally, their
    // stun marks cleared.
    for (AfvRecord& v : doc.afvs) {
        if (!v.onMap || v.side != side) continue;
        std::fill(std::begin(v.repairTried), std::end(v.repairTried), 0);
        if (doc.scenario.automaticRally) Clear_Stun_Marks(v);
    }
    for (UnitRecord& u : doc.units) u.pinned = 0;
    g.view.Display_Hex_Units();
}

void Enter_Fire_Segment(Game& g)
{
    CQARVDoc& doc = g.doc;
    // Placement of a unit or weapon ends before the fire starts.
    doc.placingUnit = 0;
    doc.placingWeapon = 0;
    g.view.Log_Clear();

    // The acting side's own smoke thins out, and thinned smoke goes.
    const Nationality smokeSide = doc.segment == SEG_FIRE_1 ? doc.scenario.sideB : doc.scenario.sideA;
    for (int y = 0; y < MAP_ROWS; ++y)
        for (int x = 0; x < MAP_COLUMNS; ++x) {
            HexRecord& hex = doc.hex(x, y);
            if (hex.smokeSide != smokeSide) continue;
            if (hex.smoke == SMOKE) hex.smoke = SMOKE_DISPERSED;
            else if (hex.smoke == WP) hex.smoke = WP_DISPERSED;
            else if (hex.smoke == SMOKE_DISPERSED || hex.smoke == WP_DISPERSED) {
                hex.smoke = NONE;
                hex.smokeSide = NONE;
            }
        }
    // The map is redrawn once, after the whole smoke pass.
    g.view.Draw_Map();

    // Weapons and guns in use on either side get their rate of fire back and lose their directing
    // leader.
    for (SupportWeaponRecord& w : doc.supportWeapons) {
        if (w.id == int16_t(NONE)) continue;
        w.keepsRof = 1;
        w.directingLeader = NONE;
    }
    for (OrdnanceRecord& o : doc.ordnance) {
        if (o.id == int16_t(NONE)) continue;
        o.keepsRof = 1;
        o.directingLeader = NONE;
        o.caChanged = 0;
        o.moveCheckFlag = 0;
    }
    for (UnitRecord& u : doc.units) {
        if (!u.onMap) continue;
        // Unbroken leaders of the other side are freed to direct fire again.
        if (u.side == doc.otherSide && u.unitClass == UNIT_LEADER && !u.exitedMap && !u.broken) {
            u.leaderBusy = 0;
            u.directingFire = 0;
        }
        if (u.side == doc.otherSide && !u.exitedMap && u.broken) Mark_Broken_Plus(doc, u);
        // Rally and weapon-transfer marks are cleared for every on-map unit of both sides.
        u.triedToRally = 0;
        u.weaponTransferred = 0;
        Deploy_Manned_Gun(doc, u);
    }
    // Every vehicle in use gets its repair tries and main-armament rate of fire back; only those
    // on the map are deployed.
    for (AfvRecord& v : doc.afvs) {
        if (!Afv_In_Use(v)) continue;
        std::fill(std::begin(v.repairTried), std::end(v.repairTried), 0);
        v.maRofKept = 1;
        if (v.onMap) v.deployed = 1;
    }
    g.view.Display_Hex_Units();
}

void Reset_Movement_Factors(Game& g, Nationality side)
{
    CQARVDoc& doc = g.doc;
    for (UnitRecord& u : doc.units) {
        if (u.side != side || !u.onMap) continue;
        u.moveFactorsLeft = u.moveFactorsMax;
        u.moveWithLeaderLeft = u.moveWithLeaderMax;
        u.runLeft = u.runMax;
        u.runWithLeaderLeft = u.runWithLeaderMax;
        u.woundedMoveLeft = u.woundedMoveMax;
        u.assaultMoved = 0;
        // ranLastTurn takes tired before tired is cleared; in the other order a unit that ran
        // would lose that mark.
        u.ranLastTurn = u.tired;
        u.tired = 0;
        u.moveFireFactor = 0;
        u.advanced = 0;
        u.linkedUnit = NONE;
    }
    // The move mode is cleared for all units of both sides, not only for the side being reset.
    for (UnitRecord& u : doc.units) u.moveMode = NONE;
    Clear_Fire_Records(doc);
    // Weapons and guns in use on either side lose their moved mark and move mode.
    for (SupportWeaponRecord& w : doc.supportWeapons) {
        if (w.id == int16_t(NONE)) continue;
        w.moved = 0;
        w.moveMode = NONE;
    }
    for (OrdnanceRecord& o : doc.ordnance) {
        if (o.id == int16_t(NONE)) continue;
        o.moved = 0;
        o.moveMode = NONE;
    }
    for (AfvRecord& v : doc.afvs) {
        if (v.side != side || !v.onMap) continue;
        // The side's on-map vehicles get their full movement points back and no last cost.
        v.mpLeft = v.movementAllowance;
        v.mpLastCost = 0;
    }
}

void Enter_Movement_Segment(Game& g, Nationality side)
{
    CQARVDoc& doc = g.doc;
    g.view.Log_Clear();
    // The side's units are refreshed whether they are on the map or not.
    for (UnitRecord& u : doc.units) {
        if (u.side != side) continue;
        u.leaderLink = NONE;
        u.movePhaseFlag = 1;
        u.weaponTransferred = 0;
        u.demoChargePlaced = 0;
    }
    for (AfvRecord& v : doc.afvs) {
        if (v.side != side) continue;
        std::fill(std::begin(v.repairTried), std::end(v.repairTried), 0);
        v.boggedThisSegment = 0;
    }
    for (AfvRecord& v : doc.afvs) {
        if (!Afv_In_Play(v)) continue;
        // For the phasing side, a vehicle in motion goes over to motionStarted;
        // Enter_Defensive_Fire_Segment turns that back into inMotion for a vehicle not of the
        // phasing side.
        if (v.side == doc.phasingSide) {
            if (v.inMotion) {
                v.inMotion = 0;
                v.motionStarted = 1;
            }
            // A vehicle that fired this turn counts as having fired its main armament, losing its
            // rate of fire if it had not fired before. Each machine gun present also counts as
            // fired; one whose firepower is NONE is absent and is skipped.
            if (v.firedThisTurn) {
                if (!v.maFired) {
                    v.maFired = 1;
                    v.maRofKept = 0;
                }
                for (AfvMgRecord* mg : {&v.bowMg, &v.coaxMg, &v.aaMg})
                    if (mg->firepower != int16_t(NONE) && !mg->fired) mg->fired = 1;
            }
        }
        // Radio failure and crew-change marks are cleared for in-play vehicles of both sides.
        v.radioFailed = 0;
        v.crewChangedThisSegment = 0;
    }
    // Movement factors are reset after the marks above, and the radio check runs last, after
    // radioFailed has been cleared.
    Reset_Movement_Factors(g, side);
    AFV_Radio_Contact_Check(g, side);
    g.view.Display_Hex_Units();
}

void Enter_Defensive_Fire_Segment(Game& g)
{
    CQARVDoc& doc = g.doc;
    Choose_Move_Kind_Move(doc);
    g.view.Log_Clear();
    for (int y = 0; y < MAP_ROWS; ++y)
        for (int x = 0; x < MAP_COLUMNS; ++x) {
            // Residual fire and move trails are cleared in every hex.
            doc.hex(x, y).residualFire = NONE;
            doc.work(x, y).moveTrail = 0;
        }
    for (UnitRecord& u : doc.units) {
        u.movedIntoHex = 0;
        u.movePhaseFlag = 1;
        u.aiProcessed = 0;
    }
    for (AfvRecord& v : doc.afvs) {
        if (!Afv_In_Play(v)) continue;
        // A vehicle of the non-phasing side whose motion has started is put in motion and counts
        // as moved.
        if (v.side != doc.phasingSide && v.motionStarted) {
            v.inMotion = 1;
            v.motionStarted = 0;
            v.hasMoved = 1;
        }
        v.radioFailed = 0;
    }
    for (UnitRecord& u : doc.units) {
        if (!Unit_In_Use(u)) continue;
        u.moved = 0;
        u.moveKindUsed = 0;
        u.moveFireFactor = 0;
    }
    for (AfvRecord& v : doc.afvs) {
        if (!Afv_In_Use(v)) continue;
        v.movedThisSegment = 0;
        v.mpLastCost = 0;
    }
    // Only possessed weapons and guns still in play lose their moved mark.
    for (SupportWeaponRecord& w : doc.supportWeapons)
        if (w.possessed && !w.exitedMap && !w.eliminated) w.moved = 0;
    for (OrdnanceRecord& o : doc.ordnance)
        if (o.possessed && !o.exitedMap && !o.eliminated) o.moved = 0;
    Clear_Fire_Records(doc);
    Mark_Broken_Units_Adjacent_To_Enemy(doc);
    g.view.Display_Hex_Units();
}

void Enter_Advancing_Fire_Segment(Game& g)
{
    CQARVDoc& doc = g.doc;
    g.view.Log_Clear();
    const Nationality other = doc.otherSide;
    for (UnitRecord& u : doc.units) {
        // Only the other side's on-map units lose their first and final fire marks; the acting
        // side's marks are not touched here.
        if (u.side != other || !u.onMap || u.exitedMap) continue;
        u.firstFire = 0;
        u.finalFireMark = 0;
        u.finalFire = 0;
        u.fireHex = HexPair16{NONE, NONE};
        u.reserved116[0] = u.reserved116[1] = NONE;
        u.leaderBusy = 0;
        u.directingFire = 0;
        u.aiProcessed = 0;
    }
    for (SupportWeaponRecord& w : doc.supportWeapons) {
        // Weapons and guns are picked by nationality and possession, so one that nobody holds
        // keeps its marks.
        if (w.nationality != other || !w.possessed || w.exitedMap) continue;
        w.firedFirstFire = 0;
        w.firedFinalFire = 0;
        w.firedDefensive = 0;
        w.lastTargetX = w.lastTargetY = NONE;
        w.firedHE = 0;
        w.firedSpecial = 0;
    }
    for (OrdnanceRecord& o : doc.ordnance) {
        if (o.nationality != other || !o.possessed || o.exitedMap) continue;
        o.firedFirstFire = 0;
        o.firedDefensive = 0;
        o.firedOrdinary = 0;
        o.firedSpecial = 0;
    }
    for (AfvRecord& v : doc.afvs) {
        if (v.side != other || !v.onMap || v.exitedMap) continue;
        v.maDefensiveFirstFired = 0;
        v.maDefensiveFired = 0;
        v.maOtherFired = 0;
        v.smokeWpFired = 0;
        v.firedThisTurn = 0;
        // Machine guns lose their first and final fire marks but keep their fired mark.
        for (AfvMgRecord* mg : {&v.bowMg, &v.coaxMg, &v.aaMg}) {
            mg->firstFired = 0;
            mg->finalFired = 0;
        }
    }
    // A human side's charges go off now; the computer's driver resolves its own.
    if (Is_Human(doc, doc.phasingSide))
        for (int y = 0; y < MAP_ROWS; ++y)
            for (int x = 0; x < MAP_COLUMNS; ++x) Resolve_Demolition_Charges(g, x, y);
    // Broken units are marked after the charges have gone off, so the marks reflect the board
    // after them.
    Mark_Broken_Units_Adjacent_To_Enemy(doc);
    g.view.Display_Hex_Units();
}

} // namespace gh
