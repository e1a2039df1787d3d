#include "soak/soak_inputs.h"

#include <algorithm>
#include <vector>

#include "board/hex_geometry.h"
#include "board/hex_piece_state.h"
#include "board/hex_stack_queries.h"
#include "board/hex_terrain_queries.h"
#include "board/weapon_classes.h"
#include "board/weapon_predicates.h"
#include "game/game.h"
#include "rules/selection/selection.h"
#include "rules/turn/placement.h"
#include "rules/fire/fire_choice.h"
#include "session/command_buttons.h"
#include "session/player_inputs.h"
#include "session/right_click.h"
#include "state/document.h"

namespace gh::test {
namespace {

std::string Hex_Line(const char* command, int x, int y)
{
    return std::string(command) + " " + std::to_string(x) + " " + std::to_string(y);
}

// Hexes where the acting side has pieces a player may select.
std::vector<HexPair> Own_Hexes(const Game& g)
{
    std::vector<HexPair> hexes;
    const CQARVDoc& doc = g.doc;
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y) {
            const HexRecord& hex = doc.hexes[x][y];
            bool own = hex.afv != NONE && hex.afv < AFV_RECORDS && doc.afvs[hex.afv].side == doc.phasingSide;
            for (uint16_t u : hex.units)
                own = own || (u != NONE && u < UNIT_RECORDS && doc.units[u].side == doc.phasingSide);
            if (own) hexes.push_back({x, y});
        }
    return hexes;
}

// A hex of the map within `reach` of (x, y); any hex of the playing area when there is none.
HexPair Hex_Near(const Game& g, SoakRandom& random, int x, int y, int reach)
{
    for (int tries = 0; tries < 20; ++tries) {
        const int nx = x + Soak_Pick(random, 2 * reach + 1) - reach;
        const int ny = y + Soak_Pick(random, 2 * reach + 1) - reach;
        if (nx >= 0 && nx < MAP_COLUMNS && ny >= 0 && ny < MAP_ROWS && g.doc.hexes[nx][ny].onMap &&
            Hex_Distance(x, y, nx, ny) <= reach)
            return {nx, ny};
    }
    return {Soak_Pick(random, MAP_COLUMNS), Soak_Pick(random, MAP_ROWS)};
}

// Where the player's attention is: the selected hex, else one of the acting side's hexes.
HexPair Focus(const Game& g, SoakRandom& random)
{
    if (g.ui.selectionPanelUp) return g.ui.selectedHex;
    const std::vector<HexPair> own = Own_Hexes(g);
    if (!own.empty()) return own[size_t(Soak_Pick(random, int(own.size())))];
    return {Soak_Pick(random, MAP_COLUMNS), Soak_Pick(random, MAP_ROWS)};
}

bool Always(const Game&) { return true; }

bool Has_Own_Hexes(const Game& g) { return !Own_Hexes(g).empty(); }

std::string Select_Own_Hex(const Game& g, SoakRandom& random)
{
    const std::vector<HexPair> own = Own_Hexes(g);
    const HexPair h = own[size_t(Soak_Pick(random, int(own.size())))];
    return Hex_Line("click", h.x, h.y);
}

// A click near the focus: in a placement segment it places the picked piece (or is refused).
std::string Click_Nearby(const Game& g, SoakRandom& random)
{
    const HexPair f = Focus(g, random);
    const HexPair h = Hex_Near(g, random, f.x, f.y, 3);
    return Hex_Line("click", h.x, h.y);
}

// Placement zones are far from the pieces already placed: a click anywhere in the playing area.
bool Placing(const Game& g) { return Setup_Tree_In_Use(g); }

std::string Click_Anywhere(const Game& g, SoakRandom& random)
{
    for (int tries = 0; tries < 50; ++tries) {
        const int x = Soak_Pick(random, MAP_COLUMNS), y = Soak_Pick(random, MAP_ROWS);
        if (g.doc.hexes[x][y].onMap) return Hex_Line("click", x, y);
    }
    return Hex_Line("click", 0, 0);
}

bool Has_Tree_Lines(const Game& g) { return !Choosable_Tree_Codes(g).empty(); }

// One line of the set-up tree, or some lines of the unit tree.
std::string Choose_Tree_Lines(const Game& g, SoakRandom& random)
{
    std::vector<int32_t> codes = Choosable_Tree_Codes(g);
    std::shuffle(codes.begin(), codes.end(), random);
    const int count = Setup_Tree_In_Use(g) ? 1 : 1 + Soak_Pick(random, int(codes.size()));
    std::string line = "lines";
    for (int i = 0; i < count; ++i) line += " " + std::to_string(codes[size_t(i)]);
    return line;
}

// --- infantry fire: a player of the firing side selects a stack, chooses its firers and
// right-clicks an enemy hex in range. In the Movement segment the side that is not moving fires
// (at the stacks that have just moved); in the other fire segments the acting side does.

bool Fire_Segment(const CQARVDoc& doc)
{
    const Segment s = doc.segment;
    return s == SEG_FIRE_1 || s == SEG_FIRE_2 || s == SEG_MOVEMENT_1 || s == SEG_MOVEMENT_2 ||
           s == SEG_DEFENSIVE_FIRE_1 || s == SEG_DEFENSIVE_FIRE_2 || s == SEG_ADVANCING_FIRE_1 ||
           s == SEG_ADVANCING_FIRE_2;
}

Nationality Firing_Side(const CQARVDoc& doc)
{
    return doc.segment == SEG_MOVEMENT_1 || doc.segment == SEG_MOVEMENT_2 ? doc.otherSide : doc.phasingSide;
}

bool Hex_Has_Unit_Of(const CQARVDoc& doc, int x, int y, Nationality side, bool ofSide)
{
    for (uint16_t u : doc.hexes[x][y].units)
        if (u < UNIT_RECORDS && !doc.units[u].eliminated && (doc.units[u].side == side) == ofSide) return true;
    return false;
}

// The hexes of one side's (or the other sides') infantry within `reach` of (x, y).
std::vector<HexPair> Infantry_Hexes_Near(const CQARVDoc& doc, int x, int y, int reach, Nationality side, bool ofSide)
{
    std::vector<HexPair> hexes;
    for (int hx = std::max(0, x - reach); hx <= std::min(MAP_COLUMNS - 1, x + reach); ++hx)
        for (int hy = std::max(0, y - reach); hy <= std::min(MAP_ROWS - 1, y + reach); ++hy)
            if (Hex_Distance(x, y, hx, hy) <= reach && Hex_Has_Unit_Of(doc, hx, hy, side, ofSide))
                hexes.push_back({hx, hy});
    return hexes;
}

// Stacks of the firing side with enemy infantry within twelve hexes.
std::vector<HexPair> Firing_Stacks(const Game& g)
{
    const CQARVDoc& doc = g.doc;
    const Nationality side = Firing_Side(doc);
    std::vector<HexPair> stacks;
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y)
            if (Hex_Has_Unit_Of(doc, x, y, side, true) && !Infantry_Hexes_Near(doc, x, y, 12, side, false).empty())
                stacks.push_back({x, y});
    return stacks;
}

bool May_Select_Firing_Stack(const Game& g) { return Fire_Segment(g.doc) && !Firing_Stacks(g).empty(); }

std::string Select_Firing_Stack(const Game& g, SoakRandom& random)
{
    const std::vector<HexPair> stacks = Firing_Stacks(g);
    const HexPair h = stacks[size_t(Soak_Pick(random, int(stacks.size())))];
    return Hex_Line("click", h.x, h.y);
}

// The units and support weapons of the selected stack, when it belongs to the firing side.
std::vector<int32_t> Firer_Codes(const Game& g)
{
    const CQARVDoc& doc = g.doc;
    std::vector<int32_t> codes;
    if (!Fire_Segment(doc) || !g.ui.selectionPanelUp) return codes;
    const HexPair s = g.ui.selectedHex;
    if (s.x < 0 || s.x >= MAP_COLUMNS || s.y < 0 || s.y >= MAP_ROWS ||
        !Hex_Has_Unit_Of(doc, s.x, s.y, Firing_Side(doc), true))
        return codes;
    for (int32_t code : Choosable_Tree_Codes(g))
        if (code < UNIT_RECORDS || (code >= TREE_CODE_SUPPORT_WEAPON && code < TREE_CODE_SUPPORT_WEAPON + SUPPORT_WEAPON_RECORDS))
            codes.push_back(code);
    return codes;
}

