// SIGTERM, SIGINT and SIGHUP end the game from any window: each case starts the game in a child
// process (its own application object and signal handlers, as the program has them), waits until
// the child shows the dialog of the case, sends it the signal and expects it to end by itself,
// with status 0, within 3 seconds. A game held in a system call that waits for ever ends too,
// once the signal has waited its grace, with the status of a second signal.

#include <csignal>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/main_frame.h"
#include "app/qarv_app.h"
#include "app/runtime_folder.h"
#include "app/splash_window.h"
#include "app/termination_signals.h"
#include "view/qarv_view.h"
#include "support/build_paths.h"

namespace gh {
namespace {

// The child's end of the pipe that tells the test the case's window is up.
int g_announceFd = -1;

void Announce()
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_announceFd, &byte, 1);
}

// Writes a byte to the pipe whenever a dialog shows.
class DialogAnnouncer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QDialog*>(watched)) Announce();
        return false;
    }
};

struct SignalCase {
    const char* name;
    int signal;
    std::map<std::string, std::string> options;  // Configuration.ini; none: no file
    std::function<void(CQARVApp&)> once;         // run from the event loop after start-up
    int status = 0;                              // the child's exit status
};
std::ostream& operator<<(std::ostream& out, const SignalCase& c) { return out << c.name; }

// The child: the program's own sequence of main(), on a copy of the runtime folder.
int Run_Game(const SignalCase& c, int announceFd)
{
    int argc = 1;
    char name[] = "grimhollow";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    g_announceFd = announceFd;
    application.installEventFilter(new DialogAnnouncer);
    test::RuntimeFolder folder(c.options);
    CSplashWnd::splashSwitch = false;  // no scenario manager: each case opens its own window
    CQARVApp game({.programDir = folder.Path(), .screenSize = QSize(1920, 1080)});
    Quit_On_Termination_Signals([&game] {
        if (QWidget* frame = game.Frame()) frame->close();
    });
    if (!game.InitInstance()) return Termination_Requested() ? 0 : game.ExitInstance() + 10;
    if (c.once) QTimer::singleShot(0, [&] { c.once(game); });
    if (Termination_Requested()) return game.ExitInstance();
    return game.Run();
}

class QuitsOnSignal : public testing::TestWithParam<SignalCase> {};

TEST_P(QuitsOnSignal, EndsByItselfPromptly)
{
    const SignalCase& c = GetParam();
    int announce[2];
    ASSERT_EQ(::pipe(announce), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(announce[0]);
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        if (!qEnvironmentVariableIsSet("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
        ::_exit(Run_Game(c, announce[1]));
    }
    ::close(announce[1]);

    pollfd shown{announce[0], POLLIN, 0};
    const bool dialogShown = ::poll(&shown, 1, 30000) == 1;
    if (!dialogShown) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(announce[0]);
        FAIL() << "the child showed no dialog";
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // its modal loop runs
    ::kill(child, c.signal);

    using Clock = std::chrono::steady_clock;
    const Clock::time_point sent = Clock::now();
    // A held game is given its grace first.
    const auto limit = std::chrono::seconds(c.status == 0 ? 3 : TERMINATION_GRACE_SECONDS + 3);
    int status = 0;
    pid_t ended = 0;
    while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 && Clock::now() - sent < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ::close(announce[0]);  // open until the end: a dialog shown on the way out writes to it too
    if (ended == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        FAIL() << "the game still runs " << limit.count() << " s after the signal";
    }
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), c.status);
}

// The scenario configuration of a new game: its close event refuses to close it.
void Open_Scenario_Configuration(CQARVApp& game)
{
    game.View()->Start_Scenario_Session(QString(GRIMHOLLOW_RUNTIME_DIR) +
                                        "/Scenarios/First Light at Hollin Cross.scn");
}

// An open of a named pipe that nobody writes to, as a library makes it: it waits for a writer,
// and opens again when a signal interrupts it (as Qt's files do), so the event loop never runs.
void Hold_In_An_Open(CQARVApp&)
{
    QTemporaryDir dir;
    const QString pipe = dir.path() + "/held.ogg";
    ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0644), 0);
    Announce();
    QFile file(pipe);
    EXPECT_FALSE(file.open(QIODevice::ReadOnly)) << "a writer came";
}

INSTANTIATE_TEST_SUITE_P(
    AnyWindow, QuitsOnSignal,
    testing::Values(
        SignalCase{"TermOverTheScenarioConfiguration", SIGTERM, test::Windowed(1024, 768),
                   Open_Scenario_Configuration},
        SignalCase{"IntOverTheScenarioConfiguration", SIGINT, test::Windowed(1024, 768),
                   Open_Scenario_Configuration},
        // No Configuration.ini: the refusal of the window size is up before any event loop.
        SignalCase{"TermOverTheStartUpMessage", SIGTERM, {}, nullptr},
        SignalCase{"IntOverTheStartUpMessage", SIGINT, {}, nullptr},
        // The terminal or the session that started the game went away.
        SignalCase{"HupOverTheScenarioConfiguration", SIGHUP, test::Windowed(1024, 768),
                   Open_Scenario_Configuration},
        SignalCase{"HupOverTheStartUpMessage", SIGHUP, {}, nullptr},
        SignalCase{"TermWhileHeldInAnOpen", SIGTERM, test::Windowed(1024, 768), Hold_In_An_Open, 128 + SIGTERM}),
    [](const testing::TestParamInfo<SignalCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace gh
