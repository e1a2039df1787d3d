#include "platform/window_settings.h"

namespace gh {

WindowSettings Read_Window_Settings(const ProfileFile& configuration)
{
    WindowSettings settings;
    settings.windowed = configuration.Get_String("Options", "Windowed", PROFILE_YES, 3) == PROFILE_YES;
    settings.width = configuration.Get_Int("Options", "Sizex", 0);
    settings.height = configuration.Get_Int("Options", "Sizey", 0);
    return settings;
}

} // namespace gh
