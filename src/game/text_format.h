#pragma once
// printf-style formatting of the rules' texts (log lines and messages keep their placeholders as
// the game writes them), and the colours of the action log.

#include <cstdarg>
#include <cstdio>
#include <string>

#include "game/view_services.h"

namespace gh {

// The one printf-to-string helper of the game and its tools: any length.
inline std::string Format_Text_V(const char* format, va_list args)
{
    va_list again;
    va_copy(again, args);
    int length = std::vsnprintf(nullptr, 0, format, args);
    std::string text(length > 0 ? size_t(length) : 0, '\0');
    if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    return text;
}

#if defined(__GNUC__) || defined(__clang__)
__attribute__((format(printf, 1, 2)))
#endif
inline std::string Format_Text(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = Format_Text_V(format, args);
    va_end(args);
    return text;
}

// Colours of the action log: losses, breaks and eliminations in red, pins in orange,
// malfunctions in yellow, a kept rate of fire in light green.
inline constexpr LogColour LOG_RED{255, 0, 0};
inline constexpr LogColour LOG_ORANGE{255, 127, 39};
inline constexpr LogColour LOG_YELLOW{255, 255, 0};
inline constexpr LogColour LOG_LIGHT_GREEN{128, 255, 0};

} // namespace gh
