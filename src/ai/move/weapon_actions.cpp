/*
 * Lets the computer's units take up free weapons lying in their own hexes, and lets a moving group
 * place a demolition charge. One routine handles both manning guns and picking up support weapons.
 * A TakeUp row of function pointers tells it which units qualify, which weapons are free, where a
 * weapon lies and how it changes hands. Each call indexes the free weapons by hex once, then walks
 * the map row by row. In a hex the player sees, the walk stops after one attempt and waits for
 * resume. Placing a charge clears the previous movement marks and records hull and turret aspects
 * when the target holds an enemy vehicle.
 */
#include "ai/move/weapon_actions.h"

#include <algorithm>
#include <array>
#include <vector>

#include "board/fog_of_war.h"
#include "board/hex_adjacency.h"
#include "board/hex_geometry.h"
#include "board/los_trace.h"
#include "board/movement_cost.h"
#include "board/unit_queries.h"
#include "board/view_hex_predicates.h"
#include "board/weapon_classes.h"
#include "data/piece_names.h"
#include "data/support_weapon_names.h"
#include "data/unit_names.h"
#include "game/game.h"
#include "game/step_result.h"
#include "game/text_format.h"
#include "rules/fire/infantry/fire_records.h"
#include "rules/fire/vehicles/struck_side.h"
#include "rules/selection/selection.h"
#include "rules/turn/computer_step_protocol.h"
#include "state/document.h"
#include "state/segment_table.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

// A unit of the phasing side in play in its hex, unbroken, that did not try to rally.
bool May_Take_Up(const UnitRecord& u, Nationality side)
{
    // Take_Up_Weapons also requires the hex to be controlled by the side, so this is only half of
    // the candidate test.
    return u.side == side && !u.eliminated && u.onMap && !u.exitedMap && !u.closeCombat && !u.melee && !u.broken &&
           !u.triedToRally;
}

// One row per routine: which units take which weapons, and how a weapon changes hands.
struct TakeUp {
    // Which units of the hex may try, for example a crew holding no gun.
    bool (*candidate)(const UnitRecord& u);
    // Whether weapon record w belongs to the side, is in play, is held by nobody and lies in (x,
    // y).
    bool (*weaponFree)(const CQARVDoc& doc, int w, Nationality side, int x, int y);
    HexPair (*weaponHex)(const CQARVDoc& doc, int w);
    // The number of records in the weapon table that is scanned.
    int weapons;
    // Links unit and weapon both ways, so each record names the other.
    void (*hand)(CQARVDoc& doc, int unit, int w);
};

bool Crew_Without_Gun(const UnitRecord& u) { return Is_Crew(u) && u.ordnance == NONE; }
bool Unit_Without_SW(const UnitRecord& u)
{
    // Leaders and crews are left out; any other unit holding no support weapon may try.
    return u.unitClass != UNIT_LEADER && !Is_Crew_Type(u.unitType) && u.supportWeapon == NONE;
}

bool Gun_Free(const CQARVDoc& doc, int w, Nationality side, int x, int y)
{
    const OrdnanceRecord& gun = doc.ordnance[w];
    return gun.id != NONE && gun.nationality == side && !gun.eliminated && gun.possessed && !gun.exitedMap &&
           gun.crew == NONE && gun.x == x && gun.y == y;
}
bool SW_Free(const CQARVDoc& doc, int w, Nationality side, int x, int y)
{
    const SupportWeaponRecord& sw = doc.supportWeapons[w];
    return sw.id != NONE && sw.nationality == side && !sw.eliminated && sw.possessed && !sw.exitedMap &&
           sw.owner == NONE && sw.x == x && sw.y == y;
}

HexPair Gun_Hex(const CQARVDoc& doc, int w) { return {doc.ordnance[w].x, doc.ordnance[w].y}; }
HexPair SW_Hex(const CQARVDoc& doc, int w) { return {doc.supportWeapons[w].x, doc.supportWeapons[w].y}; }

void Man_Gun(CQARVDoc& doc, int unit, int w)
{
    doc.units[unit].ordnance = uint16_t(w);
    doc.ordnance[w].crew = int16_t(unit);
}
void Take_SW(CQARVDoc& doc, int unit, int w)
{
    doc.units[unit].supportWeapon = uint16_t(w);
    doc.supportWeapons[w].owner = int16_t(unit);
}

// These are the two rows that Computer_Crews_Man_Guns and Computer_Units_Take_SW pass to
// Take_Up_Weapons.
constexpr TakeUp CREWS_MAN_GUNS{Crew_Without_Gun, Gun_Free, Gun_Hex, ORDNANCE_RECORDS, Man_Gun};
constexpr TakeUp UNITS_TAKE_SW{Unit_Without_SW, SW_Free, SW_Hex, SUPPORT_WEAPON_RECORDS, Take_SW};

