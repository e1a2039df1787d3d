// The game start on the engine side: a new game from each shipped scenario with the player
// configuration, the refusals that bring the scenario manager back, and saved games going on
// from their segment.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

#include "session/configuration_preselection.h"
#include "session/game_start.h"
#include "session/save_game.h"
#include "state/saved_game.h"
#include "support/game_fixture.h"
#include "support/los_fixture.h"
#include "support/build_paths.h"

namespace gh {
namespace {

namespace fs = std::filesystem;
using test::GameFixture;
using test::Game_Sprite_Sheet;

// GRIMHOLLOW_RUNTIME_DIR comes from the build; every scenario path is this folder plus a name and
// ".scn".
const std::string SCENARIOS = std::string(GRIMHOLLOW_RUNTIME_DIR) + "/Scenarios/";

// Counts the hexes of the whole map whose fog-of-war state equals the given one; each comparison
// adds 0 or 1.
int Hexes_In_State(const CQARVDoc& doc, HexVisibility state)
{
    int count = 0;
    for (const auto& column : doc.hexes)
        for (const HexRecord& hex : column) count += hex.fowState == state;
    return count;
}

std::string Title(const CQARVDoc& doc) { return std::string(doc.scenario.title); }

// A file of the test's own in the system's temporary folder, removed at the end.
struct TempFile {
    std::string path;
    // The process id and the running test's name go into the file name, so tests in parallel
    // processes and different tests never share a file.
    explicit TempFile(const std::string& name)
        : path((fs::temp_directory_path() /
                ("grimhollow_session_" + std::to_string(getpid()) + "_" +
                 testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + name))
                   .string()) {}
    // The return value of std::remove is not checked, so a file that was never written causes no
    // failure here.
    ~TempFile() { std::remove(path.c_str()); }
};

// The parameter is a scenario's file name without its folder and extension.
class ShippedScenario : public testing::TestWithParam<const char*> {};

TEST_P(ShippedScenario, StartsInSideASetUpOfTurnZeroWithoutAMessage)
{
    GameFixture f;
    const std::string path = SCENARIOS + GetParam() + ".scn";

    // ASSERT stops the test here, so the checks below never read a record from a start that
    // failed.
    ASSERT_EQ(Start_New_Game(f.game, path, Game_Sprite_Sheet()), SessionStart::Started);

    const CQARVDoc& doc = f.doc;
    EXPECT_TRUE(f.view.messages.empty());
    EXPECT_EQ(doc.scenarioPath, path);
    EXPECT_EQ(doc.turn, 0);
    EXPECT_EQ(doc.turnLimit, doc.scenario.turns);
    EXPECT_GT(doc.turnLimit, 0);
    // A new game opens in side A's set-up with side B's set-up as the next segment, and side A is
    // the phasing side.
    EXPECT_EQ(doc.segment, SEG_SETUP_A);
    EXPECT_EQ(doc.nextSegment, SEG_SETUP_B);
    EXPECT_EQ(doc.phasingSide, doc.scenario.sideA);
    EXPECT_EQ(doc.otherSide, doc.scenario.sideB);
    EXPECT_NE(doc.scenario.sideA, doc.scenario.sideB);
    // Without an answer from the stub view, the preselected configuration seats two humans.
    EXPECT_EQ(doc.controllerA, CTRL_HUMAN);
    EXPECT_EQ(doc.controllerB, CTRL_HUMAN);
    EXPECT_EQ(doc.rallyPending, 1);
    EXPECT_EQ(doc.lastTurnEndsEarly, doc.scenario.lastTurnEndsEarly);
    EXPECT_EQ(doc.scenario.currentVisibility, doc.scenario.dayVisibility);
    EXPECT_EQ(doc.scenario.fogOfWar, FOW_ON);
    // With fog of war on, every hex of the map starts hidden.
    EXPECT_EQ(Hexes_In_State(doc, HEX_HIDDEN), MAP_HEXES);
    EXPECT_EQ(doc.scenario.contentsHidden, 0);
    EXPECT_EQ(doc.pathQuality, PATH_HIGH);
    EXPECT_EQ(doc.losQuality, LOS_FINE);
    EXPECT_TRUE(f.game.ui.gameRunning);
    EXPECT_TRUE(f.game.los.built());
    // The document title is set exactly once, to the scenario's title.
    EXPECT_EQ(f.view.titles, std::vector<std::string>{Title(doc)});
    EXPECT_FALSE(Title(doc).empty());
}

// Test names must be identifiers, so the generator keeps only letters and digits: "Ice on the
// Vessna" becomes "IceontheVessna".
INSTANTIATE_TEST_SUITE_P(GameStart, ShippedScenario,
                         testing::Values("First Light at Hollin Cross", "Ice on the Vessna",
                                         "The Brennmark Crossroads", "The Hohenkamm Crags",
                                         "The Lanes of Beauclerc"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name;
                             for (const char* c = info.param; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

const std::string FIRST_LIGHT = SCENARIOS + "First Light at Hollin Cross.scn";

TEST(GameStart, ShowsTheNewGameInItsOrder)
{
    GameFixture f;
    ASSERT_EQ(Start_New_Game(f.game, FIRST_LIGHT, Game_Sprite_Sheet()), SessionStart::Started);
    // The header call carries side A's value and the number the view receives for the set-up
    // segment.
    const std::string header = "Draw_Turn_Segment_Header: " + std::to_string(f.doc.scenario.sideA.v) + " 6000";
    // The two rolls are read back from the recorded request, so this list holds for any dice
    // state; the order is first draw, configuration, options, title, set-up tree, header, turn
    // message, Next button, command buttons.
    const std::vector<std::string> expected = {
        "Draw_Map",
        "Ask_Player_Configuration: " + std::to_string(f.view.configurationRequests[0].rollA) + " " +
            std::to_string(f.view.configurationRequests[0].rollB),
        "Load_Options", "Draw_Map", "Set_Document_Title: First Light at Hollin Cross",
        "Refresh_Setup_Tree", header, "Draw_Map", "Show_Turn_Message_Window",
        "Show_Next_Segment_Button", "Update_Command_Buttons", "Draw_Map",
    };
    EXPECT_EQ(f.view.calls, expected);
}

TEST(GameStart, RollsTheActivationDiceSideAFirstAndPreselectsTheirNumbers)
{
    // For each state, a second Dice with the same state gives the first two rolls, and the start
    // is expected to draw side A's roll before side B's.
    for (uint16_t state : {uint16_t(1), uint16_t(77), uint16_t(4242)}) {
        GameFixture f(state);
        Dice same{[] { return 0u; }};
        same.set_state(state);
        const int rollA = same.Roll_Die(6), rollB = same.Roll_Die(6);

        Start_New_Game(f.game, FIRST_LIGHT, Game_Sprite_Sheet());

        ASSERT_EQ(f.view.configurationRequests.size(), 1u);
        const PlayerConfiguration& asked = f.view.configurationRequests[0];
        EXPECT_EQ(asked.rollA, rollA) << state;
        EXPECT_EQ(asked.rollB, rollB) << state;
        EXPECT_EQ(f.doc.activationA, 2 + Activation_Line(rollA, 0)) << state;
        EXPECT_EQ(f.doc.activationB, 2 + Activation_Line(rollB, 0)) << state;
    }
}

TEST(GameStart, CopiesThePlayersChoicesIntoTheRecord)
{
    GameFixture f;
    PlayerConfiguration choices;
    choices.controllerA = CTRL_COMPUTER;
    choices.controllerB = CTRL_HUMAN;
    choices.activationA = 5;
    choices.activationB = 3;
    choices.difficulty = DIFF_VERY_HARD;
    choices.fogOfWar = FOW_OFF;
    choices.radiolessRule = 1;
    choices.pathQuality = PATH_LOW;
    choices.losQuality = LOS_QUICK;
    choices.randomVisibility = true;
    choices.endWhenSideEliminated = true;
    // The stub view hands this queued answer back in place of the preselection, and the start
    // copies each field into the record.
    f.view.configurationAnswers.push_back(choices);

    ASSERT_EQ(Start_New_Game(f.game, FIRST_LIGHT, Game_Sprite_Sheet()), SessionStart::Started);

    const CQARVDoc& doc = f.doc;
    EXPECT_EQ(doc.controllerA, CTRL_COMPUTER);
    EXPECT_EQ(doc.controllerB, CTRL_HUMAN);
    EXPECT_EQ(doc.activationA, 5);
    EXPECT_EQ(doc.activationB, 3);
    EXPECT_EQ(doc.difficulty, DIFF_VERY_HARD);
    EXPECT_EQ(doc.scenario.fogOfWar, FOW_OFF);
    EXPECT_EQ(doc.radiolessRule, 1);
    EXPECT_EQ(doc.pathQuality, PATH_LOW);
    EXPECT_EQ(doc.losQuality, LOS_QUICK);
    EXPECT_EQ(doc.scenario.randomVisibility, 1);
    EXPECT_EQ(doc.endWhenSideEliminated, 1);
    // Fog of war off: every hex is seen from the start.
    EXPECT_EQ(Hexes_In_State(doc, HEX_SEEN), MAP_HEXES);
}

TEST(GameStart, UncheckedOptionalRulesLeaveTheScenariosValues)
{
    GameFixture f;
    // A default configuration has both optional rules unchecked, and the scenario's own 0 values
    // stay.
    f.view.configurationAnswers.push_back(PlayerConfiguration{});
    Start_New_Game(f.game, FIRST_LIGHT, Game_Sprite_Sheet());
    EXPECT_EQ(f.doc.scenario.randomVisibility, 0);
    EXPECT_EQ(f.doc.endWhenSideEliminated, 0);
}

TEST(GameStart, AnUnreadableScenarioIsReportedAndTheManagerComesBack)
{
    GameFixture f;
    // Turn 7 marks the record, so the check below shows that a failed load leaves it as it was.
    f.doc.turn = 7;
    const std::string path = SCENARIOS + "No Such Battle.scn";

    EXPECT_EQ(Start_New_Game(f.game, path, Game_Sprite_Sheet()), SessionStart::StartAgain);

    EXPECT_EQ(f.view.messages,
              std::vector<std::string>{"Cannot load scenario \"" + path + "\": the file cannot be read (No such file or directory)."});
    EXPECT_TRUE(f.view.configurationRequests.empty());
    EXPECT_EQ(f.doc.turn, 7) << "the record stays as it was";
    EXPECT_FALSE(f.game.ui.gameRunning);
}

TEST(GameStart, AScenarioOfAnotherVersionIsRefused)
{
    GameFixture f;
    TempFile file("old.scn");
    // A file of sixteen zero bytes, which the refusal reports as version 0, one the engine does
    // not read.
    std::ofstream(file.path, std::ios::binary) << std::string(16, '\0');

    EXPECT_EQ(Start_New_Game(f.game, file.path, Game_Sprite_Sheet()), SessionStart::StartAgain);
    EXPECT_EQ(f.view.messages,
              std::vector<std::string>{"Sorry, this is an old version of Grimhollow scenario; it is not compatible with the current Grimhollow engine version."
                                       " The scenario \"" + file.path + "\" is of version 0; this version of Grimhollow reads versions 0.69, 101 and 102."});
}

// --- saved games

struct SavedGameStart : testing::Test {
    TempFile file{"game.sav"};

    // A new game of the first scenario moved on to `segment` and saved.
    void Save_Game_In(Segment segment, Nationality phasing = NONE)
    {
        GameFixture source;
        Start_New_Game(source.game, FIRST_LIGHT, Game_Sprite_Sheet());
        source.doc.segment = segment;
        source.doc.turn = 2;
        if (!(phasing == NONE)) source.doc.phasingSide = phasing;
        ASSERT_TRUE(Save_Game_File(source.game, file.path));
    }
};

TEST_F(SavedGameStart, GoesOnFromTheSavedSegment)
{
    Save_Game_In(SEG_ROUT_1A);
    GameFixture f;
    // The loaded game replaces this path with the path of the file it came from.
    f.doc.savePath = "elsewhere.sav";

    ASSERT_EQ(Start_Saved_Game(f.game, file.path, Game_Sprite_Sheet()), SessionStart::Started);

    EXPECT_TRUE(f.view.messages.empty());
    EXPECT_EQ(f.doc.savePath, file.path);
    EXPECT_EQ(f.doc.turn, 2);
    EXPECT_EQ(f.doc.segment, SEG_ROUT_1A);
    EXPECT_EQ(f.doc.radioLimitExceeded, 0);
    EXPECT_TRUE(f.game.ui.gameRunning);
    EXPECT_TRUE(f.game.los.built());
    // A saved game skips the configuration request and shows its header before the set-up tree,
    // unlike a new game.
    const std::string header = "Draw_Turn_Segment_Header: " + std::to_string(f.doc.phasingSide.v) + " 6009";
    EXPECT_EQ(f.view.calls, (std::vector<std::string>{
                                "Draw_Map", "Load_Options", "Draw_Map",
                                "Set_Document_Title: First Light at Hollin Cross", header,
                                "Refresh_Setup_Tree", "Show_Next_Segment_Button",
                                "Update_Command_Buttons", "Draw_Map"}));
}

TEST_F(SavedGameStart, RecomputesFogOfWarOutsideThePlacementSegments)
{
    struct Case {
        Segment segment;
        bool recomputed;
    };
    // The two set-up and reinforcement segments keep the saved fog of war, while a rout segment
    // recomputes it.
    const Case cases[] = {
        {SEG_SETUP_B, false}, {SEG_REINFORCEMENTS_2, false}, {SEG_ROUT_2B, true},
    };
    for (const Case& c : cases) {
        // Each case saves over the same file before loading it into a fresh fixture.
        Save_Game_In(c.segment);
        GameFixture f;
        // -1 is a marker: the recompute restarts the count, so a count still at -1 means no
        // recompute happened.
        f.game.ui.losCheckCount = -1;  // the recompute restarts the count
        ASSERT_EQ(Start_Saved_Game(f.game, file.path, Game_Sprite_Sheet()), SessionStart::Started);
        EXPECT_EQ(f.game.ui.losCheckCount != -1, c.recomputed) << c.segment.v;
    }
}

TEST_F(SavedGameStart, TheRoutToolOptionTakesThePlaceOfTheRedraw)
{
    Save_Game_In(SEG_ROUT_1A);
    GameFixture off, on;
    on.game.ui.optRoutTool = true;
    Start_Saved_Game(off.game, file.path, Game_Sprite_Sheet());
    Start_Saved_Game(on.game, file.path, Game_Sprite_Sheet());
    // Both loads draw the map three times; with the option on, the rout obligations make one of
    // those draws in place of the plain redraw.
    EXPECT_EQ(off.view.drawMapCount, 3);
    // The rout obligations clear the Rout Tool's marks and draw the map themselves.
    EXPECT_EQ(on.view.drawMapCount, 3);
}

TEST_F(SavedGameStart, AFileThatCannotBeOpenedStartsNoGame)
{
    GameFixture f;
    const std::string path = file.path + ".missing";
    // A file that cannot be opened gives NoGame with one message, not StartAgain, and leaves the
    // game stopped.
    EXPECT_EQ(Start_Saved_Game(f.game, path, Game_Sprite_Sheet()), SessionStart::NoGame);
    EXPECT_EQ(f.view.messages.size(), 1u);
    EXPECT_FALSE(f.game.ui.gameRunning);
}

TEST_F(SavedGameStart, TooManyRadiosBringTheManagerBack)
{
    {
        GameFixture source;
        Start_New_Game(source.game, FIRST_LIGHT, Game_Sprite_Sheet());
        // Three German radios, records 90 to 92, go into the saved game; loading it refuses the
        // game because a side may have at most two.
        for (int number = 90; number < 93; ++number) {
            SupportWeaponRecord& radio = source.doc.supportWeapons[number];
            radio.id = int16_t(number);
            radio.type = SW_GE_RADIO;
            radio.nationality = NAT_GERMAN;
            radio.owner = 0;
        }
        ASSERT_TRUE(Save_Game_File(source.game, file.path));
    }
    GameFixture f;
    EXPECT_EQ(Start_Saved_Game(f.game, file.path, Game_Sprite_Sheet()), SessionStart::StartAgain);
    EXPECT_EQ(f.view.messages, std::vector<std::string>{
                                   "Sorry, GERMAN Side may only have maxium of 2 Radios, one radio per one OBA."});
    EXPECT_FALSE(f.game.ui.gameRunning);
}

// --- pieces of the start

TEST(GameStart, SelectsTheLastRowsFirstMovementMark)
{
    GameFixture f;
    // Marks at (3, 5), (2, 9) and (7, 9): the last row is 9, and its first mark by x is (2, 9),
    // which gets selected with the area display turned on.
    f.doc.hex(3, 5).moveMark = 1;
    f.doc.hex(2, 9).moveMark = 1;
    f.doc.hex(7, 9).moveMark = 1;
    Select_Moving_Stack_Hex(f.game);
    EXPECT_EQ(f.game.ui.selectedHex, (HexPair{2, 9}));
    EXPECT_EQ(f.doc.areaDisplay, 1);

    GameFixture none;
    // With no mark anywhere the selection stays at (4, 4) and the area display stays off.
    none.game.ui.selectedHex = {4, 4};
    Select_Moving_Stack_Hex(none.game);
    EXPECT_EQ(none.game.ui.selectedHex, (HexPair{4, 4}));
    EXPECT_EQ(none.doc.areaDisplay, 0);
}

TEST(PlayerConfiguration, ActivationDicePreselectTheirLines)
{
    const int expectedNumber[] = {2, 3, 3, 4, 4, 5};
    for (int roll = 1; roll <= 6; ++roll) EXPECT_EQ(2 + Activation_Line(roll, 0), expectedNumber[roll - 1]) << roll;
    // A roll outside 1 to 6 gives back the second argument unchanged.
    EXPECT_EQ(Activation_Line(0, 2), 2);
    EXPECT_EQ(Activation_Line(7, 3), 3);
}

TEST(PlayerConfiguration, DifficultyLevelsAndCodes)
{
    // Levels 0 to 3 map to the four codes in order and back; level 4 falls back to DIFF_NORMAL.
    const Difficulty codes[] = {DIFF_EASY, DIFF_NORMAL, DIFF_HARD, DIFF_VERY_HARD};
    for (int level = 0; level < 4; ++level) {
        EXPECT_EQ(Difficulty_Level(codes[level]), level);
        EXPECT_EQ(Difficulty_Of_Level(level), codes[level]);
    }
    EXPECT_EQ(Difficulty_Of_Level(4), DIFF_NORMAL);
}

TEST(PlayerConfiguration, RadiolessRuleNeedsARussianSideAndTwoRadiolessVehicles)
{
    struct Case {
        const char* name;
        Nationality sideA, sideB;
        int russianRadioless, germanRadioless;
        bool offered;
    };
    // The rule is offered when either side is Russian and at least two Russian vehicles lack a
    // radio; German radioless vehicles do not count.
    const Case cases[] = {
        {"one Russian vehicle", NAT_GERMAN, NAT_RUSSIAN, 1, 3, false},
        {"two Russian vehicles", NAT_GERMAN, NAT_RUSSIAN, 2, 0, true},
        {"Russian side A", NAT_RUSSIAN, NAT_GERMAN, 3, 0, true},
        {"no Russian side", NAT_GERMAN, NAT_AMERICAN, 2, 0, false},
    };
    for (const Case& c : cases) {
        GameFixture f;
        f.doc.scenario.sideA = c.sideA;
        f.doc.scenario.sideB = c.sideB;
        int n = 0;
        for (int i = 0; i < c.russianRadioless; ++i, ++n) {
            f.doc.afvs[n].radioless = 1;
            f.doc.afvs[n].side = NAT_RUSSIAN;
        }
        for (int i = 0; i < c.germanRadioless; ++i, ++n) {
            f.doc.afvs[n].radioless = 1;
            f.doc.afvs[n].side = NAT_GERMAN;
        }
        // This vehicle has a radio, so the count has to leave it out.
        f.doc.afvs[n].side = NAT_RUSSIAN;  // a Russian vehicle with a radio
        EXPECT_EQ(Radioless_Russian_Vehicles(f.doc), c.russianRadioless) << c.name;
        EXPECT_EQ(Radioless_Rule_Offered(f.doc), c.offered) << c.name;
        // The preselection turns the rule on exactly when it is offered.
        EXPECT_EQ(Preselected_Configuration(f.doc, 1, 6, 2).radiolessRule, c.offered ? 1 : 0) << c.name;
    }
}

TEST(PlayerConfiguration, PreselectionIsWhatTheDialogFirstShows)
{
    GameFixture f;
    // Rolls 3 and 6 give activations 2 + 1 = 3 and 2 + 3 = 5, and level 2 gives DIFF_HARD, the
    // same as Difficulty_Of_Level(2).
    const PlayerConfiguration c = Preselected_Configuration(f.doc, 3, 6, 2);
    EXPECT_EQ(c.rollA, 3);
    EXPECT_EQ(c.rollB, 6);
    EXPECT_EQ(c.controllerA, CTRL_HUMAN);
    EXPECT_EQ(c.controllerB, CTRL_HUMAN);
    EXPECT_EQ(c.activationA, 3);
    EXPECT_EQ(c.activationB, 5);
    EXPECT_EQ(c.difficulty, DIFF_HARD);
    EXPECT_EQ(c.fogOfWar, FOW_ON);
    EXPECT_EQ(c.pathQuality, PATH_HIGH);
    EXPECT_EQ(c.losQuality, LOS_FINE);
    EXPECT_FALSE(c.randomVisibility);
    EXPECT_FALSE(c.endWhenSideEliminated);
}

} // namespace
} // namespace gh
