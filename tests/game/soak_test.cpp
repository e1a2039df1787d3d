// The random player of the soak: its run is a script that the driver plays again exactly, and a
// breach of the game invariants stops it at the input that caused it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "soak/soak_player.h"
#include "support/golden_diff.h"

namespace gh {
namespace {

using test::SoakPlayer;

std::vector<std::string> Without_Answers(const std::vector<std::string>& transcript)
{
    std::vector<std::string> kept;
    for (const std::string& line : transcript)
        if (line.rfind("> answer ", 0) != 0) kept.push_back(line);
    return kept;
}

TEST(Soak, ItsRunPlaysAgainExactlyFromItsScript)
{
    SoakPlayer player({"First Light at Hollin Cross", 7, 150, true, ""});
    ASSERT_TRUE(player.Start()) << player.error();
    while (player.inputs() < 400) ASSERT_TRUE(player.Step()) << player.error();
    player.driver().Finish();

    test::GameDriver replay;
    ASSERT_TRUE(replay.Run_Script(player.script())) << replay.error();
    EXPECT_EQ(test::Golden_Diff(player.driver().transcript(), Without_Answers(replay.transcript()), "soak run"), "");
    EXPECT_EQ(player.driver().transcript().back().rfind("Saved game digest: ", 0), 0u);
}

TEST(Soak, AGameThatIsOverEndsAndTheNextStartsSoThatEveryInputPlays)
{
    SoakPlayer player({"First Light at Hollin Cross", 5, 0, true, ""});
    ASSERT_TRUE(player.Start()) << player.error();
    while (player.inputs() < 30) ASSERT_TRUE(player.Step()) << player.error();
    EXPECT_EQ(player.games(), 1);

    // The variable end: the scenario is over after the next input.
    player.driver().game().doc.scenario.ended = 1;
    ASSERT_TRUE(player.Step()) << player.error();
    EXPECT_EQ(player.games(), 2);
    std::vector<std::string> script = test::Split_Lines(player.script());
    ASSERT_GE(script.size(), 4u);
    EXPECT_EQ(script[script.size() - 4], player.last_input());
    EXPECT_EQ(script[script.size() - 3], "end");
    EXPECT_EQ(script[script.size() - 2].rfind("config sideA=human sideB=human fog=", 0), 0u);
    EXPECT_EQ(script.back(), "scenario \"First Light at Hollin Cross\"");
    EXPECT_TRUE(player.driver().game().ui.gameRunning);
    EXPECT_EQ(player.driver().game().doc.turn, 0);
    EXPECT_EQ(player.driver().game().doc.scenario.ended, 0);

    // The inputs go on in the new game, which plays again from the script (the end set by hand
    // is not in it, the "end" line is).
    while (player.inputs() < 120) ASSERT_TRUE(player.Step()) << player.error();
    player.driver().Finish();
    test::GameDriver replay;
    ASSERT_TRUE(replay.Run_Script(player.script())) << replay.error();
    auto from_end = [](const std::vector<std::string>& transcript) {
        return std::vector<std::string>(std::find(transcript.begin(), transcript.end(), "> end"), transcript.end());
    };
    const std::vector<std::string> played = from_end(player.driver().transcript());
    ASSERT_GT(played.size(), 100u);
    EXPECT_EQ(test::Golden_Diff(played, from_end(Without_Answers(replay.transcript())), "soak run"), "");
}

TEST(Soak, ABreachStopsItAtTheInputWithTheBreachInWords)
{
    SoakPlayer player({"First Light at Hollin Cross", 3, 0, true, ""});
    ASSERT_TRUE(player.Start()) << player.error();
    while (player.inputs() < 20) ASSERT_TRUE(player.Step()) << player.error();

    player.driver().game().doc.units[0].moveFactorsMax = -1.0f;
    EXPECT_FALSE(player.Step());
    EXPECT_EQ(player.inputs(), 21);
    const std::vector<std::string> script = test::Split_Lines(player.script());
    EXPECT_EQ(script.back(), player.last_input());
    EXPECT_EQ(player.error(), "line " + std::to_string(script.size()) + ": game invariants broken:\n  unit 0 has a negative movement factor moveFactorsMax (-1)");
}

} // namespace
} // namespace gh
