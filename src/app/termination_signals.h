#pragma once
// SIGTERM and SIGINT end the game the way Game > Exit does (without its question: nobody is
// there to answer it): the window closes and every event loop, modal dialogs' included, ends.
// The handler only writes a byte to a pipe; the event loop reads it and does the work.

#include <functional>

namespace gh {

// Installs the handlers (once per process). closeWindow runs on the event loop when a signal
// arrives; the event loops are then told to quit. A second signal ends the process at once.
void Quit_On_Termination_Signals(std::function<void()> closeWindow);

} // namespace gh