bool May_Choose_Firers(const Game& g) { return !Firer_Codes(g).empty(); }

// Mostly the whole stack, else a part of it.
std::string Choose_Firers(const Game& g, SoakRandom& random)
{
    std::vector<int32_t> codes = Firer_Codes(g);
    std::shuffle(codes.begin(), codes.end(), random);
    const int count = Soak_Pick(random, 3) == 0 ? 1 + Soak_Pick(random, int(codes.size())) : int(codes.size());
    std::string line = "lines";
    for (int i = 0; i < count; ++i) line += " " + std::to_string(codes[size_t(i)]);
    return line;
}

bool May_Fire(const Game& g)
{
    return Fire_Segment(g.doc) && g.ui.selectionPanelUp && Selection_Has_Chosen_Piece(g.doc);
}

// An enemy hex within twelve hexes of the firers, now and then one beyond or the firers' own.
std::string Fire_At_Enemy_Hex(const Game& g, SoakRandom& random)
{
    const HexPair f = g.ui.selectedHex;
    const std::vector<HexPair> targets = Infantry_Hexes_Near(g.doc, f.x, f.y, 12, Firing_Side(g.doc), false);
    if (targets.empty() || Soak_Pick(random, 12) == 0) {
        const HexPair h = Soak_Pick(random, 2) ? f : Hex_Near(g, random, f.x, f.y, 16);
        return Hex_Line("rclick", h.x, h.y);
    }
    const HexPair t = targets[size_t(Soak_Pick(random, int(targets.size())))];
    return Hex_Line("rclick", t.x, t.y);
}

// The picked set-up piece on a hex where its placement is allowed (a hex of its zone with room),
// so that the forces meet and the fire segments have targets; mostly the allowed hex nearest the
// other side's pieces.
std::vector<HexPair> Allowed_Placement_Hexes(const Game& g, bool firstOnly = false)
{
    const CQARVDoc& doc = g.doc;
    std::vector<HexPair> hexes;
    const bool unit = Unit_Placement_Pending(doc), vehicle = AFV_Placement_Pending(doc);
    if (!unit && !vehicle) return hexes;
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y) {
            if (!doc.hexes[x][y].onMap) continue;
            const bool refused = unit ? Unit_Placement_Refusal(doc, x, y).has_value()
                                      : AFV_Placement_Refusal(doc, x, y).has_value();
            if (refused) continue;
            hexes.push_back({x, y});
            if (firstOnly) return hexes;
        }
    return hexes;
}

bool May_Place_In_Zone(const Game& g) { return Setup_Tree_In_Use(g) && !Allowed_Placement_Hexes(g, true).empty(); }

std::string Place_In_Zone(const Game& g, SoakRandom& random)
{
    const std::vector<HexPair> hexes = Allowed_Placement_Hexes(g);
    HexPair chosen = hexes[size_t(Soak_Pick(random, int(hexes.size())))];
    if (Soak_Pick(random, 3) != 0) {
        const CQARVDoc& doc = g.doc;
        std::vector<HexPair> others;
        for (int x = 0; x < MAP_COLUMNS; ++x)
            for (int y = 0; y < MAP_ROWS; ++y)
                if (Hex_Has_Unit_Of(doc, x, y, doc.phasingSide, false)) others.push_back({x, y});
        int best = 1 << 30;
        for (const HexPair& h : hexes)
            for (const HexPair& o : others)
                if (Hex_Distance(h.x, h.y, o.x, o.y) < best) {
                    best = Hex_Distance(h.x, h.y, o.x, o.y);
                    chosen = h;
                }
    }
    return Hex_Line("click", chosen.x, chosen.y);
}

std::string Right_Click_Nearby(const Game& g, SoakRandom& random)
{
    const HexPair f = Focus(g, random);
    const HexPair h = Hex_Near(g, random, f.x, f.y, 6);
    return Hex_Line("rclick", h.x, h.y);
}

std::vector<const CommandButtonRow*> Shown_Buttons(const Game& g)
{
    std::vector<const CommandButtonRow*> rows;
    for (int i = 0; i < COMMAND_BUTTON_COUNT; ++i) {
        const CommandButtonRow& row = COMMAND_BUTTONS[i];
        if (row.button != CommandButton::NextSegment && row.press && row.shown(g)) rows.push_back(&row);
    }
    return rows;
}

bool Has_Shown_Button(const Game& g) { return !Shown_Buttons(g).empty(); }

std::string Press_Shown_Button(const Game& g, SoakRandom& random)
{
    const std::vector<const CommandButtonRow*> rows = Shown_Buttons(g);
    return std::string("button ") + rows[size_t(Soak_Pick(random, int(rows.size())))]->name;
}

std::string Next_Segment(const Game&, SoakRandom&) { return "next"; }

bool Fire_Or_Defensive_Fire(const Game& g)
{
    const Segment s = g.doc.segment;
    return s == SEG_FIRE_1 || s == SEG_FIRE_2 || s == SEG_DEFENSIVE_FIRE_1 || s == SEG_DEFENSIVE_FIRE_2;
}

// The radios carried by the units of the selected hex: what calls off-board artillery.
std::vector<int> Radios_In_Selected_Hex(const Game& g)
{
    std::vector<int> radios;
    if (!g.ui.selectionPanelUp) return radios;
    const HexPair at = g.ui.selectedHex;
    if (at.x < 0 || at.x >= MAP_COLUMNS || at.y < 0 || at.y >= MAP_ROWS) return radios;
    for (uint16_t u : g.doc.hexes[at.x][at.y].units) {
        if (u == NONE || u >= UNIT_RECORDS) continue;
        const int sw = g.doc.units[u].supportWeapon;
        if (sw != NONE && sw >= 0 && sw < SUPPORT_WEAPON_RECORDS && Is_Radio(g.doc, sw)) radios.push_back(sw);
    }
    return radios;
}

bool Radio_Chosen_Possible(const Game& g) { return Fire_Or_Defensive_Fire(g) && !Radios_In_Selected_Hex(g).empty(); }

// A radio chosen alone: the next right click calls (or is refused) an artillery mission.
std::string Choose_Radio(const Game& g, SoakRandom& random)
{
    const std::vector<int> radios = Radios_In_Selected_Hex(g);
    return "lines " + std::to_string(2000 + radios[size_t(Soak_Pick(random, int(radios.size())))]);
}

bool Has_Enemy_Unit(const Game& g, int x, int y)
{
    for (uint16_t u : g.doc.hexes[x][y].units)
        if (u != NONE && u < UNIT_RECORDS && g.doc.units[u].side != g.doc.phasingSide) return true;
    return false;
}

// The hexes within `reach` of the selected one that hold a unit of the side not acting: targets
// of fire and artillery and, next to it in the Advance segment, of the advance that brings on
// close combat.
std::vector<HexPair> Enemy_Hexes_Near_Selection(const Game& g, int reach)
{
    std::vector<HexPair> hexes;
    if (!g.ui.selectionPanelUp) return hexes;
    const HexPair at = g.ui.selectedHex;
    for (int x = std::max(0, at.x - reach); x <= std::min(MAP_COLUMNS - 1, at.x + reach); ++x)
        for (int y = std::max(0, at.y - reach); y <= std::min(MAP_ROWS - 1, at.y + reach); ++y)
            if (Hex_Distance(at.x, at.y, x, y) <= reach && Has_Enemy_Unit(g, x, y)) hexes.push_back({x, y});
    return hexes;
}

bool Enemy_Next_To_Selection(const Game& g) { return !Enemy_Hexes_Near_Selection(g, 1).empty(); }
bool Enemy_Near_Selection(const Game& g) { return !Enemy_Hexes_Near_Selection(g, 12).empty(); }

std::string Right_Click_Enemy(const Game& g, SoakRandom& random, int reach)
{
    const std::vector<HexPair> hexes = Enemy_Hexes_Near_Selection(g, reach);
    const HexPair h = hexes[size_t(Soak_Pick(random, int(hexes.size())))];
    return Hex_Line("rclick", h.x, h.y);
}
std::string Right_Click_Adjacent_Enemy(const Game& g, SoakRandom& random) { return Right_Click_Enemy(g, random, 1); }
std::string Right_Click_Enemy_In_Reach(const Game& g, SoakRandom& random) { return Right_Click_Enemy(g, random, 12); }

