#pragma once
// The outcome lines of the Administrative rules: a success in light green, a failure in red,
// neutral lines plain.

#include <cstdarg>
#include <cstdio>
#include <string>

#include "game/view_services.h"

namespace gh {

inline constexpr LogColour LOG_SUCCESS{128, 255, 0};
inline constexpr LogColour LOG_FAILURE{255, 0, 0};

__attribute__((format(printf, 1, 2))) inline std::string Admin_Text(const char* format, ...)
{
    char buffer[400];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

} // namespace gh
