// The built program answers its command line as a Linux program does: --help and --version print
// to the standard output and end with status 0, an unknown option, a missing value or a word that
// is not a saved game is named on the standard error with the usage and ends with status 2, all
// before the window system is reached (no display: over ssh without X), and a start that needs
// the display it has not got says so and ends with status 1; a saved game named on the command
// line, with Qt's own -platform option beside it, is still opened and played.

#include <string>
#include <vector>

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/command_line.h"
#include "session/save_game.h"
#include "state/saved_game_samples.h"
#include "support/build_paths.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

struct ProgramRun {
    int status = -1;
    bool crashed = false;
    std::string standardOutput;
    std::string standardError;
};

// The program with no display of any kind: the X11 platform named, or no platform at all (the
// desktop's own, X11 or Wayland), with no X server or Wayland compositor to reach.
QProcessEnvironment Without_Display(const char* platform = "xcb")
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM"})
        environment.remove(name);
    if (platform) environment.insert("QT_QPA_PLATFORM", platform);
    environment.insert("SDL_AUDIODRIVER", "dummy");
    return environment;
}

const std::string NO_DISPLAY = "grimhollow: Grimhollow needs a display to show its window, and none is named "
                               "(DISPLAY for X11, WAYLAND_DISPLAY for Wayland). Start it from a desktop session.\n";

ProgramRun Run_Program(const QStringList& arguments, const QProcessEnvironment& environment, int timeoutMs)
{
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(GRIMHOLLOW_RUNTIME_DIR "/grimhollow", arguments);
    ProgramRun run;
    if (!program.waitForFinished(timeoutMs)) {
        program.kill();
        program.waitForFinished();
        ADD_FAILURE() << "the program still ran after " << timeoutMs << " ms";
    }
    run.crashed = program.exitStatus() == QProcess::CrashExit;
    run.status = program.exitCode();
    run.standardOutput = program.readAllStandardOutput().toStdString();
    run.standardError = program.readAllStandardError().toStdString();
    return run;
}

struct AnswerCase {
    QStringList arguments;
    int status;
    std::string standardOutput;
    std::string standardError;
};

TEST(ProgramCommandLine, AnswersWithoutADisplay)
{
    const AnswerCase cases[] = {
        {{"--help"}, 0, Help_Text(), ""},
        {{"--version"}, 0, "Grimhollow 0.1\n", ""},
        {{"-platform", "offscreen", "--help"}, 0, Help_Text(), ""},
        {{"--bogus"}, 2, "", "grimhollow: Unknown option 'bogus'.\n" + Usage_Text()},
        {{"--grab"}, 2, "", "grimhollow: Missing value after '--grab'.\n" + Usage_Text()},
        {{"--scenario", "S.scn", "--at", "12"}, 2, "", "grimhollow: Missing value after '--at 12'.\n" + Usage_Text()},
        {{"Save/Game.sv"}, 2, "",
         "grimhollow: Unknown argument 'Save/Game.sv': a saved game's name ends in .sav.\n" + Usage_Text()},
        {{"--at", "12", "5"}, 2, "", "grimhollow: Option '--at' needs '--scenario'.\n" + Usage_Text()},
        // The game itself needs a display: it says so, rather than let the window system abort it.
        {{}, 1, "", NO_DISPLAY},
        {{"Save/Game.sav"}, 1, "", NO_DISPLAY},
    };
    for (const char* platform : {"xcb", static_cast<const char*>(nullptr)})
        for (const AnswerCase& c : cases) {
            const ProgramRun run = Run_Program(c.arguments, Without_Display(platform), 20000);
            const std::string named = c.arguments.join(' ').toStdString() + " QT_QPA_PLATFORM=" + (platform ? platform : "");
            EXPECT_FALSE(run.crashed) << named << ": " << run.standardError;
            EXPECT_EQ(run.status, c.status) << named;
            EXPECT_EQ(run.standardOutput, c.standardOutput) << named;
            EXPECT_EQ(run.standardError, c.standardError) << named;
        }
}

// The game starts from its build folder on Qt's offscreen platform, named by -platform on the
// command line alone, opens the saved game and plays it once the splash has gone; SIGTERM then
// ends it.
// The names are those the desktop hands over: the whole path, the letters of ".sav" in any case.
class ProgramCommandLineSavedGame : public testing::TestWithParam<const char*> {};

TEST_P(ProgramCommandLineSavedGame, OpensTheSavedGameItNamesBesideQtsOwnOptions)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString saved = scratch.filePath(GetParam());
    test::GameFixture fixture;
    test::Put_Sample_Game(fixture.doc);
    ASSERT_TRUE(Save_Game_File(fixture.game, saved.toStdString()));

    QProcessEnvironment environment = Without_Display(nullptr);
    environment.insert("QT_LOGGING_RULES", "grimhollow.savedgame.info=true");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(GRIMHOLLOW_RUNTIME_DIR "/grimhollow", {"-platform", "offscreen", saved});
    const std::string opened = "grimhollow.savedgame: opened the saved game " + saved.toStdString() + "\n";
    std::string standardError;
    QElapsedTimer waited;
    waited.start();
    while (standardError.find(opened) == std::string::npos && program.state() != QProcess::NotRunning &&
           waited.elapsed() < 60000) {
        program.waitForReadyRead(1000);
        standardError += program.readAllStandardError().toStdString();
    }
    program.terminate();
    ASSERT_TRUE(program.waitForFinished(20000)) << standardError;
    standardError += program.readAllStandardError().toStdString();

    EXPECT_NE(standardError.find(opened), std::string::npos) << standardError;
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << standardError;
    EXPECT_EQ(program.exitCode(), 0) << standardError;
    EXPECT_EQ(program.readAllStandardOutput().toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(DesktopNames, ProgramCommandLineSavedGame,
                         testing::Values("Battle.sav", "Hollin Cross, turn 3.SAV"));

} // namespace
} // namespace gh
