// Every shipped scenario source compiles, loads into the game without a message, and the loaded
// records say what the source says: the header, the counters of each side, the counters placed
// at the start, the objectives and the ground of every hex. Every counter placed at the start
// stands where the movement board lets it stand, and every set-up zone hex is playable.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <toml++/toml.h>

#include "board/hex_terrain_queries.h"
#include "board/legal_moves.h"
#include "board/los_queries.h"
#include "board/stacking.h"
#include "board/weapon_classes.h"
#include "data/unit_names.h"
#include "scenario_compiler.h"
#include "support/game_fixture.h"

namespace gh::scn {
namespace {

// Sorted so the parameterised instances and their names come out in the same order on every run.
// This runs when INSTANTIATE_TEST_SUITE_P builds its list.
std::vector<std::string> Shipped_Sources()
{
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(GRIMHOLLOW_SCENARIO_SOURCES))
        if (entry.path().extension() == ".toml") paths.push_back(entry.path().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::string Read_Text(const std::string& path)
{
    // Binary mode keeps the bytes as stored, so the compiler and the TOML parser read the same
    // text.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Same_Text(std::string a, std::string b)
{
    // ASCII case folding. The cast to unsigned char keeps negative chars out of std::tolower.
    auto lower = [](std::string s) {
        for (char& c : s) c = char(std::tolower((unsigned char)c));
        return s;
    };
    return lower(a) == lower(b);
}

// An exact, case-sensitive match against four names yields NAT_GERMAN plus the name's index. A
// missing or unknown name gives NONE.
Nationality Nationality_Of(const toml::table& side)
{
    std::string name = side["nationality"].value_or(std::string());
    const char* names[] = {"german", "russian", "american", "british"};
    for (int i = 0; i < 4; ++i)
        if (name == names[i]) return NAT_GERMAN + i;
    return NONE;
}

// A count key that is absent or not an integer gives 1. `entry` must be a table, because it is
// dereferenced without a check.
int Count_Of(const toml::node& entry) { return int(entry.as_table()->get("count") ? (*entry.as_table())["count"].value_or(1) : 1); }

// What the source of one side asks for.
struct SideCounts {
    // units also counts the crew the source implies for each gun.
    int units = 0, weapons = 0, guns = 0, vehicles = 0;
};

// A unit entry adds its count to units, but its weapon list adds its length only, not multiplied
// by the count. Each gun adds its count to both units and guns, so the loaded unit total must
// include one crew unit per gun. Side-level loose weapons add one each.
SideCounts Source_Counts(const toml::table& side)
{
    SideCounts c;
    if (const toml::array* units = side["units"].as_array())
        for (const toml::node& e : *units) {
            c.units += Count_Of(e);
            if (const toml::array* w = (*e.as_table())["weapons"].as_array()) c.weapons += int(w->size());
        }
    if (const toml::array* guns = side["guns"].as_array())
        for (const toml::node& e : *guns) c.units += Count_Of(e), c.guns += Count_Of(e);
    if (const toml::array* vehicles = side["vehicles"].as_array())
        for (const toml::node& e : *vehicles) c.vehicles += Count_Of(e);
    if (const toml::array* weapons = side["weapons"].as_array()) c.weapons += int(weapons->size());
    return c;
}

// Units and vehicles are matched to the side by their side field, weapons and guns by their
// nationality field. Empty slots are skipped.
SideCounts Loaded_Counts(const CQARVDoc& doc, Nationality side)
{
    SideCounts c;
    for (const UnitRecord& u : doc.units) c.units += u.id != NONE && u.side == side;
    for (const SupportWeaponRecord& w : doc.supportWeapons) c.weapons += w.id != NONE && w.nationality == side;
    for (const OrdnanceRecord& g : doc.ordnance) c.guns += g.id != NONE && g.nationality == side;
    for (const AfvRecord& a : doc.afvs) c.vehicles += a.id != NONE && a.side == side;
    return c;
}

// The ground a terrain letter of the source stands for, as the loaded hex shows it.
bool Ground_Matches(const CQARVDoc& doc, int x, int y, char letter, int level)
{
    const HexRecord& h = doc.hex(x, y);
    // Checked once here. The '#', 'g' and '~' letters below ignore the level.
    bool levelOk = Get_Hex_Level(doc, x, y) == level;
    switch (letter) {
    case '#': return h.onMap == 0;
    // Open ground is clear terrain or a hill terrain with no feature and no overlay.
    case '.': return levelOk && h.feature == NONE && h.overlay == NONE && (h.terrain == TER_CLEAR || (h.terrain >= TER_HILL_1 && h.terrain <= TER_HILL_4));
    case 'g': return h.terrain == TER_GRAIN;
    case 'b': return levelOk && (h.terrain == TER_BRUSH || (h.terrain >= TER_BRUSH_1 && h.terrain <= TER_BRUSH_4));
    case 'w': return levelOk && Is_Woods_Hex(doc, x, y);
    case 'o': return levelOk && h.feature == TER_ORCHARD;
    case '~': return h.terrain == TER_WATER;
    case 'W': return levelOk && Is_Wood_Building_Hex(doc, x, y) && !Is_Lumberyard_Hex(doc, x, y);
    case 'S': return levelOk && Is_Stone_Building_Hex(doc, x, y) && h.overlay == NONE;
    case 'F': return levelOk && Is_Stone_Building_Hex(doc, x, y) && h.overlay == OVL_FORTIFIED;
    case 'L': return levelOk && Is_Lumberyard_Hex(doc, x, y);
    case 'r': return levelOk && Is_Wood_Rubble_Hex(doc, x, y);
    case 'R': return levelOk && Is_Stone_Rubble_Hex(doc, x, y);
    case 't': return levelOk && Is_Trench_Hex(doc, x, y);
    case 'x': return levelOk && h.overlay == OVL_SHELL_HOLES;
    case 'd': return levelOk && Is_Debris_Hex(doc, x, y);
    case 'c': return levelOk && Is_Crag_Hex(doc, x, y);
    // Any letter not listed here fails the hex.
    default: return false;
    }
}

class ShippedScenario : public ::testing::TestWithParam<std::string> {
protected:
    // Runs the source through compile, serialize and load in that order, so each test body sees
    // the game's own loaded records. Each ASSERT stops the test before its body when a step fails.
    void SetUp() override
    {
        // The source is read twice: once parsed as TOML to give the expected values, once
        // compiled.
        source_ = toml::parse(Read_Text(GetParam()));
        compiled_ = Compile_Scenario(Read_Text(GetParam()));
        ASSERT_TRUE(compiled_.ok()) << compiled_.problems.report(GetParam());
        bytes_ = Serialize_Scenario(compiled_.file);
        ASSERT_TRUE(Load_Scenario_Data(fx_.game, GetParam(), bytes_.data(), bytes_.size()));
        // gtest evaluates the streamed message only on failure, so front() is reached only when
        // messages are not empty.
        ASSERT_TRUE(fx_.view.messages.empty()) << fx_.view.messages.front();
    }

    // 0 means side_a and any other value means side_b. The table must exist, because it is
    // dereferenced without a check.
    Nationality Side(int side) const { return Nationality_Of(*source_[side == 0 ? "side_a" : "side_b"].as_table()); }

    toml::table source_;
    CompiledScenario compiled_;
    std::vector<uint8_t> bytes_;
    test::GameFixture fx_;
};

TEST_P(ShippedScenario, HeaderIsTheSources)
{
    const ScenarioRecord& s = fx_.doc.scenario;
    EXPECT_STREQ(s.title, source_["title"].value_or(""));
    EXPECT_EQ(s.turns, source_["turns"].value_or(0));
    EXPECT_EQ(s.sideA, Side(0));
    EXPECT_EQ(s.sideB, Side(1));
    // The source must hold a date, because the optional is dereferenced without a check.
    toml::date date = *source_["date"].value<toml::date>();
    EXPECT_EQ(s.year, date.year);
    EXPECT_EQ(s.month, date.month);
    EXPECT_EQ(s.day, date.day);
    // The compiled description may hold at most 7999 characters.
    EXPECT_LE(compiled_.description.size(), 7999u);
}

TEST_P(ShippedScenario, EachSideHasTheCountersOfItsSource)
{
    for (int side = 0; side < 2; ++side) {
        SideCounts want = Source_Counts(*source_[side == 0 ? "side_a" : "side_b"].as_table());
        SideCounts got = Loaded_Counts(fx_.doc, Side(side));
        EXPECT_EQ(got.units, want.units) << "side " << side;
        EXPECT_EQ(got.weapons, want.weapons) << "side " << side;
        EXPECT_EQ(got.guns, want.guns) << "side " << side;
        EXPECT_EQ(got.vehicles, want.vehicles) << "side " << side;
    }
}

// Only unit entries with a hex are checked; zone entries are skipped. Every unit in that hex must
// belong to the entry's side and record the same coordinates. When the type is given by name, at
// least `count` of those units must have that type, compared without regard to case. The hex must
// be controlled by that side.
TEST_P(ShippedScenario, UnitsPlacedAtTheStartStandInTheirHexes)
{
    for (int side = 0; side < 2; ++side) {
        const toml::array* units = source_[side == 0 ? "side_a" : "side_b"]["units"].as_array();
        if (!units) continue;
        for (const toml::node& e : *units) {
            const toml::table& entry = *e.as_table();
            const toml::array* hex = entry["hex"].as_array();
            if (!hex) continue;
            // A missing coordinate becomes -1.
            int x = (*hex)[0].value_or(-1), y = (*hex)[1].value_or(-1);
            const HexRecord& h = fx_.doc.hex(x, y);
            int found = 0;
            for (uint16_t n : h.units) {
                if (n == NONE) continue;
                const UnitRecord& u = fx_.doc.units[n];
                EXPECT_EQ(u.side, Side(side));
                EXPECT_EQ(u.onMap, 1);
                EXPECT_EQ(u.hexX, x);
                EXPECT_EQ(u.hexY, y);
                if (const std::optional<std::string> type = entry["type"].value<std::string>())
                    found += Same_Text(*type, Unit_Type_Name_Untagged(u.unitType));
            }
            if (entry["type"].is_string()) {
                EXPECT_GE(found, Count_Of(e)) << "hex (" << x << ", " << y << ")";
            }
            EXPECT_EQ(h.control, Side(side));
        }
    }
}

// Terrain row y, letter x, is compared with loaded hex (x, y). Levels default to '0' when the
// source has no levels array.
TEST_P(ShippedScenario, EveryHexHasTheGroundAndObjectiveOfItsSource)
{
    const toml::array& terrain = *source_["map"]["terrain"].as_array();
    const toml::array* levels = source_["map"]["levels"].as_array();
    for (int y = 0; y < int(terrain.size()); ++y) {
        std::string row = *terrain[y].value<std::string>();
        std::string levelRow = levels ? *(*levels)[y].value<std::string>() : std::string(row.size(), '0');
        for (int x = 0; x < int(row.size()); ++x) {
            // '.' in a level row means 0, and a digit gives its value: '3' becomes level 3.
            int level = levelRow[x] == '.' ? 0 : levelRow[x] - '0';
            EXPECT_TRUE(Ground_Matches(fx_.doc, x, y, row[x], level))
                << "hex (" << x << ", " << y << ") letter " << row[x] << " level " << level;
        }
        // Columns past the source row's length must be off the map.
        for (int x = int(row.size()); x < MAP_COLUMNS; ++x) EXPECT_EQ(fx_.doc.hex(x, y).onMap, 0);
    }
    // For rows below the source map, only column 0 is checked to be off the map.
    for (int y = int(terrain.size()); y < MAP_ROWS; ++y) EXPECT_EQ(fx_.doc.hex(0, y).onMap, 0);
    if (const toml::array* objectives = source_["map"]["objectives"].as_array())
        for (const toml::node& o : *objectives) {
            const toml::array& hex = *(*o.as_table())["hex"].as_array();
            // A missing coordinate falls back to 0, and the expected points fall back to 0 too.
            EXPECT_EQ(fx_.doc.hex(hex[0].value_or(0), hex[1].value_or(0)).victoryPoints, (*o.as_table())["points"].value_or(0));
        }
}

// Every counter placed at the start could have been put there: each unit joins the rest of its
// stack within the stacking limits, a gun's crew may bring its gun there, and a vehicle may
// enter the hex; set-up zones lie on hexes counters can stand on.
TEST_P(ShippedScenario, PlacedCountersStandOnLegalHexes)
{
    // Changes the loaded document while it checks. Each unit is lifted from its slot and made the
    // only selected unit, then Stacking_Check tests a move from the hex to itself. The unit is
    // then restored. Lifting it first keeps it from being counted twice against the limit.
    CQARVDoc& doc = fx_.doc;
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y) {
            HexRecord& hex = doc.hex(x, y);
            if (hex.setupZone != NONE) {
                EXPECT_TRUE(Is_Valid_Hex(doc, x, y)) << "zone hex (" << x << ", " << y << ")";
            }
            // Ten unit slots per hex.
            for (int slot = 0; slot < 10; ++slot) {
                uint16_t unit = hex.units[slot];
                if (unit == NONE) continue;
                const UnitRecord& u = doc.units[unit];
                EXPECT_TRUE(Is_Valid_Hex(doc, x, y)) << "unit " << unit;
                hex.units[slot] = NONE;
                doc.selUnits[0] = unit;
                doc.selUnitChosen[0] = 1;
                EXPECT_EQ(Stacking_Check(doc, u.side, x, y, x, y), STACK_OK) << "unit " << unit << " at (" << x << ", " << y << ")";
                if (u.ordnance != NONE) {
                    EXPECT_TRUE(Crew_Gun_Stacking_Allows(doc, x, y)) << "gun " << u.ordnance;
                    EXPECT_FALSE(Is_Crag_Hex(doc, x, y));
                    EXPECT_FALSE(Is_Building_Barred_Gun(doc, u.ordnance) && Is_Building_Or_Rubble_Hex(doc, x, y));
                }
                // Selection and slot are restored before the next unit is checked.
                doc.selUnitChosen[0] = 0;
                doc.selUnits[0] = NONE;
                hex.units[slot] = unit;
            }
            if (hex.afv != NONE) {
                uint16_t afv = hex.afv;
                // The phasing side is set to the vehicle's side before the terrain query and is
                // left that way afterwards.
                doc.phasingSide = doc.afvs[afv].side;
                EXPECT_TRUE(AFV_May_Enter_Hex_Terrain(doc, afv, x, y)) << "vehicle " << afv;
                // Same lift-and-select pattern as for units, so the vehicle is not counted against
                // itself.
                hex.afv = NONE;
                doc.selAfv = afv;
                doc.selAfvChosen = 1;
                EXPECT_EQ(Stacking_Check(doc, doc.afvs[afv].side, x, y, x, y), STACK_OK) << "vehicle " << afv;
                doc.selAfvChosen = 0;
                doc.selAfv = NONE;
                hex.afv = afv;
            }
        }
}

// gtest instance names may hold only letters, digits and underscores. A stem such as "first-game"
// becomes "first_game".
std::string Test_Name(const ::testing::TestParamInfo<std::string>& info)
{
    std::string name = std::filesystem::path(info.param).stem().string();
    for (char& c : name)
        if (!std::isalnum((unsigned char)c)) c = '_';
    return name;
}

// One instance of each ShippedScenario test per shipped source file.
INSTANTIATE_TEST_SUITE_P(Sources, ShippedScenario, ::testing::ValuesIn(Shipped_Sources()), Test_Name);

} // namespace
} // namespace gh::scn
