// SIGTERM and SIGINT end the game from any window: each case starts the game in a child process
// (its own application object and signal handlers, as the program has them), waits until the
// child shows the dialog of the case, sends it the signal and expects it to end by itself, with
// status 0, within 3 seconds.

#include <csignal>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>
#include <poll.h>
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

// Writes a byte to the pipe whenever a dialog shows.
class DialogAnnouncer : public QObject {
public:
    explicit DialogAnnouncer(int fd) : fd_(fd) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QDialog*>(watched)) {
            const char byte = 1;
            [[maybe_unused]] const ssize_t written = ::write(fd_, &byte, 1);
        }
        return false;
    }

private:
    int fd_;
};

struct SignalCase {
    const char* name;
    int signal;
    std::map<std::string, std::string> options;  // Configuration.ini; none: no file
    std::function<void(CQARVApp&)> once;         // run from the event loop after start-up
};
void PrintTo(const SignalCase& c, std::ostream* out) { *out << c.name; }

// The child: the program's own sequence of main(), on a copy of the runtime folder.
int Run_Game(const SignalCase& c, int announceFd)
{
    int argc = 1;
    char name[] = "grimhollow";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    application.installEventFilter(new DialogAnnouncer(announceFd));
    test::RuntimeFolder folder(c.options);
    CSplashWnd::splashSwitch = false;  // no scenario manager: each case opens its own window
    CQARVApp game({folder.Path(), QSize(1920, 1080), {}});
    Quit_On_Termination_Signals([&game] {
        if (QWidget* frame = game.Frame()) frame->close();
    });
    if (!game.InitInstance()) return Termination_Requested() ? 0 : game.ExitInstance() + 10;
    if (c.once) QTimer::singleShot(0, [&] { c.once(game); });
    if (Termination_Requested()) return game.ExitInstance();
    return game.Run();
}

class QuitsOnSignal : public testing::TestWithParam<SignalCase> {};

TEST_P(QuitsOnSignal, EndsPromptlyWithStatusZero)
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
    int status = 0;
    pid_t ended = 0;
    while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 && Clock::now() - sent < std::chrono::seconds(3))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ::close(announce[0]);  // open until the end: a dialog shown on the way out writes to it too
    if (ended == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        FAIL() << "the game still runs 3 s after the signal";
    }
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// The scenario configuration of a new game: its close event refuses to close it.
void Open_Scenario_Configuration(CQARVApp& game)
{
    game.View()->Start_Scenario_Session(QString(GRIMHOLLOW_RUNTIME_DIR) +
                                        "/Scenarios/First Light at Hollin Cross.scn");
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
        SignalCase{"IntOverTheStartUpMessage", SIGINT, {}, nullptr}),
    [](const testing::TestParamInfo<SignalCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace gh
