#include "dialogs/first_frame_pause.h"

#include <QTimerEvent>

namespace gh {

// The timed windows close to the millisecond: a coarse timer may keep them up a twentieth longer.
void FirstFramePause::Shown(QObject* window)
{
    if (!started_ && !unpainted_.isActive()) unpainted_.start(milliseconds_, Qt::PreciseTimer, window);
}

void FirstFramePause::Painted(QObject* window)
{
    if (!started_) Start(window);
}

bool FirstFramePause::Ends(const QTimerEvent* event, QObject* window)
{
    if (event->timerId() == unpainted_.timerId()) {
        unpainted_.stop();
        if (!started_) Start(window);
        return false;
    }
    if (event->timerId() != pause_.timerId()) return false;
    pause_.stop();
    return true;
}

void FirstFramePause::Stop()
{
    pause_.stop();
    unpainted_.stop();
}

void FirstFramePause::Start(QObject* window)
{
    started_ = true;
    unpainted_.stop();
    pause_.start(milliseconds_, Qt::PreciseTimer, window);
}

} // namespace gh