// --- support weapons that fire alone: light anti-tank weapons, Molotov projectors, anti-tank
// rifles, flame throwers and light mortars

bool Is_Lone_Firing_Weapon(const CQARVDoc& doc, int sw)
{
    return sw >= 0 && sw < SUPPORT_WEAPON_RECORDS &&
           (Is_AT_Projector(doc, sw) || Is_Molotov_Projector(doc, sw) || Is_ATR(doc, sw) || Is_Flame_Thrower(doc, sw) ||
            Is_Light_Mortar(doc, sw));
}

std::vector<int32_t> Support_Weapon_Codes(const Game& g)
{
    std::vector<int32_t> codes;
    for (int32_t code : Choosable_Tree_Codes(g))
        if (code >= 2000 && code < 2000 + SUPPORT_WEAPON_RECORDS && Is_Lone_Firing_Weapon(g.doc, code - 2000))
            codes.push_back(code);
    return codes;
}

bool Has_Support_Weapon_Line(const Game& g) { return !Setup_Tree_In_Use(g) && !Support_Weapon_Codes(g).empty(); }

// The weapon alone, or with its carrier (which the segment's check may refuse).
std::string Choose_Support_Weapon(const Game& g, SoakRandom& random)
{
    const std::vector<int32_t> codes = Support_Weapon_Codes(g);
    const int32_t code = codes[size_t(Soak_Pick(random, int(codes.size())))];
    std::string line = "lines " + std::to_string(code);
    // The tree lists every weapon of the hex but the units of one stack only: the carrier goes
    // with its weapon only when it is a line of the tree too.
    const std::vector<int32_t> lines = Choosable_Tree_Codes(g);
    const uint16_t carrier = g.doc.supportWeapons[code - 2000].owner;
    if (carrier < UNIT_RECORDS && std::find(lines.begin(), lines.end(), int32_t(carrier)) != lines.end() &&
        Soak_Pick(random, 4) == 0)
        line += " " + std::to_string(carrier);
    return line;
}

bool Support_Weapon_Chosen(const Game& g)
{
    if (!g.ui.selectionPanelUp) return false;
    for (int slot = 0; slot < SUPPORT_WEAPON_RECORDS; ++slot)
        if (g.doc.selSupportWeaponChosen[slot] && Is_Lone_Firing_Weapon(g.doc, g.doc.selSupportWeapons[slot])) return true;
    return false;
}

// A right click on a hex of the other side within a light mortar's reach of the selected hex
// (its own hex now and then), else near it.
std::string Fire_Support_Weapon(const Game& g, SoakRandom& random)
{
    const HexPair f = g.ui.selectedHex;
    const CQARVDoc& doc = g.doc;
    std::vector<HexPair> targets;
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y) {
            if (Hex_Distance(f.x, f.y, x, y) > 20) continue;
            const HexRecord& hex = doc.hexes[x][y];
            bool other = hex.afv < AFV_RECORDS && doc.afvs[hex.afv].side != doc.phasingSide;
            for (uint16_t u : hex.units)
                other = other || (u < UNIT_RECORDS && doc.units[u].side != doc.phasingSide);
            if (other) targets.push_back({x, y});
        }
    if (Soak_Pick(random, 10) == 0) return Hex_Line("rclick", f.x, f.y);
    // An anti-tank weapon goes mostly for a vehicle in its reach.
    bool antiTank = false, mortar = false;
    for (int slot = 0; slot < SUPPORT_WEAPON_RECORDS; ++slot) {
        const int sw = doc.selSupportWeapons[slot];
        if (doc.selSupportWeaponChosen[slot] && sw >= 0 && sw < SUPPORT_WEAPON_RECORDS) {
            antiTank = antiTank || Is_AT_Projector(doc, sw) || Is_Molotov_Projector(doc, sw) || Is_ATR(doc, sw);
            mortar = mortar || Is_Light_Mortar(doc, sw);
        }
    }
    // A light mortar goes now and then for a hex with a vehicle, whose crew and armour it attacks.
    std::vector<HexPair> armour;
    for (const HexPair& t : targets) {
        const uint16_t a = doc.hexes[t.x][t.y].afv;
        if (a < AFV_RECORDS && doc.afvs[a].side != doc.phasingSide) armour.push_back(t);
    }
    if (mortar && !armour.empty() && Soak_Pick(random, 2) == 0) {
        const HexPair t = armour[size_t(Soak_Pick(random, int(armour.size())))];
        return Hex_Line("rclick", t.x, t.y);
    }
    std::vector<HexPair> vehicles;
    for (const HexPair& t : targets) {
        const uint16_t a = doc.hexes[t.x][t.y].afv;
        if (Hex_Distance(f.x, f.y, t.x, t.y) <= 6 && a < AFV_RECORDS && doc.afvs[a].side != doc.phasingSide)
            vehicles.push_back(t);
    }
    if (antiTank && !vehicles.empty() && Soak_Pick(random, 3) != 0) {
        const HexPair t = vehicles[size_t(Soak_Pick(random, int(vehicles.size())))];
        return Hex_Line("rclick", t.x, t.y);
    }
    // Else mostly the personnel it may fire at: in a building, or manning a gun in the open.
    std::vector<HexPair> personnel;
    for (const HexPair& t : targets)
        if (Hex_Distance(f.x, f.y, t.x, t.y) <= 5 &&
            (Is_Building_Or_Rubble_Hex(doc, t.x, t.y) || Hex_Has_Manned_Gun_Outside_Building(doc, t.x, t.y)))
            personnel.push_back(t);
    if (antiTank && !personnel.empty() && Soak_Pick(random, 3) != 0) {
        const HexPair t = personnel[size_t(Soak_Pick(random, int(personnel.size())))];
        return Hex_Line("rclick", t.x, t.y);
    }
    if (targets.empty()) {
        const HexPair h = Hex_Near(g, random, f.x, f.y, 6);
        return Hex_Line("rclick", h.x, h.y);
    }
    const HexPair t = targets[size_t(Soak_Pick(random, int(targets.size())))];
    return Hex_Line("rclick", t.x, t.y);
}

// --- Movement, Rout and Advance: the player marks the movers, ticks the boxes of the move kind
// (or low crawl) and right-clicks a hex of the area the overlay shows.
bool Moving_Segment(const Game& g)
{
    const Segment s = g.doc.segment;
    return s == SEG_MOVEMENT_1 || s == SEG_MOVEMENT_2 || s == SEG_ROUT_1A || s == SEG_ROUT_1B || s == SEG_ROUT_2A ||
           s == SEG_ROUT_2B || s == SEG_ADVANCE_1 || s == SEG_ADVANCE_2;
}

std::vector<HexPair> Area_Hexes(const Game& g)
{
    std::vector<HexPair> hexes;
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y)
            if (g.doc.work(x, y).legalMove) hexes.push_back({x, y});
    return hexes;
}

bool Area_Shown(const Game& g) { return g.ui.gameRunning && Moving_Segment(g) && !Area_Hexes(g).empty(); }

std::string Right_Click_In_Area(const Game& g, SoakRandom& random)
{
    const std::vector<HexPair> area = Area_Hexes(g);
    // A vehicle goes now and then for woods, a building or rubble within eight hexes, where it
    // may bog: into one next to it, else a step nearer the nearest.
    if (g.doc.afvChosen && g.ui.selectionPanelUp && Soak_Pick(random, 2) == 0) {
        const CQARVDoc& doc = g.doc;
        auto difficult = [&doc](int x, int y) {
            return Is_Woods_Hex(doc, x, y) || Is_Building_Or_Rubble_Hex(doc, x, y) || Is_Debris_Hex(doc, x, y);
        };
        const HexPair at = g.ui.selectedHex;
        std::vector<HexPair> goals;
        for (int x = std::max(0, at.x - 8); x <= std::min(MAP_COLUMNS - 1, at.x + 8); ++x)
            for (int y = std::max(0, at.y - 8); y <= std::min(MAP_ROWS - 1, at.y + 8); ++y)
                if (Hex_Distance(at.x, at.y, x, y) <= 8 && doc.hexes[x][y].onMap && difficult(x, y))
                    goals.push_back({x, y});
        int best = 1 << 30;
        HexPair chosen{NONE, NONE};
        for (const HexPair& h : area)
            for (const HexPair& goal : goals)
                if (Hex_Distance(h.x, h.y, goal.x, goal.y) < best) {
                    best = Hex_Distance(h.x, h.y, goal.x, goal.y);
                    chosen = h;
                }
        if (chosen.x != NONE) return Hex_Line("rclick", chosen.x, chosen.y);
    }
    const HexPair h = area[size_t(Soak_Pick(random, int(area.size())))];
    return Hex_Line("rclick", h.x, h.y);
}


