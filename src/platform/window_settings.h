#pragma once
// The window the game runs in, as the [Options] keys Windowed, Sizex and Sizey of
// "Configuration.ini" give it: a window of the configured size only for exactly "Yes" (three
// characters are read), the whole screen for anything else, a missing key meaning "Yes". Read
// once when the game starts (the main window takes its geometry from it then); the start-up,
// the view's layout and map centring and the About box all use that one value.

#include <string>

#include <QSize>

#include "platform/profile_file.h"

namespace gh {

struct WindowSettings {
    bool windowed = true;
    int width = 0;   // Sizex
    int height = 0;  // Sizey
    // "Sizex=99999999999": the first of the two whose number is more than an int holds (read
    // as 0), to say so; empty when neither is.
    std::string outOfRange{};

    // The size the game lays itself out for: the window's, or the screen's.
    QSize Game_Size(QSize screen) const { return windowed ? QSize(width, height) : screen; }
    bool operator==(const WindowSettings&) const = default;
};

WindowSettings Read_Window_Settings(const ProfileFile& configuration);

} // namespace gh
