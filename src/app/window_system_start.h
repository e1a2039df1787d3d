#pragma once
// Qt's window system starts while the application object is made. When none of the platforms it
// tries can start (the X server named is not running, the Wayland compositor has gone, the
// platform named is not there), Qt reports it as fatal and aborts with its own words
// ("Reinstalling the application may fix this problem"). While a watch lasts, that report ends
// the program with the game's answer instead: its words on the standard error and its status. Qt's
// other messages of that time are held back, as they only lead up to the report, and passed on
// as usual once the watch ends.

#include "app/command_line.h"

namespace gh {

class WindowSystemStartWatch {
public:
    // `failure`: what the program answers when the window system cannot start.
    explicit WindowSystemStartWatch(CommandLineReply failure);
    ~WindowSystemStartWatch();
    WindowSystemStartWatch(const WindowSystemStartWatch&) = delete;
    WindowSystemStartWatch& operator=(const WindowSystemStartWatch&) = delete;

    // The window system has started: Qt's messages go their usual way again, those held first.
    void End();
};

} // namespace gh
