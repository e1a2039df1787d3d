#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/game.h"
#include "state/byte_stream.h"
#include "state/document.h"
#include "state/saved_game.h"
#include "state/saved_game_samples.h"
#include "state/scenario_file.h"
#include "state/scenario_file_samples.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

using test::GameFixture;
using test::Record_Image;
using test::Sample_Scenario;

constexpr const char* kOldVersionMessage =
    "Sorry, this is an old version of Grimhollow scenario; it is not compatible with the current Grimhollow engine version.";

// File offsets of the blocks after the version and the postures.
constexpr size_t kHexBlockOffset = 8 + 24;
size_t Unit_Block_Offset(double version) { return kHexBlockOffset + MAP_HEXES * Scenario_Hex_Record_Size(version); }
size_t Header_Offset(double version) { return Scenario_File_Size(version) - 72 - 96; }

template <class T>
void Poke(std::vector<uint8_t>& bytes, size_t offset, T value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

TEST(ScenarioFileLayout, FileSizesByVersion)
{
    struct Row { double version; size_t size; };
    const Row rows[] = {{SCENARIO_VERSION_102, 847960}, {SCENARIO_VERSION_101, 692760}, {SCENARIO_VERSION_0_69, 692760}};
    for (const Row& row : rows) {
        EXPECT_EQ(Scenario_File_Size(row.version), row.size) << row.version;
        EXPECT_EQ(Serialize_Scenario(New_Scenario_File(row.version)).size(), row.size) << row.version;
        EXPECT_EQ(Serialize_Scenario(Sample_Scenario(row.version)).size(), row.size) << row.version;
    }
}

TEST(ScenarioFileLayout, ParseThenSerializeGivesTheSameBytesReservedIncluded)
{
    for (double version : {SCENARIO_VERSION_102, SCENARIO_VERSION_101, SCENARIO_VERSION_0_69}) {
        std::vector<uint8_t> bytes = Serialize_Scenario(Sample_Scenario(version));
        ScenarioParse parse = Parse_Scenario(bytes);
        ASSERT_EQ(parse.outcome, ScenarioParseOutcome::Good) << parse.problem;
        EXPECT_EQ(Serialize_Scenario(parse.file), bytes) << version;
    }
}

TEST(ScenarioFileLayout, TablesMissingFromTheFileStructAreWrittenAsFreeRecords)
{
    ScnData file = Sample_Scenario();
    file.units.resize(3);
    file.afvs.clear();
    std::vector<uint8_t> bytes = Serialize_Scenario(file);
    ASSERT_EQ(bytes.size(), 847960u);
    ScenarioParse parse = Parse_Scenario(bytes);
    ASSERT_EQ(parse.outcome, ScenarioParseOutcome::Good) << parse.problem;
    EXPECT_EQ(parse.file.units[2].id, 2);
    EXPECT_EQ(parse.file.units[3].id, NONE);
    EXPECT_EQ(parse.file.afvs[0].id, NONE);
}

// An empty scenario loads as the reset record: every field the file fills maps back to the field
// it came from, in both directions.
TEST(ScenarioFileLoad, EmptyScenarioGivesTheResetRecord)
{
    GameFixture loaded;
    std::vector<uint8_t> sample = Serialize_Scenario(Sample_Scenario());
    ASSERT_TRUE(Load_Scenario_Data(loaded.game, "maps/sample.scn", sample.data(), sample.size()));
    std::vector<uint8_t> bytes = Serialize_Scenario(New_Scenario_File());
    ASSERT_TRUE(Load_Scenario_Data(loaded.game, "maps/empty.scn", bytes.data(), bytes.size()));
    EXPECT_TRUE(loaded.view.messages.empty());

    GameFixture reset;
    std::strcpy(reset.doc.scenario.scenarioFile, "maps/empty.scn");
    reset.doc.scenarioVersion = 102.0;
    EXPECT_TRUE(Record_Image(loaded.doc) == Record_Image(reset.doc));
}

class ScenarioLoad : public ::testing::Test {
protected:
    GameFixture fx;

    bool Load(const ScnData& file, const std::string& path = "Scenarios/Crossroads.scn")
    {
        std::vector<uint8_t> bytes = Serialize_Scenario(file);
        return Load_Scenario_Data(fx.game, path, bytes.data(), bytes.size());
    }
};

TEST_F(ScenarioLoad, CopiesTheScenarioWithItsDerivedFields)
{
    ASSERT_TRUE(Load(Sample_Scenario()));
    EXPECT_TRUE(fx.view.messages.empty());
    const CQARVDoc& d = fx.doc;

    struct Row { const char* field; long long actual; long long expected; };
    const Row rows[] = {
        {"hex (3, 5) terrain", d.hex(3, 5).terrain, TER_WOODS},
        {"hex (3, 5) units[0]", d.hex(3, 5).units[0], 0},
        {"hex (3, 5) units[1]", d.hex(3, 5).units[1], 1},
        {"hex (3, 5) units[2]", d.hex(3, 5).units[2], NONE},
        {"hex (3, 5) control", d.hex(3, 5).control.v, NAT_GERMAN.v},
        {"hex (3, 5) fowState", d.hex(3, 5).fowState.v, HEX_HIDDEN.v},
        {"hex (3, 5) textStyle", d.hex(3, 5).textStyle, 8001},
        {"hex (3, 5) textColour", d.hex(3, 5).textColour, 8102},
        {"hex (3, 5) setupFacing", d.hex(3, 5).setupFacing, 103},
        {"hex (3, 5) edgeTerrain[2]", d.hex(3, 5).edgeTerrain[2], TER_HILL_2},
        {"hex (3, 5) edgeCover[4]", d.hex(3, 5).edgeCover[4], TER_BRUSH},
        {"hex (3, 5) reserved2[1]", d.hex(3, 5).reserved2[1], 77},
        {"hex (3, 5) reserved12", d.hex(3, 5).reserved12, 66},
        {"hex (3, 5) units2[0] (not in the file)", d.hex(3, 5).units2[0], NONE},
        {"hex (3, 5) screenX (not in the file)", d.hex(3, 5).screenX, 62 * 3 + 31},
        {"hex (12, 30) afv", d.hex(12, 30).afv, 0},
        {"hex (35, 80) onMap", d.hex(35, 80).onMap, 0},
        {"unit 0 oobExcluded (placed)", d.units[0].oobExcluded, 1},
        {"unit 2 oobExcluded (reinforcement)", d.units[2].oobExcluded, 0},
        {"unit 2 entryTurn", d.units[2].entryTurn, 3},
        {"unit 0 experience", d.units[0].experience.v, EXP_VETERAN.v},
        {"unit 0 typeValueA", d.units[0].typeValueA, 31},
        {"unit 0 leaderTypeFlag", d.units[0].leaderTypeFlag, 32},
        {"unit 0 typeValueB", d.units[0].typeValueB, 33},
        {"unit 0 reserved106", d.units[0].reserved106, 34},
        {"unit 0 reserved168", d.units[0].reserved168, 35},
        {"unit 0 supportWeapon", d.units[0].supportWeapon, 0},
        {"unit 1 leadershipDrm", d.units[1].leadershipDrm, -1},
        {"unit 20 ordnance", d.units[20].ordnance, 0},
        {"unit 3 (free) id", d.units[3].id, NONE},
        {"support weapon 0 entryTurn", d.supportWeapons[0].entryTurn, 12},
        {"support weapon 0 reserved132 (in play)", d.supportWeapons[0].reserved132, 1},
        {"support weapon 5 (free) reserved132", d.supportWeapons[5].reserved132, 0},
        {"M19 mortar rof", d.supportWeapons[1].rof, 2},
        {"M2 mortar rof", d.supportWeapons[2].rof, 3},
        {"gun 0 reserved20", d.ordnance[0].reserved20, 21},
        {"gun 0 reserved50", d.ordnance[0].reserved50, 22},
        {"gun 0 reserved204 (in play)", d.ordnance[0].reserved204, 1},
        {"gun 6 reserved204 (not in play)", d.ordnance[6].reserved204, 0},
        {"gun 0 crew", d.ordnance[0].crew, 20},
        {"vehicle 0 fromScenario (placed)", d.afvs[0].fromScenario, 1},
        {"vehicle 1 fromScenario (enters later)", d.afvs[1].fromScenario, 0},
        {"vehicle 0 hullFacing", d.afvs[0].hullFacing, 13},
        {"vehicle 0 bowMg breakdownNumber", d.afvs[0].bowMg.breakdownNumber, 11},
        {"vehicle 0 coaxMg reserved16", d.afvs[0].coaxMg.reserved16, 8},
        {"vehicle 0 aaMg firepower", d.afvs[0].aaMg.firepower, NONE},
        {"vehicle 0 reserved40[0]", d.afvs[0].reserved40[0], 41},
        {"vehicle 0 reserved402", d.afvs[0].reserved402, 42},
        {"vehicle 0 stopped (not in the file)", d.afvs[0].stopped, 1},
        {"scenario turns", d.scenario.turns, 8},
        {"scenario sideB", d.scenario.sideB.v, NAT_AMERICAN.v},
        {"scenario lastTurnEndsEarly", d.scenario.lastTurnEndsEarly, 1},
        {"scenario month", d.scenario.month, 11},
        {"scenario year", d.scenario.year, 1944},
        {"scenario variableEndDr", d.scenario.variableEndDr, 4},
        {"scenario oba[0] moduleType", d.scenario.oba[0].moduleType.v, OBA_GE_80_MTR.v},
        {"scenario oba[1] moduleType", d.scenario.oba[1].moduleType.v, NONE},
        {"scenario oba[2] moduleType", d.scenario.oba[2].moduleType.v, OBA_US_100.v},
        {"scenario oba[2] radio (not in the file)", d.scenario.oba[2].radio, NONE},
        {"scenario dayVisibility", d.scenario.dayVisibility, 12},
        {"scenario reserved144", d.scenario.reserved144, 5},
        {"scenario reserved148", d.scenario.reserved148, 2},
        {"scenario nightVisibility", d.scenario.nightVisibility, 2},
        {"scenario boardRows", d.scenario.boardRows, 2},
        {"scenario boardColumns", d.scenario.boardColumns, 3},
        {"scenario fogOfWar (not in the file)", d.scenario.fogOfWar.v, FOW_ON.v},
        {"postureA", d.postureA.v, POSTURE_HOLD.v},
        {"postureB", d.postureB.v, POSTURE_ADVANCE.v},
        {"exitPoints[4]", d.exitPoints[4], 5},
        {"killPointsA[0]", d.killPointsA[0], 4},
        {"killPointsB[4]", d.killPointsB[4], 7},
        {"outcomeA[0]", d.outcomeA[0], -10},
        {"outcomeB[4]", d.outcomeB[4], 12},
        {"casualtiesA[0] (not in the file)", d.casualtiesA[0], 0},
    };
    for (const Row& row : rows) EXPECT_EQ(row.actual, row.expected) << row.field;

    EXPECT_STREQ(d.hex(3, 5).label, "CC4");
    EXPECT_STREQ(d.hex(3, 5).text, "Church");
    EXPECT_STREQ(d.hex(0, 0).label, "GG1");
    EXPECT_STREQ(d.scenario.title, "Crossroads at Dusk");
    EXPECT_STREQ(d.scenario.scenarioFile, "Scenarios/Crossroads.scn");
    EXPECT_EQ(d.scenarioVersion, 102.0);
    EXPECT_EQ(d.units[0].moveFactorsMax, 4.0f);
    EXPECT_EQ(d.units[0].runMax, 6.0f);
    EXPECT_EQ(d.units[0].runLeft, 9000.0f);  // the file's free value, as written
    EXPECT_EQ(d.afvs[0].movementAllowance, 12.5f);
}

// A gun in play is emplaced unless it stands on a paved road or bridge, or in rubble or a
// building, where it keeps the file's value; a gun not in play keeps it too. Its Smoke and WP
// come from its type.
TEST_F(ScenarioLoad, GunEmplacementAndSpecialAmmunition)
{
    ScnData file = Sample_Scenario();
    file.ordnance[2].emplaced = 1;  // on the paved road: keeps 1
    ASSERT_TRUE(Load(file));

    struct Row { int gun; const char* ground; int emplaced; int smoke; int wp; };
    const Row rows[] = {
        {0, "open ground (US 81mm mortar 3000)", 1, NONE, 8},
        {1, "wood building (German AT gun 1003)", 0, NONE, NONE},
        {2, "paved road, file says 1 (British 4000)", 1, 8, 7},
        {3, "dirt road (German 1001)", 1, 10, NONE},
        {4, "bridge (American 3007)", 0, 7, 8},
        {5, "orchard (Russian 2010)", 1, 8, NONE},
        {6, "open ground, not in play (German 1000)", 0, 8, NONE},
    };
    for (const Row& row : rows) {
        const OrdnanceRecord& gun = fx.doc.ordnance[row.gun];
        EXPECT_EQ(gun.emplaced, row.emplaced) << row.ground;
        EXPECT_EQ(gun.smokeNumber, row.smoke) << row.ground;
        EXPECT_EQ(gun.wpNumber, row.wp) << row.ground;
    }
}

TEST_F(ScenarioLoad, SpecialAmmunitionByGunType)
{
    struct Row { int type; int smoke; int wp; };
    const Row rows[] = {
        {1000, 8, NONE}, {1001, 10, NONE}, {1002, 8, NONE}, {1003, NONE, NONE}, {1006, NONE, NONE},
        {1007, 7, NONE}, {1008, 7, NONE}, {1009, 6, NONE}, {1013, NONE, NONE}, {1014, 8, NONE},
        {1018, 8, NONE}, {1019, NONE, NONE}, {2000, 8, NONE}, {2002, 8, NONE}, {2003, NONE, NONE},
        {2008, NONE, NONE}, {2009, 8, NONE}, {2018, 8, NONE}, {2019, NONE, NONE}, {3000, NONE, 8},
        {3001, NONE, 10}, {3002, NONE, NONE}, {3004, 6, NONE}, {3005, NONE, 8}, {3006, NONE, 8},
        {3007, 7, 8}, {3008, 7, 8}, {3009, NONE, 8}, {3010, 7, 8}, {3011, 7, 8}, {3012, NONE, 8},
        {3013, 7, 8}, {3014, NONE, NONE}, {4000, 8, 7}, {4001, 8, 7}, {4002, NONE, NONE},
        {4007, NONE, 7}, {4008, 8, NONE}, {4009, 8, 7}, {4010, 8, NONE}, {4011, 8, NONE},
        {4012, 8, 7}, {4013, 8, 7}, {4014, NONE, NONE},
    };
    ScnData file = Sample_Scenario();
    for (const Row& row : rows) {
        file.ordnance[6].type = int16_t(row.type);
        file.ordnance[6].nationality = NAT_GERMAN + (row.type / 1000 - 1);
        ASSERT_TRUE(Load(file)) << row.type;
        EXPECT_EQ(fx.doc.ordnance[6].smokeNumber, row.smoke) << row.type;
        EXPECT_EQ(fx.doc.ordnance[6].wpNumber, row.wp) << row.type;
    }
}

// Versions 0.69 and 101 have 152-byte hex records: the fields up to noShade sit at the same
// offsets, the hex text is empty and its style and colour NONE.
TEST_F(ScenarioLoad, OlderVersionsReadShortHexRecordsAtTheirOffsets)
{
    struct Row { double version; const char* text; int style; int colour; };
    const Row rows[] = {
        {SCENARIO_VERSION_0_69, "", NONE, NONE},
        {SCENARIO_VERSION_101, "", NONE, NONE},
        {SCENARIO_VERSION_102, "Mill", 8000, 8103},
    };
    const int x = 7, y = 44;
    for (const Row& row : rows) {
        std::vector<uint8_t> bytes = Serialize_Scenario(New_Scenario_File(row.version));
        size_t hex = kHexBlockOffset + (x * 97 + y) * Scenario_Hex_Record_Size(row.version);
        Poke<int16_t>(bytes, hex + 0, TER_HILL_3);
        Poke<uint16_t>(bytes, hex + 18 + 2 * 9, 0);  // units[9]: unit 0, set up below
        Poke<int32_t>(bytes, hex + 84 + 4 * 5, 105);  // edgeTerrain[5]
        Poke<int32_t>(bytes, hex + 120, 113);         // edgeCover[0]
        Poke<int16_t>(bytes, hex + 144, EXIT_HEX_GE);
        Poke<int32_t>(bytes, hex + 148, 1);           // noShade
        std::memcpy(bytes.data() + hex + 64, "XY9", 4);
        if (row.version == SCENARIO_VERSION_102) {
            std::memcpy(bytes.data() + hex + 152, "Mill", 5);
            Poke<int32_t>(bytes, hex + 184, 8000);
            Poke<int32_t>(bytes, hex + 188, 8103);
        }
        size_t unit = Unit_Block_Offset(row.version);
        Poke<uint16_t>(bytes, unit + 0, 0);
        Poke<int16_t>(bytes, unit + 2, NAT_RUSSIAN.v);
        Poke<uint16_t>(bytes, unit + 6, 25);
        Poke<uint16_t>(bytes, unit + 52, x);
        Poke<uint16_t>(bytes, unit + 54, y);
        Poke<int32_t>(bytes, unit + 56, 1);
        std::memcpy(bytes.data() + Header_Offset(row.version), "Old Mill", 9);

        ASSERT_TRUE(Load_Scenario_Data(fx.game, "old.scn", bytes.data(), bytes.size())) << row.version;
        const HexRecord& h = fx.doc.hex(x, y);
        EXPECT_EQ(h.terrain, TER_HILL_3) << row.version;
        EXPECT_EQ(h.units[9], 0) << row.version;
        EXPECT_EQ(h.edgeTerrain[5], 105) << row.version;
        EXPECT_EQ(h.edgeCover[0], 113) << row.version;
        EXPECT_EQ(h.exitCode, EXIT_HEX_GE) << row.version;
        EXPECT_EQ(h.noShade, 1) << row.version;
        EXPECT_STREQ(h.label, "XY9") << row.version;
        EXPECT_STREQ(h.text, row.text) << row.version;
        EXPECT_EQ(h.textStyle, row.style) << row.version;
        EXPECT_EQ(h.textColour, row.colour) << row.version;
        EXPECT_EQ(fx.doc.units[0].side, NAT_RUSSIAN) << row.version;
        EXPECT_EQ(fx.doc.units[0].hexY, y) << row.version;
        EXPECT_EQ(fx.doc.units[0].oobExcluded, 1) << row.version;
        EXPECT_STREQ(fx.doc.scenario.title, "Old Mill") << row.version;
        EXPECT_EQ(fx.doc.scenarioVersion, row.version);
    }
}

// Texts that fill their whole field arrive without a terminating zero and are cut at the
// field's size.
TEST_F(ScenarioLoad, TextsWithoutTheirZeroAreCutAtTheFieldSize)
{
    ScnData file = Sample_Scenario();
    std::memset(file.header.title, 'T', sizeof file.header.title);
    std::memset(file.hex(3, 5).label, 'L', sizeof file.hex(3, 5).label);
    std::memset(file.hex(3, 5).text, 'x', sizeof file.hex(3, 5).text);
    std::string longPath = "Scenarios/" + std::string(500, 'p') + ".scn";
    ASSERT_TRUE(Load(file, longPath));
    EXPECT_EQ(std::string(fx.doc.scenario.title), std::string(39, 'T'));
    EXPECT_EQ(std::string(fx.doc.hex(3, 5).label), "LLLL");
    EXPECT_EQ(std::string(fx.doc.hex(3, 5).text), std::string(30, 'x'));
    EXPECT_EQ(std::string(fx.doc.scenario.scenarioFile), longPath.substr(0, 399));
}

TEST_F(ScenarioLoad, ReadsTheScenarioPathOfTheRecordFromDisk)
{
    std::string path = ::testing::TempDir() + "scenario_file_test_disk.scn";
    ASSERT_TRUE(Write_File(path, Serialize_Scenario(Sample_Scenario())));
    fx.doc.scenarioPath = path;
    EXPECT_TRUE(Load_Scenario_File(fx.game));
    EXPECT_TRUE(fx.view.messages.empty());
    EXPECT_STREQ(fx.doc.scenario.scenarioFile, path.c_str());
    EXPECT_EQ(fx.doc.units[9].side, NAT_AMERICAN);
    std::remove(path.c_str());
}

// The record's field holds 399 characters of the path; the game keeps the whole path for what
// it reads beside the scenario (its description), and a loaded game the field's part of it.
TEST_F(ScenarioLoad, AScenarioUnderALongPathKeepsItsWholePath)
{
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / std::string(200, 'd') / std::string(200, 'e');
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "Long Battle.scn").string();
    ASSERT_GT(path.size(), 420u);
    ASSERT_TRUE(Write_File(path, Serialize_Scenario(Sample_Scenario())));
    fx.doc.scenarioPath = path;

    ASSERT_TRUE(Load_Scenario_File(fx.game));
    EXPECT_EQ(std::string(fx.doc.scenario.scenarioFile), path.substr(0, 399)) << "the field as it is saved";
    EXPECT_EQ(Scenario_File_Path(fx.doc), path);

    // A game of that scenario saved and loaded where another game was played.
    GameFixture saved, other;
    test::Put_Sample_Game(saved.doc);
    std::memcpy(saved.doc.scenario.scenarioFile, fx.doc.scenario.scenarioFile, sizeof saved.doc.scenario.scenarioFile);
    other.doc.scenarioPath = path.substr(0, 399) + "Another.scn";
    ASSERT_TRUE(Load_Saved_Game(other.game, Saved_Game_Bytes(saved.doc), "long.sav")) << other.view.messages.front();
    EXPECT_EQ(Scenario_File_Path(other.doc), path.substr(0, 399));
    std::filesystem::remove_all(std::filesystem::path(::testing::TempDir()) / std::string(200, 'd'));
}

