/*
 * Decides which movement areas the current selection may show and keeps leader groups consistent.
 * Evaluate_Movement_Options scans the chosen units and resets the document's leader fields. It
 * then lets Summarise_Leader_Group set actingLeader, withLeader and moveRefused, and refreshes the
 * area of the chosen move kind only when that kind's conditions hold. With rout set, the summary
 * reads the rout pair in place of every movement pair. Choose_Move_Kind switches the kind and
 * re-evaluates.
 */
#include "rules/movement/movement_options.h"

#include "board/mortar_range.h"
#include "board/unit_queries.h"
#include "board/weapon_classes.h"
#include "game/awaited_rules.h"
#include "game/game.h"
#include "rules/movement/movement_common.h"
#include "rules/selection/area_refresh.h"
#include "rules/selection/selection.h"
#include "state/document.h"

namespace gh {
namespace {

// The two pairs the leader summary reads: in the Movement segment the own and the with-leader
// pair, in the Rout segment the rout pair for both.
bool Own_Untouched(const UnitRecord& u, bool rout)
{
    return rout ? Untouched(u.routMax, u.routLeft) : Untouched(u.moveFactorsMax, u.moveFactorsLeft);
}
bool With_Leader_Untouched(const UnitRecord& u, bool rout)
{
    return rout ? Untouched(u.routMax, u.routLeft) : Untouched(u.moveWithLeaderMax, u.moveWithLeaderLeft);
}
bool Own_Spent(const UnitRecord& u, bool rout)
{
    return rout ? u.routMax > u.routLeft : u.moveFactorsMax > u.moveFactorsLeft;
}
bool With_Leader_Spent(const UnitRecord& u, bool rout)
{
    return rout ? u.routMax > u.routLeft : u.moveWithLeaderMax > u.moveWithLeaderLeft;
}

bool Is_Leader(const UnitRecord& u) { return u.unitClass == UNIT_LEADER; }

// What the scan of the chosen units found.
struct ChosenScan {
    // Each flag is true when at least one chosen unit has it; wrongSide also covers the chosen
    // vehicle and foreign support weapons.
    bool any = false, fired = false, pinned = false, broken = false, closeCombat = false, melee = false,
         tired = false, ranLastTurn = false, moveKindUsed = false, wrongSide = false;
};

ChosenScan Scan_Chosen(Game& g)
{
    CQARVDoc& doc = g.doc;
    ChosenScan s;
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        const UnitRecord* u = Chosen_Unit(doc, i);
        if (!u) continue;
        s.any = true;
        s.fired |= u->fired != 0;
        s.pinned |= u->pinned != 0;
        s.broken |= u->broken != 0;
        s.closeCombat |= u->closeCombat != 0;
        s.melee |= u->melee != 0;
        s.tired |= u->tired != 0;
        s.ranLastTurn |= u->ranLastTurn != 0;
        s.moveKindUsed |= u->moveKindUsed != 0;
        s.wrongSide |= u->side != doc.phasingSide;
    }
    if (const AfvRecord* v = Chosen_Vehicle(doc)) s.wrongSide |= v->side != doc.phasingSide;
    const HexPair from = g.ui.selectedHex;
    const HexPair to = g.ui.targetHex;
    for (int i = 0; i < SUPPORT_WEAPON_RECORDS; ++i) {
        const uint16_t n = doc.selSupportWeapons[i];
        if (!doc.selSupportWeaponChosen[i] || n == NONE || n >= SUPPORT_WEAPON_RECORDS) continue;
        if (doc.supportWeapons[n].nationality == doc.phasingSide) continue;
        // A foreign light mortar out of its range window has shown its own message and does
        // not count against the selection.
        if (Is_Light_Mortar(doc, n) && !Check_Light_Mortar_Range(g, n, from.x, from.y, to.x, to.y)) continue;
        s.wrongSide = true;
    }
    return s;
}

} // namespace

