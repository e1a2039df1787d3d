/*
 * Checks where counters start as they are written into the scenario file, and at the end checks
 * set-up zone room and radios per nationality. Place_Unit and Place_Vehicle write a counter into
 * its hex record. hexSide_ and placed_ remember the side holding each hex and what its stack
 * already carries, so later placements in a hex see earlier ones. Demand_Unit and Demand_Vehicle
 * only add loads to demand_ by side, zone and entry turn. Finish is called after all of these and
 * compares each demand with the room summed over the zone's hexes.
 */
#include "placement_checks.h"

#include "counter_records.h"
#include "type_lookup.h"

namespace gh::scn {

namespace {

// A full stack allows 6 half-squad equivalents and 4 leaders. Hex_Weight_Limit lowers the weight
// for hexes with a squad limit.
constexpr int kStackWeight = 6;
constexpr int kStackLeaders = 4;

bool Is_Building_Or_Rubble(int feature)
{
    return feature == FEAT_WOOD_RUBBLE || feature == FEAT_STONE_RUBBLE ||
           (feature >= FEAT_WOOD_BUILDING && feature <= FEAT_WOOD_BUILDING_LAST) ||
           (feature >= FEAT_STONE_BUILDING && feature <= FEAT_STONE_BUILDING_LAST);
}

bool Is_Lumberyard(int feature) { return feature >= FEAT_LUMBERYARD && feature <= FEAT_LUMBERYARD_LAST; }

// Overlays count only on clear ground and hills.
bool Has_Overlay(const ScnHexRecord& hex, int overlay)
{
    bool open = hex.terrain == TER_CLEAR || (hex.terrain >= TER_HILL_1 && hex.terrain <= TER_HILL_4);
    return open && hex.overlay == overlay;
}

bool Tracked_Vehicle_May_Stand(const ScnHexRecord& hex)
{
    return !Is_Building_Or_Rubble(hex.feature) && !Is_Lumberyard(hex.feature) && !Has_Overlay(hex, OVL_CRAG);
}

bool Wheeled_Vehicle_May_Stand(const ScnHexRecord& hex)
{
    // Wheeled vehicles are barred from everything a tracked one is, plus trenches and debris. So
    // every hex counted as wheeled room also counts as tracked room.
    return Tracked_Vehicle_May_Stand(hex) && !Has_Overlay(hex, OVL_TRENCH) && !Has_Overlay(hex, OVL_DEBRIS);
}

int Hex_Weight_Limit(const ScnHexRecord& hex)
{
    // A squad limit of one allows weight 2, a limit of two allows weight 4, and no limit leaves
    // the full 6.
    return hex.squadLimit == HEX_SQUAD_LIMIT_ONE ? 2 : hex.squadLimit == HEX_SQUAD_LIMIT_TWO ? 4 : kStackWeight;
}

} // namespace

bool Is_Large_Gun(int type)
{
    return type == 1011 || type == 1012 || type == 1023 || type == 1024 || (type >= 2022 && type <= 2024) ||
           (type >= 3015 && type <= 3019) || (type >= 4020 && type <= 4022);
}

// A leader adds only to the leader count and weighs nothing. A squad weighs 2. A unit with
// ordnance is a crew with its gun: weight 2 plus one gun, marked large when Is_Large_Gun says so.
// Any other unit weighs 1.
PlacementChecks::Load PlacementChecks::Unit_Load(int unit) const
{
    const ScnUnitRecord& u = file_.units[unit];
    Load load;
    if (u.unitClass == UNIT_LEADER) {
        load.leaders = 1;
    } else if (u.unitClass == UNIT_SQUAD) {
        load.weight = 2;
    } else if (u.ordnance != NONE) {
        load.weight = 2;
        load.guns = 1;
        load.largeGuns = Is_Large_Gun(file_.ordnance[u.ordnance].type) ? 1 : 0;
    } else {
        load.weight = 1;
    }
    return load;
}

// Returns false so a caller can report and return in one statement; the callers here ignore the
// value.
bool PlacementChecks::Refuse(int line, const HexPos& hex, const char* why)
{
    problems_.add(line, Format("hex (%d, %d): %s", hex.x, hex.y, why));
    return false;
}

void PlacementChecks::Place_Unit(int side, int unit, const HexPos& at, int line)
{
    ScnHexRecord& hex = file_.hex(at.x, at.y);
    if (!Is_Playable(file_, at.x, at.y)) {
        Refuse(line, at, "no counter may stand here (off the playing area, or water without a bridge)");
        return;
    }
    auto key = std::pair{at.x, at.y};
    // count comes before operator[], so no entry is created for a hex that no side holds.
    if (hexSide_.count(key) && hexSide_[key] != side) {
        Refuse(line, at, "the other side already holds this hex");
        return;
    }
    Load add = Unit_Load(unit);
    // operator[] creates an empty stack on a first placement, so the limits below compare against
    // zero.
    Load& stack = placed_[key];
    // The checks from here to the slot search report without returning. The unit is still written
    // and counted, so one placement can raise several problems and later placements include it.
    if (add.guns && Has_Overlay(hex, OVL_CRAG)) Refuse(line, at, "a gun cannot stand on a crag");
    if (add.largeGuns && Is_Building_Or_Rubble(hex.feature)) Refuse(line, at, "this gun is too large for a building or rubble");
    if (stack.weight + add.weight > kStackWeight)
        Refuse(line, at, "the stack would hold more than 6 half-squad equivalents (a squad or a gun crew counts 2)");
    if (stack.leaders + add.leaders > kStackLeaders) Refuse(line, at, "the stack would hold more than 4 leaders");
    if (stack.guns + add.guns > 1) Refuse(line, at, "a hex holds one gun");
    if (add.guns && hex.afv != NONE) Refuse(line, at, "a gun and a vehicle cannot share a hex");
    // The hex record has ten unit slots; the unit takes the first empty one.
    int slot = 0;
    while (slot < 10 && hex.units[slot] != NONE) ++slot;
    if (slot == 10) {
        Refuse(line, at, "the hex already holds ten units");
        return;
    }
    hex.units[slot] = uint16_t(unit);
    hex.control = file_.units[unit].side;
    hexSide_[key] = side;
    stack.weight += add.weight;
    stack.leaders += add.leaders;
    stack.guns += add.guns;
    ScnUnitRecord& u = file_.units[unit];
    u.onMap = 1;
    u.hexX = uint16_t(at.x);
    u.hexY = uint16_t(at.y);
}

void PlacementChecks::Place_Vehicle(int side, int afv, const HexPos& at, int line)
{
    ScnHexRecord& hex = file_.hex(at.x, at.y);
    ScnAfvRecord& a = file_.afvs[afv];
    auto key = std::pair{at.x, at.y};
    if (!Is_Playable(file_, at.x, at.y)) {
        Refuse(line, at, "no counter may stand here (off the playing area, or water without a bridge)");
        return;
    }
    if (hexSide_.count(key) && hexSide_[key] != side) {
        Refuse(line, at, "the other side already holds this hex");
        return;
    }
    if (hex.afv != NONE) {
        Refuse(line, at, "a hex holds one vehicle");
        return;
    }
    // This lookup inserts an empty stack for a hex with no units yet.
    if (placed_[key].guns > 0) {
        Refuse(line, at, "a gun and a vehicle cannot share a hex");
        return;
    }
    // Anything not fully tracked, half-tracks included, gets the stricter wheeled test.
    bool wheeled = a.movementKind != MOVE_FULLY_TRACKED;
    if (!(wheeled ? Wheeled_Vehicle_May_Stand(hex) : Tracked_Vehicle_May_Stand(hex))) {
        Refuse(line, at, wheeled ? "a vehicle on wheels or half-tracks cannot stand in a building, rubble, lumberyard, "
                                   "trench, debris or on a crag"
                                 : "a vehicle cannot stand in a building, rubble or lumberyard or on a crag");
        return;
    }
    hex.afv = uint16_t(afv);
    hex.control = a.side;
    hexSide_[key] = side;
    a.onMap = 1;
    a.x = int16_t(at.x);
    a.y = int16_t(at.y);
}

void PlacementChecks::Demand_Unit(int side, int unit, int zone, int entryTurn)
{
    // Zone 0 means hexes without a zone, and they get no room check.
    if (zone == 0) return;
    Load add = Unit_Load(unit);
    // Calls add up per key: two squads of side 0 set up in zone 3 on entry turn 0 make weight 4
    // under (0, 3, 0).
    Load& d = demand_[{side, zone, entryTurn}];
    d.weight += add.weight;
    d.leaders += add.leaders;
    d.guns += add.guns;
    d.largeGuns += add.largeGuns;
}

void PlacementChecks::Demand_Vehicle(int side, int afv, int zone, int entryTurn)
{
    if (zone == 0) return;
    Load& d = demand_[{side, zone, entryTurn}];
    // Counting the two kinds apart lets Finish check all vehicles against tracked room and the
    // wheeled ones against their own room.
    if (file_.afvs[afv].movementKind == MOVE_FULLY_TRACKED) ++d.tracked;
    else ++d.wheeled;
}

void PlacementChecks::Finish(const std::array<int, NATIONALITY_COUNT>& radios, const std::array<SideSource, 2>& sides)
{
    for (int side = 0; side < 2; ++side) {
        if (sides[side].nationality == NONE) continue;
        // radios is indexed by nationality; a side whose nationality is NONE has nothing to check.
        int count = radios[Nationality_Index(sides[side].nationality)];
        if (count > 2)
            problems_.add(sides[side].line, Format("side %c: %d radios; a nationality may carry at most 2, one per "
                                                   "artillery module",
                                                   "AB"[side], count));
    }
    for (const auto& [key, d] : demand_) {
        auto [side, zone, entryTurn] = key;
        // Every (side, zone) given to a Demand call must exist in map_.zones; otherwise at throws
        // std::out_of_range.
        const ZoneArea& area = map_.zones.at({side, zone});
        Load room;
        // Room is one stack per hex. A zone of three hexes, one with squad limit one and one a
        // crag, gives weight 2 + 6 + 6 = 14, 12 leaders, 2 guns and at most 2 large guns.
        for (const HexPos& p : area.hexes) {
            const ScnHexRecord& hex = file_.hex(p.x, p.y);
            room.weight += Hex_Weight_Limit(hex);
            room.leaders += kStackLeaders;
            bool crag = Has_Overlay(hex, OVL_CRAG);
            room.guns += crag ? 0 : 1;
            room.largeGuns += crag || Is_Building_Or_Rubble(hex.feature) ? 0 : 1;
            room.tracked += Tracked_Vehicle_May_Stand(hex) ? 1 : 0;
            room.wheeled += Wheeled_Vehicle_May_Stand(hex) ? 1 : 0;
        }
        // The bindings are copied in: clang before 16 cannot capture a structured binding.
        auto check = [&, side = side, zone = zone, entryTurn = entryTurn](int need, int have, const char* what) {
            // entryTurn is shown plus one, so entry turn 0 reads as turn 1.
            if (need > have)
                problems_.add(area.line, Format("zone %d of side %c has room for %d %s, but %d set up there on turn %d",
                                                zone, "AB"[side], have, what, need, entryTurn + 1));
        };
        check(d.weight, room.weight, "half-squad equivalents");
        check(d.leaders, room.leaders, "leaders");
        check(d.guns, room.guns, "guns");
        check(d.largeGuns, room.largeGuns, "large guns");
        // Any vehicle fits where a tracked one does, so all vehicles together are measured against
        // tracked room.
        check(d.tracked + d.wheeled, room.tracked, "vehicles");
        check(d.wheeled, room.wheeled, "vehicles on wheels or half-tracks");
    }
}

} // namespace gh::scn