// A scenario starts a game of its own: the file of the game played before is forgotten, so the
// first save of the new game asks where to put it.
TEST_F(ScenarioLoad, ForgetsTheSavedGameOfTheGameBefore)
{
    fx.doc.savePath = "Save/First Light.sav";
    ASSERT_TRUE(Load(Sample_Scenario()));
    EXPECT_EQ(fx.doc.savePath, "");
}

// More than two radios carried by units of one side: the first such side in the order German,
// Russian, American, British is refused. The map, the forces and the first header fields are in
// place; the date, postures and victory conditions keep their reset values.
TEST_F(ScenarioLoad, MoreThanTwoCarriedRadiosAreRefused)
{
    ScnData file = Sample_Scenario();
    for (int n : {40, 41, 42}) {
        ScnUnitRecord& ru = test::Put_Unit(file, n, NAT_RUSSIAN, UNIT_SQUAD, 22);
        test::Place_Unit(file, ru, 25, 50);
        test::Put_Support_Weapon(file, n, NAT_RUSSIAN, SW_RU_RADIO, n);
    }
    for (int n : {43, 44}) {
        ScnUnitRecord& ge = test::Put_Unit(file, n, NAT_GERMAN, UNIT_SQUAD, 0);
        test::Place_Unit(file, ge, 3, 5);
        test::Put_Support_Weapon(file, n, NAT_GERMAN, SW_GE_RADIO, n);
    }
    EXPECT_FALSE(Load(file));
    EXPECT_EQ(fx.view.messages,
              std::vector<std::string>{"Sorry, GERMAN Side may only have maxium of 2 Radios, one radio per one OBA."});
    EXPECT_EQ(fx.doc.units[44].id, 44);
    EXPECT_EQ(fx.doc.hex(3, 5).terrain, TER_WOODS);
    EXPECT_EQ(fx.doc.scenario.sideB, NAT_AMERICAN);
    EXPECT_EQ(fx.doc.scenario.month, 9);
    EXPECT_EQ(fx.doc.postureA, NONE);
    EXPECT_EQ(fx.doc.exitPoints[0], 0);

    // Without the two extra German radios the Russian side is the one refused.
    file.supportWeapons[43].owner = NONE;
    file.supportWeapons[44].owner = NONE;
    fx.view.messages.clear();
    EXPECT_FALSE(Load(file));
    EXPECT_EQ(fx.view.messages,
              std::vector<std::string>{"Sorry, SOVIET Side may only have maxium of 2 Radios, one radio per one OBA."});

    // Radios lying free do not count.
    for (int n : {40, 41, 42}) file.supportWeapons[n].owner = NONE;
    fx.view.messages.clear();
    EXPECT_TRUE(Load(file));
    EXPECT_TRUE(fx.view.messages.empty());
}

