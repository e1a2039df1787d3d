/*
 * Runs the advance of the selected stack into one adjacent hex. Build_Advance_Area lists candidate
 * hexes, and Advance_Area_Hex_Test marks each reachable one in the work grid with its cost. It
 * sets legalMove for entry as the first stack or moveFlag for entry as the second. Advance_Stack
 * reads those marks for the target hex, checks for room and may run Check_Advance_Selection
 * against an enemy AFV. It then moves each chosen unit not yet advanced, either plainly or into
 * close combat or melee. The document's selection (selUnits, selUnitChosen) is rewritten by
 * several steps, so saving and restoring it must follow the order used here.
 */
#include "rules/movement/advance.h"

#include <algorithm>
#include <iterator>

#include "board/exit_hexes.h"
#include "board/fog_of_war.h"
#include "board/hex_geometry.h"
#include "board/hex_stack_queries.h"
#include "board/legal_moves.h"
#include "board/los_queries.h"
#include "board/movement_cost.h"
#include "board/overlay_displays.h"
#include "board/stacking.h"
#include "board/terrain_effect.h"
#include "game/awaited_rules.h"
#include "game/game.h"
#include "rules/combat/stack_compaction.h"
#include "rules/movement/exit_map.h"
#include "rules/movement/movement_common.h"
#include "rules/movement/stack_movement.h"
#include "rules/selection/selection.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

bool Good_Order_Leader_Chosen(CQARVDoc& doc)
{
    // Good order here means a chosen LEADER that is neither broken nor pinned.
    for (int i = 0; i < SELECTED_UNITS; ++i)
        if (const UnitRecord* u = Chosen_Unit(doc, i); u && u->unitClass == UNIT_LEADER && !u->broken && !u->pinned)
            return true;
    return false;
}

bool Carries_Heavy_Weapon(const CQARVDoc& doc, const UnitRecord& u)
{
    // A heavy weapon is one still possessed, not exited and with portage above 3. A NONE or
    // out-of-range index means none.
    if (u.supportWeapon == NONE || u.supportWeapon >= SUPPORT_WEAPON_RECORDS) return false;
    const SupportWeaponRecord& sw = doc.supportWeapons[u.supportWeapon];
    return sw.possessed && !sw.exitedMap && sw.portage > 3;
}

// The road bonus survives only a step along a road across the hexside into open road.
void Road_Bonus_Rule(Game& g, UnitRecord& u, HexPair from, HexPair to)
{
    const HexRecord& target = g.doc.hex(to.x, to.y);
    // movePhaseFlag is only ever cleared here: it goes to 0 unless the target has a road, the
    // crossing counts as road and the hex has neither shell holes nor debris.
    if (!(target.road != NONE && Check_Hexside_Crossing(g, from.x, from.y, to.x, to.y) == CROSSING_ROAD &&
          target.overlay != OVL_SHELL_HOLES && target.overlay != OVL_DEBRIS))
        u.movePhaseFlag = 0;
}

// What the advance does to every advancing unit after it entered the hex: it has advanced, is
// TIRED when it used its last factor, and a heavy weapon without a leader's help tires it in
// hard going; its weapon follows.
void Finish_Advancer(Game& g, UnitRecord& u, float cost, bool leaderHelps, HexPair from, HexPair to)
{
    CQARVDoc& doc = g.doc;
    // The advanced flag makes later advance loops skip the unit. Without a good-order leader, a
    // heavy-weapon carrier becomes TIRED on any step costing 2 or more.
    u.advanced = 1;
    if (u.moveFactorsLeft == 0.0f) u.tired = 1;
    if (!leaderHelps && Carries_Heavy_Weapon(doc, u) && !u.tired && cost >= 2.0f) u.tired = 1;
    // The caller has already set the unit's new hex, so its weapon follows it there, and trails
    // are marked in both hexes.
    Move_SW_With_Unit(g, u.id);
    Mark_Trail_If_Seen(doc, from.x, from.y);
    Mark_Trail_If_Seen(doc, to.x, to.y);
}