// Every piece of the selected hex at once: a stack moves together.
bool Movers_To_Mark(const Game& g) { return Moving_Segment(g) && !Setup_Tree_In_Use(g) && Has_Tree_Lines(g); }

std::string Mark_All_Movers(const Game& g, SoakRandom&)
{
    std::string line = "lines";
    for (int32_t code : Choosable_Tree_Codes(g)) line += " " + std::to_string(code);
    return line;
}

constexpr CommandButton MOVEMENT_BOXES[] = {
    CommandButton::MoveKindMove, CommandButton::MoveKindRun,  CommandButton::MoveKindAssault,
    CommandButton::LowCrawl,     CommandButton::StartForward, CommandButton::StartReverse,
    CommandButton::StopAfv,      CommandButton::BogRemoval,   CommandButton::RotateArcA,
    CommandButton::RotateArcD,   CommandButton::TurretQ,      CommandButton::TurretE,
};

std::vector<const CommandButtonRow*> Shown_Movement_Boxes(const Game& g)
{
    std::vector<const CommandButtonRow*> rows;
    if (!Moving_Segment(g)) return rows;
    for (CommandButton b : MOVEMENT_BOXES) {
        const CommandButtonRow& row = Command_Button_Row(b);
        if (row.press && row.shown(g)) rows.push_back(&row);
    }
    return rows;
}

bool Has_Movement_Box(const Game& g) { return !Shown_Movement_Boxes(g).empty(); }

std::string Tick_Movement_Box(const Game& g, SoakRandom& random)
{
    const std::vector<const CommandButtonRow*> rows = Shown_Movement_Boxes(g);
    return std::string("button ") + rows[size_t(Soak_Pick(random, int(rows.size())))]->name;
}

// --- vehicle and gun fire: pick a vehicle or a manned gun of the side that fires now (the
// defender in a Movement segment), choose it alone, and right-click a hex that holds an enemy;
// the player answers the weapon, target and ammunition dialogs at random.

bool In_Map(int x, int y) { return x >= 0 && x < MAP_COLUMNS && y >= 0 && y < MAP_ROWS; }

// Hexes holding a vehicle or a manned gun of the firing side.
std::vector<HexPair> Gunnery_Hexes(const Game& g)
{
    std::vector<HexPair> hexes;
    const CQARVDoc& doc = g.doc;
    if (!Fire_Segment(doc)) return hexes;
    const Nationality side = Firing_Side(doc);
    for (const AfvRecord& a : doc.afvs)
        if (a.id != NONE && a.onMap && !a.eliminated && a.side == side && In_Map(a.x, a.y)) hexes.push_back({a.x, a.y});
    for (const OrdnanceRecord& o : doc.ordnance)
        if (o.id != NONE && o.possessed && !o.eliminated && o.crew != NONE && o.nationality == side && In_Map(o.x, o.y))
            hexes.push_back({o.x, o.y});
    return hexes;
}

bool Has_Gunnery_Hexes(const Game& g) { return !Gunnery_Hexes(g).empty(); }

std::string Select_Gunnery_Hex(const Game& g, SoakRandom& random)
{
    const std::vector<HexPair> hexes = Gunnery_Hexes(g);
    const HexPair h = hexes[size_t(Soak_Pick(random, int(hexes.size())))];
    return Hex_Line("click", h.x, h.y);
}

// The vehicle or gun lines of the unit tree.
std::vector<int32_t> Gunnery_Codes(const Game& g)
{
    std::vector<int32_t> codes;
    if (!Fire_Segment(g.doc) || Setup_Tree_In_Use(g)) return codes;
    const CQARVDoc& doc = g.doc;
    const Nationality side = Firing_Side(doc);
    for (int32_t code : Choosable_Tree_Codes(g)) {
        const int gun = code - TREE_CODE_GUN;
        if (gun >= 0 && gun < ORDNANCE_RECORDS && doc.ordnance[gun].nationality == side) codes.push_back(code);
        if (code >= TREE_CODE_AFV_GE && doc.selAfv < AFV_RECORDS && doc.afvs[doc.selAfv].side == side)
            codes.push_back(code);
    }
    return codes;
}

bool Has_Gunnery_Codes(const Game& g) { return !Gunnery_Codes(g).empty(); }

std::string Choose_Gunnery_Line(const Game& g, SoakRandom& random)
{
    const std::vector<int32_t> codes = Gunnery_Codes(g);
    return "lines " + std::to_string(codes[size_t(Soak_Pick(random, int(codes.size())))]);
}

// Hexes within 25 hexes of the selection that hold a piece of the side under fire.
std::vector<HexPair> Enemy_Hexes_In_Reach(const Game& g)
{
    std::vector<HexPair> hexes;
    const CQARVDoc& doc = g.doc;
    const Nationality side = Firing_Side(doc);
    const HexPair s = g.ui.selectedHex;
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y) {
            const HexRecord& hex = doc.hexes[x][y];
            if (!hex.onMap || Hex_Distance(s.x, s.y, x, y) > 25) continue;
            bool enemy = false;
            for (uint16_t n : {hex.afv, hex.afv2})
                enemy = enemy || (n != NONE && n < AFV_RECORDS && doc.afvs[n].side != side);
            for (const uint16_t* slots : {hex.units, hex.units2})
                for (int i = 0; i < HEX_UNIT_SLOTS; ++i)
                    enemy = enemy || (slots[i] != NONE && slots[i] < UNIT_RECORDS && doc.units[slots[i]].side != side);
            if (enemy) hexes.push_back({x, y});
        }
    return hexes;
}

bool Gunnery_Chosen(const Game& g)
{
    return Fire_Segment(g.doc) && g.ui.selectionPanelUp &&
           ((g.doc.selAfvChosen && g.doc.selAfv != NONE) || Chosen_Gun(g.doc) != NONE) &&
           !Enemy_Hexes_In_Reach(g).empty();
}

std::string Fire_Gunnery_At_Enemy_Hex(const Game& g, SoakRandom& random)
{
    const std::vector<HexPair> hexes = Enemy_Hexes_In_Reach(g);
    const HexPair h = hexes[size_t(Soak_Pick(random, int(hexes.size())))];
    return Hex_Line("rclick", h.x, h.y);
}

// --- the turn rules: a whole stack chosen at once (units with their weapons and guns) meets the
// segment's selection checks; in the Administrative segment a chosen group hands its weapons on.
bool Administrative(const Game& g)
{
    const Segment s = g.doc.segment;
    return s == SEG_ADMIN_1A || s == SEG_ADMIN_1B || s == SEG_ADMIN_2A || s == SEG_ADMIN_2B;
}

bool Has_Stack(const Game& g) { return !Setup_Tree_In_Use(g) && Choosable_Tree_Codes(g).size() >= 2; }

std::string Choose_Whole_Stack(const Game& g, SoakRandom&)
{
    std::string line = "lines";
    for (int32_t code : Choosable_Tree_Codes(g)) line += " " + std::to_string(code);
    return line;
}

std::vector<int32_t> Unit_Codes(const Game& g)
{
    std::vector<int32_t> units;
    for (int32_t code : Choosable_Tree_Codes(g))
        if (code >= 0 && code < UNIT_RECORDS) units.push_back(code);
    return units;
}

// A hex with units (the lines of a hex may be only abandoned weapons or a vehicle).
bool Units_To_Tick_In_Administration(const Game& g)
{
    return Administrative(g) && !Setup_Tree_In_Use(g) && !Unit_Codes(g).empty();
}

// Two units of the selected hex (a weapon passes between exactly two), now and then a third.
std::string Choose_Two_Units(const Game& g, SoakRandom& random)
{
    std::vector<int32_t> units = Unit_Codes(g);
    std::shuffle(units.begin(), units.end(), random);
    const size_t count = std::min(units.size(), size_t(Soak_Pick(random, 5) == 0 ? 3 : 2));
    std::string line = "lines";
    for (size_t i = 0; i < count; ++i) line += " " + std::to_string(units[i]);
    return line;
}