class ScenarioRefusal : public ScenarioLoad {
protected:
    void SetUp() override
    {
        // A game in progress that a refused file must leave exactly as it was.
        ASSERT_TRUE(Load(Sample_Scenario(), "Scenarios/Before.scn"));
        fx.doc.turn = 4;
        fx.doc.units[0].broken = 1;
        fx.doc.swSeen[7] = 1;
        before = Record_Image(fx.doc);
    }

    void Expect_Refused(const std::vector<uint8_t>& bytes, const std::string& message, const std::string& what)
    {
        fx.view.messages.clear();
        EXPECT_FALSE(Load_Scenario_Data(fx.game, "Scenarios/Bad.scn", bytes.data(), bytes.size())) << what;
        EXPECT_EQ(fx.view.messages, std::vector<std::string>{message}) << what;
        EXPECT_TRUE(Record_Image(fx.doc) == before) << what;
    }

    std::vector<uint8_t> before;
};

TEST_F(ScenarioRefusal, UnknownVersionsSayOlderOrNewerAndNameTheFile)
{
    const std::string newer =
        "Sorry, this is a newer version of Grimhollow scenario; it is not compatible with the current Grimhollow engine version.";
    struct Case { double version; std::string message, shown; };
    std::vector<uint8_t> bytes = Serialize_Scenario(Sample_Scenario());
    for (const Case& c : {Case{0.0, kOldVersionMessage, "0"}, Case{0.68, kOldVersionMessage, "0.68"},
                          Case{0.7, kOldVersionMessage, "0.7"}, Case{1.0, kOldVersionMessage, "1"},
                          Case{100.0, kOldVersionMessage, "100"}, Case{101.5, kOldVersionMessage, "101.5"},
                          Case{double(NAN), kOldVersionMessage, "nan"}, Case{102.5, newer, "102.5"},
                          Case{103.0, newer, "103"}, Case{166.0, newer, "166"}}) {
        Poke(bytes, 0, c.version);
        Expect_Refused(bytes, c.message + " The scenario \"Scenarios/Bad.scn\" is of version " + c.shown +
                                  "; this version of Grimhollow reads versions 0.69, 101 and 102.",
                       c.shown);
    }
    // Nothing after the version is read: a bare version is enough.
    std::vector<uint8_t> bare(8);
    Poke(bare, 0, 100.0);
    Expect_Refused(bare, kOldVersionMessage + std::string(" The scenario \"Scenarios/Bad.scn\" is of version 100; this version of Grimhollow reads versions 0.69, 101 and 102."),
                   "version alone");
}

