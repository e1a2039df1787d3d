/*
 * Keeps the selection of a hex in the game-state record. The record holds lists of units, support
 * weapons and guns with their chosen flags, a vehicle slot, the moveMark of the selected hex, and
 * the hex-work marks of the area overlay. Select_Hex fills the lists from a hex, Select_Tree_Units
 * sets chosen flags from the player's tree picks, and Reselect_Hex_Keep_Chosen refills the lists
 * while carrying choices over. Select_Units_In_Hex is the click path: it clears the old mark and
 * area before loading the new hex. The deselect, end and reset routines tear down the same state
 * in widening scope and each ends with a redraw.
 */
#include "rules/selection/selection.h"

#include <algorithm>
#include <cstdint>

#include "board/hex_occupancy.h"
#include "board/los_tool_marks.h"
#include "board/overlay_clear.h"
#include "board/overlay_displays.h"
#include "game/awaited_rules.h"
#include "game/game.h"
#include "rules/movement/movement_options.h"
#include "state/document.h"
#include "state/hex_work_passes.h"
#include "state/side_lookups.h"

namespace gh {

void Clear_Selection_Lists(Game& g)
{
    CQARVDoc& doc = g.doc;
    std::fill(std::begin(doc.selUnits), std::end(doc.selUnits), uint16_t(NONE));
    std::fill(std::begin(doc.selUnitChosen), std::end(doc.selUnitChosen), 0);
    std::fill(std::begin(doc.selSupportWeapons), std::end(doc.selSupportWeapons), uint16_t(NONE));
    std::fill(std::begin(doc.selSupportWeaponChosen), std::end(doc.selSupportWeaponChosen), 0);
    std::fill(std::begin(doc.selOrdnance), std::end(doc.selOrdnance), uint16_t(NONE));
    std::fill(std::begin(doc.selOrdnanceChosen), std::end(doc.selOrdnanceChosen), 0);
    doc.selAfv = NONE;
    doc.selAfvChosen = 0;
}

namespace {

// The arc, range and line-of-sight overlays.
void Clear_Overlays(Game& g)
{
    CQARVDoc& doc = g.doc;
    Clear_Overlay(doc.arcDisplay);
    Clear_Overlay(doc.fireRangeDisplay);
    Clear_Overlay(doc.losToolMarks);
    Forget_LOS_Tool_Marks_To_Come(g);
}

} // namespace

void Deselect_Hex(Game& g, int x, int y)
{
    CQARVDoc& doc = g.doc;

    // Every hex is cleared, not only (x, y): the selection mark and the area, adjacency and path
    // marks all go before the lists are emptied.
    for (int hx = 0; hx < MAP_COLUMNS; ++hx)
        for (int hy = 0; hy < MAP_ROWS; ++hy) {
            doc.hex(hx, hy).moveMark = 0;
            HexWorkRecord& work = doc.work(hx, hy);
            work.legalMove = 0;
            work.moveCost = 0.0f;
            work.moveFlag = 0;
            work.reserved16 = 0;
            work.adjacentMark = 0;
            work.pathMark = 0;
        }

    Clear_Selection_Lists(g);
    doc.actingLeader = NONE;
    g.ui.selectionShown = false;
    g.ui.selectionPanelUp = false;
    g.ui.selectionControlsDown = true;

    g.view.Hide_Unit_Panel();

    // Leaving an empty hex (or no hex) also ends what was shown around it: the trails of moved
    // stacks and the arc, range and line-of-sight overlays.
    if (Hex_Is_Empty(doc, x, y)) {
        for (HexWorkRecord& work : doc.hexWork) work.moveTrail = 0;
        Clear_Overlays(g);
    }

    g.view.Draw_Map();
}

namespace {

bool On_Map(int x, int y) { return x >= 0 && x < MAP_COLUMNS && y >= 0 && y < MAP_ROWS; }

// A support weapon or gun record in play in hex (x, y): carried or lying there.
template <class Record>
bool In_Play_In_Hex(const Record& r, int x, int y)
{
    // A record counts only with a valid id, this hex's coordinates, not eliminated and possessed;
    // other pieces in the hex stay out of the lists.
    return r.id != int16_t(NONE) && r.x == x && r.y == y && r.eliminated == 0 && r.possessed != 0;
}

bool Computer_Plays(const CQARVDoc& doc)
{
    // True when either side is computer-controlled, not only the acting side.
    return doc.controllerA == CTRL_COMPUTER || doc.controllerB == CTRL_COMPUTER;
}


void Empty_Lists(CQARVDoc& doc)
{
    std::fill(std::begin(doc.selUnits), std::end(doc.selUnits), uint16_t(NONE));
    std::fill(std::begin(doc.selUnitChosen), std::end(doc.selUnitChosen), 0);
    std::fill(std::begin(doc.selSupportWeapons), std::end(doc.selSupportWeapons), uint16_t(NONE));
    std::fill(std::begin(doc.selSupportWeaponChosen), std::end(doc.selSupportWeaponChosen), 0);
    std::fill(std::begin(doc.selOrdnance), std::end(doc.selOrdnance), uint16_t(NONE));
    std::fill(std::begin(doc.selOrdnanceChosen), std::end(doc.selOrdnanceChosen), 0);
}

// The number a vehicle item code stands for (the code less its nationality base).
int Afv_Of_Tree_Code(int32_t code)
{
    // Bases are tried from highest to lowest, so the first base not above the code is its own. For
    // example, 6003 fails 8000 and 7000 and yields 3 from 6000, and any code below 5000 yields
    // NONE.
    for (int32_t base : {TREE_CODE_AFV_GB, TREE_CODE_AFV_US, TREE_CODE_AFV_RU, TREE_CODE_AFV_GE})
        if (code >= base) return code - base;
    return NONE;
}

} // namespace

void Select_Hex(Game& g, int x, int y)
{
    CQARVDoc& doc = g.doc;
    g.ui.selectionListHex = {x, y};
    Empty_Lists(doc);
    // The vehicle is unchosen on every call; its number is set below, or to NONE off the map.
    doc.selAfvChosen = 0;
    // No hex (the no-hex pair of a game in which nothing is selected yet): the lists stay empty.
    if (!On_Map(x, y)) {
        doc.selAfv = NONE;
        return;
    }
    const HexRecord& hex = doc.hex(x, y);
    // The first stack's unit slots are copied whole, NONE slots included, so selUnits matches the
    // hex slot for slot.
    std::copy(std::begin(hex.units), std::end(hex.units), std::begin(doc.selUnits));
    doc.selAfv = hex.afv;

    // Weapons and guns are packed from slot 0 in record order; the remaining slots stay NONE from
    // Empty_Lists.
    int weapons = 0;
    for (int i = 0; i < SUPPORT_WEAPON_RECORDS; ++i)
        if (In_Play_In_Hex(doc.supportWeapons[i], x, y)) doc.selSupportWeapons[weapons++] = uint16_t(i);
    int guns = 0;
    for (int i = 0; i < ORDNANCE_RECORDS; ++i)
        if (In_Play_In_Hex(doc.ordnance[i], x, y)) doc.selOrdnance[guns++] = uint16_t(i);
}

void Reselect_Hex_Keep_Chosen(Game& g, int x, int y)
{
    CQARVDoc& doc = g.doc;
    // Chosen units are saved by number before Select_Hex wipes the flags, then matched against the
    // new lists. A saved unit no longer in the hex is not chosen again.
    std::vector<uint16_t> chosenUnits;
    for (int i = 0; i < SELECTED_UNITS; ++i)
        if (doc.selUnitChosen[i]) chosenUnits.push_back(doc.selUnits[i]);
    const uint16_t chosenAfv = doc.selAfvChosen ? doc.selAfv : uint16_t(NONE);
    const bool afvWasChosen = doc.selAfvChosen != 0;

    Select_Hex(g, x, y);

    for (uint16_t unit : chosenUnits)
        for (int i = 0; i < SELECTED_UNITS; ++i)
            if (doc.selUnits[i] == unit) doc.selUnitChosen[i] = 1;
    // The chosen vehicle stays chosen wherever it is: it may have just moved into the hex.
    if (afvWasChosen) {
        doc.selAfv = chosenAfv;
        doc.selAfvChosen = 1;
    }
}

void Select_Tree_Units(Game& g, const std::vector<int32_t>& selectedCodes)
{
    CQARVDoc& doc = g.doc;
    const bool computer = Computer_Plays(doc);
    const Nationality computerSide = Get_Computer_Side(doc);
    // Against the computer the player never chooses the computer's pieces.
    auto chosen = [&](Nationality side) { return computer && side == computerSide ? 0 : 1; };

    for (int32_t code : selectedCodes) {
        // Codes below UNIT_RECORDS are unit numbers. The other ranges are a base plus the piece
        // number: 2005 is support weapon 5 and 3002 is gun 2.
        if (code >= 0 && code < UNIT_RECORDS) {
            for (int i = 0; i < SELECTED_UNITS; ++i)
                if (doc.selUnits[i] == code) doc.selUnitChosen[i] = chosen(doc.units[code].side);
        } else if (code >= TREE_CODE_SUPPORT_WEAPON && code < TREE_CODE_SUPPORT_WEAPON + 1000) {
            const int sw = code - TREE_CODE_SUPPORT_WEAPON;
            for (int i = 0; i < SUPPORT_WEAPON_RECORDS; ++i)
                if (doc.selSupportWeapons[i] == sw && sw < SUPPORT_WEAPON_RECORDS)
                    doc.selSupportWeaponChosen[i] = chosen(doc.supportWeapons[sw].nationality);
        } else if (code >= TREE_CODE_GUN && code < TREE_CODE_GUN + 1000) {
            const int gun = code - TREE_CODE_GUN;
            for (int i = 0; i < ORDNANCE_RECORDS; ++i)
                if (doc.selOrdnance[i] == gun && gun < ORDNANCE_RECORDS)
                    doc.selOrdnanceChosen[i] = chosen(doc.ordnance[gun].nationality);
        } else if (code >= TREE_CODE_AFV_GE && code < TREE_CODE_AFV_GB + AFV_RECORDS) {
            const int afv = Afv_Of_Tree_Code(code);
            if (doc.selAfv == NONE || afv != doc.selAfv) continue;
            const AfvRecord& v = doc.afvs[afv];
            doc.selAfvChosen = v.stunnedSevere ? 0 : chosen(v.side);
        }
    }
}

bool Hex_Has_Selectable_Pieces(const CQARVDoc& doc, int x, int y)
{
    const HexRecord& hex = doc.hex(x, y);
    for (uint16_t unit : hex.units) {
        // Only squads, half-squads and leaders of the stack make the hex selectable; other unit
        // classes do not.
        if (unit == NONE || unit >= UNIT_RECORDS) continue;
        const UnitClass c = doc.units[unit].unitClass;
        if (c == UNIT_SQUAD || c == UNIT_HALF_SQUAD || c == UNIT_LEADER) return true;
    }
    if (hex.afv != NONE) return true;
    // A support weapon counts only with no owner and a gun only with no crew, so carried weapons
    // and manned guns add nothing here.
    for (const SupportWeaponRecord& sw : doc.supportWeapons)
        if (In_Play_In_Hex(sw, x, y) && sw.owner == int16_t(NONE)) return true;
    for (const OrdnanceRecord& gun : doc.ordnance)
        if (In_Play_In_Hex(gun, x, y) && gun.crew == int16_t(NONE)) return true;
    return false;
}

void Select_Units_In_Hex(Game& g)
{
    CQARVDoc& doc = g.doc;
    g.ui.selectionShown = false;
    const int x = g.ui.targetHex.x, y = g.ui.targetHex.y;
    if (!On_Map(x, y)) return;
    const HexRecord& hex = doc.hex(x, y);
    // Under fog of war, a hidden hex controlled by the other side refuses the click before
    // anything is cleared.
    if (doc.scenario.fogOfWar == FOW_ON && hex.control == doc.otherSide && hex.fowState == HEX_HIDDEN)
        return;
    if (hex.moveMark) return;  // the selected hex again
    if (!Hex_Has_Selectable_Pieces(doc, x, y)) return;  // the old selection stays

    // The old area goes and the mark moves only after every refusal above, so a refused click
    // leaves the old selection and area intact.
    Clear_Move_Area_Marks(g);
    const HexPair old = g.ui.selectedHex;
    if (On_Map(old.x, old.y)) doc.hex(old.x, old.y).moveMark = 0;
    doc.hex(x, y).moveMark = 1;
    g.ui.selectedHex = {x, y};

    for (HexWorkRecord& work : doc.hexWork) {
        work.moveTrail = 0;
        work.reserved16 = 0;
    }
    // The overlay is switched off, so the refresh routines clear rather than build until it is
    // turned on again.
    doc.areaDisplay = 0;

    Empty_Lists(doc);
    doc.selAfv = NONE;
    doc.selAfvChosen = 0;
    doc.afvChosen = 0;
    doc.afvFires = 0;

    Show_Covered_Arc(g);
    Show_Fire_Range(g);
    g.view.Draw_Map();
    g.ui.selectionShown = true;
    g.ui.selectionPanelUp = true;

    Release_Unmoved_Leader_Links(g);
    if (g.ui.optSoundFx) g.view.Play_Sound("click");

    // Refresh_Command_Buttons runs after the lists are loaded and the tree is shown, with nothing
    // chosen yet.
    Select_Hex(g, x, y);
    g.view.Display_Hex_Units();
    g.view.Show_Unit_Tree();
    Refresh_Command_Buttons(g);
}

void Clear_Move_Area_Marks(Game& g)
{
    For_Every_Work_Record(g.doc, Clear_Move_Area_Fields);
    g.view.Draw_Map();
}

void Clear_Selected_Hex_Mark(Game& g, int x, int y)
{
    CQARVDoc& doc = g.doc;
    // Each off-map coordinate is clamped to 0 on its own: (-1, 5) checks hex (0, 5).
    if (x < 0 || x >= MAP_COLUMNS) x = 0;
    if (y < 0 || y >= MAP_ROWS) y = 0;
    // Without the mark at that hex nothing is cleared, not even area marks elsewhere.
    if (!doc.hex(x, y).moveMark) return;
    For_Every_Work_Record(doc, [](HexWorkRecord& work) {
        Clear_Move_Area_Fields(work);
        work.reserved16 = 0;
        work.moveTrail = 0;
    });
    doc.hex(x, y).moveMark = 0;
    doc.areaDisplay = 0;
    g.view.Draw_Map();
    g.view.Clear_Unit_Tree();
}

namespace {

// The common end of a selection after an action, by the player or the computer.
void End_Selection(Game& g)
{
    CQARVDoc& doc = g.doc;
    g.view.Hide_Unit_Panel();
    doc.demoChargeBox = 0;
    std::fill(std::begin(doc.selUnits), std::end(doc.selUnits), uint16_t(NONE));
    std::fill(std::begin(doc.selUnitChosen), std::end(doc.selUnitChosen), 0);
    std::fill(std::begin(doc.selSupportWeapons), std::end(doc.selSupportWeapons), uint16_t(NONE));
    std::fill(std::begin(doc.selSupportWeaponChosen), std::end(doc.selSupportWeaponChosen), 0);
    Clear_Overlays(g);
    doc.selAfvChosen = 0;
    doc.selAfv = NONE;
    // Every weapon-kind mode flag is zeroed, so the next selection starts with no fire mode set.
    for (int32_t* mode : {&doc.modeBazooka, &doc.modePiat, &doc.modeLightMortar, &doc.modeMolp,
                          &doc.modeMortarOrdnance, &doc.modeAaOrdnance, &doc.modeAtOrdnance,
                          &doc.modeArtilleryOrdnance, &doc.modeAfv})
        *mode = 0;
    doc.afvFires = 0;
    doc.afvChosen = 0;
    g.view.Draw_Map();
}

} // namespace

void End_Action_Selection(Game& g)
{
    // If the selected hex no longer carries the mark, the area marks and trails are left in place.
    Clear_Selected_Hex_Mark(g, g.ui.selectedHex.x, g.ui.selectedHex.y);
    Release_Unmoved_Leader_Links(g);
    g.ui.selectionShown = false;
    g.ui.selectionPanelUp = false;
    g.ui.selectionControlsDown = true;
    End_Selection(g);
}

void Reset_Selection_And_Overlays(Game& g)
{
    CQARVDoc& doc = g.doc;
    // Unlike End_Action_Selection, every hex loses its mark unconditionally, and the path marks go
    // as well.
    for (auto& column : doc.hexes) {
#pragma GCC unroll 8
        for (HexRecord& hex : column) hex.moveMark = 0;
    }
    For_Every_Work_Record(doc, [](HexWorkRecord& work) {
        Clear_Move_Area_Fields(work);
        work.reserved16 = 0;
        work.moveTrail = 0;
        work.pathMark = 0;
    });
    // The arc, range and line-of-sight overlays are cleared by the selection's end below: nothing
    // on the way reads or writes them.
    doc.actingLeader = NONE;
    doc.areaDisplay = 0;
    g.view.Clear_Unit_Tree();
    Release_Unmoved_Leader_Links(g);
    g.ui.selectionShown = false;
    g.ui.selectionPanelUp = false;
    g.ui.selectionControlsDown = true;
    End_Selection(g);
}

void Refresh_Active_View(Game& g) { Refresh_Fire_Overlays(g); }

} // namespace gh