// In the Movement segment taking up a weapon is an assault move's worth of the unit's movement.
bool Pays_For_Taking_Up(UnitRecord& u, Segment segment)
{
    // Outside the Movement segment, taking up a weapon costs nothing.
    if (!Is_Movement_Segment(segment)) return true;
    // With any allowance at zero or no assault move pending, the unit cannot pay, and
    // Take_Up_Weapons skips it.
    if (!(u.moveFactorsLeft > 0.0f && u.moveWithLeaderLeft > 0.0f && u.runLeft > 0.0f && u.runWithLeaderLeft > 0.0f &&
          u.woundedMoveLeft > 0.0f && u.assaultMoved))
        return false;
    // One factor comes off each allowance except moveFactorsLeft, and clearing assaultMoved means
    // each assault move pays for one take-up.
    u.moveWithLeaderLeft -= 1.0f;
    u.runLeft -= 1.0f;
    u.runWithLeaderLeft -= 1.0f;
    u.woundedMoveLeft -= 1.0f;
    u.assaultMoved = 0;
    u.moved = 1;
    u.moveFireFactor = 1.0f;
    return true;
}

// The free weapons of the side, by the hex they lie in, each hex's in record order. Taking one
// up changes only that weapon, in the hex being worked, so the lists of the hexes still to come
// stay those a scan of the records would give when the walk reaches them.
class FreeWeaponsByHex {
public:
    FreeWeaponsByHex(const CQARVDoc& doc, const TakeUp& row, Nationality side)
    {
        // -1 marks a hex with no free weapon; next_ is read only for weapons that were linked in.
        first_.fill(-1);
        // Walking downward and pushing each weapon at its hex's head leaves every list in
        // ascending record order: weapons 7 then 3 in one hex give head 3 and next_[3] = 7.
        for (int w = row.weapons - 1; w >= 0; --w) {
            const HexPair at = row.weaponHex(doc, w);
            if (!Is_Hex_In_Grid(at.x, at.y) || !row.weaponFree(doc, w, side, at.x, at.y)) continue;
            int& head = first_[size_t(at.x * MAP_ROWS + at.y)];
            next_[size_t(w)] = head;
            head = w;
        }
    }
    void list(int x, int y, std::vector<int>& weapons) const
    {
        weapons.clear();
        for (int w = first_[size_t(x * MAP_ROWS + y)]; w >= 0; w = next_[size_t(w)]) weapons.push_back(w);
    }

private:
    std::array<int, MAP_HEXES> first_;
    std::array<int, std::max(ORDNANCE_RECORDS, SUPPORT_WEAPON_RECORDS)> next_{};
};

int Take_Up_Weapons(Game& g, const TakeUp& row)
{
    CQARVDoc& doc = g.doc;
    const Nationality side = doc.phasingSide;
    // The selection is cleared before the walk, because each worked hex may recentre the view.
    Clear_Selection_Lists(g);
    Deselect_Hex(g, g.ui.selectedHex.x, g.ui.selectedHex.y);
    const FreeWeaponsByHex free(doc, row, side);
    std::vector<int> candidates, weapons;
    for (int y = 0; y < MAP_ROWS; ++y)
        for (int x = 0; x < MAP_COLUMNS; ++x) {
            HexRecord& hex = doc.hex(x, y);
            // Only hexes the side controls are worked.
            if (hex.control != side) continue;
            candidates.clear();
            for (uint16_t n : hex.units)
                if (n != NONE && n < UNIT_RECORDS && May_Take_Up(doc.units[n], side) && row.candidate(doc.units[n]))
                    candidates.push_back(n);
            if (candidates.empty()) continue;
            free.list(x, y, weapons);
            if (weapons.empty()) continue;
            for (int unit : candidates) {
                if (weapons.empty()) break;
                // The weapon is drawn before payment is checked, so a unit that is then skipped
                // still uses a roll; with 3 weapons, a roll of 1 to 3 picks index 0 to 2.
                const int drawn = Roll_Die(g, uint16_t(weapons.size())) - 1;
                UnitRecord& u = doc.units[unit];
                // A unit that cannot pay leaves the drawn weapon in the list for the next
                // candidate.
                if (!Pays_For_Taking_Up(u, doc.segment)) continue;
                const int die = Roll_Die(g, 6);
                hex.moveMark = 1;
                if (!hex.onScreen) g.view.Center_Map_On_Hex(x, y);
                // Tiredness adds one: an untired unit takes the weapon on 1 to 5, a tired one on 1
                // to 4, and a 6 always fails.
                if (die + (u.tired ? 1 : 0) < 6) {
                    row.hand(doc, unit, weapons[size_t(drawn)]);
                    u.aiResetFlag = 1;
                }
                // Whether the roll succeeded or not, the weapon leaves this hex's list, so no
                // later candidate here draws it.
                u.weaponTransferred = 1;
                weapons.erase(weapons.begin() + drawn);
                if (Is_Hex_Visible(doc, u.hexX, u.hexY) && !doc.hex(u.hexX, u.hexY).onScreen)
                    g.view.Center_Map_On_Hex(u.hexX, u.hexY);
                // In a seen hex, one attempt ends the call; the next call rebuilds the free lists
                // and walks again from the first row.
                if (hex.fowState == HEX_SEEN) return Computer_Wait_For_Resume(g);
                // In a hidden hex the step buttons are hidden and the walk goes on.
                if (hex.fowState == HEX_HIDDEN) {
                    g.view.Hide_Computer_Step_Button();
                    g.view.Hide_Next_Segment_Button();
                }
            }
        }
    g.view.Draw_Map();
    return STEP_DONE;
}

