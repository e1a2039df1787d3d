#pragma once
// The description of a scenario: the ".txt" file beside its ".scn" file, of which the scenario
// manager and the description window show a first part.

#include <cstddef>
#include <string>

namespace gh {

inline constexpr const char* NO_DESCRIPTION = "Description not available...";

// The first `limit` bytes of the text file at textPath, up to its first zero byte (as a text
// buffer would end); NO_DESCRIPTION when it cannot be read. Read as every file of the game is:
// a pipe, a folder or a device of that name is neither waited on nor read.
std::string Read_Description_File(const std::string& textPath, size_t limit);

} // namespace gh