TEST_F(ScenarioRefusal, WrongLengthsAndUnreadableFiles)
{
    std::vector<uint8_t> good = Serialize_Scenario(Sample_Scenario());
    std::vector<uint8_t> shortFile(good.begin(), good.end() - 1);
    Expect_Refused(shortFile, "Cannot load scenario \"Scenarios/Bad.scn\": the file is truncated (847959 of 847960 bytes).",
                   "one byte short");
    std::vector<uint8_t> longFile = good;
    longFile.push_back(0);
    Expect_Refused(longFile, "Cannot load scenario \"Scenarios/Bad.scn\": the file is too long (847961 bytes instead of 847960).",
                   "one byte too many");
    std::vector<uint8_t> old = Serialize_Scenario(Sample_Scenario(SCENARIO_VERSION_101));
    old.resize(100000);
    Expect_Refused(old, "Cannot load scenario \"Scenarios/Bad.scn\": the file is truncated (100000 of 692760 bytes).",
                   "version 101 cut short");
    Expect_Refused(std::vector<uint8_t>(good.begin(), good.begin() + 5),
                   "Cannot load scenario \"Scenarios/Bad.scn\": the file is truncated (5 of at least 8 bytes).",
                   "no whole version");

    fx.view.messages.clear();
    EXPECT_FALSE(Load_Scenario_File(fx.game, "/nonexistent/Missing.scn"));
    EXPECT_EQ(fx.view.messages,
              std::vector<std::string>{"Cannot load scenario \"/nonexistent/Missing.scn\": the file cannot be read (No such file or directory)."});
    EXPECT_TRUE(Record_Image(fx.doc) == before);
}

