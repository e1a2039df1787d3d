#pragma once
// printf-style formatting of the log lines and messages of the fire rules.

#include <cstdio>
#include <string>

namespace gh {

template <class... Args>
std::string Fire_Text(const char* format, Args... args)
{
    char text[512];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

inline std::string Fire_Text(const char* text) { return text; }

} // namespace gh
