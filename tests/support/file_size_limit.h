#pragma once
// A write that fails half-way, as on a full disk, for tests of what a failed save leaves behind:
// while a FileSizeLimit lives, no file of this process can grow past the given size (a write past
// it fails with EFBIG instead of raising SIGXFSZ). Works for every user, root included, unlike
// a read-only folder.

#include <csignal>

#include <sys/resource.h>

namespace gh::test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

} // namespace gh::test