bool Units_Ticked_In_Administration(const Game& g)
{
    if (!Administrative(g) || !g.ui.selectionPanelUp) return false;
    for (int slot = 0; slot < SELECTED_UNITS; ++slot)
        if (g.doc.selUnitChosen[slot] && g.doc.selUnits[slot] < UNIT_RECORDS) return true;
    return false;
}

std::string Transfer_Weapons(const Game&, SoakRandom&) { return "button TransferWeapons"; }

// --- rules that need pieces to meet: the rows below see the situation a rule needs and go for
// it, so that the random player reaches close combat, first fire, interdiction, demolition and
// the support weapons as often as the plain fire and movement.

bool Segment_Is(const Game& g, Segment a, Segment b) { return g.doc.segment == a || g.doc.segment == b; }
bool Advance_Segment(const Game& g) { return Segment_Is(g, SEG_ADVANCE_1, SEG_ADVANCE_2); }
bool Movement_Segment(const Game& g) { return Segment_Is(g, SEG_MOVEMENT_1, SEG_MOVEMENT_2); }
bool Rout_Segment(const Game& g)
{
    return Segment_Is(g, SEG_ROUT_1A, SEG_ROUT_1B) || Segment_Is(g, SEG_ROUT_2A, SEG_ROUT_2B);
}

// A hex holding a unit or a vehicle of a side other than `side`.
bool Has_Piece_Not_Of(const CQARVDoc& doc, int x, int y, Nationality side)
{
    const HexRecord& hex = doc.hexes[x][y];
    for (uint16_t a : {hex.afv, hex.afv2})
        if (a < AFV_RECORDS && !doc.afvs[a].eliminated && doc.afvs[a].side != side) return true;
    return Hex_Has_Unit_Of(doc, x, y, side, false);
}

std::vector<HexPair> Neighbours_Holding_Enemy(const CQARVDoc& doc, HexPair at, Nationality side)
{
    std::vector<HexPair> hexes;
    for (int x = std::max(0, at.x - 1); x <= std::min(MAP_COLUMNS - 1, at.x + 1); ++x)
        for (int y = std::max(0, at.y - 1); y <= std::min(MAP_ROWS - 1, at.y + 1); ++y)
            if (Hex_Distance(at.x, at.y, x, y) == 1 && Has_Piece_Not_Of(doc, x, y, side)) hexes.push_back({x, y});
    return hexes;
}

// The acting side's stacks next to a hex of the enemy (units or a vehicle).
std::vector<HexPair> Own_Stacks_In_Contact(const Game& g)
{
    std::vector<HexPair> stacks;
    const CQARVDoc& doc = g.doc;
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y)
            if (Hex_Has_Unit_Of(doc, x, y, doc.phasingSide, true) &&
                !Neighbours_Holding_Enemy(doc, {x, y}, doc.phasingSide).empty())
                stacks.push_back({x, y});
    return stacks;
}

bool Contact_To_Seek(const Game& g)
{
    return (Advance_Segment(g) || Movement_Segment(g)) && !Own_Stacks_In_Contact(g).empty();
}

std::string Select_Stack_In_Contact(const Game& g, SoakRandom& random)
{
    const std::vector<HexPair> stacks = Own_Stacks_In_Contact(g);
    const HexPair h = stacks[size_t(Soak_Pick(random, int(stacks.size())))];
    return Hex_Line("click", h.x, h.y);
}

bool Selection_Is_Own(const Game& g)
{
    if (!g.ui.selectionPanelUp) return false;
    const HexPair s = g.ui.selectedHex;
    return In_Map(s.x, s.y) && Hex_Has_Unit_Of(g.doc, s.x, s.y, g.doc.phasingSide, true);
}

// Chosen movers next to the enemy in the Advance segment: into the enemy's hex, close combat
// (melee against a vehicle when it holds one).
bool May_Advance_Into_Enemy(const Game& g)
{
    return Advance_Segment(g) && Selection_Is_Own(g) && Selection_Has_Chosen_Piece(g.doc) &&
           !Neighbours_Holding_Enemy(g.doc, g.ui.selectedHex, g.doc.phasingSide).empty();
}

// In the Advance segment the player goes for the enemy next to him until his movers are chosen:
// a stack in contact, its movers, then into the enemy's hex (the close combat of the segment).
bool Advance_Contact_To_Seek(const Game& g)
{
    return Advance_Segment(g) && !May_Advance_Into_Enemy(g) && !Own_Stacks_In_Contact(g).empty();
}

std::string Advance_Into_Enemy(const Game& g, SoakRandom& random)
{
    const std::vector<HexPair> hexes = Neighbours_Holding_Enemy(g.doc, g.ui.selectedHex, g.doc.phasingSide);
    const HexPair h = hexes[size_t(Soak_Pick(random, int(hexes.size())))];
    return Hex_Line("rclick", h.x, h.y);
}

// A demolition charge carried by a unit of the selection.
bool Selection_Carries_Charge(const Game& g)
{
    for (int32_t code : Choosable_Tree_Codes(g)) {
        const int sw = code - TREE_CODE_SUPPORT_WEAPON;
        if (sw >= 0 && sw < SUPPORT_WEAPON_RECORDS && Is_Demo_Charge(g.doc, sw)) return true;
    }
    return false;
}

// In the Movement segment a stack with a charge next to the enemy ticks D. Charge, chooses the
// charge with its carrier and right-clicks the enemy's hex.
bool May_Tick_Demolition(const Game& g)
{
    return Movement_Segment(g) && !g.doc.demoChargeBox && Selection_Is_Own(g) && Selection_Carries_Charge(g) &&
           !Neighbours_Holding_Enemy(g.doc, g.ui.selectedHex, g.doc.phasingSide).empty() &&
           Command_Button_Row(CommandButton::DemoCharge).shown(g);
}

std::string Tick_Demolition(const Game&, SoakRandom&) { return "button DemoCharge"; }

// A charge is placed alone: its line is chosen by itself.
std::vector<int32_t> Charge_Codes(const Game& g)
{
    std::vector<int32_t> codes;
    for (int32_t code : Choosable_Tree_Codes(g)) {
        const int sw = code - TREE_CODE_SUPPORT_WEAPON;
        if (sw >= 0 && sw < SUPPORT_WEAPON_RECORDS && Is_Demo_Charge(g.doc, sw)) codes.push_back(code);
    }
    return codes;
}

bool May_Choose_Charge(const Game& g)
{
    return Movement_Segment(g) && g.doc.demoChargeBox && Selection_Is_Own(g) && !Charge_Codes(g).empty();
}

std::string Choose_Charge(const Game& g, SoakRandom& random)
{
    const std::vector<int32_t> codes = Charge_Codes(g);
    return "lines " + std::to_string(codes[size_t(Soak_Pick(random, int(codes.size())))]);
}

bool May_Place_Charge(const Game& g)
{
    return Movement_Segment(g) && g.doc.demoChargeBox && Selection_Is_Own(g) && Selection_Has_Chosen_Piece(g.doc) &&
           !Neighbours_Holding_Enemy(g.doc, g.ui.selectedHex, g.doc.phasingSide).empty();
}

// Stacks of the side that is not acting, with the acting side's moved pieces, or broken units in
// a Rout segment, within `reach`: first fire and interdiction.
bool Is_Target_For_Defender(const CQARVDoc& doc, int x, int y, bool rout)
{
    if (rout) {
        for (uint16_t u : doc.hexes[x][y].units)
            if (u < UNIT_RECORDS && doc.units[u].side == doc.phasingSide && doc.units[u].broken &&
                !doc.units[u].eliminated)
                return true;
        return false;
    }
    return Hex_Has_Moved_Enemy_Unit(doc, x, y, doc.otherSide) || Hex_Has_Moved_Enemy_AFV(doc, x, y, doc.otherSide);
}

// A hex interdiction may fire at: broken units of the acting side that have routed into the open.
bool Is_Interdiction_Target(const CQARVDoc& doc, int x, int y)
{
    return Is_Target_For_Defender(doc, x, y, true) && !Hex_Has_No_Moved_Unit(doc, x, y) &&
           !Hex_No_Broken_Mover_In_Open(doc, x, y);
}

std::vector<HexPair> Defender_Targets_Near(const CQARVDoc& doc, HexPair at, int reach, bool rout)
{
    std::vector<HexPair> hexes;
    for (int x = std::max(0, at.x - reach); x <= std::min(MAP_COLUMNS - 1, at.x + reach); ++x)
        for (int y = std::max(0, at.y - reach); y <= std::min(MAP_ROWS - 1, at.y + reach); ++y)
            if (Hex_Distance(at.x, at.y, x, y) <= reach && Is_Target_For_Defender(doc, x, y, rout))
                hexes.push_back({x, y});
    return hexes;
}

