/*
 * Makes a named pipe in place of a file, so that reading it blocks, and runs a watchdog thread
 * that ends the process unless the TimeLimit is destroyed first.
 */
#include "support/named_pipes.h"

#include <chrono>
#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace gh::test {

bool Replace_By_Named_Pipe(const std::string& path)
{
    ::unlink(path.c_str());
    return ::mkfifo(path.c_str(), 0644) == 0;
}

TimeLimit::TimeLimit(int seconds, std::string what)
{
    watcher_ = std::thread([this, seconds, what = std::move(what)] {
        std::unique_lock lock(mutex_);
        // The predicate ignores spurious wakeups; a true result means the destructor set finished_
        // in time, so the thread returns and join can complete.
        if (done_.wait_for(lock, std::chrono::seconds(seconds), [this] { return finished_; })) return;
        std::fprintf(stderr, "%s: still waiting after %d s\n", what.c_str(), seconds);
        std::fflush(stderr);
        ::_exit(1);
    });
}

TimeLimit::~TimeLimit()
{
    {
        std::lock_guard lock(mutex_);
        finished_ = true;
    }
    done_.notify_one();
    watcher_.join();
}

} // namespace gh::test