void Selection_Follows(Game& g, HexPair to)
{
    // The selection moves to the target hex so the next action starts where the units stand. The
    // area overlay is cleared before the redraw.
    g.ui.selectedHex = to;
    Play_Infantry_Step_Sound(g);
    g.doc.areaDisplay = 1;
    Clear_Area_Cells(g.doc);
    g.view.Draw_Map();
}

} // namespace

int Fortified_Hex_Blocks_Advance(Game& g, Nationality side, int x, int y)
{
    const CQARVDoc& doc = g.doc;
    const HexRecord& hex = doc.hex(x, y);
    if (hex.overlay != OVL_FORTIFIED) return 0;
    int squads = 0, halves = 0;
    // Only enemy units count that are on the map, not eliminated, not exited and not broken. One
    // squad or two half-squads block, so a broken squad plus one half-squad does not.
    for (uint16_t n : hex.units) {
        if (n == NONE || n >= UNIT_RECORDS) continue;
        const UnitRecord& u = doc.units[n];
        if (u.side == side || !u.onMap || u.eliminated || u.exitedMap || u.broken) continue;
        squads += u.unitClass == UNIT_SQUAD;
        halves += u.unitClass == UNIT_HALF_SQUAD;
    }
    return squads >= 1 || halves >= 2 ? 1 : 0;
}

int Advance_Area_Hex_Test(Game& g, Nationality side, int fromX, int fromY, int x, int y)
{
    CQARVDoc& doc = g.doc;
    // Hexes off the grid or the map, and water without a bridge, are never marked.
    if (!Is_Hex_In_Grid(x, y) || !doc.hex(x, y).onMap || Is_Water_Without_Bridge(doc, x, y)) return 0;
    const float cost = Move_Cost_Personnel_Rout_Advance(g, fromX, fromY, x, y);
    // Without a good-order leader, any chosen TIRED heavy-weapon carrier rules out every hex
    // costing 2 or more.
    if (!Good_Order_Leader_Chosen(doc))
        for (int i = 0; i < SELECTED_UNITS; ++i)
            if (const UnitRecord* u = Chosen_Unit(doc, i); u && u->tired && Carries_Heavy_Weapon(doc, *u) && cost >= 2.0f)
                return 0;
    if (Fortified_Hex_Blocks_Advance(g, side, x, y)) return 0;
    // The budget is the smallest movement left among chosen units for which Untouched holds; 9000
    // only seeds the minimum. With no such unit the budget is 0.
    float budget = 9000.0f;
    bool anyone = false;
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        const UnitRecord* u = Chosen_Unit(doc, i);
        if (!u || !Untouched(u->moveFactorsMax, u->moveFactorsLeft)) continue;
        anyone = true;
        budget = std::min(budget, u->moveFactorsLeft);
    }
    if (!anyone) budget = 0.0f;
    // Stacking is computed before the cost test but used only after it passes.
    const int stacking = Stacking_Check(doc, side, fromX, fromY, x, y);
    if (cost > budget) return 0;
    HexWorkRecord& work = doc.work(x, y);
    // STACK_OK marks a first-stack entry and STACK_OK_SECOND a second-stack entry; any other
    // result rejects the hex. The cost is stored for Advance_Stack to subtract.
    if (stacking == STACK_OK)
        work.legalMove = 1;
    else if (stacking == STACK_OK_SECOND)
        work.moveFlag = 1;
    else
        return 0;
    work.moveCost = cost;
    return 1;
}

void Build_Advance_Area(Game& g, Nationality side)
{
    CQARVDoc& doc = g.doc;
    // Clearing the cells first keeps marks from an earlier area from surviving. legalHexes serves
    // only as scratch and is emptied before and after.
    Clear_Area_Cells(doc);
    const HexPair from = g.ui.selectedHex;
    if (!Is_Hex_In_Grid(from.x, from.y)) return;
    doc.legalHexes.clear();
    List_Advance_Hexes(doc, from.x, from.y);
    for (const HexPair& h : doc.legalHexes.hexes)
        if (doc.work(h.x, h.y).legalMove == 0) Advance_Area_Hex_Test(g, side, from.x, from.y, h.x, h.y);
    doc.legalHexes.clear();
}

