#pragma once
// Named pipes in place of the game's files, and a time limit for code that might wait on one
// for ever: a pipe that nobody writes to blocks its reader in the system call, where no check
// after the call would ever run.

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace gh::test {

// Replaces the file at path (if any) by a named pipe that nobody writes to; false when the pipe
// cannot be made.
bool Replace_By_Named_Pipe(const std::string& path);

// While it lives, ends the test program with a failure (status 1, and what it waited for on
// standard error) once `seconds` have passed.
class TimeLimit {
public:
    TimeLimit(int seconds, std::string what);
    ~TimeLimit();
    TimeLimit(const TimeLimit&) = delete;
    TimeLimit& operator=(const TimeLimit&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread watcher_;
};

} // namespace gh::test
