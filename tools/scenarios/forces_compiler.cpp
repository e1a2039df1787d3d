/*
 * Turns the [side_a] and [side_b] tables of a scenario source into the counter records of the
 * compiled file. Compile_Forces runs one ForceBuilder over side A, then side B. For each side,
 * Side reads the posture and artillery, then hands every entry of 'units', 'guns', 'vehicles' and
 * 'weapons' to a reader that parses its fields, takes records from the four shared tables through
 * Take and fills them. Each counter is reported to PlacementChecks, placed on a hex or demanded in
 * a zone. Finish must run once after both sides, so the checks and the radio counts cover the
 * whole force.
 */
#include "forces_compiler.h"

#include <map>
#include <string>

#include "counter_records.h"
#include "placement_checks.h"
#include "toml_fields.h"
#include "type_lookup.h"

namespace gh::scn {

namespace {

// Pairs the source's experience words with their codes; Read_Experience compares the text with
// each name, so "fresh" gives EXP_INEXPERT.
struct ExperienceName {
    const char* name;
    Experience code;
};
constexpr ExperienceName kExperiences[] = {
    {"fresh", EXP_INEXPERT}, {"average", EXP_AVERAGE}, {"seasoned", EXP_SEASONED}, {"veteran", EXP_VETERAN}};

// Indexed by Nationality_Index, so its order must follow that index; zone n of a nationality is
// its base plus n - 1.
constexpr int16_t kZoneBase[] = {ZONE_GE, ZONE_RU, ZONE_US, ZONE_GB};

// The four counter tables of a scenario.
enum Table { kUnitTable, kWeaponTable, kGunTable, kVehicleTable };
// kTableNames and kTableSizes are indexed by Table. kTableSizes caps the records Take hands out
// from each table, and both sides draw on that one count.
constexpr const char* kTableNames[] = {"unit", "support weapon", "gun", "vehicle"};
constexpr int kTableSizes[] = {SCN_UNIT_RECORDS, SCN_SUPPORT_WEAPON_RECORDS, SCN_ORDNANCE_RECORDS, SCN_AFV_RECORDS};

// Where and when the counters of one entry start.
struct Start {
    bool placed = false;   // on the map from the start, at `hex`
    HexPos hex;
    int zone = 0;          // set-up zone number, 0 = hexes without a zone
    // A source turn of 3 is stored as 2.
    int entryTurn = 0;     // UnitRecord.entryTurn: game turn - 1
};

// Holds the allocation state of one compile. next_ and full_ are shared by both sides, so side B's
// records follow side A's in every table.
class ForceBuilder {
public:
    ForceBuilder(const std::array<SideSource, 2>& sides, const MapInfo& map, int turns, ScnData& file, Problems& problems)
        : sides_(sides), map_(map), turns_(turns), file_(file), problems_(problems), checks_(file, map, problems)
    {
    }

    // Side may run for either side in any order, but records are numbered in call order, so
    // Compile_Forces calls A before B.
    void Side(int side);
    // Hands the per-nationality radio counts and the sides to the placement checks; call it only
    // after every Side call.
    void Finish() { checks_.Finish(radios_, sides_); }

private:
    void Units(int side, const toml::table& entry);
    void Guns(int side, const toml::table& entry);
    void Vehicles(int side, const toml::table& entry);
    void Free_Weapon(int side, const toml::table& entry);
    void Artillery(int side, Fields& f);

    std::optional<Start> Read_Start(Fields& f, int side);
    std::optional<int> Read_Type(Fields& f, TypeKind kind, int side);
    Experience Read_Experience(Fields& f);
    void Read_Mission(Fields& f, Mission& mission, uint16_t& x, uint16_t& y);

    // The next free record of a table, or -1 (with a problem at `line`, once per table) when it
    // is full.
    int Take(Table table, int side, int line);

    // Zone 0 gives ZONE_FREE; zone 2 of the nationality at index 1 gives kZoneBase[1] + 1.
    int16_t Zone_Code(int side, int zone) const
    {
        return zone == 0 ? ZONE_FREE : int16_t(kZoneBase[Nationality_Index(sides_[side].nationality)] + zone - 1);
    }

