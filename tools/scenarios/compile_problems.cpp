#include "compile_problems.h"

#include <cstdarg>
#include <cstdio>

namespace gh::scn {

std::string Problems::report(const std::string& source) const
{
    std::string text;
    for (const Problem& p : list_) {
        text += source;
        if (p.line > 0) text += ":" + std::to_string(p.line);
        text += ": " + p.message + "\n";
    }
    return text;
}

std::string Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(size_t(length > 0 ? length : 0) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    text.pop_back();
    return text;
}

} // namespace gh::scn
