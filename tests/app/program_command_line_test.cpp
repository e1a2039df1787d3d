// The built program answers its command line as a Linux program does: --help and --version print
// to the standard output and end with status 0, an unknown option, a missing value or a word that
// is not a saved game is named on the standard error with the usage and ends with status 2, all
// before the window system is reached (no display: over ssh without X), and a start that needs
// the display it has not got, or names one the window system cannot reach, says so and ends with
// status 1; a saved game named on the command line, with Qt's own -platform option beside it, is
// still opened and played.

#include <string>
#include <utility>
#include <vector>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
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
// desktop's own, X11 or Wayland), with no X server or Wayland compositor to reach, whatever the
// session the tests run in.
QProcessEnvironment Without_Display(const char* platform = "xcb")
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_RUNTIME_DIR", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"})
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
        // On a platform that needs no display these would start: a picture never taken, a map
        // shown from a row nobody gave.
        {{"-platform", "offscreen", "--grab", "shot.png", "--grab-delay", "-5"}, 2, "",
         "grimhollow: Option '--grab-delay' needs a whole number, 0 or more, not '-5'.\n" + Usage_Text()},
        {{"-platform", "offscreen", "--scenario", "S.scn", "--at", "1", "2", "--at", "3"}, 2, "",
         "grimhollow: Missing value after '--at 3'.\n" + Usage_Text()},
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

// An X11 display that no X server serves on this machine: neither its socket nor the abstract
// socket of its name is there. The first from `from` on.
QString Display_Without_Server(int from)
{
    QFile sockets("/proc/net/unix");
    const QByteArray listening = sockets.open(QIODevice::ReadOnly) ? sockets.readAll() : QByteArray();
    for (int number = from;; ++number) {
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
        if (!QFileInfo::exists(socket) && !listening.contains(("@" + socket + "\n").toUtf8()))
            return ":" + QString::number(number);
    }
}

struct UnreachableCase {
    QStringList arguments;
    std::vector<std::pair<const char*, QString>> environment;  // set beside Without_Display(nullptr)'s
    std::string platforms;  // as the answer names them
};

// A display or a platform that Qt's window system cannot start on ends the start with the game's
// words and status 1, not Qt's abort: an X server gone (a stale DISPLAY, -display), a platform
// that is not there or none at all, a Wayland compositor gone, and the forms of -platform and
// -display with '=' that Qt would not read.
TEST(ProgramCommandLine, AWindowSystemThatCannotStartIsAnsweredWithStatusOne)
{
    const QString stale = Display_Without_Server(97);
    const QString other = Display_Without_Server(stale.mid(1).toInt() + 1);
    QTemporaryDir runtime;  // no compositor's socket in it
    ASSERT_TRUE(runtime.isValid());
    const std::string x11 = "the platform \"xcb\" (X11 display \"" + stale.toStdString() + "\")";
    const std::string x11Other = "the platform \"xcb\" (X11 display \"" + other.toStdString() + "\")";
    const UnreachableCase cases[] = {
        {{}, {{"DISPLAY", stale}}, x11},
        {{"Save/Game.sav"}, {{"DISPLAY", stale}, {"QT_QPA_PLATFORM", "xcb"}}, x11},
        {{"-display", other}, {{"DISPLAY", stale}}, x11Other},
        {{"-display=" + other}, {{"DISPLAY", stale}}, x11Other},
        {{"-platform", "nosuchplatform"}, {{"DISPLAY", stale}}, "the platform \"nosuchplatform\""},
        {{"-platform", ""}, {{"DISPLAY", stale}}, "the platform \"\""},
        {{"-platform=xcb"}, {{"DISPLAY", stale}, {"QT_QPA_PLATFORM", "offscreen"}}, x11},
        {{"--platform=xcb"}, {{"DISPLAY", stale}, {"QT_QPA_PLATFORM", "offscreen"}}, x11},
        {{}, {{"WAYLAND_DISPLAY", "wayland-gone"}, {"XDG_RUNTIME_DIR", runtime.path()}},
         "the platforms \"wayland\" (Wayland display \"wayland-gone\") and \"xcb\" (no X11 display named)"},
        // DISPLAY names no display of Wayland's: it tries the compositor's usual one.
        {{}, {{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", stale}, {"XDG_RUNTIME_DIR", runtime.path()}},
         "the platform \"wayland\" (Wayland display \"wayland-0\")"},
    };
    for (const UnreachableCase& c : cases) {
        QProcessEnvironment environment = Without_Display(nullptr);
        std::string named = c.arguments.join(' ').toStdString();
        for (const auto& [name, value] : c.environment) {
            environment.insert(name, value);
            named += std::string(" ") + name + "=" + value.toStdString();
        }
        const ProgramRun run = Run_Program(c.arguments, environment, 20000);
        EXPECT_FALSE(run.crashed) << named << ": " << run.standardError;
        EXPECT_EQ(run.status, 1) << named;
        EXPECT_EQ(run.standardOutput, "") << named;
        EXPECT_EQ(run.standardError, "grimhollow: Grimhollow cannot show its window: Qt's window system did not "
                                     "start on " + c.platforms + ". Start it from a desktop session, or name a "
                                     "platform and a display that work.\n")
            << named;
    }
}

// The game starts from its build folder on Qt's offscreen platform, named by -platform on the
// command line alone (in each form the command line takes), opens the saved game and plays it
// once the splash has gone; SIGTERM then ends it.
// The names are those the desktop hands over: the whole path, the letters of ".sav" in any case.
struct SavedGameStart {
    const char* name;
    QStringList platform;  // Qt's -platform option, as given
};

class ProgramCommandLineSavedGame : public testing::TestWithParam<SavedGameStart> {};

TEST_P(ProgramCommandLineSavedGame, OpensTheSavedGameItNamesBesideQtsOwnOptions)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString saved = scratch.filePath(GetParam().name);
    test::GameFixture fixture;
    test::Put_Sample_Game(fixture.doc);
    ASSERT_TRUE(Save_Game_File(fixture.game, saved.toStdString()));

    QProcessEnvironment environment = Without_Display(nullptr);
    environment.insert("QT_LOGGING_RULES", "grimhollow.savedgame.info=true");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(GRIMHOLLOW_RUNTIME_DIR "/grimhollow", GetParam().platform + QStringList{saved});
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
                         testing::Values(SavedGameStart{"Battle.sav", {"-platform", "offscreen"}},
                                         SavedGameStart{"Hollin Cross, turn 3.SAV", {"-platform=offscreen"}},
                                         SavedGameStart{"Battle.sav", {"--platform=offscreen"}}));

} // namespace
} // namespace gh