    const std::array<SideSource, 2>& sides_;
    const MapInfo& map_;
    int turns_;
    ScnData& file_;
    Problems& problems_;
    PlacementChecks checks_;
    // Radios carried per nationality, indexed by Nationality_Index and counted in Units.
    std::array<int, NATIONALITY_COUNT> radios_{};
    std::array<int, 4> next_{};
    std::array<bool, 4> full_{};
};

// With a table of 3 records, calls 1 to 3 return 0, 1 and 2. The fourth call reports the overflow
// and sets full_, so the fifth and later calls return -1 without a new problem.
int ForceBuilder::Take(Table table, int side, int line)
{
    if (next_[table] < kTableSizes[table]) return next_[table]++;
    if (!full_[table])
        problems_.add(line, Format("side %c: more counters than the tables hold: the %s table holds %d", "AB"[side],
                                   kTableNames[table], kTableSizes[table]));
    full_[table] = true;
    return -1;
}

// Accepts a number or a name. A missing key is reported here, but a wrong kind of value is not,
// since the key is present. A failed lookup is reported at the node's line with the lookup's own
// message.
std::optional<int> ForceBuilder::Read_Type(Fields& f, TypeKind kind, int side)
{
    const toml::node* node = f.integer_or_text("type");
    if (!node) {
        if (!f.has("type")) f.missing("type");
        return std::nullopt;
    }
    TypeLookup found = Find_Type(kind, sides_[side].nationality, *node);
    if (found.code < 0) {
        problems_.add(Line_Of(*node), Format("%s: %s", f.what().c_str(), found.problem.c_str()));
        return std::nullopt;
    }
    return found.code;
}

// Returns no start when the placement is refused, so the caller adds no records for the entry.
// 'turn' defaults to 1 and must lie in 1..turns_.
std::optional<Start> ForceBuilder::Read_Start(Fields& f, int side)
{
    Start start;
    int turn = int(f.integer_or("turn", 1, 1, turns_));
    start.entryTurn = turn - 1;
    std::optional<HexPos> hex = f.hex("hex");
    std::optional<int64_t> zone = f.integer("zone", 1, ZONES_PER_NATIONALITY);
    // Both keys are read before this test, so each one's own value problems are still reported
    // alongside the conflict.
    if (f.has("hex") && f.has("zone")) {
        problems_.add(f.line(), Format("%s: give 'hex' (placed at the start) or 'zone' (set up by its player), not both",
                                       f.what().c_str()));
        return std::nullopt;
    }
    // A hex start is only valid on turn 1 and inside the map's width and height; playability is
    // left to the placement checks.
    if (hex) {
        if (turn != 1) {
            problems_.add(f.line_of("turn"), Format("%s: a counter placed on a hex is there from turn 1; a reinforcement "
                                                    "enters by a zone",
                                                    f.what().c_str()));
            return std::nullopt;
        }
        if (hex->x < 0 || hex->y < 0 || hex->x >= map_.width || hex->y >= map_.height) {
            problems_.add(hex->line, Format("%s: hex (%d, %d) is outside the map, which is %d hexes wide and %d rows high",
                                            f.what().c_str(), hex->x, hex->y, map_.width, map_.height));
            return std::nullopt;
        }
        start.placed = true;
        start.hex = *hex;
        return start;
    }
    // The key was present but f.hex gave no hex, so its problem has already been reported.
    if (f.has("hex")) return std::nullopt;  // the hex was refused
    // A zone must already be recorded for this side in map_.zones, so the map must be compiled
    // first. With neither key, zone stays 0 and the counters go to hexes without a zone.
    if (zone) {
        if (!map_.zones.count({side, int(*zone)})) {
            problems_.add(f.line_of("zone"), Format("%s: side %c has no set-up zone %d on the map", f.what().c_str(),
                                                    "AB"[side], int(*zone)));
            return std::nullopt;
        }
        start.zone = int(*zone);
    } else if (f.has("zone")) {
        return std::nullopt;
    }
    return start;
}

// A missing or unknown word falls back to average, so the entry still compiles after the problem
// is reported.
Experience ForceBuilder::Read_Experience(Fields& f)
{
    std::optional<std::string> name = f.text("experience");
    if (!name) return EXP_AVERAGE;
    for (const ExperienceName& e : kExperiences)
        if (*name == e.name) return e.code;
    problems_.add(f.line_of("experience"),
                  Format("%s: 'experience' must be \"fresh\", \"average\", \"seasoned\" or \"veteran\"", f.what().c_str()));
    return EXP_AVERAGE;
}

// Leaves mission, x and y untouched when there is no 'mission' table or its kind is unknown. The
// caller's defaults are NONE and (0, 0).
void ForceBuilder::Read_Mission(Fields& f, Mission& mission, uint16_t& x, uint16_t& y)
{
    const toml::table* table = f.table("mission");
    if (!table) return;
    Fields m(*table, problems_, f.what() + " mission");
    std::string kind = m.text("kind").value_or("");
    std::optional<HexPos> hex = m.hex("hex");
    m.finish();
    // A missing 'kind' reads as "", so it lands in the same problem as an unknown word.
    if (kind == "advance") mission = MISSION_ADVANCE;
    else if (kind == "hold") mission = MISSION_HOLD_HEX;
    else if (kind == "take") mission = MISSION_TAKE_HEX;
    else {
        problems_.add(m.line(), Format("%s: 'kind' must be \"advance\", \"hold\" or \"take\"", m.what().c_str()));
        return;
    }
    // Only "advance" may leave out its hex. For "hold" or "take" without one, the mission is still
    // set and the missing key is reported, with x and y left at 0.
    if (hex) {
        x = uint16_t(hex->x);
        y = uint16_t(hex->y);
    } else if (mission != MISSION_ADVANCE) {
        m.missing("hex");
    }
}

// Reads every field before f.finish and before giving up on a bad type or start, so one pass
// reports all of the entry's problems. Then it makes `count` identical unit records.
void ForceBuilder::Units(int side, const toml::table& entry)
{
    Fields f(entry, problems_, Format("side %c unit", "AB"[side]));
    Nationality nation = sides_[side].nationality;
    std::optional<int> type = Read_Type(f, TypeKind::Unit, side);
    int count = int(f.integer_or("count", 1, 1, SCN_UNIT_RECORDS));
    std::optional<Start> start = Read_Start(f, side);
    Experience experience = Read_Experience(f);
    bool fanatic = f.flag_or("fanatic", false);
    bool stealthy = f.flag_or("stealthy", false);
    Mission mission = NONE;
    uint16_t missionX = 0, missionY = 0;
    Read_Mission(f, mission, missionX, missionY);
    std::vector<std::pair<int, int>> weapons;  // (type, line)
    // Bad weapon names are reported and dropped, so the weapons after them move up. The i-th good
    // weapon goes to the i-th unit, and units past the list carry none.
    if (const toml::array* list = f.array("weapons")) {
        for (const toml::node& node : *list) {
            if (!node.is_string() && !node.is_integer()) {
                problems_.add(Line_Of(node), Format("%s: each weapon is a type number or a name in quotes", f.what().c_str()));
                continue;
            }
            TypeLookup found = Find_Type(TypeKind::SupportWeapon, nation, node);
            if (found.code < 0)
                problems_.add(Line_Of(node), Format("%s: %s", f.what().c_str(), found.problem.c_str()));
            else
                weapons.push_back({found.code, Line_Of(node)});
        }
        // The count compares the whole list, bad entries included, against the units; any weapons
        // past `count` are never assigned.
        if (int(list->size()) > count)
            problems_.add(Line_Of(*list), Format("%s: %d weapons for %d units; each unit carries at most one",
                                                 f.what().c_str(), int(list->size()), count));
    }
    f.finish();
    if (!type || !start) return;
    // A crew is only made by Guns, together with its gun record.
    if (Is_Crew_Type(*type)) {
        problems_.add(f.line_of("type"), Format("%s: a crew comes with its gun; list the gun under guns", f.what().c_str()));
        return;
    }
    // Stops at the first full unit table or unfillable type; the records already filled stay.
    for (int i = 0; i < count; ++i) {
        int n = Take(kUnitTable, side, f.line());
        if (n < 0) return;
        ScnUnitRecord& unit = file_.units[n];
        if (!Fill_Unit(unit, n, nation, *type, experience)) {
            problems_.add(f.line_of("type"), Format("%s: unit type %d has no data", f.what().c_str(), *type));
            return;
        }
        unit.setupZone = uint16_t(Zone_Code(side, start->zone));
        unit.entryTurn = uint16_t(start->entryTurn);
        unit.fanatic = fanatic ? 1 : 0;
        unit.stealthy = stealthy ? 1 : 0;
        unit.aiMission = mission;
        unit.missionX = missionX;
        unit.missionY = missionY;
        if (start->placed) checks_.Place_Unit(side, n, start->hex, f.line());
        else checks_.Demand_Unit(side, n, start->zone, start->entryTurn);
        if (i >= int(weapons.size())) continue;
        auto [weaponType, weaponLine] = weapons[i];
        // Types at or above SW_GE_RADIO.v are taken as radios. Each one is counted even when its
        // carrier is not a leader, which is also reported.
        if (weaponType >= SW_GE_RADIO.v && unit.unitClass != UNIT_LEADER)
            problems_.add(weaponLine, Format("%s: a radio is carried by a LEADER", f.what().c_str()));
        if (weaponType >= SW_GE_RADIO.v) ++radios_[Nationality_Index(nation)];
        int w = Take(kWeaponTable, side, weaponLine);
        if (w < 0) continue;
        ScnSupportWeaponRecord& weapon = file_.supportWeapons[w];
        Fill_Support_Weapon(weapon, w, nation, weaponType);
        // If the weapon table is full, the unit keeps its record but no weapon; the owner and unit
        // links are only set on success.
        weapon.entryTurn = int16_t(start->entryTurn);  // it comes with its unit
        weapon.owner = int16_t(n);
        unit.supportWeapon = uint16_t(w);
        if (start->placed) {
            weapon.possessed = 1;
            weapon.x = int16_t(start->hex.x);
            weapon.y = int16_t(start->hex.y);
        }
    }
}

// Each gun needs two records, a gun and a crew unit that point at each other, plus the crew's
// placement check.
void ForceBuilder::Guns(int side, const toml::table& entry)
{
    Fields f(entry, problems_, Format("side %c gun", "AB"[side]));
    Nationality nation = sides_[side].nationality;
    std::optional<int> type = Read_Type(f, TypeKind::Gun, side);
    int count = int(f.integer_or("count", 1, 1, SCN_ORDNANCE_RECORDS));
    std::optional<Start> start = Read_Start(f, side);
    int facing = int(f.integer_or("facing", 0, 0, 5));
    bool emplaced = f.flag_or("emplaced", false);
    Experience experience = Read_Experience(f);
    f.finish();
    if (!type || !start) return;
    for (int i = 0; i < count; ++i) {
        int g = Take(kGunTable, side, f.line());
        // The unit record is only taken when a gun record was. A full gun table therefore stops
        // the loop before any crew is taken.
        int n = g < 0 ? -1 : Take(kUnitTable, side, f.line());
        if (n < 0) return;
        ScnOrdnanceRecord& gun = file_.ordnance[g];
        ScnUnitRecord& crew = file_.units[n];
        Fill_Gun(gun, g, nation, *type, facing);
        // The crew type is CREW_TYPE_GE offset by the nationality index, so the crew types must
        // follow Nationality_Index order.
        Fill_Unit(crew, n, nation, CREW_TYPE_GE + Nationality_Index(nation), experience);
        gun.crew = int16_t(n);
        gun.entryTurn = int16_t(start->entryTurn);  // it comes with its crew
        gun.emplaced = emplaced ? 1 : 0;
        crew.ordnance = uint16_t(g);
        crew.setupZone = uint16_t(Zone_Code(side, start->zone));
        crew.entryTurn = uint16_t(start->entryTurn);
        // Only a placed gun is marked possessed at its hex; a zone gun waits in its zone with its
        // crew.
        if (start->placed) {
            gun.possessed = 1;
            gun.x = int16_t(start->hex.x);
            gun.y = int16_t(start->hex.y);
            checks_.Place_Unit(side, n, start->hex, f.line());
        } else {
            checks_.Demand_Unit(side, n, start->zone, start->entryTurn);
        }
    }
}

void ForceBuilder::Vehicles(int side, const toml::table& entry)
{
    Fields f(entry, problems_, Format("side %c vehicle", "AB"[side]));
    Nationality nation = sides_[side].nationality;
    std::optional<int> type = Read_Type(f, TypeKind::Vehicle, side);
    int count = int(f.integer_or("count", 1, 1, SCN_AFV_RECORDS));
    std::optional<Start> start = Read_Start(f, side);
    int facing = int(f.integer_or("facing", 0, 0, 5));
    bool crewExposed = f.flag_or("crew_exposed", false);
    Mission mission = NONE;
    uint16_t missionX = 0, missionY = 0;
    Read_Mission(f, mission, missionX, missionY);
    f.finish();
    if (!type || !start) return;
    for (int i = 0; i < count; ++i) {
        int a = Take(kVehicleTable, side, f.line());
        if (a < 0) return;
        ScnAfvRecord& afv = file_.afvs[a];
        Fill_Vehicle(afv, a, nation, *type, facing, crewExposed);
        afv.setupCode = Zone_Code(side, start->zone);
        afv.entryTurn = int16_t(start->entryTurn);
        afv.mission = mission;
        afv.missionX = int16_t(missionX);
        afv.missionY = int16_t(missionY);
        if (start->placed) {
            // A vehicle placed at the start is given its side's set-up segment and turn 0; zone
            // vehicles leave these as Fill_Vehicle set them.
            afv.placedSegment = side == 0 ? SEG_SETUP_A : SEG_SETUP_B;
            afv.placedTurn = 0;
            checks_.Place_Vehicle(side, a, start->hex, f.line());
        } else {
            checks_.Demand_Vehicle(side, a, start->zone, start->entryTurn);
        }
    }
}

// Records a support weapon with no owner, lying in a hex from the start. 'hex' is required, while
// zones and turns do not apply.
void ForceBuilder::Free_Weapon(int side, const toml::table& entry)
{
    Fields f(entry, problems_, Format("side %c weapon", "AB"[side]));
    std::optional<int> type = Read_Type(f, TypeKind::SupportWeapon, side);
    std::optional<HexPos> hex = f.hex("hex");
    f.finish();
    if (!hex) {
        if (!f.has("hex")) f.missing("hex");
        return;
    }
    if (!type) return;
    // Playability is tested first; then the width and height keep a playable hex outside this
    // map's size from passing.
    if (!Is_Playable(file_, hex->x, hex->y) || hex->x >= map_.width || hex->y >= map_.height) {
        problems_.add(hex->line, Format("%s: hex (%d, %d) is not a hex of the map that counters may stand on",
                                        f.what().c_str(), hex->x, hex->y));
        return;
    }
    int w = Take(kWeaponTable, side, f.line());
    if (w < 0) return;
    ScnSupportWeaponRecord& weapon = file_.supportWeapons[w];
    Fill_Support_Weapon(weapon, w, sides_[side].nationality, *type);
    weapon.entryTurn = 0;  // lying on the map from the first turn
    weapon.possessed = 1;
    weapon.x = int16_t(hex->x);
    weapon.y = int16_t(hex->y);
}

// Writes found modules to header slot 2 * side + i. For example, side B's second entry fills slot
// 3. A bad entry is skipped, but its slot stays empty rather than shifting the next one down.
void ForceBuilder::Artillery(int side, Fields& f)
{
    const toml::array* list = f.array("artillery");
    if (!list) return;
    if (list->size() > 2) {
        problems_.add(Line_Of(*list), Format("side %c: a side has at most two artillery modules", "AB"[side]));
        return;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const toml::node& node = (*list)[i];
        if (!node.is_string()) {
            problems_.add(Line_Of(node), "artillery: each module is a name in quotes, such as \"150mm\"");
            continue;
        }
        TypeLookup found = Find_Oba_Module(sides_[side].nationality, *node.value<std::string_view>());
        if (found.code < 0) {
            problems_.add(Line_Of(node), "artillery: " + found.problem);
            continue;
        }
        file_.header.obaModules[2 * side + i] = ObaModule{int16_t(found.code)};
    }
}

// Reads the posture and artillery first. The entries then follow in the order units, guns,
// vehicles, free weapons, and that order decides their record numbers.
void ForceBuilder::Side(int side)
{
    const SideSource& source = sides_[side];
    Fields f(*source.table, problems_, side == 0 ? "[side_a]" : "[side_b]");
    // These keys are handled elsewhere; they are only fetched here and their values dropped.
    f.get("nationality");  // read by the caller
    f.get("briefing");     // read by the description
    if (std::optional<std::string> posture = f.text("posture")) {
        Posture& to = side == 0 ? file_.postures.postureA : file_.postures.postureB;
        if (*posture == "advance") to = POSTURE_ADVANCE;
        else if (*posture == "hold") to = POSTURE_HOLD;
        else problems_.add(f.line_of("posture"), "posture must be \"advance\" or \"hold\"");
    }
    Artillery(side, f);
    // `read` is a member pointer to one of the entry readers. Entries that are not tables are
    // reported and skipped, so the rest of the list still compiles.
    auto each = [&](const char* key, auto read) {
        const toml::array* list = f.array(key);
        if (!list) return;
        for (const toml::node& node : *list) {
            if (node.is_table()) (this->*read)(side, *node.as_table());
            else problems_.add(Line_Of(node), Format("side %c: each entry of '%s' must be a table", "AB"[side], key));
        }
    };
    each("units", &ForceBuilder::Units);
    each("guns", &ForceBuilder::Guns);
    each("vehicles", &ForceBuilder::Vehicles);
    each("weapons", &ForceBuilder::Free_Weapon);
    f.finish();
}

} // namespace

// Sides without a table are skipped, but Finish still runs once for both.
void Compile_Forces(const std::array<SideSource, 2>& sides, const MapInfo& map, int turns, ScnData& file,
                    Problems& problems)
{
    ForceBuilder builder(sides, map, turns, file, problems);
    for (int side = 0; side < 2; ++side)
        if (sides[side].table) builder.Side(side);
    builder.Finish();
}

} // namespace gh::scn