void Summarise_Leader_Group(Game& g, bool rout)
{
    CQARVDoc& doc = g.doc;
    bool leaderFound = false;
    bool leadersFresh = true;

    for (int i = SELECTED_UNITS - 1; i >= 0; --i) {
        const UnitRecord* u = Chosen_Unit(doc, i);
        // First choice: the leader link of the highest-slot chosen leader that is itself linked
        // and has both pairs untouched.
        if (u && Is_Leader(*u) && u->leaderLink != NONE && Own_Untouched(*u, rout) && With_Leader_Untouched(*u, rout)) {
            doc.actingLeader = int16_t(u->leaderLink);
            leaderFound = true;
            break;
        }
    }
    for (int i = SELECTED_UNITS - 1; i >= 0; --i) {
        const UnitRecord* u = Chosen_Unit(doc, i);
        if (!u || !Is_Leader(*u)) continue;
        // Otherwise, the highest-slot chosen leader with its own pair untouched acts. The scan
        // stops at the first leader from the top that has spent its own pair, which also ends this
        // search.
        if (!leaderFound && Own_Untouched(*u, rout)) {
            doc.actingLeader = int16_t(u->id);
            leaderFound = true;
        }
        if (Own_Spent(*u, rout)) {
            leadersFresh = false;
            break;
        }
    }

    // The group that moved together: every chosen unit has spent from its with-leader pair.
    uint16_t L = NONE;
    for (int i = SELECTED_UNITS - 1; i >= 0 && L == NONE; --i)
        if (const UnitRecord* u = Chosen_Unit(doc, i); u && u->leaderLink != NONE) L = u->leaderLink;
    bool movedTogether = L != NONE;
    // A single chosen unit with an untouched with-leader pair means the group did not move
    // together.
    for (int i = SELECTED_UNITS - 1; i >= 0 && movedTogether; --i)
        if (const UnitRecord* u = Chosen_Unit(doc, i); u && With_Leader_Untouched(*u, rout)) movedTogether = false;

    bool mixed = false;
    if (L != NONE) {
        // A counts fit units linked to L in any slot, chosen or not, that spent from the
        // with-leader pair, and B counts the chosen ones among them. C counts chosen fit units of
        // another leader. D counts chosen fit unlinked units, but only once some chosen unit has
        // spent or is down. Example: L has two fit units that moved with him but only one is
        // chosen, so A=2, B=1 and the selection is mixed.
        int A = 0, B = 0, C = 0, D = 0;
        bool someoneSpentOrDown = false;
        for (int i = 0; i < SELECTED_UNITS; ++i) {
            const UnitRecord* u = Slot_Unit(doc, i);
            if (!u) continue;
            const bool fit = !u->pinned && !u->broken;
            if (u->leaderLink == L && With_Leader_Spent(*u, rout) && fit) {
                ++A;
                if (doc.selUnitChosen[i]) ++B;
            }
            if (!doc.selUnitChosen[i]) continue;
            if (u->leaderLink != L && u->leaderLink != NONE && fit) ++C;
            if (With_Leader_Spent(*u, rout) || u->pinned || u->broken) someoneSpentOrDown = true;
        }
        if (someoneSpentOrDown)
            for (int i = 0; i < SELECTED_UNITS; ++i)
                if (const UnitRecord* u = Chosen_Unit(doc, i); u && u->leaderLink == NONE && !u->pinned && !u->broken)
                    ++D;
        mixed = A != B || C != 0 || D != 0;
    }
    if (mixed) {
        // Unlinks every slot unit, chosen or not, that is linked but has not used the link, is fit
        // and not tired, and, outside rout mode, has not assault-moved.
        for (int i = 0; i < SELECTED_UNITS; ++i) {
            UnitRecord* u = Slot_Unit(doc, i);
            if (!u || u->leaderLink == NONE || !With_Leader_Untouched(*u, rout) || u->pinned || u->broken) continue;
            if (!rout && u->assaultMoved) continue;
            if (u->tired) continue;
            u->leaderLink = NONE;
        }
        Clear_Area_Cells(doc);
        g.view.Draw_Map();
        doc.withLeader = 0;
        // Low crawl stops on this flag, and Evaluate_Movement_Options skips every move and run
        // area, though not the assault area.
        doc.moveRefused = 1;
        return;
    }
    doc.moveRefused = 0;
    // A group that moved together keeps withLeader as the caller set it.
    if (movedTogether) return;
    if (leadersFresh) {
        for (int i = SELECTED_UNITS - 1; i >= 0; --i) {
            UnitRecord* u = Chosen_Unit(doc, i);
            if (!u || u->leaderLink != NONE) continue;
            if (Own_Spent(*u, rout)) {
                doc.withLeader = 0;
                break;
            }
            // Links unlinked fresh units to the acting leader from the top slot down. This stops
            // at the first unlinked unit that has spent its own pair, which also clears
            // withLeader.
            if (Own_Untouched(*u, rout)) u->leaderLink = uint16_t(doc.actingLeader);
        }
    }
    if (!leaderFound) doc.withLeader = 0;
}

// Returns 1 when no chosen unit, or every chosen unit, carries a possessed support weapon with
// portage above 3. Example: three chosen units with one such weapon among them give 0; an empty
// selection gives 1.
int Selection_Portage_Uniform(Game& g)
{
    CQARVDoc& doc = g.doc;
    int n = 0, r = 0;
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        const UnitRecord* u = Chosen_Unit(doc, i);
        if (!u) continue;
        ++n;
        const uint16_t sw = u->supportWeapon;
        if (sw != NONE && sw < SUPPORT_WEAPON_RECORDS && doc.supportWeapons[sw].possessed &&
            doc.supportWeapons[sw].portage > 3)
            ++r;
    }
    return r == 0 || r == n ? 1 : 0;
}