int Check_Advance_Selection(Game& g)
{
    CQARVDoc& doc = g.doc;
    const HexPair to = g.ui.targetHex;
    // Returns 1 with nothing done when the target holds no AFV. Otherwise it rejects (0) a
    // wrong-side unit, a unit in close combat or melee, or two good-order leaders. Each chosen
    // non-leader then rolls against pinning, and the leader decides last, without a roll.
    if (!Is_Hex_In_Grid(to.x, to.y) || doc.hex(to.x, to.y).afv == NONE) return 1;
    const uint16_t vehicle = doc.hex(to.x, to.y).afv;

    UnitRecord* leader = nullptr;
    int leaders = 0;
    for (int i = 0; i < SELECTED_UNITS; ++i)
        if (UnitRecord* u = Chosen_Unit(doc, i); u && u->unitClass == UNIT_LEADER && !u->broken && !u->pinned) {
            ++leaders;
            leader = u;
        }
    for (int i = 0; i < SELECTED_UNITS; ++i)
        if (const UnitRecord* u = Chosen_Unit(doc, i); u && u->side != doc.phasingSide) {
            g.view.Message_Box("Wrong Side UNIT selected");
            return 0;
        }
    for (int i = 0; i < SELECTED_UNITS; ++i)
        if (const UnitRecord* u = Slot_Unit(doc, i); u && u->closeCombat) {
            g.view.Message_Box("Sorry, this UNIT is involved in CLOSE COMBAT");
            return 0;
        }
    for (int i = 0; i < SELECTED_UNITS; ++i)
        if (const UnitRecord* u = Slot_Unit(doc, i); u && u->melee) {
            g.view.Message_Box("Sorry, this UNIT is involved in MELEE");
            return 0;
        }
    if (leaders >= 2) {
        g.view.Message_Box("Please select only ONE Good Order LEADER at the time");
        return 0;
    }
    if (!Computer_Side_Phasing(doc)) g.view.Log_Clear();

    int occupied = 0;
    for (uint16_t s : doc.hex(to.x, to.y).units) occupied += s != NONE;
    const AfvRecord& target = doc.afvs[vehicle];
    auto ask = [&](UnitRecord& u, const char* question) {
        // vsAfv is set without asking when the target's first stack is empty or the unit belongs
        // to the computer side.
        if (occupied == 0) {
            u.vsAfv = 1;
        } else if (Get_Computer_Side(doc) != NONE && u.side == Get_Computer_Side(doc)) {
            u.vsAfv = 1;
        } else {
            u.vsAfv = g.view.Ask_Yes_No(Format_Text(question, Unit_Display_Name(u), int(u.id),
                                                    Afv_Display_Name(target), int(target.id)))
                          ? 1
                          : 0;
        }
    };

    // The selection is reloaded after every check: go through the chosen units as they were.
    int modifier = 0;
    // A Green leader gives +1 when no other unbroken leader is chosen; pinned ones still count.
    // Otherwise the leader's leadershipDrm applies, one worse for a Conscript. Example: a
    // Conscript leader with -1 gives 0.
    if (leader) {
        bool otherLeader = false;
        for (int i = 0; i < SELECTED_UNITS; ++i)
            if (const UnitRecord* u = Chosen_Unit(doc, i);
                u && u != leader && u->unitClass == UNIT_LEADER && !u->broken)
                otherLeader = true;
        if (leader->quality == QUALITY_GREEN && !otherLeader)
            modifier = 1;
        else
            modifier = leader->leadershipDrm + (leader->quality == QUALITY_CONSCRIPT ? 1 : 0);
    }
    uint16_t chosen[SELECTED_UNITS];
    // The chosen unit numbers are copied first because Select_Hex below reloads the selection
    // after every roll.
    for (int i = 0; i < SELECTED_UNITS; ++i) chosen[i] = doc.selUnitChosen[i] ? doc.selUnits[i] : uint16_t(NONE);
    const HexPair from = g.ui.selectedHex;
    for (uint16_t n : chosen) {
        if (n == NONE || n >= UNIT_RECORDS) continue;
        UnitRecord& u = doc.units[n];
        if (&u == leader) continue;
        const int red = Roll_Die(g, 6);
        const int white = Roll_Die(g, 6);
        const int roll = red + white;
        // A roll of 12 always pins; otherwise a total above morale pins. Example: morale 7,
        // modifier -1 and roll 8 give 7, which passes. A pinned unit is never asked about the AFV.
        if (roll == 12 || roll + modifier > int(u.morale)) {
            u.pinned = 1;
            g.view.Log_Write_Color(Format_Text("%s ID#: %d is Pinned", Unit_Display_Name(u), int(u.id)), LOG_ORANGE);
            g.view.Log_Write("");
        } else {
            ask(u, "%s ID#: %d   is going to Target the AFV   %s ID#: %d  ?");
        }
        Select_Hex(g, from.x, from.y);
        g.view.Display_Hex_Units();
        g.view.Draw_Map();
    }
    if (leader) ask(*leader, "%s ID#: %d   is going to Target the AFV   %s ID#: %d   ?");
    return 1;
}

