#pragma once
// The mistakes found in a scenario source, each with the source line it stands on (0 when the
// mistake belongs to the file as a whole). The compiler goes on after a mistake where it can,
// so one run names as many of them as possible; a source with any mistake compiles to nothing.

#include <string>
#include <vector>

namespace gh::scn {

struct Problem {
    int line = 0;
    std::string message;
};

class Problems {
public:
    void add(int line, std::string message) { list_.push_back({line, std::move(message)}); }
    bool empty() const { return list_.empty(); }
    size_t size() const { return list_.size(); }
    const std::vector<Problem>& list() const { return list_; }

    // "<source>:<line>: <message>" per problem, one per line ("<source>: <message>" for line 0).
    std::string report(const std::string& source) const;

private:
    std::vector<Problem> list_;
};

// printf-style formatting for the messages.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace gh::scn