// Every value that would reach outside its table is refused, with the place and the value named.
TEST_F(ScenarioRefusal, ValuesOutsideTheirTables)
{
    struct Row { const char* fault; std::function<void(ScnData&)> spoil; };
    const Row rows[] = {
        {"unit record 7: number 8 is not its own", [](ScnData& f) { f.units[7].id = 8; }},
        {"unit record 0: number 500 is not its own", [](ScnData& f) { f.units[0].id = 500; }},
        {"support weapon record 3: number 0 is not its own", [](ScnData& f) { f.supportWeapons[3].id = 0; }},
        {"gun record 99: number -1 is not its own", [](ScnData& f) { f.ordnance[99].id = -1; }},
        {"vehicle record 1: number 100 is not its own", [](ScnData& f) { f.afvs[1].id = 100; }},
        {"hex (3, 5): unit 500 does not exist", [](ScnData& f) { f.hex(3, 5).units[2] = 500; }},
        {"hex (39, 96): vehicle 100 does not exist", [](ScnData& f) { f.hex(39, 96).afv = 100; }},
        {"hex (0, 0): controlling side 1999 is unknown", [](ScnData& f) { f.hex(0, 0).control = Nationality{1999}; }},
        {"hex (1, 2): terrain 118 is unknown", [](ScnData& f) { f.hex(1, 2).terrain = 118; }},
        {"hex (1, 2): terrain 9000 is unknown", [](ScnData& f) { f.hex(1, 2).terrain = NONE; }},
        {"hex (1, 2): road 552 is unknown", [](ScnData& f) { f.hex(1, 2).road = 552; }},
        {"hex (1, 2): road 655 is unknown", [](ScnData& f) { f.hex(1, 2).road = 655; }},
        {"hex (1, 2): feature 1102 is unknown", [](ScnData& f) { f.hex(1, 2).feature = 1102; }},
        {"hex (1, 2): feature 4597 is unknown", [](ScnData& f) { f.hex(1, 2).feature = 4597; }},
        {"hex (1, 2): set-up facing 106 is unknown", [](ScnData& f) { f.hex(1, 2).setupFacing = 106; }},
        {"unit record 0: side 2004 is unknown", [](ScnData& f) { f.units[0].side = Nationality{2004}; }},
        {"unit record 1: unit type 82 is unknown", [](ScnData& f) { f.units[1].unitType = 82; }},
        {"unit record 0: hex (40, 5) is off the map", [](ScnData& f) { f.units[0].hexX = 40; }},
        {"unit record 0: hex (9000, 9000) is off the map",
         [](ScnData& f) { f.units[0].hexX = NONE, f.units[0].hexY = NONE; }},
        {"unit record 2: hex (3, 97) is off the map", [](ScnData& f) { f.units[2].hexX = 3, f.units[2].hexY = 97; }},
        {"unit record 0: mission hex (3, 97) is off the map", [](ScnData& f) { f.units[0].missionY = 97; }},
        {"unit record 0: support weapon 100 does not exist", [](ScnData& f) { f.units[0].supportWeapon = 100; }},
        {"unit record 20: gun 100 does not exist", [](ScnData& f) { f.units[20].ordnance = 100; }},
        {"support weapon record 0: nationality 9000 is unknown",
         [](ScnData& f) { f.supportWeapons[0].nationality = NONE; }},
        {"support weapon record 0: type 40 is unknown",
         [](ScnData& f) { f.supportWeapons[0].type = SupportWeaponType{40}; }},
        {"support weapon record 0: owner 500 does not exist", [](ScnData& f) { f.supportWeapons[0].owner = 500; }},
        {"support weapon record 4: hex (3, 9000) is off the map", [](ScnData& f) { f.supportWeapons[4].y = NONE; }},
        {"support weapon record 0: hex (-1, 5) is off the map", [](ScnData& f) { f.supportWeapons[0].x = -1; }},
        {"gun record 0: nationality 2005 is unknown", [](ScnData& f) { f.ordnance[0].nationality = Nationality{2005}; }},
        {"gun record 0: type 1027 is unknown", [](ScnData& f) { f.ordnance[0].type = 1027; }},
        {"gun record 0: type 3020 is unknown", [](ScnData& f) { f.ordnance[0].type = 3020; }},
        {"gun record 0: name row 95 is unknown", [](ScnData& f) { f.ordnance[0].nameIndex = 95; }},
        {"gun record 0: facing 6 is unknown", [](ScnData& f) { f.ordnance[0].facing = 6; }},
        {"gun record 1: crew 500 does not exist", [](ScnData& f) { f.ordnance[1].crew = 500; }},
        {"gun record 2: hex (9000, 20) is off the map", [](ScnData& f) { f.ordnance[2].x = NONE; }},
        {"gun record 6: hex (16, 97) is off the map", [](ScnData& f) { f.ordnance[6].y = 97; }},
        {"vehicle record 0: side 9000 is unknown", [](ScnData& f) { f.afvs[0].side = NONE; }},
        {"vehicle record 0: type 7029 is unknown", [](ScnData& f) { f.afvs[0].typeCode = 7029; }},
        {"vehicle record 0: name row 162 is unknown", [](ScnData& f) { f.afvs[0].nameIndex = 162; }},
        {"vehicle record 0: movement kind 103 is unknown",
         [](ScnData& f) { f.afvs[0].movementKind = MovementKind{103}; }},
        {"vehicle record 0: hull facing 9 is unknown", [](ScnData& f) { f.afvs[0].hullFacing = 9; }},
        {"vehicle record 0: turret facing 6 is unknown", [](ScnData& f) { f.afvs[0].turretFacing = 6; }},
        {"vehicle record 0: hex (12, 9000) is off the map", [](ScnData& f) { f.afvs[0].y = NONE; }},
        {"vehicle record 1: mission hex (40, 0) is off the map", [](ScnData& f) { f.afvs[1].missionX = 40; }},
        {"header: side A 9000 is unknown", [](ScnData& f) { f.header.sideA = NONE; }},
        {"header: side B 1 is unknown", [](ScnData& f) { f.header.sideB = Nationality{1}; }},
        {"header: month 13 is unknown", [](ScnData& f) { f.header.month = 13; }},
        {"header: board rows 4 is unknown", [](ScnData& f) { f.header.boardRows = 4; }},
        {"header: board columns 0 is unknown", [](ScnData& f) { f.header.boardColumns = 0; }},
        {"header: artillery module 5007 is unknown", [](ScnData& f) { f.header.obaModules[3] = ObaModule{5007}; }},
    };
    for (const Row& row : rows) {
        ScnData file = Sample_Scenario();
        row.spoil(file);
        Expect_Refused(Serialize_Scenario(file),
                       std::string("Cannot load scenario \"Scenarios/Bad.scn\": ") + row.fault + ".", row.fault);
    }
}

