#pragma once
// SIGTERM, SIGINT and SIGHUP (the terminal or the session went away) end the game the way
// Game > Exit does (without its question: nobody is there to answer it), from any window: the
// main window closes, every dialog that is open ends as if refused (modal ones included, also
// the message boxes of start-up and a dialog that refuses to be closed), a dialog opened after
// the signal ends as soon as it shows, and every event loop ends; a save under way is finished
// first. The handler only writes a byte to a pipe; the event loop reads it and does the work.
// Where the event loop does not get to it within TERMINATION_GRACE_SECONDS (the game is held in
// a system call that waits for ever), the process ends then with status 128 + the signal, as at
// a second signal.

#include <functional>

namespace gh {

inline constexpr int TERMINATION_GRACE_SECONDS = 3;

// Installs the handlers (once per process). closeWindow runs on the event loop when a signal
// arrives; the dialogs and the event loops are then ended. A second signal ends the process at
// once.
void Quit_On_Termination_Signals(std::function<void()> closeWindow);

// A termination signal has arrived: start-up must not enter the main event loop.
bool Termination_Requested();

} // namespace gh
