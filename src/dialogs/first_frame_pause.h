#pragma once
// The pause of a window that closes by itself (the turn message, the computer's band, the
// splash): it is counted from the window's first painted frame, not from the moment it is shown.
// On a loaded machine a window can stand on the screen unpainted, a black bar, for most of a
// second; counted from the show, that part of the pause would be lost to the player. A window
// the system never exposes, and so never paints, still closes: its pause starts at the latest
// one pause after the show.

#include <QBasicTimer>

class QObject;
class QTimerEvent;

namespace gh {

class FirstFramePause {
public:
    explicit FirstFramePause(int milliseconds) : milliseconds_(milliseconds) {}

    // The window is up (its show event): from now on, one pause at most until the pause starts.
    void Shown(QObject* window);
    // The window has painted a frame (the end of its paint event): the first starts the pause.
    void Painted(QObject* window);
    // Whether the timer event ends the pause; the wait for a first frame that never came starts
    // it instead. Other timers' events: false.
    bool Ends(const QTimerEvent* event, QObject* window);
    // Ends the pause early (a click).
    void Stop();

    bool Started() const { return started_; }

private:
    void Start(QObject* window);

    int milliseconds_;
    bool started_ = false;
    QBasicTimer pause_;
    QBasicTimer unpainted_;
};

} // namespace gh
