// The golden runs played through the headless driver: a run saved and reloaded in the middle
// goes on exactly as the run without it, and the driver stops at a line it cannot carry out
// with that line's number.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/game_driver.h"
#include "support/golden_diff.h"
#include "support/build_paths.h"

namespace gh {
namespace {

using test::GameDriver;

const std::string REGRESSION = std::string(GRIMHOLLOW_SOURCE_DIR) + "/tests/regression/";

std::vector<std::string> Script_Lines(const std::string& name)
{
    std::ifstream in(REGRESSION + name + "/script.replay");
    std::ostringstream text;
    text << in.rdbuf();
    return test::Split_Lines(text.str());
}

std::string Join(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The transcript without the save and reload commands and what they showed themselves (the
// saved game's start draws its turn and segment again).
std::vector<std::string> Without_Save_Reload(const std::vector<std::string>& transcript)
{
    std::vector<std::string> kept;
    bool skipping = false;
    for (const std::string& line : transcript) {
        if (line.rfind("> ", 0) == 0) skipping = line == "> save" || line == "> reload";
        if (!skipping) kept.push_back(line);
    }
    return kept;
}

TEST(GoldenRun, SavingAndReloadingInTheMiddleChangesNothingThatFollows)
{
    const std::vector<std::string> script = Script_Lines("first_light_full_pass");
    ASSERT_GT(script.size(), 40u);
    GameDriver straight(REGRESSION + "first_light_full_pass");
    ASSERT_TRUE(straight.Run_Script(Join(script))) << straight.error();

    // After the German set-up, after the reinforcements of turn 3, and before the last steps.
    auto line_after = [&](const std::string& marker) {
        for (size_t i = 0; i < script.size(); ++i)
            if (script[i].rfind(marker, 0) == 0) return i + 1;
        return script.size();
    };
    for (size_t cut : {line_after("click 7 12"), line_after("click 4 32"), line_after("next 59")}) {
        ASSERT_LT(cut, script.size());
        std::vector<std::string> reloaded = script;
        reloaded.insert(reloaded.begin() + long(cut), {"save", "reload"});
        GameDriver driver(REGRESSION + "first_light_full_pass");
        ASSERT_TRUE(driver.Run_Script(Join(reloaded))) << driver.error();
        EXPECT_EQ(test::Golden_Diff(straight.transcript(), Without_Save_Reload(driver.transcript()), "the straight run"),
                  "")
            << "save and reload after script line " << cut;
    }
}

struct ScriptError {
    const char* script;
    const char* error;
};

class DriverRefuses : public testing::TestWithParam<ScriptError> {};

TEST_P(DriverRefuses, ALineItCannotCarryOutWithItsNumber)
{
    GameDriver driver;
    EXPECT_FALSE(driver.Run_Script(GetParam().script));
    EXPECT_EQ(driver.error(), GetParam().error);
}

constexpr const char* START = "scenario \"First Light at Hollin Cross\"\n";

INSTANTIATE_TEST_SUITE_P(
    Scripts, DriverRefuses,
    testing::Values(
        ScriptError{"click 3 3\n", "line 1: no game is running (start one with 'scenario' or 'load')"},
        ScriptError{"dice 1\n\nscenario \"No Such Battle\"\n",
                    "line 3: no scenario file " GRIMHOLLOW_RUNTIME_DIR "/Scenarios/No Such Battle.scn"},
        ScriptError{"scenario \"First Light at Hollin Cross\"\n# a comment\nclick 40 3\n",
                    "line 3: hex (40, 3) is off the map"},
        ScriptError{"scenario \"First Light at Hollin Cross\"\nclick 3 -1\n", "line 2: hex (3, -1) is off the map"},
        ScriptError{"scenario \"First Light at Hollin Cross\"\nlines 8\n",
                    "line 2: no line with item code 8 in the set-up tree"},
        ScriptError{"scenario \"First Light at Hollin Cross\"\ncomputer\n",
                    "line 2: the ComputerStep button is not shown"},
        ScriptError{"scenario \"First Light at Hollin Cross\"\npump many\n",
                    "line 2: 'pump' takes an optional step limit"},
        ScriptError{"scenario \"First Light at Hollin Cross\"\nside C computer\n",
                    "line 2: 'side' takes A or B and human or computer"},
        ScriptError{"scenario \"First Light at Hollin Cross\"\noption fog off\n",
                    "line 2: 'option' takes fireInterruption on|off"},
        ScriptError{"scenario \"First Light at Hollin Cross\"\nrclick 3 97\n", "line 2: hex (3, 97) is off the map"},
        ScriptError{"scenario \"First Light at Hollin Cross\"\nbutton StopAfv\n",
                    "line 2: the StopAfv button is not shown"},
        ScriptError{"scenario \"First Light at Hollin Cross\"\nbutton TransferWeapons\n",
                    "line 2: the TransferWeapons button is not shown"},
        ScriptError{"scenario \"First Light at Hollin Cross\"\nanswer yes\nnext\n",
                    "line 2: answer given but no question was asked"},
        ScriptError{"scenario \"First Light at Hollin Cross\"\nfire 3 3\n", "line 2: unknown command 'fire'"},
        ScriptError{"scenario \"First Light at Hollin Cross\"\nreload\n", "line 2: nothing saved to reload"},
        ScriptError{"config sideA=robot\n", "line 1: unknown configuration 'sideA=robot'"}));

// A computer that never hands back to the human fails the run at the input that set it going:
// here both sides are the computer's (its moves wait for the resume where they are seen, and the
// pump presses it), and the cap is lower than the steps of the game.
TEST(DriverPumpsTheComputer, AComputerStillPlayingAtTheCapFailsTheRun)
{
    GameDriver driver;
    driver.computerStepCap = 5;
    EXPECT_FALSE(driver.Run_Script("dice 9\nconfig sideA=human sideB=human fog=off\n"
                                   "scenario \"First Light at Hollin Cross\"\nside A computer\nside B computer\nnext\npump\n"));
    EXPECT_EQ(driver.error(), "line 7: the computer was still playing after 5 steps");
}

// The driver plays what the window plays: the command panel's refresh after a left click also
// resets the movement kind when the player selects a hex the moving side does not hold.
TEST(DriverPlaysThePanel, SelectingAnEnemyHexTakesTheMoveKindBackToMove)
{
    GameDriver driver;
    ASSERT_TRUE(driver.Run_Script("dice 777\nconfig sideA=human sideB=human fog=off\n"
                                  "scenario \"First Light at Hollin Cross\"\n"
                                  "lines 0\nclick 5 20\nnext\nlines 10\nclick 4 26\nnext\nnext 3\n"
                                  "click 4 26\nlines 10\nbutton MoveKindRun\n"))
        << driver.error();
    const CQARVDoc& doc = driver.game().doc;
    ASSERT_EQ(doc.segment, SEG_MOVEMENT_1);
    EXPECT_EQ(doc.moveKindRun, 1);
    ASSERT_TRUE(driver.Run_Line("click 5 20", 1)) << driver.error();
    EXPECT_EQ(doc.moveKindMove, 1);
    EXPECT_EQ(doc.moveKindRun, 0);
}

TEST(GoldenDiff, PointsAtTheFirstDifferingLine)
{
    const std::vector<std::string> expected{"a", "b", "c", "d", "e"};
    const std::vector<std::string> actual{"a", "b", "X", "d", "e"};
    EXPECT_EQ(test::Golden_Diff(expected, expected, "golden"), "");
    EXPECT_EQ(test::Golden_Diff(expected, actual, "golden"),
              "first difference at line 3 of golden\n a\n b\n-c\n+X\n d\n e\nexpected 5 lines, got 5\n");
    EXPECT_EQ(test::Golden_Diff({"a"}, {"a", "b"}, "golden"),
              "first difference at line 2 of golden\n a\n+b\nexpected 1 lines, got 2\n");
}

} // namespace
} // namespace gh
