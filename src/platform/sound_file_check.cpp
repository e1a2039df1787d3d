/*
 * Checks that a sound file's bytes make a whole file the mixer can decode, without decoding it.
 * Is_Whole_Sound_File chooses by the first bytes: an Ogg file is walked page by page, recomputing
 * each page's checksum from a table built once, and every other kind passes on its header alone.
 */
#include "platform/sound_file_check.h"

#include <array>
#include <cstring>

namespace gh {
namespace {

// An Ogg page: "OggS", the version (0), the page's flags, the granule position (8 bytes), the
// stream's serial number and the page's (4 each), the checksum (4), the number of segments and
// their lengths; then the segments.
constexpr size_t OGG_PAGE_HEADER_BYTES = 27;
// The stored checksum starts here in the page header; its four bytes are read least significant
// first and count as zero while summing.
constexpr size_t OGG_CHECKSUM_AT = 22;
constexpr uint8_t OGG_FIRST_PAGE = 0x02;
constexpr uint8_t OGG_LAST_PAGE = 0x04;

// The Ogg checksum: CRC-32 of polynomial 0x04C11DB7, most significant bit first, from zero.
const std::array<uint32_t, 256>& Ogg_Crc_Table()
{
    // Built on first use: entry i is byte i run through eight shift-and-XOR steps from the top of
    // the register.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    return table;
}

uint32_t Ogg_Page_Checksum(const uint8_t* page, size_t size)
{
    const std::array<uint32_t, 256>& table = Ogg_Crc_Table();
    uint32_t crc = 0;
    for (size_t i = 0; i < size; ++i) {
        // The checksum's own four bytes count as zero.
        const uint8_t byte = i >= OGG_CHECKSUM_AT && i < OGG_CHECKSUM_AT + 4 ? 0 : page[i];
        // The top byte of the running value, XORed with the input byte, picks the table entry.
        crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xFF];
    }
    return crc;
}

bool Starts_With(const std::vector<uint8_t>& bytes, size_t at, const char* magic)
{
    const size_t n = std::strlen(magic);
    return bytes.size() >= at + n && std::memcmp(bytes.data() + at, magic, n) == 0;
}

bool Is_Whole_Ogg_Stream(const std::vector<uint8_t>& bytes)
{
    size_t at = 0;
    bool last = false;
    for (int page = 0; at < bytes.size(); ++page) {
        // A page after the one flagged last, a tail shorter than a header, a wrong capture pattern
        // or a nonzero version fails the file.
        if (last || bytes.size() - at < OGG_PAGE_HEADER_BYTES || !Starts_With(bytes, at, "OggS") || bytes[at + 4] != 0)
            return false;
        const uint8_t flags = bytes[at + 5];
        // Page 0 must carry the first-page flag, and no later page may.
        if ((page == 0) != ((flags & OGG_FIRST_PAGE) != 0)) return false;
        const size_t segments = bytes[at + 26];
        // The segment table must fit before its lengths are summed; two segments of 255 and 10
        // give 27 + 2 + 265 = 294 bytes.
        if (bytes.size() - at < OGG_PAGE_HEADER_BYTES + segments) return false;
        size_t size = OGG_PAGE_HEADER_BYTES + segments;
        for (size_t s = 0; s < segments; ++s) size += bytes[at + OGG_PAGE_HEADER_BYTES + s];
        if (bytes.size() - at < size) return false;
        uint32_t stored = 0;
        for (int i = 3; i >= 0; --i) stored = stored << 8 | bytes[at + OGG_CHECKSUM_AT + size_t(i)];
        if (Ogg_Page_Checksum(bytes.data() + at, size) != stored) return false;
        last = (flags & OGG_LAST_PAGE) != 0;
        at += size;
    }
    // The walk ends exactly at the data's end, so the file passes only if its final page carried
    // the last-page flag.
    return last;
}

} // namespace

bool Is_Whole_Sound_File(const std::vector<uint8_t>& bytes)
{
    if (Starts_With(bytes, 0, "OggS")) return Is_Whole_Ogg_Stream(bytes);
    // Anything shorter than 12 bytes is refused, even when its first bytes match.
    if (bytes.size() < 12) return false;
    const uint8_t b0 = bytes[0], b1 = bytes[1];
    return (Starts_With(bytes, 0, "RIFF") && Starts_With(bytes, 8, "WAVE")) || Starts_With(bytes, 0, "fLaC") ||
           (Starts_With(bytes, 0, "FORM") && (Starts_With(bytes, 8, "AIFF") || Starts_With(bytes, 8, "AIFC"))) ||
           Starts_With(bytes, 0, "ID3") || (b0 == 0xFF && (b1 & 0xE0) == 0xE0);
}

} // namespace gh
