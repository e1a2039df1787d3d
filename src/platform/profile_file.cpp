#include "platform/profile_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <optional>
#include <sstream>
#include <vector>

#include <sys/stat.h>

#include "game/text_format.h"
#include "state/byte_stream.h"

namespace gh {
namespace {

std::string Trim(const std::string& text)
{
    size_t first = 0, last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
    return text.substr(first, last - first);
}

bool Same_Name(const std::string& a, const std::string& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The file's lines without their ends ("\n" or "\r\n"); none when it cannot be read.
std::vector<std::string> Read_Lines(const std::string& path, FileRead* read = nullptr)
{
    std::vector<uint8_t> bytes;
    FileRead result = Read_File(path, bytes, MAX_PROFILE_BYTES);
    std::vector<std::string> lines;
    for (size_t at = 0; at < bytes.size();) {
        size_t end = at;
        while (end < bytes.size() && bytes[end] != '\n') ++end;
        std::string line(bytes.begin() + long(at), bytes.begin() + long(end));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        at = end + 1;
    }
    if (read) *read = std::move(result);
    return lines;
}

// The name of a section header line "[name]", or nothing for any other line.
std::optional<std::string> Section_Name(const std::string& line)
{
    const std::string t = Trim(line);
    if (t.size() < 2 || t.front() != '[') return std::nullopt;
    const size_t close = t.find(']');
    if (close == std::string::npos) return std::nullopt;
    return Trim(t.substr(1, close - 1));
}

// The key of a "key=value" line, or nothing for comments and other lines.
std::optional<std::string> Key_Name(const std::string& line)
{
    const std::string t = Trim(line);
    if (t.empty() || t.front() == ';') return std::nullopt;
    const size_t eq = t.find('=');
    if (eq == std::string::npos) return std::nullopt;
    return Trim(t.substr(0, eq));
}

// Where a key stands in the file: its line, and the range of lines of its section.
struct KeyPlace {
    std::optional<size_t> sectionLine;  // the header
    size_t sectionEnd = 0;              // one past the section's last non-blank line
    std::optional<size_t> keyLine;
};

KeyPlace Find_Key(const std::vector<std::string>& lines, const std::string& section,
                  const std::string& key)
{
    KeyPlace place;
    bool inSection = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (auto name = Section_Name(lines[i])) {
            if (inSection) break;  // the first section of that name is the one used
            inSection = Same_Name(*name, section);
            if (inSection) {
                place.sectionLine = i;
                place.sectionEnd = i + 1;
            }
            continue;
        }
        if (!inSection) continue;
        if (!Trim(lines[i]).empty()) place.sectionEnd = i + 1;
        if (!place.keyLine) {
            auto name = Key_Name(lines[i]);
            if (name && Same_Name(*name, key)) place.keyLine = i;
        }
    }
    return place;
}

// Nothing is there by that name (a symbolic link to a file yet to be made included).
bool Is_Missing(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) != 0 && errno == ENOENT;
}

std::optional<std::string> Read_Value(const std::string& path, const std::string& section,
                                      const std::string& key)
{
    const std::vector<std::string> lines = Read_Lines(path);
    const KeyPlace place = Find_Key(lines, section, key);
    if (!place.keyLine) return std::nullopt;
    const std::string& line = lines[*place.keyLine];
    std::string value = Trim(line.substr(line.find('=') + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return value;
}

} // namespace

std::string ProfileFile::Get_String(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, size_t maxChars) const
{
    std::string value = Read_Value(path_, section, key).value_or(defaultValue);
    if (value.size() > maxChars) value.resize(maxChars);
    return value;
}

namespace {

enum class IntText { Number, NoNumber, OutOfRange };

// An optional sign and the leading decimal digits of text, in number.
IntText Read_Int(const std::string& text, int& number)
{
    size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    if (at == text.size() || !std::isdigit(static_cast<unsigned char>(text[at]))) return IntText::NoNumber;
    long long value = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
        value = value * 10 + (text[at++] - '0');
        if (value > 0x7fffffffLL + (negative ? 1 : 0)) return IntText::OutOfRange;
    }
    number = int(negative ? -value : value);
    return IntText::Number;
}

} // namespace

int ProfileFile::Get_Int(const std::string& section, const std::string& key,
                         int defaultValue) const
{
    const std::optional<std::string> value = Read_Value(path_, section, key);
    int number = defaultValue;
    // No digit, or more than an int holds: no number.
    if (!value || Read_Int(*value, number) != IntText::Number) return defaultValue;
    return number;
}

std::optional<std::string> ProfileFile::Int_Out_Of_Range(const std::string& section, const std::string& key) const
{
    const std::optional<std::string> value = Read_Value(path_, section, key);
    int number = 0;
    if (!value || Read_Int(*value, number) != IntText::OutOfRange) return std::nullopt;
    return value;
}

std::string Read_Failure_Reason(const FileRead& read)
{
    if (read) return {};
    if (read.outcome == FileRead::TooLarge) return Format_Text("it is larger than %llu bytes", (unsigned long long)MAX_PROFILE_BYTES);
    if (read.outcome == FileRead::NotRegularFile) return "it is " + read.reason;
    return read.reason;
}

std::string ProfileFile::Unreadable_Reason() const
{
    FileRead read;
    Read_Lines(path_, &read);
    return Read_Failure_Reason(read);
}

bool ProfileFile::Write_String(const std::string& section, const std::string& key,
                               const std::string& value, std::string* reason) const
{
    return Write_Strings(section, {{key, value}}, reason);
}

bool ProfileFile::Write_Strings(const std::string& section, const std::vector<ProfileEntry>& entries,
                                std::string* reason) const
{
    // The keys go into the file's own text: a file there that cannot be read (a pipe, one the
    // player may not read) is not written, or the two lines written would take the place of
    // every key he had. Only a file that is not there is started afresh.
    FileRead read;
    std::vector<std::string> lines = Read_Lines(path_, &read);
    if (!read && !Is_Missing(path_)) {
        if (reason) *reason = Read_Failure_Reason(read);
        return false;
    }
    for (const ProfileEntry& e : entries) {
        const KeyPlace place = Find_Key(lines, section, e.key);
        const std::string entry = e.key + "=" + e.value;
        if (place.keyLine) {
            lines[*place.keyLine] = entry;
        } else if (place.sectionLine) {
            lines.insert(lines.begin() + long(place.sectionEnd), entry);
        } else {
            lines.push_back("[" + section + "]");
            lines.push_back(entry);
        }
    }
    std::ostringstream text;
    for (const std::string& line : lines) text << line << "\n";
    return Write_File(path_, text.str(), reason);
}

} // namespace gh
