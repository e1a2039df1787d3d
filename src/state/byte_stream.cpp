#include "state/byte_stream.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gh {

namespace {

std::string System_Reason(int error) { return std::strerror(error); }

// What a file that is not a regular file is, in words.
std::string File_Kind(mode_t mode)
{
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

FileRead Refusal(FileRead::Outcome outcome, std::string reason, uint64_t size = 0)
{
    FileRead result;
    result.outcome = outcome;
    result.reason = std::move(reason);
    result.size = size;
    return result;
}

// Looks at what the path names, then at what was opened (it may have been replaced meanwhile).
std::optional<FileRead> Check_Regular(const struct stat& info, uint64_t maxBytes)
{
    if (!S_ISREG(info.st_mode)) return Refusal(FileRead::NotRegularFile, File_Kind(info.st_mode));
    if (uint64_t(info.st_size) > maxBytes) return Refusal(FileRead::TooLarge, {}, uint64_t(info.st_size));
    return std::nullopt;
}

// Opens what Open_Regular_File opens; `size` is the file's length when it was opened.
int Open_Checked(const std::string& path, uint64_t maxBytes, FileRead& refused, uint64_t& size)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        refused = Refusal(FileRead::Failed, System_Reason(errno));
        return -1;
    }
    if (std::optional<FileRead> refusal = Check_Regular(info, maxBytes)) {
        refused = *refusal;
        return -1;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        refused = Refusal(FileRead::Failed, System_Reason(errno));
        return -1;
    }
    std::optional<FileRead> refusal;
    if (::fstat(fd, &info) != 0) refusal = Refusal(FileRead::Failed, System_Reason(errno));
    else refusal = Check_Regular(info, maxBytes);
    if (refusal) {
        refused = *refusal;
        ::close(fd);
        return -1;
    }
    size = uint64_t(info.st_size);
    return fd;
}

// Reads an open file to its end, or to `limit` bytes. With refuseLonger a file that holds more
// (it grew since it was looked at) is refused; without, its first `limit` bytes are the result.
FileRead Read_Open_File(int fd, uint64_t size, std::vector<uint8_t>& out, uint64_t limit, bool refuseLonger)
{
    // One byte more than the bound tells a file that grew past it.
    const uint64_t room = refuseLonger ? limit + 1 : limit;
    out.resize(size_t(std::min<uint64_t>(size + 1, room)));
    size_t filled = 0;
    FileRead result;
    result.outcome = FileRead::Read;
    while (true) {
        if (filled == out.size()) {
            if (out.size() >= room) {
                if (refuseLonger) result = Refusal(FileRead::TooLarge, {}, out.size());
                break;
            }
            out.resize(size_t(std::min<uint64_t>(room, uint64_t(out.size()) * 2)));
        }
        const ssize_t n = ::read(fd, out.data() + filled, out.size() - filled);
        if (n < 0) {
            if (errno == EINTR) continue;
            result = Refusal(FileRead::Failed, System_Reason(errno));
            break;
        }
        if (n == 0) break;
        filled += size_t(n);
    }
    out.resize(result ? filled : 0);
    return result;
}

FileRead Read_Regular_File(const std::string& path, std::vector<uint8_t>& out, uint64_t limit, bool refuseLonger)
{
    out.clear();
    FileRead refused;
    uint64_t size = 0;
    const int fd = Open_Checked(path, refuseLonger ? limit : UINT64_MAX, refused, size);
    if (fd < 0) return refused;
    FileRead result = Read_Open_File(fd, size, out, limit, refuseLonger);
    ::close(fd);
    return result;
}

} // namespace

int Open_Regular_File(const std::string& path, uint64_t maxBytes, FileRead& refused)
{
    uint64_t size = 0;
    return Open_Checked(path, maxBytes, refused, size);
}

FileRead Read_File(const std::string& path, std::vector<uint8_t>& out, uint64_t maxBytes)
{
    return Read_Regular_File(path, out, maxBytes, true);
}

FileRead Read_File_Start(const std::string& path, std::vector<uint8_t>& out, uint64_t bytes)
{
    return Read_Regular_File(path, out, bytes, false);
}

namespace {

constexpr size_t kTemporarySuffix = 6;  // the XXXXXX that mkstemp fills
// Between the name of the file replaced and the six letters. With the leading dot it makes a
// name that only the game gives: the player's own copies ("Battle.sav.backup") never look like it.
constexpr const char* kTemporaryMarker = ".grimhollow-write-";

bool Is_Letter_Or_Digit(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// "." + a name + the marker + six letters or digits: the new file of a write of any file, saves
// under any name the player gives them ("Game.SAV", "Battle.bak") included.
bool Is_Temporary_Name(const std::string& name)
{
    const std::string marker = kTemporaryMarker;
    const size_t tail = marker.size() + kTemporarySuffix;
    if (name.size() < 2 + tail || name.front() != '.') return false;
    const size_t markerAt = name.size() - tail;
    if (name.compare(markerAt, marker.size(), marker) != 0) return false;
    return std::all_of(name.end() - long(kTemporarySuffix), name.end(), Is_Letter_Or_Digit);
}

bool Write_All(int fd, const uint8_t* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

// Flushes the folder's entries to the disk: the rename is in the folder, not in the file.
// A file system that cannot flush a folder (EINVAL) keeps its entries by other means.
bool Sync_Folder(const std::string& path, int& error)
{
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return false;
    }
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    if (!ok) error = errno;
    ::close(fd);
    return ok;
}

// The file a path names, its symbolic links followed: a write replaces that file and keeps the
// links (a player who keeps his settings elsewhere and links them in keeps his link). The link
// may name a file yet to be made. False with the system's error for a loop of links.
bool Follow_Links(std::string& path, int& error)
{
    constexpr int kMostLinks = 40;  // as the system follows them
    for (int links = 0; links < kMostLinks; ++links) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0) {
            error = errno;
            return false;
        }
        target.resize(size_t(length));
        const size_t slash = path.rfind('/');
        if (!target.empty() && target.front() != '/' && slash != std::string::npos)
            target = path.substr(0, slash + 1) + target;
        path = std::move(target);
    }
    error = ELOOP;
    return false;
}

