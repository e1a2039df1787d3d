#include "state/byte_stream.h"

#include <cctype>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gh {

bool Read_File(const std::string& path, std::vector<uint8_t>& out)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    out.clear();
    uint8_t buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.insert(out.end(), buffer, buffer + n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

namespace {

constexpr size_t kTemporarySuffix = 6;  // the XXXXXX that mkstemp fills

// "NAME" + ending + "." + six letters or digits.
bool Is_Temporary_Name(const std::string& name, const std::string& ending)
{
    const size_t tail = ending.size() + 1 + kTemporarySuffix;
    if (name.size() < tail) return false;
    const size_t dot = name.size() - kTemporarySuffix - 1;
    if (name[dot] != '.' || name.compare(dot - ending.size(), ending.size(), ending) != 0) return false;
    for (size_t i = dot + 1; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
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

bool Write_Atomically(const std::string& path, const uint8_t* data, size_t size)
{
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    // mkstemp makes the file private; take the old file's permissions, or the usual ones.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    bool ok = Write_All(fd, data, size) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

} // namespace

int Remove_Stale_Temporary_Files(const std::string& folder, const std::string& ending)
{
    namespace fs = std::filesystem;
    std::error_code error;
    int removed = 0;
    const fs::file_time_type cutoff = fs::file_time_type::clock::now() - std::chrono::seconds(STALE_TEMPORARY_SECONDS);
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code entryError;  // a file that vanished or cannot be read is left alone
        if (!it->is_regular_file(entryError) || !Is_Temporary_Name(it->path().filename().string(), ending)) continue;
        const fs::file_time_type written = it->last_write_time(entryError);
        if (entryError || written > cutoff) continue;
        if (fs::remove(it->path(), entryError)) ++removed;
    }
    return removed;
}

bool Write_File(const std::string& path, const std::vector<uint8_t>& bytes)
{
    return Write_Atomically(path, bytes.data(), bytes.size());
}

bool Write_File(const std::string& path, const std::string& text)
{
    return Write_Atomically(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

} // namespace gh
