// A source that uses std::vector without including <vector>: it compiles only after a source that
// includes it, as in a unity batch.
#include <string>

int Words_Of_Second_Source()
{
    const std::vector<std::string> words{"hollin", "cross"};
    return int(words.size());
}
