/*
 * Finds the common head and tail of two line lists, then diffs only the stretch between them with
 * a longest-common-subsequence table, printing removals before additions and a few unchanged lines
 * around the change. Split_Lines supplies the lists; an empty result means they match.
 */
#include "support/golden_diff.h"

#include <algorithm>

namespace gh::test {

// Splits on '\n' only: a final newline adds no empty line, "a\n\nb" gives "a", "", "b", and empty
// text gives no lines.
std::vector<std::string> Split_Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string Golden_Diff(const std::vector<std::string>& expected, const std::vector<std::string>& actual,
                        const std::string& expectedName, size_t maxLines)
{
    size_t head = 0;
    while (head < expected.size() && head < actual.size() && expected[head] == actual[head]) ++head;
    if (head == expected.size() && head == actual.size()) return {};
    // The tail never reaches into the matched head, so both subtractions stay in range.
    size_t tail = 0;
    while (tail < expected.size() - head && tail < actual.size() - head &&
           expected[expected.size() - 1 - tail] == actual[actual.size() - 1 - tail])
        ++tail;

    std::string out = "first difference at line " + std::to_string(head + 1) + " of " + expectedName + "\n";
    for (size_t i = head >= 3 ? head - 3 : 0; i < head; ++i) out += " " + expected[i] + "\n";

    // The middle stretches, compared by their longest common subsequence (kept small).
    const size_t n = std::min(expected.size() - head - tail, size_t(2000));
    const size_t m = std::min(actual.size() - head - tail, size_t(2000));
    // lcs[i][j] is the common-subsequence length of the middle suffixes from i and j; the 2000 cap
    // keeps every entry within uint16_t.
    std::vector<std::vector<uint16_t>> lcs(n + 1, std::vector<uint16_t>(m + 1, 0));
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            lcs[i][j] = expected[head + i] == actual[head + j] ? uint16_t(lcs[i + 1][j + 1] + 1)
                                                               : std::max(lcs[i + 1][j], lcs[i][j + 1]);
    // Removed lines first, then added ones; three unchanged lines after a change end the hunk.
    size_t i = 0, j = 0, shown = 0, calm = 0;
    while ((i < n || j < m) && shown < maxLines && calm < 3) {
        if (i < n && j < m && expected[head + i] == actual[head + j]) {
            out += " " + expected[head + i] + "\n";
            ++i, ++j, ++calm;
        } else if (i < n && (j == m || lcs[i + 1][j] >= lcs[i][j + 1])) {
            out += "-" + expected[head + i] + "\n";
            ++i, calm = 0;
        } else {
            out += "+" + actual[head + j] + "\n";
            ++j, calm = 0;
        }
        ++shown;
    }
    if (shown >= maxLines && (i < n || j < m)) out += "... (more differences)\n";
    // The unchanged end shows the lines after the change when the stretch ran out first.
    for (size_t k = 0; i == n && j == m && calm < 3 && k < tail; ++k, ++calm)
        out += " " + expected[expected.size() - tail + k] + "\n";
    out += "expected " + std::to_string(expected.size()) + " lines, got " + std::to_string(actual.size()) + "\n";
    return out;
}

} // namespace gh::test
