/*
 * Compiles the [map] table of a scenario source into the hex records of the compiled file and a
 * MapInfo that later stages read. Compile_Map lays the ground first and sizes the board. It then
 * lays the roads, derives the hexside edges, and reads buildings, labels, set-up zones, exits and
 * objectives, in that order. Set-up zones end up in MapInfo.zones, which the forces compiler
 * checks zone starts against. Each reader reports its mistakes to Problems and goes on, so one run
 * lists them all.
 */
#include "map_compiler.h"

#include <cstring>

#include "board/hex_geometry.h"
#include "hexside_edges.h"
#include "map_ground.h"
#include "roads.h"
#include "type_lookup.h"

namespace gh::scn {

namespace {

constexpr int kLabelLength = 30;

// Accepts "a"/"A" as 0 and "b"/"B" as 1. A missing key is reported here; any other text is
// reported as a wrong value.
std::optional<int> Side_Index(Fields& f, const char* key)
{
    std::optional<std::string> side = f.text(key);
    if (!side) {
        if (!f.has(key)) f.missing(key);
        return std::nullopt;
    }
    if (*side == "a" || *side == "A") return 0;
    if (*side == "b" || *side == "B") return 1;
    f.problems().add(f.line_of(key), Format("%s: '%s' must be \"a\" or \"b\"", f.what().c_str(), key));
    return std::nullopt;
}

bool In_Map(const MapInfo& info, int x, int y) { return x >= 0 && y >= 0 && x < info.width && y < info.height; }

// The hexes of an area: a rectangle [x1, y1, x2, y2] (inclusive; its hexes that counters may
// not stand on are left out) and a list of hexes (each must be playable).
std::vector<HexPos> Read_Area(Fields& f, const MapInfo& info, const ScnData& file)
{
    std::vector<HexPos> hexes;
    if (const toml::array* rect = f.array("rect")) {
        int v[4];
        bool good = rect->size() == 4;
        for (size_t i = 0; good && i < 4; ++i) {
            std::optional<int64_t> n = (*rect)[i].value_exact<int64_t>();
            good = n.has_value();
            if (good) v[i] = int(*n);
        }
        // For example, [2, 3, 5, 4] gives 8 hexes before unplayable ones are left out. A reversed
        // or off-map corner refuses the whole rectangle.
        if (!good || v[0] > v[2] || v[1] > v[3] || !In_Map(info, v[0], v[1]) || !In_Map(info, v[2], v[3])) {
            f.problems().add(Line_Of(*rect), Format("%s: 'rect' must be [x1, y1, x2, y2] with x1 <= x2 and y1 <= y2 on "
                                                    "the map",
                                                    f.what().c_str()));
        } else {
            for (int y = v[1]; y <= v[3]; ++y)
                for (int x = v[0]; x <= v[2]; ++x)
                    if (Is_Playable(file, x, y)) hexes.push_back({x, y, Line_Of(*rect)});
        }
    }
    if (const toml::array* list = f.array("hexes")) {
        for (const toml::node& node : *list) {
            std::optional<HexPos> hex = Read_Hex(node, f.problems(), "a hex of 'hexes'");
            if (!hex) continue;
            if (!In_Map(info, hex->x, hex->y) || !Is_Playable(file, hex->x, hex->y)) {
                f.problems().add(hex->line, Format("%s: hex (%d, %d) is not a hex of the playing area that counters may "
                                                   "stand on",
                                                   f.what().c_str(), hex->x, hex->y));
                continue;
            }
            hexes.push_back(*hex);
        }
    }
    if (hexes.empty() && !f.has("rect") && !f.has("hexes"))
        f.problems().add(f.line(), Format("%s: give its hexes as 'rect' or 'hexes'", f.what().c_str()));
    return hexes;
}

// Entries that are not tables were reported by Each_List and are skipped here. Each run is kept
// even when its kind was wrong, as dirt, and Lay_Roads receives every run at once.
void Read_Roads(const toml::array& list, ScnData& file, Problems& problems)
{
    std::vector<RoadRun> runs;
    for (const toml::node& node : list) {
        if (!node.is_table()) continue;
        Fields f(*node.as_table(), problems, "road");
        RoadRun run;
        run.line = f.line();
        std::optional<std::string> kind = f.text("kind");
        if (!kind) f.missing("kind");
        else if (*kind == "paved") run.paved = true;
        else if (*kind != "dirt") problems.add(f.line_of("kind"), "road: 'kind' must be \"dirt\" or \"paved\"");
        if (const toml::array* path = f.array("path")) {
            for (const toml::node& p : *path)
                if (std::optional<HexPos> hex = Read_Hex(p, problems, "a hex of a road's 'path'")) run.points.push_back(*hex);
        } else {
            f.missing("path");
        }
        f.finish();
        runs.push_back(run);
    }
    Lay_Roads(runs, file, problems);
}

// Only re-codes a building already in the ground. The new code must match the hex's kind: a wood
// code on wood with the same lumberyard status, or a stone code on stone except 4427.
void Read_Buildings(const toml::array& list, const MapInfo& info, ScnData& file, Problems& problems)
{
    for (const toml::node& node : list) {
        if (!node.is_table()) continue;
        Fields f(*node.as_table(), problems, "building");
        std::optional<HexPos> hex = f.hex("hex");
        std::optional<int64_t> code = f.integer("code", FEAT_WOOD_BUILDING, FEAT_STONE_BUILDING_LAST);
        f.finish();
        if (!hex || !code) {
            if (!f.has("hex")) f.missing("hex");
            if (!f.has("code")) f.missing("code");
            continue;
        }
        if (!In_Map(info, hex->x, hex->y)) {
            problems.add(hex->line, Format("building: hex (%d, %d) is off the map", hex->x, hex->y));
            continue;
        }
        int16_t& feature = file.hex(hex->x, hex->y).feature;
        bool woodHere = feature >= FEAT_WOOD_BUILDING && feature <= FEAT_WOOD_BUILDING_LAST;
        bool stoneHere = feature >= FEAT_STONE_BUILDING && feature <= FEAT_STONE_BUILDING_LAST;
        bool woodCode = *code <= FEAT_WOOD_BUILDING_LAST;
        bool stoneCode = *code >= FEAT_STONE_BUILDING && *code != 4427;
        bool lumberHere = feature >= FEAT_LUMBERYARD && feature <= FEAT_LUMBERYARD_LAST;
        bool lumberCode = *code >= FEAT_LUMBERYARD && *code <= FEAT_LUMBERYARD_LAST;
        if ((woodHere && woodCode && lumberHere == lumberCode) || (stoneHere && stoneCode))
            feature = int16_t(*code);
        else
            problems.add(f.line_of("code"), Format("building: code %lld does not fit hex (%d, %d); a wood building "
                                                   "(W) takes 1200-1325 or 1329-1347, a lumberyard (L) 1326-1328, a "
                                                   "stone building (S, F) 4300-4596 but 4427",
                                                   (long long)*code, hex->x, hex->y));
    }
}

void Read_Labels(const toml::array& list, const MapInfo& info, ScnData& file, Problems& problems)
{
    static const char* kColours[] = {"black", "amber", "blue", "white"};
    for (const toml::node& node : list) {
        if (!node.is_table()) continue;
        Fields f(*node.as_table(), problems, "label");
        std::optional<HexPos> hex = f.hex("hex");
        std::optional<std::string> text = f.text("text");
        int size = int(f.integer_or("size", 1, 1, 3));
        std::string colour = f.text("colour").value_or("black");
        f.finish();
        if (!hex || !text) {
            if (!f.has("hex")) f.missing("hex");
            if (!f.has("text")) f.missing("text");
            continue;
        }
        if (!In_Map(info, hex->x, hex->y)) {
            problems.add(hex->line, Format("label: hex (%d, %d) is off the map", hex->x, hex->y));
            continue;
        }
        // The limit is kLabelLength bytes of the source text. The record is cleared before the
        // copy, so no earlier label's bytes remain.
        if (text->empty() || text->size() > kLabelLength) {
            problems.add(f.line_of("text"), Format("label: a label holds 1 to %d characters; '%s' has %d", kLabelLength,
                                                   text->c_str(), int(text->size())));
            continue;
        }
        int colourIndex = -1;
        for (int i = 0; i < 4; ++i)
            if (colour == kColours[i]) colourIndex = i;
        if (colourIndex < 0) {
            problems.add(f.line_of("colour"), "label: 'colour' must be \"black\", \"amber\", \"blue\" or \"white\"");
            continue;
        }
        ScnHexRecord& hexRecord = file.hex(hex->x, hex->y);
        std::memset(hexRecord.text, 0, sizeof hexRecord.text);
        std::memcpy(hexRecord.text, text->data(), text->size());
        // Size 1..3 picks HEX_TEXT_COLOURED plus 0..2; the colour is stored as 8100 plus its index
        // in kColours.
        hexRecord.textStyle = HEX_TEXT_COLOURED + size - 1;
        hexRecord.textColour = 8100 + colourIndex;
    }
}

// Each (side, number) pair may be declared once; a second one is refused, naming the line of the
// first. 'squad_limit' defaults to 0, which maps to HEX_SQUAD_LIMIT_NONE.
void Read_Zones(const toml::array& list, const std::array<Nationality, 2>& sides, MapInfo& info, ScnData& file,
                Problems& problems)
{
    static const int16_t kZoneBase[] = {ZONE_GE, ZONE_RU, ZONE_US, ZONE_GB};
    for (const toml::node& node : list) {
        if (!node.is_table()) continue;
        Fields f(*node.as_table(), problems, "zone");
        std::optional<int> side = Side_Index(f, "side");
        std::optional<int64_t> number = f.integer("number", 1, ZONES_PER_NATIONALITY);
        if (!number && !f.has("number")) f.missing("number");
        int limit = int(f.integer_or("squad_limit", 0, 1, 2));
        std::optional<int64_t> facing = f.integer("facing", 0, 5);
        bool deployRoll = f.flag_or("deploy_roll", false);
        std::vector<HexPos> hexes = Read_Area(f, info, file);
        f.finish();
        if (!side || !number) continue;
        auto key = std::pair{*side, int(*number)};
        if (info.zones.count(key)) {
            problems.add(f.line(), Format("zone: side %c already has a zone %d (line %d)", "AB"[*side], int(*number),
                                          info.zones[key].line));
            continue;
        }
        ZoneArea& zone = info.zones[key];
        zone.line = f.line();
        zone.squadLimit = limit == 1 ? HEX_SQUAD_LIMIT_ONE : limit == 2 ? HEX_SQUAD_LIMIT_TWO : HEX_SQUAD_LIMIT_NONE;
        // The hex code depends on the side's nationality. Zone 3 of the nationality at index 2 is
        // kZoneBase[2] + 2, matching ForceBuilder's Zone_Code.
        int16_t code = int16_t(kZoneBase[Nationality_Index(sides[*side])] + *number - 1);
        for (const HexPos& hex : hexes) {
            ScnHexRecord& h = file.hex(hex.x, hex.y);
            // A hex listed twice in one zone is silently skipped, but a hex of another zone is
            // refused. zone.hexes only gets the hexes newly assigned here.
            if (h.setupZone == code) continue;  // listed twice
            if (h.setupZone != NONE) {
                problems.add(hex.line, Format("zone: hex (%d, %d) already belongs to another set-up zone", hex.x, hex.y));
                continue;
            }
            h.setupZone = code;
            h.squadLimit = int16_t(zone.squadLimit);
            // Facing f is stored as 100 + f, so facing 3 is stored as 103.
            if (facing) h.setupFacing = int16_t(100 + *facing);
            if (deployRoll) h.entryRoll = HEX_DEPLOY_ROLL;
            zone.hexes.push_back(hex);
        }
    }
}

void Read_Exits(const toml::array& list, const std::array<Nationality, 2>& sides, const MapInfo& info, ScnData& file,
                Problems& problems)
{
    for (const toml::node& node : list) {
        if (!node.is_table()) continue;
        Fields f(*node.as_table(), problems, "exit");
        std::optional<int> side = Side_Index(f, "side");
        std::vector<HexPos> hexes = Read_Area(f, info, file);
        f.finish();
        if (!side) continue;
        // The exit code is EXIT_HEX_GE offset by the side's nationality index; a later exit over
        // the same hex overwrites the earlier one.
        for (const HexPos& hex : hexes) file.hex(hex.x, hex.y).exitCode = int16_t(EXIT_HEX_GE + Nationality_Index(sides[*side]));
    }
}

void Read_Objectives(const toml::array& list, const std::array<Nationality, 2>& sides, MapInfo& info, ScnData& file,
                     Problems& problems)
{
    for (const toml::node& node : list) {
        if (!node.is_table()) continue;
        Fields f(*node.as_table(), problems, "objective");
        std::optional<HexPos> hex = f.hex("hex");
        std::optional<int64_t> points = f.integer("points", 1, 9999);
        std::optional<int> holder;
        // Side_Index only runs when the key is present, because it reports a missing key and
        // 'held_by' is optional.
        if (f.has("held_by")) holder = Side_Index(f, "held_by");
        std::optional<std::string> name = f.text("name");
        f.finish();
        if (!hex || !points) {
            if (!f.has("hex")) f.missing("hex");
            if (!f.has("points")) f.missing("points");
            continue;
        }
        if (!In_Map(info, hex->x, hex->y) || !Is_Playable(file, hex->x, hex->y)) {
            problems.add(hex->line, Format("objective: hex (%d, %d) is not a hex of the playing area that counters may "
                                           "stand on",
                                           hex->x, hex->y));
            continue;
        }
        ScnHexRecord& h = file.hex(hex->x, hex->y);
        h.victoryPoints = int16_t(*points);
        // Control is stored as the holder's nationality, not its side index.
        if (holder) h.control = sides[*holder];
        if (name) info.objectiveNames[{hex->x, hex->y}] = *name;
    }
}

// Reports each entry that is not a table, then passes the whole list on; every reader skips those
// entries itself.
template <class Read>
void Each_List(Fields& f, const char* key, Read read)
{
    if (const toml::array* list = f.array(key)) {
        for (const toml::node& node : *list)
            if (!node.is_table())
                f.problems().add(Line_Of(node), Format("map: each entry of '%s' must be a table", key));
        read(*list);
    }
}

} // namespace

bool Is_Playable(const ScnData& file, int x, int y)
{
    if (!Is_Hex_In_Grid(x, y)) return false;
    const ScnHexRecord& hex = file.hex(x, y);
    // A water hex counts as playable only with a bridge on it. Roads are therefore laid before the
    // zones, exits and objectives that test this.
    return hex.onMap != 0 && (hex.terrain != TER_WATER || (hex.road >= BRIDGE && hex.road <= BRIDGE_LAST));
}

MapInfo Compile_Map(const toml::table& map, const std::array<Nationality, 2>& sides, ScnData& file, Problems& problems)
{
    MapInfo info;
    Fields f(map, problems, "map");
    Ground ground = Read_Ground(f.array("terrain"), f.array("levels"), f.line(), problems);
    info.width = ground.width;
    info.height = ground.height;
    Lay_Ground(ground, file);
    // A width of 25 gives 3 board columns. A height of 33 or less gives 1 board row, up to 65
    // gives 2, and above that 3.
    file.header.boardColumns = int16_t((info.width + 9) / 10);
    file.header.boardRows = int16_t(info.height <= 33 ? 1 : info.height <= 65 ? 2 : 3);

    Each_List(f, "roads", [&](const toml::array& list) { Read_Roads(list, file, problems); });
    Derive_Hexside_Edges(file);
    Each_List(f, "buildings", [&](const toml::array& list) { Read_Buildings(list, info, file, problems); });
    Each_List(f, "labels", [&](const toml::array& list) { Read_Labels(list, info, file, problems); });
    Each_List(f, "zones", [&](const toml::array& list) { Read_Zones(list, sides, info, file, problems); });
    Each_List(f, "exits", [&](const toml::array& list) { Read_Exits(list, sides, info, file, problems); });
    Each_List(f, "objectives", [&](const toml::array& list) { Read_Objectives(list, sides, info, file, problems); });
    f.finish();
    return info;
}

} // namespace gh::scn
