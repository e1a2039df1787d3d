// The entry routines of the two rout steps and the Advance segment: the fire of the player turn
// ends, rout allowances come back, broken units abandon guns and heavy weapons, and units that
// failed to rout are eliminated.

#include <algorithm>
#include <iterator>

#include "board/hex_geometry.h"
#include "data/support_weapon_names.h"
#include "data/unit_names.h"
#include "game/awaited_rules.h"
#include "game/game.h"
#include "rules/movement/rout_obligations.h"
#include "rules/turn/admin_log.h"
#include "rules/turn/segment_entries.h"
#include "state/document.h"

namespace gh {

namespace {

// A support weapon counts as heavy when its portage is above 3: portage 3 stays with a broken
// unit, portage 4 is abandoned or dropped.
bool Heavy(const SupportWeaponRecord& w) { return w.portage > 3; }

// A broken unit leaves its gun and its heavy support weapon where it stands.
void Abandon_Heavy_Weapons(CQARVDoc& doc, UnitRecord& u, bool clearAcquisition)
{
    // Only an index inside the ordnance table is followed; any other value means the unit has no
    // gun to leave.
    if (u.ordnance < ORDNANCE_RECORDS) {
        OrdnanceRecord& o = doc.ordnance[u.ordnance];
        // The link is cut on both sides, the gun losing its crew here and the unit its gun below,
        // so neither record points at the other afterwards.
        o.crew = NONE;
        // Enter_Rout_Segment passes true and Enter_Rout_Segment_2 passes false, so an acquisition
        // survives an abandonment in the second rout step.
        if (clearAcquisition) {
            o.acquiredX = NONE;
            o.acquiredY = NONE;
            o.acquisition = 0;
        }
        u.ordnance = NONE;
    }
    // The index is bounds-checked before the record is read; a light weapon fails Heavy and stays
    // with the broken unit.
    if (u.supportWeapon < SUPPORT_WEAPON_RECORDS && Heavy(doc.supportWeapons[u.supportWeapon])) {
        SupportWeaponRecord& w = doc.supportWeapons[u.supportWeapon];
        w.owner = NONE;
        if (clearAcquisition) {
            w.acquiredX = NONE;
            w.acquiredY = NONE;
            w.acquisition = 0;
        }
        u.supportWeapon = NONE;
    }
}

// Every known-enemy record is reset, in use or not; both rout entry routines call this.
void Clear_Known_Enemies(CQARVDoc& doc)
{
    for (KnownEnemyRecord& k : doc.knownEnemies) Reset_Known_Enemy(k);
}

// Zeroes the fire marks of the main armament and of bowMg, coaxMg and aaMg and gives the main
// armament its rate of fire back. The facing-change counters and their DRMs are zeroed only when
// changeCounters is set and the vehicle is on the map; Enter_Rout_Segment asks for that and
// Enter_Rout_Segment_2 does not.
void Clear_Vehicle_Fire(AfvRecord& v, bool changeCounters)
{
    v.maDefensiveFirstFired = 0;
    v.maDefensiveFired = 0;
    v.maOtherFired = 0;
    v.smokeWpFired = 0;
    v.maFired = 0;
    v.firedThisTurn = 0;
    v.movedThisSegment = 0;
    v.maRofKept = 1;
    for (AfvMgRecord* mg : {&v.bowMg, &v.coaxMg, &v.aaMg}) {
        mg->firstFired = 0;
        mg->finalFired = 0;
        mg->fired = 0;
    }
    if (changeCounters && v.onMap) {
        v.hullChangeCount = 0;
        v.hullChangeDrm = 0;
        v.turretChangeCount = 0;
        v.turretChangeDrm = 0;
        v.mgTurretChangeCount = 0;
        v.mgTurretChangeDrm = 0;
    }
}

// Shared close of both rout steps: heavy weapons are dropped before the broken-plus marks are set,
// and rout obligations are marked only when the rout tool option is on.
void Rout_Step_Common_End(Game& g)
{
    Drop_Support_Weapons_For_Rout(g);
    Mark_Broken_Plus_In_LOS(g);
    if (g.ui.optRoutTool) Mark_Rout_Obligations(g);
}

// A unit of the given side counts only while on the map, not exited or eliminated, and held in
// neither close combat nor melee.
bool Able_Of_Side(const UnitRecord& u, Nationality side)
{
    return u.side == side && u.onMap && !u.exitedMap && !u.eliminated && !u.closeCombat && !u.melee;
}

} // namespace

void Drop_Support_Weapons_For_Rout(Game& g)
{
    CQARVDoc& doc = g.doc;
    const Nationality other = doc.otherSide;
    // Marks of an earlier call are cleared first; otherwise a hex marked before would keep making
    // its broken units drop weapons.
    for (HexWorkRecord& w : doc.hexWork) w.routMark = 0;
    for (int y = 0; y < MAP_ROWS; ++y)
        for (int x = 0; x < MAP_COLUMNS; ++x) {
            const HexRecord& hex = doc.hex(x, y);
            bool counts = false;
            for (uint16_t n : hex.units)
                if (n < UNIT_RECORDS && Able_Of_Side(doc.units[n], other)) counts = true;
            // The hex's vehicle is looked at only when no unit has counted, with the vehicle's own
            // close combat and melee flags in place of the units'.
            if (!counts && hex.afv < AFV_RECORDS) {
                const AfvRecord& v = doc.afvs[hex.afv];
                counts = v.side == other && v.onMap && !v.exitedMap && !v.eliminated && !v.ccFlag && !v.meleeHeld;
            }
            if (!counts) continue;
            // Only neighbours inside the grid and on the map are marked; a counting hex is itself
            // marked only if it also neighbours another counting hex.
            for (const HexPair& n : Hex_Neighbours(x, y))
                if (Is_Hex_In_Grid(n.x, n.y) && doc.hex(n.x, n.y).onMap) doc.work(n.x, n.y).routMark = 1;
        }
    for (int y = 0; y < MAP_ROWS; ++y)
        for (int x = 0; x < MAP_COLUMNS; ++x) {
            if (!doc.work(x, y).routMark) continue;
            for (uint16_t n : doc.hex(x, y).units) {
                if (n >= UNIT_RECORDS) continue;
                UnitRecord& u = doc.units[n];
                // Only broken units of the other side whose support weapon index lies inside the
                // table go on.
                if (u.side != other || !u.broken || u.supportWeapon >= SUPPORT_WEAPON_RECORDS) continue;
                SupportWeaponRecord& w = doc.supportWeapons[u.supportWeapon];
                // The weapon must be possessed, still in play and heavy; a light weapon stays with
                // the unit.
                if (w.eliminated || !w.possessed || w.exitedMap || !Heavy(w)) continue;
                // The index is kept before the unit's link is cut, because the log line names it.
                const int sw = u.supportWeapon;
                w.owner = NONE;
                u.supportWeapon = NONE;
                const char* unitName = Unit_Type_Name(u.unitType);
                const char* swName = Support_Weapon_Name(w.type);
                // A missing type name prints as an empty string rather than being passed to the
                // formatter as null.
                g.view.Log_Write(Admin_Text("%s ID#: %d has dropped %s ID#: %d", unitName ? unitName : "", u.id,
                                            swName ? swName : "", sw));
                g.view.Display_Hex_Units();
            }
        }
}

void Enter_Rout_Segment(Game& g)
{
    CQARVDoc& doc = g.doc;
    g.view.Log_Clear();
    for (UnitRecord& u : doc.units) {
        if (!u.onMap) continue;
        u.lowCrawl = u.fired = u.finalFireMark = u.firstFire = u.finalFire = 0;
        // Each rout step starts with the full rout allowance: a unit with routMax 4 has routLeft 4
        // again however much it spent.
        u.routLeft = u.routMax;
        u.moved = u.moveKindUsed = u.movedIntoHex = u.leaderBusy = u.directingFire = u.demoChargePlaced = 0;
        u.firedInFireSegment = 0;
        u.leaderLink = NONE;
        // A broken unit leaves its gun and heavy weapon behind, and their acquisitions are wiped.
        if (u.broken) Abandon_Heavy_Weapons(doc, u, true);
    }
    doc.actingLeader = NONE;
    Clear_Known_Enemies(doc);
    // Every support weapon and gun record is cleared, in use or not, for both sides alike.
    for (SupportWeaponRecord& w : doc.supportWeapons) {
        w.moved = w.firedFirstFire = w.firedFinalFire = w.firedDefensive = w.firedFire = 0;
        w.firedHE = w.firedSpecial = w.chargeVsAfv = 0;
        w.keepsRof = 1;
        w.lastTargetX = w.lastTargetY = NONE;
        w.directingLeader = NONE;
        w.chargeHullAspect = NONE;
        w.chargeTurretAspect = NONE;
    }
    for (OrdnanceRecord& o : doc.ordnance) {
        o.moved = o.firedFirstFire = o.firedDefensive = o.firedOrdinary = o.firedSpecial = o.firedFire = 0;
        o.keepsRof = 1;
        o.directingLeader = NONE;
        o.caChangeCount = o.caChangeDrm = o.caRofPenalty = 0;
    }
    // This vehicle pass also zeroes the facing-change counters.
    for (AfvRecord& v : doc.afvs) Clear_Vehicle_Fire(v, true);
    // The common end runs only after all marks are cleared.
    Rout_Step_Common_End(g);
    g.view.Display_Hex_Units();
}

void Enter_Rout_Segment_2(Game& g)
{
    CQARVDoc& doc = g.doc;
    g.view.Log_Clear();
    const Nationality side = doc.phasingSide;
    for (UnitRecord& u : doc.units) {
        // Only the phasing side's on-map units are refreshed here; the other side keeps its marks.
        if (u.side != side || !u.onMap) continue;
        u.lowCrawl = u.fired = 0;
        u.routLeft = u.routMax;
        u.moved = u.moveKindUsed = u.movedIntoHex = u.leaderBusy = u.directingFire = 0;
        // Broken units abandon heavy weapons again, but the acquisitions on the weapons left
        // behind are kept.
        if (u.broken) Abandon_Heavy_Weapons(doc, u, false);
    }
    // Leader links are cut for every unit of the side, including those off the map, unlike the
    // on-map loop above.
    for (UnitRecord& u : doc.units)
        if (u.side == side) u.leaderLink = NONE;
    Clear_Known_Enemies(doc);
    for (SupportWeaponRecord& w : doc.supportWeapons) {
        w.moved = w.firedFire = w.firedHE = w.firedSpecial = w.chargeVsAfv = 0;
        w.keepsRof = 1;
        w.directingLeader = NONE;
        w.chargeHullAspect = NONE;
        w.chargeTurretAspect = NONE;
    }
    for (OrdnanceRecord& o : doc.ordnance) {
        o.moved = o.firedFire = o.firedOrdinary = o.firedSpecial = 0;
        o.keepsRof = 1;
        o.directingLeader = NONE;
    }
    // Facing-change counters are left as they are in this step.
    for (AfvRecord& v : doc.afvs) Clear_Vehicle_Fire(v, false);
    // Failed routs are eliminated before the common end, so the drop and marking passes see the
    // board after those eliminations.
    Eliminate_Failed_Routs_Adjacent(g);
    Eliminate_Failed_Routs_In_LOS(g);
    Rout_Step_Common_End(g);
    g.view.Display_Hex_Units();
}

void Enter_Advance_Segment(Game& g)
{
    CQARVDoc& doc = g.doc;
    g.view.Log_Clear();
    Eliminate_Failed_Routs_Adjacent(g);
    Eliminate_Failed_Routs_In_LOS(g);
    for (HexWorkRecord& w : doc.hexWork) {
        w.routMark = 0;
        w.moveTrail = 0;
    }
    for (UnitRecord& u : doc.units) {
        if (!u.onMap) continue;
        // Both sides' on-map units get their move and run pairs back; unlike
        // Reset_Movement_Factors, the wounded allowance and tiredness are not touched.
        u.moveFactorsLeft = u.moveFactorsMax;
        u.moveWithLeaderLeft = u.moveWithLeaderMax;
        u.runLeft = u.runMax;
        u.runWithLeaderLeft = u.runWithLeaderMax;
        u.leaderLink = NONE;
        u.movePhaseFlag = 1;
        u.weaponTransferred = u.interdicted = u.lowCrawl = u.assaultMoved = u.advanced = 0;
    }
    for (AfvRecord& v : doc.afvs) {
        if (!v.onMap) continue;
        // Every repair-try slot is zeroed, whatever the array's length.
        std::fill(std::begin(v.repairTried), std::end(v.repairTried), 0);
        v.crewChangedThisSegment = 0;
    }
    g.view.Display_Hex_Units();
}

} // namespace gh
