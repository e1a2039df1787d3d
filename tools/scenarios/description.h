#pragma once
// The scenario description, the ".txt" file the scenario manager and the description dialog
// show as it stands: plain text (ASCII, at most 7999 bytes), lines of at most 78 characters,
// since the window does not wrap them. It gathers the source's story and the sides' briefings
// with what the compiled file says: the sides, their forces by entry turn, the artillery, the
// length and variable end, the objectives and the levels of victory.

#include <array>
#include <map>
#include <string>

#include "compile_problems.h"
#include "state/scenario_file.h"

namespace gh::scn {

inline constexpr size_t DESCRIPTION_MAX_BYTES = 7999;
inline constexpr size_t DESCRIPTION_LINE_WIDTH = 78;

struct DescriptionTexts {
    std::string story;
    std::array<std::string, 2> briefings;
    std::map<std::pair<int, int>, std::string> objectiveNames;  // by hex
};

std::string Build_Description(const DescriptionTexts& texts, const ScnData& file);

// Paragraphs (parted by blank lines) filled into lines of at most `width` characters; a line
// of the source that starts with "- " starts an item of its own.
std::string Wrap_Text(const std::string& text, size_t width, const std::string& indent = "");

} // namespace gh::scn