std::vector<HexPair> Defender_Stacks(const Game& g, bool rout)
{
    std::vector<HexPair> stacks;
    const CQARVDoc& doc = g.doc;
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y)
            if (Hex_Has_Unit_Of(doc, x, y, doc.otherSide, true) && !Defender_Targets_Near(doc, {x, y}, 8, rout).empty())
                stacks.push_back({x, y});
    return stacks;
}

bool Defender_May_Select(const Game& g)
{
    return (Movement_Segment(g) || Rout_Segment(g)) && !Defender_Stacks(g, Rout_Segment(g)).empty();
}

std::string Select_Defender_Stack(const Game& g, SoakRandom& random)
{
    const std::vector<HexPair> stacks = Defender_Stacks(g, Rout_Segment(g));
    const HexPair h = stacks[size_t(Soak_Pick(random, int(stacks.size())))];
    return Hex_Line("click", h.x, h.y);
}

bool Defender_Selected(const Game& g)
{
    if (!(Movement_Segment(g) || Rout_Segment(g)) || !g.ui.selectionPanelUp) return false;
    const HexPair s = g.ui.selectedHex;
    return In_Map(s.x, s.y) && Hex_Has_Unit_Of(g.doc, s.x, s.y, g.doc.otherSide, true);
}

// The units, support weapons and guns of the defender's stack (the tree lists nothing else); in
// a Rout segment without its leaders and their weapons, which may not interdict.
std::vector<int32_t> Defender_Codes(const Game& g)
{
    const CQARVDoc& doc = g.doc;
    auto leader = [&doc](int u) { return u >= 0 && u < UNIT_RECORDS && doc.units[u].unitClass == UNIT_LEADER; };
    std::vector<int32_t> codes;
    for (int32_t code : Choosable_Tree_Codes(g)) {
        if (code >= TREE_CODE_AFV_GE) continue;
        if (Rout_Segment(g)) {
            const int sw = code - TREE_CODE_SUPPORT_WEAPON;
            if (leader(code)) continue;
            if (sw >= 0 && sw < SUPPORT_WEAPON_RECORDS && leader(doc.supportWeapons[sw].owner)) continue;
        }
        codes.push_back(code);
    }
    return codes;
}

bool Defender_May_Choose(const Game& g)
{
    return Defender_Selected(g) && !Selection_Has_Chosen_Piece(g.doc) && !Defender_Codes(g).empty();
}

// Mostly the whole stack, else a part of it.
std::string Choose_Defenders(const Game& g, SoakRandom& random)
{
    std::vector<int32_t> codes = Defender_Codes(g);
    std::shuffle(codes.begin(), codes.end(), random);
    const int count = Soak_Pick(random, 3) == 0 ? 1 + Soak_Pick(random, int(codes.size())) : int(codes.size());
    std::string line = "lines";
    for (int i = 0; i < count; ++i) line += " " + std::to_string(codes[size_t(i)]);
    return line;
}

bool Defender_May_Fire(const Game& g)
{
    return Defender_Selected(g) && Selection_Has_Chosen_Piece(g.doc) &&
           !Defender_Targets_Near(g.doc, g.ui.selectedHex, 8, Rout_Segment(g)).empty();
}

std::string Defender_Fires(const Game& g, SoakRandom& random)
{
    std::vector<HexPair> hexes = Defender_Targets_Near(g.doc, g.ui.selectedHex, 8, Rout_Segment(g));
    // In a Rout segment mostly a hex the routers have reached in the open, where interdiction
    // gets past its refusals.
    if (Rout_Segment(g) && Soak_Pick(random, 4) != 0) {
        std::vector<HexPair> open;
        for (const HexPair& h : hexes)
            if (Is_Interdiction_Target(g.doc, h.x, h.y)) open.push_back(h);
        if (!open.empty()) hexes = open;
    }
    const HexPair h = hexes[size_t(Soak_Pick(random, int(hexes.size())))];
    return Hex_Line("rclick", h.x, h.y);
}

// Routers in the open within `reach` of (at), for the side that is not routing.
std::vector<HexPair> Interdiction_Targets_Near(const CQARVDoc& doc, HexPair at, int reach)
{
    std::vector<HexPair> hexes;
    for (const HexPair& h : Defender_Targets_Near(doc, at, reach, true))
        if (Is_Interdiction_Target(doc, h.x, h.y)) hexes.push_back(h);
    return hexes;
}

// In a Rout segment, once routers stand in the open: the other side's stacks within reach of
// them are selected, and their chosen units fire.
std::vector<HexPair> Interdicting_Stacks(const Game& g)
{
    std::vector<HexPair> stacks;
    const CQARVDoc& doc = g.doc;
    if (!Rout_Segment(g)) return stacks;
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y)
            if (Hex_Has_Unit_Of(doc, x, y, doc.otherSide, true) && !Interdiction_Targets_Near(doc, {x, y}, 8).empty())
                stacks.push_back({x, y});
    return stacks;
}

bool May_Select_Interdictor(const Game& g) { return !Interdicting_Stacks(g).empty(); }

std::string Select_Interdictor(const Game& g, SoakRandom& random)
{
    const std::vector<HexPair> stacks = Interdicting_Stacks(g);
    const HexPair h = stacks[size_t(Soak_Pick(random, int(stacks.size())))];
    return Hex_Line("click", h.x, h.y);
}

bool May_Interdict(const Game& g)
{
    return Rout_Segment(g) && Defender_Selected(g) && Selection_Has_Chosen_Piece(g.doc) &&
           !Interdiction_Targets_Near(g.doc, g.ui.selectedHex, 8).empty();
}

std::string Interdict(const Game& g, SoakRandom& random)
{
    const std::vector<HexPair> hexes = Interdiction_Targets_Near(g.doc, g.ui.selectedHex, 8);
    const HexPair h = hexes[size_t(Soak_Pick(random, int(hexes.size())))];
    return Hex_Line("rclick", h.x, h.y);
}

// A vehicle of the side that is not routing with routers in the open within its sixteen hexes:
// it is selected, chosen alone and interdicts with its main armament or a machine gun (the
// player picks the weapon in the dialog).
constexpr int VEHICLE_INTERDICTION_REACH = 16;

std::vector<HexPair> Interdicting_Vehicle_Hexes(const Game& g)
{
    std::vector<HexPair> hexes;
    const CQARVDoc& doc = g.doc;
    if (!Rout_Segment(g)) return hexes;
    for (const AfvRecord& a : doc.afvs)
        if (a.id != NONE && a.onMap && !a.eliminated && a.side == doc.otherSide && In_Map(a.x, a.y) &&
            !Interdiction_Targets_Near(doc, {a.x, a.y}, VEHICLE_INTERDICTION_REACH).empty())
            hexes.push_back({a.x, a.y});
    return hexes;
}

bool May_Select_Interdicting_Vehicle(const Game& g) { return !Interdicting_Vehicle_Hexes(g).empty(); }

std::string Select_Interdicting_Vehicle(const Game& g, SoakRandom& random)
{
    const std::vector<HexPair> hexes = Interdicting_Vehicle_Hexes(g);
    const HexPair h = hexes[size_t(Soak_Pick(random, int(hexes.size())))];
    return Hex_Line("click", h.x, h.y);
}

// The line of the selected hex's vehicle when it belongs to the side that is not routing.
std::vector<int32_t> Interdicting_Vehicle_Codes(const Game& g)
{
    std::vector<int32_t> codes;
    const CQARVDoc& doc = g.doc;
    if (!Rout_Segment(g) || !g.ui.selectionPanelUp || doc.selAfvChosen) return codes;
    for (int32_t code : Choosable_Tree_Codes(g))
        if (code >= TREE_CODE_AFV_GE && doc.selAfv < AFV_RECORDS && doc.afvs[doc.selAfv].side == doc.otherSide)
            codes.push_back(code);
    return codes;
}

bool May_Choose_Interdicting_Vehicle(const Game& g) { return !Interdicting_Vehicle_Codes(g).empty(); }