// Writes the bytes over an open file from its start, cuts it to their length and closes it: for
// a file whose folder takes no new file. A failure part-way leaves the file part new, part old,
// as any direct write does.
bool Write_In_Place(int fd, const uint8_t* data, size_t size, int& error)
{
    auto failed = [&error] { error = errno; return false; };
    bool ok = (Write_All(fd, data, size) && ::ftruncate(fd, off_t(size)) == 0 && ::fsync(fd) == 0) || failed();
    ok = (::close(fd) == 0 || failed()) && ok;
    return ok;
}

bool Write_Atomically(std::string path, const uint8_t* data, size_t size, std::string* reason)
{
    int error = 0;
    const auto refused = [reason](int why) {
        if (reason) *reason = System_Reason(why);
        return false;
    };
    if (!Follow_Links(path, error)) return refused(error);
    // A file that is there is replaced only where it may be written itself: one its owner made
    // read-only is refused as writing it directly is ("Permission denied"), though its folder
    // would take the new file that replaces it. Opened so, it is not changed.
    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    int inPlace = -1;
    if (exists && S_ISREG(old.st_mode)) {
        inPlace = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (inPlace < 0) return refused(errno);
    }
    const size_t slash = path.rfind('/');
    const size_t nameAt = slash == std::string::npos ? 0 : slash + 1;
    std::string temp = path.substr(0, nameAt) + Temporary_File_Name(path.substr(nameAt));
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = errno;
        // A folder the player may not add to, holding a file he may write: the file is written
        // in place.
        if (inPlace >= 0 && (error == EACCES || error == EPERM))
            return Write_In_Place(inPlace, data, size, error) || refused(error);
        if (inPlace >= 0) ::close(inPlace);
        return refused(error);
    }
    if (inPlace >= 0) ::close(inPlace);
    // mkstemp makes the file private; take the old file's permissions, or the usual ones.
    if (exists) {
        ::fchmod(fd, old.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    auto failed = [&error] { error = errno; return false; };
    bool ok = (Write_All(fd, data, size) && ::fsync(fd) == 0) || failed();
    ok = (::close(fd) == 0 || failed()) && ok;
    ok = ok && (::rename(temp.c_str(), path.c_str()) == 0 || failed());
    if (!ok) {
        ::unlink(temp.c_str());
    } else {
        ok = Sync_Folder(path, error);
    }
    return ok || refused(error);
}

} // namespace

int Remove_Stale_Temporary_Files(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    int removed = 0;
    const fs::file_time_type cutoff = fs::file_time_type::clock::now() - std::chrono::seconds(STALE_TEMPORARY_SECONDS);
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code entryError;  // a file that vanished or cannot be read is left alone
        if (!it->is_regular_file(entryError) || !Is_Temporary_Name(it->path().filename().string())) continue;
        const fs::file_time_type written = it->last_write_time(entryError);
        if (entryError || written > cutoff) continue;
        if (fs::remove(it->path(), entryError)) ++removed;
    }
    return removed;
}

std::string Temporary_File_Name(const std::string& fileName)
{
    constexpr size_t kNameMax = 255;  // bytes of one file name (NAME_MAX)
    const std::string suffix = kTemporaryMarker + std::string(kTemporarySuffix, 'X');
    const size_t room = kNameMax - 1 - suffix.size();
    if (fileName.size() <= room) return "." + fileName + suffix;
    const size_t dot = fileName.rfind('.');
    std::string extension = dot == std::string::npos || dot == 0 ? std::string() : fileName.substr(dot);
    if (extension.size() >= room) extension.clear();
    size_t keep = room - extension.size();
    // Cut between characters, not inside one (UTF-8 continuation bytes are 10xxxxxx).
    while (keep > 0 && (static_cast<unsigned char>(fileName[keep]) & 0xC0) == 0x80) --keep;
    std::string name = ".";
    name.append(fileName, 0, keep).append(extension).append(suffix);
    return name;
}

bool Write_File(const std::string& path, const std::vector<uint8_t>& bytes, std::string* reason)
{
    return Write_Atomically(path, bytes.data(), bytes.size(), reason);
}

bool Write_File(const std::string& path, const std::string& text, std::string* reason)
{
    return Write_Atomically(path, reinterpret_cast<const uint8_t*>(text.data()), text.size(), reason);
}

} // namespace gh
