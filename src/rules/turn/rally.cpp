// Rally in the Administrative segment of the acting side.

#include "rules/turn/rally.h"

#include <vector>

#include "board/unit_queries.h"
#include "data/piece_names.h"
#include "data/unit_names.h"
#include "game/game.h"
#include "rules/morale/unit_replacement.h"
#include "rules/turn/admin_log.h"
#include "rules/turn/leader_creation.h"
#include "state/document.h"
#include "state/hex_codes.h"

namespace gh {

namespace {

// Crews are left out: they rally through Self_Rally_Crews instead.
bool Is_Squad_Or_Half_Squad(const UnitRecord& u)
{
    return u.unitClass == UNIT_SQUAD || (u.unitClass == UNIT_HALF_SQUAD && !Is_Crew(u));
}
bool Able(const UnitRecord& u) { return !u.eliminated && u.onMap && !u.exitedMap && !u.closeCombat && !u.melee; }
// Two dice; while automatic rally is in force they count as 2 where the rule says so (they are
// rolled all the same).
int Rally_DR(Game& g, bool automaticCounts)
{
    // With automatic rally in force and automaticCounts set, the result is always 2, so the
    // casualty branch for 12 is never taken there.
    const int dr = Roll_Die(g, 6) + Roll_Die(g, 6);
    return automaticCounts && g.doc.scenario.automaticRally ? 2 : dr;
}

// A DR of 12 is never a rally: the unit loses a step instead.
void Casualty_Instead_Of_Rally(Game& g, const UnitRecord& u)
{
    Casualty_Reduce_Unit(g, u.id);
    g.view.Log_Write("");
}

void Self_Rally(Game& g, bool leaders)
{
    CQARVDoc& doc = g.doc;
    for (UnitRecord& u : doc.units) {
        // Each unit tries once, since triedToRally skips it afterwards; leaders selects broken
        // leaders, otherwise broken crews.
        if (u.id == NONE || u.side != doc.phasingSide || !Able(u) || !u.broken || u.triedToRally) continue;
        if (leaders ? u.unitClass != UNIT_LEADER : !Is_Crew(u)) continue;
        const int dr = Rally_DR(g, true);
        if (dr == 12) {
            Casualty_Instead_Of_Rally(g, u);
            u.triedToRally = 1;
            continue;
        }
        // Example without automatic rally: a plain broken crew rolling 7 in woods (−1) scores 7 −
        // 1 + 1 = 7 and rallies on rally morale 7; a brokenPlus crew adds 5 instead of 1 and needs
        // morale 11.
        const int k = doc.scenario.automaticRally ? 0 : u.brokenPlus ? 5 : 1;
        if (dr + Rally_Terrain_DRM(doc, u.hexX, u.hexY) + k <= u.rallyMorale) {
            // A success leaves triedToRally clear; the unit is no longer broken, so the loop's
            // filter skips it anyway.
            u.broken = 0;
            u.brokenPlus = 0;
            g.view.Log_Write_Color(Admin_Text("%s ID#: %d Rallied himself in HEX: [ %d, %d ]", Unit_Display_Name(u), u.id, u.hexX, u.hexY),
                                   LOG_SUCCESS);
        } else {
            u.triedToRally = 1;
            g.view.Log_Write_Color(
                Admin_Text("%s ID#: %d failed to Rally himself in HEX: [ %d, %d ]", Unit_Display_Name(u), u.id, u.hexX, u.hexY), LOG_FAILURE);
        }
        g.view.Log_Write("");
    }
    g.view.Draw_Map();
}

// The broken squads and half-squads of a hex rally with a leader's modifier, or by themselves.
bool Rally_Hex_Units(Game& g, int x, int y, int leaderDrm)
{
    CQARVDoc& doc = g.doc;
    // Candidates are gathered before any die, so casualty reductions during the rolls do not
    // change which units try.
    std::vector<UnitRecord*> toRally;
    for (uint16_t n : doc.hex(x, y).units) {
        if (n >= UNIT_RECORDS) continue;
        UnitRecord& u = doc.units[n];
        if (u.broken && !u.triedToRally && u.side == doc.phasingSide && !u.closeCombat && !u.melee &&
            Is_Squad_Or_Half_Squad(u))
            toRally.push_back(&u);
    }
    if (toRally.empty()) return false;
    const int tem = Rally_Terrain_DRM(doc, x, y);
    for (UnitRecord* u : toRally) {
        const int dr = Rally_DR(g, true);
        if (dr == 12) {
            Casualty_Instead_Of_Rally(g, *u);
        } else {
            // Here brokenPlus adds 4 and there is no base +1. Example: DR 6, building −1, leader
            // −1, brokenPlus +4 gives 8, a failure against rally morale 7.
            const int brokenPlus = u->brokenPlus && !doc.scenario.automaticRally ? 4 : 0;
            if (dr + tem + leaderDrm + brokenPlus <= u->rallyMorale) {
                u->broken = 0;
                u->brokenPlus = 0;
                g.view.Log_Write_Color(Admin_Text("%s ID#: %d UNIT Rallied in HEX: [ %d, %d ]", Unit_Display_Name(*u), u->id, x, y),
                                       LOG_SUCCESS);
                g.view.Log_Write("");
                // Only a unit that rallies takes the battle-hardening roll, fed the same DR.
                Battle_Hardening_Roll(g, dr, u->id, 1);
            } else {
                g.view.Log_Write_Color(Admin_Text("%s ID#: %d UNIT Failed to Rally in HEX: [ %d, %d ]", Unit_Display_Name(*u), u->id, x, y),
                                       LOG_FAILURE);
                g.view.Log_Write("");
            }
        }
        // Set on every outcome, including a DR of 12.
        u->triedToRally = 1;
    }
    return true;
}

} // namespace

int Rally_Terrain_DRM(const CQARVDoc& doc, int x, int y)
{
    if (x < 0 || x >= MAP_COLUMNS || y < 0 || y >= MAP_ROWS) return 0;
    const HexRecord& hex = doc.hex(x, y);
    const int f = hex.feature;
    if (f == FEAT_WOOD_RUBBLE || f == FEAT_STONE_RUBBLE) return -1;
    // Lumberyards are tested before the building ranges and give 0.
    if (f >= FEAT_LUMBERYARD && f <= FEAT_LUMBERYARD_LAST) return 0;
    if ((f >= FEAT_WOOD_BUILDING && f <= FEAT_WOOD_BUILDING_LAST) || (f >= FEAT_STONE_BUILDING && f <= FEAT_STONE_BUILDING_LAST))
        return -1;
    const int o = hex.overlay;
    // Woods give −1 unless a shell-hole, trench, debris or crag overlay lies on them.
    if (hex.terrain == TER_WOODS && o != OVL_SHELL_HOLES && o != OVL_TRENCH && o != OVL_DEBRIS && o != OVL_CRAG) return -1;
    return 0;
}

void Self_Rally_Leaders(Game& g) { Self_Rally(g, true); }
void Self_Rally_Crews(Game& g) { Self_Rally(g, false); }

bool Leader_Rally_Hex(Game& g, int x, int y)
{
    CQARVDoc& doc = g.doc;
    const HexRecord& hex = doc.hex(x, y);
    bool usable = false;
    int chosen = NONE;
    // Scanning from the last slot seeds chosen with a leader whenever the hex has one, so
    // doc.units[chosen] below never runs with NONE. The loop then keeps the leader of lowest
    // unitType. A hex without leaders returns false before chosen is used.
    for (int i = HEX_UNIT_SLOTS - 1; i >= 0 && chosen == NONE; --i)
        if (hex.units[i] < UNIT_RECORDS && doc.units[hex.units[i]].unitClass == UNIT_LEADER) chosen = hex.units[i];
    for (uint16_t n : hex.units) {
        if (n >= UNIT_RECORDS || doc.units[n].unitClass != UNIT_LEADER) continue;
        const UnitRecord& l = doc.units[n];
        // Rally goes ahead if at least one leader is neither broken nor pinned; the modifier still
        // comes from the lowest-type leader of all.
        if (!l.broken && !l.pinned) usable = true;
        if (l.unitType < doc.units[chosen].unitType) chosen = n;
    }
    if (!usable) return false;
    return Rally_Hex_Units(g, x, y, doc.units[chosen].leadershipDrm);
}

bool Self_Rally_Squads_Hex(Game& g, int x, int y) { return Rally_Hex_Units(g, x, y, 0); }

void Rally_Side_Hexes(Game& g)
{
    CQARVDoc& doc = g.doc;
    for (int y = 0; y < MAP_ROWS; ++y)
        for (int x = 0; x < MAP_COLUMNS; ++x) {
            // Only hexes held by the phasing side are visited; under automatic rally the units a
            // leader already tried are marked, so self-rally takes only the rest.
            if (doc.hex(x, y).control != doc.phasingSide) continue;
            Leader_Rally_Hex(g, x, y);
            if (doc.scenario.automaticRally) Self_Rally_Squads_Hex(g, x, y);
        }
    g.view.Draw_Map();
}

void Free_Squad_Rally(Game& g)
{
    CQARVDoc& doc = g.doc;
    if (!doc.rallyPending) return;
    // Every broken squad may be the one picked, however many there are.
    std::vector<int> candidates;
    for (const UnitRecord& u : doc.units)
        if (u.id != NONE && u.side == doc.phasingSide && Able(u) && u.broken && !u.triedToRally && Is_Squad_Or_Half_Squad(u))
            candidates.push_back(u.id);
    // rallyPending stays set when no candidate exists, so a later call may still use it.
    if (candidates.empty()) return;

    // A die with as many sides as candidates picks one: with 3 candidates, a roll of 1 to 3 gives
    // index 0 to 2.
    UnitRecord& u = doc.units[candidates[Roll_Die(g, uint16_t(candidates.size())) - 1]];
    doc.rallyPending = 0;
    u.triedToRally = 1;
    // Automatic rally does not turn this DR into 2, and the +1 or +5 applies whatever the
    // scenario.
    const int dr = Rally_DR(g, false);
    if (dr == 12) {
        Casualty_Instead_Of_Rally(g, u);
    } else {
        const int k = u.brokenPlus ? 5 : 1;
        if (dr + Rally_Terrain_DRM(doc, u.hexX, u.hexY) + k <= u.rallyMorale) {
            u.broken = 0;
            u.brokenPlus = 0;
            g.view.Log_Write_Color(
                Admin_Text("%s ID#: %d Not Self-Rally SQUAD Rallied in HEX: [ %d, %d ]", Unit_Display_Name(u), u.id, u.hexX, u.hexY), LOG_SUCCESS);
        } else {
            g.view.Log_Write_Color(
                Admin_Text("%s ID#: %d Not Self-Rally SQUAD failed in HEX: [ %d, %d ]", Unit_Display_Name(u), u.id, u.hexX, u.hexY), LOG_FAILURE);
        }
        g.view.Log_Write("");
        // A DR of 2, whether the squad rallied or not, may create a leader, but only when no
        // unbroken leader stands in the squad's hex.
        if (dr == 2) {
            bool goodLeader = false;
            for (uint16_t n : doc.hex(u.hexX, u.hexY).units)
                if (n < UNIT_RECORDS && doc.units[n].unitClass == UNIT_LEADER && !doc.units[n].broken) goodLeader = true;
            if (!goodLeader) Leader_Creation_Roll_Rally(g, u.id, u.hexX, u.hexY);
        }
    }
    g.view.Draw_Map();
}

} // namespace gh