std::string Choose_Interdicting_Vehicle(const Game& g, SoakRandom& random)
{
    const std::vector<int32_t> codes = Interdicting_Vehicle_Codes(g);
    return "lines " + std::to_string(codes[size_t(Soak_Pick(random, int(codes.size())))]);
}

bool May_Interdict_With_Vehicle(const Game& g)
{
    const CQARVDoc& doc = g.doc;
    return Rout_Segment(g) && g.ui.selectionPanelUp && doc.selAfvChosen && doc.selAfv < AFV_RECORDS &&
           doc.afvs[doc.selAfv].side == doc.otherSide && In_Map(doc.afvs[doc.selAfv].x, doc.afvs[doc.selAfv].y) &&
           !Interdiction_Targets_Near(doc, {doc.afvs[doc.selAfv].x, doc.afvs[doc.selAfv].y},
                                      VEHICLE_INTERDICTION_REACH)
                .empty();
}

std::string Interdict_With_Vehicle(const Game& g, SoakRandom& random)
{
    const AfvRecord& v = g.doc.afvs[g.doc.selAfv];
    const std::vector<HexPair> hexes = Interdiction_Targets_Near(g.doc, {v.x, v.y}, VEHICLE_INTERDICTION_REACH);
    const HexPair h = hexes[size_t(Soak_Pick(random, int(hexes.size())))];
    return Hex_Line("rclick", h.x, h.y);
}

// Hexes of the firing side holding a support weapon that fires alone, or a radio.
std::vector<HexPair> Weapon_Hexes(const Game& g, bool radios)
{
    std::vector<HexPair> hexes;
    const CQARVDoc& doc = g.doc;
    if (!Fire_Segment(doc)) return hexes;
    const Nationality side = Firing_Side(doc);
    for (int sw = 0; sw < SUPPORT_WEAPON_RECORDS; ++sw) {
        const SupportWeaponRecord& w = doc.supportWeapons[sw];
        if (w.id == NONE || w.owner >= UNIT_RECORDS) continue;
        const UnitRecord& owner = doc.units[w.owner];
        if (owner.eliminated || !owner.onMap || owner.side != side || !In_Map(owner.hexX, owner.hexY)) continue;
        if (radios ? Is_Radio(doc, sw) : Is_Lone_Firing_Weapon(doc, sw)) hexes.push_back({owner.hexX, owner.hexY});
    }
    return hexes;
}

bool Has_Weapon_Hexes(const Game& g) { return !Weapon_Hexes(g, false).empty(); }
bool Has_Radio_Hexes(const Game& g) { return Fire_Or_Defensive_Fire(g) && !Weapon_Hexes(g, true).empty(); }

std::string Select_Weapon_Hex(const Game& g, SoakRandom& random)
{
    const std::vector<HexPair> hexes = Weapon_Hexes(g, false);
    const HexPair h = hexes[size_t(Soak_Pick(random, int(hexes.size())))];
    return Hex_Line("click", h.x, h.y);
}

std::string Select_Radio_Hex(const Game& g, SoakRandom& random)
{
    const std::vector<HexPair> hexes = Weapon_Hexes(g, true);
    const HexPair h = hexes[size_t(Soak_Pick(random, int(hexes.size())))];
    return Hex_Line("click", h.x, h.y);
}

// --- vehicles in the Movement segment: the player selects a hex with a vehicle of the moving
// side, chooses the vehicle alone and starts it (forward or in reverse), which takes the
// mechanical reliability check of the types that have one; then it drives (the area rows).
std::vector<HexPair> Own_Vehicle_Hexes(const Game& g)
{
    std::vector<HexPair> hexes;
    const CQARVDoc& doc = g.doc;
    if (!Movement_Segment(g)) return hexes;
    for (const AfvRecord& a : doc.afvs)
        if (a.id != NONE && a.onMap && !a.eliminated && a.side == doc.phasingSide && In_Map(a.x, a.y))
            hexes.push_back({a.x, a.y});
    return hexes;
}

bool Has_Own_Vehicle_Hexes(const Game& g) { return !Own_Vehicle_Hexes(g).empty(); }

std::string Select_Own_Vehicle_Hex(const Game& g, SoakRandom& random)
{
    const std::vector<HexPair> hexes = Own_Vehicle_Hexes(g);
    const HexPair h = hexes[size_t(Soak_Pick(random, int(hexes.size())))];
    return Hex_Line("click", h.x, h.y);
}

std::vector<int32_t> Own_Vehicle_Codes(const Game& g)
{
    std::vector<int32_t> codes;
    if (!Movement_Segment(g) || Setup_Tree_In_Use(g)) return codes;
    const CQARVDoc& doc = g.doc;
    for (int32_t code : Choosable_Tree_Codes(g))
        if (code >= TREE_CODE_AFV_GE && doc.selAfv < AFV_RECORDS && doc.afvs[doc.selAfv].side == doc.phasingSide)
            codes.push_back(code);
    return codes;
}

bool May_Choose_Own_Vehicle(const Game& g) { return !g.doc.afvChosen && !Own_Vehicle_Codes(g).empty(); }

std::string Choose_Own_Vehicle(const Game& g, SoakRandom& random)
{
    const std::vector<int32_t> codes = Own_Vehicle_Codes(g);
    return "lines " + std::to_string(codes[size_t(Soak_Pick(random, int(codes.size())))]);
}

// The chosen vehicle stands stopped: it is started.
bool May_Start_Vehicle(const Game& g)
{
    const CQARVDoc& doc = g.doc;
    return Movement_Segment(g) && doc.afvChosen && doc.selAfv < AFV_RECORDS && doc.afvs[doc.selAfv].stopped &&
           (Command_Button_Row(CommandButton::StartForward).shown(g) ||
            Command_Button_Row(CommandButton::StartReverse).shown(g));
}

std::string Start_Vehicle(const Game& g, SoakRandom& random)
{
    const bool forward = Command_Button_Row(CommandButton::StartForward).shown(g) &&
                         (!Command_Button_Row(CommandButton::StartReverse).shown(g) || Soak_Pick(random, 4) != 0);
    return forward ? "button StartForward" : "button StartReverse";
}

// --- Defensive First Fire of the chosen vehicle or gun: at a hex whose vehicle of the moving
// side has just moved there (an area shot is recorded against that vehicle, and may destroy it),
// and at a hex that holds no piece of the moving side (out of sight, the line of sight says so).
std::vector<HexPair> Moved_Vehicle_Hexes_In_Reach(const Game& g)
{
    std::vector<HexPair> hexes;
    if (!Movement_Segment(g)) return hexes;
    const CQARVDoc& doc = g.doc;
    for (const HexPair& h : Enemy_Hexes_In_Reach(g)) {
        const uint16_t afv = doc.hexes[h.x][h.y].afv;
        if (afv < AFV_RECORDS && doc.afvs[afv].movedThisSegment) hexes.push_back(h);
    }
    return hexes;
}

bool May_Fire_At_Moved_Vehicle(const Game& g) { return Gunnery_Chosen(g) && !Moved_Vehicle_Hexes_In_Reach(g).empty(); }

std::string Fire_At_Moved_Vehicle(const Game& g, SoakRandom& random)
{
    const std::vector<HexPair> hexes = Moved_Vehicle_Hexes_In_Reach(g);
    const HexPair h = hexes[size_t(Soak_Pick(random, int(hexes.size())))];
    return Hex_Line("rclick", h.x, h.y);
}

bool May_Fire_At_Hex_Without_Mover(const Game& g) { return Movement_Segment(g) && Gunnery_Chosen(g); }

std::string Fire_At_Hex_Without_Mover(const Game& g, SoakRandom& random)
{
    const HexPair s = g.ui.selectedHex;
    for (int tries = 0; tries < 50; ++tries) {
        const int x = s.x - 30 + Soak_Pick(random, 61), y = s.y - 30 + Soak_Pick(random, 61);
        if (In_Map(x, y) && !(x == s.x && y == s.y) && !Valid_Hex_Has_Piece_Of_Side(g.doc, x, y, g.doc.phasingSide))
            return Hex_Line("rclick", x, y);
    }
    return Right_Click_Nearby(g, random);
}

// --- the Rout segment: the acting side selects a stack with broken units that have not yet
// routed and chooses those units alone (a weapon or a good-order unit with them is refused), so
// that the routers move off, under the other side's interdiction, before the segment ends.
bool Broken_Router(const CQARVDoc& doc, uint16_t u)
{
    return u < UNIT_RECORDS && doc.units[u].side == doc.phasingSide && doc.units[u].broken &&
           !doc.units[u].eliminated && !doc.units[u].moved;
}

