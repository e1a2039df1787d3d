#include "app/termination_signals.h"

#include <csignal>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>
#include <sys/socket.h>
#include <unistd.h>

namespace gh {
namespace {

int g_signalPipe[2] = {-1, -1};
volatile std::sig_atomic_t g_signalled = 0;

extern "C" void On_Termination_Signal(int signal)
{
    if (g_signalled) _exit(128 + signal);  // asked twice: no more waiting
    g_signalled = 1;
    const char byte = char(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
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

    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, closeWindow] {
        char byte;
        [[maybe_unused]] const ssize_t read = ::read(g_signalPipe[0], &byte, 1);
        notifier->setEnabled(false);
        End_The_Game(closeWindow);
    });

    struct sigaction action {};
    action.sa_handler = On_Termination_Signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

bool Termination_Requested() { return g_signalled != 0; }

} // namespace gh
