/*
 * Runs the low crawl of the Rout segment. Update_Low_Crawl_Selection rescans the chosen units on
 * each selection change and runs the leader summary in rout mode. It builds a rout area only for a
 * broken stack that may crawl, using the unmoved variant when doc.lowCrawlBox is set.
 * Low_Crawl_Stack then moves the chosen units from g.ui.selectedHex into g.ui.targetHex, which
 * that area must have marked legalMove. Afterwards it clears the legal marks of every hex.
 */
#include "rules/movement/low_crawl.h"

#include "board/fog_of_war.h"
#include "board/hex_geometry.h"
#include "board/mortar_range.h"
#include "board/overlay_displays.h"
#include "board/weapon_classes.h"
#include "game/game.h"
#include "rules/movement/movement_common.h"
#include "rules/movement/movement_options.h"
#include "rules/movement/rout.h"
#include "rules/movement/rout_obligations.h"
#include "rules/movement/stack_movement.h"
#include "rules/selection/area_refresh.h"
#include "state/document.h"

namespace gh {

void Update_Low_Crawl_Selection(Game& g)
{
    CQARVDoc& doc = g.doc;
    // The area of the selection as it was goes; the one of the new choice is built below.
    Drop_Move_Area(g);
    // Each flag is an OR over the chosen units. One fired, pinned, locked or gun-manning unit bars
    // the whole stack, while a single broken unit is enough to set broken.
    bool any = false, fired = false, pinned = false, broken = false, locked = false, wrongSide = false;
    bool manning = false;  // a unit that mans a gun stays with it, as the rout check says
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        const UnitRecord* u = Chosen_Unit(doc, i);
        if (!u) continue;
        any = true;
        fired |= u->fired != 0;
        pinned |= u->pinned != 0;
        broken |= u->broken != 0;
        locked |= u->closeCombat || u->melee;
        wrongSide |= u->side != doc.phasingSide;
        manning |= u->ordnance != NONE;
    }
    const HexPair from = g.ui.selectedHex, to = g.ui.targetHex;
    for (int i = 0; i < SUPPORT_WEAPON_RECORDS; ++i) {
        const uint16_t n = doc.selSupportWeapons[i];
        if (!doc.selSupportWeaponChosen[i] || n == NONE || n >= SUPPORT_WEAPON_RECORDS) continue;
        // Every question is asked before the nationality is compared (an own light mortar out of
        // range shows its message here too).
        const bool mg = Is_Machine_Gun(doc, n);
        const bool flame = Is_Flame_Thrower(doc, n);
        const bool projector = Is_AT_Projector(doc, n);
        const bool mortarInRange = Check_Light_Mortar_Range(g, n, from.x, from.y, to.x, to.y);
        const bool usable = Is_Molotov_Projector(doc, n) || Is_ATR(doc, n);
        // Only a foreign weapon of one of these classes marks the selection. A foreign weapon of
        // any other class does not, and neither does a foreign light mortar out of range.
        if (doc.supportWeapons[n].nationality != doc.phasingSide && (mg || flame || projector || mortarInRange || usable))
            wrongSide = true;
    }
    doc.woundedLeader = 0;
    for (int i = 0; i < SELECTED_UNITS; ++i)
        if (const UnitRecord* u = Chosen_Unit(doc, i); u && u->unitClass == UNIT_LEADER && u->wounded)
            doc.woundedLeader = 1;
    doc.actingLeader = NONE;
    doc.interdiction = 0;
    // Runs in rout mode, so leader groups are judged on the rout pair. It also sets
    // doc.moveRefused, which the test below reads, so it must come before that test.
    Summarise_Leader_Group(g, true);

    // A good-order leader may rout with broken units; good-order infantry may not.
    int leaders = 0;
    bool infantry = false;
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        const UnitRecord* u = Chosen_Unit(doc, i);
        if (!u || u->pinned || u->broken) continue;
        if (u->unitClass == UNIT_LEADER) ++leaders;
        else infantry = true;
    }
    // At most one good-order leader and no other good-order unit. Two broken squads with one
    // leader pass; a good-order squad among them fails, and so do two good-order leaders.
    const bool composition = leaders <= 1 && !infantry;
    doc.areaDisplay = any ? 1 : 0;
    // !broken returns when no chosen unit is broken. A single pinned unit returns even when others
    // are broken.
    if (fired || pinned || !broken || wrongSide || locked || manning || !composition || doc.moveRefused) return;
    if (doc.lowCrawlBox)
        Refresh_Rout_Area_Unmoved(g);
    else
        Refresh_Rout_Area(g);
}

void Low_Crawl_Stack(Game& g)
{
    CQARVDoc& doc = g.doc;
    const HexPair from = g.ui.selectedHex, to = g.ui.targetHex;
    if (!Is_Hex_In_Grid(to.x, to.y) || !Is_Hex_In_Grid(from.x, from.y)) return;
    if (doc.work(to.x, to.y).legalMove == 0) return;
    if (!Chosen_Units_Stand_In(doc, from)) return;

    // Decide before acting: every unit that would crawl needs a slot in the target stack.
    int crawlers = 0;
    for (int i = 0; i < SELECTED_UNITS; ++i)
        if (const UnitRecord* u = Chosen_Unit(doc, i)) {
            // Skips and stops exactly like the move loop below, so crawlers equals the number that
            // will move. Example: A already crawled, B fresh, and C with routLeft 0 and an
            // untouched pair give 1, because the loop stops at C.
            if (u->lowCrawl || !Untouched(u->routMax, u->routLeft)) continue;
            if (u->routLeft == 0.0f) break;
            ++crawlers;
        }
    if (!Room_For_Movers(g, doc.hex(to.x, to.y).units, crawlers)) return;

    Swap_Move_Marks(doc, from.x, from.y, to.x, to.y);
    for (UnitRecord& u : doc.units) {
        u.moved = 0;
        u.moveKindUsed = 0;
        u.movedIntoHex = 0;
    }
    for (AfvRecord& v : doc.afvs) {
        v.movedThisSegment = 0;
        v.mpLastCost = 0.0f;
    }
    const float cost = doc.work(to.x, to.y).moveCost;
    bool anyMoved = false;
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        UnitRecord* u = Chosen_Unit(doc, i);
        if (!u) continue;
        const bool routed = !Untouched(u->routMax, u->routLeft);
        if (routed || u->lowCrawl) {
            if (routed) g.view.Message_Box("This UNIT already moved therefore it's not eligible for LOW CRAWL");
            if (u->lowCrawl) g.view.Message_Box("This UNIT already used LOW CRAWL");
            continue;
        }
        if (u->routLeft == 0.0f) break;
        Rout_Step_Unit(doc, *u, from, to, cost);
        Free_Known_Enemies_Of(g, u->id);
        u->moved = 1;
        u->interdicted = 0;
        u->lowCrawl = 1;
        Move_SW_With_Unit(g, u->id);
        Mark_Trail_If_Seen(doc, from.x, from.y);
        Mark_Trail_If_Seen(doc, to.x, to.y);
        anyMoved = true;
    }
    // Runs even when nobody moved.
    After_Rout_Step(g, to);
    if (!anyMoved) return;
    g.ui.selectedHex = to;
    Play_Infantry_Step_Sound(g);
    doc.areaDisplay = 1;
    // With every legal mark gone, a repeated call stops at the legalMove test until an area is
    // built again.
    for (HexWorkRecord& work : doc.hexWork) {
        work.legalMove = 0;
        work.moveCost = 0.0f;
    }
    g.view.Draw_Map();
}

} // namespace gh
