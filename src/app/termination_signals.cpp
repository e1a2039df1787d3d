#include "app/termination_signals.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <thread>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>
#include <semaphore.h>
#include <sys/socket.h>
#include <unistd.h>

namespace gh {
namespace {

constexpr int TERMINATION_SIGNALS[] = {SIGTERM, SIGINT, SIGHUP};

int g_signalPipe[2] = {-1, -1};
volatile std::sig_atomic_t g_signalled = 0;  // the signal that came, 0 before
sem_t g_arrived;  // a signal came
sem_t g_taken;    // the event loop took it

extern "C" void On_Termination_Signal(int signal)
{
    if (g_signalled) _exit(128 + signal);  // asked twice: no more waiting
    g_signalled = signal;
    const char byte = char(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
    sem_post(&g_arrived);
}

// The event loop may not get to the signal's byte: the game may be held in a system call that
// waits for ever (a library opening a named pipe) and that the signal does not end. Once the
// signal has waited TERMINATION_GRACE_SECONDS, the process ends as at a second signal.
void Watch_For_A_Held_Game()
{
    while (sem_wait(&g_arrived) != 0) {}
    timespec deadline {};
    clock_gettime(CLOCK_REALTIME, &deadline);
    deadline.tv_sec += TERMINATION_GRACE_SECONDS;
    while (sem_timedwait(&g_taken, &deadline) != 0)
        if (errno == ETIMEDOUT) _exit(128 + g_signalled);
}

// The watch runs on a thread of its own, which the signals never interrupt.
void Start_Watch()
{
    sigset_t blocked, before;
    sigemptyset(&blocked);
    for (int signal : TERMINATION_SIGNALS) sigaddset(&blocked, signal);
    pthread_sigmask(SIG_BLOCK, &blocked, &before);
    std::thread(Watch_For_A_Held_Game).detach();
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

// Ends a dialog as if refused. QDialog::done ends its modal loop without asking its close
// event (the player configuration refuses every close request).
void End_Dialog(QDialog* dialog)
{
    QPointer<QDialog> guard(dialog);
    QMetaObject::invokeMethod(
        dialog, [guard] { if (guard && guard->isVisible()) guard->done(QDialog::Rejected); },
        Qt::QueuedConnection);
}

// After the signal, every dialog that shows ends at once (code that a refused dialog returns
// to may open the next one).
class DialogEnder : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow()) End_Dialog(dialog);
        return false;
    }
};

void End_The_Game(const std::function<void()>& closeWindow)
{
    QCoreApplication::instance()->installEventFilter(new DialogEnder(QCoreApplication::instance()));
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible()) End_Dialog(dialog);
    if (closeWindow) closeWindow();
    // exit, not quit: quit asks every window to close first and gives up when one refuses.
    // During start-up (no main loop yet) it does nothing; the ended dialogs let start-up go on
    // to its end, and the main loop is then not entered (Termination_Requested).
    QCoreApplication::exit(0);
}

} // namespace

void Quit_On_Termination_Signals(std::function<void()> closeWindow)
{
    if (g_signalPipe[0] >= 0) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0) return;
    sem_init(&g_arrived, 0, 0);
    sem_init(&g_taken, 0, 0);
    Start_Watch();

    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, closeWindow] {
        char byte;
        [[maybe_unused]] const ssize_t read = ::read(g_signalPipe[0], &byte, 1);
        sem_post(&g_taken);
        notifier->setEnabled(false);
        End_The_Game(closeWindow);
    });

    struct sigaction action {};
    action.sa_handler = On_Termination_Signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : TERMINATION_SIGNALS) ::sigaction(signal, &action, nullptr);
}

bool Termination_Requested() { return g_signalled != 0; }

} // namespace gh