void Evaluate_Movement_Options(Game& g)
{
    CQARVDoc& doc = g.doc;
    const ChosenScan s = Scan_Chosen(g);
    doc.woundedLeader = 0;
    for (int i = 0; i < SELECTED_UNITS; ++i)
        if (const UnitRecord* u = Chosen_Unit(doc, i); u && Is_Leader(*u) && u->wounded) doc.woundedLeader = 1;

    doc.actingLeader = NONE;
    doc.withLeader = 1;
    doc.fireGroup = 0;
    Summarise_Leader_Group(g, false);

    // With units chosen, afvChosen keeps its old value, so a chosen vehicle still leads to the
    // fire overlays below.
    if (s.any) {
        doc.areaDisplay = 1;
    } else if (doc.selAfvChosen) {
        doc.afvChosen = 1;
        doc.areaDisplay = 1;
    } else {
        doc.afvChosen = 0;
        doc.areaDisplay = 0;
    }
    // Melee is not a bar here; it only shuts the move and run areas below.
    if (s.fired || s.pinned || s.broken || s.closeCombat || s.wrongSide) return;
    if (doc.afvChosen) {
        Refresh_Fire_Overlays(g);
        return;
    }

    const bool uniform = Selection_Portage_Uniform(g) != 0;
    const bool leader = doc.withLeader != 0;
    const bool mixed = doc.moveRefused != 0;
    const bool wounded = doc.woundedLeader != 0;
    if (doc.moveKindMove) {
        // Without a leader, the plain area needs no wounded leader. With a leader, a wounded one
        // drops the group back to the plain area, while an unwounded one gives the with-leader
        // area.
        if (uniform && !leader && !mixed && !s.tired && !wounded && !s.melee) Refresh_Move_Area(g);
        if (uniform && leader && !mixed && !s.tired && wounded && !s.melee) Refresh_Move_Area(g);
        if (leader && !mixed && !s.tired && !wounded && !s.melee) Refresh_Move_Area_With_Leader(g);
    }
    if (doc.moveKindAssault && !s.tired) Refresh_Assault_Move_Area(g);
    if (doc.moveKindRun) {
        // The run with a leader needs neither uniform portage nor the ran-last-turn test.
        if (uniform && !leader && !mixed && !wounded && !s.moveKindUsed && !s.melee && !s.ranLastTurn)
            Refresh_Run_Area(g);
        if (leader && !mixed && !wounded && !s.moveKindUsed && !s.melee) Refresh_Run_Area_With_Leader(g);
        // Choose_Move_Kind re-enters this function with Move set, so the recursion ends after one
        // step.
        if (!leader && !wounded && !s.melee && s.ranLastTurn) {
            g.view.Message_Box("A UNIT that Run (Double Time) in the previous turn cannot use Run this turn.");
            Choose_Move_Kind(g, MoveKindChoice::Move);
        }
    }
}

void Release_Unmoved_Leader_Links(Game& g)
{
    CQARVDoc& doc = g.doc;
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        UnitRecord* u = Slot_Unit(doc, i);
        if (!u || u->leaderLink == NONE) continue;
        if (Untouched(u->moveWithLeaderMax, u->moveWithLeaderLeft) && !u->pinned && !u->broken && !u->assaultMoved &&
            !u->tired)
            u->leaderLink = NONE;
    }
    // In SEG_ROUT_1A and SEG_ROUT_2A, phasing-side units with an untouched rout pair lose their
    // link even when broken.
    if (doc.segment != SEG_ROUT_1A && doc.segment != SEG_ROUT_2A) return;
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        UnitRecord* u = Slot_Unit(doc, i);
        if (!u || u->side != doc.phasingSide || u->leaderLink == NONE) continue;
        if (Untouched(u->routMax, u->routLeft) && !u->pinned) u->leaderLink = NONE;
    }
}

void Choose_Move_Kind(Game& g, MoveKindChoice kind)
{
    CQARVDoc& doc = g.doc;
    // Exactly one of the three flags ends up set.
    doc.moveKindMove = kind == MoveKindChoice::Move;
    doc.moveKindAssault = kind == MoveKindChoice::Assault;
    doc.moveKindRun = kind == MoveKindChoice::Run;
    doc.demoChargeBox = 0;
    Evaluate_Movement_Options(g);
    g.view.Draw_Map();
}

} // namespace gh
