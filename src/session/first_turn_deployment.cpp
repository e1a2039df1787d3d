/*
 * Places the first-turn units and vehicles that are neither on the map nor eliminated into the
 * usable hexes of their set-up zones. Zone_Hexes gathers those hexes per zone, and one counter per
 * zone walks them. Units take three counts per hex and vehicles one each, so vehicles continue the
 * walk where the units stopped. A unit's support weapon and gun move with it.
 */
#include "session/first_turn_deployment.h"

#include <map>
#include <vector>

#include "game/hex_pair.h"
#include "state/document.h"

namespace gh {
namespace {

constexpr int PREVIEW_UNITS_PER_HEX = 3;

bool Is_Nationality_Zone(int zone) { return zone >= ZONE_GE && zone < ZONE_GB + ZONES_PER_NATIONALITY; }

// The playing-area hexes of every set-up zone, row by row.
std::map<int, std::vector<HexPair>> Zone_Hexes(const CQARVDoc& doc)
{
    // Only on-map, non-water hexes with a nationality zone code are gathered; a zone with no such
    // hex is absent, so its forces stay off the map.
    std::map<int, std::vector<HexPair>> zones;
    for (int y = 0; y < MAP_ROWS; ++y)
        for (int x = 0; x < MAP_COLUMNS; ++x) {
            const HexRecord& hex = doc.hex(x, y);
            if (Is_Nationality_Zone(hex.setupZone) && hex.onMap && hex.terrain != TER_WATER)
                zones[hex.setupZone].push_back({x, y});
        }
    return zones;
}

int Free_Slot(const HexRecord& hex)
{
    for (int slot = 0; slot < HEX_UNIT_SLOTS; ++slot)
        if (hex.units[slot] == NONE) return slot;
    return -1;
}

// Spreads the units of the first turn over the hexes of their zones, a few to a hex, with the
// weapons they carry and the guns they man; vehicles one to a hex.
} // namespace

void Deploy_First_Turn_Forces(CQARVDoc& doc)
{
    const std::map<int, std::vector<HexPair>> zones = Zone_Hexes(doc);
    std::map<int, size_t> nextHex;
    std::map<int, int> placedInHex;

    for (UnitRecord& unit : doc.units) {
        if (unit.id == NONE || unit.onMap || unit.eliminated || unit.entryTurn != 0) continue;
        const auto zone = zones.find(unit.setupZone);
        if (zone == zones.end()) continue;
        size_t& at = nextHex[unit.setupZone];
        // Three units share each hex: units 0 to 2 of a zone go to its first hex and units 3 to 5
        // to the second, and with two hexes unit 6 wraps back to the first.
        const HexPair hexAt = zone->second[(at / PREVIEW_UNITS_PER_HEX) % zone->second.size()];
        ++at;
        HexRecord& hex = doc.hex(hexAt.x, hexAt.y);
        const int slot = Free_Slot(hex);
        // A unit that finds every slot taken stays off the map, and the counter has still
        // advanced.
        if (slot < 0) continue;
        hex.units[slot] = unit.id;
        unit.hexX = uint16_t(hexAt.x);
        unit.hexY = uint16_t(hexAt.y);
        unit.onMap = 1;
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
            // The gun faces the hex's set-up hexspine, or 1 when there is none.
            gun.facing = int16_t(Setup_Facing_Hexspine(hex.setupFacing).value_or(1));
        }
    }

    for (AfvRecord& afv : doc.afvs) {
        if (afv.id == NONE || afv.onMap || afv.eliminated || afv.entryTurn != 0) continue;
        const auto zone = zones.find(afv.setupCode);
        if (zone == zones.end()) continue;
        // Each try advances the shared counter and passes a hex that already holds an AFV; after
        // as many tries as the zone has hexes, the vehicle stays off the map.
        for (size_t tries = 0; tries < zone->second.size(); ++tries) {
            const HexPair hexAt = zone->second[(nextHex[afv.setupCode]++) % zone->second.size()];
            HexRecord& hex = doc.hex(hexAt.x, hexAt.y);
            if (hex.afv != NONE) continue;
            hex.afv = uint16_t(afv.id);
            afv.x = int16_t(hexAt.x);
            afv.y = int16_t(hexAt.y);
            afv.onMap = 1;
            const int facing = Setup_Facing_Hexspine(hex.setupFacing).value_or(1);
            // Hull facing is stored as 10 plus the hexspine and turret facing as the hexspine
            // itself: hexspine 3 gives 13 and 3.
            afv.hullFacing = int16_t(10 + facing);
            afv.turretFacing = int16_t(facing);
            break;
        }
    }
}


} // namespace gh