// A scenario whose game the saved-game reader would refuse is refused at once, in the reader's
// words: otherwise the player could start and save the game but never open the save again.
TEST_F(ScenarioRefusal, GamesWhoseSaveTheReaderWouldRefuse)
{
    struct Row { const char* fault; std::function<void(ScnData&)> spoil; };
    const Row rows[] = {
        {"unit 0 has a negative movement factor runWithLeaderMax (-0.125)",
         [](ScnData& f) { f.units[0].runWithLeaderMax = -0.125f; }},
        {"unit record 1: movement factors left nan is not a finite number",
         [](ScnData& f) { f.units[1].moveFactorsLeft = NAN; }},
        {"vehicle 0 has a negative movement factor movementAllowance (-2)",
         [](ScnData& f) { f.afvs[0].movementAllowance = -2.0f; }},
        // Free records too: the reader checks every record's movement values.
        {"unit record 300: run factors inf is not a finite number", [](ScnData& f) { f.units[300].runMax = INFINITY; }},
        {"vehicle record 60: movement points left nan is not a finite number",
         [](ScnData& f) { f.afvs[60].mpLeft = NAN; }},
        {"hex (2, 2) lists unit 499, whose record is not in use", [](ScnData& f) { f.hex(2, 2).units[9] = 499; }},
        {"hex (4, 4) lists unit 2, which is not on the map", [](ScnData& f) { f.hex(4, 4).units[0] = 2; }},
        {"unit 0 is listed in hex (3, 5) and in hex (4, 4)", [](ScnData& f) { f.hex(4, 4).units[0] = 0; }},
        {"hex (3, 5) lists unit 0, which stands in hex (4, 4)", [](ScnData& f) { f.units[0].hexX = f.units[0].hexY = 4; }},
        {"unit 2 is on the map in hex (6, 7) but not listed there",
         [](ScnData& f) { f.units[2].onMap = 1, f.units[2].hexX = 6, f.units[2].hexY = 7; }},
        {"hex (4, 4) lists vehicle 1, which is not on the map", [](ScnData& f) { f.hex(4, 4).afv = 1; }},
        {"support weapon 0 in play is owned by unit 2, which is not on the map",
         [](ScnData& f) { f.supportWeapons[0].owner = 2; }},
        {"support weapon 0 in hex (3, 5) is owned by unit 9 in hex (20, 40)",
         [](ScnData& f) { f.supportWeapons[0].owner = 9; }},
        // A carried weapon lies where its carrier stands.
        {"support weapon 0 in hex (9000, 9000) is owned by unit 0 in hex (3, 5)",
         [](ScnData& f) { f.supportWeapons[0].x = f.supportWeapons[0].y = NONE; }},
        {"gun 0 is manned by unit 21, whose gun is 1", [](ScnData& f) { f.ordnance[0].crew = 21; }},
        {"unit 9 mans gun 7, whose record is not in use", [](ScnData& f) { f.units[9].ordnance = 7; }},
        {"the sides 2000 and 2000 are not two nationalities", [](ScnData& f) { f.header.sideB = NAT_GERMAN; }},
        {"turn 0 is outside the scenario's -1 turns", [](ScnData& f) { f.header.turns = -1; }},
    };
    for (const Row& row : rows) {
        ScnData file = Sample_Scenario();
        row.spoil(file);
        Expect_Refused(Serialize_Scenario(file),
                       std::string("Cannot load scenario \"Scenarios/Bad.scn\": ") + row.fault + ".", row.fault);
    }
}

// Values a free record holds are never read, and references and hexes may be NONE: such files load.
TEST_F(ScenarioRefusal, FreeRecordsAndNoneReferencesAreAccepted)
{
    ScnData file = Sample_Scenario();
    file.units[300].side = Nationality{1234};
    file.units[300].hexX = 60000;
    file.supportWeapons[50].type = SupportWeaponType{-5};
    file.ordnance[50].x = 500;
    file.afvs[50].nameIndex = -1;
    file.units[2].hexX = file.units[2].hexY = NONE;   // off the map, not placed
    file.units[2].missionX = file.units[2].missionY = NONE;
    file.ordnance[6].x = file.ordnance[6].y = NONE;    // not in play
    file.afvs[1].turretFacing = NONE;
    std::vector<uint8_t> bytes = Serialize_Scenario(file);
    EXPECT_TRUE(Load_Scenario_Data(fx.game, "Scenarios/Free.scn", bytes.data(), bytes.size()));
    EXPECT_TRUE(fx.view.messages.empty());
}

} // namespace
} // namespace gh
