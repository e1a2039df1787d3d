#pragma once
// "Configuration.ini" beside the executable: a small reader and writer with the semantics of
// the classic Windows profile files, which the game's option handling was written against.
//
// - Section and key names match without regard to case; values keep their case.
// - A value is the text after the first '=', blanks around it removed; one pair of enclosing
//   double quotes is removed too.
// - A missing file, section or key gives the caller's default.
// - A string read is cut to the caller's buffer: at most maxChars characters.
// - An integer read takes an optional sign and the leading decimal digits of the value; a value
//   that starts with something else, or holds more than an int does, gives the default too.
// - The file is read only when it is a regular file of at most a megabyte: a folder, a pipe or
//   a device of its name is neither waited on nor read, and reads as a missing file.
// - A write replaces the key's value where it stands, appends the key at the end of its section,
//   or appends the section at the end of the file; every other line stays as it was. The file
//   is created when missing; one that is there but cannot be read (a pipe, a file the player
//   may write but not read, one larger than a megabyte) is not written, and the reason is the
//   read's ("it is a named pipe"), since the key alone would take the place of all it holds.
//   Several keys of a section may go in one write, each as one goes. The new text replaces the
//   file whole (written beside it, then renamed over it), so a failed write leaves the file as
//   it was. A file made read-only is not written ("Permission denied"); one in a folder that
//   takes no new file is written in place. A file that is a symbolic link is written where the
//   link points: the link stays.
//
// Nothing is cached: every call reads the file again, so the file always holds the last write.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gh {

struct FileRead;

// A profile file is a few lines; anything much larger is not one. Read as every file of the
// game is read: a folder, a pipe or a device of that name is not waited on or read.
inline constexpr uint64_t MAX_PROFILE_BYTES = 1 << 20;

// A key and the value written for it.
struct ProfileEntry {
    std::string key;
    std::string value;
};

class ProfileFile {
public:
    explicit ProfileFile(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }

    std::string Get_String(const std::string& section, const std::string& key,
                           const std::string& defaultValue, size_t maxChars) const;
    int Get_Int(const std::string& section, const std::string& key, int defaultValue) const;
    // The value of a key that Get_Int reads as its default because its number is more than an
    // int holds ("99999999999"); nothing for any other key.
    std::optional<std::string> Int_Out_Of_Range(const std::string& section, const std::string& key) const;
    // Why the file cannot be read ("No such file or directory", "it is a folder"), or an empty
    // text when it can.
    std::string Unreadable_Reason() const;

    // Returns false when the file could not be written, or is there and could not be read;
    // `reason` (when given) then holds the system's reason ("Permission denied") or the read's
    // ("it is a named pipe").
    bool Write_String(const std::string& section, const std::string& key,
                      const std::string& value, std::string* reason = nullptr) const;
    // Writes every entry, in their order, as Write_String writes one, with one write of the
    // file: all of them or none.
    bool Write_Strings(const std::string& section, const std::vector<ProfileEntry>& entries,
                       std::string* reason = nullptr) const;

private:
    std::string path_;
};

// Why a read of a profile file failed, as Unreadable_Reason says it ("No such file or
// directory", "it is a named pipe"); empty for a read that did not fail.
std::string Read_Failure_Reason(const FileRead& read);

// "Yes" and "No" as the option keys store them; exact and case-sensitive.
inline constexpr const char* PROFILE_YES = "Yes";
inline constexpr const char* PROFILE_NO = "No";

} // namespace gh
