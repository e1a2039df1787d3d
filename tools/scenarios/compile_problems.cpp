/*
 * Turns the collected problems into report text, one line each, prefixed by the source name and
 * the line number when it is positive, and wraps Format_Text_V for printf-style messages.
 */
#include "compile_problems.h"

#include "game/text_format.h"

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
    std::string text = Format_Text_V(format, args);
    va_end(args);
    return text;
}

} // namespace gh::scn