std::vector<HexPair> Router_Hexes(const Game& g)
{
    std::vector<HexPair> hexes;
    const CQARVDoc& doc = g.doc;
    if (!Rout_Segment(g)) return hexes;
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y)
            for (uint16_t u : doc.hexes[x][y].units)
                if (Broken_Router(doc, u)) {
                    hexes.push_back({x, y});
                    break;
                }
    return hexes;
}

bool Has_Router_Hexes(const Game& g) { return !Router_Hexes(g).empty(); }

std::string Select_Router_Hex(const Game& g, SoakRandom& random)
{
    const std::vector<HexPair> hexes = Router_Hexes(g);
    const HexPair h = hexes[size_t(Soak_Pick(random, int(hexes.size())))];
    return Hex_Line("click", h.x, h.y);
}

std::vector<int32_t> Router_Codes(const Game& g)
{
    std::vector<int32_t> codes;
    if (!Rout_Segment(g) || !g.ui.selectionPanelUp) return codes;
    for (int32_t code : Choosable_Tree_Codes(g))
        if (code >= 0 && code < UNIT_RECORDS && Broken_Router(g.doc, uint16_t(code))) codes.push_back(code);
    return codes;
}

bool May_Choose_Routers(const Game& g) { return !Selection_Has_Chosen_Piece(g.doc) && !Router_Codes(g).empty(); }

std::string Choose_Routers(const Game& g, SoakRandom&)
{
    std::string line = "lines";
    for (int32_t code : Router_Codes(g)) line += " " + std::to_string(code);
    return line;
}

// Broken units chosen in a Rout segment with their area shown: they rout.
bool Routers_Chosen(const Game& g)
{
    if (!Rout_Segment(g) || !Area_Shown(g)) return false;
    for (int slot = 0; slot < SELECTED_UNITS; ++slot)
        if (g.doc.selUnitChosen[slot] && Broken_Router(g.doc, g.doc.selUnits[slot])) return true;
    return false;
}

// A command button the plain rows rarely press, pressed when it shows.
template <CommandButton B>
bool Button_Shown(const Game& g)
{
    const CommandButtonRow& row = Command_Button_Row(B);
    return g.ui.gameRunning && row.press && row.shown(g);
}

template <CommandButton B>
std::string Press(const Game& g, SoakRandom&)
{
    return std::string("button ") + Command_Button_Row(B).name;
}

} // namespace

int Soak_Pick(SoakRandom& random, int n) { return n <= 1 ? 0 : int(random() % uint32_t(n)); }

const SoakInput SOAK_INPUTS[] = {
    {"place the picked piece where it may go", 15, May_Place_In_Zone, Place_In_Zone},
    {"fire: select a stack with enemies in range", 6, May_Select_Firing_Stack, Select_Firing_Stack},
    {"fire: choose the firers", 8, May_Choose_Firers, Choose_Firers},
    {"fire: right-click an enemy hex", 10, May_Fire, Fire_At_Enemy_Hex},
    {"select own hex", 20, Has_Own_Hexes, Select_Own_Hex},
    {"click nearby", 10, Always, Click_Nearby},
    {"click anywhere while placing", 15, Placing, Click_Anywhere},
    {"choose tree lines", 25, Has_Tree_Lines, Choose_Tree_Lines},
    {"right-click nearby", 10, Always, Right_Click_Nearby},
    {"press a shown button", 5, Has_Shown_Button, Press_Shown_Button},
    {"next segment", 4, Always, Next_Segment},
    {"choose a radio alone", 10, Radio_Chosen_Possible, Choose_Radio},
    {"right-click an adjacent enemy hex", 6, Enemy_Next_To_Selection, Right_Click_Adjacent_Enemy},
    {"right-click an enemy hex within 12", 14, Enemy_Near_Selection, Right_Click_Enemy_In_Reach},
    {"choose a support weapon", 12, Has_Support_Weapon_Line, Choose_Support_Weapon},
    {"fire the chosen support weapon", 8, Support_Weapon_Chosen, Fire_Support_Weapon},
    {"mark every mover of the stack", 15, Movers_To_Mark, Mark_All_Movers},
    {"tick a movement box", 6, Has_Movement_Box, Tick_Movement_Box},
    {"right-click in the move area", 40, Area_Shown, Right_Click_In_Area},
    {"select a vehicle or gun that may fire", 15, Has_Gunnery_Hexes, Select_Gunnery_Hex},
    {"choose a vehicle or gun alone", 40, Has_Gunnery_Codes, Choose_Gunnery_Line},
    {"fire a vehicle or gun at an enemy hex", 60, Gunnery_Chosen, Fire_Gunnery_At_Enemy_Hex},
    {"choose a whole stack", 8, Has_Stack, Choose_Whole_Stack},
    {"choose two units in the Administrative segment", 10, Units_To_Tick_In_Administration, Choose_Two_Units},
    {"transfer weapons in the Administrative segment", 10, Units_Ticked_In_Administration, Transfer_Weapons},
    {"select a stack next to the enemy", 12, Contact_To_Seek, Select_Stack_In_Contact},
    {"advance the chosen movers into the enemy's hex", 120, May_Advance_Into_Enemy, Advance_Into_Enemy},
    {"in the Advance segment, select a stack next to the enemy", 25, Advance_Contact_To_Seek, Select_Stack_In_Contact},
    {"tick D. Charge next to the enemy", 20, May_Tick_Demolition, Tick_Demolition},
    {"choose the charge alone", 30, May_Choose_Charge, Choose_Charge},
    {"place the charge in the enemy's hex", 40, May_Place_Charge, Advance_Into_Enemy},
    {"select a defender with a target", 10, Defender_May_Select, Select_Defender_Stack},
    {"choose the defenders", 20, Defender_May_Choose, Choose_Defenders},
    {"first fire or interdict", 30, Defender_May_Fire, Defender_Fires},
    {"select a hex with a support weapon that fires alone", 10, Has_Weapon_Hexes, Select_Weapon_Hex},
    {"select a hex with a radio", 4, Has_Radio_Hexes, Select_Radio_Hex},
    {"press Exit", 30, Button_Shown<CommandButton::ExitMap>, Press<CommandButton::ExitMap>},
    {"press Bog Removal", 20, Button_Shown<CommandButton::BogRemoval>, Press<CommandButton::BogRemoval>},
    {"press Recover", 15, Button_Shown<CommandButton::Recover>, Press<CommandButton::Recover>},
    {"press Call OBA", 10, Button_Shown<CommandButton::CallOba>, Press<CommandButton::CallOba>},
    {"tick Low Crawl", 6, Button_Shown<CommandButton::LowCrawl>, Press<CommandButton::LowCrawl>},
    {"select a stack with broken units to rout", 12, Has_Router_Hexes, Select_Router_Hex},
    {"choose the broken units alone", 30, May_Choose_Routers, Choose_Routers},
    {"rout the chosen broken units", 60, Routers_Chosen, Right_Click_In_Area},
    {"select a stack within reach of routers in the open", 20, May_Select_Interdictor, Select_Interdictor},
    {"interdict routers in the open", 60, May_Interdict, Interdict},
    {"select a vehicle within reach of routers in the open", 10, May_Select_Interdicting_Vehicle,
     Select_Interdicting_Vehicle},
    {"choose the interdicting vehicle alone", 30, May_Choose_Interdicting_Vehicle, Choose_Interdicting_Vehicle},
    {"interdict routers with the vehicle", 60, May_Interdict_With_Vehicle, Interdict_With_Vehicle},
    {"select a hex with a vehicle of the moving side", 4, Has_Own_Vehicle_Hexes, Select_Own_Vehicle_Hex},
    {"choose the moving side's vehicle alone", 10, May_Choose_Own_Vehicle, Choose_Own_Vehicle},
    {"start the chosen vehicle", 20, May_Start_Vehicle, Start_Vehicle},
    {"first fire the chosen vehicle or gun at a vehicle that moved", 60, May_Fire_At_Moved_Vehicle, Fire_At_Moved_Vehicle},
    {"first fire the chosen vehicle or gun at a hex without a mover", 10, May_Fire_At_Hex_Without_Mover,
     Fire_At_Hex_Without_Mover},
};
const int SOAK_INPUT_COUNT = int(std::size(SOAK_INPUTS));

} // namespace gh::test
