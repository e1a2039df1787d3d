#pragma once
// The comparison of a golden run's output with its expected file: empty when they are the same,
// else a readable diff that starts with the first differing line.

#include <string>
#include <vector>

namespace gh::test {

std::vector<std::string> Split_Lines(const std::string& text);

// "first difference at line N of NAME" with a few lines of context before it, then the first
// differing stretch as "-expected" / "+actual" lines with three unchanged lines after it (cut
// after maxLines lines), and the two lengths.
std::string Golden_Diff(const std::vector<std::string>& expected, const std::vector<std::string>& actual,
                        const std::string& expectedName, size_t maxLines = 40);

} // namespace gh::test