void Advance_Stack(Game& g)
{
    CQARVDoc& doc = g.doc;
    const HexPair from = g.ui.selectedHex, to = g.ui.targetHex;
    if (!Is_Hex_In_Grid(to.x, to.y) || !Is_Hex_In_Grid(from.x, from.y)) return;
    HexRecord& target = doc.hex(to.x, to.y);
    HexWorkRecord& work = doc.work(to.x, to.y);
    // Only a hex marked by Advance_Area_Hex_Test can be entered.
    if (!work.legalMove && !work.moveFlag) return;
    if (!Chosen_Units_Stand_In(doc, from)) return;

    // Decide before acting: a target stack without room for every advancing unit refuses.
    {
        int advancers = 0;
        for (int i = 0; i < SELECTED_UNITS; ++i)
            if (const UnitRecord* u = Chosen_Unit(doc, i); u && !u->advanced) ++advancers;
        // second holds when the hex is reached as its second stack: it is marked only by moveFlag,
        // is not empty, and Hex_Has_Side_Unit_Or_AFV_B finds nothing of the phasing side there.
        const bool second = work.moveFlag && !work.legalMove && !Hex_Is_Empty_Unchecked(doc, to.x, to.y) &&
                            !Hex_Has_Side_Unit_Or_AFV_B(doc, to.x, to.y, doc.phasingSide);
        if (!Room_For_Movers(g, second ? target.units2 : target.units, advancers)) return;
    }

    // The selection is saved before the AFV checks because Check_Advance_Selection reloads it.
    if (target.afv != NONE && target.control != NONE && target.control != doc.phasingSide) {
        uint16_t savedUnits[SELECTED_UNITS];
        int32_t savedChosen[SELECTED_UNITS];
        std::copy(std::begin(doc.selUnits), std::end(doc.selUnits), savedUnits);
        std::copy(std::begin(doc.selUnitChosen), std::end(doc.selUnitChosen), savedChosen);
        if (!Check_Advance_Selection(g)) {
            End_Action_Selection(g);
            return;
        }
        std::copy(std::begin(savedUnits), std::end(savedUnits), doc.selUnits);
        bool anyChosen = false, leadersOnly = true;
        for (int i = 0; i < SELECTED_UNITS; ++i) {
            const uint16_t n = doc.selUnits[i];
            // Pinned units drop out of the chosen set here, so they stay behind.
            doc.selUnitChosen[i] = savedChosen[i] && n != NONE && n < UNIT_RECORDS && !doc.units[n].pinned;
            if (!doc.selUnitChosen[i]) continue;
            anyChosen = true;
            leadersOnly = leadersOnly && doc.units[n].unitClass == UNIT_LEADER;
        }
        // For a computer-phasing advance left with only leaders, the original choice is restored,
        // those leaders lose their computer order, and nothing moves.
        if (Computer_Side_Phasing(doc) && anyChosen && leadersOnly) {
            std::copy(std::begin(savedChosen), std::end(savedChosen), doc.selUnitChosen);
            for (int i = 0; i < SELECTED_UNITS; ++i)
                if (UnitRecord* u = Slot_Unit(doc, i); u && savedChosen[i] && u->unitClass == UNIT_LEADER && !u->pinned)
                    u->aiOrder = NONE;
            End_Action_Selection(g);
            return;
        }
    }

    const float cost = work.moveCost;
    const bool leaderHelps = Good_Order_Leader_Chosen(doc);
    HexRecord& source = doc.hex(from.x, from.y);
    bool anyAdvanced = false;
    // First-stack entry: the hex comes under the phasing side's control and each mover pays the
    // stored cost from its factors left.
    if (work.legalMove) {
        Swap_Move_Marks(doc, from.x, from.y, to.x, to.y);
        for (int i = 0; i < SELECTED_UNITS; ++i) {
            UnitRecord* u = Chosen_Unit(doc, i);
            if (!u || u->advanced) continue;
            Take_From_Stack(source.units, u->id);
            Put_Into_Stack(target.units, u->id);
            Road_Bonus_Rule(g, *u, from, to);
            target.control = doc.phasingSide;
            u->moveFactorsLeft -= cost;
            u->hexX = uint16_t(to.x);
            u->hexY = uint16_t(to.y);
            Finish_Advancer(g, *u, cost, leaderHelps, from, to);
            anyAdvanced = true;
        }
        Update_FOW_Hex(g, to.x, to.y);
        Show_LOS_Tool(g);
        if (anyAdvanced) Selection_Follows(g, to);
        return;
    }

    Swap_Move_Marks(doc, from.x, from.y, to.x, to.y);
    bool lockedUp = false;
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        UnitRecord* u = Chosen_Unit(doc, i);
        if (!u || u->advanced) continue;
        Take_From_Stack(source.units, u->id);
        // The mover goes into the second stack when the hex holds something and
        // Hex_Has_Side_Unit_Or_AFV_B finds nothing of the mover's side; otherwise it joins the
        // first stack.
        if (!Hex_Has_Side_Unit_Or_AFV_B(doc, to.x, to.y, u->side) && !Hex_Is_Empty_Unchecked(doc, to.x, to.y))
            Put_Into_Stack(target.units2, u->id);
        else
            Put_Into_Stack(target.units, u->id);
        Road_Bonus_Rule(g, *u, from, to);
        u->moveFactorsLeft -= cost;
        u->hexX = uint16_t(to.x);
        u->hexY = uint16_t(to.y);
        // Stacks are compacted once either of them is empty after this unit's move.
        if (Hex_Second_Stack_Empty(doc, to.x, to.y) || Hex_Is_Empty_Unchecked(doc, to.x, to.y))
            Compact_Hex_Stacks(g, to.x, to.y);
        // When both stacks are filled and the hex is already in melee, the mover joins the melee.
        // Otherwise the mover and every unit of both stacks not yet in melee or close combat are
        // locked in close combat, along with only the first eligible AFV of the hex.
        if (!Hex_Second_Stack_Empty(doc, to.x, to.y) && !Hex_Is_Empty_Unchecked(doc, to.x, to.y) &&
            Hex_In_Melee(doc, to.x, to.y)) {
            u->melee = 1;
        } else {
            u->closeCombat = 1;
            auto lock = [&](const uint16_t(&stack)[HEX_UNIT_SLOTS]) {
                for (uint16_t n : stack)
                    if (n != NONE && n < UNIT_RECORDS && !doc.units[n].melee && !doc.units[n].closeCombat)
                        doc.units[n].closeCombat = 1;
            };
            lock(target.units);
            lock(target.units2);
            for (uint16_t v : {target.afv, target.afv2})
                if (v != NONE && v < AFV_RECORDS && !doc.afvs[v].meleeHeld && !doc.afvs[v].ccFlag) {
                    doc.afvs[v].ccFlag = 1;
                    break;
                }
        }
        lockedUp = true;
        Finish_Advancer(g, *u, cost, leaderHelps, from, to);
        anyAdvanced = true;
    }
    if (anyAdvanced) {
        Selection_Follows(g, to);
        // Entering an exit hex refreshes the command buttons.
        if (Exit_Hex_Entered(g)) Refresh_Command_Buttons(g);
        const Nationality computer = Get_Computer_Side(doc);
        if (!lockedUp && computer != NONE && doc.phasingSide == computer) Unit_Exit_Map(g);
    }
}

} // namespace gh