// Placing a charge is a movement of its own: the marks of the previous one are cleared.
void Clear_Movement_Marks(Game& g)
{
    CQARVDoc& doc = g.doc;
    for (UnitRecord& u : doc.units) {
        u.moved = 0;
        u.moveFireFactor = 0.0f;
    }
    // Only weapons in play have their move mark cleared.
    for (SupportWeaponRecord& sw : doc.supportWeapons)
        if (sw.possessed && !sw.eliminated && !sw.exitedMap) sw.moved = 0;
    for (OrdnanceRecord& gun : doc.ordnance)
        if (gun.possessed && !gun.eliminated && !gun.exitedMap) gun.moved = 0;
    Clear_Fire_Records(g);
}

} // namespace

int Computer_Crews_Man_Guns(Game& g) { return Take_Up_Weapons(g, CREWS_MAN_GUNS); }
int Computer_Units_Take_SW(Game& g) { return Take_Up_Weapons(g, UNITS_TAKE_SW); }

int Computer_Place_Demolition_Charge(Game& g, int x, int y, int tx, int ty)
{
    CQARVDoc& doc = g.doc;
    // A target off the grid places nothing and returns 0.
    if (!Is_Hex_In_Grid(tx, ty)) return 0;
    const Nationality computer = Get_Computer_Side(doc);
    int placer = NONE;
    // The first chosen selected unit of the computer's side that holds an unplaced demolition
    // charge becomes the placer.
    for (int i = 0; i < SELECTED_UNITS && placer == NONE; ++i) {
        const int n = doc.selUnits[i];
        if (!doc.selUnitChosen[i] || n == NONE || n >= UNIT_RECORDS) continue;
        const UnitRecord& u = doc.units[n];
        if (u.side == computer && u.supportWeapon != NONE && Is_Demo_Charge(doc, u.supportWeapon) && !u.demoChargePlaced)
            placer = n;
    }
    // Without a placer, or while areaDisplay is off, nothing changes.
    if (placer == NONE || !doc.areaDisplay) return 0;
    UnitRecord& u = doc.units[placer];
    const int charge = u.supportWeapon;
    SupportWeaponRecord& c = doc.supportWeapons[charge];
    // The marks are cleared before the placer's own are set below, so only this placement stands.
    Clear_Movement_Marks(g);

    const HexRecord& target = doc.hex(tx, ty);
    // A vehicle counts as the target only in a hex controlled by a side other than the phasing
    // one.
    const bool vsAfv = target.afv != NONE && target.control != NONE && target.control != doc.phasingSide;
    if (vsAfv) {
        Check_LOS(g, 0, g.ui.selectedHex.x, g.ui.selectedHex.y, tx, ty);
        // The LOS entry is the selected hex only while the aspects are read, and is then reset to
        // no hex.
        doc.losEntryX = g.ui.selectedHex.x;
        doc.losEntryY = g.ui.selectedHex.y;
        c.chargeVsAfv = 1;
        c.chargeHullAspect = Target_AFV_Hull_Aspect(g, tx, ty);
        c.chargeTurretAspect = Target_AFV_Turret_Aspect(g, tx, ty);
        doc.losEntryX = doc.noHexX;
        doc.losEntryY = doc.noHexY;
        g.view.Log_Write(Format_Text("%s ID#: %d   Placed Demolition Charge   %s ID#: %d   vs Enemy AFV in HEX: [ %d, %d ]",
                                     Unit_Display_Name(doc.units[placer]), placer, Weapon_Display_Name(doc.supportWeapons[charge]), charge, tx, ty));
    } else {
        g.view.Log_Write(Format_Text("%s ID#: %d   Placed Demolition Charge   %s ID#: %d   in HEX: [ %d, %d ]",
                                     Unit_Display_Name(doc.units[placer]), placer, Weapon_Display_Name(doc.supportWeapons[charge]), charge, tx, ty));
    }
    if (Is_Hex_Visible(doc, tx, ty) && !doc.hex(tx, ty).onScreen) g.view.Center_Map_On_Hex(tx, ty);
    u.demoChargePlaced = 1;
    u.moved = 1;
    u.moveKindUsed = 1;
    // The placer's move-fire factor is the personnel cost of its own hex (x, y), not of the
    // target.
    u.moveFireFactor = Move_Cost_Personnel_Hex(doc, x, y);
    c.x = int16_t(tx);
    c.y = int16_t(ty);
    c.placedCharge = 1;
    Mark_Broken_Units_Adjacent_To_Enemy(doc);
    Update_FOW(g);
    Select_Hex(g, x, y);
    g.view.Display_Hex_Units();
    // Adjacency work marks are cleared on every hex before the redraw.
    for (HexWorkRecord& w : doc.hexWork) w.adjacentMark = 0;
    g.view.Draw_Map();
    return 1;
}

} // namespace gh
