/*
 * Loads a scenario file into the view's game and sets it up to be looked at rather than played:
 * both controllers human, turn 0, the turn limit taken from the scenario. Without deployment it
 * stops in the set-up segment with side A acting. With deployment, Deploy_Forces places the
 * first-turn units and vehicles on their set-up zones and side B acts. Jump_To_Forces then picks a
 * scroll origin from the placed counters or the acting side's zones, an explicit origin in the
 * options may replace it, and the map is drawn.
 */
#include "render/scenario_preview.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "state/hex_pair.h"
#include "state/scenario_file.h"
#include "view/qarv_view.h"

namespace gh {
namespace {

// Units of one zone share a hex in runs of this many: the zone's counter advances once per unit
// and the hex index is the counter divided by it.
constexpr int PREVIEW_UNITS_PER_HEX = 3;

// A zone code counts as a nationality set-up zone from ZONE_GE through the last of the
// ZONES_PER_NATIONALITY codes that start at ZONE_GB.
bool Is_Nationality_Zone(int zone) { return zone >= ZONE_GE && zone < ZONE_GB + ZONES_PER_NATIONALITY; }

struct ZoneRange {
    int first;
    int last;
};
// Inclusive range of one side's zone codes, in blocks of ZONES_PER_NATIONALITY from ZONE_GE in
// nationality order. A side outside the nationalities gets {1, 0}, where first exceeds last, so no
// zone falls in it.
ZoneRange Zone_Range(Nationality side)
{
    const int index = side - NAT_GERMAN;
    if (index < 0 || index >= NATIONALITY_COUNT) return {1, 0};
    const int first = ZONE_GE + ZONES_PER_NATIONALITY * index;
    return {first, first + ZONES_PER_NATIONALITY - 1};
}

// The playing-area hexes of every set-up zone, row by row.
std::map<int, std::vector<HexPair>> Zone_Hexes(const CQARVDoc& doc)
{
    // Keyed by zone code; within each list the hexes run row by row, left to right, and that order
    // fixes where units go.
    std::map<int, std::vector<HexPair>> zones;
    for (int y = 0; y < MAP_ROWS; ++y)
        for (int x = 0; x < MAP_COLUMNS; ++x) {
            const HexRecord& hex = doc.hex(x, y);
            // Off-map and water hexes are left out, so no counter is placed there even inside its
            // zone.
            if (Is_Nationality_Zone(hex.setupZone) && hex.onMap && hex.terrain != TER_WATER)
                zones[hex.setupZone].push_back({x, y});
        }
    return zones;
}

// Returns the index of the first empty unit slot, or -1 when all HEX_UNIT_SLOTS are taken.
int Free_Slot(const HexRecord& hex)
{
    for (int slot = 0; slot < HEX_UNIT_SLOTS; ++slot)
        if (hex.units[slot] == NONE) return slot;
    return -1;
}

// Spreads the units of the first turn over the hexes of their zones, a few to a hex, with the
// weapons they carry and the guns they man; vehicles one to a hex.
void Deploy_Forces(CQARVDoc& doc)
{
    const std::map<int, std::vector<HexPair>> zones = Zone_Hexes(doc);
    // One counter per zone, shared by units and then vehicles, so the vehicles of a zone start
    // from the count its units left.
    std::map<int, size_t> nextHex;
    std::map<int, int> placedInHex;

    for (UnitRecord& unit : doc.units) {
        // Only counters not yet on the map, not eliminated and entering on turn 0 are placed; the
        // rest keep their state.
        if (unit.id == NONE || unit.onMap || unit.eliminated || unit.entryTurn != 0) continue;
        const auto zone = zones.find(unit.setupZone);
        if (zone == zones.end()) continue;
        size_t& at = nextHex[unit.setupZone];
        // The index wraps around the zone. With 2 hexes and 8 units, the counter runs 0..7 and the
        // hexes come out 0,0,0,1,1,1,0,0.
        const HexPair hexAt = zone->second[(at / PREVIEW_UNITS_PER_HEX) % zone->second.size()];
        // The counter moves on even when the hex proves full below, so that unit is skipped rather
        // than tried in another hex.
        ++at;
        HexRecord& hex = doc.hex(hexAt.x, hexAt.y);
        const int slot = Free_Slot(hex);
        if (slot < 0) continue;
        hex.units[slot] = unit.id;
        unit.hexX = uint16_t(hexAt.x);
        unit.hexY = uint16_t(hexAt.y);
        unit.onMap = 1;
        // The carried support weapon, when its index lies within the table, is moved to the unit's
        // hex and marked possessed.
        if (unit.supportWeapon < SUPPORT_WEAPON_RECORDS) {
            SupportWeaponRecord& sw = doc.supportWeapons[unit.supportWeapon];
            sw.x = int16_t(hexAt.x);
            sw.y = int16_t(hexAt.y);
            sw.possessed = 1;
        }
        if (unit.ordnance < ORDNANCE_RECORDS) {
            OrdnanceRecord& gun = doc.ordnance[unit.ordnance];
            gun.x = int16_t(hexAt.x);
            gun.y = int16_t(hexAt.y);
            gun.possessed = 1;
            // A hex set-up facing of 100..105 gives direction 0..5; any other value gives 1.
            gun.facing = hex.setupFacing >= 100 && hex.setupFacing <= 105 ? int16_t(hex.setupFacing - 100) : 1;
        }
    }

    for (AfvRecord& afv : doc.afvs) {
        if (afv.id == NONE || afv.onMap || afv.eliminated || afv.entryTurn != 0) continue;
        const auto zone = zones.find(afv.setupCode);
        if (zone == zones.end()) continue;
        // Each vehicle tries at most as many hexes as the zone holds, passing over hexes that
        // already have a vehicle. When all of them do, it stays off the map.
        for (size_t tries = 0; tries < zone->second.size(); ++tries) {
            // Here the shared counter indexes the hexes directly, one hex per try.
            const HexPair hexAt = zone->second[(nextHex[afv.setupCode]++) % zone->second.size()];
            HexRecord& hex = doc.hex(hexAt.x, hexAt.y);
            if (hex.afv != NONE) continue;
            hex.afv = uint16_t(afv.id);
            afv.x = int16_t(hexAt.x);
            afv.y = int16_t(hexAt.y);
            afv.onMap = 1;
            const int facing = hex.setupFacing >= 100 && hex.setupFacing <= 105 ? hex.setupFacing - 100 : 1;
            // The hull stores 10 plus the direction and the turret the bare direction; set-up
            // facing 103 gives hull 13 and turret 3.
            afv.hullFacing = int16_t(10 + facing);
            afv.turretFacing = int16_t(facing);
            break;
        }
    }
}

// The origin that shows, from their top-left corner, the hexes holding counters or, when none
// does, the acting side's set-up zones. The jump rules put the first row on 0 or an odd row.
void Jump_To_Forces(CQARVDoc& doc, const HexMetrics& metrics)
{
    // Only the first unit slot is checked for units, together with the vehicle field.
    auto counters = [&](const HexRecord& hex) { return hex.units[0] != NONE || hex.afv != NONE; };
    const ZoneRange own = Zone_Range(doc.phasingSide);
    auto ownZone = [&](const HexRecord& hex) { return hex.setupZone >= own.first && hex.setupZone <= own.last; };
    // The tests run in order: hexes with counters, then the acting side's zones. The first test
    // that matches any hex sets the origin; if neither matches, the jump fields are left as they
    // were.
    for (auto wanted : {std::function<bool(const HexRecord&)>(counters), std::function<bool(const HexRecord&)>(ownZone)}) {
        int left = MAP_COLUMNS, top = MAP_ROWS;
        // Least column and least row are taken separately, so they may come from different hexes:
        // the top-left of the matches' bounding box.
        for (int x = 0; x < MAP_COLUMNS; ++x)
            for (int y = 0; y < MAP_ROWS; ++y)
                if (wanted(doc.hex(x, y))) {
                    left = std::min(left, x);
                    top = std::min(top, y);
                }
        if (left == MAP_COLUMNS) continue;
        // One hex of margin above, clamped into 0..scroll limit; a negative limit is treated as 0.
        int row = std::clamp(top - 1, 0, std::max<int>(0, metrics.scrollLimitRow));
        // An even row other than 0 steps up one. A top of 5 gives 4, then 3; a top of 1 gives 0,
        // which stays.
        if (row != 0 && row % 2 == 0) --row;
        doc.jumpOriginX = std::clamp(left - 1, 0, std::max<int>(0, metrics.scrollLimitColumn));
        doc.jumpOriginY = row;
        doc.jumpPending = 1;
        return;
    }
}

} // namespace

bool Preview_Scenario(CQARVView& view, const QString& path, const PreviewOptions& options)
{
    Game& g = view.game();
    if (!Load_Scenario_File(g, path.toStdString())) return false;
    CQARVDoc& doc = g.doc;
    // Contents are shown and both sides are human-controlled, so nothing is hidden and no side is
    // played by the computer.
    doc.scenario.contentsHidden = 0;
    doc.controllerA = CTRL_HUMAN;
    doc.controllerB = CTRL_HUMAN;
    doc.turn = 0;
    doc.turnLimit = doc.scenario.turns;
    if (options.deploy) {
        // Side B acts first in the first player turn.
        Deploy_Forces(doc);
        doc.segment = SEG_FIRE_1;
        doc.phasingSide = doc.scenario.sideB;
        doc.otherSide = doc.scenario.sideA;
    } else {
        doc.segment = SEG_SETUP_A;
        doc.phasingSide = doc.scenario.sideA;
        doc.otherSide = doc.scenario.sideB;
    }
    // The revealAll option marks every hex as seen.
    if (options.revealAll)
        for (auto& column : doc.hexes)
            for (HexRecord& hex : column) hex.fowState = HEX_SEEN;
    g.ui.gameRunning = true;
    // Gets the scenario's board size; the jump below clamps against view.hexMetrics' scroll limits
    // read after this call.
    Set_Map_Geometry(view.hexMetrics, view.screenSize.width(), view.screenSize.height(),
                     doc.scenario.boardRows, doc.scenario.boardColumns);
    // Runs after the acting side is chosen, since the zone fallback reads doc.phasingSide.
    Jump_To_Forces(doc, view.hexMetrics);
    // An explicit origin replaces the computed one only when both coordinates are non-negative,
    // with the same clamping and odd-row rule.
    if (options.originColumn >= 0 && options.originRow >= 0) {
        int row = std::clamp(options.originRow, 0, std::max<int>(0, view.hexMetrics.scrollLimitRow));
        if (row != 0 && row % 2 == 0) --row;
        doc.jumpOriginX = std::clamp(options.originColumn, 0, std::max<int>(0, view.hexMetrics.scrollLimitColumn));
        doc.jumpOriginY = row;
        doc.jumpPending = 1;
    }
    view.Draw_Map();
    return true;
}

} // namespace gh
