/*
 * Reads the window mode and size from the Options section into one value, keeping only the first
 * size key whose number overflows an int.
 */
#include "platform/window_settings.h"

namespace gh {

WindowSettings Read_Window_Settings(const ProfileFile& configuration)
{
    WindowSettings settings;
    settings.windowed = configuration.Get_String("Options", "Windowed", PROFILE_YES, 3) == PROFILE_YES;
    settings.width = configuration.Get_Int("Options", "Sizex", 0);
    settings.height = configuration.Get_Int("Options", "Sizey", 0);
    for (const char* key : {"Sizex", "Sizey"})
        if (const auto value = configuration.Int_Out_Of_Range("Options", key); value && settings.outOfRange.empty())
            settings.outOfRange = std::string(key) + "=" + *value;
    return settings;
}

} // namespace gh
