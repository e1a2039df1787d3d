// The check of a sound file's wholeness, on a shipped sound and damaged copies of it.

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sound_file_check.h"
#include "state/byte_stream.h"
#include "support/build_paths.h"

namespace gh {
namespace {

std::vector<uint8_t> Shipped_Sound(const char* name)
{
    std::vector<uint8_t> bytes;
    // The read is capped at 1 << 24 bytes (16 MiB). A failed read is reported as a failure, and
    // the bytes returned may be empty.
    EXPECT_EQ(Read_File(std::string(GRIMHOLLOW_RUNTIME_DIR) + "/Sound/" + name, bytes, 1 << 24).outcome,
              FileRead::Read);
    return bytes;
}

// Where the stream's last page begins.
size_t Last_Page(const std::vector<uint8_t>& bytes)
{
    // The scan goes backwards from the last position where four bytes still fit, looking for
    // "OggS". It returns 0 if no match is found, and it needs at least four bytes.
    size_t at = bytes.size() - 4;
    while (at > 0 && std::memcmp(bytes.data() + at, "OggS", 4) != 0) --at;
    return at;
}

TEST(SoundFileCheck, AWholeOggStreamPassesAndEveryDamageIsTold)
{
    const std::vector<uint8_t> click = Shipped_Sound("click.ogg");
    ASSERT_GT(click.size(), 1000u);
    struct Row {
        const char* name;
        std::vector<uint8_t> bytes;
        bool whole;
    };
    std::vector<Row> rows;
    rows.push_back({"as shipped", click, true});
    rows.push_back({"cut to 300 bytes", {click.begin(), click.begin() + 300}, false});
    std::vector<uint8_t> garbage = {'O', 'g', 'g', 'S'};
    for (int i = 0; i < 296; ++i) garbage.push_back(uint8_t(i * 37 + 11));
    rows.push_back({"OggS and garbage", garbage, false});
    std::vector<uint8_t> changed = click;
    // Flipping bit 4 of the middle byte leaves the length and the page layout unchanged, so only
    // the content is damaged.
    changed[changed.size() / 2] ^= 0x10;
    rows.push_back({"one byte changed", changed, false});
    // Cutting at the last page's start leaves whole pages but drops the final one.
    rows.push_back({"its last page gone", {click.begin(), click.begin() + long(Last_Page(click))}, false});
    std::vector<uint8_t> longer = click;
    longer.push_back(0);
    // A single trailing zero byte after the stream's end must also be caught.
    rows.push_back({"a byte after its end", longer, false});
    rows.push_back({"empty", {}, false});
    // The explicit length 16 keeps the embedded zero bytes. These sixteen bytes of a WAVE header
    // pass, while their first eleven do not.
    const std::string wave("RIFF\x24\x08\x00\x00WAVEfmt ", 16);
    rows.push_back({"a WAVE header", {wave.begin(), wave.end()}, true});
    rows.push_back({"eleven bytes of a WAVE header", {wave.begin(), wave.begin() + 11}, false});
    for (const Row& row : rows) EXPECT_EQ(Is_Whole_Sound_File(row.bytes), row.whole) << row.name;
}

} // namespace
} // namespace gh
