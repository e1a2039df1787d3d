#pragma once
// The screen sizes the game lays its map and panels out for. A window size (windowed) or screen
// size (full screen) outside this list is refused at start-up with UNSUPPORTED_SIZE_MESSAGE.

namespace gh {

struct ScreenSize {
    int width;
    int height;
};

inline constexpr ScreenSize SUPPORTED_SCREEN_SIZES[] = {
    {1024, 768}, {1280, 800}, {1280, 960}, {1280, 1024}, {1360, 768}, {1366, 768},
    {1440, 900}, {1536, 864}, {1600, 900}, {1600, 1200}, {1680, 1050}, {1920, 1080},
    {1920, 1200}, {2560, 1440}, {2560, 1600}, {3840, 2160},
};

constexpr bool Is_Supported_Screen_Size(int width, int height)
{
    for (const ScreenSize& size : SUPPORTED_SCREEN_SIZES)
        if (size.width == width && size.height == height) return true;
    return false;
}

inline constexpr const char* UNSUPPORTED_SIZE_MESSAGE =
    "Sorry, Grimhollow only supports: 1024 x 768, 1280 x 800, 1360 x 768, 1366 x 768, 1536 x 864, 1280 x 960, 1440 x 900, 1280 x 1024, 1680 x 1050, 1600 x 900, 1600 x 1200, 1920 x 1080, 1920 x 1200, 2560 x 1440, 2560 x 1600 and 3840 x 2160 resolutions.";

// After it: why the size is what it is. The configuration file cannot be read (it is then
// named, with the reason); or the window it asks for, or the key of its size whose number is out
// of range; or the screen's size.
inline constexpr const char* UNREADABLE_CONFIGURATION_REASON = " The configuration file \"%s\" cannot be read: %s.";
inline constexpr const char* CONFIGURED_WINDOW_REASON = " The configuration file \"%s\" asks for a window of %d x %d.";
inline constexpr const char* OUT_OF_RANGE_WINDOW_REASON = " The configuration file \"%s\" has %s, a number out of range.";
inline constexpr const char* SCREEN_SIZE_REASON = " The screen is %d x %d.";

} // namespace gh
