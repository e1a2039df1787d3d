// A source that includes what it uses.
#include <string>
#include <vector>

int Words_Of_First_Source()
{
    const std::vector<std::string> words{"first", "light"};
    return int(words.size());
}
