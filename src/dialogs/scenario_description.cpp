/*
 * Reads the opening bytes of a description file as text.
 */
#include "dialogs/scenario_description.h"

#include <vector>

#include "state/byte_stream.h"

namespace gh {

std::string Read_Description_File(const std::string& textPath, size_t limit)
{
    std::vector<uint8_t> bytes;
    if (!Read_File_Start(textPath, bytes, limit)) return NO_DESCRIPTION;
    std::string text(bytes.begin(), bytes.end());
    // Text ends at the first zero byte, as a C string would.
    if (const size_t zero = text.find('\0'); zero != std::string::npos) text.resize(zero);
    return text;
}

} // namespace gh
