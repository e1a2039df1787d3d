// What --help and --version print is what the manual page says: the usage holds the words of the
// page's synopsis and options, in their order, and the version is the one in the page's title
// line. The page is read as troff: its font macros joined as the formatter joins them.

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/command_line.h"
#include "support/build_paths.h"

namespace gh {
namespace {

std::vector<std::string> Manual_Page_Lines()
{
    std::ifstream in(GRIMHOLLOW_SOURCE_DIR "/docs/grimhollow.6");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A macro's arguments: split at spaces, a quoted one kept whole with its spaces.
std::vector<std::string> Macro_Arguments(const std::string& text)
{
    std::vector<std::string> arguments;
    for (size_t at = 0; at < text.size();) {
        if (text[at] == ' ') {
            ++at;
        } else if (text[at] == '"') {
            const size_t end = text.find('"', at + 1);
            arguments.push_back(text.substr(at + 1, end - at - 1));
            at = end == std::string::npos ? text.size() : end + 1;
        } else {
            const size_t end = std::min(text.find(' ', at), text.size());
            arguments.push_back(text.substr(at, end - at));
            at = end;
        }
    }
    return arguments;
}

// The escapes the page uses: \- a dash, \fX a change of font, \c no break before the next line.
std::string Unescaped(std::string text)
{
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\\' || at + 1 == text.size()) {
            plain += text[at];
        } else if (text[at + 1] == '-') {
            plain += '-';
            ++at;
        } else if (text[at + 1] == 'f') {
            at += 2;
        } else if (text[at + 1] == 'c') {
            plain += '\\';  // kept for the joining of lines
            ++at;
        }
    }
    return plain;
}

// The text of a section of the page, its lines joined by spaces (none after \c).
std::string Section_Text(const std::string& name)
{
    std::string text;
    bool inside = false;
    for (const std::string& line : Manual_Page_Lines()) {
        if (line.rfind(".SH ", 0) == 0) {
            inside = line == ".SH " + name;
            continue;
        }
        if (!inside) continue;
        std::string shown;
        if (line.empty() || line[0] != '.') {
            shown = Unescaped(line);
        } else {
            const size_t space = line.find(' ');
            const std::string macro = line.substr(1, space == std::string::npos ? std::string::npos : space - 1);
            const std::vector<std::string> arguments =
                Macro_Arguments(space == std::string::npos ? std::string() : line.substr(space + 1));
            // .B and .I set their arguments apart; the two-font macros (.BI, .RB, ...) join them.
            const bool joined = macro.size() == 2;
            for (size_t i = 0; i < arguments.size(); ++i)
                shown += (i > 0 && !joined ? " " : "") + Unescaped(arguments[i]);
        }
        if (!text.empty() && text.back() == '\\')
            text.pop_back();
        else
            text += ' ';
        text += shown;
    }
    return text;
}

std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

TEST(ManualPageUsage, HelpHoldsTheSynopsisAndTheOptionsOfTheManualPage)
{
    const std::vector<std::string> page =
        Words("Usage: " + Section_Text("SYNOPSIS") + " Options: " + Section_Text("OPTIONS"));
    ASSERT_GT(page.size(), 250u);
    EXPECT_EQ(Words(Help_Text()), page);
}

TEST(ManualPageUsage, TheUsageIsTheSynopsis)
{
    EXPECT_EQ(Words(Usage_Text()), Words("Usage: " + Section_Text("SYNOPSIS")));
    EXPECT_EQ(Help_Text().substr(0, Usage_Text().size()), Usage_Text());
}

TEST(ManualPageUsage, VersionIsTheManualPagesTitleLine)
{
    const std::vector<std::string> title = Macro_Arguments(Manual_Page_Lines().at(0));
    ASSERT_EQ(title.size(), 6u);
    EXPECT_EQ(title[0], ".TH");
    EXPECT_EQ(Version_Text(), title[4] + "\n");
}

} // namespace
} // namespace gh
