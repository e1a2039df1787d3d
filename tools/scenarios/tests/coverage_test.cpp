// Together the shipped scenarios use every kind of thing a scenario can hold: all four
// nationalities, every kind of counter and weapon, the four kinds of gun, artillery,
// reinforcements, zones, objectives, exits, the variable end and every kind of ground. One of
// them is a small infantry action on one board for a first game, one covers the whole map with
// a few hundred counters.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "counter_data.h"
#include "counter_records.h"
#include "hexside_edges.h"
#include "scenario_compiler.h"

namespace gh::scn {
namespace {

// Compiles every .toml file in the scenario source directory and skips any other extension. A file
// that fails to compile is reported with its path but still added, so the other sources are still
// checked. The order follows the directory iteration, which is unspecified.
std::vector<ScnData> Compile_Shipped()
{
    std::vector<ScnData> files;
    for (const auto& entry : std::filesystem::directory_iterator(GRIMHOLLOW_SCENARIO_SOURCES)) {
        if (entry.path().extension() != ".toml") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        CompiledScenario compiled = Compile_Scenario(text.str());
        // EXPECT rather than ASSERT, so one bad source does not stop the remaining files from
        // compiling and being collected.
        EXPECT_TRUE(compiled.ok()) << compiled.problems.report(entry.path().string());
        files.push_back(std::move(compiled.file));
    }
    return files;
}

// The names of every kind found, to compare with the kinds wanted.
using Kinds = std::set<std::string>;

// Adds to `found` the name of each kind of header setting and counter this scenario holds. Callers
// pass the same set for every scenario, so it gathers the union, and a repeated kind collapses
// into one entry. Records whose id is NONE are empty table slots and are skipped.
void Counter_Kinds(const ScnData& f, Kinds& found)
{
    // Both sides go in as the raw nationality number, so the wanted list must spell each
    // nationality by that number.
    found.insert(std::string("nationality ") + std::to_string(f.header.sideA.v));
    found.insert(std::string("nationality ") + std::to_string(f.header.sideB.v));
    for (const ScnUnitRecord& u : f.units) {
        if (u.id == NONE) continue;
        if (u.unitClass == UNIT_SQUAD) found.insert("squad");
        if (u.unitClass == UNIT_LEADER) found.insert("leader");
        // Half-squad records split on Is_Crew_Type: a crew type counts only as "crew", and any
        // other type counts as "half-squad".
        if (u.unitClass == UNIT_HALF_SQUAD) found.insert(Is_Crew_Type(u.unitType) ? "crew" : "half-squad");
        // A positive entry turn means the unit arrives during play. A record can count both as a
        // reinforcement and, if onMap is set, as a placed unit.
        if (u.entryTurn > 0) found.insert("reinforcement");
        if (u.onMap) found.insert("placed unit");
        if (u.aiMission != NONE) found.insert("computer mission");
    }
    // Maps support weapon type numbers to kind names. A type in no set adds nothing. A type listed
    // in two sets would add both names.
    const std::pair<std::set<int>, const char*> weaponKinds[] = {
        {{0, 1, 2, 8, 9, 10, 15, 16, 17, 25, 26, 27}, "machine gun"},
        {{7, 14, 23, 24, 32, 33}, "light mortar"},
        {{4, 12, 19, 29}, "flame thrower"},
        {{3, 11, 18, 28}, "demolition charge"},
        {{36, 37, 38, 39}, "radio"},
        {{6, 13, 31}, "anti-tank rifle"},
        {{20, 21, 22}, "bazooka"},
        {{30}, "PIAT"},
        {{5}, "Panzerschreck"},
        {{35}, "Panzerfaust"},
        {{34}, "Molotov projector"},
    };
    for (const ScnSupportWeaponRecord& w : f.supportWeapons) {
        if (w.id == NONE) continue;
        // Every weapon is checked against every set, not just the first set that holds its type.
        for (const auto& [types, kind] : weaponKinds)
            if (types.count(w.type.v)) found.insert(kind);
        // A weapon with no owning unit lies loose in a hex.
        if (w.owner == NONE) found.insert("weapon lying in a hex");
    }
    // Gun kinds come from Gun_Kind_Word, so the four gun names in the wanted list must equal the
    // words it returns.
    for (const ScnOrdnanceRecord& g : f.ordnance)
        if (g.id != NONE) found.insert(Gun_Kind_Word(Gun_Kind(g.type)));
    for (const ScnAfvRecord& a : f.afvs) {
        if (a.id == NONE) continue;
        // Any movement kind other than fully tracked or halftrack is counted as an armoured car.
        found.insert(a.movementKind == MOVE_FULLY_TRACKED ? "tracked vehicle" : a.movementKind == MOVE_HALFTRACK ? "halftrack" : "armoured car");
        if (a.entryTurn > 0) found.insert("vehicle reinforcement");
    }
    // Each header module slot that is not NONE counts, on either side.
    for (ObaModule m : f.header.obaModules)
        if (m != NONE) found.insert("artillery module");
    if (f.header.variableEndTurn > 0) found.insert("variable end");
    if (f.header.lastTurnEndsEarly) found.insert("last turn for side B only");
    if (f.header.dayVisibility != NONE) found.insert("day visibility");
    // Exit points count if any entry of the exit table is positive.
    for (int16_t points : f.victory.exitPoints)
        if (points > 0) found.insert("exit points");
}

// Adds the name of each kind of ground, hex marking and hexside edge found on the hexes that are
// on the map. Hexes with onMap 0 are ignored whatever they hold.
void Ground_Kinds(const ScnData& f, Kinds& found)
{
    for (const ScnHexRecord& h : f.hexes) {
        if (h.onMap == 0) continue;
        int level = Terrain_Level(h.terrain);
        // Level 0 adds nothing. A hex whose terrain has level 2, for example, adds "level 2".
        if (level > 0) found.insert("level " + std::to_string(level));
        // Plain woods and woods at levels 1 to 4 both count as "woods". The leveled ones also add
        // "woods on a hill" on the next line.
        if (h.terrain == TER_WOODS || (h.terrain >= TER_WOODS_1 && h.terrain <= TER_WOODS_4)) found.insert("woods");
        if (h.terrain >= TER_WOODS_1 && h.terrain <= TER_WOODS_4) found.insert("woods on a hill");
        if (h.terrain == TER_BRUSH || (h.terrain >= TER_BRUSH_1 && h.terrain <= TER_BRUSH_4)) found.insert("brush");
        if (h.terrain == TER_GRAIN) found.insert("grain");
        if (h.feature == TER_ORCHARD) found.insert("orchard");
        if (h.terrain == TER_WATER) found.insert("water");
        if (h.road >= BRIDGE && h.road <= BRIDGE_LAST) found.insert("bridge");
        if (h.road >= ROAD_DIRT && h.road <= ROAD_DIRT_LAST) found.insert("dirt road");
        if (h.road >= ROAD_PAVED && h.road <= ROAD_PAVED_LAST) found.insert("paved road");
        // The lumberyard range is tested only inside the wood building range. A lumberyard hex
        // therefore adds "lumberyard" and never "wood building".
        if (h.feature >= FEAT_WOOD_BUILDING && h.feature <= FEAT_WOOD_BUILDING_LAST)
            found.insert(h.feature >= FEAT_LUMBERYARD && h.feature <= FEAT_LUMBERYARD_LAST ? "lumberyard" : "wood building");
        if (h.feature >= FEAT_STONE_BUILDING && h.feature <= FEAT_STONE_BUILDING_LAST) found.insert("stone building");
        if (h.feature == FEAT_WOOD_RUBBLE) found.insert("wood rubble");
        if (h.feature == FEAT_STONE_RUBBLE) found.insert("stone rubble");
        if (h.overlay == OVL_TRENCH) found.insert("trench");
        if (h.overlay == OVL_SHELL_HOLES) found.insert("shell holes");
        if (h.overlay == OVL_CRAG) found.insert("crag");
        if (h.overlay == OVL_DEBRIS) found.insert("debris");
        if (h.overlay == OVL_FORTIFIED) found.insert("fortified building");
        if (h.setupZone != NONE) found.insert("set-up zone");
        if (h.squadLimit != HEX_SQUAD_LIMIT_NONE) found.insert("squad limit");
        if (h.entryRoll == HEX_DEPLOY_ROLL) found.insert("deployment roll");
        if (h.setupFacing != NONE) found.insert("set-up facing");
        if (h.victoryPoints > 0) found.insert("objective");
        if (h.exitCode != NONE) found.insert("exit hex");
        // A label exists when the text's first character is not the terminating zero.
        if (h.text[0] != 0) found.insert("label");
        // Each hex has six hexsides. Any one of them holding an edge value is enough to add the
        // name.
        for (int d = 0; d < 6; ++d) {
            if (h.edgeTerrain[d] != NONE) found.insert("hill edge");
            if (h.edgeCover[d] != NONE) found.insert("woods edge");
        }
    }
}

TEST(ShippedScenarios, TogetherTheyUseEveryKindOfThing)
{
    // One set gathers the kinds from all shipped scenarios, so each kind needs to appear in only
    // one of them.
    Kinds found;
    for (const ScnData& f : Compile_Shipped()) {
        Counter_Kinds(f, found);
        Ground_Kinds(f, found);
    }
    const char* wanted[] = {
        "nationality 2000", "nationality 2001", "nationality 2002", "nationality 2003",
        "squad", "half-squad", "crew", "leader", "reinforcement", "placed unit", "computer mission",
        "machine gun", "light mortar", "flame thrower", "demolition charge", "radio", "anti-tank rifle", "bazooka",
        "PIAT", "Panzerschreck", "Panzerfaust", "Molotov projector", "weapon lying in a hex",
        "mortar", "anti-tank gun", "artillery piece", "anti-aircraft gun",
        "tracked vehicle", "halftrack", "armoured car", "vehicle reinforcement", "artillery module",
        "variable end", "last turn for side B only", "day visibility", "exit points",
        "level 1", "level 2", "level 3", "level 4", "woods", "woods on a hill", "brush", "grain", "orchard", "water",
        "bridge", "dirt road", "paved road", "wood building", "stone building", "lumberyard", "wood rubble",
        "stone rubble", "trench", "shell holes", "crag", "debris", "fortified building",
        "set-up zone", "squad limit", "deployment roll", "set-up facing", "objective", "exit hex", "label",
        "hill edge", "woods edge",
    };
    // Each missing kind fails on its own line, so one run lists every gap.
    for (const char* kind : wanted) EXPECT_TRUE(found.count(kind)) << "no shipped scenario has: " << kind;
}

TEST(ShippedScenarios, OneFirstGameOnOneBoardAndOneBattleOnTheWholeMap)
{
    bool firstGame = false, wholeMap = false;
    for (const ScnData& f : Compile_Shipped()) {
        int units = 0, counters = 0;
        // The comparison yields a bool, which adds as 0 or 1, so only occupied slots are counted.
        for (const ScnUnitRecord& u : f.units) units += u.id != NONE;
        counters += units;
        for (const ScnSupportWeaponRecord& w : f.supportWeapons) counters += w.id != NONE;
        for (const ScnOrdnanceRecord& g : f.ordnance) counters += g.id != NONE;
        int machines = 0;
        // Guns and vehicles together; the first-game scenario must have neither.
        for (const ScnOrdnanceRecord& g : f.ordnance) machines += g.id != NONE;
        // The comma operator makes each vehicle add to both totals.
        for (const ScnAfvRecord& a : f.afvs) machines += a.id != NONE, counters += a.id != NONE;
        // Exactly one board: hex (9, 32) is on the map while (10, 0) and (0, 33) are not, so the
        // playing area is 10 columns by 33 rows.
        if (f.header.boardRows == 1 && f.header.boardColumns == 1 && machines == 0 && f.hex(9, 32).onMap &&
            !f.hex(10, 0).onMap && !f.hex(0, 33).onMap)
            firstGame = true;
        // Three rows of four boards, with hex (39, 96) in play, and at least 300 counters of all
        // four kinds together.
        if (f.header.boardRows == 3 && f.header.boardColumns == 4 && f.hex(39, 96).onMap && counters >= 300)
            wholeMap = true;
    }
    EXPECT_TRUE(firstGame);
    EXPECT_TRUE(wholeMap);
}

} // namespace
} // namespace gh::scn
